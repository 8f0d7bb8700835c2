/*
 * Keeps the device items of one canvas and their outputs in step with the device records, and
 * carries layout changes to the devices. On loading, loadOneDeviceData makes and places an item,
 * then loadOneDeviceOuput draws its outputs from the preview or the program mosaic, by the scene's
 * mode. A new layout is held as it was, drawn, recorded and sent; layoutAnswered later puts the
 * old one back where a device failed. Moving an item shifts the recorded outputs and writes them.
 * Records of a device whose read failed are not its own, so loading and moving do not use its
 * outputs.
 */
#include "deviceitemmanager.h"
#include "windowitemmanager.h"
#include "graphicsscene.h"

#include "deviceitem.h"
#include "outputmodel.h"
#include "sendwritemsgtocontroller.h"

#include <combinedevicedata.h>
#include <commandkeys.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <igraphicsscene.h>
#include <resultmodel.h>

#include <QCoreApplication>
#include <QDebug>
#include <QtMath>

#include <algorithm>
#include <limits>

using StateModel::DeviceBaseInfo;
using StateModel::OutputInfo;
using StateModel::OutputMosaicInfo;

namespace {

// The output layout of a device: data type 19, sub-command 0.
CommonType::ST_CmdType layoutKey()
{
    return CommandKeys::key(CommonType::SYSMDL_DATA_SCREEN, CommandKeys::Screen::OutputLayout);
}

DeviceModel *deviceModelOf(Programming::IGraphicsItem *item)
{
    return item ? dynamic_cast<DeviceModel *>(item->getModel()) : nullptr;
}

QPoint rounded(QPointF p)
{
    return QPoint(roundCanvasPosition(p.x()), roundCanvasPosition(p.y()));
}

} // namespace

DeviceItemManager::DeviceItemManager(Programming::IGraphicsScene *scene, QObject *parent)
    : Programming::IDeviceItemManager(scene, parent)
{}

QString DeviceItemManager::getDeviceLoseText()
{
    return QCoreApplication::translate("StageDeskTranslate", "Lose device");
}

DeviceItem *DeviceItemManager::addDeviceItem()
{
    auto *item = new DeviceItem(this);
    addItem(kDeviceKind, item);
    // From here on a move or resize of the item reaches slot_deviceRectChanged, which can write to
    // the device; code that resizes without wanting that has to disconnect first.
    connect(item, &Programming::IGraphicsItem::signal_itemRectfChanged, this,
            &DeviceItemManager::slot_deviceRectChanged);
    return item;
}

OutputItem *DeviceItemManager::addOuputItem(QGraphicsItem *parent)
{
    auto *item = new OutputItem(parent);
    addItem(kOutputKind, item);
    item->setOpacity(0.8);
    connect(item, &Programming::IGraphicsItem::signal_itemRectfChanged, this,
            &DeviceItemManager::slot_outputRectChanged);
    return item;
}

void DeviceItemManager::deleteDeviceItem(Programming::IGraphicsItem *item)
{
    if (!item)
        return;
    // Qt frees the outputs with their device item: they leave the output list first.
    if (auto *device = dynamic_cast<Programming::IDeviceItem *>(item))
        device->clearOutputItem();
    // The window manager has to let go of the item's children while the item is still whole.
    if (auto *canvas = dynamic_cast<GraphicsScene *>(getScene()))
        if (WindowItemManager *windows = canvas->getWindowItemManger())
            windows->forgetChildrenOf(item);
    deleteItem(kDeviceKind, item);
    if (item->scene())
        item->scene()->removeItem(item);
    disconnect(item, &Programming::IGraphicsItem::signal_itemRectfChanged, this,
               &DeviceItemManager::slot_deviceRectChanged);
    // The model goes now, while the item itself lives on until the event loop runs. Deferring the
    // deletion lets this be called from one of the item's own signals.
    if (item->getModel())
        item->setModel(nullptr);
    item->deleteLater();
}

void DeviceItemManager::deleteOutputItem(Programming::IGraphicsItem *item)
{
    if (!item)
        return;
    // Detached from its device item first, so that the parent's destruction cannot free it as well
    // before its own deleteLater comes due.
    item->setParentItem(nullptr);
    deleteItem(kOutputKind, item);
    if (item->scene())
        item->scene()->removeItem(item);
    disconnect(item, &Programming::IGraphicsItem::signal_itemRectfChanged, this,
               &DeviceItemManager::slot_outputRectChanged);
    if (item->getModel())
        item->setModel(nullptr);
    item->deleteLater();
}

void DeviceItemManager::clearDeviceItem()
{
    // A copy of the list, because deleteDeviceItem takes each item out of the manager's own list
    // during the loop.
    const ItemList devices = getItemListByType(kDeviceKind);
    for (Programming::IGraphicsItem *item : devices) {
        static_cast<Programming::IDeviceItem *>(item)->clearOutputItem();
        deleteDeviceItem(item);
    }
}

// Gives the first item whose model names this device, or null. Items without a DeviceModel are
// passed over.
Programming::IGraphicsItem *DeviceItemManager::getDeviceItemByDeviceBase(DeviceBaseInfo &device)
{
    for (Programming::IGraphicsItem *item : getItemListByType(kDeviceKind)) {
        DeviceModel *model = deviceModelOf(item);
        if (model && model->getDeviceBaseInfo() == device)
            return item;
    }
    return nullptr;
}

QGraphicsItem *DeviceItemManager::getDeviceItemByDeviceBase(const DeviceBaseInfo &device)
{
    // The copy picks the overload that takes a non-const reference; passing the const argument on
    // would call this same method again without end.
    DeviceBaseInfo copy = device;
    return getDeviceItemByDeviceBase(copy);
}

