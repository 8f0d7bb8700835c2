/*
 * Holds the records that describe a device input: its capability limits, image quality, rename
 * data and the combined record of input, EDID and pending operation, along with the content of a
 * text layer. Each record class keeps its data in one Fields member, so copying moves that block
 * while the QObject parent stays behind. Qt properties expose simple values to the object tree,
 * and records with sub-records add those as child objects in serialize and collect them in
 * deserialize. Setters only store, so listeners hear of a change only if the caller emits the
 * signal.
 */
#pragma once

#include "edidata.h"

#include <QColor>
#include <QFont>

// Only a pointer is passed here, so the declaration is enough; the source file that calls the
// getters needs the full type.
class IInputSource;

// A snapshot of an input's capability limits. The fields the capability file does not
// fill keep their defaults.
struct InputSourceXMLInfoFields
{
    QString strResolutionRefresRate;
    int maxBandwidth = 0;
    int reserved0 = 0;
    QString strDefaultPresetResolution;
    int isSupportResolutionRefix = 0;
    // The size range of a custom timing: an input's from its input-source element, an
    // output's from the output resolution element.
    int minWidthResolution = 0;
    int minHeightResolution = 0;
    int maxWidthResolution = 0;
    int maxHeightResolution = 0;
    int maxWidthResolutionCutModel = 0;
    QString text1;
    QString text2;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
    int value4 = 0;
    QString text3;
    int value5 = 1;
    int value6 = 1;
    // Assignment copies value7 and value8 although equality ignores them, so two snapshots that
    // differ only there count as equal.
    int value7 = 2;
    int value8 = 1;
    // The smallest pixel clock the CVT minimum checks allow; nothing sets another value.
    int minBandwidth = 25000000;
    bool flag = true;
    int value10 = 0;

    // The output description the output resolution page works from, filled from the
    // capability's output resolution element. Resolution lists are items of
    // width "*" height "@" rates ("/"-separated) joined by "|"; rates are hertz texts.
    QString Resolution;
    // Uses the list format given above: 1920*1080@50/60|1280*720@60 holds two sizes, the first
    // with two rates.
    QString DLResolution;
    QString RefresRate;
    // Distinct from maxBandwidth above, from which it differs only in the case of the first
    // letter. SetInputSourceXMLInfo fills the other one.
    int MaxBandwidth = 0;
    int DualMaxBandwidth = 0;
    QString DefaultPresetResolution;
    QString DLDefaultPresetResolution;
    // This range starts at 800 by 600 up to 3840 by 2160, whereas the minimum and maximum fields
    // without the prefix start at 0 until they are filled.
    int DLminWidthResolution = 800;
    int DLminHeightResolution = 600;
    int DLmaxWidthResolution = 3840;
    int DLmaxHeightResolution = 2160;
    int widthStep = 1;
    int heightStep = 1;
    int dlWidthStep = 1;
    int dlheightStep = 1;

    // The input description's custom refresh rates ("|"-separated hertz texts) and
    // total-pixel limit, read by the input resolution page.
    QString strCustomRate;
    int totalPoints = 0;
};

// The fields sit in a base struct so that the assignment below can call the generated memberwise
// copy and then put one field back. A field added to the base is therefore assigned without
// further work.
struct STATEMODEL_EXPORT InputSourceXMLInfo : InputSourceXMLInfoFields
{
    InputSourceXMLInfo() = default;
    // Unlike assignment, copy construction takes the source's minBandwidth as well.
    InputSourceXMLInfo(const InputSourceXMLInfo &) = default;
    // Copies every field but minBandwidth, which keeps the target's value.
    InputSourceXMLInfo &operator=(const InputSourceXMLInfo &o)
    {
        // Must be read before the base assignment, which overwrites it. With 25000000 in the
        // target and 30000000 in the source, the target ends with 25000000.
        const int keep = minBandwidth;
        InputSourceXMLInfoFields::operator=(o);
        minBandwidth = keep;
        return *this;
    }

