#pragma once
// The controls of the main window's start screen and three step screens, and
// its menus, under the names the tests and the program's design know them
// by. Form2 makes them (app/form2_controls.cpp, app/menus.cpp); which screen
// shows which is app/screen_controls.cpp. The help panel's are its pages'
// (help/help_panel.h).

#include <QList>

#include <array>

class ImageBox;
class PictureBox;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;
class QWidget;

struct WindowControls {
    // Those of the step screens are made by Form2::ensureStepControls() the
    // first time a step screen or the help panel needs them: until then these
    // pointers are null. Those the start screen shows are made with the window.
    QLineEdit *Text2 = nullptr;                       // book name
    std::array<QLineEdit *, 10> Text1{};              // major names
    std::array<QComboBox *, 10> Combo1{};             // minor values / chosen value
    std::array<QLabel *, 10> Label1{};                // item numbers
    std::array<QLabel *, 4> Label5{};                 // column headings
    QGroupBox *Frame1 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label6 = nullptr;
    QLabel *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
    QLabel *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label18 = nullptr;
    QLabel *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr, *Label22 = nullptr;
    QLabel *Label23 = nullptr, *Label25 = nullptr;
    QLineEdit *Text3 = nullptr, *Text4 = nullptr, *Text6 = nullptr, *Text7 = nullptr;
    QLineEdit *Text8 = nullptr;
    QLineEdit *Text17 = nullptr, *Text18 = nullptr;   // hidden and unused: the established window has them
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
    QPushButton *Command4 = nullptr, *Command5 = nullptr, *Command7 = nullptr;
    QPushButton *Command10 = nullptr, *Command11 = nullptr, *Command12 = nullptr;
    QPushButton *AddPictures = nullptr;               // Step 2: pictures from a file dialog
    QSpinBox *GoToRecord = nullptr;                   // Step 2: the record to correct, by number
    // Step 3: the identification key on the sieve.
    QLabel *SieveLine = nullptr;                      // listed of all, best next item, hints
    QWidget *SievePicks = nullptr;                    // holds the buttons SievePick(k)
    QList<QPushButton *> SievePick;                   // the picks since the reset, to take back
    QCheckBox *LooseSearch = nullptr;                 // kana, width and case alike in 文字検索
    QCheckBox *ItemOnly = nullptr;                    // a pick looks at its own item only
    QCheckBox *OneOff = nullptr;                      // records that miss one pick listed too
    QPushButton *Compare = nullptr;                   // the listed records side by side
    std::array<QToolButton *, 4> Command6{};          // the start screen's picture buttons
    QListWidget *List1 = nullptr;                     // visible list
    QListWidget *List2 = nullptr;                     // hidden: the record list
    QListWidget *List3 = nullptr;                     // hidden: record lines parallel to List1
    ImageBox *Image1 = nullptr;                       // the large picture area
    ImageBox *Image4 = nullptr;                       // hidden: the default picture
    ImageBox *Image5 = nullptr;                       // hidden: the not-found picture
    ImageBox *Image6 = nullptr, *Image7 = nullptr, *Image8 = nullptr;   // step icons
    ImageBox *Image10 = nullptr;                      // logo
    PictureBox *Picture1 = nullptr;                   // hidden: the picture at its own size
    QFrame *Line3 = nullptr;
    QLabel *Label24 = nullptr;                        // hidden: the heading of the running HTML export
    QLabel *Label27 = nullptr;                        // hidden: "PRINT" while printing, else "NO"

    // ---- Menus ----
    QMenu *wdo = nullptr, *menD = nullptr, *LED = nullptr, *MyPopMe = nullptr, *doing = nullptr;
    QAction *zmk = nullptr, *zrg = nullptr, *zrs = nullptr, *st = nullptr, *zcl = nullptr;
    QAction *ho = nullptr, *LEOFF = nullptr, *LEON = nullptr;
    QAction *cop = nullptr, *gh = nullptr, *gcr = nullptr;
    QAction *do1sg = nullptr, *do2st = nullptr, *do3st = nullptr, *do4st = nullptr;
    // すること → 最近使った図鑑: the books used last, RecentBook(0) the last.
    QMenu *RecentBooks = nullptr;
};
