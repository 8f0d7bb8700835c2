// Work mode, AUX, sync, play table, framing, mapping, HDR, 3D and presets of the settings page.
#include "tooldesksetwidget.h"

#include "playsettingsfile.h"
#include "tooldeskwait.h"
#include "tooldeskwidgetmanager.h"

#include <custommegbox.h>
#include <devicebookmodel.h>
#include <devicecapability.h>
#include <devicecontroldatamodel.h>
#include <dispatch/maincontroller.h>
#include <drawframe.h>
#include <iconfigure.h>
#include <outputmapping.h>
#include <presetfile/exportpresets.h>
#include <presetfile/importpresets.h>
#include <scenesdatamodel.h>
#include <sourcesys.h>
#include <systempages/playscene.h>
#include <systempages/workmodesetting.h>
#include <teleprompterframe.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSaveFile>

namespace Tooldesk {

using StateModel::DeviceBaseInfo;
using StateModel::DeviceBookModel;
using StateModel::DeviceControlDataModel;

namespace {
constexpr int AllSub = int(0xFFFFFFFF);
QString g_presetFolder;
} // namespace

// --- work mode -------------------------------------------------------------

void TooldeskSetWidget::slot_OnBtnModelExchangeClick(bool)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    if (!m_pWorkModeSetting) {
        m_pWorkModeSetting = new WorkModeSetting(TooldeskWidgetManager::getMainWindow(), tr("ModeSwitch"));
        connect(m_pWorkModeSetting, &WorkModeSetting::signal_WorkModeChanged, this,
                &TooldeskSetWidget::slot_CompleteWorkModeSet);
    }
    m_pWorkModeSetting->updateTranslateUI();
    m_pWorkModeSetting->updateBtnUI(m_EmWorkMode);
    m_pWorkModeSetting->setVisbleWindow(true);
}

void TooldeskSetWidget::slot_CompleteWorkModeSet(DeviceWorksModeType mode)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty() || int(mode) == m_EmWorkMode)
        return;
    const CommandMap map = changeGlobal(3, [mode](StateModel::GlobalInfo &g) { g.setWorkMode(mode); });
    m_bWaitWorkMode = true;
    writeAndWait(map, tr("Switch work mode,Please waite..."), CommonType::SYSMDL_DATA_GLOBAL_INFO,
                 CommonType::SYSMDL_OPERATE_WRITE, 10, [this, mode](bool ok) {
                     m_bWaitWorkMode = false;
                     if (!ok) {
                         reportFailure(tr("Swtich work mode fail!"));
                         return;
                     }
                     // Only a confirmed switch changes the page and the canvas.
                     reportStatus(14, true);
                     if (m_manager) {
                         m_manager->sendWorkModeSetting(int(mode));
                         m_manager->updateAllUI();
                     }
                 });
}

void TooldeskSetWidget::switchStateModelSwitchboard()
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    if (!data)
        return;
    StateModel::GlobalInfo global;
    data->getGlobalInfo(global);
    m_EmWorkMode = int(global.getWorkMode()) == 1 ? 1 : 0;
    if (m_manager)
        m_manager->sendOneControlOverWorkModeSetting(m_EmWorkMode);
}

// --- AUX -------------------------------------------------------------------

void TooldeskSetWidget::slot_OnBtnTeleprompter(bool)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    delete m_pTeleprompter;
    m_pTeleprompter = new TeleprompterFrame(TooldeskWidgetManager::getMainWindow(), tr("AUX"), 2, true);
    connect(m_pTeleprompter, &TeleprompterFrame::signal_OnTeleprompterValueToValue, this,
            &TooldeskSetWidget::slot_CompleteTeleprompter);
    m_pTeleprompter->show();
}

void TooldeskSetWidget::slot_CompleteTeleprompter(int sourceIndex, int auxIndex, bool on)
{
    CommandMap map;
    for (const DeviceBaseInfo &device : selectedDevices()) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!data)
            continue;
        qDebug() << "TooldeskSetWidget::slot_CompleteTeleprompter" << sourceIndex << auxIndex << on;
        map.insert(device, CommonType::ST_CmdType{CommonType::SYSMDL_DATA_PROMPTER, AllSub});
    }
    SYSTEM_CONTROL::MainController::getInstance()->write(map);
}

// --- sync ------------------------------------------------------------------

void TooldeskSetWidget::slot_OnBtnSynClick(bool)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    delete m_pSourceSys;
    m_pSourceSys = new SourceSys(TooldeskWidgetManager::getMainWindow(), tr("Sync mode"));
    StateModel::GlobalInfo global;
    if (StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first()))
        data->getGlobalInfo(global);
    DeviceCapability *capability = DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(devices.first());
    m_pSourceSys->setEInputSourceList(capability && capability->getIsSupportGenLock(), m_auxSourceInfos,
                                      m_bSyncSourceOptMosaic);
    m_pSourceSys->setCurrentSelectedValue(global.getIsEnableGenLock(), global.getSeletedSource(), global.getSyncOffset());
    connect(m_pSourceSys, &SourceSys::notify_SelectedChanged, this, &TooldeskSetWidget::slot_CompleteSourceSyncSet);
    m_pSourceSys->setVisbleWindow(true);
}

