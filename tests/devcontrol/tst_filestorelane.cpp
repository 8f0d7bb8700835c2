// File-store chains of one device run one after another, whichever controller starts
// them; chains of different devices run side by side.

#include "devcontroltestsupport.h"

#include <filestorelane.h>
#include <hxprotocolparser.h>
#include <qtwait.h>

using namespace DevControlTest;
using LumeoTest::FakeZelServerProxy;
using LumeoTest::RegisterImageResponder;
using StateModel::DeviceBaseInfo;

namespace {

constexpr quint32 FileSelectRegister = 0x13410000;
constexpr quint32 FileDataRegister = 0x13400000;

// Selects a file, then writes its data: a two-step chain on the device's file store.
class FileWriter : public DeviceControllerBase
{
    Q_OBJECT
public:
    explicit FileWriter(IZelServerBaseProxy *proxy)
        : DeviceControllerBase(proxy, 2.0, false)
    {
    }

    // The file number travels in the token, because the chain may start much later, when the lane
    // is free. The start function uses the token it is handed and captures nothing else but the
    // controller.
    void store(const DeviceBaseInfo &device, char file)
    {
        TampInfo *token = createToken(device);
        token->m_index = file;
        runFileStoreChain(token, [this](TampInfo *t) { send(t, FileSelectRegister, QByteArray(1, char(t->m_index))); });
    }
    // One chain for a group, as a broadcast upload makes it.
    void storeGroup(const QList<DeviceBaseInfo> &group, char file)
    {
        // The group must not be empty. The token names its first device, so both writes go to that
        // one, while the whole group is passed on for the lanes to be held.
        TampInfo *token = createToken(group.first());
        token->m_index = file;
        runFileStoreChain(token, group,
                          [this](TampInfo *t) { send(t, FileSelectRegister, QByteArray(1, char(t->m_index))); });
    }
    int finished = 0;

public slots:
    // Serves both steps and tells them apart by register. A good answer to the selection leads to
    // the data write; a failed selection, or any answer to the data write, ends the chain.
    void slot_done(void *, PackageBase *e)
    {
        TampInfo *token = tokenOf(e);
        if (e->isPackageSuccess() && e->registerAddress() == FileSelectRegister) {
            // Only the package is deleted here. The token goes on to the second step, and ending
            // it now would free the lane between selection and data.
            HXProtocolParser::DeletcPackage(e);
            // The data repeats the file number, which lets writeOrder name the file of a data
            // write from its first byte.
            send(token, FileDataRegister, QByteArray(4, char(token->m_index)));
            return;
        }
        // Counts chains that ended, failed ones included. It rises before the token is released,
        // so a test that has seen the count may still find the lane busy for a moment.
        ++finished;
        releaseRequest(token, e); // the token's end is the chain's end
    }

private:
    void send(TampInfo *token, quint32 reg, const QByteArray &data)
    {
        auto *package = HXProtocolParser::Set_VideoControlData2RegisterAddr(
            token->m_devInfo.getCommPortName(), token->m_devInfo.getConnectID(), 0, 0, DefaultTimeoutMs,
            QStringLiteral("file"), false, data, reg);
        sendWriteRequest(package, token, &FileWriter::slot_done,
                         ResultKind{CommonType::SYSMDL_DATA_OSD_IMAGE_FILE, CommonType::SYSMDL_OPERATE_WRITE});
    }
};

class FileStoreLaneTest : public ControllerFixture
{
protected:
    // Two separate controllers on one proxy: turns kept inside a single controller would not be
    // enough to pass these tests.
    FileWriter pictures{DevControl::serverProxy()};
    FileWriter edids{DevControl::serverProxy()};
};

// Writes the recorded traffic as text, S for a selection and D for data, each with its file
// number: selecting file 1 and writing its data gives "S1D1". The digit is made from one byte, so
// file numbers must stay within 0 to 9.
QByteArray writeOrder(const RegisterImageResponder &images)
{
    QByteArray order;
    for (const auto &w : images.writes())
        order += (w.address == FileSelectRegister ? 'S' : 'D') + QByteArray(1, char('0' + w.data.at(0)));
    return order;
}

} // namespace

TEST_P(FileStoreLaneTest, TwoControllersTakeTurnsOnOneDevice)
{
    const DeviceBaseInfo device = makeDevice("COM1", 1);
    // One data write is held, and the first chain is the one that reaches it.
    images.setFault(FileDataRegister, RegisterImageResponder::Fault::Held, 1);
    pictures.store(device, 1);
    edids.store(device, 2);
    pictures.store(device, 3);

    // The first chain holds the lane while its data write is outstanding.
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return images.writes().size() == 2; }));
    // Gives a chain that wrongly started the chance to send before the order is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(writeOrder(images), "S1D1");
    EXPECT_TRUE(FileStoreLane::instance()->isBusy(device));
    // The running chain is not counted, only the two behind it.
    EXPECT_EQ(FileStoreLane::instance()->queuedCount(device), 2);

    fake.releaseHeld();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return pictures.finished == 2 && edids.finished == 1; }));
    EXPECT_EQ(writeOrder(images), "S1D1S2D2S3D3");
    // Waited for, not checked at once, because the lane is freed by the end of the token, which
    // follows the count.
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return !FileStoreLane::instance()->isBusy(device); }));
    EXPECT_EQ(TampInfo::liveCount(), liveTokensBefore);
}

