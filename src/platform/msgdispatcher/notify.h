#pragma once

#include "iobserver.h"

#include <memory>
#include <mutex>
#include <vector>

namespace VY {
namespace NOTIFY {

// The observer list of one dispatcher. Holds its observers by shared pointer.
// add() and notifyAll() may be called from any thread. notifyAll() calls the
// observers outside the list's lock, on the calling thread, so pushes from several
// threads run concurrently and an observer may push or add from inside update().
class MSGDISPATCHER_EXPORT Notify
{
public:
    Notify();
    ~Notify();
    Notify(const Notify &) = delete;
    Notify &operator=(const Notify &) = delete;

    void add(std::shared_ptr<IObserver> observer);
    // Every observer added before the call sees the message exactly once, as the same pointer.
    void notifyAll(const std::shared_ptr<INTER_ST::InterProtocolBase> &message);

private:
    std::recursive_mutex m_mutex;
    std::vector<std::shared_ptr<IObserver>> m_observers;
};

} // namespace NOTIFY
} // namespace VY
