/*
 * Builds the enlarged-picture page's controls at fixed twip places, hidden until the page is
 * chosen. The only handler connected here is Command9's, which steps the note's font size through
 * kNoteSteps and relabels the button for the next step.
 */
#include "help/enlarged_page.h"

#include "platform/controls.h"
#include "platform/image_box.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <iterator>

using controls::make;

namespace {

struct NoteStep {
    const char16_t *caption;   // the caption before the press
    double points;             // the note's size after it
};

// Read in order and then from the start again: successive presses set the note to 11, 14, 11 and 9
// points, and the fifth press returns to 11.
constexpr NoteStep kNoteSteps[] = {
    {u"文字拡大", 11},
    {u"さらに拡大", 14},
    {u"縮小", 11},
    {u"さらに縮小", 9},
};
constexpr int kNoteStepCount = int(std::size(kNoteSteps));

} // namespace

EnlargedPage::EnlargedPage(QWidget *client)
{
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
    Command9->setText(QString::fromUtf16(kNoteSteps[0].caption));
    QObject::connect(Command9, &QPushButton::clicked, Frame2, [this] { Command9_Click(); });
    Frame2->hide();
}

void EnlargedPage::Command9_Click()
{
    // The current step's size is applied first, then the index advances modulo the step count, so
    // after the 9-point step it goes back to step 0.
    Text5->setFont(controls::pointFont(Text5->font(), kNoteSteps[m_noteStep].points));
    m_noteStep = (m_noteStep + 1) % kNoteStepCount;
    // The caption says what the next press does.
    Command9->setText(QString::fromUtf16(kNoteSteps[m_noteStep].caption));
}
