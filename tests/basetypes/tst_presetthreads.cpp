// The preset resolution list is built once even when the first calls race.
#include "orincurrencycommonforlumeo.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

TEST(PresetResolutions, ConcurrentFirstCalls)
{
    std::vector<std::thread> threads;
    std::vector<int> widths(8, 0);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&widths, i] { widths[i] = OrinCurrencyCommonForLumeo::getResolutionByType(10, 0).width; });
    for (auto &t : threads)
        t.join();
    for (int w : widths)
        EXPECT_EQ(w, 1920);
}
