/*
 * Turns a numeric sub-command into a write request for each device in the batch, and reads the
 * global block back into the stored records. For a write, sendCommand collects the device's values
 * and picks a setter; the setter encodes the payload and sends it with the device's token
 * attached. The reply ends in slot_CompletedWritedata, which records the result and releases the
 * token. Clearing and saving-as can take several requests, so the token carries the preset list,
 * the position and the mode from one reply to the next. Saving a scene takes two requests, joined
 * by slot_saveCurrentSences.
 */
#include "devicecontrollerglobalinfo_wg41.h"

#include "devicecontrollerglobalinfo.h"
#include "commandkeys.h"
#include "globalscenehelpers.h"

#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <scenesdatamodel.h>

#include <QHostAddress>

using namespace GlobalScene;
namespace G = CommandKeys::GlobalInfo;
using StateModel::DeviceBaseInfo;

namespace {

// The long timeout goes with saving, creating, loading, clearing, deleting and switching scenes,
// and with factory resets, the test pattern and the edit target. The other settings and the block
// read use the short one.
constexpr int kTimeout = 40000;
constexpr int kLongTimeout = 800000;
const DeviceControllerBase::ResultKind kWriteKind{CommonType::SYSMDL_DATA_GLOBAL_INFO,
                                                  CommonType::SYSMDL_OPERATE_WRITE, NotifyNone};
const DeviceControllerBase::ResultKind kReadKind{CommonType::SYSMDL_DATA_GLOBAL_INFO,
                                                 CommonType::SYSMDL_OPERATE_READ, NotifyNone};

StateModel::DeviceBookModel *book()
{
    return StateModel::DeviceBookModel::getInstance();
}

// Tests three numeric ranges, so it depends on the order of the constants in CommandKeys. A new
// sub-command outside these ranges is refused before the switch in sendCommand is reached; one
// inside a range but without a case there still ends in the default and fails.
bool isKnown(int s)
{
    return (s >= G::GenLock && s <= G::TakeLevel) || (s >= G::Swap && s <= G::EditTarget)
           || (s >= G::Dhcp && s <= G::OutputMapping);
}

// One device's values, gathered before the command is chosen, so the cases in sendCommand read a
// single object although the data comes from two models.
struct Values
{
    StateModel::GlobalInfo global;
    StateModel::NetParamter net;
    int currentScene = 0;
    int loadingScene = 0;
    bool spliced = false;
    QString combineName;
};

// Control data supplies the settings and scene numbers, while the device book supplies the splice
// state and combined name. The two lookups are independent: a device may be found in one and not
// in the other.
Values valuesFor(const DeviceBaseInfo &device)
{
    Values v;
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->getItemDevBaseAndControlData(device);
    if (control) {
        control->getGlobalInfo(v.global);
        control->getNetParamter(v.net);
        v.currentScene = control->getCurrentScenesNo();
        v.loadingScene = control->getILoadingScenesNo();
    } else {
        // Values for a device without control data. writeDeviceInfo lets such a device through
        // only for sub-commands that take no record, so these fill the structure rather than
        // describe the device.
        StateModel::TestPattern pattern;
        pattern.number = 0;
        pattern.kind = 3;
        v.global.setTestModel(pattern);
        v.global.setTestSpeed(0);
        v.global.setTestSpace(0);
        v.global.setTestLight(0);
        v.global.setTakeLevel(0);
        v.global.setDevWorkMode(0);
        v.global.setPgmpvwStatus(51);
        v.global.setChannelEffect(0);
        v.global.setTakeEffect(0);
        v.global.setChannelSwitchTime(0.0);
        v.global.setIsOffOSD(0);
        v.global.setDrawFrameEnable(false);
        v.global.setDrawFrameValue(2);
        v.global.setOutMapData({});
        v.net.setIsDhcp(false);
    }
    const auto &groups = book()->getDeviceBaseKeyDeviceDataInfo();
    auto it = groups.constFind(device);
    // The entry can exist with a null pointer, so both are checked. Without an entry the device
    // counts as not spliced and its combined name stays empty.
    if (it != groups.constEnd() && it.value()) {
        v.spliced = it.value()->getSplicetatus();
        v.combineName = it.value()->getCombinDevName();
    }
    return v;
}

} // namespace

DeviceControllerGlobalInfoWG41::DeviceControllerGlobalInfoWG41()
    : DeviceControllerGlobalInfoWG41(nullptr, 1.0)
{
}

DeviceControllerGlobalInfoWG41::DeviceControllerGlobalInfoWG41(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true)
{
    // A tag travels with its request and is read back from the reply. The completion slots compare
    // it with these members to recognise a read, a scene save or a step of a preset chain, so a
    // request and its slot must use the same member.
    m_readTag = QStringLiteral("Read_VideoControlCommunicationData");
    m_writeTag = QStringLiteral("Set_VideoControlCommunicationData");
    m_sceneSwitchTag = QStringLiteral("Set_VideoControlWriteSceneSwitch");
    m_volumeStateTag = QStringLiteral("setVolumeState");
    m_diskPlayRoundModeTag = QStringLiteral("setDiskPlayRoundMode");
    m_frontInterfaceTag = QStringLiteral("setIsFrontInterface");
    m_diskVolumeTag = QStringLiteral("setDiskVolume");
    m_diskPlayControlTag = QStringLiteral("setDiskPlayControl");
    m_clearPresetTag = QStringLiteral("Set_VideoControlClearPresetData");
    m_savePresetTag = QStringLiteral("Set_VideoControlSavePresetData");
    m_cutOrTakeAloneTag = QStringLiteral("Set_WriteCutOrTakeALone");
    m_switchAloneTag = QStringLiteral("Set_WriteSwitchALone");
}

