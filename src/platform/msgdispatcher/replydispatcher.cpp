#include "replydispatcher.h"

#include "notify.h"

namespace VY {

ReplyDispatcher::ReplyDispatcher(std::shared_ptr<NOTIFY::Notify> notify)
    : m_notify(std::move(notify))
{
}

ReplyDispatcher::~ReplyDispatcher() = default;

void ReplyDispatcher::pushPackage(std::shared_ptr<INTER_ST::InterProtocolBase> message)
{
    if (m_notify)
        m_notify->notifyAll(message);
}

} // namespace VY
