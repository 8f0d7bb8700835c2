/*
 * Holds the settings of one device and copies them, in whole or in part, between records or to and
 * from a QObject tree. The values sit in the struct d, which copies as one piece, while the
 * function version record is a separately owned heap clone. Methods that take m_lock release it
 * once their copy or search is done. The picture list setters compare the new list with the stored
 * one before replacing it and leave the differences in d.imageChanges. The geometry methods work
 * from the outputs of d.pvwMosaic.
 */
#include "devicecontroldata.h"

#include "internal/objecttree.h"

#include <cmath>

namespace StateModel {

DeviceControlData::DeviceControlData()
    : StateModelInterface(4)
{
}

DeviceControlData::DeviceControlData(const DeviceControlData &other)
    : StateModelInterface(other.getDataType())
{
    QReadLocker locker(&other.m_lock);
    d = other.d;
    if (other.m_functions)
        m_functions = new DeviceFunctionProtocolVersiondata(*other.m_functions);
}

// Copies out under other's read lock and releases it before taking its own write lock. The two
// locks are never held together, so a = b and b = a running at once cannot wait on each other.
DeviceControlData &DeviceControlData::operator=(const DeviceControlData &other)
{
    if (this == &other)
        return *this;
    Fields copy;
    DeviceFunctionProtocolVersiondata *functions = nullptr;
    {
        QReadLocker locker(&other.m_lock);
        copy = other.d;
        if (other.m_functions)
            functions = new DeviceFunctionProtocolVersiondata(*other.m_functions);
    }
    QWriteLocker locker(&m_lock);
    d = copy;
    // Pointers handed out earlier by getDeviceFunctionProtocolVersiondata() are dead from here on.
    delete m_functions;
    m_functions = functions;
    return *this;
}

DeviceControlData::~DeviceControlData()
{
    delete m_functions;
}

// A member added to Fields is copied by operator= at once but stays behind here until it gets a
// line of its own. The marks for unread picture lists travel with the lists, while readFailed and
// outputReadFailed keep the target's values.
void DeviceControlData::assignSubset(const DeviceControlData &other)
{
    if (this == &other)
        return;
    Fields source;
    {
        QReadLocker locker(&other.m_lock);
        source = other.d;
    }
    QWriteLocker locker(&m_lock);
    d.inputs = source.inputs;
    d.backup = source.backup;
    d.timeTable = source.timeTable;
    d.udisk = source.udisk;
    d.global = source.global;
    d.change = source.change;
    d.network = source.network;
    d.pvwMosaic = source.pvwMosaic;
    d.pgmMosaic = source.pgmMosaic;
    d.mvr = source.mvr;
    d.imageChanges = source.imageChanges;
    d.screenData = source.screenData;
    d.inputColors = source.inputColors;
    d.osdImages = source.osdImages;
    d.textImages = source.textImages;
    d.bkgImages = source.bkgImages;
    d.logoImages = source.logoImages;
    d.unreadImageLists = source.unreadImageLists;
    d.timing = source.timing;
    d.hdrOn = source.hdrOn;
    d.peakLight = source.peakLight;
    d.ambientLight = source.ambientLight;
    d.currentScene = source.currentScene;
    d.loadingScene = source.loadingScene;
    d.diagnostics = source.diagnostics;
}

// Generates a getter that copies the member out under the read lock and a setter that stores it
// under the write lock; both return 0. A type with a comma, such as QMap<SourceKey,
// InputPropertyData>, would be split into two macro arguments and cannot go through here.
#define STATEMODEL_LOCKED_PAIR(Getter, Setter, Type, member) \
    int DeviceControlData::Getter(Type &out) const \
    { \
        QReadLocker locker(&m_lock); \
        out = d.member; \
        return 0; \
    } \
    int DeviceControlData::Setter(Type v) \
    { \
        QWriteLocker locker(&m_lock); \
        d.member = v; \
        return 0; \
    }

STATEMODEL_LOCKED_PAIR(getInputResolution, setInputResolution, QList<InputPropertyData>, inputs)
STATEMODEL_LOCKED_PAIR(getTimeTableOfScenes, setTimeTableOfScenes, TimeTableOfScenes, timeTable)
STATEMODEL_LOCKED_PAIR(getOutputMosaicInfo, setOutputMosaicInfo, OutputMosaicInfo, pvwMosaic)
STATEMODEL_LOCKED_PAIR(getOutputMosaicInfoPGM, setOutputMosaicInfoPGM, OutputMosaicInfo, pgmMosaic)
STATEMODEL_LOCKED_PAIR(getUDiskParas, setUDiskParas, UDiskParas, udisk)
STATEMODEL_LOCKED_PAIR(getGlobalInfo, setGlobalInfo, GlobalInfo, global)
STATEMODEL_LOCKED_PAIR(getHWDataChangeInfo, setHWDataChangeInfo, HWDataChangeInfo, change)
STATEMODEL_LOCKED_PAIR(getNetParamter, setNetParamter, NetParamter, network)

int DeviceControlData::getInputResolutionMap(QMap<SourceKey, InputPropertyData> &out)
{
    QWriteLocker locker(&m_lock);
    out = d.inputMap;
    return 0;
}

// The map and the list d.inputs are stored independently: setting one does not update the other.
int DeviceControlData::setInputResolutionMap(QMap<SourceKey, InputPropertyData> map)
{
    QWriteLocker locker(&m_lock);
    d.inputMap = map;
    return 0;
}

int DeviceControlData::setInputSourceBackupInfo(InputSourceBackupInfo v)
{
    QWriteLocker locker(&m_lock);
    d.backup = v;
    return 0;
}

// Rebuilds d.imageChanges from scratch, so the result of one list must be read before another list
// is set. Additions and changes come first, in the order of newList, then removals. With old
// indexes 1 and 2, and new indexes 2 (other bytes) and 3, the result is {0,2}, {2,3}, {1,1}.
void DeviceControlData::updateImageList(QList<ImageFileData> const &newList, QList<ImageFileData> const &oldList)
{
    d.imageChanges.clear();
    for (const ImageFileData &picture : newList) {
        const ImageFileData *old = nullptr;
        for (const ImageFileData &candidate : oldList) {
            if (candidate.imageIndex() == picture.imageIndex()) {
                old = &candidate;
                break;
            }
        }
        // A picture counts as changed when its bytes or its completion width differ; a difference
        // in another field gives no entry.
        if (!old)
            d.imageChanges.append({2, picture.imageIndex()});
        else if (old->imageByteData() != picture.imageByteData()
                 || old->iCompletionImageWidth() != picture.iCompletionImageWidth())
            d.imageChanges.append({0, picture.imageIndex()});
    }
    for (const ImageFileData &old : oldList) {
        bool kept = false;
        for (const ImageFileData &picture : newList)
            kept = kept || picture.imageIndex() == old.imageIndex();
        if (!kept)
            d.imageChanges.append({1, old.imageIndex()});
    }
}

void DeviceControlData::setOsdImageList(const QList<ImageFileData> &v)
{
    // The comparison must come before the assignment. Afterwards the stored list would equal v and
    // no change would be found. The three setters below depend on the same order.
    updateImageList(v, d.osdImages);
    d.osdImages = v;
}

void DeviceControlData::setBkgImageList(const QList<ImageFileData> &v)
{
    updateImageList(v, d.bkgImages);
    d.bkgImages = v;
}

void DeviceControlData::setLogoImageList(const QList<ImageFileData> &v)
{
    updateImageList(v, d.logoImages);
    d.logoImages = v;
}

void DeviceControlData::setTextImageList(const QList<ImageFileData> &v)
{
    updateImageList(v, d.textImages);
    d.textImages = v;
}

// Looks for the picture's index and appends the picture if it is new. A known index is overwritten
// when replace is set and otherwise left alone. Nothing is recorded in d.imageChanges.
void DeviceControlData::updateCapture(QList<ImageFileData> &list, ImageFileData &picture, bool replace)
{
    for (ImageFileData &entry : list) {
        if (entry.imageIndex() == picture.imageIndex()) {
            if (replace)
                entry = picture;
            return;
        }
    }
    list.append(picture);
}

ImageFileData DeviceControlData::findImage(const QList<ImageFileData> &list, int id)
{
    for (const ImageFileData &entry : list) {
        if (entry.imageIndex() == id)
            return entry;
    }
    // An unknown id yields a default picture, not an error.
    return ImageFileData();
}

int DeviceControlData::getBkgCaptureCount() const
{
    int count = 0;
    for (const ImageFileData &entry : d.bkgImages)
        count += entry.imageType() == 4 ? 1 : 0;
    return count;
}

void DeviceControlData::setDeviceFunctionProtocolVersiondata(DeviceFunctionProtocolVersiondata v)
{
    // v is already a separate copy, so the old record can go first even if the caller passed
    // *getDeviceFunctionProtocolVersiondata().
    delete m_functions;
    m_functions = new DeviceFunctionProtocolVersiondata(v);
}

InputPropertyData DeviceControlData::getInputPropertyDataByInput(InputInfo &input) const
{
    QReadLocker locker(&m_lock);
    // Type, number and group must all match; the first such record wins, and a default record is
    // returned when there is none.
    for (const InputPropertyData &record : d.inputs) {
        const InputInfo info = record.getInputInfo();
        if (info.getInputSourceType() == input.getInputSourceType()
            && info.getInputSourceNo() == input.getInputSourceNo() && info.getGroupNo() == input.getGroupNo())
            return record;
    }
    return InputPropertyData();
}

QRectF DeviceControlData::getDeviceMaxRect() const
{
    QList<OutputInfo> outputs;
    d.pvwMosaic.getOutputInfoList(outputs);
    const int count = qMin(d.pvwMosaic.getColumn(), outputs.size());
    // Uniting with a null rectangle returns the other one, so the area starts at the first output
    // and does not stretch to (0,0). Without outputs it stays null.
    QRectF area;
    for (int i = 0; i < count; ++i)
        area = area.united(QRectF(QPointF(outputs.at(i).getLocation()), QSizeF(outputs.at(i).getSize())));
    return area;
}

double DeviceControlData::getDeviceCenterX() const
{
    const QRectF area = getDeviceMaxRect();
    return area.left() + 0.5 * area.width();
}

// Finds which outputs lie under the four corners of an item and returns their 1-based numbers.
// With two 1920x1080 outputs side by side, an item at (1000,100) sized 1500x500 gives 1, 2, 1, 2.
// A corner that hits no output adds nothing, so positions in the list do not always match corners.
QList<int> DeviceControlData::getItemContainDeviceID(QPointF topLeft, QSize size, bool flag) const
{
    const QRectF area = getDeviceMaxRect();
    const double x = topLeft.x();
    const double y = topLeft.y();
    QPointF corners[4] = {QPointF(x, y), QPointF(x + size.width(), y), QPointF(x, y + size.height()),
                          QPointF(x + size.width(), y + size.height())};
    // Corners above or below the area are pulled 10 units inside it: for an area from 0 to 1080, a
    // top of -50 becomes 10 and a bottom of 1200 becomes 1070. The x values are not limited.
    if (area.top() > y) {
        corners[0].setY(area.top() + 10);
        corners[1].setY(area.top() + 10);
    }
    if (y + size.height() > area.top() + area.height()) {
        corners[2].setY(area.top() + area.height() - 10);
        corners[3].setY(area.top() + area.height() - 10);
    }
    // Output edges are inclusive, so x = 1920 touches two neighbouring 1920-wide outputs. With
    // flag set, a left corner moves to 1921 and hits the second; without it, the second output's
    // left edge moves to 1921 below and the first one is hit.
    if (flag) {
        corners[0].rx() += 1;
        corners[2].rx() += 1;
    }
    QList<OutputInfo> outputs;
    d.pvwMosaic.getOutputInfoList(outputs);
    QList<int> result;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < outputs.size(); ++j) {
            double left = outputs.at(j).startX();
            double width = outputs.at(j).width();
            if (outputs.at(j).startX() != 0 && !flag) {
                left += 1;
                width -= 1;
            }
            const double top = outputs.at(j).startY();
            const double height = outputs.at(j).height();
            const QPointF &c = corners[i];
            if (c.x() >= left && c.x() <= left + width && c.y() >= top && c.y() <= top + height) {
                // When the earlier corners each left one entry, a size above i means this corner
                // has already hit an output, and the later output replaces it.
                if (result.size() > i)
                    result.removeAt(i);
                result.append(j + 1);
            }
        }
    }
    return result;
}

