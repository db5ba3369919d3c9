// The thumbnail cache the program shares with the desktop's file managers:
// files named and described as they expect, private modes, photos upright,
// stale and foreign thumbnails, pictures that cannot be read, a cache that
// cannot be written, and many threads at once.

#include "platform/thumbnail_cache.h"
#include "tools/exif_jpeg.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

using thumbnailcache::Size;
Q_DECLARE_METATYPE(thumbnailcache::Size)

namespace {

int modeOf(const QString &path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void setModified(const QString &path, qint64 seconds)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)
        || !file.setFileTime(QDateTime::fromSecsSinceEpoch(seconds), QFileDevice::FileModificationTime))
        qFatal("cannot set the time of %s", qPrintable(path));
}

QString writeJpeg(const QString &path, QSize size, const QColor &color)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    if (!picture.save(path, "JPEG", 90))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

bool looksLike(const QColor &seen, const QColor &wanted)
{
    return qAbs(seen.red() - wanted.red()) < 40 && qAbs(seen.green() - wanted.green()) < 40
           && qAbs(seen.blue() - wanted.blue()) < 40;
}

QColor middleOf(const QImage &image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// The tEXt chunks ahead of a PNG's pixels: all that GLib reads when it
// checks a thumbnail, so a key anywhere else is lost on GNOME.
QMap<QByteArray, QByteArray> plainKeysOf(const QByteArray &png)
{
    QMap<QByteArray, QByteArray> keys;
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        const QByteArray type = png.mid(at + 4, 4);
        if (type == "IDAT")
            break;
        if (type == "tEXt") {
            const QByteArray data = png.mid(at + 8, length);
            keys.insert(data.left(data.indexOf('\0')), data.mid(data.indexOf('\0') + 1));
        }
        at += 12 + qsizetype(length);
    }
    return keys;
}

QString digestName(const QByteArray &uri)
{
    return QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex()) + ".png";
}

// Every file below folder, by its path relative to it.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

class ThumbnailCacheTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cacheFolderFollowsXdgCacheHome_data();
    void cacheFolderFollowsXdgCacheHome();
    void fileIsNamedByTheDigestOfTheUri_data();
    void fileIsNamedByTheDigestOfTheUri();
    void thumbnailCarriesTheKeysInPrivateFiles_data();
    void thumbnailCarriesTheKeysInPrivateFiles();
    void sidewaysPhotoComesOutUpright_data();
    void sidewaysPhotoComesOutUpright();
    void staleThumbnailIsMadeAgain_data();
    void staleThumbnailIsMadeAgain();
    void foreignThumbnailIsUsedWhileItsKeysMatch_data();
    void foreignThumbnailIsUsedWhileItsKeysMatch();
    void oversizedThumbnailIsNotDecoded_data();
    void oversizedThumbnailIsNotDecoded();
    void unreadablePictureIsRecordedAndNotDecodedAgain_data();
    void unreadablePictureIsRecordedAndNotDecodedAgain();
    void missingPictureLeavesNoRecord();
    void unwritableCacheStillGivesThumbnails_data();
    void unwritableCacheStillGivesThumbnails();
    void threadsAtOnceLeaveWholeFiles();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString cacheHome;
    QString thumbnails() const { return cacheHome + "/thumbnails"; }
};

// Each test has a cache of its own, as a person's first run has.
void ThumbnailCacheTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    cacheHome = dir->filePath("cache");
    QVERIFY(QDir().mkdir(cacheHome, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome));
}

