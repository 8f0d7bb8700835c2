#include "presetdialog.h"

#include "centreselection.h"
#include "commonfuncdef.h"
#include "effectnames.h"
#include "presetdataframe.h"
#include "sendwritemsgtocontroller.h"

#include <capabilityproperties.h>
#include <commandkeys.h>
#include <ctooldesksetbutton.h>
#include <custommegbox.h>
#include <customtoolbutton.h>
#include <devicecapability.h>
#include <doublespinboxex.h>
#include <flowlayout.h>
#include <iconfigure.h>
#include <popupwindow.h>
#include <scenesdatamodel.h>
#include <scrollbarex.h>
#include <shapewidgetcontent.h>
#include <titlebar.h>

#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr const char *kContext = "presetDialog";

CToolDeskSetButton *makeEffectButton(QWidget *parent, int n, const QString &tip)
{
    auto *button = new CToolDeskSetButton(parent);
    button->setProperty("isLumeo", true);
    button->setProperty("isSetSwitch", true);
    button->setCheckable(true);
    button->setToolTip(tip);
    button->setFixedSize(52, 52);
    button->setIcon(QIcon(EffectNames::iconPath(n)));
    button->setIconSize(QSize(34, 34));
    button->setControlNo(n);
    return button;
}

} // namespace

presetDialog::presetDialog(QWidget *parent, QString) : Bx::Widgets::FramelessDialog(parent)
{
    m_lastClickTime = QTime::currentTime();
    setProperty(IConfigure::WaitsForWindowWrites, true);
    setFixedHeight(670);
    setMinimumWidth(832);
    setMaximumWidth(1140);
    if (m_titleBar) {
        m_titleBar->getTitleVBarMainLayout()->setContentsMargins(50, 0, 0, 0);
        m_titleBar->setFixedHeight(30);
        m_titleBar->setProperty("isLumeo", true);
        m_titleBar->setProperty("isUpGradeTitle", true);
        m_closeButton = m_titleBar->titleButton(Bx::Widgets::TitleBar::CloseButton);
        if (m_closeButton)
            m_closeButton->setToolTip(QCoreApplication::translate("presetDialog", "Close"));
        m_titleBar->setTitleButtonIcon(Bx::Widgets::TitleBar::CloseButton,
                                       QIcon(QStringLiteral(":/window/res/window/close_hover@2x.png")));
        m_titleBar->setTitleButtonVisible(Bx::Widgets::TitleBar::MenuButton, false);
    }
    FramelessDialog::m_defaultBackgroundColor = FramelessDialog::m_defaultNormalBackgroungColor;
    setDialogResizable(true);
    setDialogtMovable(true);
    if (m_bottomWidget) {
        m_bottomWidget->setProperty("isLumeo", true);
        m_bottomWidget->setProperty("isUpgradeBottom", true);
        m_bottomWidget->setFixedHeight(50);
    }
    if (m_btnOk) {
        m_btnOk->setFixedSize(75, 30);
        m_btnOk->setProperty("isLumeo", true);
        m_btnOk->setProperty("isActiveButton", true);
    }
    if (m_btnCancel) {
        m_btnCancel->setFixedSize(75, 30);
        m_btnCancel->setProperty("isLumeo", true);
        m_btnCancel->setProperty("isNormalButton", true);
        connect(m_btnCancel, &QPushButton::clicked, this, &presetDialog::on_pushButton_close_clicked);
    }
    setHorizontalLineHeight(1);
    setFocus(Qt::OtherFocusReason);
    initui();
    updateControlsVisible();
    reTranslateUI();
    connectSignalSlots();
}

presetDialog::~presetDialog()
{
    disconnectSignalSlots();
    if (m_effectPopup)
        m_effectPopup->deleteLater();
    if (m_effectContent)
        m_effectContent->deleteLater();
}

void presetDialog::initui()
{
    inituiButtons();
    inituiLines();
    initSenceEfectsUI();
    initUIpresets();
    auto *mainLayout = new QVBoxLayout;
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    row->setContentsMargins(24, 5, 0, 5);
    row->addWidget(m_saveContainer);
    row->addWidget(m_sceneInContainer);
    row->addWidget(m_sceneOutContainer);
    row->addWidget(m_line1);
    row->addWidget(m_clearContainer);
    row->addWidget(m_clearAllContainer);
    row->addWidget(m_line2);
    row->addWidget(m_playContainer);
    row->addWidget(m_line3);
    row->addSpacing(6);
    row->addWidget(m_effectButton);
    row->addSpacing(10);
    row->addLayout(m_effectLayout);
    row->addStretch();
    mainLayout->addLayout(row);
    mainLayout->addWidget(m_scrollArea);
    setLayout(mainLayout);
    setFocusPolicy(Qt::ClickFocus);
}

