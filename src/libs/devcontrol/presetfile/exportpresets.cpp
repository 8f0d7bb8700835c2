/*
 * Encodes scenes of the data model as byte containers. The getters for presets, PVW and PGM take
 * the first device of the selected group, fetch its scenes and hand them to createFunctionMap,
 * which builds one block per function id the device supports; creatFileDta then has
 * PresetContainer assemble the blocks. Apart from the name record, a builder sizes a zero-filled
 * block up front and writes fields at fixed offsets, so bytes it does not set stay zero. Offsets,
 * record sizes and count bytes have to match the decoders in ImportPresets that read these blocks
 * back.
 */
#include "exportpresets.h"

#include "orincommontransform.h"
#include "presetcontainer.h"
#include "presetnames.h"

#include <audioinfo.h>
#include <devicebookmodel.h>
#include <devicecontroldatamodel.h>
#include <inputsourcecombine.h>
#include <outputmosaicinfo.h>
#include <scenesdatamodel.h>
#include <scenesnamedata.h>
#include <t3dinfo.h>

#include <QtDebug>

using namespace StateModel;

namespace {

ExportPresets *const s_instance = new ExportPresets; // made at load time, never deleted

// Writes the low `width` bytes of value, least significant first: 1920 (0x0780) in two bytes
// becomes 80 07. Higher bits are dropped, so 256 in one byte is stored as 0, and a negative value
// goes in as two's complement. Bytes past the end of the buffer are skipped, not appended; `at`
// itself must not be negative.
void put(QByteArray &b, int at, int width, qint64 value)
{
    for (int i = 0; i < width && at + i < b.size(); ++i)
        b[at + i] = char((value >> (8 * i)) & 0xFF);
}

// A record of exactly `size` bytes placed at `at`: longer encodings are cut, shorter
// ones leave zeros.
void place(QByteArray &block, int at, const QByteArray &record, int size)
{
    for (int i = 0; i < size && i < record.size() && at + i < block.size(); ++i)
        block[at + i] = record.at(i);
}

// Handed to the window and clone encoders. ImportPresets passes the same offset to the matching
// decoders, so both sides have to change together.
int kovraOffset(const DeviceBaseInfo &device)
{
    return DeviceBookModel::getInstance()->isDeviceKovra(device) ? OrinCommonTransform::KovraPriorityOffset : 0;
}

CommonType::em_DEVICEMODEL modelOf(const DeviceBaseInfo &device)
{
    return CommonType::em_DEVICEMODEL(OrinCommonTransform::getDeviceModel(device));
}

// Pads the scene's window list with default windows up to `limit`, numbering each by its position;
// a list that is already longer is kept whole. With `closed` the padding is switched off
// explicitly, which keeps it out of getWindowTotal: three real windows on a limit of 6 still give
// a total of at most 3 if they are numbered 0 to 2. Without it the padding keeps the switch state
// of a new StitchingWindow.
QList<StitchingWindow> filledWindows(const DeviceScenesData &scene, int limit, bool closed)
{
    QList<StitchingWindow> windows;
    scene.getWindowsList(windows);
    for (int i = windows.size(); i < limit; ++i) {
        StitchingWindow w;
        w.setWindowNum(i);
        if (closed)
            w.setSwitch(false);
        windows.append(w);
    }
    return windows;
}

} // namespace

ExportPresets *ExportPresets::getInstance()
{
    return s_instance;
}

// Hands back a copy, so `refreshed` updates the caller's device from the book and not the group's
// entry. With an empty group *device is left untouched.
bool ExportPresets::targetDevice(DeviceBaseInfo *device, bool refreshed)
{
    const auto &members = DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData();
    if (members.isEmpty())
        return false;
    *device = members.first();
    if (refreshed)
        DeviceBookModel::getInstance()->getDeviceBaseInfo(*device);
    return true;
}

// Sets how many window slots the exported blocks are padded to, and caps the windows ImportPresets
// reads back.
int ExportPresets::windowLimit(const DeviceBaseInfo &device)
{
    auto *book = DeviceBookModel::getInstance();
    return book->isDeviceWG9(device) ? 6 : book->getWindowLimitCount(device);
}

