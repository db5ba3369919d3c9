#pragma once
// What the program is asked to do by its command line: a book file to open
// (as a file manager passes the book double-clicked), the help or the
// version, or nothing. Anything else is refused with one line for stderr.

#include <QString>
#include <QStringList>

namespace commandline {

struct Request {
    enum class Action { StartScreen, OpenBook, Help, Version, Refuse };
    Action action = Action::StartScreen;
    QString book;      // OpenBook: the file as given
    QString refusal;   // Refuse: the line to print, without its line end
};

// args: the arguments after the program's name. "--" ends the options, so
// that a book whose name starts with "-" can be given.
Request parse(const QStringList &args);

QString helpText();
QString versionLine();

// The exit status of a refused command line, as usual for a usage error.
constexpr int kUsageError = 2;

} // namespace commandline
