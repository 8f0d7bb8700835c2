#include "vyproxypackage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using C = OrinEnum::CommResults;
using P = OrinEnum::PackageResults;

namespace {

struct Kind
{
    const char *name;
    std::function<std::unique_ptr<PackageBase>()> make;  // a filled package
    std::function<std::unique_ptr<PackageBase>()> empty; // what reads it back
};

const QString Key = QStringLiteral("dev/1");

std::vector<Kind> kinds()
{
    return {
        {"ReadData",
         [] {
             auto p = std::make_unique<PackageRequestReadData>(Key, 0xFE, 2, 1, 3, 0x0102, 0x1302,
                                                               0x0010, 0, 1500,
                                                               QStringLiteral("tag"), 4);
             p->setData(QByteArray::fromHex("a1b2c3d4"));
             return std::unique_ptr<PackageBase>(std::move(p));
         },
         [] { return std::unique_ptr<PackageBase>(std::make_unique<PackageRequestReadData>()); }},
        {"ReadFile",
         [] {
             return std::unique_ptr<PackageBase>(std::make_unique<PackageRequestReadFile>(
                 Key, 0xFE, 2, 1, 3, 7, 0x0E00, 0, 0, 1500, QStringLiteral("tag"), 1024,
                 QString(300, QLatin1Char('p'))));
         },
         [] { return std::unique_ptr<PackageBase>(std::make_unique<PackageRequestReadFile>()); }},
        {"ReadMemData",
         [] {
             return std::unique_ptr<PackageBase>(std::make_unique<PackageRequestReadMemData>(
                 Key, 0xFE, 2, 1, 3, 7, 0x0E00, 0, 0, 1500, QStringLiteral("tag"), 64, 8));
         },
         [] { return std::unique_ptr<PackageBase>(std::make_unique<PackageRequestReadMemData>()); }},
        {"WriteData",
         [] {
             return std::unique_ptr<PackageBase>(std::make_unique<PackageRequestWriteData>(
                 Key, 0xFE, 2, 1, 3, 7, 0x1302, 0x20, 0, 1500, QStringLiteral("tag"), true,
                 QByteArray::fromHex("0102ff"), 3));
         },
         [] { return std::unique_ptr<PackageBase>(std::make_unique<PackageRequestWriteData>()); }},
        {"WriteFile",
         [] {
             return std::unique_ptr<PackageBase>(std::make_unique<PackageRequestWriteFile>(
                 Key, 0xFE, 2, 1, 3, 7, 0x0E00, 0, 0, 1500, QStringLiteral("tag"), false,
                 QStringLiteral("/tmp/table.bin"), 512));
         },
         [] { return std::unique_ptr<PackageBase>(std::make_unique<PackageRequestWriteFile>()); }},
        {"WriteMemData",
         [] {
             return std::unique_ptr<PackageBase>(std::make_unique<PackageRequestWriteMemData>(
                 Key, 0xFE, 2, 1, 3, 7, 0x0E00, 0, 0, 1500, QStringLiteral("tag"), false, 8, 32));
         },
         [] { return std::unique_ptr<PackageBase>(std::make_unique<PackageRequestWriteMemData>()); }},
        {"Special",
         [] {
             return std::unique_ptr<PackageBase>(
                 std::make_unique<SpecialPackageRequest>(3, 5000, Key));
         },
         [] { return std::unique_ptr<PackageBase>(std::make_unique<SpecialPackageRequest>()); }},
    };
}

void setResults(PackageBase *p)
{
    p->setAckCode(0);
    p->setCommResult(C::timeout);
    p->setPackResult(P::sendError);
}

} // namespace

TEST(BinaryForm, RequestFormOfAReadDataRequest)
{
    PackageRequestReadData read(QStringLiteral("A1"), 0xFE, 0, 0, 0, 0, 0x1302, 0, 0, 1000,
                                QStringLiteral("t"), 16);
    read.setSerialNum(7);
    // flag, K, key, T, tag, timeout, serial, src, des, type, port, card, rw, reserved,
    // low, high | reply length, client type | reply length, no data
    const QByteArray expected = QByteArray::fromHex(
        "00" "0200" "4131" "0100" "74" "e8030000" "0700" "fe" "00" "00" "00" "0000" "00" "00"
        "0000" "0213" "10000000" "00" "10000000");
    EXPECT_EQ(read.MackPackageRequest().toHex(), expected.toHex());
    EXPECT_EQ(expected.size(), 35);

    PackageRequestReadData back;
    int consumed = 0;
    ASSERT_TRUE(back.UnPackageRequest(expected, 0, &consumed));
    EXPECT_EQ(consumed, 35);
    EXPECT_EQ(back.getDeviceKey(), QStringLiteral("A1"));
    EXPECT_EQ(back.getReplyDataLength(), 16);
    EXPECT_TRUE(back.data().isEmpty());
    EXPECT_EQ(back.registerAddress(), 0x13020000u);
}

