#include "lookup/look_up_step.h"

#include "app/main_window.h"
#include "book/book_session.h"
#include "lookup/key_column.h"
#include "lookup/look_up_rules.h"
#include "platform/back_color.h"
#include "platform/folder_pictures.h"
#include "platform/mark_delegate.h"
#include "platform/message_box.h"
#include "platform/plain_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

void showLines(QListWidget *list, const QStringList &lines)
{
    list->clear();
    // In one go: item by item, a list updates its view for every item.
    list->addItems(lines);
}

QStringList namesOf(const QStringList &recordLines)
{
    QStringList names;
    names.reserve(recordLines.size());
    for (const QString &line : recordLines)
        // A line with too few commas has no name; it is listed empty all the same.
        names.append(booklines::recordName(line));
    return names;
}

// A take-back button wider than the row of buttons: its value shortened
// with an ellipsis, so that the row holds it whole (its tip names the value).
void shortenToFit(QPushButton *button, const QString &value, int row)
{
    const int over = button->sizeHint().width() - row;
    if (over <= 0)
        return;
    const QFontMetrics metrics = button->fontMetrics();
    const int room = metrics.horizontalAdvance(value) - over;
    button->setText(metrics.elidedText(value, Qt::ElideRight, qMax(0, room)) + QStringLiteral(" ×"));
}

} // namespace

LookUpStep::LookUpStep(Form2 &window, BookSession &book) : QObject(&window), m_window(window), m_book(book)
{
    followOptions();
}

void LookUpStep::followOptions()
{
    connect(m_window.LooseSearch, &QCheckBox::toggled, this, [this](bool on) { m_looseSearch = on; });
    connect(m_window.ItemOnly, &QCheckBox::toggled, this, [this](bool on) {
        m_itemOnly = on;
        // The picks made count under the new rule at once, as if made again.
        if (m_picks.isEmpty())
            return;
        m_base = idkey::keptByAll(m_book.records(), m_picks, m_itemOnly);
        m_result.clear();
        setResult(m_base);
        writeControls(on ? QStringLiteral("選んだ項目の中だけで絞りました　") : QStringLiteral("行全体で絞りました　"));
    });
    connect(m_window.OneOff, &QCheckBox::toggled, this, [this](bool on) {
        m_oneOff = on;
        writeControls({});
    });
}

QStringList LookUpStep::listed() const
{
    QStringList lines = m_result;
    for (const idkey::NearMiss &miss : m_near)
        lines << miss.line;
    return lines;
}

QStringList LookUpStep::marks() const
{
    QStringList marks;
    for (qsizetype row = 0; row < m_result.size(); ++row)
        marks << QString();
    for (const idkey::NearMiss &miss : m_near) {
        const int item = m_picks.at(miss.missed).item;
        const QString name = m_window.majorName(item).isEmpty() ? QStringLiteral("項目%1").arg(item + 1)
                                                                 : m_window.majorName(item);
        marks << QStringLiteral("（%1がちがう）").arg(name);
    }
    return marks;
}

bool LookUpStep::isPicked(int item, const QString &value) const
{
    for (auto pick = m_picks.crbegin(); pick != m_picks.crend(); ++pick)
        if (pick->item == item)
            return pick->value == value;
    return false;
}

QStringList LookUpStep::names() const
{
    return namesOf(listed());
}

QStringList LookUpStep::picturePaths() const
{
    QStringList names;
    for (const QString &line : listed())
        names << booklines::recordValue(line, booklines::kFileName);
    // The folder is listed once for the whole list, should a name be
    // written in another case.
    return FolderPictures(m_book.folder()).paths(names);
}

void LookUpStep::forget()
{
    m_base.clear();
    m_result.clear();
    m_shownResult.clear();
    m_near.clear();
    m_picks.clear();
    m_filterApplied = false;
    m_window.SieveLine->clear();
    writePickButtons();
}

void LookUpStep::bookOpened()
{
    m_base = m_book.records();
    m_result.clear();
    writeControls({});
}

