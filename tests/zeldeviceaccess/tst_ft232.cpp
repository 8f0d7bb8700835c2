// The FT232 link through a fake of its adapter seam, and the real adapter layer.
#include "ft232rqcomcontroller.h"
#include "linkprobe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>

using linkprobe::Consumer;
using linkprobe::Owner;

namespace {

// One adapter "A50285BI" that answers each write with the reply it was given.
class FakeFtdi : public IFtdiApi
{
public:
    // Held by the calls that touch the opened serial, the handle counts, the writes or the queue,
    // so a reply is queued as one step with its write.
    std::mutex mutex;
    std::string serialOpened;
    unsigned long baud = 0;
    // -1 means the setting was never passed, so a 0 seen by a test proves that the call was made
    // with 0.
    int bits = -1, stops = -1, parity = -1;
    unsigned long readTimeout = 0, writeTimeout = 0;
    int openHandles = 0;
    int closes = 0;
    Status failSetting = 0; // makes the baud-rate call fail
    // Returned by getQueueStatus in place of success; the queue length is still filled in.
    Status failQueue = 0;
    std::string reply;      // queued after every write
    std::string queued;
    std::vector<std::string> writes;

    Status listDevices(std::vector<std::string> &serials) override
    {
        serials = {"A50285BI"};
        return 0;
    }
    Status openBySerialNumber(const std::string &serial, Handle *handle) override
    {
        // The serial is recorded before it is checked, so a refused one shows up too. A refusal
        // returns a non-zero status and leaves both the handle and openHandles as they were.
        std::lock_guard<std::mutex> lock(mutex);
        serialOpened = serial;
        if (serial != "A50285BI")
            return 2;
        ++openHandles;
        *handle = this;
        return 0;
    }
    Status setBaudRate(Handle, unsigned long rate) override
    {
        // The rate is stored even when the call is told to fail.
        baud = rate;
        return failSetting;
    }
    Status setDataCharacteristics(Handle, unsigned char b, unsigned char s, unsigned char p) override
    {
        bits = b;
        stops = s;
        parity = p;
        return 0;
    }
    Status setTimeouts(Handle, unsigned long r, unsigned long w) override
    {
        readTimeout = r;
        writeTimeout = w;
        return 0;
    }
    Status write(Handle, const void *data, unsigned long count, unsigned long *written) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        writes.emplace_back(static_cast<const char *>(data), count);
        *written = count;
        // The reply is queued before write returns, so the first poll after it finds the bytes. An
        // empty reply plays a silent device.
        queued += reply;
        return 0;
    }
    Status getQueueStatus(Handle, unsigned long *n) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        *n = queued.size();
        return failQueue;
    }
    Status read(Handle, void *buffer, unsigned long count, unsigned long *got) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Takes at most what is queued and keeps the rest: 22 queued bytes read with a count of 10
        // give 10 and leave 12. An empty queue gives 0 bytes and still succeeds.
        const unsigned long n = std::min<unsigned long>(count, queued.size());
        std::copy(queued.begin(), queued.begin() + n, static_cast<char *>(buffer));
        queued.erase(0, n);
        *got = n;
        return 0;
    }
    Status close(Handle) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Two counts because they show different errors: openHandles reveals a handle left open,
        // closes reveals a close that had no opening.
        --openHandles;
        ++closes;
        return 0;
    }
};

// The fixture shares ownership of the fake, so its counts can still be read once the link is
// destroyed.
struct Ft232Fixture : ::testing::Test
{
    std::shared_ptr<FakeFtdi> ftdi = std::make_shared<FakeFtdi>();
    std::shared_ptr<Consumer> consumer = std::make_shared<Consumer>();
    std::shared_ptr<Owner> owner = std::make_shared<Owner>();

    // The adapter serial is the part of the description between "cu.usbserail-" and "@". Links
    // made in one test share the consumer and owner, so notices add up across them.
    std::shared_ptr<FT232RQComController> makeLink(const std::string &desc = "cu.usbserail-A50285BI@Mac_host_206")
    {
        auto link = std::make_shared<FT232RQComController>(desc, ftdi);
        consumer->attach(link.get());
        link->setDeviceAccesser(consumer);
        link->setDeviceController(owner);
        return link;
    }
};

} // namespace

