/*
 * Edits a list of pairs, each naming a source and its backup, in one of two looks chosen by the
 * constructor. The list look draws CustomSourceGroup rows; the row look uses combo boxes, which in
 * free choice offer the listed inputs and otherwise offer no backup or one partner. m_info is the
 * working copy: combo changes go into it at once, list rows are read when applying, and
 * slot_OnApplyButtonClicked emits the result. In the row look, call setBackupType, then
 * setSignalList, then setBackupInfo, since each relies on the one before.
 */
#include "frminputbackup.h"

#include "checkboxex.h"
#include "comboboxex.h"
#include "customsourcegroup.h"
#include "labelex.h"
#include "scrollbarex.h"
#include "toolbuttonex.h"

#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <globalinfo.h>
#include <orincurrencycommonforlumeo.h>

#include <QCoreApplication>
#include <algorithm>
#include <QDebug>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Marks the missing side of a pair; inputs of this type are not offered for choice.
constexpr int kTypeNone = 255;
// Type handed out for an entry with no input behind it, such as the final N/A entry.
constexpr int kTypeNA = 15;
constexpr int kTypeDVI = 0;
constexpr int kTypeHDMI = 1;
constexpr int kTypeHDMI14 = 6;
constexpr int kTypeMosaic = 14;
constexpr int kTypeDVIHDMI14 = 16;
constexpr int kTypeOPT = 17;
// Item flags as plain numbers: 33 is Qt::ItemIsEnabled (32) plus Qt::ItemIsSelectable (1); with 1
// alone the entry stays in the list but cannot be picked.
constexpr int kItemEnabled = 33;
constexpr int kItemDisabled = 1;
// QStandardItem keeps its flags under this role, so setItemData on a combo with the standard model
// can grey out one entry.
constexpr int kFlagsRole = Qt::UserRole - 1;

bool sameInput(const StateModel::InputInfo &a, const StateModel::InputInfo &b)
{
    return a.inputType() == b.inputType() && a.getInputSourceNo() == b.getInputSourceNo()
           && a.getGroupNo() == b.getGroupNo();
}

} // namespace

void Ui_FrmInputBackup::setupUi(QFrame *frame)
{
    if (frame->objectName().isEmpty())
        frame->setObjectName(QStringLiteral("FrmInputBackup"));
    frame->resize(500, 536);
    frame->setWindowIcon(QIcon(QStringLiteral(":/Resource/Images/icon/ICON_16.png")));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    scrollArea_Left = new QScrollArea(frame);
    scrollArea_Left->setObjectName(QStringLiteral("scrollArea_Left"));
    scrollArea_Left->setGeometry(50, 50, 411, 441);
    scrollArea_Left->setWidgetResizable(false);
    scrollAreasourceList = new QWidget();
    scrollAreasourceList->setObjectName(QStringLiteral("scrollAreasourceList"));
    scrollAreasourceList->setGeometry(0, 0, 408, 438);
    scrollArea_Left->setWidget(scrollAreasourceList);
    label = new QLabel(frame);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(4, 490, 500, 2);
    label->setStyleSheet(QString());
    retranslateUi(frame);
    QMetaObject::connectSlotsByName(frame);
}

void Ui_FrmInputBackup::retranslateUi(QFrame *frame)
{
    frame->setWindowTitle(QCoreApplication::translate("FrmInputBackup", "Frame"));
    label->setText(QString());
}

// Both looks share the form, the enable box and the hidden buttons; rowLayout then picks between
// initUI and the placed layout. m_rowLayout has to be true before reTranslateUI runs at the end,
// or the arrows and the reset button would get no text.
FrmInputBackup::FrmInputBackup(QWidget *parent, bool rowLayout)
    : CLanguageTranslateFrame(parent)
    , ui(new Ui_FrmInputBackup)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_ShowModal, true);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);
    ui->scrollArea_Left->setProperty("isLumeo", true);
    ui->scrollArea_Left->setProperty("isInputBackup", true);
    ui->scrollAreasourceList->setProperty("isLumeo", true);
    ui->scrollAreasourceList->setProperty("isInputBackup", true);

    m_checkEnable = new CheckBoxEx(this);
    m_checkEnable->setGeometry(ui->scrollArea_Left->x(), 20, 135, 20);
    m_checkEnable->setFontColor(QColor(210, 210, 210));
    connect(m_checkEnable, &QCheckBox::stateChanged, this, &FrmInputBackup::slot_OnCheckedBoxStateChanged);

    m_btnCancel = new ToolButtonEx(this, ToolButtonEx::ButtonType(6));
    m_btnCancel->setGeometry(274, 506, 70, 30);
    connect(m_btnCancel, &QToolButton::clicked, this, &FrmInputBackup::on_pushButton_cancel_clicked);
    m_btnCancel->setVisible(false);
    m_btnOk = new ToolButtonEx(this, ToolButtonEx::ButtonType(5));
    m_btnOk->setGeometry(360, 506, 70, 30);
    connect(m_btnOk, &QToolButton::clicked, this, &FrmInputBackup::on_pushButton_ok_clicked);
    m_btnOk->setVisible(false);
    ui->label->setVisible(false);

    if (rowLayout) {
        m_rowLayout = true;
        ui->scrollArea_Left->setVisible(false);
        initUI();
    } else {
        // Beside the switch, in this page's placed layout.
        m_membersNote = new QLabel(this);
        m_membersNote->setObjectName(QStringLiteral("BackupMembersDiffer"));
        m_membersNote->setWordWrap(true);
        m_membersNote->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        m_membersNote->setGeometry(m_checkEnable->geometry().right() + 10, 8, 440, 44);
        m_membersNote->hide();
    }
    {
        ScrollBarEx style(ui->scrollArea_Left->verticalScrollBar(), true);
        style.setIsLoadImg(true);
        style.setScrollBarWidth(12);
        style.setScrollBarWidth(8);
        style.setVerticalStyle();
    }
    reTranslateUI();
}

