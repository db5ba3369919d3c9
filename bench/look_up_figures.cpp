// The figures of the Step 3 screen that came with the identification key:
// the loose text search, a take-back of a pick, and the first opening of a
// value list with its counts.

#include "bench/figures.h"

#include "bench/measure.h"
#include "bench/steps.h"
#include "support/find_control.h"

#include "app/main_window.h"
#include "lookup/identification_key.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

using testsupport::control;

namespace bench {
namespace {

// The word a person types for a record's name: its katakana as hiragana,
// which only the loose search finds.
QString hiraganaOf(const QString &name)
{
    QString word = name;
    for (QChar &c : word)
        if (c.unicode() >= 0x30A1 && c.unicode() <= 0x30F6)
            c = QChar(char16_t(c.unicode() - 0x60));
    return word;
}

// A bare window as large as the program's, with a list where List1 stands
// holding what List1 holds, and a line where SieveLine stands.
struct BareResult {
    QWidget window;
    QListWidget *list = nullptr;
    QLabel *line = nullptr;

    explicit BareResult(Form2 &w)
    {
        window.resize(w.size());
        list = new QListWidget(&window);
        list->setGeometry(w.List1->geometry());
        list->setFont(w.List1->font());
        list->addItems(Form2::listLines(w.List1));
        const QWidget *sieveLine = control<QWidget>(&w, QStringLiteral("SieveLine"));
        line = new QLabel(&window);
        line->setGeometry(QRect(sieveLine->mapTo(&w, QPoint()), sieveLine->size()));
        window.show();
        // Idle as the program's window was before its click.
        QTest::qWait(kReadingMs);
        settle();
    }
    void show(const QStringList &names)
    {
        list->clear();
        list->addItems(names);
        line->setText(QStringLiteral("%1件（全%2件）").arg(names.size()).arg(kRecords));
    }
};

// Where a person clicks to open a value box's list: its arrow.
QPoint arrowOf(const QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.subControls = QStyle::SC_All;
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo).center();
}

} // namespace

Pair looseSearch(const BenchBook &book, int runs)
{
    QList<double> ours, limit;
    for (int run = 0; run < runs; ++run) {
        const QString word = hiraganaOf(book.recordNames.at(run * 97 % kRecords));
        const auto w = lookUpWindow(book, false);
        click(w.get(), QStringLiteral("LooseSearch"));
        // The typing is the person's.
        control<QLineEdit>(w.get(), QStringLiteral("Text6"))->setText(word);
        QTest::qWait(kReadingMs);
        settle();
        ours << elapsedMs([&] { click(w.get(), QStringLiteral("Command11")); });
        const int found = w->List1->count();
        expect(found > 0, "the loose search found nothing");

        // The bare work: the search text folded and looked for in the
        // book's lines folded once before, the names found listed.
        QStringList foldedLines;
        for (const QString &line : book.recordLines)
            foldedLines << idkey::folded(line);
        BareResult bare(*w);
        bare.list->clear();
        limit << elapsedMs([&] {
            const QString wanted = idkey::folded(word);
            QStringList names;
            for (int k = 0; k < kRecords; ++k)
                if (foldedLines.at(k).contains(wanted))
                    names << book.recordNames.at(k);
            bare.show(names);
        });
        expect(bare.list->count() == found, "baseline and program found different records");
    }
    return {median(ours), median(limit)};
}

Pair takeBack(const BenchBook &book, int runs)
{
    constexpr int kPicks = 3;
    QList<double> ours, limit;
    for (int run = 0; run < runs; ++run) {
        const auto w = lookUpWindow(book, true);
        for (int i = 0; i < kPicks; ++i) {
            QComboBox *combo = w->Combo1[i];
            timedPick(combo, combo->findText(book.pickedValues.at(i)));
        }
        QTest::qWait(kReadingMs);
        settle();
        ours << elapsedMs([&] { click(w.get(), QStringLiteral("SievePick(0)")); });
        const int found = w->List1->count();

        // The bare work: the picks that stay matched again over every
        // record, the names kept listed.
        BareResult bare(*w);
        limit << elapsedMs([&] {
            QStringList names;
            for (int k = 0; k < kRecords; ++k) {
                bool kept = true;
                for (int i = 1; i < kPicks && kept; ++i)
                    kept = book.recordLines.at(k).contains(book.pickedValues.at(i));
                if (kept)
                    names << book.recordNames.at(k);
            }
            bare.show(names);
        });
        expect(found > 0 && bare.list->count() == found, "baseline and program kept different records");
    }
    return {median(ours), median(limit)};
}

Pair firstValueList(const BenchBook &book, int runs)
{
    QList<double> ours, limit;
    for (int run = 0; run < runs; ++run) {
        const auto w = lookUpWindow(book, true);
        QComboBox *combo = w->Combo1[run % kItems];
        ours << elapsedMs([&] { QTest::mouseClick(combo, Qt::LeftButton, {}, arrowOf(combo)); });
        expect(combo->view()->isVisible(), "the value list did not open");
        combo->hidePopup();

        // The bare work: a box like it, idle as long, whose values are
        // counted over the listed records and written into its entries as
        // the arrow is clicked, the list then shown.
        QWidget bare;
        bare.resize(w->size());
        auto *box = new QComboBox(&bare);
        box->setEditable(true);
        box->setFont(combo->font());
        box->setGeometry(QRect(combo->mapTo(w.get(), QPoint()), combo->size()));
        QStringList values;
        for (int entry = 0; entry < combo->count(); ++entry)
            values << combo->itemText(entry);
        box->addItems(values);
        box->setEditText(QString());
        const QStringList lines = Form2::listLines(w->List2);
        bare.show();
        QTest::qWait(kReadingMs);
        settle();
        limit << elapsedMs([&] {
            for (int entry = 0; entry < values.size(); ++entry) {
                int kept = 0;
                for (const QString &line : lines)
                    kept += line.contains(values.at(entry)) ? 1 : 0;
                box->setItemText(entry, QStringLiteral("%1（%2件）").arg(values.at(entry)).arg(kept));
            }
            QTest::mouseClick(box, Qt::LeftButton, {}, arrowOf(box));
        });
        expect(box->view()->isVisible(), "the bare list did not open");
        box->hidePopup();
    }
    return {median(ours), median(limit)};
}

} // namespace bench
