#pragma once
// Defined in layerediting/ (editing, undo, limits, properties), osdlayers/ (presets, OSD, logo, background, sync) and centre/ (windowitemmanager_centre.cpp).

#include "stagedesk_global.h"

#include <iitemmanager.h>
#include <inputinfo.h>
#include <resultmodel.h>
#include "osdchanged.h"
#include "windowplacement.h"
#include "windowwrite.h"
#include <inputpropertydata.h>
#include <mvrdatainfo.h>

#include <QFont>
#include <QImage>
#include <QList>
#include <QHash>
#include <QMap>
#include <QPair>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <functional>
#include <memory>

class OSDItem;
class SourceData;
class QGraphicsItem;
class QPixmap;
class QTimer;
class QUndoCommand;
class QUndoStack;
class WindowItem;
class WindowModel;
class windowProperty;

namespace StateModel {
class DeviceControlData;
class DeviceScenesData;
class SourceCrop;
class ImageControlData;
class ImageFileData;
class StitchingWindow;
}

// The window side of one canvas: windows, clones and the OSD, LOGO and BKG layers,
// with the undo stack. Its scene creates and deletes it; it owns the undo stack and
// not the items, which belong to the scene. GUI thread only; every connection among
// canvas objects is direct in effect, so slots run inside the emit.
class STAGEDESK_EXPORT WindowItemManager : public Programming::IWindowItemManager
{
    Q_OBJECT

public:
    static constexpr int kWindowKind = 65539;
    static constexpr int kOsdKind = 65540;
    static constexpr int kLogoKind = 65543;
    static constexpr int kBkgKind = 65544;
    static constexpr int kCopyCloneKind = 65545;
    static constexpr int kMirrorCloneKind = 65546;
    static constexpr int kUndoLimit = 100;

    // One operator edit of the windows, held open while it runs (a drop, a drag's end, a
    // close, an undo, ...): what each device's records were before it is kept, and its writes
    // leave in the order made when the outermost scope ends, as one window write awaited to
    // its end (WindowWrite). An edit begun while a window write is awaited is refused: its
    // code returns at once (refused()), and nothing it changed is written.
    class STAGEDESK_EXPORT EditScope
    {
    public:
        explicit EditScope(WindowItemManager *windows);
        ~EditScope();
        EditScope(const EditScope &) = delete;
        EditScope &operator=(const EditScope &) = delete;
        bool refused() const;

    private:
        QPointer<WindowItemManager> m_windows;
    };
    // Whether this canvas's window write is still awaited: its answers, the give-back to the
    // members that took a refused one, or the read of the devices after it.
    bool isWindowWriteAwaited() const;
    // Whether the canvas is being built again from what the devices hold: the selections
    // made on the way are no operator's.
    bool isTakingBack() const { return m_takingBack; }
    // A window write of the canvas outside an operator's edit (a layout's, an output
    // change's): one transaction, awaited as an edit's is. False when nothing is awaited.
    bool writeWindows(WindowWrite::Plan plan);

    explicit WindowItemManager(Programming::IGraphicsScene *scene, QObject *parent = nullptr);
    ~WindowItemManager() override;

    // The scene data that this canvas's edits change for a device; points into the
    // scenes model, null when there is none. mode: 0 single, 1 PVW, 2 PGM.
    StateModel::DeviceScenesData *getCurDeviceSceneData(StateModel::DeviceBaseInfo &device, int presetIndex,
                                                        signed char mode);
    StateModel::DeviceScenesData *getCurDeviceSceneData2_0(StateModel::DeviceBaseInfo &device, signed char mode);
    static bool getIsSupportPGMEdit(const StateModel::DeviceBaseInfo &device);

    // Bounds of a window item: (least position and size, greatest position and size).
    QPair<QRectF, QRectF> getWindowItemRange(Programming::IGraphicsItem *item);
    // The crop of input (group, number, type) of window number on device, created in the
    // stored scene record when missing. False without a record.
    bool getSourceCrop(StateModel::DeviceBaseInfo device, int windowNumber, int group, int number,
                       EInputSourceType type, StateModel::SourceCrop &crop);
    // The union of the device items' rectangles on the scene.
    QRectF getDeviceItemBoundingRect() const;
    // The OSD layer limits of the selected signal device: least position and size, greatest
    // position and size.
    QPair<QRect, QRect> getOSDItemRange(Programming::IGraphicsItem *item);

    bool ishasBkgData(const StateModel::DeviceScenesData *data) const;
    int getDeviceWorkModeType(const StateModel::DeviceBaseInfo &device) const;
    bool isSupportAnyPositionWindow() const;

    // The has-data test: windows, OSD, LOGO or BKG layers (clones are not counted).
    void getIsPresetEmptyAndSignal();
    // Prepares a window for removal; taking it out of the scene is the caller's work.
    void deleteWindowItem(Programming::IGraphicsItem *item);
    bool getIsHasPresetData() const { return m_hasPresetData; }

