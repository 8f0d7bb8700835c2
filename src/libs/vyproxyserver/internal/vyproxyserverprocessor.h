#pragma once

#include "ProxyForServer.h"

#include <memory>

class VYProxyServerRequestHandler;

namespace VY::Proxy::Server {

// The request processor with a guard: a call that throws (its arguments cannot be
// read, its result cannot be written) is logged and ends the connection instead of
// escaping into the listener. Each call runs in a DeferredWakeups scope, so the
// client's reply goes out before the send thread it queued a request for is woken.
// Shared by all connection threads.
class Processor : public VY::Proxy::Comm::Interface::ProxyForServerProcessor
{
public:
    explicit Processor(std::shared_ptr<VYProxyServerRequestHandler> handler);
    ~Processor() override;

    bool process(std::shared_ptr<apache::thrift::protocol::TProtocol> in,
                 std::shared_ptr<apache::thrift::protocol::TProtocol> out, void* connectionContext) override;
};

} // namespace VY::Proxy::Server
