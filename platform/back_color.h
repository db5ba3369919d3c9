#pragma once
// Colours tell the user what to do: green boxes still need a value, white
// ones are filled, the light red button is the one to press next.

#include <QColor>
#include <QWidget>

namespace colors {

inline const QColor kGreen{0, 255, 0};
inline const QColor kWhite{255, 255, 255};
inline const QColor kNextButton{255, 128, 128};
inline const QColor kFileNameFilled{255, 192, 192};
inline const QColor kNameMissing{255, 192, 255};
// A value the person picked on the look-up screen, on its value box and on
// its take-back button alike: apart from a shown record's values (white).
inline const QColor kPicked{255, 224, 140};

// The system's button face, the colour of buttons that are not next.
QColor buttonFace();

// Sets the background of a text box, combo box, button or label.
void setBackColor(QWidget *w, const QColor &color);
QColor backColor(const QWidget *w);

// Sets the colour of a label's or a text box's text.
void setTextColor(QWidget *w, const QColor &color);

} // namespace colors
