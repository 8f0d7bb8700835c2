// The card accessors against the threaded fake proxy: completions come from its worker
// thread, every sequence is bounded by a watchdog.
#include "cardfixture.h"
#include "fakezelserverproxy.h"
#include "scanneraccessor.h"
#include "sendcardaccessor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using LumeoTest::FakeZelServerProxy;
using Reply = FakeZelServerProxy::Reply;
using namespace CardFixture;

// Drives the receiving-card and sending-card accessors through whole sequences while a fake proxy
// plays the hardware. A test scripts replies by register or through a responder, starts an
// operation, waits for the completion signals and then compares the recorded packages and the
// result records with what is expected. Some operations return only when their run is over, so
// their packages are checked at once; the others need waitUntil first. The fake is declared before
// the accessor using it, so it is destroyed after it and the accessor's pointer stays valid.
TEST(ScannerWalk, ReadsLinkedPortsAndStopsAtTheFirstMissingCard)
{
    FakeZelServerProxy fake;
    // Port 0 holds cards 0 and 1, port 2 card 0; every other card does not answer.
    fake.setResponder([](const PackageBase &p) {
        // The gaps matter: card 2 on port 0 has to end that port without ending the walk, and port
        // 2 has to be reached past the unlinked port 1.
        const bool present = (p.getPortAddr() == 0 && p.getScanBoardAddr() < 2)
                             || (p.getPortAddr() == 2 && p.getScanBoardAddr() == 0);
        if (!present)
            return Reply::failure(OrinEnum::CommResults::timeout, OrinEnum::PackageResults::timeOut);
        // A present card is asked twice, first for its base block and then for its model id, which
        // arrives low byte first.
        if (p.registerAddress() == 0x02000000)
            return Reply::success(baseBlock());
        return Reply::success(QByteArray::fromHex("0145")); // model 0x4501
    });
    ScannerAccessor accessor(&fake);
    accessor.setDeviceMsg(DeviceInfo{3});
    // The list index is the port number, so port 1 is marked as unlinked.
    accessor.setLinkState({true, false, true});
    QList<ScanBoardMsg> cards;
    bool ended = false;
    // The direct connection runs the lambda inside the emit, so the record is copied while the
    // signal's pointer is being delivered.
    QObject::connect(&accessor, &ScannerAccessor::CompleteReadScannerEventHandler, &accessor,
                     [&](void *, ScanBoardMsg *msg) { cards << *msg; }, Qt::DirectConnection);
    // This connection has the default type: with the accessor as context, an emit from another
    // thread is queued to the accessor's thread.
    QObject::connect(&accessor, &ScannerAccessor::CompleteAllScannerEventHandler, &accessor,
                     [&](void *) { ended = true; });

    DeviceBase start = card(QStringLiteral("tty0"), 1, 2, 5); // read-all starts at port 0, card 0
    start.isReadAll = true;
    accessor.ReadCurrentDeviceOfScanner(start);
    ASSERT_TRUE(waitUntil([&] { return ended; }));

    // The count is asserted before the loop below, which would otherwise index past the end of a
    // short list.
    ASSERT_EQ(cards.size(), 3);
    const int expected[][2] = {{0, 0}, {0, 1}, {2, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cards[i].device.portAddr, expected[i][0]);
        EXPECT_EQ(cards[i].device.scanAdde, expected[i][1]);
        EXPECT_EQ(cards[i].device.sendAddr, 1);
        EXPECT_EQ(cards[i].scanBoardModelId, 0x4501);
    }
    // A missing card costs one base read and no model read. That makes 3 + 2 base reads and 3
    // model reads, 8 packages in all, and none of them may go to port 1.
    for (const auto &sent : fake.sentPackages()) {
        EXPECT_NE(sent.portAddr, 1) << "the unlinked port is skipped";
        EXPECT_EQ(sent.deviceType, 1);
    }
    // Base reads: cards 0, 1, 2 of port 0 and 0, 1 of port 2; model reads for the three cards.
    EXPECT_EQ(fake.sentCount(), 8);

    // From here on the decoding of the base block is checked on the first card. The values differ
    // from field to field, so reading a neighbouring offset shows up.
    const ScanBoardMsg &m = cards[0];
    EXPECT_EQ(m.gammaValue, 28);
    EXPECT_EQ(m.globalBrightness, 200);
    EXPECT_EQ(m.redBrightness, 10);
    EXPECT_EQ(m.blueBrightness, 30);
    EXPECT_EQ(int(m.chipType), 2);
    EXPECT_EQ(m.redGain, 200);
    EXPECT_EQ(m.greenGain, 100);
    EXPECT_EQ(m.blueGain, 48);
    EXPECT_EQ(m.scanBoardWidth, 128);
    EXPECT_EQ(m.scanBoardHeight, 64);
    EXPECT_EQ(m.grayBitCount, 14);
    EXPECT_EQ(int(m.grayRealizeType), 3);
    EXPECT_EQ(m.scanBoardWord39, 0x1234);
    EXPECT_EQ(m.scanBoardWord93, 0x5678);
    // The correction type and the angle are signed: -1 and -10 would come out as large positive
    // numbers if their bytes were widened without sign.
    EXPECT_EQ(m.correctionType, -1);
    EXPECT_EQ(m.scanBoardAngle, -10);
    EXPECT_EQ(int(m.lowGrayQueryMode), 2);
    EXPECT_TRUE(m.colorRestoreSwitch);
    EXPECT_TRUE(m.scanBoardFlag412);
    EXPECT_FALSE(m.scanBoardFlag141);
}