void presetDialog::inituiButtons()
{
    struct Spec
    {
        QPushButton **container;
        CustomToolButton **button;
        const char *icon;
    };
    const Spec specs[] = {
        {&m_saveContainer, &m_btnSave, "ispresetimage_presetsave_2x"},
        {&m_sceneInContainer, &m_btnSceneIn, "ispresetimage_presetin_2x"},
        {&m_sceneOutContainer, &m_btnSceneOut, "ispresetimage_presetout_2x"},
        {&m_clearContainer, &m_btnClear, "ispresetimage_presetclear_2x"},
        {&m_clearAllContainer, &m_btnClearAll, "ispresetimage_presetclearall_2x"},
        {&m_playContainer, &m_btnPlay, "ispresetimage_presetplay_2x"},
    };
    for (const Spec &spec : specs) {
        auto *host = new QPushButton(this);
        host->setProperty("isLumeo", true);
        host->setProperty("CustomToolButton", true);
        host->setFixedHeight(70);
        host->setFlat(true);
        auto *button = new CustomToolButton(host);
        button->setProperty("isLumeo", true);
        button->setButtonProperty(spec.icon);
        *spec.container = host;
        *spec.button = button;
    }
}

void presetDialog::inituiLines()
{
    for (QLabel **line : {&m_line1, &m_line2, &m_line3}) {
        *line = new QLabel(this);
        (*line)->setProperty("isLumeo", true);
        (*line)->setProperty("isToolDeskTabDividingLine", true);
        (*line)->setMinimumSize(2, 0);
        (*line)->setMaximumSize(2, 16777215);
    }
}

void presetDialog::initUIpresets()
{
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setProperty("isLumeo", true);
    m_scrollArea->setProperty("isInputOutputTab", true);
    ScrollBarEx(m_scrollArea->verticalScrollBar(), true).setVerticalStyle();
    ScrollBarEx(m_scrollArea->horizontalScrollBar(), true).setHorizontalStyle();
    m_scrollArea->setContentsMargins(0, -30, 0, 0);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setAttribute(Qt::WA_AcceptTouchEvents);
    m_scrollArea->verticalScrollBar()->setSingleStep(200);
    m_scrollArea->viewport()->installEventFilter(this);
    m_presetContainer = new QFrame;
    m_presetContainer->setProperty("isLumeo", true);
    m_presetContainer->setProperty("isUpGradeTitle", true);
    m_presetContainer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_flowLayout = new Bx::Utils::FlowLayout(m_presetContainer, 0, 15, 15);
    m_flowLayout->setContentsMargins(19, 13, 0, 30);
    m_scrollArea->setWidget(m_presetContainer);
}

void presetDialog::connectSignalSlots()
{
    connect(m_btnSave, &CustomToolButton::clicked, this, &presetDialog::slot_savePresetData);
    connect(m_btnClear, &CustomToolButton::clicked, this, &presetDialog::slot_clearPresetData);
    connect(m_btnClearAll, &CustomToolButton::clicked, this, &presetDialog::slot_clearAllPresetData);
    connect(m_btnSceneIn, &CustomToolButton::clicked, this, &presetDialog::slot_OnBtnPresetSencein);
    connect(m_btnSceneOut, &CustomToolButton::clicked, this, &presetDialog::signal_OnBtnPresetsenceout);
    connect(m_btnPlay, &CustomToolButton::clicked, this, &presetDialog::signal_OnBtnPresetPlay);
}

void presetDialog::disconnectSignalSlots()
{
    disconnect(m_btnSave, nullptr, this, nullptr);
    disconnect(m_btnClear, nullptr, this, nullptr);
    disconnect(m_btnClearAll, nullptr, this, nullptr);
    disconnect(m_btnSceneIn, nullptr, this, nullptr);
    disconnect(m_btnSceneOut, nullptr, this, nullptr);
    disconnect(m_btnPlay, nullptr, this, nullptr);
}

void presetDialog::setDialogName(QString name)
{
    setWindowTitle(name);
}

void presetDialog::on_pushButton_close_clicked()
{
    hide();
}

void presetDialog::keyPressEvent(QKeyEvent *event)
{
    // No key, Escape and Return included, closes or triggers anything here.
    event->accept();
}

void presetDialog::connectTile(PresetDataFrame *tile, bool full)
{
    connect(tile, &PresetDataFrame::signal_presetSelectedStatusChanged, this, &presetDialog::slot_presetSelectedChanged);
    connect(tile, &PresetDataFrame::signal_currentItermSelect, this, &presetDialog::slot_loadPresetData);
    if (!full)
        return;
    connect(tile, &PresetDataFrame::signal_changePresetName, this, &presetDialog::signal_changePresetName);
    connect(tile, &PresetDataFrame::signal_copyPresetData, this, &presetDialog::slot_copyPresetData);
    connect(tile, &PresetDataFrame::signal_savePreset, this, &presetDialog::slot_saveRightKeyPresetData);
    connect(tile, &PresetDataFrame::signal_delPreset, this, &presetDialog::slot_clearRightKeyPresetData);
    connect(tile, &PresetDataFrame::signal_copyPreset, this, &presetDialog::slot_copyMenuPresetData);
    connect(tile, &PresetDataFrame::signal_pastePreset, this, &presetDialog::slot_pasteMenuPresetData);
}

void presetDialog::initPresetFrame(int workMode, StateModel::DeviceBaseInfo &device)
{
    buildTiles(workMode, device, nullptr);
}

void presetDialog::initPresetFrame(int workMode, QList<StateModel::DeviceBaseInfo> devices)
{
    if (devices.isEmpty()) {
        qDebug() << "presetDialog::initPresetFrame: empty device list";
        return;
    }
    StateModel::DeviceBaseInfo device = devices.first();
    buildTiles(workMode, device, &devices);
}