void TooldeskSetWidget::slot_CompleteSourceSyncSet(bool enable, int index, EInputSourceType type, int offset)
{
    const int code = int(type) * 16 + index;
    const CommandMap map = changeGlobal(1, [=](StateModel::GlobalInfo &g) {
        g.setIsEnableGenLock(enable);
        g.setSeletedSource(static_cast<signed char>(code));
        g.setSyncOffset(offset);
    });
    SYSTEM_CONTROL::MainController::getInstance()->write(map);
}

// --- play table ------------------------------------------------------------

void TooldeskSetWidget::slot_OnBtnPlayClick(bool)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    delete m_pPlayScene;
    m_pPlayScene = new PlayScene(TooldeskWidgetManager::getMainWindow(), tr("Play"));
    const DeviceBaseInfo device = devices.first();
    if (auto *scenes = StateModel::ScenesDataModel::getInstance()->getItemNormalPVWDeviceScenesMap(device)) {
        m_pPlayScene->initSceneTimeTable(scenes);
        QList<bool> available;
        for (auto it = scenes->cbegin(); it != scenes->cend(); ++it)
            available.append(it.value().getIsAvailable());
        m_pPlayScene->setScenesIsExit(available);
    }
    if (StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device)) {
        StateModel::TimeTableOfScenes table;
        data->getTimeTableOfScenes(table);
        m_pPlayScene->setPlayScenesTime(table);
        connect(m_pPlayScene, &PlayScene::signal_completeScenesTime, this, &TooldeskSetWidget::slot_CompletePlaySceneSet);
        connect(m_pPlayScene, &PlayScene::signal_readHardwareTime, this, &TooldeskSetWidget::slot_OnReadHWCurrentTime);
    }
}

void TooldeskSetWidget::slot_CompletePlaySceneSet(StateModel::TimeTableOfScenes table)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    const DeviceBaseInfo device = devices.first();
    if (StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device))
        data->setTimeTableOfScenes(table);
    if (!PlaySettingsFile::store(device.getDeviceName(), table)) {
        reportFailure(tr("Save the play time table fail!"));
        return;
    }
    emit signal_statusReported(QStringLiteral("playsettings.ini"), successColour());
}

void TooldeskSetWidget::slot_OnReadHWCurrentTime()
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    const DeviceBaseInfo device = devices.first();
    CommandMap map;
    map.insert(device, CommonType::ST_CmdType{CommonType::SYSMDL_DATA_PRESET_TIME_TABLE, AllSub});
    // The box and the table follow the device's answer, not the old cache.
    writeAndWait(map, QString(), CommonType::SYSMDL_DATA_PRESET_TIME_TABLE, CommonType::SYSMDL_OPERATE_READ, -1,
                 [this, device](bool ok) {
                     StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
                     if (!ok || !data) {
                         reportFailure(tr("Read Time fail!"));
                         return;
                     }
                     StateModel::TimeTableOfScenes table;
                     data->getTimeTableOfScenes(table);
                     if (m_pPlayScene)
                         m_pPlayScene->setPlayScenesTime(table);
                     CustomMegBox::informationMessageBox(TooldeskWidgetManager::getMainWindow(), tr("Tip"),
                                                         tr("Read Time Successfully!"), tr("Yes"));
                 },
                 true);
}

// --- draw frame, mapping, HDR, 3D ------------------------------------------

void TooldeskSetWidget::slot_OnBtnDrawframe(bool)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    delete m_pDrawFrame;
    m_pDrawFrame = new DrawFrame(TooldeskWidgetManager::getMainWindow(), tr("Drawframe"));
    StateModel::GlobalInfo global;
    if (StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first()))
        data->getGlobalInfo(global);
    m_pDrawFrame->setFirstValue(global.getDrawFrameEnable(), global.getDrawFrameValue());
    connect(m_pDrawFrame, &DrawFrame::signal_drawFrameSend, this, &TooldeskSetWidget::slot_CompleteDrawFrameSet);
    m_pDrawFrame->show();
}

void TooldeskSetWidget::slot_CompleteDrawFrameSet(bool bIsEnable, int iIndex)
{
    const CommandMap map = changeGlobal(35, [=](StateModel::GlobalInfo &g) {
        g.setDrawFrameEnable(bIsEnable);
        g.setDrawFrameValue(iIndex);
    });
    SYSTEM_CONTROL::MainController::getInstance()->write(map);
}

