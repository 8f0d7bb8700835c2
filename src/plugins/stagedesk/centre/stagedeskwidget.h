#pragma once

#include "osdchanged.h"

#include "stagedesk_global.h"
#include "windowwrite.h"

#include <clanguagetranslateframe.h>
#include <clanguagetranslatewidget.h>
#include <inputinfo.h>
#include <resultmodel.h>

#include <QList>
#include <QIcon>
#include <QPointer>
#include <QStringList>

#include <memory>

struct HeldScene;

class CenterToolWidget;
class CheckBoxEx;
class CommonFuncDef;
class ContainerWidget;
class CToolDeskSetButton;
class Dialog_Processing;
class DoubleSpinBoxEx;
class PopUpWindow;
class ProgramPlugin;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class ShapeWidgetContent;
class presetDialog;
class takeLevelSlider;
struct NavigationTreeStatusChanged;
struct ToolToStageDeskMsg;

// The bar above the tool bar that reports changed hardware: a click asks to reconnect,
// its close button only closes it.
class STAGEDESK_EXPORT HWChangedWarnWidget : public CLanguageTranslateFrame
{
    Q_OBJECT
public:
    explicit HWChangedWarnWidget(QWidget *parent = nullptr);
    void reTranslateUI() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    QToolButton *closeButton() const { return m_closeButton; }
    QLabel *textLabel() const { return m_textLabel; }

signals:
    void signal_connectDevices(bool bColsed);

public slots:
    void slot_closeWidget();

private:
    void restyle(const char *state);

    QHBoxLayout *m_layout = nullptr;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    QToolButton *m_closeButton = nullptr;
};

class StageDeskWidgetPrivate;

// The left half of the centre area: warning bar, tool bar, the PGM canvas over the PVW
// canvas and the take panel beside them. Lives in the plug-in's splitter; GUI thread
// only. The preset dialog it drives is a child of the main window.
class STAGEDESK_EXPORT StageDeskWidget : public CLanguageTranslateWidget
{
    Q_OBJECT
public:
    static constexpr int kTakePanelWidth = 120;
    static constexpr int kCollapsedPgmHeight = 28;
    static constexpr int kCutUnlockMs = 1000;
    static constexpr int kCombineWaitRounds = 11;
    static constexpr int kCombineWaitStepMs = 20;
    static constexpr double kMinimumEffectSpeed = 0.5;
    static constexpr double kMaximumEffectSpeed = 2.0;

    StageDeskWidget(ProgramPlugin *plugin, QWidget *parent = nullptr);
    ~StageDeskWidget() override;

    void initWidget();
    void splittingModeChanged(signed char mode);
    void updateControlVisiable();
    bool isPGMEditInSwitchMode(StateModel::DeviceBaseInfo &device);
    int getPGMPVWEditStatus();
    void isShowStretchUpDown(int workMode);
    void initWidgetScaleSize();
    void fefreshPgmPvwStatus();
    void setZW38WindowRestrict(bool restrict);
    void warnningHWChanged();
    void hideHWChangedWarnWidget();
    void enableCentreWidgets(bool enable);
    void reTranslateUI() override;
    void onScreenCountChanged(int count) override;
    void onPrimaryScreenChanged() override;

    // Take panel.
    void initTakeWiget();
    void setTakeWidgetEnable(bool enable);
    void takePvwToPgwData();
    void switchPvwAndPgwData(bool reloadOnly);
    void cutPvmToPgwData();
    void switchTwoViewData(int kind);

    // Selection.
    void currentDeviceChanged();
    QList<StateModel::DeviceBaseInfo> getCurrentDevices();
    void refreshAddDeviceData(QList<StateModel::DeviceBaseInfo> &devices);
    void refreshDelDeviceData(QList<StateModel::DeviceBaseInfo> &devices);
    void refreshPvwWindows();
    void clearSceneData();
    void clearSceneData(QList<StateModel::DeviceBaseInfo> devices);
    int getDeviceSpliceMode(StateModel::DeviceBaseInfo const &device);
    void lockedWindowsStatusChanged(bool locked);
    void updateUndoStatus(bool canUndo, bool canRedo);

    // PGM freeze and black screen. The slots are the operator's (the tool bar's); the
    // mirror entry points put a known state into the controls and write nothing.
    void mirrorPgmStatus(bool freeze);
    void mirrorPgmBlankScreenStatus(bool black);
    void updatePgmDisplayMode(int status);
    void setPGMStatus();
    void closeFreezeStatue();
    void updatePgmStatus(bool freeze);
    void updatePgmBlankScreenStatus(bool black);

