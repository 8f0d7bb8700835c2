#include "cryptrc2.h"
#include "fakezelserverproxy.h"
#include "loadprogramaccessor.h"
#include "nloadprogram.h"
#include "qtwait.h"
#include "registerimageresponder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

using namespace Bx;
using namespace Bx::TZDEFINE;
using Bx::Load::LoadProgramAccessor;
using LumeoTest::FakeZelServerProxy;
using LumeoTest::RegisterImageResponder;

namespace {

const QByteArray Key = QByteArray::fromHex("5a17c0ffee2026aa");
constexpr quint32 DataAddr = 0x20000000;

QByteArray pattern(int n, int seed)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 31 + seed) & 0xff);
    return b;
}

// A package folder as the packaging tool writes it.
struct Package
{
    QTemporaryDir dir;
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void program(const QString &name, const QByteArray &plain)
    {
        CryptRc2 crypt;
        crypt.setKey(Key);
        QByteArray packed;
        ASSERT_TRUE(crypt.encipher(plain, packed));
        write(name, packed);
    }
    QStringList workingCopies() const
    {
        return QDir(dir.path()).entryList({QStringLiteral("*_dn")}, QDir::Files);
    }
};

const char *const Config = R"(<DataPackage DeviceTypes="FirstScaleDevice" Version="V1.2" ModuleID="6204">
  <BeforeStartCmd>
    <CommandConfig CmdName="StartSpecialPack" SpecialPackID="5" TimeOut="2000"/>
  </BeforeStartCmd>
  <FileInfo FileName="FPGA.bin" FileLabel="FPGA">
    <CommandConfig CmdName="EndSpecialPack" SpecialPackID="5"/>
    <CommandConfig CmdName="Prepare" IsCommonCmd="true" Address="256" Data="1--3" TimeOut="1000"/>
    <CommandConfig CmdName="SendFileData" Address="536870912" TimeOut="1000" SpecialPackID="5"/>
  </FileInfo>
  <EndSendCmd>
    <CommandConfig CmdName="SenderForeReset" Address="512" Data="7"/>
  </EndSendCmd>
</DataPackage>
)";

load_DeviceBase device(int sender, const QString &link = QStringLiteral("COM3"), int model = 0x6204)
{
    load_DeviceBase d;
    d.senderIndex = quint8(sender);
    d.portIndex = 0;
    d.scanerIndex = 0;
    d.commPortName = link;
    d.devModelID = model;
    return d;
}

struct Engine : ::testing::Test
{
    QTemporaryDir settingsDir;
    FakeZelServerProxy fake;
    RegisterImageResponder image;
    Package pkg;
    QList<bool> results;
    QList<ST_DATAPROCESS> progress;

    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings().setValue(QLatin1String(CryptRc2::KeySetting), QString::fromLatin1(Key.toHex()));
        image.attachTo(fake);
    }

    void watch(LoadProgramAccessor &engine)
    {
        QObject::connect(&engine, &LoadProgramAccessor::signal_upDataResult, [this](bool r) { results << r; });
        QObject::connect(&engine, &LoadProgramAccessor::signal_upDatePercent,
                         [this](ST_DATAPROCESS p) { progress << p; });
    }

    // What reached the devices, in order: "kind dest@address:payload".
    QStringList trace() const
    {
        QStringList out;
        for (const auto &s : fake.sentPackages()) {
            if (s.kind == QLatin1String("WriteData"))
                out << QStringLiteral("W %1@%2:%3")
                           .arg(s.desAddr)
                           .arg(s.registerAddress, 0, 16)
                           .arg(QString::fromLatin1(s.data.left(4).toHex()));
            else
                out << s.kind;
        }
        return out;
    }
};

} // namespace

