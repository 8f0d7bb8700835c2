// The input controllers through the real server and its relay client to an emulated
// W2170m on a pseudo-terminal: the bytes are checked in the emulator's memory and file
// store, the decoded inputs in the desktop's models.
#include "backend.h"
#include "inputstestsupport.h"

#include <devicecontrollerinputresolution.h>
#include <devicecontrollerinputresolution2_0.h>
#include <devicecontrollerrenameinputsource.h>
#include <devicecontrollerrenameinputsource_wg41.h>
#include <internal/inputedidfiles.h>

#include <gtest/gtest.h>

using namespace e2e;
using namespace InputsTest;
using devemu::EmulatedDevice;
using devemu::RegisterSpace;
using StateModel::DeviceBaseInfo;

namespace {

constexpr std::uint16_t W2170m = 0x620F;
constexpr double Version = 2.0;
constexpr int DiscoveryMs = 30000;
constexpr int ReplyMs = 30000;
constexpr quint32 NameTable = 0x13300000;
constexpr quint8 EdidKind = 7;
// One register space serves both put and memory, so what a test stores and what it checks
// afterwards lie in the same place.
const RegisterSpace Space{0, 0, 0, 0};

devemu::Bytes toDeviceBytes(const QByteArray &b)
{
    return devemu::Bytes(b.begin(), b.end());
}
QByteArray qbytes(const devemu::Bytes &b)
{
    return QByteArray(reinterpret_cast<const char *>(b.data()), int(b.size()));
}

// Every test gets its own emulator, server and client, while the device data model is shared by
// the whole process and has to be cleared between tests.
class InputsEndToEnd : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The shipped description of this model, with EDID export and import switched on.
        static Capabilities caps;
        // The capabilities object is a static local, so it outlives this function and is still
        // there while the tests run.
        caps.add(Version, W2170m,
                 "<HDMIInput Number=\"2\" Type=\"0\" InputType=\"1\"/>"
                 "<inputProperty IsSupportEDIDExportImport=\"1\"/>");
        caps.load();
    }

    void SetUp() override
    {
        E2E_REQUIRE_ISOLATION();
        ASSERT_TRUE(bundle.isValid());
        devemu::DeviceConfig config;
        config.identity = identity(0);
        config.identity.modelId = W2170m;
        config.nakAbsentDevices = true;
        device = std::make_unique<EmulatedDevice>(config);
        // The emulator opens its pseudo-terminal in the bundle's serial folder before the server
        // starts, so the port is already there when the server looks for devices.
        ASSERT_TRUE(device->startPty(bundle.serialFolder().toStdString(), serialName(0))) << "no pseudo-terminal";
        key = deviceKey(config.identity);
        // An empty string means the server, the client and the device key all came up. Any other
        // text is the reason and shows up in the failure message.
        ASSERT_EQ(startServerAndClient(bundle, {key}, DiscoveryMs, server, client), "");
        target = DevControlTest::makeDevice(key, 0, W2170m, Version);
        addControlData(target);
    }

    void TearDown() override
    {
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
        // The client goes first, while its server still runs. The sanitizer reports are collected
        // only after stopAll, when the processes have finished writing them, and a report found
        // there also counts as a failure, so the log tail is printed for it too.
        client.reset();
        bundle.stopAll();
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
    }

    // put and memory reach straight into the emulator, past server and protocol, so a mistake in
    // the controllers' transfer cannot hide itself by being made in both directions.
    void put(quint32 address, const QByteArray &bytes) { device->writeMemory(Space, address, toDeviceBytes(bytes)); }
    QByteArray memory(quint32 address, int length)
    {
        return qbytes(device->readMemory(Space, address, std::size_t(length)));
    }
    // The count runs over the whole test and is not reset, so a second operation must wait for 2.
    bool reported(int n = 1) { return waitUntil([&] { return reports.count() >= n; }, ReplyMs); }

    serverbundle::ServerBundle bundle;
    std::unique_ptr<EmulatedDevice> device;
    QString key;
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    DeviceBaseInfo target;
    DevControlTest::Reports reports;
};

} // namespace

