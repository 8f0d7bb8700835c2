/*
 * Builds the firmware upgrade dialog and leads from choosing a port and devices to handing out a
 * package path with its item list. Device data arrives through setAllDeviceInfo and
 * setHWVersionInfo_Ex, which fill the port box and the version table; ticked rows are kept as
 * labels in m_strlstCascadeIds. A package, browsed or downloaded, is announced with
 * signal_GetModelIDVersion_FromFile, and setModelIdAndVersion takes the answer. m_bIsUpdating is
 * set by slot_on_update and cleared by notifyUpdateEnd or slot_cancelDownLoad; in between, a
 * second update or a reconnect is refused.
 */
#include "firmware_upgrade.h"

#include "dialogpasswordex.h"
#include "systempages/accesscodes.h"

#include "checkboxex.h"
#include "comboboxex.h"
#include "custommegbox.h"
#include "devicebook.h"
#include "devicebookmodel.h"
#include "dialog_processing.h"
#include "labelex.h"
#include "lineeditex.h"
#include "radiobuttonex.h"
#include "scrollbarex.h"
#include "titlebar.h"

#include <QCloseEvent>
#include <QDebug>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

FlashChooser g_plainChooser;
// Null means that g_plainChooser is used. The pointer is not owned, so a chooser set here must
// outlive its use or be replaced first.
FlashChooser *g_chooser = nullptr;

// Marks a widget with dynamic boolean properties. A null property sets isLumeo alone, as the radio
// buttons and the path caption need.
void lumeo(QWidget *w, const char *property)
{
    w->setProperty("isLumeo", true);
    if (property)
        w->setProperty(property, true);
}

} // namespace

// Returns an empty string when the user cancels, which slot_on_choose_UpdateFilePath takes as no
// choice.
QString FlashChooser::directory(QWidget *parent, const QString &title)
{
    return QFileDialog::getExistingDirectory(parent, title, QString(), QFileDialog::ShowDirsOnly);
}

QString FlashChooser::openFileName(QWidget *parent, const QString &title, const QString &start)
{
    return QFileDialog::getOpenFileName(parent, title, start);
}

FlashChooser *FlashChooser::instance()
{
    return g_chooser ? g_chooser : &g_plainChooser;
}

// Passing null brings the plain Qt dialogs back.
void FlashChooser::setInstance(FlashChooser *chooser)
{
    g_chooser = chooser;
}

// Order matters: the version model has to exist before buildDeviceSection hands it to the table,
// and both sections have to be built before the USB note and the advanced button can be shown or
// hidden.
FrimWare_Upgrade::FrimWare_Upgrade(QWidget *parent, QString title, bool upgradeType)
    : FramelessDialog(parent)
    , m_pParentWidget(parent)
    , m_bUpgardeType(upgradeType)
{
    // The reveal sequence is a setting like the other access codes.
    m_strShowKey = AccessCodes::code(AccessCodes::UpgradeReveal);
    setFixedSize(630, 610);
    m_titleBar->getTitleVBarMainLayout()->setContentsMargins(50, 0, 0, 0);
    setDialogResizable(true);
    setDialogtMovable(true);
    // The button may be absent, so it is tested before use here and again in reTranslateUI.
    if (QToolButton *close = m_titleBar->titleButton(4)) {
        close->setToolTip(tr("Close"));
        m_titleBar->setTitleButtonIcon(4, QIcon(":/window/res/window/btn_close_hover@2x.png"));
    }
    m_titleBar->setTitleButtonVisible(0, false);
    m_titleBar->setFixedHeight(30);
    lumeo(m_titleBar, "isUpGradeTitle");
    if (m_bottomWidget) {
        lumeo(m_bottomWidget, "isUpgradeBottom");
        m_bottomWidget->setFixedHeight(50);
    }
    m_btnOk->setFixedSize(75, 30);
    lumeo(m_btnOk, "isActiveButton");
    m_btnOk->setText(tr("exit"));
    connect(m_btnOk, &QPushButton::clicked, this, &FrimWare_Upgrade::slot_exit);
    setCancelButtonVisible(false);
    setHorizontalLineHeight(1);
    setAttribute(Qt::WA_ShowModal);
    // The dialog itself takes the focus so that typed keys reach keyPressEvent.
    setFocus();

    // Maps fixed names to program numbers; programName searches it backwards from the number. Each
    // number occurs once, so the search has a single answer: 9 gives "FPGA", while 7 has no entry
    // and gives an empty name.
    m_mapProgramType = {{"3917", 6}, {"9H", 8},     {"FPGA", 9},         {"FPGA_A", 3}, {"FPGA_B", 4},
                        {"FPGA_C", 5}, {"Font", 12}, {"Image", 10},       {"ImageDataTail", 11},
                        {"MCU", 0},   {"MCU_Core", 16}, {"Mstar", 15},    {"Web", 13}};
    m_pVersion_model = new QStandardItemModel(this);

    auto *content = new QFrame;
    content->setObjectName("pScrollFrame");
    lumeo(content, "isUpgradeFrame");
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildDeviceSection());
    auto *separatorRow = new QHBoxLayout;
    separatorRow->setContentsMargins(10, 24, 10, 24);
    auto *separator = new QLabel(content);
    separator->setFixedHeight(1);
    separator->setAlignment(Qt::AlignVCenter);
    separator->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    lumeo(separator, "isMidCutLine");
    separatorRow->addWidget(separator);
    column->addLayout(separatorRow);
    column->addWidget(initProgramUpdateControl());
    column->addStretch();
    m_pScrollArea = new QScrollArea;
    m_pScrollArea->setObjectName("p_qsWidget");
    lumeo(m_pScrollArea, "isUpgradeScrollArea");
    m_pScrollArea->setContentsMargins(0, 0, 0, 0);
    m_pScrollArea->setWidgetResizable(true);
    lumeo(m_pScrollArea->verticalScrollBar(), "isLoadImg");
    lumeo(m_pScrollArea->horizontalScrollBar(), "isLoadImg");
    // The scroll area takes ownership of content, which was created without a parent.
    m_pScrollArea->setWidget(content);
    auto *outer = new QVBoxLayout;
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_pScrollArea);
    setLayout(outer);
    setObjectName("frimware_upgrade");
    FramelessDialog::setWindowTitle(title);
    // With m_bUpgardeType true the dialog shows the USB note and drops the advanced button; with
    // false it is the other way round. The same flag later chooses between a file and a folder
    // when browsing, and decides whether the model number is checked.
    m_pUsbNote->setVisible(m_bUpgardeType);
    m_pAdvanced->setVisible(!m_bUpgardeType);
}

