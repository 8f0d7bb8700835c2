// A firmware load through the real relay client and server to an emulated device:
// the program's bytes arrive in the device's memory as the package's plain file.
#include "backend.h"

#include "cryptrc2.h"
#include "loadprogramaccessor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using namespace e2e;
using devemu::EmulatedDevice;
using Bx::Load::LoadProgramAccessor;
using namespace Bx::TZDEFINE;

namespace {

constexpr int kDiscoveryMs = 30000;
constexpr int kLoadMs = 120000;
const QByteArray Key = QByteArray::fromHex("5a17c0ffee2026aa");
constexpr quint32 DataAddr = 0x20000000;

const char *const Config = R"(<DataPackage DeviceTypes="FirstScaleDevice" Version="V1.2" ModuleID="6204">
  <BeforeStartCmd>
    <CommandConfig CmdName="StartSpecialPack" SpecialPackID="5" TimeOut="2000"/>
  </BeforeStartCmd>
  <FileInfo FileName="FPGA.bin" FileLabel="FPGA">
    <CommandConfig CmdName="SendFileData" Address="536870912" TimeOut="3000" SpecialPackID="5"/>
  </FileInfo>
</DataPackage>
)";

class LoadEndToEnd : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        E2E_REQUIRE_ISOLATION();
        ASSERT_TRUE(bundle.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings().setValue(QLatin1String(CryptRc2::KeySetting), QString::fromLatin1(Key.toHex()));
        devemu::DeviceConfig config;
        config.identity = identity(0);
        config.identity.modelId = 0x6204;
        config.identity.maxPacketLength = quint16(GetParam());
        chain = std::make_unique<EmulatedDevice>(config);
        ASSERT_TRUE(chain->startPty(bundle.serialFolder().toStdString(), serialName(0)));
        key = deviceKey(config.identity);
        ASSERT_EQ(startServerAndClient(bundle, {key}, kDiscoveryMs, server, client), "");
    }
    void TearDown() override
    {
        client.reset();
        bundle.stopAll();
        EXPECT_EQ(sanitizerReports(bundle), QStringList());
        if (HasFailure())
            printLogTail(bundle);
    }
    void writePackage(const QByteArray &plain)
    {
        QFile config(pkg.filePath("UpgradeConfig.xml"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(Config);
        config.close();
        CryptRc2 crypt;
        crypt.setKey(Key);
        QByteArray packed;
        ASSERT_TRUE(crypt.encipher(plain, packed));
        QFile program(pkg.filePath("FPGA.bin"));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write(packed);
    }

    QTemporaryDir settingsDir;
    QTemporaryDir pkg;
    serverbundle::ServerBundle bundle;
    std::unique_ptr<EmulatedDevice> chain;
    QProcess *server = nullptr;
    std::unique_ptr<Client> client;
    QString key;
};

} // namespace

TEST_P(LoadEndToEnd, TheProgramArrivesInTheDeviceAsThePlainFile)
{
    const QByteArray plain = pattern(4096 + 77, 5);
    writePackage(plain);
    LoadProgramAccessor engine(client->get());
    QList<bool> results;
    int lastPercent = -1;
    QObject::connect(&engine, &LoadProgramAccessor::signal_upDataResult, [&](bool r) { results << r; });
    QObject::connect(&engine, &LoadProgramAccessor::signal_upDatePercent,
                     [&](ST_DATAPROCESS p) { lastPercent = p.percent; });
    load_DeviceBase device;
    device.senderIndex = 0;
    device.portIndex = 0;
    device.scanerIndex = 0;
    device.commPortName = key;
    device.devModelID = 0x6204;
    engine.setUpdataDevList({device});
    ASSERT_EQ(engine.update(pkg.path()), 4);
    ASSERT_TRUE(waitUntil([&] { return !results.isEmpty(); }, kLoadMs));
    EXPECT_EQ(results, QList<bool>{true});
    EXPECT_EQ(lastPercent, 100);

    // Whatever register space the server addressed: the data writes name it.
    devemu::RegisterSpace space;
    bool found = false;
    for (const auto &r : chain->requests())
        if (r.head.address == DataAddr && !r.registerData.empty()) {
            space = {r.head.destination, r.head.deviceType, r.head.port, r.head.card};
            found = true;
            break;
        }
    ASSERT_TRUE(found);
    EXPECT_EQ(arrayOf(chain->readMemory(space, DataAddr, std::size_t(plain.size()))), plain);
    EXPECT_TRUE(QDir(pkg.path()).entryList({"*_dn"}, QDir::Files).isEmpty());
}

