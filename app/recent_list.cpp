/*
 * Keeps the list of books used last as plain values. `used` puts a book first and drops its
 * earlier entry, keeping at most kKept. `without` removes every entry of a path. `stepKey` and
 * `stepOfKey` turn a step into the word stored in the settings and back, and `captions` makes the
 * menu texts. Paths are compared after `normalPath`, so one file written two ways counts once.
 */
#include "app/recent_list.h"

#include <QDir>
#include <QFileInfo>

namespace recentbooks {
namespace {

// Absolute and cleaned, so "x/../b.tvx" and "b.tvx" give the same path when both are read from the
// same working folder.
QString normalPath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The ".tvx" suffix goes in any case: "Birds.TVX" gives "Birds"; other names stay whole.
QString bookName(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    if (name.endsWith(QStringLiteral(".tvx"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

// The step's name as the すること menu gives it.
QString stepName(Step step)
{
    switch (step) {
    case Step::Make: return QStringLiteral("図鑑を作る");
    case Step::Register: return QStringLiteral("図鑑に登録");
    case Step::LookUp: return QStringLiteral("図鑑で調べる");
    }
    return {};
}

} // namespace

// Only the new entry's path is stored normalized; the others keep the path they had. With kKept
// entries and a new path, the oldest one falls off the end.
QList<Book> used(const QList<Book> &list, const QString &path, Step step)
{
    QList<Book> result{{normalPath(path), step}};
    for (const Book &book : without(list, path))
        if (result.size() < kKept)
            result << book;
    return result;
}

QList<Book> without(const QList<Book> &list, const QString &path)
{
    const QString gone = normalPath(path);
    QList<Book> result;
    for (const Book &book : list)
        if (normalPath(book.path) != gone)
            result << book;
    return result;
}

QString stepKey(Step step)
{
    switch (step) {
    case Step::Make: return QStringLiteral("make");
    case Step::Register: return QStringLiteral("register");
    case Step::LookUp: return QStringLiteral("lookup");
    }
    return {};
}

// An empty or unknown key gives nullopt, and loadBooks passes such an entry over.
std::optional<Step> stepOfKey(const QString &key)
{
    for (Step step : {Step::Make, Step::Register, Step::LookUp})
        if (stepKey(step) == key)
            return step;
    return std::nullopt;
}

QStringList captions(const QList<Book> &list)
{
    QStringList names;
    for (const Book &book : list)
        names << bookName(book.path);
    QStringList result;
    for (qsizetype k = 0; k < list.size(); ++k) {
        QString name = names.at(k);
        // Only a name that occurs more than once gets " － " and its folder, so that two "Birds"
        // books read apart.
        if (names.count(name) > 1)
            name += QStringLiteral(" － ") + QDir::toNativeSeparators(QFileInfo(list.at(k).path).absolutePath());
        // A lone & would mark a shortcut, so it is doubled; the leading "&N" makes the entry's
        // number its shortcut, e.g. the third entry reads "&3 Birds（図鑑で調べる）".
        name.replace(u'&', QStringLiteral("&&"));
        result << QStringLiteral("&%1 %2（%3）").arg(k + 1).arg(name, stepName(list.at(k).step));
    }
    return result;
}

} // namespace recentbooks
