// The sieve as an identification key: the open value lists count what each
// value would keep, SieveLine tells how many are listed and which item to
// pick in next (or, at a dead end, which pick to take back), and the picks
// since the reset are buttons that take a pick back.

#include "app/main_window.h"

#include "app/state_captions.h"
#include "platform/count_delegate.h"
#include "platform/plain_text.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

void Form2::placeSieveKey(bool shown)
{
    // The result list and the hint below it make room for the line and the
    // picks on the look-up screen; elsewhere they are as they always were.
    twips::place(List1, 4080, 120, 3480, shown ? 2310 : 3000);
    twips::place(Label18, 4080, shown ? 3150 : 3180, 3480, shown ? 780 : 1080);
    for (QWidget *key : std::initializer_list<QWidget *>{SieveLine, SievePicks, LooseSearch, ItemOnly})
        key->setVisible(shown);
    sievePicks.clear();
    showSievePicks();
    SieveLine->clear();
}

void Form2::showValueCounts(int index)
{
    QComboBox *combo = Combo1[index];
    const bool counting = ScreenMode == Screen::LookUp && Command5->text() != captions::openBook();
    // The next pick chooses from every record before the first pick, from
    // those listed after it.
    const QStringList base = counting ? listLines(FilterApplied ? List3 : List2) : QStringList();
    QStringList values;
    for (int entry = 0; entry < combo->count(); ++entry)
        values << combo->itemText(entry);
    const QList<int> counts = idkey::counts(base, index, values, ItemOnly->isChecked());
    for (int entry = 0; entry < combo->count(); ++entry) {
        const QVariant count = counting ? QVariant(counts.at(entry)) : QVariant();
        combo->setItemData(entry, count, countdelegate::kCountRole);
        combo->setItemData(entry, counting && counts.at(entry) == base.size(), countdelegate::kKeepsAllRole);
        combo->setItemData(entry,
                           counting ? QStringLiteral("%1（%2件）").arg(values.at(entry)).arg(counts.at(entry))
                                    : QVariant(),
                           Qt::AccessibleTextRole);
    }
}

void Form2::showSievePicks()
{
    qDeleteAll(SievePick);
    SievePick.clear();
    while (SievePick.size() < sievePicks.size())
        addSievePickButton();
}

void Form2::addSievePickButton()
{
    const int k = SievePick.size();
    const QString value = sievePicks.at(k).value;
    auto *button = new QPushButton(value + QStringLiteral(" ×"), SievePicks);
    button->setObjectName(QStringLiteral("SievePick(%1)").arg(k));
    button->setToolTip(plaintext::tip(QStringLiteral("「%1」の選択を外します").arg(value)));
    button->setFont(SieveLine->font());
    static_cast<QHBoxLayout *>(SievePicks->layout())->insertWidget(k, button);
    SievePick << button;
    connect(button, &QPushButton::clicked, this, [this, k] { SievePick_Click(k); });
}

void Form2::SievePick_Click(int k)
{
    if (k < 0 || k >= sievePicks.size())
        return;
    const idkey::Pick takenBack = sievePicks.takeAt(k);
    // The list is what the book holds under the picks that remain, as if
    // they alone had been made; what searches added is not kept.
    const QStringList lines = idkey::keptByAll(recordLinesInMemory(), sievePicks, ItemOnly->isChecked());
    List2->clear();
    List2->addItems(lines);
    clearResults();
    appendResults(lines);
    FilterApplied = true;
    // The value box shows the item's latest pick that remains, if any.
    QString shown;
    for (const idkey::Pick &pick : std::as_const(sievePicks))
        if (pick.item == takenBack.item)
            shown = pick.value;
    Combo1[takenBack.item]->setEditText(shown);
    colourItemValues();
    // The buttons go after this click has been handled: one of them was clicked.
    QMetaObject::invokeMethod(this, [this] { showSievePicks(); }, Qt::QueuedConnection);
    updateSieveLine(lines, QStringLiteral("「%1」を外しました　").arg(takenBack.value));
}

void Form2::updateSieveLine(const QString &lead)
{
    updateSieveLine(listLines(List3), lead);
}

void Form2::updateSieveLine(const QStringList &listed, const QString &lead)
{
    if (ScreenMode != Screen::LookUp || Command5->text() == captions::openBook()) {
        SieveLine->clear();
        return;
    }
    QString text = lead + QStringLiteral("%1件（全%2件）").arg(listed.size()).arg(recordCountInMemory());
    if (const int best = idkey::bestNextItem(listed); best >= 0) {
        const QString name = Book.MajorName[best].isEmpty() ? QStringLiteral("項目%1").arg(best + 1) : Book.MajorName[best];
        text += QStringLiteral("　次は「%1」で").arg(name);
    }
    SieveLine->setText(text);
    SieveLine->setToolTip(plaintext::tip(text));
}