TEST_P(FileStoreLaneTest, DevicesDoNotWaitForEachOther)
{
    const DeviceBaseInfo one = makeDevice("COM1", 1), two = makeDevice("COM1", 2);
    images.setFault(FileDataRegister, RegisterImageResponder::Fault::Held, 1);
    pictures.store(one, 1);
    edids.store(two, 2);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return edids.finished == 1; }));
    // The second device's chain has ended while the first one's data write is still held, so
    // neither waited for the other.
    EXPECT_EQ(pictures.finished, 0);
    fake.releaseHeld();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return pictures.finished == 1; }));
}

// A chain over a group holds the lanes of all its devices. Before, it held only the
// first device's lane, and a chain on another member of the group ran in its middle.
TEST_P(FileStoreLaneTest, AGroupChainHoldsTheLanesOfAllItsDevices)
{
    const DeviceBaseInfo one = makeDevice("COM1", 1), two = makeDevice("COM1", 2), three = makeDevice("COM1", 3);
    const struct
    {
        const char *what;
        DeviceBaseInfo device;
        char file;
        bool waits; // before: false for both
    } rows[] = {
        {"a member of the group", two, 2, true},
        {"a device outside the group", three, 3, false},
    };
    // Only one data write is held. The group chain starts first and takes it, so the chain on
    // device three can run to its end.
    images.setFault(FileDataRegister, RegisterImageResponder::Fault::Held, 1);
    pictures.storeGroup({one, two}, 1);
    for (const auto &row : rows)
        edids.store(row.device, row.file);
    // The one finished chain must be that of device three. The write order at this point then has
    // to contain "S3" but not "S2".
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return edids.finished == 1; }));
    QCoreApplication::processEvents();
    const QByteArray held = writeOrder(images);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        const QByteArray select = "S" + QByteArray(1, char('0' + row.file));
        EXPECT_EQ(held.contains(select), !row.waits) << held.constData();
    }
    // Device two is busy although no write of the group chain is addressed to it: its lane is held
    // through the group list.
    EXPECT_TRUE(FileStoreLane::instance()->isBusy(two));
    fake.releaseHeld();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return pictures.finished == 1 && edids.finished == 2; }));
    const QByteArray order = writeOrder(images);
    EXPECT_GT(order.indexOf("S2"), order.indexOf("D1")) << order.constData();
    for (const DeviceBaseInfo &device : {one, two, three})
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return !FileStoreLane::instance()->isBusy(device); }));
    EXPECT_EQ(TampInfo::liveCount(), liveTokensBefore);
}

TEST_P(FileStoreLaneTest, AFailedChainStillFreesTheLane)
{
    const DeviceBaseInfo device = makeDevice("COM1", 1);
    // The selection is refused once, so the first chain ends without its data write. The expected
    // order has S1 with no D1, and the second chain follows only if the failure freed the lane.
    images.setFault(FileSelectRegister, RegisterImageResponder::Fault::AckError, 1);
    pictures.store(device, 1);
    edids.store(device, 2);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return pictures.finished == 1 && edids.finished == 1; }));
    EXPECT_EQ(writeOrder(images), "S1S2D2");
}

TEST_P(FileStoreLaneTest, ATokenDeletedWhileWaitingLeavesTheQueue)
{
    const DeviceBaseInfo device = makeDevice("COM1", 1);
    images.setFault(FileDataRegister, RegisterImageResponder::Fault::Held, 1);
    pictures.store(device, 1);
    // Made directly and not by a controller, so that the test can delete it while it is still
    // queued.
    auto *abandoned = new TampInfo;
    abandoned->m_devInfo = device;
    bool started = false;
    FileStoreLane::instance()->enqueue(abandoned, &edids, [&](TampInfo *) { started = true; });
    // Two writes mean that the first chain is at its held data write, so the abandoned token is
    // still waiting when it is deleted. The deletion must come before releaseHeld, or its start
    // function could run.
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return images.writes().size() == 2; }));
    delete abandoned;
    fake.releaseHeld();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return !FileStoreLane::instance()->isBusy(device); }));
    // The lane has become free by now, so a start function left in the queue would have had its
    // turn.
    EXPECT_FALSE(started);
}

// The same expectations must hold whether answers complete on a worker thread or are posted to the
// caller.
INSTANTIATE_TEST_SUITE_P(BothModes, FileStoreLaneTest,
                         ::testing::Values(FakeZelServerProxy::CompletionMode::WorkerThread,
                                           FakeZelServerProxy::CompletionMode::PostedToCaller),
                         modeName);

#include "tst_filestorelane.moc"
