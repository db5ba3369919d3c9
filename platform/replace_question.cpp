#include "platform/replace_question.h"

#include "platform/message_box.h"

#include <QFileInfo>

bool agreesToReplace(QWidget *parent, const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return true;
    return messages::show(parent, QStringLiteral("「%1」はすでにあります。\n上書きしますか？").arg(file.fileName()),
                          QStringLiteral("上書きの確認"), QMessageBox::Question,
                          QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
