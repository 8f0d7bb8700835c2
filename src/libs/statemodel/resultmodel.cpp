/*
 * Passes the results of device operations on as Qt signals and sums up a batch as one verdict. The
 * notify methods keep nothing and only emit; results to be fetched later by index go through
 * updateResultData and getResultData.
 */
#include "resultmodel.h"

namespace StateModel {

namespace {
// Created when the library is loaded, before any caller can run.
ResultModel *const g_resultModel = ResultModel::getInstance();
} // namespace

// With entries A succeeded, B failed and B failed again, failed holds B once and ok is false,
// whatever the flag says.
BatchVerdict BatchVerdict::of(bool success, const QList<st_ResultData> &results)
{
    BatchVerdict verdict;
    for (const st_ResultData &r : results) {
        if (!r.success && !verdict.failed.contains(r.device))
            verdict.failed.append(r.device);
    }
    // A false flag with no failed entry gives ok false and an empty list.
    verdict.ok = success && verdict.failed.isEmpty();
    return verdict;
}

QString BatchVerdict::failedNames() const
{
    QStringList names;
    for (const DeviceBaseInfo &device : failed) {
        // A device without a name is shown by its port name.
        const QString name = device.getDeviceName().isEmpty() ? device.getCommPortName() : device.getDeviceName();
        // The index counts from 0, so index 0 gives "name-1".
        names << name + QLatin1Char('-') + QString::number(device.getDevIndex() + 1);
    }
    return names.join(QStringLiteral(", "));
}

QString BatchVerdict::describe(const QString &text) const
{
    const QString names = failedNames();
    return names.isEmpty() ? text : text + QStringLiteral(" (") + names + QLatin1Char(')');
}

ResultModel *ResultModel::getInstance()
{
    static ResultModel *instance = new ResultModel;
    return instance;
}

ResultModel::ResultModel()
{
    // Queued connections look up argument types by name, so they are registered under the spelling
    // the signals use.
    qRegisterMetaType<ST_ResultData>("ST_ResultData");
    qRegisterMetaType<QList<ST_ResultData>>("QList<ST_ResultData>");
    qRegisterMetaType<ST_ProcessData>("ST_ProcessData");
    qRegisterMetaType<QList<ST_ProcessData>>("QList<ST_ProcessData>");
    // The one-argument form reaches receivers of the two-argument form with sub-type 0.
    connect(this, QOverload<int>::of(&ResultModel::signal_autoSyncModelData_Changed), this,
            [this](int type) { emit signal_autoSyncModelData_Changed(type, 0); });
}

void ResultModel::on_notifyResult(bool success, QList<st_ResultData> results)
{
    emit signal_ResultModel_Changed(success, results);
}

void ResultModel::on_notifyProcessing(QList<st_ProcessData> progress)
{
    emit signal_Processing_Changed(progress);
}

void ResultModel::on_notifyRefreshResult(bool success)
{
    emit signal_refreshAllDeviceCompleted(success);
}

void ResultModel::on_notifyImportDataResult(bool success)
{
    emit signal_ImportAllDataCompleted(success);
}

int ResultModel::updateResultData(st_ResultData result)
{
    // Entries are only appended, so an index keeps its meaning.
    m_results.append(result);
    return 0;
}

int ResultModel::getResultData(int index, st_ResultData &result)
{
    if (index < 0 || index >= m_results.size())
        return 1;
    result = m_results.at(index);
    return 0;
}

} // namespace StateModel
