#include "internal/msgsocketclient.h"
#include "localtestserver.h"

#include <gtest/gtest.h>

#include <vector>

using namespace OldClientTest;

namespace {

class MsgSocketClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.listening());
        QObject::connect(&client, &MsgSocketClient::receivedInfos,
                         [this](const QByteArray &message) { received << message; });
    }

    void connectClient()
    {
        ASSERT_TRUE(client.connectServer());
        ASSERT_TRUE(server.waitForConnection());
    }

    // Bytes the client has taken off the stream: emitted frames plus what it buffers.
    int consumed() const
    {
        int total = client.bufferedBytes();
        for (const QByteArray &message : received)
            total += 4 + message.size();
        return total;
    }

    // Writes each chunk separately and waits until the client has read it, so that
    // every chunk arrives in a read of its own.
    void deliverInPieces(const std::vector<QByteArray> &chunks)
    {
        int written = consumed();
        for (const QByteArray &chunk : chunks) {
            server.writeRaw(chunk);
            written += chunk.size();
            ASSERT_TRUE(waitUntil([&]() { return consumed() == written; }));
        }
    }

    LocalTestServer server;
    MsgSocketClient client{server.name()};
    QList<QByteArray> received;
};

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

struct PiecesCase
{
    const char *name;
    std::vector<QByteArray> chunks;
    QList<QByteArray> expected;
    int bufferedAfter;
};

TEST(MsgSocketClientFraming, ReassemblesFramesWhateverTheirSplit)
{
    const QList<PiecesCase> cases = {
        {"one frame over three reads",
         {bytes({5, 0}), bytes({0, 0, 'h', 'e'}), bytes({'l', 'l', 'o'})},
         {"hello"},
         0},
        {"two frames and an empty one in one read",
         {bytes({2, 0, 0, 0, 'a', 'b', 0, 0, 0, 0, 1, 0, 0, 0, 'c'})},
         {"ab", "", "c"},
         0},
        {"three bytes of a length wait", {bytes({7, 0, 0})}, {}, 3},
        {"a length above what is buffered waits",
         {bytes({0, 1, 0, 0, 'x', 'y'})},
         {},
         6},
        {"a frame whose last byte comes with the next frame's head",
         {bytes({3, 0, 0, 0, 'a', 'b'}), bytes({'c', 1, 0}), bytes({0, 0, 'd'})},
         {"abc", "d"},
         0},
    };
    for (const PiecesCase &c : cases) {
        SCOPED_TRACE(c.name);
        LocalTestServer caseServer;
        MsgSocketClient caseClient(caseServer.name());
        QList<QByteArray> caseReceived;
        QObject::connect(&caseClient, &MsgSocketClient::receivedInfos,
                         [&](const QByteArray &message) { caseReceived << message; });
        ASSERT_TRUE(caseClient.connectServer());
        ASSERT_TRUE(caseServer.waitForConnection());
        int written = 0;
        for (const QByteArray &chunk : c.chunks) {
            caseServer.writeRaw(chunk);
            written += chunk.size();
            ASSERT_TRUE(waitUntil([&]() {
                int total = caseClient.bufferedBytes();
                for (const QByteArray &m : caseReceived)
                    total += 4 + m.size();
                return total == written;
            }));
        }
        EXPECT_EQ(caseReceived, c.expected);
        EXPECT_EQ(caseClient.bufferedBytes(), c.bufferedAfter);
    }
}

TEST_F(MsgSocketClientTest, ALengthAboveTheCapDropsTheConnectionAndItsBytes)
{
    connectClient();
    const quint32 tooLong = MsgSocketClient::MaxMessageLength + 1;
    QByteArray head;
    for (int shift = 0; shift < 32; shift += 8)
        head.append(char((tooLong >> shift) & 0xFF));
    server.writeRaw(head + QByteArray(100, 'x'));
    ASSERT_TRUE(waitUntil([&]() { return !client.SendData("ping"); }));
    EXPECT_TRUE(received.isEmpty());
    EXPECT_EQ(client.bufferedBytes(), 0);

    // A new connection starts a new stream.
    server.closeClient();
    connectClient();
    deliverInPieces({frameOf("after")});
    EXPECT_EQ(received, QList<QByteArray>{"after"});
}

TEST_F(MsgSocketClientTest, ConnectingAgainForgetsAPartialFrameOfTheOldStream)
{
    connectClient();
    deliverInPieces({bytes({9, 0, 0, 0, 'p', 'a'})});
    ASSERT_EQ(client.bufferedBytes(), 6);
    server.closeClient();
    ASSERT_TRUE(waitUntil([&]() { return !client.SendData("x"); }));
    client.disconnectFromServer();

    connectClient();
    EXPECT_EQ(client.bufferedBytes(), 0);
    deliverInPieces({frameOf("new")});
    EXPECT_EQ(received, QList<QByteArray>{"new"});
}

TEST_F(MsgSocketClientTest, SendsOneLengthPrefixedFrameOnlyWhenConnected)
{
    EXPECT_FALSE(client.SendData("early"));
    connectClient();
    EXPECT_TRUE(client.connectServer()); // already open: no second connection
    ASSERT_TRUE(client.SendData("hello"));
    ASSERT_TRUE(waitUntil([&]() { return server.rawInput().size() == 9; }));
    EXPECT_EQ(server.rawInput(), bytes({5, 0, 0, 0, 'h', 'e', 'l', 'l', 'o'}));
    EXPECT_EQ(server.connections(), 1);
}

TEST(MsgSocketClientNoServer, ConnectFailsWithoutAServer)
{
    QTemporaryDir dir;
    MsgSocketClient client(dir.filePath(QStringLiteral("nobody")));
    EXPECT_FALSE(client.connectServer());
    EXPECT_FALSE(client.SendData("x"));
}

} // namespace
