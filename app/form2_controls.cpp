// Builds the controls of the main window at their place (in twips): the
// start screen's with the window, the step screens' when a step screen is
// first shown, and the help panel's (in help/) when it is first needed. What
// the controls show on each screen is set by the screen set-ups.

#include "app/main_window.h"

#include "app/artwork.h"
#include "app/state_captions.h"
#include "platform/back_color.h"
#include "platform/controls.h"
#include "platform/flow_layout.h"
#include "platform/full_text_tip.h"
#include "platform/image_box.h"
#include "platform/picture_box.h"
#include "platform/scrolled_label.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>

using controls::indexed;
using controls::label;
using controls::make;
using controls::pointFont;

namespace {

constexpr int kClientHeight = 9600;

} // namespace

void Form2::createControls()
{
    // The controls keep their places; on a screen too small for the window,
    // the window scrolls them instead of leaving the screen.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("Form2Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    auto *client = new QWidget;
    client->setObjectName(QStringLiteral("Form2Client"));
    client->setAutoFillBackground(true);
    scroll->setWidget(client);
    setCentralWidget(scroll);
    m_client = client;
    createStartScreen(client);
    // The window's height stays; its width (set by ResetWindow) tells
    // whether the panel is open.
    client->setFixedHeight(twips::toPixels(kClientHeight));
}

void Form2::createStartScreen(QWidget *client)
{
    // Image1 comes first so that every later control lies above it.
    Image1 = make<ImageBox>(client, "Image1", 450, 120, 7000, 4700);
    const QImage title = artwork::titlePicture(Image1->size() * qApp->devicePixelRatio());
    Image1->setPicture(title);
    Image4 = make<ImageBox>(client, "Image4", 0, 0, 0, 0);
    Image4->setPicture(title);
    Image4->hide();
    Image5 = make<ImageBox>(client, "Image5", 0, 0, 0, 0);
    Image5->setPicture(&artwork::notFoundPicture);
    Image5->hide();

    Label25 = label(client, "Label25", {}, 120, 4950, 7560, 3000);
    colors::setBackColor(Label25, colors::kWhite);

    // The title is drawn twice, the shadow a little below and to the right.
    // The start screen keeps to the regular face: the bold one is a second
    // large font file, and loading it would slow the start noticeably.
    Label23 = label(client, "Label23", "Tavinex-3", 660, 300, 5000, 1100);
    Label23->setFont(pointFont(font(), 34));
    colors::setTextColor(Label23, QColor(40, 70, 40));
    Label12 = label(client, "Label12", "Tavinex-3", 600, 240, 5000, 1100);
    Label12->setFont(pointFont(font(), 34));
    colors::setTextColor(Label12, QColor(255, 230, 120));

    const char *captions[] = {"図鑑を作る", "図鑑に登録", "図鑑で調べる", "MORIVAN\r\n 工房へ"};
    // The pictures are drawn at the size shown, so painting needs no scaling.
    const int iconSize = 72;
    const int iconPixels = qRound(iconSize * qApp->devicePixelRatio());
    for (int i = 0; i < 4; ++i) {
        Command6[i] = make<QToolButton>(client, indexed("Command6", i), 300 + i * 1800, 5100, 1700, 2100);
        // A button shows a CR LF as a line break only without the CR.
        Command6[i]->setText(QString::fromUtf8(captions[i]).remove(u'\r'));
        QPixmap icon = QPixmap::fromImage(i < 3 ? artwork::stepIcon(i + 1, iconPixels) : artwork::logo(iconPixels));
        icon.setDevicePixelRatio(qApp->devicePixelRatio());
        Command6[i]->setIcon(icon);
        Command6[i]->setIconSize(QSize(iconSize, iconSize));
        Command6[i]->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // Flat until pointed at: drawing a raised frame this tall starts
        // the painter's helper threads, which slows the first paint.
        Command6[i]->setAutoRaise(true);
    }
    Command12 = make<QPushButton>(client, "Command12", 6300, 7350, 1200, 480);
    Command12->setText(QStringLiteral("おわる"));
    Label13 = label(client, "Label13", QStringLiteral("Tavinex-3  写真でつくる自分の図鑑　　MORIVAN 工房  2026年12月"),
                    300, 7400, 5900, 400);
    Image10 = make<ImageBox>(client, "Image10", 300, 8250, 720, 720);
    Image10->setPicture(artwork::logo(qRound(Image10->width() * qApp->devicePixelRatio())));

    // The help button shows on every screen; the hidden trigger labels are
    // the help panel's and the print view's.
    Command7 = make<QPushButton>(client, "Command7", 4920, 9000, 2295, 495);
    Label24 = make<QLabel>(client, "Label24", 0, 0, 0, 0);
    Label24->setText(QStringLiteral("Label24"));
    Label24->hide();
    Label27 = make<QLabel>(client, "Label27", 0, 0, 0, 0);
    Label27->setText(QStringLiteral("NO"));
    Label27->hide();
}

