// Opening and closing the help and extension panel, and the tab strip that
// chooses its page. Once built, the panel stays, to the right of the narrow
// window: widening the window shows it.

#include "app/main_window.h"

#include "app/help_panel_state.h"
#include "help/compare_page.h"
#include "help/gallery_model.h"
#include "lookup/look_up_step.h"
#include "book/book_text.h"
#include "platform/image_box.h"
#include "platform/picture_box.h"
#include "platform/plain_text.h"
#include "platform/trigger_label.h"
#include "platform/twips.h"
#include "platform/value_guard.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

namespace {

using helppanel::kNarrowWidth;
using helppanel::kWideWidth;
using helppanel::Tab;
using helppanel::kExportTab;
using helppanel::kEnlargedTab;
using helppanel::kImageTab;
using helppanel::kGuideTab;
using helppanel::kGalleryTab;
using helppanel::kCompareTab;

} // namespace

void Form2::connectHelp()
{
    connect(Command7, &QPushButton::clicked, this, &Form2::ToggleHelpPanel);
    connect(ho, &QAction::triggered, this, &Form2::ToggleHelpPanel);
    connect(Image1, &ImageBox::clicked, this, &Form2::Image1_Click);
    connect(Label24, &TriggerLabel::captionChanged, this, &Form2::Label24_Change);
    // The image page's pop-up menu.
    connect(cop, &QAction::triggered, this, &Form2::cop_Click);
    connect(gh, &QAction::triggered, this, &Form2::gh_Click);
    connect(gcr, &QAction::triggered, this, &Form2::gcr_Click);
}

void Form2::ensureHelpGuide()
{
    // The panel's pages show and change the step screens' controls.
    ensureStepControls();
    if (TabStrip1)
        return;
    createHelpPanel(m_client);
    connectHelpPanel();
    // A control made on a window already shown waits hidden until told;
    // the guide stays hidden until its tab is chosen.
    TabStrip1->show();
}

void Form2::ensureHelpPanel()
{
    for (const Tab tab : {kExportTab, kEnlargedTab, kImageTab, kGalleryTab, kCompareTab})
        ensureHelpPage(tab);
}

void Form2::ensureHelpPage(int tab)
{
    ensureHelpGuide();
    if (tab == kExportTab && !Frame101) {
        createExportPage(m_client);
        connect(Command101, &QPushButton::clicked, this, &Form2::Command101_Click);
        connect(Command102, &QPushButton::clicked, this, &Form2::Command102_Click);
        connect(Command103, &QPushButton::clicked, this, &Form2::Command103_Click);
        // The title and the font size go only into the page: commas stay, and
        // what a Linux input method types is folded as in the book.
        keepTextAs(Text101, booktext::foldTypedForms);
        keepTextAs(Combo101->lineEdit(), booktext::foldTypedForms);
    } else if (tab == kEnlargedTab && !Frame2) {
        createEnlargedPage(m_client);
        connect(Command9, &QPushButton::clicked, this, &Form2::Command9_Click);
        connectPrintPage();
    } else if (tab == kImageTab && !Frame301) {
        createImagePage(m_client);
        connectImagePage();
    } else if (tab == kGalleryTab && !GalleryFrame) {
        createGalleryPage(m_client);
        connectGallery();
    } else if (tab == kCompareTab && !comparePage) {
        comparePage = new ComparePage(m_client, [this] { return Image5->picture(); });
        // A heading chosen is a name chosen in the list.
        connect(comparePage, &ComparePage::recordChosen, this, &Form2::Gallery_Click);
        connect(lookUpStep, &LookUpStep::resultChanged, this, &Form2::showComparison);
    }
}

void Form2::connectHelpPanel()
{
    // Also runs when code selects a tab, which the panel relies on.
    connect(TabStrip1, &QTabBar::currentChanged, this, &Form2::TabStrip1_Click);
    connect(Command13, &QPushButton::clicked, this, &Form2::Command13_Click);
}

