#include "vyproxypackage.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using C = OrinEnum::CommResults;
using P = OrinEnum::PackageResults;

namespace {

QStringList g_messages;

void captureMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages << message;
}

class MessageCapture
{
public:
    MessageCapture() : m_previous(qInstallMessageHandler(captureMessages)) { g_messages.clear(); }
    ~MessageCapture() { qInstallMessageHandler(m_previous); }
    bool saw(const QString &text) const
    {
        for (const QString &message : qAsConst(g_messages)) {
            if (message.contains(text))
                return true;
        }
        return false;
    }

private:
    QtMessageHandler m_previous;
};

PackageRequestReadData sampleRead()
{
    PackageRequestReadData read(QStringLiteral("A/B,C"), 254, 2, 1, 3, 258, 0x1302, 16, 0, 1500,
                                QStringLiteral("t"), 4);
    read.setSerialNum(7);
    return read;
}

struct Kind
{
    const char *name;
    std::function<std::unique_ptr<PackageBase>()> make;
    std::function<std::unique_ptr<PackageBase>()> empty;
};

template <typename T>
std::unique_ptr<PackageBase> fresh()
{
    return std::make_unique<T>();
}

std::vector<Kind> kinds()
{
    const QString key = QStringLiteral("USB.Port.1.Hub.2");
    return {
        {"ReadData",
         [key] {
             auto p = std::make_unique<PackageRequestReadData>(key, 0xFE, 1, 0, 2, 3, 0x1302, 0x10,
                                                               0, 900, QStringLiteral("t"), 3);
             p->setData(QByteArray::fromHex("00ff7f"));
             p->setAckCode(3);
             return std::unique_ptr<PackageBase>(std::move(p));
         },
         fresh<PackageRequestReadData>},
        {"ReadFile",
         [key] {
             return std::unique_ptr<PackageBase>(std::make_unique<PackageRequestReadFile>(
                 key, 0xFE, 1, 0, 2, 3, 0x0E00, 0, 0, 900, QStringLiteral("t"), 4096,
                 QStringLiteral("/tmp/gamma.bin")));
         },
         fresh<PackageRequestReadFile>},
        {"ReadMemData",
         [key] {
             return std::unique_ptr<PackageBase>(std::make_unique<PackageRequestReadMemData>(
                 key, 0xFE, 1, 0, 2, 3, 0x0E00, 0, 0, 900, QStringLiteral("t"), 64,
                 5000000000L));
         },
         fresh<PackageRequestReadMemData>},
        {"WriteData",
         [key] {
             return std::unique_ptr<PackageBase>(std::make_unique<PackageRequestWriteData>(
                 key, 0xFE, 1, 0, 2, 3, 0x1302, 0x10, 0, 900, QStringLiteral("t"), true,
                 QByteArray::fromHex("0102ff"), 3));
         },
         fresh<PackageRequestWriteData>},
        {"WriteFile",
         [key] {
             return std::unique_ptr<PackageBase>(std::make_unique<PackageRequestWriteFile>(
                 key, 0xFE, 1, 0, 2, 3, 0x0E00, 0, 0, 900, QStringLiteral("t"), false,
                 QStringLiteral("/nonexistent/table.bin"), 12));
         },
         fresh<PackageRequestWriteFile>},
        {"WriteMemData",
         [key] {
             return std::unique_ptr<PackageBase>(std::make_unique<PackageRequestWriteMemData>(
                 key, 0xFE, 1, 0, 2, 3, 0x0E00, 0, 0, 900, QStringLiteral("t"), false, 16, 48));
         },
         fresh<PackageRequestWriteMemData>},
    };
}

} // namespace

TEST(TextForm, ReadDataTextsFieldByField)
{
    PackageRequestReadData read = sampleRead();
    EXPECT_EQ(read.makePackage(),
              QStringLiteral("7,A#*#B*#*C,1,254,2,3,258,4866,16,0,0,1500,t,1,0,2048"));
    EXPECT_EQ(read.makePackageRequest(),
              QStringLiteral("7,A#*#B*#*C,1,254,2,3,258,4866,16,0,0,1500,t,1,0,2048,4,0"));
    read.setData(QByteArray::fromHex("a1b2c3d4"));
    read.setAckCode(9);
    const QString reply = read.makePackageReply();
    EXPECT_EQ(reply, QStringLiteral(
                         "7,A#*#B*#*C,1,254,2,3,258,4866,16,0,0,1500,t,1,0,2048,9,4,0,4,161/178/195/212"));

    PackageRequestReadData back;
    ASSERT_TRUE(back.unPackageReply(reply));
    EXPECT_EQ(back.getDeviceKey(), QStringLiteral("A/B,C"));
    EXPECT_EQ(back.getAckCode(), 9u);
    EXPECT_EQ(back.getReplyDataLength(), 4);
    EXPECT_EQ(back.data(), QByteArray::fromHex("a1b2c3d4"));
    EXPECT_EQ(back.registerAddress(), 0x13020010u);
    EXPECT_EQ(back.getScanBoardAddr(), 258);
}

