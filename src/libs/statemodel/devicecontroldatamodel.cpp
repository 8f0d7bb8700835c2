/*
 * Keeps one control data record per device in a map and the list of combined sources beside it.
 * Methods that reset the map also reset the DeviceBookModel registry, so that both name the same
 * devices. Queries go through findDeviceControlData(), which returns a pointer into the map, and
 * fall back to a default value when the device is unknown. Where a method takes m_lock and emits a
 * signal, the lock is released first, so a directly connected slot can take it again.
 */
#include "devicecontroldatamodel.h"

#include "devicebookmodel.h"

#include <QDebug>

#include <cmath>

namespace StateModel {

DeviceControlDataModel *DeviceControlDataModel::m_ControlDataModel = nullptr;

DeviceControlDataModel *DeviceControlDataModel::getInstance()
{
    if (!m_ControlDataModel)
        m_ControlDataModel = new DeviceControlDataModel;
    return m_ControlDataModel;
}

// The first getInstance() call therefore also resets the registry; devices must be registered
// after it, not before.
DeviceControlDataModel::DeviceControlDataModel()
{
    DeviceBookModel::getInstance()->delDeviceData();
}

// Replaces every record with a default one, which invalidates pointers from
// findDeviceControlData(). The signal comes once, after the map and the registry are both filled.
void DeviceControlDataModel::init(QList<DeviceBaseInfo> const &devices)
{
    m_map.clear();
    DeviceBookModel *registry = DeviceBookModel::getInstance();
    registry->delDeviceData();
    for (const DeviceBaseInfo &device : devices) {
        m_map.insert(device, DeviceControlData());
        registry->addDeviceData(device);
    }
    emit signal_DeviceControlDataModel_Changed();
}

void DeviceControlDataModel::init(DeviceBaseInfo const &device)
{
    DeviceBookModel *registry = DeviceBookModel::getInstance();
    // QMap::insert() on an existing key replaces the value but keeps the old key object. Removing
    // the entry first makes sure the new device description is stored as the key. Unlike the list
    // version, this one emits no signal.
    m_map.remove(device);
    registry->delDeviceData(device);
    m_map.insert(device, DeviceControlData());
    registry->addDeviceData(device);
}

int DeviceControlDataModel::setDevBaseAndControlData(QMap<DeviceBaseInfo, DeviceControlData> map)
{
    {
        QWriteLocker locker(&m_lock);
        DeviceBookModel *registry = DeviceBookModel::getInstance();
        m_map.clear();
        registry->delDeviceData();
        // Takes the records over whole, including the members that assignSubset() leaves out.
        m_map = map;
        registry->addDeviceData(m_map.keys());
    }
    emit signal_DeviceControlDataModel_Changed();
    return 0;
}

void DeviceControlDataModel::addDevBaseAndControlData(DeviceBaseInfo device, DeviceControlData data)
{
    {
        QWriteLocker locker(&m_lock);
        m_map.remove(device);
        // The record starts from defaults and receives just the subset, so the other members do
        // not carry over: a low grey value of 7 in data is stored as 0, and the function versions
        // stay null.
        m_map.insert(device, DeviceControlData()).value().assignSubset(data);
        DeviceBookModel::getInstance()->addDeviceData(device);
    }
    emit signal_DeviceControlDataModel_Changed();
}

// Members outside the subset keep the values already stored for this device. An unknown device is
// ignored, and no signal is emitted.
void DeviceControlDataModel::updateDeviceControlData(DeviceBaseInfo const &device, DeviceControlData const &data)
{
    auto it = m_map.find(device);
    if (it != m_map.end())
        it.value().assignSubset(data);
}

// The signal is emitted even if the device had no record. A pointer obtained earlier for this
// device must not be used afterwards.
void DeviceControlDataModel::deleteDevBaseAndControlData(DeviceBaseInfo device)
{
    {
        QWriteLocker locker(&m_lock);
        m_map.remove(device);
    }
    emit signal_DeviceControlDataModel_Changed();
}

// Emits no signal, so views are not told; the combined sources and the firmware map stay.
void DeviceControlDataModel::clearDeviceControlData()
{
    m_map.clear();
    DeviceBookModel::getInstance()->delDeviceData();
}

// Returns the stored record itself, so changes made through the pointer take effect in the model.
// Use it at once and do not keep it: removing the entry or resetting the map destroys the record.
// The result is null for an unknown device.
DeviceControlData *DeviceControlDataModel::findDeviceControlData(DeviceBaseInfo const &device)
{
    auto it = m_map.find(device);
    return it == m_map.end() ? nullptr : &it.value();
}

InputPropertyData DeviceControlDataModel::InputPropertyDataByInput(DeviceBaseInfo &device, InputInfo &input)
{
    DeviceControlData *data = findDeviceControlData(device);
    return data ? data->getInputPropertyDataByInput(input) : InputPropertyData();
}

CommonType::em_DEVICEMODEL DeviceControlDataModel::getDeviceSplitMode(DeviceBaseInfo const &device)
{
    DeviceControlData *data = findDeviceControlData(device);
    return data ? data->getDeviceSplitMode() : CommonType::DEVICEMODEL_NORMAL;
}

// The first selected device stands for the whole selection.
CommonType::em_DEVICEMODEL DeviceControlDataModel::getDeviceSplitMode()
{
    const QList<DeviceBaseInfo> members = DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().values();
    if (members.isEmpty())
        return CommonType::DEVICEMODEL_NORMAL;
    return getDeviceSplitMode(members.first());
}

// Returns the work mode from the global record, not the value getDeviceSplitMode() gives. An empty
// selection or a device without a record yields 0.
int DeviceControlDataModel::getCurrentSpiltMode()
{
    const QList<DeviceBaseInfo> members = DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().values();
    if (members.isEmpty())
        return 0;
    DeviceControlData *data = findDeviceControlData(members.first());
    if (!data)
        return 0;
    GlobalInfo global;
    data->getGlobalInfo(global);
    return global.getWorkMode();
}

bool DeviceControlDataModel::hasDeviceChanged()
{
    // Iterating over a const view keeps a shared map from detaching, which would deep-copy every
    // record.
    for (const DeviceControlData &data : qAsConst(m_map)) {
        HWDataChangeInfo change;
        data.getHWDataChangeInfo(change);
        if (change.hasDeviceDataChanged())
            return true;
    }
    return false;
}

// Returns the changed devices in the order given. A device without a record is left out, just like
// an unchanged one.
QList<DeviceBaseInfo> DeviceControlDataModel::hasDeviceChanged(QList<DeviceBaseInfo> &devices)
{
    QList<DeviceBaseInfo> changed;
    for (const DeviceBaseInfo &device : devices) {
        DeviceControlData *data = findDeviceControlData(device);
        if (!data)
            continue;
        HWDataChangeInfo change;
        data->getHWDataChangeInfo(change);
        if (change.hasDeviceDataChanged())
            changed.append(device);
    }
    return changed;
}

void DeviceControlDataModel::clearDeviceChangedFlags(QList<DeviceBaseInfo> &devices)
{
    for (const DeviceBaseInfo &device : devices) {
        if (DeviceControlData *data = findDeviceControlData(device))
            data->setHWDataChangeInfo(HWDataChangeInfo());
    }
}

// Uses the clear calls, not the list setters, so no removals are recorded as changes. The text
// picture list is left as it is.
void DeviceControlDataModel::clearImageListData()
{
    for (DeviceControlData &data : m_map) {
        data.clearBkgCaptureImage();
        data.clearOsdCaptureImage();
        data.clearLogoCaptureImage();
        data.clearChangedImageList();
    }
}

QRectF DeviceControlDataModel::calcDeviceRectfInfoByOutput(QList<OutputInfo> &outputs)
{
    if (outputs.isEmpty())
        return QRectF(0, 0, 0, 0);
    // Starting from the first output, not from 0, keeps the origin out of the box. Outputs of
    // 1920x1080 at (100,50) and (2020,50) give left 100, top 50, right 3940 and bottom 1130, so
    // the result is (100,50) with size 3840x1080.
    int left = outputs.first().startX();
    int top = outputs.first().startY();
    int right = left + outputs.first().width();
    int bottom = top + outputs.first().height();
    for (const OutputInfo &output : outputs) {
        left = qMin(left, output.startX());
        top = qMin(top, output.startY());
        right = qMax(right, output.startX() + output.width());
        bottom = qMax(bottom, output.startY() + output.height());
    }
    return QRectF(left, top, right - left, bottom - top);
}

// Takes in all outputs, while DeviceControlData::getDeviceMaxRect() unites no more than the first
// getColumn() of them. An unknown device and one without outputs both give a zero rectangle.
QRectF DeviceControlDataModel::getDeviceRect(DeviceBaseInfo const &device)
{
    DeviceControlData *data = findDeviceControlData(device);
    if (!data)
        return QRectF(0, 0, 0, 0);
    OutputMosaicInfo mosaic;
    data->getOutputMosaicInfo(mosaic);
    QList<OutputInfo> outputs;
    mosaic.getOutputInfoList(outputs);
    return calcDeviceRectfInfoByOutput(outputs);
}

// Adds up the widths of the first row and the heights of the first column, ignoring where the
// outputs are placed. Two rows of three 1920x1080 outputs give 5760x2160, using indexes 0 to 2 for
// the width and 0 and 3 for the height.
QRectF DeviceControlDataModel::getDeviceRectByRowandColumn(DeviceBaseInfo const &device)
{
    DeviceControlData *data = findDeviceControlData(device);
    if (!data)
        return QRectF(0, 0, 0, 0);
    OutputMosaicInfo mosaic;
    data->getOutputMosaicInfo(mosaic);
    QList<OutputInfo> outputs;
    mosaic.getOutputInfoList(outputs);
    const int rows = mosaic.getRow();
    const int columns = mosaic.getColumn();
    // If the list does not fit the stated screen count, rows and columns cannot be trusted to
    // index it, and a fixed size is returned.
    if (outputs.size() != mosaic.getScreenCount())
        return QRectF(0, 0, 1920, 1080);
    double width = 0;
    double height = 0;
    for (int c = 0; c < columns && c < outputs.size(); ++c)
        width += outputs.at(c).width();
    for (int r = 0; r < rows; ++r) {
        const int index = r * columns;
        // The bounds are tested again because the check above compares with getScreenCount(), not
        // with rows * columns.
        if (index >= 0 && index < outputs.size())
            height += outputs.at(index).height();
    }
    return QRectF(0, 0, width, height);
}

// Moves each layout so that its bounding box starts at (0,0), keeping the distances between
// outputs. With a box at (100,50), outputs at (100,50) and (2020,50) move to (0,0) and (1920,0).
void DeviceControlDataModel::resetOutputInfo(QList<DeviceBaseInfo> &devices)
{
    for (const DeviceBaseInfo &device : devices) {
        DeviceControlData *data = findDeviceControlData(device);
        if (!data)
            continue;
        OutputMosaicInfo mosaic;
        data->getOutputMosaicInfo(mosaic);
        QList<OutputInfo> outputs;
        mosaic.getOutputInfoList(outputs);
        const QRectF box = calcDeviceRectfInfoByOutput(outputs);
        const int dx = int(std::round(box.left()));
        const int dy = int(std::round(box.top()));
        // A layout already at the origin is skipped entirely, so its PGM mosaic is not overwritten
        // either.
        if (dx == 0 && dy == 0)
            continue;
        for (OutputInfo &output : outputs)
            output.setLocation(output.getLocation() - QPoint(dx, dy));
        // outputs and mosaic are copies, so the shifted list must go back into the mosaic and the
        // mosaic back into the record. Both stored mosaics end up equal.
        mosaic.setOutputInfoList(outputs);
        data->setOutputMosaicInfo(mosaic);
        data->setOutputMosaicInfoPGM(mosaic);
    }
}

void DeviceControlDataModel::setScreenData(QMap<QStringList, QList<QList<QPolygonF>>> const &map)
{
    // Matched on model id, comm port name and connect id: a device's key also holds its
    // link-port description and protocol version, which the screen data does not name.
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry) {
        const QStringList &key = entry.key();
        // Part 0 is compared with the port name, part 1 with the model id and part 2 with the
        // connect id. A fourth part must exist but is not compared. Text that is not a number
        // converts to 0.
        if (key.size() < 4)
            continue;
        // The search does not stop at the first hit: several devices can share these three values,
        // and each gets the data.
        for (auto it = m_map.begin(); it != m_map.end(); ++it) {
            const DeviceBaseInfo &device = it.key();
            if (device.getCommPortName() == key.at(0) && device.getDevModelID() == key.at(1).toInt()
                && int(device.getConnectID()) == key.at(2).toInt())
                it.value().setScreenData(entry.value());
        }
    }
    emit signal_screenDataChanged();
}