TEST_F(InputsEndToEnd, AFullInputReadFillsTheModels)
{
    put(0x13010000, hex("02"));
    put(0x13010001, resolutionRecord(0x10, 1, 1920, 1080, 16667, 0) + resolutionRecord(0x11, 1, 3840, 2160, 33333, 1));
    // Only code 0x10 gets a name. The record filled with FF matches no input, which leaves the
    // second one with its generated name "HDMI-1".
    put(NameTable, nameRecord(0x10, 0, "Stage") + QByteArray(128, char(0xFF)));
    // Two 16-byte records, each starting with the input's code. Byte 6 carries the colour area: 07
    // is expected back as 3 and 09 as 4.
    put(0x13019001, hex("10 00 00 01 00 00 07 00 E8 03 00 00 00 00 00 00 11 01 00 00 00 00 09 00 E8 03 00 00 00 00 00 00"));
    const QByteArray edid = sampleEdid();
    const QByteArray header = FileStoreSim::header(edid.size(), 0x4321, true, "stage.dat");
    // Only the input with code 0x10 has a stored EDID file. The other input must end up with empty
    // EDID data without making the read fail.
    device->setStoredFile(0, 0x10, EdidKind, toDeviceBytes(header + edid));

    DeviceControllerInputResolution2_0 controller(client->get(), Version);
    controller.setDevDataList({target});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported());
    // The read passes through several registers and a file, yet the caller gets one report holding
    // one result for the one device.
    ASSERT_EQ(reports.count(), 1);
    EXPECT_TRUE(reports.success(0));
    ASSERT_EQ(reports.results(0).size(), 1);

    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(target);
    EXPECT_EQ(control->getSourceAmount(), 2);
    const auto inputs = inputsOf(target);
    ASSERT_EQ(inputs.size(), 2);
    EXPECT_EQ(inputs[0].getInputInfo().getName(), "Stage");
    EXPECT_EQ(inputs[1].getInputInfo().getName(), "HDMI-1");
    EXPECT_EQ(inputs[1].getEDIDData().getActiveSize(), QSize(3840, 2160));
    EXPECT_FALSE(inputs[0].getInputInfo().getHDCPSwitch());
    EXPECT_EQ(int(inputs[0].getInputInfo().getInputColorArea()), 3);
    EXPECT_EQ(int(inputs[1].getInputInfo().getInputColorArea()), 4);
    EXPECT_EQ(inputs[0].getEDIDData().getEDIDData(), edid);
    EXPECT_EQ(inputs[0].getEDIDData().getFilename(), "stage.dat");
    EXPECT_EQ(inputs[0].getEDIDData().getCheckSum(), 0x4321);
    EXPECT_TRUE(inputs[1].getEDIDData().getEDIDData().isEmpty());
}

TEST_F(InputsEndToEnd, InputNamesAreWrittenIntoTheNameTable)
{
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(target);
    setInputs(target, {makeInput(INPUT_HDMI, 0, 0, "HDMI"), makeInput(INPUT_HDMI, 1, 1, "HDMI-1"),
                       makeInput(INPUT_DVI, 0, 2, "DVI")});
    // The new name is in the current source only, while the list still says "HDMI" for that input.
    // Finding "Lobby" on the device shows that the current source is what gets written.
    control->setCurrenSourcePropety(makeInput(INPUT_HDMI, 0, 0, "Lobby"));
    DeviceControllerRenameinputsource controller(client->get(), Version);
    controller.setDevDataList({target});
    controller.writeDeviceInfo(0);
    ASSERT_TRUE(reported());
    EXPECT_TRUE(reports.success(0));
    // This layout has the code at byte 0, the length at byte 4 and the text from byte 5. The
    // explicit size 10 is needed because the zeros would otherwise end the string early.
    EXPECT_EQ(memory(NameTable, 10), QByteArray("\x10\x00\x00\x00\x05" "Lobby", 10));

    // The whole-table layout: record i at 0x13300000 + 128 * i.
    control->setCurrenSourcePropety(makeInput(INPUT_DVI, 0, 2, "Desk"));
    DeviceControllerRenameinputsourceWG41 table(client->get(), 1.0);
    table.setDevDataList({target});
    table.writeDeviceInfo(0);
    ASSERT_TRUE(reported(2));
    EXPECT_TRUE(reports.success(1));
    // The whole table goes out, so the unchanged input 1 is written too, with its name from the
    // list. Its record starts at 0x13300080 and has the length directly after the code.
    EXPECT_EQ(memory(NameTable + 128 * 1, 8), QByteArray("\x11\x06" "HDMI-1", 8));
    // The literal is split after \x04 because D and e are hex digits and would be taken into the
    // escape.
    EXPECT_EQ(memory(NameTable + 128 * 2, 6), QByteArray("\x00\x04" "Desk", 6));
    // 6 + 122 = 128: the rest of the record is zeroed, so no tail of a longer earlier name can
    // remain.
    EXPECT_EQ(memory(NameTable + 128 * 2 + 6, 122), QByteArray(122, '\0'));
}

