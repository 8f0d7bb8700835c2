#pragma once

#include "zelservercore_global.h"

#include "interprotocolbase.h"

#include <mutex>
#include <set>
#include <string>

// The known-port bookkeeping that the USB and serial enumerators share. A port is
// reported added when it first shows up and removed in every cycle it is missing,
// until the discovery core has dropped its device and calls forget(): only then can
// it be reported added again. Thread-safe (one recursive mutex, held while reporting).
class ZELSERVERCORE_EXPORT PortListCycle
{
public:
    // USB (1) or serial (2); the link type decides the log texts.
    explicit PortListCycle(INTER_ST::emLinkType linkType);

    void run(const std::set<std::string> &current);
    void forget(const std::string &port);
    std::set<std::string> known() const;
    std::recursive_mutex &mutex() const { return m_mutex; }

private:
    const INTER_ST::emLinkType m_linkType;
    mutable std::recursive_mutex m_mutex;
    std::set<std::string> m_known;
};
