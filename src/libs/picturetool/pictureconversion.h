#pragma once

#include "imagefiledata.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class SourceData;
class VideoControlOSD;

namespace StateModel {
class DeviceControlData;
}

namespace PictureTool {

// What Apply makes of the picture tool's pages: device picture records, the one-bit
// text bitmaps of the new OSD scheme, and the lists written to every selected device.
// GUI thread only (it reads the registry and scene models).
namespace PictureConversion {

// 0x5555 plus the unsigned byte sum: the rule shared with the read-back check.
int checkCode(const QByteArray &bytes);

// One bit per pixel, least significant bit first, rows top to bottom; 1 wherever the
// pixel is anything but opaque white. ceil(w * h / 8) bytes.
QByteArray packOneBit(const QImage &image);

// The width of a text bitmap: completion plus text width, rounded up to a multiple of
// 256, then held within the device's pixel budget and width. Limits of 0 or below are
// absent; a height of 0 or below applies no pixel budget. Never below 256.
int textBitmapWidth(int boundingWidth, int completionWidth, int height, int maxWidth, int maxPixel);

// The stored picture type for a record on a dialog of kind `toolType`.
int storedImageType(int toolType, int recordType, const SourceData *source);

// The device record of one page's picture.
StateModel::ImageFileData toImageFileData(const VideoControlOSD &record, const SourceData *source, int toolType);

// Draws `text` on a white strip of `height` rows plus `completionWidth` blank columns
// and packs it; empty without a selected device, its edit scene or the new scheme.
QByteArray osdTextToByteArray(int *width, QString text, int height, int completionWidth);
// The one-bit bitmap for type 1 when the first selected device uses the new scheme.
QByteArray imageToByteArray(QImage *image, int *unused, int type);

// Redraws the text pictures of `list` that differ from the device's present OSD list.
void prepareTextPictures(QList<StateModel::ImageFileData> &list, StateModel::DeviceControlData *device);

// A picture folder file: exactly 256 header bytes, then the picture's device bytes.
QByteArray encodeFolderFile(StateModel::ImageFileData file);

// The text tool's texts, converted as OSD pictures (`toImageFileData` with kind 0), put into
// the device's OSD list at their numbers and drawn as its one-bit bitmaps: on the new OSD
// scheme a text travels and is shown as an OSD picture of kind 1, and the OSD list is what
// the sender and the canvas read. Entries that are no texts are left out.
void carryTextsIntoOsdList(const QList<StateModel::ImageFileData> &texts, StateModel::DeviceControlData *device);

// The file kind whose read decides whether a dialog's list is a device's: a text tool's
// texts are OSD pictures.
int listKindOf(int toolType);

// Whether a device's list of kind `toolType` is what it holds: its last read did not fail.
bool listIsRead(const StateModel::DeviceControlData &device, int toolType);

// The selected devices that Apply passes over, by name.
struct PassedOver
{
    QStringList unread;  // their list could not be read
    QStringList unshown; // the list would remove pictures they hold that the dialog never showed
    bool isEmpty() const { return unread.isEmpty() && unshown.isEmpty(); }
};

// Writes `list` as the list of kind `toolType` of every selected device that has control data
// (one list for them all: a text drawn for one device stays drawn for the next), then
// notifies once. A device whose list was not read is passed over, and so, when `shown` (what
// the dialog showed when it opened) is given, is a device that holds a picture `list` would
// remove or replace that `shown` does not hold; neither is written or left with changes to
// send. Returns the number of devices written. For the text tool (kind 1) on the new OSD
// scheme `osdTexts` are carried into the OSD list as well.
int applyToSelectedDevices(QList<StateModel::ImageFileData> list, int toolType,
                           const QList<StateModel::ImageFileData> &osdTexts = {},
                           const QList<StateModel::ImageFileData> *shown = nullptr, PassedOver *passed = nullptr);

} // namespace PictureConversion
} // namespace PictureTool
