#pragma once
// The help panel's image page 画像処理画面 (Frame301): a picture pasted from
// the clipboard (Picture2, at its own size) shown fitted in Image9, with the
// page's directions. Its commands, on the right mouse button, are the
// window's (image_page.cpp).

class ImageBox;
class PictureBox;
class QGroupBox;
class QLabel;
class QWidget;

class ImagePageView {
public:
    // Made hidden in client, at the panel's page place.
    explicit ImagePageView(QWidget *client);

    QGroupBox *Frame301 = nullptr;
    ImageBox *Image9 = nullptr;
    PictureBox *Picture2 = nullptr;   // hidden: the picture at its own size
    QLabel *Label26 = nullptr, *Label17 = nullptr;

    // The page chosen: Image9 at its large size with the picture.
    void showPicture();
    // 画像のクリア: no picture, Image9 at its first size.
    void clearPicture();

private:
    // Image9 fitted to a new picture.
    void Picture2_Change();
};