TEST_P(LoadEndToEnd, TheChunksGoInOrderEachToItsAddress)
{
    const QByteArray plain = pattern(4096 + 77, 7);
    writePackage(plain);
    LoadProgramAccessor engine(client->get());
    QList<bool> results;
    QObject::connect(&engine, &LoadProgramAccessor::signal_upDataResult, [&](bool r) { results << r; });
    load_DeviceBase device;
    device.commPortName = key;
    device.devModelID = 0x6204;
    engine.setUpdataDevList({device});
    const std::uint64_t start = chain->requestCount();
    ASSERT_EQ(engine.update(pkg.path()), 4);
    ASSERT_TRUE(waitUntil([&] { return !results.isEmpty(); }, kLoadMs));
    EXPECT_EQ(results, QList<bool>{true});

    // 512-byte chunks, each split by the server into frames of the link's maximum.
    QList<int> expected;
    for (int left = plain.size(); left > 0; left -= GetParam())
        expected << std::min(left, GetParam());
    QList<int> lengths;
    quint32 next = DataAddr;
    QByteArray sent;
    for (const auto &r : chain->requests()) {
        if (r.number <= start || r.head.address < DataAddr || r.head.address >= DataAddr + quint32(plain.size()))
            continue;
        EXPECT_EQ(r.head.address, next);
        lengths << int(r.head.length);
        next = r.head.address + r.head.length;
        sent += arrayOf(r.registerData);
    }
    EXPECT_EQ(lengths, expected);
    EXPECT_EQ(sent, plain);
}

TEST_P(LoadEndToEnd, ANakedChunkFailsTheLoadOnceAndStopsTheData)
{
    const QByteArray plain = pattern(4096, 11);
    writePackage(plain);
    LoadProgramAccessor engine(client->get());
    QList<bool> results;
    QObject::connect(&engine, &LoadProgramAccessor::signal_upDataResult, [&](bool r) { results << r; });
    load_DeviceBase device;
    device.commPortName = key;
    device.devModelID = 0x6204;
    engine.setUpdataDevList({device});
    // The device refuses the third chunk's first frame. Aimed by its address: the
    // server's own polls reach the device during the load too.
    const quint32 refused = DataAddr + 2 * 512;
    const std::uint64_t start = chain->requestCount();
    chain->injectFaultAtAddress(refused, devemu::Fault::nak());
    // A device search of the server's runs beside the load.
    ASSERT_TRUE((*client)->ConnectController());
    ASSERT_EQ(engine.update(pkg.path()), 4);
    ASSERT_TRUE(waitUntil([&] { return !results.isEmpty(); }, kLoadMs));
    EXPECT_EQ(results, QList<bool>{false});
    // The chunks before it went; no data frame follows the refused one, not even the
    // rest of its own chunk.
    bool refusedSeen = false;
    QList<quint32> before, after;
    for (const auto &r : chain->requests()) {
        if (r.number <= start || r.head.address < DataAddr || r.head.address >= DataAddr + quint32(plain.size()))
            continue;
        if (!refusedSeen && r.head.address == refused)
            refusedSeen = true;
        else
            (refusedSeen ? after : before) << r.head.address;
    }
    ASSERT_TRUE(refusedSeen);
    QList<quint32> expectedBefore;
    for (quint32 a = DataAddr; a < refused; a += quint32(GetParam()))
        expectedBefore << a;
    EXPECT_EQ(before, expectedBefore);
    EXPECT_EQ(after, QList<quint32>());
    EXPECT_EQ(QDir(pkg.path()).entryList({"*_dn"}, QDir::Files).size(), 1) << "the failed file's copy stays";
}

INSTANTIATE_TEST_SUITE_P(LinkMaximum, LoadEndToEnd, ::testing::Values(256, 512));
