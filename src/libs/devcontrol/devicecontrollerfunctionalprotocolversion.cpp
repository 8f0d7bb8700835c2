/*
 * Reads from each device a file that lists which functions it supports, and turns it into records
 * in the device's control data. readDeviceInfo asks for the file information, whose reply gives
 * the size and the validity mark; the file then follows in parts, each requested only after the
 * one before has arrived. Both kinds of reply come to slot_CompletedReaddata, while the token
 * collects the bytes. When the file is complete it is split into records by code, and
 * cropVersionOf later answers from the stored set.
 */
#include "devicecontrollerfunctionalprotocolversion.h"

#include "orincommontransform.h"

#include <devicecontroldatamodel.h>
#include <hxprotocolparser.h>

#include <QDebug>

namespace {

const DeviceControllerBase::ResultKind Functions{CommonType::SYSMDL_DATA_FUNCTION_PROTOCOL,
                                                 CommonType::SYSMDL_OPERATE_READ};
// The information block counts as valid only if its byte 10 has this value.
constexpr int ValidMark = 0xA8;

int u(const QByteArray &bytes, int offset, int width)
{
    int end = 0;
    return OrinCommonTransform::getVauleFromBytes(bytes, offset, width, &end);
}

qint64 u64(const QByteArray &bytes, int offset)
{
    int end = 0;
    return OrinCommonTransform::getLonglongVauleFromBytes(bytes, offset, 8, &end);
}

StateModel::DeviceControlData *controlDataOf(const StateModel::DeviceBaseInfo &device)
{
    return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
}

} // namespace

DeviceControllerFunctionalProtocolversion::DeviceControllerFunctionalProtocolversion() = default;

DeviceControllerFunctionalProtocolversion::DeviceControllerFunctionalProtocolversion(IZelServerBaseProxy *proxy,
                                                                                     double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true)
{
}

void DeviceControllerFunctionalProtocolversion::readDeviceInfo(int)
{
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        auto *package = HXProtocolParser::Read_VideoControlFunctionProtocolVersionData(
            device.getCommPortName(), device.getConnectID(), DefaultTimeoutMs, m_infoTag, InfoLength);
        sendReadRequest(package, token, &DeviceControllerFunctionalProtocolversion::slot_CompletedReaddata, Functions);
    }
}

// Takes the file size from bytes 0 to 3 and the validity mark from byte 10. The return value
// concerns the size alone; the mark goes into the set. The token's count is stored even when the
// size is refused, so it must not be used for reading unless this returned true.
bool DeviceControllerFunctionalProtocolversion::BytesToFileInfo(StateModel::DeviceFunctionProtocolVersiondata &set,
                                                                QByteArray bytes, TampInfo *token)
{
    const int size = u(bytes, 0, 4);
    token->count = size;
    qDebug() << "DeviceControllerFunctionalProtocolversion::BytesToFileInfo packinfo->count == " << size;
    set.setMasterSwitchEnable(u(bytes, 10, 1) == ValidMark);
    return size >= 0 && size <= MaxFileBytes;
}

// Requests the next part, at most PartLength bytes. A file of PartLength + 10 bytes takes two
// requests, the second for 10 bytes. The token must still lack some bytes, or the length would be
// 0.
void DeviceControllerFunctionalProtocolversion::readProtocolVersionData(TampInfo *token)
{
    token->sendLength = qMin(PartLength, token->count - token->osdData.size());
    qDebug() << "DeviceControllerFunctionalProtocolversion::readProtocolVersionData partInfo->osdData.length() === "
             << token->osdData.size();
    qDebug() << "DeviceControllerFunctionalProtocolversion::readProtocolVersionData partInfo->sendLength === "
             << token->sendLength;
    // The request names a length but no file offset, so the parts have to be requested one at a
    // time and joined in the order they arrive.
    auto *package = HXProtocolParser::Read_VideoControlFunctionProtocolData(token->m_devInfo.getCommPortName(),
                                                                           token->m_devInfo.getConnectID(),
                                                                           DefaultTimeoutMs, m_dataTag,
                                                                           token->sendLength);
    if (package)
        package->setIsRegisterAddrSelfIncreasing(false);
    sendReadRequest(package, token, &DeviceControllerFunctionalProtocolversion::slot_CompletedReaddata, Functions);
}

