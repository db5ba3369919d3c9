// Makes the sample bird book: a picture of each bird, drawn here, and the
// book file written with the program's own writer.
// `make_sample_book FOLDER` writes FOLDER/鳥類図鑑.tvx and the pictures.

#include "book/book_file.h"
#include "book/book_lines.h"
#include "platform/disk_file.h"
#include "gif_writer.h"

#include <QDir>
#include <QCoreApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Chooses the backdrop that drawScene paints behind the bird.
enum class Place { Sea, River, Forest, Field, Town };

// Name, file, comment and values go into the book record; the colours, size, beak, legs and tail
// only steer drawBird. The defaulted fields let an initializer stop early: スズメ gives only size
// 0.8, カワセミ also beak 2.4 and legs 0.6, and forkedTail stays false for all but ツバメ.
struct Bird {
    const char *name;
    const char *file;
    const char *comment;
    Place place;
    const char *values[10];  // one value for each of the ten items, in order
    QColor back, belly, head;
    double size;             // 0.5 small … 1.3 large
    double beak = 1.0;       // beak length
    double legs = 1.0;       // leg length
    bool forkedTail = false;
};

// All positions are fractions of the width and height, so portrait and landscape images are both
// filled; the sky gradient covers the whole image first.
void drawScene(QPainter &p, QSize s, Place place)
{
    QLinearGradient sky(0, 0, 0, s.height());
    sky.setColorAt(0, QColor(160, 210, 245));
    sky.setColorAt(1, QColor(230, 244, 250));
    p.fillRect(QRect(QPoint(), s), sky);
    p.setPen(Qt::NoPen);
    const double w = s.width(), h = s.height();
    switch (place) {
    case Place::Sea:
        p.setBrush(QColor(60, 130, 200));
        // Water from 55 % to 75 % of the height, sand below it, and short white strokes at 62 % as
        // waves.
        p.drawRect(QRectF(0, h * 0.55, w, h * 0.2));
        p.setBrush(QColor(235, 215, 160));
        p.drawRect(QRectF(0, h * 0.75, w, h * 0.25));
        p.setPen(QPen(Qt::white, 3));
        for (int i = 0; i < 6; ++i)
            p.drawLine(QPointF(w * (0.05 + i * 0.16), h * 0.62), QPointF(w * (0.12 + i * 0.16), h * 0.62));
        break;
    case Place::River:
        p.setBrush(QColor(110, 170, 100));
        p.drawRect(QRectF(0, h * 0.6, w, h * 0.4));
        p.setBrush(QColor(80, 150, 210));
        // The ellipse is wider than the image, so the water runs off both sides.
        p.drawEllipse(QRectF(-w * 0.2, h * 0.72, w * 1.4, h * 0.35));
        break;
    case Place::Forest:
        p.setBrush(QColor(70, 120, 70));
        p.drawRect(QRectF(0, h * 0.7, w, h * 0.3));
        for (int i = 0; i < 5; ++i) {
            p.setBrush(QColor(50 + i * 10, 110 + i * 8, 60));
            p.drawEllipse(QPointF(w * (0.1 + i * 0.22), h * 0.35), w * 0.16, h * 0.3);
        }
        p.setPen(QPen(QColor(110, 75, 45), 12, Qt::SolidLine, Qt::RoundCap));
        // A round-capped branch across the lower trees.
        p.drawLine(QPointF(w * 0.15, h * 0.68), QPointF(w * 0.85, h * 0.64));
        break;
    case Place::Field:
        p.setBrush(QColor(150, 200, 100));
        p.drawRect(QRectF(0, h * 0.6, w, h * 0.4));
        p.setBrush(QColor(120, 180, 80));
        for (int i = 0; i < 14; ++i)
            p.drawEllipse(QPointF(w * (i / 13.0), h * 0.62), w * 0.05, h * 0.04);
        break;
    case Place::Town:
        p.setBrush(QColor(190, 190, 195));
        p.drawRect(QRectF(w * 0.05, h * 0.25, w * 0.25, h * 0.5));
        p.drawRect(QRectF(w * 0.65, h * 0.15, w * 0.3, h * 0.6));
        p.setBrush(QColor(150, 150, 155));
        p.drawRect(QRectF(0, h * 0.75, w, h * 0.25));
        p.setPen(QPen(QColor(60, 60, 60), 3));
        p.drawLine(QPointF(0, h * 0.45), QPointF(w, h * 0.42));
        break;
    }
}

