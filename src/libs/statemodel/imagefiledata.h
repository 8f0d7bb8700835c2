/*
 * Three records describe an output's area of interest, a picture stored on a device and a picture
 * layer placed in a scene. They hold plain values; the accessors store what they get, apart from
 * the crop size setters, which enforce a minimum. Some properties are views of one compound field,
 * such as the width of a QSize or the left edge of a QRect, so writing one may change what another
 * reads. A stored picture also carries a SourceData, which travels as a child object instead of as
 * a property.
 */
#pragma once

#include "inputpropertydata.h"

#include <QImage>
#include <QPoint>
#include <QRect>

namespace StateModel {

// The area of interest of an output.
class STATEMODEL_EXPORT AOI : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(bool IsEnable READ getIsEnable WRITE setIsEnable)
    Q_PROPERTY(int StartX READ getStartX WRITE setStartX)
    Q_PROPERTY(int StartY READ getStartY WRITE setStartY)
    Q_PROPERTY(int WidthValue READ getWidthValue WRITE setWidthValue)
    Q_PROPERTY(int HeightValue READ getHeightValue WRITE setHeightValue)

public:
    // The macro gets the same 41 that the constructor below passes to StateModelInterface; the two
    // must stay equal, or areas would report different types depending on how they were built.
    STATEMODEL_RECORD(AOI, 41)
    AOI(bool enable, int x, int y, int width, int height)
        : StateModelInterface(41)
    {
        // The values are matched to the members of Fields by position. Four of them are int, so
        // reordering the members there would swap values without an error from the compiler.
        d = Fields{enable, x, y, width, height};
    }

    bool getIsEnable() const { return d.enable; }
    void setIsEnable(bool v) { d.enable = v; }
    int getStartX() const { return d.x; }
    void setStartX(int v) { d.x = v; }
    int getStartY() const { return d.y; }
    void setStartY(int v) { d.y = v; }
    int getWidthValue() const { return d.width; }
    void setWidthValue(int v) { d.width = v; }
    int getHeightValue() const { return d.height; }
    void setHeightValue(int v) { d.height = v; }

    bool operator==(const AOI &o) const
    {
        // The position and size count even while the area is disabled: two disabled areas with x 0
        // and x 10 are different.
        return d.enable == o.d.enable && d.x == o.d.x && d.y == o.d.y && d.width == o.d.width && d.height == o.d.height;
    }

    // The parent owns the area from here on and deletes it with itself, so hand over a heap
    // object.
    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    struct Fields
    {
        bool enable = false;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    } d;
};

// One picture stored on a device.
class STATEMODEL_EXPORT ImageFileData : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int imageIndex READ imageIndex WRITE setImageIndex)
    Q_PROPERTY(QSize imageSize READ imageSize WRITE setImageSize)
    Q_PROPERTY(int imageSizeWidth READ imageWidth WRITE setImageWidth)
    Q_PROPERTY(int imageSizeHeight READ imageHeight WRITE setImageHeight)
    Q_PROPERTY(bool bIsAvailable READ bIsAvailable WRITE setBIsAvailable)
    Q_PROPERTY(QByteArray imageByteData READ imageByteData WRITE setImageByteData)
    Q_PROPERTY(int imageFileLength READ imageFileLength WRITE setImageFileLength)
    Q_PROPERTY(int iCompletionImageWidth READ iCompletionImageWidth WRITE setICompletionImageWidth)
    Q_PROPERTY(int imageType READ imageType WRITE setImageType)
    Q_PROPERTY(QColor cutoutColor READ cutoutColor WRITE setCutoutColor)
    Q_PROPERTY(int textDirection READ textDirection WRITE setTextDirection)
    Q_PROPERTY(int imageGrayRgb READ imageGrayRgb WRITE setImageGrayRgb)
    Q_PROPERTY(int checkCode READ checkCode WRITE setCheckCode)
    Q_PROPERTY(QString name READ name WRITE setName)

