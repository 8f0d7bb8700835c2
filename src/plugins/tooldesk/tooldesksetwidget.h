#pragma once

#include "tooldesk_global.h"
#include "tooldesktablepageinterface.h"

#include <commandkeys.h>
#include <drawframe.h>
#include <hdrsetting.h>
#include <t3dsetting.h>
#include <edidata.h>
#include <globalinfo.h>
#include <outputmapping.h>
#include <sourcesys.h>
#include <systempages/playscene.h>
#include <systempages/workmodesetting.h>
#include <auxwidget.h>
#include <teleprompterframe.h>
#include <hdrinfo.h>
#include <inputinfo.h>
#include <inputsourcetype.h>
#include <resultmodel.h>
#include <mvrdatainfo.h>
#include <outputmosaicinfo.h>
#include <statemodeltypes.h>
#include <t3dinfo.h>

#include "tooldeskinputwiget.h"
#include "tooldeskoutputwidget.h"
#include "tooldeskwait.h"

#include <QMap>
#include <QRect>
#include <QPointer>
#include <QStringList>

#include <functional>

namespace StateModel {
class DeviceControlData;
class DeviceScenesData;
}

class CToolDeskSetButton;
class Dialog_Processing;
class CustomToolButton;
class QHBoxLayout;
class QLabel;
class QPushButton;
class RadioButtonEx;
class SuspensionBoxComponent;
class SwitchingSpeedFrame;

namespace Tooldesk {

class TooldeskInputWiget;
class TooldeskOutputWidget;
class TooldeskWidgetManager;

// The "Setting" page of the tool strip: one row of tool buttons and floating boxes whose
// settings go to every device of the navigation's selection. Each setting changes the
// cached records first, then hands one device→command map to the main controller; settings
// that wait for the devices connect their completion only after the write was accepted and
// give up after a bounded time. Owned by the strip; GUI thread only.
class TOOLDESK_EXPORT TooldeskSetWidget : public TooldeskTablePageInterface
{
    Q_OBJECT
public:
    using CommandMap = QMap<StateModel::DeviceBaseInfo, CommonType::ST_CmdType>;

    // The eight splicing layouts, in button order.
    struct Layout
    {
        const char *item;
        int rows;
        int columns;
        const char *styleKey; // the button's style property
    };
    static const Layout Layouts[8];
    static int layoutControlNumber(int rows, int columns) { return rows * 65536 + columns; }

    // Colours of the status line.
    static QColor successColour() { return QColor(34, 134, 13); }
    static QColor failureColour() { return QColor(255, 0, 0); }

    explicit TooldeskSetWidget(TooldeskWidgetManager *manager);
    ~TooldeskSetWidget() override;

    void initControls() override;
    QString getWigetName() override;
    void reTranslateUI() override;
    void updateControlsVisible() override;

    void updateAllUI(DeviceWorksModeType workMode, int speed, int rows, int columns, int effect);
    void updateSpiling(int rows, int columns);
    void updateEffect(int effect);
    void updateSpeed(int hundredths);
    void updateBlackSpeed(int hundredths);
    void updateEffectControlsLangue();
    QStringList translatedEffectNames() const;

    void initLayoutControls(int, SuspensionBoxComponent *box);
    // Appends a button for each of the eight layouts that `items` names.
    void layoutOutScreen(const QStringList &items);
    int getLayoutIndex(int rows, int columns) const;
    void setLayoutData(int rows, int columns, int controlNumber, bool ask);
    void initEffectControls(SuspensionBoxComponent *box);

    void enableOneControlOverSetWidget(bool enable);
    void enableSwitchSourceEffect(bool enable);
    void enableSyncSourceOPTMosic(bool optMosaic);
    void showOneControlOverSetWidget();
    void switchStateModelSwitchboard();

