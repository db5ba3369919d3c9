#pragma once
// The help and extension panel, to the right of the narrow window, where
// widening the window shows it: the tab strip TabStrip1 and a page for each
// tab. The tab strip and the guide are made with the panel; every other page
// the first time it is asked for, so that neither the start nor the panel's
// first opening waits for pages not seen.

#include "app/help_panel_state.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>

class ComparePage;
class EnlargedPage;
class ExportPage;
class GalleryPage;
class GuidePage;
class ImagePageView;
class QGroupBox;
class QTabBar;
class QWidget;

class HelpPanel : public QObject {
    Q_OBJECT
public:
    // Made in client, where the window's controls lie, with the guide's tab
    // chosen. notFound draws a picture that cannot be read.
    HelpPanel(QWidget *client, std::function<QImage()> notFound);
    ~HelpPanel() override;

    QTabBar *TabStrip1 = nullptr;

    GuidePage &guide() { return *m_guide; }
    ExportPage &exportPage();
    EnlargedPage &enlargedPage();
    ImagePageView &imagePage();
    GalleryPage &galleryPage();
    ComparePage &comparePage();
    // Whether the page of tab was made.
    bool hasPage(helppanel::Tab tab) const;
    // The page chosen last, the one the panel shows.
    helppanel::Tab shownPage() const { return m_shown; }

    // Chooses tab: its page, made first where need be, shows and the
    // others hide; the gallery makes thumbnails only while it is chosen.
    void choose(helppanel::Tab tab);

signals:
    // The page of tab was just made: the window connects its controls.
    void pageMade(helppanel::Tab tab);
    // The page of tab was chosen and shows.
    void pageShown(helppanel::Tab tab);

private:
    // The page held, made first (with made) when it is not yet.
    template <class Page, class... Made>
    Page &page(std::unique_ptr<Page> &held, helppanel::Tab tab, Made... made);
    // TabStrip1's current tab changed, by a click or by choose().
    void showPage(int tab);
    QGroupBox *frameOf(helppanel::Tab tab) const;

    QWidget *m_client;
    std::function<QImage()> m_notFound;
    std::unique_ptr<GuidePage> m_guide;
    std::unique_ptr<ExportPage> m_export;
    std::unique_ptr<EnlargedPage> m_enlarged;
    std::unique_ptr<ImagePageView> m_image;
    std::unique_ptr<GalleryPage> m_gallery;
    ComparePage *m_compare = nullptr;
    helppanel::Tab m_shown = helppanel::kGuideTab;
};
