// How well text reads on its background: the contrast ratio of two colours
// and the nearest legible colour, on the colours the program really draws
// with (its value boxes' green, white and picked colours, and Fusion's
// palette, the program's style).

#include "platform/back_color.h"
#include "platform/contrast.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

class ContrastTest : public QObject {
    Q_OBJECT
private slots:
    void ratio_data();
    void ratio();
    void quietTextOnTheBoxes_data();
    void quietTextOnTheBoxes();
    void keepsWhatReadsAlready();
};

void ContrastTest::ratio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("expected");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the same") << QColor(0, 255, 0) << QColor(0, 255, 0) << 1.0;
    // The guidelines' own examples: the lightest grey that passes on white
    // and the one just too light.
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    QTest::newRow("black on green") << QColor(Qt::black) << colors::kGreen << 15.3;
}

void ContrastTest::ratio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, expected);
    QVERIFY2(qAbs(contrast::ratio(a, b) - expected) < 0.01, qPrintable(QString::number(contrast::ratio(a, b))));
}

void ContrastTest::quietTextOnTheBoxes_data()
{
    const QPalette fusion = std::unique_ptr<QStyle>(QStyleFactory::create("Fusion"))->standardPalette();
    QTest::addColumn<QColor>("wanted");
    QTest::addColumn<QColor>("background");
    const QColor quiet = fusion.color(QPalette::Disabled, QPalette::Text);
    QTest::newRow("quiet on green") << quiet << colors::kGreen;
    QTest::newRow("quiet on white") << quiet << colors::kWhite;
    QTest::newRow("quiet on picked") << quiet << colors::kPicked;
    QTest::newRow("highlighted text on highlight")
        << fusion.color(QPalette::HighlightedText) << fusion.color(QPalette::Highlight);
}

// Fusion's quiet grey is too pale on each of the boxes' colours; the legible
// one reads, and is still quieter than black text.
void ContrastTest::quietTextOnTheBoxes()
{
    QFETCH(QColor, wanted);
    QFETCH(QColor, background);
    QVERIFY(contrast::ratio(wanted, background) < contrast::kSmallText);
    const QColor legible = contrast::legible(wanted, background);
    QVERIFY2(contrast::ratio(legible, background) >= contrast::kSmallText, qPrintable(legible.name()));
    QVERIFY2(legible != QColor(Qt::black) && legible != QColor(Qt::white), qPrintable(legible.name()));
}

void ContrastTest::keepsWhatReadsAlready()
{
    const QColor dark(0x59, 0x59, 0x59);
    QCOMPARE(contrast::legible(dark, colors::kWhite), dark);
    QCOMPARE(contrast::legible(QColor(Qt::white), QColor(Qt::black)), QColor(Qt::white));
}

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
