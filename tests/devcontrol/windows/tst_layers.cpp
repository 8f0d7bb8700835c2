// Layer control records and shaped-window masks on register images.

#include "logcapture.h"
#include "sub16support.h"

#include <devicecontrollerimagecontroldataoper.h>
#include <devicecontrollershapeimagefileoper.h>
#include <imagefiledata.h>
#include <orincommontransform.h>
#include <stitchingwindow.h>

using namespace DevControlTest;
using namespace Sub16Test;
using LumeoTest::FakeZelServerProxy;
using LumeoTest::RegisterImageResponder;
using StateModel::ImageControlData;

namespace {

// Opens a controller's stop flag to a test. Inheriting the constructors lets it be built with the
// same arguments as the controller it wraps, so it can stand in for that controller unchanged.
template <typename Controller>
class Stoppable : public Controller
{
public:
    using Controller::Controller;
    // The base class depends on the template argument, so the compiler finds the inherited member
    // only when it is reached through this->.
    void stop() { this->m_isStopRequested = true; }
};

// Builds a layer record with number 0 and a start position. The position differs between layers of
// one list, so a test can tell them apart. Kind 0 is used here as a picture layer, 1 as a text
// layer and 3 as a logo.
ImageControlData layer(int kind, int x)
{
    ImageControlData l;
    l.setOsdType(kind);
    l.setOsdNo(0);
    l.setStartX(x);
    return l;
}

class Layers : public ControllerFixture
{
protected:
    void SetUp() override
    {
        // The new OSD scheme is declared for WF7L under the version string "2.0". The 2.1 device
        // of the first test is there to take the other route.
        resetAll({StateModelTest::Capability{QStringLiteral("2.0"), ModelWF7L, QStringLiteral("WF7L"), 2,
                                             {{QStringLiteral("OSDProperty"),
                                               {{QStringLiteral("SupportNewOSD"), QStringLiteral("true")}}}}}});
    }
    void TearDown() override
    {
        // A token can outlive the report by a moment, so the count is polled rather than compared
        // once. A token that is never released makes the test fail here.
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return TampInfo::liveCount() == liveTokensBefore; }));
    }
    // Hands over the device list, starts one command and waits for its report. The returned value
    // says only that a report arrived; a refused command still returns true, so callers check
    // reports.success() separately.
    template <typename Controller>
    bool run(Controller &controller, QList<DeviceBaseInfo> devices, bool write, int subCmd, Reports &reports)
    {
        controller.setDevDataList(devices);
        if (write)
            controller.writeDeviceInfo(subCmd);
        else
            controller.readDeviceInfo(subCmd);
        return waitForReport(reports);
    }
};

} // namespace

