#include "bench/figures.h"

#include "bench/measure.h"
#include "support/dialog_answerer.h"
#include "support/find_control.h"

#include "app/main_window.h"
#include "help/booklet_layout.h"
#include "platform/count_delegate.h"
#include "platform/image_box.h"
#include "platform/picture_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QStringDecoder>
#include <QTabBar>
#include <QTest>

#include <array>
#include <memory>
#include <numeric>

using testsupport::DialogAnswerer;
using testsupport::control;

namespace bench {
namespace {

// How long a person takes to read the screen before the next click.
constexpr int kReadingMs = 500;

void click(QWidget *window, const QString &name)
{
    auto *button = control<QAbstractButton>(window, name);
    if (!button->isVisible() || !button->isEnabled())
        qFatal("%s cannot be clicked", qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

void expect(bool condition, const char *what)
{
    if (!condition)
        qFatal("benchmark run went wrong: %s", what);
}

void expectAnswered(const DialogAnswerer &dialogs)
{
    if (!dialogs.allAnswered())
        qFatal("dialogs: %s", qPrintable(dialogs.report()));
}

// The main window on the Step 3 screen, the book opened and, with listAll,
// every record listed.
std::unique_ptr<Form2> lookUpWindow(const BenchBook &book, bool listAll)
{
    auto w = std::make_unique<Form2>();
    w->show();
    settle();
    w->zrs->trigger();
    DialogAnswerer dialogs;
    dialogs.choose(book.bookPath);
    click(w.get(), QStringLiteral("Command5"));
    expectAnswered(dialogs);
    // A person looks at the opened book before the next click; meanwhile the
    // file dialog, kept for its next use, finishes listing the book's folder.
    QTest::qWait(kReadingMs);
    if (listAll)
        click(w.get(), QStringLiteral("Command4"));
    settle();
    return w;
}

// Milliseconds of an action that shows a file dialog, without the time the
// dialog was on screen: that is the person's, choosing a file (the test's
// answer polls and types key by key). What remains is the wait for the
// dialog to come and for the program's work once the file is chosen.
double msWithoutFileDialog(const std::function<void()> &action)
{
    struct DialogWatch : QObject {
        QElapsedTimer shown;
        double onScreenMs = 0;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (qobject_cast<QFileDialog *>(watched)) {
                if (event->type() == QEvent::Show)
                    shown.start();
                else if (event->type() == QEvent::Hide && shown.isValid())
                    onScreenMs += shown.nsecsElapsed() / 1e6;
            }
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    const double ms = elapsedMs(action);
    qApp->removeEventFilter(&watch);
    expect(watch.onScreenMs > 0, "no file dialog was shown");
    return ms - watch.onScreenMs;
}

// The help panel's export page, opened with a title typed and the page
// kept from the browser.
void openExportPage(Form2 *w)
{
    click(w, QStringLiteral("Command7"));
    control<QTabBar>(w, QStringLiteral("TabStrip1"))->setCurrentIndex(0);
    control<QLineEdit>(w, QStringLiteral("Text101"))->setText(QStringLiteral("野鳥観察の記録"));
    control<QRadioButton>(w, QStringLiteral("Option2"))->setChecked(true);
    settle();
}

std::unique_ptr<Form2> exportWindow(const BenchBook &book)
{
    auto w = lookUpWindow(book, true);
    openExportPage(w.get());
    return w;
}

// Milliseconds that a click on button takes to write the file chosen in
// its save dialog, which must have more than leastBytes.
double timedExport(Form2 *w, const QString &button, const QString &path, qint64 leastBytes)
{
    DialogAnswerer dialogs;
    dialogs.choose(path);
    const double ms = msWithoutFileDialog([&] { click(w, button); });
    expectAnswered(dialogs);
    expect(QFile(path).size() > leastBytes, "the file was not written");
    return ms;
}

// Milliseconds that a click on entry of the combo box's open drop-down list
// takes, as a person picks it; the list is opened untimed.
double timedPick(QComboBox *combo, int entry)
{
    combo->showPopup();
    settle();
    QAbstractItemView *view = combo->view();
    expect(view->isVisible(), "the drop-down list did not open");
    const QModelIndex index = view->model()->index(entry, combo->modelColumn(), view->rootIndex());
    view->scrollTo(index);
    const QPoint point = view->visualRect(index).center();
    const double ms = elapsedMs([&] { QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point); });
    expect(!view->isVisible(), "the drop-down list stayed open");
    return ms;
}

// Milliseconds that a click on record row of the result list takes.
double clickRecord(Form2 *w, int row)
{
    QListWidgetItem *item = w->List1->item(row);
    w->List1->scrollToItem(item);
    settle();
    return elapsedMs([&] {
        QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, w->List1->visualItemRect(item).center());
    });
}

// A list as the baseline fills it, on screen like the program's.
std::unique_ptr<QListWidget> shownList()
{
    auto list = std::make_unique<QListWidget>();
    list->resize(400, 300);
    list->show();
    settle();
    return list;
}

QStringList readBookLines(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QStringDecoder decoder("windows-932", QStringDecoder::Flag::Stateless);
    const QString text = decoder(file.readAll());
    return text.split(QStringLiteral("\r\n"));
}

} // namespace

Pair openBook(const BenchBook &book, int runs)
{
    QList<double> ours, limit;
    for (int run = 0; run < runs; ++run) {
        Form2 w;
        w.show();
        // A person reads the start screen before choosing a step.
        QTest::qWait(kReadingMs);
        w.zrs->trigger();
        settle();
        DialogAnswerer dialogs;
        dialogs.choose(book.bookPath);
        ours << msWithoutFileDialog([&] { click(&w, QStringLiteral("Command5")); });
        expectAnswered(dialogs);
        expect(w.List2->count() == kRecords, "the book did not open");

        auto list = shownList();
        limit << elapsedMs([&] { list->addItems(readBookLines(book.bookPath).mid(kItems)); });
        expect(list->count() == kRecords, "baseline list");
    }
    return {median(ours), median(limit)};
}

Pair countValues(const BenchBook &book, int runs)
{
    const auto w = lookUpWindow(book, true);
    QComboBox *combo = w->Combo1[0];
    QStringList values;
    for (int entry = 0; entry < combo->count(); ++entry)
        values << combo->itemText(entry);
    const QStringList lines = Form2::listLines(w->List2);
    QList<double> ours, limit;
    for (int run = 0; run < runs; ++run) {
        combo->setItemData(0, QVariant(), countdelegate::kCountRole);
        ours << elapsedMs([&] { w->showValueCounts(0); });
        expect(combo->itemData(0, countdelegate::kCountRole).isValid(), "the list shows no counts");

        // The bare work: each value looked for in every listed line.
        int kept = 0;
        limit << elapsedMs([&] {
            for (const QString &value : std::as_const(values))
                for (const QString &line : lines)
                    kept += line.contains(value) ? 1 : 0;
        });
        expect(kept > 0, "the bare counting found nothing");
    }
    return {median(ours), median(limit)};
}

Pair listAllThenPick(const BenchBook &book, int runs)
{
    QList<double> ours, limit;
    for (int run = 0; run < runs; ++run) {
        const auto w = lookUpWindow(book, false);
        double ms = elapsedMs([&] { click(w.get(), QStringLiteral("Command4")); });
        for (int i = 0; i < kItems; ++i) {
            auto *combo = control<QComboBox>(w.get(), QStringLiteral("Combo1(%1)").arg(i));
            ms += timedPick(combo, combo->findText(book.pickedValues.at(i)));
        }
        ours << ms;
        const int found = w->List1->count();
        expect(found > 0 && found < kRecords, "the picks found nothing or everything");

        // The bare work: a window with a list like List1 and an editable box
        // of each item's values like Combo1; a pick in a box's open list
        // narrows the names shown by the same matching, each result shown
        // before the next pick, as the program does.
        QWidget bare;
        bare.resize(w->size());
        auto *list = new QListWidget(&bare);
        list->setGeometry(w->List1->geometry());
        list->setFont(w->List1->font());
        QList<int> kept(kRecords);
        std::iota(kept.begin(), kept.end(), 0);
        std::array<QComboBox *, kItems> boxes{};
        for (int i = 0; i < kItems; ++i) {
            const QComboBox *model = w->Combo1[i];
            QComboBox *box = boxes[i] = new QComboBox(&bare);
            box->setEditable(true);
            box->setGeometry(QRect(model->mapTo(w.get(), QPoint()), model->size()));
            for (int entry = 0; entry < model->count(); ++entry)
                box->addItem(model->itemText(entry));
            box->setEditText(QString());
            QObject::connect(box, &QComboBox::activated, box, [&, box](int entry) {
                QList<int> matching;
                QStringList names;
                for (const int k : std::as_const(kept)) {
                    if (book.recordLines.at(k).contains(box->itemText(entry))) {
                        matching << k;
                        names << book.recordNames.at(k);
                    }
                }
                kept = matching;
                list->clear();
                list->addItems(names);
            });
        }
        bare.show();
        settle();
        double bareMs = elapsedMs([&] { list->addItems(book.recordNames); });
        for (int i = 0; i < kItems; ++i)
            bareMs += timedPick(boxes[i], boxes[i]->findText(book.pickedValues.at(i)));
        limit << bareMs;
        expect(list->count() == found, "baseline and program found different records");
    }
    return {median(ours), median(limit)};
}

Pair showPhoto(const BenchBook &book, int record, QSize upright, int runs)
{
    const auto w = lookUpWindow(book, true);
    const QString path = QDir(book.folder).filePath(book.pictureFiles.at(record));
    QList<double> ours, limit;
    for (int run = 0; run < runs; ++run) {
        // Another record first, so that each click shows the photo afresh.
        clickRecord(w.get(), 0);
        const QImage before = w->Image1->picture();
        ours << clickRecord(w.get(), record);
        const QImage shown = w->Image1->picture();
        expect(w->Picture1->pixelSize() == upright && shown != before
                   && (shown.width() > shown.height()) == (upright.width() > upright.height()),
               "Image1 does not show the photo upright");

        limit << elapsedMs([&] {
            QImageReader reader(path);
            reader.setAutoTransform(true);
            expect(reader.read().size() == upright, "baseline decode");
        });
    }
    return {median(ours), median(limit)};
}

Pair exportHtml(const BenchBook &book, int runs)
{
    const auto w = exportWindow(book);
    const QDir folder(book.folder);
    QList<double> ours, limit;
    for (int run = 0; run < runs; ++run) {
        w->Image1->clearPicture();
        ours << timedExport(w.get(), QStringLiteral("Command101"),
                            folder.filePath(QStringLiteral("export%1.html").arg(run)), 991 * 200);
        // The picture area shows the last picture when its decode ends,
        // after the export; the window does not wait for it, the bench does.
        QElapsedTimer decoding;
        decoding.start();
        while (!(w->Picture1->isPictureReady() && !w->Image1->picture().isNull()) && decoding.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        expect(!w->Image1->picture().isNull(), "the picture area does not show the last picture");

        limit << elapsedMs([&] {
            for (const QString &file : book.pictureFiles)
                expect(QImageReader(folder.filePath(file)).size().isValid(), "baseline header");
        });
    }
    return {median(ours), median(limit)};
}

Pair bookletPdf(const BenchBook &book, int runs)
{
    const auto w = exportWindow(book);
    const QDir folder(book.folder);
    // The bare work draws into a cell's picture box and writes the record's
    // texts with the booklet's face.
    const QRectF box = booklet::pictureBox(booklet::cell(0));
    constexpr double kUnitsPerMillimetre = 720 / booklet::kMillimetresPerInch;
    const QRectF boxUnits(box.topLeft() * kUnitsPerMillimetre, box.size() * kUnitsPerMillimetre);
    QFont font = QGuiApplication::font();
    font.setFamilies({QStringLiteral("VL PGothic"), font.family()});
    font.setPointSize(9);
    QList<double> ours, limit;
    for (int run = 0; run < runs; ++run) {
        ours << timedExport(w.get(), QStringLiteral("Command103"),
                            folder.filePath(QStringLiteral("booklet%1.pdf").arg(run)), 991 * 20'000);

        const QString bare = folder.filePath(QStringLiteral("bare%1.pdf").arg(run));
        limit << elapsedMs([&] {
            QFile out(bare);
            expect(out.open(QIODevice::WriteOnly), "baseline file");
            QPdfWriter writer(&out);
            writer.setResolution(720);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF());
            QPainter painter(&writer);
            painter.setFont(font);
            for (int k = 0; k < book.pictureFiles.size(); ++k) {
                if (k > 0 && k % booklet::kPerPage == 0)
                    writer.newPage();
                QImageReader reader(folder.filePath(book.pictureFiles.at(k)));
                reader.setAutoTransform(true);
                const QSize printed = (reader.size().scaled(boxUnits.size().toSize(), Qt::KeepAspectRatio).toSizeF()
                                       * (booklet::kPixelsPerInch / 720)).toSize();
                if (printed.width() < reader.size().width())
                    reader.setScaledSize(printed);
                const QImage image = reader.read();
                expect(!image.isNull(), "baseline decode");
                painter.drawImage(QRectF(boxUnits.topLeft(), image.size().scaled(boxUnits.size().toSize(), Qt::KeepAspectRatio)), image);
                qreal y = boxUnits.bottom();
                for (const QString &text : book.recordLines.at(k).split(QLatin1Char(',')))
                    painter.drawText(QPointF(boxUnits.left(), y += 100), text);
            }
        });
    }
    return {median(ours), median(limit)};
}

double ownWorkPeakMiB(const BenchBook &book)
{
    resetPeakMemory();
    {
        const auto w = lookUpWindow(book, true);
        clickRecord(w.get(), book.largePhotoRecord);
        clickRecord(w.get(), book.phonePhotoRecord);
        openExportPage(w.get());
        const QDir folder(book.folder);
        timedExport(w.get(), QStringLiteral("Command101"), folder.filePath(QStringLiteral("memory.html")), 991 * 200);
        timedExport(w.get(), QStringLiteral("Command103"), folder.filePath(QStringLiteral("memory.pdf")), 991 * 20'000);
    }
    return peakMemoryMiB();
}

Pair startUp(const QString &program, const QString &baseline, const QString &platform, const QString &display,
             int runs)
{
    // The baseline's window is as large as the program's start screen, so
    // that both pay the same for their pixels.
    QSize size;
    {
        Form2 w;
        size = w.size();
    }
    const QStringList sized{QStringLiteral("%1x%2").arg(size.width()).arg(size.height())};
    QList<double> ours, limit;
    const OnOneCore sameCore;
    for (int run = 0; run < runs; ++run) {
        ours << processMs(program, {}, platform, display);
        limit << processMs(baseline, sized, platform, display);
    }
    return {median(ours), median(limit)};
}

} // namespace bench
