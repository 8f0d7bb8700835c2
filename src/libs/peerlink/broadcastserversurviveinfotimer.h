#pragma once

#include "internal/periodicworker.h"
#include "peerlink_global.h"

#include <cstdint>
#include <memory>

class HLHTNotifierTool;

// Makes this server known to the others: at start and then once every period it has
// the notifier broadcast the survive message on every card. Owned by PeerLink_Stub;
// init() and unInit() alternate on the module's controlling thread.
class PEERLINK_EXPORT BroadcastServerSurviveInfoTimer : public PeriodicWorker
{
public:
    static constexpr uint64_t kInitialPeriodMs = 10000;

    // period: the broadcast interval taken at each init().
    BroadcastServerSurviveInfoTimer(std::weak_ptr<HLHTNotifierTool> notifier, uint64_t periodMs);
    ~BroadcastServerSurviveInfoTimer() override;

    bool init();
    void unInit();
    void subRun() override;

private:
    void onThreadExit() override;

    std::weak_ptr<HLHTNotifierTool> m_notifier;
    const uint64_t m_setting;
};
