#pragma once

#include "devcontrol_global.h"
#include "devcontroltypes.h"
#include "tampinfo.h"

#include <inputinfo.h>
#include <packagebase.h>
#include <packagerequestreaddata.h>
#include <packagerequestwritedata.h>
#include <resultmodel.h>

#include <QList>
#include <QMap>
#include <QObject>
#include <QReadWriteLock>
#include <QSet>
#include <QString>

#include <functional>

class IZelServerBaseProxy;

namespace StateModel {
class DeviceScenesData;
}

// The base of every device controller: one controller per data type. For each device
// of the current operation a controller builds a package with the register protocol,
// attaches a TampInfo token, sends it through the proxy and decodes the completed
// package in one of its slots. The base keeps the operation's device list, collects
// one result per device and reports the batch once, relays progress, and runs the
// two-step group write (0x13002000) for devices chained on one link.
//
// Reporting rules of an operation (setDevDataList starts one, with a new generation and
// the send's batch number, which every result of it carries):
// - the batch goes to the result model exactly once, when every listed device has
//   answered; results that arrive after that are only logged;
// - an operation still owed answers when the next one starts keeps its own state (its
//   devices, results, flags and link groups); its replies are handled in that state and
//   it reports its own batch, after the reply's handler has returned. Only the newest
//   MaxPendingBatches such operations are kept;
// - a device of model number 19,999 or less counts as answered with no result entry
//   and clears m_isSuccess;
// - a null package or a missing proxy records a failure for its device (posted, never
//   inside the send); a refused send records its failure through the completion the
//   proxy still delivers, and frees nothing;
// - a reply whose token belongs to an operation no longer kept (reported, or pushed out)
//   frees its token and package and records nothing;
// - a failed group write records a failure for the group's first device, which with
//   m_isSpliceWrite set counts for the devices its link's group was sent to (not for a
//   link in m_individualLinks, whose devices were written one by one); a device of the
//   link left out of the group (no records, say) answers for itself alone; groups above
//   255 devices are not sent and fail the same way.
//
// Ownership: controllers are created once and never copied. Threads: the controller,
// its slots and the result model run in the GUI thread; completions arrive queued
// from the proxy's reply thread (automatic connection).
class DEVCONTROL_EXPORT DeviceControllerBase : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultTimeoutMs = 40000;
    static constexpr quint32 DiscreteDeviceRegister = 0x13002000;
    static constexpr int MaxGroupSize = 255;
    static constexpr int LowestValidModelId = 20000;
    static constexpr int MaxPendingBatches = 16;

    // What a result recorded on behalf of a request says: data type, operation and
    // notification kind.
    struct ResultKind
    {
        CommonType::em_SYSMDL_DATA_TYPE type;
        CommonType::em_SYSMDL_OPERATE_TYPE operation;
        NOTIFY_TYPE notify = NotifyNone;
    };

    DeviceControllerBase();
    // The protocol version is accepted and not kept. The proxy is not owned.
    DeviceControllerBase(IZelServerBaseProxy *proxy, double protocolVersion, bool isNeedRefreshWhenStart);
    ~DeviceControllerBase() override;

    virtual void readDeviceInfo(int subCmd);
    virtual void writeDeviceInfo(int subCmd);
    virtual void notifyResult(bool success, TampInfo *token);
    virtual void writeDiscreteDeviceInfo(int cmdType);
    virtual void setIsRunning(bool running);
    virtual bool getIsRunning();

    // Starts an operation; `batch` is its send's number (0: a new one).
    void setDevDataList(QList<StateModel::DeviceBaseInfo> list, quint64 batch = 0);
    QList<StateModel::DeviceBaseInfo> devDataList();
    bool isNeedRefreshWhenStart() const;
    // The stop flag a picture transfer checks between its parts.
    void setStopSendData(bool stop) { m_isStopRequested = stop; }
    bool isStopSendData() const { return m_isStopRequested; }

    QMap<QString, QList<StateModel::DeviceBaseInfo>> devValidList(const QList<StateModel::DeviceBaseInfo> &list);

    bool writeDeviceInfo2Dev(int subCmd);
    // Takes ownership of the token.
    void writeDeviceInfo2Dev(const QString &commPort, const QList<StateModel::DeviceBaseInfo> &group,
                             TampInfo *token);
    void writeClearDeviceInfo2Dev();
    // Takes ownership of the token.
    void writeClearDeviceInfo2Dev(const QString &commPort, TampInfo *token);

    void on_appendResult(CommonType::em_SYSMDL_DATA_TYPE type, bool success,
                         CommonType::em_SYSMDL_OPERATE_TYPE operateType, void *userToken, PackageBase *e,
                         NOTIFY_TYPE notifyType = NotifyNone);
    void on_notifyResult();
    void on_notifyProcess(CommonType::em_ProcessType processType, double value, void *device);

    DeviceWorksModeType getDeviceSpliceMode(const StateModel::DeviceBaseInfo &device);
    StateModel::DeviceScenesData *getPresetDataPtr(CommonType::em_DEVICEMODEL mode,
                                                   StateModel::DeviceBaseInfo &device,
                                                   PresetEditStatusType status);

    // The current operation's generation and batch number, and whether its batch was reported.
    qint64 generation() const { return m_generation; }
    quint64 batch() const { return m_batchId; }
    bool isBatchReported() const { return m_batchReported; }
    // Earlier operations still owed answers.
    int pendingBatchCount() const { return m_pending.size(); }
    QList<StateModel::st_ResultData> resultList() const { return m_resultList; }
    IZelServerBaseProxy *serverProxy() const { return m_serverProxy; }

    // The data type the base's own group writes report failures under (the global-info
    // and picture-file controllers set theirs).
    void setGroupWriteDataType(CommonType::em_SYSMDL_DATA_TYPE type) { m_groupWriteDataType = type; }