    // Compares every field but minBandwidth and the last two of value5..value8.
    bool operator==(const InputSourceXMLInfo &o) const;
    bool operator!=(const InputSourceXMLInfo &o) const { return !(*this == o); }
};

// The content of a text layer.
class STATEMODEL_EXPORT SourceData : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(QString strContent READ getContent WRITE setContent)
    Q_PROPERTY(QFont qfontData READ getTextFont WRITE setTextFont)
    Q_PROPERTY(QColor qcolorData READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor backgroundColor READ getBackgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(int backgroundOpacity READ getBackgroundOpacity WRITE setBackgroundOpacity)
    Q_PROPERTY(int textSize READ getTextSize WRITE setTextSize)
    Q_PROPERTY(double textRowDistance READ getTextRowDistance WRITE setTextRowDistance)
    Q_PROPERTY(int textOpacity READ getTextOpacity WRITE setTextOpacity)
    Q_PROPERTY(int scrollType READ getScrollType WRITE setScrollType)
    Q_PROPERTY(int scrollSpeed READ getScrollSpeed WRITE setScrollSpeed)

public:
    // QObject cannot be copied, so copy construction and assignment have to be spelled out, which
    // the macro does by copying d whole. A new member of Fields is copied at once, but operator==
    // needs it added by hand.
    STATEMODEL_RECORD(SourceData, 36)

    QString getContent() const { return d.content; }
    // This setter and those below store the value as given, with no range check.
    void setContent(const QString &v) { d.content = v; }
    QFont getTextFont() const { return d.font; }
    void setTextFont(const QFont &v) { d.font = v; }
    QColor getTextColor() const { return d.textColor; }
    void setTextColor(const QColor &v) { d.textColor = v; }
    int getTextSize() const { return d.textSize; }
    void setTextSize(int v) { d.textSize = v; }
    int getTextOpacity() const { return d.textOpacity; }
    void setTextOpacity(int v) { d.textOpacity = v; }
    double getTextRowDistance() const { return d.rowDistance; }
    void setTextRowDistance(double v) { d.rowDistance = v; }
    QColor getBackgroundColor() const { return d.backgroundColor; }
    void setBackgroundColor(QColor v) { d.backgroundColor = v; }
    int getBackgroundOpacity() const { return d.backgroundOpacity; }
    void setBackgroundOpacity(int v) { d.backgroundOpacity = v; }
    int getScrollType() const { return d.scrollType; }
    void setScrollType(int v) { d.scrollType = v; }
    int getScrollSpeed() const { return d.scrollSpeed; }
    void setScrollSpeed(int v) { d.scrollSpeed = v; }

    // Tag and parent play no part. The row distance is compared exactly, without a tolerance, and
    // QColor also compares the colour model, so a colour set as RGB differs from the same one set
    // as HSV.
    bool operator==(const SourceData &o) const
    {
        return d.content == o.d.content && d.font == o.d.font && d.textColor == o.d.textColor
               && d.textOpacity == o.d.textOpacity && d.rowDistance == o.d.rowDistance && d.textSize == o.d.textSize
               && d.backgroundColor == o.d.backgroundColor && d.backgroundOpacity == o.d.backgroundOpacity
               && d.scrollType == o.d.scrollType && d.scrollSpeed == o.d.scrollSpeed;
    }
    bool operator!=(const SourceData &o) const { return !(*this == o); }

    // Every field is a property and there are no sub-records, so joining the tree is all there is
    // to do, and deserialize has nothing to fill. From here on the parent deletes the record, so
    // it must live on the heap or be destroyed before its parent.
    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    struct Fields
    {
        QString content;
        QFont font;
        // The alpha stays at 255 by default because opacity is kept separately in textOpacity; the
        // background pair works the same way.
        QColor textColor = QColor(255, 0, 0, 255);
        int textOpacity = 50;
        double rowDistance = 1.0;
        int textSize = 100;
        QColor backgroundColor = QColor(50, 50, 50, 255);
        int backgroundOpacity = 50;
        int scrollType = 0;
        int scrollSpeed = 5;
    } d;
};

