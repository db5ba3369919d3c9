// Pictures as phones and browsers make them (PNG, WebP, HEIC, HEIF) taken on
// Step 2 by a drop, through 画像を追加… and by a paste: shown upright, and
// registered as an upright JPEG copy in the book's folder that the record
// names, the person told so once. A broken one is told and registers nothing.

#include "support/dialog_answerer.h"
#include "support/fixtures.h"
#include "support/phone_pictures.h"
#include "support/window_driver.h"

#include "platform/picture_box.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

using namespace testsupport;

namespace {

const QStringList kItems = classLines({"色,赤,白,"});

enum class Maker { Qt, Cwebp, HeifEnc, SidewaysHeic };

// The picture as it must look, upright, a transparent part on white.
QImage onWhite(const QImage &image)
{
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, image);
    return opaque;
}

QString label(Form2 &w, const char *name) { return control<QLabel>(&w, name)->text(); }

} // namespace

Q_DECLARE_METATYPE(Maker)

class PhonePicturesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void registeredAsUprightJpeg_data();
    void registeredAsUprightJpeg();
    void samePictureTwiceIsOneJpeg();
    void brokenPictureRegistersNothing_data();
    void brokenPictureRegistersNothing();

private:
    QString makeBook();
    // Writes the picture as its maker does; the test fails when it cannot.
    bool make(Maker maker, const QString &path, const QImage &upright);
    // Lists path on List1 of a book open on Step 2, by route.
    void take(Form2 &w, const QString &route, const QString &path);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<DialogAnswerer> dialogs;
};

void PhonePicturesTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir(dir->path()).mkpath("book"));
    QVERIFY(QDir(dir->path()).mkpath("phone"));
    dialogs = std::make_unique<DialogAnswerer>();
}

QString PhonePicturesTest::makeBook()
{
    const QString path = dir->filePath("book/鳥類図鑑.tvx");
    writeFile(path, bookBytes(kItems + QStringList{recordLine(1, "庭", "p1.jpg", "鳥1"), recordLine(2, "庭", "p2.jpg", "鳥2")}));
    return path;
}

bool PhonePicturesTest::make(Maker maker, const QString &path, const QImage &upright)
{
    QString failed;
    switch (maker) {
    case Maker::Qt: failed = upright.save(path, "PNG") ? QString() : QStringLiteral("cannot write PNG"); break;
    case Maker::Cwebp: failed = writeWebp(path, upright); break;
    case Maker::HeifEnc: failed = writeHeif(path, upright); break;
    case Maker::SidewaysHeic:
        failed = writeSidewaysHeic(path, upright);
        // Stored turned, as a phone stores it: only its rotation box turns it back.
        if (failed.isEmpty() && storedHeifSize(path) != upright.size().transposed())
            failed = QStringLiteral("the HEIC is not stored sideways");
        break;
    }
    [&] { QVERIFY2(failed.isEmpty(), qPrintable(failed)); }();
    return failed.isEmpty();
}

void PhonePicturesTest::take(Form2 &w, const QString &route, const QString &path)
{
    if (route == QLatin1String("drop")) {
        dropFiles(&w, "List1", {path});
    } else if (route == QLatin1String("dialog")) {
        dialogs->choose(path);
        click(&w, "AddPictures");
    } else {
        auto *copied = new QMimeData;
        copied->setUrls({QUrl::fromLocalFile(path)});
        QGuiApplication::clipboard()->setMimeData(copied);
        clickAt(w.List1->viewport(), w.List1->viewport()->rect().bottomLeft() - QPoint(-5, 5));
        pressKey(Qt::Key_V, Qt::ControlModifier);
    }
}

