/*
 * Turns a control into a single line of eleven tab-separated fields and builds a plain Qt widget
 * back from such a line. The fields are: kind, role, item, x, y, width, height, font, text,
 * picture width and picture height. describe and make must agree on this order and on the count of
 * eleven. make rebuilds only the look, and fills pictures and icons with a flat colour of the
 * recorded size.
 */
#include "bench/described_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QToolButton>

namespace described {
namespace {

const QChar kSeparator = u'\t';

QString kindOf(const QWidget *control)
{
    // QMenuBar is tested first. QToolButton comes before the generic QAbstractButton test, so a
    // tool button that shows its text under its icon is told apart; any other tool button is
    // written as "button" and rebuilt as a QPushButton.
    if (qobject_cast<const QMenuBar *>(control))
        return QStringLiteral("menubar");
    if (const auto *tool = qobject_cast<const QToolButton *>(control))
        return tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon ? QStringLiteral("tool") : QStringLiteral("button");
    if (qobject_cast<const QComboBox *>(control))
        return QStringLiteral("combo");
    if (qobject_cast<const QListWidget *>(control))
        return QStringLiteral("list");
    if (qobject_cast<const QLineEdit *>(control))
        return QStringLiteral("line");
    if (qobject_cast<const QPlainTextEdit *>(control))
        return QStringLiteral("text");
    if (qobject_cast<const QCheckBox *>(control))
        return QStringLiteral("check");
    if (qobject_cast<const QRadioButton *>(control))
        return QStringLiteral("option");
    if (qobject_cast<const QAbstractButton *>(control))
        return QStringLiteral("button");
    if (qobject_cast<const QGroupBox *>(control))
        return QStringLiteral("group");
    if (qobject_cast<const QLabel *>(control))
        return QStringLiteral("label");
    return QStringLiteral("plain");
}

QString textOf(const QWidget *control)
{
    if (const auto *bar = qobject_cast<const QMenuBar *>(control)) {
        QStringList titles;
        // The menu titles are joined by newlines; describe then turns these into U+2028, and make
        // splits them back into menus.
        for (const QAction *menu : bar->actions())
            titles << menu->text();
        return titles.join(u'\n');
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *line = qobject_cast<const QLineEdit *>(control))
        return line->text();
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(control))
        return text->toPlainText();
    if (const auto *group = qobject_cast<const QGroupBox *>(control))
        return group->title();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    return {};
}

// The size of the icon a button shows, if it shows one.
QSize iconOf(const QWidget *control)
{
    const auto *button = qobject_cast<const QAbstractButton *>(control);
    // An invalid QSize (-1 by -1) stands for no icon, and make's isValid check turns it back into
    // a button without one.
    return button && !button->icon().isNull() ? button->iconSize() : QSize();
}

QPixmap plainPicture(QSize size)
{
    QPixmap pixels(size);
    pixels.fill(QColor(120, 160, 110));
    return pixels;
}

} // namespace

QString describe(const QWidget *control, const QWidget *window, Role role, int item, QSize picture)
{
    // mapTo needs window to be an ancestor of control; the position is relative to that window.
    const QRect place(control->mapTo(window, QPoint()), control->size());
    QString text = textOf(control);
    // A tab in the text becomes a space so it cannot split a field, and a newline becomes U+2028
    // so the description stays on one line; make restores the newlines, but not the tabs.
    text.replace(kSeparator, u' ').replace(u'\n', QChar(u'\u2028'));
    QString kind = kindOf(control);
    // A picture size is kept only for a control of no known kind, which is then written as
    // "picture"; for every other control the size is replaced by its button icon's, or by -1 by -1
    // when it has none.
    if (picture.isValid() && kind == QLatin1String("plain"))
        kind = QStringLiteral("picture");
    else
        picture = iconOf(control);
    return QStringList{kind, QString::number(int(role)), QString::number(item),
                       QString::number(place.x()), QString::number(place.y()), QString::number(place.width()),
                       QString::number(place.height()), control->font().toString(), text,
                       QString::number(picture.width()), QString::number(picture.height())}
        .join(kSeparator);
}

Made make(const QString &line, QWidget *window)
{
    const QStringList parts = line.split(kSeparator);
    // A line without exactly eleven fields makes nothing and returns an empty Made.
    if (parts.size() != 11)
        return {};
    const QString &kind = parts.at(0);
    QString text = parts.at(8);
    text.replace(QChar(u'\u2028'), u'\n');
    const QSize picture(parts.at(9).toInt(), parts.at(10).toInt());
    QWidget *made = nullptr;
    if (kind == QLatin1String("menubar")) {
        auto *bar = new QMenuBar(window);
        for (const QString &title : text.split(u'\n'))
            bar->addMenu(title);
        made = bar;
    } else if (kind == QLatin1String("picture")) {
        auto *label = new QLabel(window);
        // Scaled contents makes the flat pixmap fill the label at whatever geometry it is given
        // below.
        label->setScaledContents(true);
        if (picture.isValid())
            label->setPixmap(plainPicture(picture));
        made = label;
    } else if (kind == QLatin1String("tool")) {
        auto *tool = new QToolButton(window);
        tool->setText(text);
        tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tool->setAutoRaise(true);
        made = tool;
    } else if (kind == QLatin1String("combo")) {
        auto *box = new QComboBox(window);
        // Every combo box comes back editable and without entries, whatever it was; lists also
        // come back empty.
        box->setEditable(true);
        made = box;
    } else if (kind == QLatin1String("list")) {
        made = new QListWidget(window);
    } else if (kind == QLatin1String("line")) {
        made = new QLineEdit(text, window);
    } else if (kind == QLatin1String("text")) {
        made = new QPlainTextEdit(text, window);
    } else if (kind == QLatin1String("check")) {
        made = new QCheckBox(text, window);
    } else if (kind == QLatin1String("option")) {
        made = new QRadioButton(text, window);
    } else if (kind == QLatin1String("button")) {
        made = new QPushButton(text, window);
    } else if (kind == QLatin1String("group")) {
        made = new QGroupBox(text, window);
    } else if (kind == QLatin1String("label")) {
        auto *label = new QLabel(text, window);
        // Every label is rebuilt with word wrap on.
        label->setWordWrap(true);
        made = label;
    } else {
        made = new QWidget(window);
    }
    // Only buttons get an icon. A picture label got its pixmap above, and the -1 by -1 of a
    // control without an icon is invalid, so it gets none.
    if (auto *button = qobject_cast<QAbstractButton *>(made); button && picture.isValid()) {
        button->setIcon(plainPicture(picture));
        button->setIconSize(picture);
    }
    QFont font;
    // The font is read back from the QFont::toString form that describe wrote.
    font.fromString(parts.at(7));
    made->setFont(font);
    made->setGeometry(parts.at(3).toInt(), parts.at(4).toInt(), parts.at(5).toInt(), parts.at(6).toInt());
    // Role and item come back from their numbers; a field that does not parse as a number gives 0.
    return {made, Role(parts.at(1).toInt()), parts.at(2).toInt()};
}

} // namespace described