// Folders a test made read-only are opened again, so that they can go, and
// files may grow again.
void ThumbnailCacheTest::cleanup()
{
    struct rlimit fileSize;
    ::getrlimit(RLIMIT_FSIZE, &fileSize);
    fileSize.rlim_cur = fileSize.rlim_max;
    ::setrlimit(RLIMIT_FSIZE, &fileSize);
    QDirIterator it(dir->path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        ::chmod(QFile::encodeName(it.next()).constData(), 0700);
    dir.reset();
}

void ThumbnailCacheTest::cacheFolderFollowsXdgCacheHome_data()
{
    QTest::addColumn<QByteArray>("xdgCacheHome");
    QTest::addColumn<QString>("expected");
    QTest::newRow("set") << QByteArray("/srv/cache of mine") << "/srv/cache of mine/thumbnails";
    QTest::newRow("empty") << QByteArray() << QDir::homePath() + "/.cache/thumbnails";
}

void ThumbnailCacheTest::cacheFolderFollowsXdgCacheHome()
{
    QFETCH(QByteArray, xdgCacheHome);
    QFETCH(QString, expected);
    qputenv("XDG_CACHE_HOME", xdgCacheHome);
    QCOMPARE(thumbnailcache::cacheFolder(), expected);
    // The example of the standard, every program's names agree on.
    QCOMPARE(thumbnailcache::uriOf("/home/jens/photos/me.png"), "file:///home/jens/photos/me.png");
    QCOMPARE(thumbnailcache::thumbnailPathOf("/home/jens/photos/me.png", Size::Large),
             expected + "/large/c6ee772d9e49320e97ec29a7eb5b1697.png");
}

// The URI is encoded as GLib encodes it, so that the file managers of GNOME
// and this program name a thumbnail alike; links are resolved.
void ThumbnailCacheTest::fileIsNamedByTheDigestOfTheUri_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("plain") << "photo.jpg" << QByteArray("photo.jpg") << false;
    QTest::newRow("Japanese with a space") << "写真 1.jpg" << QByteArray("%E5%86%99%E7%9C%9F%201.jpg") << false;
    QTest::newRow("hash and percent") << "a#b%c.jpg" << QByteArray("a%23b%25c.jpg") << false;
    QTest::newRow("punctuation") << "x;y=z[1]!&'(),@~.jpg" << QByteArray("x%3By=z%5B1%5D!&'(),@~.jpg") << false;
    QTest::newRow("through a linked folder") << "写真 1.jpg" << QByteArray("%E5%86%99%E7%9C%9F%201.jpg") << true;
}

void ThumbnailCacheTest::fileIsNamedByTheDigestOfTheUri()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, encoded);
    QFETCH(bool, throughLink);
    QVERIFY(QDir(dir->path()).mkdir("pictures"));
    const QString real = QFileInfo(dir->filePath("pictures")).canonicalFilePath();
    writeJpeg(real + '/' + name, {40, 30}, Qt::red);
    QString given = real + '/' + name;
    if (throughLink) {
        QVERIFY(QFile::link(real, dir->filePath("link")));
        given = dir->filePath("link") + '/' + name;
    }
    const QByteArray uri = QUrl::fromLocalFile(real).toEncoded() + '/' + encoded;
    QCOMPARE(thumbnailcache::uriOf(given), QString::fromLatin1(uri));
    const QString expected = thumbnails() + "/normal/" + digestName(uri);
    QCOMPARE(thumbnailcache::thumbnailPathOf(given, Size::Normal), expected);
    QVERIFY(!thumbnailcache::thumbnail(given, Size::Normal).isNull());
    QCOMPARE(filesBelow(thumbnails()), QStringList("normal/" + digestName(uri)));
    QCOMPARE(plainKeysOf(bytesOf(expected)).value("Thumb::URI"), uri);
}

// The keys of the standard, in tEXt chunks ahead of the pixels; the file
// mode 0600 and the folders 0700. A picture smaller than the size keeps its
// own.
void ThumbnailCacheTest::thumbnailCarriesTheKeysInPrivateFiles_data()
{
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<Size>("size");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("wide, normal") << QSize(300, 200) << Size::Normal << QSize(128, 85);
    QTest::newRow("wide, large") << QSize(300, 200) << Size::Large << QSize(256, 170);
    QTest::newRow("tall, large") << QSize(200, 300) << Size::Large << QSize(170, 256);
    QTest::newRow("small, normal") << QSize(100, 60) << Size::Normal << QSize(100, 60);
}

