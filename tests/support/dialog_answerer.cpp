#include "support/dialog_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

namespace testsupport {
namespace {

SeenDialog describe(QMessageBox *box)
{
    SeenDialog seen;
    seen.kind = SeenDialog::Kind::Message;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttons = box->standardButtons();
    return seen;
}

QLineEdit *fileNameEdit(QFileDialog *dialog)
{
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
    m_answers.push_back([this, button](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box)
            return false;
        seen.append(describe(box));
        if (QAbstractButton *b = box->button(button))
            b->click();
        else {
            problems << QStringLiteral("message box \"%1\" has no such button").arg(box->text());
            box->reject();
        }
        return true;
    });
}

void DialogAnswerer::choose(const QString &path)
{
    m_answers.push_back([this, path](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        if (!dialog)
            return false;
        seen.append(describe(dialog));
        const QFileInfo info(path);
        if (info.isAbsolute())
            dialog->setDirectory(info.absolutePath());
        if (QLineEdit *edit = fileNameEdit(dialog))
            edit->setText(info.isAbsolute() ? info.fileName() : path);
        static_cast<QDialog *>(dialog)->accept();   // QFileDialog's own accept() checks the name
        if (dialog->isVisible()) {
            problems << QStringLiteral("file dialog did not accept %1").arg(path);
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
        dialog->reject();
        return true;
    });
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
        QAction *chosen = name.isEmpty() ? nullptr : menu->findChild<QAction *>(name);
        if (!name.isEmpty() && !chosen) {
            for (QAction *action : menu->actions())
                if (action->objectName() == name)
                    chosen = action;
        }
        menu->close();
        // Triggered from the event loop, so that a dialog the item opens is
        // answered too.
        if (chosen)
            QTimer::singleShot(0, chosen, &QAction::trigger);
        else if (!name.isEmpty())
            problems << QStringLiteral("menu %1 has no item %2").arg(menu->objectName(), name);
        return true;
    });
}

QString DialogAnswerer::report() const
{
    QStringList lines = problems;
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
        if (!qobject_cast<QMessageBox *>(w) && !qobject_cast<QFileDialog *>(w))
            return;
    } else if (!qobject_cast<QMenu *>(w)) {
        return;   // a combo box's own drop-down list
    }
    // Answer from the event loop, not from inside the timer's call.
    m_timer.stop();
    QTimer::singleShot(0, this, [this, guarded = QPointer<QWidget>(w)] {
        QWidget *w = guarded;
        if (!w || !w->isVisible()) {
            m_timer.start();
            return;
        }
        if (!m_answers.empty() && m_answers.front()(w)) {
            m_answers.pop_front();
        } else {
            SeenDialog unexpected;
            if (auto *box = qobject_cast<QMessageBox *>(w))
                unexpected = describe(box);
            else if (auto *dialog = qobject_cast<QFileDialog *>(w))
                unexpected = describe(dialog);
            problems << QStringLiteral("unexpected dialog: [%1] %2 %3")
                            .arg(unexpected.title, unexpected.text, w->objectName());
            if (auto *dialog = qobject_cast<QDialog *>(w))
                dialog->reject();
            else
                w->close();
        }
        m_timer.start();
    });
}

} // namespace testsupport
