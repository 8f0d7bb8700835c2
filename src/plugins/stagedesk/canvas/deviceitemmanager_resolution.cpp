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

QList<DeviceBaseInfo> DeviceItemManager::changeOutputResolution(OutputResolutionChanged &change)
{
    QList<DeviceBaseInfo> changed;
    for (DeviceBaseInfo device : getCurrentDeviceBaseList())
        if (changeOneDeviceOutputResolution(device, change))
            changed.append(device);
    return changed;
}

namespace {

// Where a device item and its outputs lie on the canvas.
QList<QRectF> drawnArea(Programming::IGraphicsItem *deviceItem)
{
    QList<QRectF> area{QRectF(deviceItem->scenePos(), QSizeF(deviceItem->getwidth(), deviceItem->getheight()))};
    for (QGraphicsItem *child : deviceItem->childItems())
        if (child->type() == DeviceItemManager::kOutputKind) {
            auto *output = static_cast<Programming::IOutputItem *>(child);
            area << QRectF(output->scenePos(), QSizeF(output->getwidth(), output->getheight()));
        }
    return area;
}

} // namespace

bool DeviceItemManager::changeOneDeviceOutputResolution(DeviceBaseInfo &device, OutputResolutionChanged &)
{
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!control)
        return false;
    StateModel::OutputMosaicInfo mosaic;
    control->getOutputMosaicInfo(mosaic);
    QList<StateModel::OutputInfo> outputs;
    mosaic.getOutputInfoList(outputs);
    Programming::IGraphicsItem *deviceItem = getDeviceItemByDeviceBase(device);
    if (!deviceItem)
        return false;
    const QList<QRectF> before = drawnArea(deviceItem);
    // A change that moved the device in its group (its screens start elsewhere) moves its
    // item there too, model and all, so the move is not taken for a drag to be sent.
    QRect area;
    for (const StateModel::OutputInfo &info : qAsConst(outputs))
        area |= QRect(info.getLocation(), info.getSize());
    if (DeviceModel *deviceModel = dynamic_cast<DeviceModel *>(deviceItem->getModel());
        deviceModel && !area.isEmpty() && QPointF(area.topLeft()) != deviceItem->pos()) {
        deviceModel->setPos(QPointF(area.topLeft()));
        deviceItem->setPos(QPointF(area.topLeft()));
    }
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
    return drawnArea(deviceItem) != before;
}
