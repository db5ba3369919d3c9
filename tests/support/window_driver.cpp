#include "support/window_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QUrl>
#include <QWheelEvent>

namespace testsupport {
namespace {

// The window of the last click: a person types into the window they clicked.
QPointer<QWidget> &clickedWindow()
{
    static QPointer<QWidget> window;
    return window;
}

// Where a key goes: to an open pop-up (a menu, a combo box's list), or else
// to the widget with the focus in the window last clicked. (That window's
// focus widget is asked, not the application's: the offscreen platform
// reports window activation late, and a person's click activates a window
// at once.) A completer's list hands every key on to its text box, so the
// keys go to that box directly.
QWidget *focused()
{
    QWidget *widget = QWidget::keyboardGrabber();
    QWidget *popup = QApplication::activePopupWidget();
    if (!widget && popup && !qobject_cast<QAbstractItemView *>(popup))
        widget = popup->focusWidget() ? popup->focusWidget() : popup;
    if (!widget && clickedWindow() && clickedWindow()->isVisible())
        widget = clickedWindow()->focusWidget();
    if (!widget)
        widget = QApplication::focusWidget();
    if (!widget)
        qFatal("typing, but no widget has the keyboard focus (clicked %s, visible %d)",
               clickedWindow() ? clickedWindow()->metaObject()->className() : "nothing",
               clickedWindow() && clickedWindow()->isVisible());
    return widget;
}

// A person clicks and types into a window that shows: a test whose window
// does not show tests nothing a person meets, and fails.
bool showWindow(QWidget *window)
{
    if (window->isVisible())
        return true;
    window->show();
    if (QTest::qWaitForWindowExposed(window))
        return true;
    QTest::qFail("the window did not show", __FILE__, __LINE__);
    return false;
}

// Zero-time timers the click started (a selection made once the click has
// placed the cursor, a queued pick) run before the next input.
void settle()
{
    QCoreApplication::processEvents();
}

} // namespace

void clickAt(QWidget *widget, const QPoint &at, Qt::MouseButton button)
{
    if (!showWindow(widget->window()))
        return;
    clickedWindow() = widget->window();
    QWidget *target = widget;
    QPoint point = at;
    // A person's click lands on whatever is on top at that point: a
    // control covered there by another cannot be clicked.
    QWidget *window = widget->window();
    QWidget *onTop = window->childAt(widget->mapTo(window, at));
    if (widget != window && onTop && onTop != widget && !widget->isAncestorOf(onTop)) {
        QTest::qFail(qPrintable(QStringLiteral("clicking %1, which %2 covers there")
                                    .arg(widget->objectName(), onTop->objectName())),
                     __FILE__, __LINE__);
        return;
    }
    if (QWidget *inner = widget->childAt(at)) {
        target = inner;
        point = inner->mapFrom(widget, at);
    }
    // The press gives a widget that takes the focus by clicks the focus
    // before the widget sees it, as QApplication does for an active window;
    // the offscreen platform may not have reported the window active yet.
    if ((target->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus && target->isEnabled())
        target->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(target, button, {}, point);
    settle();
}

namespace {

// A person cannot click what is hidden or disabled: a test that does so
// tests nothing a person meets.
bool clickable(QWidget *widget, const QString &name)
{
    if (widget->isVisible() && widget->isEnabled())
        return true;
    QTest::qFail(qPrintable(QStringLiteral("clicking %1, which is %2").arg(name, widget->isVisible() ? "disabled" : "hidden")),
                 __FILE__, __LINE__);
    return false;
}

} // namespace

void click(QWidget *window, const QString &name)
{
    QWidget *button = control<QWidget>(window, name);
    if (!clickable(button, name))
        return;
    QPoint at = button->rect().center();
    // An option button takes clicks on its indicator and caption only.
    if (auto *option = qobject_cast<QRadioButton *>(button)) {
        QStyleOptionButton style;
        style.initFrom(option);
        at = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option).center();
    }
    clickAt(button, at);
}

void rightClick(QWidget *window, const QString &name)
{
    QWidget *widget = control<QWidget>(window, name);
    if (clickable(widget, name))
        clickAt(widget, widget->rect().center(), Qt::RightButton);
}

void clickTab(QWidget *window, const QString &name, int index)
{
    auto *bar = control<QTabBar>(window, name);
    if (!bar->isVisible() || !bar->isTabEnabled(index) || !bar->isTabVisible(index))
        QFAIL(qPrintable(QStringLiteral("clicking tab %1 of %2, which is not there to click").arg(index).arg(name)));
    clickAt(bar, bar->tabRect(index).center());
}

namespace {

// The menus from menu down to the one that holds action (menu itself, or
// one of its sub-menus); empty when none does.
QList<QMenu *> menusDownTo(QMenu *menu, QAction *action)
{
    if (menu->actions().contains(action))
        return {menu};
    for (QAction *item : menu->actions()) {
        if (!item->menu())
            continue;
        if (QList<QMenu *> below = menusDownTo(item->menu(), action); !below.isEmpty())
            return QList<QMenu *>{menu} + below;
    }
    return {};
}

} // namespace

void chooseMenu(QWidget *window, const QString &name)
{
    QAction *action = control<QAction>(window, name);
    auto *main = qobject_cast<QMainWindow *>(window);
    QMenuBar *bar = main ? main->menuBar() : nullptr;
    QList<QMenu *> menus;
    for (QAction *title : bar ? bar->actions() : QList<QAction *>{})
        if (title->menu() && menus.isEmpty())
            menus = menusDownTo(title->menu(), action);
    if (menus.isEmpty())
        qFatal("%s is no item of the menu bar; a pop-up menu is answered by DialogAnswerer::chooseMenuItem",
               qPrintable(name));
    if (!showWindow(window))
        return;
    // A person cannot choose a disabled item, nor one under a disabled menu.
    bool enabled = action->isEnabled();
    for (QMenu *menu : menus)
        enabled = enabled && menu->menuAction()->isEnabled();
    if (!enabled) {
        QTest::qFail(qPrintable(QStringLiteral("choosing %1, which is disabled").arg(name)), __FILE__, __LINE__);
        return;
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menus.first()->menuAction()).center());
    // A sub-menu's item, clicked, is chosen; the right arrow key opens it at
    // once (the pointer resting on it would, after the menu's delay).
    for (qsizetype k = 0; k < menus.size(); ++k) {
        QMenu *menu = menus.at(k);
        if (!menu->isVisible()) {
            QTest::qFail(qPrintable(QStringLiteral("the menu of %1 did not open").arg(name)), __FILE__, __LINE__);
            return;
        }
        QAction *next = k + 1 < menus.size() ? menus.at(k + 1)->menuAction() : action;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(next).center());
        if (next != action)
            QTest::keyClick(menu, Qt::Key_Right);
    }
    settle();
}