int ExportPresets::gammaHundredths(double gamma)
{
    // Rounded, not cut: 2.3 x 100 is 229.99999999999997 in a double, which a cut stores as
    // 2.29. The low 16 bits: a negative gamma reads back through the signed window record.
    return qRound(gamma * 100) & 0xFFFF;
}

// The highest number among the switched-on windows plus one, not a count: with windows 0 and 3 on
// the result is 4. Closed windows below the highest open one are thus included, which matters
// because the importer reads this many records from the start. With no window on, or an empty
// list, the result is 1.
int ExportPresets::getWindowTotal(const QList<StitchingWindow> &windows)
{
    int total = 0;
    for (const StitchingWindow &w : windows)
        if (w.getSwitch() && w.getWindowNum() > total)
            total = w.getWindowNum();
    return total + 1;
}

int ExportPresets::getDeviceSpliceMode(const DeviceBaseInfo &device)
{
    return OrinCommonTransform::getDeviceWorkModel(device);
}

// Replaces whatever the buffer held with a 20-byte record. Hue, colour temperature and gamma take
// two bytes each, and byte 7 stays zero. CreatInputQualityData has a similar record, but its
// fields part from this one at byte 11, so the two cannot share code as they stand.
void ExportPresets::imageOutputQualityAdjustmentToBytes(const ImageQualityAdjustment &q, QByteArray &buffer,
                                                        int index)
{
    buffer = QByteArray(20, '\0');
    put(buffer, 0, 1, index);
    put(buffer, 1, 1, q.getBright());
    put(buffer, 2, 1, q.getContrast());
    put(buffer, 3, 1, q.getSharpness());
    put(buffer, 4, 1, q.getSaturation());
    put(buffer, 5, 2, q.getHue());
    put(buffer, 8, 1, q.getRedBright());
    put(buffer, 9, 1, q.getGreenBright());
    put(buffer, 10, 1, q.getBlueBright());
    put(buffer, 11, 2, q.getColorTemperature());
    put(buffer, 13, 1, q.getRedContrast());
    put(buffer, 14, 1, q.getGreenContrast());
    put(buffer, 15, 1, q.getBlueContrast());
    put(buffer, 16, 1, q.getMonochromaSwitch() ? 1 : 0);
    put(buffer, 17, 1, q.getColorInvertSwitch() ? 1 : 0);
    put(buffer, 18, 2, gammaHundredths(q.getGamma()));
}

// Gives every entry of the device's preset map a result. An unavailable preset becomes a header's
// worth of zeros instead of being left out, because release_Default_ScenceData takes that as an
// order to clear the preset. The map is empty when no device is selected or the model has no
// presets for it.
QMap<int, QByteArray> ExportPresets::get_Default_ScenceData()
{
    QMap<int, QByteArray> out;
    DeviceBaseInfo device;
    if (!targetDevice(&device, false))
        return out;
    ScenesDataModel::PresetMap *presets = ScenesDataModel::getInstance()->getPVWDeviceScenesData(modelOf(device), device);
    if (!presets)
        return out;
    for (auto it = presets->begin(); it != presets->end(); ++it) {
        if (it.value().getIsAvailable())
            out.insert(it.key(), creatFileDta(createFunctionMap(it.value()), PresetContainer::KindPreset));
        else
            out.insert(it.key(), QByteArray(PresetContainer::HeaderSize, '\0'));
    }
    return out;
}

// Two empty results differ: an empty array means that no device is selected, while a zeroed header
// means that the device is there but its edit scene is missing or unavailable.
QByteArray ExportPresets::get_PVW_ScenceData()
{
    DeviceBaseInfo device;
    if (!targetDevice(&device, false))
        return QByteArray();
    DeviceScenesData *scene = ScenesDataModel::getInstance()->getEditPresetDataPtr(modelOf(device), device,
                                                                                  PresetEditStatusType(0));
    if (!scene || !scene->getIsAvailable())
        return QByteArray(PresetContainer::HeaderSize, '\0');
    return creatFileDta(createFunctionMap(*scene), PresetContainer::KindPvw);
}

