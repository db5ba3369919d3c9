#include "help/export_page.h"

#include "app/artwork.h"
#include "book/book_text.h"
#include "help/help_texts.h"
#include "platform/back_color.h"
#include "platform/controls.h"
#include "platform/image_box.h"
#include "platform/plain_text.h"
#include "platform/value_guard.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using controls::indexed;
using controls::label;
using controls::make;
using controls::pointFont;
using controls::textLabel;

ExportPage::ExportPage(QWidget *client)
{
    const QFont font = client->font();
    // The sample of the page's layout, what the export does, then the
    // title, font size and browser choice.
    Frame101 = make<QGroupBox>(client, "Frame101", 8400, 600, 7335, 8535);
    Label101 = label(Frame101, "Label101", QStringLiteral("ＨＴＭＬ書き出しのヘルプ"), 240, 240, 4440, 400);
    colors::setTextColor(Label101, QColor(192, 0, 192));
    Label101->setFont(pointFont(font, 12, true));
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
        Label201[i]->setFont(pointFont(font, 7.5));
    }
    Label301 = textLabel(Frame101, "Label301", helptexts::exportExplanation(), 240, 3120, 6855, 2160);
    Label501 = textLabel(Frame101, "Label501", helptexts::browserNote(), 240, 5340, 6855, 560);
    colors::setTextColor(Label501, QColor(255, 128, 0));
    Label15 = label(Frame101, "Label15", QStringLiteral("HTML文書のタイトル"), 240, 6000, 4200, 300);
    Text101 = make<QLineEdit>(Frame101, "Text101", 240, 6300, 4200, 375);
    Label14 = label(Frame101, "Label14", QStringLiteral("フォントサイズ"), 4680, 6000, 2000, 300);
    Combo101 = make<QComboBox>(Frame101, "Combo101", 4680, 6300, 1200, 375);
    Combo101->setEditable(true);
    Combo101->setInsertPolicy(QComboBox::NoInsert);
    Combo101->addItems({"0", "+1", "+2", "+3", "+4"});
    Combo101->setCurrentText(QStringLiteral("+3"));
    // The title and the font size go only into the page: commas stay, and
    // what a Linux input method types is folded as in the book.
    keepTextAs(Text101, booktext::foldTypedForms);
    keepTextAs(Combo101->lineEdit(), booktext::foldTypedForms);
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

void ExportPage::showExportStatus(const QString &kind, const QString &path)
{
    if (path.isEmpty()) {
        ExportStatus->clear();
        ExportStatus->setToolTip({});
        return;
    }
    const QString text = QStringLiteral("%1を書き出しました：%2").arg(kind, QDir::toNativeSeparators(path));
    // One line: a long path loses its middle, and the whole shows on pointing.
    ExportStatus->setText(ExportStatus->fontMetrics().elidedText(text, Qt::ElideMiddle, ExportStatus->width()));
    ExportStatus->setToolTip(plaintext::tip(text));
}
