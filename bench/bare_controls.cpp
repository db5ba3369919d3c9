/*
 * Builds plain Qt widgets that copy a program control's kind, texts, font, colours and place, and
 * lists which of the program's controls to copy. controlsShown picks the visible named controls of
 * one window, and bareLike is then called for each with a new window as parent, so that window
 * shows the same look with none of the program's own code behind it.
 */
#include "bench/bare_controls.h"

#include "app/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>

namespace bench {

QWidget *bareLike(const QWidget *control, QWidget *window)
{
    QWidget *made = nullptr;
    // QListWidget is tested before QListView, its base class, so a list widget gets its lines
    // copied; any kind not matched falls through to a plain QWidget.
    if (const auto *box = qobject_cast<const QComboBox *>(control)) {
        auto *copy = new QComboBox(window);
        // Only editability and the entries' texts are copied, not the chosen entry or an editable
        // box's edit text.
        copy->setEditable(box->isEditable());
        for (int entry = 0; entry < box->count(); ++entry)
            copy->addItem(box->itemText(entry));
        made = copy;
    } else if (const auto *list = qobject_cast<const QListWidget *>(control)) {
        auto *copy = new QListWidget(window);
        copy->addItems(Form2::listLines(list));
        made = copy;
    } else if (qobject_cast<const QListView *>(control)) {
        made = new QListView(window);
    } else if (const auto *line = qobject_cast<const QLineEdit *>(control)) {
        made = new QLineEdit(line->text(), window);
    } else if (const auto *text = qobject_cast<const QPlainTextEdit *>(control)) {
        made = new QPlainTextEdit(text->toPlainText(), window);
    } else if (const auto *tool = qobject_cast<const QToolButton *>(control)) {
        auto *copy = new QToolButton(window);
        copy->setText(tool->text());
        made = copy;
    } else if (const auto *check = qobject_cast<const QCheckBox *>(control)) {
        made = new QCheckBox(check->text(), window);
    } else if (const auto *option = qobject_cast<const QRadioButton *>(control)) {
        made = new QRadioButton(option->text(), window);
    } else if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        made = new QPushButton(button->text(), window);
    } else if (const auto *group = qobject_cast<const QGroupBox *>(control)) {
        made = new QGroupBox(group->title(), window);
    } else if (const auto *tabs = qobject_cast<const QTabBar *>(control)) {
        auto *copy = new QTabBar(window);
        for (int tab = 0; tab < tabs->count(); ++tab)
            copy->addTab(tabs->tabText(tab));
        made = copy;
    } else if (const auto *label = qobject_cast<const QLabel *>(control)) {
        auto *copy = new QLabel(label->text(), window);
        copy->setWordWrap(label->wordWrap());
        made = copy;
    } else {
        made = new QWidget(window);
    }
    made->setFont(control->font());
    // In the same colours, where the program gives a control its own.
    if (control->testAttribute(Qt::WA_SetPalette))
        made->setPalette(control->palette());
    // The position is taken relative to the control's own top-level window, so a control nested in
    // frames lands at the same window position as a direct child of the new window.
    made->setGeometry(QRect(control->mapTo(control->window(), QPoint()), control->size()));
    return made;
}

QList<const QWidget *> controlsShown(const QWidget *window)
{
    QList<const QWidget *> shown;
    // An object name marks a control the program made, and names starting with qt_ are dropped as
    // Qt's own inner parts. A child whose window() differs sits in a separate top-level window,
    // such as a popup, and is dropped too.
    for (const QWidget *child : window->findChildren<QWidget *>())
        if (!child->objectName().isEmpty() && !child->objectName().startsWith(QLatin1String("qt_"))
            && child->isVisible() && child->window() == window)
            shown << child;
    return shown;
}

} // namespace bench