// Same results as get_PVW_ScenceData, taken from the PGM scene and marked with its own kind.
QByteArray ExportPresets::get_PGM_ScenceData()
{
    DeviceBaseInfo device;
    if (!targetDevice(&device, false))
        return QByteArray();
    DeviceScenesData *scene = ScenesDataModel::getInstance()->getPGMDeviceScenesData(modelOf(device), device);
    if (!scene || !scene->getIsAvailable())
        return QByteArray(PresetContainer::HeaderSize, '\0');
    return creatFileDta(createFunctionMap(*scene), PresetContainer::KindPgm);
}

// The device, not the scene, decides which blocks exist: a supported function without data still
// gets its block, which may be empty, as for a scene without input quality records. The map sorts
// the blocks by id, whatever order the book lists them in. The result is empty when no device is
// selected.
QMap<int, QByteArray> ExportPresets::createFunctionMap(DeviceScenesData &scene)
{
    QMap<int, QByteArray> blocks;
    DeviceBaseInfo device;
    if (!targetDevice(&device, false))
        return blocks;
    for (int id : DeviceBookModel::getInstance()->getSupportPresetFunctions(device)) {
        QByteArray block;
        switch (id) {
        case PRESET_FUNC_NAME: block = CreatSenceNameData(scene); break;
        case PRESET_FUNC_WINDOW: block = CreatWindowData(scene); break;
        case PRESET_FUNC_CROP: block = CreatWindowCropData(scene); break;
        case PRESET_FUNC_WINDOW_QUALITY: block = CreatWindowImgQualityData(scene); break;
        case PRESET_FUNC_OSD: block = CreatOSDBKGTEXTData(scene, IMAGE_CONTROL_OSD); break;
        case PRESET_FUNC_TEXT: block = CreatOSDBKGTEXTData(scene, IMAGE_CONTROL_TEXT); break;
        case PRESET_FUNC_LOGO: block = CreatOSDBKGTEXTData(scene, IMAGE_CONTROL_LOGO); break;
        case PRESET_FUNC_BKG: block = CreatOSDBKGTEXTData(scene, IMAGE_CONTROL_BKG); break;
        case PRESET_FUNC_INPUT_QUALITY: block = CreatInputQualityData(scene); break;
        case PRESET_FUNC_AUX: block = CreatAuxData(scene); break;
        case PRESET_FUNC_WINDOW_EX: block = CreatWindowExData(scene); break;
        case PRESET_FUNC_WINDOW_CLONE: block = CreatWindowCloneData(scene); break;
        case PRESET_FUNC_INPUT_RESOLUTION: block = CreateInputResolutionData(scene); break;
        case PRESET_FUNC_INPUT_COMBINE: block = CreateInputCombineData(scene); break;
        case PRESET_FUNC_AUDIO: block = CreateAudioData(scene); break;
        case PRESET_FUNC_3D: block = Create3DData(scene); break;
        // Here `continue` goes on with the loop, so the insert below is passed over and no empty
        // block is filed under the id.
        default: continue; // 8, 9, 10, 12 and ids outside 0..19 have no block
        }
        blocks.insert(id, block);
    }
    return blocks;
}

// Reads the device again, this time refreshed, so the container is assembled from the book's
// current device data. An empty selection gives an empty array, even if blocks were passed in.
QByteArray ExportPresets::creatFileDta(QMap<int, QByteArray> functions, int kind)
{
    DeviceBaseInfo device;
    if (!targetDevice(&device, true))
        return QByteArray();
    return PresetContainer::assemble(functions, kind, device);
}

// The importer takes byte 0 of this record as the length of the name and decodes the bytes behind
// it with PresetNames, for its own target device.
QByteArray ExportPresets::CreatSenceNameData(DeviceScenesData &scene)
{
    DeviceBaseInfo device;
    if (!targetDevice(&device, true))
        return QByteArray();
    return PresetNames::encodeRecord(device, scene.getRenameScenes().getRename(), 256);
}

// A 16-byte head, then 48 bytes per window: six windows make 16 + 48 x 6 = 304 bytes. Byte 0 is
// the window total, byte 1 the number of records. Records lie in list order and the importer
// numbers them by position, so the order carries the window number.
QByteArray ExportPresets::CreatWindowData(DeviceScenesData &scene)
{
    DeviceBaseInfo device;
    if (!targetDevice(&device, false))
        return QByteArray();
    const QList<StitchingWindow> windows = filledWindows(scene, windowLimit(device), true);
    const int n = windows.size();
    QByteArray block(16 + 48 * n, '\0');
    put(block, 0, 1, getWindowTotal(windows));
    put(block, 1, 1, n);
    for (int i = 0; i < n; ++i) {
        QByteArray record;
        OrinCommonTransform::windowInfoToByteData(windows.at(i), &record, kovraOffset(device));
        place(block, 16 + 48 * i, record, 48);
    }
    return block;
}

