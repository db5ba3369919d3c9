#include "platform/scrolled_label.h"

#include "platform/event_hook.h"
#include "platform/twips.h"

#include <QLabel>
#include <QScrollArea>

namespace scrolledlabel {

QScrollArea *wrap(QLabel *label, const char *name)
{
    const QRect place = twips::rect(label);
    const bool shown = !label->isHidden();
    auto *area = new QScrollArea(label->parentWidget());
    area->setObjectName(QString::fromLatin1(name));
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The label is as wide as the area and as tall as its wrapped text.
    area->setWidgetResizable(true);
    twips::place(area, place.left(), place.top(), place.width(), place.height());
    label->setWordWrap(true);
    area->setWidget(label);
    label->setVisible(shown);
    area->setVisible(shown);
    new EventHook(label, [area](QEvent *event) {
        if (event->type() == QEvent::ShowToParent)
            area->show();
        else if (event->type() == QEvent::HideToParent)
            area->hide();
        return false;
    });
    return area;
}

} // namespace scrolledlabel