// The device book is touched only while a reconnect is still waiting for its answer. After
// slot_deviceChange has run, the flag is false and there is nothing to undo.
FrimWare_Upgrade::~FrimWare_Upgrade()
{
    if (m_deviceChangeConnected)
        disconnect(DeviceBook::getInstance(), &DeviceBook::signals_completeChangeDevice, this,
                   &FrimWare_Upgrade::slot_deviceChange);
}

// Returns a row the caller must add to a layout, which then gives the label its parent. The label
// is also written to the caller's pointer, because reTranslateUI needs it later to set the text in
// a new language.
QHBoxLayout *FrimWare_Upgrade::createLabelHLayout(QLabel **label, const QString &text)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    *label = new QLabel(text);
    lumeo(*label, "isArial");
    (*label)->setFixedHeight(18);
    (*label)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(*label);
    row->addStretch();
    return row;
}

QFrame *FrimWare_Upgrade::buildDeviceSection()
{
    auto *frame = new QFrame;
    frame->setFixedHeight(357);
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(22);
    auto *portRow = new QHBoxLayout;
    portRow->setContentsMargins(32, 0, 20, 0);
    portRow->setSpacing(0);
    m_pPortCaption = new QLabel(tr("Current link port:"), frame);
    m_pPortCaption->setFixedHeight(28);
    m_pPortCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pPortCaption->setMargin(0);
    lumeo(m_pPortCaption, "isArial");
    portRow->addWidget(m_pPortCaption);
    portRow->addSpacing(13);
    m_pPortBox = new ComboBoxEx(frame, QString(), QString(), QString(), false, false);
    m_pPortBox->setEditable(false);
    m_pPortBox->setFixedSize(208, 28);
    // textActivated fires only when the user picks an entry, not when the code changes the box.
    // That is why setAllDeviceInfo calls the slot itself after filling the list.
    connect(m_pPortBox, &QComboBox::textActivated, this, &FrimWare_Upgrade::slot_commboxItemTextActived);
    portRow->addWidget(m_pPortBox);
    portRow->addSpacing(12);
    m_pCountCaption = new QLabel(tr("devcount"), frame);
    m_pCountCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lumeo(m_pCountCaption, "isArial");
    portRow->addWidget(m_pCountCaption);
    portRow->addSpacing(8);
    m_pDevCount = new QLabel(tr("0"), frame);
    m_pDevCount->setFixedSize(15, 28);
    m_pDevCount->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lumeo(m_pDevCount, "isArial");
    portRow->addWidget(m_pDevCount);
    portRow->addStretch();
    m_pReconnect = new QPushButton(tr("reconnect"), frame);
    m_pReconnect->setFixedSize(105, 30);
    lumeo(m_pReconnect, "isNormalButton");
    connect(m_pReconnect, &QPushButton::clicked, this, &FrimWare_Upgrade::slot_on_pushButton_reconnect_clicked);
    portRow->addWidget(m_pReconnect);
    column->addLayout(portRow);

    auto *noteRow = new QHBoxLayout;
    noteRow->setContentsMargins(32, 16, 20, 0);
    m_pUsbNote = new QLabel(tr("Note: The device does not support firmware update via USB drive."), frame);
    m_pUsbNote->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lumeo(m_pUsbNote, "isArial");
    noteRow->addWidget(m_pUsbNote);
    column->addLayout(noteRow);

    auto *lineRow = new QHBoxLayout;
    lineRow->setContentsMargins(10, 8, 10, 24);
    auto *line = new QLabel(frame);
    line->setFixedHeight(1);
    lumeo(line, "isMidCutLine");
    lineRow->addWidget(line);
    column->addLayout(lineRow);

    auto *table = new QVBoxLayout;
    table->setContentsMargins(32, 0, 20, 0);
    table->setSpacing(0);
    table->addLayout(createLabelHLayout(&m_pCascadeCaption, tr("cascadeList")));
    table->addSpacing(12);
    m_pTableView = new QTableView(frame);
    initTabViewStyle();
    table->addWidget(m_pTableView);
    table->addSpacing(24);
    column->addLayout(table);
    return frame;
}

// Selection, focus and editing are all switched off: devices are chosen solely through the check
// boxes that setHWVersionInfo_Ex places in column 0.
void FrimWare_Upgrade::initTabViewStyle()
{
    m_pTableView->setObjectName("m_pTableView_info");
    lumeo(m_pTableView, "isUpgradeTable");
    m_pTableView->setModel(m_pVersion_model);
    // Rows are set to 40 pixels each, so the heading row and three devices take 160 of the 190
    // pixels; a fourth device would need 200 and makes the table scroll.
    m_pTableView->setFixedHeight(190);
    m_pTableView->horizontalHeader()->hide();
    m_pTableView->verticalHeader()->hide();
    m_pTableView->setShowGrid(true);
    m_pTableView->setSelectionMode(QAbstractItemView::NoSelection);
    m_pTableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTableView->setFocusPolicy(Qt::NoFocus);
    m_pTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTableView->setFrameShape(QFrame::NoFrame);
    lumeo(m_pTableView->verticalScrollBar(), "isLoadImg");
    lumeo(m_pTableView->horizontalScrollBar(), "isLoadImg");
}

