// Signal group numbers of combined inputs: one owner each, numbers read from a
// project reserved. A process of its own, so the pool starts empty.
#include <combinedevicedata.h>

#include <QList>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

using namespace StateModel;

TEST(CombinePool, NumbersHaveOneOwnerEach)
{
    auto first = std::make_unique<CombineSourceData>();
    auto second = std::make_unique<CombineSourceData>();
    auto third = std::make_unique<CombineSourceData>();
    EXPECT_EQ(first->getSignalGroupNo(), 1);
    EXPECT_EQ(second->getSignalGroupNo(), 2);
    EXPECT_EQ(third->getSignalGroupNo(), 3);

    // Copies carry the number; it stays taken while any of them lives.
    QList<CombineSourceData> copies{*second, *second};
    second.reset();
    EXPECT_EQ(CombineSourceData().getSignalGroupNo(), 4);
    EXPECT_TRUE(CombineSourceData::isSignalGroupNoUsed(2));
    copies.clear();
    EXPECT_FALSE(CombineSourceData::isSignalGroupNoUsed(2));
    CombineSourceData reused;
    EXPECT_EQ(reused.getSignalGroupNo(), 2);

    // Assignment drops the target's own number and shares the source's.
    CombineSourceData target;
    const int targetNumber = target.getSignalGroupNo();
    target = *first;
    EXPECT_EQ(target.getSignalGroupNo(), 1);
    EXPECT_FALSE(CombineSourceData::isSignalGroupNoUsed(targetNumber));

    // A number read from a project file is reserved.
    CombineSourceData loaded;
    loaded.setProperty("signalGroupNo", 40);
    EXPECT_TRUE(CombineSourceData::isSignalGroupNoUsed(40));
    EXPECT_EQ(loaded.getSignalGroupNo(), 40);
}

TEST(CombinePool, FullPoolGivesMinusOne)
{
    std::vector<std::unique_ptr<CombineSourceData>> held;
    for (int i = 0; i < 400; ++i)
        held.push_back(std::make_unique<CombineSourceData>());
    EXPECT_EQ(held.back()->getSignalGroupNo(), -1);
    EXPECT_EQ(CombineSourceData::createSignalGroupNo(), -1);
    held.clear();
    EXPECT_EQ(CombineSourceData::createSignalGroupNo(), 1);
}
