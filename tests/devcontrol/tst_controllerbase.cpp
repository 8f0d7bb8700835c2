// The controller base on the threaded fake proxy with register images: the group write
// and its grouping, and the rule that every operation reports exactly once.

#include <algorithm>
#include "devcontroltestsupport.h"

#include <hxprotocolparser.h>
#include <qtwait.h>

#include <QDebug>

#include <cstdlib>

using namespace DevControlTest;
using LumeoTest::FakeZelServerProxy;
using LumeoTest::ImageKey;
using LumeoTest::RegisterImageResponder;
using StateModel::DeviceBaseInfo;

namespace {

constexpr quint32 StateRegister = 0x13001000;
constexpr quint32 GroupCommandRegister = 0x13003000;

// A small controller written the way every controller is: one token and one package
// per device, the completion slot decodes, records and frees.
class ProbeController : public DeviceControllerBase
{
    Q_OBJECT
public:
    explicit ProbeController(IZelServerBaseProxy *proxy)
        : DeviceControllerBase(proxy, 2.0, false)
    {
    }

    // Used twice: as the length asked for and as the length a good reply must have. A reply one
    // byte short therefore fails in slot_read.
    int length = 4;
    QList<int> nullPackageFor; // connect IDs whose builder "fails"
    QList<int> groupFirstIds;  // token device of each finished group write
    QList<bool> groupOutcomes;
    QList<int> groupCommands;

    // Sends one read per device; the argument is not used. The request is handed on even when no
    // package was built, so that the device still gets a failed result and its token is still
    // freed. Skipping it would leave the batch waiting for an answer that cannot come.
    void readDeviceInfo(int) override
    {
        for (const DeviceBaseInfo &device : devDataList()) {
            TampInfo *token = createToken(device);
            PackageRequestReadData *package = nullptr;
            if (!nullPackageFor.contains(device.getConnectID()))
                package = HXProtocolParser::Read_VideoControlDataFromRegisterAddr(
                    device.getCommPortName(), device.getConnectID(), 0, 0, DefaultTimeoutMs, m_tag, length,
                    StateRegister);
            sendReadRequest(package, token, &ProbeController::slot_read, readKind());
        }
    }

    // Called once for each finished group write. The token belongs to the group's first device,
    // and both lists grow together, so entry i of one matches entry i of the other.
    void notifyResult(bool success, TampInfo *token) override
    {
        groupFirstIds.append(token->m_devInfo.getConnectID());
        groupOutcomes.append(success);
    }

    // The group command once the selection is in place: one write to the whole link.
    void writeDiscreteDeviceInfo(int cmdType) override
    {
        groupCommands.append(cmdType);
        // The list must not be empty, since first() is used for both the token and the port.
        // Address 255 reaches the whole link, so one package and one token stand for all the
        // selected devices.
        const QList<DeviceBaseInfo> list = devDataList();
        TampInfo *token = createToken(list.first());
        PackageRequestWriteData *package = HXProtocolParser::Set_VideoControlData2RegisterAddr(
            list.first().getCommPortName(), 255, 0, 0, DefaultTimeoutMs, m_tag, false,
            QByteArray(1, char(cmdType)), GroupCommandRegister);
        sendWriteRequest(package, token, &ProbeController::slot_written,
                         ResultKind{CommonType::SYSMDL_DATA_GLOBAL_INFO, CommonType::SYSMDL_OPERATE_WRITE});
    }

