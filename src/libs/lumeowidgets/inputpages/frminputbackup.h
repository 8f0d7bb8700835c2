#pragma once

#include "clanguagetranslateframe.h"
#include "lumeowidgets_global.h"

#include <inputinfo.h>
#include <inputpropertydata.h>
#include <netparamter.h>

#include <QList>

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;
class CheckBoxEx;
class ComboBoxEx;
class CustomSourceGroup;
class LabelEx;
class ToolButtonEx;

// The generated form of the hot-backup page: a scroll area for the backup-group rows
// and a separator label.
class LUMEOWIDGETS_EXPORT Ui_FrmInputBackup
{
public:
    QScrollArea *scrollArea_Left = nullptr;
    QWidget *scrollAreasourceList = nullptr;
    QLabel *label = nullptr;

    void setupUi(QFrame *frame);
    void retranslateUi(QFrame *frame);
};

// Input hot backup of the selected device: which input takes over when a main input
// fails, and whether hot backup is on. Edits its own copy of the device's record and
// hands the edited record out on apply; sends nothing itself. Two layouts, fixed at
// construction: four rows of main and backup combos (fixed pairs or free choice), or
// one backup-group row per pair in a scroll area. GUI thread only.
class LUMEOWIDGETS_EXPORT FrmInputBackup : public CLanguageTranslateFrame
{
    Q_OBJECT

public:
    // Rows a channel label exists for; pairs of later channels get no row.
    static constexpr int kMaxChannel = 25;

    FrmInputBackup(QWidget *parent, bool rowLayout);
    ~FrmInputBackup() override;

    void setBackupType(bool freeChoice);
    void updateControlsVisiable();
    void setSignalList();
    void setBackupInfo(StateModel::InputSourceBackupInfo info);
    // A line over the reset button (which devices hold other pairs); empty hides it.
    void setMembersNote(const QString &text);
    void setNewBackupInfo(StateModel::InputSourceBackupInfo info);
    StateModel::InputSourceBackupInfo BackupInfo() const { return m_info; }
    void sendModelData();
    void CloseSourceBackupInfo();
    StateModel::InputInfo getSelectSourceByIndex(int index) const;
    int getSelectSourceIndex(int type, int group) const;
    void updateSourceEnable();
    void constraintOnlyOne(ComboBoxEx *combo, QList<bool> used);
    void constraintSameType(ComboBoxEx *combo);
    void constraintDVIMOSIAC(ComboBoxEx *combo);
    void connectAllComboBox();
    void disconnectAllComboBox();

    CheckBoxEx *enableCheck() const { return m_checkEnable; }
    ComboBoxEx *mainDVI() const { return m_mainDVI; }
    ComboBoxEx *mainHDMI() const { return m_mainHDMI; }
    ComboBoxEx *mainMOSIC() const { return m_mainMOSIC; }
    ComboBoxEx *mainForth() const { return m_mainForth; }
    ComboBoxEx *backupDVI() const { return m_backupDVI; }
    ComboBoxEx *backupHDMI() const { return m_backupHDMI; }
    ComboBoxEx *backupMOSIC() const { return m_backupMOSIC; }
    ComboBoxEx *backupForth() const { return m_backupForth; }
    QPushButton *resetButton() const { return m_btnReset; }
    const QList<CustomSourceGroup *> &groupRows() const { return m_groups; }
    const Ui_FrmInputBackup *form() const { return ui; }

signals:
    void ConfigInputSourceBackupEvent(StateModel::InputSourceBackupInfo info);

public slots:
    void slot_OnApplyButtonClicked(bool);
    void on_pushButton_cancel_clicked();

private slots:
    void on_pushButton_ok_clicked();
    void slot_OnCheckedBoxStateChanged(int iState);
    void reTranslateUI() override;
    void on_btn_reset_clicked(bool);
    void on_comboBox_MainDVIsignal_CurrentChange(int index);
    void on_comboBox_MainHDMIsignal_CurrentChange(int index);
    void on_comboBox_MainMOSICsignal_CurrentChange(int index);
    void on_comboBox_MainForthsignal_CurrentChange(int index);
    void on_comboBox_BackupDVIsignal_CurrentChange(int index);
    void on_comboBox_BackupHDMIsignal_CurrentChange(int index);
    void on_comboBox_BackupMOSICsignal_CurrentChange(int index);
    void on_comboBox_BackupForthsignal_CurrentChange(int index);

private:
    void initUI();
    bool selectedDevice(StateModel::DeviceBaseInfo &out) const;
    void writeBack(const QList<StateModel::SignalSourceBackupInfo> &pairs);
    void setMainByPosition(int position, int index);
    void setBackupByPosition(int position, int index);
    void setFixedBackup(std::initializer_list<int> mainTypes, int index, int neededInputs,
                        const QList<StateModel::InputPropertyData> &inputs, int partner);
    ComboBoxEx *partnerOf(ComboBoxEx *combo) const;
    bool inputSizesMet() const;
    StateModel::SignalSourceBackupInfo emptyPair() const;

    Ui_FrmInputBackup *ui = nullptr;
    StateModel::InputSourceBackupInfo m_info;
    QList<CustomSourceGroup *> m_groups;
    QList<int> m_removed;
    ToolButtonEx *m_btnOk = nullptr;
    ToolButtonEx *m_btnCancel = nullptr;
    CheckBoxEx *m_checkEnable = nullptr;
    ComboBoxEx *m_mainDVI = nullptr;
    ComboBoxEx *m_mainHDMI = nullptr;
    ComboBoxEx *m_mainMOSIC = nullptr;
    ComboBoxEx *m_mainForth = nullptr;
    ComboBoxEx *m_backupDVI = nullptr;
    ComboBoxEx *m_backupHDMI = nullptr;
    ComboBoxEx *m_backupMOSIC = nullptr;
    ComboBoxEx *m_backupForth = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    LabelEx *m_arrowDVI = nullptr;
    LabelEx *m_arrowHDMI = nullptr;
    LabelEx *m_arrowMOSIC = nullptr;
    LabelEx *m_arrowForth = nullptr;
    QPushButton *m_btnReset = nullptr;
    QLabel *m_membersNote = nullptr;
    QList<StateModel::InputPropertyData> m_dviInputs;
    QList<StateModel::InputPropertyData> m_hdmiInputs;
    QList<StateModel::InputPropertyData> m_mosaicInputs;
    QList<ComboBoxEx *> m_allCombos;
    QList<StateModel::InputPropertyData> m_selectable;
    bool m_rowLayout = false;
    bool m_freeChoice = false;
    bool m_combosConnected = false;
};