void ThumbnailCacheTest::thumbnailCarriesTheKeysInPrivateFiles()
{
    QFETCH(QSize, pictureSize);
    QFETCH(Size, size);
    QFETCH(QSize, expected);
    const QString picture = writeJpeg(dir->filePath("photo.jpg"), pictureSize, Qt::darkGreen);
    setModified(picture, 1700000123);
    const QImage made = thumbnailcache::thumbnail(picture, size);
    QCOMPARE(made.size(), expected);
    QVERIFY(looksLike(middleOf(made), Qt::darkGreen));

    const QString file = thumbnailcache::thumbnailPathOf(picture, size);
    const QByteArray png = bytesOf(file);
    QCOMPARE(QImage::fromData(png, "png").size(), expected);
    const QMap<QByteArray, QByteArray> keys = plainKeysOf(png);
    QCOMPARE(keys.value("Thumb::URI"), thumbnailcache::uriOf(picture).toLatin1());
    QCOMPARE(keys.value("Thumb::MTime"), QByteArray("1700000123"));
    QCOMPARE(keys.value("Thumb::Size"), QByteArray::number(QFileInfo(picture).size()));
    QVERIFY(keys.value("Software").startsWith("Tavinex-3"));
    QCOMPARE(modeOf(file), 0600);
    QCOMPARE(modeOf(thumbnails()), 0700);
    QCOMPARE(modeOf(QFileInfo(file).path()), 0700);

    const QImage cached = thumbnailcache::cachedThumbnail(picture, size);
    QCOMPARE(cached.size(), expected);
    QVERIFY(looksLike(middleOf(cached), Qt::darkGreen));
}

// A phone photo is stored as the sensor took it, with an EXIF orientation
// that turns it upright; its thumbnail is upright: red on the left.
void ThumbnailCacheTest::sidewaysPhotoComesOutUpright_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("storedTurn");
    QTest::newRow("a quarter right") << 6 << -90;
    QTest::newRow("a quarter left") << 8 << 90;
    QTest::newRow("upside down") << 3 << 180;
}

void ThumbnailCacheTest::sidewaysPhotoComesOutUpright()
{
    QFETCH(int, orientation);
    QFETCH(int, storedTurn);
    QImage upright(1200, 1600, QImage::Format_RGB32);
    upright.fill(Qt::blue);
    QPainter(&upright).fillRect(0, 0, 600, 1600, Qt::red);
    const QString photo = dir->filePath("phone.jpg");
    QVERIFY(exifjpeg::write(upright.transformed(QTransform().rotate(storedTurn)), quint16(orientation), photo));

    const QImage made = thumbnailcache::thumbnail(photo, Size::Large);
    QCOMPARE(made.size(), QSize(192, 256));
    QVERIFY(looksLike(made.pixelColor(20, 128), Qt::red));
    QVERIFY(looksLike(made.pixelColor(172, 128), Qt::blue));
    QCOMPARE(QImage(thumbnailcache::thumbnailPathOf(photo, Size::Large)).pixelColor(20, 128), made.pixelColor(20, 128));
}

// A thumbnail counts while its time and size are the picture's.
void ThumbnailCacheTest::staleThumbnailIsMadeAgain_data()
{
    QTest::addColumn<QSize>("newSize");
    QTest::addColumn<qint64>("later");
    QTest::newRow("saved later") << QSize(60, 40) << qint64(100);
    QTest::newRow("same second, other length") << QSize(90, 60) << qint64(0);
}

void ThumbnailCacheTest::staleThumbnailIsMadeAgain()
{
    QFETCH(QSize, newSize);
    QFETCH(qint64, later);
    const qint64 first = 1600000000;
    const QString picture = writeJpeg(dir->filePath("photo.jpg"), {60, 40}, Qt::red);
    setModified(picture, first);
    QVERIFY(looksLike(middleOf(thumbnailcache::thumbnail(picture, Size::Normal)), Qt::red));
    const qint64 firstLength = QFileInfo(picture).size();

    writeJpeg(picture, newSize, Qt::blue);
    setModified(picture, first + later);
    QVERIFY(later != 0 || QFileInfo(picture).size() != firstLength);
    QVERIFY(thumbnailcache::cachedThumbnail(picture, Size::Normal).isNull());

    const QImage made = thumbnailcache::thumbnail(picture, Size::Normal);
    QCOMPARE(made.size(), newSize);
    QVERIFY(looksLike(middleOf(made), Qt::blue));
    const QMap<QByteArray, QByteArray> keys = plainKeysOf(bytesOf(thumbnailcache::thumbnailPathOf(picture, Size::Normal)));
    QCOMPARE(keys.value("Thumb::MTime"), QByteArray::number(first + later));
    QCOMPARE(keys.value("Thumb::Size"), QByteArray::number(QFileInfo(picture).size()));
    QVERIFY(looksLike(middleOf(thumbnailcache::cachedThumbnail(picture, Size::Normal)), Qt::blue));
}