// A card of model 0x4509 needs two more steps after base block and model id: a flag write and the
// cabinet read. The loop runs the walk once with the flag accepted and once with it refused.
TEST(ScannerWalk, CabinetCardsAndAFailedCabinetFlagEndTheWalk)
{
    for (bool flagFails : {false, true}) {
        SCOPED_TRACE(flagFails);
        FakeZelServerProxy fake;
        // The block starts with the signature OFCI. Bytes 6 and 8 hold the whole part and the
        // fraction of one value, 4 and 75 for 4.75; the 1 in byte 27 becomes 0.1.
        QByteArray cabinet(28, '\0');
        cabinet.replace(0, 4, "OFCI");
        cabinet[6] = 4;
        cabinet[8] = 75;
        cabinet[27] = 1;
        fake.setResponder([&](const PackageBase &p) {
            // Here the absent card answers with ack code 1 while communication and package are
            // both ok, so an ack failure alone must also count as a missing card.
            if (p.getScanBoardAddr() > 0)
                return Reply::failure(OrinEnum::CommResults::ok, OrinEnum::PackageResults::ok, 1);
            switch (p.registerAddress()) {
            case 0x02000000: return Reply::success(baseBlock());
            // The two bytes 09 45 make the model 0x4509, the one that leads the walk on to the
            // cabinet steps.
            case 0x00000000: return Reply::success(QByteArray::fromHex("0945"));
            case 0x0100009D:
                return flagFails ? Reply::failure(OrinEnum::CommResults::ok, OrinEnum::PackageResults::ok, 3)
                                 : Reply::success();
            default: return Reply::success(cabinet);
            }
        });
        ScannerAccessor accessor(&fake);
        Results results(&accessor);
        accessor.setDeviceMsg(DeviceInfo{1});
        accessor.setLinkState({true});
        QList<ScanBoardMsg> cards;
        bool ended = false;
        QObject::connect(&accessor, &ScannerAccessor::CompleteReadScannerEventHandler, &accessor,
                         [&](void *, ScanBoardMsg *msg) { cards << *msg; }, Qt::DirectConnection);
        QObject::connect(&accessor, &ScannerAccessor::CompleteAllScannerEventHandler, &accessor,
                         [&](void *) { ended = true; });
        DeviceBase start = card(QStringLiteral("tty0"), 0, 0, 0);
        start.isReadAll = true;
        accessor.ReadCurrentDeviceOfScanner(start);
        ASSERT_TRUE(waitUntil([&] { return ended; }));
        // A refused flag reports no card, although its base block and model id were read. The walk
        // still signals its end, so a waiting caller is released, and the ack code 3 reaches the
        // result record as ResultAckError.
        if (flagFails) {
            EXPECT_TRUE(cards.isEmpty());
            ASSERT_EQ(results.list.size(), 1u);
            EXPECT_TRUE(results.list[0]->isMapping);
            EXPECT_EQ(results.list[0]->resultType(), ResultAckError);
        } else {
            ASSERT_EQ(cards.size(), 1);
            EXPECT_FLOAT_EQ(cards[0].cabinetValue1, 4.75f);
            EXPECT_FLOAT_EQ(cards[0].cabinetValue6, 0.1f);
            // Finding no card 1 is the normal end of a walk, so that failed read leaves no result
            // record.
            EXPECT_TRUE(results.list.empty());
        }
    }
}

