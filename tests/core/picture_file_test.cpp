// Pictures as phones store them: sideways, with an EXIF orientation, and
// progressive JPEG. They are measured and shown upright.

#include "platform/picture_file.h"
#include "tools/exif_jpeg.h"
#include "tools/gif_writer.h"

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(QImageIOHandler::Transformations)

namespace {

// A photo that looks size, with a red left half and a blue right half, as a
// phone stores it: the pixels as the sensor took them, and the orientation
// tag that turns them upright (orientation turns clockwise by its angle).
QString writePhoto(const QString &path, QSize size, QImageIOHandler::Transformations orientation,
                   bool progressive = false)
{
    QImage upright(size, QImage::Format_RGB32);
    upright.fill(Qt::blue);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width() / 2; ++x)
            upright.setPixelColor(x, y, Qt::red);
    int clockwise = 0;
    if (orientation.testFlag(QImageIOHandler::TransformationRotate90))
        clockwise += 90;
    if (orientation.testFlag(QImageIOHandler::TransformationFlip)
        && orientation.testFlag(QImageIOHandler::TransformationMirror))
        clockwise += 180;
    // The EXIF numbers of the turns: none, a quarter right, half, a quarter left.
    const quint16 tag = clockwise == 90 ? 6 : clockwise == 180 ? 3 : clockwise == 270 ? 8 : 1;
    if (!exifjpeg::write(upright.transformed(QTransform().rotate(-clockwise)), tag, path, 95, progressive))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A plain 40 by 20 picture in the format given.
QByteArray encoded(const char *format)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    if (qstrcmp(format, "GIF") == 0) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.gif"));
        QFile file(path);
        if (!gifwriter::write(picture, path) || !file.open(QIODevice::ReadOnly))
            qFatal("cannot write a GIF");
        return file.readAll();
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, format))
        qFatal("cannot encode %s", format);
    return bytes;
}

bool isRed(QColor c) { return c.red() > 200 && c.blue() < 80; }

} // namespace

class PictureFileTest : public QObject {
    Q_OBJECT
private slots:
    void phonePhotosAreUpright_data();
    void phonePhotosAreUpright();
    void largeSidewaysPhotoIsDecodedSmall();
    void headerSizeAgreesWithTheDecoder_data();
    void headerSizeAgreesWithTheDecoder();
    void headerSizesKeepTheOrderOfThePaths();

private:
    QTemporaryDir dir;
};

void PictureFileTest::phonePhotosAreUpright_data()
{
    QTest::addColumn<QImageIOHandler::Transformations>("orientation");
    QTest::addColumn<bool>("progressive");
    QTest::newRow("1: as stored") << QImageIOHandler::Transformations(QImageIOHandler::TransformationNone) << false;
    QTest::newRow("3: upside down") << QImageIOHandler::Transformations(QImageIOHandler::TransformationRotate180) << false;
    QTest::newRow("6: turned right") << QImageIOHandler::Transformations(QImageIOHandler::TransformationRotate90) << false;
    QTest::newRow("8: turned left") << QImageIOHandler::Transformations(QImageIOHandler::TransformationRotate270) << false;
    QTest::newRow("6, progressive") << QImageIOHandler::Transformations(QImageIOHandler::TransformationRotate90) << true;
}

void PictureFileTest::phonePhotosAreUpright()
{
    QFETCH(QImageIOHandler::Transformations, orientation);
    QFETCH(bool, progressive);
    // A portrait photo, 30 wide and 60 high as the phone's user saw it.
    const QString path = writePhoto(dir.filePath(QTest::currentDataTag() + QStringLiteral(".jpg")), {30, 60},
                                    orientation, progressive);
    QCOMPARE(picturefile::headerSize(path), QSize(30, 60));
    const picturefile::Loaded loaded = picturefile::load(path, picturefile::kShownMaxSide);
    QVERIFY(loaded.ok());
    QCOMPARE(loaded.pixelSize, QSize(30, 60));
    QCOMPARE(loaded.image.size(), QSize(30, 60));
    QVERIFY(isRed(loaded.image.pixelColor(3, 30)));
    QVERIFY(!isRed(loaded.image.pixelColor(26, 30)));
}

// A 12-megapixel phone photo stored sideways is decoded only as large as it
// is shown, and upright.
void PictureFileTest::largeSidewaysPhotoIsDecodedSmall()
{
    const QString path = writePhoto(dir.filePath("phone.jpg"), {3000, 4000},
                                    QImageIOHandler::TransformationRotate90);
    QCOMPARE(picturefile::headerSize(path), QSize(3000, 4000));
    const picturefile::Loaded loaded = picturefile::load(path, 1000);
    QCOMPARE(loaded.pixelSize, QSize(3000, 4000));
    QCOMPARE(loaded.image.size(), QSize(750, 1000));
    QVERIFY(isRed(loaded.image.pixelColor(100, 500)));
}

