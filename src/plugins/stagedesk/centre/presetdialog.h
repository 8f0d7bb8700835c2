#pragma once

#include "stagedesk_global.h"

#include <framelessdialog.h>
#include <inputinfo.h>
#include <resultmodel.h>
#include <scenesdatamodel.h>

#include <QList>
#include <QMap>
#include <QPointer>
#include <QTime>
#include <QTimer>

#include <functional>

class CToolDeskSetButton;
class CustomToolButton;
class DoubleSpinBoxEx;
class PopUpWindow;
class PresetDataFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class ShapeWidgetContent;

namespace Bx {
namespace Utils {
class FlowLayout;
}
} // namespace Bx

// The preset window of the centre panel: function buttons, the preset effect selector
// and one tile per preset of the selected devices. A child of the main window, made
// once by the centre widget and shown on demand; GUI thread only. Its tiles are made
// when it is first shown or first asked for one: until then it keeps what they were
// last built from and the changes that reached them since.
class STAGEDESK_EXPORT presetDialog : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    static constexpr int kNoPreset = 255;
    static constexpr int kOneControlOverPresetCount = 32;

    presetDialog(QWidget *parent, QString name);
    ~presetDialog() override;

    void setDialogName(QString name);
    void initPresetFrame(int workMode, StateModel::DeviceBaseInfo &device);
    void initPresetFrame(int workMode, QList<StateModel::DeviceBaseInfo> devices);
    void initOneControlOverPresetFrame(QList<StateModel::DeviceBaseInfo> devices);
    void initDataOfpreset();
    void clearPresetList();

    // Whether a save was written to the devices and its answers not yet all taken. A save
    // to several models comes back as one batch per model: each is taken in turn, and once
    // the last came `all` holds their verdict together and true is returned (the centre
    // widget then tells the operator how the save went).
    bool takeSaveAnswer(const StateModel::BatchVerdict &batch, const QList<StateModel::ST_ResultData> &results,
                        StateModel::BatchVerdict &all)
    {
        if (m_saveAwaited <= 0)
            return false;
        m_saveVerdict.ok = (m_saveAnswers == 0 || m_saveVerdict.ok) && batch.ok;
        for (const StateModel::DeviceBaseInfo &device : batch.failed)
            if (!m_saveVerdict.failed.contains(device))
                m_saveVerdict.failed.append(device);
        for (const StateModel::ST_ResultData &r : results)
            m_saveSilent.removeAll(r.device);
        ++m_saveAnswers;
        if (m_saveAnswers < m_saveAwaited)
            return false;
        all = m_saveVerdict;
        endSaveWait();
        return true;
    }
    // Ends a save whose answers did not all come by its deadline: `all` holds what came and
    // also names the devices that did not answer, listed in `silent`. False when no save
    // was awaited.
    bool expireSave(StateModel::BatchVerdict &all, QList<StateModel::DeviceBaseInfo> &silent);
    // How long a save's answers are awaited. Tests may shrink it.
    static int saveWaitMs;
    // Whether batches of the last save are still to answer.
    bool saveAwaited() const { return m_saveAwaited > 0; }
    // The devices' answer to the last save: a device that did not save gets back the
    // presets it held, and the tiles show what the devices hold.
    // A device that did not answer in time (`silent`) was told to save and keeps the saved
    // records; it is named all the same.
    void settleSave(const StateModel::BatchVerdict &saved, const QList<StateModel::DeviceBaseInfo> &silent = {});
    // Whether a load was written to the devices and its answer not yet settled. Settling
    // it gives the devices that did not load the preset numbers they hold, in their records
    // and on the tiles.
    bool loadAwaited() const { return !m_loadedBefore.isEmpty(); }
    // The load's answer: a refusing device gets back its preset numbers and edit scenes;
    // true when a device did.
    bool settleLoad(const StateModel::BatchVerdict &loaded);
    void setIsOnlySupportSave(bool onlySave);
    bool isOnlySupportSave() const { return m_isOnlySupportSave; }
    void updateControlsVisible();
    void setEnableContent(bool enable);
    void enableOneControlOverPresetWidget(bool enable);
    void setPresetDataIsEmpty(bool hasData) { m_editAreaHasData = hasData; }
    bool editAreaHasData() const { return m_editAreaHasData; }

    void changePresetSelected(PresetDataFrame *frame);
    bool getIsClickEvent() const { return m_isClickEvent; }
    void setClickEvent(bool on) { m_isClickEvent = on; }
    QTime getLastClickTime() const { return m_lastClickTime; }
    void setLastClickTime(QTime time) { m_lastClickTime = time; }
    int getCopyPresetId() const { return m_copyPresetId; }

    PresetDataFrame *getPresetDataFrameById(int id) const;
    int getSelectedPresetId() const;
    QList<int> getSelectedPresetIdList() const;
    QList<int> getAllPresetIdList() const;
    bool getPresetDataStat(int id) const;
    bool getPresetsDataStat(QList<int> ids) const;
    bool isPresetDataEmpty() const;
    bool isAllPresetIsEmpty() const;
    QString getPresetName(int id) const;
    QString getPresetName(QList<int> ids) const;
    QList<PresetDataFrame *> presetFrames() const { return tiles(); }

    void refreshPresetDataStatus(int id, bool hasData);
    void refreshPresetDataStatus(bool hasData);
    void refreshPresetDataStatus(QList<int> ids, bool hasData);

    bool isPGMEditInSwitchMode(StateModel::DeviceBaseInfo &device);
    bool getIsSupportPGMEdit(StateModel::DeviceBaseInfo &device);
    bool isSupportSplittingPGMEdit(StateModel::DeviceBaseInfo &device);
    bool isSupportPGMEdit(StateModel::DeviceBaseInfo &device);
    int workMode() const { return m_workMode; }

    // Effect selector.
    void initSenceEfectsUI();
    void initPresetEffectControls();
    void initPresetEffect();
    void setEffectSpeedSingleDecimal();
    void updateEffectControlsLangue();
    void setVisiblePresetEffect(bool visible);
    QToolButton *effectButton() const { return m_effectButton; }
    DoubleSpinBoxEx *speedField() const { return m_speedField; }
    QList<CToolDeskSetButton *> effectTemplates() const { return m_effectTemplates; }

    // Load and save.
    void loadPreset(int presetId);
    int getLoadPresetId() const;
    void updataFuncButtonStat(StateModel::DeviceBaseInfo device);
    void loadPVWPresetData();
    void savePVWPresetData();
    void refreshPresetLoadStatus(int presetId);
    static StateModel::ScenesDataModel::PresetMap *getPvwPresetData(StateModel::DeviceBaseInfo &device);
    // Read-back after a load; shrinkable by tests.
    static constexpr int kReadBackLimitMs = 10000;
    static constexpr int kReadBackStepMs = 50;
    static constexpr int kListBPauseMs = 350;

    // Clear.
    void isClearNormalPreset(bool clear, QList<StateModel::DeviceBaseInfo> devices);
    bool isClearArmed() const { return m_clearArmed; }
    void clearEditingAreaDataByBtn();
    void clearEditingAreaData();
    void clearAllPresetDataNoCombox();
    void clearAllPresetDataNoComboxWhenSplice(QList<StateModel::DeviceBaseInfo> devices);
    void clearAllPreset();
    void clearPresetData();
    void clearAllPresetData();
    void clearPresetDataStatus();
    static void clearAllPresetCloneInfo();

    QPushButton *saveContainer() const { return m_saveContainer; }
    QPushButton *sceneInContainer() const { return m_sceneInContainer; }
    QPushButton *sceneOutContainer() const { return m_sceneOutContainer; }
    QPushButton *clearContainer() const { return m_clearContainer; }
    QPushButton *clearAllContainer() const { return m_clearAllContainer; }
    QPushButton *playContainer() const { return m_playContainer; }
    QLabel *line1() const { return m_line1; }
    QScrollArea *scrollArea() const { return m_scrollArea; }

    void reTranslateUI() override;
    void setVisible(bool visible) override;