    // Records one result directly, as a controller's slot would.
    void record(const DeviceBaseInfo &device, bool success)
    {
        // on_appendResult takes a pointer to a device it may change, hence the copy.
        DeviceBaseInfo copy = device;
        on_appendResult(CommonType::SYSMDL_DATA_HW_STATE, success, CommonType::SYSMDL_OPERATE_READ, &copy, nullptr);
    }
    void setSplice(bool on) { m_isSpliceWrite = on; }
    bool isSuccess() const { return m_isSuccess; }
    bool isSplice() const { return m_isSpliceWrite; }

public slots:
    // The completion of one read. The order matters: find the token, drop a stale one, record the
    // result, and release last, because the result is recorded from the token's device data. After
    // dropIfStale returns true the slot must touch neither the token nor the package.
    void slot_read(void *, PackageBase *e)
    {
        TampInfo *token = tokenOf(e);
        if (dropIfStale(token, e))
            return;
        if (!e->isPackageSuccess()) {
            // The package goes along with a failure, so its result codes are at hand when the
            // result is recorded; a good reply passes nullptr.
            on_appendResult(CommonType::SYSMDL_DATA_HW_STATE, false, CommonType::SYSMDL_OPERATE_READ,
                            &token->m_devInfo, e);
        } else if (e->getTag() == m_tag) {
            // A transfer can succeed and still carry too little data. It then counts as a failure
            // for the device, and the whole operation is marked failed as well.
            const bool ok = e->getDataLength() == length;
            if (!ok)
                m_isSuccess = false;
            on_appendResult(CommonType::SYSMDL_DATA_HW_STATE, ok, CommonType::SYSMDL_OPERATE_READ,
                            &token->m_devInfo, nullptr);
        }
        // Reached on each path that is not stale, also when the tag does not match and nothing was
        // recorded.
        releaseRequest(token, e);
    }
    void slot_written(void *, PackageBase *e)
    {
        TampInfo *token = tokenOf(e);
        if (dropIfStale(token, e))
            return;
        // The outcome is recorded for the token's device alone; in a group write the base class
        // counts it for the whole link.
        on_appendResult(CommonType::SYSMDL_DATA_GLOBAL_INFO, e->isPackageSuccess(), CommonType::SYSMDL_OPERATE_WRITE,
                        &token->m_devInfo, e);
        releaseRequest(token, e);
    }

private:
    static ResultKind readKind() { return {CommonType::SYSMDL_DATA_HW_STATE, CommonType::SYSMDL_OPERATE_READ}; }
    QString m_tag = QStringLiteral("Probe");
};

QList<int> connectIds(const QList<DeviceBaseInfo> &list)
{
    QList<int> ids;
    for (const DeviceBaseInfo &d : list)
        ids.append(d.getConnectID());
    return ids;
}

// allSuccess starts as true and only a failed entry clears it, so an empty list also gives true.
// Check the number of IDs along with it.
QList<int> resultIds(const QList<StateModel::st_ResultData> &results, bool *allSuccess = nullptr)
{
    QList<int> ids;
    if (allSuccess)
        *allSuccess = true;
    for (const auto &r : results) {
        ids.append(r.device.getConnectID());
        if (allSuccess && !r.success)
            *allSuccess = false;
    }
    return ids;
}

class ControllerBaseTest : public ControllerFixture
{
protected:
    // The base fixture is constructed before this initialiser runs, so a proxy it installs in its
    // constructor is the one the controller gets.
    ProbeController controller{DevControl::serverProxy()};
    Reports reports;

    // Waits for the given number of completed requests, counted over the whole test, then runs the
    // queued slots. A failing ASSERT here leaves only this function; the test itself goes on.
    void settle(int completions)
    {
        ASSERT_TRUE(fake.waitForCompleted(completions));
        QCoreApplication::processEvents();
    }
    void expectNoLeak()
    {
        // The count is polled because tokens may be freed a little after the report, and it is
        // compared with the number before the test because other tokens may be alive.
        EXPECT_TRUE(LumeoTest::waitUntil([&] { return TampInfo::liveCount() == liveTokensBefore; }));
        EXPECT_EQ(fake.pendingCount(), 0);
    }
};

} // namespace

