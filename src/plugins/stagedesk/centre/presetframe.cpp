/*
 * Shows the presets of the selected devices as a wrapping grid of tiles beside a block of save,
 * load and clear buttons. build() recreates the tiles from the preset map, and from then on the
 * tiles themselves hold the selected, loading and has-data flags that the slots read back. A slot
 * checks those flags, may ask the user, reads the device selection, updates the shared
 * ScenesDataModel and then notifies the controller. Ids are stored in the models before a message
 * goes out, because the send call takes only devices and a command key. loadPVWPresetData(),
 * savePVWPresetData() and clearPresetData() start from ids already stored there and send nothing.
 */
#include "presetframe.h"

#include "centreselection.h"
#include "commonfuncdef.h"
#include "presetdataframe.h"
#include "presetdialog.h"
#include "sendwritemsgtocontroller.h"

#include <commandkeys.h>
#include <theme.h>

#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Takes the place of a preset id when an operation covers the whole list. clearPresetData() tests
// for it before it treats the stored id as a single preset.
constexpr int kAllPresets = 254;

// The key arrives as a variable, which lupdate cannot extract, so callers wrap their literals in
// QT_TRANSLATE_NOOP with this same context. A different context there would leave the text
// untranslated.
QString textTr(const char *key)
{
    return QCoreApplication::translate("PresetTextTranslate", key);
}

QString frameTr(const char *key)
{
    return QCoreApplication::translate("PresetFrame", key);
}

QString buttonSheet(bool load)
{
    QString sheet = QStringLiteral(
        "QToolButton{background:rgb(66,66,77);color:rgb(230,230,230);font:12px \"SimSun Arial\";border-radius:3px;"
        "padding-left:10px;padding-right:10px;}"
        "QToolButton:hover{background:rgb(85,85,95);color:rgb(255,255,255);}"
        "QToolButton:pressed{background:rgb(23,24,26);color:rgb(226,100,12);}"
        "QToolButton:disabled{background:rgb(61,64,70);color:rgb(120,120,120);}");
    // The appended rule has the same specificity as the first QToolButton rule, so being later it
    // wins and widens the side padding from 10px to 20px. The hover, pressed and disabled rules
    // are more specific and still apply.
    if (load)
        sheet += QStringLiteral("QToolButton{background:rgb(66,66,77);color:rgb(230,230,230);border-radius:3px;"
                                "padding-left:20px;padding-right:20px;}");
    return sheet;
}

} // namespace

PresetFrame::PresetFrame(QWidget *parent) : CLanguageTranslateFrame(parent)
{
    setMinimumHeight(116);
    m_mainLayout = new QHBoxLayout(this);
    m_mainLayout->setContentsMargins(5, 0, 5, 0);
    m_mainLayout->setSpacing(0);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(5, 5, 5, 5);
    m_title = new QLabel(this);
    m_title->setMaximumHeight(20);
    m_title->setProperty("isLumeo", true);
    m_title->setProperty("isPresetTitle", true);
    m_title->setAlignment(Qt::AlignTop);
    m_tileArea = new QFrame(this);
    m_tileGrid = new QGridLayout(m_tileArea);
    column->addWidget(m_title);
    column->addWidget(m_tileArea);
    m_mainLayout->addLayout(column);
    m_buttonPanel = new QFrame(this);
    m_buttonPanel->setMaximumWidth(190);
    m_buttonGrid = new QGridLayout(m_buttonPanel);
    m_buttonGrid->setContentsMargins(0, 15, 0, 5);
    m_buttonGrid->setHorizontalSpacing(10);
    m_buttonGrid->setVerticalSpacing(9);
    m_mainLayout->addWidget(m_buttonPanel);
    // Holds the address of a member pointer rather than its value, since the buttons do not exist
    // yet. The loop stores each new button through it, and comparing the address with &m_load
    // picks the wider style before m_load is assigned.
    struct Spec
    {
        QToolButton **button;
        int row;
        int column;
        int width;
        const char *icon;
    };
    const Spec specs[] = {
        {&m_save, 0, 0, 80, "lumeoTheme.image.presetimage_savepresetMac"},
        {&m_load, 0, 1, 100, "lumeoTheme.image.presetimage_loadpresetMac"},
        {&m_clear, 1, 0, 80, "lumeoTheme.image.presetimage_clearonepresetMac"},
        {&m_clearAll, 1, 1, 100, "lumeoTheme.image.presetimage_clearpresetMac"},
    };
    for (const Spec &spec : specs) {
        auto *button = new QToolButton(m_buttonPanel);
        button->setFixedSize(spec.width, 38);
        button->setIcon(QIcon(LUMEO::Utils::Theming::replaceCssImages(QString::fromLatin1(spec.icon))));
        button->setIconSize(QSize(18, 40));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setStyleSheet(buttonSheet(spec.button == &m_load));
        m_buttonGrid->addWidget(button, spec.row, spec.column);
        *spec.button = button;
    }
    // Must follow the loop: it dereferences m_title and all four buttons. The connects below need
    // the same pointers.
    reTranslateUI();
    connect(m_save, &QToolButton::clicked, this, &PresetFrame::slot_savePresetData);
    connect(m_load, &QToolButton::clicked, this, &PresetFrame::slot_loadPresetData);
    connect(m_clear, &QToolButton::clicked, this, &PresetFrame::slot_clearPresetData);
    connect(m_clearAll, &QToolButton::clicked, this, &PresetFrame::slot_clearAllPresetData);
}