signals:
    void signal_loadPresetChanged();
    void signal_changePreset(int presetId);
    void signal_refreshDeviceData(int select);
    void signal_changePresetName(int presetId, QString presetName);
    // A save's answers did not all come in time (see expireSave).
    void signal_saveDeadlinePassed();
    void signal_clearPresetData(int presetId);
    void signal_clearAllPresetData();
    void signal_OnBtnPresetPlay();
    void signal_OnBtnPresetSencein();
    void signal_OnBtnPresetsenceout();

public slots:
    void on_pushButton_close_clicked();
    void slot_presetSelectedChanged(PresetDataFrame *frame);
    void slot_loadPresetData();
    void slot_savePresetData();
    void slot_saveRightKeyPresetData(int presetId);
    void slot_clearPresetData();
    void slot_clearRightKeyPresetData(int presetId);
    void slot_clearAllPresetData();
    void slot_copyPresetData(int srcPresetId, int dstPresetId);
    void slot_copyMenuPresetData(int presetId);
    void slot_pasteMenuPresetData(int presetId);
    void slot_OnBtnPresetSencein();
    void slot_OnInputInfoReadFinished(bool isSuccessfull, QList<StateModel::ST_ResultData> result);
    void slot_onClearEditPresetFinished(bool isSuccessfull, QList<StateModel::ST_ResultData> result);
    void slot_buttonEffect_clicked();
    void slot_OnItemClicked(int index);
    void slot_OnBtnEffectClicked(int effect);
    void slot_editSpeed_editingFinished();
    void slot_buttonDecr_clicked();
    void slot_buttonIncr_clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void initui();
    void inituiButtons();
    void inituiLines();
    void initUIpresets();
    void connectSignalSlots();
    void disconnectSignalSlots();
    void connectTile(PresetDataFrame *frame, bool full);
    void buildTiles(int workMode, StateModel::DeviceBaseInfo device, const QList<StateModel::DeviceBaseInfo> *given);

    // What the tiles are made from: one entry per tile, in the order they are laid out.
    struct TileSpec
    {
        int id = 0;
        QString name;
        bool hasData = false;
        // What its mark shows after the changes held since.
        bool marked = false;
        bool loading = false;
        bool selected = false;
    };
    struct TilePlan
    {
        QList<TileSpec> tiles;
        bool full = true;
        bool renameVisible = false;
        bool copyOk = false;
        bool rightKey = true;
    };
    void setTiles(const TilePlan &plan);
    void makeTiles(const TilePlan &plan);
    void makePendingTiles();
    void changeTiles(std::function<void()> change);
    const QList<PresetDataFrame *> &tiles() const;
    void announceSelected(int presetId);
    QList<TileSpec> tileStates() const;
    static QList<int> matchedTiles(const QList<int> &ids, const QList<int> &tileIds);
    // Changes held for tiles not made yet; past this many the tiles are made instead.
    static constexpr int kMaxHeldTileChanges = 256;
    bool m_tilesMade = false;
    TilePlan m_tilePlan;
    QList<std::function<void()>> m_heldTileChanges;
    void applySpeed(double value);
    void setSpeedFieldQuietly(double value);

    CustomToolButton *m_btnSave = nullptr;
    CustomToolButton *m_btnSceneIn = nullptr;
    CustomToolButton *m_btnSceneOut = nullptr;
    CustomToolButton *m_btnClear = nullptr;
    CustomToolButton *m_btnClearAll = nullptr;
    CustomToolButton *m_btnPlay = nullptr;
    QPushButton *m_saveContainer = nullptr;
    QPushButton *m_sceneInContainer = nullptr;
    QPushButton *m_sceneOutContainer = nullptr;
    QPushButton *m_clearContainer = nullptr;
    QPushButton *m_clearAllContainer = nullptr;
    QPushButton *m_playContainer = nullptr;
    QLabel *m_line1 = nullptr;
    QLabel *m_line2 = nullptr;
    QLabel *m_line3 = nullptr;
    QList<PresetDataFrame *> m_presetFrameList;
    QToolButton *m_effectButton = nullptr;
    QPointer<QFrame> m_effectPopup;
    QPointer<QFrame> m_effectContent;
    QVBoxLayout *m_effectLayout = nullptr;
    DoubleSpinBoxEx *m_speedField = nullptr;
    QToolButton *m_decrButton = nullptr;
    QToolButton *m_incrButton = nullptr;
    QList<CToolDeskSetButton *> m_effectTemplates;
    QList<CToolDeskSetButton *> m_effectPopupButtons;
    // What the effect buttons were last built from: the effects and their names.
    QList<int> m_effectsBuilt;
    QStringList m_effectNamesBuilt;
    QWidget *m_closeButton = nullptr;
    bool m_isOnlySupportSave = false;
    bool m_isRightKeySaveRefused = false;
    bool m_isClickEvent = false;
    QTime m_lastClickTime;
    QScrollArea *m_scrollArea = nullptr;
    Bx::Utils::FlowLayout *m_flowLayout = nullptr;
    QFrame *m_presetContainer = nullptr;
    int m_workMode = 1;
    bool m_editAreaHasData = false;
    bool m_isSupportLoadPreset = false;
    int m_copyPresetId = -1;
    bool m_isWaitingInputRead = true;
    bool m_isClearNormalPreset = false;
    QList<StateModel::DeviceBaseInfo> m_clearPresetDevices;
    bool m_isButtonSaveRefused = false;
    // The batches a save awaits (one per model of the selection), those that came, and their verdict.
    int m_saveAwaited = 0;
    int m_saveAnswers = 0;
    StateModel::BatchVerdict m_saveVerdict;
    // The devices of the awaited save that have not answered yet.
    QList<StateModel::DeviceBaseInfo> m_saveSilent;
    QTimer *m_saveDeadline = nullptr;
    void awaitSave(const QList<StateModel::DeviceBaseInfo> &devices);
    void endSaveWait();
    // The preset a tile click of the save-only dialog loads once the devices saved it.
    int m_loadAfterSave = kNoPreset;
    void loadSelected(int id, PresetDataFrame *tile);
    // What each device's presets of the last save held before it.
    QMap<StateModel::DeviceBaseInfo, QMap<int, StateModel::DeviceScenesData>> m_savedOver;
    // The current and loading preset numbers each device held before the last load.
    QMap<StateModel::DeviceBaseInfo, QPair<int, int>> m_loadedBefore;
    // The edit scenes (preview, program) each device held before the last load: a device that
    // refuses the load keeps its windows, so its records and the canvas get them back.
    QMap<StateModel::DeviceBaseInfo, QPair<StateModel::DeviceScenesData, StateModel::DeviceScenesData>> m_editBefore;
    void awaitLoad(const QList<StateModel::DeviceBaseInfo> &devices);
    bool m_clearArmed = false;
    void clearAllOf(const QList<StateModel::DeviceBaseInfo> &devices);
    // The clear command to the devices (2.0 on), `clearRecords` clearing the presets `ids`
    // (all when empty) in the model first; a device refusing it gets them back.
    void clearOnDevices(const QList<StateModel::DeviceBaseInfo> &devices, const QList<int> &ids,
                        const std::function<void()> &clearRecords);
    int editStatusOf(const QList<StateModel::DeviceBaseInfo> &devices, bool lastDecides) const;
    void saveInto(const QList<int> &ids, bool fromMenu);
};
