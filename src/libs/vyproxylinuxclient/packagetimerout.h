#pragma once

#include "vyproxylinuxclient_global.h"

#include <QMetaType>

#include <atomic>

class MsgThread;
class PackageBase;
class QMutex;
class QWaitCondition;

namespace VYPROXY_LINUX_CLIENT {

class FuncBase;

// A one-shot wait on a thread of its own that watches one sent request: when the
// interval passes before stop(), it calls its callback on that thread. A negative
// interval waits for stop() only.
// Owned by the direct-link client; the package is not owned. stop() and the destructor
// may run on any thread but the timer's own; a stop() that comes before the interval
// ends wins, one that comes after cannot keep the callback from running.
class VYPROXYLINUXCLIENT_EXPORT PackageTimerOut
{
public:
    static constexpr int ThreadIntervalMs = 20;

    PackageTimerOut();
    ~PackageTimerOut();
    PackageTimerOut(const PackageTimerOut &) = delete;
    PackageTimerOut &operator=(const PackageTimerOut &) = delete;

    // Takes ownership of callback; a previous one is deleted.
    void setCallback(FuncBase *callback);
    void setPackage(PackageBase *package) { m_package = package; }
    PackageBase *package() const { return m_package; }
    void setInterval(int ms) { m_interval.store(ms); }
    int getInterval() const { return m_interval.load(); }
    bool isRunning() const { return m_running.load(); }

    bool start();
    void stop();
    void timeoutFunc(bool);

private:
    FuncBase *m_callback = nullptr;
    PackageBase *m_package = nullptr;
    QMutex *m_mutex = nullptr;
    QWaitCondition *m_condition = nullptr;
    MsgThread *m_timerThread = nullptr;
    std::atomic<bool> m_running{false};
    std::atomic<int> m_interval{0};
    bool m_stopped = false; // under m_mutex
};

} // namespace VYPROXY_LINUX_CLIENT

Q_DECLARE_METATYPE(VYPROXY_LINUX_CLIENT::PackageTimerOut *)
