/*
 * Runs a modal dialog that picks a sync source, switches it on or off and sets a phase offset,
 * reporting user changes at once through notify_SelectedChanged. setEInputSourceList detaches the
 * change handlers and builds the rows; setCurrentSelectedValue then shows the device's state and
 * attaches them again. From then on a new row first rescales the offset in updateSyncShiftData and
 * then goes out through on_pushButton_close_clicked. Combo rows, input indexes and source numbers
 * are counted differently, and m_hasGenLock and m_inputs serve to convert between them.
 */
#include "sourcesys.h"

#include "checkboxex.h"
#include "comboboxex.h"
#include "sliderwithspinwidget.h"

#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <globalinfo.h>
#include <titlebar.h>

#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Frame rates here are in hundredths of a hertz, so 2400 means 24.00 Hz.
constexpr int kDefaultRate = 2400;
// Qt's standard item model keeps an item's flags under this role. Writing 1 there leaves
// Qt::ItemIsSelectable without Qt::ItemIsEnabled, so the row is shown but the user cannot pick it.
constexpr int kDisabledRole = Qt::UserRole - 1;

// With an empty selection this returns false and leaves out untouched, so callers must test the
// result before using the device.
bool firstSelectedDevice(StateModel::DeviceBaseInfo &out)
{
    const auto &devices = StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData();
    if (devices.isEmpty())
        return false;
    out = devices.first();
    return true;
}

} // namespace

// The title argument is unnamed and ignored; reTranslateUI sets the window title. The change
// handlers wait for setCurrentSelectedValue.
SourceSys::SourceSys(QWidget *parent, QString)
    : Bx::Widgets::FramelessDialog(parent, Qt::WindowFlags())
{
    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);
    m_titleBar->getTitleVBarMainLayout()->setContentsMargins(50, 0, 0, 0);
    m_defaultBackgroundColor = m_defaultNormalBackgroungColor;
    setDialogResizable(true);
    setDialogtMovable(true);

    m_titleBar->setFixedHeight(30);
    m_titleBar->setProperty("isLumeo", true);
    m_titleBar->setProperty("isUpGradeTitle", true);
    m_titleClose = m_titleBar->titleButton(4);
    m_titleBar->setTitleButtonIcon(4, QIcon(QStringLiteral(":/window/res/window/btn_close_hover@2x.png")));
    m_titleBar->setTitleButtonVisible(0, false);

    m_bottomWidget->setProperty("isLumeo", true);
    m_bottomWidget->setProperty("isUpgradeBottom", true);
    m_bottomWidget->setFixedHeight(50);
    m_btnOk->setFixedSize(75, 30);
    m_btnOk->setProperty("isLumeo", true);
    m_btnOk->setProperty("isActiveButton", true);
    connect(m_btnOk, &QPushButton::clicked, this, &SourceSys::on_SourceSys_destroyed);
    m_btnCancel->setVisible(false);
    if (m_btnApply)
        m_btnApply->setVisible(false);
    setHorizontalLineHeight(1);
    setAttribute(Qt::WA_ShowModal, true);
    setFocus();

    m_labelSource = new QLabel(this);
    m_labelSource->setProperty("isLumeo", true);
    m_labelSource->setProperty("isArial", true);
    m_labelSource->setFixedSize(70, 30);
    m_labelSource->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_comboSource = new ComboBoxEx(this, QString(), QString(), QString(), false, false);
    m_comboSource->setFixedSize(185, 30);
    m_comboSource->setVerticalScrollBarStyle();
    m_checkEnable = new CheckBoxEx(this);
    m_checkEnable->setStyleSheet(QStringLiteral("color: rgb(210, 210, 210);"));
    m_offset = new SliderWithSpinWidget(this);
    m_offset->setProperty("isAll", true);
    m_offset->setSliderRange(-40000, 40000);
    m_offset->setSpinBoxRange(-40000, 40000);
    m_offset->setSpinBoxValue(0);
    m_offset->setSpinBoxFixWIdth(62);
    m_offset->setLabelCurentLength(70);
    m_labelUnit = new QLabel(QStringLiteral("us"), this);
    m_labelUnit->setProperty("isLumeo", true);
    m_labelUnit->setProperty("isArial", true);

    auto *column = new QVBoxLayout;
    column->setContentsMargins(30, 0, 30, 0);
    column->addStretch();
    column->addWidget(m_checkEnable);
    column->addSpacing(10);
    auto *sourceRow = new QHBoxLayout;
    sourceRow->setSpacing(8);
    sourceRow->setContentsMargins(0, 0, 23, 0);
    sourceRow->addWidget(m_labelSource);
    sourceRow->addWidget(m_comboSource);
    column->addLayout(sourceRow);
    auto *offsetRow = new QHBoxLayout;
    offsetRow->addWidget(m_offset);
    offsetRow->addWidget(m_labelUnit);
    column->addLayout(offsetRow);
    column->addStretch();
    setLayout(column);
    // Must come after the controls exist, since it dereferences the labels, the check box and the
    // offset control.
    reTranslateUI();
}

