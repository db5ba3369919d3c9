#pragma once
// Small helpers for building the controls of the windows: every control is
// created with its name as objectName and placed in twips.

#include "platform/twips.h"

#include <QLabel>
#include <QString>
#include <QWidget>

namespace controls {

template <class Widget>
Widget *make(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *w = new Widget(parent);
    w->setObjectName(name);
    twips::place(w, left, top, width, height);
    return w;
}

// The name of element index of a control array: "Text1(4)".
inline QString indexed(const QString &name, int index)
{
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

// A label shows its text as written: names and comments from a book that
// look like markup stay text.
inline QLabel *label(QWidget *parent, const QString &name, const QString &caption,
                     int left, int top, int width, int height)
{
    auto *l = make<QLabel>(parent, name, left, top, width, height);
    l->setTextFormat(Qt::PlainText);
    l->setText(caption);
    l->setWordWrap(true);
    return l;
}

// A label of text to read, from its top left.
inline QLabel *textLabel(QWidget *parent, const QString &name, const QString &text,
                         int left, int top, int width, int height)
{
    QLabel *l = label(parent, name, text, left, top, width, height);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// base at the given point size.
inline QFont pointFont(const QFont &base, double points, bool bold = false)
{
    QFont font = base;
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace controls
