// The card accessors' request sequences against the threaded fake proxy: what each chain
// sends, in which order, and that every one of them ends with exactly one outcome whichever
// of its packages fails or is refused. Every wait is bounded by the watchdog.
#include "cardfixture.h"
#include "logcapture.h"
#include "scanneraccessor.h"
#include "sendcardaccessor.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

using namespace CardFixture;

namespace {

// The outcomes a caller of either accessor can wait for: results, and the sending card's
// end-of-chain signals.
struct Outcomes
{
    // The accessor is passed as context object, so the lambda runs in the accessor's thread and
    // the connection ends when the accessor is destroyed. The lambda writes to this object, which
    // therefore has to stay in place while events are being processed.
    void watch(HardwareInteractBase *accessor)
    {
        QObject::connect(accessor, &HardwareInteractBase::OnNotifyCompletedEvent, accessor,
                         [this](ResultDataBase *r) { take(r); });
    }
    // A sending card can end a chain by four signals, and some of them carry no result object.
    // Counting all four here lets a test say "exactly one outcome" whichever way the chain ends.
    void watch(SendCardAccessor *accessor)
    {
        // The cast picks the overload for the base class. Without it the call would resolve to
        // this same function and recurse without end.
        watch(static_cast<HardwareInteractBase *>(accessor));
        QObject::connect(accessor, &SendCardAccessor::signal_completeSendGamma, accessor,
                         [this](ResultDataBase *r) { take(r); });
        // This signal carries only a bool, so it raises a counter and leaves results empty. A
        // mirror write that succeeds is seen as successes == 1 with no entry in results.
        QObject::connect(accessor, &SendCardAccessor::signal_curPortMirrorEnd, accessor,
                         [this](bool ok) { (ok ? successes : failures)++; });
        // Data that arrives is itself the success of a mirror read. The two bytes are kept in
        // signal order for the test to compare.
        QObject::connect(accessor, &SendCardAccessor::signal_curMirrorData, accessor,
                         [this](unsigned char a, unsigned char b) {
                             mirror = {a, b};
                             ++successes;
                         });
    }
    void take(ResultDataBase *r)
    {
        // The list takes ownership of the raw pointer, so a result delivered here must not be
        // deleted elsewhere or delivered twice. The downcast is unchecked and requires each result
        // to be a ResultDataOfDevice. The object r points at stays alive for the next line,
        // because the list now holds it.
        results.emplace_back(static_cast<ResultDataOfDevice *>(r));
        (r->resultType() == ResultSucceeded ? successes : failures)++;
    }
    // Results and bare signals both count, so a chain that reports through two routes gives 2 and
    // fails a check for one outcome.
    int total() const { return successes + failures; }

    std::vector<std::unique_ptr<ResultDataOfDevice>> results;
    int successes = 0;
    int failures = 0;
    // Empty until signal_curMirrorData arrives, then exactly two bytes.
    QList<unsigned char> mirror;
};

// Waits until the sequence has an outcome and every package it sent has completed and been
// handled (a handler may send the next package, which then has to complete too).
bool settle(FakeZelServerProxy &fake, const std::function<bool()> &ended)
{
    // The condition is evaluated again until it holds or the wait gives up. False means that the
    // sequence never came to rest, which is why callers assert on it.
    return waitUntil([&] {
        if (!ended() || fake.completedCount() != fake.sentCount())
            return false;
        // Completions may still be queued for their handlers at this point, so equal counts alone
        // prove nothing. For example, with 1 sent and 1 completed, the handler run here may send a
        // second package. The counts are then 1 and 2, the comparison below fails, and the wait
        // goes on until the second is done too.
        QCoreApplication::processEvents();
        return fake.completedCount() == fake.sentCount();
    });
}

// The numbers are the device index, the port and the receiving-card index, in that order, so this
// is sending card 3 on the serial port named "k".
const DeviceBase Sender = card(QStringLiteral("k"), 3, 0, 0);

} // namespace

// --- Sending card: intercept, mirror and flip, output settings ------------------------------

TEST(SendCardChains, InterceptIsWrittenAsOneSettingAndReadBackStepByStep)
{
    struct Case
    {
        // Register whose write is answered with an error; all other packages get the fake's
        // default reply.
        quint32 failing; // 0: none
        int successes;
        int failures;
    };
    // The two failing cases hit the second and the third write. The expectations on the sent
    // packages below are the same for all three cases, which fixes that a refused cut does not
    // keep the window from being written.
    for (const Case c : {Case{0, 1, 0}, Case{0x02200005, 0, 1}, Case{0x0220000D, 0, 1}}) {
        SCOPED_TRACE(c.failing);
        FakeZelServerProxy fake;
        // Communication and package result are both ok and only the acknowledge code, 2, is not
        // zero. The package did travel, and it was the card that turned it down.
        if (c.failing)
            fake.scriptReplyFor(c.failing, Reply::failure(OrinEnum::CommResults::ok, OrinEnum::PackageResults::ok, 2));
        SendCardAccessor accessor(&fake);
        Outcomes out;
        out.watch(&accessor);
        accessor.setWriteDevice(Sender);
        SenderDataInfo info;
        info.m_videoScalingMode = 1;
        info.m_inputCutX = 3;
        info.m_inputCutY = 4;
        info.m_inputCutWidth = 1;
        info.m_inputCutHeight = 2;
        info.m_windowX = 70000; // only its low 16 bits go out
        info.m_windowY = -1;
        info.m_windowWidth = 640;
        info.m_windowHeight = 480;
        accessor.setSendCardDataInfo(info);
        accessor.SetEnableIntercept();
        ASSERT_TRUE(settle(fake, [&] { return out.total() > 0; }));

        const auto sent = fake.sentPackages();
        ASSERT_EQ(sent.size(), 3);
        EXPECT_EQ(sent[0].registerAddress, 0x02200000u);
        EXPECT_EQ(sent[0].data, QByteArray(1, '\x01'));
        EXPECT_EQ(sent[1].registerAddress, 0x02200005u);
        // X, Y, width and height go out as 16-bit values, low byte first: 3, 4, 1, 2 become 0300
        // 0400 0100 0200.
        EXPECT_EQ(sent[1].data.toHex(), QByteArray("0300040001000200"));
        EXPECT_EQ(sent[2].registerAddress, 0x0220000Du);
        // 70000 is 0x11170, of which 0x1170 remains and is sent as 70 11. The -1 becomes ffff, 640
        // is 0x0280 and goes out as 80 02, and 480 is 0x01E0 and goes out as e0 01.
        EXPECT_EQ(sent[2].data.toHex(), QByteArray("7011ffff8002e001"));
        for (const auto &s : sent)
            EXPECT_EQ(s.timeout, 40000);
        // Reported once, after the card took (or refused) all three.
        EXPECT_EQ(out.successes, c.successes);
        EXPECT_EQ(out.failures, c.failures);
        // One result stands for three packages, so the accessor has to remember a failure in the
        // middle of the chain until the last write is back.
        ASSERT_EQ(out.results.size(), 1u);
        EXPECT_TRUE(out.results[0]->isIntercept);
        EXPECT_TRUE(out.results[0]->isWrite());
    }

    // The read chain: switch, cut, window, then the picture settings when asked for.
    for (bool adjustColour : {false, true}) {
        SCOPED_TRACE(adjustColour);
        FakeZelServerProxy fake;
        // The replies hold the same bytes the write chain sent above, so the values decoded below
        // show what survives a round trip.
        fake.scriptReplyFor(0x02200000, Reply::success(QByteArray(1, '\x01')));
        fake.scriptReplyFor(0x02200005, Reply::success(QByteArray::fromHex("0300040001000200")));
        fake.scriptReplyFor(0x0220000D, Reply::success(QByteArray::fromHex("7011ffff8002e001")));
        SendCardAccessor accessor(&fake);
        Outcomes out;
        out.watch(&accessor);
        accessor.setWriteDevice(Sender);
        // Has to be set before the read starts, since it decides whether the chain goes on after
        // the window.
        accessor.SetIsAdjustColorParam(adjustColour);
        accessor.ReadEnableIntercept();
        ASSERT_TRUE(settle(fake, [&] { return out.total() > 0; }));
        const auto sent = fake.sentPackages();
        // The flag adds one request to the end of the chain and leaves the first three as they
        // are.
        ASSERT_EQ(sent.size(), adjustColour ? 4 : 3);
        if (adjustColour) {
            EXPECT_EQ(sent[3].registerAddress, 0x13050002u);
        }
        ASSERT_EQ(out.results.size(), 1u);
        EXPECT_EQ(out.results[0]->resultType(), ResultSucceeded);
        EXPECT_TRUE(out.results[0]->isSenderRead);
        const SenderDataInfo got = accessor.SendCardDataInfo();
        EXPECT_EQ(got.m_videoScalingMode, 1);
        EXPECT_EQ(got.m_inputCutX, 3);
        EXPECT_EQ(got.m_inputCutHeight, 2);
        // The round trip loses the upper part: 70000 was cut to 0x1170, which reads back as 4464.
        EXPECT_EQ(got.m_windowX, 0x1170);
        EXPECT_EQ(got.m_windowY, 0xFFFF); // read back unsigned
        EXPECT_EQ(got.m_windowHeight, 480);
    }

    // A cut of the wrong length stops the read chain with a data error.
    FakeZelServerProxy fake;
    // A cut is four 16-bit values, so 8 bytes are expected and 7 cannot be decoded. The switch
    // before it is not scripted and gets the default reply.
    fake.scriptReplyFor(0x02200005, Reply::success(QByteArray(7, '\0')));
    SendCardAccessor accessor(&fake);
    Outcomes out;
    out.watch(&accessor);
    accessor.setWriteDevice(Sender);
    accessor.ReadEnableIntercept();
    ASSERT_TRUE(settle(fake, [&] { return out.total() > 0; }));
    // Only the switch and the cut were requested. A third package would mean that the chain went
    // on to the window after a reply it could not use.
    EXPECT_EQ(fake.sentCount(), 2);
    ASSERT_EQ(out.results.size(), 1u);
    EXPECT_EQ(out.results[0]->resultType(), ResultDataError);
}