QWidget *FrimWare_Upgrade::initProgramUpdateControl()
{
    auto *section = new QWidget;
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(32, 0, 20, 0);
    column->setSpacing(0);
    column->addLayout(createLabelHLayout(&m_pProgramCaption, tr("programupdate")));
    column->addSpacing(16);
    auto *choice = new QHBoxLayout;
    choice->setContentsMargins(0, 0, 0, 0);
    choice->setSpacing(0);
    choice->addSpacing(16);
    m_pOnline = new RadioButtonEx(section);
    m_pOnline->setText(tr("Online update"));
    lumeo(m_pOnline, nullptr);
    choice->addWidget(m_pOnline);
    choice->addSpacing(36);
    m_pLocal = new RadioButtonEx(section);
    m_pLocal->setText(tr("Local update"));
    lumeo(m_pLocal, nullptr);
    // Local is checked before the toggled signals are connected. The slots use the version,
    // package and optional frames, which are created further down, so an earlier signal would
    // reach pointers not yet set.
    m_pLocal->setChecked(true);
    choice->addWidget(m_pLocal);
    choice->addStretch();
    // Both choices start hidden with local selected, so the browse and path controls apply unless
    // the online button gets checked.
    m_pOnline->hide();
    m_pLocal->hide();
    connect(m_pOnline, &QRadioButton::toggled, this, &FrimWare_Upgrade::slot_click_OnlineUpdate_RadioBtn);
    connect(m_pLocal, &QRadioButton::toggled, this, &FrimWare_Upgrade::slot_click_LocalUpdate_RadioBtn);
    column->addLayout(choice);
    column->addSpacing(18);

    m_pVersionFrame = new QFrame(section);
    m_pVersionFrame->setFixedHeight(86);
    auto *versionRow = new QHBoxLayout(m_pVersionFrame);
    versionRow->setContentsMargins(0, 0, 0, 0);
    m_pVersionInfoLabel = new LabelEx(m_pVersionFrame);
    m_pVersionInfoLabel->setObjectName("m_pVersionInfoLabel");
    m_pVersionInfoLabel->setText(tr("Version:"));
    lumeo(m_pVersionInfoLabel, "isArial");
    m_pVersionInfoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    versionRow->addWidget(m_pVersionInfoLabel);
    m_pVersionFrame->hide();
    column->addWidget(m_pVersionFrame);

    m_pPackageFrame = new QFrame(section);
    auto *package = new QVBoxLayout(m_pPackageFrame);
    package->setContentsMargins(0, 0, 0, 0);
    auto *pathFrame = new QFrame(m_pPackageFrame);
    pathFrame->setObjectName("pFileSelectFrame");
    auto *pathRow = new QHBoxLayout(pathFrame);
    pathRow->setContentsMargins(15, 15, 15, 15);
    pathRow->setSpacing(0);
    m_pPathCaption = new QLabel(tr("filepath"), pathFrame);
    m_pPathCaption->setMinimumSize(50, 30);
    m_pPathCaption->setMaximumSize(100, 30);
    lumeo(m_pPathCaption, nullptr);
    pathRow->addWidget(m_pPathCaption);
    pathRow->addSpacing(15);
    m_pPathEdit = new LineEditEx(pathFrame, LineEditEx::LineEdit_Normal);
    // The path is written by setModelIdAndVersion after the package has been read, never typed, so
    // the text always belongs to the item list beside it.
    m_pPathEdit->setReadOnly(true);
    lumeo(m_pPathEdit, "isNormalLineEdit");
    m_pPathEdit->setFixedHeight(30);
    pathRow->addWidget(m_pPathEdit);
    pathRow->addSpacing(10);
    m_pBrowse = new QPushButton(tr("browse"), pathFrame);
    m_pBrowse->setFixedSize(80, 30);
    lumeo(m_pBrowse, "isNormalButton");
    connect(m_pBrowse, &QPushButton::clicked, this, &FrimWare_Upgrade::slot_on_choose_UpdateFilePath);
    pathRow->addWidget(m_pBrowse);
    package->addWidget(pathFrame);
    package->addSpacing(10);
    auto *advancedRow = new QHBoxLayout;
    advancedRow->setContentsMargins(0, 0, 0, 0);
    advancedRow->setSpacing(0);
    advancedRow->addSpacing(15);
    m_pAdvanced = new QPushButton(tr("advanced"), m_pPackageFrame);
    lumeo(m_pAdvanced, "isAdvanceButton");
    m_pAdvanced->setMinimumSize(50, 30);
    m_pAdvanced->setMaximumSize(100, 30);
    connect(m_pAdvanced, &QPushButton::clicked, this, &FrimWare_Upgrade::slot_on_advancedSetttings);
    advancedRow->addWidget(m_pAdvanced);
    advancedRow->addStretch();
    package->addLayout(advancedRow);
    package->addSpacing(10);
    auto *inner = new QScrollArea(m_pPackageFrame);
    inner->setObjectName("p_qsWidget");
    lumeo(inner, "isUpgradeScrollArea");
    lumeo(inner->horizontalScrollBar(), "isLoadImg");
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setWidgetResizable(true);
    auto *innerFrame = new QFrame;
    innerFrame->setObjectName("pScrollFrame");
    auto *innerColumn = new QVBoxLayout(innerFrame);
    m_pOptionalFrame = new QFrame(innerFrame);
    m_pOptionalFrame->setObjectName("m_pSelOptionalItemsFrame");
    m_pOptionalFrame->setFixedHeight(47);
    // Starts with only a stretch in it. setFirwareFunctionItem swaps that for the check boxes, and
    // clearOptionalItems puts it back.
    m_pOptionalRow = new QHBoxLayout(m_pOptionalFrame);
    m_pOptionalRow->setContentsMargins(0, 0, 16, 0);
    m_pOptionalRow->setSpacing(16);
    m_pOptionalRow->addStretch();
    m_pOptionalFrame->hide();
    innerColumn->addWidget(m_pOptionalFrame);
    innerColumn->addStretch();
    inner->setWidget(innerFrame);
    package->addWidget(inner);
    column->addWidget(m_pPackageFrame);

    auto *updateRow = new QHBoxLayout;
    updateRow->setContentsMargins(0, 16, 0, 20);
    updateRow->addStretch();
    m_pUpdate = new QPushButton(tr("update"), section);
    m_pUpdate->setFixedSize(80, 30);
    lumeo(m_pUpdate, "isActiveButton");
    connect(m_pUpdate, &QPushButton::clicked, this, &FrimWare_Upgrade::slot_on_update);
    updateRow->addWidget(m_pUpdate);
    column->addLayout(updateRow);
    return section;
}

// Lists each link port once but counts every device: three devices on two ports give two entries
// and a count of 3. Finally the first port is activated as if the user had picked it, which starts
// the request for its device list.
void FrimWare_Upgrade::setAllDeviceInfo(const QList<StateModel::UpgradeDevinfo> &devices)
{
    m_pPortBox->clear();
    m_pDevCount->clear();
    // Parented to the box, which deletes such a model when a later call sets the next one.
    auto *ports = new QStandardItemModel(m_pPortBox);
    QStringList seen;
    for (const StateModel::UpgradeDevinfo &d : devices) {
        if (seen.contains(d.linkPortDescName))
            continue;
        seen << d.linkPortDescName;
        auto *item = new QStandardItem(d.linkPortDescName);
        item->setToolTip(d.linkPortDescName);
        ports->appendRow(item);
    }
    m_pPortBox->setModel(ports);
    m_pDevCount->setText(QString::number(devices.size()));
    // With no devices value(0) is an empty string, so the slot clears the table and the ticked
    // labels and asks for nothing.
    slot_commboxItemTextActived(seen.value(0));
}

