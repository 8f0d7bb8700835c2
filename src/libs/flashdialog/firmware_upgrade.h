/*
 * Joins three parts of a firmware upgrade: a replaceable source of file choices, a modal dialog,
 * and a package downloader that the dialog holds as a member. Choices are kept in the dialog's
 * fields and leave it as signal arguments; answers come back through setters, notifyUpdateEnd and
 * the public slots. The slots for download status and version text take the same arguments as the
 * downloader's signals, so they can be connected without an adapter. m_bIsUpdating marks that a
 * run is on, and outside code can change it through setUpgradeState.
 */
#pragma once

#include "flashdialog_global.h"
#include "framelessdialog.h"
#include "upgradepackagedownloadder.h"

#include "diagnosticsmodel.h"
#include "inputinfo.h"
#include "inputsourcecombine.h"
#include "stdevbaseinfo.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QVector>

#include "checkboxex.h"
// Forward declarations are enough for these types because the header only names pointers to them.
// CheckBoxEx needs its full header: allSelectBox() converts a QPointer to a plain pointer inline,
// and that cast requires the complete class.
class ComboBoxEx;
class Dialog_Processing;
class LabelEx;
class LineEditEx;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QStandardItemModel;
class QTableView;
class RadioButtonEx;

// How the upgrade dialog asks for a package folder or image file; tests install their own.
class FLASHDIALOG_EXPORT FlashChooser
{
public:
    virtual ~FlashChooser() = default;
    // Neither question is pure virtual, so a replacement may override just the one it needs and
    // inherit the other.
    virtual QString directory(QWidget *parent, const QString &title);
    virtual QString openFileName(QWidget *parent, const QString &title, const QString &start);
    // The chooser is a plain pointer and not a QObject, so its destruction cannot be noticed here.
    // Whoever installed one must call setInstance(nullptr) before destroying it, or a later call
    // would reach a dead object.
    static FlashChooser *instance();
    // Null restores the plain file dialogs; the caller keeps ownership.
    static void setInstance(FlashChooser *chooser);
};

// The modal firmware upgrade dialog: the devices behind one link port with their program
// versions and selection, the package (a local folder, an image file or an online
// download) and its update items. It loads nothing itself: its signals ask the system
// page to read a package and to run the update, which ends with notifyUpdateEnd. While a
// run is on, further presses, reconnects and device changes are ignored. GUI thread only.
class FLASHDIALOG_EXPORT FrimWare_Upgrade : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    FrimWare_Upgrade(QWidget *parent, QString title, bool upgradeType);
    ~FrimWare_Upgrade() override;

    void reTranslateUI() override;
    void setAllDeviceInfo(const QList<StateModel::UpgradeDevinfo> &devices);
    // This setter, like setVersion, setUpgradeState and setUpgardeType, just stores the value: it
    // refreshes no widget and emits no signal.
    void setModelId(int id) { m_nModelId = id; }
    void setVersion(QString version) { m_strCurDevVersion = version; }
    QString getCurDevVersion() const { return m_strCurDevVersion; }
    void setHWVersionInfo_Ex(StateModel::DeviceBaseInfo device, QMap<QString, StateModel::UpdateProgramr> devMap);
    QString getCurSelDevicePort() const;
    void getCascadeIds(QVector<int> &ids) const;
    bool isMultipleSelectionUpdate() const;
    void setLanguge(const QString &language);
    void setModelIdAndVersion(const QString &strFilePath, int nModelId, QString strVersionValue,
                              QStringList strOptionlist);
    // Static, so it works without a dialog and cannot consult m_mapProgramType or other per-dialog
    // state.
    static int getProgramTypeFromString(QString label);
    void notifyUpdateEnd(bool bIsSuccess, const QString &errMsg);
    void setUpgradeState(bool updating) { m_bIsUpdating = updating; }
    void setUpgardeType(bool type) { m_bUpgardeType = type; }

    // For the operator's view and tests.
    QStandardItemModel *versionModel() const { return m_pVersion_model; }
    // The accessors around here hand out the dialog's live widgets, not copies. A change made
    // through them changes the dialog, and the pointers must not be used after it is gone.
    QTableView *tableView() const { return m_pTableView; }
    ComboBoxEx *portBox() const { return m_pPortBox; }
    QLabel *deviceCountLabel() const { return m_pDevCount; }
    CheckBoxEx *allSelectBox() const { return m_pAllSelectCheckBox; }
    CheckBoxEx *rowBox(int row) const;
    // Returns a copy of the list, so selections made later do not show up in a result already
    // taken.
    QStringList selectedRows() const { return m_strlstCascadeIds; }
    QList<CheckBoxEx *> optionalItemBoxes() const { return m_lstOptionalItemBoxes; }
    bool optionalShown() const { return m_bShowOptional; }
    bool isUpdating() const { return m_bIsUpdating; }
    QString packagePath() const;
    QPushButton *advancedButton() const { return m_pAdvanced; }
    QPushButton *updateButton() const { return m_pUpdate; }
    QPushButton *browseButton() const { return m_pBrowse; }
    RadioButtonEx *onlineChoice() const { return m_pOnline; }
    LabelEx *versionLabel() const { return m_pVersionInfoLabel; }
    // A reference to the member itself, valid no longer than the dialog.
    UpgradePackageDownLoadder &downloader() { return m_downLoadder; }

