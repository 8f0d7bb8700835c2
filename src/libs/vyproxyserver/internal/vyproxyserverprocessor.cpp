#include "vyproxyserverprocessor.h"

#include "vyproxyserverrequesthandler.h"

#include "connectiongate.h"
#include "deferredwakeups.h"
#include "zellog.h"

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TTransportException.h>

namespace VY::Proxy::Server {

using apache::thrift::TApplicationException;
using apache::thrift::TException;
using apache::thrift::protocol::TProtocol;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::transport::TTransportException;

Processor::Processor(std::shared_ptr<VYProxyServerRequestHandler> handler) : ProxyForServerProcessor(std::move(handler))
{
}

Processor::~Processor() = default;

bool Processor::process(std::shared_ptr<TProtocol> in, std::shared_ptr<TProtocol> out, void* connectionContext)
{
    // Wake-ups of send threads that the call queued work for run when the scope ends:
    // after the reply has been written, or after writing it failed.
    DeferredWakeups::Scope call;
    try {
        return ProxyForServerProcessor::process(std::move(in), std::move(out), connectionContext);
    } catch (const VY::Service::GateRefusal&) {
        // The connection gate has logged why (at most once a second).
    } catch (const TTransportException& error) {
        ZEL_LOG_ERROR("TTransportException %d:%s", static_cast<int>(error.getType()), error.what());
    } catch (const TProtocolException& error) {
        ZEL_LOG_ERROR("TProtocolException %d:%s", static_cast<int>(error.getType()), error.what());
    } catch (const TApplicationException& error) {
        ZEL_LOG_ERROR("TApplicationException %d:%s", static_cast<int>(error.getType()), error.what());
    } catch (const TException& error) {
        ZEL_LOG_ERROR("TException %s", error.what());
    } catch (const std::exception& error) {
        ZEL_LOG_ERROR("std::Exception %s", error.what());
    } catch (...) {
        ZEL_LOG_ERROR("ServerProcessor unkown exception");
    }
    return false;
}

} // namespace VY::Proxy::Server
