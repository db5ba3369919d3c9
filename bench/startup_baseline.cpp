// The start-up baseline: a bare QApplication showing a QMainWindow with one
// line of Japanese text in the program's font, as large as the program's
// window when its size is given ("520x663"), quitting on the same signal as
// the program when TAVINEX_QUIT_WHEN_SHOWN is set. With a book file after
// the size, the window shows instead a list of the book's record names,
// read, decoded and split as the program reads them, and quits once that list is
// painted with them: the least a start-up on a book must do.

#include "app/program_font.h"
#include "app/quit_when_shown.h"
#include "book/book_lines.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QStringDecoder>
#include <QStringList>

namespace {

constexpr int kItemLines = 10;

QStringList recordNames(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder decoder("windows-932", QStringDecoder::Flag::Stateless);
    const QString text = decoder(file.readAll());
    QStringList names;
    for (const QString &line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).mid(kItemLines))
        names << booklines::recordName(line);
    return names;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    if (const QStringList size = app.arguments().value(1).split(u'x'); size.size() == 2)
        window.resize(size.at(0).toInt(), size.at(1).toInt());
    const QString book = app.arguments().value(2);
    if (book.isEmpty()) {
        auto *line = new QLabel(QStringLiteral("写真でつくる自分の図鑑"), &window);
        line->setFont(programFont());
        window.setCentralWidget(line);
        quitWhenShown(&window);
        window.show();
        return app.exec();
    }
    auto *list = new QListWidget(&window);
    list->setFont(programFont());
    window.setCentralWidget(list);
    quitWhenShown(list, [list] { return list->count() > 0; });
    window.show();
    list->addItems(recordNames(book));
    return app.exec();
}
