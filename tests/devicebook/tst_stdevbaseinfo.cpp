/*
 * Checks the STDevBaseInfo record: its defaults, narrow number fields, comparison, copying and
 * change signal. Equality looks at model, port name, connect id and port count and ignores the
 * other four fields; the order compares a text key. The last test changes one record in a second
 * thread while the first thread copies it, with a reader attached to the change signal.
 */
#include "stdevbaseinfo.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

STDevBaseInfo record(int model, const QString &port, signed char connect, short count)
{
    STDevBaseInfo r;
    r.setDevModelID(model);
    r.setCommPortName(port);
    r.setConnectID(connect);
    r.setPortCount(count);
    return r;
}

TEST(STDevBaseInfo, DefaultsAndNarrowFields)
{
    STDevBaseInfo r;
    EXPECT_EQ(r.getDevModelID(), 0);
    EXPECT_TRUE(r.getCommPortName().isEmpty());
    EXPECT_TRUE(r.getLinkPortDescName().isEmpty());
    EXPECT_EQ(r.getConnectID(), 0);
    EXPECT_EQ(r.getPortCount(), 4);
    EXPECT_FALSE(r.getIsOnlineState());
    EXPECT_FALSE(r.getBEthenetController());
    EXPECT_EQ(r.getDevIndex(), 0);

    // The values wrap to the width of their types: 200 - 256 is -56 in a signed char, and 40000 -
    // 65536 is -25536 in a short.
    r.setConnectID(static_cast<signed char>(200));
    r.setPortCount(static_cast<short>(40000));
    EXPECT_EQ(r.getConnectID(), -56);
    EXPECT_EQ(r.getPortCount(), -25536);
}

TEST(STDevBaseInfo, EqualityAndOrder)
{
    const STDevBaseInfo base = record(25096, "A", 0, 3);
    // Each case changes one field of a copy of base, so a wrong result points to that field alone.
    struct Case
    {
        const char *name;
        std::function<void(STDevBaseInfo &)> change;
        bool equal;
    } cases[] = {
        {"link-port description", [](STDevBaseInfo &r) { r.setLinkPortDescName("x@y"); }, true},
        {"online state", [](STDevBaseInfo &r) { r.setIsOnlineState(true); }, true},
        {"device index", [](STDevBaseInfo &r) { r.setDevIndex(5); }, true},
        {"ethernet flag", [](STDevBaseInfo &r) { r.setBEthenetController(true); }, true},
        {"model id", [](STDevBaseInfo &r) { r.setDevModelID(1); }, false},
        {"port name", [](STDevBaseInfo &r) { r.setCommPortName("B"); }, false},
        {"connect id", [](STDevBaseInfo &r) { r.setConnectID(1); }, false},
        {"port count", [](STDevBaseInfo &r) { r.setPortCount(2); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        STDevBaseInfo changed(base);
        c.change(changed);
        EXPECT_EQ(changed == base, c.equal);
    }

    // Keys compare as text: "COM1025096,0,3" < "COM925096,0,3"; "A10,0,3" < "A9,0,3".
    EXPECT_TRUE(record(25096, "COM10", 0, 3) < record(1, "COM9", 0, 3));
    EXPECT_FALSE(record(1, "COM9", 0, 3) < record(25096, "COM10", 0, 3));
    EXPECT_TRUE(record(10, "A", 0, 3) < record(9, "A", 0, 3));
}

TEST(STDevBaseInfo, CopyAndAssignmentSignals)
{
    const STDevBaseInfo source = record(7, "P", 2, 3);
    STDevBaseInfo target;
    QSignalSpy spy(&target, &STDevBaseInfo::signal_DeviceBaseInfo_Chaged);
    STDevBaseInfo &alias = target;
    // Assigning through the reference hands the object to itself, which must not announce a
    // change.
    target = alias;
    EXPECT_EQ(spy.size(), 0);
    target = source;
    // A whole assignment announces itself once, not once for each field copied.
    EXPECT_EQ(spy.size(), 1);
    EXPECT_TRUE(target == source);
    EXPECT_EQ(target.parent(), nullptr);

    QList<STDevBaseInfo> list;
    list << source;
    EXPECT_EQ(list.first().getCommPortName(), "P");
    EXPECT_EQ(list.first().getConnectID(), 2);
}

// A reader connected directly runs inside the setter; with the lock still held it
// would never get its read lock.
TEST(STDevBaseInfo, ADirectlyConnectedReaderSeesTheNewValueWhileAnotherThreadCopies)
{
    STDevBaseInfo r;
    std::atomic<int> seen{0};
    std::atomic<int> lastModel{-1};
    // The direct connection runs the reader in the writer's thread, inside the setter. A queued
    // one would wait for an event loop that this test never runs, and seen would stay 0.
    QObject::connect(&r, &STDevBaseInfo::signal_DeviceBaseInfo_Chaged, &r, [&]() {
        lastModel.store(r.getDevModelID());
        r.getCommPortName();
        ++seen;
    }, Qt::DirectConnection);

    std::atomic<bool> done{false};
    std::thread writer([&]() {
        for (int i = 1; i <= 200; ++i) {
            r.setDevModelID(i);
            r.setCommPortName(QString::number(i));
        }
        done.store(true);
    });
    while (!done.load()) {
        // Copying reads the record while the writer is changing it; the loop goes on until the
        // writer is done.
        STDevBaseInfo copy(r);
        EXPECT_GE(copy.getDevModelID(), 0);
    }
    writer.join();
    // 200 rounds with two setters each give 400 signals. The counts are read after the join, when
    // no more can come.
    EXPECT_EQ(seen.load(), 400);
    EXPECT_EQ(lastModel.load(), 200);
}

} // namespace