TEST(ScannerWalk, TheAngleChainOfACabinetCardEndsWithItsCabinetAgain)
{
    // One card of model 0x4509, read alone, then its angle chain: the model id read by
    // the walk still leads the second chain to the cabinet information.
    FakeZelServerProxy fake;
    QByteArray cabinet(28, '\0');
    cabinet.replace(0, 4, "OFCI");
    cabinet[6] = 4;
    cabinet[8] = 75;
    fake.setResponder([&](const PackageBase &p) {
        switch (p.registerAddress()) {
        case 0x02000000: return Reply::success(baseBlock());
        case 0x00000000: return Reply::success(QByteArray::fromHex("0945"));
        // One-byte replies for the registers of the angle chain; the default branch again serves
        // the cabinet block.
        case 0x0200009B: return Reply::success(QByteArray::fromHex("f6"));
        case 0x02000051: return Reply::success(QByteArray::fromHex("01"));
        case 0x02000130: return Reply::success(QByteArray::fromHex("02"));
        case 0x0100009D: return Reply::success();
        default: return Reply::success(cabinet);
        }
    });
    ScannerAccessor accessor(&fake);
    accessor.setDeviceMsg(DeviceInfo{1});
    accessor.setLinkState({true});
    QList<ScanBoardMsg> cards;
    QObject::connect(&accessor, &ScannerAccessor::CompleteReadScannerEventHandler, &accessor,
                     [&](void *, ScanBoardMsg *msg) { cards << *msg; }, Qt::DirectConnection);
    // Without isReadAll the accessor reads this one card and does not go on to the next.
    const DeviceBase one = card(QStringLiteral("tty0"), 0, 0, 0);
    accessor.ReadCurrentDeviceOfScanner(one);
    // The first read has to finish before the chain starts, because the chain relies on the model
    // id that the read leaves in the accessor.
    ASSERT_TRUE(waitUntil([&] { return cards.size() == 1; }));
    accessor.readScannerBoardAngleData(one);
    ASSERT_TRUE(waitUntil([&] { return cards.size() == 2; }));

    const ScanBoardMsg &second = cards[1];
    // The chain does not ask for the model again, so 0x4509 here shows that the accessor kept it.
    EXPECT_EQ(second.scanBoardModelId, 0x4509);
    // The angle byte f6 is reported unsigned by this chain, as 246 and not as -10.
    EXPECT_EQ(second.scanBoardAngle, 246);
    EXPECT_TRUE(second.colorRestoreSwitch);
    EXPECT_FLOAT_EQ(second.cabinetValue1, 4.75f);
    // The cabinet values alone could be left over from the first read. Counting the reads of
    // 0x16000000 proves that the second chain fetched them again.
    int cabinetReads = 0;
    for (const auto &sent : fake.sentPackages())
        cabinetReads += sent.registerAddress == 0x16000000u;
    EXPECT_EQ(cabinetReads, 2);
}