void Form2::createStepControls(QWidget *client)
{
    Label11 = label(client, "Label11", {}, 100, 3440, 3880, 1220);
    colors::setBackColor(Label11, QColor(236, 244, 236));
    Line3 = make<QFrame>(client, "Line3", 120, 3850, 3840, 30);
    Line3->setFrameShape(QFrame::HLine);
    colors::setBackColor(Line3, colors::kWhite);
    colors::setTextColor(Line3, colors::kWhite);

    List1 = make<QListWidget>(client, "List1", 4080, 120, 3480, 3000);
    List2 = make<QListWidget>(client, "List2", 0, 0, 0, 0);
    List2->hide();
    List3 = make<QListWidget>(client, "List3", 0, 0, 0, 0);
    List3->hide();
    Label18 = label(client, "Label18", {}, 4080, 3180, 3480, 1080);
    Text6 = make<QLineEdit>(client, "Text6", 4080, 4320, 2175, 375);
    Command11 = make<QPushButton>(client, "Command11", 6360, 4320, 1095, 375);
    Command11->setText(QStringLiteral("文字検索"));
    // Step 2: pictures chosen in a file dialog, for whoever cannot drag, and
    // a record to correct chosen by its number.
    AddPictures = make<QPushButton>(client, "AddPictures", 4080, 4320, 1800, 375);
    AddPictures->setText(QStringLiteral("画像を追加…"));
    GoToRecord = make<QSpinBox>(client, "GoToRecord", 6000, 4320, 1455, 375);
    GoToRecord->setPrefix(QStringLiteral("記録 "));
    GoToRecord->setRange(1, bookfile::kMaxRecords);
    // A number takes effect when it is complete: Enter, the arrows or leaving the box.
    GoToRecord->setKeyboardTracking(false);
    GoToRecord->setToolTip(QStringLiteral("番号を入れてEnterを押すと、その記録を修正できます"));
    // Step 3: the sieve as an identification key. The line under the result
    // list, the picks that can be taken back, and how search and picks match.
    SieveLine = label(client, "SieveLine", {}, 4080, 2460, 3480, 300);
    SievePicks = make<QWidget>(client, "SievePicks", 4080, 2790, 3480, 330);
    // As many rows of take-back buttons as the picks need.
    new FlowLayout(SievePicks, 4);
    LooseSearch = make<QCheckBox>(client, "LooseSearch", 4080, 3960, 3480, 300);
    LooseSearch->setText(QStringLiteral("かな・全角半角・大小文字を区別しない"));
    ItemOnly = make<QCheckBox>(client, "ItemOnly", 4320, 4780, 2520, 300);
    ItemOnly->setText(QStringLiteral("選んだ項目の中だけで絞る"));
    OneOff = make<QCheckBox>(client, "OneOff", 4320, 5080, 1560, 300);
    OneOff->setText(QStringLiteral("1つ違いも表示"));
    Compare = make<QPushButton>(client, "Compare", 5940, 5090, 880, 310);
    Compare->setText(QStringLiteral("くらべる"));
    Compare->setToolTip(QStringLiteral("一覧の記録（2件から6件）を並べて、ちがう項目をくらべます"));
    Compare->setEnabled(false);
    for (QWidget *small : std::initializer_list<QWidget *>{LooseSearch, ItemOnly, OneOff, Compare})
        small->setFont(pointFont(small->font(), 8));

    Label3 = label(client, "Label3", QStringLiteral("整理番号"), 120, 3120, 900, 300);
    Label6 = label(client, "Label6", QStringLiteral("0"), 1050, 3120, 800, 300);
    Command1 = make<QPushButton>(client, "Command1", 2100, 3060, 860, 360);
    Command1->setText(Stepping.backCaption());
    Command2 = make<QPushButton>(client, "Command2", 3060, 3060, 860, 360);
    Command2->setText(Stepping.forwardCaption());
    Label9 = label(client, "Label9", QStringLiteral("ファイル名"), 180, 3500, 900, 300);
    Text7 = make<QLineEdit>(client, "Text7", 1050, 3480, 2880, 330);
    Label7 = label(client, "Label7", {}, 1050, 3480, 2880, 330);
    Label10 = label(client, "Label10", QStringLiteral("名　　前"), 180, 3910, 900, 300);
    Text8 = make<QLineEdit>(client, "Text8", 1050, 3890, 2880, 330);
    Label8 = label(client, "Label8", {}, 1050, 3890, 2880, 330);
    Label19 = label(client, "Label19", QStringLiteral("コメント"), 180, 4300, 900, 300);
    Text4 = make<QLineEdit>(client, "Text4", 1050, 4280, 2880, 330);
    Label4 = label(client, "Label4", {}, 1050, 4280, 2880, 330);
    for (QLabel *shown : {Label7, Label8, Label4}) {
        colors::setBackColor(shown, colors::kWhite);
        shown->setIndent(2);
    }
    Label8->setFont(pointFont(font(), 11, true));
    // A comment longer than a line is scrolled in its place, never cut.
    scrolledlabel::wrap(Label4, "CommentScroll");

    Text3 = make<QLineEdit>(client, "Text3", 0, 0, 0, 0);
    Text17 = make<QLineEdit>(client, "Text17", 0, 0, 0, 0);
    Text18 = make<QLineEdit>(client, "Text18", 0, 0, 0, 0);
    for (QLineEdit *scratch : {Text3, Text17, Text18})
        scratch->hide();
    Picture1 = make<PictureBox>(client, "Picture1", 0, 0, 0, 0);
    Picture1->hide();

    Label2 = label(client, "Label2", QStringLiteral("図鑑の名前"), 120, 4800, 1100, 330);
    Text2 = make<QLineEdit>(client, "Text2", 1250, 4770, 3000, 375);
    Label22 = label(client, "Label22", QStringLiteral("緑色のテキストボックスに“項目”を入力、エンターで登録します。"),
                    4350, 4560, 2420, 840);
    // The step icons, taken from their start-screen buttons when first shown.
    const auto iconOfStep = [this](int step) {
        return [this, step] { return Command6[step]->icon().pixmap(Command6[step]->iconSize()).toImage(); };
    };
    Image6 = make<ImageBox>(client, "Image6", 6840, 4660, 720, 720);
    Image6->setPicture(iconOfStep(0));
    Image7 = make<ImageBox>(client, "Image7", 6840, 4660, 720, 720);
    Image7->setPicture(iconOfStep(1));
    Image8 = make<ImageBox>(client, "Image8", 6840, 4660, 720, 720);
    Image8->setPicture(iconOfStep(2));

    Frame1 = make<QGroupBox>(client, "Frame1", 120, 5420, 7560, 2640);
    const char *headings[] = {"大項目", "小項目", "大項目", "小項目"};
    for (int c = 0; c < 4; ++c)
        Label5[c] = label(Frame1, indexed("Label5", c), QString::fromUtf8(headings[c]),
                          (c / 2) * 3780 + (c % 2 ? 1920 : 380), 250, 1500, 280);
    for (int i = 0; i < 10; ++i) {
        const int column = (i / 5) * 3780;
        const int top = 560 + (i % 5) * 400;
        Label1[i] = label(Frame1, indexed("Label1", i), QString::number(i + 1), column + 60, top + 30, 300, 300);
        Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Text1[i] = make<QLineEdit>(Frame1, indexed("Text1", i), column + 400, top, 1480, 360);
        Combo1[i] = make<QComboBox>(Frame1, indexed("Combo1", i), column + 1920, top, 1780, 360);
        // Green, as every step screen shows them first: coloured before
        // their lists and line edits are made, the colour costs nothing.
        colors::setBackColor(Combo1[i], colors::kGreen);
    }

    Command3 = make<QPushButton>(client, "Command3", 120, 8160, 1800, 560);
    Command4 = make<QPushButton>(client, "Command4", 2040, 8160, 1800, 560);
    Command5 = make<QPushButton>(client, "Command5", 3960, 8160, 1800, 560);
    Command10 = make<QPushButton>(client, "Command10", 5880, 8160, 1680, 560);
    Command10->setText(QStringLiteral("ふるいわけ初期化"));
    Command10->hide();
    Label21 = label(client, "Label21", QStringLiteral("データ総数"), 120, 9040, 2400, 330);
    Label20 = label(client, "Label20", {}, 2600, 9040, 600, 330);
    // The keyboard reaches the help button last, as when it was made last.
    setTabOrder(Command10, Command7);

    // Names, comments, items and values longer than their boxes show whole
    // when the pointer rests on them.
    for (QWidget *box : std::initializer_list<QWidget *>{Text2, Text4, Text7, Text8, Label4, Label7, Label8})
        fulltexttip::showWhenCut(box);
    for (int i = 0; i < bookfile::kItemCount; ++i) {
        fulltexttip::showWhenCut(Text1[i]);
        fulltexttip::showWhenCut(Combo1[i]);
    }
    fulltexttip::showEntriesWhenCut(List1);
}