// Mirror and flip take one byte for each of two registers, 0x0200003A and then 0x02000087. The
// second request depends on the first having come back, so these cases check the order, the early
// stop and the single outcome for both writing and reading.
TEST(SendCardChains, MirrorAndFlipGoPortGroupAfterPortGroup)
{
    {
        FakeZelServerProxy fake;
        SendCardAccessor accessor(&fake);
        Outcomes out;
        out.watch(&accessor);
        QList<unsigned char> values{0x12, 0x34};
        accessor.writeMirrorFlipPort1_3(QStringLiteral("k"), 3, values);
        ASSERT_TRUE(settle(fake, [&] { return out.total() > 0; }));
        const auto sent = fake.sentPackages();
        ASSERT_EQ(sent.size(), 2);
        EXPECT_EQ(sent[0].registerAddress, 0x0200003Au);
        EXPECT_EQ(sent[0].data, QByteArray(1, '\x12'));
        EXPECT_EQ(sent[1].registerAddress, 0x02000087u);
        EXPECT_EQ(sent[1].data, QByteArray(1, '\x34'));
        // Here the card is named by the arguments of the call, not by setWriteDevice, and the
        // chained second package must still go to card 3.
        EXPECT_EQ(sent[1].desAddr, 3);
        EXPECT_EQ(out.successes, 1); // signal_curPortMirrorEnd(true)
        EXPECT_TRUE(out.results.empty());

        // A list without the second byte is refused before anything is sent.
        QList<unsigned char> one{0x12};
        accessor.writeMirrorFlipPort1_3(QStringLiteral("k"), 3, one);
        // There is no wait before these checks: the refusal has to be reported before the call
        // returns. The count is still the 2 of the successful write above, so nothing was sent for
        // the short list.
        EXPECT_EQ(fake.sentCount(), 2);
        ASSERT_EQ(out.results.size(), 1u);
        EXPECT_EQ(out.results[0]->resultType(), ResultDataError);
    }
    {
        // A refused second write stops the chain; it is reported like a failed read.
        FakeZelServerProxy fake;
        fake.scriptReplyFor(0x02000087, Reply::failure(OrinEnum::CommResults::ok, OrinEnum::PackageResults::ok, 3));
        SendCardAccessor accessor(&fake);
        Outcomes out;
        out.watch(&accessor);
        QList<unsigned char> values{0x12, 0x34};
        accessor.writeMirrorFlipPort1_3(QStringLiteral("k"), 3, values);
        ASSERT_TRUE(settle(fake, [&] { return out.total() > 0; }));
        // Both packages went out because the failing one is the second. The first one's success
        // must not be reported on its own, hence the zero successes below.
        EXPECT_EQ(fake.sentCount(), 2);
        EXPECT_EQ(out.successes, 0);
        ASSERT_EQ(out.results.size(), 1u);
        EXPECT_EQ(out.results[0]->resultType(), ResultAckError);
        EXPECT_TRUE(out.results[0]->isSenderRead);
        EXPECT_FALSE(out.results[0]->isWrite());
    }
    // Reading: both bytes in one signal; a reply of the wrong length ends the chain with a
    // data error instead of leaving the caller waiting.
    for (bool shortReply : {false, true}) {
        SCOPED_TRACE(shortReply);
        FakeZelServerProxy fake;
        fake.scriptReplyFor(0x0200003A, Reply::success(QByteArray(1, '\x56')));
        // The register holds one byte, so two bytes are as unusable as none. The first read
        // succeeds in both rounds, which places the fault in the middle of the chain.
        fake.scriptReplyFor(0x02000087, shortReply ? Reply::success(QByteArray(2, '\x78'))
                                                   : Reply::success(QByteArray(1, '\x78')));
        SendCardAccessor accessor(&fake);
        Outcomes out;
        out.watch(&accessor);
        accessor.ReadMirrorFlip1_3(QStringLiteral("k"), 3);
        ASSERT_TRUE(settle(fake, [&] { return out.total() > 0; }));
        EXPECT_EQ(fake.sentCount(), 2);
        // Counts both routes: either the mirror signal or an error result, never the two together.
        EXPECT_EQ(out.total(), 1);
        if (shortReply) {
            ASSERT_EQ(out.results.size(), 1u);
            EXPECT_EQ(out.results[0]->resultType(), ResultDataError);
            EXPECT_TRUE(out.results[0]->isSenderRead);
        } else {
            EXPECT_EQ(out.mirror, (QList<unsigned char>{0x56, 0x78}));
        }
    }
}

