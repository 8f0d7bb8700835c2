#include "serializable.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Bx::Serialize;

namespace {

class FileRecord : public Serializable
{
    Q_GADGET
    Q_PROPERTY(QString fileName MEMBER fileName)
    Q_PROPERTY(QString md5 MEMBER md5)
    Q_PROPERTY(qint64 size MEMBER size)
public:
    using Serializable::Serializable;
    const QMetaObject *metaObject() const override { return &staticMetaObject; }
    Serializable *clone() const override { return new FileRecord(*this); }
    QString fileName;
    QString md5;
    qint64 size = 0;
};

class PackageRecord : public Serializable
{
    Q_GADGET
    Q_PROPERTY(QString version MEMBER version)
    Q_PROPERTY(int tag MEMBER tag)
    Q_PROPERTY(bool force MEMBER force)
public:
    using Serializable::Serializable;
    const QMetaObject *metaObject() const override { return &staticMetaObject; }
    Serializable *clone() const override { return new PackageRecord(*this); }

    QVariantMap serializeInternal(Attribute a) const override
    {
        QVariantMap map = Serializable::serializeInternal(a);
        map.insert("main", packObjByAttribute(main.serialize(a)));
        QList<QVariant> list;
        for (const FileRecord &f : files)
            list << f.serialize(a);
        map.insert("files", packListByAttribute(list, "FileRecord"));
        return map;
    }
    void deserializeInternal(const QVariantMap &map, Attribute a) override
    {
        Serializable::deserializeInternal(map, a);
        main.deserialize(unpackObjByAttribute(map.value("main")), a);
        files.clear();
        for (const QVariant &v : unpackListByAttribute(map.value("files"), "FileRecord")) {
            FileRecord f;
            f.deserialize(unpackObjByAttribute(v), a);
            files << f;
        }
    }

    QString version;
    int tag = 0;
    bool force = false;
    FileRecord main;
    QList<FileRecord> files;
};

} // namespace

TEST(JsonSerializer, AServiceAnswerFillsTheRecordAndItsListsAndComesBackTheSame)
{
    const QByteArray answer = R"({"version":"4.2.0","tag":3,"force":true,"unknown":1,
        "main":{"fileName":"pkg.zip","md5":"ab12","size":4096},
        "files":[{"fileName":"a.bin","size":1},{"fileName":"b.bin","size":2}]})";
    JsonSerializer json;
    json.setAttribute(PlainJson);
    PackageRecord rec;
    ASSERT_TRUE(json.load(answer, &rec, QString()));
    EXPECT_EQ(rec.version, "4.2.0");
    EXPECT_EQ(rec.tag, 3);
    EXPECT_TRUE(rec.force);
    EXPECT_EQ(rec.main.fileName, "pkg.zip");
    EXPECT_EQ(rec.main.size, 4096);
    ASSERT_EQ(rec.files.size(), 2);
    EXPECT_EQ(rec.files[1].fileName, "b.bin");

    QTemporaryDir dir;
    const QString path = dir.filePath("package.json");
    ASSERT_TRUE(json.save(path, &rec, QString()));
    PackageRecord back;
    ASSERT_TRUE(json.load(path, &back, QString()));
    EXPECT_EQ(back.serialize(PlainJson), rec.serialize(PlainJson));
}

TEST(JsonSerializer, BadAnswersLeaveTheRecordAsItWas)
{
    JsonSerializer json;
    json.setAttribute(PlainJson);
    for (const QByteArray &bad : {QByteArray("{\"version\":"), QByteArray("[1,2]"), QByteArray(""),
                                  QByteArray("<html>502</html>")}) {
        PackageRecord rec;
        rec.version = "kept";
        EXPECT_FALSE(json.load(bad, &rec, QString())) << bad.constData();
        EXPECT_EQ(rec.version, "kept");
    }
    // Wrong types and a list that is no list are skipped field by field.
    PackageRecord rec;
    rec.tag = 7;
    ASSERT_TRUE(json.load(QByteArray(R"({"tag":{"x":1},"files":"none","main":[1]})"), &rec, QString()));
    EXPECT_EQ(rec.tag, 7);
    EXPECT_TRUE(rec.files.isEmpty());
}

#include "tst_jsonserializer.moc"