TEST_F(Engine, TwoDevicesOnOneLinkGetEveryFileStepInTurnHighestSenderFirst)
{
    const QByteArray plain = pattern(1536, 3);
    pkg.write("UpgradeConfig.xml", Config);
    pkg.program("FPGA.bin", plain);

    LoadProgramAccessor engine(&fake);
    watch(engine);
    engine.setUpdataDevList({device(1), device(2)});
    ASSERT_EQ(engine.update(pkg.dir.path()), 4);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return !results.isEmpty(); }, 20000));
    EXPECT_EQ(results, QList<bool>{true});

    const QString chunk0 = QString::fromLatin1(plain.left(4).toHex());
    const QString chunk1 = QString::fromLatin1(plain.mid(512, 4).toHex());
    const QString chunk2 = QString::fromLatin1(plain.mid(1024, 4).toHex());
    QStringList perDevice;
    for (int dest : {2, 1})
        perDevice << "W " + QString::number(dest) + "@100:010003"
                  << QStringLiteral("W %1@20000000:%2").arg(dest).arg(chunk0)
                  << QStringLiteral("W %1@20000200:%2").arg(dest).arg(chunk1)
                  << QStringLiteral("W %1@20000400:%2").arg(dest).arg(chunk2) << "SpecialEnd";
    const QStringList expected = QStringList{"Special"} + perDevice + QStringList{"W 255@200:07"};
    EXPECT_EQ(trace(), expected);

    // Each device now holds the plain program.
    for (int dest : {1, 2}) {
        LumeoTest::ImageKey key{QStringLiteral("COM3"), dest, 0, 0};
        EXPECT_EQ(image.bytes(key, DataAddr, plain.size()), plain) << dest;
    }
    ASSERT_EQ(progress.size(), 6);
    EXPECT_EQ(progress[0].percent, 33);
    EXPECT_EQ(progress[2].percent, 100);
    EXPECT_EQ(progress[2].fileCount, 1);
    EXPECT_EQ(progress[5].deviceIndex, 1);
    EXPECT_TRUE(pkg.workingCopies().isEmpty());
}

TEST_F(Engine, AReceivingCardPackageGoesOnceToTheLinksBroadcastAddress)
{
    QByteArray config(Config);
    config.replace("DeviceTypes=\"FirstScaleDevice\"", "DeviceTypes=\"Scanner\"");
    pkg.write("UpgradeConfig.xml", config);
    pkg.program("FPGA.bin", pattern(600, 9));

    LoadProgramAccessor engine(&fake);
    watch(engine);
    engine.setUpdataDevList({device(1), device(2)});
    ASSERT_EQ(engine.update(pkg.dir.path()), 4);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return !results.isEmpty(); }, 20000));
    EXPECT_EQ(results, QList<bool>{true});
    int writes = 0;
    for (const auto &s : fake.sentPackages()) {
        if (s.kind != QLatin1String("WriteData"))
            continue;
        ++writes;
        EXPECT_EQ(s.desAddr, 255) << s.registerAddress;
        EXPECT_EQ(s.portAddr, 255) << s.registerAddress;
        EXPECT_EQ(s.deviceKey, QStringLiteral("COM3"));
    }
    EXPECT_EQ(writes, 1 + 2 + 1) << "the prepare write, two chunks and the reset, once for the link";
}

TEST_F(Engine, ANakedChunkEndsTheSpecialModeAndFailsTheLoadOnce)
{
    pkg.write("UpgradeConfig.xml", Config);
    pkg.program("FPGA.bin", pattern(1536, 9));
    image.setFault(DataAddr + 512, RegisterImageResponder::Fault::AckError, 1);

    LoadProgramAccessor engine(&fake);
    watch(engine);
    engine.setUpdataDevList({device(1)});
    ASSERT_EQ(engine.update(pkg.dir.path()), 4);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return !results.isEmpty(); }, 20000));
    LumeoTest::waitUntil([&] { return fake.pendingCount() == 0; }, 2000);
    EXPECT_EQ(results, QList<bool>{false});
    const QStringList t = trace();
    ASSERT_GE(t.size(), 2);
    EXPECT_EQ(t.last(), "SpecialEnd");
    EXPECT_TRUE(t.filter("@200:").isEmpty()) << "no end command after a failure";
    EXPECT_EQ(t.filter("@2000").size(), 2);
}

