/*
 * Sends and fetches the control records of OSD, logo and background layers in the preset that
 * getPresetDataPtr finds for a device. A write is a chain: writeDeviceInfo starts record 0, and
 * each good reply makes slot_CompletedWriteData send the next until the list is through. A read
 * fetches one record and stores it in the preset. The token carries the layer kind, the position
 * and the count from step to step, and record() ends a chain by reporting its single result and
 * deleting the token. The scene is looked up anew at each step and not kept in the token.
 */
#include "devicecontrollerimagecontroldataoper.h"

#include "commandkeys.h"

#include "devicebookmodel.h"
#include "devicescenesdata.h"
#include "hxprotocolparser.h"
#include "imagefiledata.h"
#include "orincommontransform.h"

#include <QDebug>

using StateModel::DeviceScenesData;
using StateModel::ImageControlData;

namespace {

namespace Sub = CommandKeys::ImageControlData;

constexpr int Timeout = 40000;
constexpr int RecordStride = 64;
constexpr int TextRecordStride = 48;
constexpr unsigned int OsdRegister = 0x13411000;
constexpr unsigned int TextRegister = 0x13414000;
constexpr unsigned int LogoRegister = 0x13416000;
constexpr unsigned int BkgRegister = 0x13419000;
constexpr int KindText = 1;

// Maps whatever is neither OSD nor logo to the background area, so callers must have checked the
// range of the sub-command first, as both entry points do.
unsigned int registerOf(int subCmd)
{
    return subCmd == Sub::Osd ? OsdRegister : subCmd == Sub::Logo ? LogoRegister : BkgRegister;
}

QList<ImageControlData> layersOf(DeviceScenesData *scene, int subCmd)
{
    switch (subCmd) {
    case Sub::Osd:
        return scene->getOsdControlDataList();
    case Sub::Logo:
        return scene->getLogoControlDataList();
    case Sub::Background:
        return scene->getBkgControlDataList();
    default:
        return {};
    }
}

} // namespace

class DeviceControllerImageControlDataOPerPrivate
{
public:
    QString m_writeTag = QStringLiteral("Set_VideoControlWriteOsdControlData");
    QString m_readTag = QStringLiteral("Read_VideoControlReadOsdControlData");
};

DeviceControllerImageControlDataOPer::DeviceControllerImageControlDataOPer()
    : DeviceControllerImageControlDataOPer(nullptr, 0.0)
{
}

DeviceControllerImageControlDataOPer::DeviceControllerImageControlDataOPer(IZelServerBaseProxy *proxy,
                                                                           double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, false),
      d(std::make_unique<DeviceControllerImageControlDataOPerPrivate>())
{
}

// Defined here because the unique_ptr can delete the private class only where that class is
// complete; the header merely declares it.
DeviceControllerImageControlDataOPer::~DeviceControllerImageControlDataOPer() = default;

void DeviceControllerImageControlDataOPer::record(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE op,
                                                  PackageBase *e)
{
    // Ends a device's chain. The token is gone afterwards, so the caller must return or move on
    // without touching it; the package stays the caller's to delete. It is passed on only with a
    // failure.
    if (!ok)
        m_isSuccess = false;
    on_appendResult(CommonType::SYSMDL_DATA_IMAGE_CONTROL_DATA, ok, op, &token->m_devInfo, ok ? nullptr : e,
                    NotifyNone);
    delete token;
}

void DeviceControllerImageControlDataOPer::writeDeviceInfo(int subCmd)
{
    m_isStopRequested = false;
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        token->m_subCmd = subCmd;
        token->m_index = 0;
        if (subCmd < Sub::Osd || subCmd > Sub::Background) {
            record(token, false, CommonType::SYSMDL_OPERATE_WRITE); // no such layer kind: nothing written
            continue;
        }
        DeviceScenesData *scene =
            getPresetDataPtr(CommonType::em_DEVICEMODEL(OrinCommonTransform::getDeviceModel(device)),
                             token->m_devInfo, PresetEditStatusType(OrinCommonTransform::getPresetEditStatus(device)));
        if (!scene) {
            qDebug() << "DeviceControllerImageControlDataOPer::writeOsdControlData data == nullptr";
            record(token, false, CommonType::SYSMDL_OPERATE_WRITE);
            continue;
        }
        // The count is fixed when the chain starts and decides when it is complete. An empty list
        // is a success without any request, because there is no reply to wait for.
        token->count = layersOf(scene, subCmd).size();
        if (token->count == 0) {
            qDebug() << "DeviceControllerImageControlDataOPer::writeOsdControlData imageControlDataList.isEmpty()";
            record(token, true, CommonType::SYSMDL_OPERATE_WRITE); // nothing to send
            continue;
        }
        // A false return means that no request went out, so the token still belongs to this method
        // and has to be ended here.
        if (!writeOsdControlData(token))
            record(token, false, CommonType::SYSMDL_OPERATE_WRITE);
    }
}

