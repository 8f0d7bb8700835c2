#include "multiplexedprocessor.h"

#include <spdlogapplication.h>

#include <spdlog/spdlog.h>

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TTransportException.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <map>
#include <mutex>
#include <string>

#include <unistd.h>

namespace VY::Proxy::Comm::Interface {

using apache::thrift::TApplicationException;
using apache::thrift::TException;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::transport::TTransportException;

namespace {

// An exception's text may carry what a peer sent (a method name): no control character
// of it reaches the output, nor the UTF-8 of a C1 control, a line or paragraph separator
// or a bidirectional control, which viewers act on.
std::string escaped(const std::string& text)
{
    static const char digits[] = "0123456789abcdef";
    auto isLayoutControl = [](char32_t c) {
        return (c >= 0x80 && c <= 0x9f) || c == 0x61c || c == 0x200e || c == 0x200f || (c >= 0x2028 && c <= 0x202e)
               || (c >= 0x2066 && c <= 0x2069);
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            // Only two- and three-byte sequences hold such controls.
            std::size_t size = 0;
            char32_t code = 0;
            const auto next = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
            if ((byte & 0xe0) == 0xc0 && i + 1 < text.size() && (next(i + 1) & 0xc0) == 0x80) {
                size = 2;
                code = (char32_t(byte & 0x1f) << 6) | (next(i + 1) & 0x3f);
            } else if ((byte & 0xf0) == 0xe0 && i + 2 < text.size() && (next(i + 1) & 0xc0) == 0x80
                       && (next(i + 2) & 0xc0) == 0x80) {
                size = 3;
                code = (char32_t(byte & 0x0f) << 12) | (char32_t(next(i + 1) & 0x3f) << 6) | (next(i + 2) & 0x3f);
            }
            if (size == 0 || !isLayoutControl(code)) {
                out.push_back(text[i]);
                continue;
            }
            out.append("\\u");
            for (int shift = 12; shift >= 0; shift -= 4)
                out.push_back(digits[(code >> shift) & 0x0f]);
            i += size - 1;
        } else if (byte >= 0x20 && byte != 0x7f) {
            out.push_back(text[i]);
        } else {
            out.append("\\x").push_back(digits[byte >> 4]);
            out.push_back(digits[byte & 0x0f]);
        }
    }
    return out;
}

// Every failed connection writes its line: a peer that connects and fails in a loop
// gets one line a second for each kind, with the count of those left out.
void writeLimited(const std::string& kind, const std::string& line)
{
    struct Kind
    {
        std::chrono::steady_clock::time_point lastLine{};
        std::uint64_t left = 0;
    };
    // Never destroyed: connection threads may still fail while the process exits.
    static auto* const mutex = new std::mutex;
    static auto* const kinds = new std::map<std::string, Kind>;
    const auto now = std::chrono::steady_clock::now();
    std::string written;
    {
        std::lock_guard<std::mutex> lock(*mutex);
        Kind& k = (*kinds)[kind];
        if (k.lastLine != std::chrono::steady_clock::time_point{} && now - k.lastLine < std::chrono::seconds(1)) {
            ++k.left;
            return;
        }
        written = line;
        if (k.left > 0)
            written += " (" + std::to_string(k.left) + " more such lines left out since the last such line)";
        k.left = 0;
        k.lastLine = now;
    }
    // One write per line: connections fail on several threads at once. A console that
    // takes nothing must not hold up a connection thread, which a stop joins.
    written += '\n';
    TZ::writeIfTaken(STDOUT_FILENO, written.data(), written.size());
}

} // namespace

bool MultiplexedProcessor::process(std::shared_ptr<apache::thrift::protocol::TProtocol> in,
                                   std::shared_ptr<apache::thrift::protocol::TProtocol> out,
                                   void* connectionContext)
{
    std::string kind;
    std::string what;
    try {
        return TMultiplexedProcessor::process(in, out, connectionContext);
    } catch (const TTransportException& e) {
        // The peer closed its end, or our stop interrupted the read: the ordinary end of a
        // connection, for the log only.
        if (e.getType() == TTransportException::END_OF_FILE || e.getType() == TTransportException::INTERRUPTED) {
            if (const auto log = TZ::SpdlogApplication::instance()->logger())
                log->debug("RPC connection ended: {}", escaped(e.what()));
            return false;
        }
        kind = "TTransportException" + std::to_string(e.getType());
        what = e.what();
    } catch (const TProtocolException& e) {
        kind = "TProtocolException" + std::to_string(e.getType());
        what = e.what();
    } catch (const TApplicationException& e) {
        kind = "TApplicationException" + std::to_string(e.getType());
        what = e.what();
    } catch (const TException& e) {
        kind = "TException";
        what = e.what();
    } catch (const std::exception& e) {
        kind = "std::Exception";
        what = e.what();
    } catch (...) {
        kind = "MultiplexedProcessor unkown exception";
    }
    writeLimited(kind, kind + escaped(what));
    return false;
}

} // namespace VY::Proxy::Comm::Interface