TEST_F(Engine, APackageThatDoesNotFitIsRefusedBeforeAnythingIsSent)
{
    pkg.write("UpgradeConfig.xml", Config);
    pkg.program("FPGA.bin", pattern(100, 1));
    LoadProgramAccessor engine(&fake);
    watch(engine);

    engine.setUpdataDevList({device(1, "COM3", 0x6205)});
    EXPECT_EQ(engine.update(pkg.dir.path()), 3);
    engine.setUpdataDevList({device(1, "COM3"), device(2, "COM4")});
    EXPECT_EQ(engine.update(pkg.dir.path()), 3);
    QTemporaryDir empty;
    EXPECT_EQ(engine.update(empty.path()), 1);
    QTemporaryDir otherCase;
    QFile lower(otherCase.filePath(QStringLiteral("upgradeconfig.xml")));
    ASSERT_TRUE(lower.open(QIODevice::WriteOnly));
    lower.write(Config);
    lower.close();
    engine.setUpdataDevList({device(1)});
    EXPECT_EQ(engine.update(otherCase.path()), 2) << "the configuration's name ends in \"Config.xml\"";
    QList<enum_ProgramType> types{en_FPGA};
    EXPECT_FALSE(engine.update(empty.path(), types));
    EXPECT_EQ(fake.sentCount(), 0);
    EXPECT_TRUE(results.isEmpty());
}

// Without devices a load would report success having loaded nothing, and would send a
// receiving-card package to whatever address the engine held.
TEST_F(Engine, AnEmptyDeviceListIsRefused)
{
    pkg.program("FPGA.bin", pattern(100, 1));
    for (const char *kind : {"FirstScaleDevice", "Scanner"}) {
        QByteArray config(Config);
        config.replace("DeviceTypes=\"FirstScaleDevice\"", QByteArray("DeviceTypes=\"") + kind + "\"");
        pkg.write("UpgradeConfig.xml", config);
        LoadProgramAccessor engine(&fake);
        watch(engine);
        engine.setUpdataDevList({});
        EXPECT_EQ(engine.update(pkg.dir.path()), 3) << kind;
        QList<enum_ProgramType> types{en_FPGA};
        EXPECT_FALSE(engine.update(pkg.dir.path(), types)) << kind;
    }
    LumeoTest::waitUntil([&] { return !results.isEmpty(); }, 200);
    EXPECT_TRUE(results.isEmpty());
    EXPECT_EQ(fake.sentCount(), 0);
}

// The package's ModuleID read in either base: before, only the hexadecimal reading
// passed, so a package naming its model in decimal was refused (3) for its own device.
TEST_F(Engine, AModuleIdPassesTheDevicesItNamesInHexadecimalOrDecimal)
{
    pkg.program("FPGA.bin", pattern(100, 1));
    struct Case {
        const char *moduleId;
        int model;
        bool passes;
    };
    const Case cases[] = {
        {"20", 0x20, true},      // hexadecimal reading
        {"20", 20, true},        // decimal reading (refused before)
        {"25092", 0x6204, true}, // decimal only
        {"6204", 0x6204, true},
        {"20", 21, false},
        {"1A", 26, true},
        {"1A", 1, false},
        {"abc-", 0, true}, // no number in either base reads as 0
        {"abc-", 5, false},
    };
    for (const Case &c : cases) {
        QByteArray config(Config);
        config.replace("ModuleID=\"6204\"", QByteArray("ModuleID=\"") + c.moduleId + "\"");
        pkg.write("UpgradeConfig.xml", config);
        LoadProgramAccessor engine(&fake);
        watch(engine);
        results.clear();
        engine.setUpdataDevList({device(1, "COM3", c.model)});
        const int started = engine.update(pkg.dir.path());
        EXPECT_EQ(started, c.passes ? 4 : 3) << c.moduleId << " " << c.model;
        if (started == 4) {
            EXPECT_TRUE(LumeoTest::waitUntil([&] { return !results.isEmpty(); }, 20000));
        }
    }
}

TEST_F(Engine, AFileThatCannotBeDecipheredFailsTheLoadAfterASpecialEnd)
{
    pkg.write("UpgradeConfig.xml", Config);
    pkg.write("FPGA.bin", pattern(600, 2)); // not in package form
    LoadProgramAccessor engine(&fake);
    watch(engine);
    engine.setUpdataDevList({device(1)});
    ASSERT_EQ(engine.update(pkg.dir.path()), 4);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return !results.isEmpty(); }, 20000));
    EXPECT_EQ(results, QList<bool>{false});
    EXPECT_EQ(trace(), QStringList({"Special", "SpecialEnd"}));
    EXPECT_TRUE(pkg.workingCopies().isEmpty());
}

