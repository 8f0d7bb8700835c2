// The block decoders of a preset body: each cuts its block out of the body gathered
// in the token and fills the target scene.

#include "devicecontrollerpresetdata.h"

#include "globalscenehelpers.h"
#include "presetnames.h"

#include "orincommontransform.h"

#include <orincurrencycommonforlumeo.h>

#include <audioinfo.h>
#include <devicebookmodel.h>
#include <imagefiledata.h>
#include <inputsourcecombine.h>
#include <outputmosaicinfo.h>
#include <scenesnamedata.h>
#include <t3dinfo.h>

using namespace GlobalScene;

void DeviceControllerPresetData::analyticalPresetNameData(TampInfo *token, StateModel::DeviceScenesData &target,
                                                          FUNC_DESC_INFO_T &entry)
{
    const QByteArray block = blockOf(token->osdData, entry);
    // The length byte cannot reach past the block: a value of 20 in a block of 10 bytes gives 9.
    // An empty block gives 0.
    const int length = qMin(int(u8(block, 0)), qMax(0, block.size() - 1));
    // An empty name leaves the name data already in the target.
    if (length == 0)
        return;
    const QByteArray bytes = block.mid(1, length);
    StateModel::ScenesNameData name;
    // The caller has set the target's number before any block is decoded.
    name.setScenesNo(target.getScenesNo());
    // The raw bytes are kept beside the decoded text, with a length in bytes and not in
    // characters.
    name.setUnicode(bytes);
    name.setUnicodeLength(length);
    name.setRename(PresetNames::decode(token->m_devInfo, bytes));
    target.setRenameScenes(name);
}

void DeviceControllerPresetData::analyticalAudioData(TampInfo *token, StateModel::DeviceScenesData &target,
                                                     FUNC_DESC_INFO_T &entry)
{
    const QByteArray block = blockOf(token->osdData, entry);
    StateModel::audioInfo audio;
    audio.setOutputAudio(int(u8(block, 0)));
    audio.setOutputAudioVolume(int(u8(block, 1)));
    QList<int> inputs;
    // The block has no count of its own, so the number of inputs comes from the list that block 16
    // filled. If that block stands later in the table, the size of the older list is used.
    const int n = target.getInputResolution().size();
    for (int j = 0; j < n; ++j)
        inputs.append(int(u8(block, 2 + j)));
    // One byte per input after the two output bytes: input 0 is in byte 2, input 3 in byte 5.
    audio.setInputAudio(inputs);
    target.setAudio(audio);
}

void DeviceControllerPresetData::analytical3DData(TampInfo *token, StateModel::DeviceScenesData &target,
                                                  FUNC_DESC_INFO_T &entry)
{
    const QByteArray b = blockOf(token->osdData, entry);
    StateModel::t3DInfo info;
    // Only 0x28 means off; each other value, 0 included, switches 3D on.
    info.set3DSwitch(u8(b, 0) != 0x28);
    // Two-way choice: 0x32 gives 1, anything else 0.
    info.setEyeFirst(StateModel::t3DInfo::EyeFirst(u8(b, 1) == 0x32 ? 1 : 0));
    const quint32 format = u8(b, 2);
    // 0x18 gives 2 and 0x08 gives 1; an unknown format falls back to 0.
    info.setSourceType(StateModel::t3DInfo::SourceType(format == 0x18 ? 2 : (format == 0x08 ? 1 : 0)));
    info.setRightEyePosition(int(u16(b, 3)));
    info.setRightEyePositionBottom(int(u16(b, 5)));
    info.setThirdEmitter(u8(b, 7) != 0);
    // A 24-bit value with its upper eight bits in byte 10, divided by 125 with the remainder
    // dropped. With 0x86A0 from bytes 8 and 9 and 0x01 in byte 10 it is 0x186A0 = 100000, which
    // gives 800.
    info.setSignalDelayTime(int((u16(b, 8) | (u8(b, 10) << 16)) / 125));
    target.set3DInfo(info);
}

