// A random person at the program: thousands of actions of every kind a
// person takes, each by a person's route, in an order nobody planned —
// clicks on whatever button shows, menus, picks, typing, drops, right
// clicks, whole errands, and every dialog answered with one of its own
// buttons. After each action the books in the folder must be whole, no
// record may have gone that no backup holds, every picture a record names
// must be in its book's folder, and the result list must match its lines.
//
// Seeded: a failure prints its seed and the last actions, and
// MONKEY_SEED=<seed> shows it again. MONKEY_STEPS sets the number of actions
// (MONKEY_LOG=1 prints every action as it starts, for a crash).

#include "support/dialog_answerer.h"
#include "support/fixtures.h"
#include "support/url_catcher.h"
#include "support/whole_book.h"
#include "support/window_driver.h"

#include "book/book_file.h"
#include "book/book_lines.h"
#include "tools/exif_jpeg.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>

#include <memory>
#include <random>

using namespace testsupport;

namespace {

// What a person types: ASCII, Japanese, commas, the wave dash an input
// method gives, blanks, the search's wildcard, markup.
const QStringList kTexts = {
    "abc", "カモメ", "海,辺", "〜", "  ", "*", "ａ，ｂ", "x y z", "鳥〜の*名", "12", "",
    "ｶﾀｶﾅ", "<b>&amp;</b>", "3", "林の中", "かもめ", "小",
};

// Qt's isVisible is false when any ancestor is hidden, so a control on a hidden page or in a
// closed frame counts as out of reach even if it is itself shown.
bool usable(const QWidget *control)
{
    return control->isVisible() && control->isEnabled();
}

// The buttons a person may press: all but the one that ends the program.
bool mayPress(const QWidget *button)
{
    // Also checked against whatever widget lies under a random click, so a click anywhere never
    // lands on it either.
    return button->objectName() != QLatin1String("Command12");
}

// Every choice comes from one seeded generator, so a seed fixes the whole order of draws; the same
// seed on the same start folder repeats the same run as long as the program answers the same way.
class Person {
public:
    Person(quint64 seed, const QList<Form2 *> &windows, const QString &folder, DialogAnswerer &dialogs)
        : m_random(seed), m_windows(windows), m_folder(folder), m_dialogs(dialogs)
    {
        // The lambda captures this, which is why copying is deleted and the destructor takes the
        // handler back before the answerer can call into a gone person.
        dialogs.otherwise = [this](QWidget *w) { answer(w); };
        // qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number, so only
        // a nonzero number turns the log on.
        m_log = qEnvironmentVariableIntValue("MONKEY_LOG") != 0;
    }
    ~Person() { m_dialogs.otherwise = nullptr; }
    Person(const Person &) = delete;
    Person &operator=(const Person &) = delete;

    void act()
    {
        // Stored before anything is noted, so each noted line carries the index of the window that
        // this action went to.
        Form2 *w = m_windows.at(below(m_windows.size()));
        m_window = w;
        // Bands of the roll out of 100: buttons 24, menu bar 9, typing 13, picks 10, rows 9, drops
        // 5, pastes 2, left clicks 5, right clicks 3, tabs 3, print view 2, open errand 6,
        // register errand 6, correct errand 3.
        const int roll = below(100);
        if (roll < 24) pressButton(w);
        else if (roll < 33) chooseFromMenuBar(w);
        else if (roll < 46) typeIntoBox(w);
        else if (roll < 56) pickValue(w);
        else if (roll < 65) clickRow(w);
        else if (roll < 70) dropPictures(w);
        else if (roll < 72) pastePictures(w);
        else if (roll < 77) clickSomewhere(w, Qt::LeftButton);
        else if (roll < 80) clickSomewhere(w, Qt::RightButton);
        else if (roll < 83) clickTab(w);
        else if (roll < 85) clickPrintView(w);
        else if (roll < 91) openBookErrand(w);
        else if (roll < 97) registerErrand(w);
        else correctErrand(w);
    }

