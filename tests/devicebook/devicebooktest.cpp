#include "devicebooktest.h"

#include "instancelinuxserver.h"
#include "processtools.h"
#include "zelservermessageproxy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

extern char **environ;

namespace DeviceBookTest {

namespace {
bool g_isolated = false;

bool copyExecutable(const QString &to)
{
    // QFile::copy does not overwrite, so an earlier target has to go first.
    QFile::remove(to);
    if (!QFile::copy(QStringLiteral(LUMEO_STANDIN_PATH), to))
        return false;
    return QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                         | QFileDevice::ExeOwner);
}
} // namespace

bool isolated()
{
    return g_isolated;
}

void setIsolated(bool value)
{
    g_isolated = value;
}

ZelServerMessageProxy *configuredRelay(std::uint16_t port)
{
    // The cast relies on the factory handing out a ZelServerMessageProxy. The instance is shared,
    // so a second call changes the settings of the same relay until the factory deletes it.
    auto *relay = static_cast<ZelServerMessageProxy *>(
        VYPROXY_LINUX_CLIENT::InstanceLinuxServer::getInstance());
    relay->setServerPort(port);
    relay->setCallbackListenAddress("127.0.0.1");
    relay->setCallTimeout(1000);
    relay->setLoginWaitTimeout(2000);
    relay->setStartLimit(3000);
    return relay;
}

EquipmentInfo entry(const QString &key, int model, quint64 count, int linkType, const QString &desc)
{
    EquipmentInfo info;
    info.setDeviceKey(key);
    info.setModuleID(ushort(model));
    info.setDeviceCount(count);
    info.setLinkType(linkType);
    // Without a description, key "A" gets "A@test", the form expectRows() looks for.
    info.setLinkPortDesc(desc.isEmpty() ? key + QStringLiteral("@test") : desc);
    return info;
}

TempBundle::TempBundle(const QString &version)
{
    m_path = m_dir.filePath(QStringLiteral("ZelServerMaster.app"));
    QDir().mkpath(m_path + QStringLiteral("/Contents/MacOS"));
    m_executable = m_path + QStringLiteral("/Contents/MacOS/ZelServerMaster");
    copyExecutable(m_executable);
    QFile plist(m_path + QStringLiteral("/Contents/Info.plist"));
    if (plist.open(QIODevice::WriteOnly)) {
        plist.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                    "<key>CFBundleExecutable</key><string>ZelServerMaster</string>"
                    "<key>CFBundleVersion</key><string>"
                    + version.toUtf8() + "</string></dict></plist>\n");
    }
}

ForeignProgram::ForeignProgram()
{
    m_executable = m_dir.filePath(QStringLiteral("ZelServerMaster"));
    copyExecutable(m_executable);
}

ForeignProgram::~ForeignProgram()
{
    // The guard matters because kill() with pid 0 would signal this whole process group. Waiting
    // afterwards reaps the child, so no zombie keeps the pid.
    if (m_pid > 0) {
        ::kill(pid_t(m_pid), SIGKILL);
        ::waitpid(pid_t(m_pid), nullptr, 0);
    }
}

qint64 ForeignProgram::start()
{
    // Spawned, not forked: a forked copy of this process runs code (allocations) before
    // its exec, where it can wait forever for a lock another thread held at the fork.
    const QByteArray program = QFile::encodeName(m_executable);
    const QByteArray folder = QFile::encodeName(m_dir.path());
    char *const argv[] = {const_cast<char *>(program.constData()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
    pid_t pid = 0;
    // posix_spawn returns an error number instead of a pid; on failure m_pid stays 0 and the
    // destructor has nothing to stop.
    m_pid = ::posix_spawn(&pid, program.constData(), &actions, nullptr, argv, environ) == 0 ? pid : 0;
    posix_spawn_file_actions_destroy(&actions);
    if (m_pid > 0)
        waitUntil([&]() { return processesOf(m_executable).contains(m_pid); });
    return m_pid;
}

QList<qint64> processesOf(const QString &executable)
{
    QList<qint64> pids;
    // Both sides are resolved to canonical paths, so a link in the temporary folder's path does
    // not hide a match.
    const QString wanted = QFileInfo(executable).canonicalFilePath();
    for (qint64 pid : LumeoProcess::findProcessesByName(QStringLiteral("ZelServerMaster"))) {
        if (QFileInfo(LumeoProcess::executablePath(pid)).canonicalFilePath() == wanted)
            pids << pid;
    }
    return pids;
}

} // namespace DeviceBookTest