    int getPresetIndex() const { return m_presetIndex; }
    void setPresetIndex(int index) { m_presetIndex = index; }
    void setCopyWindowItem(Programming::IGraphicsItem *item) { m_copyWindowItem = item; }
    Programming::IGraphicsItem *getCopyWindowItem() const { return m_copyWindowItem; }
    bool getSupportAnyPosWindow() const { return m_supportAnyPosWindow; }
    void setSupportAnyPosWindow(bool value) { m_supportAnyPosWindow = value; }
    QSize getLastOSDSize() const { return m_lastOsdSize; }
    QPointF getLastOSDPos() const { return m_lastOsdPos; }
    bool getSendOsdPara() const { return m_sendOsdPara; }
    bool getIsHasDVIMOSIC() const { return m_dviMosaic; }
    bool getIsHasOPTMOSIC() const { return m_optMosaic; }
    bool getIsHasOPTMOSICBySourceSyc() const { return m_optMosaicBySourceSync; }
    void setIsHasOPTMOSIC(bool value);
    void clearWindowItemCount() { m_windowCountMap.clear(); }
    QMap<StateModel::DeviceBaseInfo, int> &windowItemCount() { return m_windowCountMap; }
    QMap<StateModel::DeviceBaseInfo, QRectF> &deviceRects() { return m_deviceRectMap; }
    // Where each window lies on the canvas and on each device, and which devices it covers.
    const WindowPlacement &placement() const { return m_placement; }
    // What an OSD or logo layer of a device hangs on: the device item, its layer host where
    // windows are the canvas's own items, none (the canvas) where layers go anywhere.
    QGraphicsItem *layerParentOf(const StateModel::DeviceBaseInfo &device) const;
    QUndoStack *undoStack() const { return m_undoStack; }
    void clearDoUndoStack();
    // A device item is about to go with its child layers: no list, undo step or copy
    // may name them afterwards.
    void forgetChildrenOf(QGraphicsItem *deviceItem);

    // Scene sync: presets, pictures, OSD/LOGO/BKG layers and the PVW lists
    static QByteArray colourPictureBytes(const QImage &picture, int *completionWidth);
    static QByteArray oneBitPictureBytes(const QImage &picture);
    // The width a text picture gets: measured width plus the layer width, rounded up to
    // 256, held within the pixel budget and the greatest layer width; never below 256.
    static int textPictureWidth(int measured, int height, int budget, int maxWidth);
    // Renders text in black on a white picture of `height` rows; *width is set to the
    // picture width. Null for a height below 1.
    static QImage renderTextPicture(const QString &text, const QFont &font, int textSize, double rowDistance,
                                    int height, int modelWidth, int budget, int maxWidth, int *width);
    QByteArray imageToByteArray(QImage *picture, int *completionWidth, int conversionType);
    QByteArray osdTextToByteArray(Programming::IGraphicsItem *item, int *width);
    int getOSDItemTotalPixels();
    void removeOsdItem(int itemType, Programming::IGraphicsItem *item);
    void clearOneDeviceOsdData(StateModel::DeviceBaseInfo device, int preset);
    void clearOneDeviceLogodData(StateModel::DeviceBaseInfo device, int presetIndex);
    void clearOneDeviceBkgData(StateModel::DeviceBaseInfo device, int presetIndex);

    void changePreset(int presetIndex, bool send, bool keepItems);
    void clearPreset(int presetIndex);
    // The transaction of a preset's clear on the devices, with what they held before it.
    WindowWrite::Plan presetClearPlan(const QList<StateModel::DeviceBaseInfo> &devices, int presetIndex);
    bool presetClearWaits() const;
    void startPresetClear(WindowWrite::Plan plan);
    void clearPreset();
    void clearOneDeviceWindowData(StateModel::DeviceBaseInfo device, int presetIndex);
    void clearAllPreset();
    // Gives every device of the group the preset's new name. Once each batch answered (or
    // kRenameWaitMs passed), a device that did not take it gets its old name back in its
    // record, the status line names it, and `refused` is told the old name to show again.
    void renamePreset(int presetIndex, QString name, std::function<void(const QString &oldName)> refused = {});
    static constexpr int kRenameWaitMs = 30000;
    StateModel::DeviceScenesData *getDevicePresetDataById(StateModel::DeviceBaseInfo &device, int presetIndex);
    void clearAllPresetData();
    void clearSceneData();
    void clearAllPresetItem();
    void clearEditingArea();
    void sendSavePresetDataMsg(const QList<StateModel::DeviceBaseInfo> &devices, bool window, bool completion);
    // Arms the window-write completion (once, however often armed) before a window write.
    void connectWindowWriteCompletion();
    void takePresetData();
    void copyPvw2Pgm();
    void switchPresetData();
    void takeWindowItem();
    void SwitchWindowSource(bool unused);
    // Whether a take is running (the shell's answer); none means no take.
    static void setIsTakingQuery(std::function<bool()> query);
    // The wait after a scene switch before the input resolutions are read.
    static constexpr int kSceneSwitchSettleMs = 15000;

