/*
 * Draws each of the program's pictures with QPainter onto a new QImage that canvas makes, and
 * returns it to the caller. titlePicture, stepIcon and logo scale a fixed design plan to the size
 * asked for, so one drawing serves any device pixel ratio. notFoundPicture, mousePicture and
 * listArrow draw at fixed pixel sizes with no scaling. drawBird is the one shared piece:
 * titlePicture draws it twice and logo once, each in the caller's scaled coordinates.
 */
#include "app/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace artwork {
namespace {

// A QImage made this way holds uninitialised pixels, so the fill is what gives a transparent, or
// chosen, background to draw on.
QImage canvas(int width, int height, const QColor &fill = Qt::transparent,
             QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage image(width, height, format);
    image.fill(fill);
    return image;
}

// A small perched bird facing right, its body centred at (x, y).
void drawBird(QPainter &p, double x, double y, double size, const QColor &body, const QColor &breast)
{
    // save and restore bracket the translate, scale, pen and brush changes, so the caller's
    // coordinates and brushes are as before. titlePicture relies on this between its two birds.
    p.save();
    p.translate(x, y);
    // The bird is designed on a 100-unit plan. For example, size 70 gives a factor of 0.7, so the
    // body's 42 × 30 radii become 29.4 × 21 units of the caller's plan.
    p.scale(size / 100.0, size / 100.0);
    p.setPen(Qt::NoPen);
    QPainterPath tail;
    tail.moveTo(-30, 5);
    tail.lineTo(-75, 30);
    tail.lineTo(-68, 40);
    tail.lineTo(-25, 20);
    p.setBrush(body.darker(130));
    p.drawPath(tail);
    p.setBrush(body);
    // Later shapes paint over earlier ones: the tail first so the body hides its root, then the
    // breast, head, wing, beak and eye.
    p.drawEllipse(QPointF(0, 0), 42, 30);
    p.setBrush(breast);
    p.drawEllipse(QPointF(12, 10), 26, 18);
    p.setBrush(body);
    p.drawEllipse(QPointF(34, -24), 20, 19);
    p.setBrush(body.darker(140));
    QPainterPath wing;
    wing.moveTo(-28, -6);
    wing.cubicTo(-5, -22, 18, -10, 14, 8);
    wing.cubicTo(0, 14, -20, 12, -28, -6);
    p.drawPath(wing);
    p.setBrush(QColor(240, 170, 40));
    QPainterPath beak;
    beak.moveTo(50, -28);
    beak.lineTo(66, -22);
    beak.lineTo(50, -18);
    p.drawPath(beak);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(40, -28), 3.5, 3.5);
    // Fills so far have no outline because the pen was off; only the two legs are stroked.
    p.setPen(QPen(QColor(120, 80, 40), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-4, 28), QPointF(-8, 44));
    p.drawLine(QPointF(8, 28), QPointF(6, 44));
    p.restore();
}

} // namespace