    // A click on a value box opens its list, which stays open until the
    // person picks from it or closes it.
    void answerOpenList()
    {
        // Only combo lists are answered here; a menu is left to answer(), which the dialog
        // answerer calls.
        QWidget *popup = QApplication::activePopupWidget();
        if (!popup || qobject_cast<QMenu *>(popup))
            return;
        for (Form2 *w : m_windows)
            for (QComboBox *combo : w->findChildren<QComboBox *>()) {
                QAbstractItemView *view = combo->view();
                // The list shows in its own pop-up container, so the combo whose view sits in the
                // active pop-up is the one that is open.
                if (!view->isVisible() || view->window() != popup)
                    continue;
                if (combo->count() > 0 && chance(85)) {
                    // Row drawn from 0 to count−1, in the combo's own model column, so the picked
                    // text is the one the combo would show.
                    const QModelIndex index = view->model()->index(below(combo->count()), combo->modelColumn());
                    note(QStringLiteral("  pick \"%1\" from the open list of %2")
                             .arg(index.data().toString(), combo->objectName()));
                    // Scrolling first puts the row inside the viewport; otherwise its visualRect
                    // could lie outside and the click would miss.
                    view->scrollTo(index);
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
                    // A list opened by a click takes no second click for a
                    // double-click interval: a person clicks again later.
                    if (view->isVisible()) {
                        QTest::qWait(QApplication::doubleClickInterval());
                        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
                    }
                } else {
                    note(QStringLiteral("  Escape in the open list of %1").arg(combo->objectName()));
                    pressKey(Qt::Key_Escape);
                }
                // Lets the pick or the close take effect before the run checks for open pop-ups
                // and faults; only one pop-up is active, so the first match ends the search.
                QCoreApplication::processEvents();
                return;
            }
    }

    // Holds at most the 25 most recent lines, which a failure prints.
    QStringList lastActions() const { return m_actions; }

private:
    // Uniform in 0 to n−1, e.g. below(100) gives 0 to 99; for n of 0 or 1 it gives 0 without
    // drawing from the generator.
    int below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    // chance(30) is true for rolls 0 to 29, 30 of the 100.
    bool chance(int percent) { return below(100) < percent; }
    template <class T> T oneOf(const QList<T> &list) { return list.at(below(list.size())); }

    void note(const QString &action)
    {
        // The index is −1 until act() has chosen a window.
        const QString line = QStringLiteral("window %1: %2").arg(m_windows.indexOf(m_window)).arg(action);
        if (m_log)
            qInfo("%s", qPrintable(line));
        m_actions << line;
        if (m_actions.size() > 25)
            m_actions.removeFirst();
    }

    // The named controls of the window of a kind that a person can reach now.
    template <class T> QList<T *> reachable(Form2 *w)
    {
        QList<T *> found;
        for (T *control : w->findChildren<T *>()) {
            const QString name = control->objectName();
            // The driver's helpers are given names, so a control counts only if it is named,
            // belongs to this window rather than to a window of its own, can be used, and is the
            // one a lookup by its name finds; a second control with the same name is left out.
            if (!name.isEmpty() && control->window() == w && usable(control)
                && w->findChild<QWidget *>(name) == control)
                found << control;
        }
        return found;
    }

    void pressButton(Form2 *w)
    {
        QList<QAbstractButton *> buttons;
        for (QAbstractButton *button : reachable<QAbstractButton>(w))
            if (mayPress(button))
                buttons << button;
        if (buttons.isEmpty())
            return;
        // pressIfUsable checks again and writes the note.
        pressIfUsable(w, oneOf(buttons));
    }

    void chooseFromMenuBar(Form2 *w)
    {
        QList<QAction *> items;
        // A sub-menu's items are chosen through it (the books used last).
        for (QAction *title : w->menuBar()->actions())
            if (title->menu() && title->isEnabled())
                for (QAction *entry : title->menu()->actions())
                    for (QAction *item : entry->menu() ? entry->menu()->actions() : QList<QAction *>{entry})
                        if (!item->isSeparator() && item->isEnabled() && entry->isEnabled()
                            && item->objectName() != QLatin1String("zcl"))
                            items << item;
        if (items.isEmpty())
            return;
        QAction *item = oneOf(items);
        note(QStringLiteral("menu %1 \"%2\"").arg(item->objectName(), item->text()));
        // Chosen by name through the driver, not by clicking the action directly.
        chooseMenu(w, item->objectName());
    }

