/*
 * Holds the value records for the multiviewer, the AUX outputs, window clones and output timings.
 * Each record keeps its values in one nested struct with defaults, exposes most of them as Qt
 * properties, and is copied and stored in lists by value. MVRDataInfo contains a list of MvrWindow
 * and OutputTimingData a list of EveryTimingData, so the equality of the outer record rests on
 * that of its elements. Several records leave fields out of their comparison on purpose or by
 * documented rule, so "equal" does not mean "identical" here. The setters store what they are
 * given without checks or signals.
 */
#pragma once

#include "inputinfo.h"
#include <QColor>
#include <QList>

namespace StateModel {
// Gives the namespace a meta object, which the enum registration below depends on.
Q_NAMESPACE_EXPORT(STATEMODEL_EXPORT)

// How an AUX output shows its source.
enum AuxZoom : int { AUX_ZOOM_FULL_SCREEN = 0, AUX_ZOOM_EQUAL_PROPORTION = 1 };
// Registers the names and values with the meta-object system, so that the auxZoom property of
// TeleprompterInfo is known as an enum. The property spells the type with its namespace because
// moc matches type names as text.
Q_ENUM_NS(AuxZoom)

// One window of the multiviewer; its geometry does not count in equality.
class STATEMODEL_EXPORT MvrWindow : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int windowType READ windowType WRITE setWindowType)
    Q_PROPERTY(int mvrIntfaceCode READ mvrIntfaceCode WRITE setMvrIntfaceCode)
    Q_PROPERTY(int mvrSubCardNum READ mvrSubCardNum WRITE setMvrSubCardNum)
    Q_PROPERTY(int mvrSlotNumber READ mvrSlotNumber WRITE setMvrSlotNumber)
    Q_PROPERTY(int startXofWindow READ startXofWindow WRITE setStartXofWindow)
    Q_PROPERTY(int startYofWindow READ startYofWindow WRITE setStartYofWindow)
    Q_PROPERTY(int widthofWindow READ widthofWindow WRITE setWidthofWindow)
    Q_PROPERTY(int heightofWindow READ heightofWindow WRITE setHeightofWindow)

public:
    STATEMODEL_RECORD(MvrWindow, 49)

    int windowType() const { return d.windowType; }
    // Window type is part of the equality, unlike the position and size below.
    void setWindowType(int v) { d.windowType = v; }
    int mvrIntfaceCode() const { return d.iface; }
    void setMvrIntfaceCode(int v) { d.iface = v; }
    int mvrSubCardNum() const { return d.subCard; }
    void setMvrSubCardNum(int v) { d.subCard = v; }
    int mvrSlotNumber() const { return d.slot; }
    void setMvrSlotNumber(int v) { d.slot = v; }
    // Position and size are plain numbers: negative values and a zero size are accepted.
    int startXofWindow() const { return d.x; }
    void setStartXofWindow(int v) { d.x = v; }
    int startYofWindow() const { return d.y; }
    void setStartYofWindow(int v) { d.y = v; }
    int widthofWindow() const { return d.w; }
    void setWidthofWindow(int v) { d.w = v; }
    int heightofWindow() const { return d.h; }
    void setHeightofWindow(int v) { d.h = v; }

    // Matches on interface, sub-card, slot and window type. A window moved from x 0 to x 100 still
    // equals its old state, and a list search with contains() or indexOf() finds it by these four
    // values alone.
    bool operator==(const MvrWindow &o) const
    {
        return d.iface == o.d.iface
               && d.subCard == o.d.subCard
               && d.slot == o.d.slot
               && d.windowType == o.d.windowType;
    }
    bool operator!=(const MvrWindow &o) const { return !(*this == o); }

    // Hands ownership to the parent, which deletes its children; the object must therefore come
    // from new, as the copies made by writeList() do.
    void serialize(QObject *parent) override { setParent(parent); }
    // There is nothing to gather from child objects: all fields are plain values.
    void deserialize(QObject *) override {}

private:
    struct Fields
    {
        // Everything starts at 0, so two fresh windows are equal to each other.
        int windowType = 0;
        int iface = 0;
        int subCard = 0;
        int slot = 0;
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;

    } d;
};