TEST(TextForm, DeviceKeyEscapes)
{
    // Each key reads back exactly, also where escapes meet each other or a "#" or "*" of
    // the key; keys without "#" and "*" are written as every peer writes them.
    const std::pair<const char *, const char *> keys[] = {
        {"192.168.0.10:5200", "192.168.0.10:5200"},
        {"A/B,C", "A#*#B*#*C"},
        {"/,", "#*#*#*"},
        {"/*", "#*#*##"},
        {"*/", "*###*#"},
        {",#", "*#*#**"},
        {"#*#", "#***###**"},
        {"", ""},
    };
    for (const auto &key : keys) {
        PackageBase package;
        package.setDeviceKey(QLatin1String(key.first));
        const QString text = package.makePackage();
        EXPECT_EQ(text.split(QLatin1Char(',')).at(1), QLatin1String(key.second)) << key.first;
        PackageBase back;
        ASSERT_TRUE(back.unPackage(text));
        EXPECT_EQ(back.getDeviceKey(), QLatin1String(key.first));
    }
    // Texts as peers write them: their escapes, and a "#" or "*" that begins none.
    const std::pair<const char *, const char *> texts[] = {
        {"x#*#y*#*z", "x/y,z"},
        {"#*#*#*", "/,"},
        {"#*#*", "/*"},
        {"a#b*c#", "a#b*c#"},
    };
    for (const auto &text : texts) {
        PackageBase literal;
        ASSERT_TRUE(literal.unPackage(QStringLiteral("1,%1,0,0,0,0,0,0,0,0,0,0,,1,0,2048").arg(QLatin1String(text.first))));
        EXPECT_EQ(literal.getDeviceKey(), QLatin1String(text.second)) << text.first;
    }
}

TEST(TextForm, FieldCountsAndNumberConversions)
{
    PackageBase package;
    package.setTag(QStringLiteral("keep"));
    EXPECT_FALSE(package.unPackage(QStringLiteral("1,k,0,0,0,0,0,0,0,0,0,0,t,1,0")));
    EXPECT_EQ(package.getTag(), QStringLiteral("keep"));
    ASSERT_TRUE(package.unPackage(
        QStringLiteral("10000000,k,0,300,0,0,70000,0,0,-1,1,abc,,5,9,2048,a,b,c,d")));
    EXPECT_EQ(package.getSerialNum(), 10000000u);
    EXPECT_EQ(package.getScrAddr(), 300 & 0xFF);
    EXPECT_EQ(package.getScanBoardAddr(), 70000 & 0xFFFF);
    EXPECT_EQ(package.getReserved2(), 0); // unsigned conversion of -1
    EXPECT_EQ(package.getTimeout(), 0);   // not a number
    EXPECT_TRUE(package.getTag().isEmpty());
    EXPECT_EQ(package.getCommResult(), C::timeout);
    EXPECT_EQ(package.getPackResult(), P::sendError);
    EXPECT_FALSE(package.unPackageReply(package.makePackage())); // no ack field
}

TEST(TextForm, ReadRequestPartCounts)
{
    const std::pair<int, int> rows[] = {{4096, 2}, {4097, 3}, {0, 0}, {2048, 1}, {1, 1}};
    for (const auto &row : rows) {
        PackageRequestReadData read(QStringLiteral("k"), 0, 0, 0, 0, 0, 0, 0, 0, 1000, QString(),
                                    row.first);
        PackageRequestReadData back;
        ASSERT_TRUE(back.unPackageRequest(read.makePackageRequest()));
        EXPECT_EQ(back.getPartCount(), row.second) << row.first;
        EXPECT_EQ(back.getReplyDataLength(), row.first);
    }
    // A maximum part size of 0 would divide by zero: refused.
    PackageRequestReadData read(QStringLiteral("k"), 0, 0, 0, 0, 0, 0, 0, 0, 1000, QString(), 8);
    read.setMaxPartSize(0);
    PackageRequestWriteData write(QStringLiteral("k"), 0, 0, 0, 0, 0, 0, 0, 0, 1000, QString(),
                                  false, QByteArray(2, '\1'), 2);
    write.setMaxPartSize(-4);
    PackageRequestReadData readBack;
    PackageRequestWriteData writeBack;
    EXPECT_FALSE(readBack.unPackageRequest(read.makePackageRequest()));
    EXPECT_FALSE(writeBack.unPackageRequest(write.makePackageRequest()));
}