// Unlike setScreenData(), this emits no signal.
void DeviceControlDataModel::setOneDevScreenData(DeviceBaseInfo const &device, QList<QList<QPolygonF>> const &data)
{
    if (DeviceControlData *control = findDeviceControlData(device))
        control->setScreenData(data);
}

int DeviceControlDataModel::setCombineSourceData(QList<CombineSourceData> list)
{
    {
        QWriteLocker locker(&m_lock);
        m_combined = list;
    }
    emit signal_CombineSourceDataModel_Changed();
    return 0;
}

void DeviceControlDataModel::addCombineSourceData(CombineSourceData data)
{
    {
        QWriteLocker locker(&m_lock);
        m_combined.append(data);
    }
    emit signal_CombineSourceDataModel_Changed();
}

// Returns 0 on success and -1 for an index out of range; the signal is emitted in both cases. The
// read lock must end before the write lock is requested, because a QReadWriteLock cannot be
// upgraded and the thread would block itself.
int DeviceControlDataModel::deleteCombineSourceData(int index)
{
    int count = 0;
    {
        QReadLocker locker(&m_lock);
        count = m_combined.size();
    }
    int result = -1;
    if (index >= 0 && index < count) {
        QWriteLocker locker(&m_lock);
        m_combined.removeAt(index);
        result = 0;
    }
    emit signal_CombineSourceDataModel_Changed();
    return result;
}

