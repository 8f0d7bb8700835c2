// RPC calls as a client's connection delivers them, read by the connection gate's
// protocol with a logged-in client's bounds (long strings in pieces), through the server
// endpoint's multiplexed processor and request handler (which refuse, convert and hand
// on each record; nothing observes the hand-over here).
#include "connectiongate.h"
#include "endpointstate.h"
#include "fuzzsupport.h"
#include "multiplexedprocessor.h"
#include "rpcprotocols.h"
#include "vyproxyserverprocessor.h"
#include "vyproxyserverrequesthandler.h"

#include <thrift/transport/TBufferTransports.h>

#include <cstdint>
#include <memory>

namespace {

std::shared_ptr<VY::Proxy::Comm::Interface::MultiplexedProcessor> g_processor;
std::shared_ptr<VY::Service::ConnectionGate> g_gate;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::silenceQtMessages();
    g_gate = VY::Service::ConnectionGate::create(VY::Service::ConnectionLimits{}, [](auto, const std::string &) {});
    auto state = std::make_shared<VY::Proxy::Server::EndpointState>();
    auto handler = std::make_shared<VYProxyServerRequestHandler>(state);
    g_processor = std::make_shared<VY::Proxy::Comm::Interface::MultiplexedProcessor>();
    g_processor->registerProcessor(VY::Constants::MonitorServiceName,
                                   std::make_shared<VY::Proxy::Server::Processor>(handler));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    auto input = std::make_shared<apache::thrift::transport::TMemoryBuffer>(
        const_cast<std::uint8_t *>(data), static_cast<std::uint32_t>(size));
    auto output = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
    auto in = g_gate->protocolFactory()->getProtocol(input);
    VY::Service::GatedConnection::applyLimits(*in, true);
    auto out = VY::Service::createBinaryProtocol(output);
    // A connection serves calls until one fails or the bytes run out.
    for (int call = 0; call < 8 && input->available_read() > 0; ++call) {
        try {
            if (!g_processor->process(in, out, nullptr))
                break;
        } catch (const std::exception &) {
            break;
        }
    }
    return 0;
}