signals:
    void IsCloseWindow(bool isClose);
    void signal_OnUpdateButtonClicked(QString path, QStringList items);
    void signal_OnGetModelIDVersion(QString);
    void signal_GetModelIDVersion_FromFile(QString strUpdatePackagePath, QString nModleId);
    void signal_getCascadeListByPort(QString port);

public slots:
    void slot_OnAllCheckClicked(bool bIsCheck);
    void slot_OnCheckBoxClicked(bool bIsCheck);
    void slot_commboxItemTextActived(QString strLinkPortString);
    void slot_on_advancedSetttings();
    void slot_on_choose_UpdateFilePath();
    void slot_on_update();
    // The meaning of path depends on resultType. In the downloader's reports it is the transfer's
    // file path while running, the folder holding Config.xml on success, and empty for an invalid
    // package.
    void slot_downLoadStatusChanged(int nPercent, DownLoadResult resultType, QString path);
    void slot_click_OnlineUpdate_RadioBtn();
    void slot_click_LocalUpdate_RadioBtn();
    void slot_on_pushButton_reconnect_clicked();
    void slot_reconenct_response(QList<STDevBaseInfo> devList);
    void slot_update_versionInfo(QString strVersion, QString strProductType, QString strVersionDesc);
    // Once cancelled, the downloader sends no further status and no end message for that run, so
    // the dialog cannot wait for one before it leaves its downloading state.
    void slot_cancelDownLoad();
    void slot_exit();

private slots:
    void slot_deviceChange(QList<STDevBaseInfo> stDevList);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QFrame *buildDeviceSection();
    QWidget *initProgramUpdateControl();
    QHBoxLayout *createLabelHLayout(QLabel **label, const QString &text);
    void initTabViewStyle();
    void setFirwareFunctionItem(const QStringList &items);
    void clearOptionalItems();
    void showOptionalItems();
    QString programName(int type) const;
    int deviceRowCount() const;
    void dropProgressDialog();
    void message(const QString &text);

    const QString m_blank = " ";
    const QString m_blank2 = "  ";
    // Held by value, so it is destroyed together with the dialog. That can happen while
    // startDownLoad is still waiting for a transfer, which is why that method checks that its
    // object still exists before touching members again.
    UpgradePackageDownLoadder m_downLoadder{nullptr};
    // A QPointer turns null by itself when the progress dialog is destroyed, so test it before
    // each use.
    QPointer<Dialog_Processing> m_pProcessDialog;
    StateModel::DeviceBaseInfo m_devBaseInfo;
    QStringList m_strlstCascadeIds;
    int m_nModelId = 0;
    QString m_strCurDevVersion;
    bool m_bIsUpdating = false;
    QString m_strShowKey;
    int m_nShowKeyIndex = 0;
    // These are untracked pointers. Code that deletes the boxes must also empty this list, because
    // optionalItemBoxes() hands its content out unchecked.
    QList<CheckBoxEx *> m_lstOptionalItemBoxes;
    bool m_bShowOptional = false;
    QWidget *m_pParentWidget = nullptr;
    QStringList m_strlstSelItems;
    QMap<QString, int> m_mapProgramType;
    bool m_bUpgardeType = false;

    // The widget pointers start as null, so an accessor used before the widgets are built returns
    // null rather than an undefined address.
    QStandardItemModel *m_pVersion_model = nullptr;
    QTableView *m_pTableView = nullptr;
    // Tracked by QPointer, unlike the neighbouring widgets: if the box is destroyed on its own,
    // allSelectBox() returns null instead of a stale address.
    QPointer<CheckBoxEx> m_pAllSelectCheckBox;
    LabelEx *m_pAllSelectLabel = nullptr;
    QScrollArea *m_pScrollArea = nullptr;
    ComboBoxEx *m_pPortBox = nullptr;
    QLabel *m_pPortCaption = nullptr;
    QLabel *m_pCountCaption = nullptr;
    QLabel *m_pDevCount = nullptr;
    QPushButton *m_pReconnect = nullptr;
    QLabel *m_pUsbNote = nullptr;
    QLabel *m_pCascadeCaption = nullptr;
    QLabel *m_pProgramCaption = nullptr;
    RadioButtonEx *m_pOnline = nullptr;
    RadioButtonEx *m_pLocal = nullptr;
    QFrame *m_pVersionFrame = nullptr;
    LabelEx *m_pVersionInfoLabel = nullptr;
    QFrame *m_pPackageFrame = nullptr;
    QLabel *m_pPathCaption = nullptr;
    LineEditEx *m_pPathEdit = nullptr;
    QPushButton *m_pBrowse = nullptr;
    QPushButton *m_pAdvanced = nullptr;
    QFrame *m_pOptionalFrame = nullptr;
    QHBoxLayout *m_pOptionalRow = nullptr;
    QPushButton *m_pUpdate = nullptr;
    bool m_deviceChangeConnected = false;
};
