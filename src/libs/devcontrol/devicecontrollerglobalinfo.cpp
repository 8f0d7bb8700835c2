/*
 * Writes a device's global settings (effects, work mode, takes, scenes, test picture, network,
 * audio) and reads them back as one block. writeDeviceInfo turns a command number into one request
 * per device, or, for devices sharing a link, into a selection, one broadcast and a clear.
 * sendCommand picks the setter, the setter encodes the payload, and the completion slot reports
 * the result through on_appendResult. A TampInfo token travels with each request and carries the
 * device, address mode and position in a multi-step chain; whoever ends the request deletes it.
 * Completions recognise what they finish by the package's tag, so tags are part of the control
 * flow. Reads decode fixed offsets of the block into GlobalInfo and NetParamter, which later
 * writes take their values from.
 */
#include "devicecontrollerglobalinfo.h"

#include "commandkeys.h"
#include "globalscenehelpers.h"

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <orincurrencycommonforlumeo.h>
#include <scenesdatamodel.h>

#include <QHostAddress>

#include <algorithm>

using namespace GlobalScene;
namespace G = CommandKeys::GlobalInfo;
using StateModel::DeviceBaseInfo;

namespace {

constexpr int kTimeout = 40000;
// For requests that get a longer wait: saving, loading, creating, clearing, deleting and switching
// scenes, the factory resets, the test pattern and the edit target.
constexpr int kLongTimeout = 800000;
// Register that takes the list of connect IDs which are to obey the next broadcast on their link;
// see sendDiscreteSelection.
constexpr unsigned int kDiscreteRegister = 0x13002000;
// Labels a write's result when the base has to report the failure itself, for example for a null
// package.
const DeviceControllerBase::ResultKind kWriteKind{CommonType::SYSMDL_DATA_GLOBAL_INFO,
                                                  CommonType::SYSMDL_OPERATE_WRITE, NotifyNone};
const DeviceControllerBase::ResultKind kReadKind{CommonType::SYSMDL_DATA_GLOBAL_INFO,
                                                 CommonType::SYSMDL_OPERATE_READ, NotifyNone};

StateModel::DeviceBookModel *book()
{
    return StateModel::DeviceBookModel::getInstance();
}

// The first device of the selected group, for the heavy-load questions of device mode 2.
bool selectedGroupSupportsHeavyLoad()
{
    StateModel::DeviceDataInfo *group = book()->getCurSelDevice();
    // firstKey needs a non-empty map, so an absent or empty selection answers false here.
    if (!group || group->getDeviceData().isEmpty())
        return false;
    return book()->isSupportHeavyLoad(group->getDeviceData().firstKey());
}

// Packs four octets with the first in the highest byte, as QHostAddress expects a host-order
// number: 1, 2, 3, 4 gives 0x01020304.
QHostAddress octets(quint32 a, quint32 b, quint32 c, quint32 d)
{
    return QHostAddress(quint32((a << 24) | (b << 16) | (c << 8) | d));
}

// Lowest bit first: 5 gives true, false, true. This undoes VideoControlFollowSceneToBytes for the
// first three flags.
QList<bool> flags3(quint32 byte)
{
    return {(byte & 0x1) != 0, (byte & 0x2) != 0, (byte & 0x4) != 0};
}

} // namespace

// The tags are more than labels: the completion slots compare a package's tag with these members
// to choose the notify number, to continue a preset chain or to follow a status write with its
// read. Two members holding the same text would send completions down the wrong branch.
DeviceControllerGlobalInfo::DeviceControllerGlobalInfo()
    : DeviceControllerBase()
{
    m_readTag = QStringLiteral("Read_VideoControlCommunicationData");
    m_writeTag = QStringLiteral("Set_VideoControlCommunicationData");
    m_sceneSwitchTag = QStringLiteral("Set_VideoControlWriteSceneSwitch");
    m_workModeTag = QStringLiteral("Set_VideoControlWriteWriteWorkMode");
    m_clearPresetTag = QStringLiteral("Set_VideoControlClearPresetData");
    m_savePresetTag = QStringLiteral("Set_VideoControlSavePresetData");
    m_outputModelTag = QStringLiteral("Set_WriteSwitchOutputDulinkSingleLink");
    m_deviceStatusWriteTag = QStringLiteral("Set_VideoDeviceStatusData");
    m_deviceStatusReadTag = QStringLiteral("Read_VideoDeviceStatusData");
}

// Sets the same nine tags as the default constructor; a tag changed in one has to be changed in
// the other.
DeviceControllerGlobalInfo::DeviceControllerGlobalInfo(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true)
{
    m_readTag = QStringLiteral("Read_VideoControlCommunicationData");
    m_writeTag = QStringLiteral("Set_VideoControlCommunicationData");
    m_sceneSwitchTag = QStringLiteral("Set_VideoControlWriteSceneSwitch");
    m_workModeTag = QStringLiteral("Set_VideoControlWriteWriteWorkMode");
    m_clearPresetTag = QStringLiteral("Set_VideoControlClearPresetData");
    m_savePresetTag = QStringLiteral("Set_VideoControlSavePresetData");
    m_outputModelTag = QStringLiteral("Set_WriteSwitchOutputDulinkSingleLink");
    m_deviceStatusWriteTag = QStringLiteral("Set_VideoDeviceStatusData");
    m_deviceStatusReadTag = QStringLiteral("Read_VideoDeviceStatusData");
}

DeviceControllerGlobalInfo::~DeviceControllerGlobalInfo() = default;

// Commands that one broadcast may carry for a whole link. Each setter behind them addresses its
// request with dest(token); a command added here whose setter uses GI_ID would reach only the
// first device of the group while the selection covers them all.
bool DeviceControllerGlobalInfo::isGroupCommand(int s)
{
    switch (s) {
    case G::GenLock: case G::TransitionEffect: case G::WorkMode: case G::TakeByRecord: case G::LoadScene:
    case G::SaveSceneAs: case G::FactoryReset: case G::FactoryResetWithRecoverType: case G::TestPattern:
    case G::TestSpeed: case G::TestLight: case G::TestSpan:
    case G::EffectTime: case G::Take: case G::Cut: case G::TakeLevel: case G::Swap: case G::PgmPvwStatus:
    case G::PresetEffect: case G::PresetEffectTime:
        return true;
    default:
        return false;
    }
}

// Shares no number with isGroupCommand. The two lists don't cover every known command:
// DeleteScene, for example, is in neither.
bool DeviceControllerGlobalInfo::isDeviceOnlyCommand(int s)
{
    switch (s) {
    case G::ClearScene: case G::SwitchScene: case G::SolidifyScene: case G::OsdSwitch: case G::Dhcp:
    case G::DrawFrame: case G::SpliceStatusAndName: case G::OutputLinkMode:
        return true;
    default:
        return false;
    }
}

// Gate for writeDeviceInfo. A new command needs a number that passes here and a case in
// sendCommand; with only the first, sendCommand returns false and each device is reported as
// failed.
bool DeviceControllerGlobalInfo::isKnownCommand(int s)
{
    // The WG41 family's own commands and the numbers without a command are not known.
    if (s < G::First || s > G::Last)
        return false;
    switch (s) {
    case G::FactoryResetKeepNetwork: case 26: case 27: case 31: case 32: case 33: case G::OutputMapping:
        return false;
    default:
        return true;
    }
}

// Commands whose payload doesn't come from the device's stored GlobalInfo: it is fixed (Take sends
// 0, Cut sends 2), or comes from the scenes model (ClearScene, DeleteScene) or from the device's
// group entry (SpliceStatusAndName). They may go to a device without records; a command that reads
// v.global or a scene number must stay out of this list, or made-up defaults would be sent.
bool DeviceControllerGlobalInfo::takesNoRecord(int s)
{
    switch (s) {
    case G::Take: case G::Cut: case G::SceneAutoSave: case G::SaveScene: case G::NewScene: case G::ClearScene:
    case G::DeleteScene: case G::FactoryReset: case G::DeviceStatus: case G::SpliceStatusAndName:
        return true;
    default:
        return false;
    }
}

