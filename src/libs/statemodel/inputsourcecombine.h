/*
 * Defines the records for an input mosaic and for the functions a device supports.
 * InputSourceCombine carries the layout settings together with a list of InputSourceRegion values,
 * each saying which input is shown where. The function descriptions derive from
 * DeviceFunctionBase, set their own code on construction, and are collected by that code in
 * DeviceFunctionProtocolVersiondata, which owns them. A description is created on the heap, filled
 * through its setters, then handed over; afterwards it is reached by code. The comparison
 * operators decide what counts as a change, and the one for the mosaic leaves its regions out.
 */
#pragma once

#include "inputinfo.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QSize>
#include <QStringList>

#include <map>

// Orders resolution texts "width*height"; a text of any other form is rejected by
// the resolution table (as an unordered key it would be equal to everything).
struct STATEMODEL_EXPORT CmpByKeyInt
{
    bool operator()(const QByteArray &a, const QByteArray &b) const;
    // Tells whether a text can be ordered at all; check it before using the text as a key. Parts
    // that are no numbers still pass, as they read 0.
    static bool isWellFormed(const QByteArray &text);
};

namespace StateModel {

// One region of an input mosaic.
class STATEMODEL_EXPORT InputSourceRegion : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int startx READ startX WRITE setX)
    Q_PROPERTY(int starty READ startY WRITE setY)
    Q_PROPERTY(int width READ width WRITE setWidth)
    Q_PROPERTY(int height READ height WRITE setHeight)

public:
    STATEMODEL_RECORD(InputSourceRegion, 62)

    QPoint getLocation() const { return d.location; }
    // The result is 0 for any point; nothing is checked.
    int setLocation(QPoint v) { d.location = v; return 0; }
    int startX() const { return d.location.x(); }
    void setX(int v) { d.location.setX(v); }
    int startY() const { return d.location.y(); }
    void setY(int v) { d.location.setY(v); }
    QSize getSize() const { return d.size; }
    void setSize(QSize v) { d.size = v; }
    int width() const { return d.size.width(); }
    void setWidth(int v) { d.size.setWidth(v); }
    int height() const { return d.size.height(); }
    void setHeight(int v) { d.size.setHeight(v); }
    // The type is kept as a plain int and cast back here without a range check.
    EInputSourceType getEInputSourceType() const { return EInputSourceType(d.type); }
    void setEInputSourceType(EInputSourceType v) { d.type = v; }
    // Type, number and group have no Q_PROPERTY, so code that works through property names does
    // not see them; use these accessors.
    int getIInputSourceNo() const { return d.number; }
    void setIInputSourceNo(int v) { d.number = v; }
    int getIGroupNo() const { return d.group; }
    void setIGroupNo(int v) { d.group = v; }

    // Compares every field, including the three that are not properties.
    bool operator==(const InputSourceRegion &o) const
    {
        return d.location == o.d.location && d.size == o.d.size && d.type == o.d.type && d.number == o.d.number
               && d.group == o.d.group;
    }

    // The new parent deletes this object along with its other children, so call this on a heap
    // object, as writeList() does with its copies, and not on a local or a list element.
    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    struct Fields
    {
        // A fresh region starts at the top left corner and measures 1920 by 1080, so an unset
        // region is not an empty one.
        QPoint location = QPoint(0, 0);
        QSize size = QSize(1920, 1080);
        int type = 0;
        int number = 0;
        int group = 0;
    } d;
};

