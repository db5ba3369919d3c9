// Opening the print view for the record shown on the look-up screen.

#include "app/main_window.h"

#include "help/enlarged_page.h"
#include "help/help_panel.h"
#include "platform/image_box.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "print/print_fit.h"
#include "print/print_view_window.h"

#include <QComboBox>
#include <QLineEdit>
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
    QString values;
    for (QComboBox *value : Combo1)
        values += QStringLiteral("\r\n") + value->currentText();
    view->Label1->setText(Text8->text() + QStringLiteral(" : ") + Text4->text() + values);
    view->Text1->setPlainText(helpPanel().enlargedPage().Text5->toPlainText());
    view->setPictureSize(printfit::viewPicture(Picture1->widthTwips(), Picture1->heightTwips(),
                                               twips::width(Image1), twips::height(Image1)));
    if (HelpPanelOpen)
        twips::setWidth(view->Text1, twips::width(view->Image1));
}