namespace {

// Record i of `size` bytes at `start`, or false when it does not lie wholly in the block.
bool recordAt(const QByteArray &block, int start, int size, int i, QByteArray *out)
{
    // 64-bit arithmetic, so start + size * i cannot overflow before it is compared with the block
    // size.
    const qint64 at = qint64(start) + qint64(size) * i;
    // A partly present record counts as absent. With start 16 and size 48, a block of 100 bytes
    // holds record 0 (16 to 63) but not record 1, which would end at 112. On false the output
    // keeps its old content, so callers must not use it then.
    if (at < 0 || at + size > block.size())
        return false;
    *out = block.mid(int(at), size);
    return true;
}

// Windows and clones both take their offset from here, so the priorities of the two are decoded on
// the same scale.
int priorityOffsetFor(const StateModel::DeviceBaseInfo &device)
{
    return StateModel::DeviceBookModel::getInstance()->isDeviceKovra(device) ? OrinCommonTransform::KovraPriorityOffset
                                                                             : 0;
}

} // namespace

void DeviceControllerPresetData::analyticalWindowData(TampInfo *token, StateModel::DeviceScenesData &target,
                                                      FUNC_DESC_INFO_T &entry)
{
    const QByteArray block = blockOf(token->osdData, entry);
    const StateModel::DeviceBaseInfo &dev = token->m_devInfo;
    QByteArray record;
    QList<StateModel::StitchingWindow> windows;
    const int n = int(u8(block, 0));
    // Records follow a 16-byte head, and the first one that does not fit ends the loop. With a
    // count of 3 and a block of 112 bytes, the records at 16 and 64 fit and the third does not, so
    // two windows are kept.
    for (int i = 0; i < n && recordAt(block, 16, 48, i, &record); ++i) {
        StateModel::StitchingWindow w;
        w.setWindowNum(i);
        OrinCommonTransform::windowInfoFromByteData(&w, record, priorityOffsetFor(dev));
        // Set again after the decoding, so the number is the record's position whatever the
        // decoder wrote.
        w.setWindowNum(i);
        windows.append(w);
    }
    // Replaces the whole list. The decoders for blocks 14 and 15 rely on it, so block 1 has to be
    // decoded before them.
    target.setWindowsList(windows);
}

void DeviceControllerPresetData::analyticalColorData(TampInfo *token, StateModel::DeviceScenesData &target,
                                                     FUNC_DESC_INFO_T &entry)
{
    const QByteArray block = blockOf(token->osdData, entry);
    QByteArray record;
    QList<StateModel::WindowImageQualityData> list;
    const int m = int(u8(block, 0));
    // The records start right after the count byte, at 1, 21, 41 and so on, without the 16-byte
    // head that window blocks have.
    for (int i = 0; i < m && recordAt(block, 1, 20, i, &record); ++i) {
        StateModel::WindowImageQualityData q;
        // The count the block announces, even if fewer records fit in it.
        q.setMaxWindowCount(m);
        OrinCommonTransform::bytesToImageWindowQualityAdjustment(&q, record);
        list.append(q);
    }
    target.setWindowsQuality(list);
}

void DeviceControllerPresetData::analyticalInputColor(TampInfo *token, StateModel::DeviceScenesData &target,
                                                      FUNC_DESC_INFO_T &entry)
{
    const QByteArray block = blockOf(token->osdData, entry);
    const StateModel::DeviceBaseInfo &dev = token->m_devInfo;
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(dev);
    // Without control data the number of sources is unknown, and the target keeps its earlier
    // list.
    if (!control)
        return;
    QList<StateModel::InputSourceImageQuality> list;
    const int n = control->getSourceAmount();
    // The block carries no count, so the device's source amount sets it and the block size limits
    // it: the third source needs 60 bytes. The decoder gets the whole block and an offset, so this
    // check is the one made here before it reads.
    for (int i = 0; i < n && 20 * (i + 1) <= block.size(); ++i) {
        StateModel::InputSourceImageQuality q;
        OrinCommonTransform::bytesToCommunication(&q, block, 20 * i);
        list.append(q);
    }
    target.setInputQuality(list);
}

