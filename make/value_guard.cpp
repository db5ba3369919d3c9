/*
 * Makes a line edit rewrite its text into the storable form whenever it changes.
 */
#include "make/value_guard.h"

#include "book/book_text.h"

#include <QLineEdit>

void keepValueStorable(QLineEdit *edit)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString &text) {
        const QString kept = booktext::storableValue(text);
        if (kept == text)
            return;
        // The cursor goes to where the converted text before it ends.
        const int cursor = booktext::storableValue(text.left(edit->cursorPosition())).size();
        edit->setText(kept);
        edit->setCursorPosition(cursor);
    });
}