    // Rebuilds of one layer family from the scene data of the preset on show; the
    // refresh forms forget the old items without deleting them (a take's old group
    // still shows them). The PVW lists are fresh items built from the PVW scene data.
    void refreshWindow();
    void changeDevice();
    void initWindowData();
    void refreshWindowData();
    void initOneDeviceWindowData(StateModel::DeviceBaseInfo device);
    void InitOneWindowData(StateModel::DeviceBaseInfo &device, StateModel::StitchingWindow &window,
                           StateModel::DeviceScenesData &scene);
    void InitOneCombineWindowData(StateModel::DeviceBaseInfo &device, StateModel::StitchingWindow &window,
                                  StateModel::DeviceScenesData &scene, int deviceIndex, int deviceCount);
    void updateWindowItem();
    int getDeviceMode(const StateModel::DeviceBaseInfo &device) const;
    void clearSelectItem();
    static bool isListIntersected(const QList<StateModel::DeviceBaseInfo> &a, const QList<StateModel::DeviceBaseInfo> &b);
    void refreshAddDeviceData(QList<StateModel::DeviceBaseInfo> &devList);
    // After the outputs changed: a window that lay on no output and now covers devices
    // is put on them.
    void settleWindowsAfterOutputChange() { settleRejoinedWindows(m_builtGroup, true); }
    // While a swap is sent: the devices exchange their own scenes, so the windows a build
    // for it puts on other devices are written once the swap has gone out, not before.
    void holdSettleForSwap();
    void releaseSettleAfterSwap();
    void refreshDelDeviceData(QList<StateModel::DeviceBaseInfo> &devList);
    bool isByPass();
    WindowItem *copyWindowItem();
    int getCloneWindowCount();
    // Where the window's clone starts; false (startX untouched) when it has no place.
    bool getCloneWindowStartX(WindowItem *item, double &startX);
    void clearWindowCloneInfo();
    void lockAllWindows(bool lock);
    void lockWindowItemByUndo(Programming::IGraphicsItem *item, bool lock);
    void lockCurrentItem(Programming::IGraphicsItem *item);
    void closeCutAndMVR(WindowItem *item);
    void updateCutInfo(QList<StateModel::StitchingWindow> windows);
    void sendShapeInfoAfterSendPic();
    void updataInputResolution();
    // Refits the windows of `changed` (the devices whose outputs changed) to their outputs.
    void changeOutputResolution(const QList<StateModel::DeviceBaseInfo> &changed);
    QList<StateModel::DeviceBaseInfo> getIntersectDeviceList(QPointF pos, QSizeF size, bool unused);
    // Run after a window of a spliced group moved, before the move is recorded: false
    // puts the window back and changes nothing.
    bool updateSplicingWF900Window(Programming::IGraphicsItem *item, QPointF oldPos, QSize oldSize, bool &changed);
    bool updateSplicingDeviceScenceData(Programming::IGraphicsItem *item, QPointF oldPos, QSize oldSize,
                                        bool &changed);
    void initSelectItem();
    ItemList createOneDeviceWindowData(StateModel::DeviceBaseInfo device);
    WindowItem *createOneWindowData(StateModel::DeviceBaseInfo &device, StateModel::StitchingWindow &window,
                                    StateModel::DeviceScenesData &record);
    void initOsdData();
    void refreshOSDData();
    void initLogoData();
    void initBGData();
    void refreshLogoData();
    void refreshBKGData();
    OSDItem *createOSDItem(int osdIndex, int itemType, QGraphicsItem *parent);
    void initOneOsdData(StateModel::DeviceBaseInfo device);
    void initOneOsdData2_0(StateModel::DeviceBaseInfo device);
    void initOneDeviceLogoData(StateModel::DeviceBaseInfo &device);
    void initOneDeviceBGData(StateModel::DeviceBaseInfo &device);
    ItemList createOneDeviceOSDData(StateModel::DeviceBaseInfo device);
    ItemList createOneDeviceOSDData2_0(StateModel::DeviceBaseInfo device);
    ItemList createOneDeviceLogoData(StateModel::DeviceBaseInfo &device);
    ItemList createOneDeviceBKGata(StateModel::DeviceBaseInfo &device);
    ItemList getPVWWindowItemList();
    ItemList getPVWOsdItemList();
    ItemList getPVWLogoItemList();
    ItemList getPVWBkgItemList();
    void deleteOSDItem(Programming::IGraphicsItem *item, bool send);
    // OSD messages and the layers they add
    void addOsdInfo(OSDChanged msg);
    void closeOsd();
    void openOsd();
    void addOsdPic(OSDChanged &msg);
    void addOsdText(OSDChanged &msg);
    OSDItem *addOSDImageItem(QImage &picture, signed char osdType, SourceData data);
    OSDItem *addOSDImageItem(OSDChanged &msg, signed char osdType);
    Programming::IGraphicsItem *changeOsdImage(QImage &picture, signed char osdType, SourceData data);
    Programming::IGraphicsItem *replaceOsdImage(Programming::IGraphicsItem *item, OSDChanged &msg, signed char osdType);
    void writeOsdImageCompleted(bool ok);
    void readBackOsdImageCompleted(int dataType);
    void readBackOsdImageCompleted();
    void cancelSendOsdData(bool clear);
    void addOsdPic2_0(OSDChanged &msg);
    void addOsdText2_0(OSDChanged &msg);
    void addLogo2_0(OSDChanged &msg);
    void addBkg2_0(OSDChanged &msg);
    Programming::IGraphicsItem *replaceLogoImage2_0(Programming::IGraphicsItem *item, OSDChanged &msg);
    Programming::IGraphicsItem *replaceBkgImage2_0(Programming::IGraphicsItem *item, OSDChanged &msg);
    Programming::IGraphicsItem *replaceOsdImage2_0(Programming::IGraphicsItem *item, OSDChanged &msg, signed char osdType);
    void writeOsdImageCompleted2_0(bool ok);
    // The picture turned left by index columns (unchanged for an index beyond its width).
    static void cutImgeByIndex(int const &index, QPixmap const &picture, QImage &result);
    static constexpr int kCaptionMaxSpeed = 10;
    void readBackOsdImageCompleted2_0();
    void readBackLogoImageCompleted();
    void readBackBkgImageCompleted();
    void deleteOSDItem2_0(Programming::IGraphicsItem *item, bool send);
    void unlockedOsdItemWhenCloseSwitch();
    void closeLogo();
    void closeBG();
    // Second generation: the same as the first generation's show and hide of each kind.
    void openOsd2_0() { initOsdData(); }
    void closeOsd2_0() { closeOsd(); }
    void selectLayerAlone(Programming::IGraphicsItem *item);
    void openLogo2_0() { initLogoData(); }
    void closeLogo2_0() { closeLogo(); }
    void openBkg2_0() { initBGData(); }
    void closeBkg2_0() { closeBG(); }
    void openLogo() { initLogoData(); }
    void openBG() { initBGData(); }
    bool IsOpenOsdBkgLogoSwitch(int itemType);
    // Reports (switch type 0 OSD / 1 BKG / 2 LOGO, on) per device to the shell.
    using SwitchReporter = std::function<void(int switchType, bool on, const StateModel::DeviceBaseInfo &device)>;
    static void setSwitchReporter(SwitchReporter reporter);
    void refreshLogoBkgOsdSwitchStatus();
    void setWindow4Bkg(WindowItem *item);
    void resetWindow4Bkg(WindowItem *item);
    void resetWindow4Bkg();
    // False (after telling the operator to close a window) when the first device has no
    // room for the background window.
    bool openBkgWindow_kovra(QList<StateModel::DeviceBaseInfo> devices);
    void closeBkgWindow_kovra(StateModel::DeviceBaseInfo &device);
    static bool correctBKGControlDataPriority(StateModel::DeviceBaseInfo &device, StateModel::ImageControlData &record);
    // The picture a layer's picture record shows; null when it has none or its bytes do
    // not fit its size. Text pictures of the new scheme are drawn from their text.
    static QImage layerPicture(const StateModel::ImageFileData &file, const StateModel::DeviceBaseInfo &device);
    // Layer editing
    enum DPExceedLimitType { DP_NO_LIMIT = 0, DP12_LIMIT = 1, DP_LIMIT = 2, DP_ALL_LIMIT = 3 };
    // Shows one information box (title, text, button). Null (the default) shows nothing;
    // the program sets the application's box.
    using InformationBox = std::function<void(const QString &, const QString &, const QString &)>;
    static void setInformationBox(InformationBox box);
    // The window kinds' refusal box: title "tip", button "ok", the text as given.
    static void showInformation(const QString &text);
    // Waiting time of the WG41 re-read after a source switch.
    static constexpr int kWG41RereadMs = 5050;

