/*
 * Lays out a runnable copy of the server in a temporary folder, writes its settings and starts,
 * watches and stops its processes. The constructor builds the folder tree; a test then checks
 * isValid(), writes the ini, starts one or more copies and looks for text in their log and console
 * files. Log files are shared by the whole bundle, while each copy started without a given console
 * has a console file of its own. The process list grows with each start and is emptied by nothing
 * before the destructor, so output() still works for copies that have ended.
 */
#include "serverbundle.h"

#include <algorithm>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QThread>

namespace serverbundle {

namespace {

// testIni() fills in @PORT@ and @SERIAL@; {run} is passed on to the server as it stands.
const char kIniTemplate[] = R"([GeneralCFG]
ProgramName=ZelServerMaster
CompanyName=Orinfield
IsStartPellServerGuard=false
Copyright=Copyright (C) Orinfield. All rights reserved.
WebSite=https://www.orinfield.example
Support=support@orinfield.example

[DumpCFG]
RetentionDumpDays=30

[ClientCommunicationCFG]
ListenPort=@PORT@
ListenAddress=127.0.0.1
LoginUser=
LoginPasswordHash=
LoginPasswordSalt=

[LocalDeviceHeartBeatCFG]
IsConnectCheckAliveOn=false
TryCheckConnectCount=3
OnLineCheckInterval=5000

[LocalClientHeartBeatCFG]
IsConnectCheckClientAliveOn=false
TryCheckClientConnectCount=1
OnLineCheckClientInterval=20000

[LinkDeviceModeCFG]
SupportLinkMode=2
ReconnnectDeviceTimeOut=3000|5000|8000|10000
Poll_Port_InterVal=6000|5000|3000
WaitRemoteServerBroadcastMaxTime=5000

[FunctionCardCFG]
FunctionCardModelId=
FunctionCardMaxDataLength=256
ReadDeviceNameModelIdTypeArray=

[DeviceAutoReport]
AutoReportAccepter=false
DeviceAutoReportPort=5300

[InterConnect_InterWorkCFG]
IsSharedDeviceInfo=false
IsConnectDeviceOfRemoteZelServer=false
IsBoradCastDeviceList=false
BoradCastInterval=10000
nBoradCastLocalServerInfoType=1
RemoteDeviceOverTimeInterval=20000
IsCheckRemoteServerConnection=false
BroadCastLocalServerInfoPort=9999
SupportLinkMode_HLHT=0

[DeviceCommunicationPort]
BroadCastPort=3800
ConnectToDevicePort=5200
SerialDeviceFolder=@SERIAL@
SerialDeviceNamePattern=tty.SLAB*

[LogCFG]
LogName=ZelServerMaster
LogPath={run}log
IsWriteLog=true
IsPrintScreen=true
IsUseThreadWrite=false
LogLevel=DEBUG
OneLogMaxSizeMB=10
RowLogMaxLen=4096
RetentionLogDays=30
MaxLogFileCount=10
)";

// QFile::copy() does not overwrite, so an existing target goes first; the result of that removal
// does not matter, as there is often nothing to remove.
bool copyFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    return QFile::copy(from, to) && QFile::setPermissions(to, QFile::permissions(from));
}

} // namespace

// Goes through the template once, line by line, and takes each override out of `pending` as it is
// used. A key the template lacks is added at the end of its section, which the template has to
// contain.
QByteArray testIni(uint16_t listenPort, const QString &serialFolder, const IniValues &overrides)
{
    QString text = QString::fromLatin1(kIniTemplate);
    text.replace(QLatin1String("@PORT@"), QString::number(listenPort));
    text.replace(QLatin1String("@SERIAL@"), serialFolder);

    IniValues pending = overrides;
    QStringList lines = text.split(QLatin1Char('\n'));
    QString section;
    QStringList out;
    auto flushSection = [&] {
        for (auto it = pending.begin(); it != pending.end();) {
            if (it.key().section(QLatin1Char('/'), 0, 0) == section) {
                // The section is the part before the first slash and the key is all the rest, so a
                // key may itself hold a slash.
                out << it.key().section(QLatin1Char('/'), 1) + QLatin1Char('=') + it.value();
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
    };
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char('['))) {
            // The leftovers must go out before `section` changes and the new header is written. An
            // override "DumpCFG/Foo" is thus written when "[ClientCommunicationCFG]" is met, and
            // still belongs to DumpCFG.
            flushSection();
            section = line.mid(1, line.indexOf(QLatin1Char(']')) - 1);
            out << line;
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals > 0) {
            const QString key = section + QLatin1Char('/') + line.left(equals);
            if (pending.contains(key)) {
                // The override "LogCFG/LogLevel" with the value INFO turns "LogLevel=DEBUG" into
                // "LogLevel=INFO". take() removes it from `pending`, otherwise flushSection()
                // would write the key a second time.
                out << line.left(equals + 1) + pending.take(key);
                continue;
            }
        }
        out << line;
    }
    // No header follows the last section, so its added keys are written here.
    flushSection();
    return out.join(QLatin1Char('\n')).toUtf8();
}

