#include "bench/figures.h"

#include "bench/bare_controls.h"
#include "bench/described_controls.h"
#include "bench/measure.h"
#include "bench/steps.h"
#include "support/dialog_answerer.h"
#include "support/file_bytes.h"
#include "support/gallery_of.h"
#include "support/find_control.h"

#include "app/main_window.h"
#include "help/booklet_layout.h"
#include "help/gallery_model.h"
#include "platform/count_delegate.h"
#include "platform/event_hook.h"
#include "platform/image_box.h"
#include "platform/picture_box.h"
#include "platform/picture_file.h"
#include "platform/disk_file.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QImageReader>
#include <QLineEdit>
#include <QListView>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <memory>
#include <numeric>

using testsupport::DialogAnswerer;
using testsupport::control;
using testsupport::galleryModel;

namespace bench {
namespace {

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

// Milliseconds from the press on the open dialog's 開く, path chosen, until
// action and what it set going have ended. The dialog is answered as a person answers
// it: the folder gone to, once its list shows, the name typed and 開く pressed.
double msAfterFolderListed(QWidget *window, const QString &path, const std::function<void()> &action)
{
    const QString folder = QFileInfo(path).absolutePath();
    QElapsedTimer sinceAccepted;
    DialogAnswerer dialogs;
    dialogs.otherwise = [&](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        expect(dialog, "the open dialog did not come");
        // The person goes to the book's folder and reads its list.
        dialog->setDirectory(folder);
        waitUntilListed(dialog, folder);
        QTest::qWait(kReadingMs);
        // The typing is the person's too.
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        for (QAbstractButton *button : buttons->buttons())
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                QObject::connect(button, &QAbstractButton::pressed, dialog, [&] { sinceAccepted.start(); });
        expect(testsupport::acceptPath(dialog, path), "the dialog did not take the book");
    };
    action();
    settle();
    expect(sinceAccepted.isValid() && dialogs.allAnswered(), "the open dialog was not answered");
    return sinceAccepted.nsecsElapsed() / 1e6;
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

// The picture decoded upright no larger than box shows it, the JPEG
// scaled as it is decoded: the least any program must do to show it there.
QImage decodedAsShown(const QString &path, const QWidget *box)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    const QSize pixels = box->size() * box->devicePixelRatioF();
    // The scaled size is that of the picture as stored, before it is turned.
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize shown = stored.scaled(turned ? pixels.transposed() : pixels, Qt::KeepAspectRatio);
    if (shown.width() < stored.width())
        reader.setScaledSize(shown);
    return reader.read();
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
        ours << msAfterFolderListed(&w, book.bookPath, [&] { click(&w, QStringLiteral("Command5")); });
        expect(w.List2->count() == kRecords, "the book did not open");

        // The bare work after the dialog closes: the file read, decoded and
        // split, its records into a hidden list and the items' values into
        // ten value boxes, and the screen a person then sees painted: a
        // window with a control of each kind and text where the program's
        // stand, the value boxes empty until filled. Only what changed is
        // painted again, as in the program's window: the rest stood painted
        // under the dialog.
        QWidget bare;
        bare.resize(w.size());
        std::array<QComboBox *, kItems> boxes{};
        for (const QWidget *control : controlsShown(&w)) {
            const auto item = std::find(w.Combo1.cbegin(), w.Combo1.cend(), control);
            if (item == w.Combo1.cend()) {
                bareLike(control, &bare);
                continue;
            }
            auto *box = new QComboBox(&bare);
            box->setEditable(true);
            box->setGeometry(QRect(control->mapTo(&w, QPoint()), control->size()));
            boxes[item - w.Combo1.cbegin()] = box;
        }
        auto *records = new QListWidget(&bare);
        records->hide();
        bare.show();
        settle();
        // As long idle as the program's window, under the dialog, was.
        QTest::qWait(kReadingMs);
        limit << elapsedMs([&] {
            const QStringList lines = readBookLines(book.bookPath);
            for (int i = 0; i < kItems; ++i)
                boxes[i]->addItems(lines.at(i).split(QLatin1Char(','), Qt::SkipEmptyParts).mid(1));
            records->addItems(lines.mid(kItems));
        });
        expect(records->count() == kRecords && boxes[kItems - 1]->count() > 0, "baseline lists");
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
        // Each click is a wait of its own: the longest is the one a person
        // may feel.
        double ms = elapsedMs([&] { click(w.get(), QStringLiteral("Command4")); });
        for (int i = 0; i < kItems; ++i) {
            auto *combo = control<QComboBox>(w.get(), QStringLiteral("Combo1(%1)").arg(i));
            ms = std::max(ms, timedPick(combo, combo->findText(book.pickedValues.at(i))));
        }
        ours << ms;
        const int found = w->List1->count();
        expect(found > 0 && found < kRecords, "the picks found nothing or everything");

        // The bare work: a window with a list like List1, a line like
        // SieveLine, a row like SievePicks and an editable box of each item's
        // values like Combo1; a pick in a box's open list narrows the names
        // shown by the same matching, writes their count on the line and
        // adds a button of the value to the row, each result shown before
        // the next pick, as the program does.
        QWidget bare;
        bare.resize(w->size());
        auto *list = new QListWidget(&bare);
        list->setGeometry(w->List1->geometry());
        list->setFont(w->List1->font());
        auto *line = new QLabel(&bare);
        line->setGeometry(QRect(w->SieveLine->mapTo(w.get(), QPoint()), w->SieveLine->size()));
        line->setFont(w->SieveLine->font());
        auto *picks = new QWidget(&bare);
        picks->setGeometry(QRect(w->SievePicks->mapTo(w.get(), QPoint()), w->SievePicks->size()));
        auto *row = new QHBoxLayout(picks);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        row->addStretch();
        const auto writeLine = [line](qsizetype listed) {
            line->setText(QStringLiteral("%1件（全%2件）").arg(listed).arg(kRecords));
        };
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
                writeLine(names.size());
                auto *button = new QPushButton(box->itemText(entry) + QStringLiteral(" ×"), picks);
                button->setFont(line->font());
                row->insertWidget(row->count() - 1, button);
            });
        }
        bare.show();
        // Idle as the program's window was after its book opened.
        QTest::qWait(kReadingMs);
        settle();
        double bareMs = elapsedMs([&] {
            list->addItems(book.recordNames);
            writeLine(book.recordNames.size());
        });
        for (int i = 0; i < kItems; ++i)
            bareMs = std::max(bareMs, timedPick(boxes[i], boxes[i]->findText(book.pickedValues.at(i))));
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

        limit << elapsedMs([&] { expect(!decodedAsShown(path, w->Image1).isNull(), "baseline decode"); });
    }
    return {median(ours), median(limit)};
}

