/*
 * Runs operations over a list of devices and reports each one as a single batch when every device
 * in its list has answered. setDevDataList starts an operation under a new generation number,
 * createToken stamps that number on the requests, and on_appendResult collects the answers until
 * the batch is complete. An operation still owed answers when the next one starts can be parked in
 * m_pending; runInOperation swaps its state back in while one of its replies is handled. Group
 * writes add a case where one request per link speaks for several devices, whose shared answer is
 * copied to each.
 */
#include "devicecontrollerbase.h"

#include "filestorelane.h"

#include <devicebookmodel.h>
#include <devicecontroldatamodel.h>
#include <hxprotocolparser.h>
#include <izelserverbaseproxy.h>
#include <scenesdatamodel.h>
#include <resultmodel.h>

#include <QDebug>
#include <QMetaObject>
#include <QReadLocker>
#include <QWriteLocker>

#include <utility>

using StateModel::DeviceBaseInfo;

DeviceControllerBase::DeviceControllerBase()
    : m_devListLock(new QReadWriteLock)
{
}

DeviceControllerBase::DeviceControllerBase(IZelServerBaseProxy *proxy, double protocolVersion,
                                           bool isNeedRefreshWhenStart)
    : m_devListLock(new QReadWriteLock)
    , m_isNeedRefreshWhenStart(isNeedRefreshWhenStart)
    , m_serverProxy(proxy)
{
    Q_UNUSED(protocolVersion)
}

DeviceControllerBase::~DeviceControllerBase()
{
    delete m_devListLock;
}

void DeviceControllerBase::readDeviceInfo(int) {}
void DeviceControllerBase::writeDeviceInfo(int) {}

void DeviceControllerBase::notifyResult(bool success, TampInfo *)
{
    qDebug() << "[Lumeo]::DeviceControllerBase::notifyResult " << (success ? "true" : "false");
}

void DeviceControllerBase::writeDiscreteDeviceInfo(int cmdType)
{
    qDebug() << "[Lumeo]::DeviceControllerBase::writeDiscreteDeviceInfo cmdType" << cmdType;
}

void DeviceControllerBase::setIsRunning(bool running) { m_isRunning = running; }
bool DeviceControllerBase::getIsRunning() { return m_isRunning; }

// Makes `list` the current operation and resets the per-operation state. A batch id of 0 means a
// new one is drawn from the ResultModel. An unfinished predecessor is either dropped and its batch
// range taken over, or parked to finish by itself, depending on m_newOperationSupersedes.
void DeviceControllerBase::setDevDataList(QList<DeviceBaseInfo> list, quint64 batch)
{
    // The lock is not recursive and is held to the end, so nothing called from here may use
    // devDataList(), which would wait on it forever.
    QWriteLocker locker(m_devListLock);
    // An operation superseded before it reported is answered by the new one.
    const quint64 supersededFrom =
        m_newOperationSupersedes && !m_batchReported && !m_devDataList.isEmpty() ? m_fromBatchId : 0;
    if (m_newOperationSupersedes) {
        m_pending.clear();
    } else if (!m_batchReported && !m_devDataList.isEmpty()) {
        // Still owed answers: it keeps its own state and reports its own batch.
        Batch kept;
        // Swapping with an empty Batch moves the old state out whole; the assignments below then
        // set up the new operation.
        swapState(kept);
        m_pending.insert(m_generation, kept);
        // The map is sorted by generation, so the first entry is the oldest operation. Once it is
        // erased, its late replies are recognised as stale and dropped.
        while (m_pending.size() > MaxPendingBatches) {
            qDebug() << "DeviceControllerBase::setDevDataList no longer waits for operation"
                     << m_pending.firstKey() << "of" << m_pending.first().devices.size() << "devices";
            m_pending.erase(m_pending.begin());
        }
    }
    m_devDataList = list;
    m_resultList.clear();
    m_answeredDevices.clear();
    // An operation starts out as successful, and failures clear the flag.
    m_isSuccess = true;
    m_isSpliceWrite = false;
    m_individualLinks.clear();
    m_linkGroups.clear();
    m_batchReported = false;
    m_supersedingRead = false;
    m_batchId = batch ? batch : StateModel::ResultModel::getInstance()->newBatch();
    // The first batch this operation answers for. If batch 7 is superseded by 8 before it
    // reported, 8 carries 7 here; if 9 then supersedes 8, it still carries 7, and its report
    // covers 7 to 9.
    m_fromBatchId = supersededFrom ? supersededFrom : m_batchId;
    // Counted apart from m_generation, which runInOperation sets back to an older number for a
    // while. If generation 3 stands in while 5 is the newest, an operation started at that moment
    // becomes 6 and not 4, which may still be waiting.
    m_generation = ++m_lastGeneration;
}

