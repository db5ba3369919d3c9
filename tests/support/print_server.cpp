/*
 * Runs a private cupsd for the print tests. The constructor writes the configuration into the
 * temporary folder, points CUPS_SERVER and HOME at it, starts cupsd, waits until lpstat reports it
 * running, then adds the queue with lpadmin and makes it the default. Any failed step stores a
 * message in m_failure and stops there. Later calls run tools on the queue and wait for the file
 * the test's backend writes. The destructor stops cupsd, and kills it when SIGTERM has not ended
 * it within five seconds.
 */
#include "support/print_server.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

namespace testsupport {
namespace {

// These are all the tools the server and its tests call; missingTool names the first one not
// found.
const QStringList kTools{"cupsd", "lpadmin", "lpstat", "cupsenable", "cupsdisable", "cupsaccept", "cupsreject"};

// The programs CUPS runs for a job; backend/ gets only the test's own.
const QString kCupsPrograms = QStringLiteral("/usr/lib/cups");

bool writeText(const QString &path, const QByteArray &text, QFileDevice::Permissions permissions)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.setPermissions(permissions);
}

QString toolPath(const QString &tool)
{
    // cupsd lies in sbin, which an ordinary user's PATH may leave out.
    const QString found = QStandardPaths::findExecutable(tool);
    // The standard search comes first, so a tool on PATH wins over the sbin copy.
    return found.isEmpty() ? QStandardPaths::findExecutable(tool, {"/usr/sbin", "/sbin"}) : found;
}

} // namespace

QString PrintServer::missingTool()
{
    for (const QString &tool : kTools)
        if (toolPath(tool).isEmpty())
            return tool;
    return {};
}

PrintServer::PrintServer()
{
    if (!m_folder.isValid() || !writeConfiguration()) {
        m_failure = QStringLiteral("cannot write the server's folder ") + m_folder.path();
        return;
    }
    // These are set before cupsd starts and before lpadmin runs, so every CUPS client in this
    // process, and every child it starts, reaches the private socket.
    qputenv("CUPS_SERVER", m_folder.filePath(QStringLiteral("cups.sock")).toLocal8Bit());
    qputenv("HOME", m_folder.path().toLocal8Bit());
    // PRINTER and LPDEST are cleared because either one can name a default ahead of the server's
    // own queue.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    // The built-in file: device, even with FileDevice Yes, completes jobs
    // without writing them where its URI says; the test's backend does.
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // The child asks the kernel for SIGTERM when its parent dies, so a crashed test leaves no
    // cupsd running.
    m_cupsd.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_cupsd.start(toolPath(QStringLiteral("cupsd")),
                  {"-f", "-c", m_folder.filePath("cupsd.conf"), "-s", m_folder.filePath("cups-files.conf")});
    if (!m_cupsd.waitForStarted() || !waitUntilRunning()) {
        m_failure = QStringLiteral("cupsd did not start: ") + QString::fromLocal8Bit(m_cupsd.readAll()) + log();
        return;
    }
    const QString device = QStringLiteral("tofile:") + jobFile();
    // The queue must exist before -d can make it the default, so the two lpadmin runs keep this
    // order; -E enables the queue and -m raw passes jobs through unfiltered.
    for (const QStringList &options : {QStringList{"-p", kQueue, "-E", "-v", device, "-m", "raw"},
                                       QStringList{"-d", kQueue}}) {
        QProcess lpadmin;
        lpadmin.setProcessChannelMode(QProcess::MergedChannels);
        lpadmin.start(toolPath(QStringLiteral("lpadmin")), options);
        if (!lpadmin.waitForFinished() || lpadmin.exitCode() != 0) {
            m_failure = QStringLiteral("lpadmin failed: ") + QString::fromLocal8Bit(lpadmin.readAll()) + log();
            return;
        }
    }
}

PrintServer::~PrintServer()
{
    // There is nothing to stop when the constructor failed before cupsd started, or when cupsd has
    // already exited.
    if (m_cupsd.state() == QProcess::NotRunning)
        return;
    m_cupsd.terminate();
    if (!m_cupsd.waitForFinished(5000)) {
        m_cupsd.kill();
        m_cupsd.waitForFinished();
    }
}