    WindowItem *createWindowItem(int windowIndex, int unused = 0);
    WindowItem *addWindowItem(QPointF pos, QRectF bounds);
    WindowItem *addWindowItem(QPointF pos, QSizeF size);
    WindowItem *addWindowItem();
    QList<StateModel::DeviceBaseInfo> getValidDeviceList(const QList<StateModel::DeviceBaseInfo> &devices, QPointF pos,
                                                         QSizeF size, bool aClass);
    int getItemPriority(int kind);
    int getItemPriority(int kind, int used);
    int getItemIndex(int kind);
    int getItemIndex(int kind, int used);
    // The default window size for an input: EDID active size, halved above 800 x 600,
    // 800 x 600 without timing, at least 64 on each side.
    QSize getDefaultWindowSize(const StateModel::InputInfo &input, const StateModel::InputPropertyData &record,
                               const QList<StateModel::DeviceBaseInfo> &selection);
    static void fitIntoBounds(QPointF &pos, QSize &size, const QRectF &bounds);

    void undoItem(bool undo);
    // Undo of a clone's creation takes the clone off its window, the window's model and
    // its devices; the redo gives it back.
    void takeCloneBackByUndo(Programming::IGraphicsItem *clone);
    void restoreCloneByUndo(Programming::IGraphicsItem *clone);
    void addWindowItemByUndo(Programming::IGraphicsItem *item, bool send);
    void delWindowItemByUndo(Programming::IGraphicsItem *item);
    void addOsdItemByUndo(Programming::IGraphicsItem *item);
    void delOsdItemByUndo(Programming::IGraphicsItem *item);
    void addWindowItemCount(const StateModel::DeviceBaseInfo &device, bool aClass);
    void delWindowItemCount(const StateModel::DeviceBaseInfo &device, bool aClass);
    int getWindowItemCount(const StateModel::DeviceBaseInfo &device) const { return m_windowCountMap.value(device, 0); }
    // Undo commands hold the items they took off the canvas; the last command to let go
    // of an item that is neither on a canvas nor registered frees it.
    void holdItem(Programming::IGraphicsItem *item);
    void releaseItem(Programming::IGraphicsItem *item);
    // Empties the undo stack before items are deleted outside it.
    void dropUndoSteps();
    // Whether a step on the stack holds an item that hangs on this device item, or one
    // shown on any of these devices.
    bool undoStepsName(QGraphicsItem *deviceItem) const;
    bool undoStepsUse(const QList<StateModel::DeviceBaseInfo> &devices) const;
    // Whether a step on the stack moves this item.
    bool undoStepsMove(Programming::IGraphicsItem *item) const;