// Reports the failure and deletes the token, which the caller must not use afterwards. The package
// stays with the caller, and the slot deletes it at its end.
void DeviceControllerFunctionalProtocolversion::fail(TampInfo *token)
{
    m_isSuccess = false;
    on_appendResult(Functions.type, false, Functions.operation, &token->m_devInfo, nullptr);
    delete token;
}

void DeviceControllerFunctionalProtocolversion::slot_CompletedReaddata(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (!token || dropIfStale(token, e)) {
        // Only a package without a token is deleted here; after dropIfStale has returned true, the
        // package and the token are left alone.
        if (!token)
            HXProtocolParser::DeletcPackage(e);
        return;
    }
    auto *read = static_cast<PackageRequestReadData *>(e);
    if (e->getTag() == m_infoTag) {
        QByteArray info;
        if (!e->isPackageSuccess() || !HXProtocolParser::Parse_VideoFunctionProtocolFileInfoData(read, &info, InfoLength)) {
            fail(token);
        } else {
            StateModel::DeviceFunctionProtocolVersiondata fresh;
            const bool sizeOk = BytesToFileInfo(fresh, info, token);
            StateModel::DeviceControlData *data = controlDataOf(token->m_devInfo);
            if (!data) {
                fail(token);
            } else {
                // The new set replaces the old one before the checks below. A device whose file is
                // then refused keeps no function records from an earlier read, and cropVersionOf
                // answers VERSION_0 for it.
                data->setDeviceFunctionProtocolVersiondata(fresh);
                // The mark is tested before the size, because the size means nothing in a block
                // that is not valid.
                if (!fresh.masterSwitchEnable()) {
                    qDebug() << "DeviceControllerFunctionalProtocolversion:: file is invalid";
                    fail(token);
                } else if (!sizeOk) {
                    // The log line reads the token's count, so it has to come before fail, which
                    // deletes the token.
                    qDebug() << "DeviceControllerFunctionalProtocolversion:: file size" << token->count << "refused";
                    fail(token);
                } else if (token->count == 0) {
                    // An empty file is complete as it stands.
                    on_appendResult(Functions.type, true, Functions.operation, &token->m_devInfo, nullptr);
                    delete token;
                } else {
                    readProtocolVersionData(token);
                }
            }
        }
    } else if (e->getTag() == m_dataTag) {
        QByteArray part;
        int length = 0;
        if (!e->isPackageSuccess()
            || !HXProtocolParser::Parse_VideoFunctionProtocolVersionData(read, &part, token->sendLength, &length)) {
            fail(token);
        } else {
            token->osdData.append(part);
            // Bytes are still outstanding, so the same token goes out again with the next request
            // and must not be deleted on this path.
            if (token->osdData.size() < token->count) {
                readProtocolVersionData(token);
            } else {
                // The records are stored before success is reported, so they are in place for
                // whoever acts on the result.
                analyticalProtocolVersionData(token);
                on_appendResult(Functions.type, true, Functions.operation, &token->m_devInfo, nullptr);
                delete token;
            }
        }
    } else {
        delete token;
    }
    HXProtocolParser::DeletcPackage(e);
}

// Walks the collected file as a row of records, each made of a 2-byte code, a 2-byte length and
// the value. A record with an 11-byte value takes 15 bytes, so the next one starts 15 bytes
// further on.
void DeviceControllerFunctionalProtocolversion::analyticalProtocolVersionData(TampInfo *token)
{
    if (!token) {
        qDebug() << "DeviceControllerFunctionalProtocolversion::analyticalProtocolVersionData fail";
        return;
    }
    StateModel::DeviceControlData *data = controlDataOf(token->m_devInfo);
    if (!data)
        return;
    // Points to the set that the slot stored when the file information arrived; the records are
    // added to it in place.
    StateModel::DeviceFunctionProtocolVersiondata *set = data->getDeviceFunctionProtocolVersiondata();
    const QByteArray &file = token->osdData;
    int offset = 0;
    while (offset < file.size()) {
        const int code = u(file, offset, 2);
        const int length = u(file, offset + 2, 2);
        // A record that claims more bytes than the file has left is passed on with an empty value
        // instead of a shortened one. The offset then lies past the end and the loop stops.
        const QByteArray value = offset + 4 + length <= file.size() ? file.mid(offset + 4, length) : QByteArray();
        BytesToProtocolVersionData(set, StateModel::FUNCTION_PROTOCOL_CODE(code), value);
        // The 4 header bytes are counted even for an empty value, so such a record still moves the
        // loop forward.
        offset += 4 + length;
    }
}