// Adds heap copies to the tree because a QObject parent deletes its children, while the members of
// d are held by value. The PGM mosaic is not written; deserialize() fills it from the other one.
void DeviceControlData::serialize(QObject *parent)
{
    setParent(parent);
    Internal::writeList(Internal::makeContainer(this, "InputList"), d.inputs);
    // Hot backup does not join the tree (its serialize writes nothing), so it must not
    // be a heap object the tree never owns.
    InputSourceBackupInfo(d.backup).serialize(this);
    (new TimeTableOfScenes(d.timeTable))->serialize(this);
    (new OutputMosaicInfo(d.pvwMosaic))->serialize(this);
    (new UDiskParas(d.udisk))->serialize(this);
    (new GlobalInfo(d.global))->serialize(this);
    (new NetParamter(d.network))->serialize(this);
    (new InputPropertyData(d.currentSource))->serialize(this);
    Internal::makeContainer(this, "ProgramList");
    Internal::makeContainer(this, "OsdList");
    Internal::writeList(Internal::makeContainer(this, "InputSourceImageQualityList"), d.inputColors);
}

namespace {

// The record directly under the container (Qt's lookup checks direct children
// first): a nested record of the same class, inside the input list, is not it.
template <typename T>
void readMember(QObject *source, const char *name, T &member)
{
    // A missing record, or one of another class, gives a null cast and leaves the member as it
    // was. A found record reads its own subtree and is then copied, so the tree keeps ownership.
    if (auto *record = qobject_cast<T *>(Internal::nearestDescendant(source, QString::fromLatin1(name)))) {
        record->deserialize(record);
        member = *record;
    }
}

} // namespace