// A file manager built on Qt writes the keys through QImage, the long URI
// in a compressed chunk. Its thumbnail is used as it is while the keys
// match (the size key is optional), and replaced when they do not.
void ThumbnailCacheTest::foreignThumbnailIsUsedWhileItsKeysMatch_data()
{
    QTest::addColumn<bool>("withLength");
    QTest::addColumn<qint64>("timeOff");
    QTest::addColumn<bool>("used");
    QTest::newRow("all keys") << true << qint64(0) << true;
    QTest::newRow("no size key") << false << qint64(0) << true;
    QTest::newRow("an older time") << true << qint64(-1) << false;
}

void ThumbnailCacheTest::foreignThumbnailIsUsedWhileItsKeysMatch()
{
    QFETCH(bool, withLength);
    QFETCH(qint64, timeOff);
    QFETCH(bool, used);
    const QString picture = writeJpeg(dir->filePath("photo.jpg"), {300, 200}, Qt::red);
    setModified(picture, 1650000000);
    QImage foreign(100, 75, QImage::Format_RGB32);
    foreign.fill(Qt::green);
    foreign.setText("Thumb::URI", thumbnailcache::uriOf(picture));
    foreign.setText("Thumb::MTime", QString::number(1650000000 + timeOff));
    if (withLength)
        foreign.setText("Thumb::Size", QString::number(QFileInfo(picture).size()));
    foreign.setText("Software", "a file manager");
    const QString file = thumbnailcache::thumbnailPathOf(picture, Size::Large);
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QVERIFY(foreign.save(file, "png"));
    const QByteArray before = bytesOf(file);

    const QImage got = thumbnailcache::thumbnail(picture, Size::Large);
    if (used) {
        QCOMPARE(got.size(), QSize(100, 75));
        QVERIFY(looksLike(middleOf(got), Qt::green));
        QCOMPARE(bytesOf(file), before);
    } else {
        QCOMPARE(got.size(), QSize(256, 170));
        QVERIFY(looksLike(middleOf(got), Qt::red));
        QCOMPARE(plainKeysOf(bytesOf(file)).value("Thumb::MTime"), QByteArray("1650000000"));
    }
}

// A PNG in the cache with the right keys but larger than its folder's size
// is no thumbnail of the standard: one planted there (a book's folder may
// come with a cache) would take seconds and a quarter of a gigabyte to
// decode. It is passed over as if absent, and a thumbnail is made anew.
// The same holds for a record of a failure, which is one pixel.
void ThumbnailCacheTest::oversizedThumbnailIsNotDecoded_data()
{
    QTest::addColumn<Size>("size");
    QTest::addColumn<bool>("failureRecord");
    QTest::addColumn<QSize>("planted");
    QTest::addColumn<bool>("used");
    QTest::newRow("normal of its size") << Size::Normal << false << QSize(128, 85) << true;
    QTest::newRow("normal a pixel too wide") << Size::Normal << false << QSize(129, 85) << false;
    QTest::newRow("normal a pixel too high") << Size::Normal << false << QSize(85, 129) << false;
    QTest::newRow("large of its size") << Size::Large << false << QSize(256, 170) << true;
    QTest::newRow("large of 5000 square") << Size::Large << false << QSize(5000, 5000) << false;
    QTest::newRow("failure record of 5000 square") << Size::Normal << true << QSize(5000, 5000) << false;
}

