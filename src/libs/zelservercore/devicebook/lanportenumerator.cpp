/*
 * Runs the cycle that keeps a LanPortEnumeratorBroadcaster for the local network cards. The poll
 * thread reads the PC's cards, first settles with DeviceFindCore which cards came and went, then
 * sends a request through each card and drops broadcasters whose card is gone; the broadcasters
 * receive the replies on threads of their own. netCardIpSet holds the cards the core has accepted
 * and customUdpList the open broadcasters, so the two can differ.
 */
#include "lanportenumerator.h"

#include "devicefindcore.h"
#include "internal/pollwaiter.h"
#include "lanportenumeratorbroadcaster.h"
#include "servercfg.h"
#include "zel_tools.h"
#include "zellog.h"

#include <algorithm>
#include <cstring>

bool LanPortEnumerator::finder_t::operator()(const std::shared_ptr<LanPortEnumeratorBroadcaster> &broadcaster) const
{
    return broadcaster && broadcaster->getNetCardIp() == m_ip;
}

LanPortEnumerator::LanPortEnumerator()
    : m_pollWaiter(std::make_unique<PollWaiter>()), m_cardWaiter(std::make_unique<PollWaiter>())
{
}

LanPortEnumerator::~LanPortEnumerator()
{
    unInit();
}

LanPortEnumerator *LanPortEnumerator::instance()
{
    static LanPortEnumerator *enumerator = new LanPortEnumerator;
    return enumerator;
}

bool LanPortEnumerator::init()
{
    m_pollIntervalMs = ServerCfg::instance()->getLAN_PortPoll_InterVal();
    m_cardWaitMs = ServerCfg::instance()->waitRemoteServerBroadcastMaxTime();
    std::lock_guard<std::mutex> lock(m_threadMutex);
    // Assigning to a std::thread that is still joinable ends the process, so a second init must
    // not start another one.
    if (!m_thread.joinable())
        m_thread = std::thread(&LanPortEnumerator::findLanDeviceThreadFunc, this);
    ZEL_LOG_INFO("LanPortEnumerator init ok!");
    return true;
}

void LanPortEnumerator::unInit()
{
    // The order matters: the flag and both waiters end the loop and any pause, the join ensures
    // that no cycle runs, and only then are the lists emptied, since a running cycle could fill
    // them again.
    m_stop = true;
    m_pollWaiter->stop();
    m_cardWaiter->stop();
    {
        std::lock_guard<std::mutex> lock(m_threadMutex);
        ZEL_LOG_DEBUG("LanPortEnumerator Thread runningStatus:%d ", m_thread.joinable() ? 1 : 0);
        if (m_thread.joinable())
            m_thread.join();
    }
    clearCustomUdpList();
    {
        std::lock_guard<std::mutex> lock(m_cardMutex);
        netCardIpSet.clear();
    }
    ZEL_LOG_INFO("LanPortEnumerator unInit ok!\n");
}

void LanPortEnumerator::findLanDeviceThreadFunc()
{
    while (!m_stop) {
        if (findChangeLanPortList())
            ZEL_LOG_INFO("lan devPort change!");
        if (!m_pollWaiter->waitFor(m_pollIntervalMs))
            break;
    }
}

bool LanPortEnumerator::findChangeLanPortList()
{
    std::string hostName;
    std::vector<std::string> addresses;
    std::vector<LocalNetCardInfo> cards;
    ZEL_TOOLS::getLocalPCInfo(hostName, addresses, cards);
    {
        // This goes before the broadcasts, so the pause for new cards is over before their first
        // request can bring in a device. The block frees m_cardMutex before m_listMutex is taken.
        std::lock_guard<std::mutex> lock(m_cardMutex);
        findChangeNetCard_HLHT(cards);
    }
    bool added = false;
    std::lock_guard<std::mutex> lock(m_listMutex);
    for (const LocalNetCardInfo &card : cards) {
        if (m_stop)
            return added;
        auto found = std::find_if(customUdpList.begin(), customUdpList.end(), finder_t(card.ip));
        const std::size_t requestLength = std::strlen(LanPortEnumeratorBroadcaster::kRequestText);
        if (found == customUdpList.end()) {
            ZEL_LOG_INFO("add a new netcardIp = %s,customUdp initLocalSocket ...!", card.ip.c_str());
            auto broadcaster = std::make_shared<LanPortEnumeratorBroadcaster>(card);
            // A broadcaster enters the list only after its socket is open and its first request
            // went out. On failure the card stays unlisted, and the next cycle tries again with a
            // new object.
            if (!broadcaster->init()) {
                broadcaster->unInit();
                continue;
            }
            if (!broadcaster->sendUdpData(LanPortEnumeratorBroadcaster::kRequestText, requestLength)) {
                broadcaster->unInit();
                continue;
            }
            customUdpList.push_back(broadcaster);
            // A failed send drops the broadcaster without reporting its ports as removed; the next
            // cycle opens a new one if the card is still there.
            added = true;
        } else if (!(*found)->sendUdpData(LanPortEnumeratorBroadcaster::kRequestText, requestLength)) {
            (*found)->unInit();
            customUdpList.erase(found);
        }
    }
    for (auto it = customUdpList.begin(); it != customUdpList.end();) {
        if (std::find(addresses.begin(), addresses.end(), (*it)->getNetCardIp()) == addresses.end()) {
            // The removals are reported before unInit, which empties the port set they are read
            // from.
            ZEL_LOG_INFO("remove a old netcardIp = %s,customUdp unInit ...!", (*it)->getNetCardIp().c_str());
            (*it)->removeLocalNetworkCardPortList();
            (*it)->unInit();
            it = customUdpList.erase(it);
        } else {
            ++it;
        }
    }
    return added;
}

