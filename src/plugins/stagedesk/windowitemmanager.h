#pragma once

#include "stagedesk_global.h"

#include <iitemmanager.h>
#include <inputinfo.h>
#include <resultmodel.h>

#include <QFont>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <functional>

class OSDItem;
class QGraphicsItem;
class QTimer;
class QUndoStack;

namespace StateModel {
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
    void setCopyWindowItem(Programming::IGraphicsItem *item) { m_copyWindow = item; }
    Programming::IGraphicsItem *getCopyWindowItem() const { return m_copyWindow; }
    bool getSupportAnyPosWindow() const { return m_anyPosition; }
    void setSupportAnyPosWindow(bool value) { m_anyPosition = value; }
    QSize getLastOSDSize() const { return m_lastOsdSize; }
    QPointF getLastOSDPos() const { return m_lastOsdPos; }
    bool getSendOsdPara() const { return m_sendOsdPara; }
    bool getIsHasDVIMOSIC() const { return m_dviMosaic; }
    bool getIsHasOPTMOSIC() const { return m_optMosaic; }
    bool getIsHasOPTMOSICBySourceSyc() const { return m_optMosaicBySourceSync; }
    void setIsHasOPTMOSIC(bool value);
    void clearWindowItemCount() { m_windowCount.clear(); }
    QMap<StateModel::DeviceBaseInfo, int> &windowItemCount() { return m_windowCount; }
    QMap<StateModel::DeviceBaseInfo, QRectF> &deviceRects() { return m_deviceRects; }
    QUndoStack *undoStack() const { return m_undoStack; }
    void clearDoUndoStack();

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
    void clearPreset();
    void clearOneDeviceWindowData(StateModel::DeviceBaseInfo device, int presetIndex);
    void clearAllPreset();
    void renamePreset(int presetIndex, QString name);
    StateModel::DeviceScenesData *getDevicePresetDataById(StateModel::DeviceBaseInfo &device, int presetIndex);
    void clearAllPresetData();
    void clearSceneData();
    void clearAllPresetItem();
    void clearEditingArea();
    void sendSavePresetDataMsg(const QList<StateModel::DeviceBaseInfo> &devices, bool window, bool completion);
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
    void deleteOSDItem2_0(Programming::IGraphicsItem *item, bool send);
    void closeLogo();
    void closeBG();
    bool IsOpenOsdBkgLogoSwitch(int itemType);
    // Reports (switch type 0 OSD / 1 BKG / 2 LOGO, on) per device to the shell.
    using SwitchReporter = std::function<void(int switchType, bool on, const StateModel::DeviceBaseInfo &device)>;
    static void setSwitchReporter(SwitchReporter reporter);
    void refreshLogoBkgOsdSwitchStatus();
    static bool correctBKGControlDataPriority(StateModel::DeviceBaseInfo &device, StateModel::ImageControlData &record);
    // The picture a layer's picture record shows; null when it has none or its bytes do
    // not fit its size. Text pictures of the new scheme are drawn from their text.
    static QImage layerPicture(const StateModel::ImageFileData &file, const StateModel::DeviceBaseInfo &device);

signals:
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
    void slot_readBackOsdInfo(OSDItem *item);
    void slot_CompleteSendTextResult(bool ok, QList<StateModel::st_ResultData> results);
    void slot_osdTextDataChanged(bool ok, QList<StateModel::st_ResultData> results);
    void slot_SwitchSourceCompleteInputResult(bool isSuccessfull, QList<StateModel::st_ResultData> result);
    void slot_SwitchSceneCompleteResult(bool isSuccessfull, QList<StateModel::st_ResultData> result);
    void slot_CompleteWrtieTakeColor(bool isSuccessfull, QList<StateModel::st_ResultData> result);
    void slot_CompleteReadTakeColor(bool isSuccessfull, QList<StateModel::st_ResultData> result);

private:
    int m_presetIndex = -1;
    bool m_hasPresetData = false;
    QImage m_layerPicture;
    int m_layerPictureKind = 0;
    QUndoStack *m_undoStack = nullptr;
    Programming::IGraphicsItem *m_copyWindow = nullptr;
    bool m_anyPosition = true;
    QTimer *m_textScrollTimer = nullptr;
    int m_textScrollForward = 0;
    int m_textScrollBackward = 1920;
    QSize m_lastOsdSize;
    QPointF m_lastOsdPos;
    bool m_sendOsdPara = true;
    QMap<StateModel::DeviceBaseInfo, int> m_windowCount;
    QMap<StateModel::DeviceBaseInfo, QRectF> m_deviceRects;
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
    void placeLayerItem(Programming::IGraphicsItem *item, const StateModel::DeviceBaseInfo &device);
    QGraphicsItem *deviceItemOf(const StateModel::DeviceBaseInfo &device) const;
    QMetaObject::Connection m_writeSwitchConnection;
    // Set while layers are built from scene data: their stacking must not be sent back.
    bool m_buildingLayers = false;
    bool m_restoringOsdRect = false;
    bool m_textPictureDirty = false;
    bool m_sceneSwitchWaiting = false;
    QPointer<OSDItem> m_pendingTextItem;
    QMetaObject::Connection m_sendTextConnection;
    QMetaObject::Connection m_textDataConnection;
};
