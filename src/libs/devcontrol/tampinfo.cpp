#include "tampinfo.h"

#include "filestorelane.h"

#include <QHash>

#include <mutex>

namespace {

// Tokens by the address of their m_devInfo, so that a result handed in as that
// address can be traced back to the operation it belongs to.
struct Registry
{
    std::mutex mutex;
    QHash<const void *, TampInfo *> byDevice;
};

// Never destroyed: the relay client, torn down with its library at exit, still completes
// the requests it holds, and their tokens are looked up here after this library's own
// statics would be gone.
Registry &registry()
{
    static Registry *instance = new Registry;
    return *instance;
}

} // namespace

TampInfo::TampInfo()
{
    registerSelf();
}

TampInfo::TampInfo(const TampInfo &other)
    : QObject()
{
    registerSelf();
    *this = other;
}

TampInfo &TampInfo::operator=(const TampInfo &other)
{
    if (this == &other)
        return *this;
    m_devInfo = other.m_devInfo;
    m_addrMode = other.m_addrMode;
    count = other.count;
    m_indexList = other.m_indexList;
    m_validSceneList = other.m_validSceneList;
    m_index = other.m_index;
    osdData = other.osdData;
    osdNo = other.osdNo;
    sendLength = other.sendLength;
    m_subCmd = other.m_subCmd;
    m_fileData = other.m_fileData;
    m_doneBytes = other.m_doneBytes;
    m_totalBytes = other.m_totalBytes;
    m_dataSendLen = other.m_dataSendLen;
    imageChangedList = other.imageChangedList;
    auxValue = other.auxValue;
    auxFlag = other.auxFlag;
    auxText = other.auxText;
    auxValue1 = other.auxValue1;
    auxValue2 = other.auxValue2;
    auxData = other.auxData;
    m_generation = other.m_generation;
    return *this;
}

TampInfo::~TampInfo()
{
    {
        Registry &r = registry();
        std::lock_guard<std::mutex> locker(r.mutex);
        r.byDevice.remove(&m_devInfo);
    }
    if (m_holdsFileStoreLane)
        FileStoreLane::instance()->finish(m_devInfo);
}

void TampInfo::registerSelf()
{
    Registry &r = registry();
    std::lock_guard<std::mutex> locker(r.mutex);
    r.byDevice.insert(&m_devInfo, this);
}

TampInfo *TampInfo::fromUserToken(const void *userToken)
{
    Registry &r = registry();
    std::lock_guard<std::mutex> locker(r.mutex);
    return r.byDevice.value(userToken, nullptr);
}

int TampInfo::liveCount()
{
    Registry &r = registry();
    std::lock_guard<std::mutex> locker(r.mutex);
    return r.byDevice.size();
}
