// The identification key's texts on a small screen (1024 × 700 pixels) at
// 100 %, 150 % and 200 % (run three times, with QT_SCALE_FACTOR 1, 1.5 and
// 2), on the sample bird book: the line under the list, the take-back
// buttons, the counts of an open value list and the comment of the shown
// record are never cut, and after a pick the list, the line and the
// buttons are in the window's view without the person scrolling there.

#include "support/dialog_answerer.h"
#include "support/window_driver.h"

#include "platform/back_color.h"
#include "platform/contrast.h"
#include "platform/count_delegate.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>

#include <memory>

using namespace testsupport;

namespace {

// Copies the sample book into folder; the path of the copy.
QString copySample(const QDir &folder)
{
    const QDir sample(QDir::cleanPath(QFINDTESTDATA("../../samples/鳥類図鑑")));
    for (const QString &name : sample.entryList(QDir::Files))
        if (!QFile::copy(sample.filePath(name), folder.filePath(name)))
            qFatal("cannot copy %s", qPrintable(name));
    return folder.filePath(QStringLiteral("鳥類図鑑.tvx"));
}

// Why a label's text is cut, or empty when its wrapped text fits its
// contents rectangle.
QString labelCut(const QLabel *label)
{
    const QRect room = label->contentsRect().adjusted(label->indent() > 0 ? label->indent() : 0, 0, 0, 0);
    const int flags = label->alignment() | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return QStringLiteral("%1 「%2」 needs %3×%4 in %5×%6")
        .arg(label->objectName(), label->text())
        .arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height());
}

// Why a take-back button's caption is cut, or empty.
QString buttonCut(const QPushButton *button)
{
    const QSize needed = button->sizeHint();
    if (needed.width() <= button->width() && needed.height() <= button->height()
        && button->parentWidget()->rect().contains(button->geometry()))
        return {};
    return QStringLiteral("%1 「%2」 needs %3×%4, has %5×%6 at %7,%8")
        .arg(button->objectName(), button->text())
        .arg(needed.width()).arg(needed.height()).arg(button->width()).arg(button->height())
        .arg(button->x()).arg(button->y());
}

QList<QPushButton *> pickButtons(Form2 &w)
{
    return w.findChildren<QPushButton *>(QRegularExpression("^SievePick\\("));
}

} // namespace

class KeyLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void lineAndButtonsAreWholeAndInView();
    void countsAreWholeAndLegible();
    void commentReadsToTheEnd();

private:
    void openSample(Form2 &w);
    // Pages to a value box as a person does, and picks entry row of it.
    void pick(Form2 &w, int box, int row);
    // The line, the buttons and the list are in view and whole.
    void verifyColumn(Form2 &w);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<DialogAnswerer> dialogs;
};

void KeyLayoutTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    dialogs = std::make_unique<DialogAnswerer>();
}

void KeyLayoutTest::openSample(Form2 &w)
{
    const QString book = copySample(QDir(dir->path()));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    chooseMenu(&w, "zrs");
    dialogs->choose(book);
    auto *open = control<QWidget>(&w, "Command5");
    QVERIFY(scrollTo(&w, open, open->rect()));
    click(&w, "Command5");
    VERIFY_DIALOGS(*dialogs);
}

void KeyLayoutTest::pick(Form2 &w, int box, int row)
{
    auto *combo = control<QComboBox>(&w, QStringLiteral("Combo1(%1)").arg(box));
    QVERIFY(scrollTo(&w, combo, combo->rect()));
    pickEntry(&w, combo->objectName(), row);
}

void KeyLayoutTest::verifyColumn(Form2 &w)
{
    // The buttons show once the pick has been handled.
    QTRY_VERIFY(std::all_of(w.SievePick.cbegin(), w.SievePick.cend(), [](QPushButton *b) { return b->isVisible(); }));
    for (const char *name : {"List1", "SieveLine", "SievePicks"}) {
        auto *part = control<QWidget>(&w, name);
        QVERIFY2(inView(&w, part, part->rect()), name);
    }
    const QString lineCut = labelCut(w.SieveLine);
    QVERIFY2(lineCut.isEmpty(), qPrintable(lineCut));
    for (const QPushButton *button : pickButtons(w)) {
        const QString cut = buttonCut(button);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }
    // The window itself is on the screen: what is in its view is seen.
    QVERIFY(w.screen()->availableGeometry().contains(w.frameGeometry()));
}