void presetDialog::buildTiles(int workMode, StateModel::DeviceBaseInfo device,
                              const QList<StateModel::DeviceBaseInfo> *given)
{
    m_workMode = workMode;
    clearPresetList();
    const QList<StateModel::DeviceBaseInfo> selection = CentreSelection::devices();
    if (selection.isEmpty())
        return;
    const QList<StateModel::DeviceBaseInfo> dataDevices = given ? *given : selection;
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    StateModel::ScenesDataModel::PresetMap *presets = nullptr;
    const int splitMode = int(StateModel::DeviceControlDataModel::getInstance()->getDeviceSplitMode(device));
    if (splitMode == 0)
        presets = scenes->getItemSplicePVWDeviceScenesMap(device);
    else if (splitMode == 1)
        presets = scenes->getItemNormalPVWDeviceScenesMap(device);
    if (!presets)
        return;
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    const int loaded = getLoadPresetId();
    const bool copyOk = book->isSupportCopyPreset(device);
    const bool nameOk = book->isSupportSenceName(device);
    const CommonType::em_DEVICEMODEL mode = CommonType::em_DEVICEMODEL(CommonFuncDef().getDeviceSplitMode(dataDevices));
    TilePlan plan;
    plan.renameVisible = nameOk;
    plan.copyOk = copyOk;
    bool selected = false;
    for (auto it = presets->begin(); it != presets->end(); ++it) {
        TileSpec spec;
        spec.id = it.key();
        spec.name = it.value().getRenameScenes().getRename();
        spec.hasData = scenes->getPresetIsHasData(mode, dataDevices, it.key());
        spec.marked = spec.hasData;
        if (it.key() == loaded) {
            spec.loading = book->isSupportLoadPreset(device);
            spec.selected = true;
            selected = true;
        }
        plan.tiles.append(spec);
    }
    // With no loaded preset the first tile is picked as if clicked: the canvas is told.
    const bool pickFirst = !selected && !plan.tiles.isEmpty();
    if (pickFirst)
        plan.tiles.first().selected = true;
    setTiles(plan);
    if (pickFirst)
        announceSelected(plan.tiles.first().id);
    if (given) {
        updataFuncButtonStat(device);
        updateControlsVisible();
    } else {
        updateControlsVisible();
        updataFuncButtonStat(device);
    }
    initPresetEffectControls();
}

void presetDialog::initOneControlOverPresetFrame(QList<StateModel::DeviceBaseInfo> devices)
{
    if (devices.isEmpty()) {
        qDebug() << "device is empty";
        return;
    }
    m_workMode = 1;
    clearPresetList();
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    const StateModel::ScenesDataModel::PresetMaps all = scenes->getNormalPVWScenes();
    QList<StateModel::DeviceBaseInfo> present;
    for (const StateModel::DeviceBaseInfo &device : devices) {
        if (all.contains(device))
            present.append(device);
    }
    std::sort(present.begin(), present.end());
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    int count = kOneControlOverPresetCount;
    if (!present.isEmpty()) {
        count = book->getPresetLimit(present.first());
        for (const StateModel::DeviceBaseInfo &device : present) {
            if (book->getPresetLimit(device) != count) {
                qDebug() << "preset count is not equal";
                return;
            }
        }
    }
    TilePlan plan;
    plan.full = false;
    plan.rightKey = false;
    for (int i = 0; i < count; ++i) {
        TileSpec spec;
        spec.id = i;
        spec.hasData = scenes->getPresetIsHasData(CommonType::em_DEVICEMODEL(1), devices, i);
        spec.marked = spec.hasData;
        plan.tiles.append(spec);
    }
    setTiles(plan);
    StateModel::DeviceBaseInfo first = devices.first();
    updataFuncButtonStat(first);
    updateControlsVisible();
    initPresetEffectControls();
}

void presetDialog::initDataOfpreset()
{
    // It adds to the tiles there are.
    makePendingTiles();
    StateModel::DeviceBaseInfo device;
    if (!CentreSelection::first(device))
        return;
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    const int splitMode = int(StateModel::DeviceControlDataModel::getInstance()->getDeviceSplitMode(device));
    StateModel::ScenesDataModel::PresetMap *presets = splitMode == 0 ? scenes->getItemSplicePVWDeviceScenesMap(device)
                                                      : splitMode == 1 ? scenes->getItemNormalPVWDeviceScenesMap(device)
                                                                       : nullptr;
    if (!presets)
        return;
    int loaded = kNoPreset;
    if (StateModel::DeviceControlData *data = CentreSelection::controlData(device)) {
        loaded = data->getILoadingScenesNo();
        if (loaded == kNoPreset)
            return;
    }
    const QList<StateModel::DeviceBaseInfo> selection = CentreSelection::devices();
    const CommonType::em_DEVICEMODEL mode = CommonType::em_DEVICEMODEL(CommonFuncDef().getDeviceSplitMode(selection));
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    const bool copyOk = book->isSupportCopyPreset(device);
    const bool nameOk = book->isSupportSenceName(device);
    const bool loadOk = book->isSupportLoadPreset(device);
    bool selected = false;
    for (auto it = presets->begin(); it != presets->end(); ++it) {
        auto *tile = new PresetDataFrame(this, m_presetContainer);
        tile->setRemaButtonVisable(nameOk);
        tile->setPresetId(it.key());
        tile->setPresetName(it.value().getRenameScenes().getRename());
        tile->setPresetDataStatus(scenes->getPresetIsHasData(mode, selection, it.key()));
        tile->setSupportCopyPreset(copyOk);
        if (it.key() == loaded) {
            if (loadOk)
                tile->setLoading(true);
            tile->setSelected(true, true);
            selected = true;
        }
        m_presetFrameList.append(tile);
        m_flowLayout->addWidget(tile);
        connect(tile, &PresetDataFrame::signal_currentItermSelect, this, &presetDialog::slot_loadPresetData);
        connect(tile, &PresetDataFrame::signal_presetSelectedStatusChanged, this,
                &presetDialog::slot_presetSelectedChanged);
        connect(tile, &PresetDataFrame::signal_changePresetName, this, &presetDialog::signal_changePresetName);
    }
    if (!selected && !m_presetFrameList.isEmpty())
        m_presetFrameList.first()->setSelected(true, true);
}

