// Which register address gives which record, and what packets of odd sizes give.
#include "packettesthelpers.h"

#include <QStringList>

using namespace ReplyParseTest;
using namespace ReplyParse;

namespace {

// Collects the debug lines written while it lives.
class DebugLines
{
public:
    DebugLines()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&DebugLines::handler);
    }
    ~DebugLines() { qInstallMessageHandler(m_previous); }
    bool contains(const QString &text) const
    {
        for (const QString &line : s_lines)
            if (line.contains(text))
                return true;
        return false;
    }

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &message) { s_lines << message; }
    static QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};
QStringList DebugLines::s_lines;

constexpr int kNone = -1;

struct AddressCase
{
    uint32_t addr;
    int type;         // kNone: no result at all
    const char *line; // a debug line the address writes, or null
};

// Neighbouring blocks meet at these addresses; each lands in exactly one row.
const AddressCase kAddressCases[] = {
    {0x01000002, kNone, "SyncDevDataThread::praseData RegisterBaseAddr::ReturnFactoryValuesAddr"},
    {0x01000003, kNone, "invalid destRegionAddr 1000003"},
    {0x12FFFFFF, kNone, "invalid destRegionAddr 12ffffff"},
    {0x13000000, 13, "SyncDevDataThread::praseData RegisterBaseAddr::VideoControlGlobalAddr"},
    {0x130001FF, 13, nullptr},
    {0x13000200, kNone, "SyncDevDataThread::praseData RegisterBaseAddr::videod_apInfoBaseAddr"},
    {0x13001000, kNone, "SyncDevDataThread::praseData RegisterBaseAddr::VideoControlHWOperStateAddr"},
    {0x1300FFFF, kNone, nullptr},
    {0x13010000, 5, nullptr},
    {0x13013FFF, 5, nullptr},
    {0x13014000, 4, "SyncDevDataThread::praseData RegisterBaseAddr::Sender_InputEDID"},
    {0x13015000, kNone, "SyncDevDataThread::praseData RegisterBaseAddr::Sender_InputEDIDTemplateBaseAddr"},
    {0x1301FFFF, kNone, nullptr},
    {0x13020000, 0, "SyncDevDataThread::praseData RegisterBaseAddr::VideoControlFrmTotalAddr"},
    {0x13020FFF, 0, nullptr},
    {0x13021000, 1, nullptr},
    {0x13022000, 2, nullptr},
    {0x13023FFF, 2, nullptr},
    {0x13024000, 3, nullptr},
    {0x1302FFEF, 3, "SyncDevDataThread::praseData RegisterBaseAddr::VideoControlFrmInputSourceCropTotalAddr"},
    {0x1302FFF0, 16, "SyncDevDataThread::praseData RegisterBaseAddr::SenderCard_VideWindowValidAddr"},
    {0x1302FFFF, 16, nullptr},
    {0x13030000, 7, nullptr},
    {0x13033FFF, 7, nullptr},
    {0x13034000, kNone, "SyncDevDataThread::praseData RegisterBaseAddr::VideoControlAoiDataAddr"},
    {0x13040000, 6, nullptr},
    {0x13041FFF, 6, nullptr},
    {0x13042000, 17, "SyncDevDataThread::praseData RegisterBaseAddr::VideoControlMVRParaSettings"},
    {0x1304FFFF, 17, nullptr},
    {0x13050000, 10, nullptr},
    {0x130501FF, 10, nullptr},
    {0x13050200, 11, nullptr},
    {0x130503FF, 11, nullptr},
    {0x13050400, 12, nullptr},
    {0x1306FFFF, 12, nullptr},
    {0x13070000, kNone, "SyncDevDataThread::praseData RegisterBaseAddr::VideoControlOSDAddr"},
    {0x13100000, kNone, "SyncDevDataThread::praseData RegisterBaseAddr::VideoControlScenesStateAddr"},
    {0x13108FFF, kNone, nullptr},
    {0x13109000, 9, "SyncDevDataThread::praseData RegisterBaseAddr::SenderCard_VideoOldPresetControlDataAddr"},
    {0x1310FFFF, 9, nullptr},
    {0x13110000, kNone, "SyncDevDataThread::praseData RegisterBaseAddr::VideoControlTimeTableOfScenesAddr"},
    {0x13410FFF, kNone, "SyncDevDataThread::praseData RegisterBaseAddr::Sender_VideoOsdControlBaseAddr"},
    {0x13411000, 14, "SyncDevDataThread::praseData RegisterBaseAddr::Sender_VideoOsdControlAddr"},
    {0x134FFFFF, 14, nullptr},
    {0x13500000, kNone, "SyncDevDataThread::praseData >= RegisterBaseAddr::VideoControlPresetDataAddr"},
    {0x135100FF, kNone, "SyncDevDataThread::praseData >= RegisterBaseAddr::VideoControlPresetDataAddr"},
    {0x13510100, 8, "SyncDevDataThread::praseData >= RegisterBaseAddr::SenderCard_VideoPresetControlDataAddr"},
    {0x135FFFFF, 8, nullptr},
    {0x13600000, 18, "SyncDevDataThread::praseData >= RegisterBaseAddr::SenderCard_VideoAuxDataBaseAddr"},
    {0x13FFFFFF, 18, nullptr},
    {0x14000000, kNone, "SyncDevDataThread::praseData >= RegisterBaseAddr::SenderCard_VideMaxDataBaseAddr"},
    {0xFFFFFFFF, kNone, nullptr},
};

