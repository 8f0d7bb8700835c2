#include "packagebase.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using C = OrinEnum::CommResults;
using P = OrinEnum::PackageResults;

TEST(PackageBase, SuccessNeedsCommOkPackageOkAndAckZero)
{
    struct Case
    {
        C comm;
        P pack;
        uint ack;
        bool success;
    };
    const Case cases[] = {
        {C::ok, P::ok, 0, true},
        {C::ok, P::ok, 5, false},
        {C::ok, P::ok, 255, false},
        {C::ok, P::sendError, 0, false},
        {C::timeout, P::ok, 0, false},
        {C::pending, P::ok, 0, false},
        {C::forcedCancel, P::timeOut, 0, false},
    };
    for (const Case &c : cases) {
        PackageBase package;
        package.setCommResult(c.comm);
        package.setPackResult(c.pack);
        package.setAckCode(c.ack);
        EXPECT_EQ(package.isPackageSuccess(), c.success)
            << int(c.comm) << " " << int(c.pack) << " " << c.ack;
    }
    EXPECT_TRUE(PackageBase().isPackageSuccess());
}

TEST(PackageBase, CommResultTextsBothWays)
{
    const std::pair<int, const char *> rows[] = {
        {0, "pending"}, {1, "ok"},      {2, "crcErr"},  {3, "lengthErr"},
        {4, "portErr"}, {5, "timeout"}, {6, "codeErr"}, {7, "forcedCancel"},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(PackageBase::GetCommResultsToStr(C(row.first)), QLatin1String(row.second));
        EXPECT_EQ(int(PackageBase::GetCommResults(QLatin1String(row.second))), row.first);
    }
    const std::pair<const char *, int> lookups[] = {
        {"OK", 6}, {"", 6}, {"forceCancel", 6}, {"timeOut", 6}, {"forcedCancel", 7}};
    for (const auto &lookup : lookups)
        EXPECT_EQ(int(PackageBase::GetCommResults(QLatin1String(lookup.first))), lookup.second)
            << lookup.first;
    EXPECT_TRUE(PackageBase::GetCommResultsToStr(C(8)).isEmpty());
}

TEST(PackageBase, PackageResultTextsBothWays)
{
    const std::pair<int, const char *> rows[] = {
        {0, "ok"},
        {1, "fileErr"},
        {2, "memErr"},
        {3, "fileDeleteErr"},
        {4, "directoryCreateErr"},
        {5, "invalidPort"},
        {6, "parseFailure"},
        {7, "messageDisconnect"},
        {8, "forceCancel"},
        {9, "sendError"},
        {10, "parsePackAddrFailure"},
        {245, "failure"},
        {246, "disConnect"},
        {247, "fileNoExist"},
        {248, "fileReadFailure"},
        {249, "fileCreatFailure"},
        {250, "fileWriteFailure"},
        {251, "deviceSpaceNoEnough"},
        {252, "cancelWait"},
        {253, "cancel"},
        {254, "abort"},
        {255, "timeOut"},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(PackageBase::GetPackageResultsToStr(P(row.first)), QLatin1String(row.second));
        EXPECT_EQ(int(PackageBase::GetPackageResultsStr(QLatin1String(row.second))), row.first);
    }
    EXPECT_EQ(int(PackageBase::GetPackageResultsStr(QStringLiteral("forcedCancel"))), 245);
    EXPECT_EQ(int(PackageBase::GetPackageResultsStr(QStringLiteral("timeout"))), 245);
    EXPECT_TRUE(PackageBase::GetPackageResultsToStr(P(11)).isEmpty());
    EXPECT_TRUE(PackageBase::GetPackageResultsToStr(P(244)).isEmpty());
}

TEST(PackageBase, SetBytesFromIntWritesLittleEndianAndMayGrowByOneByte)
{
    struct Case
    {
        int size;
        int start;
        int count;
        int value;
        bool ok;
        QByteArray after;
    };
    const Case cases[] = {
        {5, 4, 2, 0x1234, true, QByteArray::fromHex("000000003412")},
        {4, 4, 2, 0x1234, false, QByteArray::fromHex("00000000")},
        {4, 0, 4, -2, true, QByteArray::fromHex("feffffff")},
        {0, 0, 1, 0x1ff, true, QByteArray::fromHex("ff")},
        {2, 0, 0, 7, false, QByteArray::fromHex("0000")},
        {6, 0, 6, 0x04030201, true, QByteArray::fromHex("010203040102")},
    };
    for (const Case &c : cases) {
        QByteArray array(c.size, '\0');
        int end = -1;
        EXPECT_EQ(PackageBase::SetBytesFromInt(&array, c.start, c.count, c.value, &end), c.ok)
            << c.size << " " << c.start << " " << c.count;
        EXPECT_EQ(end, c.start + c.count);
        EXPECT_EQ(array.toHex(), c.after.toHex());
    }
}