void DeviceControllerPresetData::analyticalAuxData(TampInfo *token, StateModel::DeviceScenesData &target,
                                                   FUNC_DESC_INFO_T &entry)
{
    const QByteArray block = blockOf(token->osdData, entry);
    const StateModel::DeviceBaseInfo &dev = token->m_devInfo;
    QByteArray record;
    auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(dev);
    // The input names come from the control data; without it the target keeps its earlier AUX
    // list.
    if (!control)
        return;
    QList<StateModel::InputPropertyData> inputs;
    control->getInputResolution(inputs);
    const bool newAux = StateModel::DeviceBookModel::getInstance()->isSupportNewAUX(dev);
    QList<StateModel::TeleprompterInfo> list;
    // The count is in byte 1, not in byte 0 as in most other blocks.
    const int a = int(u8(block, 1));
    for (int i = 0; i < a && recordAt(block, 16, 48, i, &record); ++i) {
        StateModel::TeleprompterInfo aux;
        OrinCommonTransform::auxInfoFromByteData(aux, record);
        // The third AUX gets window number 2 whatever its record says; the first two keep the
        // decoded number.
        if (i == 2)
            aux.setIWindowNumber(2);
        // For these four card numbers the source code follows from the card and replaces the
        // decoded one. This must come before the naming below, which goes by the code: card 17
        // becomes code 240 and so "PVW".
        switch (aux.getiCardNo()) {
        case 16: aux.setIInputSourceCode(242); break;
        case 17: aux.setIInputSourceCode(240); break;
        case 18: aux.setIInputSourceCode(241); break;
        case 19: aux.setIInputSourceCode(255); break;
        default: break;
        }
        const int code = aux.getiInputSourceCode();
        if (code == 240)
            aux.setInputSourceName(QStringLiteral("PVW"));
        else if (code == 241)
            aux.setInputSourceName(QStringLiteral("PGM"));
        else if (code == 242)
            aux.setInputSourceName(QStringLiteral("MVR"));
        else if (code == 255 && !newAux)
            aux.setInputSourceName(QStringLiteral("Close"));
        else
            for (const StateModel::InputPropertyData &input : inputs) {
                // Code and group must both match, as inputs of different groups can share a code.
                // The first match wins, and without one the name stays as the decoder left it.
                const StateModel::InputInfo info = input.getInputInfo();
                // Type x 16 + number; the three types past 15, whose product no code
                // byte holds, compare with the byte the device gives them.
                if (OrinCurrencyCommonForLumeo::getSignaleValueToByte(info.getInputSourceType(),
                                                                      info.getInputSourceNo()) == code
                    && info.getGroupNo() == aux.getiCardNo()) {
                    aux.setInputSourceName(info.getName());
                    break;
                }
            }
        list.append(aux);
    }
    qDebug() << "当前回读回来的AUX个数为：" << list.size();
    for (const StateModel::TeleprompterInfo &aux : list)
        qDebug() << "AUX 单个(Switch/iCardNo/SourceCode)：" << (aux.getbIsSwitch() ? "true" : "false")
                 << aux.getiCardNo() << aux.getiInputSourceCode();
    target.setAuxInfoList(list);
}

void DeviceControllerPresetData::analyticalWindowExtData(TampInfo *token, StateModel::DeviceScenesData &target,
                                                         FUNC_DESC_INFO_T &entry)
{
    const QByteArray block = blockOf(token->osdData, entry);
    QByteArray record;
    QList<StateModel::StitchingWindow> windows;
    // Walks the windows the target already has, as this block has no count, so block 1 must have
    // been decoded first.
    for (int i = 0; i < target.getWindowCount(); ++i) {
        // Made anew in each round: a window whose record is missing is decoded from zeros and does
        // not inherit the record of the window before it.
        QByteArray r(128, '\0');
        if (recordAt(block, 0, 128, i, &record))
            r = record;
        StateModel::StitchingWindow w;
        w.setWindowNum(i);
        OrinCommonTransform::windowExInfoFromByteData(&w, r);
        w.setWindowNum(i);
        windows.append(w);
    }
    // Merged into the existing windows by this call, whereas block 1 sets the list as a whole.
    target.updateWindowExInfo(windows);
}

