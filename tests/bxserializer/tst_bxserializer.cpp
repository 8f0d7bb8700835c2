#include <serializetoxml.h>

#include <gtest/gtest.h>

#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QFont>
#include <QRect>
#include <QTemporaryDir>

class Record : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool Flag MEMBER flag)
    Q_PROPERTY(qint8 Small MEMBER small)
    Q_PROPERTY(qint16 Short MEMBER shortValue)
    Q_PROPERTY(quint32 Address MEMBER address)
    Q_PROPERTY(int Number MEMBER number)
    Q_PROPERTY(double Version MEMBER version)
    Q_PROPERTY(float Ratio MEMBER ratio)
    Q_PROPERTY(QString Text MEMBER text)
    Q_PROPERTY(QString RawBytes MEMBER rawBytes)
    Q_PROPERTY(QByteArray Data MEMBER data)
    Q_PROPERTY(QDateTime When MEMBER when)
    Q_PROPERTY(QColor Colour MEMBER colour)
    Q_PROPERTY(QFont Font MEMBER font)
    Q_PROPERTY(QRect Area MEMBER area)
    Q_PROPERTY(QList<bool> Bits MEMBER bits)
    Q_PROPERTY(Rotation Turn MEMBER turn)

public:
    enum Rotation { Turn0, Turn90, Turn180 };
    Q_ENUM(Rotation)

    bool flag = false;
    qint8 small = 0;
    qint16 shortValue = 0;
    quint32 address = 0;
    int number = 0;
    double version = 0;
    float ratio = 0;
    QString text;
    QString rawBytes;
    QByteArray data;
    QDateTime when;
    QColor colour;
    QFont font;
    QRect area;
    QList<bool> bits;
    Rotation turn = Turn0;
};

namespace {

Bx::Serializer::ObjectFactory factory()
{
    Bx::Serializer::ObjectFactory f;
    f.registerType<Record>(QStringLiteral("Record"));
    f.registerType<Record>(QStringLiteral("Record")); // twice is harmless
    f.registerType<QObject>(QStringLiteral("Group"));
    return f;
}

QString rawByteString()
{
    QString s;
    for (int b : {0x00, 0xFF, 0x01, 0x1F, 0xD800, 0xFFFE, 0x61})
        s.append(QChar(ushort(b)));
    return s;
}

void fill(Record &r)
{
    r.flag = true;
    r.small = -7;
    r.shortValue = -32000;
    r.address = 0xC0A80101u;
    r.number = -123456;
    r.version = 2.4;
    r.ratio = 0.1f;
    r.text = QStringLiteral("Lobby <\"&'> 中文\n\ttab");
    r.rawBytes = rawByteString();
    r.data = QByteArray("\x00\xFF\x10", 3);
    r.when = QDateTime(QDate(2026, 12, 27), QTime(7, 8, 9, 123), Qt::UTC);
    r.colour = QColor(16, 32, 48, 200);
    r.font = QFont(QStringLiteral("DejaVu Sans"), 22, QFont::Bold);
    r.area = QRect(-5, 6, 1920, 1080);
    r.bits = {true, false, true, true};
    r.turn = Record::Turn180;
}

void expectEqual(const Record &a, const Record &b)
{
    EXPECT_EQ(a.flag, b.flag);
    EXPECT_EQ(a.small, b.small);
    EXPECT_EQ(a.shortValue, b.shortValue);
    EXPECT_EQ(a.address, b.address);
    EXPECT_EQ(a.number, b.number);
    EXPECT_EQ(a.version, b.version);
    EXPECT_EQ(a.ratio, b.ratio);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.rawBytes, b.rawBytes);
    EXPECT_EQ(a.data, b.data);
    EXPECT_EQ(a.when, b.when);
    EXPECT_EQ(a.colour, b.colour);
    EXPECT_EQ(a.font, b.font);
    EXPECT_EQ(a.area, b.area);
    EXPECT_EQ(a.bits, b.bits);
    EXPECT_EQ(a.turn, b.turn);
}

} // namespace

TEST(BxSerializer, EveryPropertyTypeAndTheTreeComeBackFromTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("project.xml"));

    QObject root;
    root.setObjectName(QStringLiteral("ProjectInfo"));
    auto *group = new QObject(&root);
    group->setObjectName(QStringLiteral("Group"));
    auto *first = new Record;
    fill(*first);
    first->setObjectName(QStringLiteral("Record"));
    first->setParent(group);
    auto *second = new Record; // unnamed: written under its class name
    second->number = 2;
    second->setParent(group);
    auto *marker = new QObject(&root);
    marker->setObjectName(QStringLiteral("Group"));
    marker->setProperty("currentPresetIndex", 3);

    Bx::SerializeToXML writer;
    ASSERT_TRUE(writer.saveXml(&root, path, {}, false, true));

    QObject loaded;
    Bx::SerializeToXML reader;
    ASSERT_TRUE(reader.loadXml(&loaded, path, factory()));
    ASSERT_EQ(loaded.children().size(), 2);
    QObject *g = loaded.children().at(0);
    EXPECT_EQ(g->objectName(), QStringLiteral("Group"));
    ASSERT_EQ(g->children().size(), 2);
    auto *r1 = qobject_cast<Record *>(g->children().at(0));
    auto *r2 = qobject_cast<Record *>(g->children().at(1));
    ASSERT_TRUE(r1 && r2);
    expectEqual(*first, *r1);
    EXPECT_EQ(r2->objectName(), QStringLiteral("Record"));
    EXPECT_EQ(r2->number, 2);
    EXPECT_EQ(loaded.children().at(1)->property("currentPresetIndex").toInt(), 3);

    // Saved again, the tree gives the same file.
    QObject again;
    ASSERT_TRUE(Bx::SerializeToXML().fromXml(&again, writer.toXml(&loaded, {}, false, true), factory()));
    again.setObjectName(QStringLiteral("ProjectInfo"));
    loaded.setObjectName(QStringLiteral("ProjectInfo"));
    EXPECT_EQ(writer.toXml(&again, {}, false, true), writer.toXml(&loaded, {}, false, true));
}

