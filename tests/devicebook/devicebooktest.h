#pragma once

#include "devicebook.h"
#include "equipmentinfo.h"
#include "qtwait.h"

#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>

class ZelServerMessageProxy;

namespace DeviceBookTest {

// True when this process runs as pid 1 of a PID namespace its main made.
bool isolated();
void setIsolated(bool isolated);

using LumeoTest::waitUntil;

// The factory's relay client, pointed at 127.0.0.1:port with short waits, before
// anything has used it.
ZelServerMessageProxy *configuredRelay(std::uint16_t port);

EquipmentInfo entry(const QString &key, int model, quint64 count, int linkType,
                    const QString &desc = QString());

// "<dir>/ZelServerMaster.app" with Contents/Info.plist (the version) and
// Contents/MacOS/ZelServerMaster, a copy of the stand-in program.
class TempBundle
{
public:
    explicit TempBundle(const QString &version = QStringLiteral("4.1.43.0"));
    QString path() const { return m_path; }
    QString executable() const { return m_executable; }

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_executable;
};

// A copy of the stand-in named ZelServerMaster outside any bundle: someone else's
// program of the same name. Started by start(); stopped (only that pid) by the
// destructor.
class ForeignProgram
{
public:
    ForeignProgram();
    ~ForeignProgram();
    qint64 start();
    qint64 pid() const { return m_pid; }
    QString executable() const { return m_executable; }

private:
    QTemporaryDir m_dir;
    QString m_executable;
    qint64 m_pid = 0;
};

// The pids of the processes running this executable.
QList<qint64> processesOf(const QString &executable);

} // namespace DeviceBookTest
