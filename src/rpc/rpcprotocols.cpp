#include "rpcprotocols.h"

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

namespace VY::Service {

using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::protocol::TBinaryProtocolFactory;
using apache::thrift::protocol::TMultiplexedProtocol;
using apache::thrift::protocol::TProtocol;
using apache::thrift::protocol::TProtocolFactory;
using apache::thrift::transport::TBufferedTransport;
using apache::thrift::transport::TSocket;
using apache::thrift::transport::TTransport;
using apache::thrift::transport::TTransportFactory;

namespace {
constexpr bool StrictRead = false;
constexpr bool StrictWrite = true;

class BufferedTransportFactory : public TTransportFactory
{
public:
    std::shared_ptr<TTransport> getTransport(std::shared_ptr<TTransport> transport) override
    {
        return createBufferedTransport(std::move(transport));
    }
};
} // namespace

std::shared_ptr<TTransport> createBufferedTransport(std::shared_ptr<TTransport> transport)
{
    return std::make_shared<TBufferedTransport>(std::move(transport), RpcTransportBufferBytes,
                                                RpcTransportBufferBytes);
}

std::shared_ptr<TTransportFactory> createBufferedTransportFactory()
{
    return std::make_shared<BufferedTransportFactory>();
}

std::shared_ptr<TProtocol> createBinaryProtocol(std::shared_ptr<TTransport> transport)
{
    return std::make_shared<TBinaryProtocol>(std::move(transport), RpcMaxStringSize,
                                             RpcMaxContainerSize, StrictRead, StrictWrite);
}

std::shared_ptr<TProtocolFactory> createBinaryProtocolFactory()
{
    return std::make_shared<TBinaryProtocolFactory>(RpcMaxStringSize, RpcMaxContainerSize,
                                                    StrictRead, StrictWrite);
}

std::shared_ptr<TProtocol> createClientProtocol(const std::string& address, std::uint16_t port)
{
    auto socket = std::make_shared<TSocket>(address, port);
    socket->setConnTimeout(RpcClientTimeoutMs);
    socket->setSendTimeout(RpcClientTimeoutMs);
    socket->setRecvTimeout(RpcClientTimeoutMs);
    auto transport = createBufferedTransport(socket);
    return std::make_shared<TMultiplexedProtocol>(createBinaryProtocol(transport),
                                                  Constants::MonitorServiceName);
}

} // namespace VY::Service
