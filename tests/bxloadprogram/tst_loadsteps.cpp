#include "fakezelserverproxy.h"
#include "qtwait.h"
#include "registerimageresponder.h"
#include "updatcommand.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace Bx::NLoad;
using namespace Bx::TZDEFINE;
using LumeoTest::FakeZelServerProxy;
using LumeoTest::RegisterImageResponder;
using Fault = RegisterImageResponder::Fault;

namespace {

constexpr quint32 Addr = 0x13000100;

struct Steps : ::testing::Test
{
    FakeZelServerProxy fake;
    RegisterImageResponder image;
    QTemporaryDir dir;
    std::unique_ptr<IupdatCommand> cmd;
    QList<QPair<bool, int>> ends;
    QList<ST_DATAPROCESS> progress;

    void SetUp() override { image.attachTo(fake); }

    load_DeviceBase dev() const
    {
        load_DeviceBase d;
        d.senderIndex = 2;
        d.portIndex = 0;
        d.scanerIndex = 0;
        d.commPortName = QStringLiteral("COM3");
        return d;
    }

    // Runs one step to its end; false when it never ends.
    bool run(const QString &name, COMMANDCONFIG rec, const QString &file = QString(), int pack = 512,
             bool noIncrease = false, int timeoutMs = 5000)
    {
        cmd.reset(createStepCommand(name, rec.config.m_isCommonCmd));
        if (!cmd)
            return false;
        QObject::connect(cmd.get(), &IupdatCommand::signal_updateEnd,
                         [this](bool b, en_load_Error_type t) { ends << qMakePair(b, int(t)); });
        QObject::connect(cmd.get(), &IupdatCommand::signal_updatePercent,
                         [this](ST_DATAPROCESS p) { progress << p; });
        cmd->SetPara(&fake, dev(), en_FirstScaleDevice, noIncrease, file, 0, false);
        cmd->setPackMacSize(pack);
        cmd->UpdateStep(rec);
        return LumeoTest::waitUntil([&] { return !ends.isEmpty(); }, timeoutMs);
    }

    static COMMANDCONFIG record(const QString &data = QString(), int wait = 0, int times = 0)
    {
        COMMANDCONFIG r;
        r.config.m_address = int(Addr);
        r.config.m_data = data;
        r.config.m_waitTime = wait;
        r.config.m_executeTimes = times;
        r.config.m_timeOut = 1500;
        r.config.m_specialPackID = 4;
        return r;
    }

    QString file(int size)
    {
        const QString path = dir.filePath(QStringLiteral("f%1_dn").arg(size));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        QByteArray b(size, '\0');
        for (int i = 0; i < size; ++i)
            b[i] = char(i * 7 + 1);
        f.write(b);
        return path;
    }

    QStringList kinds() const
    {
        QStringList k;
        for (const auto &s : fake.sentPackages())
            k << s.kind;
        return k;
    }
};

} // namespace

TEST_F(Steps, EachWriteEndsItsStepByItsTagAndTheDevicesAnswer)
{
    const struct
    {
        const char *name;
        bool fail;
        QPair<bool, int> end;
        QStringList sent;
    } cases[] = {
        {"SenderRestart", false, {true, 6}, {"WriteData"}},
        {"SenderRestart", true, {true, 5}, {"WriteData"}},
        {"SenderForeReset", true, {true, 5}, {"WriteData"}},
        {"SenderMCURestart", true, {true, 5}, {"WriteData"}},
        {"SendSenderFileType", false, {true, 6}, {"WriteData"}},
        {"SendSenderFileType", true, {false, 4}, {"WriteData", "SpecialEnd"}},
        {"ScannerFPGASave", true, {false, 4}, {"WriteData", "SpecialEnd"}},
        {"OverallVersionAndRemark", true, {false, 4}, {"WriteData", "SpecialEnd"}},
        {"SenderMCUHandshake", true, {true, 6}, {"WriteData", "WriteData"}},
        {"SendFileCount", true, {false, 4}, {"WriteData", "SpecialEnd"}},
    };
    for (const auto &c : cases) {
        fake.clearSent();
        image.clearFaults();
        ends.clear();
        if (c.fail)
            image.setFault(Addr, Fault::AckError);
        ASSERT_TRUE(run(c.name, record("1")));
        EXPECT_EQ(ends, (QList<QPair<bool, int>>{c.end})) << c.name << " fail " << c.fail;
        LumeoTest::waitUntil([&] { return fake.pendingCount() == 0; }, 1000);
        EXPECT_EQ(kinds(), c.sent) << c.name << " fail " << c.fail;
    }
    // A generic step, whatever its name; names are matched exactly.
    cmd.reset(createStepCommand("Whatever", true));
    ASSERT_NE(dynamic_cast<IsCommonCmd_Command *>(cmd.get()), nullptr);
    EXPECT_EQ(createStepCommand("sendfiledata", false), nullptr);
}