// The pointer refers to an element inside the list and is valid only until the list changes.
CombineSourceData *DeviceControlDataModel::getItemCombineSourceData(int index)
{
    int count = 0;
    {
        QReadLocker locker(&m_lock);
        count = m_combined.size();
    }
    return index >= 0 && index < count ? &m_combined[index] : nullptr;
}

int DeviceControlDataModel::getCombineSourceDataCount()
{
    QWriteLocker locker(&m_lock);
    return m_combined.size();
}

// The first source with this group number wins; an empty string means there was none.
QString DeviceControlDataModel::getCombineSourceName(int groupNo)
{
    for (CombineSourceData &combined : m_combined) {
        if (combined.getSignalGroupNo() == groupNo)
            return combined.getInputName();
    }
    return QString();
}

// Consults the first combined source only, whatever the others hold.
InputInfo *DeviceControlDataModel::getSourceTypeFormCombineSrcData(DeviceBaseInfo device)
{
    if (m_combined.isEmpty())
        return nullptr;
    return m_combined.first().getItemCombineSignalData(device);
}

QList<DeviceBaseInfo> DeviceControlDataModel::getSigCurSelDevice()
{
    return DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().values();
}

// Scans the keys and compares four fields instead of using a map lookup, so an entry whose
// protocol version differs still matches. Returns -1 if nothing fits.
int DeviceControlDataModel::getDeviceBoardType(DeviceBaseInfo const &device) const
{
    for (auto it = m_firmware.cbegin(); it != m_firmware.cend(); ++it) {
        const DeviceBaseInfo &key = it.key();
        if (key.getDevModelID() == device.getDevModelID() && key.getCommPortName() == device.getCommPortName()
            && key.getConnectID() == device.getConnectID()
            && key.getLinkPortDescName() == device.getLinkPortDescName())
            return it.value().getDeviceBoardType();
    }
    return -1;
}

// Only logs the model ids; null entries are skipped, and the pointers are neither kept nor
// deleted.
void DeviceControlDataModel::slot_getAllDeviceList(QList<DeviceBaseInfo *> DeviceList)
{
    qDebug() << "Read Compelete------";
    for (DeviceBaseInfo *device : DeviceList) {
        if (device)
            qDebug() << device->getDevModelID();
    }
}

void DeviceControlDataModel::slot_getChangedDeviceList(QList<DeviceBaseInfo *> DeviveList)
{
    qDebug() << "[ Change ]Read Compelete-------";
    for (DeviceBaseInfo *device : DeviveList) {
        if (device)
            qDebug() << device->getDevModelID();
    }
}

} // namespace StateModel
