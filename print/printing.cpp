// Printing the print view: Label27 carries the request from the view, the
// view is captured without its button labels and printed on one page.

#include "app/main_window.h"

#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "platform/replace_question.h"
#include "platform/trigger_label.h"
#include "print/capture.h"
#include "print/print_page.h"
#include "print/print_view_window.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>

void Form2::Label27_Change(const QString &caption)
{
    auto *view = qobject_cast<PrintView *>(frmGR.data());
    if (caption != QStringLiteral("PRINT") || !view)
        return;
    view->drawPictureForCapture(kCaptureScale);
    const QImage capture = CaptureFormClient(view, kCaptureScale);
    // The box takes the size of the window in logical pixels: the capture
    // has more pixels than that, for paper.
    view->Picture1->setPicture(capture, capture.deviceIndependentSize().toSize());
    PrintCapturedView();
    Label27->setCaption(QStringLiteral("NO"));
    view->close();
}

void Form2::PrintCapturedView()
{
    ensureHelpPanel();
    auto *view = qobject_cast<PrintView *>(frmGR.data());
    if (!view)
        return;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    if (Option11->isChecked())
        orientation = QPageLayout::Landscape;
    if (Option10->isChecked())
        orientation = QPageLayout::Portrait;
    const QImage capture = view->Picture1->picture();
    const QSize size(view->Picture1->widthTwips(), view->Picture1->heightTwips());

    const QPrinterInfo installed = QPrinterInfo::defaultPrinter();
    if (!installed.isNull()) {
        // A printer's own errors reach the user through the system's print
        // queue; a job that cannot even start is told here.
        QPrinter printer(installed, QPrinter::HighResolution);
        printer.setCopyCount(1);
        printer.setFullPage(true);
        if (!printpage::draw(printer, capture, size, orientation))
            messages::show(view, QStringLiteral("プリンタ「%1」に印刷できませんでした。").arg(installed.printerName()),
                           QStringLiteral("印刷"), QMessageBox::Critical);
        return;
    }

    // Without a printer the page goes into a PDF file. A dialog of its own
    // leaves the settings of CommonDialog1 to the book and picture dialogs.
    QString folder = BookFolder;
    CommonDialog pdfDialog(folder);
    pdfDialog.DialogTitle = QStringLiteral("PDF ファイルに印刷");
    pdfDialog.Filter = QStringLiteral("PDF ファイル(*.pdf)|*.pdf");
    pdfDialog.FileName = QStringLiteral("印刷.pdf");
    pdfDialog.ShowSave(view);
    if (!pdfDialog.chosen() || !agreesToReplace(view, pdfDialog.FileName))
        return;
    const QString failure = printpage::writePdf(pdfDialog.FileName, capture, size, orientation);
    if (!failure.isEmpty())
        messages::show(view, QStringLiteral("PDF ファイルを書けませんでした。\n%1\n%2").arg(pdfDialog.FileName, failure),
                       QStringLiteral("印刷"), QMessageBox::Critical);
}