PresetFrame::~PresetFrame() = default;

void PresetFrame::reTranslateUI()
{
    m_save->setText(textTr(QT_TRANSLATE_NOOP("PresetTextTranslate", "save")));
    m_load->setText(textTr(QT_TRANSLATE_NOOP("PresetTextTranslate", "load")));
    m_clear->setText(textTr(QT_TRANSLATE_NOOP("PresetTextTranslate", "clear")));
    m_clearAll->setText(textTr(QT_TRANSLATE_NOOP("PresetTextTranslate", "clear all")));
    m_title->setText(QCoreApplication::translate("StageDeskTranslate", "Preset"));
    for (PresetDataFrame *tile : qAsConst(m_tiles))
        tile->reTranslateUI();
}

QList<StateModel::DeviceBaseInfo> PresetFrame::getCurrentDeviceInfo()
{
    return CentreSelection::devices();
}

// Gives 0 both when nothing is selected and when the first device has no control record, so a
// caller cannot tell these cases from a stored 0. loadPVWPresetData() needs that distinction and
// reads the record itself.
int PresetFrame::getLoadPresetId() const
{
    StateModel::DeviceBaseInfo device;
    if (!CentreSelection::first(device))
        return 0;
    StateModel::DeviceControlData *data = CentreSelection::controlData(device);
    return data ? data->getILoadingScenesNo() : 0;
}

// Only the first selected device decides. The load and save slots cast the result to
// PresetEditStatusType and apply it to the whole selection; without global info it is 0.
int PresetFrame::firstEditStatus() const
{
    StateModel::GlobalInfo global;
    return CentreSelection::firstGlobal(global) ? int(global.getIPvwPgmEditStatus()) : 0;
}

// The null list tells build() to follow the current selection and to enable copying between tiles.
void PresetFrame::initPresetFrame(int workMode, StateModel::DeviceBaseInfo &device)
{
    build(workMode, device, nullptr);
}

// The first device supplies the preset map and the capabilities, while the whole list decides
// which tiles count as having data. The pointer to the local list is valid because build() uses it
// only during the call.
void PresetFrame::initPresetFrame(int workMode, QList<StateModel::DeviceBaseInfo> devices)
{
    if (devices.isEmpty()) {
        qDebug() << "PresetFrame::initPresetFrame: empty device list";
        return;
    }
    build(workMode, devices.first(), &devices);
}