void LanPortEnumerator::findChangeNetCard_HLHT(const std::vector<LocalNetCardInfo> &cards)
{
    DeviceFindCore *finder = DeviceFindCore::instance();
    uint64_t takenUp = 0;
    for (const LocalNetCardInfo &card : cards) {
        if (netCardIpSet.count(card.ip))
            continue;
        ZEL_LOG_INFO("add a ip,ipaddr:%s-curNetcardCount:%d", card.ip.c_str(), static_cast<int>(cards.size()));
        // Only a card the core accepted is remembered, so a refused one is offered again next
        // cycle. The removal below works the same way: the address stays until the core has taken
        // it off.
        if (finder->dealLocalNetCardOnline(card)) {
            netCardIpSet.insert(card.ip);
            ++takenUp;
        } else {
            ZEL_LOG_ERROR("hlht-add a ip error,ipaddr :%s!", card.ip.c_str());
        }
    }
    for (auto it = netCardIpSet.begin(); it != netCardIpSet.end();) {
        const std::string ip = *it;
        const bool listed =
            std::any_of(cards.begin(), cards.end(), [&ip](const LocalNetCardInfo &card) { return card.ip == ip; });
        if (listed) {
            ++it;
            continue;
        }
        ZEL_LOG_INFO("remove a old ip,ipaddr:%s- curNetcardCount:%d", ip.c_str(), static_cast<int>(cards.size()));
        if (finder->dealLocalNetCardOffline(ip)) {
            it = netCardIpSet.erase(it);
        } else {
            ZEL_LOG_ERROR("hlht-remove a ip error,ipaddr :%s!", ip.c_str());
            ++it;
        }
    }
    // The pause grows with the number of new cards: two of them at an m_cardWaitMs of 7000 wait up
    // to 14000 ms. It runs with m_cardMutex held, so clearAllOldLanEnumPorts waits for its end.
    if (takenUp > 0) {
        ZEL_LOG_INFO("find  %d netcard", static_cast<int>(takenUp));
        if (!m_stop)
            m_cardWaiter->waitFor(m_cardWaitMs * takenUp);
    }
}

void LanPortEnumerator::removeDevPortFromEnumerator(const std::string &port)
{
    ZEL_LOG_DEBUG("removeDevPortFromEnumerator,port:%s", port.c_str());
    // printLog takes m_listMutex itself, and a std::mutex must not be locked twice by one thread,
    // so it is called before the lock.
    printLog();
    std::lock_guard<std::mutex> lock(m_listMutex);
    for (const auto &broadcaster : customUdpList) {
        if (broadcaster->isExist(port)) {
            ZEL_LOG_DEBUG("remove linkPort:%s, m_strNetCardIp :%s!!!", port.c_str(), broadcaster->getNetCardIp().c_str());
            broadcaster->earsePort(port);
        }
    }
    // A card without ports loses its broadcaster; while the card is still present, the next cycle
    // finds no entry for it and opens a new one.
    for (auto it = customUdpList.begin(); it != customUdpList.end();) {
        if ((*it)->getPortListSize() == 0) {
            ZEL_LOG_DEBUG("remove netCardIp :%s!!!", (*it)->getNetCardIp().c_str());
            (*it)->unInit();
            it = customUdpList.erase(it);
        } else {
            ++it;
        }
    }
}

void LanPortEnumerator::clearAllOldLanEnumPorts()
{
    std::lock_guard<std::mutex> lock(m_cardMutex);
    // With the set empty, each card still present counts as new in the next cycle and goes through
    // dealLocalNetCardOnline again. The broadcasters and their ports stay.
    netCardIpSet.clear();
}

std::vector<std::string> LanPortEnumerator::broadcasterCards()
{
    std::lock_guard<std::mutex> lock(m_listMutex);
    std::vector<std::string> cards;
    for (const auto &broadcaster : customUdpList)
        cards.push_back(broadcaster->getNetCardIp());
    return cards;
}

void LanPortEnumerator::clearCustomUdpList()
{
    std::lock_guard<std::mutex> lock(m_listMutex);
    for (const auto &broadcaster : customUdpList)
        broadcaster->unInit();
    customUdpList.clear();
}

void LanPortEnumerator::printLog()
{
    std::lock_guard<std::mutex> lock(m_listMutex);
    for (const auto &broadcaster : customUdpList)
        ZEL_LOG_DEBUG("localNetCardIp:%s-lanDevList:{%s}.", broadcaster->getNetCardIp().c_str(),
                      broadcaster->getPortListString().c_str());
}