// Writes one brightness value to two cards, the first of which has a backup partner. One run goes
// through, one has the partner time out and one has the very first send refused; a failure must
// show in the single result but not stop the remaining packages.
TEST(ScannerWrites, HotBackupPartnersAreWrittenAndJudged)
{
    struct Case
    {
        bool partnerFails;
        bool refuseFirst;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << c.partnerFails << c.refuseFirst);
        FakeZelServerProxy fake;
        fake.setResponder([&](const PackageBase &p) {
            // Only packages for the backup port name fail, so both main cards succeed and the
            // partner alone spoils the result.
            if (c.partnerFails && p.getDeviceKey() == QLatin1String("backup"))
                return Reply::failure(OrinEnum::CommResults::timeout, OrinEnum::PackageResults::timeOut);
            return Reply::success();
        });
        if (c.refuseFirst)
            fake.refuseNextSends(1);
        ScannerAccessor accessor(&fake);
        Results results(&accessor);
        // A partner is found by port name, sender index and port. The first card (main, 1, 2)
        // matches this pair, while the second differs in its port, 3 instead of 2.
        HotBackupData pair;
        pair.mainPortName = QStringLiteral("main");
        pair.mainSenderIndex = 1;
        pair.mainPort = 2;
        pair.backupPortName = QStringLiteral("backup");
        pair.backupSenderIndex = 7;
        pair.backupPort = 9;
        accessor.setSysBackupInfoList({pair});
        accessor.setWriteDeviceList({card(QStringLiteral("main"), 1, 2, 3), card(QStringLiteral("main"), 1, 3, 0)});
        ScanBoardMsg msg;
        msg.globalBrightness = 77;
        accessor.SendGlobalBrightness(msg); // returns when the run is over

        const auto sent = fake.sentPackages();
        // The count is 3 in all three cases: a refused send is recorded too, and the run goes on
        // after it.
        ASSERT_EQ(sent.size(), 3); // card 1, its partner, card 2 (port 3 has no partner)
        EXPECT_EQ(sent[1].deviceKey, QStringLiteral("backup"));
        // The backup's port name and sender index (7) replace the card's own, but the backupPort 9
        // is not used.
        EXPECT_EQ(sent[1].desAddr, 7);
        EXPECT_EQ(sent[1].portAddr, 2); // the card's own port
        EXPECT_EQ(sent[1].scanBoardAddr, 3);
        EXPECT_EQ(sent[1].registerAddress, 0x02000001u);
        EXPECT_EQ(sent[1].data, QByteArray(1, char(77)));
        // Waiting for the open packages lets late completions arrive before the results are
        // counted.
        ASSERT_TRUE(waitUntil([&] { return fake.pendingCount() == 0; }));
        // Three packages give one record, because the run is judged as a whole.
        ASSERT_EQ(results.list.size(), 1u);
        const ResultDataOfDevice &r = *results.list[0];
        EXPECT_TRUE(r.isGlobalBrightness);
        EXPECT_TRUE(r.isWrite());
        if (!c.partnerFails && !c.refuseFirst) {
            EXPECT_EQ(r.resultType(), ResultSucceeded);
        } else {
            EXPECT_NE(r.resultType(), ResultSucceeded); // never success with a failed package
            // Both failures are package failures. The timed-out partner also has a communication
            // error, but the package code is judged after it and decides.
            EXPECT_EQ(r.resultType(), ResultPackageError);
        }
    }
}

// Each colour goes to the main card and then to its backup before the next colour starts. Red is
// the exception in size: it is written to two registers, 0x02000002 and 0x02000005, and both go to
// the main card before either goes to the backup.
TEST(ScannerWrites, ColourTemperatureInStepsGoesRedVirtualRedGreenBlue)
{
    FakeZelServerProxy fake;
    ScannerAccessor accessor(&fake);
    HotBackupData pair;
    pair.mainPortName = QStringLiteral("main");
    // The pair uses port 255 because the card addressed below does; with another port the backup
    // would not be matched and only 4 packages would go out.
    pair.mainPort = 255;
    pair.backupPortName = QStringLiteral("backup");
    accessor.setSysBackupInfoList({pair});
    ScanBoardMsg msg;
    msg.redBrightness = 1;
    msg.greenBrightness = 2;
    msg.blueBrightness = 3;
    accessor.sendColorTemp(card(QStringLiteral("main"), 0, 255, 65535), msg);
    const struct
    {
        const char *key;
        quint32 reg;
        char value;
    } expected[] = {{"main", 0x02000002, 1},   {"main", 0x02000005, 1}, {"backup", 0x02000002, 1},
                    {"backup", 0x02000005, 1}, {"main", 0x02000003, 2}, {"backup", 0x02000003, 2},
                    {"main", 0x02000004, 3},   {"backup", 0x02000004, 3}};
    // Sending is finished when sendColorTemp returns, so the list can be read without waiting. Two
    // red writes, one green and one blue, each for main and backup, make 8.
    const auto sent = fake.sentPackages();
    ASSERT_EQ(sent.size(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i].deviceKey, QLatin1String(expected[i].key));
        EXPECT_EQ(sent[i].registerAddress, expected[i].reg);
        EXPECT_EQ(sent[i].data, QByteArray(1, expected[i].value));
        EXPECT_EQ(sent[i].timeout, 10000);
    }
    // Completions may still be on their way after the sends; this waits until all eight are
    // through before the accessor is destroyed.
    EXPECT_TRUE(fake.waitForCompleted(8));
}

