/*
 * Writes the benchmark's book to disk: a few distinct pictures drawn once, one linked or copied
 * picture file per record, and a book file of class lines and record lines. Every value comes from
 * the record's index through mix, so each run writes the same book. makeBenchBook also returns
 * what the benchmark checks against: the record lines, names and picture names in order, the value
 * most records have for each item, and the first record of two picture kinds past the middle.
 */
#include "bench/bench_book.h"

#include "book/book_lines.h"
#include "book/book_file.h"
#include "platform/disk_file.h"
#include "tools/exif_jpeg.h"
#include "tools/gif_writer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <unistd.h>

namespace bench {
namespace {

const char *const kMajorNames[kItems] = {"住んでいるところ", "大きさ", "色", "季節", "鳴き声",
                                         "くちばし", "尾の形", "群れ", "見た場所", "見た時刻"};
const char *const kValues[kItems][5] = {
    {"林の中", "海辺", "川沿い", "原っぱ", "高い山"},     {"スズメくらい", "ハトくらい", "カラスくらい", "とても小さい", "とても大きい"},
    {"茶色っぽい", "白っぽい", "黒っぽい", "青い", "黄色い"}, {"一年中", "夏だけ", "冬だけ", "春と秋", "まれに"},
    {"チュンチュン", "ピーピー", "ホーホケキョ", "ガーガー", "鳴かない"}, {"短く太い", "細く長い", "曲がっている", "平たい", "赤い"},
    {"まっすぐ", "二つに分かれる", "長い", "短い", "扇形"},     {"一羽で", "つがいで", "小さな群れ", "大きな群れ", "家族で"},
    {"公園", "庭先", "河川敷", "港", "峠道"},               {"早朝", "午前中", "昼過ぎ", "夕方", "夜"},
};
const char *const kBirdNames[] = {"ルリビタキ", "オオルリ", "キビタキ", "シジュウカラ", "ヤマガラ", "エナガ",
                                  "メジロ", "ウグイス", "ヒヨドリ", "ツグミ", "ジョウビタキ", "モズ",
                                  "カワセミ", "セグロセキレイ", "ハクセキレイ", "イソヒヨドリ", "ウミネコ", "アオサギ"};
const char *const kPlaces[] = {"渓流沿いの遊歩道", "駅前の公園", "河口の干潟", "裏山の尾根", "実家の庭"};

// The kind of picture each record gets, by its position.
enum class Kind { Photo, LargePhoto, PhonePhoto, Gif, Bmp };
Kind kindOf(int k)
{
    // Only four positions in every fifty get a special kind. For example, k = 57 gives 57 % 50 =
    // 7, a large photo, and k = 537 gives 37, a phone photo; all others are ordinary photos.
    switch (k % 50) {
    case 7: return Kind::LargePhoto;
    case 17: return Kind::Gif;
    case 37: return Kind::PhonePhoto;
    case 27: return Kind::Bmp;
    default: return Kind::Photo;
    }
}

// A deterministic spread of numbers, so that every run makes the same book.
quint32 mix(quint32 x)
{
    // An integer hash: alternating shifts and multiplications spread nearby inputs such as k and k
    // + 1 over all 32 bits, so consecutive records do not get similar values.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    return x ^ (x >> 16);
}

// Something that decodes like a photo: gradients, shapes and sensor noise,
// so that the JPEG coder has real detail to store.
QImage drawPhoto(QSize size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, size.width(), size.height());
    // Two hues from neighbouring seeds give each picture its own diagonal gradient.
    sky.setColorAt(0, QColor::fromHsv(int(mix(seed) % 360), 90, 230));
    sky.setColorAt(1, QColor::fromHsv(int(mix(seed + 1) % 360), 160, 90));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        const quint32 r = mix(seed * 977 + i);
        painter.setBrush(QColor::fromHsv(int(r % 360), 120 + int(r >> 9) % 120, 60 + int(r >> 17) % 180));
        // On a 4000-wide picture this gives 333 plus up to 999 pixels, so shapes range from about
        // a twelfth to a third of the width. The height is two thirds of the width.
        const int w = size.width() / 12 + int(r >> 3) % (size.width() / 4);
        painter.drawEllipse(int(mix(r) % size.width()) - w / 2, int(mix(r + 7) % size.height()) - w / 2, w, w * 2 / 3);
    }
    painter.end();
    // The noise has its own generator, a linear congruential step; or-ing in 1 makes the starting
    // state odd.
    quint32 state = seed | 1;
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            state = state * 1664525U + 1013904223U;
            const int n = int(state >> 27) - 16;   // -16 … 15
            const QRgb p = line[x];
            // qBound clamps each channel to 0…255, so the noise cannot wrap a dark or bright pixel
            // around.
            line[x] = qRgb(qBound(0, qRed(p) + n, 255), qBound(0, qGreen(p) + n, 255), qBound(0, qBlue(p) + n, 255));
        }
    }
    return image;
}