// The result follows the order of the items, not of the devices asked for, and a device without an
// item simply adds nothing.
QList<QGraphicsItem *> DeviceItemManager::getDeviceItemByDeviceBase(const QList<DeviceBaseInfo> &devices)
{
    QList<QGraphicsItem *> found;
    for (Programming::IGraphicsItem *item : getItemListByType(kDeviceKind)) {
        DeviceModel *model = deviceModelOf(item);
        if (model && devices.contains(model->getDeviceBaseInfo()))
            found.append(item);
    }
    return found;
}

QList<DeviceBaseInfo> DeviceItemManager::getCurrentDevices()
{
    QList<DeviceBaseInfo> devices;
    for (Programming::IGraphicsItem *item : getItemListByType(kDeviceKind))
        if (item->type() == kDeviceKind)
            if (DeviceModel *model = deviceModelOf(item))
                devices.append(model->getDeviceBaseInfo());
    return devices;
}

// Unlike the lookup by list, this one follows the order of the selected devices: the outer loop
// runs over the selection and the inner one over the items.
QList<Programming::IGraphicsItem *> DeviceItemManager::getCurrentDeviceItem()
{
    QList<Programming::IGraphicsItem *> found;
    const ItemList items = getItemListByType(kDeviceKind);
    for (const DeviceBaseInfo &device : getCurrentDeviceBaseList())
        for (Programming::IGraphicsItem *item : items) {
            DeviceModel *model = deviceModelOf(item);
            if (model && model->getDeviceBaseInfo() == device)
                found.append(item);
        }
    return found;
}

QList<DeviceBaseInfo> DeviceItemManager::getCurrentDeviceBaseList() const
{
    return StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().values();
}

// Two items of 1920 x 1080 at (0,0) and (1920,0) give a range of 3840 x 1080 at (0,0). Without
// device items the result is a null rectangle.
QRectF DeviceItemManager::getMaxRectRange()
{
    QRectF range;
    bool first = true;
    for (Programming::IGraphicsItem *item : getItemListByType(kDeviceKind)) {
        const QRectF rect(item->pos(), QSizeF(item->getwidth(), item->getheight()));
        range = first ? rect : range.united(rect);
        first = false;
    }
    return range;
}

void DeviceItemManager::changedDevice(DeviceBaseInfo &device)
{
    Programming::IGraphicsItem *item = getDeviceItemByDeviceBase(device);
    if (!item)
        return;
    item->setSelected(true);
    // The scene reports a selection only when it changes, so an item that was selected already
    // would pass unheard; emitting the signal by hand makes the listeners take up the device
    // anyway.
    if (getScene())
        emit getScene()->selectionChanged();
}

// Only movement follows the flag: the items stay selectable even when enable is false.
void DeviceItemManager::setSelectedEnableItemByType(int kind, bool enable)
{
    for (Programming::IGraphicsItem *item : getItemListByType(kind)) {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setFlag(QGraphicsItem::ItemIsMovable, enable);
    }
}

void DeviceItemManager::refreshDeviceSize(Programming::IGraphicsItem *item, QSize size)
{
    DeviceModel *model = deviceModelOf(item);
    if (!model || item->type() != kDeviceKind)
        return;
    // The split type packs the rows in the high 16 bits and the columns in the low 16: 0x00020003
    // with screens of 1920 x 1080 makes the device 5760 wide and 2160 high.
    const int split = static_cast<Programming::IDeviceItem *>(item)->getSplitOutputType();
    model->setWidth((split & 0xffff) * size.width());
    model->setHeigth((split >> 16) * size.height());
    item->update();
    emit item->signal_itemRectfChanged(item);
}

// Sizes the item to the box around its outputs. With the item at (100,0) and two 1920 x 1080
// outputs at (100,0) and (2020,0), the corners relative to the item run from (0,0) to (3840,1080),
// so the size becomes 3840 x 1080. The outputs carry canvas positions, hence the subtraction. An
// empty list leaves both corners at zero and so gives a size of zero.
void DeviceItemManager::refreshDeviceSize(Programming::IGraphicsItem *item, QList<OutputInfo> &outputs)
{
    qDebug() << "refreshDeviceSize";
    DeviceModel *model = deviceModelOf(item);
    if (!model || item->type() != kDeviceKind)
        return;
    const QPoint p = rounded(item->pos());
    QPoint start, end;
    bool first = true;
    for (const OutputInfo &output : outputs) {
        const QPoint rel = output.getLocation() - p;
        const QPoint far = rel + QPoint(output.getSize().width(), output.getSize().height());
        // The first output seeds both corners. Starting from zero instead would stretch the box to
        // the item's corner even when all outputs stand to the right of it or below.
        if (first) {
            start = rel;
            end = far;
            first = false;
            continue;
        }
        start = QPoint(qMin(start.x(), rel.x()), qMin(start.y(), rel.y()));
        end = QPoint(qMax(end.x(), far.x()), qMax(end.y(), far.y()));
    }
    bool changed = false;
    // Widths are doubles, so a difference up to 1e-5 counts as equal; the signal below then goes
    // out only for a real change of size.
    if (qAbs(model->getWidth() - (end.x() - start.x())) > 1e-5) {
        item->setWidth(end.x() - start.x());
        changed = true;
    }
    if (qAbs(model->getHeigth() - (end.y() - start.y())) > 1e-5) {
        item->setHeight(end.y() - start.y());
        changed = true;
    }
    qDebug() << "device outputs span" << start << end;
    item->update();
    if (changed)
        emit item->signal_itemRectfChanged(item);
}

