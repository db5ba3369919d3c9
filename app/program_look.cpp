#include "app/program_look.h"

#include "app/program_font.h"
#include "platform/banded_paint.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// Fusion draws a group box's frame from a picture whose edges are 6 pixels
// wide, and under a title the frame starts 3 pixels below the title's line.
constexpr int kFusionFrameEdge = 6;
constexpr int kFusionTitleGap = 3;

const QString kFusionFramePicture = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");

// The one colour of the middle of Fusion's group-box frame picture; invalid
// if its middle is not of one colour.
QColor groupBoxMiddle()
{
    static const QColor middle = [] {
        const QImage frame(kFusionFramePicture);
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
    // the edges drawn in each from the picture. Fusion reads its picture by
    // name at each drawing, and finding it by name looks up the time of the
    // file; here it is read once. False when the picture's middle is not of
    // one colour.
    bool drawGroupBoxFrame(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
    {
        const QColor middle = groupBoxMiddle();
        // Fusion's frame starts a little below the title's line; a box
        // without a title or check box has no such line.
        const auto *box = qobject_cast<const QGroupBox *>(widget);
        const int titleLine = box && !box->isCheckable() && box->title().isEmpty()
                                  ? 0
                                  : std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
        const QRect &whole = option->rect;
        const QRect frame = whole.adjusted(0, titleLine + kFusionTitleGap, 0, 0);
        const QRect inner = frame.adjusted(kFusionFrameEdge, kFusionFrameEdge, -kFusionFrameEdge, -kFusionFrameEdge);
        if (!middle.isValid() || inner.isEmpty())
            return false;
        if (m_framePicture.isNull())
            m_framePicture = QPixmap(kFusionFramePicture);
        const QMargins edges(kFusionFrameEdge, kFusionFrameEdge, kFusionFrameEdge, kFusionFrameEdge);
        const int rowsAtOnce = bandedpaint::rowsDrawnAlone(painter);
        for (int y = whole.top(); y <= whole.bottom(); y += rowsAtOnce) {
            const QRect band(whole.left(), y, whole.width(), std::min(rowsAtOnce, whole.bottom() + 1 - y));
            for (const QRect &edge : QRegion(band).subtracted(inner)) {
                painter->save();
                painter->setClipRect(edge, Qt::IntersectClip);
                qDrawBorderPixmap(painter, frame, edges, m_framePicture);
                painter->restore();
            }
            painter->fillRect(band & inner, middle);
        }
        return true;
    }

    mutable QPixmap m_framePicture;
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