FrmInputBackup::~FrmInputBackup()
{
    // Drops the pointers alone; the rows are children of the scroll contents, and Qt deletes them
    // with this frame. ui was created without a parent, hence the explicit delete.
    m_groups.clear();
    delete ui;
}

// Builds the row look. On screen HDMI stands above DVI, but in the pair list DVI is position 0,
// HDMI 1, MOSIC 2 and Forth 3, so do not take a position from the visible order.
void FrmInputBackup::initUI()
{
    m_mainLayout = new QVBoxLayout;
    m_mainLayout->setMargin(0);
    m_mainLayout->setContentsMargins(0, 32, 0, 0);
    m_mainLayout->setSpacing(16);
    setLayout(m_mainLayout);

    auto arrow = [this]() {
        auto *label = new LabelEx(this);
        label->setFixedSize(80, 25);
        label->setProperty("isLumeo", true);
        label->setProperty("isBackup", true);
        return label;
    };
    m_arrowDVI = arrow();
    m_arrowHDMI = arrow();
    m_arrowMOSIC = arrow();
    m_arrowForth = arrow();
    auto combo = [this]() {
        auto *c = new ComboBoxEx(this, QString(), QString(), QString(), false, false);
        c->setFixedSize(140, 30);
        return c;
    };
    m_mainDVI = combo();
    m_mainHDMI = combo();
    m_mainMOSIC = combo();
    m_mainForth = combo();
    m_backupDVI = combo();
    m_backupHDMI = combo();
    m_backupMOSIC = combo();
    m_backupForth = combo();
    m_mainHDMI->setEnabled(false);
    m_mainDVI->setEnabled(false);
    m_mainMOSIC->setEnabled(false);
    m_mainForth->setEnabled(true);

    auto row = [this](std::initializer_list<QWidget *> widgets) {
        auto *r = new QHBoxLayout;
        r->setContentsMargins(70, 0, 0, 0);
        for (QWidget *w : widgets)
            r->addWidget(w);
        r->addStretch();
        m_mainLayout->addLayout(r);
    };
    row({m_checkEnable});
    row({m_mainHDMI, m_arrowHDMI, m_backupHDMI});
    row({m_mainDVI, m_arrowDVI, m_backupDVI});
    row({m_mainMOSIC, m_arrowMOSIC, m_backupMOSIC});
    row({m_mainForth, m_arrowForth, m_backupForth});
    m_membersNote = new QLabel(this);
    m_membersNote->setObjectName(QStringLiteral("BackupMembersDiffer"));
    m_membersNote->setWordWrap(true);
    m_membersNote->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_membersNote->hide();
    auto *noteRow = new QHBoxLayout;
    noteRow->setContentsMargins(40, 0, 20, 0);
    noteRow->addWidget(m_membersNote);
    m_mainLayout->addLayout(noteRow);
    auto *resetRow = new QHBoxLayout;
    resetRow->setContentsMargins(308, 10, 0, 0);
    m_btnReset = new QPushButton(this);
    m_btnReset->setFixedSize(90, 30);
    m_btnReset->setProperty("isLumeo", true);
    m_btnReset->setProperty("isNormalButton", true);
    resetRow->addWidget(m_btnReset);
    resetRow->addStretch();
    m_mainLayout->addLayout(resetRow);
    m_mainLayout->addStretch();
    connect(m_btnReset, &QPushButton::clicked, this, &FrmInputBackup::on_btn_reset_clicked);
}

// Works on the first selected device even when several are selected. On false, out is untouched
// and the callers return without changing the page.
bool FrmInputBackup::selectedDevice(StateModel::DeviceBaseInfo &out) const
{
    const auto devices = StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData();
    if (devices.isEmpty())
        return false;
    out = devices.first();
    return true;
}

// Stores the mode and refreshes nothing: updateControlsVisiable, setSignalList and
// setNewBackupInfo have to run afterwards for the boxes to match it.
void FrmInputBackup::setBackupType(bool freeChoice)
{
    m_freeChoice = freeChoice;
}

