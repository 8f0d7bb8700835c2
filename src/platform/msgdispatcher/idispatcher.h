#pragma once

#include "msgdispatcher_global.h"

#include <memory>

namespace INTER_ST {
class InterProtocolBase;
}

namespace VY {

// Common base of the request and the reply dispatcher.
class MSGDISPATCHER_EXPORT IDispatcher
{
public:
    virtual ~IDispatcher();
    virtual void pushPackage(std::shared_ptr<INTER_ST::InterProtocolBase> message) = 0;
};

} // namespace VY
