// The controllers through the real relay client and server to an emulated chain of
// three devices (a model with capability files): identity and state reads, the
// function-protocol file from its stream port, and a group selection and clearing
// checked in the emulator's memory.

#include "backend.h"
#include "devcontroltestsupport.h"

#include <devicecontroldatamodel.h>
#include <devicecontrollerfunctionalprotocolversion.h>
#include <devicecontrollerhwstate.h>
#include <devicecontrollermodleid.h>
#include <devicecontrollerversion.h>
#include <devicebookmodel.h>
#include <hxprotocolparser.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace e2e;
using devemu::EmulatedDevice;
using devemu::RegisterSpace;
using DevControlTest::Reports;
using StateModel::DeviceBaseInfo;

namespace {

constexpr int kDiscoveryMs = 30000;
// Upper limit of one wait, not a fixed pause: waitUntil is given a condition, and the tests go on
// to the results once it holds.
constexpr int kReplyMs = 20000;
constexpr std::uint16_t kModel = 0x6208; // W2370, described for protocols 2.2 to 2.4
constexpr quint32 kGroupCommandRegister = 0x13020000;

// Reports each write's answer as a result of the device written.
class WriteReporter : public DeviceControllerBase
{
    Q_OBJECT
public:
    using DeviceControllerBase::DeviceControllerBase;

public slots:
    // The order matters: a stale answer is left to dropIfStale and nothing here touches the token
    // or package after that. For a live one the result is appended first, because it takes the
    // device out of the token and still needs the package, and releaseRequest comes last.
    void slot_written(void *, PackageBase *e)
    {
        TampInfo *token = tokenOf(e);
        if (dropIfStale(token, e))
            return;
        // The package's own success flag is passed on, so a refused write shows up as a failed
        // result of its device instead of a missing one.
        on_appendResult(CommonType::SYSMDL_DATA_GLOBAL_INFO, e->isPackageSuccess(), CommonType::SYSMDL_OPERATE_WRITE,
                        &token->m_devInfo, e);
        releaseRequest(token, e);
    }
};

// Sends one group command once the chain has taken the selection.
class GroupWriter : public WriteReporter
{
    Q_OBJECT
public:
    using WriteReporter::WriteReporter;
    QList<bool> outcomes;

    // Sends a single package for the whole selection instead of one per device. The first device
    // of the first valid list supplies the port name and the token, so the list must hold a usable
    // device: first() is called without a check for empty.
    void writeDiscreteDeviceInfo(int cmdType) override
    {
        const DeviceBaseInfo first = devValidList(devDataList()).first().first();
        TampInfo *token = createToken(first);
        // Destination 255 stands in place of a connect ID. Which devices take the byte is then
        // decided by the selection made beforehand, as the memory checks of the group test show.
        auto *package = HXProtocolParser::Set_VideoControlData2RegisterAddr(
            first.getCommPortName(), 255, 0, 0, DefaultTimeoutMs, QStringLiteral("GroupCommand"), false,
            QByteArray(1, char(cmdType)), kGroupCommandRegister);
        sendWriteRequest(package, token, &WriteReporter::slot_written,
                         ResultKind{CommonType::SYSMDL_DATA_GLOBAL_INFO, CommonType::SYSMDL_OPERATE_WRITE});
    }
    // Keeps the outcomes in order of arrival; the group test waits on this list after clearing,
    // since it then looks for an outcome and not for a report.
    void notifyResult(bool success, TampInfo *) override { outcomes.append(success); }
};

// Writes one byte to one register of each device of its operation.
class ByteWriter : public WriteReporter
{
    Q_OBJECT
public:
    using WriteReporter::WriteReporter;
    static constexpr quint32 Register = kGroupCommandRegister;