    int canCreateWindow(const StateModel::DeviceBaseInfo &device, bool aClass);
    int canCreateWindow(const QList<StateModel::DeviceBaseInfo> &devices, bool aClass);
    int canCreateWindowByCheckDPForBY5Device(const StateModel::DeviceBaseInfo &device);
    void showDPExceedLimitInfo(DPExceedLimitType type);
    bool isExceedLimitDP12WindowCount(const StateModel::DeviceBaseInfo &device);
    bool canNewBY5WindowOPenOrSwitchSignal(const StateModel::DeviceBaseInfo &device);
    bool isPvmAndPgmRu4SlCountMoreThanSix(const StateModel::DeviceBaseInfo &device);
    bool canOpenWindowWF900(StateModel::DeviceBaseInfo &device, StateModel::InputInfo input, bool showBox);
    void updateZW38WindowStatus();
    QPair<int, int> getDeviceDP1_1AndDP1_2WindowItemCount(const StateModel::DeviceBaseInfo &device);
    DPExceedLimitType getDPWindowCountExceedLimitType(const StateModel::DeviceBaseInfo &device);
    void getNewBY5currentSignalCount(const StateModel::DeviceBaseInfo &device, int &fourK, int &dual, int &single);
    int getAInputWindowCount(const StateModel::DeviceBaseInfo &device);
    bool canCreateAInputWindow(Programming::IGraphicsItem *item);
    bool updateWindowCountWithSwitchInput(Programming::IGraphicsItem *item, bool toAClass);
    bool getIsShowWindowSwapButton();
    bool isSupportOtherPresetEffect();
    bool getSwitchEffectBlocked() const { return m_switchEffectBlocked; }

    void refresDeviceRectList();
    bool IsHasPresetData();
    void updateAllItem();
    void fitBackgroundsToDevices();
    void swapWindowsData();
    void flybackAllWindows();
    QPoint toTidyWindowItems(QList<Programming::IGraphicsItem *> items, QPoint start);
    QPoint toTidyItemsPos(QList<Programming::IGraphicsItem *> items, QPoint start);
    QPair<int, int> getCloneWindowXRange(Programming::IGraphicsItem *item);
    void refreshWindowPriority();
    void openMainAndClosePIP(bool open, bool setMainSize);
    // Where a window's clone starts; the scene sync computes it. Without a source no
    // clone position exists.
    void setCloneStartXSource(std::function<bool(WindowItem *, double &)> source);
    // The program's part of the WG41 re-read after a source switch: pausing the device
    // change check (true pauses) and the progress text.
    struct WG41Hooks
    {
        std::function<void(bool)> stopDeviceCheck;
        std::function<void(const QString &)> showProgress;
    };
    void setWG41Hooks(WG41Hooks hooks);
    bool isWG41RereadRunning() const { return m_wg41Waiting; }

signals:
    // This canvas's window write began to be awaited, or ended.
    void signal_windowWriteAwaited(bool awaited);
    void signal_presetDataIsEmpty(bool bIsEmpty);
    void signal_lockedWindowsChanged();
    void signal_updateUndoStatus(bool bundo, bool bredo);
    void signal_removeItem(Programming::IItemManager::ItemList itemlist);
    void signal_addItem(Programming::IGraphicsItem *item);
    void signal_lockItem(Programming::IItemManager::ItemList itemlist, bool bLocked);
    void signal_startSendOsdData(bool bWrite, int imageType);
    void signal_startSendDataProcess(bool bPrecentProcess);
    void signal_changeOsdSwitch();
    void signal_closeOsd();
    void signal_sendOSDStateMsg();
    void signal_updateCutUI();
    void signal_isShowWindowSwap(bool bIsShow);
    void signal_changeWindowSize(QRect rec);
    void signal_enableSwitchSourceEffect(bool enable);
    void signal_hasDVIMosasicWindow(bool has);

public slots:
    void slot_setosdLastSize(QSize size, QPointF pos);
    void slot_sendOsdPara(bool send) { m_sendOsdPara = send; }