// Exchanges the state of one operation with the members. The generation is left out because it is
// the key in m_pending and the callers set it themselves. A new per-operation member has to be
// added here, in Batch and in the reset of setDevDataList, or it would leak from one operation
// into another.
void DeviceControllerBase::swapState(Batch &batch)
{
    std::swap(m_devDataList, batch.devices);
    std::swap(m_resultList, batch.results);
    std::swap(m_answeredDevices, batch.answered);
    std::swap(m_isSuccess, batch.success);
    std::swap(m_isSpliceWrite, batch.spliceWrite);
    std::swap(m_individualLinks, batch.individualLinks);
    std::swap(m_linkGroups, batch.linkGroups);
    std::swap(m_batchReported, batch.reported);
    std::swap(m_batchId, batch.id);
    std::swap(m_fromBatchId, batch.fromId);
    std::swap(m_supersedingRead, batch.supersedingRead);
}

// Marks the current operation as a superseding read and drops the parked ones that carry the same
// mark; other parked operations go on waiting. Call it after setDevDataList, which clears the
// mark.
void DeviceControllerBase::supersedeEarlierReads()
{
    m_supersedingRead = true;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->supersedingRead) {
            // The lowest first batch wins, so the report also answers for the dropped reads:
            // current batch 9 with dropped 6 and 7 reports from 6.
            m_fromBatchId = qMin(m_fromBatchId, it->fromId);
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
}

// A token without a generation counts as belonging to whatever operation is current.
bool DeviceControllerBase::isKeptOperation(qint64 generation) const
{
    return generation == TampInfo::NoGeneration || generation == m_generation || m_pending.contains(generation);
}

// Runs `work` with the members holding the state of the operation `generation`. Returns false
// without running it when that operation is no longer waiting.
bool DeviceControllerBase::runInOperation(qint64 generation, const std::function<void()> &work)
{
    if (generation == TampInfo::NoGeneration || generation == m_generation) {
        work();
        return true;
    }
    const auto found = m_pending.find(generation);
    if (found == m_pending.end())
        return false;
    // The earlier operation's state stands in while its reply is handled; the current
    // one's is kept aside meanwhile.
    Batch earlier = found.value();
    // Taken out of the map while it stands in: if `work` starts another operation, setDevDataList
    // may park this one again under the same number.
    m_pending.erase(found);
    const qint64 current = m_generation;
    // The outer pointer is kept because calls can nest; each level collects its own report and
    // then restores the one around it.
    Batch *outerStandIn = m_standIn;
    swapState(earlier); // `earlier` now holds the current operation's state
    m_generation = generation;
    Batch told;
    m_standIn = &told;
    work();
    m_standIn = outerStandIn;
    // An unchanged generation means `work` started no new operation, so the current one can simply
    // be put back. The earlier one is parked again only while it still owes answers.
    if (m_generation == generation) {
        swapState(earlier); // back: `earlier` holds the earlier operation's state again
        m_generation = current;
        if (!earlier.reported)
            m_pending.insert(generation, earlier);
    } else {
        // An operation started from within the reply's handler is current now; the one
        // that was current waits as an earlier one.
        if (!earlier.reported && !earlier.devices.isEmpty())
            m_pending.insert(current, earlier);
    }
    // Its batch reaches the listeners with the current operation back in place, so one
    // that starts another operation starts it as the newest.
    if (told.hasReport)
        StateModel::ResultModel::getInstance()->on_notifyResult(told.reportSuccess, told.report);
    return true;
}

// Hands out a copy taken under the lock, so a caller's loop is not disturbed when another
// operation replaces the list.
QList<DeviceBaseInfo> DeviceControllerBase::devDataList()
{
    QWriteLocker locker(m_devListLock);
    return m_devDataList;
}

bool DeviceControllerBase::isNeedRefreshWhenStart() const { return m_isNeedRefreshWhenStart; }

