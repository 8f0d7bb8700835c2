/*
 * Reads presets through the base class's request chain but decodes them into a buffer per chain,
 * so that a device's scenes change in one go. chainStarted opens the buffer, presetTarget and
 * decodePreset fill it, chainSucceeded copies it into the models and chainEnded discards whatever
 * is left. The token's auxValue1 is the key that ties a chain to its buffer. The block layout
 * differs from the base class's, so analyticalData is replaced, and it also takes the output
 * mosaic from the first preset.
 */
#include "devicecontrollerscenedata_wg41.h"

#include "globalscenehelpers.h"
#include "orincommontransform.h"

#include <osd.h>
#include <scenesdatamodel.h>
#include <stitchingwindow.h>

using namespace GlobalScene;
using StateModel::DeviceBaseInfo;

namespace {

bool recordIn(const QByteArray &reply, quint32 length, qint64 start, int size, int i, QByteArray *out)
{
    // Every block decoded here follows 4 lead bytes. With length 100 the end is at 104, so of
    // 47-byte records from start 45 the first (45 to 92) fits and the second (92 to 139) does not.
    const int base = 4;
    const qint64 at = start + qint64(size) * i;
    const qint64 end = qMin<qint64>(qint64(base) + qint64(length), reply.size());
    if (at < base || at + size > end)
        return false;
    *out = reply.mid(int(at), size);
    return true;
}

} // namespace