// A 16-byte head, then slots for the windows or the crop records, whichever are more; slots
// without a crop stay zero. The first record sets the slot size: with 4 signals it is 16 x 4 + 4 =
// 68 bytes, so 2 crops on 6 windows give 16 + 68 x 6 = 424 bytes. The importer works out the same
// step from byte 1. Without crops the slots are 16 bytes and the count of 0 keeps them from being
// read.
QByteArray ExportPresets::CreatWindowCropData(DeviceScenesData &scene)
{
    DeviceBaseInfo device;
    if (!targetDevice(&device, true))
        return QByteArray();
    const int w = filledWindows(scene, windowLimit(device), false).size();
    QList<FrmInputSourceCrop> crops;
    scene.getInputSourceCrop(crops);
    const int c = crops.size();
    const int s = c > 0 ? crops.first().getSignalCount() : 0;
    const int f = c > 0 ? 16 * qMax(0, s) + 4 : 16;
    QByteArray block(16 + f * qMax(w, c), '\0');
    put(block, 0, 1, c);
    put(block, 1, 1, s);
    put(block, 2, 1, getDeviceSpliceMode(device));
    for (int i = 0; i < c; ++i) {
        // Every record fills exactly its slot of the first record's size.
        if (crops.at(i).getSignalCount() != s)
            qWarning() << "ExportPresets: crop record" << i << "holds" << crops.at(i).getSignalCount()
                       << "signals, the block" << s << "; fitted to its slot";
        QByteArray record;
        OrinCommonTransform::frmInputSourceCropToBytes(crops.at(i), &record, {}, VERSION_0);
        place(block, 16 + f * i, record, f);
    }
    return block;
}

// A count byte, then 20 bytes per window, so six windows make 121 bytes. The number inside a
// record is its list position, not the window number held by the scene's entry. Windows without an
// entry get default quality values, up to the window limit.
QByteArray ExportPresets::CreatWindowImgQualityData(DeviceScenesData &scene)
{
    DeviceBaseInfo device;
    if (!targetDevice(&device, false))
        return QByteArray();
    QList<WindowImageQualityData> list;
    scene.getWindowsQuality(list);
    for (int i = list.size(); i < windowLimit(device); ++i) {
        WindowImageQualityData q;
        q.setWindowsNo(i);
        list.append(q);
    }
    const int n = list.size();
    QByteArray block(1 + 20 * n, '\0');
    put(block, 0, 1, n);
    for (int i = 0; i < n; ++i) {
        ImageQualityAdjustment q;
        list.at(i).getImageQuality(q);
        QByteArray record;
        imageOutputQualityAdjustmentToBytes(q, record, i);
        place(block, 1 + 20 * i, record, 20);
    }
    return block;
}

// Fixed at 65 bytes: a count of 0 or 1 and one 64-byte layer record. Just the first layer of the
// list is written; an empty list gives count 0, on which the importer reads no record.
QByteArray ExportPresets::CreatOSDBKGTEXTData(DeviceScenesData &scene, ImageControlDataTypeE type)
{
    QList<ImageControlData> list;
    switch (type) {
    case IMAGE_CONTROL_OSD:
    case IMAGE_CONTROL_TEXT: list = scene.getOsdControlDataList(); break;
    case IMAGE_CONTROL_LOGO: list = scene.getLogoControlDataList(); break;
    default: list = scene.getBkgControlDataList(); break;
    }
    QByteArray block(65, '\0');
    if (list.isEmpty())
        return block;
    put(block, 0, 1, 1);
    ImageControlData first = list.first();
    QByteArray record;
    OrinCommonTransform::osdControlDataToBytes(first, &record);
    place(block, 1, record, 64);
    return block;
}

