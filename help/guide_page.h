#pragma once
// The help panel's operation guide (操作ガイド, Frame5): what the program is
// for, its flow, and a scrolling text on each function, whose size Command13
// switches between small and large.

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class GuidePage {
public:
    // Made hidden in client, at the panel's page place.
    explicit GuidePage(QWidget *client);

    QGroupBox *Frame5 = nullptr;
    QLabel *Label16 = nullptr, *Label502 = nullptr, *Label503 = nullptr, *Label504 = nullptr;
    QPlainTextEdit *Text501 = nullptr;
    QPushButton *Command13 = nullptr;

private:
    // 文字の拡大 / 文字の縮小: the guide's text at its large or small size.
    void Command13_Click();

    bool m_large = false;
};
