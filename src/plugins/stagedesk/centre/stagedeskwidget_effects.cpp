// The centre's transition effect selector and effect speed.
#include "stagedeskwidget.h"

#include "centreselection.h"
#include "commonfuncdef.h"
#include "effectnames.h"
#include "presetdialog.h"
#include "sendwritemsgtocontroller.h"

#include <capabilityproperties.h>
#include <commandkeys.h>
#include <ctooldesksetbutton.h>
#include <devicecapability.h>
#include <doublespinboxex.h>
#include <iconfigure.h>
#include <popupwindow.h>
#include <shapewidgetcontent.h>

#include <QMenu>
#include <QToolButton>

namespace {

constexpr const char *kContext = "StageDeskWidget";

constexpr int kEffectButtonSide = 52;
constexpr int kEffectIconSide = 34;

} // namespace

// The work mode picks the list: 0 gives the splice effects, 1 the take effects. Another mode gives
// an empty list, from which buildEffectButtons makes a pop-up without buttons.
QList<int> StageDeskWidget::effectListForWorkMode() const
{
    if (m_effectWorkMode == 0)
        return m_spliceEffects;
    if (m_effectWorkMode == 1)
        return m_takeEffects;
    return {};
}

// The first selected device alone decides which effects are offered, while a pick is later written
// to the whole selection. Without a device, a capability or its send property, the method leaves
// early and the lists and buttons of the previous selection stay as they are.
void StageDeskWidget::initEffectControls()
{
    StateModel::DeviceBaseInfo device;
    if (!CentreSelection::first(device))
        return;
    DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(device);
    if (!capability || !capability->getSendProperty())
        return;
    m_spliceEffects = EffectNames::parseList(capability->getSendProperty()->getSupportInputEffectType());
    m_takeEffects = EffectNames::parseList(capability->getSendProperty()->getSupportTakeEffectType());
    const QStringList labels = EffectNames::labels(kContext);
    const QList<int> effects = effectListForWorkMode();
    // The flag tells "nothing built yet" from "built with an empty list", which would otherwise
    // compare equal. The labels are compared too, so a change of language leads to new buttons
    // even when the effect numbers are the same.
    if (m_effectButtonsMade && effects == m_effectsBuilt && labels == m_effectNamesBuilt) {
        // The same buttons again: the ones there are reset to what a new set would show
        // (closed, nothing ticked) instead of being made anew on every selection.
        if (m_effectPopup)
            m_effectPopup->hide();
        checkEffectPopupButton(-1);
    } else {
        buildEffectButtons(effects, labels);
    }
    if (presetDialog *dialog = getPresetDialog())
        dialog->setEffectSpeedSingleDecimal();
    setEffectSpeedSingleDecimal();
}

// The choices must be filled before the pop-up is rebuilt, because makeEffectPopup makes one
// button for each entry of m_effectChoices. Position i therefore means the same effect in the
// choices, in the pop-up's buttons and in the index a click reports. The two built copies are what
// initEffectControls compares against next time.
void StageDeskWidget::buildEffectButtons(const QList<int> &effects, const QStringList &labels)
{
    m_effectChoices.clear();
    for (int n : effects)
        m_effectChoices.append({n, QIcon(EffectNames::iconPath(n)), EffectNames::label(labels, n, kContext)});
    rebuildEffectPopup(effects);
    m_effectsBuilt = effects;
    m_effectNamesBuilt = labels;
    m_effectButtonsMade = true;
}

QList<int> StageDeskWidget::offeredEffects() const
{
    QList<int> numbers;
    for (const EffectChoice &choice : m_effectChoices)
        numbers << choice.number;
    return numbers;
}

// The list passed in is not read; the buttons come from m_effectChoices. The button pointers are
// dropped first, so nothing can reach a button whose pop-up is about to go. deleteLater puts the
// deletion off to the event loop, which lets a rebuild start from one of the old pop-up's own
// signals, and the members are cleared at once because the old objects live on until then.
void StageDeskWidget::rebuildEffectPopup(const QList<int> &)
{
    m_effectPopupButtons.clear();
    m_effectPopupChecked = -1;
    if (m_effectContent)
        m_effectContent->deleteLater();
    if (m_effectPopup)
        m_effectPopup->deleteLater();
    m_effectContent = nullptr;
    m_effectPopup = nullptr;
    makeEffectPopup();
}

// An index that matches no button, such as -1, unticks them all. The index is also remembered, so
// makeEffectPopup can apply it to buttons made later.
void StageDeskWidget::checkEffectPopupButton(int index)
{
    m_effectPopupChecked = index;
    for (int i = 0; i < m_effectPopupButtons.size(); ++i)
        m_effectPopupButtons.at(i)->setChecked(i == index);
}

