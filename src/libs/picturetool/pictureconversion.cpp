/*
 * Turns the tool's pictures and texts into the records and bytes a device list holds, and hands
 * finished lists to the selected devices. applyToSelectedDevices is the way in for a whole list:
 * it passes over devices whose pictures would be lost unnoticed, stores the list in the others and
 * signals once at the end. For new-scheme devices the texts are first drawn again by
 * prepareTextPictures, which goes through osdTextToByteArray to a strip of one bit per pixel. That
 * step compares with the list the device still holds, so it has to run before the new list is
 * stored.
 */
#include "pictureconversion.h"

#include "videocontrolosd.h"

#include "devicebookmodel.h"
#include "devicecontroldata.h"
#include "devicecontroldatamodel.h"
#include "devicecontrollerimagefileoper.h"
#include "devicecapability.h"
#include "orincommontransform.h"
#include "picturefolderfile.h"
#include "devicescenesdata.h"
#include "inputpropertydata.h"
#include "scenesdatamodel.h"

#include <QFont>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace PictureTool {
namespace PictureConversion {

namespace {

constexpr int kTextHeight = 300;
constexpr int kTextCompletionWidth = 1920;
constexpr int kMeasureWidth = 16384;
constexpr int kWidthStep = 256;

// Leaves device untouched and returns false when nothing is selected, so callers must test the
// result before using it.
bool firstSelectedDevice(StateModel::DeviceBaseInfo &device)
{
    const auto devices = StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().values();
    if (devices.isEmpty())
        return false;
    device = devices.first();
    return true;
}

// Returns the rectangle the text takes up, which the caller uses for measuring. The painter ends
// with the call, so the image can be read or packed straight afterwards. White matters as the fill
// because packOneBit counts exactly that colour as empty.
QRect drawText(QImage &image, const QString &text, const QFont &font)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBackground(QBrush(Qt::white));
    painter.setFont(font);
    QRect bounds;
    painter.drawText(QRect(0, 0, image.width(), image.height()), Qt::AlignLeft | Qt::AlignVCenter, text, &bounds);
    return bounds;
}

} // namespace

int checkCode(const QByteArray &bytes)
{
    return DeviceControllerImageFileOPer::pictureCheckCode(bytes);
}

// Packs the pixels row after row with no padding between rows, lowest bit first; only the last
// byte can have spare bits. In a picture 10 wide, pixel (3,1) is k = 13 and lands in byte 1, bit
// 5.
QByteArray packOneBit(const QImage &image)
{
    const qint64 bits = qint64(image.width()) * image.height();
    QByteArray out(int((bits + 7) / 8), '\0');
    const QColor white(255, 255, 255, 255);
    qint64 k = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x, ++k) {
            // Anything but fully opaque white sets the bit, so gray edges of smoothed letters and
            // transparent pixels count as ink.
            if (image.pixelColor(x, y) != white)
                out[int(k / 8)] = char(quint8(out[int(k / 8)]) | (1u << (k % 8)));
        }
    }
    return out;
}

// Adds the text's width to the completion width and rounds up to a step of 256: 500 + 1920 = 2420
// becomes 2560. A limit of zero or less means no limit.
int textBitmapWidth(int boundingWidth, int completionWidth, int height, int maxWidth, int maxPixel)
{
    qint64 w = qint64(completionWidth) + boundingWidth;
    if (w % kWidthStep != 0)
        w = (w / kWidthStep + 1) * kWidthStep;
    bool limited = false;
    // The pixel limit is turned into a width for this height. With 650000 pixels and a height of
    // 300, the 2560 from above needs 768000, so w becomes 2166.
    if (maxPixel > 0 && height > 0 && w * height > maxPixel) {
        w = maxPixel / height;
        limited = true;
    }
    if (maxWidth > 0 && w > maxWidth) {
        w = maxWidth;
        limited = true;
    }
    // A limited width that is off the step goes down to the step below and then one step further:
    // 2166 gives 2048 - 256 = 1792. A limit that is itself a multiple, such as 2048, is kept.
    if (limited && w % kWidthStep != 0)
        w = (w / kWidthStep) * kWidthStep - kWidthStep;
    // A small device limit would otherwise leave no room for any text.
    return int(qMax<qint64>(w, kWidthStep));
}

// Tool type 0 holds pictures and texts alike, so there the content decides: a source with content
// makes it 1, no source or an empty one makes it 0. Types outside 0, 3 and 4 keep what the record
// says.
int storedImageType(int toolType, int recordType, const SourceData *source)
{
    switch (toolType) {
    case 0:
        return source && !source->getContent().isEmpty() ? 1 : 0;
    case 3:
        return 3;
    case 4:
        return 4;
    default:
        return recordType;
    }
}