void DeviceItemManager::splittingDevice(int mode)
{
    // Kept for addDeviceByIndex, which takes its column count from here.
    m_deviceSplitMode = mode;
    const int columns = mode & 0xffff;
    const int n = (mode >> 16) * columns;
    // For 0x00020003 there are 3 columns and n is 6; i = 4 lands in column 1 of row 1. Zero
    // columns make n zero, so the loop never divides by them.
    for (int i = 0; i < n; ++i) {
        DeviceItem *item = addDeviceItem();
        item->setPos((i % columns) * item->getwidth(), (i / columns) * item->getheight());
        item->setText(QStringLiteral("YH3-%1").arg(i + 1));
        item->disableItem(true);
    }
}

QString DeviceItemManager::outputName(const DeviceBaseInfo &device, const OutputMosaicInfo &mosaic, int k) const
{
    if (!StateModel::DeviceBookModel::getInstance()->isSupportOutputSwtitch(device))
        return QStringLiteral("Output");
    // In output model 1 with two screens the numbers skip one: k = 0 gives DVI1 and k = 1 gives
    // DVI3. Otherwise they run DVI1, DVI2 and so on.
    if (int(mosaic.getOutputModel()) == 1 && mosaic.getScreenCount() == 2)
        return QStringLiteral("DVI%1").arg(2 * k + 1);
    // Both canvases show the one output mosaic the Output dialog numbers from 1: the
    // preview canvas names its outputs as the program canvas does.
    return QStringLiteral("DVI%1").arg(k + 1);
}

// Replaces the item's outputs by a full grid of equal screens and records that grid in the preview
// mosaic. The program mosaic is left alone; takeOutputData or drawTakenLayout copies it over.
// Without a model or control data, the old outputs are already gone and the split type is set, but
// nothing new is made.
void DeviceItemManager::splittingOutput(Programming::IGraphicsItem *item, int mode)
{
    auto *deviceItem = dynamic_cast<Programming::IDeviceItem *>(item);
    if (!deviceItem)
        return;
    deviceItem->clearOutputItem();
    deviceItem->setSplitOutputType(mode);
    DeviceModel *model = deviceModelOf(item);
    if (!model)
        return;
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(model->getDeviceBaseInfo());
    if (!control)
        return;
    OutputMosaicInfo mosaic;
    control->getOutputMosaicInfo(mosaic);
    // A half of the mode that is 0 counts as 1, which also keeps the divisions by columns in the
    // loop valid.
    const int columns = qMax(1, mode & 0xffff);
    const int rows = qMax(1, mode >> 16);
    mosaic.setColumn(columns);
    mosaic.setRow(rows);
    mosaic.setIsMapping(true);
    mosaic.setScreenCount(rows * columns);
    StateModel::OutputPropertyData resolution = mosaic.getOutputResolution();
    const int w = resolution.getResWActive(), h = resolution.getResHActive();
    QList<OutputInfo> outputs;
    // A device keeps its place on the canvas, a member of a group its place in the group:
    // its screens start where its item stands.
    const QPoint origin = rounded(item->scenePos());
    for (int j = 0; j < rows * columns; ++j) {
        // With 2 columns of 1920 x 1080, j = 3 gives (1920,1080). This offset places the child
        // within its item, while the record gets origin + at, its place on the canvas.
        const QPoint at((j % columns) * w, (j / columns) * h);
        OutputItem *output = addOuputItem(item);
        output->setItemId(j + 1);
        output->setPos(at);
        output->setText(outputName(model->getDeviceBaseInfo(), mosaic, j));
        output->disableItem(false);
        OutputInfo info(origin + at, QSize(w, h), StateModel::InputInfo());
        outputs.append(info);
        auto *outputModel = new OutputModel(info);
        outputModel->setOutputPropertyData(resolution);
        output->setModel(outputModel);
    }
    mosaic.setOutputInfoList(outputs);
    control->setOutputMosaicInfo(mosaic);
    refreshDeviceSize(item, outputs);
}

void DeviceItemManager::splittingOutput(DeviceBaseInfo &device, int mode)
{
    Programming::IGraphicsItem *item = getDeviceItemByDeviceBase(device);
    if (!item)
        return;
    // The resize at the end of the split would otherwise reach slot_deviceRectChanged, which could
    // shift the fresh record and send a write of its own. The caller decides when to send.
    disconnect(item, &Programming::IGraphicsItem::signal_itemRectfChanged, this,
               &DeviceItemManager::slot_deviceRectChanged);
    splittingOutput(item, mode);
    connect(item, &Programming::IGraphicsItem::signal_itemRectfChanged, this,
            &DeviceItemManager::slot_deviceRectChanged);
}

void DeviceItemManager::splittingOutput(int mode)
{
    for (Programming::IGraphicsItem *item : getCurrentDeviceItem())
        if (item->type() == kDeviceKind)
            splittingOutput(item, mode);
}

// One range of batch numbers for all managers: the canvas that sends sets it, and the canvas that
// only waits tests its answers against the same range.
quint64 DeviceItemManager::s_layoutFirstBatch = 0;
quint64 DeviceItemManager::s_layoutLastBatch = 0;