// Each output setting is a single package, so the table runs the writes one after another on one
// accessor and checks register, destination, payload and result flag. The reads afterwards are
// started together and checked as a group.
TEST(SendCardChains, OutputSettingsPayloadsAndReads)
{
    FakeZelServerProxy fake;
    // The frame rate sits at bytes 7 and 8 of this block, low byte first: 70 17 is 0x1770, which
    // is 6000. The write below addresses the same place directly, as 0x13040000 + 7.
    QByteArray resolution(256, '\0');
    resolution[7] = 0x70;
    resolution[8] = 0x17;
    fake.scriptReplyFor(0x13040000, Reply::success(resolution));
    fake.scriptReplyFor(0x020001DA, Reply::success(QByteArray(1, '\x50')));
    fake.scriptReplyFor(0x02000074, Reply::success(QByteArray(2, '\x78'))); // one byte too many
    fake.scriptReplyFor(0x020001D7, Reply::success(QByteArray(1, '\x07')));
    SendCardAccessor accessor(&fake);
    Outcomes out;
    out.watch(&accessor);
    const QString key = QStringLiteral("k");

    // The rows fix the encodings. 6000 is sent as 70 17, and 0x12345 keeps only its low 16 bits,
    // 0x2345, sent as 45 23. Fibre mode 1 becomes 0x50, while 2 and -1 both become 0. Low latency
    // is 0x78 for on and 0 for off.
    const struct
    {
        std::function<void()> write;
        quint32 reg;
        // Usually the card index given to the call. The low latency writes are the exception: they
        // are called with 7 and go to 255.
        int destination;
        const char *data;
        // A pointer to member lets one loop check a different flag in each row.
        bool ResultDataOfDevice::*flag;
    } rows[] = {
        {[&] { accessor.writeDevOutputFrameRate(key, 7, 6000); }, 0x13040007, 7, "7017",
         &ResultDataOfDevice::isOutputResolution},
        {[&] { accessor.writeDevOutputFrameRate(key, 7, 0x12345); }, 0x13040007, 7, "4523",
         &ResultDataOfDevice::isOutputResolution},
        {[&] { accessor.writeDevFiberWorkMode(key, 7, 1); }, 0x020001DA, 7, "50", &ResultDataOfDevice::isFiberWorkMode},
        {[&] { accessor.writeDevFiberWorkMode(key, 7, 2); }, 0x020001DA, 7, "00", &ResultDataOfDevice::isFiberWorkMode},
        {[&] { accessor.writeDevFiberWorkMode(key, 7, -1); }, 0x020001DA, 7, "00",
         &ResultDataOfDevice::isFiberWorkMode},
        {[&] { accessor.writeDevLowLatency(key, 7, true); }, 0x02000074, 255, "78", &ResultDataOfDevice::isLowLatency},
        {[&] { accessor.writeDevLowLatency(key, 7, false); }, 0x02000074, 255, "00", &ResultDataOfDevice::isLowLatency},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.data);
        // The fake keeps the packages of the earlier rows, so each row looks only at what was
        // added after this index.
        const int first = fake.sentCount();
        const size_t before = out.results.size();
        row.write();
        ASSERT_TRUE(settle(fake, [&] { return out.results.size() > before; }));
        const auto sent = fake.sentPackages().mid(first);
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].kind, QStringLiteral("WriteData"));
        EXPECT_EQ(sent[0].registerAddress, row.reg);
        EXPECT_EQ(sent[0].desAddr, row.destination);
        EXPECT_EQ(sent[0].data.toHex(), QByteArray(row.data));
        const ResultDataOfDevice &r = *out.results.back();
        EXPECT_EQ(r.resultType(), ResultSucceeded);
        EXPECT_TRUE(r.isWrite());
        // The flag is how a receiver of the shared result signal tells which setting was written,
        // so a success with the wrong flag would be taken for another setting's.
        EXPECT_TRUE(r.*row.flag);
    }

    const size_t before = out.results.size();
    // The four reads are started without waiting in between, so the accessor has to keep their
    // replies apart. No order of the results is assumed: the loop below looks through all four for
    // the one error.
    accessor.readDevOutputFrameRate(key, 7);
    accessor.readDevFiberWorkMode(key, 7);
    accessor.readDevLowLatency(key, 7);
    accessor.readOptStatus(key, 7);
    ASSERT_TRUE(settle(fake, [&] { return out.results.size() == before + 4; }));
    EXPECT_EQ(accessor.getOutputFrameRate(), 6000);
    // The getter returns the raw register byte, 0x50, and not the mode number 1 that a write
    // takes.
    EXPECT_EQ(accessor.getFiberWorkMode(), 0x50);
    EXPECT_EQ(accessor.getLowLatency(), 255) << "a reply of the wrong length stores nothing";
    EXPECT_EQ(accessor.getOptStatus(), 7);
    int dataErrors = 0;
    for (size_t i = before; i < out.results.size(); ++i) {
        EXPECT_FALSE(out.results[i]->isWrite());
        if (out.results[i]->resultType() == ResultDataError) {
            ++dataErrors;
            EXPECT_TRUE(out.results[i]->isLowLatency);
        }
    }
    // The malformed reply spoils its own read only; the other three still succeed.
    EXPECT_EQ(dataErrors, 1);
}

// --- Sending card: source type, EDID per source, DVI 4K, gamma, picture ----------------------

TEST(SendCardChains, SourceTypeSelectsThenReadsTheEdidOfEachSource)
{
    const QByteArray edid = QByteArray::fromHex(EdidHex);
    // The source type is chained into the DVI select and the EDID read.
    {
        FakeZelServerProxy fake;
        fake.scriptReplyFor(0x08000000, Reply::success(edid));
        SendCardAccessor accessor(&fake);
        Outcomes out;
        out.watch(&accessor);
        // The chain takes both its target and its values from the accessor, so device and data
        // have to be set before SetSourceType is called.
        accessor.setWriteDevice(Sender);
        SenderDataInfo info;
        info.m_sourceType = 0x5A;
        info.m_dviSelectMode = 2;
        accessor.setSendCardDataInfo(info);
        accessor.SetSourceType();
        ASSERT_TRUE(settle(fake, [&] { return out.total() > 0; }));
        const auto sent = fake.sentPackages();
        ASSERT_EQ(sent.size(), 3);
        EXPECT_EQ(sent[0].registerAddress, 0x02000022u);
        EXPECT_EQ(sent[0].data, QByteArray(1, '\x5A'));
        EXPECT_EQ(sent[1].registerAddress, 0x02000023u);
        EXPECT_EQ(sent[2].registerAddress, 0x08000000u);
        // Three packages, one result: the source type and the DVI select succeed silently, and the
        // report waits for the EDID.
        ASSERT_EQ(out.results.size(), 1u);
        EXPECT_EQ(out.results[0]->resultType(), ResultSucceeded);
        EXPECT_TRUE(out.results[0]->isDviMode);
        // The width was not set above, so 1920 can only have come from the EDID reply. It shows
        // that the reply was decoded into the stored data before the result was reported.
        EXPECT_EQ(accessor.SendCardDataInfo().m_inputWidth, 1920);
    }
    // 4K mode 168: source types base + 1 and base + 2, one EDID each; any other mode reads
    // the DVI 4K layout instead.
    for (int mode : {168, 3}) {
        SCOPED_TRACE(mode);
        FakeZelServerProxy fake;
        // 168 is above 127, so where char is signed the cast gives a negative number with the same
        // bits. The accessor has to take the byte as unsigned to recognise the mode.
        fake.scriptReplyFor(0x020001A6, Reply::success(QByteArray(1, char(mode))));
        fake.scriptReplyFor(0x08000000, Reply::success(edid));
        // The block starts with the total width and height, followed by areas of x, y, width and
        // height, all 16-bit values with the low byte first. Only the first two areas are filled
        // in; the rest stays zero.
        QByteArray dvi4K(47, '\0');
        // For example, 00 0F is 0x0F00, which is 3840, and 70 08 is 0x0870, which is 2160. The x
        // of area 1 is 80 07, or 0x0780, which is 1920, so it begins where area 0 ends.
        const char layout[] = {char(0x00), 0x0F, 0x70, 0x08,                   // 3840 x 2160
                               0, 0, 0, 0, char(0x80), 0x07, 0x38, 0x04,       // area 0: 0,0 1920x1080
                               char(0x80), 0x07, 0, 0, char(0x80), 0x07, 0x38, 0x04}; // area 1: 1920,0
        for (int i = 0; i < int(sizeof layout); ++i)
            dvi4K[i] = layout[i];
        // Byte 44 is read back as m_dvi4KFlag.
        dvi4K[44] = 1;
        fake.scriptReplyFor(0x02000178, Reply::success(dvi4K));
        SendCardAccessor accessor(&fake);
        Outcomes out;
        out.watch(&accessor);
        accessor.setWriteDevice(Sender);
        SenderDataInfo info;
        // Makes the read begin with the 4K mode register, whose answer decides the rest of the
        // chain.
        info.m_isEachSourceCanSet = true;
        // The base for the source types: with 4, the selections sent below are 5 and 6.
        info.m_edidSourceType = 4;
        accessor.setSendCardDataInfo(info);
        accessor.ReadEDIDInfo();
        ASSERT_TRUE(settle(fake, [&] { return out.total() > 0; }));
        ASSERT_EQ(out.results.size(), 1u);
        EXPECT_EQ(out.results[0]->resultType(), ResultSucceeded);
        EXPECT_TRUE(out.results[0]->isEDIDRead);
        const SenderDataInfo got = accessor.SendCardDataInfo();
        const auto sent = fake.sentPackages();
        if (mode == 168) {
            QList<quint32> regs;
            for (const auto &s : sent)
                regs << s.registerAddress;
            // Each selection has to come before its EDID read, because both EDIDs are read from
            // the same register, 0x08000000. Two reads in a row would return one source's data
            // twice.
            EXPECT_EQ(regs, (QList<quint32>{0x020001A6, 0x020001A5, 0x08000000, 0x020001A5, 0x08000000}));
            EXPECT_EQ(sent[1].data, QByteArray(1, '\x05'));
            EXPECT_EQ(sent[3].data, QByteArray(1, '\x06'));
            // The keys are the offsets 1 and 2 from the base, not the source types 5 and 6 that
            // went to the card.
            EXPECT_EQ(got.m_sourceResolutions.keys(), (QList<int>{1, 2}));
            EXPECT_EQ(got.m_sourceResolutions.value(2), QSize(1920, 1080));
        } else {
            ASSERT_EQ(sent.size(), 2);
            EXPECT_EQ(sent[1].registerAddress, 0x02000178u);
            EXPECT_EQ(got.m_dvi4KWidth, 3840);
            EXPECT_EQ(got.m_dvi4KHeight, 2160);
            // Four areas are stored even though the card filled in only two, so the index of an
            // area is always valid from 0 to 3 after this read.
            ASSERT_EQ(got.m_dvi4KAreas.size(), 4);
            EXPECT_EQ(got.m_dvi4KAreas[0], QRect(0, 0, 1920, 1080));
            EXPECT_EQ(got.m_dvi4KAreas[1], QRect(1920, 0, 1920, 1080));
            EXPECT_EQ(got.m_dvi4KFlag, 1);
            // The two branches exclude each other: a layout read leaves no resolutions per source.
            EXPECT_TRUE(got.m_sourceResolutions.isEmpty());
        }
    }
}

