// PGM freeze and black screen: the operator's changes are written to the selected
// devices, device-reported states are only mirrored into the controls.
#include "stagedeskwidget.h"

#include "centertoolwidget.h"
#include "centreselection.h"
#include "containerwidget.h"
#include "sendwritemsgtocontroller.h"

#include <commandkeys.h>
#include <iconfigure.h>

namespace {

// These numbers are kept in IConfigure and written unchanged into each device's global record, so
// they cannot be renumbered freely.
constexpr int kNormal = 3;
constexpr int kFrozen = 4;
constexpr int kBlack = 5;

} // namespace

// Sends the value currently in IConfigure, so callers must set that first. False means that the
// write was refused; with no device to write to, the result is true.
bool StageDeskWidget::writePgmStateToDevices()
{
    // The value goes out from each device's record: a member without one would be sent
    // a default state, so it is left out.
    QList<StateModel::DeviceBaseInfo> targets;
    // The old state is kept for each device because members may differ: with 3 and 4 before a
    // refused 5, they return to 3 and 4.
    QList<QPair<StateModel::DeviceControlData *, int>> before;
    const int value = IConfigure::getPvwPgmValue();
    for (const StateModel::DeviceBaseInfo &device : CentreSelection::devices()) {
        if (StateModel::DeviceControlData *data = CentreSelection::controlData(device)) {
            StateModel::GlobalInfo global;
            data->getGlobalInfo(global);
            before.append({data, global.getPgmpvwStatus()});
            global.setPgmpvwStatus(value);
            data->setGlobalInfo(global);
            targets.append(device);
        }
    }
    if (targets.isEmpty()
        || SendWriteMsgToController::writeKeepsEdit(targets,
                                                    CommandKeys::globalInfo(CommandKeys::GlobalInfo::PgmPvwStatus)))
        return true;
    // Refused: the devices keep their state, so their records keep it too.
    for (const auto &held : before) {
        // The record is read again and just this field is put back, so other settings changed
        // during the write are not overwritten.
        StateModel::GlobalInfo global;
        held.first->getGlobalInfo(global);
        global.setPgmpvwStatus(held.second);
        held.first->setGlobalInfo(global);
    }
    return false;
}

void StageDeskWidget::slot_setPgmStatus(bool freeze)
{
    setPgmStatusImpl(freeze, true);
}

void StageDeskWidget::mirrorPgmStatus(bool freeze)
{
    setPgmStatusImpl(freeze, false);
}

// The former value is read before it is replaced, since a refused write has to return to it. That
// return goes through updatePgmDisplayMode and its mirror calls, which write nothing to devices,
// so a refusal cannot start another write.
void StageDeskWidget::setPgmStatusImpl(bool freeze, bool operatorMade)
{
    const int previous = IConfigure::getPvwPgmValue();
    IConfigure::setPvwPgmValue(freeze ? kFrozen : kNormal);
    setTakeWidgetEnable(!freeze);
    bool refused = false;
    if (operatorMade) {
        refused = !writePgmStateToDevices();
        if (CentreSelection::devices().isEmpty())
            return;
    } else {
        // Setting the button could emit its signal, which would send a state the device reported
        // back to it as an operator's change. The slot is therefore off during the update.
        disconnect(m_toolWidget, &CenterToolWidget::signal_setPgmStatus, this, &StageDeskWidget::slot_setPgmStatus);
        m_toolWidget->slot_setPgmButtonStatus(IConfigure::getPvwPgmValue() == kFrozen);
        connect(m_toolWidget, &CenterToolWidget::signal_setPgmStatus, this, &StageDeskWidget::slot_setPgmStatus);
    }
    if (m_pgm && m_pvw) {
        if (!freeze) {
            m_pgm->enableAllWindow(true);
            m_pvw->enableAllWindow(true);
        } else {
            // While frozen, the program's windows are locked and the preview stays editable,
            // unless the program canvas is hidden, in which case the preview is locked too.
            m_pgm->enableAllWindow(false);
            m_pvw->enableAllWindow(true);
            if (m_pgm->isHidden())
                m_pvw->enableAllWindow(false);
        }
    }
    if (m_pgm)
        m_pgm->updateScene();
    if (m_pvw)
        m_pvw->updateScene();
    if (IConfigure *configure = IConfigure::instance())
        emit configure->signal_setPgmStatus(freeze ? 1 : 0);
    // The controls go back to what the devices still show.
    if (refused)
        updatePgmDisplayMode(previous);
}