void drawBird(QPainter &p, const Bird &b, QSize s)
{
    // The bird is drawn in units where 300 make the image's height, scaled by its size: a
    // 480-pixel-high image and size 0.8 give 1.28 pixels per unit.
    const double unit = s.height() / 300.0 * b.size;
    p.save();
    // The origin is at the centre, raised 8 % of the height for each unit of leg length: legs 1.0
    // put the body at 54 %, アオサギ's 2.2 at 44.4 %, so long legs stay above the ground.
    p.translate(s.width() * 0.5, s.height() * (0.62 - 0.08 * b.legs));
    p.scale(unit, unit);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Legs, tail, body, belly, wing, head, eye, beak.
    p.setPen(QPen(QColor(90, 70, 50), 4, Qt::SolidLine, Qt::RoundCap));
    // The legs start at y 26, inside the body's lower edge (radius 31), and grow 22 units per unit
    // of leg length.
    p.drawLine(QPointF(-6, 26), QPointF(-10, 26 + 22 * b.legs));
    p.drawLine(QPointF(8, 26), QPointF(6, 26 + 22 * b.legs));
    p.setPen(Qt::NoPen);
    p.setBrush(b.back.darker(125));
    QPainterPath tail;
    tail.moveTo(-30, 2);
    // The forked tail has a notch at (-70, 16); the plain tail is one wedge.
    if (b.forkedTail) {
        tail.lineTo(-95, 10);
        tail.lineTo(-70, 16);
        tail.lineTo(-95, 34);
    } else {
        tail.lineTo(-75, 24);
        tail.lineTo(-66, 36);
    }
    tail.lineTo(-24, 20);
    p.drawPath(tail);
    p.setBrush(b.back);
    p.drawEllipse(QPointF(0, 0), 44, 31);
    p.setBrush(b.belly);
    p.drawEllipse(QPointF(12, 11), 27, 18);
    p.setBrush(b.back.darker(140));
    QPainterPath wing;
    wing.moveTo(-30, -6);
    wing.cubicTo(-5, -24, 20, -10, 14, 10);
    wing.cubicTo(0, 16, -22, 12, -30, -6);
    p.drawPath(wing);
    p.setBrush(b.head);
    p.drawEllipse(QPointF(36, -24), 20, 19);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(42, -29), 6, 6);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(43, -29), 3.5, 3.5);
    p.setBrush(QColor(60, 50, 40));
    QPainterPath beak;
    beak.moveTo(53, -30);
    // The tip lies 16 units times beak beyond the head; カワセミ's 2.4 gives 38.4 units.
    beak.lineTo(53 + 16 * b.beak, -24);
    beak.lineTo(53, -19);
    p.drawPath(beak);
    // Undoes the translation and scale so the next picture starts from plain pixels.
    p.restore();
}