public:
    STATEMODEL_RECORD(ImageFileData, 42)

    int imageIndex() const { return d.index; }
    void setImageIndex(int v) { d.index = v; }
    // The size is one field with three properties on it: the whole size, the width and the height.
    // Whichever is written last decides.
    QSize imageSize() const { return d.size; }
    void setImageSize(QSize v) { d.size = v; }
    int imageWidth() const { return d.size.width(); }
    // Changes the width and keeps the height: on a fresh record, 800 gives 800 x 300.
    void setImageWidth(int v) { d.size.setWidth(v); }
    int imageHeight() const { return d.size.height(); }
    void setImageHeight(int v) { d.size.setHeight(v); }
    bool bIsAvailable() const { return d.available; }
    void setBIsAvailable(bool v) { d.available = v; }
    QByteArray imageByteData() const { return d.bytes; }
    // Stores the bytes alone. The file length and the check code are separate fields that are not
    // derived from them, so a caller who replaces the bytes has to set those as well, or the
    // record describes the old data.
    void setImageByteData(QByteArray v) { d.bytes = v; }
    int imageFileLength() const { return d.fileLength; }
    void setImageFileLength(int v) { d.fileLength = v; }
    int checkCode() const { return d.checkCode; }
    void setCheckCode(int v) { d.checkCode = v; }
    int iCompletionImageWidth() const { return d.completedWidth; }
    void setICompletionImageWidth(int v) { d.completedWidth = v; }
    int imageType() const { return d.kind; }
    // Besides naming the type, a 1 here on the right-hand record makes operator== also compare the
    // cutout colour, the text direction and the source.
    void setImageType(int v) { d.kind = v; }
    QColor cutoutColor() const { return d.cutoutColor; }
    void setCutoutColor(QColor v) { d.cutoutColor = v; }
    int textDirection() const { return d.textDirection; }
    void setTextDirection(int v) { d.textDirection = v; }
    // There is no property for the source; serialize adds a copy of it as a child, and deserialize
    // takes it back from there.
    SourceData sourceData() const { return d.source; }
    void setSourceData(SourceData v) { d.source = v; }
    int imageGrayRgb() const { return d.byteFormat; }
    void setImageGrayRgb(int v) { d.byteFormat = v; }
    // The QImage has no property and does not count in operator==, so two equal records may hold
    // different images. Use the bytes to tell pictures apart.
    QImage image() const { return d.image; }
    void setImage(QImage v) { d.image = v; }
    bool textEnale() const { return d.textOn; }
    void setTextEnable(bool v) { d.textOn = v; }
    int textLength() const { return d.textLength; }
    void setTextLength(int v) { d.textLength = v; }
    QString name() const { return d.name; }
    void setName(QString v) { d.name = v; }

    // The right-hand record's kind decides whether the text fields count.
    bool operator==(const ImageFileData &o) const;
    bool operator!=(const ImageFileData &o) const { return !(*this == o); }

    // Parents the record and then puts a copy of the source below it. As deserialize looks at the
    // first child, the source must stay the first one added.
    void serialize(QObject *parent) override;
    // Reads the source from the children of node. A missing node, no children or a first child of
    // another type leaves the current source unchanged.
    void deserialize(QObject *node) override;

private:
    // A fresh record is an unavailable picture of 1920 x 300 without bytes. The cutout colour
    // starts as an invalid QColor, which is not the same as black, so code can ask isValid to see
    // whether one was set.
    struct Fields
    {
        int index = 0;
        QSize size = QSize(1920, 300);
        bool available = false;
        QByteArray bytes;
        int fileLength = 0;
        int checkCode = 0;
        int completedWidth = 0;
        int kind = 0;
        QColor cutoutColor;
        int textDirection = 0;
        SourceData source;
        int byteFormat = 2;
        QImage image;
        bool textOn = false;
        int textLength = 0;
        QString name = QStringLiteral("");
    } d;
};

