// Creating and closing the main window, its width, and the start screen.

#include "app/main_window.h"

#include "app/maker_site.h"
#include "lookup/look_up_step.h"
#include "platform/message_box.h"
#include "platform/twips.h"
#include "register/register_step.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace {

constexpr int kFileDialogAfterMs = 300;

} // namespace

Form2::Form2(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form2"));
    createControls();
    createMenus();
    connectShell();
    connectHelp();
    Form_Load();
    // The file dialog is made once the start screen has been shown and the
    // person is reading it, not while the window is still coming up.
    QTimer::singleShot(kFileDialogAfterMs, this, [this] { CommonDialog1.prepare(this); });
}

Form2::~Form2()
{
    delete frmGR;
}

void Form2::Form_Load()
{
    ResetWindow();
    MissingPictureShown = false;
    HelpPanelOpen = false;
    DirtyFlag = false;
    HtmlLaunchAllowed = true;
}

void Form2::ensureStepControls()
{
    if (Frame1)
        return;
    createStepControls(m_client);
    connectBook();
    connectMake();
    connectRegister();
    lookUpStep = new LookUpStep(*this, book);
    connectLookUp();
    for (QLabel *number : Label1)
        number->setAutoFillBackground(false);
    // As the start screen leaves them; a control made on a window already
    // shown stays hidden until told, but this may run before the window shows.
    resetStepControls();
}

void Form2::Combo1_Click(int index, int entry)
{
    switch (ScreenMode) {
    case Screen::Make:
        removeMinorValue(index, entry);
        break;
    case Screen::Register:
        registerStep->valuePicked(index, Combo1[index]->itemText(entry));
        colourItemValues();
        break;
    case Screen::LookUp:
        lookUpStep->pick(index, Combo1[index]->itemText(entry));
        break;
    case Screen::Start:
        break;
    }
}

QStringList Form2::listLines(const QListWidget *list)
{
    QStringList lines;
    lines.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

void Form2::setWindowWidthTwips(int width)
{
    m_widthTwips = width;
    m_client->setFixedWidth(twips::toPixels(width));
    QSize wanted(m_client->width(), m_client->height() + menuBar()->sizeHint().height());
    // Never larger than the screen's free area, the window's frame included.
    // The free area's size can read a pixel more than the screen has (Qt on
    // X reads 1025 × 701 for 1024 × 700 once a scale factor is set, and 513
    // at 200 %): a pixel less keeps the window on the screen.
    const QRect free = screen()->availableGeometry();
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize room = free.size() - frame - QSize(1, 1);
    // A window cut in one direction makes room for the scroll bar it then
    // shows, so that the other direction needs none where it fits.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QSize cut = wanted.boundedTo(room);
    if (cut.height() < wanted.height())
        wanted.rwidth() += bar;
    if (cut.width() < wanted.width())
        wanted.rheight() += bar;
    setFixedSize(wanted.boundedTo(room));
    keepOnScreen();
}

void Form2::keepOnScreen()
{
    if (!isVisible())
        return;
    const QRect free = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    const int x = qMax(free.left(), qMin(frame.left(), free.right() + 1 - frame.width()));
    const int y = qMax(free.top(), qMin(frame.top(), free.bottom() + 1 - frame.height()));
    if (x != frame.left() || y != frame.top())
        move(x, y);
}

int Form2::windowWidthTwips() const
{
    return m_widthTwips;
}

void Form2::Command6_Click(int index)
{
    ensureStepControls();
    switch (index) {
    case 0: ShowMakeScreen(); break;
    case 1: ShowRegisterScreen(); break;
    case 2: ShowLookUpScreen(); break;
    default:
        // With no browser to show the site, the start screen stays as it
        // was: the person reads the address and goes on from there.
        if (!QDesktopServices::openUrl(app::kMakerSite)) {
            messages::show(this,
                           QStringLiteral("ブラウザを起動できませんでした。MORIVAN 工房のホームページはここにあります。\n%1")
                               .arg(app::kMakerSite.toString()),
                           messages::defaultTitle(), QMessageBox::Information);
            return;
        }
        break;
    }
    for (QToolButton *button : Command6)
        button->hide();
    Command12->hide();
    LED->setEnabled(true);
    Command1->setEnabled(index == 1);
    Command2->setEnabled(index == 1);
}

void Form2::Command12_Click()
{
    close();
}

void Form2::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only a shown window has its frame, which must fit on the screen too.
    QTimer::singleShot(0, this, [this] { setWindowWidthTwips(m_widthTwips); });
}

void Form2::closeEvent(QCloseEvent *event)
{
    if (!std::exchange(m_closeAgreed, false))
        FinishBook();
    if (frmGR)
        frmGR->close();
    event->accept();
}

void Form2::mousePressEvent(QMouseEvent *event)
{
    // The right button on the window's free background offers the screens.
    if (event->button() == Qt::RightButton)
        doing->popup(event->globalPosition().toPoint());
    QMainWindow::mousePressEvent(event);
}
