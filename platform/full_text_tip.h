#pragma once
// A box too narrow for its text shows the whole text as a tooltip when the
// pointer rests on it: long item names, comments and values stay readable.
// A text that fits gets no tooltip.

class QAbstractItemView;
class QWidget;

namespace fulltexttip {

// For a QLineEdit, a QComboBox or a QLabel: its text.
void showWhenCut(QWidget *box);

// For a list: the text of the entry under the pointer.
void showEntriesWhenCut(QAbstractItemView *list);

} // namespace fulltexttip