// Covers two writes that share one accessor: saving to two cards, and a gamma write for a chip
// that needs a table besides the gamma value.
TEST(ScannerWrites, SaveRunAndSpecialChipGammaTable)
{
    FakeZelServerProxy fake;
    ScannerAccessor accessor(&fake);
    Results results(&accessor);
    accessor.setWriteDeviceList({card(QStringLiteral("k"), 0, 0, 0), card(QStringLiteral("k"), 0, 0, 1)});
    accessor.SaveScanBoardParameter();
    // Both cards have been written by the time the call returns, and one record stands for the two
    // of them.
    ASSERT_EQ(fake.sentCount(), 2);
    for (const auto &sent : fake.sentPackages()) {
        EXPECT_EQ(sent.registerAddress, 0x01000011u);
        EXPECT_EQ(sent.data, QByteArray(1, '\0'));
    }
    ASSERT_EQ(results.list.size(), 1u);
    EXPECT_TRUE(results.list[0]->isScanBoardSave);
    EXPECT_EQ(results.list[0]->resultType(), ResultSucceeded);

    // ICN2053 with a 12-bit grey depth: a full 4096-entry table, every entry defined.
    fake.clearSent();
    ScanBoardMsg msg;
    // The chip type decides that a table is sent at all, the grey depth its length: 12 bits give
    // 4096 entries.
    msg.chipType = OrinEnum::OrinEnumDefine::Chip_ICN2053;
    msg.grayDepth = 12;
    msg.gammaValue = 22;
    accessor.setWriteDeviceList({card(QStringLiteral("k"), 0, 0, 0)});
    accessor.SendGammaValue(msg);
    const auto sent = fake.sentPackages();
    // The gamma value goes first to its register, then the table in a single package: 4096 entries
    // of 2 bytes are 8192 bytes.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].registerAddress, 0x02000000u);
    EXPECT_EQ(sent[1].registerAddress, 0x05000000u);
    ASSERT_EQ(sent[1].data.size(), 8192);
    // The curve has to start at 0 and end at 65535. Both ends have two equal bytes, so these
    // checks do not depend on byte order.
    EXPECT_EQ(sent[1].data.left(2), QByteArray(2, '\0'));
    EXPECT_EQ(sent[1].data.right(2), QByteArray(2, char(0xFF)));
    int count = 0;
    // The caller owns the returned array, which needs delete[]; unique_ptr<int[]> does that. The
    // entry count comes back through the first argument.
    std::unique_ptr<int[]> again(accessor.getGammaTable(count, msg));
    ASSERT_EQ(count, 4096);
    // A gammaValue of 22 means the exponent 2.2, and the index is scaled by 4095, not 4096, so
    // that the last entry reaches full scale. Entry 2048 comes to about 14270.
    EXPECT_EQ(again[2048], int(std::lround(65535.0 * std::pow(2048.0 / 4095.0, 2.2))));
}

