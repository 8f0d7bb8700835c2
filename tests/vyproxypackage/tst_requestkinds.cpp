#include "vyproxypackage.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using C = OrinEnum::CommResults;
using T = OrinEnum::ClientPackageType;
using RW = OrinEnum::ReadWriteCode;

namespace {

const QString Key = QStringLiteral("192.168.0.10:5200");

std::unique_ptr<PackageBase> makeKind(int kind, uchar reserved)
{
    switch (kind) {
    case 0:
        return std::make_unique<PackageRequestReadData>(Key, 0xFE, 1, 0, 2, 3, 0x1302, 0, reserved,
                                                        1000, QString(), C::ok, 16);
    case 1:
        return std::make_unique<PackageRequestReadFile>(Key, 0xFE, 1, 0, 2, 3, 0x0E00, 0, reserved,
                                                        1000, QString(), C::ok, 1024,
                                                        QStringLiteral("/tmp/g.bin"));
    case 2:
        return std::make_unique<PackageRequestReadMemData>(Key, 0xFE, 1, 0, 2, 3, 0x0E00, 0,
                                                           reserved, 1000, QString(), C::ok, 64, 8);
    case 3:
        return std::make_unique<PackageRequestWriteData>(Key, 0xFE, 1, 0, 2, 3, 0x1302, 0, reserved,
                                                         1000, QString(), C::ok, false,
                                                         QByteArray(4, '\1'), 4);
    case 4:
        return std::make_unique<PackageRequestWriteFile>(Key, 0xFE, 1, 0, 2, 3, 0x0E00, 0, reserved,
                                                         1000, QString(), C::ok, false,
                                                         QStringLiteral("/nonexistent/x"), 0);
    case 5:
        return std::make_unique<PackageRequestWriteMemData>(Key, 0xFE, 1, 0, 2, 3, 0x0E00, 0,
                                                            reserved, 1000, QString(), C::ok,
                                                            false, 8, 32);
    default:
        return std::make_unique<PackageRequestWriteIP>(Key, 0xFE, 1, 0, 2, 3, 0x1302, 0, reserved,
                                                       1000, QString(), C::ok, false,
                                                       QByteArray(4, '\1'), 4);
    }
}

} // namespace

TEST(RequestKinds, EachKindCarriesItsCodesAndTagProto)
{
    struct Row
    {
        int kind;
        RW code;
        T type;
        int dataLength;
    };
    // Write kinds report their own client package type also through PackageBase.
    const Row rows[] = {
        {0, RW::read, T::data, 16},   {1, RW::read, T::file, 1024},  {2, RW::read, T::memory, 64},
        {3, RW::write, T::data, 4},   {4, RW::write, T::file, 0},    {5, RW::write, T::memory, 32},
        {6, RW::write, T::data, 4},
    };
    for (const Row &row : rows) {
        for (uchar reserved : {uchar(48), uchar(0), uchar(49)}) {
            auto package = makeKind(row.kind, reserved);
            SCOPED_TRACE(row.kind);
            EXPECT_EQ(package->getReadWriteCode(), row.code);
            EXPECT_EQ(package->getClientPackageType(), row.type);
            EXPECT_EQ(package->getDataLength(), row.dataLength);
            EXPECT_EQ(package->getTagProto(), reserved == 48 ? QStringLiteral("3rdQuill-proto")
                                                             : QStringLiteral("3rd-proto"));
            EXPECT_EQ(package->getAckCode(), 0u);
            EXPECT_EQ(package->getDeviceKey(), Key);
            EXPECT_EQ(package->registerAddress(), row.kind == 0 || row.kind == 3 || row.kind == 6
                                                      ? 0x13020000u
                                                      : 0x0E000000u);
            if (auto *write = dynamic_cast<PackageRequestWrite *>(package.get())) {
                EXPECT_EQ(write->getClientPackageType(), row.type);
            }
        }
    }
}

TEST(RequestKinds, DataLengthRules)
{
    PackageRequestReadData read(Key, 0, 0, 0, 0, 0, 0x1302, 0, 0, 1000, QString(),
                                QByteArray(4, '\7'), 16);
    EXPECT_EQ(read.getDataLength(), 16);
    EXPECT_EQ(read.data(), QByteArray(4, '\7'));

    PackageRequestWriteData three(Key, 0, 0, 0, 0, 0, 0x1302, 0, 0, 1000, QString(), false,
                                  QByteArray::fromHex("0102030405"), 3);
    EXPECT_EQ(three.data(), QByteArray::fromHex("010203"));
    EXPECT_EQ(three.getDataLength(), 3);
    three.setData(QByteArray::fromHex("09"));
    EXPECT_EQ(three.getPackageDataLength(), 3);

    PackageRequestWriteData none(Key, 0, 0, 0, 0, 0, 0x1302, 0, 0, 1000, QString(), false,
                                 QByteArray::fromHex("0102030405"), 0);
    EXPECT_TRUE(none.data().isEmpty());
    EXPECT_EQ(none.getDataLength(), 0);

    // A completed read reports the length it actually received.
    read.setData(QByteArray(3, '\0'));
    EXPECT_EQ(read.getReplyDataLength(), 3);
}