void presetDialog::setTiles(const TilePlan &plan)
{
    if (m_tilesMade) {
        makeTiles(plan);
        return;
    }
    // A new set replaces the tiles together with every change held for the old one.
    m_tilePlan = plan;
    m_heldTileChanges.clear();
}

void presetDialog::makeTiles(const TilePlan &plan)
{
    for (const TileSpec &spec : plan.tiles) {
        auto *tile = new PresetDataFrame(this, m_presetContainer);
        if (!plan.rightKey)
            tile->setIsSupportRightKey(false);
        tile->setRemaButtonVisable(plan.renameVisible);
        tile->setPresetId(spec.id);
        tile->setPresetName(spec.name);
        tile->setPresetDataStatus(spec.hasData);
        tile->setSupportCopyPreset(plan.copyOk);
        if (spec.loading)
            tile->setLoading(true);
        if (spec.selected)
            tile->setSelected(true, true);
        m_presetFrameList.append(tile);
        m_flowLayout->addWidget(tile);
        connectTile(tile, plan.full);
    }
}

void presetDialog::makePendingTiles()
{
    if (m_tilesMade)
        return;
    m_tilesMade = true;
    const TilePlan plan = std::exchange(m_tilePlan, TilePlan());
    const QList<std::function<void()>> changes = std::exchange(m_heldTileChanges, {});
    makeTiles(plan);
    for (const std::function<void()> &change : changes)
        change();
}

void presetDialog::changeTiles(std::function<void()> change)
{
    if (m_tilesMade) {
        change();
        return;
    }
    m_heldTileChanges.append(std::move(change));
    if (m_heldTileChanges.size() > kMaxHeldTileChanges)
        makePendingTiles();
}

const QList<PresetDataFrame *> &presetDialog::tiles() const
{
    // Whoever reads a tile sees it as the open dialog would show it.
    const_cast<presetDialog *>(this)->makePendingTiles();
    return m_presetFrameList;
}

void presetDialog::setVisible(bool visible)
{
    if (visible)
        makePendingTiles();
    Bx::Widgets::FramelessDialog::setVisible(visible);
}

void presetDialog::announceSelected(int presetId)
{
    StateModel::DeviceBaseInfo device;
    if (!CentreSelection::first(device))
        return;
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    if (!book->isSupportLoadPreset(device) && book->getCurrentDevicesType() != 2)
        emit signal_changePreset(presetId);
}

void presetDialog::clearPresetList()
{
    if (!m_tilesMade) {
        setTiles(TilePlan());
        return;
    }
    for (PresetDataFrame *tile : qAsConst(m_presetFrameList)) {
        disconnect(tile, nullptr, this, nullptr);
        m_flowLayout->removeWidget(tile);
        tile->hide();
        // A rebuild can run inside a tile's own click or drag handler (nested loops).
        tile->deleteLater();
    }
    m_presetFrameList.clear();
}

void presetDialog::setIsOnlySupportSave(bool onlySave)
{
    m_isOnlySupportSave = onlySave;
    if (onlySave) {
        for (QWidget *w : {static_cast<QWidget *>(m_saveContainer), static_cast<QWidget *>(m_sceneInContainer),
                           static_cast<QWidget *>(m_sceneOutContainer), static_cast<QWidget *>(m_clearContainer),
                           static_cast<QWidget *>(m_clearAllContainer), static_cast<QWidget *>(m_playContainer),
                           static_cast<QWidget *>(m_line1), static_cast<QWidget *>(m_line2),
                           static_cast<QWidget *>(m_line3)})
            w->hide();
        setVisiblePresetEffect(false);
        changeTiles([this] {
            for (PresetDataFrame *tile : qAsConst(m_presetFrameList))
                tile->setIsSupportRightKey(false);
        });
        m_scrollArea->setProperty("isLumeo", true);
        m_scrollArea->setProperty("isInputOutputTab", false);
        m_scrollArea->style()->unpolish(m_scrollArea);
        m_scrollArea->style()->polish(m_scrollArea);
        return;
    }
    StateModel::DeviceBaseInfo device;
    if (!CentreSelection::first(device))
        return;
    updateControlsVisible();
    updataFuncButtonStat(device);
    initPresetEffectControls();
    changeTiles([this] {
        for (PresetDataFrame *tile : qAsConst(m_presetFrameList))
            tile->setIsSupportRightKey(true);
    });
    m_scrollArea->setProperty("isLumeo", true);
    m_scrollArea->setProperty("isInputOutputTab", true);
    m_scrollArea->style()->unpolish(m_scrollArea);
    m_scrollArea->style()->polish(m_scrollArea);
}

