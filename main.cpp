#include "app/command_line.h"
#include "app/main_window.h"
#include "app/program_look.h"
#include "app/quit_when_shown.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Read before Qt starts, so that --help and a refusal need no display.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QFile::decodeName(argv[i]);
    const commandline::Request request = commandline::parse(args);
    switch (request.action) {
    case commandline::Request::Action::Help:
        std::fputs(commandline::helpText().toLocal8Bit().constData(), stdout);
        return 0;
    case commandline::Request::Action::Version:
        std::puts(commandline::versionLine().toLocal8Bit().constData());
        return 0;
    case commandline::Request::Action::Refuse:
        std::fprintf(stderr, "%s\n", request.refusal.toLocal8Bit().constData());
        return commandline::kUsageError;
    case commandline::Request::Action::StartScreen:
    case commandline::Request::Action::OpenBook:
        break;
    }

    // Qt sees none of the arguments: a book named like one of its own
    // options (-style) is the book.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavinex3"));
    applyProgramLook();

    Form2 window;
    window.show();
    if (request.action == commandline::Request::Action::OpenBook) {
        // Opened before the window's first paint, which then shows the book
        // on the look-up screen at once, with no start screen before it. A
        // book that cannot be opened is told about over the start screen:
        // the message box's own event loop paints the window under it.
        window.OpenGivenBook(QFileInfo(request.book).absoluteFilePath());
        // Started from outside to be timed: shown once the list of the
        // opened book is painted (the start screen, should it not open).
        if (window.List1 && window.List1->isVisible())
            quitWhenShown(window.List1, [&window] { return window.List1->count() > 0; });
        else
            quitWhenShown(&window);
    } else {
        quitWhenShown(&window);
    }
    return app.exec();
}
