#include "prasedatamanager.h"

#include "internal/colorparsers.h"
#include "internal/database.h"
#include "internal/mvrauxparsers.h"
#include "internal/osdcontroldata.h"
#include "internal/registerimageparsers.h"
#include "internal/tableparsers.h"
#include "internal/windowparsers.h"

#include <QDebug>
#include <QMetaMethod>

#include <mutex>

namespace ReplyParse {

std::once_flag g_PraseDataManagerSingleFlag;
PraseDataManager *PraseDataManager::m_pInstance = nullptr;

namespace {

// Packets are logged as a hex preview only: pushed blocks can be large.
constexpr int kHexPreviewBytes = 64;

QByteArray hexPreview(const QByteArray &bytes)
{
    QByteArray text = bytes.left(kHexPreviewBytes).toHex();
    if (bytes.size() > kHexPreviewBytes)
        text += "... (" + QByteArray::number(bytes.size()) + " bytes)";
    return text;
}

constexpr int kMinPacketSize = 21;
constexpr uint32_t kLowestBlock = 0x13000000;
constexpr uint32_t kReturnFactoryValuesAddr = 0x01000002;
constexpr int kNoRecord = -1;

struct BlockName
{
    const char *name;
    bool atOrAbove; // logged as ">= RegisterBaseAddr::"
};

// The register blocks from 0x13000000 up, by their first address; each reaches up to
// the next row's first address. Tested from the highest down.
struct Block
{
    uint32_t first;
    BlockName names[2];
    int type;
};

constexpr Block kBlocks[] = {
    {0x14000000, {{"SenderCard_VideMaxDataBaseAddr", true}, {nullptr, false}}, kNoRecord},
    {0x13600000, {{"SenderCard_VideoAuxDataBaseAddr", true}, {nullptr, false}}, EN_DATA_TYPE_AUX},
    {0x13510100,
     {{"VideoControlPresetDataAddr", true}, {"SenderCard_VideoPresetControlDataAddr", true}},
     EN_DATA_TYPE_PRESET_CONTROL},
    {0x13500000, {{"VideoControlPresetDataAddr", true}, {nullptr, false}}, kNoRecord},
    {0x13411000, {{"Sender_VideoOsdControlAddr", false}, {nullptr, false}}, EN_DATA_TYPE_OSD_CONTROL},
    {0x13410000, {{"Sender_VideoOsdControlBaseAddr", false}, {nullptr, false}}, kNoRecord},
    {0x13400000, {{"VideoControlImageControlDataAddr", false}, {nullptr, false}}, kNoRecord},
    {0x13300000, {{"VideoControlReNameInputSourceAddr", false}, {nullptr, false}}, kNoRecord},
    {0x13200000, {{"VideoControlReNameScenesStateAddr", false}, {nullptr, false}}, kNoRecord},
    {0x13140000, {{"videod_DevicesCabinetBaseAddr", false}, {nullptr, false}}, kNoRecord},
    {0x13120000, {{"Sender_VideoSourceSaveBase", false}, {nullptr, false}}, kNoRecord},
    {0x13110000, {{"VideoControlTimeTableOfScenesAddr", false}, {nullptr, false}}, kNoRecord},
    {0x13109000,
     {{"VideoControlScenesStateAddr", false}, {"SenderCard_VideoOldPresetControlDataAddr", false}},
     EN_DATA_TYPE_PRESET_CONTROL1_1},
    {0x13100000, {{"VideoControlScenesStateAddr", false}, {nullptr, false}}, kNoRecord},
    {0x13090000, {{"VideoControlTakePresetAddr", false}, {nullptr, false}}, kNoRecord},
    {0x13080000, {{"videod_LogoBaseAddr", false}, {nullptr, false}}, kNoRecord},
    {0x13070000, {{"VideoControlOSDAddr", false}, {nullptr, false}}, kNoRecord},
    {0x13050400, {{"VideoControlWindowImageQualityBaseAddr", false}, {nullptr, false}}, EN_DATA_TYPE_WINDOW_COLOR},
    {0x13050200, {{"VideoControlOutputImageQualityAddr", false}, {nullptr, false}}, EN_DATA_TYPE_OUTPUT_COLOR},
    {0x13050000, {{"VideoControlImageQualityAdjustmentAddr", false}, {nullptr, false}}, EN_DATA_TYPE_INPUT_COLOR},
    {0x13042000, {{"VideoControlMVRParaSettings", false}, {nullptr, false}}, EN_DATA_TYPE_MVR_PARAM},
    {0x13040000, {{"VideoControlResolutionAddr", false}, {nullptr, false}}, EN_DATA_TYPE_OUTPUT_RESOLUTION},
    {0x13034000, {{"VideoControlAoiDataAddr", false}, {nullptr, false}}, kNoRecord},
    {0x13030000, {{"VideoControlScreenTotalAddr", false}, {nullptr, false}}, EN_DATA_TYPE_SCREEN},
    {0x1302FFF0, {{"SenderCard_VideWindowValidAddr", false}, {nullptr, false}}, EN_DATA_TYPE_WINDOW_VALID},
    {0x13024000, {{"VideoControlFrmInputSourceCropTotalAddr", false}, {nullptr, false}}, EN_DATA_TYPE_WINDOW_CROP},
    {0x13022000, {{"VideoControlWindowExpandInfo", false}, {nullptr, false}}, EN_DATA_TYPE_WINDOW_EX},
    {0x13021000, {{"SenderCard_VideWindowCloneDataAddr", false}, {nullptr, false}}, EN_DATA_TYPE_WINDOW_CLONE},
    {0x13020000, {{"VideoControlFrmTotalAddr", false}, {nullptr, false}}, EN_DATA_TYPE_WINDOW},
    {0x13015000, {{"Sender_InputEDIDTemplateBaseAddr", false}, {nullptr, false}}, kNoRecord},
    {0x13014000, {{"Sender_InputEDID", false}, {nullptr, false}}, EN_DATA_TYPE_INPUT_RESOLUTION},
    {0x13010000, {{"VideoCtrlInputResolutionTotalAddr", false}, {nullptr, false}}, EN_DATA_TYPE_INPUT_INFO},
    {0x13001000, {{"VideoControlHWOperStateAddr", false}, {nullptr, false}}, kNoRecord},
    {0x13000200, {{"videod_apInfoBaseAddr", false}, {nullptr, false}}, kNoRecord},
    {kLowestBlock, {{"VideoControlGlobalAddr", false}, {nullptr, false}}, EN_DATA_TYPE_GLOBAL},
};

void logBlockName(const BlockName &name)
{
    if (!name.name)
        return;
    if (name.atOrAbove)
        qDebug().nospace().noquote() << "SyncDevDataThread::praseData >= RegisterBaseAddr::" << name.name;
    else
        qDebug().nospace().noquote() << "SyncDevDataThread::praseData RegisterBaseAddr::" << name.name;
}

// The record type of a register address, logging its block; kNoRecord when the block
// has no record or the address lies in no block.
int recordTypeOf(uint32_t addr)
{
    if (addr < kLowestBlock) {
        if (addr == kReturnFactoryValuesAddr)
            logBlockName({"ReturnFactoryValuesAddr", false});
        else
            qDebug().nospace().noquote() << "invalid destRegionAddr " << QString::number(addr, 16);
        return kNoRecord;
    }
    for (const Block &block : kBlocks) {
        if (addr >= block.first) {
            logBlockName(block.names[0]);
            logBlockName(block.names[1]);
            return block.type;
        }
    }
    return kNoRecord;
}

template<class T>
void *parseWith(const QByteArray &packet)
{
    const auto *header = reinterpret_cast<const packet_header_t *>(packet.constData());
    void *record = nullptr;
    {
        PacketDataInfoBase<T> info(header, packet, new T);
        record = info.getResult();
    }
    T::showData(static_cast<typename T::record_type *>(record));
    return record;
}

void *parseRecord(int type, const QByteArray &packet)
{
    switch (type) {
    case EN_DATA_TYPE_WINDOW: return parseWith<WindowData>(packet);
    case EN_DATA_TYPE_WINDOW_CLONE: return parseWith<WindowCloneData>(packet);
    case EN_DATA_TYPE_WINDOW_EX: return parseWith<WindowExData>(packet);
    case EN_DATA_TYPE_WINDOW_CROP: return parseWith<WindowCropData>(packet);
    case EN_DATA_TYPE_INPUT_RESOLUTION: return parseWith<InputResolutionData>(packet);
    case EN_DATA_TYPE_INPUT_INFO: return parseWith<InputInfoData>(packet);
    case EN_DATA_TYPE_OUTPUT_RESOLUTION: return parseWith<OutputResolutionData>(packet);
    case EN_DATA_TYPE_SCREEN: return parseWith<ScreenData>(packet);
    case EN_DATA_TYPE_PRESET_CONTROL: return parseWith<PresetControlData>(packet);
    case EN_DATA_TYPE_PRESET_CONTROL1_1: return parseWith<PresetControlData1_1>(packet);
    case EN_DATA_TYPE_INPUT_COLOR: return parseWith<InputColorData>(packet);
    case EN_DATA_TYPE_OUTPUT_COLOR: return parseWith<OutputColorData>(packet);
    case EN_DATA_TYPE_WINDOW_COLOR: return parseWith<WindowColorData>(packet);
    case EN_DATA_TYPE_GLOBAL: return parseWith<GlobalData>(packet);
    case EN_DATA_TYPE_OSD_CONTROL: return parseWith<OsdControlData>(packet);
    case EN_DATA_TYPE_WINDOW_VALID: return parseWith<WindowValidData>(packet);
    case EN_DATA_TYPE_MVR_PARAM: return parseWith<MvrParamData>(packet);
    case EN_DATA_TYPE_AUX: return parseWith<AuxData>(packet);
    default: return nullptr;
    }
}

} // namespace

PraseDataManager *PraseDataManager::Instance()
{
    std::call_once(g_PraseDataManagerSingleFlag, [] {
        qRegisterMetaType<ReplyParse::result_data *>("ReplyParse::result_data*");
        m_pInstance = new PraseDataManager(nullptr);
    });
    return m_pInstance;
}

PraseDataManager::PraseDataManager(QObject *parent)
    : QObject(parent)
{}

void PraseDataManager::praseData(QByteArray data)
{
    qDebug().nospace().noquote() << "PraseDataManager::praseData " << hexPreview(data);
}

void PraseDataManager::prasePacket(QByteArray packet)
{
    qDebug().nospace().noquote() << "PraseDataManager::prasePacket " << hexPreview(packet);
    if (packet.size() < kMinPacketSize)
        return;

    const auto *header = reinterpret_cast<const packet_header_t *>(packet.constData());
    const uint32_t addr = header->destRegionAddr;
    qDebug().nospace().noquote() << "PraseDataManager::prasePacket destRegionAddr 0x"
                                 << QString::number(addr, 16);
    const uint32_t present = Internal::availableDataBytes(packet);
    if (header->usdata_len > present)
        qDebug().nospace() << "PraseDataManager::prasePacket usdata_len " << header->usdata_len
                           << " exceeds the " << present << " data bytes present; reading those";

    const int type = recordTypeOf(addr);
    if (type == kNoRecord)
        return;

    // The receiver owns the result; with none connected it would never be freed.
    static const QMetaMethod completed = QMetaMethod::fromSignal(&PraseDataManager::signal_praseDataCompleted);
    if (!isSignalConnected(completed)) {
        qDebug() << "PraseDataManager::prasePacket no receiver for the result; dropped";
        return;
    }

    auto *result = new result_data(nullptr);
    result->type = en_data_type_t(type);
    result->data = parseRecord(type, packet);
    emit signal_praseDataCompleted(result);
}

void PraseDataManager::releaseResource(result_data *result)
{
    if (!result)
        return;
    void *data = result->data;
    switch (result->type) {
    case EN_DATA_TYPE_WINDOW: WindowData::releaseData(data); break;
    case EN_DATA_TYPE_WINDOW_CLONE: WindowCloneData::releaseData(data); break;
    case EN_DATA_TYPE_WINDOW_EX: WindowExData::releaseData(data); break;
    case EN_DATA_TYPE_WINDOW_CROP: WindowCropData::releaseData(data); break;
    case EN_DATA_TYPE_INPUT_RESOLUTION: InputResolutionData::releaseData(data); break;
    case EN_DATA_TYPE_INPUT_INFO: InputInfoData::releaseData(data); break;
    case EN_DATA_TYPE_OUTPUT_RESOLUTION: OutputResolutionData::releaseData(data); break;
    case EN_DATA_TYPE_SCREEN: ScreenData::releaseData(data); break;
    case EN_DATA_TYPE_PRESET_CONTROL: PresetControlData::releaseData(data); break;
    case EN_DATA_TYPE_PRESET_CONTROL1_1: PresetControlData1_1::releaseData(data); break;
    case EN_DATA_TYPE_INPUT_COLOR: InputColorData::releaseData(data); break;
    case EN_DATA_TYPE_OUTPUT_COLOR: OutputColorData::releaseData(data); break;
    case EN_DATA_TYPE_WINDOW_COLOR: WindowColorData::releaseData(data); break;
    case EN_DATA_TYPE_GLOBAL: GlobalData::releaseData(data); break;
    case EN_DATA_TYPE_OSD_CONTROL: OsdControlData::releaseData(data); break;
    case EN_DATA_TYPE_WINDOW_VALID: WindowValidData::releaseData(data); break;
    case EN_DATA_TYPE_MVR_PARAM: MvrParamData::releaseData(data); break;
    case EN_DATA_TYPE_AUX: AuxData::releaseData(data); break;
    default: break;
    }
    result->data = nullptr;
}

} // namespace ReplyParse
