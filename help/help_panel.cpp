/*
 * Owns the help panel's tab strip and its pages, and makes each page on first request through
 * page() or comparePage(), announcing it with pageMade. Choosing a tab, by a click or by choose(),
 * reaches showPage. showPage makes the page where needed, switches the gallery model on or off,
 * shows that page's frame alone and then emits pageShown. frameOf maps a tab to its page's frame,
 * or to null while that page is not made.
 */
#include "help/help_panel.h"

#include "help/compare_page.h"
#include "help/enlarged_page.h"
#include "help/export_page.h"
#include "help/gallery_model.h"
#include "help/gallery_page.h"
#include "help/guide_page.h"
#include "help/image_page_view.h"
#include "platform/controls.h"

#include <QGroupBox>
#include <QTabBar>

using namespace helppanel;

HelpPanel::HelpPanel(QWidget *client, std::function<QImage()> notFound)
    : QObject(client), m_client(client), m_notFound(std::move(notFound))
{
    TabStrip1 = controls::make<QTabBar>(client, "TabStrip1", 8280, 120, 7575, 480);
    for (const char *tab : {"HTML書出しのHELP", "画像拡大表示と印刷", "画像処理画面", "操作ガイド", "写真一覧", "くらべる"})
        TabStrip1->addTab(QString::fromUtf8(tab));
    TabStrip1->setExpanding(true);
    // Six captions in full across the panel, without scroll arrows.
    TabStrip1->setFont(controls::pointFont(client->font(), 8));
    TabStrip1->setUsesScrollButtons(false);
    m_guide = std::make_unique<GuidePage>(client);
    // This is set before currentChanged is connected, so no page is shown or made during
    // construction.
    TabStrip1->setCurrentIndex(kGuideTab);
    // Also runs when code chooses a tab.
    connect(TabStrip1, &QTabBar::currentChanged, this, &HelpPanel::showPage);
    // A control made on a window already shown waits hidden until told; the
    // guide stays hidden until its tab is chosen.
    TabStrip1->show();
}

// The destructor is defined here, where every page type is complete, because unique_ptr needs
// complete types to delete them.
HelpPanel::~HelpPanel() = default;

// pageMade is emitted only on the call that makes the page, and after the page exists, so slots
// can reach its controls.
template <class Page, class... Made>
Page &HelpPanel::page(std::unique_ptr<Page> &held, Tab tab, Made... made)
{
    if (!held) {
        held = std::make_unique<Page>(m_client, made...);
        emit pageMade(tab);
    }
    return *held;
}

ExportPage &HelpPanel::exportPage() { return page(m_export, kExportTab); }
EnlargedPage &HelpPanel::enlargedPage() { return page(m_enlarged, kEnlargedTab); }
ImagePageView &HelpPanel::imagePage() { return page(m_image, kImageTab); }
GalleryPage &HelpPanel::galleryPage() { return page(m_gallery, kGalleryTab, m_notFound); }

ComparePage &HelpPanel::comparePage()
{
    if (!m_compare) {
        m_compare = new ComparePage(m_client, m_notFound);
        emit pageMade(kCompareTab);
    }
    return *m_compare;
}

bool HelpPanel::hasPage(Tab tab) const
{
    return frameOf(tab) != nullptr;
}

QGroupBox *HelpPanel::frameOf(Tab tab) const
{
    switch (tab) {
    case kExportTab: return m_export ? m_export->Frame101 : nullptr;
    case kEnlargedTab: return m_enlarged ? m_enlarged->Frame2 : nullptr;
    case kImageTab: return m_image ? m_image->Frame301 : nullptr;
    case kGuideTab: return m_guide->Frame5;
    case kGalleryTab: return m_gallery ? m_gallery->GalleryFrame : nullptr;
    case kCompareTab: return m_compare ? m_compare->frame() : nullptr;
    }
    return nullptr;
}

// Either way showPage runs once, because QTabBar emits currentChanged only when the index really
// changes.
void HelpPanel::choose(Tab tab)
{
    // Choosing the tab that is current already changes nothing by itself.
    if (TabStrip1->currentIndex() == tab)
        showPage(tab);
    else
        TabStrip1->setCurrentIndex(tab);
}

void HelpPanel::showPage(int index)
{
    // Indexes outside the tab range, such as -1, are ignored.
    if (index < kExportTab || index > kCompareTab)
        return;
    const auto tab = Tab(index);
    // This is set before the page is made, so a pageMade slot already sees the new tab through
    // shownPage.
    m_shown = tab;
    switch (tab) {
    case kExportTab: exportPage(); break;
    case kEnlargedTab: enlargedPage(); break;
    case kImageTab: imagePage(); break;
    case kGuideTab: break;
    case kGalleryTab: galleryPage(); break;
    case kCompareTab: comparePage(); break;
    }
    if (m_gallery)
        m_gallery->model->setActive(tab == kGalleryTab);
    // This is never null here, because the switch above made the page.
    frameOf(tab)->raise();
    // Pages not made yet have nothing to hide.
    for (int page = kExportTab; page <= kCompareTab; ++page)
        if (QGroupBox *frame = frameOf(Tab(page)))
            frame->setVisible(page == tab);
    if (tab == kImageTab)
        m_image->showPicture();
    // Emitted last, once the chosen frame shows and the image page has its picture.
    emit pageShown(tab);
}
