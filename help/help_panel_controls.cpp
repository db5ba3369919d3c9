// Builds the controls of the help and extension panel: the tab strip with
// the guide, and the other four pages (the gallery's in gallery.cpp), placed
// to the right of the narrow window so that widening the window shows them.

#include "app/main_window.h"

#include "app/artwork.h"
#include "help/help_texts.h"
#include "platform/back_color.h"
#include "platform/controls.h"
#include "platform/image_box.h"
#include "platform/picture_box.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

using controls::indexed;
using controls::label;
using controls::make;
using controls::pointFont;

namespace {

// A label of help text, read from its top left.
QLabel *plainLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                   int height)
{
    QLabel *l = label(parent, name, text, left, top, width, height);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

} // namespace

void Form2::createHelpPanel(QWidget *client)
{
    TabStrip1 = make<QTabBar>(client, "TabStrip1", 8280, 120, 7575, 480);
    for (const char *tab : {"HTML書出しのHELP", "画像拡大表示と印刷", "画像処理画面", "操作ガイド", "写真一覧", "くらべる"})
        TabStrip1->addTab(QString::fromUtf8(tab));
    TabStrip1->setExpanding(true);
    // Six captions in full across the panel, without scroll arrows.
    TabStrip1->setFont(pointFont(font(), 8));
    TabStrip1->setUsesScrollButtons(false);

    // The operation guide.
    Frame5 = make<QGroupBox>(client, "Frame5", 8400, 720, 7335, 8535);
    Label16 = label(Frame5, "Label16", QStringLiteral("Tavinexの使い方"), 240, 240, 6900, 420);
    Label16->setFont(pointFont(font(), 13, true));
    Label502 = plainLabel(Frame5, "Label502", helptexts::guidePurpose(), 240, 700, 6900, 1200);
    Label503 = plainLabel(Frame5, "Label503", helptexts::guideFlow(), 240, 1920, 6900, 840);
    Label504 = label(Frame5, "Label504", QStringLiteral("各機能の概要"), 240, 2780, 6900, 300);
    Text501 = make<QPlainTextEdit>(Frame5, "Text501", 240, 3120, 6900, 4800);
    Text501->setReadOnly(true);
    // The scroll bar first: the guide is laid out once, at its final width.
    Text501->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text501->setPlainText(helptexts::guide());
    Command13 = make<QPushButton>(Frame5, "Command13", 5520, 8040, 1560, 435);
    Command13->setText(QStringLiteral("文字の拡大"));

    // The guide waits hidden until the panel opens: its long text is laid
    // out only when it can be seen.
    Frame5->hide();
    TabStrip1->setCurrentIndex(3);
}

// Each page is made hidden: it shows when its tab is chosen.

