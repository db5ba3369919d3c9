#include "app/program_look.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void applyProgramLook()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QFont font(QStringLiteral("Noto Sans CJK JP"), 9);
    // Japanese and Latin text look the same without OpenType shaping, which
    // is costly with this large font; scripts that need it are still shaped.
    font.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
    QApplication::setFont(font);

    // The program speaks Japanese whatever the system's language is.
    auto *qtTexts = new QTranslator(qApp);
    if (qtTexts->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
    else
        delete qtTexts;
}