// Shows and unlocks rows by device model and mode. It leaves the page alone when no device is
// selected, when the device has no control data, or in the list look.
void FrmInputBackup::updateControlsVisiable()
{
    StateModel::DeviceBaseInfo device;
    if (!selectedDevice(device))
        return;
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!control)
        return;
    StateModel::GlobalInfo global;
    control->getGlobalInfo(global);
    if (!m_rowLayout)
        return;
    StateModel::DeviceBookModel *registry = StateModel::DeviceBookModel::getInstance();
    if (registry->isDeviceWF500(device) || registry->isDeviceWF300(device) || registry->isDeviceBQF500(device)
        || registry->isDeviceBQF300(device)) {
        for (QWidget *w : std::initializer_list<QWidget *>{m_mainDVI, m_backupDVI, m_arrowDVI, m_mainMOSIC,
                                                           m_backupMOSIC, m_arrowMOSIC, m_mainForth, m_backupForth,
                                                           m_arrowForth})
            w->setVisible(false);
        return;
    }
    for (QWidget *w : std::initializer_list<QWidget *>{m_mainDVI, m_backupDVI, m_arrowDVI, m_mainMOSIC,
                                                       m_backupMOSIC, m_arrowMOSIC})
        w->setVisible(true);
    m_mainDVI->setEnabled(m_freeChoice);
    m_mainHDMI->setEnabled(m_freeChoice);
    m_mainMOSIC->setEnabled(m_freeChoice);
    m_mainForth->setVisible(m_freeChoice);
    m_backupForth->setVisible(m_freeChoice);
    m_arrowForth->setVisible(m_freeChoice);
    // A locked box here also changes Reset, which in fixed mode then leaves the mosaic choice as
    // it is.
    m_backupMOSIC->setEnabled(int(global.getDeviceModel()) != 1);
}

void FrmInputBackup::setMembersNote(const QString &text)
{
    if (!m_membersNote)
        return;
    m_membersNote->setText(text);
    m_membersNote->setVisible(!text.isEmpty());
}

// Fills the combo boxes from the inputs the device reports. m_info is not touched, so
// setNewBackupInfo has to follow to select the stored entries.
void FrmInputBackup::setSignalList()
{
    StateModel::DeviceBaseInfo device;
    if (!selectedDevice(device) || !m_rowLayout)
        return;
    // The slots may still be hooked here; clear() then reports index -1, which setMainByPosition,
    // setBackupByPosition and setFixedBackup ignore.
    for (ComboBoxEx *c : {m_mainDVI, m_mainHDMI, m_mainMOSIC, m_mainForth, m_backupDVI, m_backupHDMI,
                          m_backupMOSIC, m_backupForth})
        c->clear();
    m_dviInputs.clear();
    m_hdmiInputs.clear();
    m_mosaicInputs.clear();
    // Needed before the first addItem: an empty combo makes its first entry current and signals
    // it, and the slots would write that entry into m_info.
    disconnectAllComboBox();
    if (StateModel::DeviceControlData *control =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)) {
        QList<StateModel::InputPropertyData> inputs;
        control->getInputResolution(inputs);
        if (m_freeChoice) {
            m_selectable.clear();
            for (const StateModel::InputPropertyData &p : inputs) {
                const int type = p.getInputInfo().inputType();
                if (type != kTypeOPT && type != kTypeNone)
                    m_selectable << p;
            }
            // All eight boxes get the same entries in the order of m_selectable, so a box index is
            // also an index into m_selectable, and N/A sits at m_selectable.size().
            // getSelectSourceByIndex, getSelectSourceIndex and the constraint methods depend on
            // this.
            for (ComboBoxEx *c : {m_mainDVI, m_mainHDMI, m_mainMOSIC, m_mainForth, m_backupDVI, m_backupHDMI,
                                  m_backupMOSIC, m_backupForth}) {
                for (const StateModel::InputPropertyData &p : m_selectable)
                    c->addItem(p.getInputInfo().getName());
                c->addItem(QStringLiteral("N/A"));
            }
        } else {
            for (const StateModel::InputPropertyData &p : inputs) {
                const int type = p.getInputInfo().inputType();
                if (type == kTypeHDMI14 || type == kTypeHDMI)
                    m_hdmiInputs << p;
                if (type == kTypeDVIHDMI14 || type == kTypeDVI)
                    m_dviInputs << p;
                if (type == kTypeMosaic)
                    m_mosaicInputs << p;
            }
            // A lone DVI input is partnered with the device's first input, never with itself.
            if (m_dviInputs.size() == 1 && !inputs.isEmpty()
                && !sameInput(inputs.first().getInputInfo(), m_dviInputs.first().getInputInfo()))
                m_dviInputs << inputs.first();
            // Without an input of each of the three kinds the boxes stay empty.
            if (!m_dviInputs.isEmpty() && !m_hdmiInputs.isEmpty() && !m_mosaicInputs.isEmpty()) {
                m_mainHDMI->addItem(m_hdmiInputs.at(0).getInputInfo().getName());
                m_mainDVI->addItem(m_dviInputs.at(0).getInputInfo().getName());
                m_mainMOSIC->addItem(QStringLiteral("MOSAIC(H)"));
                // Entry 0 means no backup and entry 1, where there is one, the partner;
                // setFixedBackup and setNewBackupInfo read the indexes this way.
                for (ComboBoxEx *c : {m_backupDVI, m_backupMOSIC, m_backupHDMI})
                    c->addItem(QStringLiteral("N/A"));
                if (m_hdmiInputs.size() >= 2)
                    m_backupHDMI->addItem(m_hdmiInputs.at(1).getInputInfo().getName());
                if (m_dviInputs.size() >= 2)
                    m_backupDVI->addItem(m_dviInputs.at(1).getInputInfo().getName());
                m_backupMOSIC->addItem(QStringLiteral("MOSAIC(D)"));
            }
        }
    }
    connectAllComboBox();
}