// Has no count byte: the number of records is the block length divided by 20, and no inputs give
// an empty block. Byte 11 holds the signal group, which moves colour temperature to 12 and gamma
// to 17, compared with 11 and 18 in the window quality record.
QByteArray ExportPresets::CreatInputQualityData(DeviceScenesData &scene)
{
    const QList<InputSourceImageQuality> list = scene.getInputQuality();
    QByteArray block(20 * list.size(), '\0');
    for (int i = 0; i < list.size(); ++i) {
        ImageQualityAdjustment q;
        list.at(i).getImageQuality(q);
        const int at = 20 * i;
        put(block, at + 0, 1, OrinCommonTransform::getSignaleValueToByte(q.getInputSourceType(), q.getInputSourceNo()));
        put(block, at + 1, 1, q.getBright());
        put(block, at + 2, 1, q.getContrast());
        put(block, at + 3, 1, q.getSharpness());
        put(block, at + 4, 1, q.getSaturation());
        put(block, at + 5, 2, q.getHue());
        put(block, at + 8, 1, q.getRedBright());
        put(block, at + 9, 1, q.getGreenBright());
        put(block, at + 10, 1, q.getBlueBright());
        put(block, at + 11, 1, list.at(i).getSignalGroupNo());
        put(block, at + 12, 2, q.getColorTemperature());
        put(block, at + 14, 1, q.getRedContrast());
        put(block, at + 15, 1, q.getGreenContrast());
        put(block, at + 16, 1, q.getBlueContrast());
        put(block, at + 17, 2, gammaHundredths(q.getGamma()));
        put(block, at + 19, 1, q.getIsLimitToFull() ? 1 : 0);
    }
    return block;
}

// A 16-byte head with the count in bytes 0 and 1, then 48 bytes per entry. The importer reads the
// count from byte 0.
QByteArray ExportPresets::CreatAuxData(DeviceScenesData &scene)
{
    const QList<TeleprompterInfo> list = scene.getAuxInfoList();
    const int n = list.size();
    QByteArray block(16 + 48 * n, '\0');
    put(block, 0, 1, n);
    put(block, 1, 1, n);
    for (int i = 0; i < n; ++i) {
        QByteArray record;
        OrinCommonTransform::auxInfo2ByteData(list.at(i), record);
        place(block, 16 + 48 * i, record, 48);
    }
    return block;
}

// No head and no count: record i starts at 128 x i, and the importer pairs it with window i of the
// scene. Padding to the window limit fixes the block's length, and the list order must stay that
// of CreatWindowData.
QByteArray ExportPresets::CreatWindowExData(DeviceScenesData &scene)
{
    DeviceBaseInfo device;
    if (!targetDevice(&device, false))
        return QByteArray();
    QList<StitchingWindow> windows = filledWindows(scene, windowLimit(device), false);
    QByteArray block(128 * windows.size(), '\0');
    for (int i = 0; i < windows.size(); ++i) {
        QByteArray record;
        OrinCommonTransform::windowExInfoToByteData(windows[i], record);
        place(block, 128 * i, record, 128);
    }
    return block;
}

// A count byte, then 32 bytes per clone. No padding: a scene without clones gives a single zero
// byte.
QByteArray ExportPresets::CreatWindowCloneData(DeviceScenesData &scene)
{
    DeviceBaseInfo device;
    if (!targetDevice(&device, true))
        return QByteArray();
    const QList<WindowCloneInfo> clones = scene.getWindowCloneInfoList();
    QByteArray block(1 + 32 * clones.size(), '\0');
    put(block, 0, 1, clones.size());
    for (int i = 0; i < clones.size(); ++i) {
        QByteArray record;
        OrinCommonTransform::windowCloneInfoToByteData(clones.at(i), record, kovraOffset(device));
        place(block, 1 + 32 * i, record, 32);
    }
    return block;
}