namespace StateModel {

// The image-quality settings of one input.
class STATEMODEL_EXPORT InputSourceImageQuality : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int InputSourceType READ inputType WRITE setInputType)
    Q_PROPERTY(int InputSourceNo READ getSourceNo WRITE setSourceNo)
    Q_PROPERTY(int SignalGroupNo READ getSignalGroupNo WRITE setSignalGroupNo)

public:
    // The tag equals CommonType::SYSMDL_DATA_INPUT_IMAGE_QUALITY. The constructor below repeats
    // the number, so the two must change together.
    STATEMODEL_RECORD(InputSourceImageQuality, 32)
    InputSourceImageQuality(EInputSourceType type, int sourceNo, int groupNo, ImageQualityAdjustment quality)
        : StateModelInterface(32)
    {
        d.sourceType = type;
        d.sourceNo = sourceNo;
        d.groupNo = groupNo;
        d.quality = quality;
    }

    // The type is stored as an int: this typed pair and the int pair behind the property share one
    // field. The cast is unchecked, so a number outside the enumeration comes back unchanged.
    EInputSourceType getInputSourceType() const { return EInputSourceType(d.sourceType); }
    void setInputSourceType(EInputSourceType v) { d.sourceType = v; }
    int inputType() const { return d.sourceType; }
    void setInputType(int v) { d.sourceType = v; }
    int getSourceNo() const { return d.sourceNo; }
    void setSourceNo(int v) { d.sourceNo = v; }
    int getSignalGroupNo() const { return d.groupNo; }
    void setSignalGroupNo(int v) { d.groupNo = v; }
    // Only the settings are assigned to out; it keeps its own parent and tag.
    void getImageQuality(ImageQualityAdjustment &out) const { out = d.quality; }
    void setImageQuality(ImageQualityAdjustment v) { d.quality = v; }

    bool operator==(const InputSourceImageQuality &o) const
    {
        return d.sourceType == o.d.sourceType && d.sourceNo == o.d.sourceNo && d.groupNo == o.d.groupNo
               && d.quality == o.d.quality;
    }

    void serialize(QObject *parent) override;
    void deserialize(QObject *node) override;

private:
    struct Fields
    {
        int sourceType = 0;
        int sourceNo = 0;
        int groupNo = 0;
        ImageQualityAdjustment quality;
    } d;
};

// A rename of one input: the name as text and as the bytes sent to the device.
class STATEMODEL_EXPORT InputSourceNameData : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int InputSourceType READ inputType WRITE setInputType)
    Q_PROPERTY(int inputSourceNo READ getSourceNo WRITE setSourceNo)
    Q_PROPERTY(int unicodeLength READ getULength WRITE setULength)
    Q_PROPERTY(QString rename READ getRename WRITE setRename)
    Q_PROPERTY(int signaleGroupNo READ getSignaleGroupNo WRITE setSignaleGroupNo)
    Q_PROPERTY(QString unicode READ getUnicodeByteArray WRITE setUnicodeByteArray)

