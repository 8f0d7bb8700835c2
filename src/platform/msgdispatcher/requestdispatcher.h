#pragma once

#include "idispatcher.h"

#include <memory>

namespace VY {

namespace NOTIFY {
class Notify;
}

// Hands client requests to the core: pushPackage() runs every observer's update()
// on the calling thread and returns after the last one, so the core can tell a
// client's connection by the calling thread. Owned by a shared pointer; keeps its
// notifier alive.
class MSGDISPATCHER_EXPORT RequestDispatcher : public IDispatcher,
                                               public std::enable_shared_from_this<RequestDispatcher>
{
public:
    explicit RequestDispatcher(std::shared_ptr<NOTIFY::Notify> notify);
    ~RequestDispatcher() override;

    void pushPackage(std::shared_ptr<INTER_ST::InterProtocolBase> message) override;

private:
    std::shared_ptr<NOTIFY::Notify> m_notify;
};

} // namespace VY