void DeviceControllerFunctionalProtocolversion::BytesToProtocolVersionData(
    StateModel::DeviceFunctionProtocolVersiondata *set, StateModel::FUNCTION_PROTOCOL_CODE code, QByteArray const &value)
{
    qDebug() << "DeviceControllerFunctionalProtocolversion::BytesToProtocolVersionData type === " << int(code);
    if (!set) {
        qDebug() << "DeviceControllerFunctionalProtocolversion::BytesToProtocolVersionData functionProtocolVersionData "
                    "is null";
        return;
    }
    switch (code) {
    case StateModel::FUNCTION_GLOBAL_INFO: BytesToGlobalInfo(set, value); break;
    case StateModel::FUNCTION_INPUT_SOURCE: BytesToInputSourceInfo(set, value); break;
    case StateModel::FUNCTION_WINDOW: BytesToWindowInfo(set, value); break;
    case StateModel::FUNCTION_CUT: BytesToCutInfo(set, value); break;
    // Unknown codes are skipped. The caller steps on by the record's length, so the records after
    // them are still found.
    default: break;
    }
}

// Uses 34 bytes: the version, then three groups of 11 for the input, preset and take effects. Each
// group holds an enable byte, 8 bytes of type, a limit and a remark, so the groups start at 1, 12
// and 23.
void DeviceControllerFunctionalProtocolversion::BytesToGlobalInfo(StateModel::DeviceFunctionProtocolVersiondata *set,
                                                                  QByteArray const &v)
{
    auto *record = new StateModel::DeviceFunctionGlobalInfo;
    record->setFunctionVersion(u(v, 0, 1));
    record->setInputEffectEn(u(v, 1, 1));
    record->setInputEffectType(u64(v, 2));
    record->setInputEffectLimit(u(v, 10, 1));
    record->setInputEffectRemark(u(v, 11, 1));
    // The preset enable byte also carries flags in its three low bits. A value of 5 sets splice
    // and PGM but not PVW.
    const int preset = u(v, 12, 1);
    record->setPresetEffectEn(preset);
    record->setPresetEffectSplice(preset & 1);
    record->setPresetEffectSwitchPVW(preset & 2);
    record->setPresetEffectSwitchPGM(preset & 4);
    record->setPresetEffectType(u64(v, 13));
    record->setPresetEffectLimit(u(v, 21, 1));
    record->setPresetEffectRemark(u(v, 22, 1));
    record->setTakeEffectEn(u(v, 23, 1));
    record->setTakeEffectType(u64(v, 24));
    record->setTakeEffectLimit(u(v, 32, 1));
    record->setTakeEffectRemark(u(v, 33, 1));
    // The record is handed to the set and must not be deleted here.
    set->addFuntionProtocolVersionData(record);
}

// After the version byte come groups of a key byte, a count byte and, if the count is not 0, two
// 2-byte numbers for the resolution and then that many 2-byte rates. A group with two rates takes
// 2 + 4 + 4 = 10 bytes; one with count 0 takes 2.
void DeviceControllerFunctionalProtocolversion::BytesToInputSourceInfo(
    StateModel::DeviceFunctionProtocolVersiondata *set, QByteArray const &v)
{
    using Table = StateModel::DeviceFunctionInputSource::ResolutionTable;
    auto *record = new StateModel::DeviceFunctionInputSource;
    record->setFunctionVersion(u(v, 0, 1));
    QMap<int, Table> table;
    int p = 1;
    while (p + 2 <= v.size()) {
        const int key = u(v, p, 1);
        const int count = u(v, p + 1, 1);
        p += 2;
        // Creates the key's entry before the count is looked at, so a key without resolutions
        // still appears in the table, with nothing under it.
        Table &resolutions = table[key];
        if (count == 0)
            continue;
        // The numbers 1920 and 1080 become the key "1920*1080".
        const QByteArray resolution = QByteArray::number(u(v, p, 2)) + '*' + QByteArray::number(u(v, p + 2, 2));
        p += 4;
        // If the same key and resolution occur again, the new rates are added to the existing
        // list.
        QStringList &rates = resolutions[resolution];
        // The size check ends the list when the count promises more rates than the value holds.
        for (int i = 0; i < count && p + 2 <= v.size(); ++i, p += 2)
            rates.append(QString::number(u(v, p, 2)));
    }
    record->setMapResolutionRate(table);
    set->addFuntionProtocolVersionData(record);
}

