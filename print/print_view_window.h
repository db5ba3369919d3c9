#pragma once
// The print view frmGR: a window of its own that lays out the shown record's
// picture, its name, comment and values and a note. The user zooms the
// picture there, and asks the main window to print it or not.

#include <QLabel>
#include <QSizeF>
#include <QWidget>

class ImageBox;
class PictureBox;
class QPlainTextEdit;

// A label used as a button: a left click on it is its click.
class ButtonLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

class PrintView : public QWidget {
    Q_OBJECT
public:
    // The view deletes itself when it closes.
    explicit PrintView(QWidget *parent);

    ImageBox *Image1 = nullptr;        // the record's picture
    QLabel *Label1 = nullptr;          // name, comment and the ten values
    QPlainTextEdit *Text1 = nullptr;   // the note
    ButtonLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    PictureBox *Picture1 = nullptr;    // hidden: receives the captured view

    // Image1 shows picture, the record view's copy of the picture in file
    // (empty for one that was not read from a file).
    void setPicture(const QImage &picture, const QString &file);
    // Image1 draws its picture afresh from the file with scale times the
    // pixels it shows, where the file has them, for a capture at that density.
    void drawPictureForCapture(double scale);
    // Gives Image1 this size in twips and lays out what lies below it.
    void setPictureSize(const QSizeF &size);
    // Label1 200 below the picture, Text1 150 below Label1.
    void LayoutPrintView();
    // The four button labels with their captions, as the view opens.
    void showButtonLabels();

    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();

signals:
    // 印刷 (print) or キャンセル (not) was pressed; the main window prints.
    void printRequested(bool print);

private:
    QString m_pictureFile;
    // Kept unrounded, so that reducing after enlarging gives the former size.
    QSizeF m_pictureSize;
};
