#pragma once

#include "zelservercore_global.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class ZelServerStub;

struct ZELSERVERCORE_EXPORT ST_UIDeviceCascadeInfo
{
    std::string text;
    bool operator==(const ST_UIDeviceCascadeInfo &other) const { return text == other.text; }
};

struct ZELSERVERCORE_EXPORT ST_UIDeviceInfo
{
    std::string name;
    int value = 0;
    std::vector<ST_UIDeviceCascadeInfo> cascades;
    bool operator==(const ST_UIDeviceInfo &other) const;
};

// The point where the core announces that its device list changed, for a server-side
// device view. No such view exists in this system: the announcement does nothing.
// Held by the discovery core through a shared pointer; callable from any thread.
class ZELSERVERCORE_EXPORT updateServerUI
{
public:
    void setServerStub(std::weak_ptr<ZelServerStub> stub);
    void updateUIDeviceData();
    static bool compareUIInfoMap(const std::map<std::string, ST_UIDeviceInfo> &first,
                                 const std::map<std::string, ST_UIDeviceInfo> &second);

private:
    std::mutex m_mutex;
    std::map<std::string, ST_UIDeviceInfo> m_oldInfo;
    std::map<std::string, ST_UIDeviceInfo> m_newInfo;
    std::weak_ptr<ZelServerStub> m_stub;
};