public slots:
    void slot_CompletedWriteOperEvent(void *sender, PackageBase *e);

protected:
    // --- Helpers for derived controllers -------------------------------------------
    // A new token for one device of the current operation (stamped with its
    // generation). The caller owns it until it is handed to a send.
    TampInfo *createToken(const StateModel::DeviceBaseInfo &device) const;

    // Attaches the token, connects the package's completion to `slot` of this
    // controller (automatic connection) and sends it. A null package or a missing
    // proxy records a failure (`kind`) for the token's device, posted, and frees the
    // token; a refused send is logged and completes through the slot. Returns the
    // proxy's answer. The token is owned by the package's completion from here on.
    // The slot runs in the state of the operation the reply's token belongs to.
    template <typename Controller>
    bool sendReadRequest(PackageRequestReadData *package, TampInfo *token,
                         void (Controller::*slot)(void *, PackageBase *), const ResultKind &kind)
    {
        if (package && m_serverProxy)
            connectCompletion(package, slot);
        return dispatch(package, true, token, kind);
    }
    template <typename Controller>
    bool sendWriteRequest(PackageRequestWriteData *package, TampInfo *token,
                          void (Controller::*slot)(void *, PackageBase *), const ResultKind &kind)
    {
        if (package && m_serverProxy)
            connectCompletion(package, slot);
        return dispatch(package, false, token, kind);
    }

    // In a completion slot: the token the package carries (null when none).
    static TampInfo *tokenOf(PackageBase *e);
    // True (and token and package freed) when the reply belongs to an older
    // operation; the slot then returns at once.
    bool dropIfStale(TampInfo *token, PackageBase *e);
    // Frees the token and releases the package: the end of every completion path.
    static void releaseRequest(TampInfo *token, PackageBase *e);
    // Records a failure for the device, posted to this controller's thread.
    void postFailure(const StateModel::DeviceBaseInfo &device, const ResultKind &kind);

    // Runs a chain that uses the device's file store when the device's lane is free;
    // it ends when `token` is destroyed. See FileStoreLane.
    void runFileStoreChain(TampInfo *token, std::function<void(TampInfo *)> start);
    // The same for a chain that reaches the file stores of all `devices` at once.
    void runFileStoreChain(TampInfo *token, const QList<StateModel::DeviceBaseInfo> &devices,
                           std::function<void(TampInfo *)> start);

    // For a controller whose new operation makes those under way pointless (a picture
    // transfer): their replies are dropped, as of an operation no longer kept.
    void setNewOperationSupersedes(bool supersedes) { m_newOperationSupersedes = supersedes; }
    // For a controller whose new read makes only its reads under way pointless (a read chain
    // begun again), called as the read starts: the earlier reads still owed answers end (their
    // replies are dropped) and this one answers for their sends. Its writes keep their answers.
    void supersedeEarlierReads();

    // Counts a device as answered without a result entry (for a reader whose result
    // names the device under a new identity, e.g. a re-keyed version).
    void markAnswered(const StateModel::DeviceBaseInfo &device);

    bool m_isSuccess = true;
    bool m_hasCutWindow = false;
    bool m_isStopRequested = false;
    bool m_isSpliceWrite = false;
    // Links of a splice write whose devices were each written on their own: each answers
    // for itself, not for its link.
    QSet<QString> m_individualLinks;
    // The devices each link's group write went to; a result of one of them is theirs all.
    QMap<QString, QList<StateModel::DeviceBaseInfo>> m_linkGroups;
    QReadWriteLock *m_devListLock = nullptr;
    QList<StateModel::DeviceBaseInfo> m_devDataList;
    QList<StateModel::st_ResultData> m_resultList;
    QMap<StateModel::DeviceBaseInfo, int> m_answeredDevices;
    bool m_isNeedRefreshWhenStart = false;
    QString m_discreteDataTag = QStringLiteral("VideoControlDiscreteDeviceData");
    QString m_clearDiscreteDataTag = QStringLiteral("VideoControlClearDiscreteDeviceData");
    bool m_isRunning = false;
    IZelServerBaseProxy *m_serverProxy = nullptr;