// The write runs through five packages and reports once at the end. Failing the last one shows
// that an EDID already written does not count as success while the HD enable is still open.
TEST(SendCardChains, EdidWriteWithTheDvi4KLayoutAndHdEnableSucceedsOnlyWhenAllDid)
{
    const QByteArray edid = QByteArray::fromHex(EdidHex);
    for (bool hdFails : {false, true}) {
        SCOPED_TRACE(hdFails);
        FakeZelServerProxy fake;
        fake.scriptReplyFor(0x08000000, Reply::success(edid));
        // The failure is a communication timeout and not a refusal by the card, so the result
        // expected below is ResultCommError and not ResultAckError.
        if (hdFails)
            fake.scriptReplyFor(0x03100109, Reply::failure(OrinEnum::CommResults::timeout, OrinEnum::PackageResults::ok));
        SendCardAccessor accessor(&fake);
        Outcomes out;
        out.watch(&accessor);
        accessor.setWriteDevice(Sender);
        SenderDataInfo info;
        // Together with the flag for separate sources this puts the source type and the DVI 4K
        // layout in front of the EDID packages.
        info.m_isMutiplySourceLayout = true;
        info.m_isEachSourceCanSet = true;
        info.m_4KMode = 0;
        info.m_edidSourceType = 2;
        info.m_inputWidth = 1920;
        info.m_inputHeight = 1080;
        info.m_inputFrameRate = 60.0;
        info.m_dvi4KWidth = 3840;
        info.m_dvi4KHeight = 1080;
        info.m_dvi4KAreas = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080), QRect(), QRect()};
        // Adds the fifth package, which carries m_hdEnableMode as its single byte.
        info.m_isSendHDEnable = true;
        info.m_hdEnableMode = 5;
        accessor.setSendCardDataInfo(info);
        accessor.SetEDID();
        ASSERT_TRUE(settle(fake, [&] { return out.total() > 0; }));
        const auto sent = fake.sentPackages();
        ASSERT_EQ(sent.size(), 5); // source type, DVI 4K, EDID read, EDID write, HD enable
        EXPECT_EQ(sent[0].registerAddress, 0x020001A5u);
        EXPECT_EQ(sent[1].registerAddress, 0x02000178u);
        ASSERT_EQ(sent[1].data.size(), 47);
        // Split up this is 000f, 3804 for 3840 x 1080, then 0000 0000 8007 3804 for area 0 at 0,0
        // with 1920 x 1080, then 3c00 for 60, and then 8007 0000 for the corner of area 1 at
        // 1920,0. Area 1 thus starts at byte 14.
        EXPECT_EQ(sent[1].data.left(18).toHex(), QByteArray("000f380400000000800738043c0080070000"));
        EXPECT_EQ(sent[1].data.mid(45), QByteArray(2, '\0'));
        // The third package read the same register. The EDID is read first and then written back
        // with the timing changed, so the parts that do not concern the timing are kept from the
        // card's own data.
        EXPECT_EQ(sent[3].registerAddress, 0x08000000u);
        EXPECT_EQ(sent[3].data, edid) << "the same timing leaves the EDID as it was";
        EXPECT_EQ(sent[4].registerAddress, 0x03100109u);
        EXPECT_EQ(sent[4].data, QByteArray(1, '\x05'));
        ASSERT_EQ(out.results.size(), 1u);
        EXPECT_TRUE(out.results[0]->isEDID);
        // The result is held back until the HD enable has come back, and then carries that
        // package's outcome under the EDID flag.
        EXPECT_EQ(out.results[0]->resultType(), hdFails ? ResultCommError : ResultSucceeded);
    }
}

// Both rounds send three tables of equal size; they differ only in where the entries come from.
// Without a custom table the curve runs from 0 to 0xFFFF. With one set for a listed chip, its
// entries are sent as they are.
TEST(SendCardChains, TenBitGammaRepeatsEachEntryFourTimesAndListedChipsTakeTheCustomTable)
{
    for (bool custom : {false, true}) {
        SCOPED_TRACE(custom);
        FakeZelServerProxy fake;
        SendCardAccessor accessor(&fake);
        Outcomes out;
        out.watch(&accessor);
        if (custom) {
            // The entries count up from 0x0102, so both bytes of an entry differ from each other
            // and a swapped byte order would show. The last entry is 0x0102 + 1023, which is
            // 0x0501.
            int *table = new int[1024];
            for (int i = 0; i < 1024; ++i)
                table[i] = 0x0102 + i;
            // Has to come before sendGammaTable, which takes the table from what is stored here.
            accessor.setSendGammaPara(1024, OrinEnum::OrinEnumDefine::Chip_ICN2053, table);
        }
        accessor.sendGammaTable(Sender, OrinEnum::DataBit10, 22);
        ASSERT_TRUE(settle(fake, [&] { return out.total() > 0; }));
        const auto sent = fake.sentPackages();
        ASSERT_EQ(sent.size(), 3);
        // One table per colour, with the start addresses 0x100000 apart.
        const quint32 bases[] = {0x0E002000, 0x0E102000, 0x0E202000};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(sent[i].registerAddress, bases[i]);
            // 1024 entries of 2 bytes, each sent 4 times, make 8192 bytes.
            ASSERT_EQ(sent[i].data.size(), 8192);
            EXPECT_EQ(sent[i].data, sent[0].data);
        }
        const QByteArray wire = sent[0].data;
        // The first entry, 0x0102, is sent low byte first as 02 01 and four times over, which
        // fills 8 bytes. The last one, 0x0501, fills the final 8 bytes as 01 05 in the same way.
        EXPECT_EQ(wire.left(8), custom ? QByteArray::fromHex("0201020102010201") : QByteArray(8, '\0'));
        EXPECT_EQ(wire.right(8), custom ? QByteArray::fromHex("0105010501050105") : QByteArray(8, char(0xFF)));
        // The blue table's success comes through signal_completeSendGamma.
        ASSERT_EQ(out.results.size(), 1u);
        EXPECT_EQ(out.results[0]->resultType(), ResultSucceeded);
        EXPECT_TRUE(out.results[0]->isGamma);
    }
}