StateModel::ImageFileData toImageFileData(const VideoControlOSD &record, const SourceData *source, int toolType)
{
    StateModel::ImageFileData file;
    file.setImageIndex(record.oSDNo());
    file.setICompletionImageWidth(record.completionImageWidth());
    file.setImageByteData(record.image());
    file.setImageGrayRgb(record.getImageGrayDataType());
    file.setImageSize(record.size());
    file.setBIsAvailable(record.isAvailable());
    file.setImageType(storedImageType(toolType, record.imageType(), source));
    file.setImageFileLength(record.oSDFileLength());
    file.setImage(record.imageValue());
    // Computed from the same bytes that are stored as image data; code that replaces the bytes
    // later has to renew it, as prepareTextPictures does.
    file.setCheckCode(checkCode(record.image()));
    if (toolType == 0 && source)
        file.setSourceData(*source);
    // The letter colour travels only with a real text; the record keeps it as three separate
    // channels, and it becomes one opaque colour here.
    if (toolType == 0 && source && !source->getContent().isEmpty())
        file.setCutoutColor(QColor(record.Red(), record.Green(), record.Blue(), 255));
    return file;
}

// An empty result means nothing was packed: no image, a type other than 1, no device selected, or
// a first device without the new scheme. prepareTextPictures relies on this to leave such entries
// alone.
QByteArray imageToByteArray(QImage *image, int *unused, int type)
{
    Q_UNUSED(unused);
    StateModel::DeviceBaseInfo device;
    if (!image || type != 1 || !firstSelectedDevice(device))
        return QByteArray();
    if (!StateModel::DeviceBookModel::getInstance()->isThisDevIsSupportNewOSD(device))
        return QByteArray();
    return packOneBit(*image);
}

// Draws the text twice, first on a very wide canvas to learn its width, then on a strip of the
// final width. Limits, font and spacing come from the first selected device. The width is written
// before packing, so it can be set although the returned bytes are empty; callers should go by the
// bytes.
QByteArray osdTextToByteArray(int *width, QString text, int height, int completionWidth)
{
    StateModel::DeviceBaseInfo device;
    if (!width || height <= 0 || !firstSelectedDevice(device))
        return QByteArray();
    auto *book = StateModel::DeviceBookModel::getInstance();
    int maxWidth = 0;
    int maxPixel = 0;
    if (DeviceCapability *capability = book->getDeviceXmlConfigInfo(device)) {
        if (Osdproperty *osd = capability->getOSDProperty()) {
            maxWidth = osd->getImageMaxWidth();
            maxPixel = osd->getImageMaxPixel();
        }
    }
    auto *controls = StateModel::DeviceControlDataModel::getInstance();
    // The font is taken from the scene in edit for this device, so without such a scene nothing
    // can be drawn.
    StateModel::DeviceScenesData *scene = StateModel::ScenesDataModel::getInstance()->getEditPresetDataPtr(
        controls->getDeviceSplitMode(device), device, PRESET_EDIT_PVW);
    if (!scene)
        return QByteArray();

    QFont font;
    qint64 scale = 0;
    double spacing = 1.0;
    const QList<StateModel::ImageControlData> layers = scene->getOsdControlDataList();
    // With no layer the height alone sets the size: 300 * 100 / 150 = 200 points. Otherwise the
    // first layer decides, and a text size of 50 at height 300 gives 15000 / 150 = 100 points.
    if (layers.isEmpty()) {
        font.setFamily("WenQuanYi Micro Hei");
        scale = qint64(height) * 100;
    } else {
        font = layers.first().getTextFont();
        scale = qint64(layers.first().getTextSize()) * height;
        spacing = layers.first().getTextRowDistance();
    }
    // At least one point, since Qt does not accept a point size of zero or less.
    const int points = qMax(1, int(scale / 150));
    font.setPointSize(points);
    // A factor of 1.0 adds nothing between letters; 1.5 at 100 points adds 50.
    font.setLetterSpacing(QFont::AbsoluteSpacing, (spacing - 1.0) * points);

    QImage measure(kMeasureWidth, height, QImage::Format_ARGB32);
    const QRect bounds = drawText(measure, text, font);
    const int w = textBitmapWidth(bounds.width(), completionWidth, height, maxWidth, maxPixel);
    *width = w;
    QImage strip(w, height, QImage::Format_ARGB32);
    drawText(strip, text, font);
    return imageToByteArray(&strip, nullptr, 1);
}