void StageDeskWidget::makeEffectPopup()
{
    QList<QWidget *> widgets;
    for (const EffectChoice &choice : qAsConst(m_effectChoices)) {
        auto *button = new CToolDeskSetButton;
        button->setProperty("isLumeo", true);
        button->setProperty("isSetSwitch", true);
        button->setCheckable(true);
        button->setFixedSize(kEffectButtonSide, kEffectButtonSide);
        button->setControlNo(choice.number);
        button->setIcon(choice.icon);
        button->setIconSize(QSize(kEffectIconSide, kEffectIconSide));
        button->setToolTip(choice.toolTip);
        m_effectPopupButtons.append(button);
        widgets.append(button);
    }
    // After a rebuild the remembered index is -1, so a new set starts with nothing ticked until
    // showCurrentEffect or a click sets it.
    checkEffectPopupButton(m_effectPopupChecked);
    QWidget *main = CentreSelection::mainWindow();
    auto *content = new ShapeWidgetContent(main);
    content->setProperty("isLumeo", true);
    content->setProperty("isPopWinBackgroundTemp", true);
    content->setColumn(4);
    // The reported index is used as a position in m_effectChoices, so the widgets have to be
    // handed over in the order of the choices.
    connect(content, &ShapeWidgetContent::sigClickedIndex, this, &StageDeskWidget::slot_OnItemClicked);
    auto *popup = new PopUpWindow(main);
    content->setLsWidget(widgets);
    popup->setWidget(content, true);
    popup->hide();
    m_effectContent = content;
    m_effectPopup = popup;
}

void StageDeskWidget::setEffectSpeedSingleDecimal()
{
    // A setting of exactly 2 gives two decimals, and every other value gives one.
    if (m_speedField)
        m_speedField->setDecimals(commonFuncDef()->getEffectSpeedDecimalDigits() == 2 ? 2 : 1);
}

// Opens the pop-up right below the effect button, centred on it. A button at x 50 that is 40 wide
// with a pop-up 240 wide gives 50 + 20 - 120 = -50, which is raised to 0 so that the left edge is
// not cut off.
void StageDeskWidget::slot_buttonEffect_clicked()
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

// The pop-up closes even when the index is out of range. For a valid one the tick, the button's
// icon and its tooltip change first, and the effect number, not the index, then goes to the
// devices.
void StageDeskWidget::slot_OnItemClicked(int index)
{
    if (m_effectPopup)
        m_effectPopup->hide();
    // The pop-up's buttons stand for the choices, made or not.
    if (index < 0 || index >= m_effectChoices.size())
        return;
    checkEffectPopupButton(index);
    const int n = m_effectChoices.at(index).number;
    if (index < m_effectChoices.size()) {
        m_effectButton->setIcon(m_effectChoices.at(index).icon);
        m_effectButton->setToolTip(m_effectChoices.at(index).toolTip);
    }
    slot_OnBtnEffectClicked(n);
}

// Each device's own global record is read, changed in one field and stored again, so its other
// settings survive. Devices without control data are left out, and the rest go out together in one
// map.
void StageDeskWidget::slot_OnBtnEffectClicked(int effect)
{
    SendWriteMsgToController::CommandMap map;
    for (const StateModel::DeviceBaseInfo &device : CentreSelection::devices()) {
        StateModel::DeviceControlData *data = CentreSelection::controlData(device);
        if (!data)
            continue;
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        if (m_effectWorkMode == 1)
            global.setTakeEffect(effect);
        else if (m_effectWorkMode == 0)
            global.setChannelEffect(effect);
        data->setGlobalInfo(global);
        map.insert(device, CommandKeys::globalInfo(CommandKeys::GlobalInfo::TransitionEffect));
    }
    SendWriteMsgToController::sendWriteMsgToController(map);
}

// A value below the minimum is raised, and the field is corrected as well, so that it shows what
// is sent.
void StageDeskWidget::applySpeed(double value)
{
    if (value < kMinimumEffectSpeed) {
        setSpeedFieldQuietly(kMinimumEffectSpeed);
        value = kMinimumEffectSpeed;
    }
    SendWriteMsgToController::CommandMap map;
    for (const StateModel::DeviceBaseInfo &device : CentreSelection::devices()) {
        StateModel::DeviceControlData *data = CentreSelection::controlData(device);
        if (!data)
            continue;
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        global.setChannelSwitchTime(value);
        data->setGlobalInfo(global);
        map.insert(device, CommandKeys::globalInfo(CommandKeys::GlobalInfo::EffectTime));
    }
    SendWriteMsgToController::sendWriteMsgToController(map);
}

