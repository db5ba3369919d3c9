#pragma once
// A label whose text may be longer than its place can show: it stands in a
// frameless scroll area at the label's place, wraps its text at the
// place's width and grows downwards, so that the rest of the text is
// scrolled to. The area is shown and hidden with the label, so that
// whoever shows or hides the label need not know of it.

class QLabel;
class QScrollArea;

namespace scrolledlabel {

// Puts label, already placed, into a scroll area named name at its place.
QScrollArea *wrap(QLabel *label, const char *name);

} // namespace scrolledlabel