// Changes the list in place and leaves storing it to the caller. It must run while the device
// still holds its previous list, because that list tells which entries changed and what size a
// replaced text had.
void prepareTextPictures(QList<StateModel::ImageFileData> &list, StateModel::DeviceControlData *device)
{
    const QList<StateModel::ImageFileData> old = device->getOsdImageList();
    auto findIn = [](const QList<StateModel::ImageFileData> &l, int n) -> int {
        for (int i = 0; i < l.size(); ++i)
            if (l.at(i).imageIndex() == n)
                return i;
        return -1;
    };
    // New texts get their default size before the comparison below, since the completion width is
    // part of what tells two pictures apart.
    for (StateModel::ImageFileData &entry : list) {
        if (entry.imageType() == 1 && findIn(old, entry.imageIndex()) < 0) {
            entry.setICompletionImageWidth(kTextCompletionWidth);
            entry.setImageSize(QSize(kTextCompletionWidth, kTextHeight));
        }
    }
    device->updateImageList(list, old);
    for (const StateModel::__image_changed_info &change : device->getChangeImageIdList()) {
        const int n = change.index;
        int h = kTextHeight;
        int c = kTextCompletionWidth;
        const int o = findIn(old, n);
        // A text keeps the size of the text it replaces; a picture's size is no text's
        // (its words would be cut to the picture's width and height).
        if (o >= 0 && old.at(o).imageType() == 1) {
            // If number 7 was a text of height 200 and completion width 1024, its new words are
            // drawn with those values and not with 300 and 1920.
            h = old.at(o).imageHeight();
            c = old.at(o).iCompletionImageWidth();
        }
        const int i = findIn(list, n);
        // A changed number may be gone from the new list or belong to a picture; neither has words
        // to draw.
        if (i < 0 || list.at(i).imageType() != 1)
            continue;
        const QString text = list.at(i).sourceData().getContent();
        int w = 0;
        const QByteArray bytes = osdTextToByteArray(&w, text, h, c);
        // Without new bytes the entry keeps its data, length and check code, which still belong
        // together.
        if (bytes.isEmpty())
            continue;
        StateModel::ImageFileData &entry = list[i];
        entry.setImageHeight(h);
        entry.setImageWidth(w);
        entry.setICompletionImageWidth(c);
        entry.setImageByteData(bytes);
        // The length counts two bytes for each UTF-16 unit of the text plus the pixels. "Welcome"
        // on a 2560x300 strip gives 14 + 96000 = 96014.
        entry.setImageFileLength(2 * text.size() + bytes.size());
        entry.setCheckCode(checkCode(bytes));
    }
}

// The pixels follow the header directly, so the header is brought to its fixed size first, whether
// it came out shorter or longer.
QByteArray encodeFolderFile(StateModel::ImageFileData file)
{
    QByteArray header;
    OrinCommonTransform::ImageControlDataToBytes(file, &header, file.imageType(), 0);
    // The importer reads pixels from byte 256 on, whatever the header held.
    header.resize(PictureFolderFile::kHeaderSize);
    return header + file.imageByteData();
}

// Merges the texts into the device's OSD list by number: an entry with the same number is replaced
// whatever its type, and a new number is appended. Without any text among them the device is left
// as it is.
void carryTextsIntoOsdList(const QList<StateModel::ImageFileData> &texts, StateModel::DeviceControlData *device)
{
    QList<StateModel::ImageFileData> list = device->getOsdImageList();
    bool carried = false;
    for (const StateModel::ImageFileData &text : texts) {
        if (text.imageType() != 1)
            continue;
        carried = true;
        auto at = std::find_if(list.begin(), list.end(), [&](const StateModel::ImageFileData &entry) {
            return entry.imageIndex() == text.imageIndex();
        });
        if (at != list.end())
            *at = text;
        else
            list.append(text);
    }
    if (!carried)
        return;
    // Works on the copy while the device still holds the previous list to compare with; storing
    // first would make every text look unchanged.
    prepareTextPictures(list, device);
    device->setOsdImageList(list);
}

// The text tool has no read state of its own and shares that of kind 0, so a failed read of that
// list holds back texts too.
int listKindOf(int toolType)
{
    return toolType == 1 ? 0 : toolType;
}

bool listIsRead(const StateModel::DeviceControlData &device, int toolType)
{
    return !device.getImageListReadFailed(listKindOf(toolType));
}