// ---- encoders -------------------------------------------------------------------

void DeviceControllerGlobalInfo::videoControlTestPatternToBytes(int second, int first, QByteArray *out)
{
    *out = QByteArray(2, '\0');
    (*out)[0] = char(second & 0xFF);
    (*out)[1] = char(first & 0xFF);
}

void DeviceControllerGlobalInfo::videoControlTestSpeedToBytes(int v, QByteArray *out) { *out = byte1(v); }
void DeviceControllerGlobalInfo::videoControlTestSpanToBytes(int v, QByteArray *out) { *out = byte1(v); }
void DeviceControllerGlobalInfo::videoControlTestLightToBytes(int v, QByteArray *out) { *out = byte1(v); }

void DeviceControllerGlobalInfo::VideoControlEffectToBytes(int v, QByteArray *out)
{
    *out = byte1(v);
    qDebug() << "VideoControlEffectToBytes === " << QString::number(quint8(v & 0xFF), 16);
}

void DeviceControllerGlobalInfo::VideoControlSolidifyScenesToBytes(int v, QByteArray *out) { *out = byte1(v); }
void DeviceControllerGlobalInfo::VideoControlRealOSDOpenToBytesA(int v, QByteArray *out) { *out = byte1(v); }
// Takes hundredths of a second, so 1.5 seconds arrives as 150. Two bytes hold at most 65535, which
// is 655.35 seconds.
void DeviceControllerGlobalInfo::VideoControlSwitchTimeToBytes(int v, QByteArray *out) { *out = le16(v); }

// Flag i becomes bit i of a two-byte value: true, false, true gives 5. Flags past the sixteenth
// are ignored, and an empty list gives 0.
void DeviceControllerGlobalInfo::VideoControlFollowSceneToBytes(QList<bool> flags, QByteArray *out)
{
    int v = 0;
    for (int i = 0; i < flags.size() && i < 16; ++i)
        if (flags.at(i))
            v |= 1 << i;
    *out = le16(v);
}

// Fixed 65 bytes: the splice mark (0xA8 or 0), then a 64-byte name field filled up with zeros. The
// zeros end the name when BytesToCommunication reads it back.
void DeviceControllerGlobalInfo::videoControlDeviceSpliceToBytes(int spliced, QString name, QByteArray *out)
{
    *out = QByteArray(65, '\0');
    (*out)[0] = char(spliced ? 0xA8 : 0x00);
    const QByteArray gb = OrinCurrencyCommonForLumeo::BU2G(name.toUtf8().constData());
    // The limit counts bytes of the converted name, not characters. A name that fills all 64 bytes
    // has no closing zero, which the read side allows for.
    const int n = qMin(gb.size(), 64);
    for (int i = 0; i < n; ++i)
        (*out)[1 + i] = gb.at(i);
}

// Level 2, for example, goes out as 00 02 01.
void DeviceControllerGlobalInfo::VideoControlTakeLevelToBytes(int level, QByteArray *out)
{
    // Kept as given: 00, level, 01 (the device's use of the outer bytes is unknown).
    *out = QByteArray(3, '\0');
    (*out)[1] = char(level & 0xFF);
    (*out)[2] = char(0x01);
}

// ---- values ---------------------------------------------------------------------

DeviceControllerGlobalInfo::Values DeviceControllerGlobalInfo::valuesFor(const DeviceBaseInfo &device)
{
    // Collects everything a write may need before any request is built, so the setters take plain
    // values. The object is filled from the records as they stand at this moment; the group route
    // calls this again after the selection completes and so sends the values current then.
    Values v;
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->getItemDevBaseAndControlData(device);
    // known tells real records from the defaults below. writeDeviceInfo refuses a device without
    // records for commands that depend on them.
    if (control) {
        v.known = true;
        control->getGlobalInfo(v.global);
        control->getNetParamter(v.net);
        v.currentScene = control->getCurrentScenesNo();
        v.loadingScene = control->getILoadingScenesNo();
    } else {
        // Defaults for a device without records, so that the commands in takesNoRecord still get a
        // filled-in object.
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
        v.global.setBlackTime(0.0);
        v.global.setIsOffOSD(0);
        v.global.setDrawFrameEnable(false);
        v.global.setDrawFrameValue(2);
        v.net.setIsDhcp(false);
    }
    const auto &groups = book()->getDeviceBaseKeyDeviceDataInfo();
    // The splice state and combined name come from the device's group entry, not from its control
    // data, so they can be present even when known is not set. A missing or null entry leaves both
    // as Values initialises them.
    auto it = groups.constFind(device);
    if (it != groups.constEnd() && it.value()) {
        v.spliced = it.value()->getSplicetatus();
        v.combineName = it.value()->getCombinDevName();
    }
    return v;
}

// A broadcast to a link carries one device's values. A preset load or save-as takes
// each device's own preset number and edit target: where the members differ, each is
// written on its own, or every member would load or save what the first one holds.
bool DeviceControllerGlobalInfo::oneCommandServes(int subCmd, const QList<DeviceBaseInfo> &members)
{
    // Only these two commands compare the members; for the others the values of the first device
    // of the link go out for all of them.
    if (subCmd != G::LoadScene && subCmd != G::SaveSceneAs)
        return true;
    // Needs a non-empty list; the caller only asks for links with two or more devices.
    const Values first = valuesFor(members.first());
    for (const DeviceBaseInfo &member : members) {
        const Values own = valuesFor(member);
        if (own.global.getIPvwPgmEditStatus() != first.global.getIPvwPgmEditStatus())
            return false;
        // Only a load compares preset numbers, since a save-as takes its presets from the scenes
        // model, the same list for each member. With members about to load presets 3 and 5 the
        // answer is false and each is written separately.
        if (subCmd == G::LoadScene && own.loadingScene != first.loadingScene)
            return false;
    }
    return true;
}

// Address mode 3, set by sendDiscreteSelection, gives the broadcast address 255, which the
// selected devices obey. Mode 1, used for devices of a link written one by one, gives the device's
// own connect ID.
unsigned char DeviceControllerGlobalInfo::dest(const TampInfo *token) const
{
    return token->m_addrMode > 1 ? 255 : static_cast<unsigned char>(token->m_devInfo.getConnectID());
}

// Returns true even for a null package: the base then reports the failure, so the caller must not
// call failDevice for the same token as well. False from a setter therefore means that nothing was
// handed over and the token still belongs to the caller.
bool DeviceControllerGlobalInfo::writeOne(PackageRequestWriteData *p, TampInfo *token)
{
    // A null package fails its device through the base (posted); the batch flag follows.
    if (!p)
        m_isSuccess = false;
    sendWriteRequest(p, token, &DeviceControllerGlobalInfo::slot_CompletedWritedata, kWriteKind);
    return true;
}

// With deleteToken set the token is gone on return. Anything that still needs it, such as
// sendDiscreteClear, has to run before this call.
void DeviceControllerGlobalInfo::failDevice(TampInfo *token, PackageBase *e, bool deleteToken)
{
    m_isSuccess = false;
    on_appendResult(CommonType::SYSMDL_DATA_GLOBAL_INFO, false, CommonType::SYSMDL_OPERATE_WRITE,
                    &token->m_devInfo, e, -1);
    if (deleteToken)
        delete token;
}

// ---- write ----------------------------------------------------------------------