TEST_P(Layers, EveryRecordOfAListIsWrittenBeforeTheResult)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1);
    const DeviceBaseInfo old = addDevice(QStringLiteral("p2"), 2, ModelWF7L, 2.1);
    // Both devices get the same lists, so a difference in what is sent comes from the device and
    // not from the scene.
    for (const DeviceBaseInfo &d : {device, old}) {
        editScene(d)->setOsdControlDataList({layer(0, 10), layer(1, 20)});
        editScene(d)->setLogoControlDataList({layer(3, 30)});
    }
    DeviceControllerImageControlDataOPer controller(DevControl::serverProxy(), 2.0);
    Reports osd;
    ASSERT_TRUE(run(controller, {device, old}, true, 0, osd));
    EXPECT_TRUE(osd.success(0));
    EXPECT_EQ(osd.results(0).size(), 2);
    // The text layer goes to the text records on a device with the new OSD scheme only.
    QList<QPair<quint32, int>> seen;
    // The responder keeps the writes to both devices in one list, so the port name picks out those
    // of p1. Their order is kept, because the comparison below is ordered.
    for (const auto &w : images.writes())
        if (w.key.commPort == "p1")
            seen.append({w.address, w.data.size()});
    QByteArray text;
    ImageControlData textLayer = layer(1, 20);
    OrinCommonTransform::textControlDataToBytes(textLayer, &text);
    QByteArray picture;
    ImageControlData pictureLayer = layer(0, 10);
    OrinCommonTransform::osdControlDataToBytes(pictureLayer, &picture);
    // The picture record comes first, as in the list. The text address lies 0x30 = 48 bytes above
    // 0x13414000, which is the length of one text record.
    EXPECT_EQ(seen, (QList<QPair<quint32, int>>{{0x13411000, picture.size()}, {0x13414030, text.size()}}));
    EXPECT_EQ(text.size(), 48);
    QList<quint32> oldRegisters;
    // For the device without the new scheme only the number of writes is checked: two layers, two
    // writes.
    for (const auto &w : images.writes())
        if (w.key.commPort == "p2")
            oldRegisters.append(w.address);
    EXPECT_EQ(oldRegisters.size(), 2);

    // Without this, the counts below would include the writes of the OSD run.
    images.clearRecords();
    Reports logo;
    ASSERT_TRUE(run(controller, {device}, true, 1, logo));
    EXPECT_EQ(images.writesTo(0x13416000).size(), 1);
    EXPECT_TRUE(logo.success(0));

    // A refused write fails without its package: no failure codes are logged for it.
    images.setFault(0x13416000, RegisterImageResponder::Fault::AckError, 1);
    Reports refused;
    {
        // The capture lives only for this block, so messages logged before or after the refused
        // write cannot affect the check.
        logcapture::QtMessageCapture capture;
        ASSERT_TRUE(run(controller, {device}, true, 1, refused));
        EXPECT_FALSE(capture.messages().join('\n').contains("getCommResult()"));
    }
    EXPECT_FALSE(refused.success(0));
}

TEST_P(Layers, ReadReplacesTheListWithTheDecodedRecord)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1);
    // Three layers go in, so finding a single one after the read proves that the list was replaced
    // and not extended.
    editScene(device)->setOsdControlDataList({layer(0, 1), layer(0, 2), layer(0, 3)});
    QByteArray record;
    ImageControlData onDevice = layer(0, 77);
    OrinCommonTransform::osdControlDataToBytes(onDevice, &record);
    // The same bytes, encoded from a layer of kind 0 and number 0, serve both registers. A kind or
    // number that differs after a read was therefore set by the controller: the background layer
    // comes back as kind 4.
    images.setBytes(keyOf(device), 0x13419000, record);
    images.setBytes(keyOf(device), 0x13411000, record);
    DeviceControllerImageControlDataOPer controller(DevControl::serverProxy(), 2.0);
    Reports bkg;
    ASSERT_TRUE(run(controller, {device}, false, 2, bkg));
    EXPECT_TRUE(bkg.success(0));
    EXPECT_EQ(images.readsOf(0x13419000).value(0).length, 2048);
    const QList<ImageControlData> bkgLayers = editScene(device)->getBkgControlDataList();
    ASSERT_EQ(bkgLayers.size(), 1);
    EXPECT_EQ(bkgLayers.first().osdType(), 4);
    EXPECT_EQ(bkgLayers.first().osdNo(), 0);
    EXPECT_EQ(bkgLayers.first().startX(), 77);
    Reports osd;
    ASSERT_TRUE(run(controller, {device}, false, 0, osd));
    ASSERT_EQ(editScene(device)->getOsdControlDataList().size(), 1);
    // The record was encoded with number 0, yet the layer comes back as number 3, which is the
    // length the list had before the read. The background list was not filled, and its layer above
    // got 0.
    EXPECT_EQ(editScene(device)->getOsdControlDataList().first().osdNo(), 3);

    // A short record is refused and changes nothing.
    images.setFault(0x13416000, RegisterImageResponder::Fault::OneShort);
    editScene(device)->setLogoControlDataList({layer(3, 5)});
    Reports shortReply;
    ASSERT_TRUE(run(controller, {device}, false, 1, shortReply));
    EXPECT_FALSE(shortReply.success(0));
    // If the list had been emptied, value(0) would give a default layer, so the 5 shows that the
    // old entry is still there.
    EXPECT_EQ(editScene(device)->getLogoControlDataList().value(0).startX(), 5);
}