// A null given means the panel follows the current selection; otherwise the tiles describe the
// passed list. The two cases differ in the devices used for the data flags, in the choice of the
// marked preset and in whether copying is connected.
void PresetFrame::build(int workMode, StateModel::DeviceBaseInfo device, const QList<StateModel::DeviceBaseInfo> *given)
{
    m_workMode = workMode;
    // The old tiles go before any check, so an early return leaves an empty grid instead of the
    // tiles of the previous device.
    clearPresetList();
    const QList<StateModel::DeviceBaseInfo> selection = getCurrentDeviceInfo();
    if (!given && selection.isEmpty())
        return;
    StateModel::ScenesDataModel::PresetMap *presets = getPvwPresetData(device);
    if (!presets)
        return;
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    const bool canLoad = book->isSupportLoadPreset(device);
    int mark = getLoadPresetId();
    // A device that cannot load presets has no loading preset to point at, so its current scene is
    // marked instead. With a passed list the loading id of the selection is kept.
    if (!given && !canLoad) {
        StateModel::DeviceControlData *data = CentreSelection::controlData(device);
        mark = data ? data->getCurrentScenesNo() : 0;
    }
    qDebug() << "[lumeo]::PresetFrame:initPresetFrame nLoadPresetId " << mark;
    const bool copyOk = book->isSupportCopyPreset(device);
    m_tileGrid->setHorizontalSpacing(5);
    const QList<StateModel::DeviceBaseInfo> dataDevices = given ? *given : selection;
    const CommonType::em_DEVICEMODEL mode = CommonType::em_DEVICEMODEL(CommonFuncDef().getDeviceSplitMode(dataDevices));
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    bool marked = false;
    for (auto it = presets->begin(); it != presets->end(); ++it) {
        // Created without a parent; adding it to the grid in place() makes it a child of
        // m_tileArea, which then owns it.
        auto *tile = new PresetDataFrame;
        tile->setPresetId(it.key());
        tile->setPresetName(it.value().getRenameScenes().getRename());
        tile->setPresetDataStatus(scenes->getPresetIsHasData(mode, dataDevices, it.key()));
        tile->setSupportCopyPreset(copyOk);
        // The state is set before the connects below, so nothing emitted by these calls reaches
        // this panel's slots. The loading mark is added only where loading is supported, the
        // selection in both cases.
        if (it.key() == mark) {
            if (canLoad)
                tile->setLoading(true);
            marked = true;
            tile->setSelected(true, true);
        }
        m_tiles.append(tile);
        connect(tile, &PresetDataFrame::signal_presetSelectedStatusChanged, this, &PresetFrame::slot_presetSelectedChanged);
        connect(tile, &PresetDataFrame::signal_changePresetName, this, &PresetFrame::signal_changePresetName);
        // slot_copyPresetData() works on the current selection, so copying is connected only when
        // the tiles were built from that selection.
        if (!given)
            connect(tile, &PresetDataFrame::signal_copyPresetData, this, &PresetFrame::slot_copyPresetData);
    }
    // The new tiles have not been laid out, so their width() says nothing about the grid yet. The
    // minimum width is used for this first pass.
    place(true);
    // When no key equals the mark, the first tile is selected, so a non-empty panel starts with a
    // selection. Unlike the marking in the loop, this runs with the signals already connected.
    if (!marked && !m_tiles.isEmpty())
        m_tiles.first()->setSelected(true, true);
    updataFuncButtonStat(device);
}

// Fills rows from left to right and wraps when the next tile would exceed the area. With an area
// of 320, tiles of 100 and spacing 5, the third tile needs 100 * 3 + 5 * 2 = 310 and fits, while
// the fourth needs 415 and starts a new row.
void PresetFrame::place(bool minimumWidths)
{
    // All tiles leave the grid before any is added again, so cells are assigned from scratch. For
    // tiles just created in build() this does nothing.
    for (PresetDataFrame *tile : qAsConst(m_tiles))
        m_tileGrid->removeWidget(tile);
    const int spacing = m_tileGrid->horizontalSpacing();
    const int area = m_tileArea->width();
    int row = 0;
    int column = 0;
    for (PresetDataFrame *tile : qAsConst(m_tiles)) {
        const int w = minimumWidths ? tile->minimumWidth() : tile->width();
        if (area < w * (column + 1) + spacing * column) {
            ++row;
            column = 0;
        }
        m_tileGrid->addWidget(tile, row, column);
        ++column;
    }
    applyHeight(row);
}

// lastRow counts from zero. With a spacing of 6 and tiles 33 high, lastRow 2 gives (6 + 33) * 3 =
// 117. Two rows give 78, but resize() respects the minimum height of 116 set in the constructor,
// so the panel does not shrink below that.
void PresetFrame::applyHeight(int lastRow)
{
    // Every row needs its height, the last one included.
    const int rows = m_tiles.isEmpty() ? 0 : lastRow + 1;
    resize(width(), (m_tileGrid->verticalSpacing() + getOnePresetDataHeight()) * rows);
}

void PresetFrame::refreshPresetDataLayout()
{
    place(false);
}

int PresetFrame::getOnePresetDataHeight() const
{
    return m_tiles.isEmpty() ? 33 : m_tiles.first()->minimumHeight();
}

