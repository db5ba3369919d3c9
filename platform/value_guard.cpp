/*
 * Rewrites the box's text through the rule on each change; setText re-enters this handler, which
 * stops once the rule returns its input unchanged.
 */
#include "platform/value_guard.h"

#include <QLineEdit>

void keepTextAs(QLineEdit *edit, QString (*rule)(const QString &text))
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
