#pragma once
// What the fault tests need around the files: every file of a folder with
// its bytes, to show that a failure damaged none of them, and a folder made
// read-only for the length of a test.

#include "support/fixtures.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>

namespace testsupport {

// A small book of two records, as the program writes it.
inline QStringList bookLines()
{
    QStringList lines = classLines({"住んでいるところ,海辺,林の中,", "大きさ,大,小,"});
    lines << recordLine(1, "よく見る", "a.jpg", "スズメ", {"林の中", "小"})
          << recordLine(2, "\u3000", "b.jpg", "カモメ", {"海辺", "大"});
    return lines;
}

// Every file under folder, by its path relative to folder, with its bytes;
// folders appear with the bytes "<folder>".
inline QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    const QDir base(folder);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(base.relativeFilePath(path), it.fileInfo().isDir() ? QByteArray("<folder>") : readFile(path));
    }
    return files;
}

// The files of before that are gone or have other bytes now.
inline QStringList damaged(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &now)
{
    QStringList names;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!now.contains(it.key()) || now.value(it.key()) != it.value())
            names << it.key();
    return names;
}

// Takes the write permission off a folder; gives it back when it goes.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString &folder) : m_folder(folder)
    {
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~ReadOnlyFolder()
    {
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

private:
    QString m_folder;
};

} // namespace testsupport

// Fails the test when a file that was there before is gone or changed.
#define VERIFY_UNDAMAGED(before, folder)                                                                   \
    do {                                                                                                   \
        const QStringList damagedFiles = testsupport::damaged((before), testsupport::snapshot(folder));     \
        QVERIFY2(damagedFiles.isEmpty(), qPrintable(damagedFiles.join(u", ")));                          \
    } while (false)