DeviceControllerGlobalInfoWG41::~DeviceControllerGlobalInfoWG41() = default;

void DeviceControllerGlobalInfoWG41::videoControlTestPatternToBytes(int pattern, QByteArray *out)
{
    *out = byte1(pattern);
}

// Builds five bytes: the switch, two or three map entries, 0x02 in place of a missing third entry,
// and a fixed 0x03. Enabled with {1, 0} gives 01 01 00 02 03; enabled with {2, 1, 0} gives 01 02
// 01 00 03. Any other list size returns false and leaves the output untouched.
bool DeviceControllerGlobalInfoWG41::outputMappingToBytes(bool enable, const QList<int> &map, QByteArray *out)
{
    if (map.size() != 2 && map.size() != 3)
        return false;
    *out = QByteArray(5, '\0');
    (*out)[0] = char(enable ? 0x01 : 0x00);
    (*out)[1] = char(map.at(0) & 0xFF);
    (*out)[2] = char(map.at(1) & 0xFF);
    (*out)[3] = char(map.size() == 3 ? (map.at(2) & 0xFF) : 0x02);
    (*out)[4] = char(0x03);
    return true;
}

// The common last step of the setters, which routes the reply to slot_CompletedWritedata. A
// builder that returned no request marks the whole batch as unsuccessful. setSencesSaveFactory
// does not come through here because its reply needs a different slot.
void DeviceControllerGlobalInfoWG41::writeOne(PackageRequestWriteData *p, TampInfo *token)
{
    if (!p)
        m_isSuccess = false;
    sendWriteRequest(p, token, &DeviceControllerGlobalInfoWG41::slot_CompletedWritedata, kWriteKind);
}

// Handles each device on its own: one that cannot be served gets a failure result and the loop
// goes on, so the other devices still receive their command.
void DeviceControllerGlobalInfoWG41::writeDeviceInfo(int subCmd)
{
    qDebug() << "[lumeo]::[devcontroller]::DeviceControllerGlobalInfoWG41:writeDeviceInfo " << subCmd;
    for (const DeviceBaseInfo &device : devDataList()) {
        // A device the desktop holds no records of (it left) would be sent defaults.
        if (!DeviceControllerGlobalInfo::takesNoRecord(subCmd)
            && !StateModel::DeviceControlDataModel::getInstance()->getItemDevBaseAndControlData(device)) {
            m_isSuccess = false;
            postFailure(device, kWriteKind);
            continue;
        }
        // The token belongs to this loop only until a request carries it. When sendCommand returns
        // false nothing was sent and the token is deleted here; after true the completion slot
        // releases it, so it must not be touched again.
        TampInfo *token = createToken(device);
        if (!sendCommand(subCmd, token)) {
            // Nothing to send for this device (no such sub-command here, or a mapping
            // list the device cannot take): it fails rather than holding the batch.
            delete token;
            m_isSuccess = false;
            postFailure(device, kWriteKind);
        }
    }
}

