/*
 * Hands each pushed message to the notifier given at construction; with a null notifier the
 * message is dropped without a report.
 */
#include "requestdispatcher.h"

#include "notify.h"

namespace VY {

IDispatcher::~IDispatcher() = default;

RequestDispatcher::RequestDispatcher(std::shared_ptr<NOTIFY::Notify> notify)
    : m_notify(std::move(notify))
{
}

RequestDispatcher::~RequestDispatcher() = default;

void RequestDispatcher::pushPackage(std::shared_ptr<INTER_ST::InterProtocolBase> message)
{
    if (m_notify)
        m_notify->notifyAll(message);
}

} // namespace VY
