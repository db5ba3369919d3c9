// The size at which the image page shows a pasted picture.

#include "help/image_page_fit.h"

#include <QtTest>

class ImagePageFitTest : public QObject {
    Q_OBJECT
private slots:
    void shownSize_data();
    void shownSize();
};

// Pictures more than 2600 high are scaled to 2600 high, and those more than 3600 wide to 3600
// wide, keeping proportion: 3000×4000 becomes 1950×2600. 8000×4000 becomes 3600×1800, because at
// 2600 high it would still be 5200 wide. Smaller pictures, and a zero size, keep their own size.
void ImagePageFitTest::shownSize_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("high: 2600 high") << QSize(3000, 4000) << QSize(1950, 2600);
    QTest::newRow("exactly 2600 high") << QSize(2000, 2600) << QSize(2000, 2600);
    QTest::newRow("low: its own size") << QSize(2000, 1500) << QSize(2000, 1500);
    QTest::newRow("low and wide: 3600 wide") << QSize(7200, 1500) << QSize(3600, 750);
    QTest::newRow("high and wide: 3600 wide") << QSize(8000, 4000) << QSize(3600, 1800);
    QTest::newRow("no size") << QSize(0, 0) << QSize(0, 0);
}

void ImagePageFitTest::shownSize()
{
    QFETCH(QSize, picture);
    QTEST(imagepage::shownSize(picture.width(), picture.height()), "expected");
}

QTEST_GUILESS_MAIN(ImagePageFitTest)
#include "image_page_fit_test.moc"