// Returns false only when no request took the token, because the caller then deletes it. A new
// case that sends something and still returns false would leave a request holding a freed token.
bool DeviceControllerGlobalInfoWG41::sendCommand(int subCmd, TampInfo *token)
{
    if (!isKnown(subCmd))
        return false;
    const Values v = valuesFor(token->m_devInfo);
    const StateModel::GlobalInfo &g = v.global;
    const QString &tag = m_writeTag;

    switch (subCmd) {
    case G::GenLock:
        setWriteGenLockInfo(token, tag, g.getIsEnableGenLock(), static_cast<unsigned char>(g.getSeletedSource()));
        return true;
    case G::TransitionEffect:
        // Two effects are stored and the work mode decides which one is sent: with mode 0 the
        // channel effect, with any other mode the take effect.
        setEfective(token, tag, g.workMode() != 0 ? g.getTakeEffect() : g.getChannelEffect(), g.workMode());
        return true;
    case G::WorkMode:
        setWriteWorkMode(token, tag, static_cast<unsigned char>(g.workMode()));
        return true;
    // Three sub-commands share one request and differ in the type byte: this one sends the type
    // kept in the record, Take always sends 0 and Cut always sends 2.
    case G::TakeByRecord:
        setWriteTakeCmd(token, tag, static_cast<unsigned char>(g.getTakeCmdType()));
        return true;
    case G::Take:
        setWriteTakeCmd(token, tag, 0);
        return true;
    case G::Cut:
        setWriteTakeCmd(token, tag, 2);
        return true;
    case G::SceneAutoSave:
        setSencesAutoSaveFactory(token, tag);
        return true;
    case G::SaveScene:
        setSencesSaveFactory(token, tag);
        return true;
    case G::NewScene:
        setCreateNewSencesFactory(token, tag);
        return true;
    case G::ClearScene:
        setClearCurrentSencesFactory(token, tag);
        // With auxFlag set the clear runs over a preset list, and an empty list means that nothing
        // was sent, so the result is false. With auxFlag clear a single request went out and the
        // list does not matter.
        return token->m_indexList.size() > 0 || !token->auxFlag;
    case G::LoadScene:
        setLoadingNumSencesFactory(token, tag);
        return true;
    case G::DeleteScene:
        setDeleteNumSencesFactory(token, tag);
        return true;
    case G::SaveSceneAs:
        // Prepares the save-as chain. The preset list and the edit target are copied into the
        // token once, so later steps keep using them even if the models change between replies.
        // auxFlag must be false here, since sendStep reads it to choose saving over clearing. An
        // empty list makes sendStep return false.
        token->m_indexList = StateModel::ScenesDataModel::getInstance()->getSaveAsPresetIdList();
        token->m_index = 0;
        token->auxValue = int(g.getIPvwPgmEditStatus());
        token->auxFlag = false;
        return sendStep(token);
    case G::FactoryReset:
        setReturnFactory(token, tag);
        return true;
    case G::FactoryResetWithRecoverType:
        setReturnFactorySaveIP(token, tag, false);
        return true;
    case G::FactoryResetKeepNetwork:
        setReturnFactorySaveIP(token, tag, true);
        return true;
    case G::TestPattern:
        setTestMySelf(token, tag, g.getTestModel().number, g.getTestModel().kind);
        return true;
    case G::TestSpeed:
        setSelfTestSpeed(token, tag, g.getTestSpeed());
        return true;
    case G::TestLight:
        setSelfTestLight(token, tag, g.getTestLight());
        return true;
    case G::TestSpan:
        setSelfTestSpan(token, tag, g.getTestSpace());
        return true;
    case G::SwitchScene:
        // Goes out under its own tag, unlike the other single writes. The completion slot has no
        // special branch for that tag and handles the reply as an ordinary write.
        setSceneSwitching(token, m_sceneSwitchTag, v.currentScene);
        return true;
    case G::EffectTime:
        // The effect time is sent with the splicing time request, as a whole number of hundredths.
        // The read path does the opposite and divides the raw value by 100.
        setSplicingEfectiveTime(token, tag, hundredths(g.getChannelSwitchTime()));
        return true;
    case G::SolidifyScene:
        setSenceSolidify(token, tag, v.currentScene);
        return true;
    case G::OsdSwitch:
        setSwitchOSD(token, tag, g.getIsOffOSD());
        return true;
    case G::TakeLevel:
        setTakeLevel(token, tag, g.getTakeLevel());
        return true;
    case G::Swap:
        setWriteSwapCmd(token, tag, static_cast<unsigned char>(g.getSwapCmdData()));
        return true;
    case G::PgmPvwStatus:
        setPgmPvwStatus(token, tag, g.getPgmpvwStatus());
        return true;
    case G::EditTarget:
        setPvwPgmEditStats(token, tag, int(g.getIPvwPgmEditStatus()));
        return true;
    case G::Dhcp:
        setNetConfigDHCPset(token, tag, v.net.getIsDhcp() ? 1 : 0);
        return true;
    case G::DrawFrame:
        setDrawFrameSetting(token, tag, g.getDrawFrameValue(), g.getDrawFrameEnable());
        return true;
    case G::SpliceStatusAndName:
        setDeviceSpliceStatus(token, tag, v.spliced, v.combineName);
        return true;
    case G::OutputMapping:
        // The one setter whose own result is passed on, because it can refuse its input before any
        // request is built.
        return setOutputMappingSetting(token, tag, g.getOutputMapSwitch(), g.getOutMapData());
    default:
        return false;
    }
}

// --- Device functions ---------------------------------------------------------------------

namespace {

QString portOf(const TampInfo *token)
{
    return token->m_devInfo.getCommPortName();
}

// The address is one byte wide, so only connect IDs from 0 to 255 come through unchanged.
unsigned char idOf(const TampInfo *token)
{
    return static_cast<unsigned char>(token->m_devInfo.getConnectID());
}

} // namespace

// The payload is the enable flag followed by the source; enabled with source 2 gives 01 02.
void DeviceControllerGlobalInfoWG41::setWriteGenLockInfo(TampInfo *token, QString tag, bool enable,
                                                         unsigned char source)
{
    QByteArray data;
    data.append(char(enable ? 1 : 0));
    data.append(char(source));
    writeOne(HXProtocolParser::Set_VideoControlSyncData(portOf(token), idOf(token), kTimeout, tag, data), token);
}

// The last parameter, the work mode, is not used, because the caller has already chosen the effect
// that belongs to the mode.
void DeviceControllerGlobalInfoWG41::setEfective(TampInfo *token, QString tag, int effect, int)
{
    QByteArray data;
    VideoControlEffectToBytes(effect, &data);
    writeOne(HXProtocolParser::Set_VideoControlEffectData(portOf(token), idOf(token), 0, 0, kTimeout, tag, false,
                                                          data),
             token);
}

