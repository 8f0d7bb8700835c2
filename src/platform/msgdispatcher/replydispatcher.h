#pragma once

#include "idispatcher.h"

#include <memory>

namespace VY {

namespace NOTIFY {
class Notify;
}

// Hands the core's answers to the RPC endpoint. pushPackage() may be called from any
// thread and delivers on that thread; answers pushed from different threads are not
// ordered among each other. Keeps its notifier alive.
class MSGDISPATCHER_EXPORT ReplyDispatcher : public IDispatcher
{
public:
    explicit ReplyDispatcher(std::shared_ptr<NOTIFY::Notify> notify);
    ~ReplyDispatcher() override;

    void pushPackage(std::shared_ptr<INTER_ST::InterProtocolBase> message) override;

private:
    std::shared_ptr<NOTIFY::Notify> m_notify;
};

} // namespace VY