TEST_F(Steps, PayloadTextBecomesOneBytePerNumber)
{
    const struct
    {
        const char *data;
        const char *hex;
    } cases[] = {{"1--3", "010003"}, {"", "00"}, {"300", "2c"}, {"1-0-255", "0100ff"}, {"x-2", "0002"}};
    for (const auto &c : cases) {
        fake.clearSent();
        ends.clear();
        ASSERT_TRUE(run("SenderRestart", record(c.data)));
        ASSERT_EQ(fake.sentPackages().size(), 1);
        const auto s = fake.sentPackages().first();
        EXPECT_EQ(s.data.toHex(), QByteArray(c.hex)) << c.data;
        EXPECT_EQ(s.registerAddress, Addr);
        EXPECT_EQ(s.desAddr, 2);
        EXPECT_EQ(s.timeout, 1500);
    }
    COMMANDCONFIG r = record();
    r.fileCount = 5;
    r.m_selectFileIndex = 2;
    fake.clearSent();
    ends.clear();
    ASSERT_TRUE(run("SendFileCount", r));
    EXPECT_EQ(fake.sentPackages().first().data.toHex(), QByteArray("05000300"));
}

TEST_F(Steps, FileDataGoesInChunksOfThePacketSizeWithProgress)
{
    const struct
    {
        int size;
        int pack;
        QList<int> chunks;
        QList<double> percents;
    } cases[] = {
        {100, 512, {100}, {100}},
        {512, 512, {512}, {100}},
        {513, 512, {512, 1}, {99, 100}},
        {1536, 512, {512, 512, 512}, {33, 66, 100}},
        {1536, 1024, {1024, 512}, {66, 100}},
    };
    for (const auto &c : cases) {
        fake.clearSent();
        ends.clear();
        progress.clear();
        image.clearRecords();
        ASSERT_TRUE(run("SendFileData", record(), file(c.size), c.pack)) << c.size;
        EXPECT_EQ(ends, (QList<QPair<bool, int>>{{true, 6}})) << c.size;
        QList<int> chunks;
        QList<quint32> addrs;
        for (const auto &w : image.writes()) {
            chunks << w.data.size();
            addrs << w.address;
        }
        EXPECT_EQ(chunks, c.chunks) << c.size;
        for (int i = 0; i < addrs.size(); ++i)
            EXPECT_EQ(addrs[i], Addr + quint32(i * c.pack)) << c.size;
        QList<double> percents;
        for (const auto &p : progress)
            percents << p.percent;
        EXPECT_EQ(percents, c.percents) << c.size;
    }
    // Every chunk to one address when the file says so; the same bytes arrive.
    fake.clearSent();
    ends.clear();
    ASSERT_TRUE(run("SendFileData", record(), file(1024), 512, true));
    for (const auto &s : fake.sentPackages())
        EXPECT_EQ(s.registerAddress, Addr);
}

TEST_F(Steps, AMissingOrEmptyFileEndsTheStepWithoutSending)
{
    for (const QString &path : {dir.filePath("missing_dn"), file(0)}) {
        for (const char *name : {"SendFileData", "SendFileLength"}) {
            ends.clear();
            fake.clearSent();
            ASSERT_TRUE(run(name, record(), path)) << name;
            // An empty file has a length to tell: 0.
            const bool told = path.endsWith("f0_dn") && QLatin1String(name) == QLatin1String("SendFileLength");
            EXPECT_EQ(ends, (QList<QPair<bool, int>>{{told, told ? 6 : 3}})) << name << qPrintable(path);
            EXPECT_EQ(fake.sentCount(), told ? 4 : 0) << name << qPrintable(path);
        }
    }
}