// The threshold for a new layout in resizeEvent(). It is at least 10 even without tiles, and
// resizeEvent() depends on it being above zero.
int PresetFrame::getOnePresetDataMinWidth() const
{
    return m_tiles.isEmpty() ? 10 : m_tiles.first()->minimumWidth() + 10;
}

void PresetFrame::resizeEvent(QResizeEvent *event)
{
    CLanguageTranslateFrame::resizeEvent(event);
    // applyHeight() resizes this widget from within the layout pass and so can bring another event
    // here. That one keeps the width, its difference of 0 stays below the threshold, and the
    // recursion ends.
    if (qAbs(event->size().width() - event->oldSize().width()) >= getOnePresetDataMinWidth())
        refreshPresetDataLayout();
}

// Capabilities of one device decide for the whole panel. The button for clearing a single preset
// is not switched here and keeps its visibility.
void PresetFrame::updataFuncButtonStat(StateModel::DeviceBaseInfo device)
{
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    m_load->setVisible(book->isSupportLoadPreset(device));
    m_save->setVisible(book->isSupportSavePreset(device));
    m_clearAll->setVisible(!book->isDeviceWG41(device));
}

// Deletion is deferred because a tile may still be on the call stack as the sender of a signal.
// Until the event loop deletes it, it remains a child of the tile area, so it is disconnected and
// hidden at once to keep it from calling slots or being drawn.
void PresetFrame::clearPresetList()
{
    for (PresetDataFrame *tile : qAsConst(m_tiles)) {
        disconnect(tile, nullptr, this, nullptr);
        m_tileGrid->removeWidget(tile);
        tile->hide();
        tile->deleteLater();
    }
    m_tiles.clear();
}

// If several tiles are selected, the first in tile order wins. Callers must check for kNoPreset
// before using the result as an id.
int PresetFrame::getSelectedPresetId() const
{
    for (PresetDataFrame *tile : m_tiles)
        if (tile->isSelected())
            return tile->getPresetId();
    return kNoPreset;
}

QList<int> PresetFrame::getSelectedPresetIdList() const
{
    QList<int> ids;
    for (PresetDataFrame *tile : m_tiles)
        if (tile->isSelected())
            ids << tile->getPresetId();
    return ids;
}

QList<int> PresetFrame::getAllPresetIdList() const
{
    QList<int> ids;
    for (PresetDataFrame *tile : m_tiles)
        ids << tile->getPresetId();
    return ids;
}

// Answers from the flag on the tile, not from the data model, so the flags must be refreshed after
// each change of preset data. An id without a tile counts as empty.
bool PresetFrame::getPresetDataStat(int id) const
{
    for (PresetDataFrame *tile : m_tiles)
        if (tile->getPresetId() == id)
            return tile->getPresetDataStatus();
    return false;
}

// One preset with data is enough for true; an empty list gives false.
bool PresetFrame::getPresetsDataStat(QList<int> ids) const
{
    for (int id : ids)
        if (getPresetDataStat(id))
            return true;
    return false;
}

// Having no selection counts as empty too.
bool PresetFrame::isPresetDataEmpty() const
{
    const int id = getSelectedPresetId();
    return id == kNoPreset || !getPresetDataStat(id);
}

bool PresetFrame::isAllPresetIsEmpty() const
{
    return !getPresetsDataStat(getAllPresetIdList());
}

QString PresetFrame::getPresetName(int id) const
{
    for (PresetDataFrame *tile : m_tiles)
        if (tile->getPresetId() == id)
            return tile->getPresetName();
    return QString();
}

QString PresetFrame::getPresetName(QList<int> ids) const
{
    QString names;
    for (int id : ids)
        names += getPresetName(id);
    return names;
}

// Keeps the selection to one tile. A tile that was just deselected is ignored, which also stops
// the recursion if deselecting the others leads back here.
void PresetFrame::changePresetSelected(PresetDataFrame *frame)
{
    if (!frame || !frame->isSelected())
        return;
    for (PresetDataFrame *tile : qAsConst(m_tiles))
        if (tile != frame && tile->isSelected())
            tile->setSelected(false, true);
}

// Walks both lists once like a merge, so ids and tiles must both be in ascending order. For ids 2,
// 4 and tiles 1, 2, 3, 4 it skips tile 1, sets 2, skips 3 and sets 4. With ids 4, 2 the tiles
// would be used up after 4 and 2 would be missed. Ids without a tile are skipped.
void PresetFrame::refreshPresetDataStatus(QList<int> ids, bool hasData)
{
    int i = 0;
    int j = 0;
    while (i < ids.size() && j < m_tiles.size()) {
        const int tileId = m_tiles.at(j)->getPresetId();
        if (ids.at(i) == tileId) {
            m_tiles.at(j)->setPresetDataStatus(hasData);
            ++i;
            ++j;
        } else if (ids.at(i) < tileId) {
            ++i;
        } else {
            ++j;
        }
    }
}

