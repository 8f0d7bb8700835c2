#include "updateserverui.h"

bool ST_UIDeviceInfo::operator==(const ST_UIDeviceInfo &other) const
{
    return name == other.name && value == other.value && cascades == other.cascades;
}

void updateServerUI::setServerStub(std::weak_ptr<ZelServerStub> stub)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stub = std::move(stub);
}

void updateServerUI::updateUIDeviceData()
{
}

bool updateServerUI::compareUIInfoMap(const std::map<std::string, ST_UIDeviceInfo> &first,
                                      const std::map<std::string, ST_UIDeviceInfo> &second)
{
    if (first.size() != second.size())
        return false;
    for (const auto &entry : first) {
        const auto other = second.find(entry.first);
        if (other == second.end() || !(other->second == entry.second))
            return false;
    }
    return true;
}