// The handler is taken off while the value is set, so a value set by the program is not sent to
// the devices as an operator's edit. Disconnecting removes every matching connection and
// connecting adds one, so repeated calls never stack up handlers.
void StageDeskWidget::setSpeedFieldQuietly(double value)
{
    disconnect(m_speedField, &DoubleSpinBoxEx::editingFinished, this, &StageDeskWidget::slot_editSpeed_editingFinished);
    m_speedField->setValue(value);
    connect(m_speedField, &DoubleSpinBoxEx::editingFinished, this, &StageDeskWidget::slot_editSpeed_editingFinished);
}

void StageDeskWidget::slot_editSpeed_editingFinished()
{
    applySpeed(m_speedField->value());
}

void StageDeskWidget::slot_buttonDecr_clicked()
{
    const double step = commonFuncDef()->getEffectSpeedDecimalDigits() == 1 ? 0.1 : 0.01;
    const double v = m_speedField->value();
    if (v <= 0)
        return;
    setSpeedFieldQuietly(v - step);
    // The value is read back from the field instead of using v - step: 1.2 - 0.1 is
    // 1.0999999999999999 in binary, while the field holds it rounded to its decimals. applySpeed
    // then lifts a result that fell below the minimum.
    applySpeed(m_speedField->value());
}

void StageDeskWidget::slot_buttonIncr_clicked()
{
    const double step = commonFuncDef()->getEffectSpeedDecimalDigits() == 1 ? 0.1 : 0.01;
    const double v = m_speedField->value();
    setSpeedFieldQuietly(v < kMaximumEffectSpeed ? v + step : kMaximumEffectSpeed);
    applySpeed(m_speedField->value());
}

void StageDeskWidget::showCurrentEffect()
{
    StateModel::GlobalInfo global;
    if (!CentreSelection::firstGlobal(global))
        return;
    // A stored 1.25 becomes 12.501 and then 1.2501, just past the rounding border. A time of zero
    // or less is shown as 0.5001, which the field rounds to 0.5.
    const double t = global.getChannelSwitchTime();
    // The tiny offset makes the field's rounding give the stored decimal (1.25 -> 1.3).
    setSpeedFieldQuietly(t * 10 <= 0 ? 0.5001 : (t * 10 + 0.001) * 10 / 100);
    int effect = -1;
    if (int(global.getWorkMode()) == 0)
        effect = global.getChannelEffect();
    else if (int(global.getWorkMode()) == 1)
        effect = global.getTakeEffect();
    // An effect that is not among the choices leaves the position at 0, so the first choice is
    // shown. Nothing is written to the devices here.
    int position = 0;
    for (int i = 0; i < m_effectChoices.size(); ++i) {
        if (m_effectChoices.at(i).number == effect) {
            position = i;
            break;
        }
    }
    checkEffectPopupButton(position);
    if (position < m_effectChoices.size()) {
        m_effectButton->setIcon(m_effectChoices.at(position).icon);
        m_effectButton->setToolTip(m_effectChoices.at(position).toolTip);
    }
}

// Renames the existing buttons in place. The remembered labels stay those of the last build, so
// the next initEffectControls sees a difference and builds the buttons anew.
void StageDeskWidget::updateEffectControlsLangue()
{
    StateModel::DeviceBaseInfo device;
    if (!CentreSelection::first(device))
        return;
    int effect = -1;
    StateModel::GlobalInfo global;
    if (CentreSelection::firstGlobal(global)) {
        if (int(global.getWorkMode()) == 0)
            effect = global.getChannelEffect();
        else if (int(global.getWorkMode()) == 1)
            effect = global.getTakeEffect();
    }
    const QList<int> list = effectListForWorkMode();
    const QStringList labels = EffectNames::labels(kContext);
    // Names are assigned by position, which makes sense only while each choice has its button.
    if (m_effectPopup && m_effectChoices.size() != m_effectPopupButtons.size())
        return;
    for (int j = 0; j < list.size(); ++j) {
        const QString text = EffectNames::label(labels, list.at(j), kContext);
        if (j < m_effectChoices.size()) {
            m_effectChoices[j].toolTip = text;
            if (j < m_effectPopupButtons.size())
                m_effectPopupButtons.at(j)->setToolTip(text);
        }
        if (list.at(j) == effect)
            m_effectButton->setToolTip(text);
    }
}