QImage titlePicture(QSize size)
{
    // Opaque, so that the start screen shows it by a plain copy.
    QImage image = canvas(size.width(), size.height(), Qt::white, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 934 x 626 plan.
    p.scale(size.width() / 934.0, size.height() / 626.0);
    // Gradient stops lie in plan coordinates. Below 65 % of the height, about y 407, the colour
    // stays at the last stop.
    QLinearGradient sky(0, 0, 0, 626);
    sky.setColorAt(0, QColor(150, 205, 245));
    sky.setColorAt(0.65, QColor(225, 242, 250));
    p.fillRect(QRectF(0, 0, 934, 626), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 150));
    p.drawEllipse(QPointF(790, 110), 55, 55);
    p.setBrush(QColor(120, 185, 110));
    // Both hills reach past the plan's edges and are clipped by the image. The darker one is drawn
    // second, so it covers the first where they overlap.
    p.drawEllipse(QRectF(-200, 400, 800, 400));
    p.setBrush(QColor(90, 160, 90));
    p.drawEllipse(QRectF(350, 430, 900, 400));
    // A tree with a branch for the bird.
    p.setBrush(QColor(110, 75, 45));
    // The trunk and branch come before the leaves, so the crown covers the trunk's top.
    p.drawRect(QRectF(180, 250, 34, 260));
    p.setPen(QPen(QColor(110, 75, 45), 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(200, 330), QPointF(420, 300));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 140, 75));
    p.drawEllipse(QPointF(150, 230), 110, 90);
    p.drawEllipse(QPointF(250, 200), 100, 85);
    p.setBrush(QColor(85, 160, 85));
    p.drawEllipse(QPointF(200, 150), 90, 75);
    // A size of 70 scales the bird by 0.7, which puts its legs' ends at y 262 + 44 × 0.7 ≈ 293.
    drawBird(p, 370, 262, 70, QColor(70, 110, 190), QColor(250, 250, 245));
    // An open book in the meadow.
    p.setBrush(QColor(255, 255, 255));
    // The two page paths share the spine from (680, 478) to (680, 560), and each is outlined with
    // this pen.
    p.setPen(QPen(QColor(90, 90, 90), 3));
    QPainterPath left;
    left.moveTo(560, 470);
    left.quadTo(620, 450, 680, 478);
    left.lineTo(680, 560);
    left.quadTo(620, 532, 560, 552);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(680, 478);
    right.quadTo(740, 450, 800, 470);
    right.lineTo(800, 552);
    right.quadTo(740, 532, 680, 560);
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor(160, 160, 160), 2));
    // Four ruled lines slant up to the right on the right-hand page, starting at y 490, 504, 518
    // and 532.
    for (int i = 0; i < 4; ++i) {
        p.drawLine(QPointF(700, 490 + i * 14), QPointF(785, 482 + i * 14));
    }
    drawBird(p, 615, 505, 28, QColor(200, 90, 60), QColor(250, 220, 170));
    return image;
}

// Drawn on a 96-unit plan scaled to size.
QImage stepIcon(int step, int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 96.0, size / 96.0);
    const QColor colours[] = {QColor(80, 160, 90), QColor(230, 140, 50), QColor(70, 120, 200)};
    // qBound keeps the index in range: a step of 0 takes the first colour and 5 the third. Any
    // step other than 1 or 2 still draws the magnifying glass.
    const QColor colour = colours[qBound(1, step, 3) - 1];
    p.setPen(Qt::NoPen);
    // The rounded tile is filled in the lightened colour with no outline. The pen set next
    // outlines only the figures.
    p.setBrush(colour.lighter(170));
    p.drawRoundedRect(QRectF(4, 4, 88, 88), 16, 16);
    p.setPen(QPen(colour.darker(120), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    if (step == 1) {
        // A book and a pencil: make the book.
        p.drawRect(QRectF(20, 18, 44, 60));
        p.drawLine(QPointF(30, 34), QPointF(54, 34));
        p.drawLine(QPointF(30, 46), QPointF(54, 46));
        p.setBrush(QColor(250, 200, 60));
        QPainterPath pencil;
        pencil.moveTo(78, 30);
        pencil.lineTo(84, 36);
        pencil.lineTo(58, 74);
        pencil.lineTo(50, 78);
        pencil.lineTo(52, 68);
        pencil.closeSubpath();
        p.drawPath(pencil);
    } else if (step == 2) {
        // A picture going into the book.
        p.drawRect(QRectF(14, 16, 50, 40));
        p.setBrush(colour);
        p.drawEllipse(QPointF(30, 32), 6, 6);
        p.drawLine(QPointF(20, 50), QPointF(58, 50));
        // The brush goes back to white after the filled circle, so the second rectangle is white.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(44, 50, 38, 32));
        p.drawLine(QPointF(63, 58), QPointF(63, 76));
        p.drawLine(QPointF(54, 67), QPointF(72, 67));
    } else {
        // A magnifying glass: look things up.
        p.drawEllipse(QPointF(40, 40), 22, 22);
        // The handle uses a thicker, darker pen than the lens ring.
        p.setPen(QPen(colour.darker(140), 11, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(56, 56), QPointF(80, 80));
    }
    return image;
}

QImage logo(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 96.0, size / 96.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 130, 90));
    p.drawEllipse(QRectF(4, 4, 88, 88));
    // A white bird of size 48, a factor of 0.48, is drawn inside the 88-unit circle.
    drawBird(p, 46, 54, 48, QColor(250, 250, 245), QColor(255, 210, 120));
    return image;
}