// The multiviewer settings of a device.
class STATEMODEL_EXPORT MVRDataInfo : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int mvrModeSet READ mvrModeSet WRITE setMvrModeSet)
    Q_PROPERTY(int mvrInterfaceCode READ mvrInterfaceCode WRITE setMvrInterfaceCode)
    Q_PROPERTY(int subCardNumber READ subCardNumber WRITE setSubCardNumber)
    Q_PROPERTY(int subCardSlotNumber READ subCardSlotNumber WRITE setSubCardSlotNumber)
    Q_PROPERTY(int selectWindowNo READ selectWindowNo WRITE setSelectWindowNo)
    Q_PROPERTY(int effectiveWindowCount READ effectiveWindowCount WRITE setEffectiveWindowCount)
    Q_PROPERTY(bool isLineEnable READ getLineEnable WRITE setLineEnable)
    Q_PROPERTY(QColor lineColor READ getLineColor WRITE setLineColor)
    Q_PROPERTY(int lineXValue READ getLineXValue WRITE setLineXValue)
    Q_PROPERTY(int lineYValue READ getLineYValue WRITE setLineYValue)

public:
    STATEMODEL_RECORD(MVRDataInfo, 48)

    int mvrModeSet() const { return d.mode; }
    void setMvrModeSet(int v) { d.mode = v; }
    int mvrInterfaceCode() const { return d.iface; }
    void setMvrInterfaceCode(int v) { d.iface = v; }
    int subCardNumber() const { return d.subCard; }
    void setSubCardNumber(int v) { d.subCard = v; }
    int subCardSlotNumber() const { return d.slot; }
    void setSubCardSlotNumber(int v) { d.slot = v; }
    int selectWindowNo() const { return d.selected; }
    void setSelectWindowNo(int v) { d.selected = v; }
    int effectiveWindowCount() const { return d.count; }
    // Kept apart from the window list; setting either one does not adjust the other.
    void setEffectiveWindowCount(int v) { d.count = v; }
    // A copy of the list: a setter called on one of its windows leaves this record unchanged until
    // the list goes back through setMvrWindowList(). The list is not a Qt property, so it cannot
    // be reached by property name.
    QList<MvrWindow> mvrWindowList() const { return d.windows; }
    void setMvrWindowList(QList<MvrWindow> v) { d.windows = v; }
    bool getLineEnable() const { return d.lineOn; }
    void setLineEnable(bool v) { d.lineOn = v; }
    QColor getLineColor() const { return d.lineColor; }
    void setLineColor(QColor v) { d.lineColor = v; }
    int getLineXValue() const { return d.lineX; }
    void setLineXValue(int v) { d.lineX = v; }
    int getLineYValue() const { return d.lineY; }
    void setLineYValue(int v) { d.lineY = v; }

    // The selected window and the effective window count are left out, so changing the selection
    // does not make the settings differ. The lists must agree in length and order, and since
    // MvrWindow ignores geometry, a moved or resized window goes unnoticed here too.
    bool operator==(const MVRDataInfo &o) const
    {
        return d.mode == o.d.mode
               && d.iface == o.d.iface
               && d.subCard == o.d.subCard
               && d.slot == o.d.slot
               && d.windows == o.d.windows
               && d.lineOn == o.d.lineOn
               && d.lineColor == o.d.lineColor
               && d.lineX == o.d.lineX
               && d.lineY == o.d.lineY;
    }
    bool operator!=(const MVRDataInfo &o) const { return !(*this == o); }

    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    struct Fields
    {
        int mode = 0;
        int iface = 0;
        int subCard = 0;
        int slot = 0;
        int selected = 0;
        int count = 0;
        QList<MvrWindow> windows;
        // The line is on by default, in opaque red at 240, 135; a fresh record is therefore not
        // all zeros.
        bool lineOn = true;
        QColor lineColor = QColor(255, 0, 0, 255);
        int lineX = 240;
        int lineY = 135;

    } d;
};

