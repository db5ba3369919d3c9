// The books used last: kept in the desktop's settings folder
// ($XDG_CONFIG_HOME/tavinex3/tavinex3.conf), offered in the すること menu,
// each opened on the step it was last used on, and the folder where the
// first open dialog of a start begins.

#include "app/main_window.h"

#include "platform/message_box.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QThreadPool>

#include <memory>

namespace {

using recentbooks::Book;
using recentbooks::Step;

const QString kArray = QStringLiteral("RecentBooks");

// The program's own settings file, whatever the application's name.
std::unique_ptr<QSettings> settingsFile()
{
    return std::make_unique<QSettings>(QStringLiteral("tavinex3"), QStringLiteral("tavinex3"));
}

// Writing the list ends with the settings file synced to disk, a disk's
// round trip that no screen waits for: a thread of its own writes the lists,
// one after another in the order given. Reading the list, and a window's
// end, wait until what was given is written.
QThreadPool &listWriter()
{
    static QThreadPool pool;
    pool.setMaxThreadCount(1);
    return pool;
}

QList<Book> loadBooks()
{
    listWriter().waitForDone();
    const std::unique_ptr<QSettings> settings = settingsFile();
    QList<Book> books;
    const int count = settings->beginReadArray(kArray);
    for (int k = 0; k < count; ++k) {
        settings->setArrayIndex(k);
        const QString path = settings->value(QStringLiteral("path")).toString();
        const std::optional<Step> step = recentbooks::stepOfKey(settings->value(QStringLiteral("step")).toString());
        // An entry another version wrote, or a hand, is passed over.
        if (!path.isEmpty() && step)
            books << Book{path, *step};
    }
    settings->endArray();
    return books;
}

void saveBooks(const QList<Book> &books)
{
    listWriter().start([books] {
        const std::unique_ptr<QSettings> settings = settingsFile();
        settings->remove(kArray);
        settings->beginWriteArray(kArray, int(books.size()));
        for (int k = 0; k < books.size(); ++k) {
            settings->setArrayIndex(k);
            settings->setValue(QStringLiteral("path"), books.at(k).path);
            settings->setValue(QStringLiteral("step"), recentbooks::stepKey(books.at(k).step));
        }
        settings->endArray();
    });
}

std::optional<Step> stepOf(Form2::Screen screen)
{
    switch (screen) {
    case Form2::Screen::Make: return Step::Make;
    case Form2::Screen::Register: return Step::Register;
    case Form2::Screen::LookUp: return Step::LookUp;
    case Form2::Screen::Start: break;
    }
    return std::nullopt;
}

Form2::Screen screenOf(Step step)
{
    switch (step) {
    case Step::Make: return Form2::Screen::Make;
    case Step::Register: return Form2::Screen::Register;
    case Step::LookUp: return Form2::Screen::LookUp;
    }
    return Form2::Screen::LookUp;
}

} // namespace

void Form2::createRecentBooks()
{
    RecentBooks = new QMenu(QStringLiteral("最近使った図鑑"), wdo);
    RecentBooks->setObjectName(QStringLiteral("RecentBooks"));
    RecentBooks->menuAction()->setObjectName(QStringLiteral("RecentBooks"));
    // The entries name books alike; the path tells them apart.
    RecentBooks->setToolTipsVisible(true);
    wdo->addMenu(RecentBooks);
    connect(RecentBooks, &QObject::destroyed, [] { listWriter().waitForDone(); });
    const QList<Book> books = loadBooks();
    showRecentBooks(books);
    // The first open dialog begins where the person left off: in the folder
    // of the book used last, while it is there.
    for (const Book &book : books) {
        if (const QFileInfo folder(QFileInfo(book.path).absolutePath()); folder.isDir()) {
            CommonDialog1.StartFolder = folder.absoluteFilePath();
            break;
        }
    }
}

void Form2::showRecentBooks(const QList<recentbooks::Book> &books)
{
    // The entry chosen may be the one running now (it opened its book, or
    // found it gone): the old entries go once it has returned.
    for (QAction *old : RecentBooks->actions()) {
        old->setObjectName(QString());
        RecentBooks->removeAction(old);
        old->deleteLater();
    }
    const QStringList captions = recentbooks::captions(books);
    for (int k = 0; k < books.size(); ++k) {
        QAction *entry = RecentBooks->addAction(captions.at(k));
        entry->setObjectName(QStringLiteral("RecentBook(%1)").arg(k));
        // A tip is read as markup when it looks like some: the path is
        // escaped, so that it shows as it is.
        entry->setToolTip(QStringLiteral("<p style='white-space:pre'>%1</p>")
                              .arg(QDir::toNativeSeparators(books.at(k).path).toHtmlEscaped()));
        const Book book = books.at(k);
        connect(entry, &QAction::triggered, this, [this, book] { RecentBook_Click(book); });
    }
    RecentBooks->setEnabled(!books.isEmpty());
}

void Form2::rememberBook(const QString &path)
{
    if (const std::optional<Step> step = stepOf(ScreenMode)) {
        const QList<Book> books = recentbooks::used(loadBooks(), path, *step);
        saveBooks(books);
        showRecentBooks(books);
    }
}

void Form2::RecentBook_Click(const recentbooks::Book &book)
{
    // A book deleted, moved or on a stick taken out since is no error of
    // the person's: the list forgets it, and says so.
    if (!QFileInfo(book.path).isFile()) {
        const QList<Book> books = recentbooks::without(loadBooks(), book.path);
        saveBooks(books);
        showRecentBooks(books);
        messages::show(this,
                       QStringLiteral("%1\nこの図鑑はもうありません。最近使った図鑑の一覧から外しました。")
                           .arg(QDir::toNativeSeparators(book.path)),
                       QStringLiteral("図鑑選択メッセージ"), QMessageBox::Information);
        return;
    }
    // As the person would: the step's screen set up, then the book chosen in
    // its open dialog (Step 1's 図鑑の修正, Step 2's and 3's 図鑑を開く).
    runGuarded([this, book] {
        const Screen screen = screenOf(book.step);
        showStep(screen);
        if (screen == Screen::Make)
            OpenBook(book.path);
        else
            Command5_Click(book.path);
    });
}