void SourceSys::reTranslateUI()
{
    Bx::Widgets::FramelessDialog::reTranslateUI();
    m_btnOk->setText(QCoreApplication::translate("SourceSys", "Close"));
    if (m_titleClose)
        m_titleClose->setToolTip(QCoreApplication::translate("SourceSys", "Close"));
    m_labelSource->setText(QCoreApplication::translate("SourceSys", "Source:"));
    m_checkEnable->setText(QCoreApplication::translate("SourceSys", "Enable"));
    m_btnCancel->setText(QCoreApplication::translate("SourceSys", "Cancel"));
    setWindowTitle(QCoreApplication::translate("SourceSys", "Sync Mode"));
    m_offset->setLabelName(QCoreApplication::translate("SourceSys", "Phase Offset"));
}

void SourceSys::setVisbleWindow(bool visible)
{
    if (visible)
        show();
    else
        hide();
}

// Hiding the offset control does not clear it: its value still goes out with each
// notify_SelectedChanged.
void SourceSys::updateVisiable(bool withPhaseOffset)
{
    setFixedSize(withPhaseOffset ? QSize(380, 250) : QSize(350, 220));
    m_offset->setVisible(withPhaseOffset);
    m_labelUnit->setVisible(withPhaseOffset);
}

// Only stores the states. Entry i belongs to input i, not to combo row i, and the icons change at
// the next setEInputSourceList.
void SourceSys::setSignalListDisplay(const QList<int> &online)
{
    m_online = online;
}

// The handlers are detached first, because clearing and filling a combo box changes its current
// index and would send a half-built selection. They stay detached on return, also when no device
// is selected, until setCurrentSelectedValue attaches them.
void SourceSys::setEInputSourceList(bool withGenLock, const QList<StateModel::InputInfo> &inputs, bool optMosaic)
{
    allDisconnects();
    m_inputs = inputs;
    m_hasGenLock = withGenLock;
    m_comboSource->clear();
    const QList<StateModel::DeviceBaseInfo> selected = StateModel::DeviceControlDataModel::getInstance()->getSigCurSelDevice();
    if (selected.isEmpty())
        return;
    bool deviceMode1 = false;
    if (StateModel::DeviceControlData *data =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(selected.first())) {
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        deviceMode1 = int(global.getDeviceModel()) == 1;
    }
    if (withGenLock)
        m_comboSource->addItem(QStringLiteral("GenLock"));
    const QIcon online(QStringLiteral(":/Resource/Images/sourceIcon/online.png"));
    const QIcon offline(QStringLiteral(":/Resource/Images/sourceIcon/unonline.png"));
    for (int i = 0; i < m_inputs.size(); ++i) {
        // GenLock takes row 0 and pushes each input down by one: input 2 sits in row 3 with it and
        // in row 2 without.
        const int row = withGenLock ? i + 1 : i;
        const StateModel::InputInfo &input = m_inputs.at(i);
        if (int(input.getInputSourceType()) == 255) {
            m_comboSource->addItem(QStringLiteral("N/A"));
            m_comboSource->setItemData(row, 1, kDisabledRole);
        } else {
            m_comboSource->addItem(input.getName());
            // With device model 1 no input can be picked; otherwise only type 18 is barred, and
            // only while optMosaic is set.
            const bool selectable = !deviceMode1 && (int(input.getInputSourceType()) != 18 || !optMosaic);
            if (!selectable)
                m_comboSource->setItemData(row, 1, kDisabledRole);
        }
        if (i < m_online.size())
            m_comboSource->setItemIcon(row, m_online.at(i) == 1 ? online : offline);
    }
    if (!m_inputs.isEmpty()) {
        if (m_selectedIndex >= 0 && m_selectedIndex < m_inputs.size()) {
            m_comboSource->setCurrentIndex(m_selectedIndex);
        } else {
            m_comboSource->setCurrentIndex(0);
            m_selectedIndex = 0;
        }
    }
}

// Reverses the group + 1 sent by on_pushButton_close_clicked. A second pass accepts group + 2, but
// only after no input matched exactly, so an exact match wins wherever it stands. With groups 0
// and 2, source 3 gives index 1 in pass 1, while source 2 finds nothing there and gives index 0 in
// pass 2.
int SourceSys::inputIndexOfSource(int source) const
{
    if (source == 0)
        return -1;
    for (int pass = 1; pass <= 2; ++pass)
        for (int i = 0; i < m_inputs.size(); ++i)
            if (m_inputs.at(i).getGroupNo() + pass == source)
                return i;
    return -1;
}

