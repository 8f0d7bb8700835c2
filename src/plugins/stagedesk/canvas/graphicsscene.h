#pragma once
// Defined in canvas/ (graphicsscene.cpp, graphicsscene_preview.cpp) and centre/ (graphicsscene_centre.cpp, the reports to the centre panel).

#include "stagedesk_global.h"

#include <igraphicsscene.h>
#include <inputinfo.h>

#include "osdchanged.h"
#include "windowshaoweffect.h"

#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPolygonF>

#include <functional>

class ContainerWidget;
class DeviceItemManager;
class WindowItem;
class WindowItemManager;
struct OutputResolutionChanged;
struct HeldScene;

// The editing canvas behind one view of the centre area (PVW, PGM or the single
// canvas). It owns the device and window item managers, decides from the status the
// centre panel hands down which item kinds are shown and editable, and draws the grid,
// the grey mask outside the LED screens and the frozen or blank PGM output. GUI thread.
class STAGEDESK_EXPORT GraphicsScene : public Programming::IGraphicsScene
{
    Q_OBJECT

public:
    static constexpr int kLogoKind = 65543;
    static constexpr int kBkgKind = 65544;
    static constexpr int kCopyCloneKind = 65545;
    static constexpr int kMirrorCloneKind = 65546;

    // The application-wide PVW/PGM state: 3 normal, 4 PGM frozen, 5 PGM blanked.
    enum PvwPgmValue { PvwPgmNormal = 3, PvwPgmFrozen = 4, PvwPgmBlanked = 5 };
    static void setPvwPgmValue(int value);
    static int pvwPgmValue();

    explicit GraphicsScene(QObject *parent = nullptr);
    ~GraphicsScene() override;

    // pgmHidden: true while the PGM container is folded away, so the PVW canvas is
    // the one on air.
    void setSceneStatus(signed char status, bool allPresetsEmpty = false, bool pgmHidden = false) override;
    void initData() override;
    void refreshData() override;
    void refreshWindows() override;
    void changedSelected(StateModel::DeviceBaseInfo &device);
    bool isSupportAnyPosWindow() override;
    bool isSupportPGMEdit() override;
    bool isSupportSplittingPGMEdit() override;
    int getWorkModel() override;
    bool getIsSupportPGMEdit() override;
    bool isPVWAndPresetEmpty() const { return m_pvwAndPresetEmpty; }
    Programming::IItemManager *getItemManager(int kind) override;
    DeviceItemManager *getDeviceItemManager() const { return m_deviceManager; }
    WindowItemManager *getWindowItemManger() const { return m_windowManager; }

    QGraphicsItem *addGraphicsItem(int kind, QGraphicsItem *parent) override;
    QGraphicsItem *addGraphicsItem(int kind, QPointF pos, QSizeF size, QGraphicsItem *parent) override;
    QGraphicsItem *addGraphicsItem(int kind, QPointF pos, QRectF rect, QGraphicsItem *parent) override;
    void delGraphicsItem(int kind, Programming::IGraphicsItem *item) override;
    void enableItemByType(int kind, bool interactive) override;
    void showItemByType(int kind, bool visible) override;

    void addDeviceItem();
    void deleteDeviceItem(Programming::IGraphicsItem *item);
    void addOuputItem(QGraphicsItem *parent);
    void deleteOutputItem(Programming::IGraphicsItem *item);
    void deleteWindowItem(Programming::IGraphicsItem *item);
    void splittingOutput(int mode);
    void splittingDevice(int mode);
    QList<StateModel::DeviceBaseInfo> getCurrentDevices();
    QList<QGraphicsItem *> getDeviceItemByDeviceBase(const QList<StateModel::DeviceBaseInfo> &devices);
    QGraphicsItem *getDeviceItemByDeviceBase(const StateModel::DeviceBaseInfo &device);
    void deviceConnectStatusChanged(QList<StateModel::DeviceBaseInfo> &offline);
    void outputSplitModeChanged(int splitMode);
    // On the preview canvas: a layout that empties the canvases, picked for `devices`, as
    // one window transaction with `program` (the program canvas beside it, or null).
    // `cleared` runs once the scene records were emptied, before anything is sent.
    void writeLayout(int layout, const QList<StateModel::DeviceBaseInfo> &devices, GraphicsScene *program,
                     const std::function<void()> &cleared = {});
    // The emptied preview written to the devices that took a change that emptied the
    // canvases, and their take where a program canvas shows it.
    void writeEmptiedCanvases(const QList<StateModel::DeviceBaseInfo> &took,
                              const QMap<StateModel::DeviceBaseInfo, HeldScene> &held,
                              const QMap<StateModel::DeviceBaseInfo, HeldScene> &heldProgram, GraphicsScene *program);
    // What this canvas draws each device from.
    QMap<StateModel::DeviceBaseInfo, HeldScene> heldRecords(const QList<StateModel::DeviceBaseInfo> &devices);
    void takePresetData();
    void switchPresetData();
    void refreshAddDeviceData(QList<StateModel::DeviceBaseInfo> &added);
    void refreshDelDeviceData(QList<StateModel::DeviceBaseInfo> &removed);
    void clearDoUndoStack();