void typeKeys(const QString &text)
{
    const QList<uint> codes = text.toUcs4();
    for (qsizetype i = 0; i < codes.size();) {
        if (codes.at(i) < 0x80) {
            QTest::keyClick(focused(), char(codes.at(i)));
            ++i;
            continue;
        }
        QString committed;
        for (; i < codes.size() && codes.at(i) >= 0x80; ++i)
            committed += QString::fromUcs4(reinterpret_cast<const char32_t *>(&codes.at(i)), 1);
        QInputMethodEvent commit;
        commit.setCommitString(committed);
        QApplication::sendEvent(focused(), &commit);
    }
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(focused(), key, modifiers);
    settle();
}

void typeText(QWidget *window, const QString &name, const QString &text)
{
    click(window, name);
    pressKey(Qt::Key_A, Qt::ControlModifier);
    pressKey(Qt::Key_Delete);
    typeKeys(text);
}

void pressEnter(QWidget *window, const QString &name)
{
    click(window, name);
    pressKey(Qt::Key_Return);
}

void pickEntry(QWidget *window, const QString &name, int row)
{
    auto *combo = control<QComboBox>(window, name);
    // Opened from the keyboard: a list opened by a click ignores a second
    // click for a double-click interval, which no test should wait out.
    click(window, name);
    pressKey(Qt::Key_F4);
    QAbstractItemView *view = combo->view();
    QTRY_VERIFY(view->isVisible());
    const QModelIndex index = view->model()->index(row, combo->modelColumn(), view->rootIndex());
    view->scrollTo(index);
    const QPoint point = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
    QTRY_VERIFY(!view->isVisible());
    settle();
}

