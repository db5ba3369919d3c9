/*
 * Answers the modal dialogs and menus that a test's code opens, from a queue of scripted answers,
 * and records each one it sees. Each press, cancelProgress, choose, chooseByEnter, cancel or
 * chooseMenuItem call appends one answer to m_answers, in the order the dialogs are expected. A 5
 * ms timer polls the active popup or modal widget and hands it to the front answer from the event
 * loop. An answer that finds the wrong kind of widget goes back to the front; then `otherwise` is
 * tried, and anything still left is logged as unexpected and closed. report() gathers the
 * problems, the answers never used and every dialog seen.
 */
#include "support/dialog_answerer.h"

#include "support/window_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>

namespace testsupport {
namespace {

SeenDialog describe(QMessageBox *box)
{
    SeenDialog seen;
    seen.kind = SeenDialog::Kind::Message;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.textFormat = box->textFormat();
    seen.icon = box->icon();
    seen.buttons = box->standardButtons();
    // Each single-bit flag from FirstButton to LastButton is tried, so buttonTexts follows the
    // enum's order, not the buttons' order on screen.
    for (uint flag = QMessageBox::FirstButton; flag <= QMessageBox::LastButton; flag <<= 1)
        if (QAbstractButton *button = box->button(QMessageBox::StandardButton(flag)))
            seen.buttonTexts << button->text();
    return seen;
}

QLineEdit *fileNameEdit(QFileDialog *dialog)
{
    // Null when the dialog has no child of that object name; callers log that as a problem and
    // reject the dialog.
    return dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

SeenDialog describe(QFileDialog *dialog)
{
    SeenDialog seen;
    seen.kind = SeenDialog::Kind::File;
    seen.title = dialog->windowTitle();
    if (QLineEdit *edit = fileNameEdit(dialog))
        seen.text = edit->text();
    seen.folder = dialog->directory().absolutePath();
    seen.filters = dialog->nameFilters();
    seen.selectedFilter = dialog->selectedNameFilter();
    seen.save = dialog->acceptMode() == QFileDialog::AcceptSave;
    return seen;
}

// The file dialog's button of role: Open or Save, Cancel.
QAbstractButton *dialogButton(QFileDialog *dialog, QDialogButtonBox::ButtonRole role)
{
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    // With no button box the loop runs over an empty list and the result is null.
    for (QAbstractButton *button : buttons ? buttons->buttons() : QList<QAbstractButton *>{})
        if (buttons->buttonRole(button) == role)
            return button;
    return nullptr;
}

// As a person does: a click into the name box, then the text typed over
// whatever it holds.
void typeOver(QLineEdit *edit, const QString &text)
{
    // Ctrl+A then Delete clear whatever the box held, so the typed text replaces it instead of
    // being added to it.
    clickAt(edit, edit->rect().center());
    pressKey(Qt::Key_A, Qt::ControlModifier);
    pressKey(Qt::Key_Delete);
    typeKeys(text);
}

} // namespace

DialogAnswerer::DialogAnswerer()
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &DialogAnswerer::poll);
    m_timer.start();
}

DialogAnswerer::~DialogAnswerer() = default;

void DialogAnswerer::press(QMessageBox::StandardButton button)
{
    // Every answer returns false when the widget is not its kind, and poll then keeps it for a
    // later dialog; true means the answer has been used up.
    m_answers.push_back([this, button](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box)
            return false;
        seen.append(describe(box));
        if (QAbstractButton *b = box->button(button))
            QTest::mouseClick(b, Qt::LeftButton);
        else {
            problems << QStringLiteral("message box \"%1\" has no such button").arg(box->text());
            // Rejected, so that a dialog without the wanted button does not hang the test.
            box->reject();
        }
        return true;
    });
}

void DialogAnswerer::cancelProgress()
{
    m_answers.push_back([this](QWidget *w) {
        auto *progress = qobject_cast<QProgressDialog *>(w);
        if (!progress)
            return false;
        SeenDialog shown;
        shown.kind = SeenDialog::Kind::Progress;
        shown.title = progress->windowTitle();
        // The first label child is taken as the progress text and the first push button as its
        // cancel button.
        if (auto *label = progress->findChild<QLabel *>())
            shown.text = label->text();
        seen.append(shown);
        if (auto *button = progress->findChild<QPushButton *>())
            QTest::mouseClick(button, Qt::LeftButton);
        else
            problems << QStringLiteral("progress dialog has no cancel button");
        return true;
    });
}

void DialogAnswerer::choose(const QString &path)
{
    chooseFile(path, false);
}

void DialogAnswerer::chooseByEnter(const QString &path)
{
    chooseFile(path, true);
}

void DialogAnswerer::chooseFile(const QString &path, bool byEnter)
{
    m_answers.push_back([this, path, byEnter](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        if (!dialog)
            return false;
        seen.append(describe(dialog));
        QLineEdit *edit = fileNameEdit(dialog);
        // Checked before typing anything, so a dialog with another layout is rejected untouched.
        if (!edit || !dialogButton(dialog, QDialogButtonBox::AcceptRole)) {
            problems << QStringLiteral("file dialog without a name box or an accept button");
            dialog->reject();
            return true;
        }
        if (byEnter) {
            typeOver(edit, path);
            // The key goes where the keyboard is: to the completion list
            // while it is open.
            QWidget *popup = QApplication::activePopupWidget();
            QTest::keyClick(popup ? popup : edit, Qt::Key_Return);
            // A dialog still shown after Return means Enter did not accept the name.
            if (dialog->isVisible()) {
                problems << QStringLiteral("file dialog did not accept %1 by Enter").arg(path);
                dialog->reject();
            }
            return true;
        }
        if (!acceptPath(dialog, path)) {
            problems << QStringLiteral("file dialog did not accept %1 (its name box: %2)").arg(path, edit->text());
            dialog->reject();
        }
        return true;
    });
}

