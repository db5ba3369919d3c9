#include "app/program_look.h"

#include "app/program_font.h"

#include <QApplication>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

// An icon read only when it is first drawn or measured. Reading Qt's own
// icon files makes Qt load every picture format plug-in to look at them.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> read)
        : m_icon(std::make_shared<Deferred>(Deferred{std::move(read), {}}))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // As Qt's own picture icons draw: rect has the icon's own size.
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, icon().pixmap(rect.size(), scale, mode, state));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // size is in device pixels; the icon asks its engine for the same.
        return icon().pixmap(QSizeF(size / scale).toSize(), scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    struct Deferred {
        std::function<QIcon()> read;
        QIcon icon;
    };

    const QIcon &icon()
    {
        if (m_icon->read) {
            m_icon->icon = m_icon->read();
            m_icon->read = nullptr;
        }
        return m_icon->icon;
    }

    std::shared_ptr<Deferred> m_icon;
};

// Fusion, with the menu bar's overflow arrow (every menu bar makes one, and
// this window's never shows it) read when it is first needed.
class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        if (icon != SP_ToolBarHorizontalExtensionButton || option)
            return QProxyStyle::standardIcon(icon, option, widget);
        const QPointer<ProgramStyle> style(const_cast<ProgramStyle *>(this));
        const QPointer<QWidget> by(const_cast<QWidget *>(widget));
        return QIcon(new DeferredIconEngine([style, icon, by] {
            return style ? style->QProxyStyle::standardIcon(icon, nullptr, by) : QIcon();
        }));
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