// Drops the labels and the table of the former port before asking for the new one. The labels are
// row numbers, so keeping them would tick rows of another device list. clear() also sets the
// column count to zero, which reTranslateUI reads as no table.
void FrimWare_Upgrade::slot_commboxItemTextActived(QString strLinkPortString)
{
    m_strlstCascadeIds.clear();
    m_pVersion_model->clear();
    if (strLinkPortString.isEmpty())
        return;
    emit signal_getCascadeListByPort(strLinkPortString);
}

// Font, ImageDataTail and Image are translated; the other names are used as they stand in the map.
// An empty result means an unknown number, and setHWVersionInfo_Ex then makes no column for it.
QString FrimWare_Upgrade::programName(int type) const
{
    if (type == 12)
        return tr("Font");
    if (type == 11)
        return tr("ImageDataTail");
    if (type == 10)
        return tr("Image");
    for (auto it = m_mapProgramType.cbegin(); it != m_mapProgramType.cend(); ++it)
        if (it.value() == type)
            return it.key();
    return QString();
}

// Fills the table for one port. Row 0 serves as the heading and holds the select-all box, and each
// device follows with a check box, remarks, version and its program versions. When the model does
// not support updating single devices, the boxes are ticked and disabled, so the whole cascade
// stays selected.
void FrimWare_Upgrade::setHWVersionInfo_Ex(StateModel::DeviceBaseInfo device,
                                           QMap<QString, StateModel::UpdateProgramr> devMap)
{
    m_devBaseInfo = device;
    const bool partial = StateModel::DeviceBookModel::getInstance()->IsSupportMultipleSelectionUpdate(device);
    m_pVersion_model->clear();
    qDebug() << "devMap's Count:----------------------!" << devMap.size();
    if (devMap.isEmpty()) {
        qCritical() << "devMap is empty!";
        return;
    }
    // The first device alone decides the program headings of the table.
    const QList<StateModel::ProgramInfo> programs = devMap.first().getProgramInfo();

    m_pVersion_model->setRowCount(1);
    m_pVersion_model->setItem(0, 0, new QStandardItem);
    auto *allCell = new QWidget;
    auto *allRow = new QHBoxLayout(allCell);
    allRow->setContentsMargins(15, 0, 0, 0);
    m_pAllSelectCheckBox = new CheckBoxEx(allCell);
    m_pAllSelectCheckBox->setChecked(true);
    m_pAllSelectCheckBox->setEnabled(partial);
    m_pAllSelectCheckBox->setAttribute(Qt::WA_TranslucentBackground);
    // rowBox finds a box by this object name, so the name given here and to the boxes below has to
    // match its search.
    m_pAllSelectCheckBox->setObjectName("CheckBoxEx");
    connect(m_pAllSelectCheckBox, &QCheckBox::clicked, this, &FrimWare_Upgrade::slot_OnAllCheckClicked);
    allRow->addWidget(m_pAllSelectCheckBox);
    m_pAllSelectLabel = new LabelEx(allCell);
    m_pAllSelectLabel->setText(m_blank + tr("allselect"));
    m_pAllSelectLabel->setAlignment(Qt::AlignCenter);
    m_pAllSelectLabel->setObjectName("LabelEx");
    allRow->addWidget(m_pAllSelectLabel);
    allRow->addStretch();
    m_pVersion_model->setItem(0, 1, new QStandardItem(m_blank2 + tr("devRemarks")));
    m_pVersion_model->setItem(0, 2, new QStandardItem(m_blank2 + tr("devVersion")));
    m_mapProgramType["Font"] = 12;
    m_mapProgramType["Image"] = 10;
    m_mapProgramType["ImageDataTail"] = 11;
    // Columns 0 to 2 hold the check box, the remarks and the device version, so programs start at
    // column 3.
    int next = 3;
    int pictureColumn = -1;
    for (const StateModel::ProgramInfo &p : programs) {
        const QString name = programName(p.program());
        if (name.isEmpty()) {
            qDebug() << "infos[i].getProgramType()" << p.program();
            continue;
        }
        auto *header = new QStandardItem(name + m_blank + tr("Version"));
        header->setData(p.program(), Qt::UserRole + 2); // ties the column to its program
        m_pVersion_model->setItem(0, next, header);
        if (p.program() == 10 || p.program() == 11)
            pictureColumn = next;
        ++next;
    }
    for (int c = 0; c < m_pVersion_model->columnCount(); ++c)
        if (QStandardItem *item = m_pVersion_model->item(0, c))
            item->setData(QBrush(QColor(56, 58, 63)), Qt::BackgroundRole);
    // The index is valid only once the item of that cell exists, so the widget is set after the
    // row has been filled. The view owns it from here on.
    m_pTableView->setIndexWidget(m_pVersion_model->index(0, 0), allCell);
    m_pTableView->setRowHeight(0, 40);

    int r = 1;
    // Rows follow the key order of the map. The label is the running row number, not the key: the
    // first device is "1", the second "2". It is kept under UserRole + 1, where the check box
    // slots read it back.
    for (auto it = devMap.cbegin(); it != devMap.cend(); ++it, ++r) {
        const QString label = QString::number(r);
        auto *rowItem = new QStandardItem;
        rowItem->setData(m_blank2 + label, Qt::UserRole + 1);
        m_pVersion_model->setItem(r, 0, rowItem);
        auto *remarks = new QStandardItem(m_blank2 + it->getStrDeviceRemarks());
        remarks->setToolTip(remarks->text());
        m_pVersion_model->setItem(r, 1, remarks);
        auto *version = new QStandardItem(m_blank2 + it->getStrDeviceVersion());
        version->setToolTip(version->text());
        m_pVersion_model->setItem(r, 2, version);
        const QList<StateModel::ProgramInfo> own = it->getProgramInfo();
        for (int i = 0; i < own.size(); ++i) {
            // The reader joins the bytes without a trailing point; cutting the last
            // character regardless would cut a digit ("V1.3.14." for 1.3.14.2).
            QString text = own.at(i).Edition().trimmed();
            if (text.endsWith(QLatin1Char('.')))
                text.chop(1);
            // An empty version stays empty instead of turning into a lone "V".
            if (!text.isEmpty())
                text.prepend(QLatin1Char('V'));
            auto *cell = new QStandardItem(m_blank2 + text);
            cell->setToolTip(cell->text());
            m_pVersion_model->setItem(r, 3 + i, cell);
        }
        auto *cellWidget = new QWidget;
        auto *rowLayout = new QHBoxLayout(cellWidget);
        rowLayout->setContentsMargins(15, 0, 0, 0);
        auto *box = new CheckBoxEx(cellWidget);
        box->setChecked(true);
        box->setEnabled(partial);
        box->setAttribute(Qt::WA_TranslucentBackground);
        box->setObjectName("CheckBoxEx");
        connect(box, &QCheckBox::clicked, this, &FrimWare_Upgrade::slot_OnCheckBoxClicked);
        rowLayout->addWidget(box);
        auto *number = new QLabel(m_blank2 + label, cellWidget);
        lumeo(number, "isArial");
        number->setFixedHeight(30);
        number->setAlignment(Qt::AlignCenter);
        number->setObjectName("QLabel");
        rowLayout->addWidget(number);
        rowLayout->addStretch();
        m_pTableView->setIndexWidget(m_pVersion_model->index(r, 0), cellWidget);
        m_pTableView->setRowHeight(r, 40);
        // Every device starts out ticked, so its label joins the selection. The test keeps a label
        // single when the table is filled again for the same port.
        if (!m_strlstCascadeIds.contains(label))
            m_strlstCascadeIds << label;
    }
    m_pTableView->setColumnWidth(1, 200);
    if (pictureColumn >= 0)
        m_pTableView->setColumnWidth(pictureColumn, 130);
}

