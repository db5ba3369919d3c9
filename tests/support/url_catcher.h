#pragma once
// Stands in for the browser while it lives: the addresses the program asks
// the desktop to open with the given scheme are collected instead.

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

namespace testsupport {

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    explicit UrlCatcher(const QString &scheme = QStringLiteral("file"));
    ~UrlCatcher() override;

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }

private:
    QString m_scheme;
};

} // namespace testsupport