    // Scene sync: completions and layer item slots
    void slot_ComplteteWriteSwitchSignal(bool isSuccessfull, QList<StateModel::st_ResultData> result);
    void slot_osdRectChanged(Programming::IGraphicsItem *item);
    void slot_osdRectChanged2_0(Programming::IGraphicsItem *item);
    void slot_osdItemPriorityChanged(Programming::IGraphicsItem *item);
    void slot_osdItemLockChanged(bool locked);
    void slot_osdItemUndoRectChanged(Programming::IGraphicsItem *item, QPointF lastPos, QSize lastSize);
    void slot_readBackOsdInfo(OSDItem *item);
    void slot_CompleteSendTextResult(bool ok, QList<StateModel::st_ResultData> results);
    void slot_osdTextDataChanged(bool ok, QList<StateModel::st_ResultData> results);
    void slot_closeAllOsdItem(int family);
    void slot_osdTextScrollCaption();
    void slot_OnExportTextImage(QImage *picture, QColor textColor, QFont font, QString text);
    // A layer or picture write on an online device completes on its own result entry.
    void slot_CompleteLayerWrite(bool ok, QList<StateModel::st_ResultData> results);
    void slot_SwitchSourceCompleteInputResult(bool isSuccessfull, QList<StateModel::st_ResultData> result);
    void slot_SwitchSceneCompleteResult(bool isSuccessfull, QList<StateModel::st_ResultData> result);
    void slot_CompleteWrtieTakeColor(bool isSuccessfull, QList<StateModel::st_ResultData> result);
    void slot_CompleteReadTakeColor(bool isSuccessfull, QList<StateModel::st_ResultData> result);
    // Layer editing
    void slot_windowRectChanged(Programming::IGraphicsItem *item);
    void slot_playInfoChanged(Programming::IGraphicsItem *item, signed char state);
    void slot_closeAllWindow();
    void slot_signalInfoChanged(Programming::IGraphicsItem *item);
    void slot_closeCurrentItem(Programming::IGraphicsItem *item);
    void slot_lockCurrentItem(Programming::IGraphicsItem *item);
    void slot_windowItemUndoRectChanged(Programming::IGraphicsItem *item, QPointF lastPos, QSize lastSize);
    void slot_undoRemoveItem(Programming::IItemManager::ItemList items);
    void slot_undoAddItem(Programming::IGraphicsItem *item);
    void slot_onCellMaxItem(Programming::IGraphicsItem *item, QList<QGraphicsItem *> devices);
    void slot_onMaxItem(Programming::IGraphicsItem *item, QList<QGraphicsItem *> devices);
    void slot_onPTPMaxItem(Programming::IGraphicsItem *item);
    void slot_windowItemPriorityChanged(Programming::IGraphicsItem *item);
    void slot_copyWindowItem(Programming::IGraphicsItem *item);
    void slot_windowImageQualityChanged(Programming::IGraphicsItem *item);
    void slot_windowShapeChanged(Programming::IGraphicsItem *item, int shape);
    void slot_undoLockItem(Programming::IItemManager::ItemList items, bool locked);
    void slot_windowTransparentChanged(Programming::IGraphicsItem *item);
    void slot_resetShapeType(Programming::IGraphicsItem *item);
    void slot_windowShadowChanged(Programming::IGraphicsItem *item);
    void slot_windowSwitchSignalInfo(Programming::IGraphicsItem *item);
    void slot_WindowMaskRectfChanged(Programming::IGraphicsItem *item);
    void slot_CloneWindowTypeChanged(Programming::IGraphicsItem *item);
    void slot_CloneWindowRectChanged(Programming::IGraphicsItem *item, bool send);
    void slot_windowFlipChanged(Programming::IGraphicsItem *item);
    void slot_AddCloneWindow(WindowItem *main);
    void slot_winSwitchSourceTypeWindowCountReduce(StateModel::DeviceBaseInfo device, bool increase);
    void slot_setWinBkg(Programming::IGraphicsItem *item);
    void slot_cutValueChange(Programming::IGraphicsItem *item);
    void slot_cutBkgValueChange(Programming::IGraphicsItem *item);
    void updateSourceCropData(Programming::IGraphicsItem *item);
    // Centre panel reports: the preset's has-data flag and whether all layers are locked
    void slot_presetDataIsEmpty(bool hasData);
    void slot_lockedWindowsChanged();

private:
    // After a device rejoined the canvas, a swap brought scenes edited without it, or the
    // outputs changed (`always`), each window is put on the devices its rectangle covers, as
    // a move in place would, in one window write: the devices that were away missed the
    // edits. A build of the same members writes nothing: they are drawn as they hold their
    // windows. While a window write is awaited the settling waits for its end.
    void settleRejoinedWindows(const QList<StateModel::DeviceBaseInfo> &before, bool always = false);
    QMetaObject::Connection m_settleAfterWrite;
    // The windows just built from the records that must fit their outputs; those that do
    // not are taken off.
    void checkBuiltWindowsFit();
    QList<QPointer<WindowItem>> m_fitToCheck;
    // The members of the group whose scene holds the OSD or logo record open at its place
    // with its picture: a member that was away when it was placed, or whose own preset
    // lacks it, does not show it.
    QList<StateModel::DeviceBaseInfo> layerHolders(int kind, const StateModel::ImageControlData &record,
                                                   const QList<StateModel::DeviceBaseInfo> &group);