// Each picture setter sends one package with a value from the stored data. The values are negative
// or too large for their field on purpose, so that the rows fix the width of each field and how
// the value is cut.
TEST(SendCardChains, PictureAndOffsetPayloads)
{
    FakeZelServerProxy fake;
    SendCardAccessor accessor(&fake);
    Outcomes out;
    out.watch(&accessor);
    accessor.setWriteDevice(Sender);
    SenderDataInfo info;
    // Hue is sent as 16 bits, so -2 becomes fe ff.
    info.m_hue = -2;
    // Contrast is sent as a single byte, so -10 becomes f6.
    info.m_contrast = -10;
    // Saturation is a single byte too: 300 is 0x012C, and only 2c is sent.
    info.m_saturation = 300;
    info.m_audioControlMode = 1;
    accessor.setSendCardDataInfo(info);

    const struct
    {
        std::function<void()> write;
        // 0 means that the row does not check the register.
        quint32 reg;
        // Null means that the row does not check the payload.
        const char *data;
        bool ResultDataOfDevice::*flag;
    } rows[] = {
        {[&] { accessor.SetHue(); }, 0x13050005, "feff", &ResultDataOfDevice::isHue},
        {[&] { accessor.SetContrast(); }, 0x13050002, "f6", &ResultDataOfDevice::isContrast},
        {[&] { accessor.SetSaturation(); }, 0x13050004, "2c", &ResultDataOfDevice::isSaturation},
        {[&] { accessor.SetAudioControlMode(); }, 0x0200000B, "01", &ResultDataOfDevice::isAudio},
        {[&] { accessor.SetDviOffsetX(Sender, -1, false); }, 0x02000028, "ffff", &ResultDataOfDevice::isDviOffsetX},
        {[&] { accessor.SetDviOffsetY(Sender, 0x1234, false); }, 0, "3412", &ResultDataOfDevice::isDviOffsetY},
        {[&] { accessor.setDviInfo(QStringLiteral("k"), 3, QSize(1920, 1080), QPoint(0, 0)); }, 0, nullptr,
         &ResultDataOfDevice::isDviInfo},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.data ? row.data : "dvi info");
        const int first = fake.sentCount();
        const size_t before = out.results.size();
        row.write();
        ASSERT_TRUE(settle(fake, [&] { return out.results.size() > before; }));
        const auto sent = fake.sentPackages().mid(first);
        ASSERT_EQ(sent.size(), 1);
        if (row.reg) {
            EXPECT_EQ(sent[0].registerAddress, row.reg);
        }
        if (row.data) {
            EXPECT_EQ(sent[0].data.toHex(), QByteArray(row.data));
        }
        // Exactly one more result, so a setter that reported twice would fail here.
        ASSERT_EQ(out.results.size(), before + 1);
        EXPECT_EQ(out.results.back()->resultType(), ResultSucceeded);
        EXPECT_TRUE((*out.results.back()).*row.flag);
    }

    // The screen offset is written and never reported.
    const int first = fake.sentCount();
    const int completed = fake.completedCount();
    const size_t before = out.results.size();
    accessor.setVideoScreenOffset(QStringLiteral("k"), 3, -1, 2);
    // There is no outcome to wait for, so the wait is on the package itself.
    ASSERT_TRUE(fake.waitForCompleted(completed + 1));
    // Gives a queued completion handler the chance to run. Without this, a report still on its way
    // would be missed and the check below would pass for the wrong reason.
    QCoreApplication::processEvents();
    EXPECT_EQ(fake.sentCount(), first + 1);
    EXPECT_EQ(out.results.size(), before);
}

// --- Receiving cards: the smaller write runs ---------------------------------------------------

TEST(ScannerRuns, SelfTestGlassmereMappingAnd18BitBytes)
{
    // One row is a run started with a message and the packages it must send, in order. The message
    // starts with its default values and the row changes only what it is about.
    struct Row
    {
        const char *name;
        // Holds a pointer to a member function; the accessor is then passed as the first argument.
        std::function<void(ScannerAccessor &, ScanBoardMsg)> run;
        std::function<void(ScanBoardMsg &)> fill;
        QList<QPair<quint32, QByteArray>> expected;
        bool ResultDataOfDevice::*flag;
    };
    const auto bytes = [](const char *hex) { return QByteArray::fromHex(hex); };
    const Row rows[] = {
        {"kill only", &ScannerAccessor::SendSelfTestCmd,
         [](ScanBoardMsg &m) {
             // Only the commands whose flag is set are sent. The lock and self test flags stay off
             // here, so one package goes out instead of three.
             m.isKill = true;
             m.killValue = 9;
         },
         {{0x02000100, bytes("09")}}, &ResultDataOfDevice::isSelfTest},
        {"lock, self test, kill", &ScannerAccessor::SendSelfTestCmd,
         [](ScanBoardMsg &m) {
             // The order is fixed by the run and not by the message: lock first, then self test,
             // then kill. All three share one result.
             m.isLock = m.isSelfTest = m.isKill = true;
             m.lockValue = 1;
             m.selfTestValue = 2;
             m.killValue = 3;
         },
         {{0x02000102, bytes("01")}, {0x02000101, bytes("02")}, {0x02000100, bytes("03")}},
         &ResultDataOfDevice::isSelfTest},
        {"glassmere 0 on", &ScannerAccessor::SendBitGlassmereCmd,
         [](ScanBoardMsg &m) {
             // The first byte is the switch, 05 for on and 00 for off, and the other two depend on
             // the level. Level 0 gives 80 00.
             m.glassmereEnable = true;
             m.glassmereLevel = 0;
         },
         {{0x0200019D, bytes("058000")}}, &ResultDataOfDevice::isGlassmere},
        {"glassmere -6 on", &ScannerAccessor::SendBitGlassmereCmd,
         [](ScanBoardMsg &m) {
             // Compared with level 0 the switch byte stays 05 while the level bytes change from 80
             // 00 to 3a 23. The row with level 6 shows that the level bytes are sent even when the
             // switch is off.
             m.glassmereEnable = true;
             m.glassmereLevel = -6;
         },
         {{0x0200019D, bytes("053a23")}}, &ResultDataOfDevice::isGlassmere},
        {"glassmere 6 off", &ScannerAccessor::SendBitGlassmereCmd, [](ScanBoardMsg &m) { m.glassmereLevel = 6; },
         {{0x0200019D, bytes("00b098")}}, &ResultDataOfDevice::isGlassmere},
        {"mapping on", &ScannerAccessor::SendMappingCmd, [](ScanBoardMsg &m) { m.mappingOn = true; },
         {{0x01000088, bytes("05")}}, &ResultDataOfDevice::isMapping},
        {"mapping off", &ScannerAccessor::SendMappingCmd, [](ScanBoardMsg &) {}, {{0x01000088, bytes("01")}},
         &ResultDataOfDevice::isMapping},
        {"18 bit on", &ScannerAccessor::SendenableBitCmd, [](ScanBoardMsg &m) { m.is18BitEnable = true; },
         {{0x0200019C, bytes("05")}}, &ResultDataOfDevice::is18Bit},
        {"colour temperature", &ScannerAccessor::sendColorTempValue,
         [](ScanBoardMsg &m) {
             // Three different values, so that a swapped colour would show in the payload, which
             // starts with red, green and blue as 01 02 03.
             m.redBrightness = 1;
             m.greenBrightness = 2;
             m.blueBrightness = 3;
         },
         {{0x02000002, bytes("01020301")}}, &ResultDataOfDevice::isColorTempVRed},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        FakeZelServerProxy fake;
        ScannerAccessor accessor(&fake);
        Results results(&accessor);
        accessor.setWriteDeviceList({card(QStringLiteral("k"), 1, 2, 3)});
        ScanBoardMsg msg;
        row.fill(msg);
        row.run(accessor, msg);
        // Nothing waits between the run and these checks. These runs have to send their packages
        // and deliver the result before they return, unlike the chains of the sending card.
        const auto sent = fake.sentPackages();
        ASSERT_EQ(sent.size(), row.expected.size());
        for (int i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i].registerAddress, row.expected[i].first);
            EXPECT_EQ(sent[i].data, row.expected[i].second);
            // The address comes from the device list set above: card 1, port 2, receiving card 3.
            // It has to be the same for each package of a run.
            EXPECT_EQ(sent[i].deviceType, 1);
            EXPECT_EQ(sent[i].portAddr, 2);
            EXPECT_EQ(sent[i].scanBoardAddr, 3);
        }
        // One success covers the whole run, also where the run sent three packages.
        ASSERT_EQ(results.list.size(), 1u);
        EXPECT_EQ(results.list[0]->resultType(), ResultSucceeded);
        EXPECT_TRUE((*results.list[0]).*row.flag);
    }
}