void DeviceControllerGlobalInfo::writeDeviceInfo(int subCmd)
{
    qDebug() << "[lumeo]::[devcontroller]::DeviceControllerGlobalInfo:writeDeviceInfo " << subCmd;
    // A local list, because devices without records are taken out of it further down.
    QList<DeviceBaseInfo> list = devDataList();

    if (!isKnownCommand(subCmd)) {
        // Nothing this controller can send: every device fails rather than hanging the batch.
        for (const DeviceBaseInfo &device : list) {
            // Each device has to get a result, even when nothing is sent, since the batch waits
            // for one per device.
            m_isSuccess = false;
            postFailure(device, kWriteKind);
        }
        return;
    }
    if (!takesNoRecord(subCmd)) {
        // A device the desktop holds no records of (it left) would be sent defaults: it
        // fails and is left out of its link's group.
        QList<DeviceBaseInfo> held;
        for (const DeviceBaseInfo &device : qAsConst(list)) {
            if (valuesFor(device).known) {
                held.append(device);
                continue;
            }
            m_isSuccess = false;
            postFailure(device, kWriteKind);
        }
        list = held;
    }

    // Grouping needs three things: device type 1 in the book, at least two devices left after the
    // record check, and a command that can be broadcast. Otherwise the map stays empty and the
    // plain loop at the end runs. The map's keys are the link names, used below as port names.
    const QMap<QString, QList<DeviceBaseInfo>> groups =
        book()->getCurrentDevicesType() == 1 && list.size() >= 2 && isGroupCommand(subCmd)
            ? devValidList(list)
            : QMap<QString, QList<DeviceBaseInfo>>();
    // A map in which each link has a single device brings no saving, so it is treated like no map
    // at all.
    const bool anyGroup = std::any_of(groups.cbegin(), groups.cend(),
                                      [](const QList<DeviceBaseInfo> &g) { return g.size() >= 2; });
    if (anyGroup) {
        // One selection per link of two or more devices; a lone device of a link is
        // written directly. Each group carries its own link, so its command and its
        // clear reach that link only. Without any such link nothing is selected and
        // every device is written as an ordinary request below.
        m_isSpliceWrite = true;
        for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
            // With devices 1, 2 and 3 on one link and device 4 on another, the first link gets one
            // selection naming three devices and the second gets a direct write. A link whose
            // members need different presets also falls through to the direct writes below.
            if (it.value().size() >= 2 && oneCommandServes(subCmd, it.value())) {
                sendDiscreteSelection(it.key(), it.value(), subCmd);
                continue;
            }
            // Marks the link as written device by device, in contrast to the links recorded in
            // m_linkGroups, whose single token stands for several devices.
            m_individualLinks.insert(it.key());
            for (const DeviceBaseInfo &device : it.value()) {
                TampInfo *token = createToken(device);
                // Makes dest give the device's own ID, and keeps the completion from sending a
                // clear for a selection that was not made.
                token->m_addrMode = 1;
                token->m_subCmd = subCmd;
                // Without its records a device has no preset or edit target of its own:
                // it fails rather than load or save one made up.
                if ((subCmd == G::LoadScene || subCmd == G::SaveSceneAs)
                    && !StateModel::DeviceControlDataModel::getInstance()->getItemDevBaseAndControlData(device)) {
                    failDevice(token, nullptr);
                    continue;
                }
                // False means no request took the token over, so it is failed and freed here.
                if (!sendCommand(subCmd, token, valuesFor(token->m_devInfo), true))
                    failDevice(token, nullptr);
            }
        }
        return;
    }

    // Ordinary route, one independent request per device. Passing false for discrete lets a work
    // mode change use its own tag and so its own notification.
    for (const DeviceBaseInfo &device : list) {
        TampInfo *token = createToken(device);
        if (!sendCommand(subCmd, token, valuesFor(device), false))
            failDevice(token, nullptr);
    }
}

// First of three steps for a link: select the members, broadcast the command
// (slot_CompletedDiscreteSelect), clear the selection (sendDiscreteClear). The command must wait
// for this request to complete, or devices not yet selected would miss it.
bool DeviceControllerGlobalInfo::sendDiscreteSelection(const QString &commPort, const QList<DeviceBaseInfo> &group,
                                                       int subCmd)
{
    // One count byte followed by one connect ID per member: devices 1, 2 and 3 give 03 01 02 03.
    QByteArray payload;
    payload.append(char(group.size() & 0xFF));
    for (const DeviceBaseInfo &d : group)
        payload.append(char(d.getConnectID()));
    // One token stands for the whole link, built from its first device. That device's values are
    // the ones broadcast, which is why oneCommandServes is asked beforehand.
    TampInfo *token = createToken(group.first());
    // Kept so that the completion knows which command to send once the selection is in place.
    token->m_subCmd = subCmd;
    token->m_addrMode = 3;
    // Recorded before the request goes out, so the members belonging to the link's single token
    // are known whichever way the completion turns out.
    m_linkGroups.insert(commPort, group);
    // Goes to 255 because each device on the link has to see the list to learn whether it is named
    // in it.
    PackageRequestWriteData *p = HXProtocolParser::Set_VideoControlData2RegisterAddr(
        commPort, 255, 0, 0, kTimeout, m_discreteDataTag, false, payload, kDiscreteRegister);
    if (!p)
        m_isSuccess = false;
    return sendWriteRequest(p, token, &DeviceControllerGlobalInfo::slot_CompletedDiscreteSelect, kWriteKind);
}

// Ends the selection on the link of the given token. The clear gets a new token of its own, so the
// one passed in stays with the caller, who still has to delete it or hand it to failDevice.
void DeviceControllerGlobalInfo::sendDiscreteClear(const TampInfo *done)
{
    writeClearDeviceInfo2Dev(done->m_devInfo.getCommPortName(), createToken(done->m_devInfo));
}

void DeviceControllerGlobalInfo::writeDiscreteDeviceInfo(int subCmd)
{
    // Groups are commanded from their own selection's completion (the token knows its
    // link); nothing is left to do for the whole list here.
    qDebug() << "[lumeo]::[devcontroller]::DeviceControllerGlobalInfo:writeDiscreteDeviceInfo " << subCmd;
}