// One picture layer of a scene (OSD, logo, background or text).
class STATEMODEL_EXPORT ImageControlData : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(bool osdSwitch READ osdSwitch WRITE setOsdSwitch)
    Q_PROPERTY(bool cropSwitch READ cropSwitch WRITE setCropSwitch)
    Q_PROPERTY(int osdNo READ osdNo WRITE setOsdNo)
    Q_PROPERTY(int osdPriority READ osdPriority WRITE setOsdPriority)
    Q_PROPERTY(int imageSource READ imageSource WRITE setImageSource)
    Q_PROPERTY(int imageNo READ imageNo WRITE setImageNo)
    Q_PROPERTY(int osdType READ osdType WRITE setOsdType)
    Q_PROPERTY(int keyMode READ keyMode WRITE setKeyMode)
    Q_PROPERTY(int scrollType READ scrollType WRITE setScrollType)
    Q_PROPERTY(int scrollSpeed READ scrollSpeed WRITE setScrollSpeed)
    Q_PROPERTY(QColor colorBri READ colorBri WRITE setColorBri)
    Q_PROPERTY(QColor colorMin READ colorMin WRITE setColorMin)
    Q_PROPERTY(QColor colorMax READ colorMax WRITE setColorMax)
    Q_PROPERTY(int startX READ startX WRITE setStartX)
    Q_PROPERTY(int startY READ startY WRITE setStartY)
    Q_PROPERTY(int startCropX READ startCropX WRITE setStartCropX)
    Q_PROPERTY(int startCropY READ startCropY WRITE setStartCropY)
    Q_PROPERTY(int cropWidth READ cropWidth WRITE setCropWidth)
    Q_PROPERTY(int cropHeight READ cropHeight WRITE setCropHeight)
    Q_PROPERTY(int Opaqueness READ getOpaqueness WRITE setOpaqueness)
    Q_PROPERTY(QColor backgroundColor READ getBackgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(int backgroundOpacity READ getBackgroundOpacity WRITE setBackgroundOpacity)
    Q_PROPERTY(int textSize READ getTextSize WRITE setTextSize)
    Q_PROPERTY(double textRowDistance READ getTextRowDistance WRITE setTextRowDistance)
    Q_PROPERTY(int textOpacity READ getTextOpacity WRITE setTextOpacity)

public:
    // The accessors below are independent of the layer's kind: a key colour can be stored on a
    // text layer and is kept, though operator== then ignores it.
    STATEMODEL_RECORD(ImageControlData, 17)

    int getTextOpacity() const { return d.textOpacity; }
    void setTextOpacity(int v) { d.textOpacity = v; }
    double getTextRowDistance() const { return d.rowDistance; }
    void setTextRowDistance(double v) { d.rowDistance = v; }
    int getTextSize() const { return d.textSize; }
    void setTextSize(int v) { d.textSize = v; }
    QColor getTextColor() const { return d.textColor; }
    void setTextColor(QColor v) { d.textColor = v; }
    QColor getBackgroundColor() const { return d.backgroundColor; }
    void setBackgroundColor(QColor v) { d.backgroundColor = v; }
    int getBackgroundOpacity() const { return d.backgroundOpacity; }
    void setBackgroundOpacity(int v) { d.backgroundOpacity = v; }
    bool osdSwitch() const { return d.on; }
    void setOsdSwitch(bool v) { d.on = v; }
    bool cropSwitch() const { return d.cropOn; }
    void setCropSwitch(bool v) { d.cropOn = v; }
    int osdNo() const { return d.number; }
    void setOsdNo(int v) { d.number = v; }
    int osdPriority() const { return d.priority; }
    void setOsdPriority(int v) { d.priority = v; }
    int imageSource() const { return d.source; }
    void setImageSource(int v) { d.source = v; }
    int imageNo() const { return d.imageNo; }
    void setImageNo(int v) { d.imageNo = v; }
    int osdType() const { return d.kind; }
    // The kind selects the comparison: 1 compares the text fields and leaves out crop and key
    // colours, while other kinds do the reverse. Layers of different kinds are unequal.
    void setOsdType(int v) { d.kind = v; }
    int keyMode() const { return d.keyMode; }
    void setKeyMode(int v) { d.keyMode = v; }
    int scrollType() const { return d.scrollType; }
    void setScrollType(int v) { d.scrollType = v; }
    int scrollSpeed() const { return d.scrollSpeed; }
    void setScrollSpeed(int v) { d.scrollSpeed = v; }
    QColor colorBri() const { return d.keyColor; }
    void setColorBri(QColor v) { d.keyColor = v; }
    // Changes one channel and keeps the others. The colour starts out invalid, and setting a
    // channel makes it a valid RGB colour: 200 on a fresh layer gives 200, 0, 0. The channels run
    // from 0 to 255. The setters for the minimum and maximum colours work the same way.
    void setRedBri(int v) { d.keyColor.setRed(v); }
    void setGreenBri(int v) { d.keyColor.setGreen(v); }
    void setBlueBri(int v) { d.keyColor.setBlue(v); }
    QColor colorMin() const { return d.keyMin; }
    void setColorMin(QColor v) { d.keyMin = v; }
    void setRedMin(int v) { d.keyMin.setRed(v); }
    void setGreenMin(int v) { d.keyMin.setGreen(v); }
    void setBlueMin(int v) { d.keyMin.setBlue(v); }
    QColor colorMax() const { return d.keyMax; }
    void setColorMax(QColor v) { d.keyMax = v; }
    void setRedMax(int v) { d.keyMax.setRed(v); }
    void setGreenMax(int v) { d.keyMax.setGreen(v); }
    void setBlueMax(int v) { d.keyMax.setBlue(v); }
    QPoint startPos() const { return d.position; }
    void setStartPos(QPoint v) { d.position = v; }
    int startX() const { return d.position.x(); }
    // startX, startY and startPos share one QPoint, so this moves the layer sideways and keeps its
    // y.
    void setStartX(int v) { d.position.setX(v); }
    int startY() const { return d.position.y(); }
    void setStartY(int v) { d.position.setY(v); }
    int getImagewidth() const { return d.imageWidth; }
    void setImagewidth(int v) { d.imageWidth = v; }
    int getImageHeight() const { return d.imageHeight; }
    void setImageHeight(int v) { d.imageHeight = v; }
    QRect cropArea() const { return d.crop; }
    // Stores the rectangle as given, without the 64 pixel minimum of the size setters below.
    void setCropArea(QRect v) { d.crop = v; }
    int startCropX() const { return d.crop.left(); }
    // Moves the left edge and leaves the right edge where it is, so the width changes too. From
    // the default 0 to 63, a start of 10 leaves 54 pixels. Set the start first and the width after
    // it; setCropWidth then measures from the new edge.
    void setStartCropX(int v) { d.crop.setLeft(v); }
    int startCropY() const { return d.crop.top(); }
    // Works on the top edge as setStartCropX does on the left one, so the height has to be set
    // afterwards.
    void setStartCropY(int v) { d.crop.setTop(v); }
    // A crop is never narrower or lower than 64 pixels through these setters.
    int cropWidth() const { return d.crop.right() - d.crop.left() + 1; }
    // With the left edge at 10, a width of 100 puts the right edge at 109. A width of 20 is raised
    // to 64 and gives 73; zero and negative widths end there too.
    void setCropWidth(int v) { d.crop.setRight(d.crop.left() + qMax(v, 64) - 1); }
    int cropHeight() const { return d.crop.bottom() - d.crop.top() + 1; }
    // With the top at 5, a height of 30 becomes 64 and the bottom edge is 68.
    void setCropHeight(int v) { d.crop.setBottom(d.crop.top() + qMax(v, 64) - 1); }
    int getOpaqueness() const { return d.opaqueness; }
    void setOpaqueness(int v) { d.opaqueness = v; }
    bool getLocked() const { return d.locked; }
    void setLocked(bool v) { d.locked = v; }
    QFont getTextFont() const { return d.font; }
    void setTextFont(QFont v) { d.font = v; }

    bool operator==(const ImageControlData &o) const;
    bool operator!=(const ImageControlData &o) const { return !(*this == o); }

    // The layer has no nested records, so joining the tree is all that is needed; the parent then
    // owns it.
    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    struct Fields
    {
        int textOpacity = 100;
        double rowDistance = 1.0;
        int textSize = 100;
        QColor textColor = QColor(255, 0, 0, 255);
        QColor backgroundColor = QColor(50, 50, 50, 255);
        int backgroundOpacity = 50;
        bool on = false;
        bool cropOn = false;
        int number = 0;
        int priority = 0;
        int source = 0;
        int imageNo = 0;
        int kind = 0;
        int keyMode = 0;
        int scrollType = 0;
        int scrollSpeed = 5;
        QColor keyColor;
        QColor keyMin;
        QColor keyMax;
        QPoint position = QPoint(0, 0);
        int imageWidth = 0;
        int imageHeight = 0;
        // The starting crop already has the minimum size that the setters keep.
        QRect crop = QRect(0, 0, 64, 64);
        int opaqueness = 100;
        bool locked = false;
        QFont font;
    } d;
};

} // namespace StateModel
