/*
 * Turns a command key and one or more devices into a device-to-command map and passes it to a
 * replaceable sink, by default the main controller. The single-device and list overloads build the
 * map and end in the map overload, whose result goes through one refusal check that logs and may
 * tell the operator. The sink, the notice and the told-once flag are file-level variables shared
 * by all callers without a lock, so calls must stay on one thread.
 */
#include "sendwritemsgtocontroller.h"

#include <devicebookmodel.h>
#include <dispatch/maincontroller.h>

#include <QCoreApplication>
#include <QDebug>
#include <QStringList>

#include <algorithm>

namespace {

// The controller is asked for inside each call, so constructing this global object at start-up
// does not touch it.
class MainControllerSink : public ICommandSink
{
public:
    bool write(const CommandMap &devices) override { return SYSTEM_CONTROL::MainController::getInstance()->write(devices); }
    bool read(const CommandMap &devices) override { return SYSTEM_CONTROL::MainController::getInstance()->read(devices); }
    void stop(const QList<StateModel::DeviceBaseInfo> &devices, bool stop) override
    {
        SYSTEM_CONTROL::MainController::getInstance()->stopSendData(devices, stop);
    }
};

MainControllerSink g_mainControllerSink;
// Null stands for the main controller's sink; a sink set here must outlive its use, as nothing
// here owns it.
ICommandSink *g_sink = nullptr;
SendWriteMsgToController::RefusalNotice g_notice = nullptr;
bool g_refusalShown = false;

ICommandSink *sink()
{
    return g_sink ? g_sink : &g_mainControllerSink;
}

// A device on port COM3 with model id 5 and connect id 1 reads "COM3/5/1"; several are joined by
// commas, and an empty map gives an empty text.
QString describe(const ICommandSink::CommandMap &devices)
{
    QStringList names;
    for (auto it = devices.cbegin(); it != devices.cend(); ++it)
        names << QStringLiteral("%1/%2/%3").arg(it.key().getCommPortName()).arg(it.key().getDevModelID())
                     .arg(int(it.key().getConnectID()));
    return names.join(QLatin1Char(','));
}

// A refused send changes nothing the caller did; it is logged, and the operator is told
// once when the device really is there to be told about.
bool report(bool ok, const char *what, const ICommandSink::CommandMap &devices)
{
    if (ok)
        return true;
    // Only the first command is logged, which covers the list overloads, where every device gets
    // the same key. An empty map gets a default key because first() must not be called on it.
    const CommonType::ST_CmdType key = devices.isEmpty() ? CommonType::ST_CmdType{} : devices.first();
    qWarning().noquote() << QStringLiteral("SendWriteMsgToController::%1 refused: key (%2, 0x%3), devices %4")
                                .arg(QLatin1String(what)).arg(int(key.masterCmd)).arg(key.subCmd, 0, 16)
                                .arg(describe(devices));
    // Only the map's first device, in key order and not the caller's, decides whether the operator
    // is told. An offline or virtual one leaves the flag unset, so a later refusal can still be
    // shown.
    if (!devices.isEmpty() && !g_refusalShown) {
        const StateModel::DeviceBaseInfo &first = devices.firstKey();
        if (first.getIsOnlineState() && !first.getIsVirtualDevice() && g_notice) {
            // Set before the call, so a send refused while the notice is still open does not raise
            // a second one.
            g_refusalShown = true;
            g_notice(QCoreApplication::translate("SendWriteMsgToController", "The command could not be sent to the device."));
        }
    }
    return false;
}

} // namespace

int ICommandSink::writeBatchCount(const QList<StateModel::DeviceBaseInfo> &devices) const
{
    return SYSTEM_CONTROL::MainController::getInstance()->writeBatchCount(devices);
}

SendWriteMsgToController::SendWriteMsgToController(QObject *parent)
    : QObject(parent)
{
}

void SendWriteMsgToController::setCommandSink(ICommandSink *s)
{
    g_sink = s;
    // A new sink starts afresh: its first refusal can be shown again.
    g_refusalShown = false;
}

ICommandSink *SendWriteMsgToController::commandSink()
{
    return sink();
}

void SendWriteMsgToController::setRefusalNotice(RefusalNotice notice)
{
    g_notice = notice;
}

SendWriteMsgToController::RefusalNotice SendWriteMsgToController::refusalNotice()
{
    return g_notice;
}

bool SendWriteMsgToController::sendWriteMsgToController(const StateModel::DeviceBaseInfo &device,
                                                        CommonType::ST_CmdType key)
{
    CommandMap map;
    map.insert(device, key);
    return sendWriteMsgToController(map);
}

bool SendWriteMsgToController::sendWriteMsgToController(const CommandMap &devices)
{
    return report(sink()->write(devices), "write", devices);
}

bool SendWriteMsgToController::sendWriteMsgToController(const QList<StateModel::DeviceBaseInfo> &devices,
                                                        CommonType::ST_CmdType key)
{
    // Nothing to send counts as success, and the sink is not called.
    if (devices.isEmpty())
        return true;
    CommandMap map;
    const QList<StateModel::DeviceBaseInfo> copy = devices;
    for (const StateModel::DeviceBaseInfo &device : copy) {
        // The lookup works on a local copy, so the caller's records stay as they were. Devices
        // that compare equal share one map entry.
        StateModel::DeviceBaseInfo registered = device;
        StateModel::DeviceBookModel::getInstance()->getDeviceBaseInfo(registered);
        map.insert(registered, key);
    }
    return sendWriteMsgToController(map);
}

bool SendWriteMsgToController::writeKeepsEdit(const QList<StateModel::DeviceBaseInfo> &devices,
                                              CommonType::ST_CmdType key)
{
    if (sendWriteMsgToController(devices, key))
        return true;
    // After a refusal, every device must be virtual for the edit to stay: two virtual devices give
    // true, one virtual and one real give false. The lambda takes its device by value because the
    // lookup needs a record it may write to.
    return std::all_of(devices.cbegin(), devices.cend(), [](StateModel::DeviceBaseInfo device) {
        StateModel::DeviceBookModel::getInstance()->getDeviceBaseInfo(device);
        return device.getIsVirtualDevice();
    });
}

bool SendWriteMsgToController::sendReadMsgToController(const StateModel::DeviceBaseInfo &device,
                                                       CommonType::ST_CmdType key)
{
    CommandMap map;
    map.insert(device, key);
    return sendReadMsgToController(map);
}

bool SendWriteMsgToController::sendReadMsgToController(const CommandMap &devices)
{
    return report(sink()->read(devices), "read", devices);
}

bool SendWriteMsgToController::sendReadMsgToController(const QList<StateModel::DeviceBaseInfo> &devices,
                                                       CommonType::ST_CmdType key)
{
    if (devices.isEmpty())
        return true;
    CommandMap map;
    for (const StateModel::DeviceBaseInfo &device : devices)
        map.insert(device, key);
    return sendReadMsgToController(map);
}

void SendWriteMsgToController::sendStopMsgToController(const QList<StateModel::DeviceBaseInfo> &devices)
{
    // A stop returns no result, so it does not pass through the refusal check.
    sink()->stop(devices, true);
}

int SendWriteMsgToController::writeBatchCount(const QList<StateModel::DeviceBaseInfo> &devices)
{
    return sink()->writeBatchCount(devices);
}
