// The serial counter is process-wide: CTest runs each test of this executable in a
// fresh process, so every test sees the counter as the library loaded it.
#include "packagebase.h"
#include "packagerequestcombination.h"
#include "packagerequestreaddata.h"
#include "specialpackagerequest.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

TEST(SerialSequence, FirstDrawIsTwoAndDrawsFollowEachOther)
{
    EXPECT_EQ(PackageBase::makeSerialNum(), 2u);
    EXPECT_EQ(PackageBase::makeSerialNum(), 3u);
    PackageRequestReadData first(QStringLiteral("dev"), 0xFE, 0, 0, 0, 0, 0x1302, 0, 0, 1000,
                                 QString(), 4);
    PackageRequestReadData second(QStringLiteral("dev"), 0xFE, 0, 0, 0, 0, 0x1302, 0, 0, 1000,
                                  QString(), 4);
    EXPECT_EQ(first.getSerialNum(), 4u);
    EXPECT_EQ(second.getSerialNum(), 5u);
    SpecialPackageRequest special(5, 60000);
    EXPECT_EQ(special.getSerialNum(), 6u);
    PackageRequestCombination combination(1000, QStringLiteral("dev"));
    EXPECT_EQ(combination.getSerialNum(), 7u);
}

TEST(SerialSequence, DefaultPackagesDrawNoSerial)
{
    PackageBase package;
    PackageRequestReadData read;
    EXPECT_EQ(package.getSerialNum(), 0u);
    EXPECT_EQ(read.getSerialNum(), 0u);
    EXPECT_EQ(PackageBase::makeSerialNum(), 2u);
}

TEST(SerialSequence, WrapsToOneAfterTenMillion)
{
    PackageBase::SERIALNUM = 9999999;
    EXPECT_EQ(PackageBase::makeSerialNum(), 10000000u);
    EXPECT_EQ(PackageBase::makeSerialNum(), 1u);
    EXPECT_EQ(PackageBase::makeSerialNum(), 2u);
}

TEST(SerialSequence, EightThreadsNeverDrawTheSameSerial)
{
    constexpr int threads = 8;
    constexpr int draws = 20000;
    // Start close to the wrap so the threads also race across it.
    PackageBase::SERIALNUM = 10000000 - threads * draws / 2;
    std::vector<std::vector<quint64>> drawn(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&drawn, t] {
            drawn[t].reserve(draws);
            for (int i = 0; i < draws; ++i)
                drawn[t].push_back(PackageBase::makeSerialNum());
        });
    }
    for (std::thread &worker : workers)
        worker.join();
    std::set<quint64> all;
    for (const auto &list : drawn) {
        for (quint64 serial : list) {
            EXPECT_GE(serial, 1u);
            EXPECT_LE(serial, 10000000u);
            all.insert(serial);
        }
    }
    EXPECT_EQ(all.size(), size_t(threads * draws));
}
