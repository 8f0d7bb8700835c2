#pragma once

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "portlease.h"

#include <cstdint>

namespace serverbundle {

// Settings keyed "Section/Key".
using IniValues = QMap<QString, QString>;

// A zelserver.ini that keeps the server to this machine: serial ports only, in a
// folder the test names (empty by default), listening on 127.0.0.1 at `listenPort`,
// sharing, heartbeat and auto reports off. `overrides` replace or add keys.
QByteArray testIni(uint16_t listenPort, const QString &serialFolder, const IniValues &overrides = {});

// A copy of the built server bundle in a temporary folder, laid out as in the program
// tree (the shared libraries are reached through a link), so the server reads the
// zelserver.ini written here. The server runs with its own TMPDIR, XDG_RUNTIME_DIR,
// XDG_DATA_HOME and HOME below the folder. One test thread uses it.
class ServerBundle
{
public:
    ServerBundle();
    ~ServerBundle();

    bool isValid() const { return m_valid; }
    QString root() const { return m_dir.path(); }
    QString serverDir() const;
    QString executable() const;
    QString logDir() const;
    QString dataHome() const;
    QString serialFolder() const;
    uint16_t listenPort() const { return m_listenPort; }

    // Writes zelserver.ini beside the executable (testIni with this bundle's port and
    // serial folder) and returns its text.
    QByteArray writeIni(const IniValues &overrides = {});
    void writeRawIni(const QByteArray &content);
    void removeIni();

    // Starts one more copy of the server (each start gets a process of its own); its
    // standard error is merged into its standard output, which goes to a file. With
    // `runAs` ("uid:gid"; the test runs as root) the bundle folder is handed to that
    // user and the server runs as that user, without root's rights. With `ownSession`
    // it leads a session of its own without a controlling terminal, as when a service
    // manager starts it.
    QProcess *start(const QString &runAs = QString(), bool ownSession = false);
    // The same with standard output and error going to `console` (a fifo, say), which the
    // bundle neither reads nor keeps: output() of this copy is empty.
    QProcess *startWithConsole(const QString &console);
    // Waits until the log file or the console output of a copy holds `text` (the file
    // is written in blocks, the console line by line); false on timeout.
    bool waitForLog(const QString &text, int timeoutMs = 20000) const;
    // Everything a copy wrote to its standard output and error so far.
    QByteArray output(QProcess *process) const;
    // All lines of every log file, oldest file first.
    QStringList logLines() const;
    // Waits for the process to end; false on timeout.
    static bool waitForExit(QProcess *process, int timeoutMs = 20000);
    // SIGTERM, then SIGKILL after a grace period, for every copy still running.
    void stopAll();

private:
    QProcess *startProcess(const QString &runAs, bool ownSession, const QString &console);

    QTemporaryDir m_dir;
    bool m_valid = false;
    // Held while the bundle lives, so that no other test's server or client takes the
    // port between two starts of this bundle's server.
    LumeoTest::PortLease m_port;
    uint16_t m_listenPort = 0;
    QList<QProcess *> m_processes;
    QMap<QProcess *, QString> m_consoles; // the file each copy's console goes to
};

} // namespace serverbundle
