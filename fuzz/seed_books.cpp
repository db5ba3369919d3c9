// Writes the seed books of the fuzz corpus with the program's own writer:
// `seed_books FOLDER`.

#include "book/book_file.h"
#include "book/book_lines.h"
#include "platform/disk_file.h"

#include <QDir>
#include <QStringList>

using booklines::buildClassLine;
using booklines::buildRecordLine;

int main(int argc, char *argv[])
{
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    // The first three items carry ordinary values, the fourth has none, and the fifth uses rarer
    // symbols and kanji in its name and values.
    QStringList items{buildClassLine("住んでいるところ", {"海辺", "原っぱ", "林の中", "川"}),
                      buildClassLine("大きさ", {"スズメより小さい", "ハトくらい", "カラスより大きい"}),
                      buildClassLine("色", {"黒", "白", "茶色", "青"}), buildClassLine("季節", {}),
                      buildClassLine("～∥－￢①㈱髙", {"纊", "ｱｲｳ"})};
    // Empty class lines pad the list to kItemCount, so records start at line index kItemCount,
    // where the fuzzer stops splitting class lines.
    while (items.size() < bookfile::kItemCount)
        items << buildClassLine({}, {});

    QStringList records = items;
    const char *names[] = {"スズメ", "カモメ", "ルリビタキ", "\u3000"};
    // Four records numbered 1 to 4. Record 2's comment and record 4's name are a lone ideographic
    // space, and the last field is filled while most in between are empty.
    for (int k = 1; k <= 4; ++k)
        records << buildRecordLine({QString::number(k), k == 2 ? QStringLiteral("\u3000") : QStringLiteral("よく見る"),
                                    QStringLiteral("IMG_%1.JPG").arg(k), QString::fromUtf8(names[k - 1]),
                                    "海辺", "ハトくらい", "", "", "", "", "", "", "", "冬"});

    int failures = 0;
    // saveAtomically gives a non-empty string when it fails, so each failed book adds one. The
    // total becomes the exit status: 0 means all four were written.
    auto write = [&](const char *name, const QStringList &lines) {
        failures += !diskfile::saveAtomically(out.filePath(QString::fromLatin1(name)), bookfile::encodeLines(lines)).isEmpty();
    };
    write("new_book.tvx", items);
    write("bird_book.tvx", records);
    write("empty_items.tvx", QStringList(bookfile::kItemCount, QStringLiteral(",")));
    // A record giving only its first four fields.
    write("one_record.tvx", items + QStringList{buildRecordLine({"1", "\u3000", "a.gif", "\u3000"})});
    return failures;
}