    bool isByPass() const;
    static bool isOnlineDevice(const StateModel::DeviceBaseInfo &device);
    // Whether a real device is no longer listed by the device manager (it dropped out): it
    // is written nothing and its record keeps what the device last held.
    static bool isGone(const StateModel::DeviceBaseInfo &device);
    // The devices of `devices` the device manager still lists; the others go to `gone`.
    static QList<StateModel::DeviceBaseInfo> listedOf(const QList<StateModel::DeviceBaseInfo> &devices,
                                                     QList<StateModel::DeviceBaseInfo> &gone);
    bool isSpecileDeviceForWordMode() const;
    static QList<StateModel::DeviceBaseInfo> selectedDevices();
    // Output rectangles are equal when their sizes are, index by index.
    static bool isSameData(const QList<StateModel::OutputInfo> &a, const QList<StateModel::OutputInfo> &b);
    // -1 nothing, 0 resolution, 1 rectangles, 2 both, 3 output model.
    static int outputChangeKind(const StateModel::OutputMosaicInfo &current, const StateModel::OutputMosaicInfo &next,
                                int deviceOutputModel);
    int outputChangeKind() const { return m_nOutputChangeKind; }
    // MaxCLL for the new HDR settings: of the input that the first open HDMI 2.0 window of the
    // device's preview scene shows; 0 without one.
    static int hdrInputMaxCll(const StateModel::DeviceBaseInfo &device);
    // Inputs a device may take its sync from, in input order.
    static QList<StateModel::InputInfo> syncCandidates(const StateModel::DeviceBaseInfo &device,
                                                       const StateModel::DeviceBaseInfo &first, bool log);
    // Per candidate 1 with a signal, 0 without; merged over the devices by a logical and.
    static void getDevSignalListIsHaveSignal(const QList<StateModel::DeviceBaseInfo> &devices, QList<int> &out);

    // What tests and the screenshot look at.
    int workMode() const { return m_EmWorkMode; }
    double switchTime() const { return m_dSwitchTime; }
    double blackTime() const { return m_dBlackTime; }
    QPushButton *toolButton(const QString &text) const { return m_hosts.value(text); }
    QList<QWidget *> layoutButtons() const { return m_layoutButtons; }
    QList<QWidget *> effectButtons() const { return m_effectButtons; }
    // Position of the first effect button of that effect number, 0 when there is none.
    int getEffectIndex(int effect) const;
    SuspensionBoxComponent *layoutBox() const { return m_pLayoutBox; }
    SuspensionBoxComponent *effectBox() const { return m_pEffectBox; }
    SuspensionBoxComponent *speedBox() const { return m_pSpeedBox; }
    SuspensionBoxComponent *blackSpeedBox() const { return m_pBlackSpeedBox; }
    // The row's dividing lines in row order: after "Input", after "Output", before and after
    // "Play", after "PresetOut".
    QList<QLabel *> dividingLines() const { return m_lines; }
    QList<RadioButtonEx *> speedRadios() const { return m_speedRadios; }
    QList<RadioButtonEx *> blackSpeedRadios() const { return m_blackSpeedRadios; }
    TooldeskInputWiget *inputWidget() const { return m_pInputWidget; }
    TooldeskOutputWidget *outputWidget() const { return m_pOutputWidget; }
    // Called on every new selection in the device tree: an open input or output dialog shows
    // the devices now selected, read from their records anew, or closes when none is.
    void followSelection();
    // Called on every new selection too: selected devices whose last read stopped are read
    // again (once the click has been handled), and the outcome is told.
    void readAgainIfUnread();
    // The selected devices whose last read stopped before its end.
    static QList<StateModel::DeviceBaseInfo> unreadOf(const QList<StateModel::DeviceBaseInfo> &devices);
    PlayScene *playScene() const { return m_pPlayScene; }
    WorkModeSetting *workModeSetting() const { return m_pWorkModeSetting; }
    SourceSys *sourceSys() const { return m_pSourceSys; }
    TeleprompterFrame *teleprompter() const { return m_pTeleprompter; }
    auxWidget *auxDialog() const { return m_pAuxWidget; }
    DrawFrame *drawFrame() const { return m_pDrawFrame; }
    OutputMapping *outputMapping() const { return m_pOutputMapping; }
    HDRsetting *hdrSetting() const { return m_pHdrSetting; }
    t3DSetting *threeDSetting() const { return m_p3DSetting; }
    Dialog_Processing *switchProcessing() const;