void FrmInputBackup::setBackupInfo(StateModel::InputSourceBackupInfo info)
{
    if (m_rowLayout) {
        setNewBackupInfo(info);
        return;
    }
    CloseSourceBackupInfo();
    m_info.setBackupList({});
    m_info = info;
    m_checkEnable->setChecked(m_info.getIsOpenBackup());

    const QList<StateModel::SignalSourceBackupInfo> pairs = m_info.getBackupList();
    // Looks at the low byte of the source type. Pairs with a non-zero result get no row, and their
    // channels are collected in m_removed so other rows do not offer them either.
    auto linkClass = [](const StateModel::SignalSourceBackupInfo &pair) {
        EInputSourceType type = EInputSourceType(0);
        int index = 0;
        OrinCurrencyCommonForLumeo::getSignaleByteToValue(pair.getSourceType() & 0xFF, &type, &index);
        return OrinCurrencyCommonForLumeo::IsSLOrDLOr4KSourceType(type);
    };
    // Filled in a full pass of its own, because a row built below needs the channels of later
    // pairs too.
    m_removed.clear();
    for (const StateModel::SignalSourceBackupInfo &pair : pairs)
        if (linkClass(pair) != 0)
            m_removed << pair.getChannelNo();

    // Exactly four pairs switch on the swapped numbering of CustomSourceGroup. Pair 0 goes to row
    // 2, pair 1 to row 3, pair 2 to row 0 and pair 3 to row 1, so channels 0 to 3 in order read 1,
    // 2, 3, 4 from the top.
    const bool customised = pairs.size() == 4;
    const int fixedPositions[4] = {2, 3, 0, 1};
    int position = 0;
    for (int i = 0; i < pairs.size(); ++i) {
        const StateModel::SignalSourceBackupInfo &pair = pairs.at(i);
        const int channel = pair.getChannelNo();
        if (linkClass(pair) != 0 || channel == -1)
            continue;
        // The row names the pair by its channel; there are labels for 0 to 25 only.
        if (channel < 0 || channel > kMaxChannel) {
            qDebug() << "FrmInputBackup::setBackupInfo: no row for channel" << channel;
            continue;
        }
        // With four pairs a skipped pair leaves its row free, since the place comes from i;
        // otherwise position grows only for shown pairs and the rows close up. Row 2 starts 64 px
        // below row 0.
        const int at = customised ? fixedPositions[i] : position++;
        QWidget *list = ui->scrollAreasourceList;
        auto *group = new CustomSourceGroup(list);
        group->setGeometry(list->x() + 2, list->y() + 32 * at, list->width() - 4, 32);
        // Keep this order: numbering before any label is made, main source and removed channels
        // before setChanelCount reads them, and the backup after the list is filled.
        group->IsCustomized(customised);
        group->setMainSource(channel);
        group->setRemoveChanel(m_removed);
        group->setChanelCount(m_info.getBackupGroupCount());
        group->setBackSource(pair.getBackupChannelNo());
        group->m_sourceType = static_cast<unsigned char>(pair.getSourceType());
        group->m_backupType = static_cast<unsigned char>(pair.getBackupType());
        group->show();
        group->setEnabled(m_info.getIsOpenBackup());
        m_groups << group;
    }
}

// Type 255 matches nothing in m_selectable, so getSelectSourceIndex shows such a pair as N/A on
// both sides.
StateModel::SignalSourceBackupInfo FrmInputBackup::emptyPair() const
{
    StateModel::SignalSourceBackupInfo pair;
    pair.setSourceType(kTypeNone);
    pair.setBackupType(kTypeNone);
    pair.setChannelNo(0);
    pair.setBackupChannelNo(0);
    return pair;
}

