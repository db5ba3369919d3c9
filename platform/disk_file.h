#pragma once
// Writing files so that a crash or a full disk never leaves half of one: a
// file is replaced whole or not at all, and what is reported written is on
// disk. Used for book files, pictures, PDF and HTML pages alike.
//
// A book's folder may come from anyone (a zip, a USB stick) with links in
// it: no write here ever goes through a link. The new file is made beside
// the name, under a name of its own that nothing was at, and renamed over
// the name: a link there is replaced itself, never what it points to.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace diskfile {

// Whether anything at all is at path: a file, a folder, a link (one that
// leads nowhere too), a pipe. Links are not followed.
bool anythingAt(const QString &path);

// A file that replaces whatever is at path once it is complete. Write to
// device() after open(); commit() puts it in place, on disk. A file that
// is not committed is removed, and what was at path stays as it was.
class ReplacingFile {
public:
    explicit ReplacingFile(const QString &path);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    // Makes the new file in path's folder. False, with errorString(), when
    // the folder takes none or a read-only file is at path.
    bool open();
    QIODevice *device() { return &m_file; }
    // Syncs the new file, renames it over path and syncs the folder. A
    // regular file replaced leaves its permissions to the new one.
    bool commit();
    QString errorString() const { return m_error; }

private:
    void fail(int error);
    void discard();

    QString m_path;
    QByteArray m_temporary;   // the new file's name, while it is not in place
    QFile m_file;
    int m_fd = -1;
    QString m_error;
};

// Replaces whatever is at path with a file of bytes, as ReplacingFile does.
// Returns an empty string, or the reason it failed.
QString saveAtomically(const QString &path, const QByteArray &bytes);

// Forces the file at path, and its folder entry, to disk. Returns an empty
// string, or the reason it failed.
QString syncToDisk(const QString &path);

} // namespace diskfile