void DeviceItemManager::outputSplitModeChanged(int mode)
{
    const QList<DeviceBaseInfo> listed = listedDevices();
    // Has to run before applyLayout, which destroys the drawn outputs that are to be held.
    holdLayouts(listed);
    applyLayout(mode);
    if (listed.isEmpty())
        return;
    StateModel::ResultModel *results = StateModel::ResultModel::getInstance();
    // With a last batch of 7 this send starts at 8. The end stays open during the send, so an
    // answer that arrives before the call returns still falls in the range.
    s_layoutFirstBatch = results->lastBatch() + 1;
    s_layoutLastBatch = std::numeric_limits<quint64>::max();
    // Connected before the send, or an answer that comes during it would be lost.
    awaitLayout();
    SendWriteMsgToController::sendWriteMsgToController(listed, layoutKey());
    // Closes the range: if the send used batches 8 and 9, it is now 8 to 9. If no batch was
    // opened, the end stays 7, below the start.
    s_layoutLastBatch = results->lastBatch();
    // Nothing went out (every device virtual): no answer will come.
    if (s_layoutLastBatch < s_layoutFirstBatch && m_layoutWait) {
        disconnect(m_layoutWait);
        m_layoutWait = {};
    }
}

void DeviceItemManager::outputSplitModeChangedNoSend(int mode)
{
    // The canvas beside the one that writes: it hears the same answers.
    holdLayouts(listedDevices());
    applyLayout(mode);
    awaitLayout();
}

void DeviceItemManager::holdLayoutUntilAnswered()
{
    // Holds and listens without drawing anything: what stands on the canvas now is what a refusal
    // brings back.
    holdLayouts(listedDevices());
    awaitLayout();
}

void DeviceItemManager::holdLayoutsAsDrawn()
{
    // Holds without starting a wait of its own; layoutNotTaken can then put the held layouts back.
    holdLayouts(listedDevices());
}

void DeviceItemManager::applyLayout(int mode)
{
    // Remembered because drawTakenLayout may have to draw this layout once more after it was put
    // back.
    m_layoutMode = mode;
    QList<DeviceBaseInfo> group = listedDevices();
    for (DeviceBaseInfo &device : group)
        splittingOutput(device, mode);
}

// Takes the layout from the drawn items, not from the records, so a canvas can still hold its old
// screens after the other canvas has overwritten the record. Earlier held layouts and answers are
// dropped. A device without an item is not held, and layoutAnswered does not wait for it.
void DeviceItemManager::holdLayouts(const QList<DeviceBaseInfo> &devices)
{
    m_heldLayouts.clear();
    m_layoutPutBack.clear();
    m_layoutAnswered.clear();
    m_layoutRefused.clear();
    for (const DeviceBaseInfo &device : devices) {
        auto *item = dynamic_cast<Programming::IDeviceItem *>(getDeviceItemByDeviceBase(device));
        if (!item)
            continue;
        HeldLayout held;
        held.rows = qMax(1, item->getSplitOutputType() >> 16);
        held.columns = qMax(1, item->getSplitOutputType() & 0xffff);
        // Sorted by output number: values() then lists the outputs from 1 upwards, whatever order
        // the children come in.
        QMap<int, OutputInfo> byNumber;
        for (QGraphicsItem *child : static_cast<QGraphicsItem *>(item)->childItems()) {
            auto *output = child->type() == kOutputKind ? static_cast<Programming::IGraphicsItem *>(child) : nullptr;
            auto *model = output ? dynamic_cast<OutputModel *>(output->getModel()) : nullptr;
            if (model)
                byNumber.insert(output->getItemId(), model->getOutputInfo());
        }
        held.outputs = byNumber.values();
        m_heldLayouts.insert(device, held);
    }
}

void DeviceItemManager::awaitLayout()
{
    // A wait left from an earlier layout is ended first, or each answer would be handled twice.
    if (m_layoutWait)
        disconnect(m_layoutWait);
    m_layoutWait = connect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed,
                           this, &DeviceItemManager::layoutAnswered);
}

// Sorts the incoming results by device: a failed one gets its old layout back, and one that was
// put back earlier but now succeeds gets the new layout drawn. Results of other data types,
// operations or batches are passed over. The wait lasts until every held device has answered: with
// A and B held, an answer from A in batch 8 leaves it open, and B's in batch 9 ends it.
void DeviceItemManager::layoutAnswered(bool ok, const QList<StateModel::st_ResultData> &results)
{
    QList<StateModel::st_ResultData> answers;
    for (const StateModel::st_ResultData &entry : results)
        if (entry.operationType == 1 && entry.dataType == CommonType::SYSMDL_DATA_SCREEN
            && entry.answersSend(s_layoutFirstBatch, s_layoutLastBatch))
            answers << entry;
    if (answers.isEmpty())
        return;
    // Members on controllers of their own answer in batches of their own: each is heard.
    const QList<DeviceBaseInfo> failed = StateModel::BatchVerdict::of(ok, answers).failed;
    for (const StateModel::st_ResultData &entry : qAsConst(answers)) {
        if (!m_layoutAnswered.contains(entry.device))
            m_layoutAnswered << entry.device;
        // The latest answer decides: an earlier refusal is cleared before this result is judged.
        m_layoutRefused.removeAll(entry.device);
        if (failed.contains(entry.device)) {
            m_layoutRefused << entry.device;
            putBackLayout(entry.device);
        } else if (m_layoutPutBack.contains(entry.device)) {
            drawTakenLayout(entry.device);
        }
    }
    bool all = true;
    for (const DeviceBaseInfo &device : m_heldLayouts.keys())
        all = all && m_layoutAnswered.contains(device);
    if (all) {
        disconnect(m_layoutWait);
        m_layoutWait = {};
    }
}

