#pragma once

#include <string>
#include <vector>

namespace devicebooktest {

// Two network namespaces joined by a veth link, made by the test and removed again:
// the server side "S" (10.231.7.1/24) and the device side "D" (10.231.7.2/24).
// Nothing outside them is touched. Threads enter a side with enter().
class NetnsPair
{
public:
    static constexpr const char *kServerIp = "10.231.7.1";
    static constexpr const char *kDeviceIp = "10.231.7.2";
    static constexpr const char *kMask = "255.255.255.0";

    NetnsPair();
    ~NetnsPair();
    NetnsPair(const NetnsPair &) = delete;
    NetnsPair &operator=(const NetnsPair &) = delete;

    bool ok() const { return m_ok; }
    const std::string &error() const { return m_error; }
    // Moves the calling thread into one side; threads it starts afterwards stay there.
    bool enterServerSide() const { return enter(m_server); }
    bool enterDeviceSide() const { return enter(m_device); }

private:
    static bool enter(const std::string &name);
    bool run(const std::vector<std::string> &arguments);

    std::string m_server;
    std::string m_device;
    bool m_ok = false;
    std::string m_error;
};

} // namespace devicebooktest