    // Each device gets its own package and its own token, so an answer leads back to the device it
    // came from even when several are outstanding. Only the low byte of the value is sent.
    void writeDeviceInfo(int value) override
    {
        for (const DeviceBaseInfo &device : devDataList()) {
            auto *package = HXProtocolParser::Set_VideoControlData2RegisterAddr(
                device.getCommPortName(), device.getConnectID(), 0, 0, DefaultTimeoutMs, QStringLiteral("Byte"),
                false, QByteArray(1, char(value)), Register);
            sendWriteRequest(package, createToken(device), &WriteReporter::slot_written,
                             ResultKind{CommonType::SYSMDL_DATA_GLOBAL_INFO, CommonType::SYSMDL_OPERATE_WRITE});
        }
    }
};

class ControllersEndToEnd : public ::testing::Test
{
protected:
    // The emulated chain must be up before the server and client start, because
    // startServerAndClient is given the chain's key and a time limit to find it. A failed ASSERT
    // here skips the test body, but TearDown still runs, so it has to cope with a half-built
    // fixture.
    void SetUp() override
    {
        E2E_REQUIRE_ISOLATION();
        ASSERT_TRUE(bundle.isValid());
        devemu::DeviceConfig config;
        config.identity = identity(0);
        // Model and protocol must agree with the arguments of makeDevice below (kModel and 2.4),
        // and the key is taken from this same identity after it has been changed.
        config.identity.modelId = kModel;
        config.identity.protocolVersion = 0x0402; // bytes 02 04: protocol 2.4
        config.cascadeCount = 3;
        config.nakAbsentDevices = true;
        chain = std::make_unique<EmulatedDevice>(config);
        ASSERT_TRUE(chain->startPty(bundle.serialFolder().toStdString(), serialName(0)));
        key = deviceKey(config.identity);
        ASSERT_EQ(startServerAndClient(bundle, {key}, kDiscoveryMs, server, client), "");
        // Connect IDs 0, 1 and 2 match the cascade count of 3. Each device is also entered in the
        // data model singleton, where the state test later looks up its record.
        for (int i = 0; i < 3; ++i) {
            devices.append(DevControlTest::makeDevice(key, i, kModel, 2.4));
            StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(devices.last(),
                                                                                       StateModel::DeviceControlData());
        }
    }
    // The data model outlives the fixture, so its entries are removed by hand. The client goes
    // before the processes it talks to, and the sanitizer reports are collected once everything
    // has stopped. HasFailure comes last so that a sanitizer report also brings out the log.
    void TearDown() override
    {
        for (const DeviceBaseInfo &d : devices)
            StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(d);
        client.reset();
        bundle.stopAll();
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
    }
    IZelServerBaseProxy *proxy() const { return client->get(); }

    // One batch through the real server; the results of its one report.
    QList<StateModel::st_ResultData> run(DeviceControllerBase &controller, const QList<DeviceBaseInfo> &list,
                                         bool *ok = nullptr)
    {
        // Taken before the read, this is also the index of the report to come: with two reports
        // already in, before is 2 and the new one is results(2).
        const int before = reports.count();
        controller.setDevDataList(list);
        controller.readDeviceInfo(0);
        EXPECT_TRUE(waitUntil([&] { return reports.count() > before; }, kReplyMs));
        // After a timeout there is no report to index. The empty list makes allSucceeded fail in
        // the caller, and ok keeps the value the caller gave it.
        if (reports.count() <= before)
            return {};
        if (ok)
            *ok = reports.success(before);
        return reports.results(before);
    }

    serverbundle::ServerBundle bundle;
    std::unique_ptr<EmulatedDevice> chain;
    QString key;
    // Set by startServerAndClient; the fixture never deletes it.
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    QList<DeviceBaseInfo> devices;
    Reports reports;
};

// The size is compared first, so an empty or partial list cannot pass merely because it holds no
// failed result.
bool allSucceeded(const QList<StateModel::st_ResultData> &results, int count)
{
    if (results.size() != count)
        return false;
    for (const auto &r : results)
        if (!r.success)
            return false;
    return true;
}

} // namespace

