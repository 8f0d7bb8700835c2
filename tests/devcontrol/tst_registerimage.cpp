// The register images behind the fake proxy answer like devices, one image per link,
// destination, port and card, with faults per address.

#include "devcontroltestsupport.h"

#include <hxprotocolparser.h>

using namespace DevControlTest;
using LumeoTest::FakeZelServerProxy;
using LumeoTest::ImageKey;
using LumeoTest::RegisterImageResponder;

namespace {

// Checks RegisterImageResponder by sending real protocol packages through the fake proxy and
// looking at what comes back. The fixture attaches the images to the proxy once; read() and
// write() turn an ImageKey into a package and pass it to run(), which sends it, waits for its
// completion signal and returns a Completion. Tests prepare the images with bytes, faults or hooks
// before sending, then compare the Completion with the expected answer and with the responder's
// own log of reads and writes.
struct Completion
{
    OrinEnum::CommResults comm = OrinEnum::CommResults::pending;
    uint ack = 0;
    QByteArray data;
    int dataLength = -1;
};

class RegisterImageTest : public ::testing::Test
{
protected:
    RegisterImageTest() { images.attachTo(fake); }

    Completion read(const ImageKey &key, quint32 reg, int length)
    {
        auto *package = HXProtocolParser::Read_VideoControlDataFromRegisterAddr(
            key.commPort, key.destination, key.port, key.card, 1000, "t", length, reg);
        return run(package, [&] { fake.SendRequestReadData(package); });
    }
    Completion write(const ImageKey &key, quint32 reg, const QByteArray &data)
    {
        auto *package = HXProtocolParser::Set_VideoControlData2RegisterAddr(key.commPort, key.destination, key.port,
                                                                             key.card, 1000, "w", false, data, reg);
        return run(package, [&] { fake.SendRequestWriteData(package); });
    }
    // The handler shares ownership of the result, so a completion that comes after the 2000 ms
    // wait still writes to live memory. In that case the caller gets the defaults: comm pending
    // and dataLength -1. The handler copies everything it needs before it deletes the package, so
    // nothing may use the package after sending.
    template <typename Send>
    Completion run(PackageBase *package, Send send)
    {
        auto result = std::make_shared<Completion>();
        QObject::connect(package, &PackageBase::CompleteRequestEvent, &receiver, [result](void *, PackageBase *p) {
            result->comm = p->getCommResult();
            result->ack = p->getAckCode();
            result->data = p->data();
            result->dataLength = p->getDataLength();
            delete p;
        });
        // Taken before sending, so a request that completes inside send() is still counted and
        // completions of earlier requests are not mistaken for this one.
        const int before = fake.completedCount();
        send();
        fake.waitForCompleted(before + 1, 2000);
        return *result;
    }

    FakeZelServerProxy fake;
    RegisterImageResponder images;
    QObject receiver;
};

} // namespace

TEST_F(RegisterImageTest, WritesLandInTheirOwnImageAndReadBack)
{
    // "two" differs from "one" by destination only, "card" by port and card only.
    const ImageKey one{"COM1", 1, 0, 0}, two{"COM1", 2, 0, 0}, card{"COM1", 1, 3, 7};
    write(one, 0x100, QByteArray::fromHex("0a0b0c"));
    write(card, 0x100, QByteArray::fromHex("ff"));
    // The read starts one byte into the three written, so it returns 0b 0c; the two bytes never
    // written read as zero.
    EXPECT_EQ(read(one, 0x101, 4).data, QByteArray::fromHex("0b0c0000"));
    EXPECT_EQ(read(two, 0x100, 2).data, QByteArray::fromHex("0000"));
    EXPECT_EQ(read(card, 0x100, 1).data, QByteArray::fromHex("ff"));
    const auto writes = images.writes();
    ASSERT_EQ(writes.size(), 2);
    EXPECT_EQ(writes[0].key, one);
    EXPECT_EQ(writes[1].key, card);
    // Reads are logged by their start address: the one at 0x101 is not counted, although it
    // overlaps bytes written from 0x100.
    EXPECT_EQ(images.readsOf(0x100).size(), 2);
}

