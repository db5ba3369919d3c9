#pragma once
// The help panel's page HTML書出しのHELP (Frame101): how an exported page
// looks and what the export does, then its title, font size and whether the
// browser opens it, the export buttons, and a line saying what the last
// export wrote. The exports themselves are the window's (html_export.cpp,
// booklet_export.cpp).

#include <QString>

#include <array>

class ImageBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class ExportPage {
public:
    // Made hidden in client, at the panel's page place.
    explicit ExportPage(QWidget *client);

    QGroupBox *Frame101 = nullptr;
    QLabel *Label101 = nullptr, *Label301 = nullptr, *Label401 = nullptr, *Label501 = nullptr;
    QLabel *Label14 = nullptr, *Label15 = nullptr;
    std::array<QLabel *, 7> Label201{};
    ImageBox *Image3 = nullptr;          // the arrow to the list, after 調べる画面 was offered
    QLineEdit *Text101 = nullptr;        // the page's title
    QComboBox *Combo101 = nullptr;       // its font size
    QGroupBox *Frame3 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;   // open the browser: YES, NO
    QPushButton *Command101 = nullptr;   // HTML書出し
    QPushButton *Command102 = nullptr;   // 取り消し
    QPushButton *Command103 = nullptr;   // PDF書出し, the booklet
    QLabel *ExportStatus = nullptr;

    // Says that a file of kind was written at path; an empty path clears
    // the line.
    void showExportStatus(const QString &kind, const QString &path);
};
