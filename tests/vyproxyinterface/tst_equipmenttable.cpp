/*
 * Checks the equipment records, the table that holds them by device key, and the registration
 * state, all through the fake proxy. The single-threaded tests pin down the value rules: what a
 * new record contains, that copies are independent, and that a device count of zero means removal.
 * The threaded tests let writers and a reader work on one proxy at the same time. Their readers
 * count inconsistent results in an atomic, and the test thread compares that count with zero after
 * joining the threads. Writers are joined before the stop flag is set, because a reader loops
 * until it sees the flag.
 */
#include "fakezelserverproxy.h"


#include <gtest/gtest.h>

#include <thread>
#include <vector>

using LumeoTest::FakeZelServerProxy;

namespace {

// The description falls back to the key when none is given, so a test that does not care about it
// still gets a non-empty one.
EquipmentInfo entry(const QString &key, quint64 count, const QString &desc = QString())
{
    EquipmentInfo info;
    info.setDeviceKey(key);
    info.setDeviceCount(count);
    info.setLinkPortDesc(desc.isEmpty() ? key : desc);
    return info;
}

// Lives at file level because a Qt message handler is a plain function pointer and cannot carry
// state of its own.
QStringList messages;
void capture(QtMsgType, const QMessageLogContext &, const QString &text) { messages << text; }

// An implementation that fills the table in several steps under the table's own lock.
class BatchingProxy : public FakeZelServerProxy
{
public:
    // Takes both entries out and puts them back; the recursive lock lets the table
    // operations run inside.
    void replaceTwo(const EquipmentInfo &a, const EquipmentInfo &b)
    {
        // Held across all four steps. If it were released in between, a reader could copy the
        // table while batch-a is back and batch-b is still missing.
        std::lock_guard<std::recursive_mutex> locker(m_tableMutex);
        m_equipmentTable.remove(a.getDeviceKey());
        m_equipmentTable.remove(b.getDeviceKey());
        updateEquipmentTableValue(a);
        updateEquipmentTableValue(b);
    }
};

} // namespace

TEST(EquipmentInfo, Defaults)
{
    EquipmentInfo info;
    EXPECT_EQ(info.getModuleID(), 0xFFFF);
    EXPECT_EQ(info.getDeviceCount(), 0u);
    EXPECT_EQ(info.getMaxHugePacketLen(), 256);
    EXPECT_EQ(info.getLinkType(), 0);
    EXPECT_EQ(info.getCommunicationProtocol(), 0);
    EXPECT_EQ(info.getComAdditionalInfo().getBaudRate(), 0);
    EXPECT_EQ(info.getLanAdditionalInfo().getCommunicationPort(), 0);
    // Validity hangs on the device key here: the count is still 0 when the same record becomes
    // valid below.
    EXPECT_FALSE(info.equipmentInfoValid());
    info.setDeviceKey(QStringLiteral("192.168.0.10:5200"));
    EXPECT_TRUE(info.equipmentInfoValid());
}

// A record can contain further records in its cascade list, so a copy has to be independent at
// that level too.
TEST(EquipmentInfo, CopiesAreDeep)
{
    EquipmentInfo info = entry(QStringLiteral("port"), 2);
    LanAdditionalInfo lan;
    lan.setCommunicationIp(QStringLiteral("192.168.0.10"));
    lan.setCommunicationPort(5200);
    info.setLanAdditionalInfo(lan);
    info.setCascadeList({entry(QStringLiteral("first"), 1), entry(QStringLiteral("second"), 1)});

    EquipmentInfo copy = info;
    ASSERT_EQ(copy.getCascadeList().size(), 2);
    EXPECT_EQ(copy.getCascadeList().at(1).getDeviceKey(), QStringLiteral("second"));
    EXPECT_EQ(copy.getLanAdditionalInfo().getCommunicationPort(), 5200);
    // A separate list is edited and then set back, which changes the first key and the length in
    // the copy. The source must still show two entries beginning with "first".
    QVector<EquipmentInfo> list = copy.getCascadeList();
    list[0].setDeviceKey(QStringLiteral("changed"));
    list.removeLast();
    copy.setCascadeList(list);
    EXPECT_EQ(info.getCascadeList().size(), 2);
    EXPECT_EQ(info.getCascadeList().at(0).getDeviceKey(), QStringLiteral("first"));
}