void turnWheel(QWidget *window, const QString &name, int notches)
{
    QWidget *widget = control<QWidget>(window, name);
    QPoint at = widget->rect().center();
    QWidget *target = widget->childAt(at) ? widget->childAt(at) : widget;
    at = target->mapFrom(widget, at);
    const QPoint global = target->mapToGlobal(at);
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent wheel(at, global, {}, QPoint(0, notches > 0 ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    }
    settle();
}

bool inView(QWidget *window, QWidget *shown, const QRect &part)
{
    QWidget *viewport = control<QScrollArea>(window, "Form2Scroll")->viewport();
    return viewport->rect().contains(part.translated(shown->mapTo(viewport, QPoint(0, 0))));
}

namespace {

// Pages along bar towards part of wanted.
void pageTowards(QWidget *window, QWidget *wanted, const QRect &part, QScrollBar *bar)
{
    QWidget *viewport = control<QScrollArea>(window, "Form2Scroll")->viewport();
    const bool across = bar->orientation() == Qt::Horizontal;
    for (int page = 0; page < 20; ++page) {
        const QRect at = part.translated(wanted->mapTo(viewport, QPoint(0, 0)));
        const int start = across ? at.left() : at.top();
        const int end = across ? at.right() : at.bottom();
        const int room = across ? viewport->width() : viewport->height();
        if (start >= 0 && end < room)
            return;
        const bool back = start < 0;
        if (back ? bar->value() == bar->minimum() : bar->value() == bar->maximum())
            return;
        const int along = back ? 20 : (across ? bar->width() : bar->height()) - 20;
        clickAt(bar, across ? QPoint(along, bar->height() / 2) : QPoint(bar->width() / 2, along));
    }
}

} // namespace

bool scrollTo(QWidget *window, QWidget *shown, const QRect &part)
{
    auto *scroll = control<QScrollArea>(window, "Form2Scroll");
    pageTowards(window, shown, part, scroll->horizontalScrollBar());
    pageTowards(window, shown, part, scroll->verticalScrollBar());
    return inView(window, shown, part);
}

void clickListEntry(QWidget *window, const QString &name, int row)
{
    auto *list = control<QListWidget>(window, name);
    QListWidgetItem *item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    settle();
}

namespace {

// Drags data into the middle of a list and drops it there; false when the
// list refused the drag as it entered.
bool drop(QWidget *window, const QString &name, const QMimeData &data)
{
    auto *list = control<QListWidget>(window, name);
    const QPoint at = list->viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &dropped);
    return enter.isAccepted();
}

} // namespace

void dropFiles(QWidget *window, const QString &name, const QStringList &paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    drop(window, name, data);
}

void dropText(QWidget *window, const QString &name, const QString &text)
{
    QMimeData data;
    data.setText(text);
    if (!drop(window, name, data))
        QFAIL(qPrintable(QStringLiteral("%1 refused the dragged text").arg(name)));
}

QString caption(QWidget *window, const QString &name)
{
    return control<QAbstractButton>(window, name)->text();
}

QStringList entries(const QListWidget *list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result << list->item(i)->text();
    return result;
}

QStringList comboEntries(QWidget *window, const QString &name)
{
    auto *combo = control<QComboBox>(window, name);
    QStringList result;
    for (int i = 0; i < combo->count(); ++i)
        result << combo->itemText(i);
    return result;
}

} // namespace testsupport