// Two receiving cards get one package each and both packages fail. The single-colour and
// three-colour brightness runs gather this into one report, while global brightness and colour
// temperature report each package.
TEST(ScannerRuns, FailuresAreReportedOncePerPackageOrOnceForTheColours)
{
    struct Case
    {
        void (ScannerAccessor::*run)(ScanBoardMsg);
        size_t reports;
        bool ResultDataOfDevice::*flag;
    };
    const Case cases[] = {{&ScannerAccessor::SendRBrightness, 1, &ResultDataOfDevice::isRedBrightness},
                          {&ScannerAccessor::SendALLBrightness, 1, &ResultDataOfDevice::isBlueBrightness},
                          {&ScannerAccessor::SendGlobalBrightness, 2, &ResultDataOfDevice::isGlobalBrightness},
                          {&ScannerAccessor::sendColorTempValue, 2, &ResultDataOfDevice::isColorTempRed}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reports);
        FakeZelServerProxy fake;
        // Every package is answered with acknowledge code 4, so no run has a partial success that
        // could hide a missing report.
        fake.setDefaultReply(Reply::failure(OrinEnum::CommResults::ok, OrinEnum::PackageResults::ok, 4));
        ScannerAccessor accessor(&fake);
        Results results(&accessor);
        // The two cards differ only in the port, 0 and 1, so each run has two targets.
        accessor.setWriteDeviceList({card(QStringLiteral("k"), 0, 0, 0), card(QStringLiteral("k"), 0, 1, 0)});
        (accessor.*c.run)(ScanBoardMsg());
        // Two packages in each case: the failure on the first card does not keep the second card
        // from being written.
        EXPECT_EQ(fake.sentCount(), 2);
        ASSERT_EQ(results.list.size(), c.reports); // and no success after them
        for (const auto &r : results.list) {
            EXPECT_EQ(r->resultType(), ResultAckError);
            EXPECT_TRUE((*r).*c.flag);
            EXPECT_TRUE(r->isWrite());
        }
    }
}

// The save-completed signal says that the save is over and not that it worked. Whoever waits for
// it has to learn the outcome from the result, which is checked separately here.
TEST(ScannerRuns, DelayedSaveSignalFollowsEvenAFailedSave)
{
    FakeZelServerProxy fake;
    // A timeout is the case in which a signal tied to success would never come.
    fake.setDefaultReply(Reply::failure(OrinEnum::CommResults::timeout, OrinEnum::PackageResults::ok));
    ScannerAccessor accessor(&fake);
    Results results(&accessor);
    int signalled = 0;
    QObject::connect(&accessor, &ScannerAccessor::signal_scannerSaveParamCompleted, &accessor,
                     [&](void *sender) {
                         // The signal passes the accessor as an untyped pointer, so a receiver
                         // that serves several accessors can tell them apart.
                         EXPECT_EQ(sender, &accessor);
                         ++signalled;
                     });
    accessor.sendScannerSaveCmd(card(QStringLiteral("k"), 0, 0, 0), true);
    // The signal does not have to be there when the call returns, so the test waits for it and
    // reads the results afterwards.
    ASSERT_TRUE(waitUntil([&] { return signalled == 1; }));
    const auto sent = fake.sentPackages();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].registerAddress, 0x01000011u);
    ASSERT_EQ(results.list.size(), 1u);
    EXPECT_TRUE(results.list[0]->isScanBoardSave);
    EXPECT_EQ(results.list[0]->resultType(), ResultCommError);
}

