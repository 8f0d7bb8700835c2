/*
 * Asks each listed device for its protocol version and brings the stored models into line with the
 * answer. A changed valid version re-keys the device through the registry; an unchanged one only
 * sets up scenes and controls if the device has none yet. The slot does this before it reports the
 * result, so work that follows the result finds the models ready.
 */
#include "devicecontrollerversion.h"

#include "controlversion.h"

#include <devicebookmodel.h>
#include <devicecontroldatamodel.h>
#include <scenesdatamodel.h>
#include <hxprotocolparser.h>

#include <QDebug>

namespace SYSTEM_CONTROL {

namespace {
const DeviceControllerBase::ResultKind Version{CommonType::SYSMDL_DATA_PROTOCOL_VERSION,
                                               CommonType::SYSMDL_OPERATE_READ};
} // namespace

DeviceControllerVersion::DeviceControllerVersion() = default;

DeviceControllerVersion::DeviceControllerVersion(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true)
{
}

// Does nothing: this controller sends no writes.
void DeviceControllerVersion::writeDeviceInfo(int) {}

void DeviceControllerVersion::readDeviceInfo(int)
{
    qDebug() << "DeviceControllerVersion::readDeviceInfo";
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        auto *package = HXProtocolParser::Read_VideoControlProtocolVersionData(
            device.getCommPortName(), device.getConnectID(), DefaultTimeoutMs, m_tag);
        // A refused package still completes and fails its own device; the others go on.
        if (!sendReadRequest(package, token, &DeviceControllerVersion::slot_CompletedReaddata, Version))
            qDebug() << "DeviceControllerVersion::readDeviceInfo m_serverProxy->SendRequestReadData false";
    }
}

// Turns the two reply bytes into a number: 2 and 3 give 2.3. A return of -1 lets callers test for
// a valid version with a plain comparison against zero.
double DeviceControllerVersion::versionOf(const QByteArray &reply)
{
    if (reply.size() != 2)
        return -1;
    const int major = quint8(reply.at(0));
    const int minor = quint8(reply.at(1));
    // A larger minor would spill into the major digit: 2 and 15 would come out as 3.5.
    if (minor > 9)
        return -1;
    const double version = major + minor / 10.0;
    // Both bounds are exclusive, so 1.0 is refused while 1.1 and 9.9 pass.
    return version > 1 && version < 10 ? version : -1;
}

// Takes the device by non-const reference, so the registry call can alter the caller's copy; the
// slot relies on an earlier copy for that reason.
void DeviceControllerVersion::applyProtocolVersion(StateModel::DeviceBaseInfo &device, double version)
{
    StateModel::DeviceBookModel::getInstance()->updateDeviceProtocolVersion(device, version);
}

void DeviceControllerVersion::slot_CompletedReaddata(void *, PackageBase *e)
{
    qDebug() << "DeviceControllerVersion::slot_CompletedReaddata";
    TampInfo *token = tokenOf(e);
    // The token is tested first, so dropIfStale is never called with a null one here. Without a
    // token the package is deleted directly; a stale one needs no more work in this slot.
    if (!token || dropIfStale(token, e)) {
        if (!token)
            HXProtocolParser::DeletcPackage(e);
        return;
    }
    if (!e->isPackageSuccess()) {
        qDebug() << "DeviceControllerVersion::slot_CompletedReaddata e->isPackageSuccess() is fail";
        // A failed read leaves the stored version and the models as they are.
        on_appendResult(Version.type, false, Version.operation, &token->m_devInfo, e);
        releaseRequest(token, e);
        return;
    }
    if (e->getTag() == m_tag) {
        const QByteArray reply = e->data();
        qDebug() << "DeviceControllerVersion::slot_CompletedReaddata" << reply.toHex();
        // Gives -1 for a malformed reply, which skips both model updates below and ends in the
        // branch that only logs.
        const double version = versionOf(reply);
        // Re-keying re-initialises the device's scenes and controls: only for a valid
        // version that differs from the present one.
        if (version > 0 && !isSameKeyVersion(version, token->m_devInfo.getProtolVersion())) {
            // Copied before the re-key, since the token's own device is passed by reference and
            // may come back with another version.
            const StateModel::DeviceBaseInfo listed = token->m_devInfo;
            applyProtocolVersion(token->m_devInfo, version);
            // The batch waits for the device as it was listed.
            markAnswered(listed);
        } else if (version > 0
                   && !StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(token->m_devInfo)) {
            // A device listed with its version already right gets the scenes and controls a
            // re-key would have set up, so the refresh that follows has somewhere to store.
            StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
            // Scenes are set up first, with the preset limit the registry gives for this device,
            // then the controls, whose absence led into this branch.
            StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(token->m_devInfo,
                                                                               book->getPresetLimit(token->m_devInfo));
            StateModel::DeviceControlDataModel::getInstance()->init(token->m_devInfo);
        } else if (version <= 0) {
            qDebug() << "DeviceControllerVersion::slot_CompletedReaddata version kept"
                     << token->m_devInfo.getProtolVersion();
        }
    }
    // Any answer that arrived counts as a successful read, even if its version was refused and the
    // old one kept. The report comes before the release because it points into the token.
    on_appendResult(Version.type, true, Version.operation, &token->m_devInfo, nullptr);
    releaseRequest(token, e);
}

} // namespace SYSTEM_CONTROL