void DeviceControllerGlobalInfoWG41::setWriteWorkMode(TampInfo *token, QString tag, unsigned char mode)
{
    writeOne(HXProtocolParser::Set_VideoControlWorkModeData(portOf(token), idOf(token), kTimeout, tag, byte1(mode)),
             token);
}

void DeviceControllerGlobalInfoWG41::setWriteTakeCmd(TampInfo *token, QString tag, unsigned char type)
{
    writeOne(HXProtocolParser::Set_VideoControlTakeCmd(portOf(token), idOf(token), kTimeout, tag, byte1(type)), token);
}

void DeviceControllerGlobalInfoWG41::setWriteSwapCmd(TampInfo *token, QString tag, unsigned char value)
{
    writeOne(HXProtocolParser::Set_VideoControlSwapCmd(portOf(token), idOf(token), kTimeout, tag, byte1(value)),
             token);
}

// Uses the same request as setSencesSaveFactory, with the final argument true instead of false. It
// is complete after one reply, so it can take the common write slot.
void DeviceControllerGlobalInfoWG41::setSencesAutoSaveFactory(TampInfo *token, QString tag)
{
    writeOne(HXProtocolParser::Set_SavaSencesData(portOf(token), idOf(token), 0, 0, kLongTimeout, tag, false, true),
             token);
}

// First half of saving a scene. The reply goes to slot_saveCurrentSences, which sends the second
// request with the same token, so no success is recorded until both have been answered.
void DeviceControllerGlobalInfoWG41::setSencesSaveFactory(TampInfo *token, QString tag)
{
    PackageRequestWriteData *p =
        HXProtocolParser::Set_SavaSencesData(portOf(token), idOf(token), 0, 0, kLongTimeout, tag, false, false);
    if (!p)
        m_isSuccess = false;
    sendWriteRequest(p, token, &DeviceControllerGlobalInfoWG41::slot_saveCurrentSences, kWriteKind);
}

// Second half of saving a scene, sent from slot_saveCurrentSences. Its reply takes the common
// write slot, which records the final result and releases the token.
void DeviceControllerGlobalInfoWG41::setSencesCurrentSavaFactory(TampInfo *token, QString tag)
{
    writeOne(HXProtocolParser::Set_SavaCurrentSencesData(portOf(token), idOf(token), 0, 0, kLongTimeout, tag, false),
             token);
}

void DeviceControllerGlobalInfoWG41::setCreateNewSencesFactory(TampInfo *token, QString tag)
{
    writeOne(HXProtocolParser::Set_CreateNewSencesData(portOf(token), idOf(token), 0, 0, kLongTimeout, tag, false),
             token);
}

// Protocol 2.0 devices clear the listed presets one request at a time, and other devices take a
// single clear command. auxFlag tells sendCommand afterwards which way was taken.
void DeviceControllerGlobalInfoWG41::setClearCurrentSencesFactory(TampInfo *token, QString tag)
{
    if (book()->isProtocol2_0(token->m_devInfo)) {
        StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
        token->m_indexList = scenes->getClearPresetIdList();
        token->m_index = 0;
        // From here on the token's m_subCmd holds the scene type instead of the sub-command;
        // setClearSencesFactory2_0 sends it as the first payload byte. All these fields must be
        // set before sendStep, which reads the list, the index and the flag.
        token->m_subCmd = int(scenes->getESenceType());
        token->auxFlag = true;
        sendStep(token);
        return;
    }
    token->auxFlag = false;
    writeOne(HXProtocolParser::Set_ClearCurrentSencesData(portOf(token), idOf(token), 0, 0, kLongTimeout, tag, false),
             token);
}

// Sends one step of the clear chain: the scene type, then the preset at the current index, each
// cut to one byte. Type 1 with preset 5 gives 01 05. sendStep has already checked the index, so
// value() does not fall back to its default of 0.
void DeviceControllerGlobalInfoWG41::setClearSencesFactory2_0(TampInfo *token, QString tag)
{
    const int preset = token->m_indexList.value(token->m_index);
    qDebug() << "[lumeo]::[devcontroller]::DeviceControllerGlobalInfoWG41:setClearSencesFactory2_0 " << preset;
    QByteArray data;
    data.append(char(token->m_subCmd & 0xFF));
    data.append(char(preset & 0xFF));
    writeOne(HXProtocolParser::Set_ClearSencesData(portOf(token), idOf(token), 0, 0, kLongTimeout, tag, false, data),
             token);
}