TEST_F(RegisterImageTest, FaultsPerAddress)
{
    const ImageKey dev{"COM1", 1, 0, 0};
    images.setBytes(dev, 0x10, QByteArray::fromHex("01020304"));
    struct Case
    {
        RegisterImageResponder::Fault fault;
        OrinEnum::CommResults comm;
        uint ack;
        int length;
    };
    // For a request of 4 bytes, OneShort gives 3 and OneLong gives 5. A device refusal is not a
    // link failure: AckError still reports comm ok and shows only in the ack code and the empty
    // data.
    const Case cases[] = {
        {RegisterImageResponder::Fault::None, OrinEnum::CommResults::ok, 0, 4},
        {RegisterImageResponder::Fault::OneShort, OrinEnum::CommResults::ok, 0, 3},
        {RegisterImageResponder::Fault::OneLong, OrinEnum::CommResults::ok, 0, 5},
        {RegisterImageResponder::Fault::AckError, OrinEnum::CommResults::ok, 9, 0},
        {RegisterImageResponder::Fault::TimeOut, OrinEnum::CommResults::timeout, 0, 0},
    };
    for (const Case &c : cases) {
        // The 9 is the ack code of the AckError case; the other cases expect ack 0 although they
        // pass it too.
        images.setFault(0x10, c.fault, 1, 9);
        const Completion done = read(dev, 0x10, 4);
        EXPECT_EQ(done.comm, c.comm) << int(c.fault);
        EXPECT_EQ(done.ack, c.ack) << int(c.fault);
        EXPECT_EQ(done.dataLength, c.length) << int(c.fault);
    }
    // Other addresses are untouched by a fault.
    images.setFault(0x10, RegisterImageResponder::Fault::AckError);
    // 0x11 is the second byte of the block set at 0x10, hence 02.
    EXPECT_EQ(read(dev, 0x11, 1).data, QByteArray::fromHex("02"));
    // A refused write stores nothing.
    write(dev, 0x10, QByteArray::fromHex("ee"));
    EXPECT_EQ(images.bytes(dev, 0x10, 1), QByteArray::fromHex("01"));
    // The refused write is still logged, although the image keeps its old byte.
    EXPECT_EQ(images.writesTo(0x10).size(), 1);
}

TEST_F(RegisterImageTest, HeldRequestsWaitForRelease)
{
    const ImageKey dev{"COM1", 1, 0, 0};
    images.setBytes(dev, 0x20, "xy");
    images.setFault(dev, 0x20, RegisterImageResponder::Fault::Held, 1);
    // Built by hand because run() would block until completion, and the test has to look at the
    // pending request between sending and releasing it.
    auto *package = HXProtocolParser::Read_VideoControlDataFromRegisterAddr("COM1", 1, 0, 0, 1000, "t", 2, 0x20);
    QByteArray got;
    QObject::connect(package, &PackageBase::CompleteRequestEvent, &receiver, [&](void *, PackageBase *p) {
        got = p->data();
        delete p;
    });
    fake.SendRequestReadData(package);
    // Here the wait has to run out: a completion within 100 ms would mean the request was not
    // held.
    EXPECT_FALSE(fake.waitForCompleted(1, 100));
    EXPECT_EQ(fake.pendingCount(), 1);
    EXPECT_EQ(fake.releaseHeld(), 1);
    ASSERT_TRUE(fake.waitForCompleted(1));
    EXPECT_EQ(got, "xy");
}

TEST_F(RegisterImageTest, HooksServeStreamPorts)
{
    const ImageKey dev{"COM1", 1, 0, 0};
    QByteArray blob = "0123456789";
    int position = 0;
    images.setWriteHook(0x500, [&](const ImageKey &, const QByteArray &) {
        position = 0;
        return true;
    });
    // Moving on by the size of the part, not by the requested length, keeps position within the
    // blob: it goes 0, 4, 8, 10, and the third read returns just "89". Both hooks hold references
    // to locals, so they are valid only for requests sent inside this test.
    images.setReadHook(0x400, [&](const ImageKey &, int length) -> std::optional<QByteArray> {
        const QByteArray part = blob.mid(position, length);
        position += part.size();
        return part;
    });
    write(dev, 0x500, QByteArray(1, '\0'));
    EXPECT_EQ(read(dev, 0x400, 4).data, "0123");
    EXPECT_EQ(read(dev, 0x400, 4).data, "4567");
    EXPECT_EQ(read(dev, 0x400, 4).data, "89");
}
