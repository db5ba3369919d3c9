#pragma once
// The sieve as an identification key: how many records a pick would keep,
// which item best splits what is listed, the list once a pick is taken
// back, which pick to take back at a dead end, and a text search that
// tells neither kana nor width nor case apart.

#include <QList>
#include <QString>
#include <QStringList>

namespace idkey {

// A value picked in the value box of an item (0 to 9).
struct Pick {
    int item = 0;
    QString value;
};

// Whether a pick keeps a record line: the value as a piece of the whole line
// (as the sieve has always matched), or, with itemOnly, the record's chosen
// value at the pick's item being the value.
bool keeps(const QString &recordLine, const Pick &pick, bool itemOnly);
QStringList kept(const QStringList &recordLines, const Pick &pick, bool itemOnly);

// How many of recordLines a pick of each of values in item would keep.
QList<int> counts(const QStringList &recordLines, int item, const QStringList &values, bool itemOnly);

// The record lines that every pick keeps, in their order.
QStringList keptByAll(const QStringList &recordLines, const QList<Pick> &picks, bool itemOnly);

// A record that every pick but one keeps, and which pick it misses: an
// observer misjudges one feature as often as not.
struct NearMiss {
    QString line;
    int missed = -1;   // index into the picks
};
// With two picks or more, the lines that exactly one of them does not keep,
// in their order; with fewer, none.
QList<NearMiss> missingOne(const QStringList &recordLines, const QList<Pick> &picks, bool itemOnly);

// How many are listed, as the line under the list says it: records listed
// twice (a search that found one already listed) count once, and the list
// says that it shows some twice; those that miss one pick are counted apart.
// "12件・2回表示あり＋1つ違い2件（全12件）"
QString listedCount(const QStringList &listed, int nearMisses, int bookRecords);

// The item whose chosen values split the lines most evenly: the largest
// Shannon entropy of how the lines' values at that item are spread (lines
// with no value there are one group of their own); ties to the lower item.
// An item where every line has the same value is never best; with fewer than
// two lines no item is. -1 when none.
int bestNextItem(const QStringList &recordLines);

// At a dead end (the last of picks keeps nothing together with the others):
// the pick, the last one too, whose removal keeps the most of bookLines
// together with all the others (the first of equals), and how many. pick is
// -1 when no single removal keeps any.
struct Relief {
    int pick = -1;
    int count = 0;
};
Relief deadEndRelief(const QStringList &bookLines, const QList<Pick> &picks, bool itemOnly);

// Text as a Japanese search compares it: full and half width alike (ASCII
// and katakana, voiced marks composed: ｶﾞ is ガ), hiragana as katakana (ゔ is
// ヴ, small kana included), upper case as lower case.
QString folded(const QString &text);

// What a loose text search adds: every line for an asterisk, otherwise the
// lines that contain the text once both are folded.
QStringList looseSearchLines(const QStringList &recordLines, const QString &searchText);

} // namespace idkey