// Reading the source information is a chain of two reads, or three when the DVI offsets are asked
// for. The loop runs both lengths and expects one result at the end of either.
TEST(SendCard, ReadAllChainDecodesTheBaseInformation)
{
    for (bool withOffsets : {false, true}) {
        SCOPED_TRACE(withOffsets);
        FakeZelServerProxy fake;
        QByteArray base(512, '\0');
        base[11] = 1;
        // Link states are taken lowest bit first: 0x05 gives true, false, true, false. Bit 3 of
        // byte 295, set below, shows up as the last of the 16 states.
        base[31] = 0x05;
        base[34] = 2;
        base[35] = 5;
        // Sizes are stored low byte first: 80 07 is 0x0780, a width of 1920, and 38 04 is 0x0438,
        // a height of 1080.
        base[70] = char(0x80);
        base[71] = 0x07;
        base[72] = 0x38;
        base[73] = 0x04;
        base[79] = 3;
        base[295] = 0x08;
        fake.scriptReplyFor(0x02000000, Reply::success(base));
        fake.scriptReplyFor(0x03100109, Reply::success(QByteArray(1, char(120))));
        // Two 16-bit values, low byte first: 10 00 is 16 for the X offset and 20 00 is 32 for the
        // Y offset.
        fake.scriptReplyFor(0x02200001, Reply::success(QByteArray::fromHex("10002000")));
        SendCardAccessor accessor(&fake);
        Results results(&accessor);
        accessor.setWriteDevice(card(QStringLiteral("k"), 4, 0, 0));
        SenderDataInfo info;
        // This flag in the accessor's record adds the third read; it has to be set before
        // ReadSourceInfo starts the chain.
        info.m_isRead0220DviOffset = withOffsets;
        accessor.setSendCardDataInfo(info);
        accessor.ReadSourceInfo();
        ASSERT_TRUE(waitUntil([&] { return !results.list.empty(); }));
        EXPECT_EQ(fake.sentCount(), withOffsets ? 3 : 2);
        EXPECT_EQ(results.list[0]->resultType(), ResultSucceeded);
        EXPECT_TRUE(results.list[0]->isSenderRead);
        const SenderDataInfo got = accessor.SendCardDataInfo();
        EXPECT_EQ(got.m_audioControlMode, 1);
        EXPECT_EQ(got.m_sourceType, 2);
        EXPECT_EQ(got.m_dviSelectMode, 5);
        EXPECT_EQ(got.m_inputWidth, 1920);
        EXPECT_EQ(got.m_inputHeight, 1080);
        EXPECT_EQ(got.m_edidSourceType, 3);
        EXPECT_EQ(got.m_hdEnableMode, 120);
        ASSERT_EQ(got.m_linkStateList.size(), 16);
        EXPECT_EQ(got.m_linkStateList.mid(0, 4), (QList<bool>{true, false, true, false}));
        EXPECT_TRUE(got.m_linkStateList[15]);
        // Without the third read the offsets keep their initial 0, even though the fake has a
        // reply ready for them.
        EXPECT_EQ(got.m_dviOffsetX, withOffsets ? 16 : 0);
        EXPECT_EQ(got.m_dviOffsetY, withOffsets ? 32 : 0);
        EXPECT_EQ(results.list.size(), 1u);
    }
}

// Reads the EDID once to learn the current timing, then changes the size in the accessor's record
// and has it written. SetEDID reads the block again and patches only the timing, so the rest of
// the display's data is kept.
TEST(SendCard, EdidIsReadPatchedWithTheNewTimingAndWrittenBack)
{
    const QByteArray edid = QByteArray::fromHex(EdidHex);
    ASSERT_EQ(edid.size(), 256);
    FakeZelServerProxy fake;
    fake.scriptReplyFor(0x08000000, Reply::success(edid));
    SendCardAccessor accessor(&fake);
    Results results(&accessor);
    accessor.setWriteDevice(card(QStringLiteral("k"), 0, 0, 0));

    accessor.ReadEDIDOpr(); // plain read: the timing of the fixture
    ASSERT_TRUE(waitUntil([&] { return results.list.size() == 1; }));
    EXPECT_TRUE(results.list[0]->isEDIDRead);
    // The record is a copy taken after the read, so the frame rate of 60 stays in it and enters
    // the new pixel clock.
    SenderDataInfo info = accessor.SendCardDataInfo();
    EXPECT_EQ(info.m_inputWidth, 1920);
    EXPECT_EQ(info.m_inputHeight, 1080);
    EXPECT_DOUBLE_EQ(info.m_inputFrameRate, 60.0);

    info.m_inputWidth = 1280;
    info.m_inputHeight = 720;
    info.m_isSendHDEnable = true;
    info.m_hdEnableMode = 120;
    accessor.setSendCardDataInfo(info);
    // Dropping the first read from the log makes the indices below count from SetEDID's own
    // packages.
    fake.clearSent();
    accessor.SetEDID();
    ASSERT_TRUE(waitUntil([&] { return results.list.size() == 2; }));
    EXPECT_EQ(results.list[1]->resultType(), ResultSucceeded);
    EXPECT_TRUE(results.list[1]->isEDID);
    EXPECT_TRUE(results.list[1]->isWrite());

    const auto sent = fake.sentPackages();
    ASSERT_EQ(sent.size(), 3); // read, write, HD enable right after the write
    EXPECT_EQ(sent[1].registerAddress, 0x08000000u);
    EXPECT_EQ(sent[2].registerAddress, 0x03100109u);
    const QByteArray written = sent[1].data;
    // After the clock, the timing bytes hold low bytes with shared high digits: 00, 18 and 51 give
    // 0x500 = 1280 active and 0x118 = 280 blank pixels; d0, 2d and 20 give 0x2D0 = 720 active and
    // 45 blank lines.
    ASSERT_EQ(written.size(), 256);
    // Clock (1280 + 280) x 60 x (720 + 45) / 10000 = 7160 = 0x1BF8.
    EXPECT_EQ(written.mid(54, 8).toHex(), QByteArray("f81b001851d02d20"));
    // Each 128-byte EDID block has to sum to 0 modulo 256. The patch changes bytes in the first
    // block, so its checksum must be computed again.
    EXPECT_EQ(blockSum(written, 0), 0);
    EXPECT_EQ(blockSum(written, 128), 0);
    EXPECT_EQ(written.mid(0, 54), edid.mid(0, 54));
    // The comparison covers bytes 62 to 126 and leaves out byte 127, the first block's checksum,
    // which may change with the timing.
    EXPECT_EQ(written.mid(62, 65), edid.mid(62, 65));
    // The HD enable package follows the write and may still be open when the result is in, so it
    // is awaited before the locals go.
    ASSERT_TRUE(waitUntil([&] { return fake.pendingCount() == 0; }));
}

