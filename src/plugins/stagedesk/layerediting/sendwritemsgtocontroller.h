#pragma once

#include "stagedesk_global.h"

#include <inputinfo.h>

#include <QList>
#include <QMap>
#include <QObject>

// Where the bridge hands its command maps. The default forwards to the main
// controller; tests install a recording sink. Not owned by the bridge.
class STAGEDESK_EXPORT ICommandSink
{
public:
    using CommandMap = QMap<StateModel::DeviceBaseInfo, CommonType::ST_CmdType>;

    virtual ~ICommandSink() = default;
    virtual bool write(const CommandMap &devices) = 0;
    virtual bool read(const CommandMap &devices) = 0;
    virtual void stop(const QList<StateModel::DeviceBaseInfo> &devices, bool stop) = 0;
    // The batches a write to `devices` is answered in (the main controller's count).
    virtual int writeBatchCount(const QList<StateModel::DeviceBaseInfo> &devices) const;
};

// The one road from the canvas to the devices: builds the device-to-command map and
// hands it on. Holds no state; GUI thread only.
class STAGEDESK_EXPORT SendWriteMsgToController : public QObject
{
    Q_OBJECT

public:
    using CommandMap = ICommandSink::CommandMap;

    explicit SendWriteMsgToController(QObject *parent = nullptr);

    static bool sendWriteMsgToController(const StateModel::DeviceBaseInfo &device, CommonType::ST_CmdType key);
    static bool sendWriteMsgToController(const CommandMap &devices);
    static bool sendWriteMsgToController(const QList<StateModel::DeviceBaseInfo> &devices, CommonType::ST_CmdType key);
    // The write above for a caller that takes its records back on a refusal: true when the
    // devices took it, and for virtual devices (edited offline, nothing goes out), whose
    // records keep the edit.
    static bool writeKeepsEdit(const QList<StateModel::DeviceBaseInfo> &devices, CommonType::ST_CmdType key);
    static bool sendReadMsgToController(const StateModel::DeviceBaseInfo &device, CommonType::ST_CmdType key);
    static bool sendReadMsgToController(const CommandMap &devices);
    static bool sendReadMsgToController(const QList<StateModel::DeviceBaseInfo> &devices, CommonType::ST_CmdType key);
    static void sendStopMsgToController(const QList<StateModel::DeviceBaseInfo> &devices);
    // The result batches a write to `devices` reports.
    static int writeBatchCount(const QList<StateModel::DeviceBaseInfo> &devices);

    // Null restores the main controller. Ownership is not transferred.
    static void setCommandSink(ICommandSink *sink);
    static ICommandSink *commandSink();

    // Called once when a send to an online, real device was refused (the first
    // refusal only). Null shows nothing; the application sets it to its message box.
    using RefusalNotice = void (*)(const QString &text);
    static void setRefusalNotice(RefusalNotice notice);
    static RefusalNotice refusalNotice();
};