void ThumbnailCacheTest::oversizedThumbnailIsNotDecoded()
{
    QFETCH(Size, size);
    QFETCH(bool, failureRecord);
    QFETCH(QSize, planted);
    QFETCH(bool, used);
    const QString picture = writeJpeg(dir->filePath("photo.jpg"), {300, 200}, Qt::red);
    setModified(picture, 1650000000);
    QImage foreign(planted, QImage::Format_RGB32);
    foreign.fill(Qt::green);
    foreign.setText("Thumb::URI", thumbnailcache::uriOf(picture));
    foreign.setText("Thumb::MTime", "1650000000");
    const QString name = QFileInfo(thumbnailcache::thumbnailPathOf(picture, size)).fileName();
    const QString file = failureRecord ? thumbnails() + "/fail/tavinex3/" + name : thumbnailcache::thumbnailPathOf(picture, size);
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QVERIFY(foreign.save(file, "png"));

    const QImage got = thumbnailcache::thumbnail(picture, size);
    QVERIFY(!got.isNull());
    if (used) {
        QCOMPARE(got.size(), planted);
        QVERIFY(looksLike(middleOf(got), Qt::green));
        QCOMPARE(thumbnailcache::cachedThumbnail(picture, size).size(), planted);
        return;
    }
    // Made from the picture, and the planted file replaced by it.
    const int side = thumbnailcache::pixels(size);
    QCOMPARE(got.size(), QSize(300, 200).scaled(side, side, Qt::KeepAspectRatio));
    QVERIFY(looksLike(middleOf(got), Qt::red));
    const QImage stored(thumbnailcache::thumbnailPathOf(picture, size));
    QCOMPARE(stored.size(), got.size());
    QCOMPARE(thumbnailcache::cachedThumbnail(picture, size).size(), got.size());
}

// A file that is no picture is recorded in the program's own folder of
// failures, with the keys of the standard, and is not decoded again while it
// keeps its time: even a picture put there at the same second is not looked
// at. Once the file changes it is tried again and the record goes.
void ThumbnailCacheTest::unreadablePictureIsRecordedAndNotDecodedAgain_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImage whole(64, 64, QImage::Format_RGB32);
    whole.fill(Qt::gray);
    whole.save(&buffer, "JPEG");
    QTest::newRow("text") << QByteArray("a shopping list, not a picture\n");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("JPEG cut in its header") << jpeg.left(100);
}

void ThumbnailCacheTest::unreadablePictureIsRecordedAndNotDecodedAgain()
{
    QFETCH(QByteArray, bytes);
    const QString picture = dir->filePath("photo.jpg");
    {
        QFile file(picture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    setModified(picture, 1500000000);
    QVERIFY(thumbnailcache::thumbnail(picture, Size::Normal).isNull());

    const QByteArray uri = thumbnailcache::uriOf(picture).toLatin1();
    const QString record = thumbnails() + "/fail/tavinex3/" + digestName(uri);
    QCOMPARE(filesBelow(thumbnails()), QStringList("fail/tavinex3/" + digestName(uri)));
    QCOMPARE(QImage(record).size(), QSize(1, 1));
    const QMap<QByteArray, QByteArray> keys = plainKeysOf(bytesOf(record));
    QCOMPARE(keys.value("Thumb::URI"), uri);
    QCOMPARE(keys.value("Thumb::MTime"), QByteArray("1500000000"));
    QCOMPARE(modeOf(record), 0600);
    QCOMPARE(modeOf(thumbnails() + "/fail"), 0700);
    QCOMPARE(modeOf(thumbnails() + "/fail/tavinex3"), 0700);

    writeJpeg(picture, {40, 30}, Qt::red);
    setModified(picture, 1500000000);
    QVERIFY(thumbnailcache::thumbnail(picture, Size::Large).isNull());

    setModified(picture, 1500000001);
    QCOMPARE(thumbnailcache::thumbnail(picture, Size::Large).size(), QSize(40, 30));
    QCOMPARE(filesBelow(thumbnails()), QStringList("large/" + digestName(uri)));
}

// There is nothing to record of a file that is not there, nor of a folder.
void ThumbnailCacheTest::missingPictureLeavesNoRecord()
{
    for (const QString &path : {dir->filePath("gone.jpg"), dir->path()}) {
        QVERIFY(thumbnailcache::thumbnail(path, Size::Normal).isNull());
        QVERIFY(thumbnailcache::cachedThumbnail(path, Size::Normal).isNull());
    }
    QVERIFY(!QFileInfo::exists(thumbnails()));
}

// A cache that cannot be written only keeps nothing: the thumbnail still
// comes, and nothing is said about it.
void ThumbnailCacheTest::unwritableCacheStillGivesThumbnails_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::newRow("read-only cache home") << "home";
    QTest::newRow("read-only thumbnail folders") << "folders";
    QTest::newRow("cache home is a file") << "file";
    QTest::newRow("no room for a file") << "full";
}

void ThumbnailCacheTest::unwritableCacheStillGivesThumbnails()
{
    QFETCH(QString, blocked);
    const QString picture = writeJpeg(dir->filePath("photo.jpg"), {300, 200}, Qt::red);
    const QString notPicture = dir->filePath("list.jpg");
    QVERIFY(QFile(notPicture).open(QIODevice::WriteOnly));
    QStringList left;
    if (blocked == "home") {
        QVERIFY(QFile::setPermissions(cacheHome, QFile::ReadOwner | QFile::ExeOwner));
    } else if (blocked == "folders") {
        for (const char *folder : {"/normal", "/fail/tavinex3", "/fail", ""}) {
            QVERIFY(QDir().mkpath(thumbnails() + folder));
            QVERIFY(QFile::setPermissions(thumbnails() + folder, QFile::ReadOwner | QFile::ExeOwner));
        }
    } else if (blocked == "full") {
        // Past 64 bytes a write fails as on a full disk (EFBIG, not a signal).
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit fileSize;
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &fileSize), 0);
        fileSize.rlim_cur = 64;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &fileSize), 0);
    } else {
        QVERIFY(QFile(cacheHome + "/cache").open(QIODevice::WriteOnly));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome + "/cache"));
        left << "cache";
    }
    QTest::failOnWarning(QRegularExpression("."));

    const QImage made = thumbnailcache::thumbnail(picture, Size::Normal);
    QCOMPARE(made.size(), QSize(128, 85));
    QVERIFY(looksLike(middleOf(made), Qt::red));
    QVERIFY(thumbnailcache::thumbnail(notPicture, Size::Normal).isNull());
    QVERIFY(thumbnailcache::cachedThumbnail(picture, Size::Normal).isNull());
    QCOMPARE(filesBelow(cacheHome), left);
}