void DialogAnswerer::cancel()
{
    m_answers.push_back([this](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        if (!dialog)
            return false;
        seen.append(describe(dialog));
        cancelDialog(dialog);
        return true;
    });
}

bool acceptPath(QFileDialog *dialog, const QString &path)
{
    QLineEdit *edit = fileNameEdit(dialog);
    QAbstractButton *accept = dialogButton(dialog, QDialogButtonBox::AcceptRole);
    if (!edit || !accept)
        return false;
    // The folder is gone to as by the dialog's own list; the name is typed.
    const QFileInfo file(path);
    // An absolute path is split: for /tmp/a/b.txt the folder becomes /tmp/a and only b.txt is
    // typed; a relative path is typed as it is.
    if (file.isAbsolute())
        dialog->setDirectory(file.absolutePath());
    typeOver(edit, file.isAbsolute() ? file.fileName() : path);
    // The name box's completion list, if it opened, closes at a person's
    // click outside it; a click sent to the button alone would leave it
    // standing over the window after the dialog has gone.
    if (QWidget *completions = QApplication::activePopupWidget())
        completions->close();
    // A disabled accept button means the dialog refused the typed name, so no click is sent.
    if (!accept->isEnabled())
        return false;
    QTest::mouseClick(accept, Qt::LeftButton);
    // Success is judged only by the dialog having closed.
    return !dialog->isVisible();
}

void cancelDialog(QFileDialog *dialog)
{
    if (QAbstractButton *button = dialogButton(dialog, QDialogButtonBox::RejectRole))
        QTest::mouseClick(button, Qt::LeftButton);
    // Covers both a missing Cancel button and a click that left the dialog open.
    if (dialog->isVisible())
        dialog->reject();
}

void DialogAnswerer::chooseMenuItem(const QString &name)
{
    m_answers.push_back([this, name](QWidget *w) {
        auto *menu = qobject_cast<QMenu *>(w);
        if (!menu)
            return false;
        SeenDialog shown;
        shown.kind = SeenDialog::Kind::Menu;
        shown.menu = menu->objectName();
        seen.append(shown);
        QAction *chosen = nullptr;
        // The last action with that object name wins; an empty name never matches, so the menu is
        // just closed and no problem is logged.
        for (QAction *action : menu->actions())
            if (!name.isEmpty() && action->objectName() == name)
                chosen = action;
        if (!chosen) {
            if (!name.isEmpty())
                problems << QStringLiteral("menu %1 has no item %2").arg(menu->objectName(), name);
            menu->close();
            return true;
        }
        // A click on the item: what it opens is answered by the answers
        // queued after this one, while the click is being handled.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        return true;
    });
}

QString DialogAnswerer::report() const
{
    QStringList lines = problems;
    // Answers still queued at report time are counted as dialogs that never appeared.
    if (!m_answers.empty())
        lines << QStringLiteral("%1 expected dialog(s) never came").arg(m_answers.size());
    for (const SeenDialog &s : seen)
        lines << QStringLiteral("seen: [%1] %2 %3").arg(s.title, s.text, s.menu);
    return lines.join(u'\n');
}

void DialogAnswerer::clear()
{
    seen.clear();
    problems.clear();
}

void DialogAnswerer::poll()
{
    QWidget *w = QApplication::activePopupWidget();
    if (!w) {
        w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        if (!qobject_cast<QMessageBox *>(w) && !qobject_cast<QFileDialog *>(w) && !qobject_cast<QProgressDialog *>(w))
            return;
    } else if (!qobject_cast<QMenu *>(w)) {
        return;   // a combo box's own drop-down list
    }
    // m_answering holds the widgets whose answer is running right now.
    if (m_answering.contains(w))
        return;   // being answered: typing into it lets the timer run

    // Answer from the event loop, not from inside the timer's call. The
    // answer may open the next dialog and wait in it (a menu item that asks
    // for a file): the watch goes on meanwhile.
    m_timer.stop();
    // The QPointer becomes null if the widget is deleted before the queued call runs, and the call
    // then does nothing.
    QTimer::singleShot(0, this, [this, guarded = QPointer<QWidget>(w)] {
        QWidget *w = guarded;
        // Restarted before answering, so a dialog opened from inside this answer is still polled
        // and answered.
        m_timer.start();
        if (!w || !w->isVisible())
            return;
        if (!m_answers.empty()) {
            Answer answer = std::move(m_answers.front());
            m_answers.pop_front();
            // Marked while its answer runs, so the restarted timer does not hand the same widget
            // to a second answer.
            m_answering.append(w);
            const bool answered = answer(w);
            m_answering.removeAll(guarded);
            if (answered)
                return;
            // Put back at the front so it still waits for its own kind of dialog.
            m_answers.push_front(std::move(answer));
        }
        if (otherwise) {
            m_answering.append(w);
            otherwise(w);
            m_answering.removeAll(guarded);
            return;
        }
        // A progress dialog with no answer for it is left running and not counted as unexpected.
        if (qobject_cast<QProgressDialog *>(w))
            return;
        SeenDialog unexpected;
        if (auto *box = qobject_cast<QMessageBox *>(w))
            unexpected = describe(box);
        else if (auto *dialog = qobject_cast<QFileDialog *>(w))
            unexpected = describe(dialog);
        problems << QStringLiteral("unexpected dialog: [%1] %2 %3")
                        .arg(unexpected.title, unexpected.text, w->objectName());
        // Rejecting a QDialog ends its exec loop; a menu is just closed.
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->reject();
        else
            w->close();
    });
}

} // namespace testsupport