TEST(BinaryForm, SerialKeepsItsLow16Bits)
{
    PackageRequestWriteData write(Key, 0, 0, 0, 0, 0, 0x1302, 0, 0, 1000, QString(), false,
                                  QByteArray(), 0);
    write.setSerialNum(70000);
    PackageRequestWriteData back;
    ASSERT_TRUE(back.UnPackageRequest(write.MackPackageRequest(), 0, nullptr));
    EXPECT_EQ(back.getSerialNum(), 4464u);
}

TEST(BinaryForm, ReplySizes)
{
    PackageRequestWriteData write(Key, 0, 0, 0, 0, 0, 0x1302, 0, 0, 1000, QStringLiteral("t"),
                                  false, QByteArray::fromHex("0102"), 2);
    EXPECT_EQ(write.MackPackageReply(false).size(), 6);

    PackageRequestReadData read(Key, 0, 0, 0, 0, 0, 0x1302, 0, 0, 1000, QString(), 16);
    read.setData(QByteArray::fromHex("010203"));
    const QByteArray shortReply = read.MackPackageReply(false);
    EXPECT_EQ(shortReply.size(), 6 + 4 + 3);

    // The full reply of a write carries its write part (2) and data part (4 + 2) inside the
    // request form and once more after the three result bytes.
    const QByteArray request = write.MackPackageRequest();
    const QByteArray full = write.MackPackageReply(true);
    const int common = 23 + Key.toUtf8().size() + 1;
    EXPECT_EQ(request.size(), common + 2 + 6);
    EXPECT_EQ(full.size(), request.size() + 3 + 2 + 6);
    EXPECT_EQ(full.at(0), 1);
    EXPECT_EQ(full.mid(1, request.size() - 1), request.mid(1));
    EXPECT_EQ(full.right(8), request.right(8));
}

TEST(BinaryForm, EveryKindRoundTripsInAllThreeForms)
{
    for (const Kind &kind : kinds()) {
        SCOPED_TRACE(kind.name);
        auto original = kind.make();
        original->setSerialNum(0x1234);
        setResults(original.get());

        const QByteArray request = original->MackPackageRequest();
        auto fromRequest = kind.empty();
        int consumed = 0;
        ASSERT_TRUE(fromRequest->UnPackageRequest(request, 0, &consumed));
        EXPECT_EQ(consumed, request.size());
        EXPECT_EQ(fromRequest->MackPackageRequest().toHex(), request.toHex());
        EXPECT_EQ(fromRequest->getDeviceKey(), Key);
        EXPECT_EQ(fromRequest->getTag(), original->getTag());
        EXPECT_EQ(fromRequest->getTimeout(), original->getTimeout());
        if (std::string(kind.name) != "WriteMemData") { // its form holds no length
            EXPECT_EQ(fromRequest->getDataLength(), original->getDataLength());
        }

        for (bool fullForm : {true, false}) {
            // Concatenated behind another buffer: the readers start where they are told.
            const QByteArray reply = QByteArray("xyz") + original->MackPackageReply(fullForm);
            auto back = kind.empty();
            bool full = !fullForm;
            ASSERT_TRUE(back->UnPackageReply(reply, 3, &consumed, &full));
            EXPECT_EQ(full, fullForm);
            EXPECT_EQ(consumed, reply.size() - 3);
            EXPECT_EQ(back->getSerialNum(), 0x1234u);
            EXPECT_EQ(back->getCommResult(), C::timeout);
            EXPECT_EQ(back->getPackResult(), P::sendError);
            if (fullForm || std::string(kind.name) == "ReadData") {
                EXPECT_EQ(back->data(), original->data());
            }
            EXPECT_EQ(back->MackPackageReply(fullForm).toHex(),
                      original->MackPackageReply(fullForm).toHex());
        }
    }
}