    // The header and block checks of a 256-byte EDID buffer read from a file.
    bool ResT_verify_EDID(unsigned char *p);

    // Test seam: the folder the preset export and import use (empty: ask the operator).
    static void setPresetFolderForTests(const QString &folder);
    static void setExportFolderForTests(const QString &folder);

signals:
    void signal_edidFileAviable(bool available);
    // Every status report of the page (also shown in the main window's status line).
    void signal_statusReported(QString text, QColor colour);
    // The loading capacity refused 3D: the 3D dialog shows it switched off again.
    void signal_3DRefused();

public slots:
    void slot_setPgmStatus(int);
    void slot_updateData(int);
    void slot_ChangeCutMaxPoint();
    void slot_setIpData(QStringList list);

    // Layouts, effects, durations.
    void slot_OnBtnLayoutSelChanged(int controlNumber);
    void slot_OnOutputModel(int model);
    void slot_OnBtnEffectClicked(int effect);
    // The effect of the effect button that sent the click. Not connected to the buttons:
    // the box already passes each of their clicks to slot_OnBtnEffectClicked.
    void slot_OnBtnEffectClick(bool);
    void slot_TakeComdChanged(int command);
    void slot_OnRedioClick();
    void slot_OnSpeedChanged(int ms);
    void slot_OnBlackRedioClick();
    void slot_OnBlackSpeedChanged(int ms);
    // A duration pop-up being shown takes the current duration.
    void slot_OnSetSpeedCurrentValue(bool shown);
    void slot_OnSetBlackSpeedCurrentValue(bool shown);
    // Not connected: the network settings have no button on this page.
    void slot_OnBtnNetSettingClick(bool);

    // Inputs.
    void slot_OnBtnInputResolutionClick(bool);
    void slot_CompleteInputResolution();
    void slot_CompleteInputZW38Resolution();
    // Completions of the two resolution writes; `outcome` counts every written device.
    void slot_CompleteInputResult(const Tooldesk::WaitOutcome &outcome);
    void slot_CompleteInputZW38Result(const Tooldesk::WaitOutcome &outcome);
    void syncInputSourceResolutionData();
    void slot_CompleteReadInputSourceResult(const Tooldesk::WaitOutcome &outcome);
    // Writes the input combination of `devices` (each its own), in one batch; one whose
    // inputs were never read is sent nothing and named.
    void slot_input_setzw38();
    // Completion of the combination write (`operationType` 1), which reads `devices` back
    // and names `unread`, and of that read (0), which reloads the open dialog.
    void slot_CompleteInputSourceCombineResult(const Tooldesk::WaitOutcome &outcome, int operationType,
                                               const QList<StateModel::DeviceBaseInfo> &devices = {},
                                               const QList<StateModel::DeviceBaseInfo> &unread = {});
    void slot_OnInputSourceChanged(bool success, QList<StateModel::st_ResultData> results);
    void slot_autoSyncModelData_Changed(int dataType, int subType);
    void slot_OnInputHDCPChange(StateModel::InputInfo info);
    void slot_OnInputHDRChange(StateModel::InputInfo info);
    void slot_OnInputAudioChange(StateModel::InputInfo info);
    void slot_ImageQualityParamChanged(StateModel::ImageQualityAdjustment adjustment, bool limitedOnly);
    void slot_CompleteQualityResult(const Tooldesk::WaitOutcome &outcome);
    void slot_CompleteInputBackup(StateModel::InputSourceBackupInfo info);