void saveOrDie(const QImage &image, const QString &path, const char *format)
{
    // Quality 88 is passed to every format; a failed write stops the whole run with qFatal, so a
    // benchmark never measures a half-written book.
    if (!image.save(path, format, 88))
        qFatal("cannot write %s", qPrintable(path));
}

// A portrait photo as a phone stores it: the sensor's landscape pixels and
// the EXIF orientation that turns them a quarter clockwise, upright.
void savePhonePhoto(const QImage &upright, const QString &path)
{
    constexpr quint16 kTurnedRight = 6;
    // Turning the upright 3000x4000 picture a quarter anticlockwise stores it as 4000x3000;
    // orientation 6 tells a reader to turn it back clockwise.
    if (!exifjpeg::write(upright.transformed(QTransform().rotate(-90)), kTurnedRight, path, 88))
        qFatal("cannot write %s", qPrintable(path));
}

// The distinct pictures, made once; the records' names point at them.
QStringList makeMasters(const QDir &dir)
{
    QDir().mkpath(dir.path());
    // The order is fixed: indices 0–2 are the ordinary photos, 3 the large one, 4 the phone photo,
    // 5 the GIF and 6 the BMP, and makeBenchBook picks masters by these indices. Each picture has
    // its own seed, so all seven differ.
    QStringList masters;
    for (int i = 0; i < 3; ++i) {
        masters << dir.filePath(QStringLiteral("photo%1.jpg").arg(i));
        saveOrDie(drawPhoto({4000, 3000}, 11 + i), masters.last(), "JPG");
    }
    masters << dir.filePath(QStringLiteral("large.jpg"));
    saveOrDie(drawPhoto({6000, 4000}, 41), masters.last(), "JPG");
    masters << dir.filePath(QStringLiteral("phone.jpg"));
    savePhonePhoto(drawPhoto({3000, 4000}, 71), masters.last());
    masters << dir.filePath(QStringLiteral("picture.gif"));
    if (!gifwriter::write(drawPhoto({1024, 768}, 51), masters.last()))
        qFatal("cannot write the GIF");
    masters << dir.filePath(QStringLiteral("picture.bmp"));
    saveOrDie(drawPhoto({1600, 1200}, 61), masters.last(), "BMP");
    return masters;
}

// A new name for the master's content: a hard link, or a copy where links
// are not possible.
void place(const QString &master, const QString &path)
{
    // A failed link is followed by a copy; only when both fail does the run stop.
    if (::link(QFile::encodeName(master).constData(), QFile::encodeName(path).constData()) != 0
        && !QFile::copy(master, path))
        qFatal("cannot place %s", qPrintable(path));
}

QString nameOf(int k)
{
    // Bird names repeat every 18 records and the second part every three, so the number k + 1 is
    // what keeps every name distinct. For example, k = 0 gives "ルリビタキ（雌・若鳥・第1号）".
    return QStringLiteral("%1（%2・第%3号）")
        .arg(QString::fromUtf8(kBirdNames[k % std::size(kBirdNames)]),
             (k % 3) ? QStringLiteral("雄・成鳥") : QStringLiteral("雌・若鳥"))
        .arg(k + 1);
}

