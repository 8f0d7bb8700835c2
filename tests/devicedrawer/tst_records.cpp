// Device rows' records.
#include <devicedrawerdefine.h>

#include <QMap>

#include <gtest/gtest.h>

namespace {

st_NodeInfoDevice node(QStringList names, int type, quint8 deviceType, bool online)
{
    st_NodeInfoDevice n;
    n.strNodeName = names;
    n.iType = type;
    n.cDeviceType = deviceType;
    n.isOnline = online;
    return n;
}

// The key joins the names, type, device type and online state without separators: "AB", 1, 200 and
// true give "AB12001".
TEST(DeviceRecord, KeyStringsCarryTypeDeviceTypeAndOnlineState)
{
    struct Case {
        QStringList names;
        int type;
        quint8 deviceType;
        bool online;
        const char *key;
    };
    const Case cases[] = {
        {{"A", "B"}, 1, 200, true, "AB12001"},
        {{}, 0, 0, false, "000"},
        {{"Dev"}, 2, 255, false, "Dev22550"},
        {{"Dev"}, -1, 7, true, "Dev-171"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(node(c.names, c.type, c.deviceType, c.online).keyString(), QString::fromLatin1(c.key));
    // Order is that of the key texts, not of the numbers: "X1000" sorts before "X200". Names split
    // differently, as in ab+c and a+bc, give the same key, so neither is less.
    EXPECT_TRUE(node({"X"}, 10, 0, false) < node({"X"}, 2, 0, false));
    EXPECT_FALSE(node({"ab", "c"}, 0, 0, false) < node({"a", "bc"}, 0, 0, false));
    EXPECT_FALSE(node({"a", "bc"}, 0, 0, false) < node({"ab", "c"}, 0, 0, false));
}

TEST(DeviceRecord, EqualityComparesEveryField)
{
    const st_NodeInfoDevice a = node({"A"}, 0, 1, true);
    st_NodeInfoDevice b = a;
    EXPECT_EQ(a, b);
    b.showOpBtn = {true, false};
    EXPECT_NE(a, b);
    EXPECT_FALSE(a < b || b < a);
    b = a;
    b.pUserToken = &b;
    EXPECT_NE(a, b);
    b = a;
    b.pUserData = 9;
    EXPECT_NE(a, b);
    // The two records are unequal but share the key "A011", and QMap goes by the order alone, so
    // they fall into one entry.
    QMap<st_NodeInfoDevice, int> map{{a, 1}, {b, 2}};
    EXPECT_EQ(map.size(), 1);
}

} // namespace