// Gathers the device's records again to get the loading scene number and the edit target. The PGM
// target has a request of its own, and any other target uses the ordinary load.
void DeviceControllerGlobalInfoWG41::setLoadingNumSencesFactory(TampInfo *token, QString tag)
{
    const Values v = valuesFor(token->m_devInfo);
    qDebug() << "[lumeo]::[devcontroller]::DeviceControllerGlobalInfoWG41:setLoadingNumSencesFactory presetId "
             << v.loadingScene;
    if (v.global.getIPvwPgmEditStatus() == PRESET_EDIT_PGM)
        writeOne(HXProtocolParser::Set_LoadingPGMEditSencesData(portOf(token), idOf(token), 0, 0, kLongTimeout, tag,
                                                               false, v.loadingScene),
                 token);
    else
        writeOne(HXProtocolParser::Set_LoadingSencesData(portOf(token), idOf(token), 0, 0, kLongTimeout, tag, false,
                                                        v.loadingScene),
                 token);
}

// The scene number comes from the shared scenes model rather than from the device's records, so
// the devices of a batch are all asked to delete the number set there.
void DeviceControllerGlobalInfoWG41::setDeleteNumSencesFactory(TampInfo *token, QString tag)
{
    writeOne(HXProtocolParser::Set_DeleteSencesData(portOf(token), idOf(token), 0, 0, kLongTimeout, tag, false,
                                                    StateModel::ScenesDataModel::getInstance()->getDeleteScenesNo()),
             token);
}

void DeviceControllerGlobalInfoWG41::setSaveAsNumSencesFactory(TampInfo *token, QString tag)
{
    const int preset = token->m_indexList.value(token->m_index);
    qDebug() << "[lumeo]::[devcontroller]::DeviceControllerGlobalInfoWG41:setSaveAsNumSencesFactory presetId "
             << preset;
    // Uses the edit target stored in the token when the chain began, not the current record, so
    // that one chain does not mix PGM and PVW saves.
    if (token->auxValue == PRESET_EDIT_PGM)
        writeOne(HXProtocolParser::Set_SavePGMEditAsOtherSencesData(portOf(token), idOf(token), 0, 0, kLongTimeout,
                                                                    tag, false, preset),
                 token);
    else
        writeOne(HXProtocolParser::Set_SaveAsOtherSencesData(portOf(token), idOf(token), 0, 0, kLongTimeout, tag,
                                                             false, preset),
                 token);
}

void DeviceControllerGlobalInfoWG41::setReturnFactory(TampInfo *token, QString tag)
{
    writeOne(HXProtocolParser::Set_ReturnFactoryValuesData(portOf(token), idOf(token), 0, 0, kLongTimeout, tag, false),
             token);
}

// Sends the reset request of setReturnFactory with one extra byte: 1 for FactoryResetKeepNetwork
// and 0 for FactoryResetWithRecoverType.
void DeviceControllerGlobalInfoWG41::setReturnFactorySaveIP(TampInfo *token, QString tag, bool keep)
{
    writeOne(HXProtocolParser::Set_ReturnFactoryValuesData(portOf(token), idOf(token), 0, 0, kLongTimeout, tag, false,
                                                           byte1(keep ? 0x01 : 0x00)),
             token);
}

// Only the pattern number is sent. The pattern's kind is accepted as the last argument but not
// used.
void DeviceControllerGlobalInfoWG41::setTestMySelf(TampInfo *token, QString tag, int pattern, int)
{
    QByteArray data;
    videoControlTestPatternToBytes(pattern, &data);
    writeOne(HXProtocolParser::Set_VideoControlTestPatternData(portOf(token), idOf(token), 0, 0, kLongTimeout, tag,
                                                               false, data),
             token);
}

void DeviceControllerGlobalInfoWG41::setSelfTestSpeed(TampInfo *token, QString tag, int value)
{
    QByteArray data;
    videoControlTestSpeedToBytes(value, &data);
    writeOne(HXProtocolParser::Set_VideoControlTestSpeedData(portOf(token), idOf(token), 0, 0, kTimeout, tag, false,
                                                             data),
             token);
}

void DeviceControllerGlobalInfoWG41::setSelfTestSpan(TampInfo *token, QString tag, int value)
{
    QByteArray data;
    videoControlTestSpanToBytes(value, &data);
    writeOne(HXProtocolParser::Set_VideoControlTestSpanData(portOf(token), idOf(token), 0, 0, kTimeout, tag, false,
                                                            data),
             token);
}

void DeviceControllerGlobalInfoWG41::setSelfTestLight(TampInfo *token, QString tag, int value)
{
    QByteArray data;
    videoControlTestLightToBytes(value, &data);
    writeOne(HXProtocolParser::Set_VideoControlTestLightData(portOf(token), idOf(token), 0, 0, kTimeout, tag, false,
                                                             data),
             token);
}

void DeviceControllerGlobalInfoWG41::setSceneSwitching(TampInfo *token, QString tag, int scene)
{
    writeOne(HXProtocolParser::Set_VideoControlSwitchScenesData(portOf(token), idOf(token), 0, 0, kLongTimeout, tag,
                                                                false, scene),
             token);
}

void DeviceControllerGlobalInfoWG41::setEfectiveTime(TampInfo *token, QString tag, int hundredths)
{
    QByteArray data;
    VideoControlSwitchTimeToBytes(hundredths, &data);
    writeOne(HXProtocolParser::Set_VideoControlSwitchTimeData(portOf(token), idOf(token), 0, 0, kTimeout, tag, false,
                                                              data),
             token);
}