QImage picture(const Bird &b, QSize s)
{
    // The image starts uninitialized; drawScene's sky fill sets every pixel.
    QImage image(s, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawScene(p, s, b.place);
    drawBird(p, b, s);
    return image;
}

const QColor kBrown(150, 100, 60), kWhite(245, 245, 245), kGrey(150, 160, 170), kBlue(60, 100, 200);

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Without an argument the current folder is used; mkpath(".") creates the folder itself when
    // missing.
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    out.mkpath(QStringLiteral("."));

    // Each bird's ten values follow the order of the ten class lines built below. Two pictures are
    // GIF and one BMP, so the book mixes formats.
    const Bird birds[] = {
        {"スズメ", "suzume.jpg", "家のまわりでいちばんよく見る鳥。", Place::Town, {"街", "スズメくらい", "茶色", "一年中", "くちばしが短い", "木の実・たね", "群れで", "尾がふつう", "ときどき鳴く", "すぐ見つかる"},
         kBrown, QColor(235, 225, 205), QColor(120, 70, 40), 0.8},
        {"カモメ", "kamome.jpg", "冬の港に群れでやってくる。", Place::Sea, {"海辺", "カラスくらい", "白", "冬", "くちばしが短い", "魚", "群れで", "尾が短い", "あまり鳴かない", "さがせば見つかる"},
         kGrey, kWhite, kWhite, 1.2, 1.2},
        {"ウミネコ", "umineko.jpg", "ミャーオとネコのように鳴く。", Place::Sea, {"海辺", "カラスくらい", "白", "一年中", "くちばしが短い", "魚", "群れで", "尾が短い", "ときどき鳴く", "すぐ見つかる"},
         QColor(90, 95, 105), kWhite, kWhite, 1.2, 1.2},
        {"イソヒヨドリ", "isohiyodori.gif", "岩場の海岸できれいな声でさえずる。", Place::Sea, {"海辺", "ハトくらい", "青", "一年中", "くちばしが短い", "虫", "ひとりで", "尾がふつう", "よくさえずる", "さがせば見つかる"},
         kBlue, QColor(170, 80, 50), kBlue, 0.95},
        {"ルリビタキ", "ruribitaki.jpg", "冬の林で出会える青い小鳥。", Place::Forest, {"林の中", "スズメくらい", "青", "冬", "くちばしが短い", "虫", "ひとりで", "尾がふつう", "ときどき鳴く", "めったに見ない"},
         kBlue, QColor(250, 250, 245), kBlue, 0.8},
        {"メジロ", "mejiro.jpg", "目のまわりの輪が目立つ。花のみつが好き。", Place::Forest, {"林の中", "スズメくらい", "緑", "一年中", "くちばしが短い", "花のみつ", "群れで", "尾がふつう", "よくさえずる", "さがせば見つかる"},
         QColor(120, 160, 60), QColor(230, 230, 180), QColor(140, 180, 60), 0.7},
        {"シジュウカラ", "shijukara.bmp", "ツツピー、ツツピーと鳴く。", Place::Forest, {"林の中", "スズメくらい", "黒", "一年中", "くちばしが短い", "虫", "つがいで", "尾がふつう", "よくさえずる", "すぐ見つかる"},
         QColor(100, 120, 110), QColor(240, 240, 235), QColor(30, 30, 30), 0.8},
        {"ヒバリ", "hibari.jpg", "春の空高くでさえずり続ける。", Place::Field, {"原っぱ", "スズメくらい", "茶色", "春", "くちばしが短い", "木の実・たね", "つがいで", "尾がふつう", "よくさえずる", "さがせば見つかる"},
         QColor(160, 120, 80), QColor(235, 220, 190), QColor(160, 120, 80), 0.85},
        {"キジ", "kiji.jpg", "日本の国鳥。オスの顔は赤い。", Place::Field, {"原っぱ", "もっと大きい", "緑", "一年中", "くちばしが短い", "なんでも", "ひとりで", "尾が長い", "ときどき鳴く", "さがせば見つかる"},
         QColor(40, 110, 90), QColor(60, 90, 120), QColor(200, 40, 40), 1.3, 1.2, 1.3},
        {"カワセミ", "kawasemi.jpg", "水にとびこんで小魚をとる。", Place::River, {"川・池", "スズメくらい", "青", "一年中", "くちばしが長い", "魚", "ひとりで", "尾が短い", "ときどき鳴く", "めったに見ない"},
         QColor(30, 140, 190), QColor(230, 120, 40), QColor(30, 120, 180), 0.8, 2.4, 0.6},
        {"アオサギ", "aosagi.gif", "浅い水の中でじっと魚を待つ。", Place::River, {"川・池", "もっと大きい", "灰色", "一年中", "くちばしが長い", "魚", "ひとりで", "尾が短い", "あまり鳴かない", "さがせば見つかる"},
         kGrey, QColor(235, 235, 235), QColor(230, 230, 230), 1.25, 2.6, 2.2},
        {"ツバメ", "tsubame.jpg", "暖かくなると南から来て、軒下に巣をつくる。", Place::Town, {"街", "スズメくらい", "黒", "夏", "くちばしが短い", "虫", "つがいで", "尾が二つに分かれる", "よくさえずる", "すぐ見つかる"},
         QColor(30, 40, 80), QColor(245, 240, 230), QColor(170, 40, 40), 0.8, 0.8, 0.6, true},
    };

    // The book starts with the class lines; the records are appended after them in bird order.
    QStringList lines{
        booklines::buildClassLine("住んでいるところ", {"海辺", "川・池", "林の中", "原っぱ", "街"}),
        booklines::buildClassLine("大きさ", {"スズメくらい", "ハトくらい", "カラスくらい", "もっと大きい"}),
        booklines::buildClassLine("色", {"黒", "白", "灰色", "茶色", "青", "緑"}),
        booklines::buildClassLine("季節", {"春", "夏", "秋", "冬", "一年中"}),
        booklines::buildClassLine("くちばし", {"くちばしが短い", "くちばしが長い"}),
        booklines::buildClassLine("食べもの", {"虫", "魚", "木の実・たね", "花のみつ", "なんでも"}),
        booklines::buildClassLine("くらし方", {"ひとりで", "つがいで", "群れで"}),
        booklines::buildClassLine("尾", {"尾が短い", "尾がふつう", "尾が長い", "尾が二つに分かれる"}),
        booklines::buildClassLine("鳴き声", {"よくさえずる", "ときどき鳴く", "あまり鳴かない"}),
        booklines::buildClassLine("見つけやすさ", {"すぐ見つかる", "さがせば見つかる", "めったに見ない"}),
    };

    int number = 0;
    for (const Bird &bird : birds) {
        const QString file = QString::fromUtf8(bird.file);
        const QString path = out.filePath(file);
        // number still counts the birds done so far, so birds 1, 4, 7 and 10 (カモメ, ルリビタキ, ヒバリ,
        // アオサギ) get portrait 480×640 pictures and the rest landscape.
        const QSize size = number % 3 == 1 ? QSize(480, 640) : QSize(640, 480);
        const QImage image = picture(bird, size);
        // The extension picks the writer: gifwriter for .gif, Qt's BMP writer, or JPEG at quality
        // 88.
        const bool written = file.endsWith(QStringLiteral(".gif")) ? gifwriter::write(image, path)
                             : file.endsWith(QStringLiteral(".bmp")) ? image.save(path, "BMP")
                                                                      : image.save(path, "JPG", 88);
        // qFatal stops the program, so no book is written that names a picture that failed.
        if (!written)
            qFatal("cannot write %s", qPrintable(path));
        // The record's number is 1-based (スズメ is 1), followed by the comment, the bare file name
        // as written into the folder, and the bird's name.
        QStringList values{QString::number(++number), QString::fromUtf8(bird.comment), file, QString::fromUtf8(bird.name)};
        for (const char *value : bird.values)
            values << QString::fromUtf8(value);
        // Empty strings fill the record up to booklines::kRecordValueCount.
        while (values.size() < booklines::kRecordValueCount)
            values << QString();
        lines << booklines::buildRecordLine(values);
    }
    // The book is saved only after every picture was written; a non-empty result is the error
    // message.
    const QString error = diskfile::saveAtomically(out.filePath(QStringLiteral("鳥類図鑑.tvx")), bookfile::encodeLines(lines));
    if (!error.isEmpty())
        qFatal("%s", qPrintable(error));
    return 0;
}