void presetDialog::updateControlsVisible()
{
    const QList<StateModel::DeviceBaseInfo> devices = CentreSelection::devices();
    if (devices.isEmpty())
        return;
    const StateModel::DeviceBaseInfo &device = devices.first();
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    if (StateModel::DeviceControlData *data = CentreSelection::controlData(device)) {
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        setVisiblePresetEffect(int(global.getWorkMode()) == 0 && book->isSupportSplicePresetEffect(device));
    }
    m_sceneInContainer->setVisible(book->isSupportPresetImport(device));
    if (!m_sceneInContainer->isHidden() && devices.size() >= 2)
        m_sceneInContainer->setEnabled(false);
    m_sceneOutContainer->setVisible(book->isSupportPresetExport(device));
    if (!m_sceneOutContainer->isHidden() && devices.size() >= 2)
        m_sceneOutContainer->setEnabled(false);
    m_line1->setVisible(m_sceneInContainer->isVisible() || m_sceneOutContainer->isVisible());
}

void presetDialog::setEnableContent(bool enable)
{
    for (QWidget *w : {static_cast<QWidget *>(m_saveContainer), static_cast<QWidget *>(m_sceneInContainer),
                       static_cast<QWidget *>(m_sceneOutContainer), static_cast<QWidget *>(m_clearContainer),
                       static_cast<QWidget *>(m_clearAllContainer), static_cast<QWidget *>(m_playContainer),
                       static_cast<QWidget *>(m_effectButton), static_cast<QWidget *>(m_speedField),
                       static_cast<QWidget *>(m_decrButton), static_cast<QWidget *>(m_incrButton)})
        w->setEnabled(enable);
    changeTiles([this, enable] {
        for (PresetDataFrame *tile : qAsConst(m_presetFrameList))
            tile->setEnabled(enable);
    });
}

void presetDialog::enableOneControlOverPresetWidget(bool enable)
{
    for (QWidget *w : {static_cast<QWidget *>(m_saveContainer), static_cast<QWidget *>(m_sceneInContainer),
                       static_cast<QWidget *>(m_sceneOutContainer), static_cast<QWidget *>(m_clearContainer),
                       static_cast<QWidget *>(m_clearAllContainer), static_cast<QWidget *>(m_playContainer),
                       static_cast<QWidget *>(m_speedField), static_cast<QWidget *>(m_decrButton),
                       static_cast<QWidget *>(m_incrButton), static_cast<QWidget *>(m_effectButton)})
        w->setEnabled(enable);
    if (m_effectPopup)
        m_effectPopup->setEnabled(enable);
    if (m_effectContent)
        m_effectContent->setEnabled(enable);
}

void presetDialog::changePresetSelected(PresetDataFrame *frame)
{
    if (!frame || !frame->isSelected())
        return;
    for (PresetDataFrame *tile : qAsConst(m_presetFrameList)) {
        if (tile != frame && tile->isSelected())
            tile->setSelected(false, true);
    }
}

PresetDataFrame *presetDialog::getPresetDataFrameById(int id) const
{
    if (id < 0)
        return nullptr;
    for (PresetDataFrame *tile : tiles()) {
        if (tile->getPresetId() == id)
            return tile;
    }
    return nullptr;
}

QList<presetDialog::TileSpec> presetDialog::tileStates() const
{
    if (!m_tilesMade)
        return m_tilePlan.tiles;
    QList<TileSpec> states;
    for (PresetDataFrame *tile : m_presetFrameList) {
        TileSpec state;
        state.id = tile->getPresetId();
        state.marked = tile->getPresetDataStatus();
        state.selected = tile->isSelected();
        states.append(state);
    }
    return states;
}

int presetDialog::getSelectedPresetId() const
{
    for (const TileSpec &tile : tileStates()) {
        if (tile.selected)
            return tile.id;
    }
    return kNoPreset;
}

QList<int> presetDialog::getSelectedPresetIdList() const
{
    QList<int> ids;
    for (const TileSpec &tile : tileStates()) {
        if (tile.selected)
            ids.append(tile.id);
    }
    return ids;
}

QList<int> presetDialog::getAllPresetIdList() const
{
    QList<int> ids;
    for (const TileSpec &tile : tileStates())
        ids.append(tile.id);
    return ids;
}

bool presetDialog::getPresetDataStat(int id) const
{
    if (id < 0)
        return false;
    for (const TileSpec &tile : tileStates()) {
        if (tile.id == id)
            return tile.marked;
    }
    return false;
}

bool presetDialog::getPresetsDataStat(QList<int> ids) const
{
    for (int id : ids) {
        if (getPresetDataStat(id))
            return true;
    }
    return false;
}

bool presetDialog::isPresetDataEmpty() const
{
    const int id = getSelectedPresetId();
    return id == kNoPreset || !getPresetDataStat(id);
}

