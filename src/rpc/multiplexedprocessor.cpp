#include "multiplexedprocessor.h"

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TTransportException.h>

#include <exception>
#include <iostream>
#include <string>

namespace VY::Proxy::Comm::Interface {

using apache::thrift::TApplicationException;
using apache::thrift::TException;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::transport::TTransportException;

bool MultiplexedProcessor::process(std::shared_ptr<apache::thrift::protocol::TProtocol> in,
                                   std::shared_ptr<apache::thrift::protocol::TProtocol> out,
                                   void* connectionContext)
{
    std::string line;
    try {
        return TMultiplexedProcessor::process(in, out, connectionContext);
    } catch (const TTransportException& e) {
        line = "TTransportException" + std::to_string(e.getType()) + e.what();
    } catch (const TProtocolException& e) {
        line = "TProtocolException" + std::to_string(e.getType()) + e.what();
    } catch (const TApplicationException& e) {
        line = "TApplicationException" + std::to_string(e.getType()) + e.what();
    } catch (const TException& e) {
        line = std::string("TException") + e.what();
    } catch (const std::exception& e) {
        line = std::string("std::Exception") + e.what();
    } catch (...) {
        line = "MultiplexedProcessor unkown exception";
    }
    // One write per line: connections fail on several threads at once.
    line += '\n';
    std::cout << line << std::flush;
    return false;
}

} // namespace VY::Proxy::Comm::Interface
