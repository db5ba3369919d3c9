#pragma once
// A hidden label whose caption carries a request from one handler to
// another: setting the caption runs the handler connected to it.

#include <QLabel>

class TriggerLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    void setCaption(const QString &caption)
    {
        setText(caption);
        emit captionChanged(caption);
    }

signals:
    void captionChanged(const QString &caption);
};
