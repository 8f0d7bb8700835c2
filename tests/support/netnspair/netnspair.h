#pragma once

#include <functional>
#include <string>
#include <vector>

namespace LumeoTest {

// Two network namespaces joined by a veth link, made by the test and removed again:
// the server side (10.231.9.1/24) and the device side (10.231.9.2/24), each with its
// loopback up. Nothing outside them is touched. A thread enters a side with enter*();
// the threads and processes it starts afterwards stay there.
class NetnsPair
{
public:
    static constexpr const char *kServerIp = "10.231.9.1";
    static constexpr const char *kDeviceIp = "10.231.9.2";

    NetnsPair();
    ~NetnsPair();
    NetnsPair(const NetnsPair &) = delete;
    NetnsPair &operator=(const NetnsPair &) = delete;

    bool ok() const { return m_ok; }
    const std::string &error() const { return m_error; }
    bool enterServerSide() const { return enter(m_server); }
    bool enterDeviceSide() const { return enter(m_device); }
    // Runs `work` on a thread of its own inside a side and waits for it; false when the
    // side could not be entered (then `work` does not run).
    bool runInServerSide(const std::function<void()> &work) const { return runIn(m_server, work); }
    bool runInDeviceSide(const std::function<void()> &work) const { return runIn(m_device, work); }

private:
    static bool enter(const std::string &name);
    static bool runIn(const std::string &name, const std::function<void()> &work);
    bool run(const std::vector<std::string> &arguments);

    std::string m_server;
    std::string m_device;
    bool m_ok = false;
    std::string m_error;
};

} // namespace LumeoTest