// Puts the layouts back but marks no device as answered and leaves the wait connected, so a late
// success can still reach drawTakenLayout.
void DeviceItemManager::layoutNotTaken(const QList<DeviceBaseInfo> &devices)
{
    for (const DeviceBaseInfo &device : devices)
        putBackLayout(device);
}

QList<DeviceBaseInfo> DeviceItemManager::layoutUnanswered(const QList<DeviceBaseInfo> &devices) const
{
    QList<DeviceBaseInfo> unanswered;
    for (const DeviceBaseInfo &device : devices)
        if (!m_layoutAnswered.contains(device))
            unanswered << device;
    return unanswered;
}

// Silence counts as not taken here. If A accepted, B refused and C has not answered, this gives B
// and C, while layoutUnanswered gives C alone.
QList<DeviceBaseInfo> DeviceItemManager::layoutNotTakenOf(const QList<DeviceBaseInfo> &devices) const
{
    QList<DeviceBaseInfo> notTaken;
    for (const DeviceBaseInfo &device : devices)
        if (!m_layoutAnswered.contains(device) || m_layoutRefused.contains(device))
            notTaken << device;
    return notTaken;
}

// Restores the held rows, columns and outputs in the records, then redraws the item from them.
// Without a held layout or control data nothing happens, and the device is not marked as put back.
// The device comes by value because the item lookup below needs one it can bind to a non-const
// reference.
void DeviceItemManager::putBackLayout(DeviceBaseInfo device)
{
    // A device that did not take the layout shows its screens as it still holds them.
    const auto held = m_heldLayouts.constFind(device);
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (held == m_heldLayouts.cend() || !control)
        return;
    if (!m_layoutPutBack.contains(device))
        m_layoutPutBack << device;
    // The program canvas puts back the program's screens only: the preview canvas,
    // which wrote the layout, answered first and put back its own.
    const bool programCanvas = getScene() && getScene()->getCurMode() == 2;
    for (bool program : {false, true}) {
        if (programCanvas && !program)
            continue;
        // Read first and then changed in part, so that what else the mosaic holds, such as its
        // resolution, stays as it is.
        OutputMosaicInfo mosaic;
        program ? control->getOutputMosaicInfoPGM(mosaic) : control->getOutputMosaicInfo(mosaic);
        mosaic.setRow(held->rows);
        mosaic.setColumn(held->columns);
        mosaic.setScreenCount(held->outputs.size());
        QList<OutputInfo> outputs = held->outputs;
        mosaic.setOutputInfoList(outputs);
        program ? control->setOutputMosaicInfoPGM(mosaic) : control->setOutputMosaicInfo(mosaic);
    }
    if (Programming::IGraphicsItem *item = getDeviceItemByDeviceBase(device)) {
        // Cleared by hand, because loading only adds outputs and would draw the held ones on top
        // of the refused ones.
        static_cast<Programming::IDeviceItem *>(item)->clearOutputItem();
        loadOneDeviceOuput(item, device);
        // The frame of the screens it holds, not of the layout it refused.
        QList<OutputInfo> outputs = held->outputs;
        refreshDeviceSize(item, outputs);
    }
}

void DeviceItemManager::drawTakenLayout(DeviceBaseInfo device)
{
    // Its answer came after it was drawn back: it holds the layout. The preview canvas,
    // which hears first, draws it and records it; the program canvas draws it from there.
    m_layoutPutBack.removeAll(device);
    // Off the program canvas the split is simply made again from the remembered mode, which also
    // records it in the preview mosaic that the program branch below reads.
    if (!getScene() || getScene()->getCurMode() != 2) {
        splittingOutput(device, m_layoutMode);
        return;
    }
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    Programming::IGraphicsItem *item = getDeviceItemByDeviceBase(device);
    if (!control || !item)
        return;
    OutputMosaicInfo mosaic;
    control->getOutputMosaicInfo(mosaic);
    // Must come before the loading: on this canvas loadOneDeviceOuput draws from the program
    // mosaic.
    control->setOutputMosaicInfoPGM(mosaic);
    static_cast<Programming::IDeviceItem *>(item)->clearOutputItem();
    loadOneDeviceOuput(item, device);
    QList<OutputInfo> outputs;
    mosaic.getOutputInfoList(outputs);
    refreshDeviceSize(item, outputs);
}

QList<DeviceBaseInfo> DeviceItemManager::listedDevices() const
{
    // A device that dropped out keeps its lost state and the record it last held, one not
    // read its stand-in records: the layout is neither drawn on it nor written to it.
    QList<DeviceBaseInfo> listed;
    for (const DeviceBaseInfo &device : getCurrentDeviceBaseList()) {
        // The online state is taken from the device book's entry, not from the selection's copy of
        // the device.
        DeviceBaseInfo registered = device;
        StateModel::DeviceBookModel::getInstance()->getDeviceBaseInfo(registered);
        const StateModel::DeviceControlData *control =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        // A virtual device counts even when offline. A device without control data is not ruled
        // out here; only a record marked as failed to read is.
        if ((registered.getIsVirtualDevice() || registered.getIsOnlineState()) && !(control && control->getReadFailed()))
            listed << device;
    }
    return listed;
}

// The item of a lost device stays on the canvas in its lost state, without outputs. Its records
// are not touched, and devices outside the current selection are ignored.
void DeviceItemManager::deviceConnectStatusChanged(QList<DeviceBaseInfo> &offline)
{
    const QList<DeviceBaseInfo> group = getCurrentDeviceBaseList();
    for (DeviceBaseInfo &device : offline) {
        if (!group.contains(device))
            continue;
        auto *item = dynamic_cast<Programming::IDeviceItem *>(getDeviceItemByDeviceBase(device));
        if (!item)
            continue;
        qDebug() << "DEVICE_STATUS_LOSE:" << offline.size() << group.size();
        qDebug() << device.getCommPortName() << device.getDeviceName() << device.getConnectID()
                 << device.getIsOnlineState();
        item->clearOutputItem();
        item->setOnlineStatus(false);
        item->setDeviceStatus(Programming::IDeviceItem::StatusLost);
    }
}

