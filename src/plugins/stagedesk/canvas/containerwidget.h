#pragma once

#include <functional>
// Defined in canvas/ (containerwidget.cpp) and centre/ (containerwidget_centre.cpp, the plug-in-facing half).

#include "stagedesk_global.h"

#include "osdchanged.h"

#include <inputinfo.h>

#include <QFrame>
#include <QList>

class GraphicsScene;
struct OutputResolutionChanged;
class GraphicsView;
class ProgramPlugin;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// One canvas of the centre area: a frame with the title bar ("PVW"/"PGM") and its
// stretch button, the view with the zoom label in its corner, and the scene it owns.
class STAGEDESK_EXPORT ContainerWidget : public QFrame
{
    Q_OBJECT

public:
    // 0 single canvas, 1 PVW canvas, 2 PGM canvas.
    enum Kind { SingleCanvas = 0, PvwCanvas = 1, PgmCanvas = 2 };
    // The scene is never larger than this on a side, whatever the capability says.
    static constexpr int kMaximumSceneSide = 1000000;
    static constexpr int kMinimumSceneSide = 40000;

    explicit ContainerWidget(int kind, QWidget *parent = nullptr);
    ~ContainerWidget() override;

    void initWidget();
    void updateSceneSize();
    bool getIsSupportPGMEdit();
    void adjustWidgetStyle();
    void isShowStretchUpDown(bool shown);
    void isShowPgmView(bool shown);
    void setScaleLabelText(const QString &text);
    QString scaleLabelText() const;
    bool zoomTofit();
    double getViewScaleRatio() const;
    double getScale() const;
    void setSplitMode(signed char kind);
    int getContainWidgetType() const { return m_kind; }
    GraphicsScene *getScene() const { return m_scene; }
    GraphicsView *getView() const { return m_view; }
    QPushButton *stretchButton() const { return m_stretchButton; }
    QFrame *titleBar() const { return m_titleBar; }
    QLabel *titleLabel() const { return m_titleLabel; }
    void updateScene();
    void enableAllWindow(bool enable);
    void setSceneEnableWhenTAKE(bool enable);

    void setDeviceTreeActiveStatus(signed char status, bool allPresetsEmpty, bool pgmHidden);
    void changedObject(StateModel::DeviceBaseInfo &device);
    void deviceConnectStatusChanged(QList<StateModel::DeviceBaseInfo> &offline);
    void refreshAddDeviceData(QList<StateModel::DeviceBaseInfo> &added);
    void refreshDelDeviceData(QList<StateModel::DeviceBaseInfo> &removed);
    void refreshAllDevice();
    void refreshWindows();
    QList<StateModel::DeviceBaseInfo> getCurrentDevices();
    void refreshScreenForeground();
    void clearDoUndoStack();
    void takePresetData();
    void switchPresetData();
    void outputSplitModeChanged(int splitMode);

    // Layer editing
    bool IsHasPresetData();
    void undo(bool undo);
    void openMainAndClosePIP(bool open, bool setMainSize);
    void swapWindows();
    void flybackAllWindows();
    void refreshWindowPriority();
    void outputResolutionChanged(OutputResolutionChanged &change, int kind);

    // The rounded-up side for a capability extent: the leading digit plus one, then zeros.
    static int roundUpLeadingDigit(int value);

    // Centre panel: the plug-in object that receives the canvas's notifications (not
    // owned; may be null).
    ContainerWidget(ProgramPlugin *plugin, int kind, QWidget *parent = nullptr);
    ProgramPlugin *programPlugin() const { return m_plugin; }
    QWidget *getStageDeskrWidget() const;
    void updateUndoStatus(bool canUndo, bool canRedo);
    void startSendOsdData(bool write, int pictureKind);
    void startSendDataProcess(bool withPercent);
    void presetDataStatusChanged(int presetNo, bool hasData);
    void lockedWindowsStatusChanged(bool locked);
    void refreshPvwWindows();
    int changeOsdSwitch();
    int closeOsd();
    int enableSwitchSourceEffect(bool enable);
    int hasDVIMosasicWindow(bool has);
    // Centre panel requests passed to the scene.
    void takePVWToPGMData();
    void presetEffect();
    void takeSliderValueChanged(int level, bool swap);
    void changePreset(int presetIndex, bool send, bool keepItems);
    void clearPreset(int presetIndex);
    void clearPreset();
    void clearAllPreset();
    void renamePreset(int presetIndex, QString name, std::function<void(const QString &)> refused = {});
    void clearAllPresetData();
    void clearSceneData();
    void clearEditingArea();
    void updataInputResolution();
    void lockAllWindow(bool lock);
    void SwitchWindowSource(bool on);
    void readBackOsdImageCompleted(int dataType);
    void writeOsdImageCompleted(bool ok);
    void writeOsdImageCompleted2_0(bool ok);
    void sendShapeInfoAfterSendPic();
    void refreshLogoBkgOsdSwitchStatus();
    void cancelSendOsdData(bool clear);
    void setIsHasOPTMOSIC(bool value);
    void addOsdInfo(OSDChanged msg);
    void removeAllOSD();
    void removeAllBKG();

signals:
    void signals_EnablePVWWhenTAKE(bool enable);
    void signals_EnablePVMWhenSliderTAKE(bool enable);
    void signal_presetDataIsEmpty(bool empty);
    void signal_IsShowSwapWindow(bool show);
    void signal_IsShowPgm(bool shown);

public slots:
    void slot_Stretching();
    void slot_recvViewScaleChanged(double scale);
    void slot_calculateZoomSize();
    void Slot_recvOtherViewScaleChanged(double level);
    void slot_selectItemChanged();

private:
    void connectEditing();
    void disconnectEditing();
    static QString stretchStyle(const QString &image);

    GraphicsView *m_view = nullptr;
    GraphicsScene *m_scene = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_stretchButton = nullptr;
    int m_kind = 0;
    QLabel *m_scaleLabel = nullptr;
    QGridLayout *m_viewArea = nullptr;
    QFrame *m_titleBar = nullptr;
    // Centre panel
    ProgramPlugin *m_plugin = nullptr;
};

namespace SplittingModeChanged {
// The kind a canvas container is made with.
using CONTAINERWIDGET_TYPE = ContainerWidget::Kind;
} // namespace SplittingModeChanged
