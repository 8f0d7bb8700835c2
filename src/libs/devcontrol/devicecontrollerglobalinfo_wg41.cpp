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

bool isKnown(int s)
{
    return (s >= G::GenLock && s <= G::TakeLevel) || (s >= G::Swap && s <= G::EditTarget)
           || (s >= G::Dhcp && s <= G::OutputMapping);
}

struct Values
{
    StateModel::GlobalInfo global;
    StateModel::NetParamter net;
    int currentScene = 0;
    int loadingScene = 0;
    bool spliced = false;
    QString combineName;
};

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

void DeviceControllerGlobalInfoWG41::writeOne(PackageRequestWriteData *p, TampInfo *token)
{
    if (!p)
        m_isSuccess = false;
    sendWriteRequest(p, token, &DeviceControllerGlobalInfoWG41::slot_CompletedWritedata, kWriteKind);
}

void DeviceControllerGlobalInfoWG41::writeDeviceInfo(int subCmd)
{
    qDebug() << "[lumeo]::[devcontroller]::DeviceControllerGlobalInfoWG41:writeDeviceInfo " << subCmd;
    for (const DeviceBaseInfo &device : devDataList()) {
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

bool DeviceControllerGlobalInfoWG41::sendCommand(int subCmd, TampInfo *token)
{
    if (!isKnown(subCmd))
        return false;
    const DeviceBaseInfo &dev = token->m_devInfo;
    const QString port = dev.getCommPortName();
    const unsigned char id = static_cast<unsigned char>(dev.getConnectID());
    const Values v = valuesFor(dev);
    const StateModel::GlobalInfo &g = v.global;
    const QString &tag = m_writeTag;
    QByteArray data;

    switch (subCmd) {
    case G::GenLock:
        data.append(char(g.getIsEnableGenLock() ? 1 : 0));
        data.append(char(g.getSeletedSource()));
        writeOne(HXProtocolParser::Set_VideoControlSyncData(port, id, kTimeout, tag, data), token);
        return true;
    case G::TransitionEffect:
        DeviceControllerGlobalInfo::VideoControlEffectToBytes(
            g.workMode() != 0 ? g.getTakeEffect() : g.getChannelEffect(), &data);
        writeOne(HXProtocolParser::Set_VideoControlEffectData(port, id, 0, 0, kTimeout, tag, false, data), token);
        return true;
    case G::WorkMode:
        writeOne(HXProtocolParser::Set_VideoControlWorkModeData(port, id, kTimeout, tag, byte1(g.workMode())), token);
        return true;
    case G::TakeByRecord:
    case G::Take:
    case G::Cut: {
        const int type = subCmd == G::TakeByRecord ? int(g.getTakeCmdType()) : (subCmd == G::Take ? 0 : 2);
        writeOne(HXProtocolParser::Set_VideoControlTakeCmd(port, id, kTimeout, tag, byte1(type)), token);
        return true;
    }
    case G::SceneAutoSave:
        writeOne(HXProtocolParser::Set_SavaSencesData(port, id, 0, 0, kLongTimeout, tag, false, true), token);
        return true;
    case G::SaveScene: {
        PackageRequestWriteData *p = HXProtocolParser::Set_SavaSencesData(port, id, 0, 0, kLongTimeout, tag, false,
                                                                          false);
        if (!p)
            m_isSuccess = false;
        sendWriteRequest(p, token, &DeviceControllerGlobalInfoWG41::slot_saveCurrentSences, kWriteKind);
        return true;
    }
    case G::NewScene:
        writeOne(HXProtocolParser::Set_CreateNewSencesData(port, id, 0, 0, kLongTimeout, tag, false), token);
        return true;
    case G::ClearScene:
        if (book()->isProtocol2_0(dev)) {
            StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
            token->m_indexList = scenes->getClearPresetIdList();
            token->m_index = 0;
            token->m_subCmd = int(scenes->getESenceType());
            token->auxFlag = true;
            return sendStep(token);
        }
        writeOne(HXProtocolParser::Set_ClearCurrentSencesData(port, id, 0, 0, kLongTimeout, tag, false), token);
        return true;
    case G::LoadScene:
        qDebug() << "[lumeo]::[devcontroller]::DeviceControllerGlobalInfoWG41:setLoadingNumSencesFactory presetId "
                 << v.loadingScene;
        if (g.getIPvwPgmEditStatus() == PRESET_EDIT_PGM)
            writeOne(HXProtocolParser::Set_LoadingPGMEditSencesData(port, id, 0, 0, kLongTimeout, tag, false,
                                                                   v.loadingScene),
                     token);
        else
            writeOne(HXProtocolParser::Set_LoadingSencesData(port, id, 0, 0, kLongTimeout, tag, false,
                                                            v.loadingScene),
                     token);
        return true;
    case G::DeleteScene:
        writeOne(HXProtocolParser::Set_DeleteSencesData(
                     port, id, 0, 0, kLongTimeout, tag, false,
                     StateModel::ScenesDataModel::getInstance()->getDeleteScenesNo()),
                 token);
        return true;
    case G::SaveSceneAs:
        token->m_indexList = StateModel::ScenesDataModel::getInstance()->getSaveAsPresetIdList();
        token->m_index = 0;
        token->auxValue = int(g.getIPvwPgmEditStatus());
        token->auxFlag = false;
        return sendStep(token);
    case G::FactoryReset:
        writeOne(HXProtocolParser::Set_ReturnFactoryValuesData(port, id, 0, 0, kLongTimeout, tag, false), token);
        return true;
    case G::FactoryResetWithRecoverType:
    case G::FactoryResetKeepNetwork: {
        const int keepNetwork = subCmd == G::FactoryResetKeepNetwork ? 0x01 : 0x00;
        writeOne(HXProtocolParser::Set_ReturnFactoryValuesData(port, id, 0, 0, kLongTimeout, tag, false,
                                                               byte1(keepNetwork)),
                 token);
        return true;
    }
    case G::TestPattern:
        videoControlTestPatternToBytes(g.getTestModel().number, &data);
        writeOne(HXProtocolParser::Set_VideoControlTestPatternData(port, id, 0, 0, kLongTimeout, tag, false, data),
                 token);
        return true;
    case G::TestSpeed:
        writeOne(HXProtocolParser::Set_VideoControlTestSpeedData(port, id, 0, 0, kTimeout, tag, false,
                                                                 byte1(g.getTestSpeed())),
                 token);
        return true;
    case G::TestLight:
        writeOne(HXProtocolParser::Set_VideoControlTestLightData(port, id, 0, 0, kTimeout, tag, false,
                                                                 byte1(g.getTestLight())),
                 token);
        return true;
    case G::TestSpan:
        writeOne(HXProtocolParser::Set_VideoControlTestSpanData(port, id, 0, 0, kTimeout, tag, false,
                                                                byte1(g.getTestSpace())),
                 token);
        return true;
    case G::SwitchScene:
        writeOne(HXProtocolParser::Set_VideoControlSwitchScenesData(port, id, 0, 0, kLongTimeout, m_sceneSwitchTag,
                                                                    false, v.currentScene),
                 token);
        return true;
    case G::EffectTime:
        writeOne(HXProtocolParser::Set_VideoControlSpcingTimeData(port, id, 0, 0, kTimeout, tag, false,
                                                                  le16(hundredths(g.getChannelSwitchTime()))),
                 token);
        return true;
    case G::SolidifyScene:
        writeOne(HXProtocolParser::Set_VideoControlSolidifyScenesData(port, id, 0, 0, kTimeout, tag, false,
                                                                      byte1(v.currentScene)),
                 token);
        return true;
    case G::OsdSwitch:
        writeOne(HXProtocolParser::Set_VideoControlSwitchOSDData(port, id, 0, 0, kTimeout, tag, false,
                                                                 byte1(g.getIsOffOSD())),
                 token);
        return true;
    case G::TakeLevel:
        DeviceControllerGlobalInfo::VideoControlTakeLevelToBytes(g.getTakeLevel(), &data);
        writeOne(HXProtocolParser::Set_VideoControlTakeLevel(port, id, 0, 0, kTimeout, tag, false, data), token);
        return true;
    case G::Swap:
        writeOne(HXProtocolParser::Set_VideoControlSwapCmd(port, id, kTimeout, tag, byte1(g.getSwapCmdData())),
                 token);
        return true;
    case G::PgmPvwStatus:
        qDebug() << "setPgmPvwStatus value ==== " << g.getPgmpvwStatus();
        writeOne(HXProtocolParser::Set_VideoControlPgmPvwData(port, id, 0, 0, kTimeout, tag, false,
                                                              byte1(g.getPgmpvwStatus())),
                 token);
        return true;
    case G::EditTarget:
        writeOne(HXProtocolParser::Set_VideoControlPvwPgmEditStatus(port, id, 0, 0, kLongTimeout, tag, false,
                                                                    int(g.getIPvwPgmEditStatus())),
                 token);
        return true;
    case G::Dhcp:
        writeOne(HXProtocolParser::Set_DHCPsetValuesData(port, id, 0, 0, kTimeout, tag, false,
                                                         byte1(v.net.getIsDhcp() ? 0xA8 : 0x00)),
                 token);
        return true;
    case G::DrawFrame:
        data.append(char(g.getDrawFrameEnable() ? 0x01 : 0x00));
        data.append(char(g.getDrawFrameValue() & 0xFF));
        writeOne(HXProtocolParser::Set_DrawFrameSetValuesData(port, id, 0, 0, kTimeout, tag, false, data), token);
        return true;
    case G::SpliceStatusAndName:
        DeviceControllerGlobalInfo::videoControlDeviceSpliceToBytes(v.spliced ? 1 : 0, v.combineName, &data);
        writeOne(HXProtocolParser::Set_VideoControlDeviceSpliceStatusAndNameData(port, id, 0, 0, kTimeout, tag,
                                                                                 false, data),
                 token);
        return true;
    case G::OutputMapping:
        if (!outputMappingToBytes(g.getOutputMapSwitch(), g.getOutMapData(), &data))
            return false;
        writeOne(HXProtocolParser::Set_OutputMapSetValuesData(port, id, 0, 0, kTimeout, tag, false, data), token);
        return true;
    default:
        return false;
    }
}

bool DeviceControllerGlobalInfoWG41::sendStep(TampInfo *token)
{
    if (token->m_index < 0 || token->m_index >= token->m_indexList.size())
        return false;
    const DeviceBaseInfo &dev = token->m_devInfo;
    const QString port = dev.getCommPortName();
    const unsigned char id = static_cast<unsigned char>(dev.getConnectID());
    const int preset = token->m_indexList.at(token->m_index);
    if (token->auxFlag) {
        qDebug() << "[lumeo]::[devcontroller]::DeviceControllerGlobalInfoWG41:setClearSencesFactory2_0 " << preset;
        QByteArray data;
        data.append(char(token->m_subCmd & 0xFF));
        data.append(char(preset & 0xFF));
        writeOne(HXProtocolParser::Set_ClearSencesData(port, id, 0, 0, kLongTimeout, m_clearPresetTag, false, data),
                 token);
        return true;
    }
    qDebug() << "[lumeo]::[devcontroller]::DeviceControllerGlobalInfoWG41:setSaveAsNumSencesFactory presetId "
             << preset;
    if (token->auxValue == PRESET_EDIT_PGM)
        writeOne(HXProtocolParser::Set_SavePGMEditAsOtherSencesData(port, id, 0, 0, kLongTimeout, m_savePresetTag,
                                                                    false, preset),
                 token);
    else
        writeOne(HXProtocolParser::Set_SaveAsOtherSencesData(port, id, 0, 0, kLongTimeout, m_savePresetTag, false,
                                                             preset),
                 token);
    return true;
}

void DeviceControllerGlobalInfoWG41::slot_CompletedWritedata(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (!token) {
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    if (dropIfStale(token, e))
        return;
    const QString tag = e->getTag();
    if (!e->isPackageSuccess()) {
        m_isSuccess = false;
        on_appendResult(CommonType::SYSMDL_DATA_GLOBAL_INFO, false, CommonType::SYSMDL_OPERATE_WRITE,
                        &token->m_devInfo, nullptr, -1);
        releaseRequest(token, e);
        return;
    }
    if (book()->isProtocol2_0(token->m_devInfo)) {
        if (tag == m_clearPresetTag || tag == m_savePresetTag) {
            ++token->m_index;
            if (token->m_index < token->m_indexList.size()) {
                sendStep(token);
                HXProtocolParser::DeletcPackage(e);
                return;
            }
        }
        on_appendResult(CommonType::SYSMDL_DATA_GLOBAL_INFO, true, CommonType::SYSMDL_OPERATE_WRITE,
                        &token->m_devInfo, nullptr, -1);
    } else {
        on_appendResult(CommonType::SYSMDL_DATA_GLOBAL_INFO, true, CommonType::SYSMDL_OPERATE_WRITE,
                        &token->m_devInfo, e, 0);
    }
    releaseRequest(token, e);
}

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
    const DeviceBaseInfo &dev = token->m_devInfo;
    writeOne(HXProtocolParser::Set_SavaCurrentSencesData(dev.getCommPortName(),
                                                         static_cast<unsigned char>(dev.getConnectID()), 0, 0,
                                                         kLongTimeout, m_writeTag, false),
             token);
    HXProtocolParser::DeletcPackage(e);
}

void DeviceControllerGlobalInfoWG41::slot_setNetConfigDHCPset(void *, PackageBase *) {}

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

bool DeviceControllerGlobalInfoWG41::BytesToCommunication(StateModel::NetParamter *net, StateModel::GlobalInfo *info,
                                                          QByteArray b, int &sceneNo)
{
    info->setChannelEffect(s8(b, 1));
    info->setChannelSwitchTime(double(float(u16(b, 2)) / 100.0f));
    StateModel::TestPattern pattern;
    pattern.number = int(u8(b, 5));
    pattern.kind = 6;
    info->setTestModel(pattern);
    net->setIP(QHostAddress(quint32((u8(b, 6) << 24) | (u8(b, 8) << 16) | (u8(b, 10) << 8) | u8(b, 12))));
    net->setMask(QHostAddress(quint32((u8(b, 14) << 24) | (u8(b, 16) << 16) | (u8(b, 18) << 8) | u8(b, 20))));
    info->setIsOffOSD(s8(b, 31));
    sceneNo = s8(b, 32);
    info->setOutputMapSwitch(u8(b, 33) != 0);
    info->setOutMapData({int(u8(b, 34)), int(u8(b, 35)), int(u8(b, 36)), int(u8(b, 37))});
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
    if (control) {
        control->getGlobalInfo(info);
        control->getNetParamter(net);
    }
    int scene = 0;
    BytesToCommunication(&net, &info, block, scene);
    if (control) {
        control->setGlobalInfo(info);
        control->setNetParamter(net);
        control->setCurrentScenesNo(scene);
        control->setILoadingScenesNo(scene);
    }
    on_appendResult(CommonType::SYSMDL_DATA_GLOBAL_INFO, true, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo,
                    nullptr, -1);
    releaseRequest(token, e);
}