TEST(BinaryForm, TruncatedFormsAreRefused)
{
    for (const Kind &kind : kinds()) {
        SCOPED_TRACE(kind.name);
        auto original = kind.make();
        const QByteArray forms[] = {original->MackPackageRequest(), original->MackPackageReply(true),
                                    original->MackPackageReply(false)};
        for (int f = 0; f < 3; ++f) {
            // Skip the one cut the request form cannot tell apart: a read-data request that
            // ends right after its length announces data it does not carry.
            const int dataCut = forms[f].size() - original->data().size();
            for (int cut = 0; cut < forms[f].size(); ++cut) {
                if (f == 0 && std::string(kind.name) == "ReadData" && cut == dataCut)
                    continue;
                const QByteArray shortened = forms[f].left(cut);
                auto back = kind.empty();
                int consumed = -1;
                bool full = false;
                const bool ok = f == 0 ? back->UnPackageRequest(shortened, 0, &consumed)
                                       : back->UnPackageReply(shortened, 0, &consumed, &full);
                EXPECT_FALSE(ok) << "form " << f << " cut at " << cut;
            }
        }
    }
}

TEST(BinaryForm, LengthsBeyondTheBufferAreRefused)
{
    PackageRequestReadData read(Key, 0, 0, 0, 0, 0, 0x1302, 0, 0, 1000, QString(), 4);
    read.setData(QByteArray::fromHex("01020304"));
    QByteArray reply = read.MackPackageReply(false);
    // Announce two billion bytes in the data count after the 6 result bytes.
    PackageBase::SetBytesFromInt(&reply, 6, 4, 2000000000, nullptr);
    PackageRequestReadData back;
    EXPECT_FALSE(back.UnPackageReply(reply, 0, nullptr, nullptr));

    QByteArray request = read.MackPackageRequest();
    PackageBase::SetBytesFromInt(&request, 1, 2, 0xFFFF, nullptr); // key length
    EXPECT_FALSE(back.UnPackageRequest(request, 0, nullptr));
    EXPECT_FALSE(back.UnPackageRequest(request, -5, nullptr));
    EXPECT_FALSE(back.UnPackageReply(QByteArray(), 0, nullptr, nullptr));
}

TEST(BinaryForm, ARequestEndingAfterALengthBeyondOneReplyIsRefused)
{
    // flag, K, key "A1", T, no tag, timeout, serial, src, des, type, port, card, rw,
    // reserved, low, high | 2^31-1, client type | 2^31-1 and nothing after it.
    const QByteArray huge = QByteArray::fromHex(
        "00" "0200" "4131" "0000" "e8030000" "0700" "fe" "00" "00" "00" "0000" "00" "00"
        "0000" "0213" "ffffff7f" "00" "ffffff7f");
    ASSERT_EQ(huge.size(), 34);
    PackageRequestReadData read;
    EXPECT_FALSE(read.UnPackageRequest(huge, 0, nullptr));
    // Whatever the refused read left behind, the writers build only the bytes held.
    EXPECT_LT(read.makePackageReply().size(), 200);
    EXPECT_LT(read.MackPackageReply(true).size(), 200);

    QByteArray atLimit = huge;
    PackageBase::SetBytesFromInt(&atLimit, 30, 4, PackageBase::MaxDataLength, nullptr);
    ASSERT_TRUE(read.UnPackageRequest(atLimit, 0, nullptr));
    EXPECT_EQ(read.getReplyDataLength(), PackageBase::MaxDataLength);
    EXPECT_TRUE(read.data().isEmpty());
    EXPECT_LT(read.makePackageReply().size(), 200);
}

TEST(BinaryForm, AReplyWithItsLengthButNoDataDoesNotReadBack)
{
    // Ending right after its length, it cannot be told apart from a reply cut off in
    // transit; nor does the text form take it, whose empty bytes field is one byte.
    PackageRequestReadData failed(Key, 0, 0, 0, 0, 0, 0x1302, 0, 0, 1000, QString(), 4);
    failed.setCommResult(C::timeout);
    const QByteArray reply = failed.MackPackageReply(false);
    EXPECT_EQ(reply.size(), 6 + 4);
    PackageRequestReadData back;
    EXPECT_FALSE(back.UnPackageReply(reply, 0, nullptr, nullptr));
    PackageRequestReadData text;
    EXPECT_FALSE(text.unPackageReply(failed.makePackageReply()));
}