// The minimum for fixed mode: setFixedBackup takes the second DVI and HDMI input as partner and
// the first mosaic input.
bool FrmInputBackup::inputSizesMet() const
{
    return m_dviInputs.size() >= 2 && m_hdmiInputs.size() >= 2 && !m_mosaicInputs.isEmpty();
}

// Loads a setting into the combo boxes. The slots are unhooked meanwhile, or setCurrentIndex would
// write back into m_info half way through; they are hooked again at the end, and
// updateSourceEnable then marks the entries once for the finished state. With no selected device
// nothing changes.
void FrmInputBackup::setNewBackupInfo(StateModel::InputSourceBackupInfo info)
{
    StateModel::DeviceBaseInfo device;
    if (!selectedDevice(device))
        return;
    disconnectAllComboBox();
    m_info = info;
    QList<StateModel::SignalSourceBackupInfo> pairs = m_info.getBackupList();
    if (m_freeChoice) {
        // Fewer than four pairs would leave the operator's choices with nowhere to go.
        while (pairs.size() < 4)
            pairs << emptyPair();
        m_info.setBackupList(pairs);
        // The row order equals the pair position used by setMainByPosition and
        // setBackupByPosition; changing one side alone would edit the wrong pair.
        const struct
        {
            ComboBoxEx *main;
            ComboBoxEx *backup;
        } rows[4] = {{m_mainDVI, m_backupDVI}, {m_mainHDMI, m_backupHDMI}, {m_mainMOSIC, m_backupMOSIC},
                     {m_mainForth, m_backupForth}};
        for (int i = 0; i < 4; ++i) {
            rows[i].main->setCurrentIndex(getSelectSourceIndex(pairs[i].getSourceType(), pairs[i].getChannelNo()));
            rows[i].backup->setCurrentIndex(
                getSelectSourceIndex(pairs[i].getBackupType(), pairs[i].getBackupChannelNo()));
        }
    } else {
        // An empty list gets three default pairs without backup, made from the first input of each
        // kind, so that later combo changes find a pair to edit.
        if (pairs.isEmpty() && inputSizesMet()) {
            const bool wf900 = StateModel::DeviceBookModel::getInstance()->isDeviceWF900(device);
            StateModel::SignalSourceBackupInfo dvi, hdmi, mosaic;
            for (auto *p : {&dvi, &hdmi, &mosaic}) {
                p->setBackupType(kTypeNone);
                p->setBackupChannelNo(0);
            }
            dvi.setSourceType(wf900 ? kTypeDVIHDMI14 : kTypeDVI);
            dvi.setChannelNo(m_dviInputs.at(0).getInputInfo().getGroupNo());
            hdmi.setSourceType(wf900 ? kTypeHDMI14 : kTypeHDMI);
            hdmi.setChannelNo(m_hdmiInputs.at(0).getInputInfo().getGroupNo());
            mosaic.setSourceType(kTypeMosaic);
            mosaic.setChannelNo(m_mosaicInputs.at(0).getInputInfo().getGroupNo());
            pairs = {dvi, hdmi, mosaic};
            m_info.setBackupList(pairs);
        }
        if (inputSizesMet() && pairs.size() >= 3) {
            // Fixed mode has three pairs; further ones are dropped from m_info too, and so from
            // what is applied.
            pairs = pairs.mid(0, 3);
            m_info.setBackupList(pairs);
            for (const StateModel::SignalSourceBackupInfo &pair : pairs) {
                // Anything but 255 selects entry 1, whichever input the pair names, as fixed mode
                // has a single partner.
                const int index = pair.getBackupType() == kTypeNone ? 0 : 1;
                const int type = pair.getSourceType();
                if (type == kTypeDVIHDMI14 || type == kTypeDVI)
                    m_backupDVI->setCurrentIndex(index);
                else if (type == kTypeHDMI14 || type == kTypeHDMI)
                    m_backupHDMI->setCurrentIndex(index);
                else if (type == kTypeMosaic)
                    m_backupMOSIC->setCurrentIndex(index);
            }
        }
    }
    m_checkEnable->setChecked(m_info.getIsOpenBackup());
    connectAllComboBox();
    updateSourceEnable();
}

void FrmInputBackup::sendModelData()
{
    slot_OnApplyButtonClicked(false);
}

void FrmInputBackup::CloseSourceBackupInfo()
{
    // Old rows would stay visible and clickable under the new ones.
    for (CustomSourceGroup *group : qAsConst(m_groups)) {
        group->hide();
        // Deferred deletion keeps a row valid until control is back in the event loop, in case one
        // of its own signals led here.
        group->deleteLater();
    }
    m_groups.clear();
}

// Covers -1 and the N/A entry as well: an index outside m_selectable yields group 0 and type 15.
StateModel::InputInfo FrmInputBackup::getSelectSourceByIndex(int index) const
{
    if (index >= 0 && index < m_selectable.size())
        return m_selectable.at(index).getInputInfo();
    StateModel::InputInfo none;
    none.setGroupNo(0);
    none.setInputSourceType(EInputSourceType(kTypeNA));
    return none;
}