// A package's file names come from its configuration, which for a downloaded package
// is the update service's: a name that leaves the folder gets no working copy, and
// nothing outside the folder is written or removed.
TEST_F(Engine, AFileNameLeavingThePackageFolderFailsTheLoadAndTouchesNothingOutside)
{
    QTemporaryDir parent;
    const QString folder = parent.filePath(QStringLiteral("package"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray victim("the operator's own file");
    for (const char *name : {"victim_dn", "victim"}) {
        QFile f(parent.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(victim);
    }
    QByteArray config(Config);
    config.replace("FileName=\"FPGA.bin\"", "FileName=\"../victim\"");
    QFile cfg(folder + QStringLiteral("/UpgradeConfig.xml"));
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    cfg.write(config);
    cfg.close();

    LoadProgramAccessor engine(&fake);
    watch(engine);
    engine.setUpdataDevList({device(1)});
    ASSERT_EQ(engine.update(folder), 4);
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return !results.isEmpty(); }, 20000));
    EXPECT_EQ(results, QList<bool>{false});
    QList<enum_ProgramType> types{en_FPGA};
    results.clear();
    ASSERT_TRUE(engine.update(folder, types));
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return !results.isEmpty(); }, 20000));
    EXPECT_EQ(results, QList<bool>{false});
    Bx::Load::NLoadprogram facade(&fake);
    facade.rc2CBCFile(folder, QStringLiteral("../victim"));

    for (const char *name : {"victim_dn", "victim"}) {
        QFile f(parent.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name << " was removed";
        EXPECT_EQ(f.readAll(), victim) << name;
    }
    EXPECT_EQ(QDir(parent.path()).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(trace().filter(QStringLiteral("@2000")).isEmpty()) << "no program data went out";
}

// Steps that end inside their own start (a handshake skipped before the last file, a
// command name without a step) follow one another without nesting: a long run of them
// in a package's configuration would otherwise take one call level per step.
TEST_F(Engine, ALongRunOfStepsThatEndAtOnceDoesNotNest)
{
    constexpr int Steps = 40000;
    QByteArray config = R"(<DataPackage ModuleID="6204">
  <BeforeStartCmd>
    <CommandConfig CmdName="StartSpecialPack" SpecialPackID="5" TimeOut="2000"/>
  </BeforeStartCmd>
  <FileInfo FileName="A.bin" FileLabel="FPGA">
)";
    for (int i = 0; i < Steps; ++i)
        config += i % 2 ? "    <CommandConfig CmdName=\"NoForceSoftWareHandshake\"/>\n"
                        : "    <CommandConfig CmdName=\"NoSuchStep\"/>\n";
    config += R"(  </FileInfo>
  <FileInfo FileName="B.bin" FileLabel="FPGA">
    <CommandConfig CmdName="SendFileData" Address="536870912" TimeOut="1000" SpecialPackID="5"/>
  </FileInfo>
  <EndSendCmd>
    <CommandConfig CmdName="SenderForeReset" Address="512" Data="7"/>
  </EndSendCmd>
</DataPackage>
)";
    pkg.write("UpgradeConfig.xml", config);
    pkg.program("A.bin", pattern(16, 1));
    pkg.program("B.bin", pattern(16, 2));
    LoadProgramAccessor engine(&fake);
    watch(engine);
    engine.setUpdataDevList({device(1)});
    // The program's own event loop: a test wait sleeps between its passes.
    QEventLoop loop;
    QObject::connect(&engine, &LoadProgramAccessor::signal_upDataResult, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    ASSERT_EQ(engine.update(pkg.dir.path()), 4);
    if (results.isEmpty())
        loop.exec();
    ASSERT_EQ(results, QList<bool>{true}) << "no end within 60 s";
    EXPECT_EQ(trace(), QStringList({"Special", QStringLiteral("W 1@20000000:%1").arg(QString::fromLatin1(pattern(4, 2).toHex())),
                                    "W 255@200:07"}));
}