// One AUX output (teleprompter) window of a scene; equal when open flag, window and card agree.
class STATEMODEL_EXPORT TeleprompterInfo : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(bool IsSwitch READ getbIsSwitch WRITE setBIsSwitch)
    Q_PROPERTY(int getiWindowNumber READ getiWindowNumber WRITE setIWindowNumber)
    Q_PROPERTY(int iCardNo READ getiCardNo WRITE setICardNo)
    Q_PROPERTY(int getiWindowPriority READ getiWindowPriority WRITE setIWindowPriority)
    Q_PROPERTY(int getiInputSourceCode READ getiInputSourceCode WRITE setIInputSourceCode)
    Q_PROPERTY(int getWindowStartX READ getWindowStartX WRITE setWindowStartX)
    Q_PROPERTY(int getWindowStartY READ getWindowStartY WRITE setWindowStartY)
    Q_PROPERTY(int getWindowWidth READ getWindowWidth WRITE setWindowWidth)
    Q_PROPERTY(int WindowHeight READ getWindowHeight WRITE setWindowHeight)
    Q_PROPERTY(bool followPresetChange READ getIsfollowPresetChange WRITE setIsfollowPresetChange)
    Q_PROPERTY(bool isAuxCutOpen READ getIsAuxCutOpen WRITE setIsAuxCutOpen)
    Q_PROPERTY(int auxCutStartX READ getAuxCutStartX WRITE setAuxCutStartX)
    Q_PROPERTY(int auxCutStartY READ getAuxCutStartY WRITE setAuxCutStartY)
    Q_PROPERTY(int auxCutWidth READ getAuxCutWidth WRITE setAuxCutWidth)
    Q_PROPERTY(int auxCutHeight READ getAuxCutHeight WRITE setAuxCutHeight)
    Q_PROPERTY(StateModel::AuxZoom auxZoom READ getAuxZoom WRITE setAuxZoom)
    Q_PROPERTY(int auxSplice READ getAuxSplice WRITE setAuxSplice)

public:
    // Several properties carry the getter's name, such as getiWindowNumber, while others do not,
    // such as WindowHeight. Access by name needs the exact spelling: QObject::setProperty() with
    // an unknown name adds a dynamic property and leaves the field untouched.
    STATEMODEL_RECORD(TeleprompterInfo, 47)

    bool getbIsSwitch() const { return d.on; }
    void setBIsSwitch(bool v) { d.on = v; }
    int getiWindowNumber() const { return d.window; }
    void setIWindowNumber(int v) { d.window = v; }
    int getiCardNo() const { return d.card; }
    void setICardNo(int v) { d.card = v; }
    int getiWindowPriority() const { return d.priority; }
    void setIWindowPriority(int v) { d.priority = v; }
    int getiInputSourceCode() const { return d.code; }
    void setIInputSourceCode(int v) { d.code = v; }
    // The source type and the source name below have no Q_PROPERTY and travel just through these
    // accessors and through copies.
    EInputSourceType getEInputSourceType() const { return d.type; }
    void setEInputSourceType(EInputSourceType v) { d.type = v; }
    QString getInputSourceName() const { return d.inputName; }
    void setInputSourceName(QString v) { d.inputName = v; }
    int getWindowStartX() const { return d.x; }
    void setWindowStartX(int v) { d.x = v; }
    int getWindowStartY() const { return d.y; }
    void setWindowStartY(int v) { d.y = v; }
    int getWindowWidth() const { return d.w; }
    void setWindowWidth(int v) { d.w = v; }
    int getWindowHeight() const { return d.h; }
    void setWindowHeight(int v) { d.h = v; }
    bool getIsfollowPresetChange() const { return d.follow; }
    void setIsfollowPresetChange(bool v) { d.follow = v; }
    bool getIsAuxCutOpen() const { return d.cutOn; }
    // Switching the cut off keeps its rectangle, so switching it on again brings back the former
    // values.
    void setIsAuxCutOpen(bool v) { d.cutOn = v; }
    int getAuxCutStartX() const { return d.cutX; }
    void setAuxCutStartX(int v) { d.cutX = v; }
    int getAuxCutStartY() const { return d.cutY; }
    void setAuxCutStartY(int v) { d.cutY = v; }
    int getAuxCutWidth() const { return d.cutW; }
    void setAuxCutWidth(int v) { d.cutW = v; }
    int getAuxCutHeight() const { return d.cutH; }
    void setAuxCutHeight(int v) { d.cutH = v; }
    StateModel::AuxZoom getAuxZoom() const { return d.zoom; }
    // Takes the enum as it is; an integer has to be cast first, and the value is not checked.
    void setAuxZoom(StateModel::AuxZoom v) { d.zoom = v; }
    int getAuxSplice() const { return d.splice; }
    void setAuxSplice(int v) { d.splice = v; }

    // Acts as an identity check rather than a comparison of content. With the flag on, window 2
    // and card 1 on both sides, source codes 5 and 9 still compare equal; to detect a changed
    // source, position or cut, compare those getters directly.
    bool operator==(const TeleprompterInfo &o) const
    {
        return d.on == o.d.on
               && d.window == o.d.window
               && d.card == o.d.card;
    }
    bool operator!=(const TeleprompterInfo &o) const { return !(*this == o); }

    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    struct Fields
    {
        bool on = false;
        int window = 0;
        int card = 0;
        int priority = 0;
        int code = 0;
        // No source type is assumed until one is set, although the code itself starts at 0.
        EInputSourceType type = INPUT_UNKNOWN;
        QString inputName;
        // A new window has a usable size from the start: 800 by 600, placed at 100, 100.
        int x = 100;
        int y = 100;
        int w = 800;
        int h = 600;
        bool follow = false;
        bool cutOn = false;
        int cutX = 0;
        int cutY = 0;
        // The cut starts with the same size as the window, but nothing keeps the two in step:
        // resizing the window to 400 by 300 leaves the cut at 800 by 600.
        int cutW = 800;
        int cutH = 600;
        StateModel::AuxZoom zoom = AUX_ZOOM_FULL_SCREEN;
        int splice = 0;

    } d;
};