// Reverse of getSelectSourceByIndex. The first match wins, and an unknown input gives
// m_selectable.size(), the index of N/A. With three inputs, type 255 gives 3.
int FrmInputBackup::getSelectSourceIndex(int type, int group) const
{
    for (int i = 0; i < m_selectable.size(); ++i) {
        const StateModel::InputInfo input = m_selectable.at(i).getInputInfo();
        if (input.inputType() == type && input.getGroupNo() == group)
            return i;
    }
    return m_selectable.size();
}

// The flag keeps a second call from hooking the slots twice, which would run each one twice per
// change.
void FrmInputBackup::connectAllComboBox()
{
    if (!m_rowLayout || m_combosConnected)
        return;
    m_combosConnected = true;
    auto hook = [this](ComboBoxEx *c, void (FrmInputBackup::*slot)(int)) {
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, slot);
    };
    hook(m_backupMOSIC, &FrmInputBackup::on_comboBox_BackupMOSICsignal_CurrentChange);
    hook(m_backupHDMI, &FrmInputBackup::on_comboBox_BackupHDMIsignal_CurrentChange);
    hook(m_backupDVI, &FrmInputBackup::on_comboBox_BackupDVIsignal_CurrentChange);
    hook(m_backupForth, &FrmInputBackup::on_comboBox_BackupForthsignal_CurrentChange);
    hook(m_mainMOSIC, &FrmInputBackup::on_comboBox_MainMOSICsignal_CurrentChange);
    hook(m_mainHDMI, &FrmInputBackup::on_comboBox_MainHDMIsignal_CurrentChange);
    hook(m_mainDVI, &FrmInputBackup::on_comboBox_MainDVIsignal_CurrentChange);
    hook(m_mainForth, &FrmInputBackup::on_comboBox_MainForthsignal_CurrentChange);
}

void FrmInputBackup::disconnectAllComboBox()
{
    if (!m_rowLayout || !m_combosConnected)
        return;
    m_combosConnected = false;
    for (ComboBoxEx *c : {m_backupMOSIC, m_backupHDMI, m_backupDVI, m_backupForth, m_mainMOSIC, m_mainHDMI,
                          m_mainDVI, m_mainForth})
        disconnect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, nullptr);
}

// Changes the working copy and refreshes the entry flags; nothing is sent until the apply slot
// runs.
void FrmInputBackup::writeBack(const QList<StateModel::SignalSourceBackupInfo> &pairs)
{
    m_info.setBackupList(pairs);
    updateSourceEnable();
}

// Position is 0 for DVI, 1 for HDMI, 2 for MOSIC and 3 for Forth. Lists under four pairs are left
// alone, which also keeps pairs[position] in range.
void FrmInputBackup::setMainByPosition(int position, int index)
{
    if (index < 0)
        return;
    QList<StateModel::SignalSourceBackupInfo> pairs = m_info.getBackupList();
    if (pairs.size() < 4)
        return;
    const StateModel::InputInfo input = getSelectSourceByIndex(index);
    // N/A arrives as type 15 with group 0, not as the 255 that emptyPair uses, so code reading the
    // pairs has to expect both.
    pairs[position].setSourceType(input.inputType());
    pairs[position].setChannelNo(input.getGroupNo());
    writeBack(pairs);
}

void FrmInputBackup::setBackupByPosition(int position, int index)
{
    if (index < 0)
        return;
    QList<StateModel::SignalSourceBackupInfo> pairs = m_info.getBackupList();
    if (pairs.size() < 4)
        return;
    const StateModel::InputInfo input = getSelectSourceByIndex(index);
    pairs[position].setBackupType(input.inputType());
    pairs[position].setBackupChannelNo(input.getGroupNo());
    writeBack(pairs);
}

// Finds the pair by its main type, not by position, and edits the first match alone. For the HDMI
// box, index 1 with two type 1 inputs of groups 0 and 1 sets backup type 1 and channel 1; index 0
// sets type 255 and keeps the old channel number. neededInputs has to be above partner, so that
// inputs.at(partner) stays in range.
void FrmInputBackup::setFixedBackup(std::initializer_list<int> mainTypes, int index, int neededInputs,
                                    const QList<StateModel::InputPropertyData> &inputs, int partner)
{
    if (index < 0)
        return;
    QList<StateModel::SignalSourceBackupInfo> pairs = m_info.getBackupList();
    if (pairs.size() < 3 || inputs.size() < neededInputs)
        return;
    for (StateModel::SignalSourceBackupInfo &pair : pairs) {
        if (std::find(mainTypes.begin(), mainTypes.end(), pair.getSourceType()) == mainTypes.end())
            continue;
        if (index == 1) {
            const StateModel::InputInfo input = inputs.at(partner).getInputInfo();
            pair.setBackupType(input.inputType());
            pair.setBackupChannelNo(input.getGroupNo());
        } else if (index == 0) {
            pair.setBackupType(kTypeNone);
        }
        writeBack(pairs);
        return;
    }
}

