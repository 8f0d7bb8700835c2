// Signal rows' records and the flat tree model.
#include <signaldrawerdefine.h>
#include <treelistmodel.h>

#include <QMap>

#include <gtest/gtest.h>

namespace {

// Checks the record type used for signals and the flat model that stores them as a list of roots
// with a parallel list of child lists. Records serve as QMap keys, so their key string decides
// both the order of the roots and which records count as the same key. The model tests rely on
// that order: initTreeListInfo receives a map, and the indices used afterwards are positions in
// its sorted sequence.
st_NodeInfoSignal node(QStringList names, int type = 0, bool online = false)
{
    st_NodeInfoSignal n;
    n.strNodeName = names;
    n.iType = type;
    n.isOnline = online;
    return n;
}

TEST(SignalRecord, KeyStringsOrderByJoinedNamesThenNumbersAsText)
{
    struct Case {
        QStringList names;
        int type;
        bool online;
        const char *key;
    };
    // The key is the joined names, then the type, then 1 or 0 for online: names A and B with type
    // 1, online, give "AB" + "1" + "1".
    const Case cases[] = {
        {{}, 0, false, "00"},
        {{"A", "B"}, 1, true, "AB11"},
        {{"In"}, 10, false, "In100"},
        {{"In"}, -3, true, "In-31"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(node(c.names, c.type, c.online).keyString(), QString::fromLatin1(c.key));
    // "10" sorts before "2"; being online moves a record within the map.
    EXPECT_TRUE(node({"In"}, 10) < node({"In"}, 2));
    EXPECT_TRUE(node({"In"}, 1, false) < node({"In"}, 1, true));
}

TEST(SignalRecord, EqualityIsFinerThanTheMapKey)
{
    // Both name lists join to "abc", so neither record sorts before the other, yet they are
    // unequal because the lists differ.
    st_NodeInfoSignal a = node({"ab", "c"});
    st_NodeInfoSignal b = node({"a", "bc"});
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_NE(a, b);

    st_NodeInfoSignal c = node({"HDMI1"});
    st_NodeInfoSignal d = c;
    d.strSourceName = QStringLiteral("other");
    EXPECT_NE(c, d);
    QMap<st_NodeInfoSignal, int> map;
    map.insert(c, 1);
    // The source name is not part of the key, so this insert hits the existing entry: the value
    // becomes 2 while the key object from the first insert stays.
    map.insert(d, 2);
    ASSERT_EQ(map.size(), 1);
    EXPECT_EQ(map.firstKey().strSourceName, QString(""));
    EXPECT_EQ(map.first(), 2);
}

TEST(SignalRecord, DefaultsAndIndependentCopies)
{
    st_NodeInfoSignal a;
    EXPECT_FALSE(a.strSourceName.isNull());
    EXPECT_EQ(a.pUserData, nullptr);
    EXPECT_EQ(a.iType, 0);
    a.strNodeName = QStringList{"x"};
    a.showOpBtn = {true};
    st_NodeInfoSignal b = a;
    b.strNodeName.append("y");
    b.showOpBtn[0] = false;
    EXPECT_EQ(a.strNodeName, QStringList{"x"});
    EXPECT_TRUE(a.showOpBtn.at(0));
    // Assigning a record to itself through a reference must keep both names.
    const st_NodeInfoSignal &same = b;
    b = same;
    EXPECT_EQ(b.strNodeName.size(), 2);
}

TEST(SignalTreeListModel, FirstRootIsKeptAndOutOfRangeInputIgnored)
{
    TreeListModel model;
    QMap<st_NodeInfoSignal, QList<st_NodeInfoSignal>> map;
    map.insert(node({"B"}), {node({"b1"})});
    map.insert(node({"A"}), {});
    map.insert(node({"C"}), {node({"c1"}), node({"c2"})});
    model.initTreeListInfo(map);
    ASSERT_EQ(model.roots().size(), 3);
    EXPECT_EQ(model.roots().at(0).strNodeName, QStringList{"A"});
    EXPECT_EQ(model.children().at(2).size(), 2);

    // Three requests that change nothing: the first root is never removed, an empty path names
    // nothing, and root 1 (B) has a single child, so row 2 is out of range.
    model.deleteItem({0});
    model.deleteItem({});
    model.deleteItem({1, 2});
    EXPECT_EQ(model.roots().size(), 3);
    model.deleteItem({1});
    EXPECT_EQ(model.roots().size(), 2);
    EXPECT_EQ(model.roots().at(1).strNodeName, QStringList{"C"});

    // Two roots are left, so index 2 is ignored and C keeps c1 and c2.
    model.addSecondItems(2, {node({"x"})});
    EXPECT_EQ(model.children().at(1).size(), 2);
    // For a valid root the given list replaces the children: C goes from two to one.
    model.addSecondItems(1, {node({"x"})});
    EXPECT_EQ(model.children().at(1).size(), 1);

    st_NodeInfoSignal z = node({"Z"});
    model.addRootItem(z, 0);
    model.modifyRootInfo(0, z);
    model.modifyItemInfo({0}, z);
    EXPECT_EQ(model.roots().at(0).strNodeName, QStringList{"Z"});
    EXPECT_EQ(model.roots().size(), 3);
}

} // namespace
