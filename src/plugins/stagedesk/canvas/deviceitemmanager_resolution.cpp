// Output sizes after an output resolution change.
#include "deviceitemmanager.h"

#include "outputmodel.h"
#include "outputresolutionchanged.h"

#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <ioutputitem.h>
#include <outputinfo.h>
#include <outputmosaicinfo.h>

using StateModel::DeviceBaseInfo;

void DeviceItemManager::changeOutputResolution(OutputResolutionChanged &change)
{
    for (DeviceBaseInfo device : getCurrentDeviceBaseList())
        changeOneDeviceOutputResolution(device, change);
}

void DeviceItemManager::changeOneDeviceOutputResolution(DeviceBaseInfo &device, OutputResolutionChanged &)
{
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!control)
        return;
    StateModel::OutputMosaicInfo mosaic;
    control->getOutputMosaicInfo(mosaic);
    QList<StateModel::OutputInfo> outputs;
    mosaic.getOutputInfoList(outputs);
    Programming::IGraphicsItem *deviceItem = getDeviceItemByDeviceBase(device);
    if (!deviceItem)
        return;
    for (QGraphicsItem *child : deviceItem->childItems()) {
        if (child->type() != kOutputKind)
            continue;
        auto *output = static_cast<Programming::IOutputItem *>(child);
        auto *model = dynamic_cast<OutputModel *>(output->getModel());
        const int id = output->getItemId();
        if (!model || id < 1 || id > outputs.size())
            continue;
        const StateModel::OutputInfo &info = outputs.at(id - 1);
        // Through the item, which tells the scene's index before its bounds change: an
        // output indexed at its old size would stay listed there after it is freed.
        output->setWidth(info.getSize().width());
        output->setHeight(info.getSize().height());
        model->setPos(QPointF(info.getLocation()));
        output->setInvalidArea(info.getSize());
        output->setPos(QPointF(info.getLocation()) - deviceItem->pos());
    }
    refreshDeviceSize(deviceItem, outputs);
}