namespace {

// Unlike listKindOf, this keeps texts apart from kind 0, because the device stores them in a list
// of their own.
QList<StateModel::ImageFileData> listOfKind(const StateModel::DeviceControlData &data, int toolType)
{
    switch (toolType) {
    case 0:
        return data.getOsdImageList();
    case 1:
        return data.getTextImageList();
    case 3:
        return data.getLogoImageList();
    case 4:
        return data.getBkgImageList();
    default:
        return {};
    }
}

// The pointer leads into the list passed in, so it is good only while that list lives unchanged.
// With a duplicate number the first entry wins, and null means the number is free.
const StateModel::ImageFileData *numbered(const QList<StateModel::ImageFileData> &list, int n)
{
    for (const StateModel::ImageFileData &entry : list)
        if (entry.imageIndex() == n)
            return &entry;
    return nullptr;
}

// One picture, as the change list tells pictures apart.
bool samePicture(const StateModel::ImageFileData &a, const StateModel::ImageFileData &b)
{
    // Type, size and text source play no part: entries that differ only in those count as the same
    // picture.
    return a.imageByteData() == b.imageByteData() && a.iCompletionImageWidth() == b.iCompletionImageWidth();
}

// Every picture the device holds either stays as it is or was shown, so the operator chose
// what becomes of it.
bool removesNothingUnshown(const QList<StateModel::ImageFileData> &own, const QList<StateModel::ImageFileData> &shown,
                           const QList<StateModel::ImageFileData> &list)
{
    // Say the device holds picture A as number 2 and the new list has no number 2. If A was shown
    // as number 2, dropping it was a choice and passes; if something else or nothing was shown
    // there, the answer is false. A device that holds nothing always passes.
    for (const StateModel::ImageFileData &held : own) {
        const StateModel::ImageFileData *next = numbered(list, held.imageIndex());
        const StateModel::ImageFileData *seen = numbered(shown, held.imageIndex());
        if (!(next && samePicture(*next, held)) && !(seen && samePicture(*seen, held)))
            return false;
    }
    return true;
}

// The port name stands in for an empty device name, and the index is counted from one: index 0
// ends in "-1".
QString nameOf(const StateModel::DeviceBaseInfo &device)
{
    const QString name = device.getDeviceName().isEmpty() ? device.getCommPortName() : device.getDeviceName();
    return name + QLatin1Char('-') + QString::number(device.getDevIndex() + 1);
}

} // namespace

// Returns how many devices got the list; an unknown tool type or an empty selection gives 0 and no
// signal. A null shown list skips the check for unshown pictures, but a list that failed to read
// is still passed over. The passed argument is optional and collects the names of the devices left
// out.
int applyToSelectedDevices(QList<StateModel::ImageFileData> list, int toolType,
                           const QList<StateModel::ImageFileData> &osdTexts,
                           const QList<StateModel::ImageFileData> *shown, PassedOver *passed)
{
    if (toolType != 0 && toolType != 1 && toolType != 3 && toolType != 4)
        return 0;
    auto *book = StateModel::DeviceBookModel::getInstance();
    auto *controls = StateModel::DeviceControlDataModel::getInstance();
    const auto devices = book->getCurSelDevice()->getDeviceData().values();
    if (devices.isEmpty())
        return 0;
    // The first device's answer decides the scheme for the whole selection.
    const bool newScheme = book->isThisDevIsSupportNewOSD(devices.first());
    int written = 0;
    for (const StateModel::DeviceBaseInfo &device : devices) {
        StateModel::DeviceControlData *data = controls->findDeviceControlData(device);
        if (!data)
            continue;
        const bool unread = !listIsRead(*data, toolType);
        if (unread || (shown && !removesNothingUnshown(listOfKind(*data, toolType), *shown, list))) {
            // Nothing of an earlier change is left for the sender to take to it either.
            data->updateImageList({}, {});
            // A device is named once: an unread list takes precedence, since its pictures cannot
            // be compared anyway.
            if (passed)
                (unread ? passed->unread : passed->unshown) << nameOf(device);
            continue;
        }
        switch (toolType) {
        case 0:
            // Has to come before setOsdImageList, which replaces the list that prepareTextPictures
            // compares with.
            if (newScheme)
                prepareTextPictures(list, data);
            data->setOsdImageList(list);
            break;
        case 1:
            // The text list is stored for both schemes; under the new one the texts also go into
            // the OSD list, where their strips are drawn.
            data->setTextImageList(list);
            if (newScheme)
                carryTextsIntoOsdList(osdTexts, data);
            break;
        case 3:
            data->setLogoImageList(list);
            break;
        case 4:
            data->setBkgImageList(list);
            break;
        }
        ++written;
    }
    // Once, after every device holds its list, so the sender sees them all.
    if (written > 0)
        emit controls->signal_comleteLoadOSDdatas(toolType);
    return written;
}

} // namespace PictureConversion
} // namespace PictureTool