// Copies the preview mosaic of each selected device over its program mosaic. Nothing is sent and
// nothing redrawn here.
void DeviceItemManager::takeOutputData()
{
    for (const DeviceBaseInfo &device : getCurrentDeviceBaseList()) {
        StateModel::DeviceControlData *control =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!control)
            continue;
        OutputMosaicInfo mosaic;
        control->getOutputMosaicInfo(mosaic);
        control->setOutputMosaicInfoPGM(mosaic);
    }
}

void DeviceItemManager::slot_deviceRectChanged(Programming::IGraphicsItem *item)
{
    DeviceModel *model = deviceModelOf(item);
    if (!model)
        return;
    // The model still has the place from before the move and the item already the new one, so the
    // two together give the shift.
    const QPoint before = rounded(model->getPos());
    const QPoint after = rounded(item->scenePos());
    qDebug() << "device moved" << before << after;
    // A change of size alone arrives by the same signal and stops here, without a write to the
    // device.
    if (before == after)
        return;
    // Updated before the control data is looked at, so the model follows the item even where
    // nothing may be recorded.
    model->setPos(after);
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(model->getDeviceBaseInfo());
    // A device not read holds stand-in records: moving its item is no place of it to write.
    if (!control || control->getReadFailed())
        return;
    OutputMosaicInfo mosaic;
    control->getOutputMosaicInfo(mosaic);
    QList<OutputInfo> outputs;
    mosaic.getOutputInfoList(outputs);
    // A device moved from (0,0) to (1920,0) has a shift of (1920,0), and its output at (1920,0)
    // goes to (3840,0). The outputs keep their places relative to each other.
    const QPoint shift = after - before;
    for (OutputInfo &output : outputs)
        output.setLocation(output.getLocation() + shift);
    mosaic.setOutputInfoList(outputs);
    // Both mosaics get the shifted outputs, so preview and program agree on where the device
    // stands.
    control->setOutputMosaicInfo(mosaic);
    control->setOutputMosaicInfoPGM(mosaic);
    SendWriteMsgToController::sendWriteMsgToController(model->getDeviceBaseInfo(), layoutKey());
}

// Rebuilds the items with one output of 1920 x 1080 each, whatever layout the records hold, and
// writes none of it back into them. The first device's mosaic serves only to name the outputs.
void DeviceItemManager::initDeviceData()
{
    clearDeviceItem();
    QList<DeviceBaseInfo> group = getCurrentDeviceBaseList();
    if (group.isEmpty())
        return;
    StateModel::DeviceControlData *first =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(group.first());
    if (!first)
        return;
    OutputMosaicInfo firstMosaic;
    first->getOutputMosaicInfo(firstMosaic);
    for (int i = 0; i < group.size(); ++i) {
        Programming::IGraphicsItem *item = loadOneDeviceData(group[i], i);
        if (!item)
            continue;
        auto *deviceItem = static_cast<Programming::IDeviceItem *>(item);
        deviceItem->clearOutputItem();
        // One row and one column. This has to precede the resize, which multiplies the given
        // screen size by the split type.
        deviceItem->setSplitOutputType(0x00010001);
        refreshDeviceSize(item, QSize(1920, 1080));
        OutputItem *output = addOuputItem(item);
        output->setItemId(1);
        output->setPos(0, 0);
        output->setText(outputName(group[i], firstMosaic, 0));
        output->disableItem(false);
        OutputInfo info(QPoint(0, 0), QSize(1920, 1080), StateModel::InputInfo());
        auto *model = new OutputModel(info);
        StateModel::OutputPropertyData property;
        model->setOutputPropertyData(property);
        output->setModel(model);
    }
}

void DeviceItemManager::refreshDevice()
{
    clearDeviceItem();
    takeDeviceItem();
}

// Hides the items that are there but does not delete them; refreshDevice clears them before
// calling this. If the device book has no first device to give, a single item is drawn instead.
void DeviceItemManager::takeDeviceItem()
{
    hideItemByType(kOutputKind);
    hideItemByType(kDeviceKind);
    DeviceBaseInfo any;
    if (StateModel::DeviceBookModel::getInstance()->getFristDeviceBaseInfo(any) == -1) {
        splittingDevice(0x00010001);
        splittingOutput(0x00010001);
        return;
    }
    QList<DeviceBaseInfo> group = getCurrentDeviceBaseList();
    for (int i = 0; i < group.size(); ++i)
        loadOneDeviceOuput(loadOneDeviceData(group[i], i), group[i]);
}

void DeviceItemManager::refreshAddDeviceData(QList<DeviceBaseInfo> &added)
{
    // Counting goes on from the items present: with two on the canvas the added devices get the
    // indexes 2 and 3. It is read once, as each load adds an item.
    int n = int(getItemListByType(kDeviceKind).size());
    for (DeviceBaseInfo &device : added)
        loadOneDeviceOuput(loadOneDeviceData(device, n++), device);
}

void DeviceItemManager::refreshDelDeviceData(QList<DeviceBaseInfo> &removed)
{
    const ItemList items = getItemListByType(kDeviceKind);
    for (Programming::IGraphicsItem *item : items) {
        DeviceModel *model = deviceModelOf(item);
        if (!model || !removed.contains(model->getDeviceBaseInfo()))
            continue;
        item->setPos(0, 0);
        static_cast<Programming::IDeviceItem *>(item)->clearOutputItem();
        deleteDeviceItem(item);
    }
}

