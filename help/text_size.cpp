// The text size buttons of the help panel: each button's caption tells what
// its next press does, and is the only record of the current size.

#include "app/main_window.h"

#include "platform/controls.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

struct NoteStep {
    const char16_t *caption;   // the caption before the press
    double points;             // the note's size after it
    const char16_t *next;      // the caption after it
};

// The note box grows twice and shrinks twice, then starts again.
constexpr NoteStep kNoteSteps[] = {
    {u"文字拡大", 11, u"さらに拡大"},
    {u"さらに拡大", 14, u"縮小"},
    {u"縮小", 11, u"さらに縮小"},
    {u"さらに縮小", 9, u"文字拡大"},
};

const QString kGuideLarger = QStringLiteral("文字の拡大");
const QString kGuideSmaller = QStringLiteral("文字の縮小");

void setPoints(QWidget *w, double points)
{
    w->setFont(controls::pointFont(w->font(), points));
}

} // namespace

void Form2::Command9_Click()
{
    ensureHelpPanel();
    const QString caption = Command9->text();
    for (const NoteStep &step : kNoteSteps) {
        if (caption == QString::fromUtf16(step.caption)) {
            setPoints(Text5, step.points);
            Command9->setText(QString::fromUtf16(step.next));
            return;
        }
    }
}

void Form2::Command13_Click()
{
    ensureHelpPanel();
    if (Command13->text() == kGuideLarger) {
        setPoints(Text501, 15);
        Command13->setText(kGuideSmaller);
    } else {
        Command13->setText(kGuideLarger);
        setPoints(Text501, 9);
    }
}