// Groups the devices by port and sorts each group by rising connect ID. A device goes in front of
// the first larger ID, so 3, 1, 2 becomes 1, 2, 3, and equal IDs keep the order of the input.
QMap<QString, QList<DeviceBaseInfo>> DeviceControllerBase::devValidList(const QList<DeviceBaseInfo> &list)
{
    QMap<QString, QList<DeviceBaseInfo>> groups;
    for (const DeviceBaseInfo &device : list) {
        QList<DeviceBaseInfo> &group = groups[device.getCommPortName()];
        const signed char id = device.getConnectID();
        int at = group.size();
        for (int i = 0; i < group.size(); ++i) {
            if (group.at(i).getConnectID() > id) {
                at = i;
                break;
            }
        }
        group.insert(at, device);
    }
    return groups;
}

// Sends one group write for each port that has at least two devices and returns whether there was
// such a port. With three devices on one port and one on another, only the first port gets a
// request.
bool DeviceControllerBase::writeDeviceInfo2Dev(int subCmd)
{
    const QList<DeviceBaseInfo> list = devDataList();
    if (list.size() < 2)
        return false;
    const QMap<QString, QList<DeviceBaseInfo>> groups = devValidList(list);
    bool sent = false;
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
        if (it.value().size() < 2)
            continue;
        // The device stays empty here, because the overload fills in the first one of the group.
        TampInfo *token = createToken(DeviceBaseInfo());
        token->m_subCmd = subCmd;
        writeDeviceInfo2Dev(it.key(), it.value(), token);
        sent = true;
    }
    // Setting this after the loop is early enough for failures posted inside it: they are queued
    // and are recorded only later.
    m_isSpliceWrite = true;
    return sent;
}

// Takes over the token on every path. It names the group's first device, in whose name the single
// answer is recorded.
void DeviceControllerBase::writeDeviceInfo2Dev(const QString &commPort, const QList<DeviceBaseInfo> &group,
                                               TampInfo *token)
{
    if (!token)
        return;
    if (group.isEmpty()) {
        delete token;
        return;
    }
    token->m_devInfo = group.first();
    // Remembered before the size check, so that the failure of an oversized group is also shared
    // among all its devices.
    m_linkGroups.insert(commPort, group);
    const ResultKind kind{m_groupWriteDataType, CommonType::SYSMDL_OPERATE_WRITE, NotifyNone};
    if (group.size() > MaxGroupSize) {
        // The count byte cannot say more than 255: the device would see another group.
        qDebug() << "DeviceControllerBase::writeDeviceInfo2Dev group of" << group.size()
                 << "devices is too large on" << commPort;
        postFailure(token->m_devInfo, kind);
        delete token;
        return;
    }
    // The count comes first, then one byte per connect ID: a group of 1, 2 and 5 is sent as 3, 1,
    // 2, 5.
    QByteArray payload(group.size() + 1, '\0');
    payload[0] = char(group.size() & 0xFF);
    for (int i = 0; i < group.size(); ++i)
        payload[i + 1] = char(group.at(i).getConnectID());
    PackageRequestWriteData *package = HXProtocolParser::Set_VideoControlData2RegisterAddr(
        commPort, 255, 0, 0, DefaultTimeoutMs, m_discreteDataTag, false, payload, DiscreteDeviceRegister);
    sendWriteRequest(package, token, &DeviceControllerBase::slot_CompletedWriteOperEvent, kind);
}

// Clears the group on each port that has two or more devices, the same ports that
// writeDeviceInfo2Dev addresses.
void DeviceControllerBase::writeClearDeviceInfo2Dev()
{
    const QList<DeviceBaseInfo> list = devDataList();
    if (list.size() < 2)
        return;
    const QMap<QString, QList<DeviceBaseInfo>> groups = devValidList(list);
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
        if (it.value().size() < 2)
            continue;
        TampInfo *token = createToken(it.value().first());
        writeClearDeviceInfo2Dev(it.key(), token);
    }
}

