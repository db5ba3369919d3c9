#include "make/value_guard.h"

#include "make/book_text.h"

#include <QLineEdit>

namespace {

void keepText(QLineEdit *edit, QString (*rule)(const QString &))
{
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, rule](const QString &text) {
        const QString kept = rule(text);
        if (kept == text)
            return;
        const int cursor = rule(text.left(edit->cursorPosition())).size();
        edit->setText(kept);
        edit->setCursorPosition(cursor);
    });
}

} // namespace

void keepValueStorable(QLineEdit *edit)
{
    keepText(edit, booktext::storableValue);
}

void keepTypedFormsFolded(QLineEdit *edit)
{
    keepText(edit, booktext::foldTypedForms);
}