QImage notFoundPicture()
{
    // A fixed 380 × 290 image; its text is 24 pixels high whatever the device ratio.
    QImage image = canvas(380, 290, QColor(235, 235, 235));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(160, 160, 160), 6, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(12, 12, 356, 266));
    p.setPen(QPen(QColor(200, 80, 80), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(QPointF(190, 120), 60, 60);
    p.drawLine(QPointF(148, 162), QPointF(232, 78));
    p.setPen(QColor(90, 90, 90));
    QFont font = p.font();
    font.setPixelSize(24);
    p.setFont(font);
    p.drawText(QRectF(0, 200, 380, 60), Qt::AlignCenter, QStringLiteral("画像が見つかりません"));
    return image;
}

QImage mousePicture()
{
    // The size comes from kMousePictureSize, so the header's constant and the image agree.
    // Coordinates are pixels, with no scaling.
    QImage image = canvas(kMousePictureSize.width(), kMousePictureSize.height(), Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The mouse body, its cable and the right button marked red.
    p.setPen(QPen(QColor(70, 70, 70), 3));
    p.setBrush(Qt::NoBrush);
    QPainterPath cable;
    cable.moveTo(120, 30);
    cable.cubicTo(120, 10, 160, 16, 170, 4);
    p.drawPath(cable);
    const QRectF body(80, 30, 80, 130);
    p.setBrush(QColor(245, 245, 245));
    p.drawRoundedRect(body, 38, 38);
    QPainterPath right;
    right.moveTo(120, 31);
    // The rectangle has its centre at (120, 69). The arc starts at 90°, the top point (120, 31),
    // and sweeps 90° clockwise to (158, 69). The lines then close the right button's area down to
    // y 80.
    right.arcTo(QRectF(82, 31, 76, 76), 90, -90);
    right.lineTo(158, 80);
    right.lineTo(120, 80);
    right.closeSubpath();
    p.setBrush(QColor(230, 50, 50));
    p.drawPath(right);
    // The dividers are drawn after the red fill so that they stay visible across it.
    p.drawLine(QPointF(120, 31), QPointF(120, 80));
    p.drawLine(QPointF(81, 80), QPointF(159, 80));
    p.setPen(QColor(230, 50, 50));
    QFont font = p.font();
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(162, 40, 78, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("右クリック"));
    return image;
}

QImage listArrow()
{
    QImage image = canvas(160, 80);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    // The arrow points left, with its tip at (4, 40). Its head is 46 wide, and the shaft runs from
    // y 24 to 56 out to x 156.
    arrow.moveTo(4, 40);
    arrow.lineTo(50, 6);
    arrow.lineTo(50, 24);
    arrow.lineTo(156, 24);
    arrow.lineTo(156, 56);
    arrow.lineTo(50, 56);
    arrow.lineTo(50, 74);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(160, 40, 40), 3));
    p.setBrush(QColor(250, 120, 90));
    p.drawPath(arrow);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(22);
    font.setBold(true);
    p.setFont(font);
    // The text box is exactly the shaft's rectangle, so the label centres in it.
    p.drawText(QRectF(50, 24, 106, 32), Qt::AlignCenter, QStringLiteral("LIST"));
    return image;
}

} // namespace artwork