QString commentOf(int k)
{
    // The place cycles every five records, and the time of day is taken from the tenth item's
    // values by k % 5, not from the record's own value for that item.
    return QStringLiteral("%1で%2に見かけた。枝先にとまってしばらく鳴いていたが、人が近づくと低く飛んで"
                          "茂みの奥へ入った。写真は少し逆光ぎみで、羽の色は実際よりも暗く写っている。観察%3回目。")
        .arg(QString::fromUtf8(kPlaces[k % std::size(kPlaces)]), QString::fromUtf8(kValues[9][k % 5]))
        .arg(k + 1);
}

// Most records have the first value of an item, so that ten successive
// picks still leave about a tenth of the book.
int valueIndex(int k, int item)
{
    // r % 10 < 8 holds for about 8 in 10 pairs of record and item, giving value 0; the rest spread
    // over values 1–4. Ten picks of value 0 leave about 0.8^10 ≈ 0.11 of 991, roughly 106 records.
    const quint32 r = mix(quint32(k * 31 + item * 7919));
    return r % 10 < 8 ? 0 : 1 + int(r >> 8) % 4;
}

} // namespace

BenchBook makeBenchBook(const QString &root)
{
    BenchBook book;
    book.folder = QDir(root).filePath(QStringLiteral("book"));
    QDir().mkpath(book.folder);
    const QDir dir(book.folder);
    const QStringList masters = makeMasters(QDir(QDir(root).filePath(QStringLiteral("masters"))));

    QStringList lines;
    // The ten class lines come first and the record lines after them. The first value of each item
    // is kept as the value to pick, matching valueIndex's most common result 0.
    for (int i = 0; i < kItems; ++i) {
        QStringList values;
        for (const char *value : kValues[i])
            values << QString::fromUtf8(value);
        lines << booklines::buildClassLine(QString::fromUtf8(kMajorNames[i]), values);
        book.pickedValues << values.first();
    }
    for (int k = 0; k < kRecords; ++k) {
        QString file;
        QString master;
        switch (kindOf(k)) {
        case Kind::Photo: file = QStringLiteral("IMG_%1.JPG"); master = masters.at(k % 3); break;
        case Kind::LargePhoto: file = QStringLiteral("DSC_%1.jpg"); master = masters.at(3); break;
        case Kind::PhonePhoto: file = QStringLiteral("PXL_%1.jpg"); master = masters.at(4); break;
        case Kind::Gif: file = QStringLiteral("scan_%1.gif"); master = masters.at(5); break;
        case Kind::Bmp: file = QStringLiteral("scan_%1.bmp"); master = masters.at(6); break;
        }
        // The record's number is zero-padded to four digits; for example, k = 6 is an ordinary
        // photo linked from masters 0 and named IMG_0007.JPG.
        file = file.arg(k + 1, 4, 10, QLatin1Char('0'));
        place(master, dir.filePath(file));
        // Only a record past the middle counts; here the first such records are 507 (507 % 50 = 7)
        // and 537.
        if (kindOf(k) == Kind::LargePhoto && book.largePhotoRecord < 0 && k > kRecords / 2)
            book.largePhotoRecord = k;
        if (kindOf(k) == Kind::PhonePhoto && book.phonePhotoRecord < 0 && k > kRecords / 2)
            book.phonePhotoRecord = k;

        // Each record line holds its number, comment, picture file and name, then one value for
        // each of the ten items: fourteen fields.
        QStringList values{QString::number(k + 1), commentOf(k), file, nameOf(k)};
        for (int i = 0; i < kItems; ++i)
            values << QString::fromUtf8(kValues[i][valueIndex(k, i)]);
        book.recordLines << booklines::buildRecordLine(values);
        book.recordNames << nameOf(k);
        book.pictureFiles << file;
    }
    lines << book.recordLines;

    book.bookPath = dir.filePath(QStringLiteral("野鳥観察図鑑.tvx"));
    // saveAtomically returns an empty string on success; any other text is the reason and stops
    // the run.
    if (const QString reason = diskfile::saveAtomically(book.bookPath, bookfile::encodeLines(lines)); !reason.isEmpty())
        qFatal("cannot write the book: %s", qPrintable(reason));
    return book;
}

} // namespace bench
