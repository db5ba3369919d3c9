// The gallery page 写真一覧 on the look-up screen, driven as a person does:
// the panel opened with its button, the tab clicked, a picture clicked or
// chosen with the arrow keys and Enter, and the gallery following the
// picks, the reset and the search. Each picture is one colour, so a
// thumbnail shows whose picture it is.

#include "support/dialog_answerer.h"
#include "support/fixtures.h"
#include "support/gallery_of.h"
#include "support/window_driver.h"

#include "help/gallery_model.h"
#include "platform/image_box.h"
#include "platform/picture_box.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolTip>

#include <memory>

using namespace testsupport;

namespace {

const QStringList kItems = classLines({"住んでいるところ,海辺,林の中,原っぱ,"});

struct Bird {
    const char *name;
    const char *file;   // empty: the record names no picture
    const char *place;
    QColor colour;      // invalid: the file is missing
    // The file's name on disk, when it differs from the record's in case
    // (a book made on Windows): the picture all the same.
    const char *onDisk = nullptr;
};

const Bird kBirds[] = {
    {"スズメ", "a.jpg", "林の中", QColor(200, 40, 40)},
    {"カモメ", "b.png", "海辺", QColor(40, 160, 40)},
    {"ウミネコ", "c.jpg", "海辺", QColor(40, 40, 200)},
    {"メジロ", "d.jpg", "林の中", QColor()},
    {"モズ", "", "原っぱ", QColor()},
    {"ミサゴ", "f.bmp", "海辺", QColor(220, 200, 30)},
    {"カワセミ", "G.JPG", "林の中", QColor(30, 150, 200), "g.jpg"},
};

QString fileOnDisk(const Bird &bird)
{
    return QString::fromUtf8(bird.onDisk ? bird.onDisk : bird.file);
}

QString galleryName(Form2 &w, int row)
{
    return galleryModel(&w)->index(row, 0).data(Qt::DisplayRole).toString();
}

QImage thumbnailOf(Form2 &w, int row)
{
    // As large as the gallery shows it.
    return galleryModel(&w)->index(row, 0).data(Qt::DecorationRole).value<QIcon>().pixmap(128, 128).toImage();
}

bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) < 16 && std::abs(a.green() - b.green()) < 16
           && std::abs(a.blue() - b.blue()) < 16;
}

} // namespace

class GalleryTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void aClickOnAPictureShowsItsRecord();
    void arrowKeysMoveAndEnterShows();
    void followsPicksTheResetAndTheSearch();
    void thumbnailsGoIntoTheDesktopCache();
    void aListLongerThanTheScreenComesWhole();
    void aNameShowsAsTyped();

private:
    // The book listed on the look-up screen and the gallery's tab chosen.
    void showGallery(Form2 &w);
    // Waits until every listed picture has its thumbnail, then checks that
    // the gallery shows List1 row for row, each with its own picture.
    void verifyGalleryMatchesList(Form2 &w);
    const Bird &birdNamed(const QString &name) const;

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<DialogAnswerer> dialogs;
};

void GalleryTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QStringList lines = kItems;
    int number = 0;
    for (const Bird &bird : kBirds) {
        lines << recordLine(++number, "\u3000", bird.file, bird.name, {bird.place});
        if (!bird.colour.isValid())
            continue;
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(bird.colour);
        QVERIFY(picture.save(dir->filePath(fileOnDisk(bird))));
    }
    writeFile(dir->filePath("鳥類図鑑.tvx"), bookBytes(lines));
    // A thumbnail cache of the test's own.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir->filePath("cache")));
    dialogs = std::make_unique<DialogAnswerer>();
}

void GalleryTest::showGallery(Form2 &w)
{
    w.show();
    chooseMenu(&w, "zrs");
    dialogs->choose(dir->filePath("鳥類図鑑.tvx"));
    click(&w, "Command5");
    VERIFY_DIALOGS(*dialogs);
    click(&w, "Command4");
    click(&w, "Command7");
    auto *tabs = control<QTabBar>(&w, "TabStrip1");
    QCOMPARE(tabs->tabText(4), QStringLiteral("写真一覧"));
    clickTab(&w, "TabStrip1", 4);
    QVERIFY(control<QListView>(&w, "Gallery")->isVisible());
}