TEST_F(Engine, ChosenItemsOnlyAndTheirChunksFollowTheLinkPacketSize)
{
    pkg.write("UpgradeConfig.xml", R"(<DataPackage ModuleID="6204">
  <FileInfo FileName="MCU.dat" FileLabel="MCU" IsFileAddrNoIncrease="true">
    <CommandConfig CmdName="SendFileCount" Address="4096"/>
    <CommandConfig CmdName="SendFileData" Address="536870912"/>
  </FileInfo>
  <FileInfo FileName="Web.bin" FileLabel="Web">
    <CommandConfig CmdName="SendFileData" Address="805306368"/>
  </FileInfo>
</DataPackage>)");
    pkg.program("MCU.dat", pattern(513, 4));
    pkg.program("Web.bin", pattern(100, 5));
    LoadProgramAccessor engine(&fake);
    watch(engine);
    engine.setUpdataDevList({device(1)});
    QList<enum_ProgramType> types{en_MCU};
    ASSERT_TRUE(engine.update(pkg.dir.path(), types));
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return !results.isEmpty(); }, 20000));
    EXPECT_EQ(results, QList<bool>{true});
    QList<int> lengths;
    for (const auto &s : fake.sentPackages())
        if (s.registerAddress == DataAddr)
            lengths << s.data.size();
    EXPECT_EQ(lengths, QList<int>({512, 1})) << "same address for every chunk";
    EXPECT_EQ(trace().first(), "W 1@1000:01000100");
    EXPECT_TRUE(trace().filter("@30000000").isEmpty());
}

TEST_F(Engine, CascadeParametersAreWrittenAndClearedAtTheirRegister)
{
    LoadProgramAccessor engine(&fake);
    QList<QPair<int, bool>> done;
    QObject::connect(&engine, &LoadProgramAccessor::signal_WritePartialCascadeParaCompleted,
                     [&](QString key, en_DispersedOperType type, bool ok) {
                         EXPECT_EQ(key, "COM3");
                         done << qMakePair(int(type), ok);
                     });
    engine.setPartialCascadeUpdatePara("COM3", QByteArray::fromHex("020305"));
    engine.clearPartialCascadeUpdatePara("COM3");
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return done.size() == 2; }));
    EXPECT_EQ(done, (QList<QPair<int, bool>>{{0, true}, {1, true}}));
    const auto writes = image.writesTo(0x13002000);
    ASSERT_EQ(writes.size(), 2);
    EXPECT_EQ(writes[0].data, QByteArray::fromHex("020305"));
    EXPECT_EQ(writes[1].data, QByteArray(1, '\0'));
    EXPECT_EQ(writes[1].key.destination, 255);
}

namespace {

// The system page's calling order for a cascade subset: parameters, load, clear.
struct SubsetHarness
{
    Bx::Load::NLoadprogram facade;
    QList<bool> results;
    QList<QPair<int, bool>> cascade;
    bool finished = false;

    SubsetHarness(FakeZelServerProxy &fake, const QString &folder, const QList<int> &connectIds) : facade(&fake)
    {
        QList<load_DeviceBase> devices;
        QByteArray bytes(1, char(connectIds.size()));
        for (int id : connectIds) {
            load_DeviceBase d = device(id);
            d.portIndex = quint8(id);
            d.scanerIndex = -1;
            devices << d;
            bytes.append(char(id));
        }
        QList<enum_ProgramType> types{en_FPGA};
        QObject::connect(&facade, &Bx::Load::NLoadprogram::signal_upDataResult, [this](bool r) {
            results << r;
            facade.clearPartialCascadeUpdatePara("COM3");
        });
        QObject::connect(&facade, &Bx::Load::NLoadprogram::signal_WritePartialCascadeParaCompleted,
                         [this](QString, en_DispersedOperType type, bool ok) {
                             cascade << qMakePair(int(type), ok);
                             if (type == en_DispersedSet && ok) {
                                 if (!facade.execUpdate()) {
                                     results << false;
                                     facade.clearPartialCascadeUpdatePara("COM3");
                                 }
                             } else if (type == en_DispersedSet) {
                                 results << false;
                                 facade.clearPartialCascadeUpdatePara("COM3");
                             } else {
                                 finished = true;
                             }
                         });
        facade.setUpdataPara(folder, devices, types);
        facade.setPartialCascadeUpdatePara("COM3", bytes);
    }
};

} // namespace