    int m_presetIndex = -1;
    // The devices the window items were last built for.
    QList<StateModel::DeviceBaseInfo> m_builtGroup;
    bool m_settleHeld = false;
    bool m_settleWaits = false;
    QList<StateModel::DeviceBaseInfo> m_settleWaitsFrom;
    bool m_hasPresetData = false;
    QImage m_osdImage;
    int m_lastOsdType = 0;
    QUndoStack *m_undoStack = nullptr;
    Programming::IGraphicsItem *m_copyWindowItem = nullptr;
    bool m_supportAnyPosWindow = true;
    QTimer *m_textTimer = nullptr;
    int m_scrollOffset = 0;
    int m_reverseScrollOffset = 1920;
    QSize m_lastOsdSize;
    QPointF m_lastOsdPos;
    bool m_sendOsdPara = true;
    QMap<StateModel::DeviceBaseInfo, int> m_windowCountMap;
    QMap<StateModel::DeviceBaseInfo, QRectF> m_deviceRectMap;
    WindowPlacement m_placement{*this};
    bool m_switchEffectBlocked = false;
    bool m_dviMosaic = false;
    bool m_optMosaic = false;
    bool m_optMosaicBySourceSync = false;
    bool m_cutBackground = false;
    bool m_textOsdPending = false;
    Programming::IGraphicsItem *m_textOsdSending = nullptr;