void PhonePicturesTest::registeredAsUprightJpeg_data()
{
    QTest::addColumn<Maker>("maker");
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("original");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QString>("stored");
    QTest::newRow("PNG by a drop") << Maker::Qt << "drop" << "IMG_0001.png" << false << "IMG_0001.jpg";
    QTest::newRow("PNG with a transparent half by a paste")
        << Maker::Qt << "paste" << "葉っぱ.PNG" << true << "葉っぱ.jpg";
    QTest::newRow("WebP by the dialog") << Maker::Cwebp << "dialog" << "bird.webp" << false << "bird.jpg";
    QTest::newRow("WebP in capitals by a drop") << Maker::Cwebp << "drop" << "BIRD.WEBP" << false << "BIRD.jpg";
    QTest::newRow("HEIC by the dialog") << Maker::HeifEnc << "dialog" << "IMG_0002.HEIC" << false << "IMG_0002.jpg";
    QTest::newRow("HEIC stored sideways by a drop")
        << Maker::SidewaysHeic << "drop" << "IMG_0003.HEIC" << false << "IMG_0003.jpg";
    QTest::newRow("HEIF by a paste") << Maker::HeifEnc << "paste" << "photo.heif" << false << "photo.jpg";
    // A different picture of that name in the book's folder stays.
    QTest::newRow("JPEG name taken") << Maker::HeifEnc << "drop" << "p1.heic" << false << "p1_2.jpg";
}

void PhonePicturesTest::registeredAsUprightJpeg()
{
    QFETCH(Maker, maker);
    QFETCH(QString, route);
    QFETCH(QString, original);
    QFETCH(bool, transparent);
    QFETCH(QString, stored);
    const QString bookPath = makeBook();
    writePicture(dir->filePath("book/p1.jpg"), QSize(20, 20));
    const QByteArray otherPicture = readFile(dir->filePath("book/p1.jpg"));
    const QByteArray before = readFile(bookPath);
    // A portrait photo, as a phone held upright takes it.
    const QImage upright = quarters(QSize(48, 64), transparent);
    const QString picture = dir->filePath("phone/" + original);
    if (!make(maker, picture, upright))
        return;

    Form2 w;
    w.show();
    chooseMenu(&w, "zrg");
    dialogs->choose(bookPath);
    click(&w, "Command5");
    take(w, route, picture);
    QCOMPARE(entries(w.List1), QStringList{picture});
    // Shown upright before it is registered.
    clickListEntry(&w, "List1", 0);
    QCOMPARE(w.Picture1->pixelSize(), upright.size());
    typeText(&w, "Text8", "スズメ");
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);

    const QString line = recordLine(3, "\u3000", stored, "スズメ");
    QCOMPARE(readFile(bookPath), before + "\r\n" + bookBytes({line}));
    QCOMPARE(control<QLineEdit>(&w, "Text7")->text(), stored);
    QCOMPARE(label(w, "Label18"),
             QStringLiteral("画像の登録が完了しました。（%1 は JPEG にして %2 として保存しました）").arg(original, stored));
    const QString jpeg = dir->filePath("book/" + stored);
    QVERIFY(readFile(jpeg).startsWith("\xFF\xD8\xFF"));
    // Readable by others, as a copied picture is: a book folder may be shared.
    QVERIFY(QFileInfo(jpeg).permissions().testFlag(QFileDevice::ReadOther));
    QImageReader reader(jpeg);
    QCOMPARE(reader.size(), upright.size());
    QCOMPARE(reader.transformation(), QImageIOHandler::TransformationNone);
    const double difference = meanDifference(reader.read(), onWhite(upright));
    QVERIFY2(difference < 8, qPrintable(QString::number(difference)));
    // The original stays where it was, the other picture as it was, and no
    // half-written file is left in the book's folder.
    QVERIFY(QFileInfo::exists(picture));
    QCOMPARE(readFile(dir->filePath("book/p1.jpg")), otherPicture);
    QStringList expectedFiles{"p1.jpg", "鳥類図鑑.tvx", stored};
    expectedFiles.removeDuplicates();
    expectedFiles.sort();
    QCOMPARE(QDir(dir->filePath("book")).entryList(QDir::Files | QDir::Hidden, QDir::Name), expectedFiles);
}

