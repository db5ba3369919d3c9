#pragma once
// The help panel's page 画像拡大表示と印刷 (Frame2): the shown record's
// picture enlarged, the paper's direction, the print button and a note for
// the print view, whose size Command9 steps through.

class ImageBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class EnlargedPage {
public:
    // Made hidden in client, at the panel's page place.
    explicit EnlargedPage(QWidget *client);

    QGroupBox *Frame2 = nullptr;
    ImageBox *Image2 = nullptr;
    QGroupBox *Frame4 = nullptr;
    QRadioButton *Option10 = nullptr, *Option11 = nullptr;   // 縦, 横
    QPushButton *Command8 = nullptr;                         // 表示画像印刷
    QPlainTextEdit *Text5 = nullptr;                         // the note
    QPushButton *Command9 = nullptr;                         // the note's size

private:
    void Command9_Click();

    // Where the note's size stands in its round: grows twice, shrinks twice.
    int m_noteStep = 0;
};