void FrmInputBackup::on_comboBox_MainDVIsignal_CurrentChange(int index)
{
    setMainByPosition(0, index);
}

void FrmInputBackup::on_comboBox_MainHDMIsignal_CurrentChange(int index)
{
    setMainByPosition(1, index);
}

void FrmInputBackup::on_comboBox_MainMOSICsignal_CurrentChange(int index)
{
    setMainByPosition(2, index);
}

void FrmInputBackup::on_comboBox_MainForthsignal_CurrentChange(int index)
{
    setMainByPosition(3, index);
}

void FrmInputBackup::on_comboBox_BackupForthsignal_CurrentChange(int index)
{
    setBackupByPosition(3, index);
}

// In free choice the index counts in m_selectable; in fixed mode it is 0 for none or 1 for the
// second DVI input.
void FrmInputBackup::on_comboBox_BackupDVIsignal_CurrentChange(int index)
{
    if (m_freeChoice)
        setBackupByPosition(0, index);
    else
        setFixedBackup({kTypeDVIHDMI14, kTypeDVI}, index, 2, m_dviInputs, 1);
}

void FrmInputBackup::on_comboBox_BackupHDMIsignal_CurrentChange(int index)
{
    if (m_freeChoice)
        setBackupByPosition(1, index);
    else
        setFixedBackup({kTypeHDMI14, kTypeHDMI}, index, 2, m_hdmiInputs, 1);
}

// One mosaic input is enough in fixed mode: entry 1 stores the first mosaic input, which the
// default pair also uses as its main side.
void FrmInputBackup::on_comboBox_BackupMOSICsignal_CurrentChange(int index)
{
    if (m_freeChoice)
        setBackupByPosition(2, index);
    else
        setFixedBackup({kTypeMosaic}, index, 1, m_mosaicInputs, 0);
}

// Greys out entries that clash with the current choices, in free choice only. The passes run over
// all boxes one after another: constraintOnlyOne writes both flags and so resets the last round,
// while the other two only disable. Running all three box by box would let a later reset undo a
// restriction.
void FrmInputBackup::updateSourceEnable()
{
    if (!m_freeChoice || !m_rowLayout)
        return;
    QList<StateModel::InputInfo> chosen;
    for (const StateModel::SignalSourceBackupInfo &pair : m_info.getBackupList()) {
        StateModel::InputInfo main, backup;
        main.setGroupNo(pair.getChannelNo());
        main.setInputType(pair.getSourceType());
        backup.setGroupNo(pair.getBackupChannelNo());
        backup.setInputType(pair.getBackupType());
        chosen << main << backup;
    }
    QList<bool> used;
    if (!chosen.isEmpty()) {
        // used runs parallel to m_selectable: true where the group and type of an input appear on
        // either side of a pair. With three inputs and one pair made of the first and the last, it
        // is true, false, true.
        for (const StateModel::InputPropertyData &p : qAsConst(m_selectable)) {
            const StateModel::InputInfo input = p.getInputInfo();
            bool found = false;
            for (const StateModel::InputInfo &c : qAsConst(chosen))
                found = found || (c.getGroupNo() == input.getGroupNo() && c.inputType() == input.inputType());
            used << found;
        }
    }
    m_allCombos = {m_mainDVI, m_mainHDMI, m_mainMOSIC, m_mainForth, m_backupDVI, m_backupHDMI,
                   m_backupMOSIC, m_backupForth};
    for (ComboBoxEx *c : qAsConst(m_allCombos))
        constraintOnlyOne(c, used);
    for (ComboBoxEx *c : qAsConst(m_allCombos))
        constraintSameType(c);
    for (ComboBoxEx *c : qAsConst(m_allCombos))
        constraintDVIMOSIAC(c);
}

void FrmInputBackup::constraintOnlyOne(ComboBoxEx *combo, QList<bool> used)
{
    // The last entry, N/A, is left out of the count and the loop, so it stays pickable in several
    // boxes at once. With fewer flags than inputs the box is left as it is.
    if (used.size() < combo->count() - 1)
        return;
    for (int i = 0; i < used.size() && i < combo->count() - 1; ++i)
        combo->setItemData(i, used.at(i) ? kItemDisabled : kItemEnabled, kFlagsRole);
}

ComboBoxEx *FrmInputBackup::partnerOf(ComboBoxEx *combo) const
{
    const QList<QPair<ComboBoxEx *, ComboBoxEx *>> rows = {
        {m_mainDVI, m_backupDVI}, {m_mainHDMI, m_backupHDMI}, {m_mainMOSIC, m_backupMOSIC},
        {m_mainForth, m_backupForth}};
    for (const auto &r : rows) {
        if (r.first == combo)
            return r.second;
        if (r.second == combo)
            return r.first;
    }
    return nullptr;
}

