// The set-up of the Step 3 screen, on which the records of an open book are
// listed, narrowed down, searched and shown.

#include "app/main_window.h"

#include "app/state_captions.h"
#include "book/book_text.h"
#include "platform/back_color.h"
#include "platform/count_delegate.h"
#include "platform/mark_delegate.h"
#include "platform/event_hook.h"
#include "platform/image_box.h"
#include "platform/twips.h"
#include "platform/value_guard.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

void Form2::ShowLookUpScreen()
{
    ensureStepControls();
    Text4->clear();
    Text7->clear();
    Text8->clear();
    Command4->setEnabled(true);
    setShownRecord(0);
    ClearLists();
    placeSieveKey(true);
    Frame1->setTitle(QStringLiteral("分類項目選択"));
    for (int i = 0; i < bookfile::kItemCount; ++i) {
        Text1[i]->setEnabled(false);
        Combo1[i]->setEditText(QString());
    }
    ShowBookFields();
    ScreenMode = Screen::LookUp;
    showScreenControls(ScreenMode);

    Command1->setEnabled(false);
    Command2->setEnabled(false);
    Command3->setText(QStringLiteral("表示画像印刷"));
    Command4->setText(QStringLiteral("全ての画像の表示"));
    Text2->setEnabled(false);
    setBookButton(false);

    QFont listFont = List1->font();
    listFont.setPointSize(14);
    List1->setFont(listFont);
    twips::place(Image1, 120, twips::top(Image1), 3800, 2900);
    setWindowTitle(QStringLiteral("Tavinex3・・・図鑑で調べる(Step 3)"));
    greenItemValues();
    Label18->setText(QStringLiteral("リストに表示される項目をクリックすると、登録画像が表示されます。'*'で全画像を表示。"));
}

void Form2::connectLookUp()
{
    connect(Command10, &QPushButton::clicked, this, &Form2::Command10_Click);
    connect(Command11, &QPushButton::clicked, this, &Form2::Command11_Click);
    connect(Compare, &QPushButton::clicked, this, &Form2::Compare_Click);
    List1->setItemDelegate(new markdelegate::MarkDelegate(List1));
    // The book holds ～ where a Linux input method types 〜: the search
    // text is folded the same way, or it would never match.
    keepTextAs(Text6, booktext::foldTypedForms);
    connect(Text6, &QLineEdit::returnPressed, this, &Form2::Command11_Click);
    for (int i = 0; i < bookfile::kItemCount; ++i) {
        QComboBox *combo = Combo1[i];
        combo->setItemDelegate(new countdelegate::CountDelegate(combo));
        // The open list is the view's window, shown anew each time it opens.
        new EventHook(combo->view()->window(), [this, i](QEvent *event) {
            if (event->type() == QEvent::Show)
                showValueCounts(i);
            return false;
        });
    }
}