// A sub-command that names no layer kind does nothing, and says so.
TEST_P(Layers, AnUnknownLayerKindIsAFailedReadOrWrite)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1);
    editScene(device)->setOsdControlDataList({layer(0, 1)});
    DeviceControllerImageControlDataOPer controller(DevControl::serverProxy(), 2.0);
    for (const bool write : {true, false}) {
        // The tests above use 0 for OSD, 1 for logo and 2 for background. The values 3 and -1 lie
        // just outside that range on either side.
        for (const int subCmd : {3, -1}) {
            SCOPED_TRACE(testing::Message() << (write ? "write " : "read ") << subCmd);
            Reports reports;
            ASSERT_TRUE(run(controller, {device}, write, subCmd, reports));
            EXPECT_FALSE(reports.success(0));
            ASSERT_EQ(reports.results(0).size(), 1);
            EXPECT_FALSE(reports.results(0)[0].success);
        }
    }
    // Neither kind of traffic was seen in the four runs, so the sub-command is turned down before
    // a device is addressed.
    EXPECT_TRUE(images.writes().isEmpty());
    EXPECT_TRUE(images.reads().isEmpty());
    EXPECT_EQ(editScene(device)->getOsdControlDataList().size(), 1);
}

TEST_P(Layers, ShapeMaskGoesUpInChunksThenTheWindowRecords)
{
    const DeviceBaseInfo a = addDevice(QStringLiteral("pa"), 1);
    const DeviceBaseInfo b = addDevice(QStringLiteral("pb"), 2);
    StateModel::StitchingWindow w;
    w.setWindowNum(0);
    w.setIsShapedWindowEnable(true);
    w.setShapedWindowID(3);
    // Two windows on one device and one on the other make the closing window block differ in
    // length, 256 against 128 bytes. A block built from the wrong scene would show.
    editScene(a)->setWindowsList({w, w});
    editScene(b)->setWindowsList({w});
    DeviceControllerShapeImageFileOPer controller(DevControl::serverProxy(), 2.0);
    Reports reports;
    // For this controller the sub-command of a write is the number of the shape, here 3.
    ASSERT_TRUE(run(controller, {a, b}, true, 3, reports));
    EXPECT_TRUE(reports.success(0));
    EXPECT_EQ(reports.results(0).size(), 2);
    for (const DeviceBaseInfo &d : {a, b}) {
        SCOPED_TRACE(d.getCommPortName().toStdString());
        QList<QPair<quint32, int>> seen;
        QByteArray header;
        QByteArray mask;
        for (const auto &wr : images.writes()) {
            if (wr.key.commPort != d.getCommPortName())
                continue;
            seen.append({wr.address, wr.data.size()});
            // The header and the mask pieces go to the same address and differ only by order: the
            // first write is taken as the header, the later ones are joined into the mask.
            if (wr.address == 0x13400000 && header.isEmpty())
                header = wr.data;
            else if (wr.address == 0x13400000)
                mask += wr.data;
        }
        // One write to 0x13410000, one header, 20 mask pieces and one window block make 23 writes
        // per device.
        ASSERT_EQ(seen.size(), 1 + 1 + 20 + 1);
        EXPECT_EQ(seen.first(), qMakePair(quint32(0x13410000), 2));
        EXPECT_EQ(images.writesTo(0x13410000).value(0).data, hex("53 00"));
        // 19 pieces of 2048 bytes and a last one of 1088 give 38912 + 1088 = 40000 bytes. That is
        // 0x9C40, the length the header starts with, low byte first.
        for (int i = 0; i < 19; ++i)
            EXPECT_EQ(seen.at(2 + i).second, 2048);
        EXPECT_EQ(seen.at(21).second, 1088);
        EXPECT_EQ(seen.last(), qMakePair(quint32(0x13022000), 128 * editScene(d)->getWindowCount()));
        // Bytes 4 and 5 are compared with themselves and so left out here; they hold the check
        // code, which is worked out below.
        EXPECT_EQ(header.left(8), hex("40 9C 00 00") + header.mid(4, 2) + hex("A8 02"));
        EXPECT_EQ(header.mid(21, 12), hex("64000000 64000000 64000000"));
        // The mask is each pixel's alpha four times; the check code is the signed sum.
        const QImage picture = DeviceControllerShapeImageFileOPer::getImageById(3);
        EXPECT_EQ(quint8(mask.at(0)), qAlpha(picture.convertToFormat(QImage::Format_ARGB32).pixel(0, 0)));
        // The sum starts at 0x5555 and takes each byte as signed, so 0xFF counts as -1. Only the
        // low 16 bits are compared, with the low byte stored first.
        int sum = 0x5555;
        for (const char c : mask)
            sum += qint8(c);
        EXPECT_EQ(quint8(header.at(4)) | (quint8(header.at(5)) << 8), sum & 0xFFFF);
    }
}

