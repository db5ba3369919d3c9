// Takes the README's pictures of the real window on each screen:
// `screenshot SAMPLEFOLDER OUTDIR`. Run under an X server (tools/screenshots.sh
// starts Xvfb); the window is driven as a user drives it, on the sample book.

#include "app/main_window.h"
#include "app/program_look.h"
#include "support/gallery_of.h"
#include "support/dialog_answerer.h"
#include "support/window_driver.h"

#include <QApplication>
#include <QDir>
#include <QScreen>

using namespace testsupport;

namespace {

// What the X server shows where the window is and where an open list is,
// after every pending paint.
void shoot(Form2 &window, const QString &path)
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(100);
    }
    QRect area = window.geometry();
    // An open list reaching past the window's edge is shown whole.
    if (const QWidget *popup = QApplication::activePopupWidget())
        area = area.united(popup->geometry());
    const QPixmap shot = window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    if (shot.isNull() || !shot.save(path))
        qFatal("cannot save %s", qPrintable(path));
}

// The book is opened afresh on each screen, as the user does it.
void openBook(Form2 &window, DialogAnswerer &dialogs, const QString &book, const char *button)
{
    dialogs.choose(book);
    click(&window, QString::fromLatin1(button));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    applyProgramLook();
    if (argc < 3)
        qFatal("usage: screenshot SAMPLEFOLDER OUTDIR");
    const QDir samples(QString::fromLocal8Bit(argv[1]));
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const QString book = samples.filePath(QStringLiteral("鳥類図鑑.tvx"));

    DialogAnswerer dialogs;
    Form2 window;
    window.move(0, 0);
    window.show();
    shoot(window, out.filePath(QStringLiteral("start.png")));

    chooseMenu(&window, QStringLiteral("zmk"));
    openBook(window, dialogs, book, "Command4");
    shoot(window, out.filePath(QStringLiteral("step1.png")));
    window.DirtyFlag = false;   // nothing was changed; leave without the question

    chooseMenu(&window, QStringLiteral("zrg"));
    openBook(window, dialogs, book, "Command5");
    dropFiles(&window, QStringLiteral("List1"), {samples.filePath(QStringLiteral("kawasemi.jpg"))});
    clickListEntry(&window, QStringLiteral("List1"), 0);
    shoot(window, out.filePath(QStringLiteral("step2.png")));
    window.DirtyFlag = false;   // the picture is only looked at, not registered

    chooseMenu(&window, QStringLiteral("zrs"));
    openBook(window, dialogs, book, "Command5");
    pickEntry(&window, QStringLiteral("Combo1(0)"), 0);   // 住んでいるところ → 海辺
    clickListEntry(&window, QStringLiteral("List1"), 0);
    // The list of 大きさ open, each value with how many of the seashore birds it keeps.
    click(&window, QStringLiteral("Combo1(1)"));
    pressKey(Qt::Key_F4);
    shoot(window, out.filePath(QStringLiteral("step3.png")));
    pressKey(Qt::Key_Escape);

    // The key: a small bird of the forest, three picks with their buttons
    // and the line under the list, and the list of 色 open with how many
    // each value keeps.
    click(&window, QStringLiteral("Command10"));   // ふるいわけ初期化
    pickEntry(&window, QStringLiteral("Combo1(0)"), 2);   // 住んでいるところ → 林の中
    pickEntry(&window, QStringLiteral("Combo1(1)"), 0);   // 大きさ → スズメくらい
    pickEntry(&window, QStringLiteral("Combo1(5)"), 0);   // 食べもの → 虫
    click(&window, QStringLiteral("Combo1(2)"));
    pressKey(Qt::Key_F4);
    shoot(window, out.filePath(QStringLiteral("key.png")));
    pressKey(Qt::Key_Escape);

    click(&window, QStringLiteral("Command7"));
    shoot(window, out.filePath(QStringLiteral("help.png")));

    // The gallery beside the sieve: the seashore birds' pictures.
    clickTab(&window, QStringLiteral("TabStrip1"), 4);
    if (!QTest::qWaitFor([&window] { return galleryModel(&window)->thumbnailsReady(); }, 10000))
        qFatal("the gallery's thumbnails did not come");
    shoot(window, out.filePath(QStringLiteral("gallery.png")));

    // Every record as a booklet PDF, from the export page; screenshots.sh
    // turns its first page into a picture.
    click(&window, QStringLiteral("Command4"));   // 全ての画像の表示
    clickTab(&window, QStringLiteral("TabStrip1"), 0);
    dialogs.choose(out.filePath(QStringLiteral("booklet.pdf")));
    click(&window, QStringLiteral("Command103"));

    if (!dialogs.allAnswered())
        qFatal("%s", qPrintable(dialogs.report()));
    return 0;
}
