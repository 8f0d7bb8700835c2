// The WG41 family's input read (eight inputs, fixed) and EDID patch write.
#include "inputstestsupport.h"

#include <devicecontrollerinputresolution_wg41.h>
#include <qtwait.h>

using namespace InputsTest;
using DevControlTest::ControllerFixture;
using DevControlTest::makeDevice;
using DevControlTest::Reports;
using LumeoTest::ImageKey;
using StateModel::DeviceBaseInfo;

namespace {

constexpr quint32 Records = 0x13010001;
constexpr quint32 Names = 0x13300000;
constexpr quint32 EdidSelect = 0x13014200;
constexpr quint32 Edid = 0x13014000;
constexpr int Model = 0x7102;

// Each wait polls because a controller's answer can arrive from another thread. The data model is
// a singleton, so TearDown empties it or the next test would find this one's devices.
class InputResolutionWg41Test : public ControllerFixture
{
protected:
    void TearDown() override { StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData(); }
    bool reported(int n = 1) { return LumeoTest::waitUntil([&] { return reports.count() >= n; }); }
    void expectNoLeak()
    {
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return TampInfo::liveCount() == liveTokensBefore; }));
    }
    Reports reports;
};

// Builds a 128-byte name record: type and number code, name length, then the text from byte 2.
// Code 0x11 with "Camera" starts 11 06 and then the six letters. The text overwrites zeros of
// equal length, so the record stays at 128 bytes for names up to 126 bytes.
QByteArray wg41Name(int code, const QByteArray &name)
{
    QByteArray r(128, '\0');
    r[0] = char(code);
    r[1] = char(name.size());
    r.replace(2, name.size(), name);
    return r;
}

} // namespace

TEST_P(InputResolutionWg41Test, ReadsEightInputsAndNamesThemByTypeAndNumber)
{
    DeviceControllerInputResolutionWG41 controller(DevControl::serverProxy(), 1.0);
    const DeviceBaseInfo device = makeDevice("COM1", 1, Model, 1.0);
    addControlData(device);
    QByteArray records;
    // The codes run 00 to 03 and then 10 to 13, so input 2 has code 02 and input 5 has code 11.
    for (int i = 0; i < 8; ++i)
        records += resolutionRecord(i < 4 ? i : 0x10 + (i - 4), 1, 1920, 1080, 16667, i);
    const ImageKey key{"COM1", 1, 0, 0};
    images.setBytes(key, Records, records);
    // A slot the device never named reads as zeros, which match the first input.
    QByteArray names = wg41Name(0x11, "Camera") + wg41Name(0x02, "Desk") + QByteArray(128, '\0');
    // Three records stand before these five, giving the 8 * 128 = 1024 bytes the name read asks
    // for.
    for (int i = 3; i < 8; ++i)
        names += QByteArray(128, char(0xFF));
    images.setBytes(key, Names, names);
    controller.setDevDataList({device});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(reported());
    EXPECT_TRUE(reports.success(0));
    EXPECT_EQ(images.readsOf(Records)[0].length, 256);
    EXPECT_EQ(images.readsOf(Records)[0].timeout, 10000);
    EXPECT_EQ(images.readsOf(Names)[0].length, 1024);
    const auto inputs = inputsOf(device);
    ASSERT_EQ(inputs.size(), 8);
    // "Camera" is the first name record but belongs to the sixth input: names are matched by code,
    // not by position in the table.
    EXPECT_EQ(inputs[5].getInputInfo().getName(), "Camera");
    EXPECT_EQ(inputs[2].getInputInfo().getName(), "Desk");
    EXPECT_FALSE(inputs[0].getInputInfo().getName().isEmpty()) << "an empty name on the device keeps the input's";
    EXPECT_EQ(inputs[5].getEDIDData().getActiveSize(), QSize(1920, 1080));
    expectNoLeak();
}

TEST_P(InputResolutionWg41Test, WritePatchesTheCurrentInputsEdidWhateverTheSubCommand)
{
    DeviceControllerInputResolutionWG41 controller(DevControl::serverProxy(), 1.0);
    const DeviceBaseInfo device = makeDevice("COM1", 1, Model, 1.0);
    auto current = makeInput(INPUT_HDMI, 1, 2);
    auto e = current.getEDIDData();
    e.setEDIDData(sampleEdid(0xAABBCCDD));
    current.setEDIDData(e);
    current.setOper(1);
    addControlData(device)->setCurrenSourcePropety(current);
    // The device's own EDID differs from the model's in the serial number, so the bytes written
    // show which side each part came from.
    images.setBytes(ImageKey{"COM1", 1, 0, 0}, Edid, sampleEdid(0x01020304));
    controller.setDevDataList({device});
    controller.writeDeviceInfo(3);
    ASSERT_TRUE(reported());
    EXPECT_TRUE(reports.success(0));
    ASSERT_EQ(images.writesTo(EdidSelect).size(), 1);
    EXPECT_EQ(images.writesTo(EdidSelect)[0].data, hex("11 02"));
    EXPECT_EQ(images.writesTo(EdidSelect)[0].key, (ImageKey{"COM1", 1, 0xFF, 0xFFFF}));
    const auto writes = images.writesTo(Edid);
    ASSERT_EQ(writes.size(), 1);
    // Bytes 12 to 15 of an EDID are the serial number, low byte first: the device's 0x01020304
    // must survive, not the model's 0xAABBCCDD.
    EXPECT_EQ(writes[0].data.mid(12, 4), hex("04 03 02 01"));
    // Bytes 16 to 126 come from the model. Byte 127 is the block checksum, which changes with the
    // serial number, so from there on the written data is compared with itself.
    EXPECT_EQ(writes[0].data.mid(16), sampleEdid(0xAABBCCDD).mid(16, 111) + writes[0].data.mid(127));
    expectNoLeak();
}

INSTANTIATE_TEST_SUITE_P(BothModes, InputResolutionWg41Test,
                         ::testing::Values(LumeoTest::FakeZelServerProxy::CompletionMode::WorkerThread,
                                           LumeoTest::FakeZelServerProxy::CompletionMode::PostedToCaller),
                         DevControlTest::modeName);