// The two lists are emptied before reading, so none of their earlier entries survive, whereas a
// single record that is absent from the tree keeps its old value.
void DeviceControlData::deserialize(QObject *source)
{
    d.inputs.clear();
    Internal::readList<InputPropertyData>(Internal::firstDescendant(source, QStringLiteral("InputList")), d.inputs);
    readMember(source, "StateModel::InputSourceBackupInfo", d.backup);
    readMember(source, "StateModel::TimeTableOfScenes", d.timeTable);
    // readMember() does not report whether it found anything, so the lookup is made here too:
    // without a mosaic record, the PGM mosaic must keep its own value.
    if (qobject_cast<OutputMosaicInfo *>(
            Internal::nearestDescendant(source, QStringLiteral("StateModel::OutputMosaicInfo")))) {
        readMember(source, "StateModel::OutputMosaicInfo", d.pvwMosaic);
        d.pgmMosaic = d.pvwMosaic;
    }
    readMember(source, "StateModel::UDiskParas", d.udisk);
    readMember(source, "StateModel::GlobalInfo", d.global);
    readMember(source, "StateModel::NetParamter", d.network);
    readMember(source, "StateModel::InputPropertyData", d.currentSource);
    d.inputColors.clear();
    Internal::readList<InputSourceImageQuality>(
        Internal::firstDescendant(source, QStringLiteral("InputSourceImageQualityList")), d.inputColors);
}

} // namespace StateModel