const Bird &GalleryTest::birdNamed(const QString &name) const
{
    for (const Bird &bird : kBirds)
        if (QString::fromUtf8(bird.name) == name)
            return bird;
    qFatal("no bird %s", qPrintable(name));
}

void GalleryTest::verifyGalleryMatchesList(Form2 &w)
{
    QTRY_VERIFY(galleryModel(&w)->thumbnailsReady());
    QCOMPARE(galleryModel(&w)->rowCount(), w.List1->count());
    for (int row = 0; row < w.List1->count(); ++row) {
        const QString name = w.List1->item(row)->text();
        QCOMPARE(galleryName(w, row), name);
        const Bird &bird = birdNamed(name);
        const QImage thumbnail = thumbnailOf(w, row);
        // Each picture stands on the bottom of a clear square of 128
        // pixels, as large as fits with its proportions kept.
        QCOMPARE(thumbnail.size(), QSize(128, 128));
        if (bird.colour.isValid()) {
            QVERIFY2(near(thumbnail.pixelColor(64, 128 - 85), bird.colour), qPrintable(name));
            QCOMPARE(thumbnail.pixelColor(64, 128 - 86).alpha(), 0);
        } else {
            // The record view's not-found picture, made as small.
            QCOMPARE(thumbnail.pixelColor(0, 128 - 97), w.Image5->picture().pixelColor(0, 0));
            QCOMPARE(thumbnail.pixelColor(0, 128 - 98).alpha(), 0);
        }
    }
}

void GalleryTest::aClickOnAPictureShowsItsRecord()
{
    Form2 w;
    showGallery(w);
    // The missing picture and the record without one show the program's
    // not-found picture, as the record view does.
    verifyGalleryMatchesList(w);
    QCOMPARE(thumbnailOf(w, 3), thumbnailOf(w, 4));

    auto *gallery = control<QListView>(&w, "Gallery");
    clickAt(gallery->viewport(), gallery->visualRect(galleryModel(&w)->index(2, 0)).center());
    QCOMPARE(w.List1->currentRow(), 2);
    QCOMPARE(w.Label8->text(), QStringLiteral("ウミネコ"));
    QCOMPARE(w.Picture1->sourceFile(), dir->filePath("c.jpg"));
    QVERIFY(near(w.Image1->picture().pixelColor(10, 10), kBirds[2].colour));

    // The missing picture's record: the record view's not-found picture.
    clickAt(gallery->viewport(), gallery->visualRect(galleryModel(&w)->index(3, 0)).center());
    QCOMPARE(w.Label8->text(), QStringLiteral("メジロ"));
    QVERIFY(w.MissingPictureShown);
}

void GalleryTest::arrowKeysMoveAndEnterShows()
{
    Form2 w;
    showGallery(w);
    auto *gallery = control<QListView>(&w, "Gallery");
    clickAt(gallery->viewport(), gallery->visualRect(galleryModel(&w)->index(0, 0)).center());
    QCOMPARE(w.Label8->text(), QStringLiteral("スズメ"));
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Right);
    // Moving alone shows nothing yet.
    QCOMPARE(w.Label8->text(), QStringLiteral("スズメ"));
    pressKey(Qt::Key_Return);
    QCOMPARE(w.Label8->text(), QStringLiteral("ウミネコ"));
    QCOMPARE(w.List1->currentRow(), 2);
    // A name clicked in List1 is the picture chosen in the gallery.
    clickListEntry(&w, "List1", 5);
    QCOMPARE(gallery->currentIndex().row(), 5);
}

void GalleryTest::followsPicksTheResetAndTheSearch()
{
    Form2 w;
    showGallery(w);
    // At once, before the thumbnails of the whole list are in: each that
    // comes late goes where its record is now listed.
    pickEntry(&w, "Combo1(0)", 0);   // 海辺
    QCOMPARE(entries(w.List1), QStringList({"カモメ", "ウミネコ", "ミサゴ"}));
    verifyGalleryMatchesList(w);

    // A search adds to the list: カモメ is listed twice, with its picture twice.
    typeText(&w, "Text6", QStringLiteral("メ"));
    click(&w, "Command11");
    QCOMPARE(entries(w.List1), QStringList({"カモメ", "ウミネコ", "ミサゴ", "スズメ", "カモメ", "メジロ"}));
    verifyGalleryMatchesList(w);

    click(&w, "Command10");
    QCOMPARE(w.List1->count(), int(std::size(kBirds)));
    verifyGalleryMatchesList(w);
}

