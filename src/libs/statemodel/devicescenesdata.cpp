/*
 * Holds and edits the content of one scene: its windows with their crops, picture quality and
 * clones, its OSD entries, layers and input settings. Everything lives in the single value d, so
 * copying, assigning and comparing scenes work on that one member. Most lists are searched by
 * window number, and a window is normally closed by its switch while its entry stays in the list.
 * Scenes reach each other through assignScene, which takes over nearly everything, or
 * copyPresetData, which goes list by list. serialize and deserialize carry a smaller part of the
 * scene through a tree of QObjects.
 */
#include "devicescenesdata.h"

#include "devicebookmodel.h"
#include "internal/objecttree.h"

namespace StateModel {

namespace {

// Replaces the element with the same key, or inserts before the first larger key, or
// appends.
template <typename T, typename Key>
void orderedInsert(QList<T> &list, const T &value, Key key)
{
    const int k = key(value);
    for (int i = 0; i < list.size(); ++i) {
        const int current = key(list.at(i));
        if (current == k) {
            list[i] = value;
            return;
        }
        if (current > k) {
            list.insert(i, value);
            return;
        }
    }
    list.append(value);
}

// The pointer leads into the list and is valid only until the list is changed or reassigned.
// Iterating the non-const list detaches it first, so a write through the pointer does not reach
// scenes that share the same data. Closed windows are found too.
StitchingWindow *windowNumbered(QList<StitchingWindow> &windows, int n)
{
    for (StitchingWindow &window : windows) {
        if (window.getWindowNum() == n)
            return &window;
    }
    return nullptr;
}

} // namespace

DeviceScenesData::DeviceScenesData()
    : StateModelInterface(7)
{
}

// A QObject cannot be copied, so the base is built anew from the other scene's type number and
// only d is carried over. The lock belongs to each object and is not copied.
DeviceScenesData::DeviceScenesData(const DeviceScenesData &other)
    : StateModelInterface(other.getDataType())
    , d(other.d)
{
}

DeviceScenesData &DeviceScenesData::operator=(const DeviceScenesData &other)
{
    if (this != &other)
        d = other.d;
    return *this;
}

// Unlike operator=, this keeps three things of the target: its text layers, its source count and
// the number of the window last edited. They are saved first because the assignment of d
// overwrites them all.
void DeviceScenesData::assignScene(const DeviceScenesData &other)
{
    if (this == &other)
        return;
    const QList<ImageControlData> textLayers = d.textLayers;
    const int sourceCount = d.sourceCount;
    const int editedWindow = d.editedWindow;
    d = other.d;
    d.textLayers = textLayers;
    d.sourceCount = sourceCount;
    d.editedWindow = editedWindow;
}

// Each use defines a setter and getter pair that hold the lock for the one access. The setter has
// no failure path and returns 0 whatever the value.
#define STATEMODEL_SCENE_HEADER(Setter, Getter, Type, member) \
    int DeviceScenesData::Setter(Type v) \
    { \
        QWriteLocker locker(&m_lock); \
        d.member = v; \
        return 0; \
    } \
    Type DeviceScenesData::Getter() const \
    { \
        QReadLocker locker(&m_lock); \
        return d.member; \
    }

STATEMODEL_SCENE_HEADER(setScenesCondition, getScenesCondition, int, condition)
STATEMODEL_SCENE_HEADER(setScenesDataLength, getScenesDataLength, int, length)
STATEMODEL_SCENE_HEADER(setScenesPriority, getScenesPriority, int, priority)
STATEMODEL_SCENE_HEADER(setScenesNo, getScenesNo, int, number)
STATEMODEL_SCENE_HEADER(setIsAvailable, getIsAvailable, bool, available)

int DeviceScenesData::setRenameScenes(ScenesNameData name)
{
    QWriteLocker locker(&m_lock);
    d.name = name;
    return 0;
}

// The setter replaces the whole list and does not sort it. Callers that later use orderedInsert on
// the windows must therefore pass them in ascending window number. The getter overwrites whatever
// the caller's list held.
#define STATEMODEL_SCENE_LIST(Setter, Getter, Type, member) \
    int DeviceScenesData::Setter(QList<Type> list) \
    { \
        QWriteLocker locker(&m_lock); \
        d.member = list; \
        return 0; \
    } \
    int DeviceScenesData::Getter(QList<Type> &out) const \
    { \
        QReadLocker locker(&m_lock); \
        out = d.member; \
        return 0; \
    }

STATEMODEL_SCENE_LIST(setWindowsList, getWindowsList, StitchingWindow, windows)
STATEMODEL_SCENE_LIST(setWindowsQuality, getWindowsQuality, WindowImageQualityData, windowQuality)
STATEMODEL_SCENE_LIST(setInputSourceCrop, getInputSourceCrop, FrmInputSourceCrop, crops)
STATEMODEL_SCENE_LIST(setOSDInfoList, getOSDInfoList, OSD, osd)

QList<StitchingWindow> DeviceScenesData::getValidWindowsList() const
{
    QList<StitchingWindow> open;
    for (const StitchingWindow &window : d.windows) {
        if (window.getSwitch())
            open.append(window);
    }
    return open;
}

void DeviceScenesData::addStitchWindowInfo(StitchingWindow &window)
{
    // Called before the lock is taken because removeStitchWindow takes the same write lock;
    // nested, the two would block each other unless the lock is recursive. The entry it closes is
    // then replaced by the new window, whose own switch decides whether it is open.
    removeStitchWindow(window);
    QWriteLocker locker(&m_lock);
    orderedInsert(d.windows, window, [](const StitchingWindow &w) { return w.getWindowNum(); });
}

// Only the switch goes off. The entry keeps its place and settings, so getWindowDataInfo still
// finds the number while getValidWindowsList leaves it out. An unknown number changes nothing.
void DeviceScenesData::removeStitchWindow(StitchingWindow &window)
{
    QWriteLocker locker(&m_lock);
    if (StitchingWindow *stored = windowNumbered(d.windows, window.getWindowNum()))
        stored->setSwitch(false);
}

void DeviceScenesData::clearWindowsList()
{
    QWriteLocker locker(&m_lock);
    d.windows.clear();
    // The number map refers to windows by number and would otherwise name windows that are gone.
    d.windowNumbers.clear();
}

// On false, out is left untouched, so the caller must check the result before using it. A closed
// window also counts as found.
bool DeviceScenesData::getWindowDataInfo(StitchingWindow &out, int n) const
{
    for (const StitchingWindow &window : d.windows) {
        if (window.getWindowNum() == n) {
            out = window;
            return true;
        }
    }
    return false;
}

void DeviceScenesData::updateWindowWhirlType(CommonType::EM_WINDOW_WHIRL_TYPE type, int n)
{
    QWriteLocker locker(&m_lock);
    if (StitchingWindow *window = windowNumbered(d.windows, n))
        window->setRotationEffect(type);
}

void DeviceScenesData::setWindowMaskInfo(QRect mask, bool on, int n)
{
    if (StitchingWindow *window = windowNumbered(d.windows, n)) {
        window->setMask(mask);
        window->setMaskSwitch(on);
    }
}

void DeviceScenesData::setWindowShadowInfo(StitchingWindow &s, int n)
{
    if (StitchingWindow *w = windowNumbered(d.windows, n)) {
        w->setShadowXValue(s.getShadowXValue());
        w->setShadowYValue(s.getShadowYValue());
        // The scale, not the size: a spliced window's part on one device is smaller than
        // the window, and its shadow keeps the window's proportion of it.
        w->setShadowScaleValue(s.getShadowScaleValue());
        w->setShadowOpacity(s.getShadowOpacity());
        w->setShadowColor(s.getShadowColor());
        w->setShadowBlurWidth(s.getShadowBlurWidth());
        w->setIsShowShadow(s.getIsShowShadow());
    }
}

// Takes the thresholds but not the background colour; updateWindowExInfo is the one that copies
// the three colour values as well.
void DeviceScenesData::setWindowCutInfo(StitchingWindow &s, int n)
{
    if (StitchingWindow *w = windowNumbered(d.windows, n)) {
        w->setCutEnable(s.getCutEnable());
        w->setCutXValue(s.getCutXValue());
        w->setCutYValue(s.getCutYValue());
        w->setBkgThreshold(s.getBkgThreshold());
        w->setForeBkgThreshold(s.getForeBkgThreshold());
    }
}

// Updates windows the scene already has and skips numbers it lacks, so it never adds one. The
// switch, mask and rotation are not among the copied fields. The shadow is taken here by width and
// height, where setWindowShadowInfo goes by scale.
void DeviceScenesData::updateWindowExInfo(QList<StitchingWindow> &windows)
{
    for (const StitchingWindow &s : windows) {
        StitchingWindow *w = windowNumbered(d.windows, s.getWindowNum());
        if (!w)
            continue;
        w->setWindowDisplayModel(s.getWindowDisplayModel());
        w->setIsShapedWindowEnable(s.getIsShapedWindowEnable());
        w->setShapedWindowID(s.getShapedWindowID());
        w->setIsShowShadow(s.getIsShowShadow());
        w->setShadowXValue(s.getShadowXValue());
        w->setShadowYValue(s.getShadowYValue());
        w->setShadowOpacity(s.getShadowOpacity());
        w->setShadowBlurWidth(s.getShadowBlurWidth());
        w->setShadowColor(s.getShadowColor());
        w->setShadowWidth(s.getShadowWidth());
        w->setShadowHeight(s.getShadowHeight());
        w->setCutEnable(s.getCutEnable());
        w->setCutXValue(s.getCutXValue());
        w->setCutYValue(s.getCutYValue());
        w->setBkgRValue(s.getBkgRValue());
        w->setBkgGValue(s.getBkgGValue());
        w->setBkgBValue(s.getBkgBValue());
        w->setBkgThreshold(s.getBkgThreshold());
        w->setForeBkgThreshold(s.getForeBkgThreshold());
        w->setBorderSwitch(s.getBorderSwitch());
        w->setIsOutBorder(s.getIsOutBorder());
        w->setBorderWidth(s.getBorderWidth());
        w->setInBorderWidth(s.getInBorderWidth());
        w->setBorderColor(s.getBorderColor());
        w->setInBorderColor(s.getInBorderColor());
    }
}

// The map's keys are the device's window numbers. With keys 1, 2, 3 and the list 1, 3, entry 2 is
// dropped; an empty list drops them all.
void DeviceScenesData::retainWindowPresetNums(const QList<int> &deviceWindows)
{
    for (auto it = d.windowNumbers.begin(); it != d.windowNumbers.end();) {
        if (deviceWindows.contains(it.key()))
            ++it;
        else
            it = d.windowNumbers.erase(it);
    }
}

void DeviceScenesData::removeWindowPresetNum(int n)
{
    auto it = d.windowNumbers.find(n);
    if (it == d.windowNumbers.end())
        return;
    for (; it != d.windowNumbers.end(); ++it) {
        if (it.value() == n) {
            const int key = it.key();
            d.windowNumbers.remove(key);
            return;
        }
    }
}

// Keeps at most one record per original window: a second one with the same orgWindowId replaces
// the first.
void DeviceScenesData::addWindowCloneInfo(const WindowCloneInfo &clone)
{
    QWriteLocker locker(&m_lock);
    orderedInsert(d.clones, clone, [](const WindowCloneInfo &c) { return c.orgWindowId(); });
}

void DeviceScenesData::removeWindowCloneInfo(int orgWindowId)
{
    QWriteLocker locker(&m_lock);
    for (int i = 0; i < d.clones.size(); ++i) {
        if (d.clones.at(i).orgWindowId() == orgWindowId) {
            d.clones.removeAt(i);
            return;
        }
    }
}

void DeviceScenesData::setWindowCloneStartX(int orgWindowId, int x)
{
    QWriteLocker locker(&m_lock);
    for (WindowCloneInfo &clone : d.clones) {
        if (clone.orgWindowId() == orgWindowId) {
            clone.setStartX(x);
            return;
        }
    }
}

int DeviceScenesData::getWindowCloneStartX(int orgWindowId) const
{
    for (const WindowCloneInfo &clone : d.clones) {
        if (clone.orgWindowId() == orgWindowId)
            return clone.startX();
    }
    // Also the answer when the window has no clone record. getWindowCloneEnable tells that case
    // apart from a stored start of -1.
    return -1;
}

// There is no separate flag: a window counts as cloned as long as a record for it exists, so
// removeWindowCloneInfo is what turns cloning off.
bool DeviceScenesData::getWindowCloneEnable(int orgWindowId) const
{
    for (const WindowCloneInfo &clone : d.clones) {
        if (clone.orgWindowId() == orgWindowId)
            return true;
    }
    return false;
}

WindowCloneInfo DeviceScenesData::getWindowCloneInfo(int orgWindowId) const
{
    for (const WindowCloneInfo &clone : d.clones) {
        if (clone.orgWindowId() == orgWindowId)
            return clone;
    }
    // A default-built record stands for "none", so callers ask getWindowCloneEnable first.
    return WindowCloneInfo();
}

void DeviceScenesData::addStitchWindowQualityInfo(WindowImageQualityData &quality)
{
    bool replaced = false;
    for (WindowImageQualityData &entry : d.windowQuality) {
        if (entry.getWindowsNo() == quality.getWindowsNo()) {
            entry = quality;
            replaced = true;
            break;
        }
    }
    // New entries go to the end, not in window order; the lookups scan the whole list and do not
    // depend on an order.
    if (!replaced)
        d.windowQuality.append(quality);
    // Remembers which window was edited last, whether its entry was new or replaced. assignScene
    // preserves this number.
    d.editedWindow = quality.getWindowsNo();
}

WindowImageQualityData DeviceScenesData::getWindowsQualityByWindowNo(int n) const
{
    for (const WindowImageQualityData &entry : d.windowQuality) {
        if (entry.getWindowsNo() == n)
            return entry;
    }
    return WindowImageQualityData();
}

// Matches by window number alone; the other values in the argument play no part. The remembered
// edited window stays as it is.
void DeviceScenesData::removeImageQuality(WindowImageQualityData &quality)
{
    for (int i = 0; i < d.windowQuality.size(); ++i) {
        if (d.windowQuality.at(i).getWindowsNo() == quality.getWindowsNo()) {
            d.windowQuality.removeAt(i);
            return;
        }
    }
}

// Makes sure window n has a crop record with one crop per input, and keeps the records in
// ascending window order. With records for windows 1 and 4, a new one for window 3 gets place 1;
// if no larger number is found, it goes to the end.
void DeviceScenesData::initWindowSourceCrop(int n, QList<InputPropertyData> &inputs, InputInfo &info,
                                            DeviceWorksModeType mode)
{
    int place = d.crops.size();
    for (int i = 0; i < d.crops.size(); ++i) {
        const FrmInputSourceCrop &crop = d.crops.at(i);
        if (crop.getWindowNumber() == n) {
            // A record with the right number of signals is kept, so crops already set survive a
            // repeated call. Only the count is compared. If it differs, the record is removed and
            // rebuilt at the same place with all crops off.
            if (crop.getSignalCount() == inputs.size())
                return;
            d.crops.removeAt(i);
            place = i;
            break;
        }
        if (crop.getWindowNumber() > n) {
            place = i;
            break;
        }
    }
    FrmInputSourceCrop record;
    record.setIsSwitch(false);
    record.setWindowNumber(n);
    record.setSignalCount(inputs.size());
    record.setWorkModeType(mode);
    record.setSourceNumber(info.getInputSourceNo());
    record.setSourceType(info.getInputSourceType());
    record.setGroupNumber(info.getGroupNo());
    QList<SourceCrop> crops;
    for (const InputPropertyData &input : inputs) {
        const InputInfo in = input.getInputInfo();
        SourceCrop crop;
        crop.setIGroupNo(in.getGroupNo());
        crop.setSourceNo(in.getInputSourceNo());
        crop.setSourceType(in.getInputSourceType());
        crop.setIsEnable(false);
        QSize size = input.getEDIDData().getActiveSize();
        // An input whose EDID data gives no size at all is treated as 1920 x 1080, so the crop
        // does not start out empty.
        if (size.width() == 0 && size.height() == 0)
            size = QSize(1920, 1080);
        // The crop starts at the full size of the input's picture and is switched off, so it cuts
        // nothing until it is set and enabled.
        crop.setCropWidth(size.width());
        crop.setCropHeight(size.height());
        crops.append(crop);
    }
    record.setSourceCrop(crops);
    d.crops.insert(place, record);
}

bool DeviceScenesData::getFrmInputSourceCrop(int n, FrmInputSourceCrop &out) const
{
    for (const FrmInputSourceCrop &crop : d.crops) {
        if (crop.getWindowNumber() == n) {
            out = crop;
            return true;
        }
    }
    return false;
}

// Finds the window's record first, then lets that record search by group, number and type. False
// can therefore mean either no record for the window or no matching source in it.
bool DeviceScenesData::getSourceCrop(int n, int group, int number, EInputSourceType type, SourceCrop &out) const
{
    for (const FrmInputSourceCrop &crop : d.crops) {
        if (crop.getWindowNumber() == n)
            return crop.getSourceCrop(group, number, type, out);
    }
    return false;
}

// Changes an existing record only, so initWindowSourceCrop has to have run for the window. A null
// crop or an unknown window is ignored.
void DeviceScenesData::setFrmInputSourceCrop(int n, SourceCrop *crop)
{
    if (!crop)
        return;
    for (FrmInputSourceCrop &record : d.crops) {
        if (record.getWindowNumber() == n) {
            record.updateSourceCrop(crop);
            // The switch of the whole record follows the crop written last.
            record.setIsSwitch(crop->getIsEnable());
            return;
        }
    }
}

void DeviceScenesData::addOsdInfo(OSD &osd)
{
    QWriteLocker locker(&m_lock);
    // The scene holds a single OSD when filled this way: whatever was in the list goes before the
    // new one is added.
    d.osd.clear();
    d.osd.append(osd);
}

void DeviceScenesData::updateOsdInfo(OSD &osd)
{
    removeOsdInfo(osd);
    addOsdInfo(osd);
}

// Marks the entry as unavailable and unlocked but leaves it in the list. The loop does not stop at
// the first match, so entries sharing the number are all marked.
void DeviceScenesData::removeOsdInfo(OSD &osd)
{
    QWriteLocker locker(&m_lock);
    for (OSD &entry : d.osd) {
        if (entry.getOSDNo() == osd.getOSDNo()) {
            entry.setIsAvailable(false);
            entry.setLocked(false);
        }
    }
}

void DeviceScenesData::clearOsdInfoList()
{
    QWriteLocker locker(&m_lock);
    d.osd.clear();
}

void DeviceScenesData::updateAuxInfo(const TeleprompterInfo &aux)
{
    orderedInsert(d.aux, aux, [](const TeleprompterInfo &a) { return a.getiWindowNumber(); });
}

// Needs both the available flag and some content. Closed windows count as content, since their
// entries stay in the list; text layers, clones and crops alone do not.
bool DeviceScenesData::getHasVaildData() const
{
    {
        QReadLocker locker(&m_lock);
        if (!d.available)
            return false;
    }
    return !d.windows.isEmpty() || !d.osd.isEmpty() || !d.osdLayers.isEmpty() || !d.logoLayers.isEmpty()
           || !d.bkgLayers.isEmpty();
}

// Empties the scene and marks it unavailable, so getHasVaildData returns false even though the
// closed windows are still listed. The scene's number, priority, text layers and aux entries are
// not touched.
void DeviceScenesData::clearAllData()
{
    QWriteLocker locker(&m_lock);
    d.available = false;
    d.name = ScenesNameData();
    for (StitchingWindow &window : d.windows)
        window.setSwitch(false);
    // Clone records name windows just closed: a later load would draw clones of nothing.
    d.clones.clear();
    d.osd.clear();
    d.crops.clear();
    d.windowQuality.clear();
    d.osdLayers.clear();
    d.logoLayers.clear();
    d.bkgLayers.clear();
    d.windowNumbers.clear();
    d.inputs.clear();
    d.inputQuality.clear();
    d.inputCombine = InputSourceCombine();
    d.audio = audioInfo();
}

// Differs from clearAllData in that the scene stays available: one with three windows ends with
// three closed entries and still counts as having data. Crops, picture quality, input settings and
// audio are kept.
void DeviceScenesData::clearAllDataByBtn()
{
    QWriteLocker locker(&m_lock);
    d.available = true;
    d.name = ScenesNameData();
    for (StitchingWindow &window : d.windows)
        window.setSwitch(false);
    d.osd.clear();
    d.osdLayers.clear();
    d.logoLayers.clear();
    d.bkgLayers.clear();
}

// Copies the content of another scene but not its name, number or text layers, so the target
// remains the same preset. Lists pass through local copies, taken under the source's lock and
// stored under this one's, so that the two locks are not held together.
void DeviceScenesData::copyPresetData(DeviceScenesData &source)
{
    if (this == &source)
        return;
    setScenesCondition(source.getScenesCondition());
    setScenesDataLength(source.getScenesDataLength());
    setScenesPriority(source.getScenesPriority());
    QList<FrmInputSourceCrop> crops;
    source.getInputSourceCrop(crops);
    setInputSourceCrop(crops);
    setIsAvailable(source.getIsAvailable());
    QList<OSD> osd;
    source.getOSDInfoList(osd);
    setOSDInfoList(osd);
    QList<StitchingWindow> windows;
    source.getWindowsList(windows);
    setWindowsList(windows);
    // The window-number map goes with the windows: it names exactly the open windows
    // copied, so no entry of the windows replaced outlives them.
    QMap<int, int> numbers;
    for (const StitchingWindow &window : windows) {
        const int combined = source.getWindowPresetNum(window.getWindowNum());
        // A negative number means the source has no mapping for the window. If window 2 is open
        // and maps to 5, the entry 2 to 5 is made; a closed window 3 gets none even if the source
        // still maps it.
        if (window.getSwitch() && combined >= 0)
            numbers.insert(window.getWindowNum(), combined);
    }
    d.windowNumbers = numbers;
    QList<WindowImageQualityData> quality;
    source.getWindowsQuality(quality);
    setWindowsQuality(quality);
    setOsdControlDataList(source.getOsdControlDataList());
    setLogoControlDataList(source.getLogoControlDataList());
    setBkgControlDataList(source.getBkgControlDataList());
    setWindowCloneInfoList(source.getWindowCloneInfoList());
    setAuxInfoList(source.getAuxInfoList());

    DeviceBookModel *registry = DeviceBookModel::getInstance();
    const QList<DeviceBaseInfo> members = registry->getCurSelDevice()->getDeviceData().values();
    if (!members.isEmpty()) {
        // The first device of the group selected now decides for the whole scene whether input
        // settings and audio are copied. For other models the target keeps its own, so the result
        // depends on the selection at the time of the call.
        DeviceBaseInfo first = members.first();
        if (registry->isDeviceW2270(first) || registry->isDeviceWB21(first) || registry->isDeviceWF900(first)
            || registry->isDeviceW2170m(first) || registry->isDeviceWF500(first) || registry->isDeviceWF300(first)
            || registry->isDeviceBQF500(first) || registry->isDeviceBQF300(first)) {
            setInputResolution(source.getInputResolution());
            setInputCombine(source.getInputCombine());
            setAudio(source.getAudio());
            setInputQuality(source.getInputQuality());
        }
    }
    set3DInfo(source.get3DInfo());
}

// Lists are equal only with the same entries in the same order. The name, source count, edited
// window and window-number map are not compared, so a renamed scene still equals its former self.
bool DeviceScenesData::operator==(const DeviceScenesData &o) const
{
    return d.condition == o.d.condition && d.length == o.d.length && d.priority == o.d.priority
           && d.number == o.d.number && d.windows == o.d.windows && d.clones == o.d.clones && d.osd == o.d.osd
           && d.crops == o.d.crops && d.windowQuality == o.d.windowQuality && d.available == o.d.available
           && d.aux == o.d.aux && d.osdLayers == o.d.osdLayers && d.logoLayers == o.d.logoLayers
           && d.bkgLayers == o.d.bkgLayers && d.textLayers == o.d.textLayers && d.inputs == o.d.inputs
           && d.inputQuality == o.d.inputQuality && d.inputCombine == o.d.inputCombine && d.audio == o.d.audio;
}

void DeviceScenesData::serialize(QObject *parent)
{
    // Hangs this object itself into the tree. A QObject parent deletes its children, so the scene
    // must be one the parent may own, not a member or a local that outlives it.
    setParent(parent);
    (new ScenesNameData(d.name))->serialize(this);
    // deserialize finds the lists by these container names, so a name changed here must be changed
    // there too.
    Internal::writeList(Internal::makeContainer(this, "StitchingWindowList"), d.windows);
    Internal::writeList(Internal::makeContainer(this, "OsdList"), d.osd);
    // Written as an empty container; deserialize does not read it.
    Internal::makeContainer(this, "LogoList");
    Internal::writeList(Internal::makeContainer(this, "FrmInputSourceCropList"), d.crops);
    Internal::writeList(Internal::makeContainer(this, "WindowImageQualityDataList"), d.windowQuality);
}

// Restores what serialize writes: name, windows, crops, quality and OSD entries. Other parts, such
// as clones, layers and the scene number, keep the values they had before the call.
void DeviceScenesData::deserialize(QObject *node)
{
    QList<QObject *> names;
    Internal::allDescendants(node, QStringLiteral("StateModel::ScenesNameData"), names);
    if (!names.isEmpty()) {
        if (auto *name = qobject_cast<ScenesNameData *>(names.first())) {
            // The node found serves as its own source: it reads its values from the tree below it
            // and is then copied into d. Without such a node the present name stays.
            name->deserialize(name);
            d.name = *name;
        }
    }
    // Each list is emptied before it is read, so that no entry from before the load remains among
    // the loaded ones.
    d.windows.clear();
    Internal::readList<StitchingWindow>(Internal::firstDescendant(node, QStringLiteral("StitchingWindowList")),
                                        d.windows);
    d.crops.clear();
    Internal::readList<FrmInputSourceCrop>(Internal::firstDescendant(node, QStringLiteral("FrmInputSourceCropList")),
                                           d.crops);
    d.windowQuality.clear();
    Internal::readList<WindowImageQualityData>(
        Internal::firstDescendant(node, QStringLiteral("WindowImageQualityDataList")), d.windowQuality);
    d.osd.clear();
    Internal::readList<OSD>(Internal::firstDescendant(node, QStringLiteral("OsdList")), d.osd);
}

} // namespace StateModel