TEST(EquipmentTable, CountZeroRemovesAndMissesLeaveTheOutputAlone)
{
    FakeZelServerProxy proxy;
    // A zero count for a key that is not in the table adds nothing.
    proxy.updateEquipmentTableValue(entry(QStringLiteral("a"), 0));
    EXPECT_EQ(proxy.getEquipmentCount(), 0);
    proxy.updateEquipmentTableValue(entry(QStringLiteral("a"), 2, QStringLiteral("USB.Port.1.Hub.3")));
    EXPECT_EQ(proxy.getEquipmentCount(), 1);
    EXPECT_EQ(proxy.getEquipmentLinkPortDesc(QStringLiteral("a")), QStringLiteral("USB.Port.1.Hub.3"));
    // The same key replaces the whole record, so the description changes and no second entry
    // appears.
    proxy.updateEquipmentTableValue(entry(QStringLiteral("a"), 3, QStringLiteral("changed")));
    EXPECT_EQ(proxy.getEquipmentLinkPortDesc(QStringLiteral("a")), QStringLiteral("changed"));
    proxy.updateEquipmentTableValue(entry(QStringLiteral("a"), 0));
    EXPECT_EQ(proxy.getEquipmentCount(), 0);

    // Filled with recognisable values first, so a failed lookup that cleared or overwrote its
    // output would be noticed.
    EquipmentInfo out = entry(QStringLiteral("untouched"), 7);
    EXPECT_FALSE(proxy.equipmentTableValue(QStringLiteral("missing"), out));
    EXPECT_EQ(out.getDeviceKey(), QStringLiteral("untouched"));
    EXPECT_EQ(out.getDeviceCount(), 7u);
    EXPECT_TRUE(proxy.getEquipmentLinkPortDesc(QStringLiteral("missing")).isEmpty());

    // Inserted as c, a, b; QMap orders by key, so the first key must come out as "a".
    QMap<QString, EquipmentInfo> table;
    for (const char *key : {"c", "a", "b"})
        table.insert(QLatin1String(key), entry(QLatin1String(key), 1));
    proxy.setEquipmentTable(table);
    EXPECT_EQ(proxy.getEquipmentCount(), 3);
    EXPECT_EQ(proxy.equipmentTable().firstKey(), QStringLiteral("a"));
    ASSERT_TRUE(proxy.equipmentTableValue(QStringLiteral("b"), out));
    EXPECT_EQ(out.getDeviceKey(), QStringLiteral("b"));

    messages.clear();
    // The previous handler is put back straight after the one call under test, so other messages
    // are neither collected here nor lost elsewhere.
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    proxy.clearEquipmentTable();
    qInstallMessageHandler(previous);
    EXPECT_EQ(proxy.getEquipmentCount(), 0);
    // Compares against whole messages, so the leading space and the exclamation marks count.
    EXPECT_TRUE(messages.contains(QStringLiteral(" [IZelServerBaseProxy] clearEquipmentTable ok!!!")));
}