    QRectF getDeviceItemBoundingRect();
    QList<QRectF> getCollidingListWithDevice(Programming::IGraphicsItem *item);
    double scale() const;

    QColor getBackColor() const { return m_backColor; }
    void setBackColor(const QColor &colour) { m_backColor = colour; }
    QColor getLineColor() const { return m_lineColor; }
    void setLineColor(const QColor &colour) { m_lineColor = colour; }
    int getNMoveStep() const { return m_moveStep; }
    void setNMoveStep(const int &step) { m_moveStep = step; }
    static QString getFreezeBackgroundImage() { return QStringLiteral(":/toolwidget/freezebackgroundmac"); }
    static QString getFreezeSnowImage() { return QStringLiteral(":/toolwidget/freezesnowmac"); }
    void refreshScreenForeground();
    QList<QPolygonF> screenAreas() const { return m_screenAreas; }

    // The zoom of the frame that shows this scene; 1 until one is set.
    void setScaleSource(std::function<double()> source) { m_scaleSource = std::move(source); }

    // Transition preview: take, preset change and T-bar on this canvas
    static constexpr int kTransitionLockMs = 2000; // controls stay locked this long after a start
    static constexpr int kTbarFullLevel = 64;
    void takePVWToPGMData();
    void presetEffect();
    void takeSliderValueChanged(int level, bool swap);
    bool isTbarTaking() const { return m_tbarLevel > 0 && m_tbarLevel < kTbarFullLevel; }
    int tbarLevel() const { return m_tbarLevel; }
    EffectBase *getEffect(Model::ScreenswitchEffect::Type type, Model::ScreenswitchEffect::TimeLine timeline,
                          int duration, bool levelDriven);
    void getEffectParameter();
    void getPresetEffectParameter();
    int effectType() const { return m_effectType; }
    int effectDuration() const { return m_effectDuration; }
    GraphicsItemGroup *oldItemGroup() const { return m_oldGroup; }
    GraphicsItemGroup *newItemGroup() const { return m_newGroup; }
    // Scene-sync forwarders to the window item manager
    void copyPvw2Pgm();
    void takeWindowItem();
    void changePreset(int presetIndex, bool send, bool keepItems);
    void clearPreset(int presetIndex);
    void clearAllPreset();
    void renamePreset(int presetIndex, QString name, std::function<void(const QString &)> refused = {});
    void clearAllPresetData();
    void clearSceneData();
    void clearAllPresetItem();
    void clearEditingArea();
    void refreshLogoBkgOsdSwitchStatus();
    void updataInputResolution();
    void clearPreset();
    QGraphicsItem *addOSDItem() { return nullptr; }
    void deleteOSDItem(Programming::IGraphicsItem *item);
    WindowItem *copyWindowItem();
    void addOsdInfo(OSDChanged msg);
    void removeAllOSD();
    void readBackOsdImageCompleted(int dataType);
    void cancelSendOsdData(bool clear);
    void writeOsdImageCompleted(bool ok);
    void writeOsdImageCompleted2_0(bool ok);
    void sendShapeInfoAfterSendPic();
    void SwitchWindowSource(bool unused);
    void lockAllWindow(bool lock);
    // Layer editing
    WindowItem *addWindowItem();
    WindowItem *addWindowItem(QPointF pos, QRectF bounds);
    WindowItem *addWindowItem(QPointF pos, QSizeF size);
    bool IsHasPresetData();
    int getCloneWindowCount();
    void undo(bool undo);
    void openMainAndClosePIP(bool open, bool setMainSize);
    void refreshWindowPriority();
    void flybackAllWindows();
    void swapWindows();
    void refresDeviceRectList();
    void updateAllItem();
    void outputResolutionChanged(OutputResolutionChanged &change, int kind);

