// Opening the print view for the record shown on the look-up screen.

#include "app/main_window.h"

#include "help/enlarged_page.h"
#include "help/help_panel.h"
#include "platform/image_box.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "print/print_fit.h"
#include "print/print_view_window.h"
#include "register/register_step.h"

#include <QPlainTextEdit>
#include <QPushButton>

void Form2::ShowPrintView()
{
    // The view takes the note of the help panel's enlarged picture page.
    if (!frmGR) {
        auto *view = new PrintView(this);
        connect(view, &PrintView::printRequested, this, &Form2::printRequested);
        frmGR = view;
    }
    auto *view = static_cast<PrintView *>(frmGR.data());
    view->show();
    view->raise();
    view->showButtonLabels();

    // The view holds copies: later changes of the record view do not reach it.
    view->setPicture(Picture1->picture(), Picture1->sourceFile());
    // The record shown: on Step 2 the form being filled in.
    QString name = RecordField[booklines::kName];
    QString comment = RecordField[booklines::kComment];
    std::array<QString, bookfile::kItemCount> values;
    for (int i = 0; i < bookfile::kItemCount; ++i)
        values[i] = RecordField[booklines::kFirstValue + i];
    if (ScreenMode == Screen::Register) {
        const RegisterStep::Entry &entry = registerStep->entry();
        name = entry.name;
        comment = entry.comment;
        values = entry.values;
    }
    QString text = name + QStringLiteral(" : ") + comment;
    for (const QString &value : values)
        text += QStringLiteral("\r\n") + value;
    view->Label1->setText(text);
    view->Text1->setPlainText(helpPanel().enlargedPage().Text5->toPlainText());
    view->setPictureSize(printfit::viewPicture(Picture1->widthTwips(), Picture1->heightTwips(),
                                               twips::width(Image1), twips::height(Image1)));
    if (HelpPanelOpen)
        twips::setWidth(view->Text1, twips::width(view->Image1));
}
