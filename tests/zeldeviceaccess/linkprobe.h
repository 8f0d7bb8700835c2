#pragma once

#include "devicebase.h"

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

// What a link's consumer and owner see, for the link tests: the consumer takes every
// buffered byte on the link's thread as the server core does; the owner counts the
// offline notices.
namespace linkprobe {

class Consumer final : public ReadDeviceData_CallBacker
{
public:
    explicit Consumer(int result = 0)
        : m_result(result)
    {
    }
    void attach(DeviceBase *link) { m_link = link; }
    int onReceiveDeviceData() override
    {
        std::string bytes;
        const uint64_t n = m_link->read(bytes, 0, m_link->m_nRecvDataLen);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bytes += bytes.substr(0, n);
        ++m_calls;
        m_changed.notify_all();
        return m_result;
    }
    // Waits until at least count bytes arrived.
    std::string waitFor(std::size_t count, int timeoutMs = 3000)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_bytes.size() >= count; });
        return m_bytes;
    }
    std::string bytes() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_bytes;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bytes.clear();
    }

private:
    DeviceBase *m_link = nullptr;
    int m_result;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_bytes;
    int m_calls = 0;
};

class Owner : public DeviceController_CallBacker
{
public:
    void onDeviceOffline(const std::string &linkPortDesc, INTER_ST::emLinkType linkType) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_count;
        m_desc = linkPortDesc;
        m_type = linkType;
        m_changed.notify_all();
    }
    int waitForNotices(int count, int timeoutMs = 3000)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_count >= count; });
        return m_count;
    }
    int count() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_count;
    }
    std::string desc() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_desc;
    }
    INTER_ST::emLinkType type() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_type;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_count = 0;
    std::string m_desc;
    INTER_ST::emLinkType m_type = INTER_ST::LinkType_Unknown;
};

inline std::string hex(const std::string &text)
{
    std::istringstream in(text);
    std::string out;
    std::string pair;
    while (in >> pair)
        out.push_back(static_cast<char>(std::stoi(pair, nullptr, 16)));
    return out;
}

// Milliseconds of CPU the whole process spends while `wallMs` pass: a thread that
// spins shows up as about wallMs.
inline double cpuMsDuring(int wallMs)
{
    timespec a{};
    timespec b{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &a);
    std::this_thread::sleep_for(std::chrono::milliseconds(wallMs));
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &b);
    return (b.tv_sec - a.tv_sec) * 1000.0 + (b.tv_nsec - a.tv_nsec) / 1e6;
}

// The golden read request (4 bytes at 0x13020000, label 1) and the serial probe.
inline const std::string kReadFrame = hex("55 AA 00 01 00 00 00 00 00 00 00 00 00 00 02 13 04 00 6F 55");
inline const std::string kProbeFrame = hex("55 AA 00 13 FE 00 00 00 00 00 00 00 02 00 00 00 02 00 6A 56");

} // namespace linkprobe
