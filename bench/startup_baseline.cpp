// The start-up baseline: a bare QApplication showing a QMainWindow as large
// as the program's window ("520x663"), with bare controls like those of the
// program's start screen (kinds, texts, fonts, places, the menu bar, plain
// pictures of the sizes shown) written down in a file named after the
// size; it quits on the same signal as the program when
// TAVINEX_QUIT_WHEN_SHOWN is set.
//
// With a book file and the start screen's controls between the size and the
// controls, it shows those of the start screen first, as the program does,
// and once they are painted those of the program's Step 3 screen on that
// book: the book read and decoded, its record names in the list and its
// items' values in the value boxes; it quits once that list is painted with
// them. The least a start-up on a book must do that paints the start screen
// at once.

#include "app/after_first_paint.h"
#include "app/quit_when_shown.h"
#include "bench/described_controls.h"
#include "book/book_lines.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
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

// The described controls made in window's client, the menu bar its own,
// and filled from the book when one is given; the record list, for the
// signal, when it is.
QListWidget *showDescribed(QMainWindow *window, QWidget *client, const QString &bookPath, const QString &controlsPath)
{
    QFile described(controlsPath);
    if (!described.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("no described controls");
    const QStringList lines = bookPath.isEmpty() ? QStringList() : bookLines(bookPath);
    QListWidget *records = nullptr;
    for (const QString &line : QString::fromUtf8(described.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const described::Made made = described::make(line, client);
        if (auto *bar = qobject_cast<QMenuBar *>(made.widget)) {
            window->setMenuBar(bar);
        } else if (made.role == described::Role::Records) {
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
    if (!bookPath.isEmpty() && !records)
        qFatal("no record list among the described controls");
    return records;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    const QStringList arguments = app.arguments();
    if (const QStringList size = arguments.value(1).split(u'x'); size.size() == 2)
        window.resize(size.at(0).toInt(), size.at(1).toInt());
    auto *client = new QWidget(&window);
    window.setCentralWidget(client);
    if (arguments.size() == 5) {
        const QString book = arguments.at(2);
        const QString stepControls = arguments.at(4);
        showDescribed(&window, client, {}, arguments.at(3));
        afterFirstPaint(&window, [] { return true; }, [&window, book, stepControls] {
            auto *step = new QWidget(&window);
            window.setCentralWidget(step);   // the start screen's controls go
            QListWidget *records = showDescribed(&window, step, book, stepControls);
            quitWhenShown(records, [records] { return records->count() > 0; });
        });
    } else {
        showDescribed(&window, client, {}, arguments.constLast());
        quitWhenShown(&window);
    }
    window.show();
    return app.exec();
}
