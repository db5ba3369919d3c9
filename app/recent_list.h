#pragma once
// The books used last, as the すること menu offers them and as the first
// open dialog of a start finds them: the rules of the list, apart from
// where it is kept.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace recentbooks {

// The step screen a book was last used on.
enum class Step { Make, Register, LookUp };

struct Book {
    QString path;   // the book file, absolute
    Step step = Step::LookUp;
    friend bool operator==(const Book &a, const Book &b) { return a.path == b.path && a.step == b.step; }
};

// How many books the list keeps.
constexpr int kKept = 5;

// The list after the book at path was opened on step: it comes first, an
// earlier entry of it goes, and only the kKept used last stay.
QList<Book> used(const QList<Book> &list, const QString &path, Step step);

// The list without the book at path.
QList<Book> without(const QList<Book> &list, const QString &path);

// How a step is written in the settings, and read back (nothing for a word
// that names no step).
QString stepKey(Step step);
std::optional<Step> stepOfKey(const QString &key);

// The menu's entry of each book, in order: a number to choose it by, the
// book's name (its file name without ".tvx") and the step it opens on,
// "&1 鳥類図鑑（図鑑で調べる）"; when two books have the same name, each
// of those also names its folder. An "&" of a name shows as itself.
QStringList captions(const QList<Book> &list);

} // namespace recentbooks
