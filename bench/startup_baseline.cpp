// The start-up baseline: a bare QApplication showing a QMainWindow with one
// line of Japanese text in the program's font, as large as the program's
// window when its size is given ("520x663"), quitting on the same signal as
// the program when TAVINEX_QUIT_WHEN_SHOWN is set.
//
// With a book file and a file of described controls after the size, the
// window shows instead bare controls like those of the program's Step 3
// screen on that book: the book read and decoded, its record names in the
// list and its items' values in the value boxes; it quits once that list
// is painted with them. The least a start-up on a book must do.

#include "app/program_font.h"
#include "app/quit_when_shown.h"
#include "bench/described_controls.h"
#include "book/book_lines.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QStringDecoder>
#include <QStringList>

namespace {

constexpr int kItemLines = 10;

QStringList bookLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder decoder("windows-932", QStringDecoder::Flag::Stateless);
    const QString text = decoder(file.readAll());
    return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// The described controls made in window and filled from the book; the
// record list, for the signal.
QListWidget *showBook(QWidget *window, const QString &bookPath, const QString &controlsPath)
{
    QFile described(controlsPath);
    if (!described.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("no described controls");
    const QStringList lines = bookLines(bookPath);
    QListWidget *records = nullptr;
    for (const QString &line : QString::fromUtf8(described.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const described::Made made = described::make(line, window);
        if (made.role == described::Role::Records) {
            records = static_cast<QListWidget *>(made.widget);
            QStringList names;
            for (const QString &record : lines.mid(kItemLines))
                names << booklines::recordName(record);
            records->addItems(names);
        } else if (made.role == described::Role::Values) {
            static_cast<QComboBox *>(made.widget)
                ->addItems(lines.value(made.item).split(u',', Qt::SkipEmptyParts).mid(1));
        }
    }
    if (!records)
        qFatal("no record list among the described controls");
    return records;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    if (const QStringList size = app.arguments().value(1).split(u'x'); size.size() == 2)
        window.resize(size.at(0).toInt(), size.at(1).toInt());
    if (app.arguments().size() == 4) {
        auto *client = new QWidget(&window);
        window.setCentralWidget(client);
        QListWidget *records = showBook(client, app.arguments().at(2), app.arguments().at(3));
        quitWhenShown(records, [records] { return records->count() > 0; });
    } else {
        auto *line = new QLabel(QStringLiteral("写真でつくる自分の図鑑"), &window);
        line->setFont(programFont());
        window.setCentralWidget(line);
        quitWhenShown(&window);
    }
    window.show();
    return app.exec();
}
