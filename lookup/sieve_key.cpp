// The sieve as an identification key: the open value lists count what each
// value would keep, SieveLine tells how many are listed and which item to
// pick in next (or, at a dead end, which pick to take back), and the picks
// since the reset are buttons that take a pick back.

#include "app/main_window.h"

#include "lookup/key_column.h"
#include "lookup/look_up_step.h"
#include "platform/count_delegate.h"
#include "platform/plain_text.h"
#include "platform/twips.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

void Form2::placeSieveKey(bool shown)
{
    // The result list and the hint below it make room for the line and the
    // picks on the look-up screen; elsewhere they are as they always were.
    if (shown)
        keycolumn::place(*this);
    else
        twips::place(List1, 4080, 120, 3480, 3000);
    twips::place(Label18, 4080, shown ? 3150 : 3180, 3480, shown ? 780 : 1080);
    for (QWidget *key : std::initializer_list<QWidget *>{SieveLine, SievePicks, LooseSearch, ItemOnly, OneOff, Compare})
        key->setVisible(shown);
    lookUpStep->forget();
}

void Form2::showValueCounts(int index)
{
    QComboBox *combo = Combo1[index];
    const bool counting = ScreenMode == Screen::LookUp && book.isOpen();
    QStringList values;
    for (int entry = 0; entry < combo->count(); ++entry)
        values << combo->itemText(entry);
    const QList<int> counts = counting ? lookUpStep->counts(index, values) : QList<int>();
    const int all = counting ? int(lookUpStep->pickBase().size()) : 0;
    for (int entry = 0; entry < combo->count(); ++entry) {
        const QVariant count = counting ? QVariant(counts.at(entry)) : QVariant();
        combo->setItemData(entry, count, countdelegate::kCountRole);
        combo->setItemData(entry, counting && counts.at(entry) == all, countdelegate::kKeepsAllRole);
        combo->setItemData(entry,
                           counting ? QStringLiteral("%1（%2件）").arg(values.at(entry)).arg(counts.at(entry))
                                    : QVariant(),
                           Qt::AccessibleTextRole);
    }
    // The open list as wide as its values and counts need, as far as the
    // screen leaves room right of it; what is still too long is shortened.
    QAbstractItemView *view = combo->view();
    int wanted = 0;
    if (counting) {
        const int bar = combo->count() > combo->maxVisibleItems()
                            ? view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view)
                            : 0;
        const int room = view->screen()->availableGeometry().right() - view->mapToGlobal(QPoint(0, 0)).x();
        wanted = qMin(view->sizeHintForColumn(0) + 2 * view->frameWidth() + bar, room);
    }
    view->setMinimumWidth(wanted);
}
