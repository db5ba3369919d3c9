#pragma once
// An editable combo box in which typing is never picking. Qt reports as
// "activated" not only a pick from the drop-down list but also Enter or
// leaving the field while its text matches an entry (ignoring case while it
// has its completer), and a turn of the mouse wheel; its completer also
// completes typed text into an entry. Here the typed text stays exactly as
// typed, the wheel does nothing on the closed box, and picked runs only for
// an entry chosen in the open list, with the mouse or with keys inside the
// list.

#include <functional>

class QComboBox;

void keepTypingApartFromPicking(QComboBox *combo, std::function<void(int entry)> picked);
