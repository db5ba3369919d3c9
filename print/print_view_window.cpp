#include "print/print_view_window.h"

#include "platform/back_color.h"
#include "platform/controls.h"
#include "platform/image_box.h"
#include "platform/picture_box.h"
#include "platform/picture_file.h"
#include "platform/twips.h"
#include "print/print_fit.h"

#include <QMouseEvent>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>

using controls::make;

namespace {

constexpr int kViewWidth = 10125;
constexpr int kViewHeight = 10305;
constexpr int kMargin = 120;
const QColor kLabel1Color{128, 255, 255};

// The button labels stand one under the other at the right.
ButtonLabel *buttonLabel(QWidget *view, const char *name, int row, double points)
{
    auto *label = make<ButtonLabel>(view, name, 8640, 120 + row * 840, 1335, 615);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(controls::pointFont(view->font(), points));
    return label;
}

} // namespace

void ButtonLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

PrintView::PrintView(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmGR"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setFixedSize(twips::toPixels(kViewWidth), twips::toPixels(kViewHeight));
    colors::setBackColor(this, colors::kWhite);

    Image1 = make<ImageBox>(this, "Image1", kMargin, kMargin, 0, 0);
    Label1 = make<QLabel>(this, "Label1", kMargin, kMargin, 0, 0);
    // The record's texts as written, even where they look like markup.
    Label1->setTextFormat(Qt::PlainText);
    colors::setBackColor(Label1, kLabel1Color);
    Text1 = make<QPlainTextEdit>(this, "Text1", kMargin, kMargin, 8400, 1500);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    colors::setBackColor(Text1, colors::kWhite);
    Picture1 = make<PictureBox>(this, "Picture1", kMargin, kMargin, 0, 0);
    Picture1->hide();

    Label2 = buttonLabel(this, "Label2", 0, 14.25);
    Label3 = buttonLabel(this, "Label3", 1, 15.75);
    Label4 = buttonLabel(this, "Label4", 2, 15.75);
    Label5 = buttonLabel(this, "Label5", 3, 15.75);
    connect(Label2, &ButtonLabel::clicked, this, &PrintView::Label2_Click);
    connect(Label3, &ButtonLabel::clicked, this, &PrintView::Label3_Click);
    connect(Label4, &ButtonLabel::clicked, this, &PrintView::Label4_Click);
    connect(Label5, &ButtonLabel::clicked, this, &PrintView::Label5_Click);
}

void PrintView::setPicture(const QImage &picture, const QString &file)
{
    Image1->setPicture(picture);
    m_pictureFile = file;
}

void PrintView::drawPictureForCapture(double scale)
{
    if (m_pictureFile.isEmpty())
        return;
    // A picture smaller than that is decoded whole; one that cannot be read
    // any more is printed as it shows.
    const int side = int(std::ceil(std::max(Image1->width(), Image1->height()) * scale));
    const picturefile::Loaded loaded = picturefile::load(m_pictureFile, side);
    if (loaded.ok())
        Image1->setPicture(loaded.image);
}

void PrintView::setPictureSize(const QSizeF &size)
{
    m_pictureSize = size;
    twips::place(Image1, twips::left(Image1), twips::top(Image1), qRound(size.width()), qRound(size.height()));
    LayoutPrintView();
}

void PrintView::LayoutPrintView()
{
    const int below = twips::top(Image1) + twips::height(Image1);
    // Label1 takes the size of its text.
    const QSize text = Label1->sizeHint();
    twips::place(Label1, kMargin, below + 200, twips::fromPixels(text.width()), twips::fromPixels(text.height()));
    twips::setTop(Text1, below + 150 + twips::height(Label1));
}

void PrintView::showButtonLabels()
{
    const char *captions[] = {"キャンセル", "印刷", "画像拡大", "画像縮小"};
    int i = 0;
    for (ButtonLabel *label : {Label2, Label3, Label4, Label5}) {
        colors::setBackColor(label, colors::buttonFace());
        label->setText(QString::fromUtf8(captions[i++]));
        label->setFrameShape(QFrame::Box);
        label->show();
    }
}

void PrintView::Label2_Click()
{
    emit printRequested(false);
    close();
}

void PrintView::Label3_Click()
{
    // The labels are hidden so that the captured view shows none of them,
    // and the note lets go of the focus so that it shows no text cursor.
    for (ButtonLabel *label : {Label2, Label3, Label4, Label5}) {
        colors::setBackColor(label, colors::kWhite);
        label->clear();
        label->setFrameShape(QFrame::NoFrame);
        label->hide();
    }
    Text1->clearFocus();
    emit printRequested(true);
}

// The picture grows (up to a bound no screen reaches) and shrinks; the window
// keeps its size.
void PrintView::Label4_Click()
{
    setPictureSize(printfit::enlarged(m_pictureSize));
}

void PrintView::Label5_Click()
{
    setPictureSize(m_pictureSize / printfit::kZoomStep);
}
