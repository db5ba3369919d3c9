#pragma once
// Answers the program's real modal dialogs and pop-up menus from a test. Each
// expected dialog is queued with its answer before the action that opens it;
// a timer watches for the dialog, records what it showed and answers it. A
// dialog that nothing was queued for is recorded as a problem and closed.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class QFileDialog;

#include <deque>
#include <functional>

namespace testsupport {

struct SeenDialog {
    enum class Kind { Message, File, Menu, Progress } kind = Kind::Message;
    QString title;
    QString text;                         // message text; file dialog: the proposed name; progress: its label
    Qt::TextFormat textFormat = Qt::PlainText;   // message: how its text is shown
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QStringList buttonTexts;              // message box: the buttons' captions, in the order of buttons' flags
    QString folder;                       // file dialog: the folder it started in
    QStringList filters;                  // file dialog: its name filters
    QString selectedFilter;
    bool save = false;                    // file dialog: a save dialog
    QString menu;                         // pop-up menu: its objectName
};

class DialogAnswerer : public QObject {
    Q_OBJECT
public:
    DialogAnswerer();
    ~DialogAnswerer() override;

    // The next message box is answered with button.
    void press(QMessageBox::StandardButton button);
    // The next file dialog gets path typed in (absolute, or a name in its
    // folder) and is accepted.
    void choose(const QString &path);
    // The same, accepted as a person at the keyboard does: the whole path
    // typed into the name box and Enter pressed, with the box's completion
    // list open if it opened.
    void chooseByEnter(const QString &path);
    // The next file dialog is cancelled.
    void cancel();
    // The next progress dialog is cancelled with its button. A progress
    // dialog that nothing was queued for is left alone: it asks nothing.
    void cancelProgress();
    // The next pop-up menu: the action with this objectName is chosen, or,
    // with an empty name, the menu is closed.
    void chooseMenuItem(const QString &name);

    // Answers a dialog, pop-up menu or progress dialog that nothing was
    // queued for; unset, such a dialog is a problem and is closed.
    std::function<void(QWidget *)> otherwise;

    QList<SeenDialog> seen;
    QStringList problems;

    // True when every queued answer was used and nothing unexpected showed.
    bool allAnswered() const { return m_answers.empty() && problems.isEmpty(); }
    QString report() const;
    // Forgets what was seen (the queue must be empty).
    void clear();

private:
    void poll();
    void chooseFile(const QString &path, bool byEnter);

    using Answer = std::function<bool(QWidget *)>;   // false: the widget was not what it expects
    std::deque<Answer> m_answers;
    QTimer m_timer;
    // The dialogs whose answers are running (a menu's answer may open a
    // file dialog and answer it meanwhile).
    QList<QPointer<QWidget>> m_answering;
};

// Types path into the file dialog's name box as a person does and presses
// its Open or Save button. False when the dialog has no such box or button,
// or did not take the path (it is then still open).
bool acceptPath(QFileDialog *dialog, const QString &path);
// Presses the file dialog's Cancel button.
void cancelDialog(QFileDialog *dialog);

} // namespace testsupport

// Fails the test when a queued dialog did not come or another one did.
#define VERIFY_DIALOGS(answerer) QVERIFY2((answerer).allAnswered(), qPrintable((answerer).report()))