// A count byte, then 32 bytes per input. Bytes 1, 9 to 20 and 22 to 31 of a record stay zero.
QByteArray ExportPresets::CreateInputResolutionData(DeviceScenesData &scene)
{
    const QList<InputPropertyData> inputs = scene.getInputResolution();
    QByteArray block(1 + 32 * inputs.size(), '\0');
    put(block, 0, 1, inputs.size());
    for (int i = 0; i < inputs.size(); ++i) {
        const InputInfo info = inputs.at(i).getInputInfo();
        const EDIDData edid = inputs.at(i).getEDIDData();
        const int at = 1 + 32 * i;
        put(block, at + 0, 1, OrinCommonTransform::getSignaleValueToByte(info.getInputSourceType(),
                                                                          info.getInputSourceNo()));
        // Any nonzero timing state is stored as 1, so its exact value is not kept.
        put(block, at + 2, 1, info.getTimingState() != 0 ? 1 : 0);
        put(block, at + 3, 2, edid.getActiveSize().width());
        put(block, at + 5, 2, edid.getActiveSize().height());
        put(block, at + 7, 2, edid.getframerateCount());
        put(block, at + 21, 1, info.getGroupNo());
    }
    return block;
}

// The region count sets the block size while the region list supplies the data. If the list is
// shorter, the remaining 16-byte records stay zero; if it is longer, the surplus is left out. A
// negative count is treated as 0, leaving the 16-byte head.
QByteArray ExportPresets::CreateInputCombineData(DeviceScenesData &scene)
{
    const InputSourceCombine combine = scene.getInputCombine();
    const int r = qMax(0, combine.iCombineRegionCount());
    const QList<InputSourceRegion> regions = combine.listInputSourceRegion();
    QByteArray block(16 + 16 * r, '\0');
    put(block, 0, 1, r);
    put(block, 1, 1, combine.isUseCombineType() ? 1 : 0);
    put(block, 2, 1, combine.iCombineTypeRow());
    put(block, 3, 1, combine.iCombineTypeColumn());
    put(block, 4, 1, combine.isCombineRegion0Enable() ? 1 : 0);
    put(block, 5, 1, combine.isCombineRegion1Enable() ? 1 : 0);
    put(block, 6, 1, combine.isCombineRegion2Enable() ? 1 : 0);
    put(block, 7, 1, combine.isCombineRegion3Enable() ? 1 : 0);
    for (int j = 0; j < r && j < regions.size(); ++j) {
        const InputSourceRegion &region = regions.at(j);
        const int at = 16 + 16 * j;
        put(block, at + 0, 1, OrinCommonTransform::getSignaleValueToByte(region.getEInputSourceType(),
                                                                          region.getIInputSourceNo()));
        put(block, at + 1, 1, region.getIGroupNo());
        put(block, at + 2, 2, region.startX());
        put(block, at + 4, 2, region.startY());
        put(block, at + 6, 2, region.width());
        put(block, at + 8, 2, region.height());
    }
    return block;
}

// One byte per input follows the output and its volume; the number of inputs is not stored and
// follows from the block length minus 2.
QByteArray ExportPresets::CreateAudioData(DeviceScenesData &scene)
{
    const audioInfo audio = scene.getAudio();
    const QList<int> inputs = audio.getInputAudio();
    QByteArray block(2 + inputs.size(), '\0');
    put(block, 0, 1, audio.getOutPutAudio());
    put(block, 1, 1, audio.getOutPutAudioVolume());
    for (int i = 0; i < inputs.size(); ++i)
        put(block, 2 + i, 1, inputs.at(i));
    return block;
}

// The switch, eye order and source type are mapped to fixed codes, not stored as their enum
// values; a source type other than 0 or 2 falls to 0x08.
QByteArray ExportPresets::Create3DData(DeviceScenesData &scene)
{
    const t3DInfo info = scene.get3DInfo();
    QByteArray block(11, '\0');
    put(block, 0, 1, info.get3DSwitch() ? 0xA8 : 0x28);
    put(block, 1, 1, int(info.getEyeFirst()) != 0 ? 0x32 : 0x64);
    const int source = int(info.getSourceType());
    put(block, 2, 1, source == 0 ? 0x28 : (source == 2 ? 0x18 : 0x08));
    put(block, 3, 2, info.getRightEyePosition());
    put(block, 5, 2, info.getRightEyePositionBottom());
    put(block, 7, 1, info.getThirdEmitter() ? 1 : 0);
    // Widened before multiplying so the product cannot overflow an int. A delay of 100 gives 12500
    // (0x30D4), stored as D4 30 00; three bytes hold delays up to 134217.
    put(block, 8, 3, qint64(info.getSignalDelayTime()) * 125);
    return block;
}