void DeviceControllerPresetData::analyticalWindowCloneData(TampInfo *token, StateModel::DeviceScenesData &target,
                                                           FUNC_DESC_INFO_T &entry)
{
    const QByteArray block = blockOf(token->osdData, entry);
    const StateModel::DeviceBaseInfo &dev = token->m_devInfo;
    QByteArray record;
    QList<StateModel::WindowCloneInfo> clones;
    // One count byte, then records of 32 bytes from byte 1.
    const int q = int(u8(block, 0));
    for (int i = 0; i < q && recordAt(block, 1, 32, i, &record); ++i) {
        StateModel::WindowCloneInfo clone;
        OrinCommonTransform::windowCloneInfoFromByteData(clone, record, priorityOffsetFor(dev));
        // For a clone that is not a copy, the mirror side is worked out from positions and the
        // decoded type is replaced. A source at x = 1920 with the clone starting at 0 gives left,
        // the reverse gives right, and equal positions give left. A source window that is not
        // found gives right. The windows of block 1 must therefore already be in the target.
        if (clone.cloneType() != CommonType::EM_WINDOW_CLONE_COPY) {
            StateModel::StitchingWindow source;
            if (target.getWindowDataInfo(source, clone.orgWindowId()) && source.getLocation().x() >= clone.startX())
                clone.setCloneType(CommonType::EM_WINDOW_CLONE_MIRROR_LEFT);
            else
                clone.setCloneType(CommonType::EM_WINDOW_CLONE_MIRROR_RIGHT);
        }
        clones.append(clone);
    }
    target.setWindowCloneInfoList(clones);
}

void DeviceControllerPresetData::analyticalInputReselutionData(TampInfo *token, StateModel::DeviceScenesData &target,
                                                               FUNC_DESC_INFO_T &entry)
{
    const QByteArray block = blockOf(token->osdData, entry);
    QByteArray record;
    QList<StateModel::InputPropertyData> inputs;
    const int n = int(u8(block, 0));
    // A count larger than the block can hold yields a shorter list, and the audio decoder later
    // takes its number of inputs from that list.
    for (int i = 0; i < n && recordAt(block, 1, 32, i, &record); ++i) {
        StateModel::InputPropertyData input;
        OrinCommonTransform::bytesToInputResolution(&input, record, false, false, true, false, false);
        inputs.append(input);
    }
    target.setInputResolution(inputs);
}

void DeviceControllerPresetData::analyticalInputCombineData(TampInfo *token, StateModel::DeviceScenesData &target,
                                                            FUNC_DESC_INFO_T &entry)
{
    const QByteArray block = blockOf(token->osdData, entry);
    StateModel::InputSourceCombine combine;
    // There are four enable flags and at most four regions are read, so a larger count byte is cut
    // to 4.
    const int count = qMin(int(u8(block, 0)), 4);
    combine.setICombineRegionCount(count);
    combine.setIsUseCombineType(u8(block, 1) != 0);
    combine.setICombineTypeRow(int(u8(block, 2)));
    combine.setICombineTypeColumn(int(u8(block, 3)));
    // The four flags are read whatever the count is, so a region can be flagged without being in
    // the list.
    combine.setIsCombineRegion0Enable(u8(block, 4) != 0);
    combine.setIsCombineRegion1Enable(u8(block, 5) != 0);
    combine.setIsCombineRegion2Enable(u8(block, 6) != 0);
    combine.setIsCombineRegion3Enable(u8(block, 7) != 0);
    QList<StateModel::InputSourceRegion> regions;
    for (int k = 0; k < count; ++k) {
        // Each region takes 16 bytes after a 16-byte head, of which the first ten are used: region
        // 3 starts at 64 and its height is at 72.
        const int at = 16 + 16 * k;
        StateModel::InputSourceRegion region;
        EInputSourceType type;
        int number = 0;
        // One byte holds both the source type and its number; this call splits it.
        OrinCommonTransform::getSignaleByteToValue(int(u8(block, at)), &type, &number);
        region.setEInputSourceType(type);
        region.setIInputSourceNo(number);
        region.setIGroupNo(int(u8(block, at + 1)));
        region.setX(int(u16(block, at + 2)));
        region.setY(int(u16(block, at + 4)));
        region.setWidth(int(u16(block, at + 6)));
        region.setHeight(int(u16(block, at + 8)));
        regions.append(region);
    }
    combine.setListInputSourceRegion(regions);
    target.setInputCombine(combine);
}