// The time is in hundredths and takes two bytes, since one byte would end at 2.55 seconds. A
// stored 1.5 is sent as 150.
void DeviceControllerGlobalInfoWG41::setSplicingEfectiveTime(TampInfo *token, QString tag, int hundredths)
{
    QByteArray data;
    VideoControlSwitchTimeToBytes(hundredths, &data);
    writeOne(HXProtocolParser::Set_VideoControlSpcingTimeData(portOf(token), idOf(token), 0, 0, kTimeout, tag, false,
                                                              data),
             token);
}

void DeviceControllerGlobalInfoWG41::setSenceSolidify(TampInfo *token, QString tag, int scene)
{
    QByteArray data;
    VideoControlSolidifyScenesToBytes(scene, &data);
    writeOne(HXProtocolParser::Set_VideoControlSolidifyScenesData(portOf(token), idOf(token), 0, 0, kTimeout, tag,
                                                                  false, data),
             token);
}

void DeviceControllerGlobalInfoWG41::setSwitchOSD(TampInfo *token, QString tag, int value)
{
    QByteArray data;
    VideoControlRealOSDOpenToBytesA(value, &data);
    writeOne(HXProtocolParser::Set_VideoControlSwitchOSDData(portOf(token), idOf(token), 0, 0, kTimeout, tag, false,
                                                             data),
             token);
}

void DeviceControllerGlobalInfoWG41::setSwitchLogo(TampInfo *token, QString tag, int value)
{
    QByteArray data;
    VideoControlRealOSDOpenToBytesA(value, &data);
    writeOne(HXProtocolParser::Set_VideoControlSwitchLogoData(portOf(token), idOf(token), 0, 0, kTimeout, tag, false,
                                                              data),
             token);
}

void DeviceControllerGlobalInfoWG41::setSwitchBkg(TampInfo *token, QString tag, int value)
{
    QByteArray data;
    VideoControlRealOSDOpenToBytesA(value, &data);
    writeOne(HXProtocolParser::Set_VideoControlSwitchBkgData(portOf(token), idOf(token), 0, 0, kTimeout, tag, false,
                                                             data),
             token);
}

void DeviceControllerGlobalInfoWG41::setTakeLevel(TampInfo *token, QString tag, int level)
{
    QByteArray data;
    VideoControlTakeLevelToBytes(level, &data);
    writeOne(HXProtocolParser::Set_VideoControlTakeLevel(portOf(token), idOf(token), 0, 0, kTimeout, tag, false, data),
             token);
}

// On is sent as 0xA8, not as 1; off is 0.
void DeviceControllerGlobalInfoWG41::setNetConfigDHCPset(TampInfo *token, QString tag, int on)
{
    writeOne(HXProtocolParser::Set_DHCPsetValuesData(portOf(token), idOf(token), 0, 0, kTimeout, tag, false,
                                                     byte1(on ? 0xA8 : 0x00)),
             token);
}

void DeviceControllerGlobalInfoWG41::setPgmPvwStatus(TampInfo *token, QString tag, int value)
{
    qDebug() << "setPgmPvwStatus value ==== " << value;
    writeOne(HXProtocolParser::Set_VideoControlPgmPvwData(portOf(token), idOf(token), 0, 0, kTimeout, tag, false,
                                                          byte1(value)),
             token);
}

void DeviceControllerGlobalInfoWG41::setPvwPgmEditStats(TampInfo *token, QString tag, int target)
{
    writeOne(HXProtocolParser::Set_VideoControlPvwPgmEditStatus(portOf(token), idOf(token), 0, 0, kLongTimeout, tag,
                                                                false, target),
             token);
}

// The enable flag comes first and the value second, so an enabled frame with value 2 gives 01 02.
// The value is sent even when the frame is disabled, and only its low byte is kept.
void DeviceControllerGlobalInfoWG41::setDrawFrameSetting(TampInfo *token, QString tag, int value, bool enable)
{
    QByteArray data;
    data.append(char(enable ? 0x01 : 0x00));
    data.append(char(value & 0xFF));
    writeOne(HXProtocolParser::Set_DrawFrameSetValuesData(portOf(token), idOf(token), 0, 0, kTimeout, tag, false,
                                                          data),
             token);
}

void DeviceControllerGlobalInfoWG41::setDeviceSpliceStatus(TampInfo *token, QString tag, bool spliced, QString name)
{
    qDebug() << "setDeviceSpliceStatus isSplice ==== " << (spliced ? "true" : "false");
    qDebug() << "setDeviceSpliceStatus SpliceName ==== " << name;
    QByteArray data;
    videoControlDeviceSpliceToBytes(spliced ? 1 : 0, name, &data);
    writeOne(HXProtocolParser::Set_VideoControlDeviceSpliceStatusAndNameData(portOf(token), idOf(token), 0, 0,
                                                                             kTimeout, tag, false, data),
             token);
}

// The list is checked before a request is built, so a false return leaves the token with the
// caller, who may delete it.
bool DeviceControllerGlobalInfoWG41::setOutputMappingSetting(TampInfo *token, QString tag, bool enable,
                                                             QList<int> map)
{
    QByteArray data;
    if (!outputMappingToBytes(enable, map, &data))
        return false;
    writeOne(HXProtocolParser::Set_OutputMapSetValuesData(portOf(token), idOf(token), 0, 0, kTimeout, tag, false,
                                                          data),
             token);
    return true;
}

