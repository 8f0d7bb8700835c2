// Window, output and picture controllers through the real relay client and server to an
// emulated chain of two devices of a described model, checked in the emulator's
// memory and file store.

#include "backend.h"
#include "devcontroltestsupport.h"

#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicecontrollerbkgimagefileoper.h>
#include <devicecontrollerosdimagefileoper.h>
#include <devicecontrollerosdoper.h>
#include <devicecontrolleroutput.h>
#include <devicecontrollerwindow.h>
#include <devicescenesdata.h>
#include <imagefiledata.h>
#include <orincommontransform.h>
#include <resultmodel.h>
#include <outputmosaicinfo.h>
#include <scenesdatamodel.h>
#include <stitchingwindow.h>

#include <gtest/gtest.h>

using namespace e2e;
using devemu::EmulatedDevice;
using devemu::RegisterSpace;
using DevControlTest::Reports;
using StateModel::DeviceBaseInfo;
using StateModel::ImageFileData;

namespace {

// Each test fills the desktop's data models, lets a controller write or read through the client
// and server, and compares the result with what the emulator holds. SetUp starts the emulated
// chain before the server and client, then registers both cascade devices in the shared models.
// run() carries a controller batch and waits for its report; the tests then read registers, stored
// files or the request log straight from the emulator. For the way back they first clear the
// model, so that matching values can only have come from the device.
constexpr int kDiscoveryMs = 30000;
constexpr int kReplyMs = 120000;
constexpr std::uint16_t kModel = 0x6208; // W2370, described for protocols 2.2 to 2.4

class Sub16EndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        E2E_REQUIRE_ISOLATION();
        ASSERT_TRUE(bundle.isValid());
        devemu::DeviceConfig config;
        config.identity = identity(0);
        config.identity.modelId = kModel;
        // The low byte is the major version and the high byte the minor: 0x0402 is 2.4, the same
        // version the desktop devices below are made with.
        config.identity.protocolVersion = 0x0402; // protocol 2.4
        config.cascadeCount = 2;
        config.nakAbsentDevices = true;
        chain = std::make_unique<EmulatedDevice>(config);
        ASSERT_TRUE(chain->startPty(bundle.serialFolder().toStdString(), serialName(0)));
        key = deviceKey(config.identity);
        ASSERT_EQ(startServerAndClient(bundle, {key}, kDiscoveryMs, server, client), "");
        // Both devices sit on one link and share its key; they differ by connect ID. Index i
        // therefore means the same device in devices, in data(i) and as the destination in the
        // emulator's RegisterSpace.
        for (int i = 0; i < 2; ++i) {
            devices.append(DevControlTest::makeDevice(key, i, kModel, 2.4));
            StateModel::DeviceControlData data;
            data.setDeviceSplitMode(CommonType::DEVICEMODEL_NORMAL);
            StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(devices.last(), data);
            StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(devices.last(), 1);
        }
    }
    // GoogleTest calls this even when SetUp stopped at a failed assertion, so the loop covers just
    // the devices registered so far. The models are singletons, and entries left in them would
    // leak into the next test.
    void TearDown() override
    {
        for (const DeviceBaseInfo &d : devices)
            StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(d);
        client.reset();
        bundle.stopAll();
        // Checked after the processes have stopped, so that reports written at exit are included,
        // and before HasFailure(), so that a sanitizer report also prints the logs.
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
    }
    IZelServerBaseProxy *proxy() const { return client->get(); }
    StateModel::DeviceControlData *data(int i) const
    {
        return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices[i]);
    }

    // One batch through the real server; its one report's success.
    bool run(DeviceControllerBase &controller, const QList<DeviceBaseInfo> &list, bool write, int subCmd)
    {
        // The count before the start is also the index of this batch's report, which lets one
        // controller run several batches in a test. A missing report fails the test through
        // EXPECT_TRUE, even where the caller expects false; a caller that expects a refusal still
        // needs a report that says so. The count is tested again in the return so that no absent
        // report is indexed, and success also requires one result per listed device.
        const int before = reports.count();
        controller.setDevDataList(list);
        if (write)
            controller.writeDeviceInfo(subCmd);
        else
            controller.readDeviceInfo(subCmd);
        EXPECT_TRUE(waitUntil([&] { return reports.count() > before; }, kReplyMs));
        return reports.count() > before && reports.success(before)
               && reports.results(before).size() == list.size();
    }

    serverbundle::ServerBundle bundle;
    std::unique_ptr<EmulatedDevice> chain;
    QString key;
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    QList<DeviceBaseInfo> devices;
    Reports reports;
};

