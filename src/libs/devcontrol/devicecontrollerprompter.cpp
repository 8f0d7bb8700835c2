/*
 * Packs the auxiliary windows of the scene being edited into fixed-size records and sends them as
 * one write per device. The scene is looked up through the device's preset edit status, and a
 * device without one is reported as failed while the loop goes on. The reply slot turns each
 * matching reply into one result and then releases the request.
 */
#include "devicecontrollerprompter.h"

#include "globalscenehelpers.h"

#include <devicescenesdata.h>

using namespace GlobalScene;
using StateModel::DeviceBaseInfo;

namespace {
const DeviceControllerBase::ResultKind kWrite{CommonType::SYSMDL_DATA_PROMPTER, CommonType::SYSMDL_OPERATE_WRITE,
                                              NotifyNone};

// Writes the low width bytes of v, lowest byte first: 0x1234 with width 2 gives 34 12. Higher bits
// are dropped, and a negative value comes out in two's complement. The array must already reach at
// + width, as the callers' presized buffer does.
void put(QByteArray &b, int at, int width, qint64 v)
{
    for (int i = 0; i < width; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}
} // namespace

DeviceControllerPrompter::DeviceControllerPrompter(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, false)
{
}

QByteArray DeviceControllerPrompter::auxRecords(const QList<StateModel::TeleprompterInfo> &windows)
{
    // Zero-filled because the fields end at byte 30 of a record and bytes 31 to 47 are never set.
    // The record of window 2 starts at 96; an empty list gives an empty payload.
    QByteArray out(48 * windows.size(), '\0');
    for (int i = 0; i < windows.size(); ++i) {
        const StateModel::TeleprompterInfo &w = windows.at(i);
        const int at = 48 * i;
        put(out, at + 0, 1, w.getbIsSwitch() ? 1 : 0);
        put(out, at + 1, 1, w.getiWindowNumber());
        put(out, at + 2, 1, w.getiCardNo());
        put(out, at + 3, 1, w.getiWindowPriority());
        put(out, at + 4, 1, w.getiInputSourceCode());
        put(out, at + 5, 4, w.getWindowStartX());
        put(out, at + 9, 4, w.getWindowStartY());
        put(out, at + 13, 4, w.getWindowWidth());
        put(out, at + 17, 4, w.getWindowHeight());
        put(out, at + 21, 1, int(w.getAuxZoom()) != 0 ? 1 : 0);
        put(out, at + 22, 1, w.getAuxSplice() != 0 ? 1 : 0);
        put(out, at + 23, 2, w.getAuxCutStartX());
        put(out, at + 25, 2, w.getAuxCutStartY());
        // Kept as given: the device takes a fixed cut width by splice state.
        put(out, at + 27, 2, w.getAuxSplice() == 1 ? 0x4000 : 0x3000);
        put(out, at + 29, 2, w.getAuxCutHeight());
    }
    return out;
}

void DeviceControllerPrompter::writeDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        DeviceBaseInfo dev = device;
        StateModel::DeviceScenesData *scene = getPresetDataPtr(deviceModel(dev), dev, presetEditStatus(dev));
        if (!scene) {
            // No scene to take the windows from: nothing was written.
            m_isSuccess = false;
            postFailure(device, kWrite);
            // The token is created only when sending, so there is none to free on this path.
            continue;
        }
        PackageRequestWriteData *p = HXProtocolParser::Set_VideoControlPresenter(
            device.getCommPortName(), static_cast<unsigned char>(device.getConnectID()), 0, 0, 40000, m_tag, false,
            auxRecords(scene->getAuxInfoList()));
        if (!p)
            m_isSuccess = false;
        sendWriteRequest(p, createToken(device), &DeviceControllerPrompter::slot_CompletedOperWindowEexpandInfo,
                         kWrite);
    }
}

void DeviceControllerPrompter::slot_CompletedOperWindowEexpandInfo(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    // On a true return the slot must leave both token and reply alone.
    if (dropIfStale(token, e))
        return;
    if (token && e->getTag() == m_tag) {
        const bool ok = e->isPackageSuccess();
        if (!ok)
            m_isSuccess = false;
        // The reply is passed along only on failure; it must still exist here, so releaseRequest
        // comes last.
        on_appendResult(CommonType::SYSMDL_DATA_PROMPTER, ok, CommonType::SYSMDL_OPERATE_WRITE, &token->m_devInfo,
                        ok ? nullptr : e, NotifyNone);
    }
    releaseRequest(token, e);
}