    // Effect selector.
    void initEffectControls();
    void setEffectSpeedSingleDecimal();
    void updateEffectControlsLangue();
    void showCurrentEffect();

    // Preset commands and results (forwarded by the plug-in object).
    void refreshPresetDataStatus(int presetNo, bool hasData);
    void refreshPresetDataStatus(bool hasData);
    void startSendOsdProcess(bool write, int pictureKind);
    void startSendDataProcess(bool withPercent);
    QString getShowWarinInfoText(int dataType, bool sending) const;
    void doPresetControlDataChanged(int subType);
    void doGlobalDataChanged(int subType);
    static void updateWindowListInfo();
    bool isTransferring() const { return m_sendingOsd; }
    // The WG41 waits; tests shrink them through BusyWait's time scale.
    static constexpr int kWg41WindowWaitMs = 5000;
    void loadPreset(int presetNo);
    void showPresetDialog(bool manage);
    void refreshBY5PresetData(StateModel::DeviceBaseInfo const &device);
    QString getDefaultPresetName(int presetNo) const;
    QString getPresetName(int presetNo) const;
    QString getPresetName(int presetNo, QString const &name) const;

    // Accessors for the plug-in object and tests.
    ContainerWidget *pvwContainer() const { return m_pvw; }
    ContainerWidget *pgmContainer() const { return m_pgm; }
    CenterToolWidget *toolWidget() const { return m_toolWidget; }
    QWidget *takePanel() const { return m_takePanel; }
    QWidget *viewsArea() const { return m_viewsArea; }
    QLabel *divider() const { return m_divider; }
    HWChangedWarnWidget *warnWidget() const { return m_warnWidget; }
    QToolButton *takeButton() const { return m_takeButton; }
    QToolButton *cutButton() const { return m_cutButton; }
    QPushButton *pgmButton() const { return m_pgmButton; }
    CheckBoxEx *swapCheckBox() const { return m_swapCheckBox; }
    takeLevelSlider *takeSlider() const { return m_takeSlider; }
    QToolButton *effectButton() const { return m_effectButton; }
    DoubleSpinBoxEx *speedField() const { return m_speedField; }
    QToolButton *decrementButton() const { return m_decrButton; }
    QToolButton *incrementButton() const { return m_incrButton; }
    // The effect numbers the list offers, in its order.
    QList<int> offeredEffects() const;
    // Both empty until the operator first opens the effect list.
    QList<CToolDeskSetButton *> effectPopupButtons() const { return m_effectPopupButtons; }
    QFrame *effectPopup() const { return m_effectPopup; }
    QWidget *takeOverlay() const { return m_takeOverlay; }
    Dialog_Processing *processingDialog() const { return m_processDialog; }
    presetDialog *getPresetDialog() const;
    CommonFuncDef *commonFuncDef() const;
    signed char workMode() const { return m_workMode; }
    signed char activeTab() const { return m_activeTab; }
    bool isPgmExpanded() const { return m_pgmExpanded; }
    bool oneControlOverFlag() const { return m_oneControlOver; }
    void setCutUnlockMs(int ms) { m_cutUnlockMs = ms; }
    void setCombineWaitStepMs(int ms) { m_combineWaitStepMs = ms; }
    // Tool messages: an OSD, logo or background change onto the canvas being edited.
    void updateOSDStatus(OSDChanged osd);
    static bool isNormalAddOSDMode();
    // Whether a canvas's window write is still awaited: the centre's writing actions wait
    // for it, and the status line says what they wait for.
    static bool windowWriteWaits();
    // Presets: after a written scene switch, the wait for the device to answer again.
    // False when the rest of the result batch is to be left alone (a first-generation
    // device, which has nothing to wait for).
    bool afterSceneSwitch(StateModel::DeviceBaseInfo first);

signals:
    void signal_refreshPresetStatus(bool bHasData);

public slots:
    void slot_deviceTreeActiveStatusChanged(NavigationTreeStatusChanged *msg);
    void slot_UpdateOneControlOverStatus();
    void slot_toolToStageDeskMsg(ToolToStageDeskMsg *msg);
    void slot_refreshAllDevice(bool isSuccessfull = false);
    void slot_zoomView(bool bZoomOut);
    void slot_lockAllWindow(bool lock);
    void slot_undo(bool undo);
    void slot_connectDevices(bool bColsed);
    void slot_refreshPresetDataStatus(QList<int> presetNos, bool hasData);
    void slot_refreshPresetStatus(bool bHasData);
    void slot_deviceConnectStatusChanged(QList<StateModel::DeviceBaseInfo> &online,
                                         QList<StateModel::DeviceBaseInfo> &offline);
    void slot_cancelSendOsdData();
    void slot_showPercentage(QList<StateModel::ST_ProcessData> progress);
    void slot_adapterZoomView();
    void slot_renamePreset(int presetNo, QString name);
    void slot_refreshStageDeskData();
    void slot_clearEditingAreaData();
    void slot_changePreset(int presetNo);
    void slot_clearPreset(int presetNo);
    void slot_clearAllPreset();
    void slot_changePresetName(int presetNo, QString name);
    void slot_pvwButtonPress();
    void slot_pgmButtonPress();
    void slot_takeButtonSendCmd();
    void slot_cutButtonSendCmd();
    void slot_takeSliderSendCmd(int position);
    void slot_screenDataChanged();
    void slot_setPgmStatus(bool freeze);
    void slot_setPgmBlankScreenStatus(bool black);
    void slot_swapCheckBoxSendCmd(bool swapType);
    void slot_setEnablePVWWhenTAKE(bool bIsEnable);
    void slot_setEnablePVWWhenSliderTAKE(bool bIsEnable);
    void slot_setPresetDataIsEmpty(bool empty);
    void slot_changePgmStatus(int iStatus);
    void slot_swapWindows();
    void slot_flybackAllWindows();
    void slot_enableCutEnableTrue();
    void slot_savePreset(bool);
    void slot_buttonEffect_clicked();
    void slot_OnItemClicked(int index);
    void slot_editSpeed_editingFinished();
    void slot_buttonDecr_clicked();
    void slot_buttonIncr_clicked();
    void slot_OnBtnEffectClicked(int effect);
    void slot_IsShowPgm(bool isVisable);
    void slot_onButtonSenceInput();
    void slot_onButtonSenceOutput();
    void slot_onButtonSencePlay();
    void slot_refreshDeviceData(int);
    void slot_ResultModel_Changed(bool isSuccessfull, QList<StateModel::ST_ResultData> result);
    void slot_autoSyncModelData_Changed(int dataType, int subType);
    void slot_OnGlobalInfoOutChanged(bool isSuccessfull, QList<StateModel::ST_ResultData> result);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void connectSignals();
    void applyHeights();
    void setPgmStatusImpl(bool freeze, bool operatorMade);
    void setPgmBlankScreenStatusImpl(bool black, bool operatorMade);
    bool writePgmStateToDevices();
    void hideProcessingDialog();
    void endTransfer();
    // Reads back the refusing devices (none named: the whole selection).
    void reportFailedWrite(const StateModel::ST_ResultData &result,
                           const QList<StateModel::DeviceBaseInfo> &refused = {});
    void tellSaved(presetDialog *dialog, const StateModel::BatchVerdict &saved,
                   const QList<StateModel::DeviceBaseInfo> &silent = {});
    void slot_saveDeadlinePassed();
    // A TAKE or CUT sent as a window write of the preview canvas, awaited to its end; false
    // when nothing is awaited.
    bool writeTake(const QList<StateModel::DeviceBaseInfo> &selection, CommonType::ST_CmdType key);
    WindowWrite::Plan takePlan(const QList<StateModel::DeviceBaseInfo> &selection, CommonType::ST_CmdType key);
    // The TAKE's canvas side, done now (the preview goes to the program, or the two swap),
    // and its write as a plan for the preview's window transaction; false when there is
    // nothing to send that way. A swap holds the preview's settling until releaseSwapSettle(),
    // once the take went out.
    bool takeNow(const QList<StateModel::DeviceBaseInfo> &selection, WindowWrite::Plan &plan);
    void releaseSwapSettle();
    bool m_swapSettleHeld = false;
    // A group just formed starts empty: its members' window tables emptied, then taken.
    void startJoinedGroup(const QList<StateModel::DeviceBaseInfo> &selection);
    // A restore of the devices from a file, as a transaction of the preview canvas.
    void restoreDevices(const QList<StateModel::DeviceBaseInfo> &devices,
                        const std::function<void(std::function<void(bool)>)> &restore,
                        const std::function<void(bool)> &ended);
    // Writes made elsewhere (the device tree's group writes) as a transaction of the preview
    // canvas, once none is awaited; false without a preview.
    bool writeAwaited(QObject *context, const QList<QList<StateModel::DeviceBaseInfo>> &writes,
                      CommonType::ST_CmdType key, const QString &failText,
                      std::function<void(const QList<StateModel::DeviceBaseInfo> &)> ended);
    // The join's start, once the write its members' settling began has ended.
    QMetaObject::Connection m_joinAfterWrite;
    // While a take's transition plays: the take's end waits for it.
    bool m_transitionPlaying = false;
    // A layout that empties the canvases, written as one window transaction with the
    // emptied canvases it leaves.
    void writeLayout(int layout);
    // What a canvas draws each selected device from now.
    QMap<StateModel::DeviceBaseInfo, HeldScene> canvasRecords(ContainerWidget *canvas) const;
    // After a change that emptied both canvases: `took` is written the emptied preview (and
    // its program, where a program canvas shows it), `refused` read again; what the canvases
    // held stands for a device whose read fails.
    void writeEmptiedCanvases(const QList<StateModel::DeviceBaseInfo> &took,
                              const QMap<StateModel::DeviceBaseInfo, HeldScene> &held,
                              const QMap<StateModel::DeviceBaseInfo, HeldScene> &heldProgram);
    Dialog_Processing *processingDialogCreated();
    void rebuildEffectPopup(const QList<int> &effects);
    void makeEffectPopup();
    // Ticks the pop-up's button at index (none: -1), kept for a pop-up not made yet.
    void checkEffectPopupButton(int index);
    void buildEffectButtons(const QList<int> &effects, const QStringList &labels);
    void applySpeed(double value);
    void setSpeedFieldQuietly(double value);
    QList<int> effectListForWorkMode() const;
    int viewsHeight() const;