    // EDID.
    void slot_edidResetBtnClicked();
    void slot_edidImportBtnClicked();
    void slot_edidExportBtnClicked();
    void slot_outputEdidExport();
    // Completion of the EDID operations and of the output apply, told apart by the awaited
    // result: (14, 22) reset, (14, 21) import, (14, 20) input export, (20, 19) output
    // export; (20, any other) the output apply's last write, (19, 3) its screen structure.
    void slot_CompleteOutputResult(const Tooldesk::WaitOutcome &outcome, int dataType, int notifyType);

    // Outputs.
    void slot_OnBtnOutputResolutionClick(bool);
    void slot_outputModelApply(int model);
    void slot_CompleteOutputSet(StateModel::OutputMosaicInfo next);
    void slot_OnApplySendTimingSettings(StateModel::OutputTimingData timing);
    void slot_sendTimingOutPut(StateModel::EveryTimingData entry);
    // The interface page was applied without a record of the device's outputs.
    void slot_outputInterfaceNotRead();
    void solt_SetOutputImgQuality(StateModel::ImageQualityAdjustment adjustment);
    void slot_CompleteAOIDataSet(bool enable, QRect rect);
    void slot_CompleteAOIResult(const Tooldesk::WaitOutcome &outcome);
    void slot_sendOutputAudioSelect(int value);
    void slot_sendOutputAudioVolume(int value);

    // Work mode.
    void slot_OnBtnModelExchangeClick(bool);
    void slot_CompleteWorkModeSet(int mode);

    // AUX, sync, play table, framing, mapping, HDR, 3D.
    void slot_OnBtnTeleprompter(bool);
    void slot_CompleteTeleprompter(int sourceIndex, int auxIndex, bool on);
    void slot_CompleteFollowScene(QList<bool> flags);
    void slot_CompleteAuxDataInfo(QList<StateModel::TeleprompterInfo> list);
    void slot_CompleteFollowScreenBlack(QList<bool> flags);
    void slot_OnBtnSynClick(bool);
    void slot_CompleteSourceSyncSet(bool enable, int index, EInputSourceType type, int offset);
    void slot_OnBtnPlayClick(bool);
    void slot_CompletePlaySceneSet(StateModel::TimeTableOfScenes table);
    void slot_OnReadHWCurrentTime();
    void slot_OnBtnDrawframe(bool);
    void slot_CompleteDrawFrameSet(bool bIsEnable, int iIndex);
    void slot_OnBtnOutPutMapping(bool);
    void slot_CompleteOutputMappingSet(bool on, QList<int> mapping);
    void slot_OnBtnhdr(bool);
    void slot_CompleteHDRsettingSet(bool on, int, int, int lowValue, int hifhtLight);
    void slot_CompleteNewHDRsettingSet(StateModel::hdrInfo info);
    void slot_OnBtn3D(bool);
    void slot_Complete3DsettingSet(StateModel::t3DInfo info, int type);