// Two records of one photo (two birds on it) share its JPEG, as two of one
// JPEG share that file: the copy of the second has the very bytes.
void PhonePicturesTest::samePictureTwiceIsOneJpeg()
{
    const QString bookPath = makeBook();
    const QByteArray before = readFile(bookPath);
    const QString picture = dir->filePath("phone/IMG_0007.HEIC");
    if (!make(Maker::HeifEnc, picture, quarters(QSize(64, 48))))
        return;
    Form2 w;
    w.show();
    chooseMenu(&w, "zrg");
    dialogs->choose(bookPath);
    click(&w, "Command5");
    dropFiles(&w, "List1", {picture, picture});
    for (const char *name : {"スズメ", "メジロ"}) {
        clickListEntry(&w, "List1", 0);
        typeText(&w, "Text8", name);
        click(&w, "Command3");
    }
    VERIFY_DIALOGS(*dialogs);
    QCOMPARE(readFile(bookPath), before + "\r\n"
                                     + bookBytes({recordLine(3, "\u3000", "IMG_0007.jpg", "スズメ"),
                                                  recordLine(4, "\u3000", "IMG_0007.jpg", "メジロ")}));
    QCOMPARE(QDir(dir->filePath("book")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"IMG_0007.jpg", "鳥類図鑑.tvx"}));
}

void PhonePicturesTest::brokenPictureRegistersNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("keptBytes");   // of a good HEIC; -1: text
    QTest::addColumn<bool>("brokenAfterShown");
    QTest::newRow("HEIC cut short") << "IMG_0004.HEIC" << 300 << false;
    QTest::newRow("text named .heic") << "IMG_0005.heic" << -1 << false;
    QTest::newRow("WebP cut short") << "bird.webp" << 60 << false;
    QTest::newRow("HEIC broken after it was shown") << "IMG_0006.HEIC" << 300 << true;
}

// A picture that cannot be decoded is told when clicked, as any unreadable
// picture is; one broken between showing and registering is told when
// registered. Neither book nor folder changes.
void PhonePicturesTest::brokenPictureRegistersNothing()
{
    QFETCH(QString, name);
    QFETCH(int, keptBytes);
    QFETCH(bool, brokenAfterShown);
    const QString bookPath = makeBook();
    const QString picture = dir->filePath("phone/" + name);
    const bool webp = name.endsWith(QLatin1String(".webp"));
    if (!make(webp ? Maker::Cwebp : Maker::HeifEnc, picture, quarters(QSize(64, 48))))
        return;
    const QByteArray good = readFile(picture);
    const QByteArray broken = keptBytes < 0 ? QByteArray("not a picture at all\n") : good.left(keptBytes);
    const auto before = QDir(dir->filePath("book")).entryList(QDir::Files | QDir::Hidden);
    const QByteArray bookBefore = readFile(bookPath);
    if (!brokenAfterShown)
        writeFile(picture, broken);

    Form2 w;
    w.show();
    chooseMenu(&w, "zrg");
    dialogs->choose(bookPath);
    click(&w, "Command5");
    dropFiles(&w, "List1", {picture});
    if (!brokenAfterShown)
        dialogs->press(QMessageBox::Ok);
    clickListEntry(&w, "List1", 0);
    typeText(&w, "Text8", "スズメ");
    if (brokenAfterShown)
        writeFile(picture, broken);
    dialogs->press(QMessageBox::Ok);
    click(&w, "Command3");
    VERIFY_DIALOGS(*dialogs);

    const SeenDialog &told = dialogs->seen.at(1);
    QCOMPARE(told.title, QStringLiteral("図鑑登録メッセージ"));
    QCOMPARE(told.icon, QMessageBox::Warning);
    QCOMPARE(told.text, brokenAfterShown
                            ? QStringLiteral("%1\nを JPEG にして\n%2\nに保存できませんでした。（画像として読めません）\n"
                                             "記録は登録していません。")
                                  .arg(QDir::toNativeSeparators(picture),
                                       QDir::toNativeSeparators(dir->filePath("book")))
                            : QStringLiteral("%1\n画像として読めません。この画像は登録できません。")
                                  .arg(QDir::toNativeSeparators(picture)));
    if (!brokenAfterShown)
        QCOMPARE(dialogs->seen.at(2).text, QStringLiteral("登録するものがありません"));
    QCOMPARE(readFile(bookPath), bookBefore);
    QCOMPARE(QDir(dir->filePath("book")).entryList(QDir::Files | QDir::Hidden), before);
}

QTEST_MAIN(PhonePicturesTest)
#include "phone_pictures_test.moc"