void GalleryTest::thumbnailsGoIntoTheDesktopCache()
{
    Form2 w;
    showGallery(w);
    QTRY_VERIFY(galleryModel(&w)->thumbnailsReady());
    // One for each picture there is, named as the desktop names them.
    const QDir normal(thumbnailcache::cacheFolder() + QStringLiteral("/normal"));
    QStringList expected;
    for (const Bird &bird : kBirds)
        if (bird.colour.isValid())
            expected << QFileInfo(thumbnailcache::thumbnailPathOf(dir->filePath(fileOnDisk(bird)),
                                                                  thumbnailcache::Size::Normal)).fileName();
    expected.sort();
    QCOMPARE(normal.entryList(QDir::Files, QDir::Name), expected);
}

void GalleryTest::aListLongerThanTheScreenComesWhole()
{
    // Far more records than the first screen shows: the rest of the list
    // comes after that screen, and scrolled to, the last show their own
    // pictures.
    constexpr int kRecords = 70;
    const auto colourOf = [](int n) { return QColor(n * 3, 250 - n * 3, (n * 53) % 256); };
    QStringList lines = kItems;
    for (int n = 0; n < kRecords; ++n) {
        const QString file = QStringLiteral("n%1.png").arg(n);
        lines << recordLine(n + 1, "\u3000", file, QStringLiteral("鳥%1").arg(n), {"原っぱ"});
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(colourOf(n));
        QVERIFY(picture.save(dir->filePath(file)));
    }
    writeFile(dir->filePath("鳥類図鑑.tvx"), bookBytes(lines));
    Form2 w;
    showGallery(w);
    QTRY_VERIFY(galleryModel(&w)->thumbnailsReady());
    QCOMPARE(galleryModel(&w)->rowCount(), kRecords);

    auto *gallery = control<QListView>(&w, "Gallery");
    clickAt(gallery->viewport(), gallery->visualRect(galleryModel(&w)->index(0, 0)).center());
    pressKey(Qt::Key_End);
    const QRect last = gallery->visualRect(galleryModel(&w)->index(kRecords - 1, 0));
    QVERIFY(gallery->viewport()->rect().contains(last));
    for (int n = 0; n < kRecords; ++n) {
        QCOMPARE(galleryName(w, n), QStringLiteral("鳥%1").arg(n));
        QVERIFY2(near(thumbnailOf(w, n).pixelColor(64, 127), colourOf(n)), qPrintable(galleryName(w, n)));
    }
}

// A name that looks like markup shows as typed, under its picture and where
// the pointer rests on it: never as rich text, which would draw a picture
// read from the file it names.
void GalleryTest::aNameShowsAsTyped()
{
    const QString name = QStringLiteral("<img src=\"a.jpg\">  <b>ス&amp;ズメ</b>");
    writeFile(dir->filePath("鳥類図鑑.tvx"), bookBytes(kItems + QStringList{recordLine(1, "\u3000", "a.jpg", name, {"林の中"})}));
    Form2 w;
    showGallery(w);
    QTRY_VERIFY(galleryModel(&w)->thumbnailsReady());
    QCOMPARE(galleryName(w, 0), name);
    // Tooltips show in the active window, as the one a person works in is.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *gallery = control<QListView>(&w, "Gallery");
    QTest::mouseMove(gallery->viewport(), gallery->visualRect(galleryModel(&w)->index(0, 0)).center());
    QTRY_VERIFY(QToolTip::isVisible());
    // The tooltip's text as Qt shows it.
    const QString tip = QToolTip::text();
    QTextDocument shown;
    if (Qt::mightBeRichText(tip))
        shown.setHtml(tip);
    else
        shown.setPlainText(tip);
    QCOMPARE(shown.toPlainText(), name);
    QToolTip::hideText();
}

QTEST_MAIN(GalleryTest)
#include "gallery_test.moc"
