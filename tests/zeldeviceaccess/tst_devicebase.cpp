// The receive contract every link shares, seen through the base operations.
#include "comcontrollerbase.h"
#include "lancontroller.h"
#include "linkprobe.h"

#include <gtest/gtest.h>

namespace {

// A link that is handed bytes by the test as its receive path would.
class BufferLink : public LanController
{
public:
    using LanController::LanController;
    int feed(const std::string &bytes) { return onAnalyze_recvDeviceData(bytes); }
};

} // namespace

TEST(DeviceBase, ReadContract)
{
    auto link = std::make_shared<BufferLink>("127.0.0.1:5200@srv");
    EXPECT_EQ(link->m_emLinkType, INTER_ST::LinkType_LAN);
    EXPECT_EQ(link->m_nMaxPackageLen, 256u);
    EXPECT_EQ(link->m_nDeviceTimeOut, 3000u);
    EXPECT_FALSE(link->m_bIsOpen);

    // Without a consumer the bytes stay, and the link's no-consumer code comes back.
    EXPECT_EQ(link->feed("abcd"), LanController::kNoConsumerCode);
    EXPECT_EQ(link->m_nRecvDataLen, 4u);
    std::string target = "xy";
    EXPECT_EQ(link->read(target, 0, 0), 0u);
    EXPECT_EQ(target, "xy");
    EXPECT_EQ(link->read(target, 0, 10), 4u);
    EXPECT_EQ(target, "abcd");
    EXPECT_EQ(link->read(target, 0, 10), 0u);

    // With one, it is called on the feeding thread after the bytes were buffered.
    auto consumer = std::make_shared<linkprobe::Consumer>(7);
    consumer->attach(link.get());
    link->setDeviceAccesser(consumer);
    EXPECT_EQ(link->feed("ef"), 7);
    EXPECT_EQ(link->feed("gh"), 7);
    EXPECT_EQ(consumer->bytes(), "efgh");
    consumer.reset();
    EXPECT_TRUE(link->getDeviceAccesser().expired());
    EXPECT_EQ(link->feed("i"), LanController::kNoConsumerCode);
}

TEST(DeviceBase, SerialKindByDescription)
{
    struct Case
    {
        const char *desc;
        bool ft232;
    };
    const Case cases[] = {
        {"cu.usbserail-A50285BI@Mac_host_206", true},
        {"xcu.usbserail-1", true},
        {"/dev/tty.SLAB_USBtoUART@Mac_host_206", false},
        {"/dev/ttyUSB0", false},
        {"cu.usbserial-A50285BI", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ComControllerBase::isFT232ComMode(c.desc), c.ft232) << c.desc;
}