TEST_F(ControllersEndToEnd, ModelNumberVersionAndStateAreReadFromEachDevice)
{
    DeviceControllerModleId model(proxy(), 2.4);
    EXPECT_TRUE(allSucceeded(run(model, devices), 3));
    EXPECT_EQ(StateModel::DeviceBookModel::getInstance()->getModleId(), kModel);

    SYSTEM_CONTROL::DeviceControllerVersion version(proxy(), 1.0);
    bool ok = false;
    EXPECT_TRUE(allSucceeded(run(version, devices, &ok), 3));
    EXPECT_TRUE(ok);

    // Only device 1 gets these ten bytes. Its first and last are checked as 1 and 9 below, while
    // device 0 must still read 0, which shows that the states are not mixed up between devices.
    chain->writeMemory(RegisterSpace{1, 0, 0, 0}, 0x13001004, {1, 0, 1, 0, 0, 0, 0, 0, 0, 9});
    DeviceControllerHWState2_0 state(proxy(), 2.4);
    EXPECT_TRUE(allSucceeded(run(state, devices), 3));
    StateModel::HWDataChangeInfo info;
    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices[1])->getHWDataChangeInfo(info);
    EXPECT_EQ(info.getDataChangedStatus().bytes[0], 1);
    EXPECT_EQ(info.getDataChangedStatus().bytes[9], 9);
    // The same info object is filled again: it held a 1 from device 1, so the 0 expected next also
    // proves that it was overwritten.
    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices[0])->getHWDataChangeInfo(info);
    EXPECT_EQ(info.getDataChangedStatus().bytes[0], 0);
}

TEST_F(ControllersEndToEnd, FunctionFileComesFromItsStreamPort)
{
    // A cut entry of version 1 at the end of a 2500-byte file: read in parts of 1024.
    devemu::Bytes file(2500, 0);
    file[0] = 0x00;
    file[1] = 0x05; // code 0x500, skipped
    file[2] = 0xBB;
    file[3] = 0x09; // length 2491
    // An entry is a two-byte code, a two-byte length and the data, low byte first: BB 09 is
    // 0x09BB, or 2491. The next entry therefore starts at 4 + 2491 = 2495, and its five bytes end
    // exactly at 2500. A reader that stops after the first or second part never sees it.
    const std::size_t cut = 4 + 2491;
    file[cut] = 0x00;
    file[cut + 1] = 0x04;
    // Length 1, then the single data byte 1, which is the version expected from cropVersionOf.
    file[cut + 2] = 0x01;
    file[cut + 3] = 0x00;
    file[cut + 4] = 0x01;
    chain->setFunctionFile(2, file);
    DeviceControllerFunctionalProtocolversion reader(proxy(), 1.0);
    EXPECT_TRUE(allSucceeded(run(reader, {devices[2]}), 1));
    EXPECT_EQ(DeviceControllerFunctionalProtocolversion::cropVersionOf(devices[2]), VERSION_1);
    int dataReads = 0;
    for (const auto &request : chain->requests())
        if (request.head.address == 0x13700080 && request.head.destination == 2)
            ++dataReads;
    // 2500 bytes in parts of 1024 take 1024 + 1024 + 452, so at least three reads. More are
    // allowed, and requests to other devices or addresses are not counted.
    EXPECT_GE(dataReads, 3);
}

