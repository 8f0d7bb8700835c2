// How the generated clients take a reply of the wrong kind or name: refused after it
// has been read whole, so the next reply on the connection is read intact.

#include "ProxyForClient.h"
#include "ProxyForServer.h"
#include "rpcprotocols.h"

#include <thrift/TApplicationException.h>
#include <thrift/async/TConcurrentClientSyncInfo.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TTransportException.h>

#include <gtest/gtest.h>

#include <functional>

using namespace VY::Proxy::Comm::Interface;
using apache::thrift::TApplicationException;
using apache::thrift::protocol::TBinaryProtocol;
using apache::thrift::protocol::TMessageType;
using apache::thrift::protocol::TProtocol;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::protocol::T_CALL;
using apache::thrift::protocol::T_EXCEPTION;
using apache::thrift::protocol::T_ONEWAY;
using apache::thrift::protocol::T_REPLY;
using apache::thrift::transport::TMemoryBuffer;
using apache::thrift::transport::TTransportException;

namespace {

// What the peer puts on the connection, written with the library's own protocol.
class ScriptedPeer
{
public:
    ScriptedPeer()
        : m_replies(std::make_shared<TMemoryBuffer>()),
          m_calls(std::make_shared<TMemoryBuffer>()),
          m_writer(std::make_shared<TBinaryProtocol>(m_replies)),
          m_clientIn(VY::Service::createBinaryProtocol(m_replies)),
          m_clientOut(VY::Service::createBinaryProtocol(m_calls))
    {
    }

    // A message whose body is a result record, with "success" when given.
    void reply(const std::string& name, TMessageType type, int32_t seqid, const std::string& body)
    {
        m_writer->writeMessageBegin(name, type, seqid);
        m_writer->writeStructBegin("result");
        if (body == "success true" || body == "success false") {
            m_writer->writeFieldBegin("success", apache::thrift::protocol::T_BOOL, 0);
            m_writer->writeBool(body == "success true");
            m_writer->writeFieldEnd();
        } else if (body == "success as i32") {
            m_writer->writeFieldBegin("success", apache::thrift::protocol::T_I32, 0);
            m_writer->writeI32(1);
            m_writer->writeFieldEnd();
        } else if (body == "a nested record") {
            m_writer->writeFieldBegin("pack", apache::thrift::protocol::T_STRUCT, 1);
            m_writer->writeStructBegin("pack");
            m_writer->writeFieldBegin("m_label", apache::thrift::protocol::T_I32, 1);
            m_writer->writeI32(9);
            m_writer->writeFieldEnd();
            m_writer->writeFieldStop();
            m_writer->writeStructEnd();
            m_writer->writeFieldEnd();
        }
        m_writer->writeFieldStop();
        m_writer->writeStructEnd();
        m_writer->writeMessageEnd();
    }

    void exception(const std::string& name, TApplicationException::TApplicationExceptionType kind,
                   const std::string& text)
    {
        m_writer->writeMessageBegin(name, T_EXCEPTION, 0);
        TApplicationException(kind, text).write(m_writer.get());
        m_writer->writeMessageEnd();
    }

    uint32_t unread() const { return m_replies->available_read(); }
    std::shared_ptr<TProtocol> clientIn() const { return m_clientIn; }
    std::shared_ptr<TProtocol> clientOut() const { return m_clientOut; }

private:
    std::shared_ptr<TMemoryBuffer> m_replies;
    std::shared_ptr<TMemoryBuffer> m_calls;
    std::shared_ptr<TBinaryProtocol> m_writer;
    std::shared_ptr<TProtocol> m_clientIn;
    std::shared_ptr<TProtocol> m_clientOut;
};

enum class Expect { True, False, InvalidData, Application };

struct ReplyCase
{
    std::string name;
    std::function<void(ScriptedPeer&)> script;
    Expect expect;
    int applicationKind = 0;
    std::string applicationText;
};

// Runs `call` against what the case scripted, then a good reply to the same call.
void checkCase(const ReplyCase& c, const std::string& method,
               const std::function<bool(const std::shared_ptr<TProtocol>&, const std::shared_ptr<TProtocol>&)>& call)
{
    SCOPED_TRACE(c.name);
    ScriptedPeer peer;
    c.script(peer);
    peer.reply(method, T_REPLY, 0, "success true");
    switch (c.expect) {
    case Expect::True:
        EXPECT_TRUE(call(peer.clientIn(), peer.clientOut()));
        break;
    case Expect::False:
        EXPECT_FALSE(call(peer.clientIn(), peer.clientOut()));
        break;
    case Expect::InvalidData:
        try {
            call(peer.clientIn(), peer.clientOut());
            ADD_FAILURE() << "no exception";
        } catch (const TProtocolException& e) {
            EXPECT_EQ(e.getType(), TProtocolException::INVALID_DATA);
            EXPECT_STREQ(e.what(), "TProtocolException: Invalid data");
        }
        break;
    case Expect::Application:
        try {
            call(peer.clientIn(), peer.clientOut());
            ADD_FAILURE() << "no exception";
        } catch (const TApplicationException& e) {
            EXPECT_EQ(e.getType(), c.applicationKind);
            EXPECT_EQ(std::string(e.what()), c.applicationText);
        }
        break;
    }
    // The stream is still in step: the next reply belongs to the next call.
    EXPECT_TRUE(call(peer.clientIn(), peer.clientOut()));
    EXPECT_EQ(peer.unread(), 0u);
}

} // namespace

