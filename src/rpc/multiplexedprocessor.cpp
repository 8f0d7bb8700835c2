#include "multiplexedprocessor.h"

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TTransportException.h>

#include <exception>
#include <iostream>

namespace VY::Proxy::Comm::Interface {

using apache::thrift::TApplicationException;
using apache::thrift::TException;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::transport::TTransportException;

bool MultiplexedProcessor::process(std::shared_ptr<apache::thrift::protocol::TProtocol> in,
                                   std::shared_ptr<apache::thrift::protocol::TProtocol> out,
                                   void* connectionContext)
{
    try {
        return TMultiplexedProcessor::process(in, out, connectionContext);
    } catch (const TTransportException& e) {
        std::cout << "TTransportException" << e.getType() << e.what();
    } catch (const TProtocolException& e) {
        std::cout << "TProtocolException" << e.getType() << e.what();
    } catch (const TApplicationException& e) {
        std::cout << "TApplicationException" << e.getType() << e.what();
    } catch (const TException& e) {
        std::cout << "TException" << e.what();
    } catch (const std::exception& e) {
        std::cout << "std::Exception" << e.what();
    } catch (...) {
        std::cout << "MultiplexedProcessor unkown exception";
    }
    return false;
}

} // namespace VY::Proxy::Comm::Interface
