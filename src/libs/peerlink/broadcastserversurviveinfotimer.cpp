#include "broadcastserversurviveinfotimer.h"

#include "hlhtnotifiertool.h"
#include "zellog.h"

BroadcastServerSurviveInfoTimer::BroadcastServerSurviveInfoTimer(std::weak_ptr<HLHTNotifierTool> notifier,
                                                                 uint64_t periodMs)
    : PeriodicWorker(kInitialPeriodMs), m_notifier(std::move(notifier)), m_setting(periodMs)
{
}

BroadcastServerSurviveInfoTimer::~BroadcastServerSurviveInfoTimer()
{
    int joinable = 0;
    stop(joinable);
}

bool BroadcastServerSurviveInfoTimer::init()
{
    start(m_setting);
    ZEL_LOG_INFO("BroadcastServerSurviveInfoTimer init ok!");
    return true;
}

void BroadcastServerSurviveInfoTimer::unInit()
{
    ZEL_LOG_INFO("BroadcastServerSurviveInfoTimer unInit begin...");
    int joinable = 0;
    if (stop(joinable))
        ZEL_LOG_DEBUG("BroadcastServerSurviveInfoTimer Thread runningStatus:%d ", joinable);
    ZEL_LOG_INFO("BroadcastServerSurviveInfoTimer unInit end!");
}

void BroadcastServerSurviveInfoTimer::subRun()
{
    if (auto notifier = m_notifier.lock())
        notifier->send_localServerSurvivalInfo();
}

void BroadcastServerSurviveInfoTimer::onThreadExit()
{
    ZEL_LOG_INFO("BroadcastServerSurviveInfoTimer thread exit!");
}