TEST(TextForm, DataBytesFields)
{
    PackageRequestWriteData write(QStringLiteral("k"), 0, 0, 0, 0, 0, 0, 0, 0, 1000, QString(),
                                  false, QByteArray::fromHex("0102ff"), 3);
    QStringList fields = write.makePackageRequest().split(QLatin1Char(','));
    ASSERT_EQ(fields.size(), 20);
    EXPECT_EQ(fields.at(18), QStringLiteral("3"));
    EXPECT_EQ(fields.at(19), QStringLiteral("1/2/255"));
    // One, two and three digits at each edge.
    const QByteArray edges = QByteArray::fromHex("00090a636465c7fe");
    PackageRequestWriteData digits(QStringLiteral("k"), 0, 0, 0, 0, 0, 0, 0, 0, 1000, QString(), false, edges,
                                   edges.size());
    EXPECT_EQ(digits.makePackageRequest().split(QLatin1Char(',')).at(19), QStringLiteral("0/9/10/99/100/101/199/254"));
    PackageRequestWriteData back;
    ASSERT_TRUE(back.unPackageRequest(write.makePackageRequest()));
    EXPECT_EQ(back.data(), QByteArray::fromHex("0102ff"));
    EXPECT_EQ(back.getPartCount(), 1);

    PackageRequestWriteData none(QStringLiteral("k"), 0, 0, 0, 0, 0, 0, 0, 0, 1000, QString(),
                                 false, QByteArray(), 0);
    fields = none.makePackageRequest().split(QLatin1Char(','));
    EXPECT_TRUE(fields.at(19).isEmpty());
    EXPECT_FALSE(back.unPackageRequest(none.makePackageRequest())); // one empty part is not none

    PackageRequestReadData empty(QStringLiteral("k"), 0, 0, 0, 0, 0, 0, 0, 0, 1000, QString(), 0);
    fields = empty.makePackageReply().split(QLatin1Char(','));
    ASSERT_EQ(fields.size(), 21);
    EXPECT_TRUE(fields.at(20).isEmpty());
    PackageRequestReadData emptyBack;
    emptyBack.setData(QByteArray(2, '\1'));
    ASSERT_TRUE(emptyBack.unPackageReply(empty.makePackageReply()));
    EXPECT_TRUE(emptyBack.data().isEmpty());
}

// A write-data reply takes its length whatever its parts say: the data is that long and
// holds the bytes of the parts that fit, 0 after them. A read-data reply counts an empty
// bytes field as one empty part.
TEST(TextForm, AWriteDataReplyTakesItsLengthAndAnEmptyFieldIsOnePart)
{
    const QString head = QStringLiteral("7,k,0,0,0,0,0,0,0,0,0,1000,t,1,0,2048,0");
    const struct
    {
        const char *name;
        QString tail;
        QByteArray data;
    } rows[] = {
        {"fewer parts", QStringLiteral(",0,0,3,1/2"), QByteArray::fromHex("010200")},
        {"more parts", QStringLiteral(",0,0,2,1/2/3"), QByteArray::fromHex("0102")},
        {"an empty field", QStringLiteral(",0,0,2,"), QByteArray::fromHex("0000")},
        {"no data", QStringLiteral(",0,0,0,9"), QByteArray()},
    };
    for (const auto &row : rows) {
        PackageRequestWriteData back;
        back.setData(QByteArray(5, '\7'));
        ASSERT_TRUE(back.unPackageReply(head + row.tail)) << row.name;
        EXPECT_EQ(back.data().toHex(), row.data.toHex()) << row.name;
        EXPECT_EQ(back.getPackageDataLength(), row.data.size()) << row.name;
    }
    PackageRequestWriteData negative;
    negative.setData(QByteArray(5, '\7'));
    ASSERT_TRUE(negative.unPackageReply(head + QStringLiteral(",0,0,-3,1/2")));
    EXPECT_TRUE(negative.data().isEmpty());
    EXPECT_EQ(negative.getPackageDataLength(), -3);
    PackageRequestReadData read;
    ASSERT_TRUE(read.unPackageReply(head + QStringLiteral(",4,0,1,")));
    EXPECT_EQ(read.data(), QByteArray(1, '\0'));
    EXPECT_EQ(read.getReplyDataLength(), 1);
}