void DeviceControllerBase::writeClearDeviceInfo2Dev(const QString &commPort, TampInfo *token)
{
    if (!token)
        return;
    // Uses the same register as the group write, with a count byte of 0 and no IDs behind it.
    PackageRequestWriteData *package = HXProtocolParser::Set_VideoControlData2RegisterAddr(
        commPort, 255, 0, 0, DefaultTimeoutMs, m_clearDiscreteDataTag, false, QByteArray(1, '\0'),
        DiscreteDeviceRegister);
    sendWriteRequest(package, token, &DeviceControllerBase::slot_CompletedWriteOperEvent,
                     ResultKind{m_groupWriteDataType, CommonType::SYSMDL_OPERATE_WRITE, NotifyNone});
}

void DeviceControllerBase::slot_CompletedWriteOperEvent(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (!token) {
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    if (dropIfStale(token, e))
        return;
    if (!e->isPackageSuccess()) {
        notifyResult(false, token);
        // The operator has to learn of it, and the batch must still end.
        on_appendResult(m_groupWriteDataType, false, CommonType::SYSMDL_OPERATE_WRITE, &token->m_devInfo, e);
    } else if (e->getTag() == m_discreteDataTag) {
        // The group is now known on the link, and this call is where the setting itself follows,
        // chosen by the sub-command kept in the token.
        writeDiscreteDeviceInfo(token->m_subCmd);
    } else if (e->getTag() == m_clearDiscreteDataTag) {
        notifyResult(true, token);
    }
    releaseRequest(token, e);
}

// Records one device's answer in the operation it belongs to and reports the batch if it was the
// last one missing. userToken has to point at a DeviceBaseInfo, normally the m_devInfo of a token,
// from which the generation is found. The caller keeps ownership of the token and the package.
void DeviceControllerBase::on_appendResult(CommonType::em_SYSMDL_DATA_TYPE type, bool success,
                                           CommonType::em_SYSMDL_OPERATE_TYPE operateType, void *userToken,
                                           PackageBase *e, NOTIFY_TYPE notifyType)
{
    if (e && !success) {
        qDebug() << "printErrorLog CommonType::EM_SYSMDL_DATA_TYPE ====== " << int(type) << "   fail";
        qDebug() << "e->getCommResult() == " << int(e->getCommResult()) << "e->getPackResult() == "
                 << int(e->getPackResult()) << "e->getAckCode() == " << e->getAckCode();
    }
    if (!m_isSuccess)
        qDebug() << "-------------------------------------------- " << "false" << "   fail";
    if (!userToken)
        return;
    const TampInfo *token = TampInfo::fromUserToken(userToken);
    const qint64 generation = token ? token->m_generation : TampInfo::NoGeneration;
    // Inside runInOperation the generation matches, so the repeated call gets past this test and
    // does not recurse again.
    if (generation != TampInfo::NoGeneration && generation != m_generation) {
        // The answer of an earlier operation still waiting: recorded in its own state.
        const bool kept = runInOperation(generation, [&] {
            on_appendResult(type, success, operateType, userToken, nullptr, notifyType);
        });
        if (!kept)
            qDebug() << "DeviceControllerBase::on_appendResult reply of an operation no longer awaited dropped, type"
                     << int(type);
        return;
    }
    const DeviceBaseInfo device = *static_cast<const DeviceBaseInfo *>(userToken);
    // The listeners have already had this batch, so a late or second answer is only logged.
    if (m_batchReported) {
        qDebug() << "DeviceControllerBase::on_appendResult result after the batch was reported, type" << int(type)
                 << "success" << success << "device" << device.getCommPortName() << int(device.getConnectID());
        return;
    }
    if (device.getDevModelID() < LowestValidModelId) {
        qDebug() << "DeviceControllerBase::on_appendResult token is unvalid userToken ==" << userToken
                 << "pDeviceInfo modelId == " << device.getDevModelID();
        // No target, but answered: the batch must not wait for it.
        m_isSuccess = false;
        markAnswered(device);
        reportWhenComplete();
        return;
    }

    StateModel::st_ResultData result;
    result.dataType = type;
    result.success = success;
    result.operationType = operateType;
    result.device = device;
    result.notifyType = notifyType;
    // The server answers a request whose port closed under it (a pulled link) with a port
    // error, and the relay client cancels those of a device it let go: neither is the
    // device's refusal. A device time-out or a failed send is.
    if (e && !success) {
        const OrinEnum::CommResults comm = e->getCommResult();
        // A port error counts by itself, a forced cancel only together with the package result
        // `cancel`.
        result.linkLost = comm == OrinEnum::CommResults::portErr
                          || (comm == OrinEnum::CommResults::forcedCancel
                              && e->getPackResult() == OrinEnum::PackageResults::cancel);
    }
    m_resultList.append(result);

    // After a group write one answer stands for the link: if the group is IDs 1, 2 and 3 and 1
    // answers, 2 and 3 get a copy of the result with their own device in it and count as answered.
    // Links in m_individualLinks are left out, so each of their devices has to answer for itself.
    if (m_isSpliceWrite && !m_individualLinks.contains(device.getCommPortName())) {
        // Only the devices the link's group went to share the result: one left out of it
        // (its own failure, posted) must not fail the others, nor count them answered.
        const auto group = m_linkGroups.constFind(device.getCommPortName());
        const QList<DeviceBaseInfo> list = group != m_linkGroups.constEnd() ? group.value() : devDataList();
        const bool member = group == m_linkGroups.constEnd() || group.value().contains(device);
        for (const DeviceBaseInfo &other : list) {
            if (member && other != device && other.getCommPortName() == device.getCommPortName()) {
                StateModel::st_ResultData linked = result;
                linked.device = other;
                m_resultList.append(linked);
                markAnswered(other);
            }
        }
    }
    markAnswered(device);
    reportWhenComplete();
}

// Keyed by device, so two answers of the same device count once.
void DeviceControllerBase::markAnswered(const DeviceBaseInfo &device)
{
    m_answeredDevices.insert(device, 1);
}

// Reports only when no listed device is missing. Answers of devices outside the list do not hold
// it up, and with an empty list the first answer completes the batch.
void DeviceControllerBase::reportWhenComplete()
{
    const QList<DeviceBaseInfo> list = devDataList();
    for (const DeviceBaseInfo &device : list) {
        if (!m_answeredDevices.contains(device))
            return;
    }
    on_notifyResult();
}

// Reports the batch at most once. The flag is set before the listeners are told, since they may
// start another operation or cause further answers while this call is still running.
void DeviceControllerBase::on_notifyResult()
{
    if (m_batchReported) {
        qDebug() << "DeviceControllerBase::on_notifyResult batch already reported";
        return;
    }
    m_batchReported = true;
    if (!m_isSuccess)
        qDebug() << "-------------------------------------------- " << "false" << "   fail";
    // A copy, because a listener that starts a new operation clears m_resultList.
    QList<StateModel::st_ResultData> results = m_resultList;
    for (StateModel::st_ResultData &result : results) {
        result.batch = m_batchId;
        result.fromBatch = m_fromBatchId;
    }
    // While an earlier operation stands in, its report is only laid aside; runInOperation delivers
    // it.
    if (m_standIn) {
        m_standIn->hasReport = true;
        m_standIn->reportSuccess = m_isSuccess;
        m_standIn->report = results;
        return;
    }
    StateModel::ResultModel::getInstance()->on_notifyResult(m_isSuccess, results);
}

// Progress goes straight to the ResultModel and touches no batch state, so it can be sent at any
// point of an operation.
void DeviceControllerBase::on_notifyProcess(CommonType::em_ProcessType processType, double value, void *device)
{
    StateModel::st_ProcessData entry;
    entry.processType = processType;
    entry.second = 0;
    entry.third = -1;
    entry.progress = float(value);
    entry.device = device;
    StateModel::ResultModel::getInstance()->on_notifyProcessing(QList<StateModel::st_ProcessData>{entry});
}

// A device without a record yields the mode with value 0, which callers cannot tell from a device
// that really is in that mode.
DeviceWorksModeType DeviceControllerBase::getDeviceSpliceMode(const DeviceBaseInfo &device)
{
    StateModel::DeviceControlData *data =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!data)
        return DeviceWorksModeType(0);
    StateModel::GlobalInfo global;
    data->getGlobalInfo(global);
    return global.getWorkMode();
}