TEST_F(Steps, FileLengthWaitsForAllFourWritesAndFailsOnlyOnItsOwn)
{
    COMMANDCONFIG r = record();
    r.updataAllFileLength = 0x01020304;
    r.currentSendFileLength = 0x10;
    const QString path = file(700);
    ASSERT_TRUE(run("SendFileLength", r, path));
    EXPECT_EQ(ends, (QList<QPair<bool, int>>{{true, 6}}));
    const auto w = image.writes();
    ASSERT_EQ(w.size(), 4);
    EXPECT_EQ(w[0].address, Addr + 4);
    EXPECT_EQ(w[0].data.toHex(), QByteArray("00000000"));
    EXPECT_EQ(w[1].address, Addr);
    EXPECT_EQ(w[1].data.toHex(), QByteArray("04030201"));
    EXPECT_EQ(w[2].address, Addr + 4);
    EXPECT_EQ(w[2].data.toHex(), QByteArray("10000000"));
    EXPECT_EQ(w[3].address, Addr + 12);
    EXPECT_EQ(w[3].data.toHex(), QByteArray("bc020000"));
    EXPECT_EQ(w[2].tag, "SendFileLength_Tag");

    // The temporary writes may fail; the one that counts may not.
    for (bool failOwn : {false, true}) {
        ends.clear();
        fake.clearSent();
        image.clearRecords();
        image.clearFaults();
        // +12 holds a temporary write only; +4 also the one that counts.
        image.setFault(failOwn ? Addr + 4 : Addr + 12, Fault::AckError);
        ASSERT_TRUE(run("SendFileLength", r, path));
        LumeoTest::waitUntil([&] { return fake.pendingCount() == 0; }, 1000);
        EXPECT_EQ(ends, (QList<QPair<bool, int>>{{!failOwn, failOwn ? 4 : 6}})) << failOwn;
        EXPECT_EQ(kinds().contains("SpecialEnd"), failOwn);
    }
}

TEST_F(Steps, SkippedOnEveryFileButTheLast)
{
    COMMANDCONFIG r = record("1");
    r.fileCount = 3;
    r.m_selectFileIndex = 1;
    ASSERT_TRUE(run("NoForceSoftWareHandshake", r));
    EXPECT_EQ(ends, (QList<QPair<bool, int>>{{true, 7}}));
    ends.clear();
    ASSERT_TRUE(run("SenderNoForeReset", r));
    EXPECT_EQ(ends, (QList<QPair<bool, int>>{{true, 6}}));
    EXPECT_EQ(fake.sentCount(), 0);
    r.m_selectFileIndex = 2;
    ends.clear();
    image.setFault(Addr, Fault::AckError);
    ASSERT_TRUE(run("SenderNoForeReset", r));
    EXPECT_EQ(ends, (QList<QPair<bool, int>>{{true, 5}}));
    EXPECT_EQ(fake.sentCount(), 1);
}

TEST_F(Steps, AfterARestartTheDeviceMustComeBackWithinItsReconnects)
{
    int asked = 0;
    QObject::connect(&fake, &IZelServerBaseProxy::CompleteConnectAllController, [&](void *, EventArgs) { ++asked; });
    COMMANDCONFIG r = record(QString(), 0, 2);
    r.fileCount = 1;

    EquipmentInfo other;
    other.setDeviceKey("COM9");
    other.setDeviceCount(1);
    fake.setScriptedEquipment({other});
    ASSERT_TRUE(run("NoForceSoftWareHandshake", r));
    EXPECT_EQ(ends, (QList<QPair<bool, int>>{{false, 6}}));
    EXPECT_EQ(asked, 3);
    LumeoTest::waitUntil([&] { return fake.pendingCount() == 0; }, 1000);
    EXPECT_EQ(kinds(), QStringList{"SpecialEnd"});

    ends.clear();
    asked = 0;
    fake.clearSent();
    EquipmentInfo back;
    back.setDeviceKey("COM3");
    back.setDeviceCount(1);
    fake.setScriptedEquipment({other, back});
    ASSERT_TRUE(run("NoForceSoftWareHandshake", r));
    EXPECT_EQ(ends, (QList<QPair<bool, int>>{{true, 6}}));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(fake.sentCount(), 0);
}

TEST_F(Steps, SpecialModeStepsReportWhetherTheServerTookThem)
{
    ASSERT_TRUE(run("StartSpecialPack", record()));
    EXPECT_EQ(ends, (QList<QPair<bool, int>>{{true, 9}}));
    ends.clear();
    fake.refuseNextSends(1);
    ASSERT_TRUE(run("EndSpecialPack", record()));
    EXPECT_EQ(ends, (QList<QPair<bool, int>>{{false, 10}}));
    // Completion comes from the fake server's thread: wait for it, with room for a loaded machine.
    EXPECT_TRUE(LumeoTest::waitUntil([&] { return fake.pendingCount() == 0 && fake.completedCount() == 2; }, 10000))
        << "special requests complete and are freed: " << fake.completedCount();
}