// The three colour tables go out one after another, and a failed one ends the sequence. With green
// refused, red and green are sent, blue is not, and the single result carries green's ack failure.
TEST(SendCard, GammaTablesGoRedGreenBlueAndStopAtAFailure)
{
    for (bool greenFails : {false, true}) {
        SCOPED_TRACE(greenFails);
        FakeZelServerProxy fake;
        if (greenFails)
            fake.scriptReplyFor(0x0E100000, Reply::failure(OrinEnum::CommResults::ok, OrinEnum::PackageResults::ok, 2));
        SendCardAccessor accessor(&fake);
        Results results(&accessor);
        accessor.sendGammaTable(card(QStringLiteral("k"), 1, 0, 0), OrinEnum::DataBit12, 22);
        ASSERT_TRUE(waitUntil([&] { return !results.list.empty(); }));
        ASSERT_TRUE(waitUntil([&] { return fake.pendingCount() == 0; }));
        const auto sent = fake.sentPackages();
        ASSERT_EQ(sent.size(), greenFails ? 2 : 3);
        // The register bases are 0x100000 apart in the order red, green, blue; comparing by index
        // checks the order as well as the addresses.
        const quint32 bases[] = {0x0E000000, 0x0E100000, 0x0E200000};
        for (int i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i].registerAddress, bases[i]);
            // 12-bit data means 4096 entries of 2 bytes, 8192 bytes for each colour.
            ASSERT_EQ(sent[i].data.size(), 8192);
            EXPECT_EQ(sent[i].data.left(2), QByteArray(2, '\0'));
            EXPECT_EQ(sent[i].data.right(2), QByteArray(2, char(0xFF)));
        }
        ASSERT_EQ(results.list.size(), 1u);
        EXPECT_TRUE(results.list[0]->isGamma);
        EXPECT_EQ(results.list[0]->resultType(), greenFails ? ResultAckError : ResultSucceeded);
    }
}

