#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace apache::thrift::protocol {
class TProtocol;
class TProtocolFactory;
}
namespace apache::thrift::transport {
class TTransport;
class TTransportFactory;
}

namespace VY::Constants {

// The one multiplexed service name on the wire: every endpoint registers its
// processor under it and every client prefixes its calls with it.
inline constexpr const char MonitorServiceName[] = "MonitorServer";

} // namespace VY::Constants

namespace VY::Service {

// Bounds on what one message may make a peer allocate: without them a list count or
// string length of a few bytes makes the reader reserve gigabytes before any data.
inline constexpr std::int32_t RpcMaxStringSize = 64 * 1024 * 1024;
inline constexpr std::int32_t RpcMaxContainerSize = 100000;
// Room a reply record needs beside its data bytes (header, port info, keys, frame fields).
inline constexpr std::int32_t RpcRecordReserve = 64 * 1024;
// The most data bytes one data request may read or write: its reply must still pass the
// string limit of the client that reads it.
inline constexpr std::int32_t RpcMaxFrameDataLength = RpcMaxStringSize - RpcRecordReserve;

// Read and write buffer of every buffered transport: a data request or reply with a
// chunk of a transfer goes out in one send and is taken in one receive.
inline constexpr std::uint32_t RpcTransportBufferBytes = 16 * 1024;

// Connect, send and receive timeout of every client socket.
inline constexpr int RpcClientTimeoutMs = 10000;

// The binary protocol both sides speak (strict write, lenient read) with the size
// bounds above. Every protocol an endpoint or a client reads with comes from here.
std::shared_ptr<apache::thrift::protocol::TProtocol>
createBinaryProtocol(std::shared_ptr<apache::thrift::transport::TTransport> transport);
std::shared_ptr<apache::thrift::protocol::TProtocolFactory> createBinaryProtocolFactory();

// The buffered transport of both sides, with buffers of RpcTransportBufferBytes, and
// the factory that makes it for the connections an endpoint accepts.
std::shared_ptr<apache::thrift::transport::TTransport>
createBufferedTransport(std::shared_ptr<apache::thrift::transport::TTransport> transport);
std::shared_ptr<apache::thrift::transport::TTransportFactory> createBufferedTransportFactory();

// The client stack towards one endpoint, not yet opened: socket with the timeouts
// above, buffered transport, bounded binary protocol and the multiplexed protocol
// under MonitorServiceName. The caller owns the returned protocol and its whole
// stack; open `getTransport()` before the first call and close it when done.
// Safe from any thread; nothing is shared between the protocols it returns.
std::shared_ptr<apache::thrift::protocol::TProtocol>
createClientProtocol(const std::string& address, std::uint16_t port);

} // namespace VY::Service
