// Tooltips show names, values and paths as typed: text that Qt would take
// for markup is given as markup that shows the text itself, in one line
// as the plain text would be; other text is given as it is.

#include "platform/plain_text.h"

#include <QTextDocument>
#include <QtTest>

class PlainTextTest : public QObject {
    Q_OBJECT
private slots:
    void tipShowsTheTextAsTyped_data();
    void tipShowsTheTextAsTyped();
};

void PlainTextTest::tipShowsTheTextAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("unchanged");   // given as it is: Qt shows it plain
    QTest::newRow("name") << "スズメ" << true;
    QTest::newRow("less than later") << "a < b" << true;
    QTest::newRow("no tag") << "<3 つ>" << true;
    QTest::newRow("picture of a device") << "<img src=/dev/zero>" << false;
    QTest::newRow("local picture") << "<img src=/home/someone/private.jpg>" << false;
    QTest::newRow("in brackets") << "「<b>太字</b>」の選択を外します" << false;
    QTest::newRow("entity") << "&lt;b&gt; と &amp;" << false;
    QTest::newRow("html") << "<html><body>x</body></html>" << false;
    QTest::newRow("blanks kept") << "<i>a  b</i>  c" << false;
    QTest::newRow("quotes") << "<a href=\"x\">'q'</a>" << false;
    QTest::newRow("two lines") << "<b>一</b>\n二" << false;
}

void PlainTextTest::tipShowsTheTextAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(bool, unchanged);
    const QString tip = plaintext::tip(typed);
    QCOMPARE(tip == typed, unchanged);
    QCOMPARE(Qt::mightBeRichText(typed), !unchanged);
    if (unchanged)
        return;
    // What a tooltip's label shows of it.
    QTextDocument shown;
    shown.setHtml(tip);
    QCOMPARE(shown.toPlainText(), typed);
    QVERIFY(!shown.toHtml().contains("<img"));
}

QTEST_MAIN(PlainTextTest)
#include "plain_text_test.moc"