ServerBundle::ServerBundle()
{
    // Without a temporary folder the bundle stays invalid and its port stays 0.
    if (!m_dir.isValid())
        return;
    const QString app = m_dir.path() + QStringLiteral("/Lumeo.app/Contents");
    const QString bundle = app + QStringLiteral("/MacOS/ZelServer/ZelServerMaster.app/Contents");
    const bool made = QDir().mkpath(bundle + QStringLiteral("/MacOS")) && QDir().mkpath(root() + "/tmp")
                      && QDir().mkpath(root() + "/runtime") && QDir().mkpath(dataHome())
                      && QDir().mkpath(root() + "/home") && QDir().mkpath(serialFolder());
    // The XDG rules ask for a runtime folder that its owner alone can enter.
    QFile::setPermissions(root() + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                   | QFileDevice::ExeOwner);
    // The folders must exist by now, since neither link() nor copy() creates them. The chain stops
    // at the first step that fails and leaves the bundle invalid.
    m_valid = made && QFile::link(QStringLiteral(LUMEO_LIBRARY_DIR), app + QStringLiteral("/Frameworks"))
              && copyFile(QStringLiteral(LUMEO_SERVER_INFO_PLIST), bundle + QStringLiteral("/Info.plist"))
              && copyFile(QStringLiteral(LUMEO_SERVER_EXECUTABLE), executable());
    m_listenPort = m_port.port();
}

// The servers end before their QProcess objects are deleted, and the members, with them the
// temporary folder and the port lease, go after this body. Pointers returned by start() are
// dangling from here on.
ServerBundle::~ServerBundle()
{
    stopAll();
    qDeleteAll(m_processes);
}

QString ServerBundle::serverDir() const
{
    return m_dir.path() + QStringLiteral("/Lumeo.app/Contents/MacOS/ZelServer/ZelServerMaster.app/Contents/MacOS");
}

QString ServerBundle::executable() const
{
    return serverDir() + QStringLiteral("/ZelServerMaster");
}

QString ServerBundle::logDir() const
{
    // The log facade puts the log under the per-user data folder, company and program.
    return dataHome() + QStringLiteral("/Orinfield/ZelServerMaster/log");
}

QString ServerBundle::dataHome() const
{
    return m_dir.path() + QStringLiteral("/data");
}

QString ServerBundle::serialFolder() const
{
    return m_dir.path() + QStringLiteral("/serial");
}

QByteArray ServerBundle::writeIni(const IniValues &overrides)
{
    const QByteArray ini = testIni(m_listenPort, serialFolder(), overrides);
    writeRawIni(ini);
    return ini;
}

