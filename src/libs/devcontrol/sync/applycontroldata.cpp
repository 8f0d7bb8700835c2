/*
 * Merges records pushed by a device into the desktop's models and notifies about what changed. The
 * appliers for inputs, outputs, colour and global settings share one path: take the first current
 * device, find its control data, copy the affected part out, overwrite the delivered fields, store
 * the copy back and then notify. The two preset appliers skip the device lookup and write to the
 * scenes model. Records are read as bytes at fixed offsets, and the has8/has16/has32 tests decide
 * whether a field was delivered at all. Fields that were not delivered keep their model values.
 */
#include "sync/applycontroldata.h"

#include "inputrefreshrateadjust.h"

#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <globalinfo.h>
#include <inputpropertydata.h>
#include <netparamter.h>
#include <outputmosaicinfo.h>
#include <replyparserecords.h>
#include <scenesdatamodel.h>

#include <QDebug>
#include <QHostAddress>


namespace DevController {

using namespace PushedField;

namespace {

// The result points into the model and is not owned by the caller. It is null when the model has
// no data for the device, and the appliers then return false.
StateModel::DeviceControlData *controlDataOf(const StateModel::DeviceBaseInfo &device)
{
    return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
}

// The frame rate of a pushed frame period: 1,000,000 / v + 0.5 written with two
// decimals (rounded: 16808 gives 59.9955, written 60.00), then its integer part.
int frameRateOf(uint16_t period)
{
    const double rate = 1000000.0 / period + 0.5;
    return int(QString::number(rate, 'f', 2).toDouble());
}

} // namespace

// Updates the size and frame rate of the one input the record names. Returns true without doing
// anything when no device is current, and false when no input matches or no field was delivered;
// in both cases nothing is stored and no notice goes out.
bool ApplyInputResolutionData::applyData(void *record)
{
    if (!record)
        return false;
    const QList<StateModel::DeviceBaseInfo> devices = getCurrentDevices();
    if (devices.isEmpty())
        return true;
    const StateModel::DeviceBaseInfo device = devices.first();
    StateModel::DeviceControlData *control = controlDataOf(device);
    if (!control)
        return false;
    const uint8_t *r = static_cast<const uint8_t *>(record);
    QList<StateModel::InputPropertyData> inputs;
    control->getInputResolution(inputs);
    bool applied = false;
    for (StateModel::InputPropertyData &input : inputs) {
        qDebug() << "for(; iter != inputPropertyDataList.end(); ++iter)";
        StateModel::InputInfo info = input.getInputInfo();
        // Byte 0 packs the input's identity: the type in the high four bits, the source number in
        // the low four. 0x23 means type 2, source 3. Byte 1 must match the group as well.
        if (int(info.getInputSourceType()) != (u8(r, 0) >> 4) || info.getInputSourceNo() != (u8(r, 0) & 0x0F)
            || info.getGroupNo() != u8(r, 1))
            continue;
        qDebug() << "for(; iter != inputPropertyDataList.end(); ++iter)";
        StateModel::EDIDData edid = input.getEDIDData();
        if (has16(r, 2)) { edid.setActiveWidth(u16(r, 2)); applied = true; }
        if (has16(r, 4)) { edid.setActiveHeight(u16(r, 4)); applied = true; }
        // The value is stored as it comes, unlike in ApplyInputInfoData, where the corresponding
        // field is a period that has to be converted.
        if (has16(r, 6)) { edid.setframerateCount(u16(r, 6)); applied = true; }
        // `edid` is a copy, so it has to be put back into the list entry; the list itself reaches
        // the model further down.
        input.setEDIDData(edid);
        break;
    }
    if (!applied)
        return false;
    InputRefreshRateAdjust adjust;
    // The adjustment gets the complete list, not just the changed input, and its result is what
    // the model stores.
    control->setInputResolution(adjust.frameCountAdjust(inputs, device));
    qDebug() << "pDeviceControlData->setInputResolution(inputPropertyDataList);";
    qDebug() << "ResultModel::getInstance()->signal_autoSyncModelData_Changed((int)EM_InputResolution)";
    notify(CommonType::SYSMDL_DATA_INPUT_RESOLUTION, 0);
    return true;
}

// Applies the delivered fields even when they equal the model's values, so a repeated record
// notifies again. ApplyScreenData, in contrast, reports real differences only.
bool ApplyOutputResolutionData::applyData(void *record)
{
    if (!record)
        return false;
    const QList<StateModel::DeviceBaseInfo> devices = getCurrentDevices();
    if (devices.isEmpty())
        return true;
    StateModel::DeviceControlData *control = controlDataOf(devices.first());
    if (!control)
        return false;
    const uint8_t *r = static_cast<const uint8_t *>(record);
    StateModel::OutputMosaicInfo mosaic;
    control->getOutputMosaicInfo(mosaic);
    StateModel::OutputPropertyData resolution = mosaic.getOutputResolution();
    bool applied = false;
    if (has8(r, 0)) { resolution.setInputSourceType(static_cast<EResolutionType>(u8(r, 0))); applied = true; }
    if (has8(r, 1)) { resolution.setPresetNo(u8(r, 1)); applied = true; }
    if (has8(r, 2)) { resolution.setPresetFramerateNo(u8(r, 2)); applied = true; }
    if (has16(r, 3)) { resolution.setResWActive(u16(r, 3)); applied = true; }
    if (has16(r, 5)) { resolution.setResHActive(u16(r, 5)); applied = true; }
    if (has16(r, 7)) { resolution.setFramerate(u16(r, 7)); applied = true; }
    if (!applied)
        return false;
    // The resolution is a copy inside a copy: it must go back into the mosaic before the mosaic
    // goes back into the control data, or the change is lost.
    mosaic.setOutputResolution(resolution);
    control->setOutputMosaicInfo(mosaic);
    // One physical output layout serves both buses.
    control->setOutputMosaicInfoPGM(mosaic);
    notify(CommonType::SYSMDL_DATA_OUTPUT, 0);
    return true;
}

// Merges a block of input records in one pass and stores the list once at the end. Inputs the
// block does not name stay as they were, and records that match no input are ignored.
bool ApplyInputInfoData::applyData(void *record)
{
    qDebug() << "ApplyInputInfoData::applyData";
    auto *block = static_cast<ReplyParse::input_info_data_t *>(record);
    if (!block)
        return false;
    // An empty block counts as handled. This differs from the colour appliers, which return false
    // for a count of 0.
    if (block->uncount == 0) {
        qDebug() << "ApplyInputInfoData::applyData pinput_info_data->uncount <= 0";
        return true;
    }
    const QList<StateModel::DeviceBaseInfo> devices = getCurrentDevices();
    if (devices.isEmpty())
        return true;
    const StateModel::DeviceBaseInfo device = devices.first();
    StateModel::DeviceControlData *control = controlDataOf(device);
    if (!control)
        return false;
    QList<StateModel::InputPropertyData> inputs;
    control->getInputResolution(inputs);
    // Both flags cover the whole block, not one record. Once set they stay set, so a later
    // matching record may write back an unchanged copy, which alters nothing.
    bool stateChanged = false;
    bool edidChanged = false;
    for (uint32_t i = 0; i < block->uncount && block->pitem_list; ++i) {
        const uint8_t *r = reinterpret_cast<const uint8_t *>(&block->pitem_list[i]);
        for (StateModel::InputPropertyData &input : inputs) {
            StateModel::InputInfo info = input.getInputInfo();
            // Same packing of type and source number as in the resolution record, but here the
            // group is in byte 21.
            if (int(info.getInputSourceType()) != (u8(r, 0) >> 4) || info.getInputSourceNo() != (u8(r, 0) & 0x0F)
                || info.getGroupNo() != u8(r, 21))
                continue;
            qDebug() << "for(; iter != inputPropertyDataList.end(); ++iter)";
            StateModel::EDIDData edid = input.getEDIDData();
            if (has8(r, 1)) { info.setScanStatus(u8(r, 1)); stateChanged = true; }
            if (has8(r, 2)) { info.setTimingStatus(u8(r, 2)); stateChanged = true; }
            if (has16(r, 3)) { edid.setActiveWidth(u16(r, 3)); edidChanged = true; }
            if (has16(r, 5)) { edid.setActiveHeight(u16(r, 5)); edidChanged = true; }
            // Holds a frame period, where 0 would mean a division by zero in frameRateOf(). A
            // period of 0 is therefore skipped and the old rate stays; 40000 gives 25.
            if (has16(r, 7) && u16(r, 7) != 0) { edid.setframerateCount(frameRateOf(u16(r, 7))); edidChanged = true; }
            if (has16(r, 9)) { edid.sethTotal(u16(r, 9)); edidChanged = true; }
            if (has16(r, 11)) { edid.setvTotal(u16(r, 11)); edidChanged = true; }
            if (has16(r, 13)) { edid.sethSyncPluse(u16(r, 13)); edidChanged = true; }
            if (has16(r, 15)) { edid.setvSyncPluse(u16(r, 15)); edidChanged = true; }
            if (has16(r, 17)) { edid.sethBackPorch(u16(r, 17)); edidChanged = true; }
            if (has16(r, 19)) { edid.setvBackPorch(u16(r, 19)); edidChanged = true; }
            if (edidChanged)
                input.setEDIDData(edid);
            if (stateChanged)
                input.setInputInfo(info);
            qDebug() << "for(; iter != inputPropertyDataList.end(); ++iter) end";
            break;
        }
    }
    if (!stateChanged && !edidChanged)
        return false;
    qDebug() << "pDeviceControlData->setInputResolution(inputPropertyDataList);";
    InputRefreshRateAdjust adjust;
    control->setInputResolution(adjust.frameCountAdjust(inputs, device));
    qDebug() << "pDeviceControlData->setInputResolution(inputPropertyDataList);end";
    // One notice per block, with timing changes taking priority: if both status and timing fields
    // arrived, only the resolution notice is sent.
    if (edidChanged) {
        qDebug() << "ResultModel::getInstance()->signal_autoSyncModelData_Changed((int)EM_InputResolution)";
        notify(CommonType::SYSMDL_DATA_INPUT_RESOLUTION, 0);
        return true;
    }
    qDebug() << "ResultModel::getInstance()->signal_autoSyncModelData_Changed((int)EM_InputInfo)";
    // Reached when only scan or timing status arrived. The model has been updated and the notice
    // sent, yet the result is false, so false does not mean here that nothing was applied.
    notify(CommonType::SYSMDL_DATA_INPUT_NAME, 0);
    return false;
}

namespace {

// Copies a field only when it was delivered and differs from the output's value, and returns
// whether anything differed. Positions are converted from 32 unsigned bits to int, so 0xFFFFFF00
// becomes -256.
bool applyOutputRecord(const uint8_t *r, StateModel::OutputInfo &output)
{
    bool changed = false;
    if (has32(r, 0) && int(u32(r, 0)) != output.getLocation().x()) { output.setX(int(u32(r, 0))); changed = true; }
    if (has32(r, 4) && int(u32(r, 4)) != output.getLocation().y()) { output.setY(int(u32(r, 4))); changed = true; }
    if (has16(r, 8) && u16(r, 8) != output.getSize().width()) { output.setWidth(u16(r, 8)); changed = true; }
    if (has16(r, 10) && u16(r, 10) != output.getSize().height()) { output.setHeight(u16(r, 10)); changed = true; }
    return changed;
}

// Serves both as the starting point for a newly pushed output and as filler for the places before
// it.
StateModel::OutputInfo defaultOutput()
{
    StateModel::OutputInfo output;
    output.setLocation(QPoint(0, 0));
    output.setSize(QSize(1920, 1080));
    return output;
}

} // namespace

// Merges the screen layout and its list of outputs, and stores it only if something differs from
// the model. A repeat of a known layout returns false and sends no notice.
bool ApplyScreenData::applyData(void *record)
{
    auto *block = static_cast<ReplyParse::screen_data_t *>(record);
    if (!block)
        return false;
    const QList<StateModel::DeviceBaseInfo> devices = getCurrentDevices();
    if (devices.isEmpty())
        return true;
    StateModel::DeviceControlData *control = controlDataOf(devices.first());
    if (!control)
        return false;
    const uint8_t *head = reinterpret_cast<const uint8_t *>(block);
    StateModel::OutputMosaicInfo mosaic;
    control->getOutputMosaicInfo(mosaic);
    QList<StateModel::OutputInfo> outputs;
    mosaic.getOutputInfoList(outputs);
    bool changed = false;
    if (has8(head, 0) && u8(head, 0) != mosaic.getScreenCount()) { mosaic.setScreenCount(u8(head, 0)); changed = true; }
    if (has8(head, 1) && u8(head, 1) != mosaic.getRow()) { mosaic.setRow(u8(head, 1)); changed = true; }
    if (has8(head, 2) && u8(head, 2) != mosaic.getColumn()) { mosaic.setColumn(u8(head, 2)); changed = true; }
    // The flag is compared as 0 or 1, and any nonzero byte switches mapping on.
    if (has8(head, 3) && u8(head, 3) != (mosaic.getIsMapping() ? 1 : 0)) {
        mosaic.setIsMapping(u8(head, 3) != 0);
        changed = true;
    }
    for (int i = 0; i < block->ucoutput_count && block->pitem_list; ++i) {
        const uint8_t *r = reinterpret_cast<const uint8_t *>(&block->pitem_list[i]);
        // The record carries its own output number, so its position in the block does not matter.
        const int n = u8(r, 12);
        if (n < outputs.size()) {
            // The call stands left of || on purpose: the other way round, short-circuiting would
            // skip the remaining records once `changed` is true.
            changed = applyOutputRecord(r, outputs[n]) || changed;
            continue;
        }
        // Limits how far one record can make the list grow, since the number is a full byte.
        // Outputs already in the list were handled above and are not affected by the limit.
        if (n >= MaxPushedOutputs)
            continue;
        // Output n keeps its place: the outputs before it are padded with defaults.
        StateModel::OutputInfo output = defaultOutput();
        // A new output equal to the default is not added, because no field differs. A record with
        // number 3, position 0,0 and size 1920 x 1080 leaves a shorter list as it is.
        if (!applyOutputRecord(r, output))
            continue;
        // With two outputs known and a record for number 4, defaults fill places 2 and 3 and the
        // output lands at 4. A later record for number 3 then updates the filler.
        while (outputs.size() < n)
            outputs.append(defaultOutput());
        outputs.append(output);
        changed = true;
    }
    if (!changed)
        return false;
    mosaic.setOutputInfoList(outputs);
    control->setOutputMosaicInfo(mosaic);
    control->setOutputMosaicInfoPGM(mosaic);
    notify(CommonType::SYSMDL_DATA_SCREEN, 0);
    return true;
}

// The record-to-model helper of the two colour appliers; it keeps no state.
class ApplyInputColorDataPrivate
{
public:
    // The colour fields of one 20-byte input or output colour record (the two share a
    // layout) into an image-quality record; true when a field was set.
    static bool applyImageQualityData(const uint8_t *r, StateModel::ImageQualityAdjustment &q);
};

bool ApplyInputColorDataPrivate::applyImageQualityData(const uint8_t *r, StateModel::ImageQualityAdjustment &q)
{
    bool applied = false;
    // Takes the setter as a member pointer, so each one-byte field needs only its offset and
    // target. The offset is tested first; a field that was not delivered leaves both `q` and the
    // result alone.
    auto set8 = [&](int offset, auto setter) {
        if (has8(r, offset)) {
            (q.*setter)(u8(r, offset));
            applied = true;
        }
    };
    set8(1, &StateModel::ImageQualityAdjustment::setBright);
    set8(2, &StateModel::ImageQualityAdjustment::setContrast);
    set8(3, &StateModel::ImageQualityAdjustment::setSharpness);
    set8(4, &StateModel::ImageQualityAdjustment::setSaturation);
    if (has16(r, 5)) {
        // Hue is signed: the 16 bits are reinterpreted, so 0xFFF6 becomes -10.
        q.setHue(int16_t(u16(r, 5)));
        applied = true;
    }
    if (has16(r, 17)) {
        // Gamma arrives in hundredths: 220 is stored as 2.2.
        q.setGamma(u16(r, 17) * 0.01);
        applied = true;
    }
    set8(8, &StateModel::ImageQualityAdjustment::setRedBright);
    set8(9, &StateModel::ImageQualityAdjustment::setGreenBright);
    set8(10, &StateModel::ImageQualityAdjustment::setBlueBright);
    if (has16(r, 12)) {
        q.setColorTemperature(u16(r, 12));
        applied = true;
    }
    set8(14, &StateModel::ImageQualityAdjustment::setRedContrast);
    set8(15, &StateModel::ImageQualityAdjustment::setGreenContrast);
    set8(16, &StateModel::ImageQualityAdjustment::setBlueContrast);
    return applied;
}


// Merges colour records into the list of input image qualities. Each record names its input in one
// of two ways, by identity or by list position, depending on whether byte 0 was delivered.
bool ApplyInputColorData::applyData(void *record)
{
    auto *block = static_cast<ReplyParse::inputs_color_t *>(record);
    if (!block || block->ucwindow_max_count == 0)
        return false;
    const QList<StateModel::DeviceBaseInfo> devices = getCurrentDevices();
    if (devices.isEmpty())
        return true;
    StateModel::DeviceControlData *control = controlDataOf(devices.first());
    if (!control)
        return false;
    QList<StateModel::InputSourceImageQuality> list = control->getInputColorList();
    bool applied = false;
    for (int i = 0; i < block->ucwindow_max_count && block->pitem_list; ++i) {
        const uint8_t *r = reinterpret_cast<const uint8_t *>(&block->pitem_list[i]);
        // This byte has two meanings: the signal group when byte 0 names an input, otherwise an
        // index into the list. 0xFF marks a record without a key, which is skipped.
        const int key = u8(r, 11);
        if (key == 0xFF)
            continue;
        StateModel::InputSourceImageQuality *target = nullptr;
        if (inputDelivered(u8(r, 0))) {
            for (StateModel::InputSourceImageQuality &entry : list) {
                // Byte 0 = 0x21 with key 0 selects type 2, source 1, group 0. If nothing matches,
                // the record is dropped and the key is not tried as an index.
                if (entry.inputType() == (u8(r, 0) >> 4) && entry.getSourceNo() == (u8(r, 0) & 0x0F)
                    && entry.getSignalGroupNo() == key) {
                    // The pointer into the list stays valid because the loop changes entries but
                    // never adds or removes any.
                    target = &entry;
                    break;
                }
            }
        } else if (key < list.size()) {
            target = &list[key];
        }
        if (!target)
            continue;
        StateModel::ImageQualityAdjustment quality;
        target->getImageQuality(quality);
        // As with the outputs, the helper runs before || is evaluated, so an earlier success does
        // not suppress it.
        applied = ApplyInputColorDataPrivate::applyImageQualityData(r, quality) || applied;
        target->setImageQuality(quality);
    }
    if (!applied)
        return false;
    control->setInputColorList(list);
    notify(CommonType::SYSMDL_DATA_INPUT_IMAGE_QUALITY, 0);
    return true;
}

// The output has a single quality record, so all entries of the block are merged into it in order.
// If two of them deliver brightness, the later value stays, while fields delivered by just one of
// them are kept.
bool ApplyOutputColorData::applyData(void *record)
{
    auto *block = static_cast<ReplyParse::outputs_color_t *>(record);
    if (!block || block->ucwindow_max_count == 0)
        return false;
    const QList<StateModel::DeviceBaseInfo> devices = getCurrentDevices();
    if (devices.isEmpty())
        return true;
    StateModel::DeviceControlData *control = controlDataOf(devices.first());
    if (!control)
        return false;
    StateModel::OutputMosaicInfo mosaic;
    control->getOutputMosaicInfo(mosaic);
    StateModel::OutputPropertyData resolution = mosaic.getOutputResolution();
    StateModel::ImageQualityAdjustment quality = resolution.getOutputImageQualityData();
    bool applied = false;
    for (int i = 0; i < block->ucwindow_max_count && block->pitem_list; ++i)
        applied = ApplyInputColorDataPrivate::applyImageQualityData(
                      reinterpret_cast<const uint8_t *>(&block->pitem_list[i]), quality)
                  || applied;
    if (!applied)
        return false;
    // Three levels of copies are unwound from the inside out: quality into resolution, resolution
    // into mosaic, mosaic into the control data.
    resolution.setOutputImageQualityData(quality);
    mosaic.setOutputResolution(resolution);
    control->setOutputMosaicInfo(mosaic);
    notify(CommonType::SYSMDL_DATA_OUTPUT_IMAGE_QUALITY, 0);
    return true;
}

namespace {

// Four pushed parts as an IPv4 address; false when a part is missing. A part above 255
// gives an invalid address (what the device sent is kept as such).
bool addressOf(const uint8_t *r, const int offsets[4], int width, QHostAddress &out)
{
    QStringList parts;
    for (int i = 0; i < 4; ++i) {
        // `width` selects how each part is stored: 2 for sixteen-bit parts, any other value for
        // single bytes. -1 cannot be a real part, as both reads are unsigned, so it can mark a
        // missing one.
        const int value = width == 2 ? (has16(r, offsets[i]) ? u16(r, offsets[i]) : -1)
                                     : (has8(r, offsets[i]) ? u8(r, offsets[i]) : -1);
        if (value < 0)
            return false;
        parts.append(QString::number(value));
    }
    // `out` is written only when four parts are present; after a false result it still holds its
    // previous value.
    out = QHostAddress(parts.join(QLatin1Char('.')));
    return true;
}

} // namespace

// Merges device-wide settings and network parameters, which come in the same record but live in
// two model objects. The order of the blocks below matters, because a later delivered field
// replaces the notice code of an earlier one.
bool ApplyGlobalData::applyData(void *record)
{
    if (!record)
        return false;
    const QList<StateModel::DeviceBaseInfo> devices = getCurrentDevices();
    if (devices.isEmpty())
        return true;
    StateModel::DeviceControlData *control = controlDataOf(devices.first());
    if (!control)
        return false;
    const uint8_t *r = static_cast<const uint8_t *>(record);
    StateModel::GlobalInfo global;
    control->getGlobalInfo(global);
    StateModel::NetParamter net;
    control->getNetParamter(net);

    // Every delivered field is applied, also when the model already holds its value: a
    // take from the device's panel repeats the take type the desktop stored for its own
    // take, and must still reach the take handler. One notice carries the last code.
    int code = -1;
    // -1 in `code` means that nothing was delivered. If take type (code 4) and take level (code
    // 25) both arrive, both values are stored and the single notice carries 25.
    auto field8 = [&](int offset, int fieldCode, auto set) {
        if (!has8(r, offset))
            return;
        set(u8(r, offset));
        code = fieldCode;
    };
    // The byte is read as signed, so 0xFE selects -2.
    field8(43, 1, [&](int v) { global.setSeletedSource(static_cast<signed char>(int8_t(v))); });
    field8(42, 1, [&](int v) { global.setIsEnableGenLock(v == 1); });
    field8(1, 2, [&](int v) { global.setChannelEffect(v); });
    field8(4, 29, [&](int v) { global.setPgmpvwStatus(v); });
    // Builds a complete pattern, so number and kind are replaced together rather than merged with
    // the stored one.
    field8(5, 15, [&](int v) {
        StateModel::TestPattern pattern;
        pattern.number = v;
        pattern.kind = 6;
        global.setTestModel(pattern);
    });
    // IP address and mask use two bytes per part, hence the offsets in steps of two; the gateway
    // uses one byte per part.
    static const int ipParts[4] = {6, 8, 10, 12};
    static const int maskParts[4] = {14, 16, 18, 20};
    static const int gatewayParts[4] = {22, 23, 24, 25};
    QHostAddress address;
    // An address is applied only as a whole: with one part missing, the stored address and the
    // code stay as they are.
    if (addressOf(r, ipParts, 2, address)) {
        net.setIP(address);
        code = 31;
    }
    if (addressOf(r, maskParts, 2, address)) {
        net.setMask(address);
        code = 32;
    }
    if (addressOf(r, gatewayParts, 1, address)) {
        net.setGateway(address);
        code = 33;
    }
    // A delivered byte other than 0xA8 switches DHCP off; a byte that was not delivered keeps the
    // setting.
    field8(26, 34, [&](int v) { net.setIsDhcp(v == 0xA8); });
    field8(31, 22, [&](int v) { global.setIsOffOSD(v); });
    field8(44, 3, [&](int v) { global.setDevWorkMode(v); });
    field8(45, 4, [&](int v) { global.setTakeCmdType(static_cast<TakeCmdType>(v)); });
    field8(46, 25, [&](int v) { global.setTakeLevel(v); });
    field8(47, 2, [&](int v) { global.setTakeEffect(v); });
    // Time fields count hundredths: 150 is stored as 1.5.
    auto fieldTime = [&](int offset, int fieldCode, auto set) {
        if (!has16(r, offset))
            return;
        set(u16(r, offset) / 100.0);
        code = fieldCode;
    };
    fieldTime(48, 20, [&](double v) { global.setChannelSwitchTime(v); });
    // The six later fields sit where the global-info controller reads and writes them.
    fieldTime(51, 41, [&](double v) { global.setBlackTime(v); });
    field8(66, 17, [&](int v) { global.setTestLight(v); });
    field8(67, 18, [&](int v) { global.setTestSpace(v); });
    field8(68, 16, [&](int v) { global.setTestSpeed(v); });
    field8(80, 30, [&](int v) { global.setIPvwPgmEditStatus(static_cast<PresetEditStatusType>(v)); });
    field8(82, 28, [&](int v) { global.setSwapCmdData(v); });

    if (code < 0)
        return false;
    // Both objects are stored even if only one received a field; the other goes back with the
    // values read above.
    control->setGlobalInfo(global);
    control->setNetParamter(net);
    notify(CommonType::SYSMDL_DATA_GLOBAL_INFO, code);
    return true;
}

// Turns a preset command record into at most one notice. The blocks run in order and the last
// delivered one sets the subtype, but bytes 1 and 3 do not trigger a notice by themselves. Any
// non-null record returns true, even if no notice was sent.
bool ApplyPresetControlData::applyData(void *record)
{
    if (!record)
        return false;
    const uint8_t *r = static_cast<const uint8_t *>(record);
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    int subType = 0;
    // Kept apart from `subType` because byte 0 sends a notice without choosing a subtype. Byte 0
    // alone gives subtype 0; together with byte 1 the notice carries EM_PGM_LOAD_PRESET.
    bool emits = false;
    if (has8(r, 0))
        emits = true;
    if (has8(r, 1)) {
        qDebug() << "not support";
        subType = CommonType::EM_PGM_LOAD_PRESET;
    }
    if (has8(r, 2)) {
        scenes->setSaveAsPresetId(u8(r, 2));
        subType = CommonType::EM_PVW_SAVE_PRESET;
        emits = true;
    }
    if (has8(r, 3)) {
        qDebug() << "not support";
        subType = CommonType::EM_PGM_SAVE_PRESET;
    }
    // Clearing needs both the scene type and the preset number; one without the other is ignored.
    // Both are stored before the notice goes out, so its receivers can read them from the scenes
    // model.
    if (has8(r, 4) && has8(r, 5)) {
        scenes->setClearPresetId(u8(r, 5));
        scenes->setESenceType(static_cast<e_SenceType>(u8(r, 4)));
        subType = CommonType::EM_CLEAR_PRESET;
        emits = true;
    }
    if (emits)
        notify(CommonType::SYSMDL_DATA_PRESET_CONTROL, subType);
    return true;
}

// The same task for a record with other offsets, but here the result tells whether a command was
// found: false means that none of the three bytes was delivered.
bool ApplyPresetControlData1_1::applyData(void *record)
{
    if (!record)
        return false;
    const uint8_t *r = static_cast<const uint8_t *>(record);
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    int subType = 0;
    if (has8(r, 3)) {
        scenes->setClearPresetId(u8(r, 3));
        subType = CommonType::EM_CLEAR_PRESET;
    }
    // Saving takes priority and returns at once. If a clear arrives in the same record its number
    // is already stored, but the notice sent is the one for saving.
    if (has8(r, 18)) {
        scenes->setSaveAsPresetId(u8(r, 18));
        notify(CommonType::SYSMDL_DATA_PRESET_CONTROL, CommonType::EM_PVW_SAVE_PRESET);
        return true;
    }
    // Loading overrides the clear subtype when both bytes arrive, and one notice is sent. The
    // preset number itself is not stored here.
    if (has8(r, 16))
        subType = CommonType::EM_PVW_LOAD_PRESET;
    if (has8(r, 3) || has8(r, 16)) {
        notify(CommonType::SYSMDL_DATA_PRESET_CONTROL, subType);
        return true;
    }
    return false;
}

} // namespace DevController