// devValidList sorts the devices of each link by ID whatever order they came in. The group write
// relies on that: the first device after sorting, the one with the lowest ID, supplies the group's
// token.
TEST(DeviceGrouping, LinksAreGroupedInAscendingSignedConnectIdOrder)
{
    DeviceControllerBase base;
    const QList<DeviceBaseInfo> list{makeDevice("B", 3), makeDevice("A", 0), makeDevice("B", 1),
                                     makeDevice("A", 0x80), makeDevice("B", 2), makeDevice("A", 0x7F)};
    const auto groups = base.devValidList(list);
    ASSERT_EQ(groups.keys(), (QList<QString>{"A", "B"}));
    // 0x80 is -128 as a signed connect ID: it comes before 0.
    EXPECT_EQ(connectIds(groups["A"]), (QList<int>{-128, 0, 127}));
    EXPECT_EQ(connectIds(groups["B"]), (QList<int>{1, 2, 3}));
}

TEST_P(ControllerBaseTest, GroupOfThreeSelectsItsDevicesThenSendsTheCommandOnce)
{
    // Given out of order on purpose; the selection must still list 1, 2, 3.
    controller.setDevDataList({makeDevice("COM1", 3), makeDevice("COM1", 1), makeDevice("COM1", 2)});
    EXPECT_TRUE(controller.writeDeviceInfo2Dev(7));
    EXPECT_TRUE(controller.isSplice());
    // Two completions: the selection and, only after its success, the command.
    settle(2);

    const auto selects = images.writesTo(DeviceControllerBase::DiscreteDeviceRegister);
    ASSERT_EQ(selects.size(), 1);
    // A count byte comes first, then the sorted connect IDs: three devices, 01, 02 and 03. The
    // write goes to address 255, so each device on the link can see whether it is named.
    EXPECT_EQ(selects[0].data, QByteArray::fromHex("03010203"));
    EXPECT_EQ(selects[0].key, (ImageKey{"COM1", 255, 0, 0}));
    EXPECT_EQ(selects[0].tag, "VideoControlDiscreteDeviceData");
    const auto sent = fake.sentPackages();
    EXPECT_EQ(sent[0].timeout, 40000);
    EXPECT_EQ(controller.groupCommands, (QList<int>{7}));
    ASSERT_EQ(images.writesTo(GroupCommandRegister).size(), 1);

    // One reply for the link counts for all three devices: one report of three.
    ASSERT_EQ(reports.count(), 1);
    bool ok = false;
    EXPECT_EQ(resultIds(reports.results(0), &ok).size(), 3);
    EXPECT_TRUE(ok);
    expectNoLeak();
}

TEST_P(ControllerBaseTest, GroupWriteNeedsTwoDevicesOnOneLink)
{
    // With one device there is nothing to group: the call returns false, and the splice flag stays
    // off.
    controller.setDevDataList({makeDevice("COM1", 1)});
    EXPECT_FALSE(controller.writeDeviceInfo2Dev(1));
    EXPECT_FALSE(controller.isSplice());

    // Two devices set the splice flag, but each is alone on its link, so there is still no group,
    // the call returns false and nothing is sent. The return value and the flag must not be taken
    // for the same thing.
    controller.setDevDataList({makeDevice("COM1", 1), makeDevice("COM2", 1)});
    EXPECT_FALSE(controller.writeDeviceInfo2Dev(1));
    EXPECT_TRUE(controller.isSplice());
    QCoreApplication::processEvents();
    EXPECT_EQ(fake.sentCount(), 0);
}

TEST_P(ControllerBaseTest, SpliceResultCountsForTheWholeLink)
{
    const DeviceBaseInfo a = makeDevice("P1", 1), b = makeDevice("P1", 2), c = makeDevice("P2", 1);
    controller.setDevDataList({a, b, c});
    controller.setSplice(true);
    // One result for a stands for a and b, as both are on P1. P2 has not answered yet, so no
    // report may come. The result for c completes the batch with three entries.
    controller.record(a, true);
    EXPECT_EQ(reports.count(), 0);
    controller.record(c, true);
    ASSERT_EQ(reports.count(), 1);
    EXPECT_EQ(resultIds(reports.results(0)).size(), 3);
}