// i * 31 alone repeats every 256 bytes, so chunks swapped or written to the wrong offset would
// look the same. The i >> 9 term changes every 512 bytes: byte 0 is 0, byte 1024 is 2 and byte
// 2048 is 4.
QByteArray pictureBytes(int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 31) ^ (i >> 9));
    return b;
}

// Length and check code are derived from the bytes, so the description always agrees with the
// content. With empty bytes it describes a picture of length 0, which the read-back test uses as
// its blank starting point.
ImageFileData picture(int index, const QByteArray &bytes)
{
    ImageFileData f;
    f.setImageIndex(index);
    f.setBIsAvailable(true);
    f.setImageByteData(bytes);
    f.setImageFileLength(bytes.size());
    f.setImageSize(QSize(128, 128));
    f.setCheckCode(DeviceControllerImageFileOPer::pictureCheckCode(bytes));
    return f;
}

// Names the one picture the next batch is about. In these tests kind 0 goes with uploads and kind
// 3 with the read-back; index is the picture's own number.
void changed(StateModel::DeviceControlData *data, int kind, int index)
{
    StateModel::__image_changed_info c;
    c.kind = kind;
    c.index = index;
    data->setChangeImageIdList({c});
}

} // namespace

TEST_F(Sub16EndToEnd, WindowTableAndOutputResolutionLandInTheDevice)
{
    QList<StateModel::StitchingWindow> windows;
    // The numbers are out of order and have gaps, so a table laid out by window number would not
    // match one laid out by list position.
    for (int n : {0, 4, 2}) {
        StateModel::StitchingWindow w;
        w.setWindowNum(n);
        w.setSwitch(n != 2);
        w.setX(100 * n);
        w.setWidth(640);
        w.setHeight(360);
        windows.append(w);
    }
    StateModel::ScenesDataModel::getInstance()
        ->getEditPresetDataPtr(CommonType::DEVICEMODEL_NORMAL, devices[1], PRESET_EDIT_PVW)
        ->setWindowsList(windows);
    DeviceControllerWindow window(proxy(), 2.4);
    ASSERT_TRUE(run(window, {devices[1]}, true, 0x1000));
    // A 16-byte head, then a 48-byte record per window in list order: windows 0, 4 and 2 start at
    // offsets 16, 64 and 112, for 160 bytes in all.
    QByteArray expected(16 + 3 * 48, '\0');
    expected[0] = 3;
    expected[1] = 5;
    for (int j = 0; j < 3; ++j) {
        QByteArray record;
        // The records are encoded with OrinCommonTransform, so this checks where they land and
        // that they arrive whole, not the layout inside a record.
        OrinCommonTransform::windowInfoToByteData(windows[j], &record, 0);
        expected.replace(16 + 48 * j, 48, record.left(48));
    }
    EXPECT_EQ(arrayOf(chain->readMemory(RegisterSpace{1, 0, 0, 0}, 0x13020000, expected.size())), expected);
    // The first device was not in the batch, so the same address there must still be zero.
    EXPECT_EQ(arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, 0x13020000, 2)), QByteArray(2, '\0'));
    QByteArray ex(128, '\0');
    OrinCommonTransform::windowExInfoToByteData(windows[2], ex);
    // Extended records are 128 bytes each; this window's starts 2 * 128 = 256 bytes into the
    // block.
    EXPECT_EQ(arrayOf(chain->readMemory(RegisterSpace{1, 0, 0, 0}, 0x13022000 + 256, 128)), ex.left(128));

    StateModel::OutputMosaicInfo mosaic;
    // The getter fills a local object, so the changed resolution has to be put back into the
    // mosaic and the mosaic into the model before the controller runs.
    data(0)->getOutputMosaicInfo(mosaic);
    StateModel::OutputPropertyData resolution = mosaic.getOutputResolution();
    resolution.setResWActive(3840);
    resolution.setResHActive(2160);
    resolution.setFramerate(5994);
    mosaic.setOutputResolution(resolution);
    data(0)->setOutputMosaicInfo(mosaic);
    DeviceControllerOutput output(proxy(), 2.4);
    ASSERT_TRUE(run(output, {devices[0]}, true, 0));
    QByteArray record;
    OrinCommonTransform::resolutionToBytes(resolution, &record);
    // The whole 256-byte register block is compared, with the encoded record padded by zeros, so
    // stray bytes after the record would fail too.
    EXPECT_EQ(arrayOf(chain->readMemory(RegisterSpace{0, 0, 0, 0}, 0x13040000, 256)),
              record.leftJustified(256, '\0', true));

    // Read back into a model that forgot it.
    data(0)->setOutputMosaicInfo(StateModel::OutputMosaicInfo());
    ASSERT_TRUE(run(output, {devices[0]}, false, 0));
    data(0)->getOutputMosaicInfo(mosaic);
    EXPECT_EQ(mosaic.getOutputResolution().getResWActive(), 3840);
    EXPECT_EQ(mosaic.getOutputResolution().getFramerate(), 5994);
}