// Leaves out the heading row. A cleared model has no rows at all, and the lower bound turns the
// resulting -1 into 0.
int FrimWare_Upgrade::deviceRowCount() const
{
    return qMax(0, m_pVersion_model->rowCount() - 1);
}

// Gives null for a row that has no cell widget, so callers must test the result.
CheckBoxEx *FrimWare_Upgrade::rowBox(int row) const
{
    QWidget *cell = m_pTableView->indexWidget(m_pVersion_model->index(row, 0));
    return cell ? cell->findChild<CheckBoxEx *>("CheckBoxEx") : nullptr;
}

// Rebuilds the selection from nothing: ticking adds the label of each device row, unticking leaves
// the list empty. setChecked does not emit clicked, so slot_OnCheckBoxClicked is not run for each
// row while this loop works.
void FrimWare_Upgrade::slot_OnAllCheckClicked(bool bIsCheck)
{
    qDebug() << "slot_OnAllCheckClicked";
    m_strlstCascadeIds.clear();
    for (int r = 1; r <= deviceRowCount(); ++r) {
        if (CheckBoxEx *box = rowBox(r))
            box->setChecked(bIsCheck);
        const QString label = m_pVersion_model->item(r, 0)->data(Qt::UserRole + 1).toString().simplified();
        if (bIsCheck && !m_strlstCascadeIds.contains(label))
            m_strlstCascadeIds << label;
    }
    qDebug() << "curLinkPort:" << m_devBaseInfo.getCommPortName() << "curCascadeList.count:" << m_strlstCascadeIds.size();
}

// Finds the row by position, because the sender is only a widget inside a cell: a point just
// within the cell is mapped to the table's viewport and rowAt turns its height into a row. Row 0
// is the heading and is not accepted. The row's label is then added to or removed from the
// selection.
void FrimWare_Upgrade::slot_OnCheckBoxClicked(bool bIsCheck)
{
    auto *box = qobject_cast<QWidget *>(sender());
    QString label;
    if (box && box->parentWidget()) {
        const QPoint at = box->parentWidget()->mapTo(m_pTableView->viewport(), QPoint(1, 1));
        const int row = m_pTableView->rowAt(at.y());
        if (row > 0 && m_pVersion_model->item(row, 0))
            label = m_pVersion_model->item(row, 0)->data(Qt::UserRole + 1).toString().simplified();
    }
    if (label.isEmpty()) {
        qCritical() << "strDevName is empty!";
        return;
    }
    if (bIsCheck) {
        if (!m_strlstCascadeIds.contains(label))
            m_strlstCascadeIds << label;
    } else {
        m_strlstCascadeIds.removeAll(label);
    }
    // Select-all is ticked exactly when every row is. With three devices and one unticked, 2
    // differs from 3 and the box goes off; ticking the third turns it on again. Setting it emits
    // no clicked signal, so the other rows are left alone.
    if (m_pAllSelectCheckBox)
        m_pAllSelectCheckBox->setChecked(!m_strlstCascadeIds.isEmpty()
                                         && m_strlstCascadeIds.size() == deviceRowCount());
    else
        qDebug() << "m_pAllSelectCheckBox is nullptr!";
    qDebug() << "curLinkPort:" << m_devBaseInfo.getCommPortName() << "curCascadeList.count:"
             << m_strlstCascadeIds.size() << "devName:" << label;
}

QString FrimWare_Upgrade::getCurSelDevicePort() const
{
    const QString port = m_pPortBox->currentText();
    qDebug() << "strLinkPort:" << port;
    return port;
}

// Turns the one-based labels into zero-based ids, so "1" and "3" are appended as 0 and 2. They
// come in the order of ticking, not sorted, and whatever ids already holds is kept.
void FrimWare_Upgrade::getCascadeIds(QVector<int> &ids) const
{
    for (const QString &label : m_strlstCascadeIds) {
        qDebug() << "------------------------------------strCascadeId:" << label;
        ids.append(label.toInt() - 1);
    }
}

// True only for a real part of the cascade. With four devices, one to three ticked rows count,
// while none or all four do not. The model must support it as well.
bool FrimWare_Upgrade::isMultipleSelectionUpdate() const
{
    return !m_strlstCascadeIds.isEmpty() && m_strlstCascadeIds.size() < deviceRowCount()
        && StateModel::DeviceBookModel::getInstance()->IsSupportMultipleSelectionUpdate(m_devBaseInfo);
}

void FrimWare_Upgrade::slot_on_pushButton_reconnect_clicked()
{
    if (m_bIsUpdating) {
        qDebug() << "is doing update..., ignore device change event!";
        return;
    }
    DeviceBook *book = DeviceBook::getInstance();
    // Disconnecting first keeps a single connection when the button is pressed again before an
    // answer came; otherwise slot_deviceChange would run once for each press.
    disconnect(book, &DeviceBook::signals_completeChangeDevice, this, &FrimWare_Upgrade::slot_deviceChange);
    connect(book, &DeviceBook::signals_completeChangeDevice, this, &FrimWare_Upgrade::slot_deviceChange);
    // The connection and this flag are in place before reconnectdev, so an answer given during
    // that call is not missed.
    m_deviceChangeConnected = true;
    qDebug() << "recvice device change event---!";
    book->reconnectdev();
}