    // The frame that shows this scene; the window side's reports go to it.
    void setContainerWidget(ContainerWidget *container);
    ContainerWidget *containerWidget() const { return m_container; }

    // Centre panel: reports to the container, the widget dialogs open over, the BKG layers
    void presetDataStatusChanged(int presetNo, bool hasData);
    void lockedWindowsStatusChanged(bool locked);
    // The container rebuilds the PVW canvas (a swapped T-bar take), then this one repaints.
    void refreshPvwWindows();
    QWidget *getStageDeskrWidget() const;
    void setStageDeskrWidgetSource(std::function<QWidget *()> source) { m_centreWidgetSource = std::move(source); }
    void removeAllBKG();

signals:
    void signal_presetDataIsEmpty(bool empty);
    void signal_IsShowSwapWindow(bool show);
    void signals_EnablePVWWhenTAKE(bool enable);
    void signals_EnablePVMWhenSliderTAKE(bool enable);
    // Centre panel: the window side's reports, passed on by the container
    void signal_presetDataStatusChanged(int presetNo, bool hasData);
    void signal_lockedWindowsStatusChanged(bool locked);

public slots:
    void slot_enableTakeEnableTrue();
    void slot_updateUndoStatus(bool canUndo, bool canRedo);
    void slot_startSendOsdData(bool write, int pictureKind);
    void slot_startSendDataProcess(bool withPercent);
    void slot_changeOsdSwitch();
    void slot_closeOsd();
    void slot_enableSwitchSourceEffect(bool enable);
    void slot_hasDVIMosasicWindow(bool has);

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    void showWindowKinds();
    void enableWindowKinds(bool normal, bool rest);

    DeviceItemManager *m_deviceManager = nullptr;
    WindowItemManager *m_windowManager = nullptr;
    int m_moveStep = 32;
    QColor m_backColor = QColor(91, 96, 106);
    QColor m_lineColor = QColor(100, 106, 116);
    QList<QPolygonF> m_screenAreas;
    bool m_pvwAndPresetEmpty = true;
    bool m_pgmHidden = false;
    std::function<double()> m_scaleSource;
    // Centre panel
    std::function<QWidget *()> m_centreWidgetSource;
    ContainerWidget *m_container = nullptr; // cleared by the container as it goes

    // Transition preview
    void runTransition(bool preset);
    void refreshTakeEffectItem();
    void addEffect(EffectBase *effect);
    void removeEffect();
    void onEffectFinished();
    void lockForTransition();
    void releaseTransitionLock();
    void groupWindowSide(GraphicsItemGroup *&group, QMutex &lock, const QList<int> &kinds, const QRectF &rect);
    void joinGroup(GraphicsItemGroup *group, Programming::IGraphicsItem *item);
    void initOldItemGroup();
    void initNewItemGroup();
    void initPGMWinItemGroup();
    void initPVWWinItemGroup();
    void refreshTBarEffectItem();
    void clearTBarEffectGroup();
    void completeTbarStroke(bool swap);
    void runPendingTransition();
    Model::ScreenswitchEffect::TimeLine m_effectTimeline = Model::ScreenswitchEffect::Linear;
    int m_effectType = 0;
    int m_effectDuration = 500;
    GraphicsItemGroup *m_oldGroup = nullptr;
    GraphicsItemGroup *m_newGroup = nullptr;
    // Each guards its group and the group's effect; never held while the other is taken.
    QMutex m_oldGroupLock;
    QMutex m_newGroupLock;
    EffectBase *m_oldTbarEffect = nullptr;
    EffectBase *m_newTbarEffect = nullptr;
    int m_tbarLevel = 0;
    int m_pendingTransition = 0; // 1 take, 2 preset change, held while the T-bar moves
    QElapsedTimer m_transitionClock;
    quint64 m_transitionLockTurn = 0; // counts the locks; an unlock frees only the latest
    bool m_effectOwesUnlock = false;  // an installed take or preset effect has not unlocked yet
};