TEST_P(ControllerBaseTest, ClearingWriteSendsZeroToEveryGroup)
{
    // COM1 has two devices and gets a clearing write; COM9 has one, is not a group and gets
    // nothing. That is why one completion is enough.
    controller.setDevDataList({makeDevice("COM1", 2), makeDevice("COM1", 1), makeDevice("COM9", 5)});
    controller.writeClearDeviceInfo2Dev();
    settle(1);
    const auto clears = images.writesTo(DeviceControllerBase::DiscreteDeviceRegister);
    ASSERT_EQ(clears.size(), 1);
    // The single byte is a device count of zero, with no IDs after it.
    EXPECT_EQ(clears[0].data, QByteArray(1, '\0'));
    EXPECT_EQ(clears[0].tag, "VideoControlClearDiscreteDeviceData");
    EXPECT_EQ(controller.groupFirstIds, (QList<int>{1}));
    EXPECT_EQ(controller.groupOutcomes, (QList<bool>{true}));
    expectNoLeak();
}

TEST_P(ControllerBaseTest, FailedGroupSelectionFailsTheLinkAndReportsOnce)
{
    // The device refuses the selection itself. The command must then not go out, as it would reach
    // devices that were never selected; both devices get a failed result instead.
    images.setFault(DeviceControllerBase::DiscreteDeviceRegister, RegisterImageResponder::Fault::AckError);
    controller.setDevDataList({makeDevice("COM1", 3), makeDevice("COM1", 1)});
    controller.writeDeviceInfo2Dev(2);
    settle(1);
    EXPECT_TRUE(controller.groupCommands.isEmpty());
    EXPECT_EQ(controller.groupFirstIds, (QList<int>{1}));
    ASSERT_EQ(reports.count(), 1);
    bool ok = true;
    EXPECT_EQ(resultIds(reports.results(0), &ok).size(), 2);
    EXPECT_FALSE(ok);
    expectNoLeak();
}

TEST_P(ControllerBaseTest, GroupAboveTheCountByteIsRefusedAndFails)
{
    QList<DeviceBaseInfo> list;
    // The count travels in one byte, which ends at 255, so 256 devices are one too many.
    for (int i = 0; i < 256; ++i)
        list.append(makeDevice("COM1", i));
    controller.setDevDataList(list);
    controller.writeDeviceInfo2Dev(1);
    // Nothing is sent, so there is no completion to settle on; the test waits for the report
    // itself.
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
    EXPECT_EQ(fake.sentCount(), 0);
    bool ok = true;
    EXPECT_EQ(resultIds(reports.results(0), &ok).size(), 256);
    EXPECT_FALSE(ok);
    expectNoLeak();
}

TEST_P(ControllerBaseTest, EveryKindOfFailureStillEndsTheBatchWithOneReport)
{
    // 1 answers, 2 is refused by the proxy, 3 gets no package, 4 times out,
    // 5 answers short, 6 is an invalid target (model 19,999), 7 acks an error.
    QList<DeviceBaseInfo> list;
    for (int id = 1; id <= 7; ++id)
        list.append(makeDevice("COM1", id, id == 6 ? 19999 : 20000));
    images.setFault(ImageKey{"COM1", 4, 0, 0}, StateRegister, RegisterImageResponder::Fault::TimeOut);
    images.setFault(ImageKey{"COM1", 5, 0, 0}, StateRegister, RegisterImageResponder::Fault::OneShort);
    images.setFault(ImageKey{"COM1", 7, 0, 0}, StateRegister, RegisterImageResponder::Fault::AckError, -1, 3);
    controller.nullPackageFor = {3};

    controller.setDevDataList(list);
    // The refusal for device 2 comes from the proxy and not from a register image, so the
    // responder wraps the images instead of setting a fault.
    fake.setResponder([this](const PackageBase &p) {
        if (p.getDesAddr() == 2)
            return FakeZelServerProxy::Reply::refused();
        return images.respond(p);
    });
    controller.readDeviceInfo(0);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
    settle(6);

    EXPECT_FALSE(reports.success(0));
    const auto results = reports.results(0);
    // Keyed by connect ID because the answers may come in any order.
    QMap<int, bool> byId;
    for (const auto &r : results)
        byId.insert(r.device.getConnectID(), r.success);
    EXPECT_EQ(byId.keys(), (QList<int>{1, 2, 3, 4, 5, 7})); // no entry for the invalid target
    EXPECT_TRUE(byId[1]);
    for (int id : {2, 3, 4, 5, 7})
        EXPECT_FALSE(byId[id]) << id;
    // One more round of events, so that a second report still in the queue would be counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.count(), 1);
    expectNoLeak();
}

