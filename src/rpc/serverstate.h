#pragma once

#include <cstdint>
#include <memory>

namespace apache::thrift::server {
class TServer;
class TServerEventHandler;
} // namespace apache::thrift::server

namespace VY {

// What one RPC endpoint is: the ServerThread asks it for a fresh server on each port
// it tries and tells it the port that was finally bound.
// Called from the ServerThread's serving thread; implementations keep their own data.
class ServerState
{
public:
    virtual ~ServerState();

    // A new, not yet serving server on `port` (0 lets the system choose).
    virtual std::shared_ptr<apache::thrift::server::TServer> createServer(std::uint16_t port) = 0;

    // The handler the server uses once it listens; none by default.
    virtual std::shared_ptr<apache::thrift::server::TServerEventHandler> getServerEventHandler();

    // The server listens on `port`.
    virtual void bindSuccessful(std::uint16_t port);
};

} // namespace VY