void Form2::ToggleHelpPanel()
{
    ensureHelpGuide();
    // Command7's caption alone decides whether this press closes the panel.
    if (Command7->text() != helppanel::openCaption()) {
        Command7->setText(helppanel::openCaption());
        ho->setText(helppanel::openCaption());
        setWindowWidthTwips(kNarrowWidth);
        if (Image3)
            Image3->hide();
        HelpPanelOpen = false;
    } else {
        ho->setText(helppanel::closeCaption());
        Command7->setText(helppanel::closeCaption());
        setWindowWidthTwips(kWideWidth);
        HelpPanelOpen = true;
    }
    // Selecting the tab that is already current shows no page by itself.
    if (TabStrip1->currentIndex() == kGuideTab)
        TabStrip1_Click(kGuideTab);
    else
        TabStrip1->setCurrentIndex(kGuideTab);
}

void Form2::TabStrip1_Click(int index)
{
    ensureHelpPage(index);
    const std::array<QGroupBox *, 6> pages{Frame101, Frame2, Frame301, Frame5, GalleryFrame,
                                           comparePage ? comparePage->frame() : nullptr};
    if (index < 0 || index >= int(pages.size()))
        return;
    if (galleryModel)
        galleryModel->setActive(index == kGalleryTab);
    pages[index]->raise();
    // Pages not made yet have nothing to hide.
    for (int page = 0; page < int(pages.size()); ++page)
        if (pages[page])
            pages[page]->setVisible(page == index);
    // The enlarged picture is the shown record's, whatever was shown since.
    if (index == kEnlargedTab)
        ShowEnlargedPicture();
    if (index == kImageTab) {
        twips::setWidth(Image9, 5200);
        twips::setHeight(Image9, 4000);
        Image9->setPicture(Picture2->picture());
    }
}

void Form2::Image1_Click()
{
    ensureHelpPanel();
    setWindowWidthTwips(kWideWidth);
    Frame2->show();
    Frame2->raise();
    ShowEnlargedPicture();
    TabStrip1->setCurrentIndex(kEnlargedTab);
    // ho and HelpPanelOpen stay as they were; the next toggle closes the panel.
    Command7->setText(helppanel::closeCaption());
}

void Form2::Compare_Click()
{
    ensureHelpPage(kCompareTab);
    setWindowWidthTwips(kWideWidth);
    // ho and HelpPanelOpen stay as they were; the next toggle closes the panel.
    Command7->setText(helppanel::closeCaption());
    if (TabStrip1->currentIndex() == kCompareTab)
        TabStrip1_Click(kCompareTab);
    else
        TabStrip1->setCurrentIndex(kCompareTab);
    showComparison();
}

void Form2::showComparison()
{
    if (!comparePage || comparePage->frame()->isHidden())
        return;
    const QStringList lines = lookUpStep->listed();
    const QStringList names = lookUpStep->names();
    const QStringList marks = lookUpStep->marks();
    const QStringList pictures = lookUpStep->picturePaths();
    QList<ComparePage::Record> records;
    for (int row = 0; row < lines.size(); ++row)
        records << ComparePage::Record{lines.at(row), names.at(row), marks.at(row), pictures.at(row)};
    comparePage->show(records, MajorName);
}

void Form2::showExportStatus(const QString &kind, const QString &path)
{
    if (path.isEmpty()) {
        ExportStatus->clear();
        ExportStatus->setToolTip({});
        return;
    }
    const QString text = QStringLiteral("%1を書き出しました：%2").arg(kind, QDir::toNativeSeparators(path));
    // One line: a long path loses its middle, and the whole shows on pointing.
    ExportStatus->setText(ExportStatus->fontMetrics().elidedText(text, Qt::ElideMiddle, ExportStatus->width()));
    ExportStatus->setToolTip(plaintext::tip(text));
}
