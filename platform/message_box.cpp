#include "platform/message_box.h"

#include <QAbstractButton>
#include <QCoreApplication>

namespace messages {

QString defaultTitle()
{
    return QStringLiteral("Tavinex3");
}

QMessageBox::StandardButton show(QWidget *parent, const QString &text, const QString &title,
                                 QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                 const QList<QPair<QMessageBox::StandardButton, QString>> &captions)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // Messages name files, records and values from the book, which may look
    // like markup: a path or a name is shown as it is.
    box.setTextFormat(Qt::PlainText);
    for (const auto &[button, caption] : captions)
        if (QAbstractButton *shown = box.button(button))
            shown->setText(caption);
    box.setWindowModality(Qt::ApplicationModal);
    if (buttons.testFlag(QMessageBox::Cancel))
        box.setEscapeButton(QMessageBox::Cancel);
    else if (buttons.testFlag(QMessageBox::No))
        box.setEscapeButton(QMessageBox::No);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace messages