// Thread indexes matter for the joins: 0 to 5 are the writers, 6 is the reader and 7 replaces the
// batch pair.
TEST(EquipmentTable, StaysConsistentUnderConcurrentUse)
{
    BatchingProxy proxy;
    constexpr int writers = 6;
    constexpr int keysEach = 200;
    std::atomic<bool> stop{false};
    std::atomic<int> badReads{0};

    std::vector<std::thread> threads;
    for (int t = 0; t < writers; ++t) {
        threads.emplace_back([&proxy, t] {
            for (int i = 0; i < keysEach; ++i) {
                const QString key = QStringLiteral("w%1-%2").arg(t).arg(i);
                // The count is 1 + i so that it never becomes zero, which would remove the entry.
                // The description is derived from the key, which lets the reader recognise a
                // mixed-up record.
                proxy.updateEquipmentTableValue(entry(key, 1 + i, key + QStringLiteral("-desc")));
                // Odd entries are removed again at once, leaving 100 of the 200 keys per writer.
                if (i % 2 == 1)
                    proxy.updateEquipmentTableValue(entry(key, 0));
            }
        });
    }
    // Readers see every entry whole, and the batch either whole or not at all.
    threads.emplace_back([&] {
        while (!stop.load()) {
            // Works on a copy of the table, so the loop needs no lock while the writers carry on.
            const QMap<QString, EquipmentInfo> table = proxy.equipmentTable();
            for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
                if (it.value().getLinkPortDesc() != it.key() + QStringLiteral("-desc"))
                    ++badReads;
            }
            if (table.contains(QStringLiteral("batch-a")) != table.contains(QStringLiteral("batch-b")))
                ++badReads;
            EquipmentInfo out;
            // A miss is no error, since the first writer may not have stored the key yet; only a
            // hit with the wrong key counts.
            if (proxy.equipmentTableValue(QStringLiteral("w0-0"), out)
                && out.getDeviceKey() != QStringLiteral("w0-0"))
                ++badReads;
        }
    });
    threads.emplace_back([&] {
        for (int i = 0; i < 200; ++i) {
            proxy.replaceTwo(entry(QStringLiteral("batch-a"), 1, QStringLiteral("batch-a-desc")),
                             entry(QStringLiteral("batch-b"), 1, QStringLiteral("batch-b-desc")));
        }
    });
    for (int t = 0; t < writers; ++t)
        threads[t].join();
    // The batch thread ends by itself, but the reader runs until stop is set. Joining the reader
    // any earlier would wait for ever.
    threads[writers + 1].join();
    stop = true;
    threads[writers].join();

    EXPECT_EQ(badReads.load(), 0);
    // Six writers keep 100 entries each and the batch pair stays, so 6 * 200 / 2 + 2 = 602.
    EXPECT_EQ(proxy.getEquipmentCount(), writers * keysEach / 2 + 2);
    EquipmentInfo out;
    // Index 198 is even, so it was kept with count 1 + 198 = 199, while the odd 199 was removed.
    ASSERT_TRUE(proxy.equipmentTableValue(QStringLiteral("w3-198"), out));
    EXPECT_EQ(out.getDeviceCount(), 199u);
    EXPECT_FALSE(proxy.equipmentTableValue(QStringLiteral("w3-199"), out));
}

// The registration state is set on callback threads and read on the GUI thread.
TEST(RegistrationState, FlagAndServerVersionAreSharedSafelyBetweenThreads)
{
    FakeZelServerProxy proxy;
    // The two versions differ in length as well as content, so a string read halfway through a
    // change would match neither.
    const QStringList versions = {QStringLiteral("4.1.43.0"), QStringLiteral("4.1.60.0.long-build-name")};
    // Set before the reader starts; otherwise it could see a version outside the list and count it
    // as a bad read.
    proxy.setServerVer(versions[0]);
    constexpr int rounds = 2000;
    std::atomic<bool> stop{false};
    std::atomic<int> badReads{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < rounds; ++i) {
                // The thread number shifts the pattern, so in the same round the two writers store
                // opposite values.
                proxy.setRegisted((i + t) % 2 == 0);
                proxy.setServerVer(versions[(i + t) % 2]);
            }
        });
    }
    threads.emplace_back([&] {
        // The flag is read only to overlap with the writers, as either value is legitimate. The
        // version can be checked, because it must be one of the two.
        while (!stop.load()) {
            (void)proxy.isRegisted();
            if (!versions.contains(proxy.ServerVer()))
                ++badReads;
        }
    });
    threads[0].join();
    threads[1].join();
    stop = true;
    threads[2].join();
    EXPECT_EQ(badReads.load(), 0);
    // With the threads joined, the last value set must be the one read back.
    proxy.setRegisted(true);
    proxy.setServerVer(versions[1]);
    EXPECT_TRUE(proxy.isRegisted());
    EXPECT_EQ(proxy.ServerVer(), versions[1]);
}