bool presetDialog::isAllPresetIsEmpty() const
{
    return !getPresetsDataStat(getAllPresetIdList());
}

QString presetDialog::getPresetName(int id) const
{
    PresetDataFrame *tile = getPresetDataFrameById(id);
    return tile ? tile->getPresetName() : QString();
}

QString presetDialog::getPresetName(QList<int> ids) const
{
    QString names;
    for (int id : ids)
        names += getPresetName(id);
    return names;
}

void presetDialog::refreshPresetDataStatus(int id, bool hasData)
{
    StateModel::DeviceBaseInfo device;
    if (!CentreSelection::first(device) || !StateModel::DeviceBookModel::getInstance()->isProtocolBefore2_0(device))
        return;
    for (TileSpec &held : m_tilePlan.tiles) {
        if (held.id == id) {
            held.marked = hasData;
            break;
        }
    }
    changeTiles([this, id, hasData] {
        if (PresetDataFrame *tile = getPresetDataFrameById(id))
            tile->setPresetDataStatus(hasData);
    });
}

void presetDialog::refreshPresetDataStatus(bool hasData)
{
    for (TileSpec &held : m_tilePlan.tiles)
        held.marked = hasData;
    changeTiles([this, hasData] {
        for (PresetDataFrame *tile : qAsConst(m_presetFrameList))
            tile->setPresetDataStatus(hasData);
    });
}

void presetDialog::refreshPresetDataStatus(QList<int> ids, bool hasData)
{
    if (!m_tilesMade) {
        for (int at : matchedTiles(ids, getAllPresetIdList()))
            m_tilePlan.tiles[at].marked = hasData;
    }
    changeTiles([this, ids, hasData] {
        for (int at : matchedTiles(ids, getAllPresetIdList()))
            m_presetFrameList.at(at)->setPresetDataStatus(hasData);
    });
}

QList<int> presetDialog::matchedTiles(const QList<int> &ids, const QList<int> &tileIds)
{
    // Both lists run in preset order.
    QList<int> positions;
    int i = 0;
    int j = 0;
    while (i < ids.size() && j < tileIds.size()) {
        if (ids.at(i) == tileIds.at(j)) {
            positions.append(j);
            ++i;
            ++j;
        } else if (ids.at(i) < tileIds.at(j)) {
            ++i;
        } else {
            ++j;
        }
    }
    return positions;
}

bool presetDialog::isPGMEditInSwitchMode(StateModel::DeviceBaseInfo &device)
{
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    StateModel::DeviceControlData *data = CentreSelection::controlData(device);
    auto editsPgm = [data] {
        if (!data)
            return false;
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        return int(global.getIPvwPgmEditStatus()) == 1;
    };
    if (m_workMode == 1)
        return book->isDeviceBY5(device) && book->isSupportSplittingPGMEdit(device) && editsPgm();
    if (m_workMode != 0)
        return false;
    if (book->isProtocolBefore2_0(device))
        return false;
    if (!book->isDeviceBY2(device) && !book->isDeviceYH3(device) && !book->isDeviceWG9(device))
        return false;
    if (!book->isSupportPGMEdit(device))
        return false;
    return editsPgm();
}

bool presetDialog::getIsSupportPGMEdit(StateModel::DeviceBaseInfo &device)
{
    if (m_workMode == 0)
        return isSupportPGMEdit(device);
    if (m_workMode == 1)
        return isSupportSplittingPGMEdit(device);
    return true;
}

bool presetDialog::isSupportSplittingPGMEdit(StateModel::DeviceBaseInfo &device)
{
    return StateModel::DeviceBookModel::getInstance()->isSupportSplittingPGMEdit(device);
}

bool presetDialog::isSupportPGMEdit(StateModel::DeviceBaseInfo &device)
{
    return StateModel::DeviceBookModel::getInstance()->isSupportPGMEdit(device);
}

void presetDialog::reTranslateUI()
{
    if (m_closeButton)
        m_closeButton->setToolTip(tr("Close"));
    if (m_btnOk)
        m_btnOk->setText(tr("OK"));
    if (m_btnCancel)
        m_btnCancel->setText(tr("Cancel"));
    if (m_btnApply)
        m_btnApply->setText(tr("Apply"));
    m_btnSave->Init(tr("Save"));
    m_btnSceneIn->Init(tr("senceIn"));
    m_btnSceneOut->Init(tr("senceOut"));
    m_btnClear->Init(tr("Clear"));
    m_btnClearAll->Init(tr("ClearAll"));
    m_btnPlay->Init(tr("Play"));
    setWindowTitle(tr("presetNew"));
    changeTiles([this] {
        for (PresetDataFrame *tile : qAsConst(m_presetFrameList))
            tile->reTranslateUI();
    });
    updateEffectControlsLangue();
}

// Effect selector of the preset switch.

