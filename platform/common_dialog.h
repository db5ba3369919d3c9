#pragma once
// The one file dialog of the main window. Its settings stay in force from
// one use to the next, whoever made them, so a setting made for one dialog
// also applies to the dialogs shown after it. Shown as Qt's own (not the
// desktop's) file dialog, modal.

#include <QPointer>
#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

class CommonDialog {
public:
    // The error a cancelled dialog reports while CancelError is set.
    static constexpr int kCancelError = 32755;
    // Only names of existing files are accepted (restricts the open dialog).
    static constexpr int kFileMustExist = 0x1000;
    // Several files may be chosen at once (an open dialog): see FileNames.
    static constexpr int kAllowMultiSelect = 0x200;

    // currentFolder is where dialogs start when FileName names no folder;
    // after a choice it becomes the chosen file's folder.
    explicit CommonDialog(QString &currentFolder);

    QString FileName;     // proposed before, the chosen full path after
    QStringList FileNames;   // every chosen full path, in the order chosen
    QString DialogTitle;
    QString Filter;       // "description|pattern|description|pattern|..."
    int FilterIndex = 1;  // 1-based entry of Filter selected first
    int Flags = 0;
    bool CancelError = false;
    // The sample book's folder (empty when the program has none).
    const QString SampleFolder;
    // Where an open dialog starts while no file has been chosen yet: the
    // sample book's folder, so a newcomer finds a book to open at once, or
    // the folder of the book used last, which the window sets. Save dialogs
    // never start there; a new book does not belong with the samples.
    QString StartFolder;

    // 0 after a choice; kCancelError when cancelled while CancelError is set.
    // Cancelled otherwise, FileName keeps its value and 0 is returned.
    int ShowOpen(QWidget *parent);
    int ShowSave(QWidget *parent);

    // Makes the dialog for parent ahead of its first use, which then comes
    // at once: making a file dialog takes a noticeable moment.
    void prepare(QWidget *parent);

    // Whether the last ShowOpen or ShowSave ended in a choice.
    bool chosen() const { return m_chosen; }

private:
    int show(QWidget *parent, bool save);

    QString &m_currentFolder;
    bool m_chosen = false;
    // Kept from one use to the next: making a file dialog and listing a
    // folder of a thousand pictures anew each time is slow.
    QPointer<QFileDialog> m_dialog;
};
