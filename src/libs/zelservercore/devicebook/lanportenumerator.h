#pragma once

#include "zelservercore_global.h"

#include "localnetcardinfo.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

class LanPortEnumeratorBroadcaster;
class PollWaiter;

// LAN discovery: every poll interval one discovery datagram per local IPv4 card, the
// devices that answer reported as LAN link ports; the cards that came and went are
// handed to the interconnection (through the discovery core), with a pause after new
// cards so other servers' broadcasts arrive before devices are reported.
// One per process through instance() (never destroyed); tests may make their own. The
// poll thread runs the cycles; removeDevPortFromEnumerator and clearAllOldLanEnumPorts
// come from the discovery core's threads, init/unInit from the server start and stop.
// Lock order: the card mutex and the list mutex are never held together; the list
// mutex before a broadcaster's port-set mutex.
class ZELSERVERCORE_EXPORT LanPortEnumerator
{
public:
    LanPortEnumerator();
    ~LanPortEnumerator();
    LanPortEnumerator(const LanPortEnumerator &) = delete;
    LanPortEnumerator &operator=(const LanPortEnumerator &) = delete;

    static LanPortEnumerator *instance();

    bool init();
    void unInit();
    void removeDevPortFromEnumerator(const std::string &port);
    void clearAllOldLanEnumPorts();
    // One cycle; true when a broadcaster was added.
    bool findChangeLanPortList();
    std::vector<std::string> broadcasterCards();

private:
    struct finder_t
    {
        explicit finder_t(const std::string &ip) : m_ip(ip) {}
        bool operator()(const std::shared_ptr<LanPortEnumeratorBroadcaster> &broadcaster) const;
        std::string m_ip;
    };

    void findLanDeviceThreadFunc();
    void findChangeNetCard_HLHT(const std::vector<LocalNetCardInfo> &cards);
    void clearCustomUdpList();
    void printLog();

    std::atomic<bool> m_stop{false};
    std::mutex m_listMutex;
    std::list<std::shared_ptr<LanPortEnumeratorBroadcaster>> customUdpList;
    std::atomic<uint64_t> m_pollIntervalMs{6000};
    std::unique_ptr<PollWaiter> m_pollWaiter;
    std::mutex m_threadMutex;
    std::thread m_thread;
    std::mutex m_cardMutex;
    std::set<std::string> netCardIpSet;
    std::unique_ptr<PollWaiter> m_cardWaiter;
    std::atomic<uint64_t> m_cardWaitMs{7000};
};
