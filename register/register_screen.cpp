// The Step 2 screen, on which dropped images become records of the open
// book, and the connections of its controls.

#include "app/main_window.h"

#include "app/state_captions.h"
#include "book/book_text.h"
#include "platform/back_color.h"
#include "platform/event_hook.h"
#include "platform/image_box.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "platform/value_guard.h"
#include "register/dropped_files.h"
#include "register/register_step.h"

#include <QComboBox>
#include <QDropEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSysInfo>
#include <QMimeData>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

// RegisterStep is created only on the first visit and reused after that. Each visit, setUp empties
// its entry and writes that empty state into the form.
void Form2::ShowRegisterScreen()
{
    ensureStepControls();
    Command4->setEnabled(false);
    setShownRecord(0);
    placeSieveKey(false);
    ClearLists();
    Frame1->setTitle(QStringLiteral("分類項目登録"));
    for (QLineEdit *major : Text1)
        major->setEnabled(false);
    ShowBookFields();
    // The drag handlers and List1_OLEDragDrop check this mode, so files are accepted only after it
    // is set.
    ScreenMode = Screen::Register;
    showScreenControls(ScreenMode);
    if (!registerStep)
        registerStep = new RegisterStep(*this, book);

    Command1->setEnabled(true);
    Command2->setEnabled(true);
    registerStep->setUp();
    Command4->setText(QStringLiteral("キャンセル"));
    setBookButton(false);
    Text2->setEnabled(false);
    // The entry boxes lie above the display labels at their places.
    for (QWidget *entry : std::initializer_list<QWidget *>{Text4, Text7, Text8})
        entry->raise();
    Text7->setEnabled(true);
    Text8->setEnabled(true);
    for (QWidget *box : std::initializer_list<QWidget *>{Text2, Text4, Text7, Text8})
        colors::setBackColor(box, colors::kGreen);
    QFont listFont = List1->font();
    listFont.setPointSize(9);
    List1->setFont(listFont);

    // Image1 keeps its top but returns to the 3800×2900 size that recordPicture gives a picture of
    // unknown size.
    twips::place(Image1, 120, twips::top(Image1), 3800, 2900);
    setWindowTitle(QStringLiteral("Tavinex3・・・図鑑に登録(Step 2)"));
    greenItemValues();
    Label18->setText(QStringLiteral("上のリストの枠内に画像をドラッグ＆ドロップしてください。"));
}

void Form2::connectRegister()
{
    connect(Picture1, &PictureBox::pictureChanged, this, &Form2::Picture1_Change);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    connect(AddPictures, &QPushButton::clicked, this, &Form2::AddPictures_Click);
    connect(GoToRecord, &QSpinBox::valueChanged, this, &Form2::GoToRecord_Change);
    connect(List1, &QListWidget::clicked, this, [this](const QModelIndex &index) { List1_Click(index.row()); });
    // These boxes are held to booktext::storableValue, the same form RegisterStep keeps for typed
    // text.
    for (QLineEdit *box : {Text4, Text7, Text8})
        keepTextAs(box, booktext::storableValue);
    connect(Text4, &QLineEdit::textChanged, this, &Form2::Text4_Change);
    connect(Text7, &QLineEdit::textChanged, this, &Form2::Text7_Change);
    connect(Text8, &QLineEdit::textChanged, this, &Form2::Text8_Change);

    // Files dragged from a file manager arrive as a text/uri-list.
    List1->viewport()->setAcceptDrops(true);
    new EventHook(List1->viewport(), [this](QEvent *event) {
        switch (event->type()) {
        // DragEnter and DragMove are accepted only on the Register screen. On any other screen,
        // ignore() lets Qt refuse the drop.
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *drag = static_cast<QDropEvent *>(event);
            if (ScreenMode == Screen::Register)
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            // The drop is accepted without checking the screen, because List1_OLEDragDrop itself
            // returns early off the Register screen.
            drop->acceptProposedAction();
            List1_OLEDragDrop(droppedfiles::localFiles(drop->mimeData()->urls(), QSysInfo::machineHostName()));
            return true;
        }
        default:
            return false;
        }
    });
    // Files copied in a file manager can be pasted where they would be dropped.
    new EventHook(List1, [this](QEvent *event) {
        // Only a key press matching the platform's Paste shortcut, such as Ctrl+V, calls
        // List1_Paste.
        if (event->type() != QEvent::KeyPress || !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste))
            return false;
        List1_Paste();
        return true;
    });
}
