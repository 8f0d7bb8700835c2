/*
 * Routes read and write requests to the controller registered for their data type, and reads a
 * group of devices in full, one registered data type after the other, waiting in a nested event
 * loop. Both paths meet in the step state: while a step reads a controller, requests for that
 * controller wait in m_held and go out between steps or after the refresh. Answers return through
 * the signal of ResultModel, whose slot closes the step and wakes the loop. The containers must be
 * filled through clearControllers, the add calls and storeControllers before a request can find
 * its controller.
 */
#include "controladapterbase.h"

#include "devicecontrollerbase.h"

#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>

#include <QDebug>
#include <QEventLoop>
#include <QTimer>

#include <atomic>

namespace SYSTEM_CONTROL {

namespace {
// Shared by all adapters and read again at the start of each refresh step, so a new value takes
// effect with the next step and leaves a running wait as it is.
std::atomic<int> s_watchdogMs{ControlAdapterBase::DefaultRefreshWatchdogMs};
} // namespace

ControlAdapterBase::ControlAdapterBase(ST_ControlVersion key, QObject *parent) : QObject(parent), m_key(key) {}

ControlAdapterBase::~ControlAdapterBase() = default;

void ControlAdapterBase::setRefreshWatchdogMs(int milliseconds)
{
    // Zero or a negative value restores the default: setRefreshWatchdogMs(0) gives 60000 ms, not
    // an immediate time-out.
    s_watchdogMs = milliseconds > 0 ? milliseconds : DefaultRefreshWatchdogMs;
}

int ControlAdapterBase::refreshWatchdogMs()
{
    return s_watchdogMs;
}

double ControlAdapterBase::controllerVersion(const DeviceControllerBase *controller) const
{
    // -1.0 marks a controller that this adapter did not register.
    return m_versions.value(controller, -1.0);
}

void ControlAdapterBase::clearControllers()
{
    // All three are emptied together. m_refreshList is only appended to, so a second
    // initialisation without this would run each step twice.
    m_devControllerDic.clear();
    m_refreshList.clear();
    m_versions.clear();
}

// Fills the caller's map, which takes effect once storeControllers puts it under m_key. The order
// of the calls with refresh set is the order of the refresh steps.
void ControlAdapterBase::addController(DataTypeMap &map, CommonType::em_SYSMDL_DATA_TYPE type,
                                       DeviceControllerBase *controller, double version, bool refresh)
{
    map.insert(type, controller);
    m_versions.insert(controller, version);
    if (refresh)
        m_refreshList.append(qMakePair(type, controller));
}

// The type gets a refresh step but no map entry, so read and write, which look in the map, do not
// find this controller.
void ControlAdapterBase::addRefreshOnly(CommonType::em_SYSMDL_DATA_TYPE type, DeviceControllerBase *controller,
                                        double version)
{
    m_versions.insert(controller, version);
    m_refreshList.append(qMakePair(type, controller));
}

void ControlAdapterBase::storeControllers(const DataTypeMap &map)
{
    m_devControllerDic.insert(m_key, map);
}

bool ControlAdapterBase::read(DeviceCommandMap devices)
{
    return dispatch(devices, false);
}

bool ControlAdapterBase::write(DeviceCommandMap devices)
{
    return dispatch(devices, true);
}

// A batch of 0 asks for a new number; runHeldRequests passes the number drawn when the request
// first came in. True means that a controller was found, not that a device answered: a held
// request returns true before anything is sent.
bool ControlAdapterBase::dispatch(DeviceCommandMap devices, bool isWrite, quint64 batch)
{
    if (devices.isEmpty())
        return false;
    // The send's number, taken now, also for a request held until a refresh step ends.
    if (!batch)
        batch = StateModel::ResultModel::getInstance()->newBatch();

    // The smallest key of the map decides for all devices: its version and model id choose the
    // controller map, its command the data type. A key that was not stored yields an empty map and
    // so ends in the branch without controller.
    const StateModel::DeviceBaseInfo &first = devices.firstKey();
    const DataTypeMap map = m_devControllerDic.value(ST_ControlVersion::fromDevice(first));
    const CommonType::ST_CmdType command = devices.first();
    DeviceControllerBase *controller = map.value(command.masterCmd, nullptr);
    if (!controller) {
        // Nobody would ever answer: tell the listeners at once.
        qDebug() << "[lumeo]::ControlAdapterBase::" << (isWrite ? "write" : "read") << "no controller, key"
                 << m_key.protocolVersion << m_key.modelId << "type" << int(command.masterCmd);
        QList<StateModel::st_ResultData> results;
        for (auto it = devices.constBegin(); it != devices.constEnd(); ++it) {
            StateModel::st_ResultData result;
            result.dataType = command.masterCmd;
            result.success = false;
            result.operationType = isWrite ? CommonType::SYSMDL_OPERATE_WRITE : CommonType::SYSMDL_OPERATE_READ;
            result.device = it.key();
            result.batch = batch;
            results.append(result);
        }
        StateModel::ResultModel::getInstance()->on_notifyResult(false, results);
        return false;
    }

    if (m_refreshing && controller == m_stepController) {
        // The refresh is reading this controller: its device list must not change now.
        m_held.append(HeldRequest{devices, isWrite, batch});
        return true;
    }

    controller->setDevDataList(devices.keys(), batch);
    if (isWrite)
        controller->writeDeviceInfo(command.subCmd);
    else
        controller->readDeviceInfo(command.subCmd);
    return true;
}

void ControlAdapterBase::runHeldRequests()
{
    // Stops while a step is being read. refreshData clears m_stepController before it calls this;
    // otherwise dispatch would put a request for that controller back into m_held and the loop
    // would not end.
    while (!m_held.isEmpty() && !(m_refreshing && m_stepController && !m_stepDone)) {
        const HeldRequest request = m_held.takeFirst();
        dispatch(request.devices, request.isWrite, request.batch);
    }
}

void ControlAdapterBase::wake()
{
    // m_loop is set just while refreshData sleeps. An answer that comes earlier finds it null and
    // is noticed through m_stepDone instead.
    if (m_loop)
        m_loop->quit();
}

// Each pass settles the outcome of the last step, then starts the next one or sleeps until the
// running one is answered. The caller is blocked, but events are still handled, so other code of
// the program can run during the call.
bool ControlAdapterBase::refreshData(QList<StateModel::DeviceBaseInfo> &devices)
{
    // Logs the first device whose model id is below the lowest valid one; the refresh still goes
    // on with the full list.
    for (const StateModel::DeviceBaseInfo &device : devices) {
        if (device.getDevModelID() < DeviceControllerBase::LowestValidModelId) {
            qDebug() << "[lumeo]::ControlAdapterBase::refreshData devList" << device.getDevModelID()
                     << device.getCommPortName() << int(device.getConnectID());
            break;
        }
    }
    qDebug() << "[lumeo]::ControlAdapterBase::refreshData";

    StateModel::ResultModel *results = StateModel::ResultModel::getInstance();
    // Removes a connection that may still exist, so that each result list reaches the slot once.
    disconnect(results, &StateModel::ResultModel::signal_ResultModel_Changed, this,
               &ControlAdapterBase::slot_ResultModel_Changed);
    connect(results, &StateModel::ResultModel::signal_ResultModel_Changed, this,
            &ControlAdapterBase::slot_ResultModel_Changed);

    // Starts as if a step had just succeeded, so the first pass goes straight to the first entry
    // of m_refreshList.
    m_stepDone = true;
    m_stepSuccess = true;
    m_refreshing = true;
    m_stepController = nullptr;
    int position = 0;
    qDebug() << "[lumeo]::ControlAdapterBase::refreshData m_DevControllerDic" << m_refreshList.size();
    qDebug() << "[lumeo]::ControlAdapterBase::refreshData begin for";

    // Bounds the wait for each step's answer, started again with every step: a refresh of
    // many steps, or one whose results keep the program busy between them, is not cut
    // short while every step is answered.
    m_timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [this] {
        // A time-out handled after the step's answer came (the program was busy) is late.
        if (m_stepDone)
            return;
        m_timedOut = true;
        wake();
    });

