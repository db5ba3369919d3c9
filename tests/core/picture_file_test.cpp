// Pictures as phones store them: sideways, with an EXIF orientation, and
// progressive JPEG. They are measured and shown upright.

#include "platform/picture_file.h"

#include <QImageWriter>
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
    const QImage image = upright.transformed(QTransform().rotate(-clockwise));
    QImageWriter writer(path, "jpeg");
    writer.setTransformation(orientation);
    writer.setProgressiveScanWrite(progressive);
    writer.setQuality(95);
    if (!writer.write(image))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

bool isRed(QColor c) { return c.red() > 200 && c.blue() < 80; }

} // namespace

class PictureFileTest : public QObject {
    Q_OBJECT
private slots:
    void phonePhotosAreUpright_data();
    void phonePhotosAreUpright();
    void largeSidewaysPhotoIsDecodedSmall();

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
    const picturefile::Loaded loaded = picturefile::load(path);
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

QTEST_MAIN(PictureFileTest)
#include "picture_file_test.moc"