void PresetFrame::refreshPresetDataStatus(int id, bool hasData)
{
    // As the dialog: only devices before protocol 2.0 report one preset's data this way.
    StateModel::DeviceBaseInfo device;
    if (!CentreSelection::first(device) || !StateModel::DeviceBookModel::getInstance()->isProtocolBefore2_0(device))
        return;
    for (PresetDataFrame *tile : qAsConst(m_tiles)) {
        if (tile->getPresetId() == id) {
            tile->setPresetDataStatus(hasData);
            return;
        }
    }
}

void PresetFrame::refreshPresetDataStatus(bool hasData)
{
    for (PresetDataFrame *tile : qAsConst(m_tiles))
        tile->setPresetDataStatus(hasData);
}

// Moves the loading mark to id. The old mark is removed first, and the break relies on at most one
// tile carrying it. If id has no tile, the old mark still disappears and none is set.
void PresetFrame::refreshPresetLoadStatus(int id)
{
    for (PresetDataFrame *tile : qAsConst(m_tiles)) {
        if (tile->isLoading() && tile->getPresetId() != id) {
            tile->setLoading(false);
            break;
        }
    }
    for (PresetDataFrame *tile : qAsConst(m_tiles)) {
        if (tile->getPresetId() == id && !tile->isLoading()) {
            tile->setLoading(true);
            break;
        }
    }
}

// Without a control record the edit status is unknown and the answer is false in each mode. Mode 1
// depends on the splitting capability, mode 0 on the plain one, and other modes give false.
bool PresetFrame::isPGMEditInSwitchMode(StateModel::DeviceBaseInfo &device)
{
    // The same rule as the dialog's, on the panel's work mode.
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    StateModel::DeviceControlData *data = CentreSelection::controlData(device);
    StateModel::GlobalInfo global;
    if (data)
        data->getGlobalInfo(global);
    const bool pgm = data && int(global.getIPvwPgmEditStatus()) == 1;
    if (m_workMode == 1)
        return book->isDeviceBY5(device) && book->isSupportSplittingPGMEdit(device) && pgm;
    if (m_workMode != 0 || book->isProtocolBefore2_0(device))
        return false;
    if (!book->isDeviceBY2(device) && !book->isDeviceYH3(device) && !book->isDeviceWG9(device))
        return false;
    return book->isSupportPGMEdit(device) && pgm;
}

// Modes other than 0 and 1 count as supported here, unlike in isPGMEditInSwitchMode(), which
// returns false for them.
bool PresetFrame::getIsSupportPGMEdit(StateModel::DeviceBaseInfo &device)
{
    if (m_workMode == 0)
        return isSupportPGMEdit(device);
    if (m_workMode == 1)
        return isSupportSplittingPGMEdit(device);
    return true;
}

bool PresetFrame::isSupportSplittingPGMEdit(StateModel::DeviceBaseInfo &device)
{
    return StateModel::DeviceBookModel::getInstance()->isSupportSplittingPGMEdit(device);
}

bool PresetFrame::isSupportPGMEdit(StateModel::DeviceBaseInfo &device)
{
    return StateModel::DeviceBookModel::getInstance()->isSupportPGMEdit(device);
}

// Shares the dialog's lookup so that both work from the same presets. build() treats null as
// having nothing to show and does not take ownership of the map.
StateModel::ScenesDataModel::PresetMap *PresetFrame::getPvwPresetData(StateModel::DeviceBaseInfo &device)
{
    return presetDialog::getPvwPresetData(device);
}

// Updates only the model and the tile flags; the controller is not told. clearAllOf() is the
// variant that also notifies.
void PresetFrame::clearAllPresetData()
{
    const QList<StateModel::DeviceBaseInfo> devices = getCurrentDeviceInfo();
    if (devices.isEmpty())
        return;
    StateModel::ScenesDataModel::getInstance()->clearAllPresetDataWithOutEditPreset(devices);
    refreshPresetDataStatus(false);
}

