/*
 * Sends the window clones of a scene to each listed device as one packet, a count byte followed by
 * 32-byte records. writeDeviceInfo makes a token per device, encodes the clones and hands the
 * token to the request; the completion slot takes it back from the package and reports through
 * finish. Control returns to the caller before the replies are handled, so the token carries what
 * the reply needs to name its device.
 */
#include "devicecontrollerwindowcloneinfo.h"

#include "devicebookmodel.h"
#include "devicescenesdata.h"
#include "hxprotocolparser.h"
#include "mvrdatainfo.h"
#include "orincommontransform.h"

namespace {
constexpr int CloneRecordSize = 32;
constexpr int Timeout = 40000;
} // namespace

DeviceControllerWindowCloneInfo::DeviceControllerWindowCloneInfo() : DeviceControllerWindowCloneInfo(nullptr, 0.0) {}

DeviceControllerWindowCloneInfo::DeviceControllerWindowCloneInfo(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true), m_cloneTag("Set_VideoControlWindowCloneData")
{
}

// Ends one device's request. m_isSuccess is only lowered here, never raised, and the token goes
// last because the result is reported with a pointer into it.
void DeviceControllerWindowCloneInfo::finish(TampInfo *token, bool ok, PackageBase *e)
{
    if (!ok)
        m_isSuccess = false;
    on_appendResult(CommonType::SYSMDL_DATA_WINDOW_CLONE, ok, CommonType::SYSMDL_OPERATE_WRITE, &token->m_devInfo, e,
                    -1);
    delete token;
}

void DeviceControllerWindowCloneInfo::writeDeviceInfo(int subCmd)
{
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        token->m_subCmd = subCmd;
        StateModel::DeviceScenesData *scene =
            getPresetDataPtr(CommonType::em_DEVICEMODEL(OrinCommonTransform::getDeviceModel(device)), token->m_devInfo,
                             PresetEditStatusType(OrinCommonTransform::getPresetEditStatus(device)));
        if (!scene) {
            finish(token, false);
            continue;
        }
        const QList<StateModel::WindowCloneInfo> clones = scene->getWindowCloneInfoList();
        const int offset = StateModel::DeviceBookModel::getInstance()->isDeviceKovra(device) ? 2 : 0;
        // Three clones give 1 + 3 * 32 = 97 bytes, with records at 1, 33 and 65. An empty list
        // still sends the single count byte, 0.
        QByteArray payload(1 + CloneRecordSize * clones.size(), '\0');
        payload[0] = char(clones.size() & 0xFF);
        for (int i = 0; i < clones.size(); ++i) {
            QByteArray record(CloneRecordSize, '\0');
            OrinCommonTransform::windowCloneInfoToByteData(clones.at(i), record, offset);
            // left() caps the record at 32 bytes, so a longer one cannot push the following
            // records off their offsets.
            payload.replace(1 + CloneRecordSize * i, CloneRecordSize, record.left(CloneRecordSize));
        }
        PackageRequestWriteData *package = HXProtocolParser::Set_VideoControlWindowCloneData(
            device.getCommPortName(), device.getConnectID(), 0, 0, Timeout, m_cloneTag, false, payload);
        sendWriteRequest(package, token, &DeviceControllerWindowCloneInfo::slot_CompletedOperDataForHW,
                         {CommonType::SYSMDL_DATA_WINDOW_CLONE, CommonType::SYSMDL_OPERATE_WRITE});
    }
}

void DeviceControllerWindowCloneInfo::slot_CompletedOperDataForHW(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (!token) {
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    const bool ok = e->isPackageSuccess();
    // One failed device makes the whole request fail, whatever later replies say.
    finish(token, ok, ok ? nullptr : e);
    // The package goes last, since a failed one is still handed to the result above.
    HXProtocolParser::DeletcPackage(e);
}
