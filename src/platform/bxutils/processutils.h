#pragma once

#include "bxutils_global.h"

#include <QList>
#include <QString>

namespace Bx {
namespace Utils {

// Finds and ends processes of this user by the exact name of their executable
// (never a substring, never another user's process, no shell).
class BXUTILS_EXPORT ProcessUtils
{
public:
    // True when a process of that name runs; its ids into pids (ascending).
    static bool checkProcessRunning(const QString &name, QList<quint64> &pids);
    // Ends a process found by checkProcessRunning: its name is checked again right
    // before the signal, so an id reused meanwhile is left alone. SIGTERM, then SIGKILL
    // after a grace period. True when the process is gone.
    static bool killProcess(const quint64 &pid);

    static constexpr int KillGraceMs = 3000;
};

} // namespace Utils
} // namespace Bx
