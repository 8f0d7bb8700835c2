/*
 * Defines three value records: an EDID with its timing, a set of image-quality settings and a
 * scene playback table. Each keeps its state in a struct d and exposes most of it as Qt
 * properties. The first two add nothing of their own when serialized except the parent link,
 * whereas the playback table also handles its list there, since the list has no property. Setters
 * that return an int return 0 whatever they are given, so the result says nothing about the value.
 */
#pragma once

#include "netparamter.h"

#include <QByteArray>
#include <QSize>

namespace StateModel {

// The EDID of an input or output with the timing values taken from it. The property
// EDIDData carries the bytes as lower-case hexadecimal text.
class STATEMODEL_EXPORT EDIDData : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int framerateCount READ getframerateCount WRITE setframerateCount)
    Q_PROPERTY(int HTotal READ gethTotal WRITE sethTotal)
    Q_PROPERTY(int VTotal READ getvTotal WRITE setvTotal)
    Q_PROPERTY(int HSyncPluse READ gethSyncPluse WRITE sethSyncPluse)
    Q_PROPERTY(int VSyncPluse READ getvSyncPluse WRITE setvSyncPluse)
    Q_PROPERTY(int HBackPorch READ gethBackPorch WRITE sethBackPorch)
    Q_PROPERTY(int VBackPorch READ getvBackPorch WRITE setvBackPorch)
    Q_PROPERTY(int sourceActiveWidth READ getActiveWidth WRITE setActiveWidth)
    Q_PROPERTY(int SourceActiveHeigth READ getActiveHeight WRITE setActiveHeight)
    Q_PROPERTY(int CheckSum READ getCheckSum WRITE setCheckSum)
    Q_PROPERTY(int FileSize READ getFileSize WRITE setFileSize)
    Q_PROPERTY(QString EDIDData READ getEDIDDataByteArray WRITE setEDIDDataByteArray)
    Q_PROPERTY(QString ExportPath READ getExportPath WRITE setExportPath)
    Q_PROPERTY(QString ImportPath READ getImportPath WRITE setImportPath)
    Q_PROPERTY(QString EDidFileName READ getFilename WRITE setFilename)
    Q_PROPERTY(bool IsEdidAviable READ getEdidAviable WRITE setEdidAviable)