// The first register of every block that has a record, and one inside each.
const uint32_t kTypedAddresses[] = {
    0x13000000, 0x13000052, 0x13010000, 0x13010021, 0x13014000, 0x13014200, 0x13014206, 0x13020000,
    0x13020008, 0x1302001A, 0x13021000, 0x13021021, 0x13022000, 0x13022285, 0x13024000, 0x13024001,
    0x13024010, 0x13024033, 0x1302FFF0, 0x13030000, 0x13030004, 0x1303001C, 0x13040000, 0x13040003,
    0x13042000, 0x13042050, 0x13050000, 0x13050005, 0x13050200, 0x13050207, 0x13050400, 0x13050415,
    0x13109000, 0x13411000, 0x13414010, 0x13416020, 0x13419000, 0x13510100, 0x13600000, 0x1360000F,
    0x13600040,
};

} // namespace

TEST(ReplyParseDispatch, AddressChoosesTheRecordTypeAndLogsItsBlock)
{
    for (const AddressCase &c : kAddressCases) {
        SCOPED_TRACE(QString::number(c.addr, 16).toStdString());
        DebugLines lines;
        const auto results = parsePacket(makePacket(c.addr, patternData(4)));
        if (c.type == kNone) {
            EXPECT_TRUE(results.empty());
        } else {
            ASSERT_EQ(results.size(), 1u);
            EXPECT_EQ(int(results[0]->type), c.type);
        }
        if (c.line) {
            EXPECT_TRUE(lines.contains(QString::fromLatin1(c.line))) << c.line;
        }
        if (c.addr == 0x01000002) {
            EXPECT_FALSE(lines.contains(QStringLiteral("invalid destRegionAddr ")));
        }
    }
}

TEST(ReplyParseDispatch, PacketsBelowTwentyOneBytesAreIgnored)
{
    // 18 header bytes, 1 data byte and a 1-byte tail: 20 bytes.
    EXPECT_TRUE(parsePacket(makePacket(0x13000000, QByteArray(1, '\x07'), -1, 1)).empty());
    EXPECT_TRUE(parsePacket(QByteArray()).empty());

    const auto results = parsePacket(makePacket(0x13000000, QByteArray(1, '\x07')));
    ASSERT_EQ(results.size(), 1u);
    ASSERT_EQ(results[0]->type, EN_DATA_TYPE_GLOBAL);
    expectRecordBytes(viewOf(*results[0]), QByteArray(1, '\x07'), {{kHead, 0, 0, 1}}, {});
}