// A data bytes field that does not match its length refuses the text after the fields
// before it were taken; the data stay as they were.
TEST(TextForm, MismatchedDataBytesAreRefusedAfterTheFieldsBeforeThem)
{
    const QString head = QStringLiteral("7,k,0,0,0,0,0,0,0,0,0,1000,t,1,0,2048");
    struct Case
    {
        const char *name;
        std::function<std::unique_ptr<PackageBase>()> make;
        bool reply;
        QString text;
        int length;
    };
    const Case cases[] = {
        {"read data: 3 parts for 4 bytes", fresh<PackageRequestReadData>, true,
         head + QStringLiteral(",5,4,0,4,1/2/3"), 4},
        {"read data: negative length", fresh<PackageRequestReadData>, true, head + QStringLiteral(",5,4,0,-2,1/2"),
         -2},
        {"read data: data without a length", fresh<PackageRequestReadData>, true,
         head + QStringLiteral(",5,0,0,0,5"), 0},
        {"read data: an empty field is one part, not four", fresh<PackageRequestReadData>, true,
         head + QStringLiteral(",5,4,0,4,"), 4},
        {"write data request: 2 parts for 3 bytes", fresh<PackageRequestWriteData>, false,
         head + QStringLiteral(",0,0,3,1/2"), 3},
    };
    for (const Case &c : cases) {
        auto package = c.make();
        package->setTag(QStringLiteral("before"));
        package->setData(QByteArray(2, '\7'));
        EXPECT_FALSE(c.reply ? package->unPackageReply(c.text) : package->unPackageRequest(c.text)) << c.name;
        EXPECT_EQ(package->getTag(), QStringLiteral("t")) << c.name;
        EXPECT_EQ(package->getSerialNum(), 7u) << c.name;
        if (c.reply) {
            EXPECT_EQ(package->getAckCode(), 5u) << c.name;
        }
        const int length = c.reply ? static_cast<PackageRequestRead *>(package.get())->getReplyDataLength()
                                   : package->getPackageDataLength();
        EXPECT_EQ(length, c.length) << c.name;
        EXPECT_EQ(package->data(), QByteArray(2, '\7')) << c.name;
    }
}

// Too few fields, and a write-data reply or request announcing more bytes than any
// package holds (it would have gigabytes allocated, the request when written again), are
// refused before anything changes.
TEST(TextForm, RepliesWithoutTheirFieldsOrWithAnImpossibleLengthChangeNothing)
{
    const QString head = QStringLiteral("7,k,0,0,0,0,0,0,0,0,0,1000,t,1,0,2048,0");
    const struct
    {
        bool reply;
        QString text;
    } cases[] = {
        {true, head + QStringLiteral(",0,0,2000000000,1")},
        {true, head},
        {false, QStringLiteral("7,k,0,0,0,0,0,0,0,0,0,1000,t,1,0,2048,0,0,2121474254,1")},
    };
    for (const auto &c : cases) {
        PackageRequestWriteData package;
        package.setTag(QStringLiteral("before"));
        package.setSerialNum(99);
        EXPECT_FALSE(c.reply ? package.unPackageReply(c.text) : package.unPackageRequest(c.text))
            << qPrintable(c.text);
        EXPECT_EQ(package.getTag(), QStringLiteral("before"));
        EXPECT_EQ(package.getSerialNum(), 99u);
        EXPECT_EQ(package.getPackageDataLength(), 0);
        EXPECT_LT(package.MackPackageRequest().size(), 4096);
    }
}