DeviceControllerSceneData_WG41::DeviceControllerSceneData_WG41(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerSceneData(proxy, protocolVersion)
{
}

void DeviceControllerSceneData_WG41::readDeviceInfo(int subCmd)
{
    m_notifyType = subCmd;
    // Has to precede the base call, which adds a new entry for each device through chainStarted.
    m_pending.clear(); // chains of an earlier read end as stale replies
    DeviceControllerSceneData::readDeviceInfo(subCmd);
}

void DeviceControllerSceneData_WG41::chainStarted(TampInfo *token)
{
    // The counter is not reset when the buffers are cleared, so a chain of an earlier read cannot
    // share a key with a new one. Two reads of two devices use four keys.
    token->auxValue1 = m_nextChain++;
    m_pending.insert(token->auxValue1, Pending());
}

DeviceControllerSceneData_WG41::Pending &DeviceControllerSceneData_WG41::pendingOf(TampInfo *token)
{
    // Creates an empty buffer if the key is missing, so calling this for a finished chain would
    // bring its entry back.
    return m_pending[token->auxValue1];
}

StateModel::DeviceScenesData *DeviceControllerSceneData_WG41::presetTarget(TampInfo *token, int preset)
{
    // Decoded aside; the device's scenes change only when the chain came through.
    return &pendingOf(token).presets[preset];
}

bool DeviceControllerSceneData_WG41::decodePreset(TampInfo *token, const QByteArray &reply,
                                                  StateModel::DeviceScenesData *scene)
{
    // Presets are listed once each in ascending order, so exactly one preset of a chain matches.
    // Only that one supplies the mosaic.
    m_firstPreset = !token->m_indexList.isEmpty() && token->m_index == token->m_indexList.first();
    // Hands the buffer to analyticalData, whose signature has no token. It is set only for the
    // length of that call; while it is null the mosaic is not decoded.
    m_decoding = &pendingOf(token);
    int unused = 0;
    const bool ok = analyticalData(reply, token->m_devInfo, scene, unused);
    m_decoding = nullptr;
    // This ends the life of the object behind scene, so the caller must not use that pointer after
    // a false result.
    if (!ok)
        pendingOf(token).presets.remove(token->m_index); // half a preset is not stored
    return ok;
}

void DeviceControllerSceneData_WG41::chainSucceeded(TampInfo *token)
{
    // Takes the buffer out of the map, which leaves chainEnded nothing to remove for this chain.
    const Pending pending = m_pending.take(token->auxValue1);
    DeviceBaseInfo dev = token->m_devInfo;
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    // Must run before the copy below, or it would hit the new presets too. It also runs when the
    // device reported no preset in use, so the old ones do not linger.
    scenes->clearAllPresetData(dev);
    if (StateModel::ScenesDataModel::PresetMap *presets = scenes->getPVWDeviceScenesData(deviceModel(dev), dev)) {
        for (auto it = pending.presets.constBegin(); it != pending.presets.constEnd(); ++it)
            (*presets)[it.key()] = it.value();
    }
    // Without a decoded mosaic the device keeps the one it has, as when no preset was in use.
    if (pending.haveMosaic) {
        if (auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(dev))
            control->setOutputMosaicInfo(pending.mosaic);
    }
}

void DeviceControllerSceneData_WG41::chainEnded(TampInfo *token)
{
    // A failed chain leaves nothing decoded behind.
    m_pending.remove(token->auxValue1);
}

bool DeviceControllerSceneData_WG41::analyticalData(QByteArray reply, StateModel::DeviceBaseInfo device,
                                                    StateModel::DeviceScenesData *scene, int &)
{
    if (reply.isEmpty())
        return true;
    scene->setScenesCondition(int(u8(reply, 4)));
    const quint32 length = u32(reply, 5);
    if (u8(reply, 4) != 1 || quint64(reply.size()) <= quint64(length) + 4)
        return true;
    const int base = 4;
    // Offsets counted from the block start, at other places than in the base class: the window
    // offset is at block byte 9, which is reply byte 13. A window or crop offset beyond the block
    // makes the result false, and decodePreset then drops the preset.
    const quint32 w = u32(reply, base + 9);
    const quint32 s = u32(reply, base + 13);
    const quint32 o = u32(reply, base + 21);
    const quint32 c = u32(reply, base + 33);
    bool ok = true;
    QByteArray record;

    if (w > length) {
        scene->setWindowsList({});
        ok = false;
    } else {
        QList<StateModel::StitchingWindow> windows;
        const int n = int(u8at(reply, qint64(base) + w));
        for (int i = 0; i < n && recordIn(reply, length, qint64(base) + w + 1, 47, i, &record); ++i) {
            StateModel::StitchingWindow window;
            OrinCommonTransform::bytesToStitchingWindowWG41(&window, record);
            // Every window that fits is kept, whether switched on or not, unlike in the base
            // class.
            windows.append(window);
        }
        scene->setWindowsList(windows);
    }

    // An offset past the block fails the preset, while a device without control data merely skips
    // the section.
    if (s > length) {
        ok = false;
    } else if (auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)) {
        Pending *pending = m_decoding;
        if (pending && m_firstPreset) {
            // Starts from the device's present mosaic, so that values not set below survive when
            // the whole object is written back.
            control->getOutputMosaicInfo(pending->mosaic);
            // Three bytes lead the section: screens, rows, columns. A wall of 2 rows by 3 columns
            // reads 6, 2, 3, with the 12-byte screen records starting at byte 16. The output list
            // can be shorter than the screen count if records do not fit in the block.
            const int screens = int(u8at(reply, qint64(base) + s));
            pending->mosaic.setRow(int(u8at(reply, qint64(base) + s + 1)));
            pending->mosaic.setColumn(int(u8at(reply, qint64(base) + s + 2)));
            pending->mosaic.setScreenCount(screens);
            QList<StateModel::OutputInfo> outputs;
            for (int i = 0; i < screens && recordIn(reply, length, qint64(base) + s + 16, 12, i, &record); ++i) {
                StateModel::OutputInfo output;
                OrinCommonTransform::bytesToVideoControlScreenInfo(&output, record);
                outputs.append(output);
            }
            pending->mosaic.setOutputInfoList(outputs);
            pending->haveMosaic = true;
        }
    }

    // Optional as in the base class: offset 0 or one past the block does not fail the preset.
    if (o > 0 && o <= length) {
        QList<StateModel::OSD> osds;
        if (recordIn(reply, length, qint64(base) + o, 48, 0, &record)) {
            StateModel::OSD osd;
            OrinCommonTransform::bytesToVideoControlOSDWG41(&osd, record);
            if (osd.getIsAvailable())
                osds.append(osd);
        }
        scene->setOSDInfoList(osds);
    }

    if (c > length) {
        ok = false;
    } else {
        const int n = int(u8at(reply, qint64(base) + c));
        if (n >= 1) {
            QList<StateModel::FrmInputSourceCrop> crops;
            for (int i = 0; i < n && recordIn(reply, length, qint64(base) + c + 1, 175, i, &record); ++i) {
                StateModel::FrmInputSourceCrop crop;
                // Mode and signal count are fixed here rather than read from the block, which is
                // why the record size is a constant 175 bytes. Both are set before the conversion,
                // which is given the crop object to fill.
                crop.setWorkModeType(DeviceWorksModeType(0));
                crop.setSignalCount(8);
                OrinCommonTransform::bytesToFrmInputSourceCrop_WG41(&crop, record);
                crops.append(crop);
            }
            scene->setInputSourceCrop(crops);
        }
    }
    return ok;
}