    // Presets.
    void slot_OnBtnPresetOut(bool);
    void slot_OnBtnPresetIn(bool);
    void slot_OnBtnPresetNew(bool);

private:
    // True while the selection is the devices a dialog was filled from; otherwise says that
    // nothing was written and shows the dialog anew for the selection.
    bool showsSelection(const QList<StateModel::DeviceBaseInfo> &shown);
    // The open input dialog filled again from the records, on the tab it shows.
    void showInputsAgain();
    // Both dialogs, where open on the selection, filled again (after a read, in a new language).
    void showDialogsAgain();
    // Over a dialog's pages: which of `devices` were not read, or nothing when all were.
    void noteUnread(TooldeskTabDialog *dialog, const QList<StateModel::DeviceBaseInfo> &devices);
    // Tells the one device which scene copy (PVW or PGM) is being edited; its result is not awaited.
    void sendPresetEditStatusToHW(StateModel::DeviceBaseInfo &device);
    // The scene data a device's presets are edited in.
    StateModel::DeviceScenesData *getCurrentPresetData(CommonType::em_DEVICEMODEL model,
                                                       StateModel::DeviceBaseInfo &device);
    // Input and output dialog pages
    // The input-resolution page of the input dialog; the DVI page family has its own.
    void initInputResData(TooldeskInputWiget *dialog);
    void initOutputResData(TooldeskOutputWidget *dialog);
    void initAOIData(TooldeskOutputWidget *dialog);
    void initOutputImageQulityData(TooldeskOutputWidget *dialog);
    void initOutputInterface(TooldeskOutputWidget *dialog);
    void initOutputAudio(TooldeskOutputWidget *dialog);
    void initInputImageQualityData(TooldeskInputWiget *dialog, bool remove);
    // Per input of the Quality tab: 1 when every selected device has its signal.
    void getDevImageQualitySignalListIsHaveSignal(QList<int> &hasSignal) const;
    // Before a take on an older device: switch its OSD on when the program shows OSD, logo
    // or background layers. Nothing is written here.
    void checkNeedOpenOsdLogoBkgSwitch(StateModel::DeviceBaseInfo &device);
    void refreshAfterWG41Restart(const StateModel::DeviceBaseInfo &device, const QString &progress);
    void initInputBackupData(TooldeskInputWiget *dialog, bool remove);
    void initInputAdvanced(TooldeskInputWiget *dialog, bool remove);
    QPushButton *addToolButton(const QString &text, const char *styleKey, void (TooldeskSetWidget::*slot)(bool),
                               bool shown);
    QLabel *addLine(bool shown);
    // The duration boards of the two duration boxes, with their radio choices.
    void initSpeedBoardControl(SuspensionBoxComponent *box);
    void initBlackSpeedBoardControl(SuspensionBoxComponent *box);
    QWidget *makeSpeedBoard(SuspensionBoxComponent *box, QList<RadioButtonEx *> &radios, bool black);
    // The duration box's pop-up frame, made when the box first opens it.
    SwitchingSpeedFrame *makeSpeedFrame(bool black);
    void setToolText(const QString &key, const QString &text);
    void setHostVisible(const QString &key, bool visible);
    void setHostEnabled(const QString &key, bool enabled);
    bool hostVisible(const QString &key) const;