// The clone of one window, identified by its source window.
class STATEMODEL_EXPORT WindowCloneInfo : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int OrgWindowId READ orgWindowId WRITE setOrgWindowId)
    Q_PROPERTY(int CloneType READ cloneType WRITE setCloneType)
    Q_PROPERTY(int Priority READ priority WRITE setPriority)
    Q_PROPERTY(int StartX READ startX WRITE setStartX)
    Q_PROPERTY(int StartY READ startY WRITE setStartY)
    Q_PROPERTY(int Width READ width WRITE setWidth)
    Q_PROPERTY(int Height READ height WRITE setHeight)

public:
    // The 58 is the data type handed to the base class; the copy constructor has to pass the same
    // number.
    WindowCloneInfo() : StateModelInterface(58) {}
    // Written by hand because QObject cannot be copied: the base is built anew and just the fields
    // are taken over. The copy has no parent and no connections, which is what allows these
    // records to live in lists.
    WindowCloneInfo(const WindowCloneInfo &other) : StateModelInterface(58), d(other.d) {}
    // Replaces the fields alone; the parent, object name and connections of the target stay as
    // they were.
    WindowCloneInfo &operator=(const WindowCloneInfo &other)
    {
        if (this != &other)
            d = other.d;
        return *this;
    }

    // The window this clone was made from. It is not kept unique here, so a list may hold several
    // clones with the same source.
    int orgWindowId() const { return d.org; }
    void setOrgWindowId(int v) { d.org = v; }
    int cloneType() const { return d.type; }
    void setCloneType(int v) { d.type = v; }
    int priority() const { return d.priority; }
    void setPriority(int v) { d.priority = v; }
    int startX() const { return d.x; }
    void setStartX(int v) { d.x = v; }
    int startY() const { return d.y; }
    void setStartY(int v) { d.y = v; }
    int width() const { return d.w; }
    void setWidth(int v) { d.w = v; }
    int height() const { return d.h; }
    void setHeight(int v) { d.h = v; }

    // Compares all seven fields, geometry included, unlike MvrWindow. To find the clone of a
    // window, compare orgWindowId(), because indexOf() would miss a clone that has since been
    // moved.
    bool operator==(const WindowCloneInfo &o) const
    {
        return d.org == o.d.org
               && d.type == o.d.type
               && d.priority == o.d.priority
               && d.x == o.d.x
               && d.y == o.d.y
               && d.w == o.d.w
               && d.h == o.d.h;
    }
    bool operator!=(const WindowCloneInfo &o) const { return !(*this == o); }

    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    struct Fields
    {
        // A fresh clone has source window 0 and no size; all fields should be set before use.
        int org = 0;
        int type = 0;
        int priority = 0;
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;

    } d;
};

// The timing and signal format of one output.
class STATEMODEL_EXPORT EveryTimingData : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int OutputNo READ getiOutputNo WRITE setIOutputNo)
    Q_PROPERTY(int PortType READ getIPortType WRITE setIPortType)
    Q_PROPERTY(int ColorSample READ getIColorSample WRITE setIColorSample)
    Q_PROPERTY(int BitDepth READ getIBitDepth WRITE setIBitDepth)
    Q_PROPERTY(int Polarity READ getIPolarity WRITE setIPolarity)
    Q_PROPERTY(int TimingHtotal READ getITimingHtotal WRITE setITimingHtotal)
    Q_PROPERTY(int TimingHActive READ getITimingHActive WRITE setITimingHActive)
    Q_PROPERTY(int HFrontPorch READ getIHFrontPorch WRITE setIHFrontPorch)
    Q_PROPERTY(int HSync READ getIHSync WRITE setIHSync)
    Q_PROPERTY(int VTotal READ getIVTotal WRITE setIVTotal)
    Q_PROPERTY(int VActive READ getIVActive WRITE setIVActive)
    Q_PROPERTY(int VFrontPorch READ getIVFrontPorch WRITE setIVFrontPorch)
    Q_PROPERTY(int VSync READ getIVSync WRITE setIVSync)

