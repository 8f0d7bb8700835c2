// Device profiles: what a server reads from an emulated device that starts with the
// register image of a populated device of a real model.

#include "emulateddevice.h"
#include "support.h"

#include <gtest/gtest.h>

#include <memory>

using namespace devemu;
using devemutest::hex;
using devemutest::TcpClient;

namespace {

// One row of the table at the end: a profile, its name, and the bytes a server must read back from
// each device of a chain that has it.
struct ProfileCase {
    DeviceProfile profile;
    const char *name;
    Bytes modelAndVersion; // identity bytes 2 to 5
    Bytes address;         // global block: address octets at 6, 8, 10, 12
    Bytes inputCodes;      // source codes of the first four inputs
};

// GoogleTest finds this by argument-dependent lookup and prints it for a failing case in place of
// the raw bytes of the struct, so it must stay in the namespace of ProfileCase.
void PrintTo(const ProfileCase &c, std::ostream *os)
{
    *os << "profile " << c.name;
}

class DevemuProfiles : public ::testing::TestWithParam<ProfileCase>
{
protected:
    void start(DeviceProfile profile, std::uint8_t cascade = 1)
    {
        DeviceConfig config;
        config.profile = profile;
        config.cascadeCount = cascade;
        config.nakAbsentDevices = true;
        device = std::make_unique<EmulatedDevice>(config);
        // Port 0 leaves the choice of a free port to the system, so the port has to be asked for
        // after the start.
        ASSERT_TRUE(device->startTcp(0));
        client = std::make_unique<TcpClient>("127.0.0.1", device->tcpPort());
        ASSERT_TRUE(client->connected());
    }
    // Sends one request and strips the reply to its data. A reply has 18 bytes before the data and
    // 2 after it, so 4 bytes asked for make a reply of 24. A reply of another size gives an empty
    // result; callers check the size before they index, or go through slice().
    Bytes read(std::uint8_t destination, std::uint32_t address, std::uint16_t length)
    {
        EXPECT_TRUE(client->send(frame::readRequest(label++, destination, address, length)));
        const Bytes reply = client->receive(20u + length);
        if (reply.size() != 20u + length)
            return {};
        return Bytes(reply.begin() + 18, reply.end() - 2);
    }
    // Too short a source gives an empty result, so a failed read shows as a mismatch and not as an
    // access past the end.
    static Bytes slice(const Bytes &b, std::size_t at, std::size_t n)
    {
        if (b.size() < at + n)
            return {};
        return Bytes(b.begin() + long(at), b.begin() + long(at + n));
    }

    // Members are destroyed in reverse order, so the client goes before the device it is connected
    // to.
    std::unique_ptr<EmulatedDevice> device;
    std::unique_ptr<TcpClient> client;
    std::uint8_t label = 1;
};

} // namespace

