#include "serverstate.h"

#include <thrift/server/TServer.h>

namespace VY {

ServerState::~ServerState() = default;

std::shared_ptr<apache::thrift::server::TServerEventHandler> ServerState::getServerEventHandler()
{
    return {};
}

void ServerState::bindSuccessful(std::uint16_t)
{
}

} // namespace VY
