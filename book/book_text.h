#pragma once
// What may go into the book file. Values are separated by commas, lines by
// line breaks, and the file is CP932, so a value holds no comma, no line
// break and only characters that CP932 can hold. Anything else is kept out
// before a line is written.

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace booktext {

// Characters that Linux input methods type where CP932 has a character of
// its own for the same mark (U+301C 〜 for U+FF5E ～, U+2212 − for U+FF0D －,
// …) become that character, so the text is what a Windows user would type.
QString foldTypedForms(const QString &text);

// The text as a value can hold it: typed forms folded, a comma becomes the full-width comma
// "，" and a line break (CR LF, CR or LF) one space, so that no value can
// split its line.
QString storableValue(const QString &text);

// One classification item as the Step 1 screen holds it.
struct ClassItem {
    QString majorName;
    QStringList minorValues;
};
using ClassItems = std::array<ClassItem, 10>;

// Every line of the book: the ten classification lines, then the records.
QStringList bookLines(const ClassItems &items, const QStringList &recordLines);

// A text and the name under which the user knows where it stands.
struct Field {
    QString name;
    QString text;
};

// A character that CP932 cannot hold, and the field it was found in.
struct Unstorable {
    QString field;
    QString character;
};

std::optional<Unstorable> firstUnstorable(const QList<Field> &fields);

// The fields of the classification items ("大項目 3", "小項目 3") and of the
// record lines kept from the file ("記録 5").
QList<Field> bookFields(const ClassItems &items, const QStringList &recordLines);

// The fields of a record being registered, by their place in the line:
// comment, file name, name and the value of each item ("分類項目 2").
QList<Field> recordFields(const QStringList &recordValues);

// Tells which character cannot be written, where, and that nothing was.
QString unstorableMessage(const Unstorable &found);

} // namespace booktext