TEST(RpcClientPatch, LoginCallTakesEveryKindOfReply)
{
    const std::string method = "send_Login_Request";
    const std::vector<ReplyCase> cases = {
        {"reply under another method's name",
         [](ScriptedPeer& p) { p.reply("send_Logout_Request", T_REPLY, 0, "success true"); }, Expect::InvalidData, 0, ""},
        {"a call message carrying a record",
         [&](ScriptedPeer& p) { p.reply(method, T_CALL, 0, "a nested record"); }, Expect::InvalidData, 0, ""},
        {"a one-way message", [&](ScriptedPeer& p) { p.reply(method, T_ONEWAY, 0, "success true"); },
         Expect::InvalidData, 0, ""},
        {"an exception under another name",
         [](ScriptedPeer& p) {
             p.exception("Ping", TApplicationException::UNKNOWN_METHOD, "Invalid method name: 'Ping'");
         },
         Expect::Application, TApplicationException::UNKNOWN_METHOD, "Invalid method name: 'Ping'"},
        {"a reply without success", [&](ScriptedPeer& p) { p.reply(method, T_REPLY, 0, ""); },
         Expect::Application, TApplicationException::MISSING_RESULT, "send_Login_Request failed: unknown result"},
        {"success of the wrong type", [&](ScriptedPeer& p) { p.reply(method, T_REPLY, 0, "success as i32"); },
         Expect::Application, TApplicationException::MISSING_RESULT, "send_Login_Request failed: unknown result"},
        {"success false", [&](ScriptedPeer& p) { p.reply(method, T_REPLY, 0, "success false"); }, Expect::False, 0, ""},
        {"any sequence id", [&](ScriptedPeer& p) { p.reply(method, T_REPLY, 7, "success true"); }, Expect::True, 0, ""},
    };
    for (const ReplyCase& c : cases)
        checkCase(c, method, [](const std::shared_ptr<TProtocol>& in, const std::shared_ptr<TProtocol>& out) {
            ProxyForServerClient client(in, out);
            return client.send_Login_Request(ST_Register_Request{});
        });
}

TEST(RpcClientPatch, EveryClientRefusesAReplyUnderAnotherName)
{
    const ReplyCase wrongName{"reply under another method's name",
                              [](ScriptedPeer& p) { p.reply("send_HandShake_Request", T_REPLY, 0, ""); },
                              Expect::InvalidData, 0, ""};
    checkCase(wrongName, "ping", [](const std::shared_ptr<TProtocol>& in, const std::shared_ptr<TProtocol>& out) {
        ProxyForServerClient(in, out).ping();
        return true;
    });
    checkCase(wrongName, "ping", [](const std::shared_ptr<TProtocol>& in, const std::shared_ptr<TProtocol>& out) {
        ProxyForClientClient(in, out).ping();
        return true;
    });
    checkCase(wrongName, "send_ServerConnectStatus_Response",
              [](const std::shared_ptr<TProtocol>& in, const std::shared_ptr<TProtocol>& out) {
                  return ProxyForClientClient(in, out).send_ServerConnectStatus_Response(
                      ST_ServerConnectStatus_Response{});
              });
}

TEST(RpcClientPatch, ConcurrentClientFailsOnAMessageOfTheWrongType)
{
    ScriptedPeer peer;
    ProxyForServerConcurrentClient client(peer.clientIn(), peer.clientOut(),
                                          std::make_shared<apache::thrift::async::TConcurrentClientSyncInfo>());
    const int32_t seqid = client.send_send_Login_Request(ST_Register_Request{});
    peer.reply("send_Login_Request", T_CALL, seqid, "success true");
    try {
        client.recv_send_Login_Request(seqid);
        ADD_FAILURE() << "no exception";
    } catch (const TProtocolException& e) {
        EXPECT_EQ(e.getType(), TProtocolException::INVALID_DATA);
    }
    EXPECT_EQ(peer.unread(), 0u);
    try {
        client.send_send_HandShake_Request(ST_HandShake_Request{});
        ADD_FAILURE() << "no exception";
    } catch (const TTransportException& e) {
        EXPECT_EQ(e.getType(), TTransportException::NOT_OPEN);
        EXPECT_STREQ(e.what(), "this client died on another thread, and is now in an unusable state");
    }
}