TEST_P(Layers, ShapeNumbersOutsideTheSixAndStops)
{
    const DeviceBaseInfo device = addDevice(QStringLiteral("p1"), 1);
    StateModel::StitchingWindow w;
    editScene(device)->setWindowsList({w, w, w});
    DeviceControllerShapeImageFileOPer controller(DevControl::serverProxy(), 2.0);
    Reports only;
    // A shape number of -1 sends no mask at all. The single write is the window block, 3 windows
    // of 128 bytes = 384.
    ASSERT_TRUE(run(controller, {device}, true, -1, only));
    EXPECT_TRUE(only.success(0));
    ASSERT_EQ(images.writes().size(), 1);
    EXPECT_EQ(images.writesTo(0x13022000).value(0).data.size(), 384);

    images.clearRecords();
    Reports unknown;
    // The shapes are numbered 0 to 5, so 6 is the first number past them. It fails before the
    // window block is sent.
    ASSERT_TRUE(run(controller, {device}, true, 6, unknown));
    EXPECT_FALSE(unknown.success(0));
    EXPECT_TRUE(images.writes().isEmpty());

    QByteArray header;
    TampInfo token;
    // Two bytes of 0xFF add -1 each: 0x5555 - 2 = 0x5553, stored as 53 55. An unsigned sum would
    // give 0x5753 instead.
    token.osdData = hex("FF FF");
    token.count = 2;
    QImage none;
    DeviceControllerShapeImageFileOPer::getImageControlInfo(header, &token, none);
    EXPECT_EQ(header.mid(4, 2), hex("53 55"));

    Stoppable<DeviceControllerShapeImageFileOPer> stoppable(DevControl::serverProxy(), 2.0);
    // The reply to the first write is held back, which leaves the controller waiting in the middle
    // of its chain while the stop is requested.
    images.setFault(0x13400000, RegisterImageResponder::Fault::Held, 1);
    Reports stopped;
    stoppable.setDevDataList({device});
    // The command is started directly and not through run(), because run() waits for a report and
    // none can come while the reply is held.
    stoppable.writeDeviceInfo(0);
    // The write must have reached the device before the stop is set; otherwise the stop could take
    // effect before there is a chain to break.
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return images.writesTo(0x13400000).size() == 1; }));
    stoppable.stop();
    fake.releaseHeld();
    ASSERT_TRUE(waitForReport(stopped));
    EXPECT_FALSE(stopped.success(0));
    // Once the held reply is let go, neither a mask piece nor the window block follows the header,
    // and the command reports failure.
    EXPECT_EQ(images.writesTo(0x13400000).size(), 1);
    EXPECT_TRUE(images.writesTo(0x13022000).isEmpty());
}

// The tests run once with replies completed on a worker thread and once with replies posted to the
// caller, so the chains must hold in both orders of events.
INSTANTIATE_TEST_SUITE_P(BothModes, Layers,
                         ::testing::Values(FakeZelServerProxy::CompletionMode::WorkerThread,
                                           FakeZelServerProxy::CompletionMode::PostedToCaller),
                         modeName);