void PresetFrame::clearAllPresetCloneInfo()
{
    const QList<StateModel::DeviceBaseInfo> devices = getCurrentDeviceInfo();
    if (!devices.isEmpty())
        StateModel::ScenesDataModel::getInstance()->clearAllPresetCloneInfo(devices);
}

// Clears without asking the user, but otherwise takes the same path as the confirmed clear,
// including the message to the controller. Nothing happens when no tile has data.
void PresetFrame::clearAllPresetDataNoCombox()
{
    const QList<StateModel::DeviceBaseInfo> devices = getCurrentDeviceInfo();
    if (getPresetsDataStat(getAllPresetIdList()) && !devices.isEmpty())
        clearAllOf(devices);
}

void PresetFrame::clearPresetDataStatus()
{
    clearAllPresetData();
}

// Relies on sender(), so it works only when invoked by a tile's signal; a direct call returns at
// once. On devices without load support choosing a tile is itself the switch and is announced,
// while on the others it only selects and the load button does the rest.
void PresetFrame::slot_presetSelectedChanged()
{
    auto *tile = qobject_cast<PresetDataFrame *>(sender());
    StateModel::DeviceBaseInfo device;
    if (!tile || !CentreSelection::first(device))
        return;
    changePresetSelected(tile);
    if (!StateModel::DeviceBookModel::getInstance()->isSupportLoadPreset(device))
        emit signal_changePreset(tile->getPresetId());
}

void PresetFrame::slot_loadPresetData()
{
    const int id = getSelectedPresetId();
    if (id == kNoPreset)
        return;
    if (isPresetDataEmpty()) {
        IConfigure::showInformationMessageBox(
            frameTr(QT_TRANSLATE_NOOP("PresetFrame", "Tip")),
            frameTr(QT_TRANSLATE_NOOP("PresetFrame", "empty preset not support load")),
            frameTr(QT_TRANSLATE_NOOP("PresetFrame", "OK")));
        return;
    }
    // Only an answer of 1 continues; any other result leaves everything unchanged.
    if (IConfigure::showQuestionMessageBox(frameTr(QT_TRANSLATE_NOOP("PresetFrame", "Tip")),
                                           frameTr(QT_TRANSLATE_NOOP("PresetFrame", "Whether to load preset "))
                                               + getPresetName(id) + QStringLiteral("?"),
                                           frameTr(QT_TRANSLATE_NOOP("PresetFrame", "Yes")),
                                           frameTr(QT_TRANSLATE_NOOP("PresetFrame", "No")))
        != 1)
        return;
    const QList<StateModel::DeviceBaseInfo> devices = getCurrentDeviceInfo();
    if (devices.isEmpty())
        return;
    // The order matters: the tile mark and every device's loading id are set and the preset data
    // is loaded before the message goes out, since the send call carries no preset id.
    refreshPresetLoadStatus(id);
    // Every member loads this preset, not only the first.
    for (const StateModel::DeviceBaseInfo &device : devices) {
        if (StateModel::DeviceControlData *data = CentreSelection::controlData(device))
            data->setILoadingScenesNo(id);
    }
    StateModel::ScenesDataModel::getInstance()->loadPresetData(devices, id, PresetEditStatusType(firstEditStatus()));
    SendWriteMsgToController::sendWriteMsgToController(devices,
                                                       CommandKeys::globalInfo(CommandKeys::GlobalInfo::LoadScene));
    emit signal_loadPresetChanged();
}

void PresetFrame::slot_savePresetData()
{
    const QList<int> ids = getSelectedPresetIdList();
    if (ids.isEmpty() || !m_editAreaHasData)
        return;
    // The question appears only when at least one chosen preset already holds data that would be
    // overwritten. Saving into empty presets goes ahead without asking.
    if (getPresetsDataStat(ids) &&
        IConfigure::showQuestionMessageBox(
            QCoreApplication::translate("presetDialog", "Tip"),
            QCoreApplication::translate("presetDialog", "Whether to save preset ") + getPresetName(ids) + QStringLiteral("?"),
            QCoreApplication::translate("presetDialog", "Yes"), QCoreApplication::translate("presetDialog", "No")) != 1)
        return;
    QList<StateModel::DeviceBaseInfo> devices = getCurrentDeviceInfo();
    if (devices.isEmpty())
        return;
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    // Selecting every tile is stored as the single id kAllPresets. With three tiles, three
    // selected ids store 254, while two store the list of those two.
    if (ids.size() == getAllPresetIdList().size())
        scenes->setSaveAsPresetId(kAllPresets);
    else
        scenes->setSaveAsPresetIdList(ids);
    scenes->saveasPresetData(devices, ids, PresetEditStatusType(firstEditStatus()));
    SendWriteMsgToController::sendWriteMsgToController(devices,
                                                       CommandKeys::globalInfo(CommandKeys::GlobalInfo::SaveSceneAs));
    const CommonType::em_DEVICEMODEL mode = CommonType::em_DEVICEMODEL(CommonFuncDef().getDeviceSplitMode(devices));
    // The data flag found for the first id is applied to all saved ids.
    refreshPresetDataStatus(ids, scenes->getPresetIsHasData(mode, devices, ids.first()));
}

