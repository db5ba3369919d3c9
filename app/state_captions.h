#pragma once
// Captions that carry state: a handler decides what to do by what a button
// reads. Every handler and test that sets or reads one of them uses these,
// so that a caption written another way cannot quietly fail a check. The
// help panel's button is in help_panel_state.h.

#include <QString>

namespace captions {

// Command5 reads openBook() while no book is open, closeBook() once opening
// one was tried.
inline QString openBook() { return QStringLiteral("図鑑を開く"); }
inline QString closeBook() { return QStringLiteral("図鑑を閉じる"); }

// The stepping buttons: Command1 steps back, Command2 forward, and either
// reads stop() at its end of the records.
inline QString back() { return QStringLiteral("<<"); }
inline QString forward() { return QStringLiteral(">>"); }
inline QString stop() { return QStringLiteral("∥"); }

// What Text2 holds until a book's name is typed: no name.
inline QString namePlaceholder() { return QStringLiteral("図鑑の名前"); }
inline bool namesNoBook(const QString &name) { return name.isEmpty() || name == namePlaceholder(); }

// Command3: save() on Step 1 while the book is still to be saved; on Step 2
// newRecord() or correctRecord() for what a press writes; registered() once
// it was written.
inline QString save() { return QStringLiteral("図鑑の保存"); }
inline QString newRecord() { return QStringLiteral("新規登録"); }
inline QString correctRecord() { return QStringLiteral("修正登録"); }
inline QString registered() { return QStringLiteral("登録完了"); }

} // namespace captions