void StageDeskWidget::slot_setPgmBlankScreenStatus(bool black)
{
    setPgmBlankScreenStatusImpl(black, true);
}

void StageDeskWidget::mirrorPgmBlankScreenStatus(bool black)
{
    setPgmBlankScreenStatusImpl(black, false);
}

// An empty selection ends the call before anything changes. A refused write returns to the former
// state: going from frozen 4 to black 5 and being refused mirrors 4 again.
void StageDeskWidget::setPgmBlankScreenStatusImpl(bool black, bool operatorMade)
{
    if (CentreSelection::devices().isEmpty())
        return;
    if (IConfigure *configure = IConfigure::instance())
        emit configure->signal_setPgmBlankScreenStatus(black);
    const int previous = IConfigure::getPvwPgmValue();
    IConfigure::setPvwPgmValue(black ? kBlack : kNormal);
    bool refused = false;
    if (operatorMade) {
        refused = !writePgmStateToDevices();
    } else {
        // Both signals are held back, because the black screen update may also touch the freeze
        // button.
        disconnect(m_toolWidget, &CenterToolWidget::signal_setPgmStatus, this, &StageDeskWidget::slot_setPgmStatus);
        disconnect(m_toolWidget, &CenterToolWidget::signal_setPgmBlankScreen, this,
                   &StageDeskWidget::slot_setPgmBlankScreenStatus);
        m_toolWidget->slot_setPgmButtonBlankScreenStatus(IConfigure::getPvwPgmValue() == kBlack);
        connect(m_toolWidget, &CenterToolWidget::signal_setPgmBlankScreen, this,
                &StageDeskWidget::slot_setPgmBlankScreenStatus);
        connect(m_toolWidget, &CenterToolWidget::signal_setPgmStatus, this, &StageDeskWidget::slot_setPgmStatus);
    }
    if (m_pgm)
        m_pgm->updateScene();
    if (m_pvw)
        m_pvw->updateScene();
    if (refused)
        updatePgmDisplayMode(previous);
}

// Shows a given state without writing it. A status other than black or frozen counts as normal,
// and the current value then tells which control to release: status 3 while 5 is set ends the
// black screen. If neither is set, nothing needs doing.
void StageDeskWidget::updatePgmDisplayMode(int status)
{
    if (status == kBlack) {
        mirrorPgmBlankScreenStatus(true);
    } else if (status == kFrozen) {
        mirrorPgmStatus(true);
    } else if (IConfigure::getPvwPgmValue() == kFrozen) {
        mirrorPgmStatus(false);
    } else if (IConfigure::getPvwPgmValue() == kBlack) {
        mirrorPgmBlankScreenStatus(false);
    }
}

// Returns to normal directly, without touching the tool strip's buttons or the canvases. The
// shared value is set first because the write reads it.
void StageDeskWidget::setPGMStatus()
{
    IConfigure::setPvwPgmValue(kNormal);
    setTakeWidgetEnable(true);
    writePgmStateToDevices();
}

// Ends a freeze through the tool strip; a black screen is left as it is.
void StageDeskWidget::closeFreezeStatue()
{
    if (IConfigure::getPvwPgmValue() == kFrozen)
        m_toolWidget->clearPGMStatus();
}

void StageDeskWidget::updatePgmStatus(bool freeze)
{
    mirrorPgmStatus(freeze);
}

void StageDeskWidget::updatePgmBlankScreenStatus(bool black)
{
    mirrorPgmBlankScreenStatus(black);
}