TEST_F(InputsEndToEnd, AnEdidImportLandsInTheFileStore)
{
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(target);
    setInputs(target, {makeInput(INPUT_HDMI, 1, 1, "HDMI-1")});
    auto current = makeInput(INPUT_HDMI, 1, 1);
    auto e = current.getEDIDData();
    const QByteArray edid = sampleEdid(0x0BADF00D);
    e.setEDIDData(edid);
    e.setFilename("lobby.dat");
    current.setEDIDData(e);
    // The EDID and its file name are set on the current source alone; the list entry for the same
    // input is left without them.
    control->setCurrenSourcePropety(current);

    DeviceControllerInputResolution2_0 controller(client->get(), Version);
    controller.setDevDataList({target});
    controller.writeDeviceInfo(3);
    ASSERT_TRUE(reported());
    EXPECT_TRUE(reports.success(0));
    EXPECT_EQ(reports.results(0)[0].notifyType, 21);
    // The file is stored under 0x11, the code of HDMI input 1.
    const auto stored = device->storedFile(0, 0x11, EdidKind);
    ASSERT_TRUE(stored.has_value());
    const QByteArray file = qbytes(*stored);
    ASSERT_EQ(file.size(), 256 + edid.size());
    const int sum = DevControlInternal::InputEdidFiles::importCheckSum(edid);
    // The checksum sits at bytes 4 and 5, low byte first. It is computed by the same function the
    // import uses, so this line checks its place and byte order, not the sum itself.
    EXPECT_EQ(file.left(7), QByteArray::fromHex("00010000") + char(sum & 0xFF) + char((sum >> 8) & 0xFF) + char(0xA8));
    EXPECT_EQ(quint8(file.at(33)), 0xA8);
    // The tenth byte is the zero that ends the name, so it is compared as well.
    EXPECT_EQ(file.mid(48, 10), QByteArray("lobby.dat\0", 10));
    // A file record's defaults: grey/colour flag 2, width 1920, height 300.
    EXPECT_EQ(quint8(file.at(7)), 0x02);
    // Both numbers are four bytes, low byte first: 80 07 is 0x0780 = 1920 and 2c 01 is 0x012C =
    // 300.
    EXPECT_EQ(file.mid(21, 8).toHex(' '), "80 07 00 00 2c 01 00 00");
    EXPECT_EQ(file.mid(256), edid);
}

// Protocol 1.1 asks a device without inputs for its zero records as well; the server
// takes no read of zero bytes, so the device sees only the count and the read fails.
TEST_F(InputsEndToEnd, AProtocol11DeviceWithoutInputsIsAskedForZeroRecords)
{
    put(0x13010000, hex("00"));
    // One old input is put in the model so that the test can tell a list left alone from a list
    // that was emptied.
    setInputs(target, {makeInput(INPUT_HDMI, 0, 0, "old")});
    DeviceControllerInputResolution controller(client->get(), 1.1);
    controller.setDevDataList({target});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported());
    EXPECT_FALSE(reports.success(0));
    ASSERT_EQ(reports.results(0).size(), 1);
    EXPECT_EQ(reports.results(0)[0].operationType, int(CommonType::SYSMDL_OPERATE_READ));
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(target);
    // The count is stored before the read fails, so afterwards the amount is 0 while the list
    // still holds one input. Code that uses both cannot assume they agree.
    EXPECT_EQ(control->getSourceAmount(), 0);
    QList<quint32> asked;
    for (const auto &r : device->requests()) {
        // Other requests the device received are filtered out. The list then has to hold the count
        // register exactly once, with neither records nor names after it.
        if (r.head.address == 0x13010000 || r.head.address == 0x13010001 || r.head.address == NameTable)
            asked.append(r.head.address);
    }
    EXPECT_EQ(asked, (QList<quint32>{0x13010000}));
    EXPECT_EQ(inputsOf(target).size(), 1) << "the list stays as it was";
}