// Uses 11 bytes: the version, the window number and then three groups of 3 for SL, DL and 4K,
// starting at 2, 5 and 8. Each group holds a number, a mosaic byte and a layer mode byte.
void DeviceControllerFunctionalProtocolversion::BytesToWindowInfo(StateModel::DeviceFunctionProtocolVersiondata *set,
                                                                  QByteArray const &v)
{
    auto *record = new StateModel::DeviceFunctionWindow;
    record->setFunctionVersion(u(v, 0, 1));
    record->setWinNum(u(v, 1, 1));
    record->setSLNum(u(v, 2, 1));
    record->setSLMosaicEn(u(v, 3, 1));
    // Any non-zero value means that the layer mode is supported, and the low bits tell which
    // sources are accepted: 5 stands for SL and 4K but not DL. With 0 the three source flags keep
    // the record's defaults. The DL and 4K groups below work the same way.
    const int sl = u(v, 4, 1);
    record->setIsSupportSLLayerMode(sl != 0);
    if (sl != 0) {
        record->setIsSupportSLSLSourceDownCompatibility(sl & 1);
        record->setIsSupportSLDLSourceDownCompatibility(sl & 2);
        record->setIsSupportSL4KSourceDownCompatibility(sl & 4);
    }
    record->setDLNum(u(v, 5, 1));
    record->setDLMosaicEn(u(v, 6, 1));
    const int dl = u(v, 7, 1);
    record->setIsSupportDLLayerMode(dl != 0);
    if (dl != 0) {
        record->setIsSupportDLSLSourceDownCompatibility(dl & 1);
        record->setIsSupportDLDLSourceDownCompatibility(dl & 2);
        record->setIsSupportDL4KSourceDownCompatibility(dl & 4);
    }
    record->set4KNum(u(v, 8, 1));
    record->set4KMosaicEn(u(v, 9, 1));
    const int k4 = u(v, 10, 1);
    record->setIsSupport4KLayerMode(k4 != 0);
    if (k4 != 0) {
        record->setIsSupport4KSLSourceDownCompatibility(k4 & 1);
        record->setIsSupport4KDLSourceDownCompatibility(k4 & 2);
        record->setIsSupport4K4KSourceDownCompatibility(k4 & 4);
    }
    set->addFuntionProtocolVersionData(record);
}

// Only the version byte is used; cropVersionOf bases its answer on it.
void DeviceControllerFunctionalProtocolversion::BytesToCutInfo(StateModel::DeviceFunctionProtocolVersiondata *set,
                                                               QByteArray const &v)
{
    auto *record = new StateModel::DeviceFunctionCut;
    record->setFunctionVersion(u(v, 0, 1));
    set->addFuntionProtocolVersionData(record);
}

// Gives VERSION_1 only when the stored set is switched on and its cut record has version 1
// exactly. A device without data, a set without a cut record and a cut version of 2 all give
// VERSION_0, so callers need no check of their own.
FUNCTION_PROTOCOL_VERSION DeviceControllerFunctionalProtocolversion::cropVersionOf(
    const StateModel::DeviceBaseInfo &device)
{
    StateModel::DeviceControlData *data = controlDataOf(device);
    const StateModel::DeviceFunctionProtocolVersiondata *set = data ? data->getDeviceFunctionProtocolVersiondata()
                                                                    : nullptr;
    if (!set || !set->masterSwitchEnable())
        return VERSION_0;
    const StateModel::DeviceFunctionBase *cut = set->getFuntionProtocolVersionData(StateModel::FUNCTION_CUT);
    return cut && cut->functionVersion() == 1 ? VERSION_1 : VERSION_0;
}
