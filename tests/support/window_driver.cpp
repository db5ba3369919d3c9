#include "support/window_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QUrl>

namespace testsupport {

void click(QWidget *window, const QString &name)
{
    QWidget *button = control<QWidget>(window, name);
    if (!button->isVisible() || !button->isEnabled())
        qWarning("clicking %s, which is %s", qPrintable(name), button->isVisible() ? "disabled" : "hidden");
    QPoint at = button->rect().center();
    // An option button takes clicks on its indicator and caption only.
    if (auto *option = qobject_cast<QRadioButton *>(button)) {
        QStyleOptionButton style;
        style.initFrom(option);
        at = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option).center();
    }
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

void chooseMenu(QWidget *window, const QString &name)
{
    QAction *action = control<QAction>(window, name);
    if (!action->isEnabled())
        qWarning("choosing %s, which is disabled", qPrintable(name));
    action->trigger();
}

void typeText(QWidget *window, const QString &name, const QString &text)
{
    auto *edit = control<QLineEdit>(window, name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    typeKeys(edit, text);
}

void typeKeys(QWidget *widget, const QString &text)
{
    for (const char32_t code : text.toUcs4()) {
        if (code < 0x80)
            QTest::keyClick(widget, char(code));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&code, 1), Qt::NoModifier);
    }
}

void pressEnter(QWidget *window, const QString &name)
{
    QWidget *target = control<QWidget>(window, name);
    if (auto *combo = qobject_cast<QComboBox *>(target))
        target = combo->lineEdit();
    QTest::keyClick(target, Qt::Key_Return);
}

void pickEntry(QWidget *window, const QString &name, int row)
{
    auto *combo = control<QComboBox>(window, name);
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    QTRY_VERIFY(view->isVisible());
    const QModelIndex index = view->model()->index(row, combo->modelColumn(), view->rootIndex());
    view->scrollTo(index);
    const QPoint point = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
    QTRY_VERIFY(!view->isVisible());
}

void clickListEntry(QWidget *window, const QString &name, int row)
{
    auto *list = control<QListWidget>(window, name);
    QListWidgetItem *item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void dropFiles(QWidget *window, const QString &name, const QStringList &paths)
{
    auto *list = control<QListWidget>(window, name);
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    const QPoint at = list->viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &drop);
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
