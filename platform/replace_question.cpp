#include "platform/replace_question.h"

#include "platform/disk_file.h"
#include "platform/message_box.h"

#include <QFileInfo>

bool agreesToReplace(QWidget *parent, const QString &path)
{
    // A link, one that leads nowhere too, is something at the name: the
    // write replaces it.
    if (!diskfile::anythingAt(path))
        return true;
    return messages::show(parent, QStringLiteral("「%1」はすでにあります。\n上書きしますか？").arg(QFileInfo(path).fileName()),
                          QStringLiteral("上書きの確認"), QMessageBox::Question,
                          QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