bool PrintServer::writeConfiguration()
{
    const QDir root(m_folder.path());
    for (const char *folder : {"bin/backend", "spool/tmp", "cache", "state", "log"})
        if (!root.mkpath(QString::fromLatin1(folder)))
            return false;
    // Every CUPS program except backend is linked into the private bin, so the only backend cupsd
    // finds is the test's tofile.
    for (const QFileInfo &program : QDir(kCupsPrograms).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (program.fileName() != QLatin1String("backend")
            && !QFile::link(program.filePath(), root.filePath("bin/" + program.fileName())))
            return false;
    // Run by cupsd with the job's file as $6, or the job on standard input,
    // and the queue's device URI; without arguments it says what it is.
    // Mode 0700 makes cupsd run it as the owner rather than as lp.
    const QByteArray backend =
        "#!/bin/sh\n"
        "[ $# -eq 0 ] && { echo 'direct tofile \"Unknown\" \"Job to a file\"'; exit 0; }\n"
        "out=${DEVICE_URI#tofile:}\n"
        "if [ $# -ge 6 ]; then cat \"$6\"; else cat; fi >\"$out.part\" && mv \"$out.part\" \"$out\"\n";
    const QByteArray folder = m_folder.path().toLocal8Bit();
    const QByteArray cupsd =
        "Listen " + folder + "/cups.sock\n"
        "LogLevel info\n"
        "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
        // Administration without a password: the test's user is no member
        // of the system's lpadmin group.
        "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n";
    const QByteArray files =
        "ServerRoot " + folder + "\n"
        "ServerBin " + folder + "/bin\n"
        "RequestRoot " + folder + "/spool\n"
        "TempDir " + folder + "/spool/tmp\n"
        "CacheDir " + folder + "/cache\n"
        "StateDir " + folder + "/state\n"
        "AccessLog " + folder + "/log/access_log\n"
        "ErrorLog " + folder + "/log/error_log\n"
        "PageLog " + folder + "/log/page_log\n"
        "Printcap /dev/null\n";
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const auto readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    return writeText(root.filePath("bin/backend/tofile"), backend, ownerOnly)
        && writeText(root.filePath("cupsd.conf"), cupsd, readable)
        && writeText(root.filePath("cups-files.conf"), files, readable);
}

bool PrintServer::waitUntilRunning()
{
    QElapsedTimer clock;
    clock.start();
    // lpstat is polled every 50 ms for up to ten seconds, and the loop stops early once cupsd is
    // no longer running.
    while (clock.elapsed() < 10000 && m_cupsd.state() == QProcess::Running) {
        QProcess lpstat;
        lpstat.start(toolPath(QStringLiteral("lpstat")), {"-r"});
        if (lpstat.waitForFinished() && lpstat.readAllStandardOutput().startsWith("scheduler is running"))
            return true;
        QThread::msleep(50);
    }
    return false;
}

QString PrintServer::command(const QString &tool, const QStringList &options)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The queue name always goes last: command("cupsenable") runs "cupsenable tavinex".
    process.start(toolPath(tool), options + QStringList{kQueue});
    if (process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return {};
    return tool + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAll());
}

QByteArray PrintServer::waitForJob(int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    QFile job(jobFile());
    // The backend writes job.pdf.part and then renames it, so once job.pdf exists it is complete.
    while (!job.exists() && clock.elapsed() < timeoutMs)
        QThread::msleep(50);
    // When the timeout passes with no job, open fails and the result is empty.
    return job.open(QIODevice::ReadOnly) ? job.readAll() : QByteArray();
}

QString PrintServer::log() const
{
    QFile errors(m_folder.filePath(QStringLiteral("log/error_log")));
    // A log that is absent or unreadable adds nothing to the message.
    return errors.open(QIODevice::ReadOnly) ? QStringLiteral("\n--- cupsd's log:\n") + QString::fromLocal8Bit(errors.readAll())
                                            : QString();
}

} // namespace testsupport