TEST_F(Engine, ACascadeSubsetLoadsOnlyThoseDevicesAndClearsItsParametersAfterwards)
{
    pkg.write("UpgradeConfig.xml", Config);
    pkg.program("FPGA.bin", pattern(700, 8));
    for (bool nak : {false, true}) {
        fake.clearSent();
        image.clearRecords();
        image.clearFaults();
        if (nak)
            image.setFault(DataAddr + 512, RegisterImageResponder::Fault::AckError, 1);
        SubsetHarness page(fake, pkg.dir.path(), {1, 3});
        ASSERT_TRUE(LumeoTest::waitUntil([&] { return page.finished; }, 20000)) << nak;
        EXPECT_EQ(page.results, QList<bool>{!nak});
        const auto params = image.writesTo(0x13002000);
        ASSERT_EQ(params.size(), 2) << nak;
        EXPECT_EQ(params[0].data, QByteArray::fromHex("020103"));
        EXPECT_EQ(params[1].data, QByteArray(1, '\0'));
        QSet<int> loaded;
        for (const auto &w : image.writes())
            if (w.address == DataAddr)
                loaded.insert(w.key.destination);
        EXPECT_EQ(loaded, nak ? QSet<int>{1} : QSet<int>({1, 3})) << nak;
        EXPECT_TRUE(pkg.workingCopies().isEmpty() || nak);
    }
}

TEST_F(Engine, StoppingARunningLoadReportsOneFailure)
{
    pkg.write("UpgradeConfig.xml", Config);
    pkg.program("FPGA.bin", pattern(700, 8));
    image.setFault(DataAddr, RegisterImageResponder::Fault::Held, 1);
    Bx::Load::NLoadprogram facade(&fake);
    QList<bool> res;
    QObject::connect(&facade, &Bx::Load::NLoadprogram::signal_upDataResult, [&](bool r) { res << r; });
    facade.setUpdataDevList({device(1)});
    QList<enum_ProgramType> types{en_FPGA};
    ASSERT_TRUE(facade.update(pkg.dir.path(), types));
    ASSERT_TRUE(LumeoTest::waitUntil(
        [&] { return !trace().filter(QStringLiteral("@20000000")).isEmpty() && fake.pendingCount() == 1; }))
        << "the first chunk is held";
    QMetaObject::invokeMethod(&facade, "slot_exitLoad");
    EXPECT_EQ(res, QList<bool>{false});
    fake.releaseHeld();
    ASSERT_TRUE(LumeoTest::waitUntil([&] { return trace().endsWith("SpecialEnd"); }));
    LumeoTest::waitUntil([&] { return fake.pendingCount() == 0; }, 1000);
    EXPECT_EQ(res, QList<bool>{false});
}

TEST_F(Engine, AWorkingCopyDecipheredByTheFacadeLiesBesideItsFileForTheCallerToReadAndRemove)
{
    QByteArray plain = pattern(300, 3);
    plain[141] = char(0x5a);
    pkg.program("MCU.dat", plain);
    Bx::Load::NLoadprogram facade(&fake);

    facade.rc2CBCFile(pkg.dir.path(), QStringLiteral("MCU.dat"));
    QFile copy(pkg.dir.filePath(QStringLiteral("MCU.dat_dn")));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    const QByteArray read = copy.readAll();
    ASSERT_GT(read.size(), 141);
    EXPECT_EQ(read.at(141), char(0x5a));
    EXPECT_EQ(read.left(plain.size()), plain);

    facade.rc2CBCFile(pkg.dir.path(), QStringLiteral("missing.dat"));
    EXPECT_FALSE(QFile::exists(pkg.dir.filePath(QStringLiteral("missing.dat_dn"))));
    EXPECT_TRUE(fake.sentPackages().isEmpty()) << "deciphering asks no device";
}
