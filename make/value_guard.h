#pragma once
// Text typed or pasted into a box is kept as the file it goes into can hold
// it, at once, so what the box shows is what is written.

class QLineEdit;

// For the book file: a comma becomes the full-width comma, a pasted line
// break a space, and what a Linux input method types for 〜 − ‖ ¢ £ ¬ — the
// character CP932 holds.
void keepValueStorable(QLineEdit *edit);

// For text that only the exported page holds: the input method's forms are
// folded as in the book; commas and everything else stay.
void keepTypedFormsFolded(QLineEdit *edit);
