#include "logcapture.h"
#include "zelspdlog.h"
#include "stopwaitflag.h"
#include "zel_tools.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

long threadCpuMicroseconds()
{
    struct rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_utime.tv_sec * 1000000L + usage.ru_utime.tv_usec + usage.ru_stime.tv_sec * 1000000L +
           usage.ru_stime.tv_usec;
}

class Waits : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string ini = m_home.writeFile(
            "z.ini", "[LogCFG]\nLogName=w\nLogPath=l\nIsPrintScreen=false\nLogLevel=DEBUG\n");
        ASSERT_TRUE(ZelSpdLog::getLoger()->initAppLogConfig(ini, "waits", "waits.log", "c"));
    }
    void TearDown() override { ZelSpdLog::releaseApplicationLog(); }

    logcapture::TempHome m_home;
};

} // namespace

TEST_F(Waits, FlagSetByAnotherThreadEndsTheWaitEarlyWithoutSpinning)
{
    StopWaitFlag flag;
    std::thread setter([&flag] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        flag.set();
    });
    const long cpuBefore = threadCpuMicroseconds();
    const auto start = Clock::now();
    EXPECT_TRUE(ZEL_TOOLS::waitTimeOut(10000, flag));
    const auto waited = Clock::now() - start;
    const long cpu = threadCpuMicroseconds() - cpuBefore;
    setter.join();
    EXPECT_GE(waited, std::chrono::milliseconds(250));
    EXPECT_LT(waited, std::chrono::milliseconds(5000));
    // A spinning wait would burn about the whole 300 ms on this thread.
    EXPECT_LT(cpu, 50000) << "microseconds of CPU while waiting";

    bool logged = false;
    for (const std::string &line : logcapture::logLines())
        logged |= line.find("bStopWait is true, stop the wait!,nInterValTmp:") != std::string::npos &&
                  line.find(", nTimeOutms:10000" + std::string(60, '=')) != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(Waits, TimeOutAndAlreadySetFlag)
{
    StopWaitFlag flag;
    const auto start = Clock::now();
    EXPECT_FALSE(ZEL_TOOLS::waitTimeOut(0, flag));
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(100));

    const long cpuBefore = threadCpuMicroseconds();
    EXPECT_FALSE(ZEL_TOOLS::waitTimeOut(200, flag));
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(200));
    EXPECT_LT(threadCpuMicroseconds() - cpuBefore, 50000);

    flag.set();
    EXPECT_TRUE(ZEL_TOOLS::waitTimeOut(0, flag));
    EXPECT_TRUE(ZEL_TOOLS::waitTimeOut(5000, flag));
    flag.reset();
    EXPECT_FALSE(flag.isSet());

    int timeOuts = 0;
    int alreadySet = 0;
    for (const std::string &line : logcapture::logLines()) {
        timeOuts += line.find("[INFO ]") != std::string::npos &&
                    line.find("time out,stop the wait!,nInterValTmp:") != std::string::npos;
        alreadySet += line.find("bStopWait is true, stop the wait!,nInterValTmp:0, nTimeOutms:") != std::string::npos;
    }
    EXPECT_EQ(timeOuts, 2);
    EXPECT_EQ(alreadySet, 2);
}

TEST(ThreadIdText, OneFormForTheSameThreadAndDistinctForOthers)
{
    const std::string here = ZEL_TOOLS::getCurrentThreadIdOfString();
    EXPECT_EQ(here, ZEL_TOOLS::getThreadIdOfString(std::this_thread::get_id()));
    std::string there;
    std::thread other([&there] { there = ZEL_TOOLS::getCurrentThreadIdOfString(); });
    const std::string otherSeen = ZEL_TOOLS::getThreadIdOfString(other.get_id());
    other.join();
    EXPECT_EQ(there, otherSeen);
    EXPECT_NE(there, here);
    EXPECT_FALSE(here.empty());
}