public:
    STATEMODEL_RECORD(EDIDData, 8)
    EDIDData(int frameRate, int hTotal, int vTotal, int hSync, int vSync, int hBackPorch, int vBackPorch, int checkSum,
             int fileSize, QSize activeSize, QByteArray bytes, QString exportPath, QString importPath,
             QString fileName, bool available);

    int getframerateCount() const { return d.frameRate; }
    // Stores the value unchecked and returns 0, as the other int-returning setters here do; a
    // caller that needs a range must test it beforehand.
    int setframerateCount(int v) { d.frameRate = v; return 0; }
    int gethTotal() const { return d.hTotal; }
    int sethTotal(int v) { d.hTotal = v; return 0; }
    int getvTotal() const { return d.vTotal; }
    int setvTotal(int v) { d.vTotal = v; return 0; }
    int gethSyncPluse() const { return d.hSync; }
    int sethSyncPluse(int v) { d.hSync = v; return 0; }
    int getvSyncPluse() const { return d.vSync; }
    int setvSyncPluse(int v) { d.vSync = v; return 0; }
    int gethBackPorch() const { return d.hBackPorch; }
    int sethBackPorch(int v) { d.hBackPorch = v; return 0; }
    int getvBackPorch() const { return d.vBackPorch; }
    int setvBackPorch(int v) { d.vBackPorch = v; return 0; }
    int getCheckSum() const { return d.checkSum; }
    int setCheckSum(int v) { d.checkSum = v; return 0; }
    int getFileSize() const { return d.fileSize; }
    int setFileSize(int v) { d.fileSize = v; return 0; }
    QSize getActiveSize() const { return d.activeSize; }
    int setActiveSize(QSize v) { d.activeSize = v; return 0; }
    int getActiveWidth() const { return d.activeSize.width(); }
    // Width and height share one QSize, and each of these setters changes one side only. With 1920
    // x 1080 stored, setActiveWidth(1280) leaves 1280 x 1080, so a change of both passes through a
    // mixed size unless setActiveSize is used.
    void setActiveWidth(int v) { d.activeSize.setWidth(v); }
    int getActiveHeight() const { return d.activeSize.height(); }
    void setActiveHeight(int v) { d.activeSize.setHeight(v); }
    QByteArray getEDIDData() const { return d.bytes; }
    // Replaces the raw bytes only. Timing values, checksum and file size keep their old values, so
    // a caller with a new EDID must set those too.
    int setEDIDData(QByteArray v) { d.bytes = v; return 0; }
    QString getExportPath() const { return d.exportPath; }
    int setExportPath(QString v) { d.exportPath = v; return 0; }
    QString getFilename() const { return d.fileName; }
    int setFilename(QString v) { d.fileName = v; return 0; }
    QString getImportPath() const { return d.importPath; }
    int setImportPath(QString v) { d.importPath = v; return 0; }
    bool getEdidAviable() const { return d.available; }
    int setEdidAviable(bool v) { d.available = v; return 0; }
    // Two digits for each byte, so the text is twice as long as the data: the bytes 0, 255 and 16
    // become 00ff10. Empty data gives empty text.
    QString getEDIDDataByteArray() const { return QString::fromLatin1(d.bytes.toHex()); }
    // Reverses the hexadecimal text; upper-case digits work as well. QByteArray::fromHex skips
    // characters that are not hexadecimal digits and reports no error, so damaged text gives
    // shorter or different bytes, still with the result 0.
    int setEDIDDataByteArray(QString text) { d.bytes = QByteArray::fromHex(text.toLatin1()); return 0; }

    // Compares all fields, the paths and file name included. Two records with identical EDID bytes
    // but different file names are therefore unequal; compare getEDIDData to ask about the bytes
    // alone.
    bool operator==(const EDIDData &o) const
    {
        return d.frameRate == o.d.frameRate && d.hTotal == o.d.hTotal && d.vTotal == o.d.vTotal
               && d.hSync == o.d.hSync && d.vSync == o.d.vSync && d.hBackPorch == o.d.hBackPorch
               && d.vBackPorch == o.d.vBackPorch && d.checkSum == o.d.checkSum && d.fileSize == o.d.fileSize
               && d.activeSize == o.d.activeSize && d.bytes == o.d.bytes && d.exportPath == o.d.exportPath
               && d.fileName == o.d.fileName && d.importPath == o.d.importPath && d.available == o.d.available;
    }

    // Nothing but the parent is set, because the values are exposed as properties; a new field
    // without a property would be left out here.
    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    struct Fields
    {
        // The one timing value that does not start at 0, so a fresh record shows 60 before any
        // EDID has been read.
        int frameRate = 60;
        int hTotal = 0;
        int vTotal = 0;
        int hSync = 0;
        int vSync = 0;
        int hBackPorch = 0;
        int vBackPorch = 0;
        int checkSum = 0;
        int fileSize = 0;
        // Given explicitly because a default QSize is -1 x -1, which would show up as negative
        // width and height properties.
        QSize activeSize = QSize(0, 0);
        QByteArray bytes;
        QString exportPath;
        QString fileName;
        QString importPath;
        bool available = false;
    } d;
};

