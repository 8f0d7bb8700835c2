#pragma once

#include "msgdispatcher_global.h"

#include <memory>

namespace INTER_ST {
class InterProtocolBase;
}

namespace VY {
namespace NOTIFY {

// Receives the messages pushed into a dispatcher whose notifier it was added to.
// update() runs on the pushing thread; it may run on several threads at once.
class MSGDISPATCHER_EXPORT IObserver
{
public:
    virtual void update(std::shared_ptr<INTER_ST::InterProtocolBase> message) = 0;
    virtual ~IObserver();
};

} // namespace NOTIFY
} // namespace VY
