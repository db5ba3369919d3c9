/*
 * Colours widgets through their palettes and keeps each set colour in a property, so backColor
 * returns exactly what was set.
 */
#include "platform/back_color.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QVariant>

namespace colors {
namespace {
constexpr const char *kProperty = "backColor";
}

QColor buttonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

void setBackColor(QWidget *w, const QColor &color)
{
    w->setProperty(kProperty, color);
    QPalette palette = w->palette();
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Button, color);
    palette.setColor(QPalette::Window, color);
    w->setPalette(palette);
    // An editable combo box's line edit has its own palette and would otherwise keep its old
    // colour.
    if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit())
        combo->lineEdit()->setPalette(palette);
    // Buttons, line edits and combo boxes fill their own background; other widgets, such as
    // labels, show the Window colour only with autofill.
    if (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<QLineEdit *>(w)
        && !qobject_cast<QComboBox *>(w))
        w->setAutoFillBackground(true);
}

QColor backColor(const QWidget *w)
{
    const QVariant stored = w->property(kProperty);
    if (stored.isValid())
        return stored.value<QColor>();
    // A widget never coloured here reports its palette's Button colour if it is a button, Base
    // otherwise.
    return w->palette().color(qobject_cast<const QAbstractButton *>(w) ? QPalette::Button : QPalette::Base);
}

void setTextColor(QWidget *w, const QColor &color)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    w->setPalette(palette);
}

} // namespace colors
