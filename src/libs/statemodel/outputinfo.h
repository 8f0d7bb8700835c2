/*
 * Declares the records that describe a device's outputs: resolution and timing, image quality per
 * output source or per window, and the rectangle of a single output. Each keeps its values in a
 * private Fields struct, with simple values published as Qt properties under fixed names. Nested
 * records such as the image quality have no property, so serialize and deserialize carry them as
 * child objects instead. Enum values are stored as plain int, which lets a property and a typed
 * accessor share one field.
 */
#pragma once

#include "imagefiledata.h"

namespace StateModel {

// The output resolution and timing choice of a device with its image quality, AOI
// and EDID.
class STATEMODEL_EXPORT OutputPropertyData : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int InputSourceType READ inputType WRITE setInputType)
    Q_PROPERTY(int PresetNo READ getPresetNo WRITE setPresetNo)
    Q_PROPERTY(int Framerate READ getFramerate WRITE setFramerate)
    Q_PROPERTY(int PresetFramerateNo READ getPresetFramerateNo WRITE setPresetFramerateNo)
    Q_PROPERTY(int Res_H_Active READ getResHActive WRITE setResHActive)
    Q_PROPERTY(int Res_W_Active READ getResWActive WRITE setResWActive)
    Q_PROPERTY(QString EdidFileName READ getEdidFileName WRITE setEdidFileName)
    Q_PROPERTY(QString exportEdidPath READ getExportEdidPath WRITE setExportEdidPath)
    Q_PROPERTY(QByteArray edidData READ getEdidData WRITE setEdidData)
    Q_PROPERTY(bool fielAvaible READ getEdidAviable WRITE setEdidAviable)

public:
    // The field constructor passes the same 20 to StateModelInterface, so change both together. It
    // takes height before width: a 1920 by 1080 output is passed as 1080, 1920.
    STATEMODEL_RECORD(OutputPropertyData, 20)
    OutputPropertyData(EResolutionType type, int presetNo, int frameRate, int presetFrameRateNo, int height, int width,
                       QString fileName, QString exportPath, QByteArray edid, bool available,
                       ImageQualityAdjustment quality, AOI aoi);

    // Enum view of the int that the InputSourceType property reads through inputType. The cast
    // does not check that the stored number is a named enumerator.
    EResolutionType getInputSourceType() const { return EResolutionType(d.type); }
    void setInputSourceType(EResolutionType v) { d.type = v; }
    int inputType() const { return d.type; }
    void setInputType(int v) { d.type = v; }
    int getPresetNo() const { return d.presetNo; }
    void setPresetNo(int v) { d.presetNo = v; }
    int getFramerate() const { return d.frameRate; }
    void setFramerate(int v) { d.frameRate = v; }
    int getPresetFramerateNo() const { return d.presetFrameRateNo; }
    void setPresetFramerateNo(int v) { d.presetFrameRateNo = v; }
    // H means height and W width in these names, so Res_H_Active is 1080 and Res_W_Active 1920 by
    // default.
    int getResHActive() const { return d.height; }
    void setResHActive(int v) { d.height = v; }
    int getResWActive() const { return d.width; }
    void setResWActive(int v) { d.width = v; }
    ImageQualityAdjustment getOutputImageQualityData() const { return d.quality; }
    void setOutputImageQualityData(ImageQualityAdjustment v) { d.quality = v; }
    AOI getAOIData() const { return d.aoi; }
    void setAOIData(AOI v) { d.aoi = v; }
    QString getExportEdidPath() const { return d.exportPath; }
    void setExportEdidPath(QString v) { d.exportPath = v; }
    QByteArray getEdidData() const { return d.edid; }
    void setEdidData(QByteArray v) { d.edid = v; }
    QString getEdidFileName() const { return d.fileName; }
    void setEdidFileName(QString v) { d.fileName = v; }
    // Serves the property fielAvaible. Lookups by name use that exact spelling, so renaming the
    // property would break them, while renaming this getter needs only the READ entry changed too.
    bool getEdidAviable() const { return d.available; }
    void setEdidAviable(bool v) { d.available = v; }

    // Every field takes part, the nested quality and AOI included, so a change to the EDID file
    // name alone makes two records unequal.
    bool operator==(const OutputPropertyData &o) const
    {
        return d.type == o.d.type && d.presetNo == o.d.presetNo && d.frameRate == o.d.frameRate
               && d.presetFrameRateNo == o.d.presetFrameRateNo && d.height == o.d.height && d.width == o.d.width
               && d.quality == o.d.quality && d.aoi == o.d.aoi && d.exportPath == o.d.exportPath
               && d.edid == o.d.edid && d.fileName == o.d.fileName && d.available == o.d.available;
    }

    // The quality and AOI have no property of their own, so this pair carries them as child
    // objects.
    void serialize(QObject *parent) override;
    void deserialize(QObject *restored) override;

private:
    struct Fields
    {
        // An int rather than EResolutionType, so that setInputType can store a number without a
        // cast.
        int type = 0;
        int presetNo = 10;
        int frameRate = 6000;
        int presetFrameRateNo = 0;
        int height = 1080;
        int width = 1920;
        ImageQualityAdjustment quality;
        AOI aoi;
        QString exportPath;
        QByteArray edid;
        QString fileName;
        bool available = false;
    } d;
};

// Image quality reported for an output source.
class STATEMODEL_EXPORT OutputImageQualityData : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int OutputSourceType READ outputType WRITE setOutputType)
    Q_PROPERTY(int OutputSourceNo READ getSourceNo WRITE setSourceNo)
    Q_PROPERTY(int SignalGroupNo READ getSignalNo WRITE setSignalNo)

