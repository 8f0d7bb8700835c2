#pragma once

#include "zelservercore_global.h"

#include "portlistcycle.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

class IFtdiApi;
class PollWaiter;

// One FT232 port as its enumerator records it.
struct ZELSERVERCORE_EXPORT ST_COMInfo
{
    std::string comName;
    uint64_t baudRate = 1048576;
    bool operator<(const ST_COMInfo &other) const;
};

// Serial device files of USB-to-serial bridges: the names in the configured folder
// ("SerialDeviceFolder") that match the configured pattern ("SerialDeviceNamePattern").
class ZELSERVERCORE_EXPORT CommonComPortEnumerator
{
public:
    void enumCurAllComPorts(std::set<std::string> &ports);
};

// FT232 adapters by serial number, named "cu.usbserail-" + serial number.
class ZELSERVERCORE_EXPORT FT232RQComPortEnumerator
{
public:
    static constexpr const char *kPortPrefix = "cu.usbserail-";
    static constexpr std::size_t kMaxAdapters = 255;

    // Null: the real adapter calls.
    explicit FT232RQComPortEnumerator(std::shared_ptr<IFtdiApi> api = nullptr);
    static FT232RQComPortEnumerator *instance();
    static void destroyInstance();

    void enumCurAllComPorts(std::set<std::string> &ports);
    bool isExsit(const std::string &name);

private:
    std::shared_ptr<IFtdiApi> m_api;
    std::mutex m_mutex;
    std::set<ST_COMInfo> m_comInfos;
};

// The serial-port enumerator: every poll interval it lists serial device files and FT232
// adapters and reports the ports that came and went (link type 2).
// One per process through instance() (never destroyed); tests may make their own. The
// poll thread reports; removeDevPortFromEnumerator comes from the discovery core's
// threads; init/unInit from the server start and stop.
class ZELSERVERCORE_EXPORT ComDeviceEnumerator
{
public:
    explicit ComDeviceEnumerator(std::shared_ptr<IFtdiApi> ftdi = nullptr);
    ~ComDeviceEnumerator();
    ComDeviceEnumerator(const ComDeviceEnumerator &) = delete;
    ComDeviceEnumerator &operator=(const ComDeviceEnumerator &) = delete;

    static ComDeviceEnumerator *instance();

    bool init();
    void unInit();
    void removeDevPortFromEnumerator(const std::string &port);
    // One listing and report cycle (the poll thread's work).
    void findChangeComPortList();
    std::set<std::string> knownPorts() const { return m_cycle.known(); }

private:
    void findComDeviceThreadFunc();
    void printLog();

    std::atomic<uint64_t> m_pollIntervalMs{7000};
    std::unique_ptr<PollWaiter> m_waiter;
    PortListCycle m_cycle{INTER_ST::LinkType_COM};
    std::mutex m_threadMutex;
    std::thread m_thread;
    CommonComPortEnumerator m_common;
    FT232RQComPortEnumerator m_ft232;
};
