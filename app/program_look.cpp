#include "app/program_look.h"

#include "app/program_font.h"
#include "platform/deferred_icon.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QProxyStyle>
#include <QTranslator>

namespace {

// Fusion, with the menu bar's overflow arrow (every menu bar makes one, and
// this window's never shows it) read when it is first needed.
class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        if (icon != SP_ToolBarHorizontalExtensionButton || option)
            return QProxyStyle::standardIcon(icon, option, widget);
        // Reading Qt's own icon files makes Qt load every picture format
        // plug-in to look at them.
        const QPointer<ProgramStyle> style(const_cast<ProgramStyle *>(this));
        const QPointer<QWidget> by(const_cast<QWidget *>(widget));
        return QIcon(new DeferredIconEngine([style, icon, by] {
            return style ? style->QProxyStyle::standardIcon(icon, nullptr, by) : QIcon();
        }));
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int fusions = QProxyStyle::pixelMetric(metric, option, widget);
        // The help panel's six captions stand whole across it, with half of
        // Fusion's room beside each.
        return metric == PM_TabBarTabHSpace ? fusions / 2 : fusions;
    }
};

} // namespace

void applyProgramLook()
{
    QApplication::setStyle(new ProgramStyle);
    QApplication::setFont(programFont());

    // The program speaks Japanese whatever the system's language is.
    auto *qtTexts = new QTranslator(qApp);
    if (qtTexts->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
    else
        delete qtTexts;
}
