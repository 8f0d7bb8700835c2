#pragma once

#include "inputinfo.h"

#include <QList>
#include <QMetaType>

namespace StateModel {

// One result of one device operation; holds its own copy of the device.
struct STATEMODEL_EXPORT st_ResultData
{
    int dataType = 0;
    bool success = false;
    QString text = QStringLiteral("");
    int operationType = 0;
    DeviceBaseInfo device;
    int notifyType = -1;
    // The send whose answer this is (ResultModel::newBatch); 0 when its producer numbers
    // no sends. An operation that superseded earlier ones of its controller answers for
    // them too: fromBatch is the first of those (0: batch alone).
    quint64 batch = 0;
    quint64 fromBatch = 0;
    // A failure that never reached the device, or got no answer from it, because its link
    // was gone: the request was cancelled, or its port closed, while the device was asked.
    // It says nothing of what the device would have taken.
    bool linkLost = false;

    // Whether this answers a send whose batches are numbered first..last (a result of a
    // producer that numbers nothing answers any).
    bool answersSend(quint64 first, quint64 last) const
    {
        return !batch || ((fromBatch ? fromBatch : batch) <= last && batch >= first);
    }
};
using ST_ResultData = st_ResultData;

// How one reported batch ended for everyone in it: a success only when the controller's
// own flag holds and every device's entry succeeded; the devices whose entries failed,
// each once, in report order.
struct STATEMODEL_EXPORT BatchVerdict
{
    bool ok = false;
    QList<DeviceBaseInfo> failed;

    static BatchVerdict of(bool success, const QList<st_ResultData> &results);
    // The names of the failed devices as the device tree shows them ("name-N", N the
    // device's index among the devices of its model, from 1), comma separated; empty when
    // none is known.
    QString failedNames() const;
    // `text`, followed by the failed devices' names when any is known.
    QString describe(const QString &text) const;
};

// One progress report of a long operation.
struct STATEMODEL_EXPORT st_ProcessData
{
    int processType = 0;
    int second = 0;
    int third = -1;
    float progress = 0.0f;
    void *device = nullptr;
};
using ST_ProcessData = st_ProcessData;

// The one place through which the outcomes of device operations reach the desktop.
// Created when the library is loaded, never destroyed; GUI thread only.
class STATEMODEL_EXPORT ResultModel : public QObject
{
    Q_OBJECT

public:
    static ResultModel *getInstance();

    void on_notifyResult(bool success, QList<st_ResultData> results);
    void on_notifyProcessing(QList<st_ProcessData> progress);
    void on_notifyRefreshResult(bool success);
    void on_notifyImportDataResult(bool success);

    // Numbers one send: each batch a controller reports carries its send's number, so a
    // waiter tells its own answers from those of another send to the same devices.
    quint64 newBatch() { return ++m_lastBatch; }
    quint64 lastBatch() const { return m_lastBatch; }

    int updateResultData(st_ResultData result);
    // 0 with the entry at index copied out; 1 for an index outside the list.
    int getResultData(int index, st_ResultData &result);

    bool getIsNotifyResult() const { return m_notifyResult; }
    void setIsNotifyResult(bool v) { m_notifyResult = v; }
    bool getIsRuning() const { return m_running; }
    void setIsRuning(bool v) { m_running = v; }

signals:
    void signal_ResultModel_Changed(bool isSuccessfull, QList<ST_ResultData> result);
    void signal_autoSyncModelData_Changed(int changeDataType, int subType);
    void signal_autoSyncModelData_Changed(int changeDataType);
    void signal_Processing_Changed(QList<ST_ProcessData> result);
    void signal_refreshAllDeviceCompleted(bool isSuccessfull);
    void signal_ImportAllDataCompleted(bool isSuccessfull);
    void signal_CaptureWaitOver();
    void signal_NoConnectFinish(bool isSuccess);

private:
    ResultModel();

    QList<st_ResultData> m_results;
    bool m_notifyResult = true;
    bool m_running = false;
    quint64 m_lastBatch = 0;
};

} // namespace StateModel

Q_DECLARE_METATYPE(StateModel::st_ResultData)
Q_DECLARE_METATYPE(StateModel::st_ProcessData)
