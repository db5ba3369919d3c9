// Printing the print view when its 印刷 is pressed: the
// view is captured without its button labels and printed on one page, on
// the default printer or, without one, into a PDF file.

#include "app/main_window.h"

#include "help/enlarged_page.h"
#include "help/help_panel.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "platform/replace_question.h"
#include "print/capture.h"
#include "print/print_job.h"
#include "print/print_page.h"
#include "print/print_view_window.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>

namespace {

// Prints the page on the printer; false, after saying so, when it could not.
bool printOnPrinter(QWidget *view, const QPrinterInfo &installed, const QImage &capture, QSize size,
                    QPageLayout::Orientation orientation)
{
    QPrinter printer(installed, QPrinter::HighResolution);
    printer.setCopyCount(1);
    printer.setFullPage(true);
    // Qt takes a queue without a driver description (a raw queue, as for
    // printers that take PDF themselves) for a grey one and would send the
    // page in grey; a printer that has no colour turns it grey itself.
    printer.setColorMode(QPrinter::Color);
    // The job goes to the print system when the page ends; what it does
    // with a job it took reaches the user through the system's print queue.
    QString refusal;
    if (!printpage::draw(printer, capture, size, orientation))
        refusal = QStringLiteral("印刷を始められません。");
    else
        refusal = printjob::lastRefusal();
    const QString name = installed.printerName();
    if (!refusal.isEmpty()) {
        messages::show(view, QStringLiteral("プリンタ「%1」に印刷できませんでした。\n%2").arg(name, refusal),
                       QStringLiteral("印刷"), QMessageBox::Critical);
        return false;
    }
    // A stopped queue keeps the job: say why no page comes out yet.
    if (QPrinterInfo::printerInfo(name).state() == QPrinter::Error)
        messages::show(view, QStringLiteral("プリンタ「%1」は止まっています。\n印刷は、プリンタが再開されると始まります。").arg(name),
                       QStringLiteral("印刷"), QMessageBox::Information);
    return true;
}

} // namespace

void Form2::printRequested(bool print)
{
    auto *view = qobject_cast<PrintView *>(frmGR.data());
    if (!print || !view)
        return;
    // Label27 says a print run is under way, as it always has.
    Label27->setText(QStringLiteral("PRINT"));
    view->drawPictureForCapture(kCaptureScale);
    const QImage capture = CaptureFormClient(view, kCaptureScale);
    // The box takes the size of the window in logical pixels: the capture
    // has more pixels than that, for paper.
    view->Picture1->setPicture(capture, capture.deviceIndependentSize().toSize());
    const bool done = PrintCapturedView();
    Label27->setText(QStringLiteral("NO"));
    // A page that could not be printed leaves the view as it was, zoom and
    // note too, to print again or to cancel.
    if (done)
        view->close();
    else
        view->showButtonLabels();
}

bool Form2::PrintCapturedView()
{
    auto *view = qobject_cast<PrintView *>(frmGR.data());
    if (!view)
        return true;
    const EnlargedPage &page = helpPanel().enlargedPage();
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    if (page.Option11->isChecked())
        orientation = QPageLayout::Landscape;
    if (page.Option10->isChecked())
        orientation = QPageLayout::Portrait;
    const QImage capture = view->Picture1->picture();
    const QSize size(view->Picture1->widthTwips(), view->Picture1->heightTwips());

    const QPrinterInfo installed = QPrinterInfo::defaultPrinter();
    if (!installed.isNull())
        return printOnPrinter(view, installed, capture, size, orientation);

    // Without a printer the page goes into a PDF file. A dialog of its own
    // leaves the settings of CommonDialog1 to the book and picture dialogs.
    QString folder = BookFolder;
    CommonDialog pdfDialog(folder);
    pdfDialog.DialogTitle = QStringLiteral("PDF ファイルに印刷");
    pdfDialog.Filter = QStringLiteral("PDF ファイル(*.pdf)|*.pdf");
    pdfDialog.FileName = QStringLiteral("印刷.pdf");
    pdfDialog.ShowSave(view);
    // A cancelled dialog ends the printing, as with nothing to print.
    if (!pdfDialog.chosen() || !agreesToReplace(view, pdfDialog.FileName))
        return true;
    const QString failure = printpage::writePdf(pdfDialog.FileName, capture, size, orientation);
    if (failure.isEmpty())
        return true;
    messages::show(view, QStringLiteral("PDF ファイルを書けませんでした。\n%1\n%2").arg(pdfDialog.FileName, failure),
                   QStringLiteral("印刷"), QMessageBox::Critical);
    return false;
}