TEST(BxSerializer, WrittenSyntaxIsOneElementPerObjectWithAttributes)
{
    QObject root;
    root.setObjectName(QStringLiteral("Root"));
    auto *r = new Record;
    r->setParent(&root);
    r->number = 5;
    r->rawBytes = QString(QChar(ushort(0)));
    r->setProperty("dyn", 7);
    const QString xml = QString::fromUtf8(Bx::SerializeToXML().toXml(&root, {QStringLiteral("Font")}, true, false));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Root><Record Flag=\"false\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("Number=\"5\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("RawBytes=\"base64:AAA=\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("Turn=\"Turn0\"")));
    EXPECT_FALSE(xml.contains(QStringLiteral("Font=")));
    EXPECT_FALSE(xml.contains(QStringLiteral("dyn=")));
}

namespace Space {
class Inner : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Value MEMBER value)
public:
    int value = 0;
};
} // namespace Space

TEST(BxSerializer, ClassNamesAndOddObjectNamesAreKeptAsKeys)
{
    QObject root;
    auto *inner = new Space::Inner;
    inner->value = 11;
    inner->setParent(&root);
    auto *odd = new QObject(&root);
    odd->setObjectName(QStringLiteral("has space.dot"));
    const QByteArray xml = Bx::SerializeToXML().toXml(&root, {}, true, false);
    EXPECT_TRUE(xml.contains("<Space.Inner Value=\"11\"/>")) << xml.constData();
    EXPECT_TRUE(xml.contains("<Object bx.key=\"has space.dot\"/>")) << xml.constData();

    Bx::Serializer::ObjectFactory f;
    f.registerType<Space::Inner>(QStringLiteral("Space::Inner"));
    f.registerType<QObject>(QStringLiteral("has space.dot"));
    QObject loaded;
    ASSERT_TRUE(Bx::SerializeToXML().fromXml(&loaded, xml, f));
    ASSERT_EQ(loaded.children().size(), 2);
    auto *back = qobject_cast<Space::Inner *>(loaded.children().at(0));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->objectName(), QStringLiteral("Space::Inner"));
    EXPECT_EQ(back->value, 11);
    EXPECT_EQ(loaded.children().at(1)->objectName(), QStringLiteral("has space.dot"));
}

TEST(BxSerializer, UnknownElementsAreSkippedWithTheirSubtree)
{
    const QByteArray xml = "<Root><Mystery><Record Number=\"9\"/></Mystery>"
                           "<Record Number=\"4\" Flag=\"maybe\" Extra=\"x\"/></Root>";
    QObject root;
    ASSERT_TRUE(Bx::SerializeToXML().fromXml(&root, xml, factory()));
    ASSERT_EQ(root.children().size(), 1);
    auto *r = qobject_cast<Record *>(root.children().at(0));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->number, 4);
    EXPECT_FALSE(r->flag); // unparsable value keeps its default
    EXPECT_EQ(r->property("Extra").toString(), QStringLiteral("x"));
}

TEST(BxSerializer, MalformedOrHostileInputLeavesTheRootUntouched)
{
    QByteArray deep;
    for (int i = 0; i < Bx::SerializeToXML::MaxDepth + 1; ++i)
        deep += "<Group>";
    const struct {
        const char *what;
        QByteArray xml;
    } cases[] = {
        {"empty", ""},
        {"not xml", "garbage"},
        {"truncated", "<Root><Record Number=\"1\"/>"},
        {"two roots", "<Root/><Root/>"},
        {"entity declaration", "<!DOCTYPE r [<!ENTITY a \"aaaa\">]><Root a=\"&a;\"/>"},
        {"too deep", deep},
        {"bad base64 key", "<Root><Object bx.key=\"base64:@@\"/></Root>"},
    };
    for (const auto &c : cases) {
        QObject root;
        root.setProperty("before", 1);
        Bx::SerializeToXML reader;
        EXPECT_FALSE(reader.fromXml(&root, c.xml, factory())) << c.what;
        EXPECT_FALSE(reader.errorString().isEmpty()) << c.what;
        EXPECT_TRUE(root.children().isEmpty()) << c.what;
    }
    QObject root;
    EXPECT_FALSE(Bx::SerializeToXML().loadXml(&root, QStringLiteral("/nonexistent/x.xml"), factory()));
}

TEST(BxSerializer, AFailedSaveLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.xml"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    QObject root;
    Bx::SerializeToXML writer;
    EXPECT_FALSE(writer.saveXml(&root, dir.filePath(QStringLiteral("missing/p.xml")), {}, false, true));
    EXPECT_FALSE(writer.saveXml(nullptr, path, {}, false, true));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
}

#include "tst_bxserializer.moc"