// One set of image-quality settings with the source it belongs to. The three flags
// have no property and so stay out of the project file.
class STATEMODEL_EXPORT ImageQualityAdjustment : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int Bright READ getBright WRITE setBright)
    Q_PROPERTY(int Contrast READ getContrast WRITE setContrast)
    Q_PROPERTY(int Sharpness READ getSharpness WRITE setSharpness)
    Q_PROPERTY(int Saturation READ getSaturation WRITE setSaturation)
    Q_PROPERTY(int Hue READ getHue WRITE setHue)
    Q_PROPERTY(double Gamma READ getGamma WRITE setGamma)
    Q_PROPERTY(int RedBright READ getRedBright WRITE setRedBright)
    Q_PROPERTY(int GreenBright READ getGreenBright WRITE setGreenBright)
    Q_PROPERTY(int BlueBright READ getBlueBright WRITE setBlueBright)
    Q_PROPERTY(int RedContrast READ getRedContrast WRITE setRedContrast)
    Q_PROPERTY(int GreenContrast READ getGreenContrast WRITE setGreenContrast)
    Q_PROPERTY(int BlueContrast READ getBlueContrast WRITE setBlueContrast)
    Q_PROPERTY(int inputSourceType READ inputType WRITE setInputType)
    Q_PROPERTY(int InputSourceNo READ getInputSourceNo WRITE setInputSourceNo)
    Q_PROPERTY(int SignalGroupNo READ getSignalGroupNo WRITE setSignalGroupNo)
    Q_PROPERTY(int ColorTemperature READ getColorTemperature WRITE setColorTemperature)

public:
    STATEMODEL_RECORD(ImageQualityAdjustment, 12)

    int getBright() const { return d.bright; }
    int setBright(int v) { d.bright = v; return 0; }
    int getContrast() const { return d.contrast; }
    int setContrast(int v) { d.contrast = v; return 0; }
    int getSharpness() const { return d.sharpness; }
    int setSharpness(int v) { d.sharpness = v; return 0; }
    int getSaturation() const { return d.saturation; }
    int setSaturation(int v) { d.saturation = v; return 0; }
    int getHue() const { return d.hue; }
    int setHue(int v) { d.hue = v; return 0; }
    double getGamma() const { return d.gamma; }
    int setGamma(double v) { d.gamma = v; return 0; }
    int getRedBright() const { return d.redBright; }
    int setRedBright(int v) { d.redBright = v; return 0; }
    int getGreenBright() const { return d.greenBright; }
    int setGreenBright(int v) { d.greenBright = v; return 0; }
    int getBlueBright() const { return d.blueBright; }
    int setBlueBright(int v) { d.blueBright = v; return 0; }
    int getRedContrast() const { return d.redContrast; }
    int setRedContrast(int v) { d.redContrast = v; return 0; }
    int getGreenContrast() const { return d.greenContrast; }
    int setGreenContrast(int v) { d.greenContrast = v; return 0; }
    int getBlueContrast() const { return d.blueContrast; }
    int setBlueContrast(int v) { d.blueContrast = v; return 0; }
    // The enum and int accessors share one stored int; the property uses the int pair. The cast
    // does not check that the number is a named source type.
    EInputSourceType getInputSourceType() const { return EInputSourceType(d.sourceType); }
    int setInputSourceType(EInputSourceType v) { d.sourceType = v; return 0; }
    int inputType() const { return d.sourceType; }
    void setInputType(int v) { d.sourceType = v; }
    int getInputSourceNo() const { return d.sourceNo; }
    int setInputSourceNo(int v) { d.sourceNo = v; return 0; }
    int getSignalGroupNo() const { return d.groupNo; }
    int setSignalGroupNo(int v) { d.groupNo = v; return 0; }
    int getColorTemperature() const { return d.colorTemperature; }
    int setColorTemperature(int v) { d.colorTemperature = v; return 0; }
    // This flag and the colour-invert flag count in operator== although they have no property, so
    // two records whose properties all match can still be unequal.
    bool getMonochromaSwitch() const { return d.monochrome; }
    void setMonochromaSwitch(bool v) { d.monochrome = v; }
    bool getColorInvertSwitch() const { return d.invert; }
    void setColorInvertSwitch(bool v) { d.invert = v; }
    bool getIsLimitToFull() const { return d.limitToFull; }
    void setLimitToFull(bool v) { d.limitToFull = v; }

    // Every field but the limited-to-full flag.
    bool operator==(const ImageQualityAdjustment &o) const
    {
        // Works on a copy whose limited-to-full flag is first set to the other side's, so same()
        // always finds that field equal and neither operand changes. Two records that differ only
        // in this flag are equal; if one also has a brightness of 51 against 50, they are not.
        Fields a = d;
        a.limitToFull = o.d.limitToFull;
        return a.same(o.d);
    }

    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    struct Fields
    {
        // These start values are what a record holds until a setter runs; the scales differ, as
        // sharpness starts at 4 and most of the others at 50.
        int bright = 50;
        int contrast = 50;
        int sharpness = 4;
        int saturation = 50;
        int hue = 0;
        double gamma = 1.0;
        int redBright = 50;
        int greenBright = 50;
        int blueBright = 50;
        int redContrast = 50;
        int greenContrast = 50;
        int blueContrast = 50;
        int sourceType = 1;
        int sourceNo = 0;
        int groupNo = 0;
        int colorTemperature = 0;
        bool monochrome = false;
        bool invert = false;
        bool limitToFull = false;

        // Compares every field, with no exception; operator== makes its exception before calling.
        // A field added to the struct must be added here too, or a change to it goes unnoticed.
        // Gamma is compared exactly, so 1.0 and 1.0001 differ.
        bool same(const Fields &o) const
        {
            return bright == o.bright && contrast == o.contrast && sharpness == o.sharpness
                   && saturation == o.saturation && hue == o.hue && gamma == o.gamma && redBright == o.redBright
                   && greenBright == o.greenBright && blueBright == o.blueBright && redContrast == o.redContrast
                   && greenContrast == o.greenContrast && blueContrast == o.blueContrast
                   && sourceType == o.sourceType && sourceNo == o.sourceNo && groupNo == o.groupNo
                   && colorTemperature == o.colorTemperature && monochrome == o.monochrome && invert == o.invert
                   && limitToFull == o.limitToFull;
        }
    } d;
};