// An input mosaic: several inputs combined into one picture.
class STATEMODEL_EXPORT InputSourceCombine : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int iCombineRegionCount READ iCombineRegionCount WRITE setICombineRegionCount)
    Q_PROPERTY(int isUseCombineType READ useCombineTypeProperty WRITE setUseCombineTypeProperty)
    Q_PROPERTY(int iCombineTypeRow READ iCombineTypeRow WRITE setICombineTypeRow)
    Q_PROPERTY(int iCombineTypeColumn READ iCombineTypeColumn WRITE setICombineTypeColumn)
    Q_PROPERTY(bool isCombineRegion0Enable READ isCombineRegion0Enable WRITE setIsCombineRegion0Enable)
    Q_PROPERTY(bool isCombineRegion1Enable READ isCombineRegion1Enable WRITE setIsCombineRegion1Enable)
    Q_PROPERTY(bool isCombineRegion2Enable READ isCombineRegion2Enable WRITE setIsCombineRegion2Enable)
    Q_PROPERTY(bool isCombineRegion3Enable READ isCombineRegion3Enable WRITE setIsCombineRegion3Enable)

public:
    STATEMODEL_RECORD(InputSourceCombine, 61)

    int iCombineRegionCount() const { return d.count; }
    // Stored on its own: neither the length of the region list nor the four enable flags follow
    // it.
    void setICombineRegionCount(int v) { d.count = v; }
    bool isUseCombineType() const { return d.useLayout; }
    void setIsUseCombineType(bool v) { d.useLayout = v; }
    int useCombineTypeProperty() const { return d.useLayout ? 1 : 0; }
    // The property is an int while the field is a bool: any non-zero value switches it on, so
    // writing 2 reads back as 1.
    void setUseCombineTypeProperty(int v) { d.useLayout = v != 0; }
    int iCombineTypeRow() const { return d.rows; }
    void setICombineTypeRow(int v) { d.rows = v; }
    int iCombineTypeColumn() const { return d.columns; }
    void setICombineTypeColumn(int v) { d.columns = v; }
    bool isCombineRegion0Enable() const { return d.region[0]; }
    void setIsCombineRegion0Enable(bool v) { d.region[0] = v; }
    bool isCombineRegion1Enable() const { return d.region[1]; }
    void setIsCombineRegion1Enable(bool v) { d.region[1] = v; }
    bool isCombineRegion2Enable() const { return d.region[2]; }
    void setIsCombineRegion2Enable(bool v) { d.region[2] = v; }
    bool isCombineRegion3Enable() const { return d.region[3]; }
    void setIsCombineRegion3Enable(bool v) { d.region[3] = v; }
    // Returns a copy of the list; changing a region means editing the copy and passing it to
    // setListInputSourceRegion().
    QList<InputSourceRegion> listInputSourceRegion() const { return d.regions; }
    void setListInputSourceRegion(QList<InputSourceRegion> v) { d.regions = v; }

    // The region list does not count.
    bool operator==(const InputSourceCombine &o) const
    {
        // Two mosaics that differ just in their regions compare equal, so code looking for region
        // changes has to compare listInputSourceRegion() as well.
        return d.count == o.d.count && d.useLayout == o.d.useLayout && d.rows == o.d.rows
               && d.columns == o.d.columns && d.region[0] == o.d.region[0] && d.region[1] == o.d.region[1]
               && d.region[2] == o.d.region[2] && d.region[3] == o.d.region[3];
    }
    bool operator!=(const InputSourceCombine &o) const { return !(*this == o); }

    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    struct Fields
    {
        int count = 0;
        bool useLayout = false;
        int rows = 0;
        int columns = 0;
        // Indexed by the region number in the accessor names, 0 to 3.
        bool region[4] = {false, false, false, false};
        QList<InputSourceRegion> regions;
    } d;
};

// The codes serve both as the tag each description gets in its constructor and as the key it is
// stored under. The enum is unscoped, so a code converts to int without a cast.
enum FUNCTION_PROTOCOL_CODE : int {
    FUNCTION_GLOBAL_INFO = 256,
    FUNCTION_INPUT_SOURCE = 512,
    FUNCTION_WINDOW = 768,
    FUNCTION_CUT = 1024
};