void DeviceControllerPresetData::analyticalCropData(TampInfo *token, StateModel::DeviceScenesData &target,
                                                    FUNC_DESC_INFO_T &entry)
{
    const QByteArray block = blockOf(token->osdData, entry);
    const StateModel::DeviceBaseInfo &dev = token->m_devInfo;
    QByteArray record;
    const int count = int(u8(block, 0));
    const int signalCount = int(u8(block, 1));
    const int mode = int(u8(block, 2));
    const int model = dev.getDevModelID();
    // These two models keep one signal fewer than the block announces. The record size below still
    // uses the announced count, because that is how the bytes are laid out.
    const int stored = (model == 0x6204 || model == 0x6209) ? signalCount - 1 : signalCount;
    // Stays at version 0 with an empty input map unless the control data has its master switch on
    // and lists function 1024 with version 1.
    FUNCTION_PROTOCOL_VERSION version = VERSION_0;
    OrinCommonTransform::InputMap inputs;
    if (auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(dev)) {
        StateModel::DeviceFunctionProtocolVersiondata *functions = control->getDeviceFunctionProtocolVersiondata();
        if (functions && functions->masterSwitchEnable()) {
            if (StateModel::DeviceFunctionBase *crop = functions->getFuntionProtocolVersionData(1024)) {
                if (crop->functionVersion() == 1) {
                    version = VERSION_1;
                    // The map is filled for version 1 alone; version 0 records are decoded with it
                    // empty.
                    control->getInputResolutionMap(inputs);
                }
            }
        } else {
            qDebug() << "DeviceControllerPresetData::analyticalCropData is not support";
        }
    }
    QList<StateModel::FrmInputSourceCrop> crops;
    // Grows with the announced signal count: 10 signals make records of 164 bytes, and the records
    // start at byte 16. On model 0x6204 those same records are stored with a signal count of 9.
    const int size = 16 * signalCount + 4;
    for (int k = 0; k < count && recordAt(block, 16, size, k, &record); ++k) {
        StateModel::FrmInputSourceCrop crop;
        crop.setWorkModeType(DeviceWorksModeType(mode));
        crop.setSignalCount(stored);
        OrinCommonTransform::bytesToFrmInputSourceCrop(&crop, record, inputs, version);
        crops.append(crop);
    }
    // Set even when no record fits, so the count can be there with an empty crop list.
    target.setISourceCount(stored);
    target.setInputSourceCrop(crops);
}