void presetDialog::initSenceEfectsUI()
{
    m_effectButton = new QToolButton(this);
    m_effectButton->setFixedSize(50, 50);
    m_effectButton->setIconSize(QSize(35, 35));
    m_effectButton->setProperty("programToolbutton", true);
    m_effectButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_effectButton->setMenu(new QMenu(m_effectButton));
    m_effectButton->setPopupMode(QToolButton::DelayedPopup);
    connect(m_effectButton, &QToolButton::clicked, this, &presetDialog::slot_buttonEffect_clicked);
    m_speedField = new DoubleSpinBoxEx(this);
    m_speedField->setFixedSize(60, 25);
    m_speedField->setProperty("isLumeo", true);
    m_speedField->setProperty("ispPresetCenter", true);
    m_speedField->setSuffix(QStringLiteral("s"));
    m_speedField->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_speedField->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_speedField->setRange(0, 2);
    connect(m_speedField, &DoubleSpinBoxEx::editingFinished, this, &presetDialog::slot_editSpeed_editingFinished);
    m_decrButton = new QToolButton(this);
    m_decrButton->setFixedSize(30, 24);
    m_decrButton->setIconSize(QSize(16, 16));
    m_decrButton->setProperty("SliderLineEditLineSubtract", true);
    m_incrButton = new QToolButton(this);
    m_incrButton->setFixedSize(30, 24);
    m_incrButton->setIconSize(QSize(16, 16));
    m_incrButton->setProperty("SliderLineEditLinePlus", true);
    connect(m_decrButton, &QToolButton::clicked, this, &presetDialog::slot_buttonDecr_clicked);
    connect(m_incrButton, &QToolButton::clicked, this, &presetDialog::slot_buttonIncr_clicked);
    m_effectLayout = new QVBoxLayout;
    m_effectLayout->setContentsMargins(0, 0, 0, 0);
    m_effectLayout->setSpacing(0);
    m_effectLayout->addWidget(m_speedField);
    auto *steps = new QHBoxLayout;
    steps->setContentsMargins(0, 0, 0, 0);
    steps->setSpacing(0);
    steps->addWidget(m_decrButton);
    steps->addWidget(m_incrButton);
    m_effectLayout->addLayout(steps);
}

void presetDialog::setVisiblePresetEffect(bool visible)
{
    m_effectButton->setVisible(visible);
    m_speedField->setVisible(visible);
    m_decrButton->setVisible(visible);
    m_incrButton->setVisible(visible);
}

void presetDialog::initPresetEffectControls()
{
    StateModel::DeviceBaseInfo device;
    if (!CentreSelection::first(device))
        return;
    DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(device);
    if (!capability || !capability->getPresetProperty())
        return;
    const QList<int> list = EffectNames::parseList(capability->getPresetProperty()->getSupportSplicePresetEffectType());
    const QStringList labels = EffectNames::labels(kContext);
    if (m_effectPopup && m_effectContent && list == m_effectsBuilt && labels == m_effectNamesBuilt) {
        // The same buttons again: reset to what a new set would show instead of made anew.
        m_effectPopup->hide();
        m_effectPopup->setEnabled(true);
        m_effectContent->setEnabled(true);
        for (CToolDeskSetButton *button : qAsConst(m_effectPopupButtons))
            button->setChecked(false);
        initPresetEffect();
        return;
    }
    for (CToolDeskSetButton *button : qAsConst(m_effectTemplates))
        button->deleteLater();
    m_effectTemplates.clear();
    for (int n : list) {
        CToolDeskSetButton *button = makeEffectButton(this, n, EffectNames::label(labels, n, kContext));
        button->hide();
        m_effectTemplates.append(button);
    }
    m_effectPopupButtons.clear();
    QList<QWidget *> widgets;
    for (CToolDeskSetButton *button : qAsConst(m_effectTemplates)) {
        CToolDeskSetButton *copy = makeEffectButton(nullptr, button->getControlNo(), button->toolTip());
        m_effectPopupButtons.append(copy);
        widgets.append(copy);
    }
    if (m_effectContent)
        m_effectContent->deleteLater();
    if (m_effectPopup)
        m_effectPopup->deleteLater();
    QWidget *main = CentreSelection::mainWindow();
    auto *content = new ShapeWidgetContent(main);
    content->setProperty("isLumeo", true);
    content->setProperty("isPopWinBackgroundTemp", true);
    content->setColumn(4);
    connect(content, &ShapeWidgetContent::sigClickedIndex, this, &presetDialog::slot_OnItemClicked);
    auto *popup = new PopUpWindow(main);
    content->setLsWidget(widgets);
    popup->setWidget(content, true);
    popup->hide();
    m_effectContent = content;
    m_effectPopup = popup;
    m_effectsBuilt = list;
    m_effectNamesBuilt = labels;
    initPresetEffect();
}

void presetDialog::initPresetEffect()
{
    StateModel::GlobalInfo global;
    if (!CentreSelection::firstGlobal(global))
        return;
    const double t = global.getPresetSwitchTime();
    setSpeedFieldQuietly(t * 10 <= 0 ? 0.5001 : (t * 10 + 0.001) * 10 / 100);
    const int effect = global.getPresetEffect();
    int position = 0;
    for (int i = 0; i < m_effectTemplates.size(); ++i) {
        if (m_effectTemplates.at(i)->getControlNo() == effect) {
            position = i;
            break;
        }
    }
    for (int i = 0; i < m_effectPopupButtons.size(); ++i)
        m_effectPopupButtons.at(i)->setChecked(i == position);
    if (position < m_effectTemplates.size()) {
        m_effectButton->setIcon(m_effectTemplates.at(position)->icon());
        m_effectButton->setToolTip(m_effectTemplates.at(position)->toolTip());
    }
}