// Saves three cards in turn, each only after the one before has succeeded. A timed-out reply and a
// refused send both stop the sequence at the first card, and they differ in the kind reported.
TEST(SendCard, SaveSequenceStoresCardAfterCardAndEndsAtAFailure)
{
    struct Case
    {
        int failAt;    // -1: none
        bool refuse;   // the first send is refused
        int sent;
        EResultType type;
    };
    // The timeout leaves the package code ok, so it counts as ResultCommError; the refused send
    // ends as ResultPackageError. In both rows one package is recorded and cards b and c are left
    // alone.
    const Case cases[] = {{-1, false, 3, ResultSucceeded}, {0, false, 1, ResultCommError},
                          {-1, true, 1, ResultPackageError}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.failAt << c.refuse);
        FakeZelServerProxy fake;
        int seen = 0;
        fake.setResponder([&](const PackageBase &) {
            // The counter starts at 0, so a failAt of -1 matches no package.
            return seen++ == c.failAt
                       ? Reply::failure(OrinEnum::CommResults::timeout, OrinEnum::PackageResults::ok)
                       : Reply::success();
        });
        if (c.refuse)
            fake.refuseNextSends(1);
        SendCardAccessor accessor(&fake);
        Results results(&accessor);
        accessor.SaveParameter({card(QStringLiteral("a"), 1, 0, 0), card(QStringLiteral("b"), 2, 0, 0),
                                card(QStringLiteral("c"), 3, 0, 0)});
        const auto sent = fake.sentPackages();
        ASSERT_EQ(sent.size(), c.sent);
        if (c.sent == 3) {
            for (const auto &s : sent)
                EXPECT_EQ(s.registerAddress, 0x01000001u);
        }
        ASSERT_TRUE(waitUntil([&] { return fake.pendingCount() == 0; }));
        // Results still queued for this thread are delivered now, so the count below would also
        // catch a second one.
        QCoreApplication::processEvents();
        ASSERT_EQ(results.list.size(), 1u);
        EXPECT_TRUE(results.list[0]->isSenderSave);
        EXPECT_EQ(results.list[0]->resultType(), c.type);
    }
}

// Files that are missing, empty or unreadable are turned down before a package goes out. A usable
// file is written in one package, and a second one then tells the card to store it.
TEST(SendCard, MappingFileIsWrittenThenSolidifiedAndAnUnreadableOneNever)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FakeZelServerProxy fake;
    SendCardAccessor accessor(&fake);
    Results results(&accessor);
    const DeviceBase target = card(QStringLiteral("k"), 1, 2, 3);

    // The return value only says whether the operation started; how it ended comes later as a
    // result record.
    EXPECT_FALSE(accessor.WriteMappingFrontToScan(dir.filePath("missing.bin"), target));
    QFile empty(dir.filePath("empty.bin"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_FALSE(accessor.WriteMappingFrontToScan(empty.fileName(), target));
    QFile locked(dir.filePath("locked.bin"));
    ASSERT_TRUE(locked.open(QIODevice::WriteOnly));
    locked.write("abc");
    locked.close();
    // Clearing the permissions makes the file exist with content and still fail to open, which
    // neither the missing nor the empty file covers.
    locked.setPermissions(QFileDevice::Permissions());
    if (!QFile(locked.fileName()).open(QIODevice::ReadOnly)) { // root reads anyway
        EXPECT_FALSE(accessor.WriteMappingFrontToScan(locked.fileName(), target));
    }
    EXPECT_EQ(fake.sentCount(), 0);

    QFile file(dir.filePath("map.bin"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1000, 'm'));
    file.close();
    EXPECT_TRUE(accessor.WriteMappingFrontToScan(file.fileName(), target));
    ASSERT_TRUE(waitUntil([&] { return !results.list.empty(); }));
    const auto sent = fake.sentPackages();
    // The order matters: the data has to be in the card before the store command at 0x01000079 is
    // sent. The 1000 bytes are not padded.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].registerAddress, 0x19000000u);
    EXPECT_EQ(sent[0].data.size(), 1000);
    EXPECT_EQ(sent[1].registerAddress, 0x01000079u);
    EXPECT_EQ(sent[1].data, QByteArray(1, '\x05'));
    // The store command is addressed to the same port and card as the target passed in.
    EXPECT_EQ(sent[1].portAddr, 2);
    EXPECT_EQ(sent[1].scanBoardAddr, 3);
    EXPECT_EQ(results.list[0]->resultType(), ResultSucceeded);
    EXPECT_TRUE(results.list[0]->isMappingFrontToScanner);
}

// An accessor without a proxy cannot send, but callers wait for a result, so the operation must
// still deliver one. It is reported as a package failure, the same kind as a refused send.
TEST(SendCard, WithoutAProxyAnOperationStillEndsWithAFailure)
{
    SendCardAccessor accessor;
    Results results(&accessor);
    accessor.ReadAllParameter();
    ASSERT_TRUE(waitUntil([&] { return !results.list.empty(); }));
    EXPECT_EQ(results.list[0]->resultType(), ResultPackageError);
}