void DeviceItemManager::slot_changedDevice(QList<DeviceBaseInfo> &devices)
{
    for (DeviceBaseInfo &device : devices)
        loadOneDeviceOuput(loadOneDeviceData(device, 0), device);
}

// Makes the item and model of one device and places it in one of two ways. Usually it goes where
// its records say. When a group of two or more has just been combined, it gets the cell for its
// index, and the resulting shift is recorded and sent to the device.
Programming::IGraphicsItem *DeviceItemManager::loadOneDeviceData(DeviceBaseInfo &device, int index)
{
    auto *book = StateModel::DeviceBookModel::getInstance();
    const StateModel::DEVICE_COMBINE_FLAG flag = book->getIsFirstCombine();
    const QList<DeviceBaseInfo> group = getCurrentDeviceBaseList();
    qDebug() << "loadOneDeviceData" << index;
    DeviceItem *item = addDeviceItem();
    auto *model = new DeviceModel(device);
    item->setModel(model);
    const QRectF r = StateModel::DeviceControlDataModel::getInstance()->getDeviceRect(device);
    model->setPos(r.topLeft());
    model->setHeigth(r.height());
    model->setWidth(r.width());
    item->setText(QStringLiteral("%1-%2").arg(device.getDeviceName()).arg(device.getDevIndex() + 1));
    item->setItemId(device.getDevModelID());
    item->setOnlineStatus(device.getIsOnlineState());
    if (getScene())
        getScene()->addItem(item);
    if (flag != StateModel::COMBINE_FLAG_COMBINED || group.size() < 2) {
        // A member that was not read holds no place the program knows (its records are
        // stand-ins at 0,0): it is drawn in its own cell of the group, where the members
        // before it end, not over the first.
        const StateModel::DeviceControlData *control =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        const int at = group.indexOf(device);
        if (group.size() >= 2 && at >= 0 && control && control->getReadFailed())
            addDeviceByIndex(item, at);
        else
            item->setPos(r.topLeft());
        return item;
    }
    // The first member takes the origin and the later ones a cell of the grid; a negative index
    // leaves the item where it is.
    if (index == 0)
        item->setPos(0, 0);
    else if (index > 0)
        addDeviceByIndex(item, index);
    // Brings the model level with the item, so that slot_deviceRectChanged does not later take
    // this placing for a move and shift the outputs again.
    model->setPos(item->pos());
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    // Callers have to allow for null. loadOneDeviceOuput copes, because it returns for want of the
    // same control data before it uses the item.
    if (!control)
        return nullptr;
    if (control->getReadFailed()) {
        // Its records are stand-ins: it is given its place once it is read, not theirs now.
        if (index == group.size() - 1)
            book->setIsFirstCombine(StateModel::COMBINE_FLAG_NONE);
        return item;
    }
    // A record corner at (0,0) and a cell at (1920,0) shift each output by (1920,0), keeping the
    // arrangement inside the device.
    const QPoint shift = rounded(item->pos()) - rounded(r.topLeft());
    OutputMosaicInfo mosaic;
    control->getOutputMosaicInfo(mosaic);
    QList<OutputInfo> outputs;
    mosaic.getOutputInfoList(outputs);
    for (OutputInfo &output : outputs)
        output.setLocation(output.getLocation() + shift);
    mosaic.setOutputInfoList(outputs);
    control->setOutputMosaicInfo(mosaic);
    control->setOutputMosaicInfoPGM(mosaic);
    SendWriteMsgToController::sendWriteMsgToController(device, layoutKey());
    // Only the last member ends the combining. Clearing the flag sooner would send the remaining
    // members down the other path, to the places in their old records.
    if (index == group.size() - 1)
        book->setIsFirstCombine(StateModel::COMBINE_FLAG_NONE);
    return item;
}

// Places the item in the cell for its index, or in the first free cell if another member already
// stands there.
Programming::IGraphicsItem *DeviceItemManager::addDeviceByIndex(Programming::IGraphicsItem *item, int index)
{
    const int columns = qMax(1, m_deviceSplitMode & 0xffff);
    if (index == 0) {
        item->setPos(0, 0);
        return item;
    }
    DeviceModel *model = deviceModelOf(item);
    if (!model)
        return item;
    const QList<DeviceBaseInfo> group = getCurrentDeviceBaseList();
    // Members may differ in size: a cell starts where the members before it in its row
    // end, and a row below the tallest member of the rows above, so no two overlap or
    // stand apart. With members of one size that is column x width, row x height.
    const auto sizeOf = [&](int j) {
        // The item's own size serves for itself and for indexes past the group; for the others the
        // recorded rectangle counts, unless it is empty.
        if (j < 0 || j >= group.size() || group.at(j) == model->getDeviceBaseInfo())
            return QSizeF(item->getwidth(), item->getheight());
        const QRectF r = StateModel::DeviceControlDataModel::getInstance()->getDeviceRect(group.at(j));
        return r.isEmpty() ? QSizeF(item->getwidth(), item->getheight()) : r.size();
    };
    // With 2 columns and members of 1920 x 1080, 1280 x 720 and 1920 x 1200, cell 3 is column 1 of
    // row 1: x is the width of member 2, 1920, and y the taller height of row 0, 1080.
    const auto cell = [&](int i) {
        const int row = i / columns, column = i % columns;
        double x = 0, y = 0;
        for (int j = row * columns; j < row * columns + column; ++j)
            x += sizeOf(j).width();
        for (int above = 0; above < row; ++above) {
            double tallest = 0;
            for (int j = above * columns; j < (above + 1) * columns; ++j)
                if (j < group.size())
                    tallest = qMax(tallest, sizeOf(j).height());
            y += tallest;
        }
        return QPointF(x, y);
    };
    QList<QPoint> occupied;
    for (const DeviceBaseInfo &other : group) {
        if (other == model->getDeviceBaseInfo())
            continue;
        const QPoint corner =
            rounded(StateModel::DeviceControlDataModel::getInstance()->getDeviceRect(other).topLeft());
        // The origin does not count as taken: members not read have their records at 0,0, and that
        // says nothing about where they stand.
        if (corner != QPoint(0, 0))
            occupied.append(corner);
    }
    if (!occupied.contains(rounded(cell(index)))) {
        item->setPos(cell(index));
        return item;
    }
    // The search starts at 1, since cell 0 belongs to the first member. If no cell is free the
    // item keeps its present position.
    for (int i = 1; i < group.size(); ++i)
        if (!occupied.contains(rounded(cell(i)))) {
            item->setPos(cell(i));
            break;
        }
    return item;
}