    void typeIntoBox(Form2 *w)
    {
        QList<QWidget *> boxes;
        for (QLineEdit *edit : reachable<QLineEdit>(w))
            if (!edit->isReadOnly())
                boxes << edit;
        for (QComboBox *combo : reachable<QComboBox>(w))
            if (combo->isEditable())
                boxes << combo;
        for (QSpinBox *spin : reachable<QSpinBox>(w))
            boxes << spin;
        if (boxes.isEmpty())
            return;
        QWidget *box = oneOf(boxes);
        // A spin box gets a number from 0 to 19; every other box gets one of the texts, the empty
        // one included.
        const QString text = qobject_cast<QSpinBox *>(box) ? QString::number(below(20)) : oneOf(kTexts);
        const bool enter = chance(40);
        note(QStringLiteral("type \"%1\" into %2%3").arg(text, box->objectName(), enter ? " and Enter" : ""));
        typeText(w, box->objectName(), text);
        // Typing can hide or disable the box, so Enter is pressed only if it can still take it.
        if (enter && usable(box))
            pressKey(Qt::Key_Return);
    }

    // A value box opened from the keyboard, as the tests' picks do, and an
    // entry of its list picked or the list closed.
    void pickValue(Form2 *w)
    {
        QList<QComboBox *> combos;
        for (QComboBox *combo : reachable<QComboBox>(w))
            if (combo->count() > 0)
                combos << combo;
        if (combos.isEmpty())
            return;
        QComboBox *combo = oneOf(combos);
        note(QStringLiteral("open the list of %1").arg(combo->objectName()));
        // A click usually opens the list; F4, Qt's key for a combo's list, opens it when the click
        // did not.
        click(w, combo->objectName());
        if (!combo->view()->isVisible())
            pressKey(Qt::Key_F4);
        answerOpenList();
    }

    void clickRow(Form2 *w)
    {
        QList<QListWidget *> lists;
        for (QListWidget *list : reachable<QListWidget>(w))
            if (list->count() > 0)
                lists << list;
        if (lists.isEmpty())
            return;
        QListWidget *list = oneOf(lists);
        // The list has at least one row, so the row is from 0 to count−1.
        const int row = below(list->count());
        note(QStringLiteral("click row %1 \"%2\" of %3").arg(row).arg(list->item(row)->text(), list->objectName()));
        clickListEntry(w, list->objectName(), row);
    }

    // Some of the pictures, a file that is none, a folder, in any order.
    QStringList somePictures()
    {
        // After init the photos folder holds four files and one folder, so each pick is a picture,
        // the text file or the folder.
        QStringList all = QDir(m_folder + "/photos").entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        QStringList chosen;
        // One to three picks, drawn with repeats allowed, so a path can be dropped twice at once.
        for (int n = 1 + below(3); n > 0; --n)
            chosen << m_folder + "/photos/" + oneOf(all);
        return chosen;
    }

    void dropPictures(Form2 *w)
    {
        // Only when List1 is among the reachable lists of this window.
        if (reachable<QListWidget>(w).indexOf(w->List1) < 0)
            return;
        const QStringList paths = somePictures();
        note(QStringLiteral("drop %1 on List1").arg(paths.join(", ")));
        dropFiles(w, "List1", paths);
    }

    void pastePictures(Form2 *w)
    {
        if (reachable<QListWidget>(w).indexOf(w->List1) < 0)
            return;
        const QStringList paths = somePictures();
        note(QStringLiteral("copy %1, Ctrl+V in List1").arg(paths.join(", ")));
        auto *data = new QMimeData;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << QUrl::fromLocalFile(path);
        data->setUrls(urls);
        // The clipboard takes ownership of the mime data.
        QGuiApplication::clipboard()->setMimeData(data);
        // A click near the corner of the list comes before the keys, as a person clicks into the
        // list before pasting.
        clickAt(w->List1->viewport(), {2, 2});
        pressKey(Qt::Key_V, Qt::ControlModifier);
    }