TEST_F(Sub16EndToEnd, A64KiBPictureGoesUpAndComesBackByteEqual)
{
    const QByteArray bytes = pictureBytes(64 * 1024);
    data(0)->setOsdImageList({picture(3, bytes)});
    changed(data(0), 0, 3);
    DeviceControllerOsdImageFileOper osd(proxy(), 2.4);
    ASSERT_TRUE(run(osd, {devices[0]}, true, 0));
    // The arguments are device, picture index and file kind. The stored file is a 256-byte header
    // followed by the picture, here 256 + 65536 = 65792 bytes.
    const auto stored = chain->storedFile(0, 3, 0);
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(stored->size(), 256u + bytes.size());
    EXPECT_EQ(arrayOf(*stored).mid(256), bytes);

    // The desktop forgets the bytes and reads them back.
    ImageFileData held = picture(3, QByteArray());
    held.setBIsAvailable(false);
    data(0)->setOsdImageList({held});
    // The first 3 is the change kind, the second the picture index.
    changed(data(0), 3, 3);
    ASSERT_TRUE(run(osd, {devices[0]}, false, 1));
    EXPECT_EQ(data(0)->getOsdImageInfoById(3).imageByteData(), bytes);
}

TEST_F(Sub16EndToEnd, PictureChunksGoInOrderAndARefusedOneEndsTheUploadOnce)
{
    const QByteArray bytes = pictureBytes(5000);
    data(0)->setOsdImageList({picture(4, bytes)});
    changed(data(0), 0, 4);
    DeviceControllerOsdImageFileOper osd(proxy(), 2.4);
    // The lengths of the frames to the picture window after request `after`; the link
    // takes 1024 bytes a frame, so the server splits each 2048-byte chunk in two.
    auto windowWrites = [&](std::uint64_t after) {
        QList<int> lengths;
        for (const auto &r : chain->requests())
            if (r.number > after && r.head.code == devemu::frame::kCodeWrite && r.head.address == 0x13400000)
                lengths << int(r.head.length);
        return lengths;
    };
    const std::uint64_t start = chain->requestCount();
    ASSERT_TRUE(run(osd, {devices[0]}, true, 0));
    // 256 is the header. The 5000 bytes split into chunks of 2048, 2048 and 904; the first two
    // take two frames of 1024 each and the last fits into one.
    EXPECT_EQ(windowWrites(start), (QList<int>{256, 1024, 1024, 1024, 1024, 904}));
    const auto stored = chain->storedFile(0, 4, 0);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(arrayOf(*stored).mid(256), bytes);

    // Index, header and the first chunk's two frames; the second chunk is refused.
    changed(data(0), 0, 4);
    // Counting from the next request: 1 is the index write, 2 the header, 3 and 4 the first chunk,
    // 5 the first frame of the second chunk. The number is fixed in advance, so any extra request
    // on the link before that point would move the fault to another frame.
    const std::uint64_t refused = chain->requestCount() + 5;
    chain->injectFault(refused, devemu::Fault::nak());
    EXPECT_FALSE(run(osd, {devices[0]}, true, 0));
    // refused - 4 is the index write, so the list starts with the header. The refused frame was
    // received and logged, which makes it the third 1024.
    EXPECT_EQ(windowWrites(refused - 4), (QList<int>{256, 1024, 1024, 1024}));
    // One report for each of the two uploads; a failure reported twice would give 3.
    EXPECT_EQ(reports.count(), 2);
    EXPECT_EQ(windowWrites(refused), QList<int>());
}

TEST_F(Sub16EndToEnd, AGroupUploadReachesBothDevicesOfTheCascade)
{
    const QByteArray bytes = pictureBytes(5000);
    // Both devices get the same bytes under the same index, so one broadcast transfer can serve
    // both.
    for (int i = 0; i < 2; ++i) {
        data(i)->setOsdImageList({picture(7, bytes)});
        changed(data(i), 0, 7);
    }
    DeviceControllerOsdImageFileOper osd(proxy(), 2.4);
    ASSERT_TRUE(run(osd, devices, true, 0));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto stored = chain->storedFile(std::uint8_t(i), 7, 0);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(arrayOf(*stored).mid(256), bytes);
    }
    // One transfer for the link: every picture frame went to destination 255.
    int broadcastData = 0;
    int ownData = 0;
    for (const auto &request : chain->requests())
        if (request.head.address == 0x13400000)
            (request.head.destination == 255 ? broadcastData : ownData)++;
    EXPECT_GT(broadcastData, 0);
    EXPECT_EQ(ownData, 0);
    // The group selection may outlast the report, so its release is polled for instead of checked
    // at once.
    EXPECT_TRUE(waitUntil([&] { return !chain->groupSelection().has_value(); }, kReplyMs));
}