// A failure says whether the device's link was gone (the server's port error for a closed
// port, the relay client's cancel of a device it let go) rather than the device failing it:
// a time-out, a local deadline, a failed send and an acknowledged error are the device's.
TEST_P(ControllerBaseTest, AFailureTellsWhetherTheLinkWasLost)
{
    using C = OrinEnum::CommResults;
    using P = OrinEnum::PackageResults;
    // The first code alone does not decide. forcedCancel with cancel means a lost link (device 4),
    // but with timeOut or sendError it does not (6 and 7). Device 1 is not in the table and gets a
    // normal answer.
    const QMap<int, FakeZelServerProxy::Reply> replies{
        {2, FakeZelServerProxy::Reply::failure(C::portErr, P::invalidPort, 255)},
        {3, FakeZelServerProxy::Reply::failure(C::portErr, P::forceCancel, 255)},
        {4, FakeZelServerProxy::Reply::failure(C::forcedCancel, P::cancel)},
        {5, FakeZelServerProxy::Reply::failure(C::timeout, P::cancelWait, 255)},
        {6, FakeZelServerProxy::Reply::failure(C::forcedCancel, P::timeOut)},
        {7, FakeZelServerProxy::Reply::failure(C::forcedCancel, P::sendError)},
        {8, FakeZelServerProxy::Reply::failure(C::ok, P::ok, 3)},
    };
    QList<DeviceBaseInfo> list;
    for (int id = 1; id <= 8; ++id)
        list.append(makeDevice("COM1", id));
    controller.setDevDataList(list);
    // The responder reads the table by reference, so the test has to see all eight requests
    // completed before it returns.
    fake.setResponder([&](const PackageBase &p) {
        const auto it = replies.constFind(p.getDesAddr());
        return it != replies.cend() ? *it : images.respond(p);
    });
    controller.readDeviceInfo(0);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
    settle(8);
    QMap<int, bool> lost;
    for (const auto &r : reports.results(0)) {
        EXPECT_EQ(r.success, r.device.getConnectID() == 1) << r.device.getConnectID();
        lost.insert(r.device.getConnectID(), r.linkLost);
    }
    EXPECT_EQ(lost, (QMap<int, bool>{{1, false}, {2, true}, {3, true}, {4, true}, {5, false}, {6, false}, {7, false},
                                     {8, false}}));
    expectNoLeak();
}

TEST_P(ControllerBaseTest, ModelNumberLimitIsTwentyThousand)
{
    // The limit is inclusive: 20000 is accepted, 19999 is not. The refused device gets no entry,
    // so the list shows only device 1 with its good answer, yet the report as a whole is a
    // failure.
    controller.setDevDataList({makeDevice("COM1", 1, 20000), makeDevice("COM1", 2, 19999)});
    controller.readDeviceInfo(0);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }));
    EXPECT_EQ(resultIds(reports.results(0)), (QList<int>{1}));
    EXPECT_FALSE(reports.success(0));
    expectNoLeak();
}

TEST_P(ControllerBaseTest, ResultsAfterTheReportAreOnlyLogged)
{
    const DeviceBaseInfo a = makeDevice("COM1", 1);
    controller.setDevDataList({a});
    // The only device has answered, so the report goes out at once. The later failure and the
    // extra on_notifyResult must neither add an entry, nor turn the outcome, nor send a second
    // report.
    controller.record(a, true);
    controller.record(a, false);
    controller.on_notifyResult();
    ASSERT_EQ(reports.count(), 1);
    EXPECT_EQ(reports.results(0).size(), 1);
    EXPECT_TRUE(reports.success(0));
}

