#include "platform/common_dialog.h"

#include "platform/sample_folder.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStringList>

namespace {

// "desc|*.a;*.b|desc2|*.c|" becomes the name filters "desc (*.a *.b)", ...
QStringList nameFilters(const QString &filter)
{
    QStringList filters;
    const QStringList parts = filter.split(u'|');
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts.at(i).isEmpty() && parts.at(i + 1).isEmpty())
            continue;
        QString patterns = parts.at(i + 1);
        patterns.replace(u';', u' ');
        filters << QStringLiteral("%1 (%2)").arg(parts.at(i), patterns);
    }
    return filters;
}

QLineEdit *nameBox(const QFileDialog &dialog)
{
    return dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

} // namespace

CommonDialog::CommonDialog(QString &currentFolder)
    : SampleFolder(samplefolder::locate(QCoreApplication::applicationDirPath(),
                                        QStringLiteral(TAVINEX_DATA_FROM_PROGRAM))),
      StartFolder(SampleFolder),
      m_currentFolder(currentFolder)
{
}

int CommonDialog::ShowOpen(QWidget *parent) { return show(parent, false); }
int CommonDialog::ShowSave(QWidget *parent) { return show(parent, true); }

void CommonDialog::prepare(QWidget *parent)
{
    if (m_dialog && m_dialog->parentWidget() == parent)
        return;
    delete m_dialog;
    m_dialog = new QFileDialog(parent);
    m_dialog->setObjectName(QStringLiteral("CommonDialog1"));
    m_dialog->setOption(QFileDialog::DontUseNativeDialog);
    // The program asks its own question before it replaces a file.
    m_dialog->setOption(QFileDialog::DontConfirmOverwrite);
    m_dialog->setModal(true);
}

int CommonDialog::show(QWidget *parent, bool save)
{
    prepare(parent);
    QFileDialog &dialog = *m_dialog;
    dialog.setWindowTitle(DialogTitle);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save || !(Flags & kFileMustExist) ? QFileDialog::AnyFile
                       : Flags & kAllowMultiSelect           ? QFileDialog::ExistingFiles
                                                             : QFileDialog::ExistingFile);
    const QStringList filters = nameFilters(Filter);
    dialog.setNameFilters(filters.isEmpty() ? QStringList{QStringLiteral("*")} : filters);
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.value(FilterIndex - 1, filters.first()));
    const QFileInfo proposed(FileName);
    const bool namesFolder = !FileName.isEmpty() && proposed.isAbsolute();
    // With no folder chosen yet, the process's folder stands for the current
    // one: never the folder Qt's dialog last showed, which may be the samples.
    QString folder = namesFolder                   ? proposed.absolutePath()
                     : !m_currentFolder.isEmpty() ? m_currentFolder
                     : save                       ? QString()
                                                  : StartFolder;
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::currentPath();
    dialog.setDirectory(folder);
    // The name typed or highlighted the last time is not proposed again: a
    // save must not fall on the last book by a plain OK. The highlight goes
    // with the name, so that Open is never enabled with nothing to open.
    // (The list and the detail view of the files share one selection.)
    if (auto *files = dialog.findChild<QAbstractItemView *>(QStringLiteral("listView")))
        files->selectionModel()->clear();
    if (QLineEdit *name = nameBox(dialog))
        name->clear();
    if (!FileName.isEmpty())
        dialog.selectFile(namesFolder ? proposed.fileName() : FileName);

    m_chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // Enter in the name box accepts the dialog but leaves the box's
    // completion list open over the window, where the next click would only
    // close it.
    if (QLineEdit *name = nameBox(dialog); name && name->completer())
        name->completer()->popup()->hide();
    if (!m_chosen)
        return CancelError ? kCancelError : 0;
    FileNames.clear();
    for (const QString &file : dialog.selectedFiles())
        FileNames << QDir::toNativeSeparators(file);
    FileName = FileNames.constFirst();
    m_currentFolder = QFileInfo(FileName).absolutePath();
    return 0;
}
