/*
 * Offers a preset panel that other code sets up for one device or a list of them and then queries
 * and refreshes by preset id. The private fields hold what the methods share: the tiles and
 * buttons, the work mode and whether the editing area has data. Both initPresetFrame overloads
 * take the work mode along with the devices, as does the private build step. News of loads,
 * changes and clears goes out through signals.
 */
#pragma once

#include "stagedesk_global.h"

#include <clanguagetranslateframe.h>
#include <inputinfo.h>
#include <scenesdatamodel.h>

#include <QList>

class PresetDataFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QToolButton;

// A panel of preset tiles beside load, save, clear and clear-all buttons: the preset
// dialog's operations in a strip. No screen hosts it. GUI thread only.
class STAGEDESK_EXPORT PresetFrame : public CLanguageTranslateFrame
{
    Q_OBJECT
public:
    static constexpr int kNoPreset = 255;

    explicit PresetFrame(QWidget *parent = nullptr);
    ~PresetFrame() override;

    // The device is a non-const reference, so a temporary cannot be passed here; the list overload
    // copies its argument and accepts one.
    void initPresetFrame(int workMode, StateModel::DeviceBaseInfo &device);
    void initPresetFrame(int workMode, QList<StateModel::DeviceBaseInfo> devices);
    void refreshPresetDataLayout();
    int getOnePresetDataHeight() const;
    int getOnePresetDataMinWidth() const;
    static QList<StateModel::DeviceBaseInfo> getCurrentDeviceInfo();
    int getLoadPresetId() const;
    void updataFuncButtonStat(StateModel::DeviceBaseInfo device);
    void clearEditingAreaData();
    void loadPVWPresetData();
    void savePVWPresetData();
    void clearPresetData();
    void reTranslateUI() override;

    void clearPresetList();
    int getSelectedPresetId() const;
    QList<int> getSelectedPresetIdList() const;
    QList<int> getAllPresetIdList() const;
    bool getPresetDataStat(int id) const;
    bool getPresetsDataStat(QList<int> ids) const;
    bool isPresetDataEmpty() const;
    bool isAllPresetIsEmpty() const;
    QString getPresetName(int id) const;
    QString getPresetName(QList<int> ids) const;
    // Goes against its name: the argument is stored as it comes, so true means the editing area
    // has data and false means it is empty.
    void setPresetDataIsEmpty(bool hasData) { m_editAreaHasData = hasData; }
    void changePresetSelected(PresetDataFrame *frame);
    void refreshPresetDataStatus(int id, bool hasData);
    void refreshPresetDataStatus(QList<int> ids, bool hasData);
    // A lone int converts to bool and lands here: refreshPresetDataStatus(5) passes true and does
    // not address preset 5.
    void refreshPresetDataStatus(bool hasData);
    void refreshPresetLoadStatus(int id);
    bool isPGMEditInSwitchMode(StateModel::DeviceBaseInfo &device);
    bool getIsSupportPGMEdit(StateModel::DeviceBaseInfo &device);
    bool isSupportSplittingPGMEdit(StateModel::DeviceBaseInfo &device);
    bool isSupportPGMEdit(StateModel::DeviceBaseInfo &device);
    // Gives out a pointer to a map the caller can modify, not a copy of it.
    static StateModel::ScenesDataModel::PresetMap *getPvwPresetData(StateModel::DeviceBaseInfo &device);
    void clearAllPresetData();
    static void clearAllPresetCloneInfo();
    void clearAllPresetDataNoCombox();
    void clearPresetDataStatus();

    // The list is a copy but its pointers are the panel's own tiles, so changing the list leaves
    // the panel alone while changing a tile does not.
    QList<PresetDataFrame *> tiles() const { return m_tiles; }
    QGridLayout *tileGrid() const { return m_tileGrid; }
    QFrame *tileArea() const { return m_tileArea; }
    QToolButton *loadButton() const { return m_load; }
    QToolButton *saveButton() const { return m_save; }
    QToolButton *clearButton() const { return m_clear; }
    QToolButton *clearAllButton() const { return m_clearAll; }

signals:
    // StageDeskWidget connects to these same five signal names on presetDialog, not on this panel.
    void signal_loadPresetChanged();
    void signal_changePreset(int presetId);
    void signal_changePresetName(int presetId, QString presetName);
    void signal_clearPresetData(int presetId);
    void signal_clearAllPresetData();

public slots:
    void slot_loadPresetData();
    void slot_savePresetData();
    void slot_clearPresetData();
    void slot_clearAllPresetData();
    void slot_presetSelectedChanged();
    // Both ids are plain ints, so a swapped pair still compiles: the source comes first, the
    // preset written to second.
    void slot_copyPresetData(int srcPresetId, int dstPresetId);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void build(int workMode, StateModel::DeviceBaseInfo device, const QList<StateModel::DeviceBaseInfo> *given);
    void place(bool minimumWidths);
    void applyHeight(int lastRow);
    void clearAllOf(const QList<StateModel::DeviceBaseInfo> &devices);
    int firstEditStatus() const;

    QLabel *m_title = nullptr;
    QFrame *m_tileArea = nullptr;
    QGridLayout *m_tileGrid = nullptr;
    QFrame *m_buttonPanel = nullptr;
    QGridLayout *m_buttonGrid = nullptr;
    QHBoxLayout *m_mainLayout = nullptr;
    QToolButton *m_load = nullptr;
    QToolButton *m_save = nullptr;
    QToolButton *m_clear = nullptr;
    QToolButton *m_clearAll = nullptr;
    QList<PresetDataFrame *> m_tiles;
    int m_workMode = 1;
    bool m_editAreaHasData = false;
};