// This encoder and those for the effect and the take level forward to DeviceControllerGlobalInfo,
// so a change to the encoding there changes what this controller sends too.
void DeviceControllerGlobalInfoWG41::videoControlDeviceSpliceToBytes(int spliced, QString name, QByteArray *out)
{
    DeviceControllerGlobalInfo::videoControlDeviceSpliceToBytes(spliced, name, out);
}

void DeviceControllerGlobalInfoWG41::videoControlTestSpeedToBytes(int v, QByteArray *out) { *out = byte1(v); }
void DeviceControllerGlobalInfoWG41::videoControlTestSpanToBytes(int v, QByteArray *out) { *out = byte1(v); }
void DeviceControllerGlobalInfoWG41::videoControlTestLightToBytes(int v, QByteArray *out) { *out = byte1(v); }
void DeviceControllerGlobalInfoWG41::VideoControlSolidifyScenesToBytes(int v, QByteArray *out) { *out = byte1(v); }
void DeviceControllerGlobalInfoWG41::VideoControlRealOSDOpenToBytesA(int v, QByteArray *out) { *out = byte1(v); }
// The only encoder in this group that uses two bytes, matching the 16-bit time field that
// BytesToCommunication reads.
void DeviceControllerGlobalInfoWG41::VideoControlSwitchTimeToBytes(int v, QByteArray *out) { *out = le16(v); }

void DeviceControllerGlobalInfoWG41::VideoControlEffectToBytes(int v, QByteArray *out)
{
    DeviceControllerGlobalInfo::VideoControlEffectToBytes(v, out);
}

void DeviceControllerGlobalInfoWG41::VideoControlTakeLevelToBytes(int level, QByteArray *out)
{
    DeviceControllerGlobalInfo::VideoControlTakeLevelToBytes(level, out);
}

// Sends the request for the preset at the token's index without moving the index;
// slot_CompletedWritedata does that once the step has succeeded. An index outside the list, which
// includes any index into an empty list, returns false with nothing sent.
bool DeviceControllerGlobalInfoWG41::sendStep(TampInfo *token)
{
    if (token->m_index < 0 || token->m_index >= token->m_indexList.size())
        return false;
    if (token->auxFlag)
        setClearSencesFactory2_0(token, m_clearPresetTag);
    else
        setSaveAsNumSencesFactory(token, m_savePresetTag);
    return true;
}

void DeviceControllerGlobalInfoWG41::slot_CompletedWritedata(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    // Without a token there is no device to record a result for, so only the package is freed.
    if (!token) {
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    if (dropIfStale(token, e))
        return;
    const QString tag = e->getTag();
    // A failed step also ends a chain. If the second of three presets fails, the third is not
    // sent, the first stays done on the device, and a single failure is recorded for the whole
    // command.
    if (!e->isPackageSuccess()) {
        m_isSuccess = false;
        on_appendResult(CommonType::SYSMDL_DATA_GLOBAL_INFO, false, CommonType::SYSMDL_OPERATE_WRITE,
                        &token->m_devInfo, nullptr, -1);
        releaseRequest(token, e);
        return;
    }
    if (book()->isProtocol2_0(token->m_devInfo)) {
        if (tag == m_clearPresetTag || tag == m_savePresetTag) {
            // Moves the chain on by one. With presets 3, 5 and 7, the first reply raises the index
            // to 1 and sends 5, the second sends 7, and the third raises it to 3, which equals the
            // list size, so the code falls through and records one success for the chain.
            ++token->m_index;
            if (token->m_index < token->m_indexList.size()) {
                sendStep(token);
                // Only the answered package is freed. The token now belongs to the next request,
                // so calling releaseRequest here would take it away from a request still under
                // way.
                HXProtocolParser::DeletcPackage(e);
                return;
            }
        }
        on_appendResult(CommonType::SYSMDL_DATA_GLOBAL_INFO, true, CommonType::SYSMDL_OPERATE_WRITE,
                        &token->m_devInfo, nullptr, -1);
    } else {
        // For devices not on protocol 2.0 the result also carries the reply package, so it has to
        // be recorded before releaseRequest is called.
        on_appendResult(CommonType::SYSMDL_DATA_GLOBAL_INFO, true, CommonType::SYSMDL_OPERATE_WRITE,
                        &token->m_devInfo, e, 0);
    }
    releaseRequest(token, e);
}

// Joins the two halves of saving a scene. A failure in the first half is recorded here and ends
// the save, so the second request goes out only after the first has succeeded.
void DeviceControllerGlobalInfoWG41::slot_saveCurrentSences(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (!token || e->getTag() != m_writeTag) {
        releaseRequest(token, e);
        return;
    }
    if (!e->isPackageSuccess()) {
        m_isSuccess = false;
        on_appendResult(CommonType::SYSMDL_DATA_GLOBAL_INFO, false, CommonType::SYSMDL_OPERATE_WRITE,
                        &token->m_devInfo, nullptr, -1);
        releaseRequest(token, e);
        return;
    }
    // The token passes to the second request, so only the first package is freed afterwards.
    setSencesCurrentSavaFactory(token, m_writeTag);
    HXProtocolParser::DeletcPackage(e);
}

void DeviceControllerGlobalInfoWG41::slot_setNetConfigDHCPset(void *, PackageBase *) {}

// The sub-command is ignored, because each read fetches the whole global block whatever setting
// the caller asked about.
void DeviceControllerGlobalInfoWG41::readDeviceInfo(int)
{
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        PackageRequestReadData *p = HXProtocolParser::Read_VideoControlGlobalData(
            device.getCommPortName(), static_cast<unsigned char>(device.getConnectID()), kTimeout, m_readTag);
        if (!p)
            m_isSuccess = false;
        sendReadRequest(p, token, &DeviceControllerGlobalInfoWG41::slot_CompletedReaddata, kReadKind);
    }
}