public:
    STATEMODEL_RECORD(EveryTimingData, 51)

    int getiOutputNo() const { return d.no; }
    void setIOutputNo(int v) { d.no = v; }
    int getIPortType() const { return d.port; }
    void setIPortType(int v) { d.port = v; }
    int getIColorSample() const { return d.sample; }
    void setIColorSample(int v) { d.sample = v; }
    int getIBitDepth() const { return d.depth; }
    void setIBitDepth(int v) { d.depth = v; }
    int getIPolarity() const { return d.pol; }
    void setIPolarity(int v) { d.pol = v; }
    int getITimingHtotal() const { return d.ht; }
    // The totals include blanking. The back porch is not stored, as it follows from the rest: with
    // a total of 2200, 1920 active, a front porch of 88 and a sync of 44, it is 2200 - 1920 - 88 -
    // 44 = 148.
    void setITimingHtotal(int v) { d.ht = v; }
    int getITimingHActive() const { return d.ha; }
    void setITimingHActive(int v) { d.ha = v; }
    int getIHFrontPorch() const { return d.hfp; }
    void setIHFrontPorch(int v) { d.hfp = v; }
    int getIHSync() const { return d.hs; }
    void setIHSync(int v) { d.hs = v; }
    int getIVTotal() const { return d.vt; }
    // The vertical values work the same way in lines: 1125 - 1080 - 4 - 5 leaves a back porch of
    // 36. No setter checks that the parts fit into the total.
    void setIVTotal(int v) { d.vt = v; }
    int getIVActive() const { return d.va; }
    void setIVActive(int v) { d.va = v; }
    int getIVFrontPorch() const { return d.vfp; }
    void setIVFrontPorch(int v) { d.vfp = v; }
    int getIVSync() const { return d.vs; }
    void setIVSync(int v) { d.vs = v; }

    // All thirteen fields count, so a change in any single one makes the timing differ. A field
    // added to the struct has to be added here as well, while copies pick it up with the struct.
    bool operator==(const EveryTimingData &o) const
    {
        return d.no == o.d.no
               && d.port == o.d.port
               && d.sample == o.d.sample
               && d.depth == o.d.depth
               && d.pol == o.d.pol
               && d.ht == o.d.ht
               && d.ha == o.d.ha
               && d.hfp == o.d.hfp
               && d.hs == o.d.hs
               && d.vt == o.d.vt
               && d.va == o.d.va
               && d.vfp == o.d.vfp
               && d.vs == o.d.vs;
    }
    bool operator!=(const EveryTimingData &o) const { return !(*this == o); }

    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    struct Fields
    {
        // All zeros marks a timing that has not been filled in; it describes no usable signal.
        int no = 0;
        int port = 0;
        int sample = 0;
        int depth = 0;
        int pol = 0;
        int ht = 0;
        int ha = 0;
        int hfp = 0;
        int hs = 0;
        int vt = 0;
        int va = 0;
        int vfp = 0;
        int vs = 0;

    } d;
};

// The timings of all outputs of a device.
class STATEMODEL_EXPORT OutputTimingData : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int OutputTotalNumber READ getOutputTotalNumber WRITE setOutputTotalNumber)

public:
    STATEMODEL_RECORD(OutputTimingData, 50)

    int getOutputTotalNumber() const { return d.count; }
    // The number is stored as given and is not derived from the list, so it can differ from the
    // number of entries.
    void setOutputTotalNumber(int v) { d.count = v; }
    // Returns a copy; to change one timing, edit the copy and store it with setTiningDataList().
    QList<EveryTimingData> getTiningDataList() const { return d.list; }
    void setTiningDataList(QList<EveryTimingData> v) { d.list = v; }

    // Both the number and the list count. The list is compared in order, so the same timings in
    // another sequence are unequal, as are a record with number 4 and one with number 0 when both
    // lists are empty.
    bool operator==(const OutputTimingData &o) const
    {
        return d.count == o.d.count
               && d.list == o.d.list;
    }
    bool operator!=(const OutputTimingData &o) const { return !(*this == o); }

    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    struct Fields
    {
        int count = 0;
        QList<EveryTimingData> list;

    } d;
};

} // namespace StateModel