// Two operations in flight: the earlier one's answers, coming after the later one started
// and reported, are its own batch, with its own devices and send number.
TEST_P(ControllerBaseTest, EachOperationInFlightReportsItsOwnAnswers)
{
    // Only the first two reads are held, which are those of devices 1 and 2. The read for device 3
    // is answered straight away and overtakes them.
    images.setFault(StateRegister, RegisterImageResponder::Fault::Held, 2);
    controller.setDevDataList({makeDevice("COM1", 1), makeDevice("COM1", 2)});
    const quint64 firstBatch = controller.batch();
    controller.readDeviceInfo(0);

    // A new operation on one device, before the first one's replies came.
    controller.setDevDataList({makeDevice("COM1", 3)});
    // Setting the device list starts a new batch, so its number must be read after that call and
    // before the next one.
    const quint64 secondBatch = controller.batch();
    EXPECT_NE(secondBatch, firstBatch);
    controller.readDeviceInfo(0);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 1; }))
        << "the later operation reports, seen " << reports.count();
    EXPECT_EQ(resultIds(reports.results(0)), (QList<int>{3}));
    EXPECT_EQ(reports.results(0).value(0).batch, secondBatch);

    // The late answers arrive when the controller already holds the second operation's list. They
    // must be counted against their own devices and carry firstBatch.
    EXPECT_EQ(fake.releaseHeld(), 2);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return reports.count() == 2; }))
        << "the earlier operation reports its late answers, seen " << reports.count();
    QList<int> late = resultIds(reports.results(1));
    // The held replies may come back in either order.
    std::sort(late.begin(), late.end());
    EXPECT_EQ(late, (QList<int>{1, 2}));
    for (const StateModel::st_ResultData &result : reports.results(1))
        EXPECT_EQ(result.batch, firstBatch);
    // Three completions in total: device 3 and the two that were held. No further report may
    // follow them.
    settle(3);
    EXPECT_EQ(reports.count(), 2);
    EXPECT_EQ(resultIds(controller.resultList()), (QList<int>{3})) << "the current operation's state is back";
    EXPECT_EQ(controller.pendingBatchCount(), 0);
    expectNoLeak();
}

TEST_P(ControllerBaseTest, ProgressIsRelayedUnclamped)
{
    // The name is registered without its namespace, because Qt finds the type of a signal argument
    // by its name as text, and the spy needs it to store the list.
    qRegisterMetaType<QList<StateModel::ST_ProcessData>>("QList<ST_ProcessData>");
    QSignalSpy spy(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_Processing_Changed);
    // Only its address matters: the pointer must come through unchanged, and the progress of 1.5
    // must not be cut to 1.
    int device = 0;
    controller.on_notifyProcess(CommonType::em_ProcessType(3), 1.5, &device);
    ASSERT_EQ(spy.count(), 1);
    const auto entries = spy.at(0).at(0).value<QList<StateModel::ST_ProcessData>>();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].processType, 3);
    EXPECT_EQ(entries[0].second, 0);
    EXPECT_EQ(entries[0].third, -1);
    EXPECT_FLOAT_EQ(entries[0].progress, 1.5f);
    EXPECT_EQ(entries[0].device, &device);
}