    // Changes the cached data of each selected device that has any and maps it to (type, sub).
    CommandMap changeEach(int type, int sub,
                          const std::function<void(const StateModel::DeviceBaseInfo &, StateModel::DeviceControlData &)> &change);
    // Changes each selected device's global record and maps it to (10, sub).
    CommandMap changeGlobal(CommandKeys::GlobalInfo::Sub sub,
                            const std::function<void(StateModel::GlobalInfo &)> &change);
    // Changes each selected device's output resolution record (in its preview mosaic).
    CommandMap changeOutputResolution(int type, const std::function<void(StateModel::OutputPropertyData &)> &change);
    // Writes the timing of `map`'s devices; `unread` are the selected devices left out
    // because their records were never read, named in the failure.
    void writeOutputTiming(const CommandMap &map, const QList<StateModel::DeviceBaseInfo> &unread = {});
    using WaitDone = std::function<void(const WaitOutcome &outcome)>;
    // Writes, and when accepted shows the progress and waits for `dataType`; `done` gets the
    // outcome (not ok also on time-out), after the progress has been closed.
    bool writeAndWait(const CommandMap &map, const QString &progressText, int dataType, int operationType,
                      int notifyType, WaitDone done, bool read = false);
    bool writeAndWaitFor(const CommandMap &map, const QString &progressText, ResultWaiter::Match match,
                         WaitDone done, bool read = false);
    // Writes `map` and shows `failure` naming every device that did not take it: those of
    // the map that failed, the ones offline now and `left` (selected devices it was not
    // sent to). Virtual devices keep the change unsent. `okIndex`/`failIndex`, when given,
    // are the status messages of the outcome.
    void writeReporting(CommandMap map, QList<StateModel::DeviceBaseInfo> left, int dataType, const QString &failure,
                        int okIndex = -1, int failIndex = -1);
    // writeReporting() with the outcome (also naming `left` and the devices gone offline)
    // handed to `done` instead of shown.
    void writeReportingTo(CommandMap map, QList<StateModel::DeviceBaseInfo> left, int dataType, WaitDone done);
    // writeReporting() of `map`, naming the selected devices it leaves out.
    void writeToEach(int dataType, const CommandMap &map, const QString &failure);
    // Per device, what puts its record back as it was before the write's change.
    using Undo = QMap<StateModel::DeviceBaseInfo, std::function<void()>>;
    // writeToEach(), and each device that did not take the write gets its record back by
    // `undo`; `undone` then runs (the page shows what the first device holds again).
    void writeOrUndo(int dataType, const CommandMap &map, const QString &failure, const Undo &undo,
                     const std::function<void()> &undone = {});
    // changeGlobal() that keeps in `undo` how each device's record was: `restore` copies the
    // fields `change` touches from the old record into the current one.
    CommandMap changeGlobalUndoable(CommandKeys::GlobalInfo::Sub sub, const std::function<void(StateModel::GlobalInfo &)> &change,
                                    const std::function<void(const StateModel::GlobalInfo &, StateModel::GlobalInfo &)> &restore,
                                    Undo &undo);
    // Writes the page's transition (or, with `black`, fade-to-black) time to every device.
    void writeSpeed(bool black);
    void reportStatus(int index, bool success);
    void reportFailure(const QString &text);
    // `failure` naming `gone` (devices left out because they dropped out); nothing when none.
    void reportGone(const QList<StateModel::DeviceBaseInfo> &gone, const QString &failure);
    // setLayoutData() on `devices` only; the records of the others stay as they are.
    void applyLayout(const QList<StateModel::DeviceBaseInfo> &devices, int rows, int columns, int controlNumber,
                     bool ask);
    // slot_OnOutputModel() for `devices`, the ones that took the model.
    void takeOutputModel(int model, const QList<StateModel::DeviceBaseInfo> &devices);
    void reportSuccess(const QString &text);
    // The first device's input names and qualities as the Quality tab lists them; false
    // when a selected device has no data.
    bool inputQualityLists(QList<QString> &names, QList<StateModel::ImageQualityAdjustment> &adjustments) const;
    // False, with `noData` logged when the first device has no data, when the handler stops.
    bool edidStart(const char *noData, StateModel::DeviceBaseInfo &first);
    void applyInputResolution(bool dviPage);
    void finishInputResolution(const WaitOutcome &outcome, bool dviPage);
    void changeInputs(const char *handler, const StateModel::InputInfo &changedInput,
                      const std::function<bool(StateModel::InputInfo &)> &change, bool firstMatchOnly = false);
    void applyOutputModel(int model);
    // The AUX button's dialog; with true, only refills the open frame of the older scheme.
    void showAuxDialog(bool refreshOpen);
    void initAuxSourceData(const QList<StateModel::InputPropertyData> &inputs);
    struct ChainStep
    {
        CommandMap map;
        int dataType;
        int notifyType;
        // Told the devices that did not take this step (refused, or could not be sent to).
        std::function<void(const QList<StateModel::DeviceBaseInfo> &)> refused = {};
    };
    // Writes the steps one after the other.
    // A device that fails a step is left out of the later ones; `done` gets them all.
    void runChain(QList<ChainStep> steps, const QString &progress, WaitDone done,
                  QList<StateModel::DeviceBaseInfo> failed = {});
    // The note that the outputs of `unread` were not read and nothing was sent to them.
    static QString outputsNotRead(const QList<StateModel::DeviceBaseInfo> &unread);
    // The same for their inputs.
    static QString inputsNotRead(const QList<StateModel::DeviceBaseInfo> &unread);
    void applyDeviceMode(int mode);
    void updateUIWhenSwitchMode(int mode);
    void showSwitchProgress(bool shown);
    void showNotSynchronizedBox(bool reconnect);