// Call it after setEInputSourceList: the name lookup needs the filled combo box, and with the
// handlers still attached a row change made here would be sent out like a user's choice.
void SourceSys::setCurrentSelectedValue(bool enable, int source, int offset)
{
    StateModel::DeviceBaseInfo device;
    if (!firstSelectedDevice(device))
        return;
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    if (!book->getDeviceXmlConfigInfo(device)) {
        qDebug() << "SourceSys::setCurrentSelectedValue current device is empty";
        return;
    }
    if (book->isProtocolBefore2_0(device)) {
        // Before protocol 2.0 the number is the combo row itself.
        m_selectedIndex = source;
    } else if (source == 0) {
        m_selectedIndex = 0;
    } else {
        const int found = inputIndexOfSource(source);
        if (found >= 0) {
            const int row = m_comboSource->findText(m_inputs.at(found).getName(), Qt::MatchExactly);
            if (row >= 0)
                m_selectedIndex = row;
        } else {
            m_selectedIndex = 0;
        }
    }
    if (!m_inputs.isEmpty()) {
        if (m_selectedIndex >= 0 && m_selectedIndex < m_comboSource->count()) {
            m_comboSource->setCurrentIndex(m_selectedIndex);
        } else {
            m_comboSource->setCurrentIndex(0);
            m_selectedIndex = 0;
        }
    }
    m_checkEnable->setChecked(enable);
    // The range goes first: an offset of 41000 lies within the 24 Hz span of 41666 but outside the
    // 40000 set by the constructor.
    updateSyncShiftRange();
    setSyncShiftValue(offset);
    allConnects();
}

// For 6000 (60 Hz) this gives 100 / 6000 * 1000000 = 16666.67, floored to 16666, so the limit does
// not exceed a full period.
int SourceSys::framePeriodUs(int rateHundredths)
{
    const int rate = rateHundredths > 0 ? rateHundredths : kDefaultRate;
    return int(std::floor(100.0 / rate * 1000000.0));
}

// The maximum comes first here, the reverse of the widget's own range setters. Signals are blocked
// so that a value adjusted to the new range is not sent as a user's change; the earlier block
// state is then restored, not simply cleared.
void SourceSys::setSyncShiftRange(int max, int min)
{
    qDebug() << "SourceSys::setSyncShiftRange" << max << min;
    const bool blocked = m_offset->blockSignals(true);
    m_offset->setSliderRange(min, max);
    m_offset->setSpinBoxRange(min, max);
    m_offset->blockSignals(blocked);
}

void SourceSys::setSyncShiftValue(int offset)
{
    qDebug() << "SourceSys::setSyncShiftValue" << offset;
    const bool blocked = m_offset->blockSignals(true);
    m_offset->setSpinBoxValue(offset);
    m_offset->blockSignals(blocked);
}

void SourceSys::updateSyncShiftRange()
{
    const int data = m_comboSource->currentData().toInt();
    const int rate = kDefaultRate;
    qDebug() << "updateSyncShiftRange() slecteid framerate" << data << rate;
    const int max = framePeriodUs(rate);
    setSyncShiftRange(max, -max);
}

// Matches the record by group, type and source number, so the two lists need not share an order. A
// timing state of 0 or a rate of 0 or less counts as unknown.
int SourceSys::rateOfInput(int index, const QList<StateModel::InputPropertyData> &records) const
{
    if (index < 0 || index >= m_inputs.size())
        return kDefaultRate;
    const StateModel::InputInfo &want = m_inputs.at(index);
    for (const StateModel::InputPropertyData &record : records) {
        const StateModel::InputInfo info = record.getInputInfo();
        if (info.getGroupNo() == want.getGroupNo() && info.getInputSourceType() == want.getInputSourceType()
            && info.getInputSourceNo() == want.getInputSourceNo()) {
            const int rate = record.getEDIDData().getframerateCount();
            return int(info.getTimingState()) != 0 && rate > 0 ? rate : kDefaultRate;
        }
    }
    return kDefaultRate;
}