Pair exportHtml(const BenchBook &book, int runs)
{
    const auto w = exportWindow(book);
    const QDir folder(book.folder);
    QStringList paths;
    for (const QString &file : book.pictureFiles)
        paths << folder.filePath(file);
    QList<double> written, limit;
    for (int run = 0; run < runs; ++run) {
        written << timedExport(w.get(), QStringLiteral("Command101"),
                               folder.filePath(QStringLiteral("export%1.html").arg(run)), 991 * 200);
        // The bare work: every picture's size by the fastest header reading
        // there is, the program's own (a few KiB of each file, on the two
        // threads the program uses), and the same page written: its text put
        // together from its cells (cut apart ahead), encoded to Shift_JIS
        // and saved.
        QStringDecoder decoder("windows-932", QStringDecoder::Flag::Stateless);
        const QString pageText = decoder(testsupport::bytesOf(folder.filePath(QStringLiteral("export%1.html").arg(run))));
        const QStringList cells = pageText.split(QStringLiteral("<td>"));
        limit << elapsedMs([&] {
            const QList<QSize> sizes = picturefile::headerSizes(paths);
            expect(std::all_of(sizes.begin(), sizes.end(), [](QSize size) { return size.isValid(); }), "baseline header");
            QString text = cells.constFirst();
            text.reserve(pageText.size());
            for (qsizetype cell = 1; cell < cells.size(); ++cell)
                text += QStringLiteral("<td>") + cells.at(cell);
            QStringEncoder encoder("windows-932");
            const QByteArray page = encoder(text);
            expect(diskfile::saveAtomically(folder.filePath(QStringLiteral("bare%1.html").arg(run)), page).isEmpty(),
                   "baseline page");
        });
    }
    return {median(written), median(limit)};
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
        // On one core, as the target says: the same work not spread.
        const OnOneCore oneCore;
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

namespace {

// The rows of the gallery on screen: within its viewport and the screen,
// which a window wider than the screen leaves.
QList<int> rowsOnScreen(QListView *gallery)
{
    const QWidget *viewport = gallery->viewport();
    const QRect screen = viewport->screen()->geometry();
    const QRect shown = viewport->rect() & QRect(viewport->mapFromGlobal(screen.topLeft()), screen.size());
    QList<int> rows;
    // In the order of the list, the rows fill the view line by line.
    for (int row = 0; row < gallery->model()->rowCount(); ++row) {
        const QRect rect = gallery->visualRect(gallery->model()->index(row, 0));
        if (rect.top() > shown.bottom())
            break;
        if (rect.intersects(shown))
            rows << row;
    }
    return rows;
}

// The gallery's tab clicked in the window on every record, with the help
// panel open; with blocks, the event loop's longest stop until every
// thumbnail exists.
struct GalleryRun {
    double firstScreenMs = 0;
    double allMs = 0;
    double longestBlockMs = 0;
    QList<int> firstRows;
};

GalleryRun showGallery(const BenchBook &book, bool untilAll)
{
    const auto w = lookUpWindow(book, true);
    click(w.get(), QStringLiteral("Command7"));
    settle();
    auto *tabs = control<QTabBar>(w.get(), QStringLiteral("TabStrip1"));
    GalleryRun run;
    // A timer that should fire every few milliseconds: a later firing is a
    // stop of the event loop.
    constexpr int kTickMs = 4;
    QElapsedTimer clock;
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        run.longestBlockMs = std::max(run.longestBlockMs, sinceTick.nsecsElapsed() / 1e6 - kTickMs);
        sinceTick.start();
    });
    sinceTick.start();
    ticker.start(kTickMs);
    clock.start();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(4).center());
    // The page is made by the click.
    auto *gallery = control<QListView>(w.get(), QStringLiteral("Gallery"));
    // The rows of the first screen that have been painted with their
    // thumbnails, looked at as each paint begins: the paint draws what the
    // model holds then. (Those made later may leave its memory again before
    // they are painted once more.)
    QSet<int> paintedRows;
    const auto firstScreenShown = [&] {
        const QList<int> rows = rowsOnScreen(gallery);
        return !rows.isEmpty()
               && std::all_of(rows.begin(), rows.end(), [&](int row) { return paintedRows.contains(row); });
    };
    EventHook painting(gallery->viewport(), [&](QEvent *event) {
        if (event->type() != QEvent::Paint)
            return false;
        const QRegion region = static_cast<QPaintEvent *>(event)->region();
        for (const int row : rowsOnScreen(gallery))
            if (galleryModel(w.get())->thumbnailShown(row)
                && region.intersects(gallery->visualRect(gallery->model()->index(row, 0))))
                paintedRows.insert(row);
        return false;
    });
    // Waits in the event loop, which sleeps until the next event, so the
    // wait takes no core from the decoding. Looks after each paint of the
    // gallery and as the last thumbnail is made.
    const auto waitUntil = [&](const std::function<bool()> &done, int timeoutMs) {
        QEventLoop loop;
        const auto check = [&] {
            if (done())
                loop.quit();
        };
        EventHook afterPaint(gallery->viewport(), [&](QEvent *event) {
            if (event->type() == QEvent::Paint)
                QMetaObject::invokeMethod(&loop, check, Qt::QueuedConnection);
            return false;
        });
        QObject::connect(galleryModel(w.get()), &GalleryModel::thumbnailsMade, &loop, check);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        QTimer::singleShot(0, &loop, check);
        loop.exec();
    };
    waitUntil(firstScreenShown, 60'000);
    // Painted, as a person sees it.
    settle();
    run.firstScreenMs = clock.nsecsElapsed() / 1e6;
    run.firstRows = rowsOnScreen(gallery);
    expect(firstScreenShown(), "the gallery's first screen did not show");
    if (untilAll)
        waitUntil([&] { return galleryModel(w.get())->thumbnailsReady(); }, 120'000);
    run.allMs = clock.nsecsElapsed() / 1e6;
    ticker.stop();
    expect(!untilAll || galleryModel(w.get())->thumbnailsReady(), "the gallery's thumbnails did not all come");
    return run;
}

// The picture decoded as its thumbnail is: upright, within 128 pixels.
QImage bareThumbnail(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.width() > 128 || stored.height() > 128)
        reader.setScaledSize(stored.scaled(128, 128, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

GalleryFigures gallery(const BenchBook &book, const QString &scratch, int runs)
{
    constexpr int kWarmWindows = 5;
    const QDir folder(book.folder);
    QList<double> cold, coldLimit, first, firstLimit, warm, warmLimit, blocks;
    for (int run = 0; run < runs; ++run) {
        // An empty thumbnail cache of its own for each run.
        const QString cache = QDir(scratch).filePath(QStringLiteral("cache%1").arg(run));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
        const GalleryRun made = showGallery(book, true);
        cold << made.allMs;
        first << made.firstScreenMs;
        blocks << made.longestBlockMs;
        coldLimit << elapsedMs([&] {
            for (const QString &file : book.pictureFiles)
                expect(!bareThumbnail(folder.filePath(file)).isNull(), "baseline thumbnail");
        });
        firstLimit << elapsedMs([&] {
            for (const int row : made.firstRows)
                expect(!bareThumbnail(folder.filePath(book.pictureFiles.at(row))).isNull(), "baseline thumbnail");
        });

        // The same cache, now full, in new windows: a figure of a few
        // milliseconds, taken more often than the cold fill.
        for (int window = 0; window < kWarmWindows; ++window) {
            const GalleryRun read = showGallery(book, false);
            warm << read.firstScreenMs;
            warmLimit << elapsedMs([&] {
                for (const int row : read.firstRows)
                    expect(!QImage(thumbnailcache::thumbnailPathOf(folder.filePath(book.pictureFiles.at(row)),
                                                                   thumbnailcache::Size::Normal)).isNull(),
                           "baseline thumbnail file");
            });
        }
        QDir(cache).removeRecursively();
    }
    qunsetenv("XDG_CACHE_HOME");
    return {{median(cold), median(coldLimit)},
            {median(first), median(firstLimit)},
            {median(warm), median(warmLimit)},
            *std::max_element(blocks.begin(), blocks.end())};
}

double galleryPeakMiB(const QString &bookPath, const QString &cacheFolder)
{
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheFolder));
    BenchBook book;
    book.bookPath = bookPath;
    resetPeakMemory();
    showGallery(book, true);
    return peakMemoryMiB();
}

namespace {

// The bare work of a click that shows controls: in a window as large as
// the program's was, with controls like those that stayed, controls like
// those that came are made where they stand, and the window is brought to
// the program's new size, shown and painted.
double bareWindowMs(QSize from, const QWidget *like, const QList<const QWidget *> &stayed,
                    const QList<const QWidget *> &came)
{
    QWidget bare;
    bare.resize(from);
    for (const QWidget *control : stayed)
        bareLike(control, &bare);
    bare.show();
    // Idle for as long as the program's window was before its click: after
    // a pause, the first work of any window runs slower.
    QTest::qWait(kReadingMs);
    settle();
    return elapsedMs([&] {
        for (const QWidget *control : came)
            bareLike(control, &bare)->show();
        bare.resize(like->size());
        settle();
        bare.repaint();
    });
}

} // namespace

Pair firstUse(FirstUse what, int runs)
{
    QList<double> ours, limit;
    for (int run = 0; run < runs; ++run) {
        Form2 w;
        w.show();
        // A person reads the start screen before choosing a step.
        QTest::qWait(kReadingMs);
        settle();
        if (what == FirstUse::HelpPanel) {
            click(&w, QStringLiteral("Command6(2)"));
            QTest::qWait(kReadingMs);
            settle();
        }
        const QList<const QWidget *> before = controlsShown(&w);
        const QSize sizeBefore = w.size();
        ours << elapsedMs([&] {
            click(&w, what == FirstUse::LookUpScreen ? QStringLiteral("Command6(2)") : QStringLiteral("Command7"));
            settle();
            w.repaint();
        });
        QList<const QWidget *> stayed, came;
        for (const QWidget *control : controlsShown(&w))
            (before.contains(control) ? stayed : came) << control;
        expect(came.size() >= 5, "the click showed no new screen");
        limit << bareWindowMs(sizeBefore, &w, stayed, came);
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
             const QString &book, int runs)
{
    // The baseline's window is as large as the program's start screen, so
    // that both pay the same for their pixels, with controls like those the
    // program shows there; on a book, as large as its Step 3 screen, with
    // controls like those the program shows there.
    QSize size;
    QStringList given;
    QTemporaryDir scratch;
    const QString controlsPath = scratch.filePath(QStringLiteral("controls.txt"));
    const QString startPath = scratch.filePath(QStringLiteral("start.txt"));
    const auto describeShown = [](Form2 &w, const QString &path) {
        settle();
        // The menu bar takes its place in the window by itself.
        QString lines = described::describe(w.menuBar(), &w, described::Role::Plain) + QLatin1Char('\n');
        for (const QWidget *control : controlsShown(&w)) {
            const auto item = std::find(w.Combo1.cbegin(), w.Combo1.cend(), control);
            const described::Role role = control == w.List1          ? described::Role::Records
                                         : item != w.Combo1.cend() ? described::Role::Values
                                                                   : described::Role::Plain;
            const auto *box = qobject_cast<const ImageBox *>(control);
            const QSize picture = box && !box->picture().isNull() ? box->size() : QSize();
            lines += described::describe(control, w.centralWidget(), role, int(item - w.Combo1.cbegin()), picture)
                     + QLatin1Char('\n');
        }
        expect(diskfile::saveAtomically(path, lines.toUtf8()).isEmpty(), "the described controls");
    };
    {
        Form2 w;
        w.show();
        if (!book.isEmpty()) {
            // The program paints its start screen first, then the book's.
            describeShown(w, startPath);
            w.OpenGivenBook(book);
            given << book;
        }
        describeShown(w, controlsPath);
        size = w.size();
    }
    QStringList sized{QStringLiteral("%1x%2").arg(size.width()).arg(size.height())};
    if (!book.isEmpty())
        sized << book << startPath;
    sized << controlsPath;
    QList<double> ours, limit;
    const OnOneCore sameCore;
    for (int run = 0; run < runs; ++run) {
        ours << processMs(program, given, platform, display);
        limit << processMs(baseline, sized, platform, display);
    }
    return {median(ours), median(limit)};
}

} // namespace bench