TEST(TextForm, ReplyOfAReadRequestRestoresAckAndLength)
{
    PackageRequestReadFile file(QStringLiteral("k"), 0, 0, 0, 0, 0, 0x0E00, 0, 0, 1000, QString(),
                                1024, QStringLiteral("/tmp/g.bin"));
    file.setAckCode(4);
    const QStringList fields = file.makePackageReply().split(QLatin1Char(','));
    ASSERT_EQ(fields.size(), 20);
    EXPECT_EQ(fields.at(16), QStringLiteral("4"));
    EXPECT_EQ(fields.at(17), QStringLiteral("1024"));
    PackageRequestReadFile back;
    ASSERT_TRUE(back.unPackageReply(file.makePackageReply()));
    EXPECT_EQ(back.getAckCode(), 4u);
    EXPECT_EQ(back.getReplyDataLength(), 1024);
    EXPECT_EQ(back.fileNameWithPath(), QStringLiteral("/tmp/g.bin"));
    // The request reader keeps the kind's own client package type.
    ASSERT_TRUE(back.unPackageRequest(file.makePackageRequest()));
    EXPECT_EQ(back.getClientPackageType(), OrinEnum::ClientPackageType::file);
}

TEST(TextForm, EveryKindRoundTrips)
{
    for (const Kind &kind : kinds()) {
        SCOPED_TRACE(kind.name);
        auto original = kind.make();
        original->setSerialNum(4242);
        original->setCommResult(C::crcErr);
        const QString request = original->makePackageRequest();
        auto fromRequest = kind.empty();
        ASSERT_TRUE(fromRequest->unPackageRequest(request));
        EXPECT_EQ(fromRequest->makePackageRequest(), request);

        const QString reply = original->makePackageReply();
        auto fromReply = kind.empty();
        ASSERT_TRUE(fromReply->unPackageReply(reply));
        EXPECT_EQ(fromReply->makePackageReply(), reply);
        EXPECT_EQ(fromReply->getSerialNum(), 4242u);
        EXPECT_EQ(fromReply->getCommResult(), C::crcErr);
        EXPECT_EQ(fromReply->data(), original->data());
        EXPECT_EQ(fromReply->getDataLength(), original->getDataLength());
        // Cut anywhere before its last field, a text is refused.
        const int lastComma = reply.lastIndexOf(QLatin1Char(','));
        auto cut = kind.empty();
        EXPECT_FALSE(cut->unPackageReply(reply.left(lastComma)));
    }
}

TEST(TextForm, SpecialText)
{
    SpecialPackageRequest special(2, 600);
    special.setTimeout(5000);
    EXPECT_EQ(special.makePackageRequest(), QStringLiteral("2,5000,"));
    special.setAckCode(1);
    EXPECT_EQ(special.makePackageReply(), QStringLiteral("2,5000,,1"));

    SpecialPackageRequest back;
    ASSERT_TRUE(back.unPackageRequest(QStringLiteral("2,5000,")));
    EXPECT_EQ(back.id(), 2);
    EXPECT_EQ(back.getTimeout(), 5000);
    EXPECT_TRUE(back.strData().isEmpty());
    ASSERT_TRUE(back.unPackage(QStringLiteral("3,10,left,right")));
    EXPECT_EQ(back.strData(), QStringLiteral("left"));
    EXPECT_FALSE(back.unPackage(QStringLiteral("4,10")));
    EXPECT_EQ(back.id(), 3);
    EXPECT_FALSE(back.unPackageReply(special.makePackageReply()));
}

TEST(TextForm, CombinationTexts)
{
    PackageRequestReadData read(QStringLiteral("k"), 0, 0, 0, 0, 0, 0x1302, 0, 0, 1000, QString(), 4);
    PackageRequestWriteData write(QStringLiteral("k"), 0, 0, 0, 0, 0, 0x1302, 4, 0, 1000, QString(),
                                  false, QByteArray::fromHex("0102"), 2);
    const QString readItem = QStringLiteral("ReadData^") + read.makePackageRequest();
    const QString writeItem = QStringLiteral("writeData^") + write.makePackageRequest();

    struct Case
    {
        QString text;
        bool ok;
        int packages;
        const char *warning;
    };
    const Case cases[] = {
        {readItem + QLatin1Char('|') + writeItem, true, 2, nullptr},
        {readItem + QLatin1Char('|') + writeItem + QLatin1Char('|'), true, 2, nullptr},
        {readItem + QStringLiteral("|ReadMemData^") + read.makePackageRequest(), false, 1,
         "ReadMemData is not support !!!"},
        {QStringLiteral("readData^") + read.makePackageRequest(), false, 0,
         "Error package type of CMBPackages."},
        {readItem + QStringLiteral("|writeData"), false, 1, nullptr},
        {readItem + QStringLiteral("|writeData^1,2,3"), false, 1, nullptr},
    };
    for (const Case &c : cases) {
        MessageCapture capture;
        PackageRequestCombination combination(1000, QStringLiteral("k"));
        EXPECT_EQ(combination.unCombinationPackageRequest(c.text), c.ok) << qPrintable(c.text);
        const QList<PackageBase *> list = combination.packageList();
        EXPECT_EQ(list.size(), c.packages);
        if (c.warning) {
            EXPECT_TRUE(capture.saw(QLatin1String(c.warning)));
        }
        if (c.packages == 2) {
            EXPECT_NE(qobject_cast<PackageRequestReadData *>(list.at(0)), nullptr);
            auto *second = qobject_cast<PackageRequestWriteData *>(list.at(1));
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(second->data(), QByteArray::fromHex("0102"));
            EXPECT_EQ(second->getLowAddr(), 4);
        }
        qDeleteAll(list);
    }
}