// The size read from a file's first bytes is the one the decoder gives, for
// each kind of picture, for EXIF blocks in either byte order, and for files
// that cannot be followed; a cut file is never read past its end.
void PictureFileTest::headerSizeAgreesWithTheDecoder_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("expected");
    const auto withExif = [](const QByteArray &segment) { return encoded("JPG").insert(2, segment); };
    QByteArray topRowFirst = encoded("BMP");
    const qint32 negativeHeight = -20;
    topRowFirst.replace(22, 4, reinterpret_cast<const char *>(&negativeHeight), 4);   // little-endian here
    QTest::newRow("JPEG") << encoded("JPG") << QSize(40, 20);
    QTest::newRow("little-endian EXIF, turned right") << withExif(exifjpeg::orientationSegment("II", 6)) << QSize(20, 40);
    QTest::newRow("big-endian EXIF, turned left") << withExif(exifjpeg::orientationSegment("MM", 8)) << QSize(20, 40);
    QTest::newRow("upside down keeps its size") << withExif(exifjpeg::orientationSegment("II", 3)) << QSize(40, 20);
    QTest::newRow("orientation out of range") << withExif(exifjpeg::orientationSegment("MM", 9)) << QSize(40, 20);
    // Two values where the orientation has one: the decoder turns nothing.
    QByteArray twoValues = exifjpeg::orientationSegment("MM", 8);
    twoValues.replace(24, 4, QByteArray("\0\0\0\2", 4));
    QTest::newRow("orientation of two values") << withExif(twoValues) << QSize(40, 20);
    // The decoder reads the APP1 segments as one EXIF block: one of XMP
    // first, or an EXIF block without an orientation first, and it turns
    // nothing.
    const QByteArray xmp = QByteArray("\xFF\xE1\x00\x23http://ns.adobe.com/xap/1.0/\0<x/>", 37);
    QTest::newRow("orientation after XMP") << withExif(xmp + exifjpeg::orientationSegment("MM", 6)) << QSize(40, 20);
    QByteArray noOrientation = exifjpeg::orientationSegment("MM", 6);
    noOrientation.replace(18, 2, QByteArray("\0\0", 2));   // no entries
    QTest::newRow("orientation in a second EXIF block")
        << withExif(noOrientation + exifjpeg::orientationSegment("MM", 6)) << QSize(40, 20);
    QTest::newRow("segment longer than the file") << withExif(QByteArray("\xFF\xE1\xFF\xF0" "Exif", 8)) << QSize();
    QTest::newRow("cut in the markers") << withExif(exifjpeg::orientationSegment("II", 6)).left(12) << QSize();
    QTest::newRow("PNG") << encoded("PNG") << QSize(40, 20);
    QTest::newRow("BMP") << encoded("BMP") << QSize(40, 20);
    QTest::newRow("BMP stored top row first") << topRowFirst << QSize(40, 20);
    // A header length the decoder does not know as a Windows one: it reads
    // the OS/2 header's 16-bit sides, 40 by 0 here, and shows nothing.
    QByteArray otherHeader = encoded("BMP");
    otherHeader[14] = char(56);
    QTest::newRow("BMP of another header length") << otherHeader << QSize();
    QTest::newRow("GIF") << encoded("GIF") << QSize(40, 20);
    // The decoder's header reading says the first frame's size for a screen
    // over ten times as high, yet it decodes the whole screen.
    QByteArray tallScreen = encoded("GIF");
    tallScreen.replace(8, 2, QByteArray("\xB8\x0B", 2));   // 3000, little-endian
    QTest::newRow("GIF screen over ten times its frame") << tallScreen << QSize(40, 3000);
    QTest::newRow("not a picture") << QByteArray("図鑑ではありません") << QSize();
}

void PictureFileTest::headerSizeAgreesWithTheDecoder()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, expected);
    const QString path = dir.filePath(QTest::currentDataTag() + QStringLiteral(".picture"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();

    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage decoded = reader.read();
    QCOMPARE(decoded.isNull() ? QSize() : decoded.size(), expected);
    QCOMPARE(picturefile::headerSize(path), expected);
}

// Many pictures are measured on two threads; every size must land at its
// own path's place, for any number of paths.
void PictureFileTest::headerSizesKeepTheOrderOfThePaths()
{
    QStringList paths;
    QList<QSize> expected;
    for (int k = 0; k < 7; ++k) {
        const QSize size(10 + k, 30 - k);
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        paths << dir.filePath(QStringLiteral("order%1.png").arg(k));
        QVERIFY(picture.save(paths.constLast()));
        expected << size;
    }
    paths.insert(2, QString());
    expected.insert(2, QSize());
    paths.insert(5, dir.filePath(QStringLiteral("missing.jpg")));
    expected.insert(5, QSize());
    for (qsizetype count = 0; count <= paths.size(); ++count)
        QCOMPARE(picturefile::headerSizes(paths.first(count)), expected.first(count));
}

QTEST_MAIN(PictureFileTest)
#include "picture_file_test.moc"
