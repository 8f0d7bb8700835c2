#pragma once

#include "zelservercore_global.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// Brings up the server's RPC listener at start: its thread asks the client intake to
// start the endpoint at once and again every 1000 ms until that succeeds, then ends.
// Process-wide; init and unInit come from the core's start and stop.
class ZELSERVERCORE_EXPORT CheckThriftConnection
{
public:
    static constexpr int kRetryIntervalMs = 1000;

    static CheckThriftConnection *instance();
    bool init();
    void unInit();
    void initThriftListen();
    bool isListening() const;
    // Whether init() started the thread and unInit() has not joined it yet.
    bool isStarted() const;

private:
    CheckThriftConnection() = default;
    void run();

    mutable std::mutex m_mutex;
    std::condition_variable m_cond;
    bool m_exit = false;
    bool m_listenOk = false;
    std::thread m_thread;
};