bool DeviceControllerImageControlDataOPer::writeOsdControlData(TampInfo *token)
{
    const StateModel::DeviceBaseInfo &device = token->m_devInfo;
    // Fetched again for each record, because the preset may have changed while the last reply was
    // on its way. If the list has become shorter than the position, nothing is sent and the caller
    // reports a failure.
    DeviceScenesData *scene =
        getPresetDataPtr(CommonType::em_DEVICEMODEL(OrinCommonTransform::getDeviceModel(device)), token->m_devInfo,
                         PresetEditStatusType(OrinCommonTransform::getPresetEditStatus(device)));
    if (!scene)
        return false;
    const QList<ImageControlData> layers = layersOf(scene, token->m_subCmd);
    if (token->m_index >= layers.size())
        return false;
    ImageControlData layer = layers.at(token->m_index);
    QByteArray bytes;
    // Records lie 64 bytes apart: logo 2 goes to 0x13416000 + 128 = 0x13416080.
    unsigned int reg = registerOf(token->m_subCmd) + unsigned(RecordStride * token->m_index);
    if (layer.osdType() == KindText && StateModel::DeviceBookModel::getInstance()->isThisDevIsSupportNewOSD(device)) {
        OrinCommonTransform::textControlDataToBytes(layer, &bytes);
        // Text records have an area of their own with a stride of 48, yet they keep their position
        // in the whole OSD list. A text layer at position 2 goes to 0x13414000 + 96 = 0x13414060,
        // whatever the kind of the layers before it.
        if (token->m_subCmd == Sub::Osd)
            reg = TextRegister + unsigned(TextRecordStride * token->m_index);
    } else {
        OrinCommonTransform::osdControlDataToBytes(layer, &bytes);
    }
    sendWriteRequest(HXProtocolParser::Set_VideoControlOsdControlData(device.getCommPortName(),
                                                                      device.getConnectID(), Timeout, d->m_writeTag,
                                                                      bytes, reg),
                     token, &DeviceControllerImageControlDataOPer::slot_CompletedWriteData,
                     {CommonType::SYSMDL_DATA_IMAGE_CONTROL_DATA, CommonType::SYSMDL_OPERATE_WRITE});
    return true;
}

void DeviceControllerImageControlDataOPer::slot_CompletedWriteData(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (!token) {
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    if (!e->isPackageSuccess()) {
        record(token, false, CommonType::SYSMDL_OPERATE_WRITE);
    } else if (e->getTag() == d->m_writeTag) {
        // Every record of the list goes out, one after the other; the device's result
        // follows the last.
        if (++token->m_index < token->count) {
            // The index has already moved on. With three layers it becomes 1 and 2 after the first
            // two replies, each of which sends a record, and 3 after the last, which ends the
            // chain.
            if (!writeOsdControlData(token))
                record(token, false, CommonType::SYSMDL_OPERATE_WRITE);
        } else {
            record(token, true, CommonType::SYSMDL_OPERATE_WRITE);
        }
    } else {
        delete token;
    }
    HXProtocolParser::DeletcPackage(e);
}

void DeviceControllerImageControlDataOPer::readDeviceInfo(int subCmd)
{
    m_isStopRequested = false;
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        token->m_subCmd = subCmd;
        token->m_index = 0;
        if (subCmd < Sub::Osd || subCmd > Sub::Background) {
            record(token, false, CommonType::SYSMDL_OPERATE_READ); // no such layer kind: nothing read
            continue;
        }
        readOsdControlDataInfo(token);
    }
}

void DeviceControllerImageControlDataOPer::readOsdControlDataInfo(TampInfo *token)
{
    const StateModel::DeviceBaseInfo &device = token->m_devInfo;
    // Asks for ReadLength bytes from the start of the record, and the slot hands the same length
    // to the parser. Text layers get no address of their own on this side.
    sendReadRequest(HXProtocolParser::Read_VideoControlOsdControlData(
                        device.getCommPortName(), device.getConnectID(), 0, 0, Timeout, d->m_readTag, ReadLength,
                        registerOf(token->m_subCmd) + unsigned(RecordStride * token->m_index)),
                    token, &DeviceControllerImageControlDataOPer::slot_CompletedReadData,
                    {CommonType::SYSMDL_DATA_IMAGE_CONTROL_DATA, CommonType::SYSMDL_OPERATE_READ});
}

void DeviceControllerImageControlDataOPer::slot_CompletedReadData(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (!token) {
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    if (!e->isPackageSuccess()) {
        // The failure is recorded before the package is deleted, because the result takes the
        // package along.
        record(token, false, CommonType::SYSMDL_OPERATE_READ, e);
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    if (e->getTag() != d->m_readTag) {
        // A reply under another tag ends the request without a result.
        releaseRequest(token, e);
        return;
    }
    QByteArray bytes;
    int length = 0;
    if (!HXProtocolParser::Parse_VideoControlOSDControlData(static_cast<PackageRequestReadData *>(e), &bytes,
                                                            ReadLength, length)
        || bytes.isEmpty()) {
        // An incomplete record is not the device's layer.
        record(token, false, CommonType::SYSMDL_OPERATE_READ, e);
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    ImageControlData layer;
    layer.setOsdType(token->m_subCmd == Sub::Osd ? 0 : token->m_subCmd == Sub::Logo ? 3 : 4);
    OrinCommonTransform::osdControlDataFromBytes(bytes, layer);
    // Set after the decoding, so the number chosen here stands whatever the bytes held.
    layer.setOsdNo(token->m_index);
    const StateModel::DeviceBaseInfo &device = token->m_devInfo;
    DeviceScenesData *scene =
        getPresetDataPtr(CommonType::em_DEVICEMODEL(OrinCommonTransform::getDeviceModel(device)), token->m_devInfo,
                         PresetEditStatusType(OrinCommonTransform::getPresetEditStatus(device)));
    if (scene) {
        if (token->m_subCmd == Sub::Logo) {
            scene->updateLogoControlData(layer, true);
        } else if (token->m_subCmd == Sub::Background) {
            scene->updateBkgControlData(layer, true);
        } else {
            // An OSD layer that was read gets the current length of the list as its number: with
            // three layers held it becomes number 3. Logo and background layers keep the position
            // they were read from.
            layer.setOsdNo(scene->getOsdControlDataList().size());
            scene->updateOsdControlData(layer, true);
        }
    }
    // A record that arrived intact still counts as failed when there is no preset to store it in.
    record(token, scene != nullptr, CommonType::SYSMDL_OPERATE_READ);
    HXProtocolParser::DeletcPackage(e);
}
