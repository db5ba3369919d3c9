/*
 * Turns the arguments after the program's name into a Request: one book to open, help, version,
 * the start screen or a refusal. Options are read only before a leading "--". helpText and
 * versionLine give the text printed for the Help and Version actions.
 */
#include "app/command_line.h"

namespace commandline {

namespace {

Request refuse(const QString &line)
{
    // The program's name leads the line, so the message on stderr says where it came from.
    return {Request::Action::Refuse, {}, QStringLiteral("tavinex3: ") + line};
}

} // namespace

Request parse(const QStringList &args)
{
    QStringList rest = args;
    // Only a first "--" ends options: ["--", "-a.tvx"] opens "-a.tvx", and ["--"] alone gives the
    // start screen.
    const bool optionsEnded = !rest.isEmpty() && rest.constFirst() == QStringLiteral("--");
    if (optionsEnded)
        rest.removeFirst();
    if (rest.isEmpty())
        return {};
    // The count is checked before options: ["--help", "x"] is refused, naming "x".
    if (rest.size() > 1)
        return refuse(QStringLiteral("渡せる図鑑ファイルは一つだけです（余分な引数「%1」）"
                                     " / only one book file may be given; see tavinex3 --help")
                          .arg(rest.at(1)));
    const QString &arg = rest.constFirst();
    if (arg.isEmpty())
        return refuse(QStringLiteral("図鑑ファイルの名前が空です / the book file's name is empty; see tavinex3 --help"));
    // "-" alone is refused as an unknown option unless it follows "--".
    if (!optionsEnded && arg.startsWith(u'-')) {
        if (arg == QStringLiteral("--help"))
            return {Request::Action::Help, {}, {}};
        if (arg == QStringLiteral("--version"))
            return {Request::Action::Version, {}, {}};
        return refuse(QStringLiteral("知らないオプションです「%1」 / unknown option; see tavinex3 --help").arg(arg));
    }
    return {Request::Action::OpenBook, arg, {}};
}

QString helpText()
{
    return QStringLiteral(
        "使い方: tavinex3 [図鑑ファイル.tvx]\n"
        "Usage: tavinex3 [BOOK.tvx]\n"
        "\n"
        "図鑑ファイルを渡すと、「図鑑で調べる」の画面でその図鑑を開き、全ての記録を一覧にします。\n"
        "渡さなければ、始めの画面から始まります。\n"
        "Given a book file, opens it on the look-up screen with all its records listed;\n"
        "without one, starts on the start screen.\n"
        "\n"
        "  --help     この説明を表示して終わる / print this help and exit\n"
        "  --version  版を表示して終わる / print the version and exit\n"
        "  --         これより後は図鑑ファイル / what follows is the book file\n");
}

QString versionLine()
{
    // The TAVINEX_VERSION macro must be a string literal, since it is joined to the text at
    // compile time.
    return QStringLiteral("Tavinex-3 " TAVINEX_VERSION);
}

} // namespace commandline
