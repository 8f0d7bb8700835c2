// Switching a window to an input combined from several devices.
#include "windowitem.h"

#include "windowitemmanager.h"
#include "windowmodel.h"

#include <combinedevicedata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <stitchingwindow.h>

#include <QAction>

// The A-class window count moves before anything else changes, so a device without room
// for another A-class window leaves the window as it was.
void WindowItem::setCombinSourceData(StateModel::CombineSourceData &source)
{
    WindowModel *model = windowModel();
    if (!model)
        return;
    // The scope lives until the function returns, so the count change, the model update and the
    // signal all fall inside one edit, early returns included.
    WindowItemManager::EditScope edit(windowManager());
    const QList<StateModel::InputPropertyData> current = model->getInputInfoList();
    // A window without inputs counts as not A-class, so giving it an A-class source goes through
    // the room check below.
    const bool wasA = !current.isEmpty() && current.first().getInputInfo().bIsASignal();
    QMap<StateModel::DeviceBaseInfo, StateModel::InputInfo> &members = source.getCombineSignalData();
    bool isA = false;
    if (!members.isEmpty()) {
        // The map is sorted by device, and its first member decides the class of the whole
        // combination.
        StateModel::InputInfo first = members.first();
        isA = first.bIsASignal();
    }
    WindowItemManager *manager = windowManager();
    // From here on, each way out resets m_sourceBefore: the refusal, the empty combination and the
    // normal end.
    keepSourceBefore(0);
    // Leaving the A class is reported without asking for an answer, while entering it can be
    // refused. Going from A to A, or between two other classes, skips both calls.
    if (wasA && !isA && manager) {
        manager->updateWindowCountWithSwitchInput(this, false);
        keepSourceBefore(-1);
    }
    if (isA && !wasA) {
        if (!manager || !manager->updateWindowCountWithSwitchInput(this, true)) {
            m_sourceBefore.reset();
            return;
        }
        keepSourceBefore(1);
    }

    model->setText(source.getInputName());
    model->clearInputInfo();
    if (members.isEmpty()) {
        m_sourceBefore.reset();
        return;
    }
    StateModel::DeviceControlDataModel *controls = StateModel::DeviceControlDataModel::getInstance();
    for (auto it = members.begin(); it != members.end(); ++it) {
        StateModel::DeviceBaseInfo device = it.key();
        model->addDeviceBaseInput(device, controls->InputPropertyDataByInput(device, it.value()));
    }
    // firstKey() and first() need a map with entries, which the return above ensures.
    const StateModel::DeviceBaseInfo firstDevice = members.firstKey();
    const StateModel::InputInfo info = members.first();
    StateModel::SourceCrop crop;
    // Without a manager or a stored crop the model's crop is cleared, so the crop of the previous
    // source does not carry over to the new one.
    if (manager
        && manager->getSourceCrop(firstDevice, model->getStitchWindowInfo()->getWindowNum(), info.getGroupNo(),
                                  info.getInputSourceNo(), info.getInputSourceType(), crop))
        model->setSourceCrop(&crop);
    else
        model->setSourceCrop(nullptr);
    update();
    emit signal_windowSwitchSignalInfo(this);
    m_sourceBefore.reset();
}

bool WindowItem::selectCombineSource(int signalGroupNo)
{
    QList<StateModel::CombineSourceData> &combined =
        StateModel::DeviceControlDataModel::getInstance()->getCombineSourceData();
    for (StateModel::CombineSourceData &source : combined) {
        if (source.getSignalGroupNo() != signalGroupNo)
            continue;
        // A copy: the switch may reach code that changes the model's list.
        StateModel::CombineSourceData chosen = source;
        // Returning straight after the switch also matters for the loop: its iterators are not
        // used again once the list may have changed.
        setCombinSourceData(chosen);
        return true;
    }
    return false;
}

void WindowItem::slot_selectCombineSource()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    // Data that is not a number is ignored instead of being read as group 0.
    bool ok = false;
    const int group = action->data().toInt(&ok);
    if (ok)
        selectCombineSource(group);
}