// For a protocol before 2.0 the edit status is ignored and the PVW preset is returned.
StateModel::DeviceScenesData *DeviceControllerBase::getPresetDataPtr(CommonType::em_DEVICEMODEL mode,
                                                                     DeviceBaseInfo &device,
                                                                     PresetEditStatusType status)
{
    if (StateModel::DeviceBookModel::getInstance()->isProtocolBefore2_0(device))
        return StateModel::ScenesDataModel::getInstance()->getPVWDevicePresetData(mode, device);
    return StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(mode, device, status);
}

// Stamps the generation in force at this moment, so a token has to be created after setDevDataList
// has started its operation. The caller owns it until it is handed to a request.
TampInfo *DeviceControllerBase::createToken(const DeviceBaseInfo &device) const
{
    auto *token = new TampInfo;
    token->m_devInfo = device;
    token->m_generation = m_generation;
    return token;
}

// Takes over the package and the token in every case. The return value only says whether the proxy
// accepted the request; the outcome for the device comes as a result later.
bool DeviceControllerBase::dispatch(PackageBase *package, bool isRead, TampInfo *token, const ResultKind &kind)
{
    if (!token) {
        qDebug() << "DeviceControllerBase::dispatch package without token not sent";
        HXProtocolParser::DeletcPackage(package);
        return false;
    }
    if (token->m_generation == TampInfo::NoGeneration)
        token->m_generation = m_generation;
    if (!package || !m_serverProxy) {
        qDebug() << "DeviceControllerBase::dispatch" << (package ? "no proxy" : "no package") << "for device"
                 << token->m_devInfo.getCommPortName() << int(token->m_devInfo.getConnectID());
        // No failure is posted for an operation that nobody waits for any more.
        if (isKeptOperation(token->m_generation))
            postFailure(token->m_devInfo, kind);
        delete token;
        HXProtocolParser::DeletcPackage(package);
        return false;
    }
    package->setUserToken(token);
    // The proxy completes the package whatever it answers; the slot records the outcome.
    const bool sent = isRead ? m_serverProxy->SendRequestReadData(static_cast<PackageRequestReadData *>(package))
                             : m_serverProxy->SendRequestWriteData(static_cast<PackageRequestWriteData *>(package));
    // Only logged: the token must stay alive, because the completion slot still receives it with
    // the package.
    if (!sent)
        qDebug() << "DeviceControllerBase::dispatch" << (isRead ? "SendRequestReadData" : "SendRequestWriteData")
                 << "false, type" << int(kind.type);
    return sent;
}