// Answers one reconnect request only: it disconnects itself before anything else, so later changes
// in the device book do not refill the dialog. A list that arrives during an update is dropped,
// and reconnect has to be pressed again.
void FrimWare_Upgrade::slot_deviceChange(QList<STDevBaseInfo> stDevList)
{
    disconnect(DeviceBook::getInstance(), &DeviceBook::signals_completeChangeDevice, this,
               &FrimWare_Upgrade::slot_deviceChange);
    m_deviceChangeConnected = false;
    if (m_bIsUpdating) {
        qWarning() << "is doing update..., ignore device change event!";
        return;
    }
    qDebug() << "recvice device change event---!";
    slot_reconenct_response(stDevList);
}

// Copies the four values the dialog works with out of each device and starts over through
// setAllDeviceInfo, which also discards the present table and selection.
void FrimWare_Upgrade::slot_reconenct_response(QList<STDevBaseInfo> devList)
{
    if (m_bIsUpdating) {
        qWarning() << "is doing update..., ignore device reconenct_response event!";
        return;
    }
    qDebug() << "recvice device reconenct_response event!,deviceBaseInfoList.count: " << devList.size();
    QList<StateModel::UpgradeDevinfo> devices;
    for (STDevBaseInfo &d : devList) {
        StateModel::UpgradeDevinfo info;
        info.commPortName = d.getCommPortName();
        info.linkPortDescName = d.getLinkPortDescName();
        info.devIndex = QString::number(d.getDevIndex());
        info.devModelID = qint16(d.getDevModelID());
        devices << info;
    }
    setAllDeviceInfo(devices);
}

void FrimWare_Upgrade::setLanguge(const QString &language)
{
    m_downLoadder.setCurLanguage(language);
}

// Empty until setModelIdAndVersion has accepted a package, and again from the moment a new one is
// being chosen.
QString FrimWare_Upgrade::packagePath() const
{
    return m_pPathEdit->text();
}

// toggled also fires for the button being switched off, so only the one now checked changes the
// frames.
void FrimWare_Upgrade::slot_click_OnlineUpdate_RadioBtn()
{
    if (!m_pOnline->isChecked())
        return;
    m_pVersionFrame->show();
    m_pPackageFrame->hide();
    m_pOptionalFrame->hide();
}

void FrimWare_Upgrade::slot_click_LocalUpdate_RadioBtn()
{
    if (!m_pLocal->isChecked())
        return;
    m_pVersionFrame->hide();
    m_pPackageFrame->show();
    // Returns to the state before the switch: the items come back only if they had been revealed
    // for this package.
    m_pOptionalFrame->setVisible(m_bShowOptional);
}

// Brings the row back to its initial state. Deleting a layout item does not delete the check box
// it holds, so the boxes are released separately. The box list and the item list are emptied
// together because slot_on_update pairs them by position, and the reveal flag drops too, so each
// package has to be revealed anew.
void FrimWare_Upgrade::clearOptionalItems()
{
    for (CheckBoxEx *box : m_lstOptionalItemBoxes)
        box->deleteLater();
    m_lstOptionalItemBoxes.clear();
    while (QLayoutItem *item = m_pOptionalRow->takeAt(0))
        delete item;
    m_pOptionalRow->addStretch();
    m_strlstSelItems.clear();
    m_bShowOptional = false;
    m_pOptionalFrame->hide();
}

// The chosen path is only sent out here. It enters the path field when setModelIdAndVersion gets
// the answer, so until then the field stays empty and slot_on_update refuses to start.
void FrimWare_Upgrade::slot_on_choose_UpdateFilePath()
{
    const QString path = m_bUpgardeType ? FlashChooser::instance()->openFileName(this, tr("Open"), "*.img")
                                        : FlashChooser::instance()->directory(this, tr("Open"));
    // A new choice drops the old package's items and its path together: an update never
    // hands an earlier path with an empty item list.
    clearOptionalItems();
    m_pPathEdit->clear();
    if (path.isEmpty()) {
        qCritical() << "p_strServerFileName is empty!";
        return;
    }
    // Scrolls down to the package controls at the end of the page.
    m_pScrollArea->verticalScrollBar()->setValue(m_pScrollArea->verticalScrollBar()->maximum());
    emit signal_GetModelIDVersion_FromFile(path, QString());
}

void FrimWare_Upgrade::message(const QString &text)
{
    CustomMegBox::informationMessageBox(m_pParentWidget, tr("Tip"), text, tr("OK"));
}

// Receives what was read from a package and takes one of three ways. In the USB variant the items
// and path are taken over without comparing models. Otherwise another model number is refused, and
// an online run is also ended so that a new one can start. A matching local package fills the
// controls and waits for the update button, while a matching download is passed on at once.
void FrimWare_Upgrade::setModelIdAndVersion(const QString &strFilePath, int nModelId, QString strVersionValue,
                                            QStringList strOptionlist)
{
    qDebug() << "m_nModelId:" << m_nModelId << "strFilePath:" << strFilePath << "nModelId:" << nModelId
             << "strVerionValue:" << strVersionValue;
    qDebug() << "strOptionlist" << strOptionlist;
    if (m_bUpgardeType) {
        setFirwareFunctionItem(strOptionlist);
        m_pPathEdit->setText(strFilePath);
        return;
    }
    if (nModelId != m_nModelId) {
        message(tr("It is not match between file and device，and can not update！"));
        if (m_pOnline->isChecked())
            notifyUpdateEnd(false, tr("download failed"));
        return;
    }
    if (!m_pOnline->isChecked()) {
        setFirwareFunctionItem(strOptionlist);
        m_pPathEdit->setText(strFilePath);
        return;
    }
    emit signal_OnUpdateButtonClicked(strFilePath, strOptionlist);
}

// Makes one ticked box per item, in the same order. The boxes are appended, so clearOptionalItems
// must have emptied the list before, or positions in the two lists would no longer agree. The
// stretch is taken out first and added last, which keeps the boxes to the left.
void FrimWare_Upgrade::setFirwareFunctionItem(const QStringList &items)
{
    m_strlstSelItems = items;
    qDebug() << "m_strlstSelItems:" << m_strlstSelItems;
    while (QLayoutItem *item = m_pOptionalRow->takeAt(0))
        delete item;
    for (const QString &item : items) {
        auto *box = new CheckBoxEx(m_pOptionalFrame);
        box->setChecked(true);
        box->setVisible(m_bShowOptional);
        // Only the caption is shortened; the full item name stays in m_strlstSelItems. Font is
        // tested first, so a name containing both words is shown as Font.
        if (item.contains("Font", Qt::CaseInsensitive))
            box->setText(tr("Font"));
        else if (item.contains("Image", Qt::CaseInsensitive))
            box->setText(tr("Image"));
        else
            box->setText(item);
        box->setFontColor(QColor(210, 210, 210));
        // A single item cannot be unticked, as the update would then have nothing to load.
        box->setEnabled(items.size() != 1);
        m_pOptionalRow->addSpacing(15);
        m_pOptionalRow->addWidget(box);
        m_lstOptionalItemBoxes << box;
    }
    if (!items.isEmpty())
        m_pOptionalRow->addStretch();
}