// Functions 4 to 7 differ only in record size, layer kind and where the layers go.
void DeviceControllerPresetData::layerBlock(TampInfo *token, StateModel::DeviceScenesData &target,
                                            FUNC_DESC_INFO_T &entry)
{
    const QByteArray block = blockOf(token->osdData, entry);
    QByteArray record;
    // Text records (function 5) are 48 bytes, the other three kinds 64. A wrong size would shift
    // each record after the first.
    const int size = entry.functionId == 5 ? 48 : 64;
    // Function 4 gives kind 0, 5 gives 1, 6 gives 3 and 7 gives 4; kind 2 does not occur here.
    const int kind = entry.functionId == 4 ? 0 : (entry.functionId == 5 ? 1 : entry.functionId - 3);
    const int k = int(u8(block, 0));
    QList<StateModel::ImageControlData> on;
    for (int i = 0; i < k; ++i) {
        // A record past the block's end decodes as zeros (switch off) and is not kept.
        QByteArray r(size, '\0');
        // For function 7 the first missing record ends the loop, while the others run through the
        // full count on zeros.
        if (recordAt(block, 1, size, i, &record))
            r = record;
        else if (entry.functionId == 7)
            break;
        StateModel::ImageControlData data;
        data.setOsdType(kind);
        if (entry.functionId == 5)
            OrinCommonTransform::textControlDataFromBytes(r, data);
        else
            OrinCommonTransform::osdControlDataFromBytes(r, data);
        // Layers that are switched off are dropped, so a list can be shorter than the count byte
        // says.
        if (!data.osdSwitch())
            continue;
        // Functions 4 and 5 share one list in the target and add to it layer by layer, so neither
        // may replace it. It is emptied once per scene, in analyticalDataPresetData, before the
        // first block.
        if (entry.functionId <= 5)
            target.updateOsdControlData(data, true);
        else
            on.append(data);
    }
    // Logos and backgrounds have a list each, set as a whole, also when it is empty.
    if (entry.functionId == 6)
        target.setLogoControlDataList(on);
    else if (entry.functionId == 7)
        target.setBkgControlDataList(on);
}

// This decoder and the next three differ in name only: layerBlock goes by the function number in
// the entry, so that number decides how the block is read, not the method called.
void DeviceControllerPresetData::analyticalOsdData(TampInfo *token, StateModel::DeviceScenesData &target,
                                                   FUNC_DESC_INFO_T &entry)
{
    layerBlock(token, target, entry);
}

void DeviceControllerPresetData::analyticalTextData(TampInfo *token, StateModel::DeviceScenesData &target,
                                                    FUNC_DESC_INFO_T &entry)
{
    layerBlock(token, target, entry);
}

void DeviceControllerPresetData::analyticalLogoData(TampInfo *token, StateModel::DeviceScenesData &target,
                                                    FUNC_DESC_INFO_T &entry)
{
    layerBlock(token, target, entry);
}

void DeviceControllerPresetData::analyticalBkgData(TampInfo *token, StateModel::DeviceScenesData &target,
                                                   FUNC_DESC_INFO_T &entry)
{
    layerBlock(token, target, entry);
}

// False means that the number has no decoder here; a decoder that finds nothing usable still
// counts as true. A new number needs a case here or in analyticalDataPresetData, and it is reached
// only if it is not one of the stop numbers there (8, 9, 10 and from 20 up).
bool DeviceControllerPresetData::decodeCodecBlock(TampInfo *token, StateModel::DeviceScenesData &target,
                                                  FUNC_DESC_INFO_T &entry)
{
    switch (entry.functionId) {
    case 1: analyticalWindowData(token, target, entry); return true;
    case 2: analyticalCropData(token, target, entry); return true;
    case 3: analyticalColorData(token, target, entry); return true;
    case 4: analyticalOsdData(token, target, entry); return true;
    case 5: analyticalTextData(token, target, entry); return true;
    case 6: analyticalLogoData(token, target, entry); return true;
    case 7: analyticalBkgData(token, target, entry); return true;
    case 11: analyticalInputColor(token, target, entry); return true;
    case 13: analyticalAuxData(token, target, entry); return true;
    case 14: analyticalWindowExtData(token, target, entry); return true;
    case 15: analyticalWindowCloneData(token, target, entry); return true;
    case 16: analyticalInputReselutionData(token, target, entry); return true;
    case 17: analyticalInputCombineData(token, target, entry); return true;
    default: return false;
    }
}
