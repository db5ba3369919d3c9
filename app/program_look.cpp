#include "app/program_look.h"

#include "app/program_font.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>

#include <algorithm>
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

// Fusion draws a group box's frame from a picture whose edges are 6 pixels
// wide, and under a title the frame starts 3 pixels below the title's line.
constexpr int kFusionFrameEdge = 6;
constexpr int kFusionTitleGap = 3;
// Qt draws fewer rows than this at once on the calling thread.
constexpr int kRowsDrawnAlone = 95;

// The one colour of the middle of Fusion's group-box frame picture; invalid
// if its middle is not of one colour.
QColor groupBoxMiddle()
{
    static const QColor middle = [] {
        const QImage frame(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
        const QRect inner = frame.rect().adjusted(kFusionFrameEdge, kFusionFrameEdge, -kFusionFrameEdge,
                                                  -kFusionFrameEdge);
        if (inner.isEmpty())
            return QColor();
        const QRgb first = frame.pixel(inner.topLeft());
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x)
                if (frame.pixel(x, y) != first)
                    return QColor();
        return QColor::fromRgba(first);
    }();
    return middle;
}

// Fusion, with the menu bar's overflow arrow (every menu bar makes one, and
// this window's never shows it) read when it is first needed, and group-box
// frames drawn as Fusion draws them but quicker.
class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element != PE_FrameGroupBox || !drawGroupBoxFrame(option, painter, widget))
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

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

private:
    // Fusion stretches its frame picture over the whole box on every paint,
    // and Qt hands each drawing of 96 rows or more to its thread pool and
    // waits for it; while other threads keep the cores, that wait takes far
    // longer than the drawing. The picture's middle, one faint colour, is
    // filled instead, and the box is drawn in bands of fewer rows, Fusion
    // drawing the edges in each. False when the picture's middle is not of
    // one colour.
    bool drawGroupBoxFrame(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
    {
        const QColor middle = groupBoxMiddle();
        // The middle starts no higher than Fusion's does under a title; above
        // it, Fusion draws all.
        const int top = std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                                 option->fontMetrics.height())
                        + kFusionTitleGap + kFusionFrameEdge;
        const QRect &whole = option->rect;
        const QRect inner = whole.adjusted(kFusionFrameEdge, top, -kFusionFrameEdge, -kFusionFrameEdge);
        if (!middle.isValid() || inner.isEmpty())
            return false;
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const int rowsAtOnce = std::max(1, int(kRowsDrawnAlone / scale));
        for (int y = whole.top(); y <= whole.bottom(); y += rowsAtOnce) {
            const QRect band(whole.left(), y, whole.width(), std::min(rowsAtOnce, whole.bottom() + 1 - y));
            for (const QRect &edge : QRegion(band).subtracted(inner)) {
                painter->save();
                painter->setClipRect(edge, Qt::IntersectClip);
                QProxyStyle::drawPrimitive(PE_FrameGroupBox, option, painter, widget);
                painter->restore();
            }
            painter->fillRect(band & inner, middle);
        }
        return true;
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