TEST(TextForm, CombinationListChecks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString emptyFile = dir.filePath(QStringLiteral("empty.bin"));
    const QString fullFile = dir.filePath(QStringLiteral("full.bin"));
    QFile(emptyFile).open(QIODevice::WriteOnly);
    QFile full(fullFile);
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    full.write(QByteArray(16, 'x'));
    full.close();

    auto writeFileItem = [](const QString &path) {
        PackageRequestWriteFile file(QStringLiteral("k"), 0, 0, 0, 0, 0, 0x0E00, 0, 0, 1000,
                                     QString(), false, path, 0);
        return QStringLiteral("writeFile^") + file.makePackageRequest();
    };
    auto readItem = [](int length) {
        PackageRequestReadData read(QStringLiteral("k"), 0, 0, 0, 0, 0, 0x1302, 0, 0, 1000,
                                    QString(), length);
        return QStringLiteral("ReadData^") + read.makePackageRequest();
    };
    struct Case
    {
        QString text;
        bool ok;
        const char *warning;
    };
    const Case cases[] = {
        {QString(), false, "CMBPACKAGES size is 0."},
        {writeFileItem(dir.filePath(QStringLiteral("missing.bin"))), false, " file is not exist ."},
        {writeFileItem(emptyFile), false, " fileInfo is empty ."},
        {readItem(0), false, nullptr},
        {readItem(4) + QLatin1Char('|') + writeFileItem(fullFile), true, nullptr},
    };
    for (const Case &c : cases) {
        PackageRequestCombination combination(1000, QStringLiteral("k"));
        ASSERT_TRUE(combination.unCombinationPackageRequest(c.text));
        MessageCapture capture;
        EXPECT_EQ(combination.makeCombinationPackageRequest(), c.ok) << qPrintable(c.text);
        if (c.warning) {
            EXPECT_TRUE(capture.saw(QLatin1String(c.warning))) << c.warning;
        }
        qDeleteAll(combination.packageList());
    }
}

TEST(TextForm, ARequestTakesAnyReplyLengthAndAReplyNeedsItsBytes)
{
    // A 50-byte read request announcing 2^31-1 bytes: taken, the length is only a number.
    const QString huge = QStringLiteral("1,k,0,0,0,0,0,0,0,0,0,1000,t,1,0,2048,2147483647,0");
    ASSERT_EQ(huge.size(), 50);
    PackageRequestReadData read;
    ASSERT_TRUE(read.unPackageRequest(huge));
    EXPECT_EQ(read.getReplyDataLength(), 2147483647);
    EXPECT_EQ(read.getPartCount(), 1048576);
    // Its reply form holds only the bytes the package holds.
    EXPECT_LT(read.makePackageReply().size(), 200);

    // A reply with its length but no data (a failed read) has an empty bytes field, which
    // is one part and not four: it is refused.
    PackageRequestReadData failed(QStringLiteral("k"), 0, 0, 0, 0, 0, 0x1302, 0, 0, 1000, QString(), 4);
    failed.setCommResult(OrinEnum::CommResults::timeout);
    const QStringList fields = failed.makePackageReply().split(QLatin1Char(','));
    ASSERT_EQ(fields.size(), 21);
    EXPECT_EQ(fields.at(19), QStringLiteral("4"));
    EXPECT_TRUE(fields.at(20).isEmpty());
    PackageRequestReadData back;
    back.setData(QByteArray(4, '\7'));
    EXPECT_FALSE(back.unPackageReply(failed.makePackageReply()));
    EXPECT_EQ(back.data(), QByteArray(4, '\7'));
}
