#pragma once
// Step 3: looking records up. The step holds what is listed and why: the
// base the next pick chooses from, the result (the listed records, in list
// order), the picks made since the reset and whether a pick was made since
// the screen was set up. writeControls() shows that state: the names in
// List1, the record lines in the hidden List3 beside them, the base in the
// hidden List2, the line under the list and a button for each pick. Nothing
// is read back from those controls.

#include "lookup/identification_key.h"

#include <QObject>
#include <QStringList>

class BookSession;
class Form2;

class LookUpStep : public QObject {
    Q_OBJECT
public:
    LookUpStep(Form2 &window, BookSession &book);

    // What the next pick chooses from before the first pick: the book's
    // records; after it, the previous result.
    const QStringList &base() const { return m_base; }
    // The records that keep every pick (and those searches added).
    const QStringList &result() const { return m_result; }
    // What the list shows, entry for entry of List1: the result, then, with
    // 1つ違いも表示 ticked, the records that miss exactly one pick.
    QStringList listed() const;
    // The name of each listed record.
    QStringList names() const;
    // What is drawn beside a listed name: for a record that misses one pick,
    // which item it differs in (「（色がちがう）」); empty for the others.
    QStringList marks() const;
    // The picture of each listed record, in the book's folder; empty for a
    // record that names none.
    QStringList picturePaths() const;
    const QList<idkey::Pick> &picks() const { return m_picks; }
    bool filterApplied() const { return m_filterApplied; }
    // Whether value is the latest pick of item that stands.
    bool isPicked(int item, const QString &value) const;

    // Nothing listed, no picks: the screen is set up, or another screen is.
    void forget();
    // A book opened: its records are the base, nothing is listed yet.
    void bookOpened();
    // 全ての画像の表示: the base listed, from the start.
    void listAll();
    // A pick of value in item: the result keeps the records of the base that
    // hold it; at a dead end the line names the pick to take back.
    void pick(int item, const QString &value);
    // The k-th pick taken back: the book's records under the picks that
    // remain, as if they alone had been made.
    void takeBack(int k);
    // 文字検索: the records of the base holding text are added to the result.
    void search(const QString &text);
    // List edit mode: a listed entry leaves the list.
    void removeEntry(int row);
    // ふるいわけ初期化: the book read again, every record listed, no picks.
    void reset();
    // What the next pick chooses from: every record of the base before the
    // first pick, those listed after it.
    const QStringList &pickBase() const { return m_filterApplied ? m_result : m_base; }
    // How many of them a pick of each of values in item would keep.
    QList<int> counts(int item, const QStringList &values) const;

signals:
    // The listed records changed.
    void resultChanged();

private:
    // A pick looks at its own item only (ItemOnly); a search folds kana,
    // width and case (LooseSearch). Followed as the person ticks them.
    void followOptions();
    void setResult(const QStringList &lines);
    // Shows the state; lead says what the last action did.
    void writeControls(const QString &lead);
    void writePickButtons();

    Form2 &m_window;
    BookSession &m_book;
    QStringList m_base;
    QStringList m_result;
    QList<idkey::Pick> m_picks;
    bool m_filterApplied = false;
    bool m_itemOnly = false;
    bool m_looseSearch = false;
    bool m_oneOff = false;
    // The records that miss exactly one pick, listed after the result.
    QList<idkey::NearMiss> m_near;
    // What List1 and List3 show, so that a search only adds its lines, and
    // the picks the buttons show.
    QStringList m_shownResult;
    QList<idkey::Pick> m_shownPicks;
};
