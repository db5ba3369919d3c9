// What each screen shows: a row for every control that setting up a screen
// shows or hides, and for each screen whether it is shown, hidden or left as
// it is (a control that shows once a book is open on that screen). Every
// screen's set-up, the start screen's too, writes the controls from here.

#include "app/main_window.h"

#include "platform/image_box.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <array>

namespace {

enum Seen : char { S, H, K };   // shown, hidden, kept as it is

struct Row {
    QWidget *control;
    // On the start screen, Step 1, Step 2 and Step 3, in Form2::Screen's order.
    std::array<Seen, 4> on;
};

} // namespace

void Form2::showScreenControls(Screen screen)
{
    const Row rows[] = {
        // The start screen.
        {Image10, {S, H, H, H}}, {Label12, {S, H, H, H}}, {Label23, {S, H, H, H}}, {Label25, {S, H, H, H}},
        {Label13, {S, H, H, H}}, {Command12, {S, H, H, H}}, {Command6[0], {S, H, H, H}},
        {Command6[1], {S, H, H, H}}, {Command6[2], {S, H, H, H}}, {Command6[3], {S, H, H, H}},
        // What every step shows: the book's name and items, the two buttons.
        {Label2, {H, S, S, S}}, {Text2, {H, S, S, S}}, {Frame1, {H, S, S, S}},
        {Command3, {H, S, S, S}}, {Command4, {H, S, S, S}},
        // The step's picture and its instruction.
        {Image6, {H, S, H, H}}, {Label22, {H, S, H, H}}, {Image7, {H, H, S, H}}, {Image8, {H, H, H, S}},
        // The list, the record's fields and the buttons that go through the records.
        {List1, {H, H, S, S}}, {Label18, {H, H, S, S}}, {Label3, {H, H, S, S}}, {Label19, {H, H, S, S}},
        {Label9, {H, H, S, S}}, {Label10, {H, H, S, S}}, {Label11, {H, H, S, S}}, {Line3, {H, H, S, S}},
        {Label6, {H, H, S, S}}, {Label7, {H, H, S, S}}, {Label8, {H, H, S, S}},
        {Command1, {H, H, S, S}}, {Command2, {H, H, S, S}}, {Command5, {H, H, S, S}},
        // Step 2's entry boxes and the ways to add pictures.
        {Text4, {H, H, S, H}}, {Text7, {H, H, S, H}}, {Text8, {H, H, S, H}},
        {AddPictures, {H, H, S, H}}, {GoToRecord, {H, H, S, H}},
        // Step 3's comment, search, reset and count.
        {Label4, {H, H, H, S}}, {Text6, {H, H, H, S}}, {Command11, {H, H, H, S}},
        {Command10, {H, H, H, K}}, {Label20, {H, H, H, K}}, {Label21, {H, H, H, K}},
    };
    // Shown first: the focus leaves a control that hides for one that shows.
    for (const Row &row : rows)
        if (row.control && row.on[int(screen)] == S)
            row.control->show();
    for (const Row &row : rows)
        if (row.control && row.on[int(screen)] == H)
            row.control->hide();
}
