/*
 * Holds the values of one OSD layer in a single private struct that can be reached in two ways.
 * Code uses the typed getters and setters, while access by name goes through the Qt properties.
 * Position, size, cut rectangle and image bytes are strings at the property level, so extra text
 * accessors convert to and from the same fields. The source data and the locked flag have no
 * property and are reached only through their own accessors.
 */
#pragma once

#include "inputpropertydata.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// The kind of an OSD layer; 2 is not used.
enum OSD_TYPE : int { OSD_TYPE_PICTURE = 0, OSD_TYPE_TEXT = 1, OSD_TYPE_LOGO = 3, OSD_TYPE_BKG = 4 };

namespace StateModel {

// The OSD layer of a scene for devices of the older protocol generation.
class STATEMODEL_EXPORT OSD : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int OSDNo READ getOSDNo WRITE setOSDNo)
    Q_PROPERTY(float Priority READ getPriority WRITE setPriority)
    Q_PROPERTY(int OSDFileLength READ getOSDFileLength WRITE setOSDFileLength)
    Q_PROPERTY(bool IsAvailable READ getIsAvailable WRITE setIsAvailable)
    Q_PROPERTY(int CompletionImageWidth READ getCompletionImageWidth WRITE setCompletionImageWidth)
    Q_PROPERTY(int State READ getState WRITE setState)
    Q_PROPERTY(int Red READ getRed WRITE setRed)
    Q_PROPERTY(int Green READ getGreen WRITE setGreen)
    Q_PROPERTY(int Blue READ getBlue WRITE setBlue)
    Q_PROPERTY(bool IsCanEnableCut READ getIsCanEnableCut WRITE setIsCanEnableCut)
    Q_PROPERTY(bool CutImageSize READ getCutImageSize WRITE setCutImageSize)
    Q_PROPERTY(QString QSSize READ getThisQSize WRITE setThisQSize)
    Q_PROPERTY(QString Location READ getThisQPoint WRITE setThisQPoint)
    Q_PROPERTY(QString CutSize READ getThisQRect WRITE setThisQRect)
    Q_PROPERTY(QString image READ getImageByteArray WRITE setImageByteArray)

public:
    // No parameter of the long constructor carries the locked flag. The neighbouring int, float
    // and bool parameters convert into each other silently, so swapped arguments still compile.
    STATEMODEL_RECORD(OSD, 17)
    OSD(int number, QPoint location, QString unused, QSize size, float priority, QByteArray image, int fileLength,
        bool available, int completionWidth, int state, int red, int green, int blue, bool canCut, bool cutToSize,
        QRect cutRect, SourceData source);

    void initDataType() {}

    int getOSDNo() const { return d.number; }
    // Stores the value as given, with no range check. The int result here and in the setters below
    // is 0 for every input, so it tells a caller nothing.
    int setOSDNo(int v) { d.number = v; return 0; }
    // The typed view; the Location property reads the same field as text through getThisQPoint.
    QPoint getLocation() const { return d.location; }
    int setLocation(QPoint v) { d.location = v; return 0; }
    QSize getSize() const { return d.size; }
    int setSize(QSize v) { d.size = v; return 0; }
    float getPriority() const { return d.priority; }
    int setPriority(float v) { d.priority = v; return 0; }
    QByteArray getImage() const { return d.image; }
    int setImage(QByteArray v) { d.image = v; return 0; }
    int getOSDFileLength() const { return d.fileLength; }
    int setOSDFileLength(int v) { d.fileLength = v; return 0; }
    bool getIsAvailable() const { return d.available; }
    int setIsAvailable(bool v) { d.available = v; return 0; }
    int getCompletionImageWidth() const { return d.completionWidth; }
    int setCompletionImageWidth(int v) { d.completionWidth = v; return 0; }
    int getState() const { return d.state; }
    int setState(int v) { d.state = v; return 0; }
    int getRed() const { return d.red; }
    int setRed(int v) { d.red = v; return 0; }
    int getGreen() const { return d.green; }
    int setGreen(int v) { d.green = v; return 0; }
    int getBlue() const { return d.blue; }
    int setBlue(int v) { d.blue = v; return 0; }
    bool getIsCanEnableCut() const { return d.canCut; }
    int setIsCanEnableCut(bool v) { d.canCut = v; return 0; }
    bool getCutImageSize() const { return d.cutToSize; }
    int setCutImageSize(bool v) { d.cutToSize = v; return 0; }
    // The CutSize property does not use this getter: it goes through getThisQRect and yields a
    // string.
    QRect getCutSize() const { return d.cutRect; }
    void setCutSize(QRect v) { d.cutRect = v; }
    SourceData getSourceData() const { return d.source; }
    // The non-const reference needs a named object as its argument, though v is only read here.
    void setSourceData(SourceData &v) { d.source = v; }
    bool getLocked() const { return d.locked; }
    // Code that walks the Qt properties does not see this flag.
    void setLocked(bool v) { d.locked = v; }

    // These three pairs serve the QSSize, Location and CutSize properties. Getter and setter of a
    // pair must agree on the text form, or a value will not survive a round trip.
    QString getThisQSize() const;
    void setThisQSize(QString text);
    QString getThisQPoint() const;
    void setThisQPoint(QString text);
    QString getThisQRect() const;
    void setThisQRect(QString text);
    // Two lower-case hex digits per byte: the bytes 0x01 0xAB become "01ab", and an empty image
    // gives an empty string.
    QString getImageByteArray() const { return QString::fromLatin1(d.image.toHex()); }
    // Replaces the whole image. QByteArray::fromHex skips characters that are not hex digits, so
    // "01 ab" also gives two bytes. OSDFileLength is a separate field and keeps its value.
    void setImageByteArray(QString text) { d.image = QByteArray::fromHex(text.toLatin1()); }

    bool operator==(const OSD &o) const;
    bool operator!=(const OSD &o) const { return !(*this == o); }

    void serialize(QObject *parent) override;
    void deserialize(QObject *node) override;

private:
    struct Fields
    {
        int number = 0;
        QPoint location = QPoint(0, 0);
        // A default QSize is -1 by -1 and so invalid, unlike location, which starts at a real
        // point.
        QSize size;
        float priority = 0.0f;
        QByteArray image;
        int fileLength = 0;
        bool available = false;
        int completionWidth = 0;
        int state = 0;
        int red = 0;
        int green = 0;
        int blue = 0;
        bool canCut = false;
        bool cutToSize = false;
        // QRect takes x, y, width and height, so this covers 0 to 99 on both axes and right() is
        // 99.
        QRect cutRect = QRect(0, 0, 100, 100);
        SourceData source;
        bool locked = false;
    } d;
};

} // namespace StateModel