private:
    // One operation's own state, kept while a later one is current.
    struct Batch
    {
        QList<StateModel::DeviceBaseInfo> devices;
        QList<StateModel::st_ResultData> results;
        QMap<StateModel::DeviceBaseInfo, int> answered;
        bool success = true;
        bool spliceWrite = false;
        QSet<QString> individualLinks;
        QMap<QString, QList<StateModel::DeviceBaseInfo>> linkGroups;
        bool reported = false;
        quint64 id = 0;
        quint64 fromId = 0;
        bool supersedingRead = false;
        // What it reported while it was not current, told once the current one is back.
        bool hasReport = false;
        bool reportSuccess = false;
        QList<StateModel::st_ResultData> report;
    };

    template <typename Controller>
    void connectCompletion(PackageBase *package, void (Controller::*slot)(void *, PackageBase *))
    {
        auto *self = static_cast<Controller *>(this);
        connect(
            package, &PackageBase::CompleteRequestEvent, self,
            [self, slot](void *sender, PackageBase *e) {
                const TampInfo *token = tokenOf(e);
                // A reply of an operation no longer kept: the slot drops it (dropIfStale).
                if (!self->runInOperation(token ? token->m_generation : TampInfo::NoGeneration,
                                          [&] { (self->*slot)(sender, e); }))
                    (self->*slot)(sender, e);
            },
            Qt::AutoConnection);
    }

    bool dispatch(PackageBase *package, bool isRead, TampInfo *token, const ResultKind &kind);
    void reportWhenComplete();
    bool isKeptOperation(qint64 generation) const;
    // Runs `work` with the state of the operation `generation` current (at once when it is
    // current, or no generation is given); false, with nothing run, when that operation is
    // no longer kept.
    bool runInOperation(qint64 generation, const std::function<void()> &work);
    void swapState(Batch &batch);

    qint64 m_generation = 0;
    qint64 m_lastGeneration = 0;
    quint64 m_batchId = 0;
    // The first batch the current operation answers for (earlier ones it superseded).
    quint64 m_fromBatchId = 0;
    bool m_batchReported = false;
    // The earlier operations still owed answers, by generation.
    QMap<qint64, Batch> m_pending;
    // Set while an earlier operation's state stands in for the current one.
    Batch *m_standIn = nullptr;
    bool m_newOperationSupersedes = false;
    // The current operation is a read that a later read supersedes.
    bool m_supersedingRead = false;
    CommonType::em_SYSMDL_DATA_TYPE m_groupWriteDataType = CommonType::SYSMDL_DATA_GLOBAL_INFO;
};