public:
    // The constructor below repeats this tag, so both must change together.
    STATEMODEL_RECORD(InputSourceNameData, 22)
    InputSourceNameData(EInputSourceType type, int sourceNo, int length, QString name, QByteArray bytes, int groupNo)
        : StateModelInterface(22)
    {
        d.sourceType = type;
        d.sourceNo = sourceNo;
        // Stored as passed, not worked out from bytes. No setter updates another field, so a
        // caller that changes the name must also set the bytes and the length.
        d.length = length;
        d.name = name;
        d.bytes = bytes;
        d.groupNo = groupNo;
    }

    EInputSourceType getSourceType() const { return EInputSourceType(d.sourceType); }
    void setSourceType(EInputSourceType v) { d.sourceType = v; }
    int inputType() const { return d.sourceType; }
    void setInputType(int v) { d.sourceType = v; }
    int getSourceNo() const { return d.sourceNo; }
    void setSourceNo(int v) { d.sourceNo = v; }
    int getULength() const { return d.length; }
    void setULength(int v) { d.length = v; }
    QString getRename() const { return d.name; }
    void setRename(QString v) { d.name = v; }
    void getUnicode(QByteArray &out) const { out = d.bytes; }
    void setUnicode(QByteArray v) { d.bytes = v; }
    int getSignaleGroupNo() const { return d.groupNo; }
    void setSignaleGroupNo(int v) { d.groupNo = v; }
    // The property carries the bytes as lower-case hex text, two digits each: the bytes 0x4E 0x2D
    // become "4e2d", and the setter turns that back into the same two bytes.
    QString getUnicodeByteArray() const { return QString::fromLatin1(d.bytes.toHex()); }
    // QByteArray::fromHex skips characters that are not hex digits instead of failing, so
    // malformed text gives fewer bytes and no error.
    void setUnicodeByteArray(QString text) { d.bytes = QByteArray::fromHex(text.toLatin1()); }

    bool operator==(const InputSourceNameData &o) const
    {
        return d.sourceType == o.d.sourceType && d.sourceNo == o.d.sourceNo && d.length == o.d.length
               && d.name == o.d.name && d.bytes == o.d.bytes && d.groupNo == o.d.groupNo;
    }

    // All six fields are properties, the bytes in their hex form, so no child objects are needed.
    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    struct Fields
    {
        int sourceType = 0;
        int sourceNo = 0;
        int length = 0;
        QString name;
        QByteArray bytes;
        int groupNo = 0;
    } d;
};

// Everything kept about one input of one device: the input, its EDID, what a pending
// write changes and the input's capability limits.
class STATEMODEL_EXPORT InputPropertyData : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int operType READ oper WRITE setOper)

public:
    // The tag equals CommonType::SYSMDL_DATA_INPUT_RESOLUTION, and the other constructor passes
    // the same number in the source file.
    STATEMODEL_RECORD(InputPropertyData, 14)
    InputPropertyData(InputInfo *input, EDIDData *edid, en_InputOperType operType, InputSourceImageQuality *quality);

    // Returns a copy. To change the stored input, edit the copy and hand it back through
    // setInputInfo; the EDID works the same way.
    InputInfo getInputInfo() const { return d.input; }
    void setInputInfo(InputInfo v) { d.input = v; }
    EDIDData getEDIDData() const { return d.edid; }
    // The result is always 0 and carries no information; the data comes back through out.
    int getEDIDData(EDIDData &out) const { out = d.edid; return 0; }
    void setEDIDData(EDIDData v) { d.edid = v; }
    en_InputOperType getOperType() const { return en_InputOperType(d.operType); }
    void setOperType(en_InputOperType v) { d.operType = v; }
    int oper() const { return d.operType; }
    void setOper(int v) { d.operType = v; }
    InputSourceXMLInfo getInputSourceXMLInfo() const { return d.limits; }
    void SetInputSourceXMLInfo(IInputSource *source);

    // The limits count too, so two records of the same input and EDID differ if only one has had
    // SetInputSourceXMLInfo called with real limits.
    bool operator==(const InputPropertyData &o) const
    {
        return d.input == o.d.input && d.edid == o.d.edid && d.operType == o.d.operType && d.limits == o.d.limits;
    }
    bool operator!=(const InputPropertyData &o) const { return !(*this == o); }

    void serialize(QObject *parent) override;
    void deserialize(QObject *node) override;

private:
    struct Fields
    {
        // The sub-records are plain members without a parent; serialize hangs copies in the tree,
        // not these objects.
        InputInfo input;
        EDIDData edid;
        int operType = INPUT_OPER_NONE;
        // Assigning a whole record goes through this type's own assignment, so the target keeps
        // its minBandwidth.
        InputSourceXMLInfo limits;
        QString text1;
        QString text2;
    } d;
};

} // namespace StateModel