// Adds outputs to the item without removing old ones, so an item that has some must be cleared
// first. A null item draws nothing, as showNotRead and loadOuput both return on it.
void DeviceItemManager::loadOneDeviceOuput(Programming::IGraphicsItem *item, DeviceBaseInfo &device)
{
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!control)
        return;
    if (control->getReadFailed()) {
        showNotRead(item);
        return;
    }
    OutputMosaicInfo mosaic;
    if (getScene() && getScene()->getCurMode() == 2)
        control->getOutputMosaicInfoPGM(mosaic);
    else
        control->getOutputMosaicInfo(mosaic);
    loadOuput(item, mosaic);
}

void DeviceItemManager::showNotRead(Programming::IGraphicsItem *item)
{
    auto *deviceItem = dynamic_cast<DeviceItem *>(item);
    if (!deviceItem)
        return;
    // Its records are stand-ins: no screen of them is drawn as the device's.
    deviceItem->clearOutputItem();
    deviceItem->setNotRead(true);
    deviceItem->setDeviceStatus(Programming::IDeviceItem::StatusLost);
    // A device without a size would leave nothing to see, so it gets 1920 x 1080 per screen of its
    // split type.
    if (deviceItem->getwidth() <= 0 || deviceItem->getheight() <= 0)
        refreshDeviceSize(item, QSize(1920, 1080));
}

void DeviceItemManager::loadOuput(Programming::IGraphicsItem *item, OutputMosaicInfo &mosaic)
{
    DeviceModel *model = deviceModelOf(item);
    if (!model)
        return;
    const DeviceBaseInfo device = model->getDeviceBaseInfo();
    QList<OutputInfo> outputs;
    mosaic.getOutputInfoList(outputs);
    // Zero rows or columns count as one; a column count of 0 would break the k % columns below.
    // The change stays in the caller's mosaic object and is not recorded.
    if (mosaic.getRow() == 0)
        mosaic.setRow(1);
    if (mosaic.getColumn() == 0)
        mosaic.setColumn(1);
    auto *deviceItem = static_cast<Programming::IDeviceItem *>(item);
    deviceItem->setSplitOutputType((mosaic.getRow() << 16) | mosaic.getColumn());
    const int columns = mosaic.getColumn();
    int x = 0, y = 0;
    bool autoPlaced = false;
    // Outputs beyond rows x columns are not drawn, even if the record lists more.
    for (int k = 0; k < outputs.size() && k < mosaic.getRow() * columns; ++k) {
        OutputItem *output = addOuputItem(item);
        output->disableItem(true);
        auto *outputModel = new OutputModel(outputs[k]);
        outputModel->setOuputNo(k + 1);
        output->setModel(outputModel);
        if (k % columns == 0)
            x = 0;
        // An output at 0,0 counts as not placed and gets the running position. Four of 1920 x 1080
        // in 2 columns, all at 0,0, end up at (0,0), (1920,0), (0,1080) and (1920,1080): x starts
        // again with each row, and y grows by the height of the row's last output.
        if (outputs[k].getLocation() == QPoint(0, 0)) {
            outputs[k].setLocation(QPoint(x, y));
            autoPlaced = true;
        }
        if (columns == k % columns + 1)
            y += outputs[k].getSize().height();
        // Records hold canvas positions and a child needs one within its item: an output at
        // (3840,0) in a device at (1920,0) is placed at (1920,0).
        output->setPos(QPointF(outputs[k].getLocation()) - item->pos());
        output->setItemId(k + 1);
        output->setWidth(outputs[k].getSize().width());
        output->setHeight(outputs[k].getSize().height());
        output->setInvalidArea(outputs[k].getSize());
        output->setText(outputName(device, mosaic, k));
        x += outputs[k].getSize().width();
    }
    // An empty record gets a single output, which splittingOutput also records. Otherwise the
    // frame is measured again only if some output was placed here and there are at least two: a
    // lone output at 0,0 sets the flag without having moved.
    if (outputs.isEmpty())
        splittingOutput(item, 0x00010001);
    else if (autoPlaced && outputs.size() >= 2)
        refreshDeviceSize(item, outputs);
}

void DeviceItemManager::switchOutputData()
{
    // The copy comes first, so that a program canvas already draws the mosaic taken over from the
    // preview when it reloads.
    takeOutputData();
    refreshDevice();
}
