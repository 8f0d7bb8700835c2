// The device factory: which link class a port gets, and the serial probe at its three
// rates against a serial port fake that answers at one rate only.
#include "comcontrollerbase.h"
#include "devicefactroy.h"
#include "ft232rqcomcontroller.h"
#include "lancontroller.h"
#include "normalcomcontroller.h"
#include "usbcontroller.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The length is given because the zero bytes would otherwise end the string early. The last two
// bytes are the checksum, low byte first: 0x5555 plus the bytes after 55 AA (0x13 + 0xFE + 0x02 +
// 0x02 = 0x115) makes 0x566A, stored as 6A 56.
const std::string kProbe("\x55\xAA\x00\x13\xFE\x00\x00\x00\x00\x00\x00\x00\x02\x00\x00\x00\x02\x00\x6A\x56", 20);

// A reply frame (AA 55) carrying `data`, with its checksum.
std::string replyFrame(const std::string &data)
{
    std::string frame("\xAA\x55\x00\x13\x00\xFE\x00\x00\x00\x00\x00\x00\x02\x00\x00\x00", 16);
    // The data length follows the 16 fixed bytes as two bytes, low byte first.
    frame += static_cast<char>(data.size() & 0xFF);
    frame += static_cast<char>((data.size() >> 8) & 0xFF);
    frame += data;
    // The sum starts at 0x5555 and leaves out the AA 55 marker. For the data 01 20 the bytes add
    // up to 0x136, giving 0x568B and the ending 8B 56. The cast to unsigned char keeps bytes from
    // 0x80 up from being added as negative numbers.
    unsigned sum = 0x5555;
    for (std::size_t i = 2; i < frame.size(); ++i)
        sum += static_cast<unsigned char>(frame[i]);
    frame += static_cast<char>(sum & 0xFF);
    frame += static_cast<char>((sum >> 8) & 0xFF);
    return frame;
}

// A serial port that answers the probe only at one rate.
class FakeSerialPort : public ComControllerBase
{
public:
    FakeSerialPort(uint64_t answerRate, std::string reply, bool failWrites = false)
        : ComControllerBase("/dev/tty.SLABfake@Mac_test_206")
        , m_answerRate(answerRate)
        , m_reply(std::move(reply))
        , m_failWrites(failWrites)
    {
    }
    ~FakeSerialPort() override = default;

    // The rate is just stored here; open() logs it and write() compares it with the answering
    // rate.
    void setComBaudRate(const uint64_t &rate) override { m_rate = rate; }
    void open() override
    {
        // Counts an open without a close before it, which the probe test expects not to happen
        // between two rates.
        if (m_bIsOpen)
            ++openedWhileOpen;
        m_bIsOpen = true;
        rates.push_back(m_rate);
    }
    void close() override { m_bIsOpen = false; }
    int write(const std::string &data, uint64_t offset, uint64_t length) override
    {
        // A failing write returns before a reply can be delivered, so the probe sees an error and
        // no data. At a wrong rate the write returns 0 but the port stays silent, which is the
        // other way an attempt can fail.
        if (m_failWrites)
            return 206;
        if (data.substr(offset, length) == kProbe && m_rate == m_answerRate)
            deliverReceived(m_reply, 0);
        return 0;
    }
    uint64_t read(std::string &target, uint64_t offset, uint64_t length) override
    {
        return takeReceived(target, offset, length);
    }

    std::vector<uint64_t> rates;
    int openedWhileOpen = 0;

private:
    uint64_t m_rate = 0;
    uint64_t m_answerRate;
    std::string m_reply;
    bool m_failWrites;
};

} // namespace

// FakeSerialPort compares against the same constant, so a changed probe frame would also leave the
// fake silent in the next test.
TEST(DeviceFactory, TheProbeFrameReadsTheModelIdRegister)
{
    EXPECT_EQ(DeviceFactroy::probeFrame(), kProbe);
}

TEST(DeviceFactory, SerialProbeTriesTheThreeRatesAndTakesTheModelIdFromTwoDataBytes)
{
    struct Case
    {
        const char *name;
        uint64_t answerRate;
        std::string reply;
        bool failWrites;
        bool found;
        uint16_t modelId;
        std::vector<uint64_t> rates;
    };
    const std::vector<uint64_t> all = {115200, 1000000, 1048576};
    // The model id is read low byte first: 01 20 becomes 0x2001 and 34 12 becomes 0x1234. A reply
    // with fewer than two data bytes still counts as found, with model id 0. The rate 9600 is not
    // among the three tried, so that port stays silent throughout.
    const Case cases[] = {
        {"answers only at the third rate", 1048576, replyFrame(std::string("\x01\x20", 2)), false, true, 0x2001, all},
        {"answers at once", 115200, replyFrame(std::string("\x34\x12", 2)), false, true, 0x1234, {115200}},
        {"a reply without data is an answer", 115200, replyFrame(""), false, true, 0, {115200}},
        {"one data byte carries no model id", 115200, replyFrame(std::string("\x07", 1)), false, true, 0, {115200}},
        {"never answers", 9600, replyFrame(std::string("\x01\x20", 2)), false, false, 0, all},
        {"writes fail", 115200, replyFrame(std::string("\x01\x20", 2)), true, false, 0, all},
    };
    for (const auto &c : cases) {
        // A new port for each case, so that the rates and the model id of one case do not leak
        // into the next.
        auto port = std::make_shared<FakeSerialPort>(c.answerRate, c.reply, c.failWrites);
        EXPECT_EQ(DeviceFactroy::instance()->tryOpenComDevice(port), c.found) << c.name;
        EXPECT_EQ(port->m_nModelId.load(), c.modelId) << c.name;
        EXPECT_EQ(port->rates, c.rates) << c.name;
        // Each attempt opens anew after closing the previous one.
        EXPECT_EQ(port->openedWhileOpen, 0) << c.name;
    }
}

// Both serial ports are created with the same link type, so the port name alone selects between
// the two controller classes. A link type without a class gives a null pointer.
TEST(DeviceFactory, EachLinkTypeGetsItsLinkClass)
{
    DeviceFactroy *factory = DeviceFactroy::instance();
    // 127.0.0.1 port 1 refuses at once, so the LAN link stays closed.
    const DevicePtr lan = factory->createDeviceObj("127.0.0.1:1@Mac_test_206", INTER_ST::LinkType_LAN);
    ASSERT_TRUE(lan);
    EXPECT_TRUE(dynamic_cast<LanController *>(lan.get()));
    EXPECT_FALSE(lan->m_bIsOpen.load());

    EXPECT_TRUE(dynamic_cast<FT232RQComController *>(
        factory->createDeviceObj("cu.usbserail-FT00001@Mac_test_206", INTER_ST::LinkType_COM).get()));
    EXPECT_TRUE(dynamic_cast<NormalComController *>(
        factory->createDeviceObj("/nonexistent/tty.SLAB9@Mac_test_206", INTER_ST::LinkType_COM).get()));
    EXPECT_FALSE(factory->createDeviceObj("x@y", INTER_ST::LinkType_Unknown));
    EXPECT_FALSE(factory->createDeviceObj("x@y", static_cast<INTER_ST::emLinkType>(5)));

    // The local address set on the link comes back through the LAN details of a cascade record,
    // although the link was not opened.
    INTER_ST::CascadeData cascade;
    factory->setLanLocalIp(lan, "10.1.1.1");
    factory->updateCascadeAdditionalInfo(lan, cascade);
    EXPECT_EQ(cascade.lanAdditional.localNetCardIp, "10.1.1.1");
}