void TooldeskSetWidget::slot_OnBtnOutPutMapping(bool)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    delete m_pOutputMapping;
    const DeviceBaseInfo first = devices.first();
    const OutMappingType type = DeviceBookModel::getInstance()->isDeviceWG5(first) ? OUT_MAPPING_THREE : OUT_MAPPING_TWO;
    StateModel::GlobalInfo global;
    StateModel::OutputMosaicInfo mosaic;
    if (StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(first)) {
        data->getGlobalInfo(global);
        data->getOutputMosaicInfo(mosaic);
    }
    m_pOutputMapping = new OutputMapping(TooldeskWidgetManager::getMainWindow(), tr("OutPutMap"), type,
                                         qMax(1, mosaic.getRow() * mosaic.getColumn()));
    m_pOutputMapping->setReadBackData(global.getOutputMapSwitch(), global.getOutMapData());
    connect(m_pOutputMapping, &OutputMapping::signal_OnSendMappingValue, this,
            &TooldeskSetWidget::slot_CompleteOutputMappingSet);
    m_pOutputMapping->show();
}

void TooldeskSetWidget::slot_CompleteOutputMappingSet(bool on, QList<int> mapping)
{
    const CommandMap map = changeGlobal(37, [=](StateModel::GlobalInfo &g) {
        g.setOutputMapSwitch(on);
        g.setOutMapData(mapping);
    });
    SYSTEM_CONTROL::MainController::getInstance()->write(map);
}

void TooldeskSetWidget::slot_OnBtnhdr(bool)
{
    // The HDR dialogs come with the input pages; their results arrive at the two slots below.
    qDebug() << "TooldeskSetWidget::slot_OnBtnhdr";
}

void TooldeskSetWidget::slot_CompleteHDRsettingSet(bool on, int, int, int lowValue, int hifhtLight)
{
    CommandMap map;
    for (const DeviceBaseInfo &device : selectedDevices()) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!data)
            continue;
        data->setIsHDRswitch(on);
        data->setLowgrayAdjustmentValue(lowValue);
        data->setHighLightAdjustValue(hifhtLight);
        map.insert(device, CommonType::ST_CmdType{CommonType::SYSMDL_DATA_HDR, AllSub});
    }
    SYSTEM_CONTROL::MainController::getInstance()->write(map);
}

void TooldeskSetWidget::slot_CompleteNewHDRsettingSet(StateModel::hdrInfo info)
{
    CommandMap map;
    for (const DeviceBaseInfo &device : selectedDevices()) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!data)
            continue;
        data->setHdrInfo(info);
        map.insert(device, CommonType::ST_CmdType{CommonType::SYSMDL_DATA_HDR, AllSub});
    }
    SYSTEM_CONTROL::MainController::getInstance()->write(map);
}

void TooldeskSetWidget::slot_OnBtn3D(bool)
{
    // The 3D dialog comes with the input pages.
    qDebug() << "TooldeskSetWidget::slot_OnBtn3D";
}

// --- presets ---------------------------------------------------------------

namespace {
QString presetFolder(QWidget *parent, const QString &caption)
{
    if (!g_presetFolder.isEmpty())
        return g_presetFolder;
    return QFileDialog::getExistingDirectory(parent, caption, QString(), QFileDialog::ShowDirsOnly);
}
} // namespace

void TooldeskSetWidget::slot_OnBtnPresetOut(bool)
{
    if (selectedDevices().isEmpty())
        return;
    const QString folder = presetFolder(this, tr("Export File"));
    if (folder.isEmpty())
        return;
    const QMap<int, QByteArray> containers = ExportPresets::getInstance()->get_Default_ScenceData();
    bool ok = !containers.isEmpty();
    for (auto it = containers.cbegin(); it != containers.cend(); ++it) {
        QSaveFile file(QDir(folder).filePath(QString::number(it.key() + 1) + QStringLiteral(".scn")));
        ok = file.open(QIODevice::WriteOnly) && file.write(it.value()) == it.value().size() && file.commit() && ok;
    }
    if (!ok)
        reportFailure(tr("Export preset fail!"));
}

void TooldeskSetWidget::slot_OnBtnPresetIn(bool)
{
    if (selectedDevices().isEmpty())
        return;
    const QString folder = presetFolder(this, tr("Import File"));
    if (folder.isEmpty())
        return;
    QMap<int, QByteArray> containers;
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.scn")}, QDir::Files);
    for (const QString &name : names) {
        bool number = false;
        const int n = name.chopped(4).toInt(&number);
        if (!number || n < 1 || n > 256)
            continue;
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::ReadOnly) || file.size() > 16 * 1024 * 1024)
            continue;
        containers.insert(n - 1, file.readAll());
    }
    if (containers.isEmpty() || !ImportPresets::getInstance()->release_Default_ScenceData(containers))
        reportFailure(tr("Import preset fail!"));
}

void TooldeskSetWidget::slot_OnBtnPresetNew(bool)
{
    if (m_manager)
        m_manager->sendShowPresetDialog();
}

} // namespace Tooldesk

namespace Tooldesk {
void TooldeskSetWidget::setPresetFolderForTests(const QString &folder)
{
    g_presetFolder = folder;
}
} // namespace Tooldesk