    void clickSomewhere(Form2 *w, Qt::MouseButton button)
    {
        QWidget *client = w->findChild<QWidget *>("Form2Client");
        // A point anywhere in the client area; childAt gives the deepest widget under it, or null
        // for the background.
        const QPoint at(below(client->width()), below(client->height()));
        QWidget *target = client->childAt(at);
        if (target && !mayPress(target))
            return;
        note(QStringLiteral("%1 click at %2,%3 on %4")
                 .arg(button == Qt::LeftButton ? "left" : "right")
                 .arg(at.x()).arg(at.y())
                 .arg(target ? target->objectName() : QStringLiteral("the background")));
        clickAt(client, at, button);
    }

    void clickTab(Form2 *w)
    {
        QList<QTabBar *> bars;
        // Tab bars are often unnamed, so they are taken from all children rather than through
        // reachable().
        for (QTabBar *bar : w->findChildren<QTabBar *>())
            if (usable(bar) && bar->window() == w && bar->count() > 0)
                bars << bar;
        if (bars.isEmpty())
            return;
        QTabBar *bar = oneOf(bars);
        const int tab = below(bar->count());
        note(QStringLiteral("click tab \"%1\"").arg(bar->tabText(tab)));
        clickAt(bar, bar->tabRect(tab).center());
    }

    // The print view window's button labels.
    void clickPrintView(Form2 *w)
    {
        // The print view may not exist yet or may be hidden.
        if (!w->frmGR || !w->frmGR->isVisible())
            return;
        QList<QWidget *> labels;
        for (QWidget *label : w->frmGR->findChildren<QWidget *>())
            if (QByteArray(label->metaObject()->className()) == "ButtonLabel" && label->isVisible())
                labels << label;
        if (labels.isEmpty())
            return;
        QWidget *label = oneOf(labels);
        note(QStringLiteral("click %1 of the print view").arg(label->objectName()));
        clickAt(label, label->rect().center());
    }

    // Step 2 or 3, then 図鑑を開く with one of the books.
    void openBookErrand(Form2 *w, const char *screen = nullptr)
    {
        if (!screen)
            screen = chance(50) ? "zrg" : "zrs";
        note(QStringLiteral("errand: open a book on %1").arg(screen));
        chooseMenu(w, screen);
        // If the menu choice did not bring Command5 up, the errand stops here.
        if (!w->Command5->isVisible() || !w->Command5->isEnabled())
            return;
        if (w->BookOpen)
            pressIfUsable(w, w->Command5);   // 図鑑を閉じる first
        // Setting m_nextFile makes the next file dialog take this book instead of a random answer,
        // and clearing it afterwards gives later dialogs random answers again.
        m_nextFile = oneOf(books());
        pressIfUsable(w, w->Command5);
        m_nextFile.clear();
    }

    // A picture dropped, taken, named, sorted and registered.
    void registerErrand(Form2 *w)
    {
        note("errand: register a picture");
        // Opening a book may fail or be answered otherwise, so the screen and List1 are checked
        // again below.
        if (w->ScreenMode != Form2::Screen::Register || !w->book.isRead())
            openBookErrand(w, "zrg");
        if (w->ScreenMode != Form2::Screen::Register || reachable<QListWidget>(w).indexOf(w->List1) < 0)
            return;
        const QString photo = m_folder + "/photos/" + oneOf(QStringList{"秋の 波.jpg", "横向き.jpg", "b.bmp"});
        note(QStringLiteral("drop %1 on List1, take it").arg(photo));
        dropFiles(w, "List1", {photo});
        // The drop may be refused, leaving nothing to take.
        if (w->List1->count() == 0)
            return;
        // The last row is the one clicked.
        clickListEntry(w, "List1", w->List1->count() - 1);
        if (usable(w->Text8)) {
            const QString name = oneOf(kTexts);
            note(QStringLiteral("type \"%1\" into Text8").arg(name));
            typeText(w, "Text8", name);
        }
        // Zero to three value picks before registering.
        for (int n = below(4); n > 0; --n)
            pickValue(w);
        pressIfUsable(w, w->Command3);
    }

    // A step back to a record, its comment changed, the correction registered.
    void correctErrand(Form2 *w)
    {
        note("errand: correct a record");
        if (w->ScreenMode != Form2::Screen::Register || !w->book.isRead())
            openBookErrand(w, "zrg");
        if (w->ScreenMode != Form2::Screen::Register)
            return;
        // Command1 is pressed one to three times.
        for (int n = 1 + below(3); n > 0; --n)
            pressIfUsable(w, w->Command1);
        if (usable(w->Text4)) {
            const QString comment = oneOf(kTexts);
            note(QStringLiteral("type \"%1\" into Text4").arg(comment));
            typeText(w, "Text4", comment);
        }
        pressIfUsable(w, w->Command3);
    }

