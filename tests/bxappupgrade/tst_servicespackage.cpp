/*
 * Loads the service's JSON description into a ServicesPackage, saves it to a file and loads it
 * again, then tries an answer with parts missing. The serializer works on bytes or on a path,
 * depending on the type of its first argument, and fills nested objects and lists along the way.
 */
#include "servicespackage.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace AppUpgrade;

TEST(ServicesPackage, TheDescriptionAnswerFillsThePackageAndItsFileList)
{
    const QByteArray answer = R"({"productType":"FW","productModel":"X7","productVersion":"2.0.1",
        "md5":"0cc175b9c0f1b6a831c399e269772661","size":"1024",
        "downloadAddress":"http://127.0.0.1:8080/pkg/fw.zip",
        "upgradeDescription":{"zh":"中文","en":"English","jp":"Other"},
        "annexesDescription":{"version":"3","filelist":[
            {"FileName":"a.bin","FilePath":"fpga","FileMD5":"aa","FileSize":"10"},
            {"FileName":"b.bin","FilePath":"","FileMD5":"bb","FileSize":"20"}]}})";
    Bx::Serialize::JsonSerializer json;
    json.setAttribute(32);
    ServicesPackage pkg;
    ASSERT_TRUE(json.load(answer, &pkg, QString()));
    EXPECT_EQ(pkg.productVersion, "2.0.1");
    EXPECT_EQ(pkg.downloadAddress, "http://127.0.0.1:8080/pkg/fw.zip");
    EXPECT_EQ(pkg.upgradeDescription.zh, QString::fromUtf8("中文"));
    EXPECT_EQ(pkg.upgradeDescription.jp, "Other");
    EXPECT_EQ(pkg.annexesDescription.version, "3");
    ASSERT_EQ(pkg.annexesDescription.filelist.size(), 2);
    // The identity is made of MD5, path and name. The size isn't in it, so two entries that differ
    // in size alone count as the same file.
    EXPECT_EQ(pkg.annexesDescription.filelist[0].identity(), "MD5:aa,FilePath:fpga,FileName:a.bin");

    // The local copy reads back the same.
    QTemporaryDir dir;
    const QString path = dir.filePath("package.json");
    ASSERT_TRUE(json.save(path, &pkg, QString()));
    ServicesPackage back;
    ASSERT_TRUE(json.load(path, &back, QString()));
    // Comparing the serialized forms covers the nested parts without naming each field.
    EXPECT_EQ(back.serialize(32), pkg.serialize(32));
    EXPECT_EQ(back.annexesDescription.filelist[1].FileSize, "20");
}

TEST(ServicesPackage, AnAnswerWithoutItsPartsLeavesThemEmpty)
{
    Bx::Serialize::JsonSerializer json;
    json.setAttribute(32);
    ServicesPackage pkg;
    // filelist is a string here, not a list. The load still succeeds and the list stays empty.
    ASSERT_TRUE(json.load(QByteArray(R"({"productVersion":"1","annexesDescription":{"filelist":"x"}})"), &pkg,
                          QString()));
    EXPECT_TRUE(pkg.downloadAddress.isEmpty());
    EXPECT_TRUE(pkg.annexesDescription.filelist.isEmpty());
    EXPECT_TRUE(pkg.upgradeDescription.en.isEmpty());
}
