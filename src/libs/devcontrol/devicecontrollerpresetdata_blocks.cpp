// The block decoders of a preset body: each cuts its block out of the body gathered
// in the token and fills the target scene.

#include "devicecontrollerpresetdata.h"

#include "globalscenehelpers.h"
#include "presetnames.h"

#include <audioinfo.h>
#include <scenesnamedata.h>
#include <t3dinfo.h>

using namespace GlobalScene;

void DeviceControllerPresetData::analyticalPresetNameData(TampInfo *token, StateModel::DeviceScenesData &target,
                                                          FUNC_DESC_INFO_T &entry)
{
    const QByteArray block = blockOf(token->osdData, entry);
    const int length = qMin(int(u8(block, 0)), qMax(0, block.size() - 1));
    if (length == 0)
        return;
    const QByteArray bytes = block.mid(1, length);
    StateModel::ScenesNameData name;
    name.setScenesNo(target.getScenesNo());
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
    const int n = target.getInputResolution().size();
    for (int j = 0; j < n; ++j)
        inputs.append(int(u8(block, 2 + j)));
    audio.setInputAudio(inputs);
    target.setAudio(audio);
}

void DeviceControllerPresetData::analytical3DData(TampInfo *token, StateModel::DeviceScenesData &target,
                                                  FUNC_DESC_INFO_T &entry)
{
    const QByteArray b = blockOf(token->osdData, entry);
    StateModel::t3DInfo info;
    info.set3DSwitch(u8(b, 0) != 0x28);
    info.setEyeFirst(StateModel::t3DInfo::EyeFirst(u8(b, 1) == 0x32 ? 1 : 0));
    const quint32 format = u8(b, 2);
    info.setSourceType(StateModel::t3DInfo::SourceType(format == 0x18 ? 2 : (format == 0x08 ? 1 : 0)));
    info.setRightEyePosition(int(u16(b, 3)));
    info.setRightEyePositionBottom(int(u16(b, 5)));
    info.setThirdEmitter(u8(b, 7) != 0);
    info.setSignalDelayTime(int((u16(b, 8) | (u8(b, 10) << 16)) / 125));
    target.set3DInfo(info);
}

bool DeviceControllerPresetData::decodeCodecBlock(TampInfo *, StateModel::DeviceScenesData &, FUNC_DESC_INFO_T &)
{
    // Windows, crops, qualities, layers, AUX, extensions, clones, inputs and the input
    // mosaic go through the record codecs of the controller base library.
    return false;
}