    void pressIfUsable(Form2 *w, QAbstractButton *button)
    {
        // An errand's button may be hidden or disabled by an earlier step; it is then skipped
        // without a note.
        if (!usable(button))
            return;
        note(QStringLiteral("click %1 \"%2\"").arg(button->objectName(), button->text()));
        click(w, button->objectName());
    }

    QStringList books() const
    {
        QStringList found;
        // Searches the whole folder, other/ included, so saved copies can be chosen; sorting makes
        // the pick for a seed not depend on directory order.
        QDirIterator it(m_folder, {"*.tvx"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        found.sort();
        return found;
    }

    // ---- Dialogs, answered with one of their own buttons ----

    void answer(QWidget *w)
    {
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            // Any of the box's buttons, each equally likely.
            QAbstractButton *button = oneOf(box->buttons());
            note(QStringLiteral("  answer \"%1\" with %2").arg(box->text().left(60), button->text()));
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (auto *dialog = qobject_cast<QFileDialog *>(w)) {
            answerFileDialog(dialog);
        } else if (auto *menu = qobject_cast<QMenu *>(w)) {
            QList<QAction *> items;
            for (QAction *item : menu->actions())
                if (item->isVisible() && item->isEnabled() && !item->isSeparator())
                    items << item;
            // A menu with nothing to choose is always closed; otherwise it is closed one time in
            // five.
            if (items.isEmpty() || chance(20)) {
                note(QStringLiteral("  close menu %1").arg(menu->objectName()));
                menu->close();
                return;
            }
            QAction *item = oneOf(items);
            note(QStringLiteral("  menu %1 \"%2\"").arg(item->objectName(), item->text()));
            // Clicked at the action's rectangle, as a person would.
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        } else if (auto *progress = qobject_cast<QProgressDialog *>(w)) {
            // Decided once for each showing.
            if (m_progressSeen.contains(progress))
                return;
            // The same dialog is seen again while it stays up, and is decided only the first time;
            // 30% of showings are cancelled.
            m_progressSeen << progress;
            if (chance(30)) {
                note("  cancel the progress");
                progress->cancel();
            }
        }
    }

    void answerFileDialog(QFileDialog *dialog)
    {
        // Forgotten at each file dialog, so progress shown after it is decided afresh.
        m_progressSeen.clear();
        const bool save = dialog->acceptMode() == QFileDialog::AcceptSave;
        QString path = m_nextFile;
        // A path set by an errand is never cancelled; otherwise one dialog in five is.
        if (path.isEmpty() && chance(20)) {
            note(QStringLiteral("  cancel the file dialog \"%1\"").arg(dialog->windowTitle()));
            cancelDialog(dialog);
            return;
        }
        if (path.isEmpty())
            path = save ? savePath(dialog) : oneOf(books() + QStringList{m_folder + "/photos/b.bmp", m_folder + "/none.tvx"});
        note(QStringLiteral("  file dialog \"%1\": %2").arg(dialog->windowTitle(), path));
        // When the path is not taken and the dialog still shows, it is cancelled, since the run
        // fails on any dialog left open.
        if (!acceptPath(dialog, path) && dialog->isVisible())
            cancelDialog(dialog);
    }

    // A new or existing name of the dialog's kind, beside the book or in
    // another folder; for a book, also the books themselves.
    QString savePath(QFileDialog *dialog)
    {
        const QString filter = dialog->selectedNameFilter();
        const int star = filter.indexOf(QLatin1String("*."));
        // Example: a filter "図鑑 (*.tvx)" has "*." at the star; mid gives ".tvx)" and the part
        // before the first blank, ';' or ')' is ".tvx". With no "*." the suffix is empty.
        const QString suffix = star < 0 ? QString() : filter.mid(star + 1).section(QRegularExpression("[ ;)]"), 0, 0);
        // Half the book saves overwrite an existing book.
        if (suffix.compare(".tvx", Qt::CaseInsensitive) == 0 && chance(50))
            return oneOf(books());
        const QString folder = chance(70) ? m_folder + "/book" : m_folder + "/other";
        // Only three names per folder, e.g. "保存 2.tvx", so later saves often land on a file that
        // exists.
        return folder + QStringLiteral("/保存 %1%2").arg(below(3)).arg(suffix);
    }

    std::mt19937_64 m_random;
    QList<Form2 *> m_windows;
    QString m_folder;
    DialogAnswerer &m_dialogs;
    Form2 *m_window = nullptr;
    // Empty except during openBookErrand.
    QString m_nextFile;
    // Progress dialogs already decided since the last file dialog.
    QList<QProgressDialog *> m_progressSeen;
    QStringList m_actions;
    bool m_log = false;
};

// The books as they were after the last action, by path.
using BookFiles = QHash<QString, QByteArray>;

} // namespace

// Each data row runs init, then run with one or two windows, and after every action checks the
// folder's books and the windows against the snapshot of the previous action.
class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void oneWindow_data();
    void oneWindow();
    void twoWindowsOnOneBook_data();
    void twoWindowsOnOneBook();

private:
    void seeds(quint64 first);
    void run(int windowCount);
    // Why the folder's books or the windows are not as they must be, or empty.
    QString fault(const QList<Form2 *> &windows);
    QString bookFault(const QString &path, const QByteArray &bytes);

