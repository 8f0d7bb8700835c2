/*
 * Merges pushed window, extension, crop, colour, clone, OSD and aux records into the scene of the
 * first current device. Each applyData casts its block, finds the scene through ApplyDataBase,
 * edits a local list, stores it and then notifies, so that a directly connected view already reads
 * the new data. Records are matched to entries by number, and fields that were not delivered keep
 * their value; clones differ, as their list is rebuilt from the block. A change means that a field
 * was delivered, not that its value differs, so a repeated block notifies again.
 */
#include "sync/applyscenedata.h"

#include "sync/applycontroldata.h"

#include <devicescenesdata.h>
#include <replyparserecords.h>

#include <QColor>
#include <QDebug>

namespace DevController {

using namespace PushedField;

namespace {

// Inserts by window number: a window of the same number is replaced, otherwise the
// new one goes before the first larger number (ascending lists stay ascending).
template <typename T, typename NumberOf>
void insertOrdered(QList<T> &list, T item, NumberOf numberOf)
{
    // With numbers 1, 3, 5 in the list, a 4 stops at the 5 and lands at index 2, while a 3
    // overwrites index 1. An empty list, or a number above all others, falls through to the
    // append.
    const int number = numberOf(item);
    for (int i = 0; i < list.size(); ++i) {
        if (numberOf(list[i]) == number) {
            list[i] = item;
            return;
        }
        if (numberOf(list[i]) > number) {
            list.insert(i, item);
            return;
        }
    }
    list.append(item);
}

bool windowRecordComplete(const uint8_t *r)
{
    // Gate for creating a window from a record: switch, group, priority, input, position and size
    // must be present, because a new window has no earlier values to fall back on. Fields from
    // byte 21 on may be absent.
    return has8(r, 0) && has8(r, 2) && has8(r, 3) && inputDelivered(u8(r, 4)) && has32(r, 5) && has32(r, 9)
           && has32(r, 13) && has32(r, 17);
}

} // namespace

// The record-to-model helpers of the window appliers; they keep no state.
class ApplyWindowDataPrivate
{
public:
    // One 48-byte window record into a window; the change mask of what it set.
    static int applyWindowData(const ReplyParse::window_data_t &record, StateModel::StitchingWindow &window);
    // The window must already carry its number, since its place in the list is derived from it.
    static void insertWindow(QList<StateModel::StitchingWindow> &list, const StateModel::StitchingWindow &window)
    {
        insertOrdered(list, window, [](const StateModel::StitchingWindow &w) { return w.getWindowNum(); });
    }
};

class ApplyWindowExDataPrivate
{
public:
    // One 128-byte window extension record into a window; true when a field was set.
    static bool applyWindowData(const ReplyParse::windowex_data_t &record, StateModel::StitchingWindow &window);
};

class ApplyWindowCropDataPrivate
{
public:
    // One crop record into a window's crop; true when a field was set.
    static bool applyWindowCropData(const ReplyParse::window_crop_data_t &record, StateModel::FrmInputSourceCrop &crop);
    // Apply the record to the crop first: that is what gives a new crop the number used for its
    // place here.
    static void insertWindowCropData(QList<StateModel::FrmInputSourceCrop> &list,
                                     const StateModel::FrmInputSourceCrop &crop)
    {
        insertOrdered(list, crop, [](const StateModel::FrmInputSourceCrop &c) { return c.getWindowNumber(); });
    }
};

// Each delivered field is set and adds the bit of its group: 0x40 for position and size, 0x100 for
// the border, 0x20 for the mask rectangle and its switch. Undelivered fields add nothing, so a
// result of 0 means the window was not touched. The window number in byte 1 is not stored here;
// the caller matches on it or sets it.
int ApplyWindowDataPrivate::applyWindowData(const ReplyParse::window_data_t &record,
                                            StateModel::StitchingWindow &window)
{
    const uint8_t *r = reinterpret_cast<const uint8_t *>(&record);
    int mask = 0;
    if (has8(r, 0)) {
        window.setSwitch(u8(r, 0) == 1);
        mask |= 0x1;
    }
    if (has8(r, 2)) {
        window.setHardGroupNo(u8(r, 2));
        mask |= 0x4;
    }
    if (has8(r, 3)) {
        // The pushed priority is 2 higher than the stored one: 2 becomes 0 and 5 becomes 3.
        window.setWindowPriority(int(u8(r, 3)) - 2);
        mask |= 0x80;
    }
    // One byte carries both parts of the input: 0x23 is source number 3 in the low half and type 2
    // in the high half. If either half is 0xF, neither part is applied.
    if (inputDelivered(u8(r, 4))) {
        window.setInputSourceNo(u8(r, 4) & 0x0F);
        window.setInputSourceType(static_cast<EInputSourceType>(u8(r, 4) >> 4));
        mask |= 0x4;
    }
    // The 32-bit fields sit at odd offsets, so they are copied out by u32 instead of being read
    // through an int pointer. The cast back to int keeps negative positions: 0xFFFFFFF6 becomes
    // -10.
    if (has32(r, 5)) { window.setX(int(u32(r, 5))); mask |= 0x40; }
    if (has32(r, 9)) { window.setY(int(u32(r, 9))); mask |= 0x40; }
    if (has32(r, 13)) { window.setWidth(int(u32(r, 13))); mask |= 0x40; }
    if (has32(r, 17)) { window.setHeight(int(u32(r, 17))); mask |= 0x40; }
    if (has8(r, 21)) { window.setBkgEnable(u8(r, 21)); mask |= 0x2; }
    if (has8(r, 22)) { window.setBorderSwitch(u8(r, 22) == 1); mask |= 0x100; }
    if (has16(r, 23)) { window.setBorderWidth(u16(r, 23)); mask |= 0x100; }
    if (has16(r, 25)) { window.setBorderHeight(u16(r, 25)); mask |= 0x100; }
    if (has8(r, 27)) { window.setBorderColor(QColor(0, 0, u8(r, 27))); mask |= 0x100; }
    if (has8(r, 28)) {
        window.setRotationEffect(static_cast<CommonType::EM_WINDOW_WHIRL_TYPE>(u8(r, 28)));
        mask |= 0x200;
    }
    if (has8(r, 29)) { window.setScaleModel(u8(r, 29)); mask |= 0x400; }
    if (has8(r, 30)) { window.setMaskSwitch(u8(r, 30) != 0); mask |= 0x20; }
    // QRect::setLeft and setTop move one edge and leave the opposite one in place, so these starts
    // must be applied before the width and height below, which compute the far edges from them.
    if (has32(r, 31)) {
        QRect m = window.getMask();
        m.setLeft(int(u32(r, 31)));
        window.setMask(m);
        mask |= 0x20;
    }
    if (has32(r, 35)) {
        QRect m = window.getMask();
        m.setTop(int(u32(r, 35)));
        window.setMask(m);
        mask |= 0x20;
    }
    if (has32(r, 39)) {
        QRect m = window.getMask();
        // QRect's right edge is inclusive, hence the -1: left 100 and width 200 give right 299.
        // The bottom edge below follows the same rule.
        m.setRight(m.left() + int(u32(r, 39)) - 1);
        window.setMask(m);
        mask |= 0x20;
    }
    if (has32(r, 43)) {
        QRect m = window.getMask();
        m.setBottom(m.top() + int(u32(r, 43)) - 1);
        window.setMask(m);
        mask |= 0x20;
    }
    if (has8(r, 47)) { window.setOpacity(u8(r, 47)); mask |= 0x800; }
    return mask;
}

// Makes the scene's open windows match the block in two passes: switch every window off, then
// switch on and update those that have a record. Windows that are not in the block stay in the
// list, closed.
bool ApplyWindowData::applyData(void *record)
{
    auto *block = static_cast<ReplyParse::windows_data_t *>(record);
    if (!block)
        return false;
    const QList<StateModel::DeviceBaseInfo> devices = getCurrentDevices();
    // Having no device or no scene to write to still counts as handled; only a null record returns
    // false.
    if (devices.isEmpty())
        return true;
    StateModel::DeviceScenesData *scene = getCurrentPresetDataPtr(devices.first());
    if (!scene)
        return true;

    QList<StateModel::StitchingWindow> windows;
    scene->getWindowsList(windows);
    int mask = 0;
    // A pushed block is the complete set of open windows.
    for (StateModel::StitchingWindow &window : windows) {
        // With windows 1, 2 and 3 open and records for 1 and 3, window 2 ends up closed. A count
        // of 0 is not returned early on purpose of this rule: it closes all windows. The bit is
        // set as soon as one window was open, even if its record opens it again.
        if (window.getSwitch()) {
            window.setSwitch(false);
            mask = 0x1;
        }
    }
    for (int i = 0; i < block->ucwindow_count && block->windows; ++i) {
        const ReplyParse::window_data_t &windowRecord = block->windows[i];
        const uint8_t *r = reinterpret_cast<const uint8_t *>(&windowRecord);
        const int number = u8(r, 1);
        bool found = false;
        for (StateModel::StitchingWindow &window : windows) {
            if (window.getWindowNum() != number)
                continue;
            found = true;
            // Being listed is enough to reopen the window. This has to come before the record is
            // applied, so that a delivered switch byte has the last word.
            window.setSwitch(true);
            mask |= ApplyWindowDataPrivate::applyWindowData(windowRecord, window);
        }
        // An unknown number with an incomplete record is skipped. A created window joins the same
        // list, so a later record with its number in this block updates it instead of adding
        // another.
        if (!found && windowRecordComplete(r)) {
            StateModel::StitchingWindow window;
            mask |= ApplyWindowDataPrivate::applyWindowData(windowRecord, window);
            // Applying the record does not set the number, so it is set here, before the insert
            // that sorts by it.
            window.setWindowNum(number);
            ApplyWindowDataPrivate::insertWindow(windows, window);
            if (!scene->getIsAvailable())
                scene->setIsAvailable(true);
            // This bit is added only when a window was created, which lets receivers of the mask
            // tell a new window from an updated one.
            mask |= 0x2000;
        }
    }
    scene->setWindowsList(windows);
    if (mask) {
        qDebug() << "ApplyWindowData::applyData signal_autoSyncModelData_Changed EM_StitchingWindow";
        notify(CommonType::SYSMDL_DATA_WINDOW, mask);
    }
    return true;
}

// Updates extension fields of windows that the scene already has; a record for an unknown number
// is ignored. The list is stored and announced only if at least one field was delivered.
bool ApplyWindowExData::applyData(void *record)
{
    auto *block = static_cast<ReplyParse::windowexs_data_t *>(record);
    if (!block)
        return false;
    if (block->ucwindow_count == 0)
        return true;
    const QList<StateModel::DeviceBaseInfo> devices = getCurrentDevices();
    if (devices.isEmpty())
        return true;
    StateModel::DeviceScenesData *scene = getCurrentPresetDataPtr(devices.first());
    if (!scene)
        return true;
    QList<StateModel::StitchingWindow> windows;
    scene->getWindowsList(windows);
    bool changed = false;
    for (int i = 0; i < block->ucwindow_count && block->windowexs; ++i) {
        const ReplyParse::windowex_data_t &exRecord = block->windowexs[i];
        // The window number is the last byte of the 128-byte record, not near the front as in the
        // window record.
        const int number = u8(reinterpret_cast<const uint8_t *>(&exRecord), 127);
        for (StateModel::StitchingWindow &w : windows) {
            // The number is compared first, so the record is written only into windows it belongs
            // to.
            if (w.getWindowNum() == number && ApplyWindowExDataPrivate::applyWindowData(exRecord, w))
                changed = true;
        }
    }
    if (changed) {
        scene->setWindowsList(windows);
        qDebug() << "ApplyWindowData::applyData signal_autoSyncModelData_Changed EM_StitchingWindowExInfo";
        notify(CommonType::SYSMDL_DATA_WINDOW_EX_INFO, 0);
    }
    return true;
}

bool ApplyWindowExDataPrivate::applyWindowData(const ReplyParse::windowex_data_t &record,
                                               StateModel::StitchingWindow &w)
{
    const uint8_t *r = reinterpret_cast<const uint8_t *>(&record);
    bool applied = false;
    // Both helpers skip a field of all ones and otherwise set the shared applied flag, which
    // becomes the method's result.
    auto apply8 = [&](int offset, auto fn) {
        if (has8(r, offset)) {
            fn(u8(r, offset));
            applied = true;
        }
    };
    auto apply32 = [&](int offset, auto fn) {
        if (has32(r, offset)) {
            fn(int(u32(r, offset)));
            applied = true;
        }
    };
    apply8(0, [&](int v) { w.setWindowDisplayModel(v); });
    // 0xA8 is the on value for this switch and for the shadow switch below. Another delivered
    // byte, 1 included, turns it off, and 0xFF leaves it as it was.
    apply8(4, [&](int v) { w.setIsShapedWindowEnable(v == 0xA8); });
    apply8(5, [&](int v) { w.setShapedWindowID(v); });
    apply8(22, [&](int v) { w.setIsShowShadow(v == 0xA8); });
    apply32(23, [&](int v) { w.setShadowXValue(v); });
    apply32(27, [&](int v) { w.setShadowYValue(v); });
    apply32(31, [&](int v) { w.setShadowWidth(v); });
    apply32(35, [&](int v) { w.setShadowHeight(v); });
    apply8(39, [&](int v) { w.setShadowColorAlpha(v); });
    apply8(40, [&](int v) { w.setShadowColorRed(v); });
    apply8(41, [&](int v) { w.setShadowColorGreen(v); });
    apply8(42, [&](int v) { w.setShadowColorBlue(v); });
    apply8(43, [&](int v) { w.setShadowBlurWidth(v); });
    return applied;
}

// Updates the crop's own fields, then the source entries it already holds. Entries are only
// matched, not added, so a record for an unknown group or input changes no rectangle.
bool ApplyWindowCropDataPrivate::applyWindowCropData(const ReplyParse::window_crop_data_t &record,
                                                     StateModel::FrmInputSourceCrop &crop)
{
    const uint8_t *r = reinterpret_cast<const uint8_t *>(&record);
    bool applied = false;
    if (has8(r, 0)) { crop.setIsSwitch(u8(r, 0) == 1); applied = true; }
    if (has8(r, 1)) { crop.setWindowNumber(u8(r, 1)); applied = true; }
    const uint8_t input = u8(r, 2);
    if (inputDelivered(input)) {
        crop.setSourceNumber(input & 0x0F);
        crop.setInputType(input >> 4);
        applied = true;
    }
    if (has8(r, 3)) { crop.setGroupNumber(u8(r, 3)); applied = true; }

    QList<StateModel::SourceCrop> entries;
    crop.getSourceCrop(entries);
    // The entries are looked up by source number and type, so without a delivered input there is
    // nothing to match on and the rectangles stay as they are.
    if (inputDelivered(input) && record.input_crops) {
        for (int i = 0; i < record.uccrop_count; ++i) {
            const uint8_t *e = reinterpret_cast<const uint8_t *>(&record.input_crops[i]);
            // A group number of 0xFF ends the entry list early: with a count of 4 and 0xFF in the
            // third entry, only the first two are used.
            if (u8(e, 1) == 0xFF)
                break;
            for (StateModel::SourceCrop &entry : entries) {
                // Group, source number and input type must all agree, because the same group
                // number can occur under several inputs.
                if (entry.getIGroupNo() != u8(e, 1) || entry.getSourceNo() != (input & 0x0F)
                    || entry.inputType() != (input >> 4))
                    continue;
                if (has8(e, 2)) { entry.setIsEnable(u8(e, 2) == 1); applied = true; }
                // Kept as the device pushed them, like the crop read does for pixels.
                if (has16(e, 3)) { entry.setStartX(u16(e, 3)); applied = true; }
                if (has16(e, 5)) { entry.setStartY(u16(e, 5)); applied = true; }
                if (has16(e, 7)) { entry.setCropWidth(u16(e, 7)); applied = true; }
                if (has16(e, 9)) { entry.setCropHeight(u16(e, 9)); applied = true; }
                // The first matching entry takes the values; the search then goes on with the next
                // pushed one.
                break;
            }
        }
    }
    crop.setSourceCrop(entries);
    return applied;
}

// Updates the crops of known windows and adds one for each unknown number. The notification is
// sent for a block with a non-zero count once a device is known, whether or not a field was
// delivered.
bool ApplyWindowCropData::applyData(void *record)
{
    auto *block = static_cast<ReplyParse::windows_crop_data_t *>(record);
    if (!block)
        return false;
    if (block->ucwindow_count == 0)
        return true;
    const QList<StateModel::DeviceBaseInfo> devices = getCurrentDevices();
    if (devices.isEmpty())
        return true;
    if (StateModel::DeviceScenesData *scene = getCurrentPresetDataPtr(devices.first())) {
        QList<StateModel::FrmInputSourceCrop> crops;
        scene->getInputSourceCrop(crops);
        for (int i = 0; i < block->ucwindow_count && block->crops; ++i) {
            const ReplyParse::window_crop_data_t &r = block->crops[i];
            bool found = false;
            for (StateModel::FrmInputSourceCrop &crop : crops) {
                if (crop.getWindowNumber() == r.ucwindow_no) {
                    found = true;
                    ApplyWindowCropDataPrivate::applyWindowCropData(r, crop);
                }
            }
            if (!found) {
                qDebug() << "ApplyWindowData::applyData not find pwindow_crop_data->ucwindow_no " << r.ucwindow_no;
                StateModel::FrmInputSourceCrop crop;
                // The signal count is set before the record is applied, as that step reads the
                // crop's entries and stores them back.
                crop.setSignalCount(block->ucinput_max_count);
                // A record that delivered nothing adds no crop, so the list gains no blank
                // entries.
                if (ApplyWindowCropDataPrivate::applyWindowCropData(r, crop))
                    ApplyWindowCropDataPrivate::insertWindowCropData(crops, crop);
            }
        }
        scene->setInputSourceCrop(crops);
    }
    qDebug() << "ApplyWindowData::applyData signal_autoSyncModelData_Changed EM_SourceCrop";
    notify(CommonType::SYSMDL_DATA_SOURCE_CROP, 0);
    return true;
}

// Updates image quality for windows that already have an entry; records for other windows are
// dropped. An empty block and a missing scene return false here, while a missing device returns
// true.
bool ApplyWindowColorData::applyData(void *record)
{
    auto *block = static_cast<ReplyParse::windows_color_t *>(record);
    if (!block || block->ucwindow_max_count == 0)
        return false;
    const QList<StateModel::DeviceBaseInfo> devices = getCurrentDevices();
    if (devices.isEmpty())
        return true;
    StateModel::DeviceScenesData *scene = getCurrentPresetDataPtr(devices.first());
    if (!scene)
        return false;
    QList<StateModel::WindowImageQualityData> list;
    scene->getWindowsQuality(list);
    bool changed = false;
    for (int i = 0; i < block->ucwindow_max_count && block->pitem_list; ++i) {
        const uint8_t *r = reinterpret_cast<const uint8_t *>(&block->pitem_list[i]);
        for (StateModel::WindowImageQualityData &entry : list) {
            if (entry.getWindowsNo() != u8(r, 0))
                continue;
            StateModel::ImageQualityAdjustment q;
            // Starting from the stored quality keeps the values that the record does not deliver
            // when the whole object is written back.
            entry.getImageQuality(q);
            bool applied = false;
            auto set8 = [&](int offset, auto fn) {
                if (has8(r, offset)) {
                    fn(u8(r, offset));
                    applied = true;
                }
            };
            set8(1, [&](int v) { q.setBright(v); });
            set8(2, [&](int v) { q.setContrast(v); });
            set8(3, [&](int v) { q.setSharpness(v); });
            set8(4, [&](int v) { q.setSaturation(v); });
            // Hue is signed: 0xFFF6 goes through int16_t and becomes -10, where the plain unsigned
            // value would be 65526.
            if (has16(r, 5)) { q.setHue(int16_t(u16(r, 5))); applied = true; }
            // Gamma arrives in hundredths, so 220 is stored as 2.2.
            if (has16(r, 18)) { q.setGamma(u16(r, 18) * 0.01); applied = true; }
            set8(8, [&](int v) { q.setRedBright(v); });
            set8(9, [&](int v) { q.setGreenBright(v); });
            set8(10, [&](int v) { q.setBlueBright(v); });
            if (has16(r, 11)) { q.setColorTemperature(u16(r, 11)); applied = true; }
            set8(13, [&](int v) { q.setRedContrast(v); });
            set8(14, [&](int v) { q.setGreenContrast(v); });
            set8(15, [&](int v) { q.setBlueContrast(v); });
            set8(16, [&](int v) { q.setMonochromaSwitch(v == 1); });
            set8(17, [&](int v) { q.setColorInvertSwitch(v == 1); });
            entry.setImageQuality(q);
            changed = changed || applied;
            break;
        }
    }
    if (changed) {
        scene->setWindowsQuality(list);
        notify(CommonType::SYSMDL_DATA_WINDOW_IMAGE_QUALITY, 0);
    }
    return true;
}

// Replaces the scene's clone list with the clones of the block, in the order pushed. A count of 0
// returns before that and leaves the list as it is.
bool ApplyWindowCloneData::applyData(void *record)
{
    auto *block = static_cast<ReplyParse::windowclones_data_t *>(record);
    if (!block)
        return false;
    const QList<StateModel::DeviceBaseInfo> devices = getCurrentDevices();
    if (block->ucwindow_count == 0 || devices.isEmpty())
        return true;
    if (StateModel::DeviceScenesData *scene = getCurrentPresetDataPtr(devices.first())) {
        QList<StateModel::WindowCloneInfo> clones;
        for (int i = 0; i < block->ucwindow_count && block->pitem_list; ++i) {
            const uint8_t *r = reinterpret_cast<const uint8_t *>(&block->pitem_list[i]);
            StateModel::WindowCloneInfo clone;
            if (has8(r, 0)) clone.setOrgWindowId(u8(r, 0));
            // The record only tells a copy (0) from a mirror. Right is a provisional direction
            // that is settled below, once the clone's start position has been read.
            if (has8(r, 1))
                clone.setCloneType(u8(r, 1) == 0 ? CommonType::EM_WINDOW_CLONE_COPY
                                                 : CommonType::EM_WINDOW_CLONE_MIRROR_RIGHT);
            if (has8(r, 2)) clone.setPriority(u8(r, 2));
            if (has32(r, 3)) clone.setStartX(int(u32(r, 3)));
            if (has32(r, 7)) clone.setStartY(int(u32(r, 7)));
            if (has32(r, 11)) clone.setWidth(int(u32(r, 11)));
            if (has32(r, 15)) clone.setHeight(int(u32(r, 15)));
            if (clone.cloneType() != CommonType::EM_WINDOW_CLONE_COPY) {
                StateModel::StitchingWindow source;
                // The side comes from comparing left edges: a source at x 0 with its clone at 1920
                // is a right mirror, and a source at 1920 with its clone at 0 a left one. Equal
                // positions count as left, and an unknown source window as right.
                if (scene->getWindowDataInfo(source, clone.orgWindowId()))
                    clone.setCloneType(source.getLocation().x() < clone.startX()
                                           ? CommonType::EM_WINDOW_CLONE_MIRROR_RIGHT
                                           : CommonType::EM_WINDOW_CLONE_MIRROR_LEFT);
                else
                    clone.setCloneType(CommonType::EM_WINDOW_CLONE_MIRROR_RIGHT);
            }
            clones.append(clone);
        }
        scene->setWindowCloneInfoList(clones);
    }
    qDebug() << "ApplyWindowData::applyData signal_autoSyncModelData_Changed EM_StitchingWindowCloneInfo";
    notify(CommonType::SYSMDL_DATA_WINDOW_CLONE, 0);
    return true;
}

// Serves four kinds of layer with one loop: the block's type picks the list to load, the record
// layout and the list to store. Unlike the window appliers, it returns false when no layer was
// changed.
bool ApplyOsdData::applyData(void *record)
{
    auto *block = static_cast<ReplyParse::osds_control_data_t *>(record);
    if (!block)
        return false;
    const QList<StateModel::DeviceBaseInfo> devices = getCurrentDevices();
    if (block->uccount == 0 || devices.isEmpty())
        return true;
    StateModel::DeviceScenesData *scene = getCurrentPresetDataPtr(devices.first());
    if (!scene)
        return false;

    const int kind = block->uctype;
    QList<StateModel::ImageControlData> layers;
    // An unsupported kind leaves the list empty, so no record finds a layer and the method returns
    // false further down.
    switch (kind) {
    case 0: layers = scene->getOsdControlDataList(); break;
    case 1: layers = scene->getTextControlDataList(); break;
    case 3: layers = scene->getLogoControlDataList(); break;
    case 4: layers = scene->getBkgControlDataList(); break;
    default: qDebug() << "ApplyOsdDataPrivate::getImageControlData not support" << kind; break;
    }

    bool changed = false;
    const bool text = kind == 1;
    // The record size depends on the kind, so records are reached by byte offset: item 2 starts at
    // byte 96 for text and at 128 otherwise. The layer number is the last byte of the record, 47
    // or 63.
    const int size = text ? 48 : 64;
    const uint8_t *items = static_cast<const uint8_t *>(block->pitem_list);
    for (int i = 0; i < block->uccount && items; ++i) {
        const uint8_t *r = items + i * size;
        const int number = u8(r, size - 1);
        bool recordChanged = false;
        if (!text)
            qDebug() << "ApplyOsdDataPrivate::applyData imageControlInfolist size" << layers.size();
        for (StateModel::ImageControlData &layer : layers) {
            if (!text) {
                qDebug() << "ApplyOsdDataPrivate::applyData iter->osdNo()" << layer.osdNo();
                qDebug() << "posd_control_data->ucosd_no" << number;
            }
            if (layer.osdNo() != number)
                continue;
            bool applied = false;
            auto set8 = [&](int offset, auto fn) {
                if (has8(r, offset)) { fn(u8(r, offset)); applied = true; }
            };
            auto set16 = [&](int offset, auto fn) {
                if (has16(r, offset)) { fn(u16(r, offset)); applied = true; }
            };
            auto set32 = [&](int offset, auto fn) {
                if (has32(r, offset)) { fn(int(u32(r, offset))); applied = true; }
            };
            set8(0, [&](int v) { layer.setOsdSwitch(v == 1); });
            set8(1, [&](int v) { layer.setOsdPriority(v); });
            set8(2, [&](int v) { layer.setImageSource(v); });
            set8(3, [&](int v) { layer.setImageNo(v); });
            // From byte 4 on the two layouts differ: the same offsets hold scroll settings for
            // text and colour values for the rest, and the start position moves from byte 16 to
            // byte 32.
            if (text) {
                set8(4, [&](int v) { layer.setScrollType(v); });
                set8(5, [&](int v) { layer.setScrollSpeed(v); });
                set32(16, [&](int v) { layer.setStartX(v); });
                set32(20, [&](int v) { layer.setStartY(v); });
            } else {
                // Colour values come in blue, green, red order, here and in the min and max pairs
                // below.
                set8(4, [&](int v) { layer.setBlueBri(v); });
                set8(5, [&](int v) { layer.setGreenBri(v); });
                set8(6, [&](int v) { layer.setRedBri(v); });
                set8(9, [&](int v) { layer.setKeyMode(v); });
                set16(10, [&](int v) { layer.setBlueMin(v); });
                set16(12, [&](int v) { layer.setBlueMax(v); });
                set16(14, [&](int v) { layer.setGreenMin(v); });
                set16(16, [&](int v) { layer.setGreenMax(v); });
                set16(18, [&](int v) { layer.setRedMin(v); });
                set16(20, [&](int v) { layer.setRedMax(v); });
                set32(32, [&](int v) { layer.setStartX(v); });
                set32(36, [&](int v) { layer.setStartY(v); });
                set8(48, [&](int v) { layer.setCropSwitch(v != 0); });
                // A moved crop start keeps the crop's size.
                const int width = layer.cropWidth();
                const int height = layer.cropHeight();
                set16(49, [&](int v) { layer.setStartCropX(v); layer.setCropWidth(width); });
                set16(51, [&](int v) { layer.setStartCropY(v); layer.setCropHeight(height); });
                set16(53, [&](int v) { layer.setCropWidth(v); });
                set16(55, [&](int v) { layer.setCropHeight(v); });
            }
            recordChanged = applied;
            break;
        }
        if (!text)
            qDebug() << "ApplyOsdDataPrivate::applyData bRefresh" << (recordChanged ? "true" : "false");
        changed = changed || recordChanged;
    }
    if (!changed)
        return false;
    switch (kind) {
    case 0: scene->setOsdControlDataList(layers); break;
    case 1: scene->setTextControlDataList(layers); break;
    case 3: scene->setLogoControlDataList(layers); break;
    case 4: scene->setBkgControlDataList(layers); break;
    default: qDebug() << "ApplyOsdDataPrivate::setImageControlData not support" << kind; return false;
    }
    // A layer that took a pushed value marks the scene as available; the notification then carries
    // the kind, so that receivers know which list to reload.
    if (!scene->getIsAvailable())
        scene->setIsAvailable(true);
    notify(CommonType::SYSMDL_DATA_IMAGE_CONTROL_DATA, kind);
    return true;
}

// Updates aux windows by number, adds the unknown ones whose record is complete, and stores and
// announces the list only after a change. Aux windows that are not in the block keep their state.
bool ApplyAuxData::applyData(void *record)
{
    auto *block = static_cast<ReplyParse::auxs_param_t *>(record);
    if (!block)
        return false;
    const QList<StateModel::DeviceBaseInfo> devices = getCurrentDevices();
    if (devices.isEmpty())
        return true;
    StateModel::DeviceScenesData *scene = getCurrentPresetDataPtr(devices.first());
    if (!scene)
        return true;
    QList<StateModel::TeleprompterInfo> list = scene->getAuxInfoList();
    bool changed = false;
    // Used for existing and new entries alike; the result tells whether a field was delivered. It
    // also sets the window number, so a new entry can be sorted right after it.
    auto apply = [](const uint8_t *r, StateModel::TeleprompterInfo &aux) {
        bool applied = false;
        if (has8(r, 0)) { aux.setBIsSwitch(u8(r, 0) == 1); applied = true; }
        if (has8(r, 1)) { aux.setIWindowNumber(u8(r, 1)); applied = true; }
        if (has8(r, 2)) { aux.setICardNo(u8(r, 2)); applied = true; }
        if (has8(r, 3)) { aux.setIWindowPriority(u8(r, 3)); applied = true; }
        if (inputDelivered(u8(r, 4))) {
            aux.setIInputSourceCode(u8(r, 4) & 0x0F);
            aux.setEInputSourceType(static_cast<EInputSourceType>(u8(r, 4) >> 4));
            applied = true;
        }
        if (has32(r, 5)) { aux.setWindowStartX(int(u32(r, 5))); applied = true; }
        if (has32(r, 9)) { aux.setWindowStartY(int(u32(r, 9))); applied = true; }
        if (has32(r, 13)) { aux.setWindowWidth(int(u32(r, 13))); applied = true; }
        if (has32(r, 17)) { aux.setWindowHeight(int(u32(r, 17))); applied = true; }
        return applied;
    };
    for (int i = 0; i < block->uc_aux_count && block->pitem_list; ++i) {
        const uint8_t *r = reinterpret_cast<const uint8_t *>(&block->pitem_list[i]);
        bool matched = false;
        for (StateModel::TeleprompterInfo &aux : list) {
            if (aux.getiWindowNumber() == u8(r, 1)) {
                matched = true;
                // The call stands first because || stops at a true left side: the other way round,
                // records after the first change would not be applied.
                changed = apply(r, aux) || changed;
            }
        }
        // A new aux window needs switch, number, card, input, position and size. The priority in
        // byte 3 is not required.
        const bool complete = has8(r, 0) && has8(r, 1) && has8(r, 2) && inputDelivered(u8(r, 4)) && has32(r, 5)
                              && has32(r, 9) && has32(r, 13) && has32(r, 17);
        if (!matched && complete) {
            StateModel::TeleprompterInfo aux;
            apply(r, aux);
            int at = 0;
            // Goes past the numbers that are not larger, which keeps an ascending list ascending:
            // a 3 put into 1, 2, 5 lands at index 2.
            while (at < list.size() && list[at].getiWindowNumber() <= aux.getiWindowNumber())
                ++at;
            list.insert(at, aux);
            if (!scene->getIsAvailable())
                scene->setIsAvailable(true);
            changed = true;
        }
    }
    if (changed) {
        scene->setAuxInfoList(list);
        qDebug() << "ApplyAuxData::applyData signal_autoSyncModelData_Changed EM_TELEPROMPTER";
        notify(CommonType::SYSMDL_DATA_PROMPTER, 0);
    }
    return true;
}

} // namespace DevController