// A small bird of the forest, picked value by value, then a pick taken
// back, a search and a dead end: every line and button whole, in view.
void KeyLayoutTest::lineAndButtonsAreWholeAndInView()
{
    Form2 w;
    openSample(w);
    pick(w, 0, 2);   // 住んでいるところ → 林の中
    verifyColumn(w);
    pick(w, 1, 0);   // 大きさ → スズメくらい
    verifyColumn(w);
    pick(w, 5, 0);   // 食べもの → 虫
    verifyColumn(w);
    pick(w, 9, 2);   // 見つけやすさ → めったに見ない
    verifyColumn(w);
    QCOMPARE(pickButtons(w).size(), 4);
    QCOMPARE(caption(&w, "SievePick(1)"), QStringLiteral("スズメくらい ×"));
    QCOMPARE(w.List1->count(), 1);   // ルリビタキ
    // The rows of buttons: more than one on this narrow column.
    QVERIFY(w.SievePick.constLast()->y() > w.SievePick.constFirst()->y());

    auto *take = control<QWidget>(&w, "SievePick(0)");
    QVERIFY(scrollTo(&w, take, take->rect()));
    click(&w, "SievePick(0)");
    QTRY_COMPARE(pickButtons(w).size(), 3);
    QVERIFY2(w.SieveLine->text().startsWith(QStringLiteral("「林の中」を外しました")), qPrintable(w.SieveLine->text()));
    verifyColumn(w);

    // ルリビタキ found again: listed twice, the longest line there is.
    typeText(&w, "Text6", QStringLiteral("冬"));
    click(&w, "Command11");
    QVERIFY2(w.SieveLine->text().startsWith(QStringLiteral("「冬」で1件追加　1件・2回表示あり")),
             qPrintable(w.SieveLine->text()));
    verifyColumn(w);

    dialogs->press(QMessageBox::Ok);
    pick(w, 0, 0);   // 海辺: not ルリビタキ
    VERIFY_DIALOGS(*dialogs);
    QVERIFY2(w.SieveLine->text().contains(QStringLiteral("を外すと")), qPrintable(w.SieveLine->text()));
    verifyColumn(w);
}

// Every value list of the sample, open: each count drawn whole right of its
// value, inside the list's visible width, legible on the list's colour.
void KeyLayoutTest::countsAreWholeAndLegible()
{
    Form2 w;
    openSample(w);
    pick(w, 0, 2);   // 林の中: the counts of a pick that changes nothing read "…・変化なし"
    for (int box = 0; box < 10; ++box) {
        const QString name = QStringLiteral("Combo1(%1)").arg(box);
        auto *combo = control<QComboBox>(&w, name);
        QVERIFY(scrollTo(&w, combo, combo->rect()));
        click(&w, name);
        pressKey(Qt::Key_F4);
        QAbstractItemView *view = combo->view();
        QTRY_VERIFY(view->isVisible());
        QVERIFY2(w.screen()->availableGeometry().contains(view->window()->geometry()), qPrintable(name));
        for (int row = 0; row < combo->count(); ++row) {
            const QModelIndex index = view->model()->index(row, 0);
            const countdelegate::Parts parts = countdelegate::shownParts(view, index);
            const QString where = QStringLiteral("%1 %2: 「%3」 %4 count %5,%6 %7 in %8×%9 min %10 vr %11,%12")
                                      .arg(name, combo->itemText(row), parts.value, parts.count)
                                      .arg(parts.countRect.x()).arg(parts.countRect.y()).arg(parts.countRect.width())
                                      .arg(view->viewport()->width()).arg(view->viewport()->height())
                                      .arg(view->minimumWidth()).arg(view->visualRect(index).x()).arg(view->visualRect(index).width());
            QVERIFY2(view->viewport()->rect().contains(parts.countRect), qPrintable(where));
            QVERIFY2(parts.valueRect.right() < parts.countRect.left(), qPrintable(where));
            QVERIFY2(QFontMetrics(parts.countFont).horizontalAdvance(parts.count) <= parts.countRect.width(),
                     qPrintable(where));
            const QColor behind = view->selectionModel()->isSelected(index) ? view->palette().color(QPalette::Highlight)
                                                                            : view->palette().color(QPalette::Base);
            QVERIFY2(contrast::ratio(parts.countColor, behind) >= contrast::kSmallText, qPrintable(where));
        }
        // On the box's own colour: green while nothing is picked in it.
        QCOMPARE(view->palette().color(QPalette::Base), colors::backColor(combo));
        pressKey(Qt::Key_Escape);
        QTRY_VERIFY(!view->isVisible());
    }
}

// メジロ's comment is longer than its line: it wraps and scrolls to its end.
void KeyLayoutTest::commentReadsToTheEnd()
{
    Form2 w;
    openSample(w);
    auto *all = control<QWidget>(&w, "Command4");
    QVERIFY(scrollTo(&w, all, all->rect()));
    click(&w, "Command4");   // 全ての画像の表示
    QVERIFY(scrollTo(&w, w.List1, w.List1->rect()));
    clickListEntry(&w, "List1", 5);
    auto *comment = control<QLabel>(&w, "Label4");
    QCOMPARE(comment->text(), QStringLiteral("目のまわりの輪が目立つ。花のみつが好き。"));
    const QString cut = labelCut(comment);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    auto *area = control<QScrollArea>(&w, "CommentScroll");
    QVERIFY(scrollTo(&w, area, area->rect()));
    // Taller than its place: the scroll bar's lower end brings its last
    // line in.
    QVERIFY(comment->height() > area->viewport()->height());
    QScrollBar *bar = area->verticalScrollBar();
    QVERIFY(bar->isVisible());
    for (int press = 0; press < 10 && bar->value() < bar->maximum(); ++press)
        clickAt(bar, QPoint(bar->width() / 2, bar->height() - 2));
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(comment->mapTo(area->viewport(), QPoint(0, comment->height())).y(), area->viewport()->height());
}

QTEST_MAIN(KeyLayoutTest)
#include "key_layout_test.moc"
