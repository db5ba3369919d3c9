// The Step 1 screen, on which the user names a book and defines its ten
// classification items.

#include "app/main_window.h"

#include "app/state_captions.h"
#include "book/book_text.h"
#include "platform/back_color.h"
#include "platform/event_hook.h"
#include "platform/image_box.h"
#include "platform/pick_list.h"
#include "platform/twips.h"
#include "platform/value_guard.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

void Form2::ShowMakeScreen()
{
    ensureStepControls();
    placeSieveKey(false);
    Command4->setEnabled(true);
    ClearLists();
    Frame1->setTitle(QStringLiteral("分類項目作成"));
    for (QLineEdit *major : Text1)
        major->setEnabled(true);
    ShowBookFields();
    setBookToSave(true);
    Command4->setText(QStringLiteral("図鑑の修正"));
    ScreenMode = Screen::Make;
    showScreenControls(ScreenMode);
    Text2->setEnabled(true);
    Command1->setEnabled(false);
    Command2->setEnabled(false);

    setWindowTitle(QStringLiteral("Tavinex3・・・図鑑を作る(Step 1)"));
    greenItemValues();

    // The title picture stays, a little smaller, so that it ends above the
    // instruction and the name box instead of running under them.
    twips::place(Image1, 690, twips::top(Image1), 6520, 4380);
}

void Form2::connectMake()
{
    connect(Text2, &QLineEdit::textChanged, this, &Form2::Text2_Change);
    // While the box holds the placeholder, typing replaces it: it is
    // selected when the box gets the focus from the keyboard, and when a
    // click into it has placed the cursor, also a click into the box that has
    // the focus already (Step 1 opens with the focus there: it moves there as
    // the start screen's buttons hide).
    new EventHook(Text2, [name = Text2](QEvent *event) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonRelease)
            QTimer::singleShot(0, name, [name] {
                if (name->text() == captions::namePlaceholder())
                    name->selectAll();
            });
        return false;
    });
    for (int i = 0; i < bookfile::kItemCount; ++i) {
        keepTextAs(Text1[i], booktext::storableValue);
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
        // The boxes start empty, so they start green.
        Text1_Change(i);
    }
}

void Form2::makeValueBoxesEditable()
{
    if (Combo1[0]->isEditable())
        return;
    for (int i = 0; i < bookfile::kItemCount; ++i) {
        QComboBox *combo = Combo1[i];
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        keepTextAs(combo->lineEdit(), booktext::storableValue);
        keepTypingApartFromPicking(combo, [this, i](int entry) { Combo1_Click(i, entry); });
        // Keys typed into the box reach the box: it is its field's focus
        // proxy, and hands the keys on to the field without its filters.
        new EventHook(combo, [this, i](QEvent *event) {
            if (event->type() != QEvent::KeyPress)
                return false;
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
                return false;
            int keyAscii = 13;
            Combo1_KeyPress(i, keyAscii);
            return keyAscii == 0;
        });
    }
}