    // The devices whose chain goes on, and those whose chain stopped: a step that names the
    // devices it failed for stops only theirs, so one refusing member of a group leaves the
    // others read. A step that failed without naming them (its time ran out) stops all.
    QList<StateModel::DeviceBaseInfo> reading = devices;
    QList<StateModel::DeviceBaseInfo> unread;
    QEventLoop loop;
    for (;;) {
        qDebug() << "[lumeo]::ControlAdapterBase::refreshData for";
        if (position < m_refreshList.size())
            qDebug() << "[lumeo]::ControlAdapterBase::refreshData for type === " << int(m_refreshList[position].first);
        // A time-out names no device. With m_stepRefused emptied, the branch below stops every
        // device still in reading, which also ends the loop.
        if (m_timedOut) {
            m_stepSuccess = false;
            m_stepRefused.clear();
            qDebug() << "[lumeo]::ControlAdapterBase::refreshData read " << int(m_currentDataType) << "failed!";
        }
        if (!m_stepSuccess) {
            qDebug() << "[lumeo]::ControlAdapterBase::refreshData failed" << int(m_currentDataType);
            // Named devices count if they are still in reading, once each. With A, B and C in
            // reading and B refused, B moves to unread and the next step goes to A and C. position
            // has already moved on, so the failed step is not repeated.
            QList<StateModel::DeviceBaseInfo> refused;
            for (const StateModel::DeviceBaseInfo &device : qAsConst(m_stepRefused))
                if (reading.contains(device) && !refused.contains(device))
                    refused << device;
            if (refused.isEmpty())
                refused = reading;
            for (const StateModel::DeviceBaseInfo &device : qAsConst(refused)) {
                reading.removeAll(device);
                unread << device;
            }
            m_stepRefused.clear();
            if (reading.isEmpty())
                break;
            // Without this reset the next pass would enter the failure branch again and, with
            // m_stepRefused now empty, stop the remaining devices too.
            m_stepSuccess = true;
            m_stepDone = true;
        }
        if (m_stepDone) {
            m_stepController = nullptr;
            runHeldRequests();
            if (position >= m_refreshList.size()) {
                qDebug() << "[lumeo]::ControlAdapterBase::refreshData completed break";
                break;
            }
            const RefreshEntry entry = m_refreshList.at(position++);
            // An entry that does not refresh at start leaves m_stepDone true, so the next pass
            // takes the following entry without sleeping.
            if (entry.second && entry.second->isNeedRefreshWhenStart()) {
                // The step's fields are set before readDeviceInfo runs, since an answer published
                // during that call would otherwise be judged against the previous step.
                m_stepDone = false;
                m_currentDataType = entry.first;
                m_stepController = entry.second;
                m_stepBatch = results->newBatch();
                m_stepRefused.clear();
                entry.second->setDevDataList(reading, m_stepBatch);
                watchdog.start(refreshWatchdogMs());
                qDebug() << "******************************read:" << int(entry.first);
                entry.second->readDeviceInfo(0);
            }
            // Back to the top before sleeping, because the step may already be answered. wake does
            // nothing before exec, and the watchdog ignores a finished step, so neither would end
            // that sleep.
            continue;
        }
        // Sleep until the step's result list or the watchdog wakes us; replies and user
        // actions run inside this loop.
        m_loop = &loop;
        const int woken = loop.exec();
        m_loop = nullptr;
        // Once the program quits, every new loop returns at once (-1): the refresh ends
        // instead of spinning, and the program can close.
        if (woken == -1) {
            qDebug() << "[lumeo]::ControlAdapterBase::refreshData ends: the program is closing";
            unread << reading;
            reading.clear();
            break;
        }
    }
    qDebug() << "[lumeo]::ControlAdapterBase::refreshData after for";