TEST_F(Sub16EndToEnd, OlderOsdPartsAreReassembledByAddress)
{
    // A protocol 2.4 chain still answers the OSD data register; the parts arrive in
    // frames at consecutive addresses.
    StateModel::OSD osdRecord;
    osdRecord.setOSDNo(2);
    osdRecord.setIsAvailable(true);
    const QByteArray image = pictureBytes(5000);
    osdRecord.setImage(image);
    // The file length counts 48 bytes ahead of the image, 5048 in all.
    osdRecord.setOSDFileLength(48 + image.size());
    // The same link and connect ID as the first device, but with protocol 1.1, so its scene is the
    // current PVW preset and not the edit copy.
    QList<DeviceBaseInfo> old = {DevControlTest::makeDevice(key, 0, kModel, 1.1)};
    StateModel::DeviceControlData control;
    control.setDeviceSplitMode(CommonType::DEVICEMODEL_NORMAL);
    control.setCurrentScenesNo(0);
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(old[0], control);
    StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(old[0], 1);
    StateModel::ScenesDataModel::getInstance()
        ->getPVWDevicePresetData(CommonType::DEVICEMODEL_NORMAL, old[0])
        ->setOSDInfoList({osdRecord});
    DeviceControllerOSDOPer controller(proxy(), 1.0);
    ASSERT_TRUE(run(controller, old, true, 3));
    // Emptied so that the OSD found after the read must have been rebuilt from the device's parts.
    StateModel::ScenesDataModel::getInstance()
        ->getPVWDevicePresetData(CommonType::DEVICEMODEL_NORMAL, old[0])
        ->setOSDInfoList({});
    ASSERT_TRUE(run(controller, old, false, 0));
    QList<StateModel::OSD> back;
    StateModel::ScenesDataModel::getInstance()
        ->getPVWDevicePresetData(CommonType::DEVICEMODEL_NORMAL, old[0])
        ->getOSDInfoList(back);
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back.first().getImage(), image);
    EXPECT_EQ(back.first().getOSDNo(), 2);
    // This device is not in the fixture's list, so the test removes it from the model itself.
    StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(old[0]);
}

TEST_F(Sub16EndToEnd, ACaptureIsSavedAsABackgroundAndItsHeaderRead)
{
    StateModel::InputInfo input;
    input.setName(QStringLiteral("PGM_Capture"));
    StateModel::DeviceControlDataModel::getInstance()->setCaptureSelectSiganl(input);
    // Chooses the background number the capture is saved under; the stored file and the model
    // entry are both looked up as 5 below.
    StateModel::ScenesDataModel::getInstance()->setSendFileCurrentIndex(5);
    QList<bool> finished;
    // Declared after finished and so destroyed before it: the connection to the singleton ends
    // while the list it appends to still exists.
    QObject context;
    QObject::connect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_NoConnectFinish, &context,
                     [&](bool ok) { finished.append(ok); });
    DeviceControllerBkgImageFileOPer bkg(proxy(), 2.4);
    ASSERT_TRUE(run(bkg, {devices[1]}, true, 7));
    EXPECT_EQ(reports.results(reports.count() - 1).value(0).notifyType, 1);
    EXPECT_EQ(arrayOf(chain->readMemory(RegisterSpace{1, 0, 0, 0}, 0x13410200, 1)), QByteArray(1, 2));
    ASSERT_TRUE(chain->storedFile(1, 5, 4).has_value());
    // The test ends the capture wait itself by emitting the signal. The controller has already
    // reported the command by then, and its end is announced separately through
    // signal_NoConnectFinish, so bkg has to stay alive until that arrives.
    emit StateModel::ResultModel::getInstance()->signal_CaptureWaitOver();
    ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }, kReplyMs));
    // Comparing the whole list also proves that the finish was signalled only once.
    EXPECT_EQ(finished, QList<bool>{true});
    const ImageFileData captured = data(1)->getBkgImageInfoById(5);
    EXPECT_TRUE(captured.bIsAvailable());
    // The test never put this background into the model, so its availability and its length of
    // 16384 bytes come from the header read back from the device.
    EXPECT_EQ(captured.imageFileLength(), 64 * 64 * 4);
}