// The timed scene playback table of a device.
class STATEMODEL_EXPORT TimeTableOfScenes : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(bool IsEnableTimeTable READ getIsEnableTimeTable WRITE setIsEnableTimeTable)
    Q_PROPERTY(QDateTime CurrentDate READ currentDate WRITE setCurrentDate)

public:
    STATEMODEL_RECORD(TimeTableOfScenes, 30)

    bool getIsEnableTimeTable() const { return d.enabled; }
    int setIsEnableTimeTable(bool v) { d.enabled = v; return 0; }
    // Hands the date out through the parameter and returns 0 even if no date was set. currentDate
    // gives the same value as a result, the form a property getter needs.
    int getCurrentDate(QDateTime &out) const { out = d.date; return 0; }
    QDateTime currentDate() const { return d.date; }
    int setCurrentDate(QDateTime v) { d.date = v; return 0; }
    // Overwrites out with a copy of the list. Changes to it reach the table only through
    // setListPlayTimeOfScenes, which replaces the whole list.
    int getListPlayTimeOfScenes(QList<PlayTimeOfScenes> &out) const { out = d.playList; return 0; }
    int setListPlayTimeOfScenes(QList<PlayTimeOfScenes> v) { d.playList = v; return 0; }
    // Has no property and is not written by serialize either, so it lasts only as long as the
    // object and its copies.
    bool getIsSetTime() const { return d.timeSet; }
    void setIsSetTime(bool v) { d.timeSet = v; }

    // Overridden with real work, unlike in the other two records, because the playback list is no
    // property and has to be written as child objects.
    void serialize(QObject *parent) override;
    void deserialize(QObject *source) override;

private:
    struct Fields
    {
        bool enabled = false;
        // A default QDateTime is null and invalid, so a table whose date was never set can be
        // recognised with isValid.
        QDateTime date;
        QList<PlayTimeOfScenes> playList;
        bool timeSet = false;
    } d;
};

} // namespace StateModel