void LookUpStep::setResult(const QStringList &lines)
{
    m_result = lines;
    // The record fields follow the last record listed, as they always have.
    if (!lines.isEmpty())
        m_window.RecordField = booklines::splitRecordLine(lines.constLast());
}

void LookUpStep::listAll()
{
    setResult(m_base);
    writeControls({});
}

void LookUpStep::pick(int item, const QString &value)
{
    // From the second pick on, the previous result is the base, so
    // successive picks combine: a record must contain all of them.
    if (m_filterApplied)
        m_base = m_result;
    m_filterApplied = true;
    const idkey::Pick pick{item, value};
    const QStringList kept = idkey::kept(m_base, pick, m_itemOnly);
    m_result.clear();
    setResult(kept);
    m_picks << pick;
    if (!kept.isEmpty()) {
        writeControls({});
        keycolumn::bringIntoView(m_window);
        return;
    }
    // A dead end: which pick to take back, if one will do. The line and the
    // message give the same answer.
    const idkey::Relief relief = idkey::deadEndRelief(m_book.records(), m_picks, m_itemOnly);
    const QString takeBack = relief.pick >= 0 ? m_picks.at(relief.pick).value : QString();
    writeControls(relief.pick >= 0 ? QStringLiteral("「%1」を外すと%2件　").arg(takeBack).arg(relief.count)
                                   : QStringLiteral("一つ外すだけでは見つかりません　"));
    keycolumn::bringIntoView(m_window);
    const QString hint = relief.pick >= 0
        ? QStringLiteral("「%1」の選択を外すと%2件になります（「%1 ×」を押します）。").arg(takeBack).arg(relief.count)
        : QStringLiteral("選択を一つ外すだけでは見つかりません。");
    messages::show(&m_window,
                   QStringLiteral("さがすものがありません。【ふるいわけ初期化】ボタンを押してください\n\n") + hint,
                   QStringLiteral("検索結果"), QMessageBox::Warning);
}

void LookUpStep::takeBack(int k)
{
    if (k < 0 || k >= m_picks.size())
        return;
    const idkey::Pick takenBack = m_picks.takeAt(k);
    // What searches added is not kept.
    const QStringList lines = idkey::keptByAll(m_book.records(), m_picks, m_itemOnly);
    m_base = lines;
    m_result.clear();
    setResult(lines);
    m_filterApplied = true;
    // The value box shows the item's latest pick that remains, if any.
    QString shown;
    for (const idkey::Pick &pick : std::as_const(m_picks))
        if (pick.item == takenBack.item)
            shown = pick.value;
    m_window.Combo1[takenBack.item]->setEditText(shown);
    writeControls(QStringLiteral("「%1」を外しました　").arg(takenBack.value));
    keycolumn::bringIntoView(m_window);
}

void LookUpStep::search(const QString &text)
{
    const QStringList found = m_looseSearch ? idkey::looseSearchLines(m_base, text) : lookup::searchLines(m_base, text);
    setResult(m_result + found);
    // Said on the line under the list: a message box would only be in the way.
    writeControls(found.isEmpty() ? QStringLiteral("「%1」は見つかりませんでした　").arg(text)
                                  : QStringLiteral("「%1」で%2件追加　").arg(text).arg(found.size()));
    keycolumn::bringIntoView(m_window);
}

void LookUpStep::removeEntry(int row)
{
    if (row < 0 || row >= m_result.size())
        return;
    m_result.removeAt(row);
    // The hidden record list loses its entry of the same place, as it
    // always has.
    if (row < m_base.size())
        m_base.removeAt(row);
    writeControls({});
}

void LookUpStep::reset()
{
    // A record that could not be written is only in the session, and a file
    // that cannot be read again leaves the records read before: either way
    // the reset lists the book as the session holds it, never the last result.
    if (m_book.isOpen() && !m_book.fileIsBehind())
        m_window.ReloadRecordLines();
    m_base = m_book.isOpen() ? m_book.records() : QStringList();
    m_result.clear();
    setResult(m_base);
    m_picks.clear();
    writeControls({});
}

