#pragma once
// The column of the look-up screen under the result list: the line that
// tells how many are listed (one line or more, as its text needs at the
// column's width) and the take-back buttons (one row or more). They stand on
// the hint Label18; the list takes what room they leave above them. After a
// pick the list, the line and the buttons are brought into the window's view
// when the window scrolls.

class Form2;

namespace keycolumn {

// Places List1, SieveLine and SievePicks for their present contents.
void place(Form2 &window);

// Scrolls the window so that List1, SieveLine and SievePicks are in view,
// the buttons first where not all of them fit.
void bringIntoView(Form2 &window);

} // namespace keycolumn