// Type 0 pairs only with type 0: a box on type 0 disables all other types in its partner, and a
// box on another type disables type 0 there. A box on N/A sets no limit. Reading types by index i
// works for the partner too, because the boxes share one order.
void FrmInputBackup::constraintSameType(ComboBoxEx *combo)
{
    const int current = getSelectSourceByIndex(combo->currentIndex()).inputType();
    if (current == kTypeNA)
        return;
    ComboBoxEx *partner = partnerOf(combo);
    if (!partner || combo->count() < 2)
        return;
    for (int i = 0; i <= combo->count() - 2 && i < partner->count(); ++i) {
        const int type = getSelectSourceByIndex(i).inputType();
        if ((current != kTypeDVI && type == kTypeDVI) || (current == kTypeDVI && type != kTypeDVI))
            partner->setItemData(i, kItemDisabled, kFlagsRole);
    }
}

// Reaches across rows: once a box holds type 0, mosaic entries are disabled in all other boxes,
// and the reverse. Type 16 counts as neither.
void FrmInputBackup::constraintDVIMOSIAC(ComboBoxEx *combo)
{
    const int current = getSelectSourceByIndex(combo->currentIndex()).inputType();
    if (current != kTypeDVI && current != kTypeMosaic)
        return;
    for (ComboBoxEx *other : qAsConst(m_allCombos)) {
        if (other == combo)
            continue;
        for (int i = 0; i < other->count(); ++i) {
            const int type = getSelectSourceByIndex(i).inputType();
            if ((current == kTypeMosaic && type == kTypeDVI) || (current == kTypeDVI && type == kTypeMosaic))
                other->setItemData(i, kItemDisabled, kFlagsRole);
        }
    }
}

// Affects the rows of the list look; in the row look m_groups stays empty and the boxes remain
// usable. The partly checked state is ignored.
void FrmInputBackup::slot_OnCheckedBoxStateChanged(int iState)
{
    if (iState != Qt::Unchecked && iState != Qt::Checked)
        return;
    for (CustomSourceGroup *group : qAsConst(m_groups))
        group->setEnabled(iState == Qt::Checked);
}

// Puts the page back to no backup without sending it. The slots stay hooked, so m_info follows the
// changes. In free choice entry 0 is the first listed input, so the second part then moves all
// eight boxes to N/A.
void FrmInputBackup::on_btn_reset_clicked(bool)
{
    m_checkEnable->setChecked(false);
    m_backupHDMI->setCurrentIndex(0);
    m_backupDVI->setCurrentIndex(0);
    if (m_backupMOSIC->isEnabled())
        m_backupMOSIC->setCurrentIndex(0);
    if (!m_freeChoice)
        return;
    const int na = m_selectable.size();
    for (ComboBoxEx *c : {m_backupHDMI, m_backupDVI, m_backupMOSIC, m_backupForth, m_mainHDMI, m_mainDVI,
                          m_mainMOSIC, m_mainForth})
        c->setCurrentIndex(na);
}

// Works on a copy, so sending does not alter m_info. In the row look the pairs are already
// current; in the list look the backup of a pair is read from the row with the same main channel,
// and a pair without a row keeps what it had.
void FrmInputBackup::slot_OnApplyButtonClicked(bool)
{
    StateModel::InputSourceBackupInfo result = m_info;
    result.setIsOpenBackup(m_checkEnable->isChecked());
    if (!m_rowLayout) {
        QList<StateModel::SignalSourceBackupInfo> pairs = result.getBackupList();
        for (StateModel::SignalSourceBackupInfo &pair : pairs)
            for (CustomSourceGroup *group : qAsConst(m_groups))
                if (pair.getChannelNo() == group->MainSource())
                    pair.setBackupChannelNo(group->BackSource());
        result.setBackupList(pairs);
    }
    emit ConfigInputSourceBackupEvent(result);
}

void FrmInputBackup::on_pushButton_ok_clicked()
{
    slot_OnApplyButtonClicked(false);
}

void FrmInputBackup::on_pushButton_cancel_clicked()
{
}

// Rewrites the texts in the current language. The constructor calls it while the backup boxes are
// still empty, which the count() check allows for.
void FrmInputBackup::reTranslateUI()
{
    setWindowTitle(tr("HotBackup"));
    m_checkEnable->setText(tr("Enable Backup"));
    m_btnCancel->setText(tr("Cancel"));
    m_btnOk->setText(tr("OK"));
    if (m_rowLayout) {
        for (LabelEx *l : {m_arrowDVI, m_arrowHDMI, m_arrowMOSIC, m_arrowForth})
            l->setText(tr("  exhotback"));
        // In free choice entry 0 is a real input, not the no-backup entry.
        if (!m_freeChoice)
            for (ComboBoxEx *c : {m_backupDVI, m_backupHDMI, m_backupMOSIC})
                if (c->count() > 0)
                    c->setItemText(0, tr("close"));
        m_btnReset->setText(tr("Reset"));
    }
    ui->retranslateUi(this);
}