TEST(PackageBase, GetVauleFromBytesReadsLittleEndian)
{
    struct Case
    {
        QByteArray bytes;
        int start;
        int count;
        int value;
        int end; // -1: left unchanged
    };
    const Case cases[] = {
        {QByteArray::fromHex("3412"), 0, 2, 0x1234, 2},
        {QByteArray::fromHex("ffffffff"), 0, 4, -1, 4},
        {QByteArray::fromHex("00c8"), 1, 1, 200, 2},
        {QByteArray::fromHex("3412"), 3, 1, 0, -1},
        {QByteArray::fromHex("3412"), 1, 2, 0, -1},
        {QByteArray::fromHex("3412"), 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        int end = -1;
        EXPECT_EQ(PackageBase::GetVauleFromBytes(c.bytes, c.start, c.count, &end), c.value);
        EXPECT_EQ(end, c.end);
    }
}

TEST(PackageBase, ArrayCopyChecksTheSourceAndGrowsTheDestination)
{
    const QByteArray source = QByteArray::fromHex("0102030405");
    QByteArray dest = QByteArray::fromHex("aa");
    EXPECT_TRUE(PackageBase::ArrayCopy(source, 5, &dest, 0, 0));
    EXPECT_FALSE(PackageBase::ArrayCopy(source, 6, &dest, 0, 0));
    EXPECT_FALSE(PackageBase::ArrayCopy(source, 3, &dest, 0, 3));
    EXPECT_EQ(dest.toHex(), QByteArray("aa"));
    EXPECT_TRUE(PackageBase::ArrayCopy(source, 2, &dest, 1, 3));
    EXPECT_EQ(dest.toHex(), QByteArray("aa030405"));

    // The gap before a copy past the end reads zero, not what the buffer held before.
    QByteArray grown(16, char(0xEE));
    grown.resize(1);
    EXPECT_TRUE(PackageBase::ArrayCopy(source, 0, &grown, 4, 2));
    EXPECT_EQ(grown.toHex(), QByteArray("ee0000000102"));
}

TEST(PackageBase, FieldsKeepTheirWidths)
{
    PackageBase package;
    package.setScanBoardAddr(0x12345);
    package.setScrAddr(0x1FE);
    EXPECT_EQ(package.getScanBoardAddr(), 0x2345);
    EXPECT_EQ(package.getScrAddr(), 0xFE);
    package.setHighAddr(0x1302);
    package.setLowAddr(0x0010);
    EXPECT_EQ(package.registerAddress(), 0x13020010u);
}

TEST(PackageBase, DefaultsOfTheFullConstructor)
{
    PackageBase package(QStringLiteral("dev"), 0, 0xFE, 1, 0, 2, 3, 0x1302, 0x10,
                        OrinEnum::ReadWriteCode::write, 0, 500, QStringLiteral("t"), C::ok, true);
    EXPECT_EQ(package.getTagProto(), QStringLiteral("3rd-proto"));
    EXPECT_EQ(package.getMaxPartSize(), 2048);
    EXPECT_EQ(package.getTimeout(), 500);
    EXPECT_EQ(PackageBase().getTimeout(), 3);
    EXPECT_NE(package.getSerialNum(), 0u);
}

TEST(PackageBase, CopiesKeepEverythingButTheConnectionKey)
{
    int token = 0;
    PackageBase original(QStringLiteral("dev"), 0, 0xFE, 0, 0, 0, 0, 0x1302, 0,
                         OrinEnum::ReadWriteCode::read, 0, 1000, QStringLiteral("tag"), C::ok,
                         true);
    original.setUserToken(&token);
    original.setServerConnectionKey(QStringLiteral("127.0.0.1_15200"));

    PackageBase copy(original);
    EXPECT_EQ(copy.getSerialNum(), original.getSerialNum());
    EXPECT_EQ(copy.getTag(), QStringLiteral("tag"));
    EXPECT_EQ(copy.getUserToken(), &token);
    EXPECT_TRUE(copy.getSeverConnectionKey().isEmpty());

    PackageBase target;
    target.setServerConnectionKey(QStringLiteral("other"));
    target = original;
    EXPECT_EQ(target.getSerialNum(), original.getSerialNum());
    EXPECT_EQ(target.getSeverConnectionKey(), QStringLiteral("other"));
    const PackageBase &same = target;
    target = same;
    EXPECT_EQ(target.getTag(), QStringLiteral("tag"));

    EXPECT_TRUE(PackageBase() < original);
}

TEST(PackageBase, ClearDisconnectsBeforeDeleting)
{
    PackageBase::clear(nullptr);
    auto *package = new PackageBase;
    int calls = 0;
    QObject receiver;
    QObject::connect(package, &PackageBase::CompleteRequestEvent, &receiver,
                     [&calls](void *, PackageBase *) { ++calls; });
    QObject::connect(package, &QObject::destroyed, &receiver, [&calls] { calls += 100; });
    PackageBase::clear(package);
    EXPECT_EQ(calls, 100); // destroyed, and no completion slot ran
}
