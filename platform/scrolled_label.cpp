#include "platform/scrolled_label.h"

#include "platform/event_hook.h"
#include "platform/twips.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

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
    // Whole lines only: the area ends above a line the place has no room
    // for, and a step of the scroll bar is one line.
    const int line = label->fontMetrics().lineSpacing();
    const int lines = qMax(1, twips::toPixels(place.height()) / line);
    twips::setHeight(area, twips::fromPixels(lines * line));
    area->verticalScrollBar()->setSingleStep(line);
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