    // Cleared before the last runHeldRequests, so that call sends what is left instead of holding
    // it again. This also covers a refresh that broke off with requests still waiting.
    m_refreshing = false;
    m_stepController = nullptr;
    m_stepSuccess = unread.isEmpty();
    // A chain that stopped early left every later record of its devices unread.
    for (const StateModel::DeviceBaseInfo &device : devices)
        if (StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device))
            data->setReadFailed(unread.contains(device));
    runHeldRequests();

    if (results->getIsNotifyResult()) {
        results->on_notifyRefreshResult(m_stepSuccess);
        qDebug() << "[lumeo]::ControlAdapterBase::refreshData completed";
    }
    disconnect(results, &StateModel::ResultModel::signal_ResultModel_Changed, this,
               &ControlAdapterBase::slot_ResultModel_Changed);
    watchdog.stop();
    return m_stepSuccess;
}

// Closes the running step when the list has an entry with the step's batch and data type and the
// operation of the first entry; a list without one leaves the step waiting.
void ControlAdapterBase::slot_ResultModel_Changed(bool isSuccessfull, QList<StateModel::st_ResultData> result)
{
    if (result.isEmpty() || !m_refreshing || m_stepDone)
        return;
    const int operation = result.first().operationType;
    if (operation != CommonType::SYSMDL_OPERATE_READ && operation != CommonType::SYSMDL_OPERATE_WRITE)
        return;
    for (const StateModel::st_ResultData &entry : result) {
        // An earlier operation of the same controller reports its own batch.
        if (!entry.answersSend(m_stepBatch, m_stepBatch))
            continue;
        if (entry.operationType == operation && entry.dataType == m_currentDataType) {
            if (operation == CommonType::SYSMDL_OPERATE_READ)
                qDebug() << "******************************readFinsh:" << int(m_currentDataType);
            m_stepDone = true;
            m_stepSuccess = isSuccessfull;
            if (!m_stepSuccess && operation == CommonType::SYSMDL_OPERATE_READ)
                qDebug() << "failed";
            // The list's failed answers name the devices whose chain stops.
            m_stepRefused.clear();
            // If the list failed but no matching entry did, m_stepRefused stays empty and
            // refreshData stops all devices.
            for (const StateModel::st_ResultData &answer : result)
                if (!isSuccessfull && !answer.success && answer.answersSend(m_stepBatch, m_stepBatch)
                    && answer.operationType == operation && answer.dataType == m_currentDataType)
                    m_stepRefused << answer.device;
            wake();
            return;
        }
    }
}

// Controllers are chosen by protocol version alone, not by model id. Without a match, chosen stays
// default-constructed and the lookup below decides whether false is returned.
bool ControlAdapterBase::stopReadWriteData(const QList<StateModel::DeviceBaseInfo> &devices, bool stop)
{
    ST_ControlVersion chosen;
    for (const StateModel::DeviceBaseInfo &device : devices) {
        for (auto it = m_devControllerDic.constBegin(); it != m_devControllerDic.constEnd(); ++it) {
            if (isSameFamilyVersion(device.getProtolVersion(), it.key().protocolVersion)) {
                chosen = it.key();
                break;
            }
        }
    }
    auto found = m_devControllerDic.constFind(chosen);
    if (found == m_devControllerDic.constEnd())
        return false;
    for (DeviceControllerBase *controller : found.value())
        controller->setStopSendData(stop);
    return true;
}

} // namespace SYSTEM_CONTROL