// Reveals boxes that exist already and sets the flag, from which setFirwareFunctionItem takes the
// visibility of boxes made later.
void FrimWare_Upgrade::showOptionalItems()
{
    m_bShowOptional = true;
    for (CheckBoxEx *box : m_lstOptionalItemBoxes)
        box->show();
}

// Reveals the item boxes after the code has been accepted. A package must have been chosen first,
// since clearOptionalItems would undo the reveal with the next choice.
void FrimWare_Upgrade::slot_on_advancedSetttings()
{
    if (m_bShowOptional) {
        qDebug() << "the update items are shown already";
        return;
    }
    if (m_pPathEdit->text().isEmpty()) {
        message(tr("Please select a path to update the device！"));
        return;
    }
    auto *codes = new DialogPasswordEx(m_pParentWidget, ePasswordAdvanced);
    m_pAdvanced->setEnabled(false);
    // exec() blocks until the question is closed, and the button is disabled for that time so it
    // cannot be opened twice. The result is read before the dialog is handed over for deletion.
    codes->exec();
    m_pAdvanced->setEnabled(true);
    const bool accepted = codes->isOk();
    codes->deleteLater();
    if (!accepted)
        return;
    showOptionalItems();
    m_pOptionalFrame->show();
}

// Follows the reveal sequence one key at a time. With three characters the index goes 1, 2, 3,
// reaches the size, returns to 0 and the boxes are revealed; a wrong key sets it to 0 at once. An
// empty setting returns early, as there is no character to compare.
void FrimWare_Upgrade::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (m_strShowKey.isEmpty())
        return;
    // Qt's key codes for letters equal their upper-case characters, so the sequence matches with
    // or without Shift.
    if (key == m_strShowKey.at(m_nShowKeyIndex).toUpper().unicode())
        ++m_nShowKeyIndex;
    else
        m_nShowKeyIndex = 0;
    if (m_nShowKeyIndex == m_strShowKey.size()) {
        m_nShowKeyIndex = 0;
        showOptionalItems();
    }
    // Not passed on: Escape does not close the dialog.
}

// Starts either a download or a local update. The flag is raised first, and each refusal lowers it
// again before its message appears, so the user can correct the choice and retry. Once a run has
// started the flag stays up until notifyUpdateEnd or slot_cancelDownLoad lowers it.
void FrimWare_Upgrade::slot_on_update()
{
    if (m_bIsUpdating) {
        qCritical() << "is doing update...";
        return;
    }
    m_bIsUpdating = true;
    if (m_pOnline->isChecked()) {
        if (m_pPortBox->count() == 0) {
            m_bIsUpdating = false;
            message(tr("no device, please connect device!"));
            return;
        }
        if (m_strlstCascadeIds.isEmpty()) {
            m_bIsUpdating = false;
            message(tr("Please select a cascade device！"));
            return;
        }
        qDebug() << "cur select cascadeList count:" << m_strlstCascadeIds.size() << m_strlstCascadeIds.join(' ');
        // Removes the connections of an earlier run. Without it a second download would deliver
        // each status, version and end signal twice.
        disconnect(&m_downLoadder, nullptr, this, nullptr);
        connect(&m_downLoadder, &UpgradePackageDownLoadder::signal_downLoadStatusChanged, this,
                &FrimWare_Upgrade::slot_downLoadStatusChanged);
        connect(&m_downLoadder, &UpgradePackageDownLoadder::signal_update_versionInfo, this,
                &FrimWare_Upgrade::slot_update_versionInfo);
        connect(&m_downLoadder, &UpgradePackageDownLoadder::signal_notifyUpdateEnd, this,
                &FrimWare_Upgrade::notifyUpdateEnd);
        m_downLoadder.startDownLoad(StateModel::DeviceBookModel::getInstance()->hardwareUpdatePackageDescUrl(m_devBaseInfo),
                                    QString(), 0, 0);
        return;
    }
    if (m_pPathEdit->text().isEmpty()) {
        m_bIsUpdating = false;
        message(tr("Please select a path to update the device！"));
        return;
    }
    // Boxes and names are paired by position, and the name from the list is sent because the
    // caption may be shortened or translated. With three items and the second unticked, the first
    // and third names go out.
    QStringList items;
    for (int i = 0; i < m_lstOptionalItemBoxes.size() && i < m_strlstSelItems.size(); ++i)
        if (m_lstOptionalItemBoxes.at(i)->isChecked() && !m_lstOptionalItemBoxes.at(i)->text().isEmpty())
            items << m_strlstSelItems.at(i);
    if (items.isEmpty()) {
        // Nothing to load would only reset the devices.
        m_bIsUpdating = false;
        message(tr("Please select a path to update the device！"));
        return;
    }
    emit signal_OnUpdateButtonClicked(m_pPathEdit->text(), items);
}

// Handles each report of a running download. A result other than running or success ends the run
// as failed. The progress dialog is made on the first good report and reused afterwards. Success
// with a path hides it and has the package read, so the run goes on in setModelIdAndVersion with
// m_bIsUpdating still set.
void FrimWare_Upgrade::slot_downLoadStatusChanged(int nPercent, DownLoadResult resultType, QString path)
{
    qDebug() << "nPercent:" << nPercent << "DownLoadResult" << int(resultType) << ", strPath:" << path;
    if (resultType != DOWNLOAD_RUNNING && resultType != DOWNLOAD_SUCCESS) {
        notifyUpdateEnd(false, tr("download failed"));
        return;
    }
    if (!m_pProcessDialog) {
        m_pProcessDialog = new Dialog_Processing(this);
        m_pProcessDialog->setAttribute(Qt::WA_ShowModal);
        m_pProcessDialog->hide();
        connect(m_pProcessDialog, &Dialog_Processing::cancelClicked, this, &FrimWare_Upgrade::slot_cancelDownLoad,
                Qt::UniqueConnection);
    }
    m_pProcessDialog->setProcessValue(nPercent,
                                      resultType == DOWNLOAD_RUNNING ? tr("download...") : tr("download completed"),
                                      true);
    if (m_pProcessDialog->isHidden()) {
        m_pProcessDialog->show();
        m_pProcessDialog->raise();
    }
    if (resultType != DOWNLOAD_SUCCESS)
        return;
    // A finished download without a path gives nothing to read, so it ends as a failure.
    if (path.isEmpty()) {
        notifyUpdateEnd(false, tr("Please select a path to update the device！"));
        return;
    }
    m_pProcessDialog->hide();
    emit signal_GetModelIDVersion_FromFile(path, QString());
}