// One function description of a device: its code and the protocol version it uses.
class STATEMODEL_EXPORT DeviceFunctionBase
{
public:
    explicit DeviceFunctionBase(int tag)
        : m_tag(tag)
    {
    }
    // Virtual because the owning container deletes descriptions through base pointers.
    virtual ~DeviceFunctionBase();
    // Returns a new heap object that the caller owns.
    virtual DeviceFunctionBase *clone() const = 0;
    // A subclass with fields of its own must override this, or differences in those fields go
    // unnoticed.
    virtual bool equals(const DeviceFunctionBase &other) const;

    int iTag() const { return m_tag; }
    // Set the tag before handing the description over: the container reads it once, on adding, and
    // a later change does not move the entry to another key.
    void setITag(int v) { m_tag = v; }
    int functionVersion() const { return m_version; }
    void setFunctionVersion(int v) { m_version = v; }

protected:
    // Protected so that one description cannot be assigned to another through base references,
    // which would copy the tag and version but not the subclass fields. Copy through clone()
    // instead.
    DeviceFunctionBase(const DeviceFunctionBase &) = default;
    DeviceFunctionBase &operator=(const DeviceFunctionBase &) = default;

private:
    int m_tag;
    int m_version = 0;
};

// Generates a getter, a setter and a zero-initialised member; for a bool the zero means false. It
// ends in a private section, so members written after it need their own "public:" to be reachable.
#define STATEMODEL_FUNCTION_FIELD(type, name) \
public: \
    type name() const { return m_##name; } \
    void set##name(type v) { m_##name = v; } \
\
private: \
    type m_##name = 0;

// Three groups of settings, for input, preset and take effects, each with the same four fields, of
// which Type is 64 bits wide, plus three preset flags. A new field is picked up by clone() through
// the default copy, but has to be added to equals() by hand.
class STATEMODEL_EXPORT DeviceFunctionGlobalInfo : public DeviceFunctionBase
{
public:
    DeviceFunctionGlobalInfo()
        : DeviceFunctionBase(FUNCTION_GLOBAL_INFO)
    {
    }
    DeviceFunctionGlobalInfo(const DeviceFunctionGlobalInfo &) = default;
    DeviceFunctionGlobalInfo &operator=(const DeviceFunctionGlobalInfo &) = default;
    DeviceFunctionBase *clone() const override { return new DeviceFunctionGlobalInfo(*this); }
    bool equals(const DeviceFunctionBase &other) const override;

    // Expands to InputEffectEn(), setInputEffectEn(int) and the member m_InputEffectEn.
    STATEMODEL_FUNCTION_FIELD(int, InputEffectEn)
    STATEMODEL_FUNCTION_FIELD(qint64, InputEffectType)
    STATEMODEL_FUNCTION_FIELD(int, InputEffectLimit)
    STATEMODEL_FUNCTION_FIELD(int, InputEffectRemark)
    STATEMODEL_FUNCTION_FIELD(int, PresetEffectEn)
    STATEMODEL_FUNCTION_FIELD(qint64, PresetEffectType)
    STATEMODEL_FUNCTION_FIELD(int, PresetEffectLimit)
    STATEMODEL_FUNCTION_FIELD(int, PresetEffectRemark)
    STATEMODEL_FUNCTION_FIELD(int, TakeEffectEn)
    STATEMODEL_FUNCTION_FIELD(qint64, TakeEffectType)
    STATEMODEL_FUNCTION_FIELD(int, TakeEffectLimit)
    STATEMODEL_FUNCTION_FIELD(int, TakeEffectRemark)
    STATEMODEL_FUNCTION_FIELD(bool, PresetEffectSplice)
    STATEMODEL_FUNCTION_FIELD(bool, PresetEffectSwitchPVW)
    STATEMODEL_FUNCTION_FIELD(bool, PresetEffectSwitchPGM)
};

// The input function: refresh-rate texts per resolution text per input type.
class STATEMODEL_EXPORT DeviceFunctionInputSource : public DeviceFunctionBase
{
public:
    using ResolutionTable = std::map<QByteArray, QStringList, CmpByKeyInt>;

    DeviceFunctionInputSource()
        : DeviceFunctionBase(FUNCTION_INPUT_SOURCE)
    {
    }
    DeviceFunctionInputSource(const DeviceFunctionInputSource &) = default;
    DeviceFunctionInputSource &operator=(const DeviceFunctionInputSource &) = default;
    DeviceFunctionBase *clone() const override { return new DeviceFunctionInputSource(*this); }
    bool equals(const DeviceFunctionBase &other) const override;

    // Hands out a copy, so edits take effect only when passed back through setMapResolutionRate(),
    // which filters the keys again.
    QMap<int, ResolutionTable> mapResolutionRate() const { return m_table; }
    // Keys that are not of the form width*height are dropped with a log line.
    void setMapResolutionRate(QMap<int, ResolutionTable> table);

private:
    // Keyed by input type. The inner table is a std::map because it needs its own ordering type,
    // which QMap does not accept as a template argument.
    QMap<int, ResolutionTable> m_table;
};

// Window counts and mosaic settings for SL, DL and 4K, and twelve support flags that the named
// accessors map onto one array.
class STATEMODEL_EXPORT DeviceFunctionWindow : public DeviceFunctionBase
{
public:
    DeviceFunctionWindow()
        : DeviceFunctionBase(FUNCTION_WINDOW)
    {
    }
    DeviceFunctionWindow(const DeviceFunctionWindow &) = default;
    DeviceFunctionWindow &operator=(const DeviceFunctionWindow &) = default;
    DeviceFunctionBase *clone() const override { return new DeviceFunctionWindow(*this); }
    bool equals(const DeviceFunctionBase &other) const override;

    STATEMODEL_FUNCTION_FIELD(int, WinNum)
    STATEMODEL_FUNCTION_FIELD(int, SLNum)
    STATEMODEL_FUNCTION_FIELD(int, SLMosaicEn)
    STATEMODEL_FUNCTION_FIELD(int, DLNum)
    STATEMODEL_FUNCTION_FIELD(int, DLMosaicEn)
public:
    // Written out because the macro would name the getter 4KNum(), and an identifier cannot begin
    // with a digit; hence the leading w.
    int w4KNum() const { return m_4KNum; }
    void set4KNum(int v) { m_4KNum = v; }
    int w4KMosaicEn() const { return m_4KMosaicEn; }
    void set4KMosaicEn(int v) { m_4KMosaicEn = v; }
    // Takes 0 to 11; the index is not checked.
    bool flag(int index) const { return m_flags[index]; }
    bool isSupportSLLayerMode() const { return m_flags[0]; }
    void setIsSupportSLLayerMode(bool v) { m_flags[0] = v; }
    bool isSupportSLSLSourceDownCompatibility() const { return m_flags[1]; }
    void setIsSupportSLSLSourceDownCompatibility(bool v) { m_flags[1] = v; }
    bool isSupportSLDLSourceDownCompatibility() const { return m_flags[2]; }
    void setIsSupportSLDLSourceDownCompatibility(bool v) { m_flags[2] = v; }
    bool isSupportSL4KSourceDownCompatibility() const { return m_flags[3]; }
    void setIsSupportSL4KSourceDownCompatibility(bool v) { m_flags[3] = v; }
    bool isSupportDLLayerMode() const { return m_flags[4]; }
    void setIsSupportDLLayerMode(bool v) { m_flags[4] = v; }
    bool isSupportDLSLSourceDownCompatibility() const { return m_flags[5]; }
    void setIsSupportDLSLSourceDownCompatibility(bool v) { m_flags[5] = v; }
    bool isSupportDLDLSourceDownCompatibility() const { return m_flags[6]; }
    void setIsSupportDLDLSourceDownCompatibility(bool v) { m_flags[6] = v; }
    bool isSupportDL4KSourceDownCompatibility() const { return m_flags[7]; }
    void setIsSupportDL4KSourceDownCompatibility(bool v) { m_flags[7] = v; }
    bool isSupport4KLayerMode() const { return m_flags[8]; }
    void setIsSupport4KLayerMode(bool v) { m_flags[8] = v; }
    bool isSupport4KSLSourceDownCompatibility() const { return m_flags[9]; }
    void setIsSupport4KSLSourceDownCompatibility(bool v) { m_flags[9] = v; }
    bool isSupport4KDLSourceDownCompatibility() const { return m_flags[10]; }
    void setIsSupport4KDLSourceDownCompatibility(bool v) { m_flags[10] = v; }
    bool isSupport4K4KSourceDownCompatibility() const { return m_flags[11]; }
    void setIsSupport4K4KSourceDownCompatibility(bool v) { m_flags[11] = v; }

private:
    int m_4KNum = 0;
    int m_4KMosaicEn = 0;
    // Four flags per window kind, SL from 0, DL from 4 and 4K from 8: first the layer mode, then
    // the SL, DL and 4K sources. A DL window with a 4K source is thus 4 + 3 = 7. Other code may
    // read by index through flag(), so the order must stay.
    bool m_flags[12] = {};
};

// Carries nothing beyond its code and version, so the inherited equals() is enough.
class STATEMODEL_EXPORT DeviceFunctionCut : public DeviceFunctionBase
{
public:
    DeviceFunctionCut()
        : DeviceFunctionBase(FUNCTION_CUT)
    {
    }
    DeviceFunctionCut(const DeviceFunctionCut &) = default;
    DeviceFunctionCut &operator=(const DeviceFunctionCut &) = default;
    DeviceFunctionBase *clone() const override { return new DeviceFunctionCut(*this); }
};

// The function descriptions a device reports, keyed by code; owns them. Copies clone
// every description, so each copy's descriptions live as long as the copy.
class STATEMODEL_EXPORT DeviceFunctionProtocolVersiondata : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(bool masterSwitchEnable READ masterSwitchEnable WRITE setMasterSwitchEnable)

public:
    DeviceFunctionProtocolVersiondata();
    DeviceFunctionProtocolVersiondata(const DeviceFunctionProtocolVersiondata &other);
    DeviceFunctionProtocolVersiondata &operator=(const DeviceFunctionProtocolVersiondata &other);
    ~DeviceFunctionProtocolVersiondata() override;

    // Takes ownership; a description stored under the same code is deleted.
    void addFuntionProtocolVersionData(DeviceFunctionBase *function);
    // Null when the device has no description for that code. The container stays the owner, so the
    // caller must not delete the result.
    DeviceFunctionBase *getFuntionProtocolVersionData(int code) const { return m_functions.value(code, nullptr); }
    // The map is a copy but its pointers are the stored ones: changes to a description show in the
    // container, while adding or removing entries does not.
    QMap<int, DeviceFunctionBase *> mapFuntionProtocolVersionData() const { return m_functions; }
    // Takes ownership of the map's descriptions.
    void setMapFuntionProtocolVersionData(QMap<int, DeviceFunctionBase *> map);
    // Leaves the master switch as it is.
    void clearFuntionProtocolVersionData();
    bool masterSwitchEnable() const { return m_master; }
    void setMasterSwitchEnable(bool v) { m_master = v; }

    // Compares the descriptions by content through equals(), so a copy equals its source although
    // the pointers differ.
    bool operator==(const DeviceFunctionProtocolVersiondata &o) const;

    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    bool m_master = false;
    // Every value is expected to be non-null and to appear under one key only, because copying
    // dereferences each entry and clearing deletes each one.
    QMap<int, DeviceFunctionBase *> m_functions;
};

// One connected device as the upgrade and backup pages list it.
struct STATEMODEL_EXPORT UpgradeDevinfo
{
    QString commPortName;
    QString linkPortDescName;
    QString devIndex;
    // Needs an initialiser, as a plain integer would otherwise start undefined; the strings start
    // empty by themselves.
    qint16 devModelID = 0;
};

} // namespace StateModel