TEST(ReplyParseDispatch, ZeroDataLengthGivesATypedResultWithoutRecord)
{
    for (uint32_t addr : kTypedAddresses) {
        SCOPED_TRACE(QString::number(addr, 16).toStdString());
        const auto results = parsePacket(makePacket(addr, QByteArray(), 0, 3));
        ASSERT_EQ(results.size(), 1u);
        EXPECT_NE(results[0]->type, EN_DATA_TYPE_NONE);
        EXPECT_EQ(results[0]->data, nullptr);
    }
}

// A length field that claims more bytes than the packet holds is cut to the bytes
// present; under the sanitizer build any read past them fails the test.
TEST(ReplyParseDispatch, DeclaredLengthBeyondThePacketReadsOnlyWhatIsThere)
{
    for (uint32_t addr : kTypedAddresses) {
        for (int present : {3, 17, 40, 200}) {
            SCOPED_TRACE(QString::number(addr, 16).toStdString() + " with " + std::to_string(present));
            const auto results = parsePacket(makePacket(addr, patternData(present), 0xFFFF, 0));
            ASSERT_EQ(results.size(), 1u);
        }
    }

    const QByteArray data = patternData(10);
    auto global = parsePacket(makePacket(0x13000000, data, 150, 0));
    ASSERT_EQ(global.size(), 1u);
    expectRecordBytes(viewOf(*global[0]), data, {{kHead, 0, 0, 10}}, {});

    auto windows = parsePacket(makePacket(0x13020000, patternData(20), 0xFFFF, 0));
    ASSERT_EQ(windows.size(), 1u);
    const RecordView v = viewOf(*windows[0]);
    EXPECT_EQ(v.count, 1);
    expectRecordBytes(v, patternData(20), {{kHead, 0, 0, 16}, {0, 0, 16, 4}}, {});
}

TEST(ReplyParseDispatch, BytesAfterTheDeclaredDataAreNotRead)
{
    // The tail after the data (the frame checksum here) must not reach the record.
    const QByteArray data = patternData(4);
    auto results = parsePacket(makePacket(0x13000000, data, 4, 40));
    ASSERT_EQ(results.size(), 1u);
    expectRecordBytes(viewOf(*results[0]), data, {{kHead, 0, 0, 4}}, {});
}

TEST(ReplyParseDispatch, WithoutReceiverNoResultIsMade)
{
    DebugLines lines;
    PraseDataManager::Instance()->prasePacket(makePacket(0x13020000, patternData(64)));
    EXPECT_TRUE(lines.contains(QStringLiteral("no receiver")));
}

TEST(ReplyParseDispatch, ReleaseResourceFreesOnlyRecordsOfKnownTypes)
{
    PraseDataManager::releaseResource(nullptr);

    int notARecord = 0;
    for (int type : {int(EN_DATA_TYPE_NONE), 19, -1}) {
        result_data result;
        result.type = en_data_type_t(type);
        result.data = &notARecord; // must not be freed
        PraseDataManager::releaseResource(&result);
        EXPECT_EQ(result.data, nullptr);
    }

    auto results = parsePacket(makePacket(0x13411000, patternData(130)));
    ASSERT_EQ(results.size(), 1u);
    PraseDataManager::releaseResource(results[0].get());
    EXPECT_EQ(results[0]->data, nullptr);
}

TEST(ReplyParseDispatch, PraseDataParsesNothing)
{
    QSignalSpy spy(PraseDataManager::Instance(), &PraseDataManager::signal_praseDataCompleted);
    DebugLines lines;
    PraseDataManager::Instance()->praseData(makePacket(0x13000000, patternData(8)));
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(lines.contains(QStringLiteral("PraseDataManager::praseData")));
}
