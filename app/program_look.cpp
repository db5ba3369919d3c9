#include "app/program_look.h"

#include "app/program_font.h"
#include "platform/banded_paint.h"

#include <QApplication>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>

#include <algorithm>

namespace {

// Fusion draws a group box's frame from a picture whose edges are 6 pixels
// wide, and under a title the frame starts 3 pixels below the title's line.
constexpr int kFusionFrameEdge = 6;
constexpr int kFusionTitleGap = 3;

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
        // Reading Qt's own icon files makes Qt load every picture format
        // plug-in to look at them.
        const QPointer<ProgramStyle> style(const_cast<ProgramStyle *>(this));
        const QPointer<QWidget> by(const_cast<QWidget *>(widget));
        return QIcon(new bandedpaint::IconEngine([style, icon, by] {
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
        const int rowsAtOnce = bandedpaint::rowsDrawnAlone(painter);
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
