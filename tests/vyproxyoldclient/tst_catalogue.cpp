#include "zelservermessageoldproxy.h"

#include <gtest/gtest.h>

namespace {

struct TableEntry
{
    QString key;
    int moduleId;
    quint64 count;
    QString firstText;
    int packageSize;
};

struct TableCase
{
    const char *name;
    QString text;
    bool result;
    QList<TableEntry> expected;
};

TEST(OldClientCatalogue, EquipmentTableTexts)
{
    const QList<TableCase> cases = {
        {"one entry", "k/1/2/t/256", true, {{"k", 1, 2, "t", 256}}},
        {"escaped comma and slash in the key", "a*#*b#*#c/25096/3/x/512", true,
         {{"a,b/c", 25096, 3, "x", 512}}},
        {"the second entry of a key wins", "k/1/2/t/256,k/7/4/u/128", true,
         {{"k", 7, 4, "u", 128}}},
        {"short entries skipped, extra fields ignored", "s/1/2/3,k/1/1/t/64/extra", true,
         {{"k", 1, 1, "t", 64}}},
        {"fields that are not numbers read 0", "k/abc/x/t/?", true, {{"k", 0, 0, "t", 0}}},
        {"unknown model", "k/65535/1/t/256", true, {{"k", 65535, 1, "t", 256}}},
        {"empty text", "", false, {}},
    };
    for (const TableCase &c : cases) {
        SCOPED_TRACE(c.name);
        ZelServerMessageOldProxy proxy;
        EquipmentInfo stale;
        stale.setDeviceKey(QStringLiteral("stale"));
        stale.setDeviceCount(1);
        proxy.updateEquipmentTableValue(stale);

        EXPECT_EQ(proxy.ParseEquipmentTable(c.text), c.result);
        const QMap<QString, EquipmentInfo> table = proxy.equipmentTable();
        ASSERT_EQ(table.size(), c.expected.size());
        for (const TableEntry &e : c.expected) {
            ASSERT_TRUE(table.contains(e.key));
            const EquipmentInfo info = table.value(e.key);
            EXPECT_EQ(info.getModuleID(), e.moduleId);
            EXPECT_EQ(info.getDeviceCount(), e.count);
            EXPECT_EQ(info.getFirstSenderSN(), e.firstText);
            EXPECT_EQ(info.getMaxHugePacketLen(), e.packageSize);
            EXPECT_EQ(info.getDeviceKey(), e.key);
            EXPECT_EQ(info.getLinkPortDesc(), e.key);
        }
    }
}

TEST(OldClientCatalogue, RegistrationAnswerGivesVersionAndTable)
{
    struct Case
    {
        const char *name;
        QString text;
        QString version;
        QStringList keys;
    } cases[] = {
        {"table and version", "k/1/2/t/256,4.1.0", "4.1.0", {"k"}},
        {"no comma: all table", "k/1/2/t/256", "", {"k"}},
        {"two entries and a version", "a/1/1/t/256,b/2/1/t/256,4.2", "4.2", {"a", "b"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ZelServerMessageOldProxy proxy;
        EXPECT_TRUE(proxy.ReceivedMessage(0, c.text, QByteArray()));
        EXPECT_TRUE(proxy.isRegisted());
        EXPECT_EQ(proxy.ServerVer(), c.version);
        EXPECT_EQ(proxy.equipmentTable().keys(), c.keys);
    }
}

TEST(OldClientCatalogue, UnhandledNotifyTypes)
{
    ZelServerMessageOldProxy proxy;
    for (int type : {19, 20, 21, 23, 100, -1, -128})
        EXPECT_FALSE(proxy.ReceivedMessage(type, QStringLiteral("x"), QByteArray())) << type;
    for (int type : {4, 6, 22})
        EXPECT_TRUE(proxy.ReceivedMessage(type, QStringLiteral("x"), QByteArray())) << type;
}

TEST(OldClientCatalogue, OutgoingIdsAndReplyTypesByKind)
{
    struct Case
    {
        const char *name;
        PackageBase *package;
        int messageId;
        int replyType;
    };
    PackageRequestReadData readData(QStringLiteral("k"), 0, 1, 2, 3, 4, 5, 6, 0, 100,
                                    QStringLiteral("t"), 8);
    PackageRequestReadFile readFile(QStringLiteral("k"), 0, 1, 2, 3, 4, 5, 6, 0, 100,
                                    QStringLiteral("t"), 8, QStringLiteral("/tmp/f"));
    PackageRequestReadMemData readMem(QStringLiteral("k"), 0, 1, 2, 3, 4, 5, 6, 0, 100,
                                      QStringLiteral("t"), 8, 0);
    PackageRequestWriteData writeData(QStringLiteral("k"), 0, 1, 2, 3, 4, 5, 6, 0, 100,
                                      QStringLiteral("t"), false, QByteArray("ab"), 2);
    PackageRequestWriteFile writeFile(QStringLiteral("k"), 0, 1, 2, 3, 4, 5, 6, 0, 100,
                                      QStringLiteral("t"), false, QStringLiteral("/tmp/f"), 0);
    PackageRequestWriteMemData writeMem;
    const Case cases[] = {
        {"read data", &readData, 7, 11},    {"read file", &readFile, 8, 12},
        {"read memory", &readMem, 9, 13},   {"write data", &writeData, 10, 14},
        {"write file", &writeFile, 11, 15}, {"write memory", &writeMem, 12, 16},
    };
    ZelServerMessageOldProxy proxy;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OrinEnum::MessageIDs id = OrinEnum::MessageIDs::Register;
        QString text;
        proxy.ParseSendPackageInfo(c.package, &id, &text);
        EXPECT_EQ(int(id), c.messageId);
        EXPECT_EQ(text, c.package->makePackageRequest());
        OrinEnum::NotifyTypes type = OrinEnum::NotifyTypes::RegisterAnswer;
        proxy.ParsePackageInfo(c.package, &type, &text);
        EXPECT_EQ(int(type), c.replyType);
        EXPECT_EQ(text, c.package->makePackageReply());
    }
}

TEST(OldClientCatalogue, ReplyPackagesByNotifyType)
{
    struct Case
    {
        int type;
        const char *className;
    } cases[] = {
        {11, "PackageRequestReadData"},  {12, "PackageRequestReadFile"},
        {13, "PackageRequestRead"},      // the memory read has no meta object of its own
        {14, "PackageRequestWriteData"}, {15, "PackageRequestWriteFile"},
        {16, "PackageBase"},             {18, "PackageBase"},
    };
    ZelServerMessageOldProxy proxy;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        PackageBase *package = proxy.ParseCompleteRequest(QString(), OrinEnum::NotifyTypes(c.type));
        ASSERT_NE(package, nullptr);
        EXPECT_STREQ(package->metaObject()->className(), c.className);
        delete package;
    }
    EXPECT_EQ(proxy.ParseCompleteRequest(QByteArray("x"), OrinEnum::NotifyTypes(11)), nullptr);

    // The reply read back carries what the device answered.
    PackageRequestReadData answered(QStringLiteral("k"), 0, 1, 2, 3, 4, 5, 6, 0, 100,
                                    QStringLiteral("t"), 2);
    answered.setData(QByteArray("\x01\x02", 2));
    answered.setCommResult(OrinEnum::CommResults::ok);
    PackageBase *reply = proxy.ParseCompleteRequest(answered.makePackageReply(),
                                                    OrinEnum::NotifyTypes(11));
    EXPECT_EQ(reply->getSerialNum(), answered.getSerialNum());
    EXPECT_EQ(reply->data(), QByteArray("\x01\x02", 2));
    delete reply;
}

TEST(OldClientCatalogue, SpecialPackageNumberAndMarkup)
{
    SpecialPackageRequest special(2, 3);
    EXPECT_EQ(ZelServerMessageOldProxy::specialPackageNumber(special), 131075);
    SpecialPackageRequest highId(0x1FF, 0);
    EXPECT_EQ(ZelServerMessageOldProxy::specialPackageNumber(highId), 0xFF * 65536);

    ZelServerMessageOldProxy proxy;
    struct Case
    {
        QString text;
        bool result;
        QString out;
    } cases[] = {
        {"<a>value</a>", true, "value"},
        {"<a>no end", true, "no end"},
        {"<a><b>x</b></a>", true, ""},
        {"plain", false, "unchanged"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QString out = QStringLiteral("unchanged");
        EXPECT_EQ(proxy.GetInfo(c.text, &out), c.result);
        EXPECT_EQ(out, c.out);
    }
}

} // namespace