    // A fresh temporary folder for each row, removed when replaced or when the test ends.
    std::unique_ptr<QTemporaryDir> dir;
    QString folder;
    BookFiles before;
};

void MonkeyTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    folder = dir->path();
    const QDir samples(QFINDTESTDATA("../../samples/鳥類図鑑"));
    QVERIFY(QDir(folder).mkpath("book") && QDir(folder).mkpath("other") && QDir(folder).mkpath("photos/folder"));
    // Every sample file is copied into book/, which the books and their pictures share.
    for (const QString &name : samples.entryList(QDir::Files))
        QVERIFY(QFile::copy(samples.filePath(name), folder + "/book/" + name));
    // What a person drops: a phone photo stored sideways, a name with a blank
    // and Japanese, a bitmap, a file that is no picture, a folder.
    QImage sideways(48, 32, QImage::Format_RGB32);
    sideways.fill(Qt::darkGreen);
    QVERIFY(exifjpeg::write(sideways, 6, folder + "/photos/横向き.jpg"));
    writePicture(folder + "/photos/秋の 波.jpg", {40, 30});
    writePicture(folder + "/photos/b.bmp", {30, 40});
    writeFile(folder + "/photos/memo.txt", "memo");
    before.clear();
    // Taken after the copies, so the first step compares against the samples as copied.
    for (const QString &name : QDir(folder + "/book").entryList({"*.tvx"}, QDir::Files))
        before.insert(folder + "/book/" + name, readFile(folder + "/book/" + name));
}

void MonkeyTest::seeds(quint64 first)
{
    QTest::addColumn<quint64>("seed");
    if (qEnvironmentVariableIsSet("MONKEY_SEED")) {
        // toULongLong gives 0 for text that is not a number, so a bad value runs seed 0.
        const quint64 seed = qEnvironmentVariable("MONKEY_SEED").toULongLong();
        QTest::addRow("seed %llu", seed) << seed;
        return;
    }
    // Three seeds from first on: 1 to 3 for one window, 101 to 103 for two.
    for (quint64 seed = first; seed < first + 3; ++seed)
        QTest::addRow("seed %llu", seed) << seed;
}

void MonkeyTest::oneWindow_data() { seeds(1); }
void MonkeyTest::oneWindow() { run(1); }
void MonkeyTest::twoWindowsOnOneBook_data() { seeds(101); }
void MonkeyTest::twoWindowsOnOneBook() { run(2); }