void PresetFrame::slot_clearPresetData()
{
    const QList<int> ids = getSelectedPresetIdList();
    if (ids.isEmpty())
        return;
    // A selection of every tile becomes a full clear, which does its own check and asks its own
    // question. This has to return before the question below, or the user would be asked twice.
    if (ids.size() == getAllPresetIdList().size()) {
        slot_clearAllPresetData();
        return;
    }
    if (!getPresetsDataStat(ids)) {
        IConfigure::showInformationMessageBox(QCoreApplication::translate("presetDialog", "Tip"),
                                              getPresetName(ids)
                                                  + QCoreApplication::translate("presetDialog", " is empty."),
                                              QCoreApplication::translate("presetDialog", "OK"));
        return;
    }
    if (IConfigure::showQuestionMessageBox(QCoreApplication::translate("presetDialog", "Tip"),
                                           QCoreApplication::translate("presetDialog", "Whether to clear preset ")
                                               + getPresetName(ids) + QStringLiteral("?"),
                                           QCoreApplication::translate("presetDialog", "Yes"),
                                           QCoreApplication::translate("presetDialog", "No"))
        != 1)
        return;
    QList<StateModel::DeviceBaseInfo> devices = getCurrentDeviceInfo();
    if (devices.isEmpty())
        return;
    // Devices before protocol 2.0 are served through the signal; the scenes model is left alone
    // here and no controller message is sent.
    if (StateModel::DeviceBookModel::getInstance()->isProtocolBefore2_0(devices.first())) {
        emit signal_clearPresetData(ids.first());
        refreshPresetDataStatus(ids, false);
        return;
    }
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    scenes->setClearPresetIdList(QList<int>{ids.first()});
    scenes->clearPresetData(devices, ids);
    scenes->setESenceType(e_SenceType(0));
    SendWriteMsgToController::sendWriteMsgToController(devices,
                                                       CommandKeys::globalInfo(CommandKeys::GlobalInfo::ClearScene));
    refreshPresetDataStatus(ids, false);
}

// The list must not be empty because devices.first() is read; both callers check this. The clear
// id and scene type are stored before the message, and the tile flags are reset last, after the
// data is gone.
void PresetFrame::clearAllOf(const QList<StateModel::DeviceBaseInfo> &devices)
{
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    scenes->setClearPresetId(kAllPresets);
    scenes->clearAllPresetDataWithOutEditPreset(devices);
    scenes->setESenceType(e_SenceType(0));
    if (StateModel::DeviceBookModel::getInstance()->isProtocolBefore2_0(devices.first()))
        emit signal_clearAllPresetData();
    else
        SendWriteMsgToController::sendWriteMsgToController(
            devices, CommandKeys::globalInfo(CommandKeys::GlobalInfo::ClearScene));
    refreshPresetDataStatus(false);
}

void PresetFrame::slot_clearAllPresetData()
{
    // Decided from the tile flags, so an empty panel also ends here with the message instead of
    // the question.
    if (!getPresetsDataStat(getAllPresetIdList())) {
        IConfigure::showInformationMessageBox(QCoreApplication::translate("presetDialog", "Tip"),
                                              QCoreApplication::translate("presetDialog", "All presets is empty."),
                                              QCoreApplication::translate("presetDialog", "OK"));
        return;
    }
    if (IConfigure::showQuestionMessageBox(QCoreApplication::translate("presetDialog", "Tip"),
                                           QCoreApplication::translate("presetDialog", "Whether to clear all preset?"),
                                           QCoreApplication::translate("presetDialog", "Yes"),
                                           QCoreApplication::translate("presetDialog", "No"))
        != 1)
        return;
    const QList<StateModel::DeviceBaseInfo> devices = getCurrentDeviceInfo();
    if (!devices.isEmpty())
        clearAllOf(devices);
}

