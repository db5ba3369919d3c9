/*
 * Makes text fit the book file and finds what still cannot: typed forms are folded to CP932's
 * characters, commas and line breaks are replaced so no value splits its line, and fields are
 * named so that the first character CP932 lacks can be reported with where it stands.
 */
#include "book/book_text.h"

#include "book/book_lines.h"
#include "book/cp932.h"

#include <utility>

namespace booktext {

QString foldTypedForms(const QString &text)
{
    // What a Linux input method types, and the character a Windows one types
    // for the same key, which is the one CP932 holds.
    static constexpr std::pair<char16_t, char16_t> kForms[] = {
        {u'\u301C', u'\uFF5E'},   // 〜 → ～
        {u'\u2016', u'\u2225'},   // ‖ → ∥
        {u'\u2212', u'\uFF0D'},   // − → －
        {u'\u00A2', u'\uFFE0'},   // ¢ → ￠
        {u'\u00A3', u'\uFFE1'},   // £ → ￡
        {u'\u00AC', u'\uFFE2'},   // ¬ → ￢
        {u'\u2014', u'\u2015'},   // — → ―
    };
    QString folded = text;
    for (const auto &[typed, stored] : kForms)
        folded.replace(QChar(typed), QChar(stored));
    return folded;
}

QString storableValue(const QString &text)
{
    QString value = foldTypedForms(text);
    value.replace(u',', u'\uFF0C');
    // CR LF is replaced before a lone CR or LF, so a Windows line break becomes one space, not
    // two.
    value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value;
}

QStringList bookLines(const ClassItems &items, const QStringList &recordLines)
{
    QStringList lines;
    for (const ClassItem &item : items)
        lines << booklines::buildClassLine(item.majorName, item.minorValues);
    return lines + recordLines;
}

std::optional<Unstorable> firstUnstorable(const QList<Field> &fields)
{
    for (const Field &field : fields) {
        // Fields are checked in order, so the result is the earliest field's first unencodable
        // character; an empty list gives none.
        const QString character = cp932::firstUnencodable(field.text);
        if (!character.isEmpty())
            return Unstorable{field.name, character};
    }
    return std::nullopt;
}

QList<Field> bookFields(const ClassItems &items, const QStringList &recordLines)
{
    QList<Field> fields;
    // Item numbers count from 1: the item at index 2 is named "大項目 3", and each of its minor
    // values "小項目 3".
    for (int i = 0; i < int(items.size()); ++i) {
        fields << Field{QStringLiteral("大項目 %1").arg(i + 1), items[i].majorName};
        for (const QString &value : items[i].minorValues)
            fields << Field{QStringLiteral("小項目 %1").arg(i + 1), value};
    }
    for (int k = 0; k < recordLines.size(); ++k)
        fields << Field{QStringLiteral("記録 %1").arg(k + 1), recordLines.at(k)};
    return fields;
}

QList<Field> recordFields(const QStringList &recordValues)
{
    QList<Field> fields;
    // Positions before the comment are not checked; any other position past the three named ones
    // counts its item from kFirstValue, so position kFirstValue is "分類項目 1".
    for (int position = booklines::kComment; position < recordValues.size(); ++position) {
        QString name;
        switch (position) {
        case booklines::kComment: name = QStringLiteral("コメント"); break;
        case booklines::kFileName: name = QStringLiteral("ファイル名"); break;
        case booklines::kName: name = QStringLiteral("名前"); break;
        default: name = QStringLiteral("分類項目 %1").arg(position - booklines::kFirstValue + 1); break;
        }
        fields << Field{name, recordValues.at(position)};
    }
    return fields;
}

QString unstorableMessage(const Unstorable &found)
{
    // The code point is shown in upper-case hex with at least four digits: U+FF5E gives "FF5E",
    // U+A2 gives "00A2".
    const char32_t code = found.character.toUcs4().value(0);
    return QStringLiteral("「%1」の文字「%2」（U+%3）は、図鑑ファイルの文字コード（シフトJIS）では書けません。\n"
                          "別の文字に直してください。図鑑には何も書き込んでいません。")
        .arg(found.field, found.character, QString::number(code, 16).toUpper().rightJustified(4, u'0'));
}

} // namespace booktext