TEST(RequestKinds, WriteFileLengthIsTheFileSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("table.bin"));
    PackageRequestWriteFile write(Key, 0, 0, 0, 0, 0, 0x0E00, 0, 0, 1000, QString(), false, path,
                                  0);
    EXPECT_EQ(write.getDataLength(), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1024, 'x'));
    file.close();
    EXPECT_EQ(write.getDataLength(), 1024);
}

TEST(RequestKinds, CopiesOfReadAndWriteDataKeepTheirContent)
{
    PackageRequestReadData read(Key, 0xFE, 0, 0, 0, 0, 0x1302, 0, 0, 1000, QStringLiteral("t"),
                                QByteArray::fromHex("0a0b"), 16);
    read.setServerConnectionKey(QStringLiteral("127.0.0.1_15200"));
    const PackageRequestReadData copy(read);
    EXPECT_EQ(copy.getSerialNum(), read.getSerialNum());
    EXPECT_EQ(copy.getReplyDataLength(), 16);
    EXPECT_EQ(copy.data(), QByteArray::fromHex("0a0b"));
    EXPECT_TRUE(copy.getSeverConnectionKey().isEmpty());

    PackageRequestReadData assigned;
    assigned = read;
    EXPECT_EQ(assigned.getSerialNum(), read.getSerialNum());
    EXPECT_EQ(assigned.getReplyDataLength(), 16);

    PackageRequestWriteIP ip(Key, 0, 0, 0, 0, 0, 0x1302, 0, 0, 1000, QString(), true,
                             QByteArray::fromHex("c0a8"), 2);
    ip.setIPAddress(QStringLiteral("10.0.0.2"));
    const PackageRequestWriteIP ipCopy(ip);
    EXPECT_EQ(ipCopy.getIPAddress(), QStringLiteral("10.0.0.2"));
    EXPECT_EQ(ipCopy.data(), QByteArray::fromHex("c0a8"));
    EXPECT_TRUE(ipCopy.bBroadcast());
    EXPECT_EQ(ipCopy.getPackageDataLength(), 2);
}

TEST(RequestKinds, SpecialRequestDefaults)
{
    const SpecialPackageRequest plain;
    EXPECT_EQ(plain.specialFlagEndTimeOut(), 3600000);
    EXPECT_FALSE(plain.getEnabledSpecialPackForAllPort());
    EXPECT_EQ(plain.getDataLength(), 0);

    const SpecialPackageRequest first(5, 60000, Key);
    const SpecialPackageRequest second(5, 60000);
    EXPECT_EQ(first.id(), 5);
    EXPECT_EQ(first.specialFlagEndTimeOut(), 60000);
    EXPECT_EQ(first.getTimeout(), 0);
    EXPECT_EQ(first.getDeviceKey(), Key);
    EXPECT_EQ(second.getSerialNum(), first.getSerialNum() + 1);
}

TEST(RequestKinds, CombinationNeverOwnsItsPackages)
{
    auto *read = new PackageRequestReadData(Key, 0, 0, 0, 0, 0, 0x1302, 0, 0, 1000, QString(), 4);
    auto *write = new PackageRequestWriteData(Key, 0, 0, 0, 0, 0, 0x1302, 0, 0, 1000, QString(),
                                              false, QByteArray(2, '\0'), 2);
    bool readAlive = true;
    QObject::connect(read, &QObject::destroyed, [&readAlive] { readAlive = false; });
    {
        PackageRequestCombination combination(2000, Key);
        ASSERT_TRUE(combination.unCombinationPackageRequest(QString())); // empty list
        EXPECT_TRUE(combination.packageList().isEmpty());
        PackageRequestCombination filled(2000, Key);
        // The list can only be filled from text; build a copy holding two known packages.
        const QString text = QStringLiteral("ReadData^") + read->makePackageRequest()
            + QStringLiteral("|writeData^") + write->makePackageRequest();
        ASSERT_TRUE(filled.unCombinationPackageRequest(text));
        const PackageRequestCombination copy(filled);
        EXPECT_EQ(copy.packageList(), filled.packageList());
        EXPECT_EQ(copy.getSerialNum(), filled.getSerialNum());
        EXPECT_EQ(copy.getTimeout(), 2000);
        QList<PackageBase *> list = filled.packageList();
        list.clear();
        EXPECT_EQ(filled.packageList().size(), 2);
        qDeleteAll(filled.packageList());
    }
    EXPECT_TRUE(readAlive);
    delete read;
    delete write;
}