TEST(TokenCopy, CopiesEveryFieldButKeepsItsIdentity)
{
    TampInfo a;
    a.m_devInfo = makeDevice("COM3", 4);
    a.m_addrMode = 3;
    a.count = 9;
    a.m_indexList = {1, 2};
    a.m_validSceneList = {VALID_SCENCE_LIST_T{5, 2}};
    a.m_index = 7;
    a.osdData = "ab";
    a.osdNo = 2;
    a.sendLength = 100;
    a.m_subCmd = 6;
    a.m_doneBytes = 10;
    a.m_totalBytes = 20;
    a.m_dataSendLen = 30;
    a.imageChangedList = {StateModel::__image_changed_info{2, 8}};
    a.auxValue = 1;
    a.auxFlag = true;
    a.auxText = "x";
    // Larger than 32 bits, so a copy through an int would lose it.
    a.auxValue1 = 1LL << 40;
    a.auxValue2 = -5;
    a.auxData = "z";
    a.m_generation = 12;
    a.setObjectName("a");
    TampInfo b;
    b.setObjectName("b");
    b = a;
    // The object name belongs to the object and not to its data, so assignment must leave it as
    // "b".
    EXPECT_EQ(b.objectName(), "b");
    EXPECT_EQ(b.m_devInfo, a.m_devInfo);
    EXPECT_EQ(b.m_addrMode, 3);
    EXPECT_EQ(b.count, 9);
    EXPECT_EQ(b.m_indexList, a.m_indexList);
    EXPECT_EQ(b.m_validSceneList, a.m_validSceneList);
    EXPECT_EQ(b.m_index, 7);
    EXPECT_EQ(b.osdData, "ab");
    EXPECT_EQ(b.osdNo, 2);
    EXPECT_EQ(b.sendLength, 100);
    EXPECT_EQ(b.m_subCmd, 6);
    EXPECT_EQ(b.m_doneBytes, 10u);
    EXPECT_EQ(b.m_totalBytes, 20u);
    EXPECT_EQ(b.m_dataSendLen, 30);
    EXPECT_EQ(b.imageChangedList, a.imageChangedList);
    EXPECT_EQ(b.auxValue, 1);
    EXPECT_TRUE(b.auxFlag);
    EXPECT_EQ(b.auxText, "x");
    EXPECT_EQ(b.auxValue1, 1LL << 40);
    EXPECT_EQ(b.auxValue2, -5);
    EXPECT_EQ(b.auxData, "z");
    EXPECT_EQ(b.m_generation, 12);
    // A token is looked up by the address of its own m_devInfo. After the copy, b's address must
    // still lead to b and not to a.
    EXPECT_EQ(TampInfo::fromUserToken(&b.m_devInfo), &b);
}

// The relay client is torn down with its library at exit and completes the requests it
// still holds then; their tokens must still be found after this library's statics went.
TEST(TokenLookupAtExit, ATokenIsFoundWhileTheProcessEndsAfterTheFirstTokenWasMade)
{
    // Runs in a child process, since the code under test works during exit. The exit code tells
    // what happened: 0 means the token was found, 3 that it was not, and 1 that the destructor
    // never ran.
    EXPECT_EXIT(
        {
            struct LateCompletion
            {
                TampInfo *token = nullptr;
                // _Exit ends the process at once with this code, so no later static destructor can
                // change the outcome.
                ~LateCompletion() { std::_Exit(TampInfo::fromUserToken(&token->m_devInfo) == token ? 0 : 3); }
            };
            // Made before the first token, so it is destroyed after everything the tokens made.
            static LateCompletion late;
            late.token = new TampInfo;
            for (int i = 0; i < 64; ++i)
                new TampInfo; // held to the end, as requests in flight are
            std::exit(1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ProxySeam, TestsPointTheControllersAtTheirFake)
{
    LumeoTest::FakeZelServerProxy fake;
    {
        // Puts the fake in place for this block only.
        DevControl::ScopedServerProxy seam(&fake);
        EXPECT_EQ(DevControl::serverProxy(), &fake);
    }
    LumeoTest::FakeZelServerProxy other;
    DevControl::setServerProxy(&other);
    EXPECT_EQ(DevControl::serverProxy(), &other);
    // The proxy is held as a plain pointer and "other" dies at the end of this test, so it has to
    // be taken out first; otherwise later tests would be given a dangling pointer.
    DevControl::setServerProxy(nullptr);
}

// Each TEST_P above runs twice, with completions coming from a worker thread and with completions
// posted to the caller. The tests therefore wait for counts and reports and do not rely on when a
// reply arrives.
INSTANTIATE_TEST_SUITE_P(BothModes, ControllerBaseTest,
                         ::testing::Values(FakeZelServerProxy::CompletionMode::WorkerThread,
                                           FakeZelServerProxy::CompletionMode::PostedToCaller),
                         modeName);

#include "tst_controllerbase.moc"