// Second step of a group write. On success the token isn't deleted: it moves on to the broadcast
// command and is freed when that completes.
void DeviceControllerGlobalInfo::slot_CompletedDiscreteSelect(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (!token) {
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    // When this returns true, the token and package have been dealt with and must not be touched
    // again.
    if (dropIfStale(token, e))
        return;
    if (!e->isPackageSuccess()) {
        // The group never heard the command: each of its devices fails.
        failDevice(token, e);
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    writeDiscreteDeviceInfo(token->m_subCmd);
    // Values are fetched anew and the token still has address mode 3, so the setter broadcasts. If
    // nothing could be sent, the selection is cleared first, because failDevice frees the token
    // that names the link.
    if (!sendCommand(token->m_subCmd, token, valuesFor(token->m_devInfo), true)) {
        sendDiscreteClear(token);
        failDevice(token, e);
    }
    // The package goes last, as failDevice may pass it on with the result.
    HXProtocolParser::DeletcPackage(e);
}

// Maps a command number to its setter and the values it needs. True means the token was handed
// over with a request; false means nothing was sent and the caller still owns it. Besides an
// unknown number, an empty preset list in a clear or save-as gives false.
bool DeviceControllerGlobalInfo::sendCommand(int subCmd, TampInfo *token, const Values &v, bool discrete)
{
    const StateModel::GlobalInfo &g = v.global;
    const QString &tag = m_writeTag;

    switch (subCmd) {
    case G::GenLock:
        return setWriteGenLockInfo(token, tag, g.getIsEnableGenLock(), static_cast<unsigned char>(g.getSeletedSource()),
                                   g.getSyncOffset());
    case G::TransitionEffect:
        // In a non-zero work mode the take effect applies, otherwise the channel effect. The mode
        // goes along because the setter also chooses the request by it.
        return setEfective(token, tag, g.workMode() != 0 ? g.getTakeEffect() : g.getChannelEffect(), g.workMode());
    case G::WorkMode:
        // The tag decides how the completion reports: m_workModeTag leads to notify number 10
        // together with the package, on devices from protocol 2.0 on, while a write made for a
        // link goes under m_writeTag and reports with -1.
        return setWriteWorkMode(token, discrete ? m_writeTag : m_workModeTag, static_cast<unsigned char>(g.workMode()));
    case G::TakeByRecord:
        return setWriteTakeCmd(token, tag, static_cast<unsigned char>(g.getTakeCmdType()));
    case G::Take:
        return setWriteTakeCmd(token, tag, 0);
    case G::Cut:
        return setWriteTakeCmd(token, tag, 2);
    case G::SceneAutoSave:
        return setSencesAutoSaveFactory(token, tag);
    case G::SaveScene:
        return setSencesSaveFactory(token, tag);
    case G::NewScene:
        return setCreateNewSencesFactory(token, tag);
    case G::ClearScene:
        return setClearCurrentSencesFactory(token, tag);
    case G::LoadScene:
        // The edit target is stored in the token because setLoadingNumSencesFactory reads it
        // there; it must be set before that call.
        token->auxValue = int(g.getIPvwPgmEditStatus());
        return setLoadingNumSencesFactory(token, tag, v.loadingScene);
    case G::DeleteScene:
        return setDeleteNumSencesFactory(token, tag);
    case G::SaveSceneAs:
        // Has to be in the token before the chain starts: sendStep reads it for each preset,
        // including the later ones sent from the completion slot.
        token->auxValue = int(g.getIPvwPgmEditStatus());
        return setSaveAsNumSencesFactory(token, tag);
    case G::FactoryReset:
        return setReturnFactory(token, tag);
    case G::FactoryResetWithRecoverType:
        return setReturnFactorySaveIP(token, tag, g.getRecoverType());
    case G::TestPattern:
        return setTestMySelf(token, tag, g.getTestModel().number, g.getTestModel().kind);
    case G::TestSpeed:
        return setSelfTestSpeed(token, tag, g.getTestSpeed());
    case G::TestLight:
        return setSelfTestLight(token, tag, g.getTestLight());
    case G::TestSpan:
        return setSelfTestSpan(token, tag, g.getTestSpace());
    case G::SwitchScene:
        // Uses the current scene, whereas LoadScene uses the separately kept loading scene number.
        return setSceneSwitching(token, m_sceneSwitchTag, v.currentScene);
    case G::EffectTime:
        // One stored time, two possible requests: older protocols and non-zero work modes use the
        // plain switch time, newer devices in work mode 0 the splicing one. The time is stored in
        // seconds and sent in hundredths, so 1.5 becomes 150.
        if (book()->isProtocolBefore2_0(token->m_devInfo) || g.workMode() != 0)
            return setEfectiveTime(token, tag, hundredths(g.getChannelSwitchTime()));
        return setSplicingEfectiveTime(token, tag, hundredths(g.getChannelSwitchTime()));
    case G::SolidifyScene:
        return setSenceSolidify(token, tag, v.currentScene);
    case G::OsdSwitch:
        return setSwitchOSD(token, tag, g.getIsOffOSD());
    case G::TakeLevel:
        return setTakeLevel(token, tag, g.getTakeLevel());
    case G::Swap:
        return setWriteSwapCmd(token, tag, static_cast<unsigned char>(g.getSwapCmdData()));
    case G::PgmPvwStatus:
        return setPgmPvwStatus(token, tag, g.getPgmpvwStatus());
    case G::EditTarget:
        // Completes like every other write, so its device gets a result and its token is freed.
        return setPvwPgmEditStats(token, tag, int(g.getIPvwPgmEditStatus()));
    case G::Dhcp:
        return setNetConfigDHCPset(token, tag, v.net.getIsDhcp() ? 1 : 0);
    case G::DrawFrame:
        return setDrawFrameSetting(token, tag, g.getDrawFrameValue(), g.getDrawFrameEnable());
    case G::SpliceStatusAndName:
        return setDeviceSpliceStatus(token, tag, v.spliced, v.combineName);
    case G::OutputLinkMode:
        return setWriteOutputModelCmd(token, m_outputModelTag, static_cast<unsigned char>(int(g.getEmOutputModel())));
    case G::PresetEffect:
        return setPresetEfective(token, tag, g.getPresetEffect());
    case G::PresetEffectTime:
        return setPresetEfectiveTime(token, tag, hundredths(g.getPresetSwitchTime()));
    case G::FadeToBlackTime:
        return setBlackTime(token, tag, hundredths(g.getBlackTime()));
    case G::AuxFollowScene:
        return setFollowScene(token, tag, g.getFollowScene());
    case G::AuxFollowScreenBlack:
        return setFollowScreenBlack(token, tag, g.getFollowScreenBlack());
    case G::OutputAudioSource:
        return setOutputAudioSelect(token, tag, g.getOutPutAudioSelect());
    case G::OutputAudioVolume:
        return setOutputAudioVolume(token, tag, g.getOutputAudioVolume());
    case G::DeviceMode:
        return setDeviceMode(token, tag, g.getDeviceModel());
    case G::DeviceStatus:
        return setDeviceStatus(token, m_deviceStatusWriteTag);
    default:
        return false;
    }
}

// ---- device functions -----------------------------------------------------------

#define GI_PORT token->m_devInfo.getCommPortName()
// Names the token's own device whatever its address mode, unlike dest. The setters using it serve
// commands that isGroupCommand doesn't list. Both macros expect a local variable called token.
#define GI_ID static_cast<unsigned char>(token->m_devInfo.getConnectID())

bool DeviceControllerGlobalInfo::setWriteGenLockInfo(TampInfo *token, QString tag, bool enable, unsigned char source,
                                                     int syncOffset)
{
    QByteArray data;
    // XR devices take four bytes with the sync offset in front; the others take only enable and
    // source, and the offset isn't sent. With offset 300, enabled, source 2, the XR payload is 2C
    // 01 01 02, the same order the block read finds at bytes 40 to 43.
    if (book()->isSupportXR(token->m_devInfo)) {
        data = le16(syncOffset);
        data.append(char(enable ? 1 : 0));
        data.append(char(source));
        return writeOne(HXProtocolParser::Set_VideoControlGenLockXRData(GI_PORT, dest(token), kTimeout, tag, data),
                        token);
    }
    data.append(char(enable ? 1 : 0));
    data.append(char(source));
    return writeOne(HXProtocolParser::Set_VideoControlSyncData(GI_PORT, dest(token), kTimeout, tag, data), token);
}

bool DeviceControllerGlobalInfo::setEfective(TampInfo *token, QString tag, int effect, int workMode)
{
    QByteArray data;
    VideoControlEffectToBytes(effect, &data);
    // The same one-byte payload goes to the take effect in work mode 1 and to the channel effect
    // otherwise. The block read keeps them apart as well, at bytes 47 and 1.
    if (workMode == 1)
        return writeOne(HXProtocolParser::Set_VideoControlTakeEffectData(GI_PORT, dest(token), kTimeout, tag, data),
                        token);
    return writeOne(
        HXProtocolParser::Set_VideoControlEffectData(GI_PORT, dest(token), 0, 0, kTimeout, tag, false, data), token);
}

bool DeviceControllerGlobalInfo::setWriteWorkMode(TampInfo *token, QString tag, unsigned char mode)
{
    return writeOne(HXProtocolParser::Set_VideoControlWorkModeData(GI_PORT, dest(token), kTimeout, tag, byte1(mode)),
                    token);
}

// The type byte tells the commands apart: sendCommand passes 0 for Take, 2 for Cut and the stored
// type for TakeByRecord.
bool DeviceControllerGlobalInfo::setWriteTakeCmd(TampInfo *token, QString tag, unsigned char type)
{
    return writeOne(HXProtocolParser::Set_VideoControlTakeCmd(GI_PORT, dest(token), kTimeout, tag, byte1(type)),
                    token);
}

bool DeviceControllerGlobalInfo::setWriteSwapCmd(TampInfo *token, QString tag, unsigned char value)
{
    return writeOne(HXProtocolParser::Set_VideoControlSwapCmd(GI_PORT, dest(token), kTimeout, tag, byte1(value)),
                    token);
}

bool DeviceControllerGlobalInfo::setWriteOutputModelCmd(TampInfo *token, QString tag, unsigned char model)
{
    return writeOne(
        HXProtocolParser::Set_VideoControlOutputDulinkSignleLinkCmd(GI_PORT, dest(token), kTimeout, tag, byte1(model)),
        token);
}

bool DeviceControllerGlobalInfo::setSencesAutoSaveFactory(TampInfo *token, QString tag)
{
    // The last argument is what separates the automatic save from the ordinary one in
    // setSencesSaveFactory.
    return writeOne(HXProtocolParser::Set_SavaSencesData(GI_PORT, GI_ID, 0, 0, kLongTimeout, tag, false, true), token);
}

bool DeviceControllerGlobalInfo::setSencesSaveFactory(TampInfo *token, QString tag)
{
    PackageRequestWriteData *p = HXProtocolParser::Set_SavaSencesData(GI_PORT, GI_ID, 0, 0, kLongTimeout, tag, false,
                                                                      false);
    if (!p)
        m_isSuccess = false;
    // Doesn't go through writeOne because saving takes two requests. This one completes in
    // slot_saveCurrentSences, which sends the second with the same token; completing in
    // slot_CompletedWritedata would report success after the first half.
    sendWriteRequest(p, token, &DeviceControllerGlobalInfo::slot_saveCurrentSences, kWriteKind);
    return true;
}

// Second half of a save. It completes in slot_CompletedWritedata, which gives the device its one
// result and frees the token.
bool DeviceControllerGlobalInfo::setSencesCurrentSavaFactory(TampInfo *token, QString tag)
{
    return writeOne(HXProtocolParser::Set_SavaCurrentSencesData(GI_PORT, GI_ID, 0, 0, kLongTimeout, tag, false),
                    token);
}

bool DeviceControllerGlobalInfo::setCreateNewSencesFactory(TampInfo *token, QString tag)
{
    return writeOne(HXProtocolParser::Set_CreateNewSencesData(GI_PORT, GI_ID, 0, 0, kLongTimeout, tag, false), token);
}

bool DeviceControllerGlobalInfo::setClearCurrentSencesFactory(TampInfo *token, QString tag)
{
    // Older devices clear the current scene with a single command; newer ones are told which
    // presets to clear, one request each. The chain uses m_clearPresetTag, by which the completion
    // knows to go on.
    if (book()->isProtocolBefore2_0(token->m_devInfo))
        return writeOne(HXProtocolParser::Set_ClearCurrentSencesData(GI_PORT, GI_ID, 0, 0, kLongTimeout, tag, false),
                        token);
    return setClearSencesFactory2_0(token, m_clearPresetTag);
}

// Starts a chain that clears the listed presets one at a time. The list and the position live in
// the token, so each completion can send the next step without other state.
bool DeviceControllerGlobalInfo::setClearSencesFactory2_0(TampInfo *token, QString)
{
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    token->m_indexList = scenes->getClearPresetIdList();
    token->m_index = 0;
    // From here on m_subCmd holds the scene type, not the command number; sendStep sends it as the
    // first payload byte of each clear.
    token->m_subCmd = int(scenes->getESenceType());
    token->auxFlag = true; // the clear chain
    // With nothing to clear no request goes out, so false makes the caller fail the device and
    // free the token.
    if (token->m_indexList.isEmpty())
        return false;
    return sendStep(token);
}

bool DeviceControllerGlobalInfo::setLoadingNumSencesFactory(TampInfo *token, QString tag, int preset)
{
    qDebug() << "[lumeo]::[devcontroller]::DeviceControllerGlobalInfo:setLoadingNumSencesFactory presetId " << preset;
    // Program editing has a request of its own; any other edit target uses the ordinary load.
    // sendCommand put the target into auxValue.
    if (token->auxValue == PRESET_EDIT_PGM)
        return writeOne(HXProtocolParser::Set_LoadingPGMEditSencesData(GI_PORT, dest(token), 0, 0, kLongTimeout, tag,
                                                                       false, preset),
                        token);
    return writeOne(
        HXProtocolParser::Set_LoadingSencesData(GI_PORT, dest(token), 0, 0, kLongTimeout, tag, false, preset), token);
}

bool DeviceControllerGlobalInfo::setDeleteNumSencesFactory(TampInfo *token, QString tag)
{
    return writeOne(HXProtocolParser::Set_DeleteSencesData(GI_PORT, GI_ID, 0, 0, kLongTimeout, tag, false,
                                                           StateModel::ScenesDataModel::getInstance()
                                                               ->getDeleteScenesNo()),
                    token);
}

// Starts the save-as chain, one request per target preset. The tag argument is unnamed because
// sendStep uses m_savePresetTag, the one the completion looks for when it continues a chain.
bool DeviceControllerGlobalInfo::setSaveAsNumSencesFactory(TampInfo *token, QString)
{
    // The edit target is in auxValue.
    token->m_indexList = StateModel::ScenesDataModel::getInstance()->getSaveAsPresetIdList();
    // Steps count from 0; slot_CompletedWritedata raises the index after each success.
    token->m_index = 0;
    token->auxFlag = false; // the save-as chain
    if (token->m_indexList.isEmpty())
        return false;
    return sendStep(token);
}

bool DeviceControllerGlobalInfo::setReturnFactory(TampInfo *token, QString tag)
{
    return writeOne(HXProtocolParser::Set_ReturnFactoryValuesData(GI_PORT, dest(token), 0, 0, kLongTimeout, tag, false),
                    token);
}

// Same request as setReturnFactory with one more byte, the recover type.
bool DeviceControllerGlobalInfo::setReturnFactorySaveIP(TampInfo *token, QString tag, int recoverType)
{
    return writeOne(HXProtocolParser::Set_ReturnFactoryValuesData(GI_PORT, dest(token), 0, 0, kLongTimeout, tag, false,
                                                                  byte1(recoverType)),
                    token);
}

bool DeviceControllerGlobalInfo::setTestMySelf(TampInfo *token, QString tag, int first, int second)
{
    QByteArray data;
    // The order turns round on the way out: first is the pattern number and second its kind, but
    // the kind is sent first. Number 7 of kind 3 goes out as 03 07, matching bytes 4 and 5 of the
    // block read.
    videoControlTestPatternToBytes(second, first, &data);
    return writeOne(HXProtocolParser::Set_VideoControlTestPatternData(GI_PORT, dest(token), 0, 0, kLongTimeout, tag,
                                                                      false, data),
                    token);
}

bool DeviceControllerGlobalInfo::setSelfTestSpeed(TampInfo *token, QString tag, int value)
{
    QByteArray data;
    videoControlTestSpeedToBytes(value, &data);
    return writeOne(
        HXProtocolParser::Set_VideoControlTestSpeedData(GI_PORT, dest(token), 0, 0, kTimeout, tag, false, data), token);
}

bool DeviceControllerGlobalInfo::setSelfTestSpan(TampInfo *token, QString tag, int value)
{
    QByteArray data;
    videoControlTestSpanToBytes(value, &data);
    return writeOne(
        HXProtocolParser::Set_VideoControlTestSpanData(GI_PORT, dest(token), 0, 0, kTimeout, tag, false, data), token);
}

bool DeviceControllerGlobalInfo::setSelfTestLight(TampInfo *token, QString tag, int value)
{
    QByteArray data;
    videoControlTestLightToBytes(value, &data);
    return writeOne(
        HXProtocolParser::Set_VideoControlTestLightData(GI_PORT, dest(token), 0, 0, kTimeout, tag, false, data), token);
}

bool DeviceControllerGlobalInfo::setSceneSwitching(TampInfo *token, QString tag, int scene)
{
    return writeOne(
        HXProtocolParser::Set_VideoControlSwitchScenesData(GI_PORT, GI_ID, 0, 0, kLongTimeout, tag, false, scene),
        token);
}

bool DeviceControllerGlobalInfo::setEfectiveTime(TampInfo *token, QString tag, int hundredthsOfSecond)
{
    QByteArray data;
    VideoControlSwitchTimeToBytes(hundredthsOfSecond, &data);
    return writeOne(
        HXProtocolParser::Set_VideoControlSwitchTimeData(GI_PORT, dest(token), 0, 0, kTimeout, tag, false, data),
        token);
}

// Same encoding as setEfectiveTime but a different request; sendCommand chooses it for newer
// devices in work mode 0.
bool DeviceControllerGlobalInfo::setSplicingEfectiveTime(TampInfo *token, QString tag, int hundredthsOfSecond)
{
    QByteArray data;
    VideoControlSwitchTimeToBytes(hundredthsOfSecond, &data);
    return writeOne(
        HXProtocolParser::Set_VideoControlSpcingTimeData(GI_PORT, dest(token), 0, 0, kTimeout, tag, false, data),
        token);
}

bool DeviceControllerGlobalInfo::setBlackTime(TampInfo *token, QString tag, int hundredthsOfSecond)
{
    return writeOne(HXProtocolParser::Set_VideoControlBlackTimeData(GI_PORT, dest(token), 0, 0, kTimeout, tag, false,
                                                                    le16(hundredthsOfSecond)),
                    token);
}

bool DeviceControllerGlobalInfo::setSenceSolidify(TampInfo *token, QString tag, int scene)
{
    QByteArray data;
    VideoControlSolidifyScenesToBytes(scene, &data);
    return writeOne(
        HXProtocolParser::Set_VideoControlSolidifyScenesData(GI_PORT, GI_ID, 0, 0, kTimeout, tag, false, data), token);
}

bool DeviceControllerGlobalInfo::setSwitchOSD(TampInfo *token, QString tag, int value)
{
    QByteArray data;
    VideoControlRealOSDOpenToBytesA(value, &data);
    return writeOne(HXProtocolParser::Set_VideoControlSwitchOSDData(GI_PORT, GI_ID, 0, 0, kTimeout, tag, false, data),
                    token);
}

bool DeviceControllerGlobalInfo::setSwitchLogo(TampInfo *token, QString tag, int value)
{
    return writeOne(
        HXProtocolParser::Set_VideoControlSwitchLogoData(GI_PORT, GI_ID, 0, 0, kTimeout, tag, false, byte1(value)),
        token);
}

bool DeviceControllerGlobalInfo::setSwitchBkg(TampInfo *token, QString tag, int value)
{
    return writeOne(
        HXProtocolParser::Set_VideoControlSwitchBkgData(GI_PORT, GI_ID, 0, 0, kTimeout, tag, false, byte1(value)),
        token);
}

bool DeviceControllerGlobalInfo::setTakeLevel(TampInfo *token, QString tag, int level)
{
    QByteArray data;
    VideoControlTakeLevelToBytes(level, &data);
    return writeOne(HXProtocolParser::Set_VideoControlTakeLevel(GI_PORT, dest(token), 0, 0, kTimeout, tag, false, data),
                    token);
}

bool DeviceControllerGlobalInfo::setNetConfigDHCPset(TampInfo *token, QString tag, int on)
{
    // On is sent as 0xA8, and the block read accepts only that value as on, so a plain 1 would not
    // read back as enabled.
    return writeOne(HXProtocolParser::Set_DHCPsetValuesData(GI_PORT, GI_ID, 0, 0, kTimeout, tag, false,
                                                            byte1(on ? 0xA8 : 0x00)),
                    token);
}

bool DeviceControllerGlobalInfo::setPgmPvwStatus(TampInfo *token, QString tag, int value)
{
    qDebug() << "setPgmPvwStatus value ==== " << value;
    return writeOne(
        HXProtocolParser::Set_VideoControlPgmPvwData(GI_PORT, dest(token), 0, 0, kTimeout, tag, false, byte1(value)),
        token);
}

// Addressed to the single device, so EditTarget must not become a group command as it stands.
bool DeviceControllerGlobalInfo::setPvwPgmEditStats(TampInfo *token, QString tag, int target)
{
    return writeOne(
        HXProtocolParser::Set_VideoControlPvwPgmEditStatus(GI_PORT, GI_ID, 0, 0, kLongTimeout, tag, false, target),
        token);
}

bool DeviceControllerGlobalInfo::setDrawFrameSetting(TampInfo *token, QString tag, int value, bool enable)
{
    // Enable mark first, then the value: enabled with value 2 goes out as A8 02.
    QByteArray data;
    data.append(char(enable ? 0xA8 : 0x00));
    data.append(char(value & 0xFF));
    return writeOne(HXProtocolParser::Set_DrawFrameSetValuesData(GI_PORT, GI_ID, 0, 0, kTimeout, tag, false, data),
                    token);
}

bool DeviceControllerGlobalInfo::setDeviceSpliceStatus(TampInfo *token, QString tag, bool spliced, QString name)
{
    qDebug() << "setDeviceSpliceStatus isSplice ==== " << (spliced ? "true" : "false");
    qDebug() << "setDeviceSpliceStatus SpliceName ==== " << name;
    QByteArray data;
    videoControlDeviceSpliceToBytes(spliced ? 1 : 0, name, &data);
    return writeOne(HXProtocolParser::Set_VideoControlDeviceSpliceStatusAndNameData(GI_PORT, GI_ID, 0, 0, kTimeout,
                                                                                    tag, false, data),
                    token);
}

// A one-byte effect for presets, kept separate from the channel and take effects that setEfective
// writes.
bool DeviceControllerGlobalInfo::setPresetEfective(TampInfo *token, QString tag, int effect)
{
    return writeOne(
        HXProtocolParser::Set_VideoControlPresetEffectData(GI_PORT, dest(token), kTimeout, tag, byte1(effect)), token);
}

bool DeviceControllerGlobalInfo::setPresetEfectiveTime(TampInfo *token, QString tag, int hundredthsOfSecond)
{
    return writeOne(HXProtocolParser::Set_VideoControlSwitchPresetTimeData(GI_PORT, dest(token), 0, 0, kTimeout, tag,
                                                                           false, le16(hundredthsOfSecond)),
                    token);
}

bool DeviceControllerGlobalInfo::setFollowScene(TampInfo *token, QString tag, QList<bool> flags)
{
    QByteArray data;
    VideoControlFollowSceneToBytes(flags, &data);
    return writeOne(
        HXProtocolParser::Set_VideoControlAUXLockSwitchData(GI_PORT, dest(token), 0, 0, kTimeout, tag, false, data),
        token);
}

// Same bit layout as setFollowScene, sent with a different request; the block read returns the two
// at bytes 155 and 153.
bool DeviceControllerGlobalInfo::setFollowScreenBlack(TampInfo *token, QString tag, QList<bool> flags)
{
    QByteArray data;
    VideoControlFollowSceneToBytes(flags, &data);
    return writeOne(HXProtocolParser::Set_VideoControlAUXFollowScreenBlackData(GI_PORT, dest(token), 0, 0, kTimeout,
                                                                               tag, false, data),
                    token);
}

bool DeviceControllerGlobalInfo::setOutputAudioSelect(TampInfo *token, QString tag, int source)
{
    return writeOne(HXProtocolParser::Set_VideoControlOutputAudioSelectData(GI_PORT, dest(token), 0, 0, kTimeout, tag,
                                                                            false, byte1(source)),
                    token);
}

bool DeviceControllerGlobalInfo::setOutputAudioVolume(TampInfo *token, QString tag, int volume)
{
    return writeOne(HXProtocolParser::Set_VideoControlOutputAudioVolumeData(GI_PORT, dest(token), 0, 0, kTimeout, tag,
                                                                            false, byte1(volume)),
                    token);
}

bool DeviceControllerGlobalInfo::setDeviceMode(TampInfo *token, QString tag, DeviceMode mode)
{
    // Starts from 0x00, which is what goes out for mode 0 and also for mode 2 when the selected
    // group doesn't support heavy load. Mode 1 sends 0x10.
    int byte = 0x00;
    if (int(mode) == 1)
        byte = 0x10;
    else if (int(mode) == 2 && selectedGroupSupportsHeavyLoad())
        byte = 0x04; // kept as given; the block read recognises bit 0x20
    qDebug() << "----------aa" << byte;
    return writeOne(
        HXProtocolParser::Set_VideoControlDeviceModeData(GI_PORT, dest(token), 0, 0, kTimeout, tag, false, byte1(byte)),
        token);
}

// Sends four zero bytes. Its tag matters: on success the completion starts a status read, and the
// device's result comes from there.
bool DeviceControllerGlobalInfo::setDeviceStatus(TampInfo *token, QString tag)
{
    return writeOne(HXProtocolParser::Set_VideoControlDeviceStatusData(GI_PORT, dest(token), 0, 0, kTimeout, tag, false,
                                                                       QByteArray(4, '\0')),
                    token);
}

#undef GI_PORT
#undef GI_ID

// Sends the request for the preset at m_index; auxFlag tells a clear from a save-as. It is called
// once to start a chain and then from slot_CompletedWritedata after each success, so only one
// request per token is under way at a time.
bool DeviceControllerGlobalInfo::sendStep(TampInfo *token)
{
    const DeviceBaseInfo &dev = token->m_devInfo;
    const QString port = dev.getCommPortName();
    // Out of range means nothing was sent, and the token stays with the caller.
    if (token->m_index < 0 || token->m_index >= token->m_indexList.size())
        return false;
    const int preset = token->m_indexList.at(token->m_index);
    if (token->auxFlag) {
        qDebug() << "[lumeo]::[devcontroller]::DeviceControllerGlobalInfo:setClearSencesFactory2_0 " << preset;
        QByteArray data;
        // Two bytes, scene type and preset number. For presets 4 and 7 of type 1 the chain sends
        // 01 04, waits for completion and then sends 01 07.
        data.append(char(token->m_subCmd & 0xFF));
        data.append(char(preset & 0xFF));
        return writeOne(HXProtocolParser::Set_ClearSencesData(port, static_cast<unsigned char>(dev.getConnectID()), 0,
                                                              0, kLongTimeout, m_clearPresetTag, false, data),
                        token);
    }
    qDebug() << "[lumeo]::[devcontroller]::DeviceControllerGlobalInfo:setSaveAsNumSencesFactory presetId " << preset;
    // Read again at each step, so all presets of one save-as go to the same edit target. Both
    // requests use dest, which lets a selected group save together.
    if (token->auxValue == PRESET_EDIT_PGM)
        return writeOne(HXProtocolParser::Set_SavePGMEditAsOtherSencesData(port, dest(token), 0, 0, kLongTimeout,
                                                                           m_savePresetTag, false, preset),
                        token);
    return writeOne(HXProtocolParser::Set_SaveAsOtherSencesData(port, dest(token), 0, 0, kLongTimeout,
                                                                m_savePresetTag, false, preset),
                    token);
}

// ---- write completions ----------------------------------------------------------

void DeviceControllerGlobalInfo::finishWrite(TampInfo *token, PackageBase *e, bool withPackage, int notify)
{
    // Reports success only; token and package stay with the caller. withPackage decides whether
    // the receiver gets the package, and notify is the number passed on with the result, -1 where
    // no particular one applies.
    on_appendResult(CommonType::SYSMDL_DATA_GLOBAL_INFO, true, CommonType::SYSMDL_OPERATE_WRITE, &token->m_devInfo,
                    withPackage ? e : nullptr, notify);
}

// Common end of the writes sent through writeOne. It reports the result, continues a preset chain
// or starts the status read, and then clears a group's selection and frees token and package.
void DeviceControllerGlobalInfo::slot_CompletedWritedata(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    const QString tag = e->getTag();
    if (!token) {
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    if (dropIfStale(token, e))
        return;
    if (!e->isPackageSuccess()) {
        // The selection has to be lifted after a failure too, or the link's devices would stay
        // selected for a later broadcast. It comes before failDevice, which frees the token.
        if (token->m_addrMode > 1)
            sendDiscreteClear(token);
        failDevice(token, e);
        HXProtocolParser::DeletcPackage(e);
        return;
    }

    // On devices before protocol 2.0 only a scene switch is reported with its package and a notify
    // number.
    if (book()->isProtocolBefore2_0(token->m_devInfo)) {
        if (tag == m_sceneSwitchTag)
            finishWrite(token, e, true, 0);
        else
            finishWrite(token, e, false, -1);
    } else if (tag == m_clearPresetTag || tag == m_savePresetTag) {
        // Counts the step just finished. With two presets the index becomes 1 and the second is
        // sent; after that it becomes 2, equal to the list size, and the chain ends with one
        // result for all.
        ++token->m_index;
        if (token->m_index < token->m_indexList.size()) {
            // The token now belongs to the next request, so this branch returns without deleting
            // it. In a group the selection also stays in place until the last preset is through.
            // If the step can't be sent, the selection is cleared and the device fails.
            if (!sendStep(token)) {
                if (token->m_addrMode > 1)
                    sendDiscreteClear(token);
                failDevice(token, nullptr);
            }
            HXProtocolParser::DeletcPackage(e);
            return;
        }
        // The notify number differs by chain: 11 after clearing presets, 8 after saving them.
        finishWrite(token, e, true, tag == m_clearPresetTag ? 11 : 8);
    } else if (tag == m_deviceStatusWriteTag) {
        // The device's result comes with its status read.
        if (!sendStatusRead(token->m_devInfo)) {
            m_isSuccess = false;
            on_appendResult(CommonType::SYSMDL_DATA_GLOBAL_INFO, false, CommonType::SYSMDL_OPERATE_READ,
                            &token->m_devInfo, nullptr, -1);
        }
    } else if (tag == m_outputModelTag) {
        finishWrite(token, e, true, 2);
    } else if (tag == m_sceneSwitchTag) {
        finishWrite(token, e, true, 0);
    } else if (tag == m_workModeTag) {
        qDebug() << "DeviceControllerGlobalInfo::slot_CompletedWritedata switch workmode success";
        finishWrite(token, e, true, 10);
    } else {
        finishWrite(token, e, false, -1);
    }

    // Last of the three group steps. The clear takes link and device from the token and so must
    // come before the delete.
    if (token->m_addrMode > 1)
        sendDiscreteClear(token);
    delete token;
    HXProtocolParser::DeletcPackage(e);
}

// Runs between the two requests of a save: a success sends the second with the same token, a
// failure ends the save with the device's one result.
void DeviceControllerGlobalInfo::slot_saveCurrentSences(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    const QString tag = e->getTag();
    if (dropIfStale(token, e))
        return;
    // Deleting a null pointer does nothing, so one branch covers both a missing token and a tag
    // that doesn't belong here.
    if (!token || tag != m_writeTag) {
        delete token;
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    if (!e->isPackageSuccess()) {
        failDevice(token, nullptr);
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    // The device's one result follows the second step.
    if (!setSencesCurrentSavaFactory(token, m_writeTag))
        failDevice(token, nullptr);
    // Only the package is freed: the token is either travelling with the second request or was
    // freed by failDevice.
    HXProtocolParser::DeletcPackage(e);
}

void DeviceControllerGlobalInfo::slot_setNetConfigDHCPset(void *, PackageBase *) {}

// ---- reads ----------------------------------------------------------------------

void DeviceControllerGlobalInfo::readDeviceInfo(int)
{
    // Each device gets its own request for the whole block; the sub-command is ignored since the
    // block holds all the settings at once.
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        PackageRequestReadData *p = HXProtocolParser::Read_VideoControlGlobalData(
            device.getCommPortName(), static_cast<unsigned char>(device.getConnectID()), kTimeout, m_readTag);
        // As in writeOne, the null package is still passed on, so that the base reports the device
        // and the batch can end.
        if (!p)
            m_isSuccess = false;
        sendReadRequest(p, token, &DeviceControllerGlobalInfo::slot_CompletedReaddata, kReadKind);
    }
}

// Second half of a DeviceStatus write. It completes in slot_CompletedReaddata, so the device's
// result arrives as a read although a write began it.
bool DeviceControllerGlobalInfo::sendStatusRead(const DeviceBaseInfo &device)
{
    TampInfo *token = createToken(device);
    PackageRequestReadData *p = HXProtocolParser::Read_VideoDeviceStatusData(
        device.getCommPortName(), static_cast<unsigned char>(device.getConnectID()), kTimeout, m_deviceStatusReadTag);
    if (!p)
        m_isSuccess = false;
    sendReadRequest(p, token, &DeviceControllerGlobalInfo::slot_CompletedReaddata, kReadKind);
    return true;
}

// Decodes the block by fixed offsets; each has to agree with the device's layout and, where the
// value can be written, with its encoder above. The current scene goes out by reference because it
// belongs to neither record.
bool DeviceControllerGlobalInfo::BytesToCommunication(StateModel::NetParamter *net, StateModel::GlobalInfo *info,
                                                      QByteArray b, int &currentScene)
{
    info->setChannelEffect(s8(b, 1));
    StateModel::TestPattern pattern;
    // Byte 4 serves two fields: its low half is the pattern kind, and the whole byte is the
    // PGM/PVW status. The value 51 is 0x33 and so gives status 51 and kind 3, the pair valuesFor
    // uses as defaults.
    pattern.kind = int(u8(b, 4) & 0x0F);
    pattern.number = int(u8(b, 5));
    info->setPgmpvwStatus(int(u8(b, 4)));
    info->setTestModel(pattern);
    // The address and mask octets lie in every second byte, here 6, 8, 10 and 12.
    net->setIP(octets(u8(b, 6), u8(b, 8), u8(b, 10), u8(b, 12)));
    net->setMask(octets(u8(b, 14), u8(b, 16), u8(b, 18), u8(b, 20)));
    // Unlike the address and mask, the gateway's four octets are adjacent.
    net->setGateway(octets(u8(b, 22), u8(b, 23), u8(b, 24), u8(b, 25)));
    net->setIsDhcp(u8(b, 26) == 0xA8);
    info->setDrawFrameEnable(false);
    info->setDrawFrameValue(int(u8(b, 28)));
    info->setIsOffOSD(s8(b, 31));
    currentScene = s8(b, 32);
    info->setSyncOffset(int(u16(b, 40)));
    info->setIsEnableGenLock(u8(b, 42) != 0);
    info->setSeletedSource(static_cast<signed char>(s8(b, 43)));

    // Provisional: this is the time for work mode 1. In work mode 0 it is replaced further down by
    // the one at byte 2, so the order of the two calls matters. A raw 150 becomes 1.5 seconds.
    info->setChannelSwitchTime(double(u16(b, 48)) / 100.0);
    // One byte holds both modes. Exactly 1 means work mode 1; any other value means work mode 0
    // and may name a device mode instead. So 0x10 gives work mode 0, device mode 1 and the switch
    // time from byte 2.
    const quint32 mode = u8(b, 44);
    const int workMode = mode == 1 ? 1 : 0;
    info->setDevWorkMode(workMode);
    int deviceMode = mode == 0x10 ? 1 : 0;
    if (selectedGroupSupportsHeavyLoad() && (mode & 0x20))
        deviceMode = 2; // kept as given; the write side sends 0x04 for this mode
    info->setDeviceModel(DeviceMode(deviceMode));
    if (workMode == 0)
        info->setChannelSwitchTime(double(float(u16(b, 2)) / 100.0f));
    info->setTakeLevel(int(u8(b, 46)));
    // The take effect is only taken over in work mode 1; otherwise the field keeps what a new
    // GlobalInfo holds.
    if (workMode == 1)
        info->setTakeEffect(s8(b, 47));
    info->setBlackTime(double(float(u16(b, 51)) / 100.0f));
    info->setTestLight(int(u8(b, 66)));
    info->setTestSpace(int(u8(b, 67)));
    info->setTestSpeed(int(u8(b, 68)));
    // Any value other than 1 counts as preview.
    info->setIPvwPgmEditStatus(u8(b, 80) == 1 ? PRESET_EDIT_PGM : PRESET_EDIT_PVW);
    info->setEmOutputModel(em_OutputModel(u8(b, 81)));
    info->setSwapCmdData(int(u8(b, 82)));
    info->setDeviceSpliceStatus(u8(b, 83) == 0xA8);
    QByteArray name = b.mid(84, 64);
    // The field is filled up with zeros, so the name ends at the first one. A name using all 64
    // bytes has none and is kept whole.
    const int zero = name.indexOf('\0');
    if (zero >= 0)
        name.truncate(zero);
    info->setDeviceSpliceName(QString::fromUtf8(OrinCurrencyCommonForLumeo::BG2U(name.constData())));
    info->setIsSupportFloatRate(u8(b, 149) == 0xA8);
    info->setPresetEffect(s8(b, 150));
    info->setPresetSwitchTime(double(float(u16(b, 151)) / 100.0f));
    // Only the lowest three bits are read, although the write side can send up to sixteen flags.
    info->setFollowScene(flags3(u8(b, 153)));
    info->setFollowScreenBlack(flags3(u8(b, 155)));
    info->setOutPutAudioSelect(int(u8(b, 158)));
    info->setOutputAudioVolume(int(u8(b, 159)));
    return true;
}

// Ends both the block read and the status read, told apart by tag. Values are stored before the
// result is appended, so whoever reacts to the result finds the new ones.
void DeviceControllerGlobalInfo::slot_CompletedReaddata(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    const QString tag = e->getTag();
    if (dropIfStale(token, e))
        return;
    if (!token || (tag != m_readTag && tag != m_deviceStatusReadTag)) {
        delete token;
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    // Frees both token and package, so each use must be followed by a return. Its argument only
    // decides whether the package goes along with the result: a failed transfer passes it, a block
    // that can't be parsed doesn't.
    auto fail = [&](PackageBase *withPackage) {
        m_isSuccess = false;
        on_appendResult(CommonType::SYSMDL_DATA_GLOBAL_INFO, false, CommonType::SYSMDL_OPERATE_READ,
                        &token->m_devInfo, withPackage, -1);
        delete token;
        HXProtocolParser::DeletcPackage(e);
    };
    if (!e->isPackageSuccess()) {
        fail(e);
        return;
    }
    auto *read = dynamic_cast<PackageRequestReadData *>(e);
    QByteArray block;
    // May be null for a device without records. The read then still counts as successful, but no
    // control data is stored.
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->getItemDevBaseAndControlData(token->m_devInfo);

    if (tag == m_deviceStatusReadTag) {
        if (!read || !HXProtocolParser::Parse_VideoDeviceStatusData(read, &block)) {
            fail(nullptr);
            return;
        }
        if (control) {
            StateModel::GlobalInfo g;
            // Fetches the record, changes one field and puts it back, because this read brings
            // only the status and must leave the other settings alone.
            control->getGlobalInfo(g);
            g.setDeviceStatus(int(u8(block, 141)));
            control->setGlobalInfo(g);
        }
    } else {
        if (!read || !HXProtocolParser::Parse_VideoControlGlobalData(read, &block)) {
            fail(nullptr);
            return;
        }
        // Starts from a fresh record that replaces the stored one below. A new field of the block
        // has to be decoded in BytesToCommunication to get into the records.
        StateModel::GlobalInfo info;
        StateModel::NetParamter net;
        int scene = 0;
        BytesToCommunication(&net, &info, block, scene);
        // For devices that can be combined, the name and splice state also go to the device book,
        // from which valuesFor later takes them when writing.
        if (book()->isSupportDeviceCombine(token->m_devInfo)) {
            token->m_devInfo.setCombinDevName(info.getDeviceSpliceName());
            token->m_devInfo.setDeviceSpliceStatus(info.getDeviceSpliceStatus());
            book()->updateDeviceDataInfo(token->m_devInfo);
        }
        if (control) {
            control->setGlobalInfo(info);
            control->setNetParamter(net);
            control->setCurrentScenesNo(scene);
            // The loading scene follows the current one, so after a read a LoadScene without a new
            // choice names the scene the device already shows.
            control->setILoadingScenesNo(scene);
        }
    }
    on_appendResult(CommonType::SYSMDL_DATA_GLOBAL_INFO, true, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo,
                    nullptr, -1);
    delete token;
    HXProtocolParser::DeletcPackage(e);
}
