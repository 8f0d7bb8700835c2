#include "portlistcycle.h"

#include "portevents.h"
#include "zellog.h"

PortListCycle::PortListCycle(INTER_ST::emLinkType linkType) : m_linkType(linkType)
{
}

void PortListCycle::run(const std::set<std::string> &current)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (const std::string &port : current) {
        if (m_known.count(port))
            continue;
        if (m_linkType == INTER_ST::LinkType_USB)
            ZEL_LOG_INFO("add a new usb devPort-strLinkPortDesc:%s!", port.c_str());
        else
            ZEL_LOG_INFO("add a com devPort :%s!", port.c_str());
        m_known.insert(port);
        PortEvents::report(PortEvents::makeEvent(port, m_linkType, ADDONE));
    }
    for (const std::string &port : m_known) {
        if (current.count(port))
            continue;
        if (m_linkType == INTER_ST::LinkType_USB)
            ZEL_LOG_INFO("remove a old usb devPort ,linkPortDesc:%s!", port.c_str());
        else
            ZEL_LOG_INFO("remove a old com devPort :%s!", port.c_str());
        PortEvents::report(PortEvents::makeEvent(port, m_linkType, REMOVEONE));
    }
}

void PortListCycle::forget(const std::string &port)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_known.erase(port);
}

std::set<std::string> PortListCycle::known() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_known;
}