void ServerBundle::writeRawIni(const QByteArray &content)
{
    // Truncates, so nothing of an earlier, longer ini is left behind the new text.
    QFile file(serverDir() + QStringLiteral("/zelserver.ini"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

void ServerBundle::removeIni()
{
    QFile::remove(serverDir() + QStringLiteral("/zelserver.ini"));
}

QProcess *ServerBundle::start(const QString &runAs, bool ownSession)
{
    return startProcess(runAs, ownSession, QString());
}

QProcess *ServerBundle::startWithConsole(const QString &console)
{
    return startProcess(QString(), false, console);
}

QProcess *ServerBundle::startProcess(const QString &runAs, bool ownSession, const QString &givenConsole)
{
    auto *process = new QProcess;
    // Starts from the test's own environment, so PATH is still there to find chown, setpriv and
    // setsid.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), root() + QStringLiteral("/tmp"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root() + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
    env.insert(QStringLiteral("HOME"), root() + QStringLiteral("/home"));
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(serverDir());
    process->setProcessChannelMode(QProcess::MergedChannels);
    // A file, not a pipe: a pipe nobody reads while the test waits elsewhere fills up,
    // and then every thread of the server that logs stops in its write.
    const QString console =
        givenConsole.isEmpty() ? root() + QStringLiteral("/console-%1.txt").arg(m_processes.size()) : givenConsole;
    // The number in the file name is the count of copies started before: console-0.txt, then
    // console-1.txt. As the list does not shrink, no two copies of a bundle share a file.
    process->setStandardOutputFile(console);
    if (givenConsole.isEmpty())
        m_consoles[process] = console;
    QStringList command{executable()};
    if (!runAs.isEmpty()) {
        // -R changes the links themselves, not what they point to.
        QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), runAs, root()});
        // "1000:1001" becomes --reuid=1000 and --regid=1001. setpriv replaces itself with the
        // server, so the process ID the test holds is the server's. The chown comes first and runs
        // on each such start, which hands over an ini written since the last one too.
        command = QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=") + runAs.section(QLatin1Char(':'), 0, 0),
                              QStringLiteral("--regid=") + runAs.section(QLatin1Char(':'), 1, 1),
                              QStringLiteral("--clear-groups")}
                  + command;
    }
    // The child of a process that is not a group leader: setsid(1) runs the program
    // in the same process, so the process is the server's.
    if (ownSession)
        command.prepend(QStringLiteral("setsid"));
    // start() takes the list by reference, so it sees the arguments without the program name
    // whichever argument is evaluated first. With both options set the order is setsid, setpriv,
    // server.
    process->start(command.takeFirst(), command);
    process->waitForStarted(10000);
    // A copy that failed to start is listed and returned as well; the caller can tell from its
    // state().
    m_processes << process;
    return process;
}

QStringList ServerBundle::logLines() const
{
    QDir dir(logDir());
    QFileInfoList files = dir.entryInfoList(QDir::Files);
    // The rotating log names its older files "<name>.<n>.<ext>", the higher n the older;
    // modification times cannot order files rotated within the same moment.
    const auto age = [](const QFileInfo &info) {
        // "ZelServerMaster.2.log" has the base "ZelServerMaster.2" and so age 2;
        // "ZelServerMaster.log" has no dot left in its base and gets 0, as does a name whose last
        // part is no number.
        const QString base = info.completeBaseName();
        const int dot = base.lastIndexOf(QLatin1Char('.'));
        bool ok = false;
        const int n = dot < 0 ? 0 : base.mid(dot + 1).toInt(&ok);
        return ok ? n : 0;
    };
    // The highest number comes first and the current file last. The stable sort leaves files of
    // equal age in the order of the folder listing.
    std::stable_sort(files.begin(), files.end(),
                     [&](const QFileInfo &a, const QFileInfo &b) { return age(a) > age(b); });
    QStringList lines;
    for (const QFileInfo &info : files) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly))
            lines += QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    return lines;
}

// Reads the whole file again at each call, so the result starts at the copy's first byte and stays
// available after it has ended.
QByteArray ServerBundle::output(QProcess *process) const
{
    if (!m_consoles.contains(process))
        return QByteArray();
    QFile file(m_consoles.value(process));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool ServerBundle::waitForLog(const QString &text, int timeoutMs) const
{
    // Looks at least once, even with a timeout of 0. Text written before the call counts too,
    // including text from an earlier copy, so a test that restarts the server needs a text that
    // tells the two runs apart. In the log files the text must lie within one line.
    QElapsedTimer timer;
    timer.start();
    do {
        for (const QString &line : logLines()) {
            if (line.contains(text))
                return true;
        }
        for (QProcess *process : m_processes) {
            if (output(process).contains(text.toUtf8()))
                return true;
        }
        QThread::msleep(50);
    } while (timer.elapsed() < timeoutMs);
    return false;
}

bool ServerBundle::waitForExit(QProcess *process, int timeoutMs)
{
    // waitForFinished() returns false for a process that has already ended, so the state is
    // checked first.
    return process->state() == QProcess::NotRunning || process->waitForFinished(timeoutMs);
}

// Copies are stopped one after another, each with up to 5 s to end by itself and up to 5 s more
// after the kill. Calling it again is harmless, as ended copies are skipped.
void ServerBundle::stopAll()
{
    for (QProcess *process : m_processes) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
}

} // namespace serverbundle