// The rate asked for, 115200, must not reach the adapter: this link sets 1048576 regardless. In
// the D2XX interface a stop-bits value of 0 means one stop bit and a parity of 0 means none.
TEST_F(Ft232Fixture, OpensBySerialNumberAt1048576Baud8N1)
{
    auto link = makeLink();
    link->setComBaudRate(115200);
    link->open();
    ASSERT_TRUE(link->m_bIsOpen);
    EXPECT_EQ(link->m_emLinkType, INTER_ST::LinkType_COM);
    EXPECT_EQ(ftdi->serialOpened, "A50285BI");
    EXPECT_EQ(ftdi->baud, 1048576u);
    EXPECT_EQ(ftdi->bits, 8);
    EXPECT_EQ(ftdi->stops, 0);
    EXPECT_EQ(ftdi->parity, 0);
    EXPECT_EQ(ftdi->readTimeout, 5u);
    EXPECT_EQ(ftdi->writeTimeout, 200u);
    link.reset();
    EXPECT_EQ(ftdi->openHandles, 0); // destruction releases the adapter

    // A setting that fails after the opening leaves nothing open.
    ftdi->failSetting = 4;
    // Here the opening itself succeeds and the baud-rate call then fails, so the link has to give
    // the handle back.
    link = makeLink();
    link->open();
    EXPECT_FALSE(link->m_bIsOpen);
    EXPECT_EQ(ftdi->openHandles, 0);
    // An unknown adapter: no handle to close.
    ftdi->failSetting = 0;
    // Compared with a snapshot because the earlier steps of this test have closed handles already.
    const int closes = ftdi->closes;
    link = makeLink("cu.usbserail-OTHER@Mac_host_206");
    link->open();
    EXPECT_FALSE(link->m_bIsOpen);
    EXPECT_EQ(ftdi->closes, closes);
}

// This link fetches the reply inside write(), so the consumer's bytes are compared straight after
// it with no wait.
TEST_F(Ft232Fixture, WritePollsForTheReply)
{
    ftdi->reply = linkprobe::hex("AA 55 00 13 00 FE 00 00 00 00 00 00 02 00 00 00 02 00 01 20 8D 56");
    auto link = makeLink();
    link->open();
    ASSERT_TRUE(link->m_bIsOpen);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(link->write(linkprobe::kProbeFrame, 0, linkprobe::kProbeFrame.size()), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    EXPECT_EQ(consumer->bytes(), ftdi->reply);
    ASSERT_EQ(ftdi->writes.size(), 1u);
    EXPECT_EQ(ftdi->writes.front(), linkprobe::kProbeFrame);

    // A silent device: the write returns after the device time-out less 100 ms.
    ftdi->reply.clear();
    // 400 less 100 gives about 300 ms of polling. The lower bound of 290 leaves a little room for
    // timer rounding, the upper one is wide for a busy machine.
    link->m_nDeviceTimeOut = 400;
    const auto silent = std::chrono::steady_clock::now();
    EXPECT_EQ(link->write(linkprobe::kProbeFrame, 0, linkprobe::kProbeFrame.size()), 0);
    const auto waited = std::chrono::steady_clock::now() - silent;
    EXPECT_GE(waited, std::chrono::milliseconds(290));
    EXPECT_LT(waited, std::chrono::milliseconds(1500));
    // Silence is not a loss: the write returned 0 and the owner is told nothing.
    EXPECT_EQ(owner->count(), 0);
}

// The write to the adapter succeeds and the poll after it fails, which must close the handle, tell
// the owner once and come back as 206.
TEST_F(Ft232Fixture, ReadErrorGivesOneNoticeAndStopsPolling)
{
    auto link = makeLink();
    link->open();
    ASSERT_TRUE(link->m_bIsOpen);
    ftdi->failQueue = 4;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(link->write(linkprobe::kReadFrame, 0, linkprobe::kReadFrame.size()), 206);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(owner->count(), 1);
    EXPECT_EQ(owner->type(), INTER_ST::LinkType_COM);
    EXPECT_FALSE(link->m_bIsOpen);
    EXPECT_EQ(ftdi->openHandles, 0);
    // The closed link answers 206 again without a second notice.
    EXPECT_EQ(link->write(linkprobe::kReadFrame, 0, linkprobe::kReadFrame.size()), 206);
    EXPECT_EQ(owner->count(), 1);
}

TEST(Ft232Link, RealAdapterLayerLists)
{
    // Only the status is checked, as the list may be empty where no adapter is attached.
    std::vector<std::string> serials;
    EXPECT_EQ(IFtdiApi::d2xx()->listDevices(serials), 0u);
    FT232RQComController link("cu.usbserail-NOSUCHADAPTER@Mac_host_206");
    link.open();
    EXPECT_FALSE(link.m_bIsOpen);
}