    ContainerWidget *m_pgm = nullptr;
    ContainerWidget *m_pvw = nullptr;
    QLabel *m_divider = nullptr;
    CenterToolWidget *m_toolWidget = nullptr;
    CLanguageTranslateWidget *m_viewsArea = nullptr;
    CLanguageTranslateWidget *m_takePanel = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    QVBoxLayout *m_viewsLayout = nullptr;
    HWChangedWarnWidget *m_warnWidget = nullptr;
    signed char m_workMode = 1;
    signed char m_activeTab = 0;
    ProgramPlugin *m_plugin = nullptr;
    Dialog_Processing *m_processDialog = nullptr;
    // Grows each time an operation takes the shared processing dialog: a deadline of an
    // earlier one must not hide what a later one shows.
    quint64 m_processDialogTurn = 0;
    bool m_sendingOsd = false;
    int m_transferDataType = 0;
    StageDeskWidgetPrivate *d = nullptr;
    bool m_oneControlOver = true;
    takeLevelSlider *m_takeSlider = nullptr;
    // Where the T-bar stood at the last position it sent, and at the last one the devices took.
    int m_takeSliderStood = 0;
    int m_takeSliderTaken = 0;
    int m_takeLevelTaken = 0;
    // The latest position reported while a window write was awaited, sent once it ends; -1
    // for none.
    int m_takeLevelPending = -1;
    QToolButton *m_effectButton = nullptr;
    DoubleSpinBoxEx *m_speedField = nullptr;
    QToolButton *m_decrButton = nullptr;
    QToolButton *m_incrButton = nullptr;
    QToolButton *m_takeButton = nullptr;
    QToolButton *m_cutButton = nullptr;
    QLabel *m_middleLine = nullptr;
    QWidget *m_pvwPgmHolder = nullptr;
    QPushButton *m_pvwButton = nullptr;
    QPushButton *m_pgmButton = nullptr;
    bool m_pvwShown = true;
    bool m_pgmShown = true;
    CheckBoxEx *m_swapCheckBox = nullptr;
    CLanguageTranslateFrame *m_takeOverlay = nullptr;
    QLabel *m_overlayIcon = nullptr;
    QLabel *m_overlayText = nullptr;
    QList<int> m_spliceEffects;
    QList<int> m_takeEffects;
    int m_effectWorkMode = 0;
    // An effect the list offers: its number, picture and name.
    struct EffectChoice
    {
        int number;
        QIcon icon;
        QString toolTip;
    };
    QList<EffectChoice> m_effectChoices;
    // Empty, like the pop-up, until the operator first opens the effect list.
    QList<CToolDeskSetButton *> m_effectPopupButtons;
    int m_effectPopupChecked = -1;
    QPointer<QFrame> m_effectContent;
    QPointer<QFrame> m_effectPopup;
    // What the effect buttons were last built from: the effects and their names.
    QList<int> m_effectsBuilt;
    QStringList m_effectNamesBuilt;
    bool m_effectButtonsMade = false;
    bool m_pgmExpanded = true;
    int m_cutUnlockMs = kCutUnlockMs;
    int m_combineWaitStepMs = kCombineWaitStepMs;
    // A save's batch refused while another batch of it is still on its way: the box and the
    // read-back wait for the last one, as a read now would cut the others' answers off.
    bool m_saveRefusalHeld = false;
    StateModel::ST_ResultData m_heldSaveRefusal;
};