// Decodes fixed offsets of the global block, up to byte 37, into the records passed in. Fields it
// does not set keep their earlier values, and the caller relies on this when it merges the block
// into stored data.
bool DeviceControllerGlobalInfoWG41::BytesToCommunication(StateModel::NetParamter *net, StateModel::GlobalInfo *info,
                                                          QByteArray b, int &sceneNo)
{
    info->setChannelEffect(s8(b, 1));
    // The raw field counts hundredths, so 150 becomes 1.5.
    info->setChannelSwitchTime(double(float(u16(b, 2)) / 100.0f));
    StateModel::TestPattern pattern;
    pattern.number = int(u8(b, 5));
    pattern.kind = 6;
    info->setTestModel(pattern);
    // The four parts of the address lie in every second byte, highest part first. Bytes 6, 8, 10
    // and 12 holding 192, 168, 0 and 10 give 0xC0A8000A, which is 192.168.0.10. The mask follows
    // the same pattern from byte 14.
    net->setIP(QHostAddress(quint32((u8(b, 6) << 24) | (u8(b, 8) << 16) | (u8(b, 10) << 8) | u8(b, 12))));
    net->setMask(QHostAddress(quint32((u8(b, 14) << 24) | (u8(b, 16) << 16) | (u8(b, 18) << 8) | u8(b, 20))));
    info->setIsOffOSD(s8(b, 31));
    sceneNo = s8(b, 32);
    info->setOutputMapSwitch(u8(b, 33) != 0);
    info->setOutMapData({int(u8(b, 34)), int(u8(b, 35)), int(u8(b, 36)), int(u8(b, 37))});
    // These three are set to fixed values, not decoded, so each read resets them. After a read the
    // transition effect therefore comes from the channel effect, and scene loads use the ordinary
    // request until the records are changed again.
    info->setIsEnableGenLock(false);
    info->setDevWorkMode(0);
    info->setIPvwPgmEditStatus(PRESET_EDIT_PVW);
    return true;
}

void DeviceControllerGlobalInfoWG41::slot_CompletedReaddata(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (!token || e->getTag() != m_readTag) {
        releaseRequest(token, e);
        return;
    }
    if (!e->isPackageSuccess()) {
        m_isSuccess = false;
        on_appendResult(CommonType::SYSMDL_DATA_GLOBAL_INFO, false, CommonType::SYSMDL_OPERATE_READ,
                        &token->m_devInfo, e, -1);
        releaseRequest(token, e);
        return;
    }
    QByteArray block;
    auto *read = dynamic_cast<PackageRequestReadData *>(e);
    // The cast gives null when the package is not a read request, and parsing may fail although
    // the transfer succeeded. Both cases count as a failed read, and the stored records stay as
    // they were.
    if (!read || !HXProtocolParser::Parse_VideoControlGlobalData(read, &block)) {
        m_isSuccess = false;
        on_appendResult(CommonType::SYSMDL_DATA_GLOBAL_INFO, false, CommonType::SYSMDL_OPERATE_READ,
                        &token->m_devInfo, nullptr, -1);
        releaseRequest(token, e);
        return;
    }
    // The block carries no gateway, DHCP, take level or splice data: merge what it has
    // into the stored records and leave the device's group as it is.
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->getItemDevBaseAndControlData(token->m_devInfo);
    StateModel::GlobalInfo info;
    StateModel::NetParamter net;
    // The copies must be filled before decoding; otherwise writing them back would replace the
    // settings missing from the block with the values of freshly constructed records.
    if (control) {
        control->getGlobalInfo(info);
        control->getNetParamter(net);
    }
    int scene = 0;
    BytesToCommunication(&net, &info, block, scene);
    if (control) {
        control->setGlobalInfo(info);
        control->setNetParamter(net);
        // The loading scene is set to the current one as well, so a later LoadScene names the
        // scene the device reported until another is selected.
        control->setCurrentScenesNo(scene);
        control->setILoadingScenesNo(scene);
    }
    on_appendResult(CommonType::SYSMDL_DATA_GLOBAL_INFO, true, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo,
                    nullptr, -1);
    releaseRequest(token, e);
}