void Form2::createExportPage(QWidget *client)
{
    // The HTML export page: the sample of the page's layout, what the export
    // does, then the title, font size and browser choice.
    Frame101 = make<QGroupBox>(client, "Frame101", 8400, 600, 7335, 8535);
    Label101 = label(Frame101, "Label101", QStringLiteral("ＨＴＭＬ書き出しのヘルプ"), 240, 240, 4440, 400);
    colors::setTextColor(Label101, QColor(192, 0, 192));
    Label101->setFont(pointFont(font(), 12, true));
    Image3 = make<ImageBox>(Frame101, "Image3", 5280, 160, 1440, 720);
    Image3->setPicture(&artwork::listArrow);
    Image3->hide();
    Label401 = label(Frame101, "Label401", {}, 240, 720, 4440, 2280);
    colors::setBackColor(Label401, QColor(250, 250, 250));
    Label401->setFrameStyle(QFrame::Box | QFrame::Plain);
    for (int i = 0; i < 7; ++i) {
        Label201[i] = label(Frame101, indexed("Label201", i),
                            QStringLiteral("　　　画像") + (i == 0 ? QStringLiteral("１") : QString::number(i + 1)),
                            360 + (i % 4) * 1080, 840 + (i / 4) * 1080, 975, 975);
        colors::setBackColor(Label201[i], QColor(192, 255, 192));
        // Small enough that the caption stays on one line in its square.
        Label201[i]->setWordWrap(false);
        Label201[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Label201[i]->setFont(pointFont(font(), 7.5));
    }
    Label301 = plainLabel(Frame101, "Label301", helptexts::exportExplanation(), 240, 3120, 6855, 2160);
    Label501 = plainLabel(Frame101, "Label501", helptexts::browserNote(), 240, 5340, 6855, 560);
    colors::setTextColor(Label501, QColor(255, 128, 0));
    Label15 = label(Frame101, "Label15", QStringLiteral("HTML文書のタイトル"), 240, 6000, 4200, 300);
    Text101 = make<QLineEdit>(Frame101, "Text101", 240, 6300, 4200, 375);
    Label14 = label(Frame101, "Label14", QStringLiteral("フォントサイズ"), 4680, 6000, 2000, 300);
    Combo101 = make<QComboBox>(Frame101, "Combo101", 4680, 6300, 1200, 375);
    Combo101->setEditable(true);
    Combo101->setInsertPolicy(QComboBox::NoInsert);
    Combo101->addItems({"0", "+1", "+2", "+3", "+4"});
    Combo101->setCurrentText(QStringLiteral("+3"));
    Frame3 = make<QGroupBox>(Frame101, "Frame3", 240, 6840, 3000, 800);
    Frame3->setTitle(QStringLiteral("ブラウザ起動オプション"));
    Option1 = make<QRadioButton>(Frame3, "Option1", 240, 340, 1100, 360);
    Option1->setText(QStringLiteral("YES"));
    Option1->setChecked(true);
    Option2 = make<QRadioButton>(Frame3, "Option2", 1560, 340, 1100, 360);
    Option2->setText(QStringLiteral("NO"));
    Command101 = make<QPushButton>(Frame101, "Command101", 3480, 6960, 1920, 560);
    Command101->setText(QStringLiteral("HTML書出し"));
    Command102 = make<QPushButton>(Frame101, "Command102", 5640, 6960, 1440, 560);
    Command102->setText(QStringLiteral("取り消し"));
    colors::setBackColor(Command102, colors::kNextButton);
    Command103 = make<QPushButton>(Frame101, "Command103", 3480, 7680, 1920, 560);
    Command103->setText(QStringLiteral("PDF書出し"));
    // What the last export wrote, and where: a line to read, not a box to close.
    ExportStatus = label(Frame101, "ExportStatus", {}, 240, 8250, 6855, 270);
    colors::setTextColor(ExportStatus, QColor(0, 96, 0));
    Frame101->hide();
}

void Form2::createEnlargedPage(QWidget *client)
{
    // The enlarged picture and printing page.
    Frame2 = make<QGroupBox>(client, "Frame2", 8400, 720, 7215, 8535);
    Image2 = make<ImageBox>(Frame2, "Image2", 120, 240, 0, 0);
    Frame4 = make<QGroupBox>(Frame2, "Frame4", 120, 6860, 4900, 700);
    Frame4->setTitle(QStringLiteral("用紙方向選択"));
    Option10 = make<QRadioButton>(Frame4, "Option10", 300, 300, 1400, 340);
    Option10->setText(QStringLiteral("縦"));
    Option10->setChecked(true);
    Option11 = make<QRadioButton>(Frame4, "Option11", 1900, 300, 1400, 340);
    Option11->setText(QStringLiteral("横"));
    Command8 = make<QPushButton>(Frame2, "Command8", 5160, 6940, 1815, 560);
    Command8->setText(QStringLiteral("表示画像印刷"));
    Text5 = make<QPlainTextEdit>(Frame2, "Text5", 120, 7660, 4900, 780);
    Text5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Command9 = make<QPushButton>(Frame2, "Command9", 5160, 7680, 1815, 495);
    Command9->setText(QStringLiteral("文字拡大"));
    Frame2->hide();
}

void Form2::createImagePage(QWidget *client)
{
    Frame301 = make<QGroupBox>(client, "Frame301", 8520, 840, 7095, 8535);
    colors::setBackColor(Frame301, QColor(192, 192, 192));
    Image9 = make<ImageBox>(Frame301, "Image9", 240, 240, 3600, 2600);
    Picture2 = make<PictureBox>(Frame301, "Picture2", 0, 0, 0, 0);
    Picture2->hide();
    Picture2->setPicture(artwork::kMousePictureSize, &artwork::mousePicture);
    Image9->setPicture([this] { return Picture2->picture(); });
    Label26 = plainLabel(Frame301, "Label26", helptexts::imagePageUse(), 240, 4440, 6600, 900);
    colors::setTextColor(Label26, Qt::blue);
    Label17 = plainLabel(Frame301, "Label17", helptexts::imagePageSteps(), 240, 5460, 6600, 2940);
    Frame301->hide();
}