// The first device's split mode is used for the copy across the whole selection, so without its
// control record nothing is copied. The source and target pair is stored before sending because
// the command key does not contain it.
void PresetFrame::slot_copyPresetData(int srcPresetId, int dstPresetId)
{
    QList<StateModel::DeviceBaseInfo> devices = getCurrentDeviceInfo();
    if (devices.isEmpty())
        return;
    StateModel::DeviceControlData *data = CentreSelection::controlData(devices.first());
    if (!data)
        return;
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    scenes->copyPresetData(devices, data->getDeviceSplitMode(), srcPresetId, dstPresetId);
    scenes->setCopyPresetId(qMakePair(srcPresetId, dstPresetId));
    SendWriteMsgToController::sendWriteMsgToController(devices,
                                                       CommandKeys::key(CommonType::SYSMDL_DATA_PRESET,
                                                                        CommandKeys::Preset::Copy));
}

void PresetFrame::clearEditingAreaData()
{
    QList<StateModel::DeviceBaseInfo> devices = getCurrentDeviceInfo();
    StateModel::DeviceBaseInfo first;
    // The short circuit keeps first() from being called on an empty list. The assignment provides
    // the modifiable object that the reference parameter needs.
    const bool pgm = !devices.isEmpty() && isPGMEditInSwitchMode(first = devices.first());
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    // The edit side and the scene type must match: PRESET_EDIT_PGM goes with 3 and PRESET_EDIT_PVW
    // with 2. Both come from the same flag and are set before the message.
    scenes->clearEditingPreset(devices, pgm ? PRESET_EDIT_PGM : PRESET_EDIT_PVW);
    scenes->setESenceType(e_SenceType(pgm ? 3 : 2));
    scenes->setClearPresetIdList(QList<int>{0});
    SendWriteMsgToController::sendWriteMsgToController(devices,
                                                       CommandKeys::globalInfo(CommandKeys::GlobalInfo::ClearScene));
}

// Repeats the model side of a load from the id already stored in the first device's record. It
// asks nothing, sends nothing and fills the PVW side regardless of the edit status.
void PresetFrame::loadPVWPresetData()
{
    const QList<StateModel::DeviceBaseInfo> devices = getCurrentDeviceInfo();
    if (devices.isEmpty())
        return;
    // A missing record is no preset: nothing overwrites the edit copy with preset 0.
    StateModel::DeviceControlData *data = CentreSelection::controlData(devices.first());
    const int id = data ? data->getILoadingScenesNo() : kNoPreset;
    qDebug() << "PresetFrame::loadPVWPresetData " << id;
    if (id == kNoPreset)
        return;
    refreshPresetLoadStatus(id);
    StateModel::ScenesDataModel::getInstance()->loadPresetData(devices, id, PRESET_EDIT_PVW);
}

// The id comes from the scenes model, so it must have been stored there before this call. The tile
// flag is then read back from the model rather than assumed to be set.
void PresetFrame::savePVWPresetData()
{
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    const int id = scenes->getSaveAsPresetId();
    qDebug() << "PresetFrame::savePVWPresetData " << id;
    QList<StateModel::DeviceBaseInfo> devices = getCurrentDeviceInfo();
    if (devices.isEmpty())
        return;
    scenes->saveasPresetData(devices, id);
    const CommonType::em_DEVICEMODEL mode = CommonType::em_DEVICEMODEL(CommonFuncDef().getDeviceSplitMode(devices));
    refreshPresetDataStatus(QList<int>{id}, scenes->getPresetIsHasData(mode, devices, id));
}

void PresetFrame::clearPresetData()
{
    StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
    const int id = scenes->getClearPresetId();
    qDebug() << "PresetFrame::clearPresetData " << id;
    QList<StateModel::DeviceBaseInfo> devices = getCurrentDeviceInfo();
    // The marker must be tested first, since below this point the id is used as that of a single
    // preset.
    if (id == kAllPresets) {
        if (!devices.isEmpty()) {
            scenes->clearAllPresetDataWithOutEditPreset(devices);
            refreshPresetDataStatus(false);
        }
        return;
    }
    if (devices.isEmpty())
        return;
    scenes->clearPresetData(devices, id);
    // The one-element list selects the overload without a protocol check; the one taking a plain
    // id would ignore devices from protocol 2.0 on.
    refreshPresetDataStatus(QList<int>{id}, false);
}
