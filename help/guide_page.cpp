#include "help/guide_page.h"

#include "help/help_texts.h"
#include "platform/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using controls::label;
using controls::make;
using controls::pointFont;
using controls::textLabel;

GuidePage::GuidePage(QWidget *client)
{
    Frame5 = make<QGroupBox>(client, "Frame5", 8400, 720, 7335, 8535);
    Label16 = label(Frame5, "Label16", QStringLiteral("Tavinexの使い方"), 240, 240, 6900, 420);
    Label16->setFont(pointFont(client->font(), 13, true));
    Label502 = textLabel(Frame5, "Label502", helptexts::guidePurpose(), 240, 700, 6900, 1200);
    Label503 = textLabel(Frame5, "Label503", helptexts::guideFlow(), 240, 1920, 6900, 840);
    Label504 = label(Frame5, "Label504", QStringLiteral("各機能の概要"), 240, 2780, 6900, 300);
    Text501 = make<QPlainTextEdit>(Frame5, "Text501", 240, 3120, 6900, 4800);
    Text501->setReadOnly(true);
    // The scroll bar first: the guide is laid out once, at its final width.
    Text501->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text501->setPlainText(helptexts::guide());
    Command13 = make<QPushButton>(Frame5, "Command13", 5520, 8040, 1560, 435);
    Command13->setText(QStringLiteral("文字の拡大"));
    QObject::connect(Command13, &QPushButton::clicked, Frame5, [this] { Command13_Click(); });
    // The guide waits hidden until the panel opens: its long text is laid
    // out only when it can be seen.
    Frame5->hide();
}

void GuidePage::Command13_Click()
{
    m_large = !m_large;
    Text501->setFont(pointFont(Text501->font(), m_large ? 15 : 9));
    // The caption says what the next press does.
    Command13->setText(m_large ? QStringLiteral("文字の縮小") : QStringLiteral("文字の拡大"));
}