// Threads of a pool ask for the same and different pictures in both sizes
// while thumbnails are removed and made again under them, and other threads
// read the files all the while: every answer is the right picture, every
// file read is whole, and no temporary file stays.
void ThumbnailCacheTest::threadsAtOnceLeaveWholeFiles()
{
    const QList<QColor> colors = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    QStringList pictures;
    QStringList files;
    for (int k = 0; k < colors.size(); ++k) {
        pictures << writeJpeg(dir->filePath(QString("photo %1.jpg").arg(k)), {400, 300}, colors.at(k));
        files << thumbnailcache::thumbnailPathOf(pictures.last(), Size::Normal)
              << thumbnailcache::thumbnailPathOf(pictures.last(), Size::Large);
    }

    std::mutex guard;
    QStringList problems;
    const auto note = [&](const QString &problem) {
        const std::lock_guard<std::mutex> lock(guard);
        problems << problem;
    };
    std::atomic<int> working{0};
    const auto ask = [&](int thread) {
        for (int round = 0; round < 40; ++round) {
            const int k = (thread + round) % int(pictures.size());
            const Size size = (round / 4) % 2 ? Size::Large : Size::Normal;
            if (round % 3 == thread % 3)
                QFile::remove(thumbnailcache::thumbnailPathOf(pictures.at(k), size));
            const QImage made = thumbnailcache::thumbnail(pictures.at(k), size);
            if (made.width() != thumbnailcache::pixels(size) || !looksLike(middleOf(made), colors.at(k)))
                note(QString("thread %1, round %2: a wrong thumbnail").arg(thread).arg(round));
        }
        --working;
    };
    const auto read = [&] {
        while (working > 0) {
            for (const QString &path : files) {
                QFile file(path);
                if (!file.open(QIODevice::ReadOnly))
                    continue;   // not made yet, or removed just now
                const QImage png = QImage::fromData(file.readAll(), "png");
                if (png.isNull() || !png.text("Thumb::URI").startsWith("file:///"))
                    note("a torn file: " + path);
            }
        }
    };
    std::vector<std::thread> threads;
    working = 4;
    for (int thread = 0; thread < 4; ++thread)
        threads.emplace_back(ask, thread);
    for (int thread = 0; thread < 2; ++thread)
        threads.emplace_back(read);
    for (std::thread &thread : threads)
        thread.join();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));

    const QRegularExpression digestPng("^(normal|large)/[0-9a-f]{32}\\.png$");
    for (const QString &file : filesBelow(thumbnails()))
        QVERIFY2(digestPng.match(file).hasMatch(), qPrintable(file));
}

QTEST_GUILESS_MAIN(ThumbnailCacheTest)
#include "thumbnail_cache_test.moc"