TEST_P(DevemuProfiles, EveryDeviceOfTheChainReadsAsAPopulatedDevice)
{
    const ProfileCase &c = GetParam();
    ASSERT_EQ(profileFromName(c.name), c.profile);
    EXPECT_STREQ(profileName(c.profile), c.name);
    start(c.profile, 2);

    for (std::uint8_t index : {0, 1}) {
        SCOPED_TRACE(int(index));
        EXPECT_EQ(slice(read(index, 0, 68), 2, 4), c.modelAndVersion);

        // Four inputs of the model's kinds, each with a signal of 1920x1080 or 3840x2160 at
        // 60 Hz (16667 us), one per signal group.
        const ProfileFacts facts = profileFacts(c.profile);
        EXPECT_EQ(read(index, 0x13010000, 1), Bytes{4});
        // The input records follow the count byte directly, 32 bytes each, so input i starts at 32
        // * i in this block.
        const Bytes inputs = read(index, 0x13010001, 4 * 32);
        ASSERT_EQ(inputs.size(), 4u * 32u);
        // Low byte first: a width of 1920 is 0x0780 and is expected as 80 07.
        const Bytes size{std::uint8_t(facts.inputWidth & 0xFF), std::uint8_t(facts.inputWidth >> 8),
                         std::uint8_t(facts.inputHeight & 0xFF), std::uint8_t(facts.inputHeight >> 8)};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(inputs[32u * i], c.inputCodes[std::size_t(i)]) << "input " << i;
            EXPECT_EQ(inputs[32u * i + 2], 1) << "timing present";
            EXPECT_EQ(slice(inputs, 32u * i + 3, 4), size);
            // 1B 41 is 0x411B, the 16667 us of one frame.
            EXPECT_EQ(slice(inputs, 32u * i + 7, 2), hex("1B 41"));
            EXPECT_EQ(inputs[32u * i + 21], i) << "signal group";
        }

        const Bytes global = read(index, 0x13000000, 256);
        ASSERT_EQ(global.size(), 256u);
        // The outer parentheses are needed: without them the preprocessor takes the commas inside
        // the braces as separators of macro arguments.
        EXPECT_EQ((Bytes{global[6], global[8], global[10], global[12]}), c.address);
        // The times count in steps of 10 ms: 96 00 is 150 for 1.5 s, and 64 00 below is 100 for
        // 1.0 s.
        EXPECT_EQ(slice(global, 2, 2), hex("96 00")) << "switch time 1.5 s";
        EXPECT_EQ(slice(global, 51, 2), hex("64 00")) << "fade to black in 1.0 s";
        // The rate is in hundredths of a hertz: 70 17 is 0x1770, or 6000.
        EXPECT_EQ(slice(read(index, 0x13040000, 9), 3, 6), hex("80 07 38 04 70 17")) << "1920x1080 at 60.00 Hz";
        // Four outputs of 1920x1080 two to a row; the last one at (1920, 1080).
        const Bytes screen = read(index, 0x13030000, 256);
        EXPECT_EQ(slice(screen, 0, 3), hex("04 02 02"));
        // Output records of 12 bytes start at 16, so the fourth is at 52: x and y in four bytes
        // each, then width and height in two each.
        EXPECT_EQ(slice(screen, 16 + 3 * 12, 12), hex("80 07 00 00 38 04 00 00 80 07 38 04"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Generations, DevemuProfiles,
    ::testing::Values(ProfileCase{DeviceProfile::V1_1, "1.1", hex("04 71 01 01"), hex("C0 A8 00 0B"), hex("00 10 70 90")},
                      ProfileCase{DeviceProfile::V2_0, "2.0", hex("02 62 02 00"), hex("C0 A8 00 0A"), hex("00 10 70 90")},
                      // KovraKi: DVI, HDMI 2.0, DP 1.2, 12G-SDI
                      ProfileCase{DeviceProfile::V2_6, "2.6", hex("05 62 02 06"), hex("C0 A8 00 1A"), hex("00 90 80 D0")},
                      ProfileCase{DeviceProfile::V3_0, "3.0", hex("0C 71 03 00"), hex("C0 A8 00 1E"), hex("00 10 70 90")}),
    [](const ::testing::TestParamInfo<ProfileCase> &info) {
        // A test name may not hold a dot, so "2.6" becomes Protocol2_6. The cut relies on a major
        // version of one digit.
        const std::string name = info.param.name;
        return "Protocol" + name.substr(0, 1) + "_" + name.substr(2);
    });

TEST(DevemuProfileNames, NoneKeepsZeroedMemoryAndUnknownNamesAreRefused)
{
    EXPECT_EQ(profileFromName("none"), DeviceProfile::None);
    for (const char *bad : {"", "2", "2.1", "V2.0", "2.0 "})
        EXPECT_EQ(profileFromName(bad), std::nullopt) << '"' << bad << '"';

    DeviceConfig config;
    config.identity.modelId = 0x1234;
    EmulatedDevice plain(config);
    EXPECT_EQ(plain.config().identity.modelId, 0x1234) << "no profile keeps the identity given";
    // 33 bytes span the input count and the first 32-byte input record, the places a profile would
    // have filled.
    EXPECT_EQ(plain.readMemory(RegisterSpace{0, 0, 0, 0}, 0x13010000, 33), Bytes(33, 0));
}
