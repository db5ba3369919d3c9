// Registering a phone photo on Step 2 (図鑑に登録) into a book of 988
// records: the press on 新規登録 until 登録完了 is painted, on the machine's
// disk and on one as slow as a USB stick.

#include "bench/figures.h"

#include "bench/bare_controls.h"
#include "bench/measure.h"
#include "bench/steps.h"
#include "support/dialog_answerer.h"
#include "support/window_driver.h"

#include "app/main_window.h"
#include "app/state_captions.h"
#include "platform/event_hook.h"
#include "platform/picture_box.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include <fcntl.h>
#include <unistd.h>

namespace bench {
namespace {

constexpr int kRecordsBefore = 988;
// The name a phone gives a photo, as it lies in the folder the person
// copied it to from the phone.
const QString kPhotoName = QStringLiteral("PXL_20261214_093015123.jpg");

bool syncPath(const QString &path, int flags = O_RDONLY)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    return synced;
}

// The bare work of registering into a book other windows may write too:
// the book locked, the folder's names read so that the photo takes a name
// no file there has in any case, the photo copied beside the book and synced
// with its folder, the record's line appended and synced, the lock let go.
void copyAndAppend(const QString &photo, const QString &copy, const QString &bookPath, const QByteArray &line)
{
    QLockFile lock(bookPath + QStringLiteral(".lock"));
    expect(lock.tryLock(0), "baseline lock");
    const QStringList names = QDir(QFileInfo(copy).absolutePath()).entryList(QDir::Files);
    expect(!names.contains(QFileInfo(copy).fileName(), Qt::CaseInsensitive), "baseline name");
    expect(QFile::copy(photo, copy) && syncPath(copy) && syncPath(QFileInfo(copy).absolutePath(), O_RDONLY | O_DIRECTORY),
           "baseline copy");
    const int fd = ::open(QFile::encodeName(bookPath).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    const QByteArray bytes = "\r\n" + line;
    const bool appended = fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size() && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    expect(appended, "baseline append");
}

// Milliseconds from action until button has been painted showing what
// shown says, the paint flushed: what the person waits for. Work the window
// has queued for later, after that paint, is not waited for.
double msUntilPainted(QWidget *button, const std::function<bool()> &shown, const std::function<void()> &action)
{
    QElapsedTimer timer;
    double ms = -1;
    EventHook painting(button, [&](QEvent *event) {
        if (event->type() == QEvent::Paint && shown() && ms < 0)
            QTimer::singleShot(0, button, [&] {
                if (ms < 0)
                    ms = timer.nsecsElapsed() / 1e6;
            });
        return false;
    });
    timer.start();
    action();
    while (ms < 0 && timer.elapsed() < 60'000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    expect(ms >= 0, "the button was not painted");
    return ms;
}

QByteArray lastLine(const QByteArray &bookBytes)
{
    return bookBytes.mid(bookBytes.lastIndexOf("\r\n") + 2);
}

// The Step 2 screen of a new window on the book, the photo dropped on its
// list and taken into the form, shown, and a name typed.
std::unique_ptr<Form2> photoTaken(const RegisterBook &book)
{
    auto w = std::make_unique<Form2>();
    w->show();
    settle();
    w->zrg->trigger();
    testsupport::DialogAnswerer dialogs;
    dialogs.choose(book.bookPath);
    click(w.get(), QStringLiteral("Command5"));
    expectAnswered(dialogs);
    testsupport::dropFiles(w.get(), QStringLiteral("List1"), {book.photo});
    testsupport::clickListEntry(w.get(), QStringLiteral("List1"), 0);
    expect(w->Picture1->hasPicture(), "the taken photo was not shown");
    testsupport::typeText(w.get(), QStringLiteral("Text8"), QStringLiteral("ルリビタキ"));
    expect(w->Command3->text() == captions::newRecord(), "the photo was not taken for a new record");
    return w;
}

} // namespace

RegisterBook makeRegisterBook(const BenchBook &book, const QString &folder, bool standIns)
{
    RegisterBook made;
    made.folder = folder;
    expect(QDir().mkpath(folder), "the registration's book folder");
    const QDir dir(folder);
    for (int k = 0; k < kRecordsBefore; ++k) {
        const QString source = QDir(book.folder).filePath(book.pictureFiles.at(k));
        const QString path = dir.filePath(book.pictureFiles.at(k));
        // Registering reads only the names of the book's pictures: on
        // another file system, small files of those names stand in for them.
        if (standIns) {
            QFile file(path);
            expect(file.open(QIODevice::WriteOnly) && file.write(QByteArray(4096, 'x')) == 4096, "stand-in picture");
        } else {
            expect(::link(QFile::encodeName(source).constData(), QFile::encodeName(path).constData()) == 0,
                   "the book's picture");
        }
    }
    QFile whole(book.bookPath);
    expect(whole.open(QIODevice::ReadOnly), "the benchmark's book");
    const QByteArray bytes = whole.readAll();
    // The item lines and the first records, up to the line break after them.
    qsizetype end = -2;
    for (int line = 0; line < kItems + kRecordsBefore; ++line)
        end = bytes.indexOf("\r\n", end + 2);
    made.bytes = bytes.left(end);
    made.bookPath = dir.filePath(QFileInfo(book.bookPath).fileName());
    made.photo = QDir(QFileInfo(book.folder).absolutePath()).filePath(QStringLiteral("camera/") + kPhotoName);
    expect(QDir().mkpath(QFileInfo(made.photo).absolutePath())
               && (QFile::exists(made.photo)
                   || QFile::copy(QDir(book.folder).filePath(book.pictureFiles.at(book.phonePhotoRecord)), made.photo)),
           "the phone photo");
    return made;
}

Pair registerPhoto(const RegisterBook &book, int runs)
{
    const QDir dir(book.folder);
    const QString copied = dir.filePath(kPhotoName);
    const QString bareCopy = dir.filePath(QStringLiteral("bare_") + kPhotoName);
    QList<double> ours, limit;
    for (int run = 0; run < runs; ++run) {
        // The book as it was, its folder without the photo.
        QFile::remove(copied);
        QFile::remove(bareCopy);
        QFile file(book.bookPath);
        expect(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(book.bytes) == book.bytes.size(),
               "the book of 988 records");
        file.close();
        // On the disk before the press: a sync of the program's would
        // otherwise write it too, and the limit's has nothing of it left.
        expect(syncPath(book.bookPath) && syncPath(book.folder, O_RDONLY | O_DIRECTORY), "the book on disk");

        auto w = photoTaken(book);
        // The bare window stands as the program's does before the press.
        QWidget bare;
        bare.resize(w->size());
        QPushButton *button = nullptr;
        QLabel *line = nullptr;
        for (const QWidget *control : controlsShown(w.get())) {
            QWidget *made = bareLike(control, &bare);
            if (control == w->Command3)
                button = qobject_cast<QPushButton *>(made);
            else if (control == w->Label18)
                line = qobject_cast<QLabel *>(made);
        }
        expect(button && line, "the bare window's button and line");
        // A person checks the form before pressing.
        QTest::qWait(kReadingMs);
        settle();
        ours << msUntilPainted(w->Command3, [&] { return w->Command3->text() == captions::registered(); },
                               [&] { click(w.get(), QStringLiteral("Command3")); });
        settle();
        expect(w->Command3->text() == captions::registered() && QFileInfo(copied).size() == QFileInfo(book.photo).size(),
               "the photo was not registered");
        QFile written(book.bookPath);
        expect(written.open(QIODevice::ReadOnly), "the book after registering");
        const QByteArray recordLine = lastLine(written.readAll());
        expect(recordLine.startsWith(QByteArray::number(kRecordsBefore + 1) + ','), "the record line");
        const QString done = w->Label18->text();
        // The program's window, and what it watches in the folder, gone.
        w.reset();

        bare.show();
        settle();
        QTest::qWait(kReadingMs);
        settle();
        limit << msUntilPainted(button, [&] { return button->text() == captions::registered(); }, [&] {
            copyAndAppend(book.photo, bareCopy, book.bookPath, recordLine);
            button->setText(captions::registered());
            button->setEnabled(false);
            line->setText(done);
        });
    }
    QFile::remove(copied);
    QFile::remove(bareCopy);
    return {median(ours), median(limit)};
}

} // namespace bench
