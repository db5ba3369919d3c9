#include "platform/pick_list.h"

#include "platform/event_hook.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <memory>

void keepTypingApartFromPicking(QComboBox *combo, std::function<void(int entry)> picked)
{
    // The completer would complete typed text into an entry, and the box
    // matches text that finishes editing against its entries ignoring case
    // only when its completer does. Without it, Enter or leaving the field
    // finds only an entry of the very spelling typed, so the text stays as
    // typed, and the activated that Qt reports then is no pick (below).
    combo->setCompleter(nullptr);
    new EventHook(combo, [combo](QEvent *event) {
        return event->type() == QEvent::Wheel && !combo->view()->isVisible();
    });

    // The open list chooses an entry on a mouse release or Enter inside it
    // and reports it at once; a choice is remembered only until the event
    // that made it has been handled. The list's own filters were installed
    // when view() made the list, so these run before them.
    auto choosing = std::make_shared<bool>(false);
    const auto remember = [combo, choosing] {
        *choosing = true;
        QTimer::singleShot(0, combo, [choosing] { *choosing = false; });
    };
    QAbstractItemView *list = combo->view();
    new EventHook(list->viewport(), [remember](QEvent *event) {
        if (event->type() == QEvent::MouseButtonRelease)
            remember();
        return false;
    });
    // Qt's list takes Enter when the key is offered as a shortcut, before it
    // arrives as a key press: the choice is remembered at either.
    new EventHook(list, [remember](QEvent *event) {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select)
                remember();
        }
        return false;
    });
    QObject::connect(combo, &QComboBox::activated, combo, [choosing, picked = std::move(picked)](int entry) {
        if (!*choosing)
            return;
        *choosing = false;
        picked(entry);
    });
}
