// The registry's link to the device manager: the entries it republishes and that it is
// the registry's link unless another was set. A process of its own, so no test has
// chosen a link before.
#include <devicebook.h>
#include <devicebooklink.h>
#include <devicebookmodel.h>

#include <gtest/gtest.h>

using namespace StateModel;

TEST(DeviceBookLink, IsTheDefaultAndRepublishesEveryField)
{
    EXPECT_EQ(DeviceBookModel::getInstance()->deviceManagerLink(), DeviceBookLink::instance());

    STDevBaseInfo entry;
    entry.setDevModelID(0x620C);
    entry.setCommPortName(QStringLiteral("dev-A"));
    entry.setLinkPortDescName(QStringLiteral("127.0.0.1:5200"));
    entry.setConnectID(-3);
    entry.setPortCount(2);
    entry.setDevIndex(5);
    entry.setBEthenetController(true);
    entry.setIsOnlineState(true);

    QList<STDevBaseInfo> published;
    int listed = 0;
    QObject guard;
    QObject::connect(DeviceBookLink::instance(), &DeviceManagerLink::signals_completeConnectAllController, &guard,
                     [&](QList<STDevBaseInfo> devices, int listedByServer) {
                         published = devices;
                         listed = listedByServer;
                     });
    // Three listed by the server, the language filter kept one.
    emit DeviceBook::getInstance()->signals_completeConnectAllController({entry}, 3);
    ASSERT_EQ(published.size(), 1);
    EXPECT_EQ(listed, 3);
    STDevBaseInfo &d = published.first();
    EXPECT_EQ(d.getDevModelID(), 0x620C);
    EXPECT_EQ(d.getCommPortName(), QStringLiteral("dev-A"));
    EXPECT_EQ(d.getLinkPortDescName(), QStringLiteral("127.0.0.1:5200"));
    EXPECT_EQ(d.getConnectID(), -3);
    EXPECT_EQ(d.getPortCount(), 2);
    EXPECT_EQ(d.getDevIndex(), 5);
    EXPECT_TRUE(d.getBEthenetController());
    EXPECT_TRUE(d.getIsOnlineState());

    // The registry registers the device manager's record types under their own names.
    EXPECT_NE(QMetaType::type("STDevBaseInfo"), 0);
    EXPECT_NE(QMetaType::type("QList<STDevBaseInfo>"), 0);
}

// A device manager made anew once the first was deleted: its lists and server news are the
// ones the link republishes from the registry's next call on.
TEST(DeviceBookLink, RepublishesADeviceManagerMadeAnew)
{
    DeviceBookLink *link = DeviceBookLink::instance();
    DeviceBook::deleteInstance();
    int lists = 0, news = 0;
    QObject guard;
    QObject::connect(link, &DeviceManagerLink::signals_completeConnectAllController, &guard,
                     [&](QList<STDevBaseInfo>, int) { ++lists; });
    QObject::connect(link, &DeviceManagerLink::signals_serverStatusChanged, &guard, [&](int, QString) { ++news; });
    link->setNeedTogetModeIdList({0x620C});
    emit DeviceBook::getInstance()->signals_completeConnectAllController({}, 0);
    emit DeviceBook::getInstance()->signals_serverStatusChanged(0, QString());
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(news, 1);
}
