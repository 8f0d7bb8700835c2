#pragma once

#include <thrift/processor/TMultiplexedProcessor.h>

namespace VY::Proxy::Comm::Interface {

// Dispatches each call to the processor registered under its service name and keeps a
// failing call from escaping: the failure is written to standard output and the
// connection ends. One instance serves every connection of an endpoint, from their
// threads at once; register processors before the server starts.
class MultiplexedProcessor : public apache::thrift::TMultiplexedProcessor
{
public:
    MultiplexedProcessor() = default;

    bool process(std::shared_ptr<apache::thrift::protocol::TProtocol> in,
                 std::shared_ptr<apache::thrift::protocol::TProtocol> out,
                 void* connectionContext) override;
};

} // namespace VY::Proxy::Comm::Interface