// The colour-temperature and save completions say which package came back and how.
TEST(ScannerRuns, ColourTemperatureAndSaveCompletionsLogTheirTagAndOutcome)
{
    struct Case
    {
        const char *name;
        std::function<void(ScannerAccessor &)> run;
        bool fails;
        // Lines the run must log. They are waited for one by one.
        QStringList present;
        // Lines that must not be logged. They tell the success path from the failure path, for
        // example "m_WriteFlag = true" against "invoke NotifyCompletedEvent".
        QStringList absent;
    };
    // The lambdas in the table hold references to this message and to the card below, so both have
    // to outlive the loop.
    const ScanBoardMsg msg;
    const auto one = card(QStringLiteral("k"), 0, 0, 0);
    const Case cases[] = {
        {"RGB colour temperature", [&](ScannerAccessor &a) { a.sendColorTempValue(msg); }, false,
         {QStringLiteral("enter strTag: \"writeColorTempRGBData\"")}, {}},
        {"red colour temperature", [&](ScannerAccessor &a) { a.sendColorTempRedData(one, msg); }, false,
         {QStringLiteral("enter strTag: \"writeColorTempRedData\""), QStringLiteral("strTag == m_writeColorTempRedData"),
          QStringLiteral("m_WriteFlag = true")},
         {QStringLiteral("invoke NotifyCompletedEvent")}},
        {"red colour temperature failed", [&](ScannerAccessor &a) { a.sendColorTempRedData(one, msg); }, true,
         {QStringLiteral("strTag == m_writeColorTempRedData"), QStringLiteral("invoke NotifyCompletedEvent")},
         {QStringLiteral("m_WriteFlag = true")}},
        {"save", [](ScannerAccessor &a) { a.SaveScanBoardParameter(); }, false,
         {QStringLiteral("strTag: \"SaveScanBoardParameters\"")}, {QStringLiteral("package error")}},
        {"save failed", [](ScannerAccessor &a) { a.SaveScanBoardParameter(); }, true,
         {QStringLiteral("strTag: \"SaveScanBoardParameters\""),
          QStringLiteral("package error, ackCode: 4 , commResult: 1 , packResult: 0")},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeZelServerProxy fake;
        if (c.fails)
            fake.setDefaultReply(Reply::failure(OrinEnum::CommResults::ok, OrinEnum::PackageResults::ok, 4));
        ScannerAccessor accessor(&fake);
        Results results(&accessor);
        accessor.setWriteDeviceList({one});
        // Created just before the run, so messages from the setup are not in it.
        logcapture::QtMessageCapture log;
        c.run(accessor);
        const auto logged = [&](const QString &line) { return log.messages().contains(line); };
        for (const QString &line : c.present)
            EXPECT_TRUE(waitUntil([&] { return logged(line); })) << line.toStdString();
        // Checked without a wait and only after the expected lines have arrived. Asked earlier,
        // the question would pass simply because the handler had not run yet.
        for (const QString &line : c.absent)
            EXPECT_FALSE(logged(line)) << line.toStdString();
    }
}

// --- No sequence hangs ---------------------------------------------------------------------------

namespace {

// Everything one sequence needs, built anew for each run so that no stored data, counter or script
// carries over from one injected failure to the next. Both accessors report to the same Outcomes,
// so a check for one outcome holds whichever of them the sequence uses.
struct Rig
{
    explicit Rig(const QString &dir) : mappingDir(dir)
    {
        sender.setWriteDevice(Sender);
        out.watch(&sender);
        out.watch(static_cast<HardwareInteractBase *>(&scanner));
        scanner.setWriteDeviceList({card(QStringLiteral("main"), 1, 2, 3)});
        // The pair matches the card set above in port name, sending card 1 and port 2. A write to
        // that card therefore has a backup partner, which gives the global brightness sequence its
        // additional target.
        HotBackupData pair;
        pair.mainPortName = QStringLiteral("main");
        pair.mainSenderIndex = 1;
        pair.mainPort = 2;
        pair.backupPortName = QStringLiteral("backup");
        pair.backupSenderIndex = 4;
        scanner.setSysBackupInfoList({pair});
    }
    SenderDataInfo info() const { return sender.SendCardDataInfo(); }
    // Reads the stored data, changes it and stores it again, so fields that the change does not
    // touch keep their values.
    void set(const std::function<void(SenderDataInfo &)> &change)
    {
        SenderDataInfo i = sender.SendCardDataInfo();
        change(i);
        sender.setSendCardDataInfo(i);
    }

    QString mappingDir;
    // What the 4K-mode register answers: 168 reads the EDID of each source.
    std::shared_ptr<std::atomic<int>> fourKMode = std::make_shared<std::atomic<int>>(168);
    // Declared before the two accessors because both are built with its address. Members are
    // destroyed in reverse order, so the fake also outlives them.
    FakeZelServerProxy fake;
    SendCardAccessor sender{&fake};
    ScannerAccessor scanner{&fake};
    Outcomes out;
};

// An entry has to work on a fresh Rig, send at least one package, and end with exactly one success
// when all goes well. A call that reports nothing, such as setVideoScreenOffset, cannot be listed,
// because the wait for its outcome would run out.
struct Sequence
{
    const char *name;
    std::function<void(Rig &)> start;
};

// A message with a chip type and a red gain set, for the gain run.
ScanBoardMsg withGain()
{
    ScanBoardMsg m;
    m.chipType = OrinEnum::OrinEnumDefine::Chip_MBI5030;
    m.redGain = 200;
    return m;
}

// Sets all three flags, so the run is as long as it can be and a failure can be placed on each of
// its three packages.
ScanBoardMsg allSelfTests()
{
    ScanBoardMsg m;
    m.isLock = m.isSelfTest = m.isKill = true;
    return m;
}

const Sequence Sequences[] = {
    {"EDID read", [](Rig &r) { r.sender.ReadEDIDOpr(); }},
    {"EDID read per source",
     [](Rig &r) {
         // The rig answers the 4K mode register with 168 by default, so this flag alone leads to
         // one EDID read for each source.
         r.set([](SenderDataInfo &i) { i.m_isEachSourceCanSet = true; });
         r.sender.ReadEDIDOpr();
     }},
    {"EDID read with the DVI 4K layout",
     [](Rig &r) {
         *r.fourKMode = 3;
         // With the mode set to 3 the same flag leads to the DVI 4K layout instead of the EDIDs
         // per source.
         r.set([](SenderDataInfo &i) { i.m_isEachSourceCanSet = true; });
         r.sender.ReadEDIDInfo();
     }},
    {"EDID write with HD enable",
     [](Rig &r) {
         r.set([](SenderDataInfo &i) {
             i.m_inputWidth = 1280;
             i.m_inputHeight = 720;
             i.m_inputFrameRate = 60.0;
             // Puts one more package behind the EDID write, so a failure can also be injected
             // after the EDID has been stored.
             i.m_isSendHDEnable = true;
         });
         r.sender.SetEDID();
     }},
    {"EDID write per source with the DVI 4K layout",
     [](Rig &r) {
         r.set([](SenderDataInfo &i) {
             i.m_inputWidth = 1920;
             i.m_inputHeight = 1080;
             i.m_inputFrameRate = 60.0;
             i.m_isMutiplySourceLayout = true;
             i.m_isEachSourceCanSet = true;
         });
         r.sender.SetEDID();
     }},
    {"source type", [](Rig &r) { r.sender.SetSourceType(); }},
    {"audio", [](Rig &r) { r.sender.SetAudioControlMode(); }},
    {"contrast", [](Rig &r) { r.sender.SetContrast(); }},
    {"hue", [](Rig &r) { r.sender.SetHue(); }},
    {"saturation", [](Rig &r) { r.sender.SetSaturation(); }},
    {"device information with DVI offsets",
     [](Rig &r) {
         r.set([](SenderDataInfo &i) { i.m_isRead0220DviOffset = true; });
         r.sender.ReadSourceInfo();
     }},
    {"picture settings", [](Rig &r) { r.sender.ReadAllParameter(); }},
    {"MCU program", [](Rig &r) { r.sender.ReadMcuEdition(); }},
    {"output frame rate read", [](Rig &r) { r.sender.readDevOutputFrameRate(QStringLiteral("k"), 3); }},
    {"fibre read", [](Rig &r) { r.sender.readDevFiberWorkMode(QStringLiteral("k"), 3); }},
    {"low latency read", [](Rig &r) { r.sender.readDevLowLatency(QStringLiteral("k"), 3); }},
    {"screen flag read", [](Rig &r) { r.sender.readDevScreenFlag(QStringLiteral("k"), 3); }},
    {"OPT status read", [](Rig &r) { r.sender.readOptStatus(QStringLiteral("k"), 3); }},
    {"output frame rate write", [](Rig &r) { r.sender.writeDevOutputFrameRate(QStringLiteral("k"), 3, 6000); }},
    {"fibre write", [](Rig &r) { r.sender.writeDevFiberWorkMode(QStringLiteral("k"), 3, 1); }},
    {"low latency write", [](Rig &r) { r.sender.writeDevLowLatency(QStringLiteral("k"), 3, true); }},
    {"mirror and flip read", [](Rig &r) { r.sender.ReadMirrorFlip1_3(QStringLiteral("k"), 3); }},
    {"mirror and flip write",
     [](Rig &r) {
         QList<unsigned char> values{1, 2};
         r.sender.writeMirrorFlipPort1_3(QStringLiteral("k"), 3, values);
     }},
    {"10-bit gamma", [](Rig &r) { r.sender.sendGammaTable(Sender, OrinEnum::DataBit10, 22); }},
    {"12-bit gamma", [](Rig &r) { r.sender.sendGammaTable(Sender, OrinEnum::DataBit12, 22); }},
    {"intercept write", [](Rig &r) { r.sender.SetIntercept(); }},
    {"intercept read", [](Rig &r) { r.sender.ReadEnableIntercept(); }},
    {"intercept read with the picture settings",
     [](Rig &r) {
         // The longer form of the intercept read, so that the added picture request gets its
         // failures injected as well.
         r.sender.SetIsAdjustColorParam(true);
         r.sender.ReadEnableIntercept();
     }},
    {"DVI offset X", [](Rig &r) { r.sender.SetDviOffsetX(Sender, 5, false); }},
    {"DVI offset Y", [](Rig &r) { r.sender.SetDviOffsetY(Sender, 5, false); }},
    {"DVI information", [](Rig &r) { r.sender.setDviInfo(QStringLiteral("k"), 3, QSize(64, 32), QPoint(1, 2)); }},
    {"sending-card save",
     [](Rig &r) { r.sender.SaveParameter({card(QStringLiteral("a"), 1, 0, 0), card(QStringLiteral("b"), 2, 0, 0)}); }},
    {"mapping",
     [](Rig &r) {
         // All runs share the directory, so the file is written by the first run and reused by the
         // later ones.
         QFile file(r.mappingDir + QStringLiteral("/map.bin"));
         if (!file.exists() && file.open(QIODevice::WriteOnly))
             file.write(QByteArray(100, 'm'));
         // Puts the 100 bytes on disk before the accessor opens the file by name. If the file
         // existed already it was never opened, and closing it does nothing.
         file.close();
         r.sender.WriteMappingFrontToScan(file.fileName(), card(QStringLiteral("k"), 3, 1, 2));
     }},
    {"global brightness with its partner", [](Rig &r) { r.scanner.SendGlobalBrightness(ScanBoardMsg()); }},
    {"red brightness", [](Rig &r) { r.scanner.SendRBrightness(ScanBoardMsg()); }},
    {"green brightness", [](Rig &r) { r.scanner.SendGBrightness(ScanBoardMsg()); }},
    {"blue brightness", [](Rig &r) { r.scanner.SendBBrightness(ScanBoardMsg()); }},
    {"three brightnesses", [](Rig &r) { r.scanner.SendALLBrightness(ScanBoardMsg()); }},
    {"gamma value and table", [](Rig &r) { r.scanner.SendGammaValue(ScanBoardMsg()); }},
    {"gain", [](Rig &r) { r.scanner.SendGainValue(withGain()); }},
    {"colour temperature", [](Rig &r) { r.scanner.sendColorTempValue(ScanBoardMsg()); }},
    {"lock, self test and kill", [](Rig &r) { r.scanner.SendSelfTestCmd(allSelfTests()); }},
    {"mapping switch", [](Rig &r) { r.scanner.SendMappingCmd(ScanBoardMsg()); }},
    {"18-bit mode", [](Rig &r) { r.scanner.SendenableBitCmd(ScanBoardMsg()); }},
    {"Glassmere", [](Rig &r) { r.scanner.SendBitGlassmereCmd(ScanBoardMsg()); }},
    {"receiving-card save", [](Rig &r) { r.scanner.SaveScanBoardParameter(); }},
};

// The ways a package can go wrong: the card answers with an error code, no answer comes in time,
// or the package is refused on being handed over. The accessors meet them on different paths, so
// each has to end the sequence by itself.
enum class Injection { None, AckError, TimeOut, Refused };

// Runs one sequence with the package of index `at` answered as `injection`; returns the
// number of packages sent.
int runSequence(const Sequence &sequence, Injection injection, int at, const QString &dir)
{
    Rig rig(dir);
    // The responder copies what it uses, and a Rig is not to be copied. This pointer gives it the
    // one shared value, so a sequence that changes the mode in its start function is seen by the
    // responder installed earlier.
    const std::shared_ptr<std::atomic<int>> fourKMode = rig.fourKMode;
    const QByteArray edid = QByteArray::fromHex(EdidHex);
    // Shared, so that each copy of the responder counts on the same number, and atomic because the
    // fake answers from a thread of its own.
    auto sent = std::make_shared<std::atomic<int>>(0);
    rig.fake.setResponder([=](const PackageBase &p) {
        // Compares the count before raising it, so `at` is an index from 0: with 2 the third
        // package fails. With -1 it never matches and the run is clean. Packages after the chosen
        // one are answered normally.
        if ((*sent)++ == at) {
            switch (injection) {
            case Injection::AckError:
                return Reply::failure(OrinEnum::CommResults::ok, OrinEnum::PackageResults::ok, 3);
            case Injection::TimeOut:
                return Reply::failure(OrinEnum::CommResults::timeout, OrinEnum::PackageResults::timeOut);
            case Injection::Refused: return Reply::refused();
            case Injection::None: break;
            }
        }
        // The same register serves reading and writing the EDID. Only a read gets the data; a
        // write falls through to the plain success.
        if (p.registerAddress() == 0x08000000 && qobject_cast<const PackageRequestReadData *>(&p))
            return Reply::success(edid);
        if (p.registerAddress() == 0x020001A6)
            return Reply::success(QByteArray(1, char(*fourKMode)));
        return Reply::success();
    });
    sequence.start(rig);
    // Kept in a variable and checked with EXPECT, because the ASSERT macros return without a value
    // and cannot be used in a function that returns int.
    const bool settled = settle(rig.fake, [&] { return rig.out.total() > 0; });
    EXPECT_TRUE(settled) << "the sequence never ended";
    // No package may be left with the proxy, even if the outcome was already reported.
    EXPECT_EQ(rig.fake.pendingCount(), 0);
    EXPECT_EQ(rig.out.total(), 1) << "exactly one outcome";
    if (injection == Injection::None)
        EXPECT_EQ(rig.out.successes, 1);
    else
        EXPECT_EQ(rig.out.failures, 1) << "a failed package is never reported as success";
    // The clean run's count tells the caller how many positions there are for a failure.
    return rig.fake.sentCount();
}

} // namespace

// Each sequence first runs clean to learn its length, and then once for every package and kind of
// failure. A sequence of 5 packages is run 1 + 5 * 3 = 16 times, so a longer chain is covered
// without changing this test.
TEST(NoSequenceHangs, EveryPackageMayFailOrBeRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Sequence &sequence : Sequences) {
        SCOPED_TRACE(sequence.name);
        const int packages = runSequence(sequence, Injection::None, -1, dir.path());
        // With no packages the loop below would do nothing and the sequence would pass untested.
        ASSERT_GT(packages, 0);
        for (int at = 0; at < packages; ++at) {
            for (Injection injection : {Injection::AckError, Injection::TimeOut, Injection::Refused}) {
                SCOPED_TRACE(testing::Message() << "package " << at << ", injection " << int(injection));
                runSequence(sequence, injection, at, dir.path());
                if (HasFatalFailure())
                    return;
            }
        }
    }
}

