#include "app/command_line.h"
#include "app/main_window.h"
#include "app/program_look.h"
#include "app/after_first_paint.h"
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
    if (request.action == commandline::Request::Action::OpenBook) {
        const QString book = QFileInfo(request.book).absoluteFilePath();
        // The start screen first, painted at once; the book is opened after
        // it, as when the person opens it there.
        afterFirstPaint(&window, [] { return true; }, [&window, book] {
            window.OpenGivenBook(book);
            // Started from outside to be timed: shown once the list of the
            // opened book is painted (the start screen, should it not open).
            if (window.List1 && window.List1->isVisible())
                quitWhenShown(window.List1, [&window] { return window.List1->count() > 0; });
            else
                quitWhenShown(&window);
            window.update();
        });
    } else {
        quitWhenShown(&window);
    }
    window.show();
    return app.exec();
}