    // Scene sync
    StateModel::DeviceScenesData *presetSceneData(StateModel::DeviceBaseInfo &device, int presetIndex);
    void removeAllItems();
    void markBackgroundWindow(WindowItem *item, int marker);
    void closeClones();
    void placeLayerItem(Programming::IGraphicsItem *item, const StateModel::DeviceBaseInfo &device);
    QGraphicsItem *deviceItemOf(const StateModel::DeviceBaseInfo &device) const;
    // How one stored window becomes an item: its id, stacking, and which of the
    // rebuild's extra rules apply.
    struct WindowBuild
    {
        int itemIndex = 0;
        int priority = 0;
        bool combined = false;
        bool clonePriority = false;
        bool listed = true;
        bool inputCutMinimum = true;
        bool outputCheck = true;
    };
    WindowItem *buildWindowItem(StateModel::DeviceBaseInfo &device, StateModel::StitchingWindow &window,
                                StateModel::DeviceScenesData &scene, const WindowBuild &build);
    // The first window item not yet on device whose record matches.
    WindowItem *findWindowItem(const StateModel::DeviceBaseInfo &device,
                               const std::function<bool(const StateModel::StitchingWindow &)> &match);
    // Renumbers the stacking of a spliced group's window items 0, 1, ... in their order.
    void compactWindowStacking();
    bool joinWindowItem(WindowItem *item, StateModel::DeviceBaseInfo &device, const StateModel::StitchingWindow &window);
    // Removes a window that no longer fits its outputs, without an undo step, and frees it.
    void discardDroppedWindow(WindowItem *item);
    // Narrows a BY5 window's range by the output row of its clone.
    static void applyMosaicCloneRange(WindowItem *main, const StateModel::DeviceControlData &control,
                                      windowProperty &capability, QRectF &least, QRectF &most);
    static bool takingNow();
    QMetaObject::Connection m_writeSwitchConnection;
    // Set while layers are built from scene data: their stacking must not be sent back.
    bool m_buildingLayers = false;
    bool m_restoringOsdRect = false;
    bool m_textPictureDirty = false;
    // Devices a window entered with its clone: their clone tables go out with the window's move.
    QList<StateModel::DeviceBaseInfo> m_cloneTablesToSend;
    void makeCaptionTimer();
    static void backgroundRecordGeometry(StateModel::ImageControlData &record, const QRectF &bounds, bool namedSplice);
    void awaitLayerWrite(int dataType, bool sent, const QList<StateModel::DeviceBaseInfo> &devices);
    QMetaObject::Connection m_layerWriteConnection;
    int m_layerWriteType = 0;
    bool m_sceneSwitchWaiting = false;
    QPointer<OSDItem> m_pendingTextItem;
    QMetaObject::Connection m_sendTextConnection;
    QMetaObject::Connection m_textDataConnection;
    // Pixel-to-pixel crop fitting
    void fitPixelToPixelToCrop(WindowItem *window, StateModel::DeviceControlData *control, int timingState,
                               QSize &size);
    // Layer editing
    bool splicedLimitReached(WindowItem *window);
    void coverDevicesUnder(WindowItem *window);
    int windowNumberOn(WindowItem *window, const StateModel::DeviceBaseInfo &device) const;
    void refreshWindowRecord(WindowItem *window, const StateModel::DeviceBaseInfo &device,
                             StateModel::DeviceScenesData *data);
    bool computeCloneStartX(WindowItem *item, double &x);
    signed char canvasMode() const;
    bool passesBY5Rules(const StateModel::DeviceBaseInfo &target, bool drawn);
    bool passesLayerRules(WindowItem *item, const StateModel::DeviceBaseInfo &target,
                          const QList<StateModel::DeviceBaseInfo> &wf900Devices, StateModel::InputInfo input);
    WindowItem *buildWindow(int index, int priority, QGraphicsItem *deviceItem, const StateModel::InputInfo &input,
                            const QMap<StateModel::DeviceBaseInfo, StateModel::InputPropertyData> &map,
                            StateModel::DeviceScenesData *target, const StateModel::InputPropertyData &edidRecord,
                            const QSizeF *size, const QPointF *pos, bool widthFirst);
    void discardWindow(WindowItem *item);
    WindowItem *openWindow(QPointF pos, const QSizeF &given, const QRectF *bounds);
    bool allocateNumbers(const StateModel::DeviceBaseInfo &target, StateModel::DeviceScenesData *data, int &priority,
                         int &index);
    WindowItem *finishCreation(WindowItem *item);
    bool allSceneData(const QList<StateModel::DeviceBaseInfo> &devices, QList<StateModel::DeviceScenesData *> &out);
    // Whether the records keep the write: false when it was refused, true for virtual devices.
    bool sendToDevices(const QList<StateModel::DeviceBaseInfo> &devices, int dataType, int subCmd);
    // The members of a spliced window that hold its input; the others go to `left`.
    QList<StateModel::DeviceBaseInfo> membersHoldingInput(WindowModel *model,
                                                          const QList<StateModel::DeviceBaseInfo> &devices,
                                                          QList<StateModel::DeviceBaseInfo> &left) const;
    static void reportLeftOut(const QList<StateModel::DeviceBaseInfo> &left);
    // Puts the window where the devices' record says, after a refused write.
    static void showHeldGeometry(WindowItem *window, const StateModel::StitchingWindow &held);
    // A clone item for `main`: the operator's new clone is an undo step (`asStep`); one
    // built from the records is none, drawn at the size they hold (`size`, when valid).
    WindowItem *createCloneItem(WindowItem *main, int cloneType, QPointF at, bool asStep, QSizeF size = QSizeF());
    void finishWG41Reread(QList<StateModel::DeviceBaseInfo> devices);
    QHash<Programming::IGraphicsItem *, int> m_heldItems;
    QHash<Programming::IGraphicsItem *, StateModel::WindowCloneInfo> m_undoneClones;
    bool m_wg41Waiting = false;
    WG41Hooks m_wg41Hooks;
    std::function<bool(WindowItem *, double &)> m_cloneStartX;
    // The edit open now, from its outermost scope's start to its end.
    struct WindowEditRecord;
    friend class WindowWrite;
    void beginWindowEdit();
    void endWindowEdit();
    bool isEditOpen() const;
    // Pushes an undo step as one macro.
    void pushStep(QUndoCommand *step);
    // A window write of the open edit: it goes out once the edit ends. False when there
    // is no open edit (the caller sends it).
    bool queueWindowWrite(const QList<StateModel::DeviceBaseInfo> &devices, int subCmd);
    // A write of another kind in the open edit: it goes out in its place among the edit's
    // writes once the edit ends. False when there is no open edit.
    bool queueEditWrite(const QList<StateModel::DeviceBaseInfo> &devices, CommonType::ST_CmdType key);
    // The windows of the records a read changed, built again on this canvas.
    void rebuildAfterReadBack();
    // The windows built again from the records, with no write and no undo step.
    void rebuildWindowsAsHeld();
    // Every window item goes, with the steps and the copy that name them, and the windows
    // of `devices` are built again from their records.
    void rebuildWindowsOf(const QList<StateModel::DeviceBaseInfo> &devices);
    // Set by an undo or redo step the canvas refuses (past a model's window count).
    bool m_stepRefused = false;
    int m_editDepth = 0;
    // Set while the windows are built again from the records: nothing is written.
    bool m_takingBack = false;
    // Refused edits whose canvas is still to be built again from the records put back.
    int m_rebuildsPending = 0;
    std::shared_ptr<WindowEditRecord> m_openEdit;
    std::unique_ptr<WindowWrite> m_write;
    // Centre panel: the shell's wait after a layer switch, the first generation's text editor
    void waitForLayerSwitch(const QString &text);
    void openTextPictureEditor();
};