    TooldeskWidgetManager *m_manager = nullptr;
    QHBoxLayout *m_hLayTopMenu = nullptr;
    QMap<QString, QPushButton *> m_hosts;
    QMap<QString, CustomToolButton *> m_inner;
    QList<QLabel *> m_lines;
    SuspensionBoxComponent *m_pLayoutBox = nullptr;
    SuspensionBoxComponent *m_pEffectBox = nullptr;
    SuspensionBoxComponent *m_pSpeedBox = nullptr;
    SuspensionBoxComponent *m_pBlackSpeedBox = nullptr;
    QWidget *m_pSpeedBoard = nullptr;
    QWidget *m_pBlackSpeedBoard = nullptr;
    QList<RadioButtonEx *> m_speedRadios;
    QList<RadioButtonEx *> m_blackSpeedRadios;
    // Made by makeSpeedFrame and shown in the boxes' pop-ups; deleted with the page.
    SwitchingSpeedFrame *m_pSpeedFrame = nullptr;
    SwitchingSpeedFrame *m_pBlackSpeedFrame = nullptr;
    // The transition frame's page step as the device asks it, 0 before any device did.
    int m_nSpeedPageStep = 0;
    // The FTB frame takes tenths from 0 once a device offered FTB durations.
    bool m_bBlackSpeedSteps = false;
    QList<QWidget *> m_effectButtons;
    QList<QWidget *> m_layoutButtons;
    int m_EmWorkMode = 0;
    int m_nRequestedWorkMode = 0;
    int m_nOutputChangeKind = -1;
    int m_nOutputModel = 0;
    QStringList m_inputEffectList;
    QStringList m_takeEffectList;
    double m_dSwitchTime = 0.5;
    double m_dBlackTime = 1.0;
    QPointer<TooldeskInputWiget> m_pInputWidget;
    QPointer<TooldeskOutputWidget> m_pOutputWidget;
    // The devices each dialog was filled from; its edits are theirs only.
    QList<StateModel::DeviceBaseInfo> m_inputShownFor;
    QList<StateModel::DeviceBaseInfo> m_outputShownFor;
    bool m_bReadingUnread = false;
    QPointer<PlayScene> m_pPlayScene;
    QPointer<WorkModeSetting> m_pWorkModeSetting;
    QPointer<SourceSys> m_pSourceSys;
    QPointer<TeleprompterFrame> m_pTeleprompter;
    QPointer<DrawFrame> m_pDrawFrame;
    QPointer<OutputMapping> m_pOutputMapping;
    QPointer<HDRsetting> m_pHdrSetting;
    QPointer<t3DSetting> m_p3DSetting;
    QStringList m_auxSourceNames;
    QStringList m_auxWidgetSourceNames;
    QList<int> m_auxSourceSignal;
    // The inputs in use, after Close, PVW and PGM on a BY5.
    QList<StateModel::InputInfo> m_auxSourceInfos;
    // What each item of the older frame's first two AUX lists stands for, item by item.
    QList<StateModel::InputInfo> m_auxFrameSources;
    QList<StateModel::InputInfo> m_auxWidgetSourceInfos;
    QList<StateModel::InputInfo> m_auxExternalInfos;
    QList<StateModel::InputInfo> m_auxWidgetExternalInfos;
    QList<bool> m_followSceneFlags;
    QList<StateModel::TeleprompterInfo> m_auxShown; // what the open AUX dialog shows, the first device's
    QList<bool> m_followBlackFlags;
    QPointer<auxWidget> m_pAuxWidget;
    bool m_bEffectEnabledByMode = true;
    bool m_bSwitchSourceEffect = true;
    bool m_bSyncSourceOptMosaic = true;
    bool m_bWaitWorkMode = true;
    // The latest writeOrUndo() per data type; an older one still waiting says nothing.
    QMap<int, int> m_undoTurns;
    // The progress of a work-mode or device-mode switch; made on first use, kept.
    QPointer<Dialog_Processing> m_pSwitchProcessing;
};

} // namespace Tooldesk
