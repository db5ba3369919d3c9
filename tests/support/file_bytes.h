#pragma once
// Files as bytes, for the tests without a window: a file written whole, and
// a file's bytes (none when it cannot be read).

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

namespace testsupport {

inline void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace testsupport
