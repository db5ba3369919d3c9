#pragma once
// A CUPS server of the test's own, as CUPS's own tests run one: cupsd in the
// foreground as the test's user, with its configuration, spool, logs and
// socket in a temporary folder, and one queue, made the default, whose jobs
// a backend of the test writes to a file as they arrive (the raw queue
// passes the program's PDF through unchanged). CUPS_SERVER (and HOME, whose
// ~/.cups could name another default) point at it from the start on, so
// QPrinterInfo finds that queue and no other. The server is stopped when the
// object goes, and by the kernel when the test process ends in any other way.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

class PrintServer {
public:
    static constexpr const char *kQueue = "tavinex";

    // The first of the tools the server needs that is not installed, or empty.
    static QString missingTool();

    PrintServer();
    ~PrintServer();
    PrintServer(const PrintServer &) = delete;
    PrintServer &operator=(const PrintServer &) = delete;

    // Empty when the server runs with its queue, else what went wrong.
    QString failure() const { return m_failure; }
    // Where the queue's jobs are written.
    QString jobFile() const { return m_folder.filePath(QStringLiteral("job.pdf")); }
    // Runs a CUPS command (cupsenable, cupsreject, …) on the queue; empty
    // when it succeeded, else its output.
    QString command(const QString &tool, const QStringList &options = {});
    // The job's bytes once the backend has written them, or empty after
    // timeoutMs.
    QByteArray waitForJob(int timeoutMs = 10000) const;
    // The server's error log, for a failure's message.
    QString log() const;

private:
    bool writeConfiguration();
    bool waitUntilRunning();

    QTemporaryDir m_folder;
    QProcess m_cupsd;
    QString m_failure;
};

} // namespace testsupport