// Fits range and offset to the newly chosen row. The old source and offset come from the device's
// stored data, not from the controls, so this has to run while that data still describes the
// previous choice.
bool SourceSys::updateSyncShiftData()
{
    qDebug() << "updateSyncShiftData" << m_comboSource->currentIndex();
    StateModel::DeviceBaseInfo device;
    if (!firstSelectedDevice(device))
        return false;
    StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!data)
        return false;
    QList<StateModel::InputPropertyData> records;
    data->getInputResolution(records);
    StateModel::GlobalInfo global;
    data->getGlobalInfo(global);
    const int oldOffset = global.getSyncOffset();
    const int oldSource = global.getSeletedSource();
    const int newIndex = m_hasGenLock ? m_comboSource->currentIndex() - 1 : m_comboSource->currentIndex();
    // The device names its source as setCurrentSelectedValue reads it; unknown rates
    // count as 24 Hz.
    const int oldIndex = StateModel::DeviceBookModel::getInstance()->isProtocolBefore2_0(device)
                             ? (m_hasGenLock ? oldSource - 1 : oldSource)
                             : inputIndexOfSource(oldSource);
    // With input records, a row or source without an input behind it (the external
    // reference among them) keeps the range as it is.
    const auto outOfList = [this](int index) { return index < 0 || index >= m_inputs.size(); };
    // Without any records this check is skipped: both rates then default to 24 Hz, so the range
    // becomes -41666 to 41666 and the offset stays.
    if (!records.isEmpty() && (outOfList(newIndex) || outOfList(oldIndex)))
        return false;
    const int newRate = rateOfInput(newIndex, records);
    const int oldRate = rateOfInput(oldIndex, records);
    qDebug() << "oldFrame" << oldRate << "oldSyncShfit" << oldOffset << "newFrame" << newRate;
    const int max = framePeriodUs(newRate);
    setSyncShiftRange(max, -max);
    // From 60 Hz to 24 Hz, 8000 us becomes 8000 * 6000 / 2400 = 20000 us, which is 48% of the
    // period both before (16666) and after (41666).
    if (oldRate != newRate)
        setSyncShiftValue(int(std::round(double(oldOffset) * (double(oldRate) / double(newRate)))));
    return true;
}

// The flag prevents double connections, which Qt would allow and which would send each change
// twice. The check box is watched through clicked, which setChecked does not raise.
void SourceSys::allConnects()
{
    if (m_connected)
        return;
    m_connected = true;
    connect(m_comboSource, qOverload<int>(&QComboBox::currentIndexChanged), this, &SourceSys::on_currentIndexChanged);
    connect(m_checkEnable, &QCheckBox::clicked, this, &SourceSys::on_checkChanged);
    connect(m_offset, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &SourceSys::slot_syncOffsetChange);
}

void SourceSys::allDisconnects()
{
    if (!m_connected)
        return;
    m_connected = false;
    disconnect(m_comboSource, qOverload<int>(&QComboBox::currentIndexChanged), this, &SourceSys::on_currentIndexChanged);
    disconnect(m_checkEnable, &QCheckBox::clicked, this, &SourceSys::on_checkChanged);
    disconnect(m_offset, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &SourceSys::slot_syncOffsetChange);
}

// The order matters: the send reads the offset control, so the offset must be rescaled first. The
// choice goes out even when updateSyncShiftData returns false.
void SourceSys::on_currentIndexChanged(int)
{
    updateSyncShiftData();
    on_pushButton_close_clicked();
}

void SourceSys::slot_syncOffsetChange(int)
{
    on_pushButton_close_clicked();
}

void SourceSys::on_checkChanged(bool)
{
    on_pushButton_close_clicked();
}

// Closes nothing: it gathers the state of all three controls and emits it whole, whichever of them
// changed.
void SourceSys::on_pushButton_close_clicked()
{
    StateModel::DeviceBaseInfo device;
    if (!firstSelectedDevice(device))
        return;
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    if (!book->getDeviceXmlConfigInfo(device)) {
        qDebug() << "SourceSys::on_pushButton_close_clicked current device is empty";
        return;
    }
    const bool enable = m_checkEnable->isChecked();
    const int row = m_comboSource->currentIndex();
    const int offset = m_offset->getSpinBoxValue();
    auto typeOf = [this](int i) {
        return i >= 0 && i < m_inputs.size() ? m_inputs.at(i).getInputSourceType() : EInputSourceType(255);
    };
    if (book->isProtocolBefore2_0(device)) {
        emit notify_SelectedChanged(enable, row, typeOf(row), offset);
        return;
    }
    const int input = m_hasGenLock ? row - 1 : row;
    // Source 0 stands for the GenLock row; an input in group 0 already sends 1.
    if (m_hasGenLock && row == 0) {
        emit notify_SelectedChanged(enable, 0, typeOf(0), offset);
        return;
    }
    if (input < 0 || input >= m_inputs.size()) {
        qDebug() << "SourceSys::on_pushButton_close_clicked no input behind row" << row;
        return;
    }
    // Inputs in one group share a number, group 2 sending 3 for each of them, so the type argument
    // is what tells them apart.
    emit notify_SelectedChanged(enable, m_inputs.at(input).getGroupNo() + 1, typeOf(input), offset);
}

// Runs on a click of the OK button. Hiding keeps the dialog and its state for the next show.
void SourceSys::on_SourceSys_destroyed()
{
    hide();
}

void SourceSys::slot_OnDestoryWidget(QObject *)
{
    hide();
}