void MonkeyTest::run(int windowCount)
{
    QFETCH(quint64, seed);
    // 400 actions unless MONKEY_STEPS is set; a value that is not a number gives 0 and no actions.
    const int steps = qEnvironmentVariableIsSet("MONKEY_STEPS") ? qEnvironmentVariableIntValue("MONKEY_STEPS") : 400;
    UrlCatcher pages, site(QStringLiteral("https"));
    DialogAnswerer dialogs;
    std::vector<std::unique_ptr<Form2>> owned;
    QList<Form2 *> windows;
    for (int i = 0; i < windowCount; ++i) {
        owned.push_back(std::make_unique<Form2>());
        windows << owned.back().get();
        windows.back()->show();
    }
    // Made after the windows and dialogs, so it is destroyed first and clears the answerer's
    // handler before the answerer and windows go.
    Person person(seed, windows, folder, dialogs);
    for (int step = 1; step <= steps; ++step) {
        person.act();
        // A list left open by a click or a pick is answered before the check for open pop-ups.
        person.answerOpenList();
        // A pop-up menu the action opened is answered before the person
        // goes on, as a person would answer it.
        QTRY_VERIFY2(!qobject_cast<QMenu *>(QApplication::activePopupWidget()) && !QApplication::activeModalWidget(),
                     qPrintable(QStringLiteral("seed %1, action %2 left a menu or dialog open").arg(seed).arg(step)));
        const QString wrong = fault(windows);
        // A helper may have failed without stopping the run, so that failure too ends it with the
        // seed and the last actions.
        if (!wrong.isEmpty() || QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2: %3\nThe last actions:\n%4\nMONKEY_SEED=%1 shows it again.")
                                 .arg(seed).arg(step).arg(wrong, person.lastActions().join(u'\n'))));
    }
}

QString MonkeyTest::fault(const QList<Form2 *> &windows)
{
    QDirIterator it(folder, {"*.tvx"}, QDir::Files, QDirIterator::Subdirectories);
    BookFiles now;
    while (it.hasNext()) {
        const QString path = it.next();
        now.insert(path, readFile(path));
    }
    // Every book, including saves in other/, must pass the whole-book check and have its pictures
    // beside it.
    for (auto book = now.cbegin(); book != now.cend(); ++book)
        if (const QString wrong = bookFault(book.key(), book.value()); !wrong.isEmpty())
            return wrong;
    for (auto book = before.cbegin(); book != before.cend(); ++book) {
        // Files whose names end in BK.tvx are not held to the record count.
        if (book.key().endsWith("BK.tvx"))
            continue;
        const int had = bookRecords(book.value()).size();
        if (!now.contains(book.key()))
            return QStringLiteral("%1 is gone").arg(book.key());
        // A book may lose records only if its backup holds at least as many as it had: had 10, now
        // 8, backup 10 passes; backup 9 fails.
        if (bookRecords(now.value(book.key())).size() < had
            && bookRecords(now.value(bookfile::backupPath(book.key()))).size() < had)
            return QStringLiteral("%1 lost records that its backup does not hold").arg(book.key());
    }
    // From here each step is compared with the one before, and books saved since join the
    // comparison.
    before = now;
    for (Form2 *w : windows) {
        if (w->ScreenMode != Form2::Screen::LookUp)
            continue;
        // On the LookUp screen List3 holds one line per List1 row, and each row's text must be the
        // record name of its line.
        if (w->List1->count() != w->List3->count())
            return QStringLiteral("List1 lists %1, List3 %2").arg(w->List1->count()).arg(w->List3->count());
        for (int i = 0; i < w->List1->count(); ++i)
            if (w->List1->item(i)->text() != booklines::recordName(w->List3->item(i)->text()))
                return QStringLiteral("List1 row %1 is %2, List3 holds %3")
                    .arg(i).arg(w->List1->item(i)->text(), w->List3->item(i)->text());
    }
    return {};
}

QString MonkeyTest::bookFault(const QString &path, const QByteArray &bytes)
{
    // The whole-book check comes first, and its reason is prefixed with the path.
    if (const QString wrong = testsupport::bookFault(bytes); !wrong.isEmpty())
        return QStringLiteral("%1: %2").arg(path, wrong);
    const QDir bookFolder = QFileInfo(path).dir();
    for (const QString &record : bookRecords(bytes)) {
        // The third comma field is the picture and the first names the record: for a record
        // a,b,c.jpg the picture is c.jpg, looked for relative to the book's folder.
        const QString picture = record.section(u',', 2, 2);
        if (!bookFolder.exists(picture))
            return QStringLiteral("%1: the picture %2 of record %3 is not in the book's folder")
                .arg(path, picture, record.section(u',', 0, 0));
    }
    return {};
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