TEST_F(ControllersEndToEnd, GroupSelectionReachesOnlyTheListedDevicesUntilCleared)
{
    GroupWriter writer(proxy(), 2.4, false);
    // Listed as 2, 0 on purpose: the selection is expected in ascending order, 0 then 2.
    writer.setDevDataList({devices[2], devices[0]});
    ASSERT_TRUE(writer.writeDeviceInfo2Dev(0x5A));
    ASSERT_TRUE(waitUntil([&] { return reports.count() == 1; }, kReplyMs));
    EXPECT_TRUE(allSucceeded(reports.results(0), 2));
    EXPECT_EQ(chain->groupSelection(), (std::vector<std::uint8_t>{0, 2}));
    EXPECT_EQ(chain->readMemory(RegisterSpace{0, 0, 0, 0}, kGroupCommandRegister, 1), devemu::Bytes{0x5A});
    // Device 1 shares the chain but is not selected, so the command sent to 255 must leave its
    // register at 0.
    EXPECT_EQ(chain->readMemory(RegisterSpace{1, 0, 0, 0}, kGroupCommandRegister, 1), devemu::Bytes{0x00});
    EXPECT_EQ(chain->readMemory(RegisterSpace{2, 0, 0, 0}, kGroupCommandRegister, 1), devemu::Bytes{0x5A});
    // Device 1 is read although it is not selected: the selection bytes are expected in its memory
    // too.
    EXPECT_EQ(chain->readMemory(RegisterSpace{1, 0, 0, 0}, 0x13002000, 3), (devemu::Bytes{2, 0, 2}));

    writer.writeClearDeviceInfo2Dev();
    ASSERT_TRUE(waitUntil([&] { return writer.outcomes.size() == 1; }, kReplyMs));
    EXPECT_TRUE(writer.outcomes.first());
    // Cleared means no selection at all, not a selection with an empty list.
    EXPECT_FALSE(chain->groupSelection());
}

// Two writes of one controller in flight, the first one's answer held up by the device:
// each is reported once, as its own batch with its own devices, and each device holds
// what its write gave it.
TEST_F(ControllersEndToEnd, TwoWritesInFlightAreEachReportedWithTheirOwnAnswers)
{
    ByteWriter writer(proxy(), 2.4, false);
    chain->injectFaultAtAddress(ByteWriter::Register, devemu::Fault::delay(1500));
    writer.setDevDataList({devices[0], devices[1]});
    // The batch number is read after the list is set and before the write, while it still belongs
    // to this send. Setting the next list with the first write outstanding must not change what
    // the first one reports.
    const quint64 first = writer.batch();
    writer.writeDeviceInfo(0x11);
    writer.setDevDataList({devices[2]});
    const quint64 second = writer.batch();
    writer.writeDeviceInfo(0x22);

    // Finds a report by batch, since the delayed first write may report after the second. Returns
    // its index, or -1 if there is none yet; empty reports are passed over because first() needs
    // an element.
    const auto reportOf = [&](quint64 batch) {
        for (int i = 0; i < reports.count(); ++i)
            if (!reports.results(i).isEmpty() && reports.results(i).first().batch == batch)
                return i;
        return -1;
    };
    ASSERT_TRUE(waitUntil([&] { return reportOf(first) >= 0 && reportOf(second) >= 0; }, kReplyMs))
        << "both writes report; first " << reportOf(first) << ", second " << reportOf(second) << ", of "
        << reports.count() << " reports";
    const struct
    {
        quint64 batch;
        QList<int> devices;
    } sends[] = {{first, {0, 1}}, {second, {2}}};
    for (const auto &send : sends) {
        const QList<StateModel::st_ResultData> results = reports.results(reportOf(send.batch));
        QList<int> answered;
        for (const StateModel::st_ResultData &r : results) {
            EXPECT_TRUE(r.success) << "device " << int(r.device.getConnectID());
            EXPECT_EQ(r.batch, send.batch);
            answered.append(r.device.getConnectID());
        }
        // Answers may arrive in any order, and only the set of devices matters.
        std::sort(answered.begin(), answered.end());
        EXPECT_EQ(answered, send.devices) << "batch " << send.batch;
    }
    // Keeps watching for 300 ms after both reports are in, so that a late duplicate, which would
    // make the count 3, is caught.
    EXPECT_TRUE(LumeoTest::holdsFor([&] { return reports.count() == 2; }, 300)) << "each write reports once, seen "
                                                                        << reports.count();
    // Devices 0 and 1 belong to the first write and hold 0x11; device 2 belongs to the second and
    // holds 0x22.
    for (const std::uint8_t index : {0, 1, 2})
        EXPECT_EQ(chain->readMemory(RegisterSpace{index, 0, 0, 0}, ByteWriter::Register, 1),
                  devemu::Bytes{std::uint8_t(index < 2 ? 0x11 : 0x22)})
            << "device " << int(index);
}

#include "tst_e2e_devcontrol.moc"
