// The window's side of the help and extension panel: opening and closing
// it, the pages it leads to from the step screens, and the connections of
// each page's controls, made as the page is made.

#include "app/main_window.h"

#include "help/compare_page.h"
#include "help/enlarged_page.h"
#include "help/export_page.h"
#include "help/help_panel.h"
#include "help/image_page_view.h"
#include "lookup/look_up_step.h"
#include "platform/image_box.h"

#include <QAction>
#include <QPushButton>

using namespace helppanel;

void Form2::connectHelp()
{
    connect(Command7, &QPushButton::clicked, this, &Form2::ToggleHelpPanel);
    connect(ho, &QAction::triggered, this, &Form2::ToggleHelpPanel);
    connect(Image1, &ImageBox::clicked, this, &Form2::Image1_Click);
    // The image page's pop-up menu.
    connect(cop, &QAction::triggered, this, &Form2::cop_Click);
    connect(gh, &QAction::triggered, this, &Form2::gh_Click);
    connect(gcr, &QAction::triggered, this, &Form2::gcr_Click);
}

HelpPanel &Form2::helpPanel()
{
    if (!m_helpPanel) {
        // The panel's pages show and change the step screens' controls.
        ensureStepControls();
        m_helpPanel = new HelpPanel(m_client, [this] { return Image5->picture(); });
        connect(m_helpPanel, &HelpPanel::pageMade, this, &Form2::connectHelpPage);
        // The enlarged picture is the shown record's, whatever was shown since.
        connect(m_helpPanel, &HelpPanel::pageShown, this, [this](Tab tab) {
            if (tab == kEnlargedTab)
                ShowEnlargedPicture();
        });
    }
    return *m_helpPanel;
}

void Form2::connectHelpPage(Tab tab)
{
    switch (tab) {
    case kExportTab: {
        const ExportPage &page = m_helpPanel->exportPage();
        connect(page.Command101, &QPushButton::clicked, this, &Form2::Command101_Click);
        connect(page.Command102, &QPushButton::clicked, this, &Form2::Command102_Click);
        connect(page.Command103, &QPushButton::clicked, this, &Form2::Command103_Click);
        break;
    }
    case kEnlargedTab:
        connect(m_helpPanel->enlargedPage().Command8, &QPushButton::clicked, this, &Form2::ShowPrintView);
        break;
    case kImageTab:
        connect(m_helpPanel->imagePage().Image9, &ImageBox::mousePressed, this, &Form2::Image9_MouseDown);
        break;
    case kGalleryTab:
        connectGallery();
        break;
    case kCompareTab:
        // A heading chosen is a name chosen in the list.
        connect(&m_helpPanel->comparePage(), &ComparePage::recordChosen, this, &Form2::Gallery_Click);
        connect(lookUpStep, &LookUpStep::resultChanged, this, &Form2::showComparison);
        break;
    case kGuideTab:
        break;
    }
}

void Form2::ToggleHelpPanel()
{
    HelpPanel &panel = helpPanel();
    // Whether the panel is shown decides whether this press closes it.
    if (HelpPanelShown) {
        setHelpPanelShown(false);
        ho->setText(helppanel::openCaption());
        setWindowWidthTwips(kNarrowWidth);
        if (panel.hasPage(kExportTab))
            panel.exportPage().Image3->hide();
        HelpPanelOpen = false;
    } else {
        ho->setText(helppanel::closeCaption());
        setHelpPanelShown(true);
        setWindowWidthTwips(kWideWidth);
        HelpPanelOpen = true;
    }
    panel.choose(kGuideTab);
}

void Form2::setHelpPanelShown(bool shown)
{
    HelpPanelShown = shown;
    Command7->setText(shown ? helppanel::closeCaption() : helppanel::openCaption());
}

void Form2::Image1_Click()
{
    HelpPanel &panel = helpPanel();
    setWindowWidthTwips(kWideWidth);
    ShowEnlargedPicture();
    panel.choose(kEnlargedTab);
    // ho and HelpPanelOpen stay as they were; the next toggle closes the panel.
    setHelpPanelShown(true);
}

void Form2::Compare_Click()
{
    HelpPanel &panel = helpPanel();
    setWindowWidthTwips(kWideWidth);
    // ho and HelpPanelOpen stay as they were; the next toggle closes the panel.
    setHelpPanelShown(true);
    panel.choose(kCompareTab);
    showComparison();
}

void Form2::showComparison()
{
    if (!m_helpPanel || m_helpPanel->shownPage() != kCompareTab)
        return;
    const QStringList lines = lookUpStep->listed();
    const QStringList names = lookUpStep->names();
    const QStringList marks = lookUpStep->marks();
    const QStringList pictures = lookUpStep->picturePaths();
    QList<ComparePage::Record> records;
    for (int row = 0; row < lines.size(); ++row)
        records << ComparePage::Record{lines.at(row), names.at(row), marks.at(row), pictures.at(row)};
    m_helpPanel->comparePage().show(records, MajorName);
}