void presetDialog::setEffectSpeedSingleDecimal()
{
    m_speedField->setDecimals(CommonFuncDef().getEffectSpeedDecimalDigits() == 2 ? 2 : 1);
}

void presetDialog::updateEffectControlsLangue()
{
    StateModel::DeviceBaseInfo device;
    if (!CentreSelection::first(device))
        return;
    int effect = -1;
    StateModel::GlobalInfo global;
    if (CentreSelection::firstGlobal(global))
        effect = global.getPresetEffect();
    DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(device);
    if (!capability || !capability->getPresetProperty())
        return;
    const QList<int> list = EffectNames::parseList(capability->getPresetProperty()->getSupportSplicePresetEffectType());
    const QStringList labels = EffectNames::labels(kContext);
    if (m_effectTemplates.size() != m_effectPopupButtons.size())
        return;
    for (int j = 0; j < list.size(); ++j) {
        const QString text = EffectNames::label(labels, list.at(j), kContext);
        if (j < m_effectTemplates.size()) {
            m_effectTemplates.at(j)->setToolTip(text);
            m_effectPopupButtons.at(j)->setToolTip(text);
        }
        if (list.at(j) == effect)
            m_effectButton->setToolTip(text);
    }
}

void presetDialog::slot_buttonEffect_clicked()
{
    if (!m_effectButton || !m_effectPopup)
        return;
    const QPoint g = m_effectButton->mapToGlobal(QPoint(0, 0));
    int x = g.x() + m_effectButton->width() / 2 - m_effectPopup->width() / 2;
    if (x < 0)
        x = 0;
    m_effectPopup->move(x, g.y() + m_effectButton->height());
    m_effectPopup->show();
}

void presetDialog::slot_OnItemClicked(int index)
{
    if (m_effectPopup)
        m_effectPopup->hide();
    if (index < 0 || index >= m_effectPopupButtons.size())
        return;
    for (int i = 0; i < m_effectPopupButtons.size(); ++i)
        m_effectPopupButtons.at(i)->setChecked(i == index);
    if (index < m_effectTemplates.size()) {
        m_effectButton->setIcon(m_effectTemplates.at(index)->icon());
        m_effectButton->setToolTip(m_effectTemplates.at(index)->toolTip());
    }
    slot_OnBtnEffectClicked(m_effectPopupButtons.at(index)->getControlNo());
}

void presetDialog::slot_OnBtnEffectClicked(int effect)
{
    SendWriteMsgToController::CommandMap map;
    for (const StateModel::DeviceBaseInfo &device : CentreSelection::devices()) {
        StateModel::DeviceControlData *data = CentreSelection::controlData(device);
        if (!data)
            continue;
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        global.setPresetEffect(effect);
        data->setGlobalInfo(global);
        map.insert(device, CommandKeys::globalInfo(CommandKeys::GlobalInfo::PresetEffect));
    }
    SendWriteMsgToController::sendWriteMsgToController(map);
}

void presetDialog::setSpeedFieldQuietly(double value)
{
    disconnect(m_speedField, &DoubleSpinBoxEx::editingFinished, this, &presetDialog::slot_editSpeed_editingFinished);
    m_speedField->setValue(value);
    connect(m_speedField, &DoubleSpinBoxEx::editingFinished, this, &presetDialog::slot_editSpeed_editingFinished);
}

void presetDialog::applySpeed(double value)
{
    if (value < 0.5) {
        setSpeedFieldQuietly(0.5);
        value = 0.5;
    }
    SendWriteMsgToController::CommandMap map;
    for (const StateModel::DeviceBaseInfo &device : CentreSelection::devices()) {
        StateModel::DeviceControlData *data = CentreSelection::controlData(device);
        if (!data)
            continue;
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        global.setPresetSwitchTime(value);
        data->setGlobalInfo(global);
        map.insert(device, CommandKeys::globalInfo(CommandKeys::GlobalInfo::PresetEffectTime));
    }
    SendWriteMsgToController::sendWriteMsgToController(map);
}

void presetDialog::slot_editSpeed_editingFinished()
{
    applySpeed(m_speedField->value());
}

void presetDialog::slot_buttonDecr_clicked()
{
    const double step = CommonFuncDef().getEffectSpeedDecimalDigits() == 1 ? 0.1 : 0.01;
    const double v = m_speedField->value();
    if (v <= 0)
        return;
    setSpeedFieldQuietly(v - step);
    applySpeed(m_speedField->value());
}

void presetDialog::slot_buttonIncr_clicked()
{
    const double step = CommonFuncDef().getEffectSpeedDecimalDigits() == 1 ? 0.1 : 0.01;
    const double v = m_speedField->value();
    setSpeedFieldQuietly(v < 2 ? v + step : 2);
    applySpeed(m_speedField->value());
}

void presetDialog::slot_OnBtnPresetSencein()
{
    const int answer = CustomMegBox::questionMessageBox(CentreSelection::mainWindow(), tr("Tips"),
                                                        tr("All scenes will be covered. Do you want to continue?"),
                                                        tr("OK"), tr("Cancel"));
    if (answer == 1)
        emit signal_OnBtnPresetSencein();
}