QList<int> LookUpStep::counts(int item, const QStringList &values) const
{
    return idkey::counts(pickBase(), item, values, m_itemOnly);
}

void LookUpStep::writeControls(const QString &lead)
{
    Form2 &w = m_window;
    m_near = m_oneOff ? idkey::missingOne(m_book.records(), m_picks, m_itemOnly) : QList<idkey::NearMiss>();
    showLines(w.List2, m_base);
    const QStringList lines = listed();
    const bool changed = lines != m_shownResult;
    if (m_near.isEmpty() && lines.mid(0, m_shownResult.size()) == m_shownResult
        && w.List3->count() == m_shownResult.size()) {
        // Only added to: what was listed stays, chosen as it was.
        const QStringList added = lines.mid(m_shownResult.size());
        w.List3->addItems(added);
        w.List1->addItems(namesOf(added));
    } else {
        showLines(w.List3, lines);
        showLines(w.List1, namesOf(lines));
        const QStringList marks = this->marks();
        for (int row = int(m_result.size()); row < lines.size(); ++row) {
            QListWidgetItem *entry = w.List1->item(row);
            entry->setData(markdelegate::kMarkRole, marks.at(row));
            entry->setData(Qt::AccessibleTextRole, entry->text() + marks.at(row));
        }
    }
    m_shownResult = lines;
    w.Compare->setEnabled(lines.size() >= 2 && lines.size() <= 6);

    if (w.ScreenMode != Form2::Screen::LookUp || !m_book.isOpen()) {
        w.SieveLine->clear();
    } else {
        QString text = lead + idkey::listedCount(m_result, int(m_near.size()), m_book.recordCount());
        if (const int best = idkey::bestNextItem(m_result); best >= 0) {
            const QString name = w.majorName(best).isEmpty() ? QStringLiteral("項目%1").arg(best + 1) : w.majorName(best);
            text += QStringLiteral("　次は「%1」で").arg(name);
        }
        w.SieveLine->setText(text);
        w.SieveLine->setToolTip(plaintext::tip(text));
    }
    writePickButtons();
    if (w.ScreenMode == Form2::Screen::LookUp) {
        keycolumn::place(w);
        w.colourItemValues();
    }
    if (changed)
        emit resultChanged();
}

void LookUpStep::writePickButtons()
{
    Form2 &w = m_window;
    const auto samePick = [](const idkey::Pick &a, const idkey::Pick &b) { return a.item == b.item && a.value == b.value; };
    // The buttons shown stay while their picks lead the picks made: a new
    // pick adds its button after them.
    qsizetype kept = std::min(m_shownPicks.size(), m_picks.size());
    for (qsizetype k = 0; k < kept; ++k)
        if (!samePick(m_shownPicks.at(k), m_picks.at(k)))
            kept = k;
    if (kept == m_shownPicks.size() && kept == m_picks.size())
        return;
    QLayout *rows = w.SievePicks->layout();
    // One of them may be the button being clicked: it goes once its click
    // has been handled.
    while (w.SievePick.size() > kept) {
        QPushButton *button = w.SievePick.takeLast();
        rows->removeWidget(button);
        button->hide();
        button->setObjectName({});
        button->deleteLater();
    }
    for (qsizetype k = kept; k < m_picks.size(); ++k) {
        const QString value = m_picks.at(k).value;
        auto *button = new QPushButton(value + QStringLiteral(" ×"), w.SievePicks);
        button->setObjectName(QStringLiteral("SievePick(%1)").arg(k));
        button->setToolTip(plaintext::tip(QStringLiteral("「%1」の選択を外します").arg(value)));
        button->setFont(w.SieveLine->font());
        shortenToFit(button, value, w.SievePicks->width());
        colors::setBackColor(button, colors::kPicked);
        // After the buttons kept. Shown at once, so that the rows they need
        // are counted as the column is laid out.
        rows->addWidget(button);
        button->show();
        w.SievePick << button;
        connect(button, &QPushButton::clicked, this, [this, k] { takeBack(int(k)); });
    }
    m_shownPicks = m_picks;
}