void FrimWare_Upgrade::slot_update_versionInfo(QString strVersion, QString strProductType, QString strVersionDesc)
{
    // The four texts go in with one arg call, so a percent sign followed by a digit inside a
    // downloaded description is not taken for a placeholder.
    m_pVersionInfoLabel->setText(
        QString("%1 %2 %3 \n %4").arg(tr("Version:"), strVersion, strProductType, strVersionDesc));
}

// Deletion is deferred because the call can come from the dialog's own cancelClicked signal, and
// the sender must survive until that returns. Clearing the pointer makes the next download create
// a new dialog.
void FrimWare_Upgrade::dropProgressDialog()
{
    if (m_pProcessDialog) {
        m_pProcessDialog->hide();
        m_pProcessDialog->deleteLater();
    }
    m_pProcessDialog = nullptr;
}

// Ends a run, good or bad. The progress dialog goes first so it does not cover the message, and
// downloaded files are removed in online mode only, so a package the user picked from disk is left
// alone. The flag falls last, which refuses a new run until the message call has returned.
void FrimWare_Upgrade::notifyUpdateEnd(bool bIsSuccess, const QString &errMsg)
{
    qDebug() << "--------------------------------notifyUpdateEnd bIsSuccess:" << (bIsSuccess ? "true" : "false")
             << "errMsg:" << errMsg;
    dropProgressDialog();
    if (m_pOnline->isChecked())
        m_downLoadder.clearUpdateFiles();
    message(errMsg);
    m_bIsUpdating = false;
}

// Ends a run at the user's wish, with the same clean-up as notifyUpdateEnd but without a message.
// It also works when nothing is running, which slot_exit relies on.
void FrimWare_Upgrade::slot_cancelDownLoad()
{
    dropProgressDialog();
    if (m_pOnline->isChecked())
        m_downLoadder.clearUpdateFiles();
    m_downLoadder.cancelDownLoad();
    m_bIsUpdating = false;
}

void FrimWare_Upgrade::slot_exit()
{
    slot_cancelDownLoad();
    close();
}

// Announces the closing before the base class handles the event, whichever way the dialog is
// closed.
void FrimWare_Upgrade::closeEvent(QCloseEvent *event)
{
    emit IsCloseWindow(true);
    FramelessDialog::closeEvent(event);
}

// Turns a label into a program number in two steps. An exact, case-sensitive match wins; then the
// first name containing the label, ignoring case, gives its position. "Web" is found in "WebData"
// and returns 13, and "MCU" is found in "en_Mcu" and returns 0. A label that matches nothing
// returns 27.
int FrimWare_Upgrade::getProgramTypeFromString(QString label)
{
    static const QMap<QString, int> exact = {{"3917", 6},     {"FPGA_A", 3},    {"FPGA_B", 4},     {"FPGA_C", 5},
                                             {"FPGA", 2},     {"ImageLib", 10}, {"FPGA_A_E", 16},  {"FPGA_A_B", 17},
                                             {"MCU_Core", 18}, {"MCU_G", 19},   {"FPGA_A_G", 20},  {"FPGA_B_G", 21},
                                             {"FPGA_C_G", 22}};
    if (exact.contains(label))
        return exact.value(label);
    // The position is the returned number, so entries must not be moved or removed. Order also
    // settles ties: "Image" fits both ImageLib and ImageDataTail and returns 10, the earlier one.
    static const QStringList names = {"en_Mcu",      "en_Mcu_Scener", "FPGA_Sender",   "en_FPGA_A",
                                      "en_FPGA_B",   "en_FPGA_C",     "FPGA_3917",     "FPGA_7H",
                                      "FPGA_9H",     "FPGA_Scener",   "ImageLib",      "ImageDataTail",
                                      "FontData",    "WebData",       "FPGA_WG6_2",    "Mstar"};
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).contains(label, Qt::CaseInsensitive))
            return i;
    return 27;
}

// Sets the texts again after a change of language, using the widgets kept as members when the
// dialog was built.
void FrimWare_Upgrade::reTranslateUI()
{
    if (QToolButton *close = m_titleBar->titleButton(4))
        close->setToolTip(tr("Close"));
    m_pPortCaption->setText(tr("Current link port:"));
    m_pCountCaption->setText(tr("devcount"));
    m_pReconnect->setText(tr("reconnect"));
    m_pCascadeCaption->setText(tr("cascadeList"));
    m_pUsbNote->setText(tr("Note: The device does not support firmware update via USB drive."));
    m_pProgramCaption->setText(tr("programupdate"));
    m_pOnline->setText(tr("Online update"));
    m_pLocal->setText(tr("Local update"));
    m_pVersionInfoLabel->setText(tr("Version:"));
    m_pPathCaption->setText(tr("filepath"));
    m_pBrowse->setText(tr("browse"));
    m_pAdvanced->setText(tr("advanced"));
    m_pUpdate->setText(tr("update"));
    m_btnOk->setText(tr("exit"));
    // A cleared table has no columns, so its headings are skipped and come in the current language
    // when setHWVersionInfo_Ex next fills it.
    if (m_pVersion_model->columnCount() >= 2) {
        if (m_pAllSelectLabel)
            m_pAllSelectLabel->setText(m_blank + tr("allselect"));
        if (QStandardItem *header = m_pVersion_model->item(0, 1))
            header->setText(m_blank2 + tr("devName"));
        // Each program heading is made anew from the number stored under UserRole + 2, since the
        // old text cannot be translated back.
        for (int c = 3; c < m_pVersion_model->columnCount(); ++c)
            if (QStandardItem *header = m_pVersion_model->item(0, c))
                header->setText(programName(header->data(Qt::UserRole + 2).toInt()) + m_blank + tr("Version"));
    }
    qDebug() << "m_pVersion_model->columnCount :" << m_pVersion_model->columnCount();
}