public:
    // The constructor hands the same 33 to the base class; the two must stay equal.
    STATEMODEL_RECORD(OutputImageQualityData, 33)
    OutputImageQualityData(EInputSourceType type, int sourceNo, int signalNo, ImageQualityAdjustment quality)
        : StateModelInterface(33)
    {
        d.type = type;
        d.sourceNo = sourceNo;
        d.signalNo = signalNo;
        d.quality = quality;
    }

    // Typed view of the field behind the OutputSourceType property. Despite the different names,
    // setInputSourceType and setOutputType write the same value.
    EInputSourceType gtInputSourceType() const { return EInputSourceType(d.type); }
    void setInputSourceType(EInputSourceType v) { d.type = v; }
    int outputType() const { return d.type; }
    void setOutputType(int v) { d.type = v; }
    int getSourceNo() const { return d.sourceNo; }
    void setSourceNo(int v) { d.sourceNo = v; }
    int getSignalNo() const { return d.signalNo; }
    void setSignalNo(int v) { d.signalNo = v; }
    ImageQualityAdjustment getImageQuality() const { return d.quality; }
    void setImageQuality(ImageQualityAdjustment v) { d.quality = v; }

    // Compares the quality by value, so two reports for the same source and signal group differ as
    // soon as their settings do.
    bool operator==(const OutputImageQualityData &o) const
    {
        return d.type == o.d.type && d.sourceNo == o.d.sourceNo && d.signalNo == o.d.signalNo
               && d.quality == o.d.quality;
    }

    // Only the quality needs a child object; the three numbers are covered by the properties
    // above.
    void serialize(QObject *parent) override;
    void deserialize(QObject *restored) override;

private:
    struct Fields
    {
        int type = 0;
        int sourceNo = 0;
        int signalNo = 0;
        ImageQualityAdjustment quality;
    } d;
};

// The image-quality settings of one window.
class STATEMODEL_EXPORT WindowImageQualityData : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int maxWindowCount READ getMaxWindowCount WRITE setMaxWindowCount)
    Q_PROPERTY(int windowNum READ getWindowsNo WRITE setWindowsNo)

public:
    // The number 34 appears again in the constructor's call to the base class and must match it.
    STATEMODEL_RECORD(WindowImageQualityData, 34)
    WindowImageQualityData(int maxCount, int windowNo, ImageQualityAdjustment quality)
        : StateModelInterface(34)
    {
        d.maxCount = maxCount;
        d.windowNo = windowNo;
        d.quality = quality;
    }

    int getMaxWindowCount() const { return d.maxCount; }
    void setMaxWindowCount(int v) { d.maxCount = v; }
    int getWindowsNo() const { return d.windowNo; }
    void setWindowsNo(int v) { d.windowNo = v; }
    // Hands the quality out through a reference, unlike the getter of the same name in
    // OutputImageQualityData. Whatever out held before is overwritten.
    void getImageQuality(ImageQualityAdjustment &out) const { out = d.quality; }
    void setImageQuality(ImageQualityAdjustment v) { d.quality = v; }

    // The maximum count matters too: records for window 1 with equal quality are unequal if one
    // has a maximum of 4 and the other 16.
    bool operator==(const WindowImageQualityData &o) const
    {
        return d.maxCount == o.d.maxCount && d.windowNo == o.d.windowNo && d.quality == o.d.quality;
    }

    void serialize(QObject *parent) override;
    void deserialize(QObject *restored) override;

private:
    struct Fields
    {
        int maxCount = 0;
        int windowNo = 0;
        ImageQualityAdjustment quality;
    } d;
};

// One output rectangle in a device's area; its input is not written to the project.
class STATEMODEL_EXPORT OutputInfo : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int startx READ startX WRITE setX)
    Q_PROPERTY(int starty READ startY WRITE setY)
    Q_PROPERTY(int width READ width WRITE setWidth)
    Q_PROPERTY(int height READ height WRITE setHeight)

public:
    // As in the records above, the number is repeated in the constructor's base call.
    STATEMODEL_RECORD(OutputInfo, 18)
    OutputInfo(QPoint location, QSize size, InputInfo input)
        : StateModelInterface(18)
    {
        d.location = location;
        d.size = size;
        d.input = input;
    }

    QPoint getLocation() const { return d.location; }
    void setLocation(QPoint v) { d.location = v; }
    QSize getSize() const { return d.size; }
    void setSize(QSize v) { d.size = v; }
    // The four single-number accessors work on parts of location and size, so both views agree at
    // once. On a default record, setX(1920) makes getLocation() return (1920, 0).
    int startX() const { return d.location.x(); }
    void setX(int v) { d.location.setX(v); }
    int startY() const { return d.location.y(); }
    void setY(int v) { d.location.setY(v); }
    int width() const { return d.size.width(); }
    void setWidth(int v) { d.size.setWidth(v); }
    int height() const { return d.size.height(); }
    void setHeight(int v) { d.size.setHeight(v); }
    InputInfo getInputInfo() const { return d.input; }
    void setInputInfo(InputInfo v) { d.input = v; }

    // The input counts here although it is not written out, so outputs with the same rectangle but
    // different inputs are unequal.
    bool operator==(const OutputInfo &o) const
    {
        return d.location == o.d.location && d.size == o.d.size && d.input == o.d.input;
    }

    // Taking its place under the parent is enough, since the rectangle is available through the
    // four properties; deserialize therefore has no children to read.
    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    struct Fields
    {
        // A default output is a 1920 by 1080 rectangle at the origin.
        QPoint location = QPoint(0, 0);
        QSize size = QSize(1920, 1080);
        InputInfo input;
    } d;
};

} // namespace StateModel
