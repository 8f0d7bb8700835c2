/*
 * Requests one block of diagnosis text per listed device and turns each reply into rows of fields
 * in that device's control data. readDeviceInfo sends the requests, each with its own token, and
 * slot_ReadDataCompleted parses a reply with rowsOf, reports the result and then releases the
 * request. Devices are independent of each other except for the shared success flag.
 */
#include "devicecontrollerdiagnostics.h"

#include <devicecontroldatamodel.h>
#include <diagnosticsmodel.h>
#include <hxprotocolparser.h>

#include <QDebug>

namespace {
const DeviceControllerBase::ResultKind Diagnostics{CommonType::SYSMDL_DATA_DIAGNOSTICS,
                                                   CommonType::SYSMDL_OPERATE_READ};
}

DeviceControllerDiagnostics::DeviceControllerDiagnostics() = default;

DeviceControllerDiagnostics::DeviceControllerDiagnostics(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, false)
{
}

// Diagnostics are only read, so a write request does nothing.
void DeviceControllerDiagnostics::writeDeviceInfo(int) {}

void DeviceControllerDiagnostics::readDeviceInfo(int)
{
    qDebug() << "ControlAdapterDiagnostics::readDeviceInfo";
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        auto *package = HXProtocolParser::Read_VideoControlDataFromRegisterAddr(
            device.getCommPortName(), device.getConnectID(), 0, 0, DefaultTimeoutMs, m_tag, DiagnosticsLength,
            DiagnosticsRegister);
        sendReadRequest(package, token, &DeviceControllerDiagnostics::slot_ReadDataCompleted, Diagnostics);
    }
}

// For example, "A:1;;B:" followed by a zero byte and filler gives two rows, [A, 1] and [B, empty].
QList<QStringList> DeviceControllerDiagnostics::rowsOf(const QByteArray &block)
{
    QByteArray bytes = block;
    // Cutting before the split keeps the filler behind the text out of the last field.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    QList<QStringList> rows;
    const QStringList parts = QString::fromUtf8(bytes).split(QLatin1Char(';'));
    for (const QString &row : parts) {
        if (!row.isEmpty())
            rows.append(row.split(QLatin1Char(':')));
    }
    return rows;
}

void DeviceControllerDiagnostics::slot_ReadDataCompleted(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    // Runs before the checks below, so it has to cope with a null package.
    qDebug() << "ControlAdapterDiagnostics::slot_ReadDataCompleted" << (e && e->isPackageSuccess() ? "true" : "false");
    if (!token || dropIfStale(token, e)) {
        if (!token)
            HXProtocolParser::DeletcPackage(e);
        return;
    }
    if (e->getTag() == m_tag) {
        if (e->isPackageSuccess()) {
            QList<QStringList> rows = rowsOf(e->data());
            qDebug() << "diagnostic Info: " << rows.size() << "rows";
            if (StateModel::DeviceControlData *data =
                    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(token->m_devInfo))
                data->getDiagnosticsInfo()->setDiagnosticsInfo(rows);
            // The batch flag is only ever cleared here: one failed device fails the batch.
            on_appendResult(Diagnostics.type, true, Diagnostics.operation, &token->m_devInfo, nullptr);
        } else {
            m_isSuccess = false;
            on_appendResult(Diagnostics.type, false, Diagnostics.operation, &token->m_devInfo, nullptr);
        }
    }
    // Comes last because the result above still points into the token. A reply with another tag is
    // released here without a result.
    releaseRequest(token, e);
}