TEST(NoSequenceHangs, TheCardWalkEndsOnceWhereverItFails)
{
    // Port 0 holds one cabinet card (model 0x4509: flag write and cabinet read), port 1
    // one plain card; the next index of each port does not answer.
    for (int at = -1; at < 8; ++at) {
        for (Injection injection : {Injection::TimeOut, Injection::Refused}) {
            SCOPED_TRACE(testing::Message() << "package " << at << ", injection " << int(injection));
            FakeZelServerProxy fake;
            auto sent = std::make_shared<std::atomic<int>>(0);
            fake.setResponder([=](const PackageBase &p) {
                // Comes before the ordinary answers, so the injected failure also replaces the
                // reply of an index that would not have answered anyway.
                if ((*sent)++ == at)
                    return injection == Injection::Refused
                               ? Reply::refused()
                               : Reply::failure(OrinEnum::CommResults::timeout, OrinEnum::PackageResults::timeOut);
                // Only index 0 of each port has a card. The error at index 1 is the normal end of
                // a port and must not be reported as a failure.
                if (p.getScanBoardAddr() > 0)
                    return Reply::failure(OrinEnum::CommResults::ok, OrinEnum::PackageResults::ok, 1);
                switch (p.registerAddress()) {
                case 0x02000000: return Reply::success(baseBlock());
                case 0x00000000:
                    // The model is sent low byte first: 09 45 is 0x4509, the cabinet card, and 01
                    // 45 is 0x4501, the plain one.
                    return Reply::success(QByteArray::fromHex(p.getPortAddr() == 0 ? "0945" : "0145"));
                default: return Reply::success();
                }
            });
            ScannerAccessor accessor(&fake);
            Results results(&accessor);
            accessor.setDeviceMsg(DeviceInfo{2});
            accessor.setLinkState({true, true});
            int cards = 0;
            int ended = 0;
            // The direct connection counts the card while the signal is being emitted, so the
            // pointer to the message never has to pass through an event queue.
            QObject::connect(&accessor, &ScannerAccessor::CompleteReadScannerEventHandler, &accessor,
                             [&](void *, ScanBoardMsg *) { ++cards; }, Qt::DirectConnection);
            QObject::connect(&accessor, &ScannerAccessor::CompleteAllScannerEventHandler, &accessor,
                             [&](void *) { ++ended; });
            DeviceBase start = card(QStringLiteral("k"), 0, 0, 0);
            start.isReadAll = true;
            accessor.ReadCurrentDeviceOfScanner(start);
            // The walk's end signal is the outcome here. Waiting for a result would not work,
            // since most failures of the walk produce none.
            ASSERT_TRUE(settle(fake, [&] { return ended > 0; }));
            EXPECT_EQ(ended, 1);
            // The exact counts hold for the clean walk only. An injected failure can cut a port
            // short, and then fewer packages are sent and fewer cards found.
            if (at < 0) {
                EXPECT_EQ(fake.sentCount(), 8); // 4 + 1 for port 0, 2 + 1 for port 1
                EXPECT_EQ(cards, 2);
            }
            // Only the cabinet flag write (package 2) is a failure anyone is told about.
            EXPECT_EQ(results.list.size(), at == 2 ? 1u : 0u);
        }
    }
}
