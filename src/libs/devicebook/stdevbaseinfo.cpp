#include "stdevbaseinfo.h"

#include <mutex>

STDevBaseInfo::STDevBaseInfo() = default;

STDevBaseInfo::STDevBaseInfo(const STDevBaseInfo &other)
    : QObject()
    , m_fields(other.snapshot())
{
    emit signal_DeviceBaseInfo_Chaged();
}

STDevBaseInfo &STDevBaseInfo::operator=(const STDevBaseInfo &other)
{
    if (this == &other)
        return *this;
    // One lock at a time: holding both could deadlock two opposite assignments.
    const Fields copy = other.snapshot();
    {
        std::unique_lock<std::shared_mutex> locker(m_lock);
        m_fields = copy;
    }
    emit signal_DeviceBaseInfo_Chaged();
    return *this;
}

STDevBaseInfo::~STDevBaseInfo() = default;

STDevBaseInfo::Fields STDevBaseInfo::snapshot() const
{
    std::shared_lock<std::shared_mutex> locker(m_lock);
    return m_fields;
}

#define LOCKED_FIELD(Type, getter, setter, ArgType, member)                                       \
    Type STDevBaseInfo::getter()                                                                  \
    {                                                                                             \
        std::shared_lock<std::shared_mutex> locker(m_lock);                                       \
        return m_fields.member;                                                                   \
    }                                                                                             \
    void STDevBaseInfo::setter(ArgType value)                                                     \
    {                                                                                             \
        {                                                                                         \
            std::unique_lock<std::shared_mutex> locker(m_lock);                                   \
            m_fields.member = value;                                                              \
        }                                                                                         \
        emit signal_DeviceBaseInfo_Chaged();                                                      \
    }

LOCKED_FIELD(int, getDevModelID, setDevModelID, int, devModelID)
LOCKED_FIELD(QString, getCommPortName, setCommPortName, QString, commPortName)
LOCKED_FIELD(QString, getLinkPortDescName, setLinkPortDescName, const QString &, linkPortDescName)
LOCKED_FIELD(signed char, getConnectID, setConnectID, signed char, connectID)
LOCKED_FIELD(short, getPortCount, setPortCount, short, portCount)
LOCKED_FIELD(bool, getIsOnlineState, setIsOnlineState, bool, isOnlineState)

#undef LOCKED_FIELD

bool STDevBaseInfo::getBEthenetController() const
{
    std::shared_lock<std::shared_mutex> locker(m_lock);
    return m_fields.ethernetController;
}

void STDevBaseInfo::setBEthenetController(bool ethernet)
{
    std::unique_lock<std::shared_mutex> locker(m_lock);
    m_fields.ethernetController = ethernet;
}

int STDevBaseInfo::getDevIndex() const
{
    std::shared_lock<std::shared_mutex> locker(m_lock);
    return m_fields.devIndex;
}

void STDevBaseInfo::setDevIndex(int index)
{
    std::unique_lock<std::shared_mutex> locker(m_lock);
    m_fields.devIndex = index;
}

bool STDevBaseInfo::operator==(const STDevBaseInfo &other) const
{
    const Fields a = snapshot();
    const Fields b = other.snapshot();
    return a.devModelID == b.devModelID && a.commPortName == b.commPortName
           && a.connectID == b.connectID && a.portCount == b.portCount;
}

QString STDevBaseInfo::orderKey() const
{
    const Fields f = snapshot();
    return f.commPortName + QString::number(f.devModelID) + QLatin1Char(',')
           + QString::number(int(f.connectID)) + QLatin1Char(',') + QString::number(f.portCount);
}

bool STDevBaseInfo::operator<(const STDevBaseInfo &other) const
{
    return orderKey() < other.orderKey();
}
