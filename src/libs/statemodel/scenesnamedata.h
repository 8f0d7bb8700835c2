/*
 * Holds a preset's name beside its rendered picture, with two ways of writing. The editing path,
 * setRename, keeps name and picture in step by rendering again, while the property setters store
 * single values so that a saved record comes back as it was. Byte arrays pass through the
 * properties as hex text.
 */
#pragma once

#include "inputinfo.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>

namespace StateModel {

// The name of one preset with the name rendered as a one-bit picture; setting the
// name re-renders the picture.
class STATEMODEL_EXPORT ScenesNameData : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int ScenesNo READ getScenesNo WRITE setScenesNo)
    Q_PROPERTY(int UnicodeLength READ getUnicodeLength WRITE setUnicodeLength)
    Q_PROPERTY(QString Rename READ getRename WRITE setRenameProperty)
    Q_PROPERTY(int ImageHeight READ getImageHeight WRITE setImageHeight)
    Q_PROPERTY(int ImageWide READ getImageWide WRITE setImageWide)
    Q_PROPERTY(QString unicode READ getUnicodeByteArray WRITE setUnicodeByteArray)
    Q_PROPERTY(QString image READ getImageByteArray WRITE setImageByteArray)

public:
    STATEMODEL_RECORD(ScenesNameData, 23)
    ScenesNameData(int scenesNo, int unicodeLength, QString rename, QByteArray unicode, QByteArray image,
                   int imageHeight, int imageWide);

    int getScenesNo() const { return d.sceneNo; }
    // Does not render again, so the picture keeps showing the old number until setRename or
    // changeTextToImage runs.
    int setScenesNo(int v) { d.sceneNo = v; return 0; }
    int getUnicodeLength() const { return d.length; }
    int setUnicodeLength(int v) { d.length = v; return 0; }
    QString getRename() const { return d.name; }
    int setRename(QString name);
    // Stores the name alone. Rendering here would overwrite a picture and size already restored
    // through their own properties.
    void setRenameProperty(QString name) { d.name = name; }
    int getUnicode(QByteArray &out) const { out = d.unicode; return 0; }
    int setUnicode(QByteArray v) { d.unicode = v; return 0; }
    int getImage(QByteArray &out) const { out = d.image; return 0; }
    int setImage(QByteArray v) { d.image = v; return 0; }
    int getImageHeight() const { return d.height; }
    int setImageHeight(int v) { d.height = v; return 0; }
    int getImageWide() const { return d.width; }
    int setImageWide(int v) { d.width = v; return 0; }
    // The bytes 0x01 0xFF read as "01ff", and setUnicodeByteArray turns that text back into the
    // same two bytes.
    QString getUnicodeByteArray() const { return QString::fromLatin1(d.unicode.toHex()); }
    void setUnicodeByteArray(QString t) { d.unicode = QByteArray::fromHex(t.toLatin1()); }
    QString getImageByteArray() const { return QString::fromLatin1(d.image.toHex()); }
    void setImageByteArray(QString t) { d.image = QByteArray::fromHex(t.toLatin1()); }

    // Replaces the picture, height and width but leaves the stored name and number as they are.
    void changeTextToImage(int scenesNo, QString text);
    // The label text rendered for a preset number and a name.
    static QString labelText(int scenesNo, const QString &text);
    // A new picture the caller frees, or null for an empty text.
    static QImage *stringToImage(QString text, QFont font, QColor textColour, QColor backgroundColour);
    // Gives an empty array for a null picture; the caller keeps ownership of the picture.
    static QByteArray imageToByteArray(QImage *picture);

    // Compares the rendered bytes and size too, so records with equal names can still differ.
    bool operator==(const ScenesNameData &o) const
    {
        return d.sceneNo == o.d.sceneNo && d.length == o.d.length && d.name == o.d.name && d.unicode == o.d.unicode
               && d.image == o.d.image && d.height == o.d.height && d.width == o.d.width;
    }

    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    struct Fields
    {
        int sceneNo = 0;
        int length = 0;
        QString name = QStringLiteral("");
        QByteArray unicode;
        QByteArray image;
        // The packed bytes carry no dimensions, so image can only be unpacked with this height and
        // width.
        int height = 0;
        int width = 0;
    } d;
};

} // namespace StateModel