TampInfo *DeviceControllerBase::tokenOf(PackageBase *e)
{
    return e ? static_cast<TampInfo *>(e->getUserToken()) : nullptr;
}

// True means that the token and the package have been freed and the slot must return at once. A
// null token gives false and is left to the caller.
bool DeviceControllerBase::dropIfStale(TampInfo *token, PackageBase *e)
{
    if (!token || isKeptOperation(token->m_generation))
        return false;
    qDebug() << "DeviceControllerBase reply of an operation no longer awaited dropped, tag"
             << (e ? e->getTag() : QString());
    releaseRequest(token, e);
    return true;
}

// Frees both halves of a request, so it has to be the last step of a slot; either pointer may be
// null.
void DeviceControllerBase::releaseRequest(TampInfo *token, PackageBase *e)
{
    delete token;
    if (e)
        HXProtocolParser::DeletcPackage(e);
}

// Records a failure for a request that was never sent. It is queued rather than recorded at once,
// as the caller may still be looping over its devices, and a direct result could report the batch
// in the middle of that loop. If the controller is destroyed first, Qt discards the call.
void DeviceControllerBase::postFailure(const DeviceBaseInfo &device, const ResultKind &kind)
{
    // Captured now because another operation may be current when the queued call runs;
    // runInOperation then picks the right state, or drops the failure if that operation is gone.
    const qint64 generation = m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, device, kind, generation]() {
            runInOperation(generation, [&] {
                // on_appendResult takes a non-const pointer, while the captured device is const
                // inside the lambda.
                DeviceBaseInfo copy = device;
                on_appendResult(kind.type, false, kind.operation, &copy, nullptr, kind.notify);
            });
        },
        Qt::QueuedConnection);
}

// Hands the token and the chain's first step to the shared FileStoreLane instead of calling
// `start` here, so the lane decides when it begins. The overload below also passes an explicit
// device list.
void DeviceControllerBase::runFileStoreChain(TampInfo *token, std::function<void(TampInfo *)> start)
{
    FileStoreLane::instance()->enqueue(token, this, std::move(start));
}

void DeviceControllerBase::runFileStoreChain(TampInfo *token, const QList<DeviceBaseInfo> &devices,
                                             std::function<void(TampInfo *)> start)
{
    FileStoreLane::instance()->enqueue(token, devices, this, std::move(start));
}
