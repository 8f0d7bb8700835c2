#include "orincommontransform.h"

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <imagefiledata.h>
#include <orincurrencycommonforlumeo.h>
#include <osd.h>

#include <QDebug>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

namespace {

constexpr int SwitchOn = 0xA8;
constexpr int OsdStateOn = 7;
constexpr int TopPriorityCode = 14;
constexpr int PlainColourSource = 2;
constexpr int TextKind = 1;
constexpr int BoldAbove = 57;
constexpr int NameOffset = 48;
constexpr int FontBlockOffset = 112;
constexpr int FamilyOffset = 116;
const char FallbackFamily[] = "WenQuanYi Micro Hei";

int field(const QByteArray &bytes, int offset, int width)
{
    int end = 0;
    return OrinCommonTransform::getVauleFromBytes(bytes, offset, width, &end);
}

void put(QByteArray *bytes, int *pos, int width, int value)
{
    OrinCommonTransform::setBytesFromInt(bytes, *pos, width, value, pos);
}

// At most `limit` bytes of GB2312, cut before a character that would not fit whole.
QByteArray gb2312Name(const QString &name, int limit)
{
    QByteArray gb = OrinCurrencyCommonForLumeo::BU2G(name.toLocal8Bit().constData());
    const int zero = gb.indexOf('\0');
    if (zero >= 0)
        gb.truncate(zero);
    int cut = 0;
    while (cut < gb.size()) {
        const int step = quint8(gb.at(cut)) >= 0x80 ? 2 : 1;
        if (cut + step > limit || cut + step > gb.size())
            break;
        cut += step;
    }
    return gb.left(cut);
}

// At most `limit` bytes of UTF-8, cut on a character boundary.
QByteArray utf8Family(const QString &family, int limit)
{
    QByteArray utf8 = family.toUtf8();
    if (utf8.size() <= limit)
        return utf8;
    int cut = limit;
    while (cut > 0 && (quint8(utf8.at(cut)) & 0xC0) == 0x80)
        --cut;
    return utf8.left(cut);
}

// Bytes from `offset` up to the first zero byte, at most `length` of them.
QByteArray zeroEnded(const QByteArray &bytes, int offset, int length)
{
    QByteArray area = bytes.mid(offset, length);
    const int zero = area.indexOf('\0');
    return zero >= 0 ? area.left(zero) : area;
}

int priorityCode(int priority)
{
    return priority == 1 ? TopPriorityCode : priority + 1;
}

int priorityOf(int code)
{
    return code == TopPriorityCode ? 1 : 0;
}

StateModel::DeviceBaseInfo firstSelectedDevice(bool *found)
{
    StateModel::DeviceDataInfo *selection = StateModel::DeviceBookModel::getInstance()->getCurSelDevice();
    *found = selection && !selection->getDeviceData().isEmpty();
    return *found ? selection->getDeviceData().first() : StateModel::DeviceBaseInfo();
}

} // namespace

int OrinCommonTransform::osdDataToBytes(StateModel::OSD osd, QByteArray *bytes)
{
    if (!bytes)
        return 1;
    *bytes = QByteArray(OsdRecordSize, '\0');
    int pos = 0;
    put(bytes, &pos, 4, osd.getOSDFileLength());
    put(bytes, &pos, 4, osd.getLocation().x());
    put(bytes, &pos, 4, osd.getLocation().y());
    put(bytes, &pos, 4, osd.getSize().width());
    put(bytes, &pos, 4, osd.getSize().height());
    put(bytes, &pos, 1, int(osd.getPriority()));
    put(bytes, &pos, 1, osd.getIsAvailable() ? 1 : 0);
    put(bytes, &pos, 4, osd.getCompletionImageWidth());
    put(bytes, &pos, 1, osd.getState() == 1 ? OsdStateOn : 0);
    put(bytes, &pos, 1, osd.getRed());
    put(bytes, &pos, 1, osd.getGreen());
    put(bytes, &pos, 1, osd.getBlue());
    put(bytes, &pos, 1, (osd.getIsCanEnableCut() ? 0x10 : 0) | (osd.getCutImageSize() ? 1 : 0));
    const QRect cut = osd.getCutSize();
    put(bytes, &pos, 2, cut.left());
    put(bytes, &pos, 2, cut.top());
    put(bytes, &pos, 2, cut.right() - cut.left() + 1);
    put(bytes, &pos, 2, cut.bottom() - cut.top() + 1);
    return 1;
}

namespace {
void readOsdHead(StateModel::OSD *osd, const QByteArray &bytes)
{
    osd->setOSDFileLength(field(bytes, 0, 4));
    osd->setLocation(QPoint(field(bytes, 4, 4), field(bytes, 8, 4)));
    osd->setSize(QSize(field(bytes, 12, 4), field(bytes, 16, 4)));
    osd->setPriority(float(field(bytes, 20, 1)));
    osd->setIsAvailable(field(bytes, 21, 1) != 0);
    osd->setCompletionImageWidth(field(bytes, 22, 4));
    osd->setState(field(bytes, 26, 1) == OsdStateOn ? 1 : 0);
    osd->setRed(field(bytes, 27, 1));
    osd->setGreen(field(bytes, 28, 1));
    osd->setBlue(field(bytes, 29, 1));
}
} // namespace

int OrinCommonTransform::bytesToVideoControlOSD(StateModel::OSD *osd, QByteArray bytes)
{
    if (!osd)
        return 1;
    readOsdHead(osd, bytes);
    const int flags = field(bytes, 30, 1);
    osd->setCutImageSize((flags & 1) != 0);
    osd->setIsCanEnableCut((flags & 0x10) != 0);
    osd->setCutSize(QRect(field(bytes, 31, 2), field(bytes, 33, 2), field(bytes, 35, 2), field(bytes, 37, 2)));
    return 1;
}

int OrinCommonTransform::bytesToVideoControlOSDWG41(StateModel::OSD *osd, QByteArray bytes)
{
    if (osd)
        readOsdHead(osd, bytes);
    return 1;
}

int OrinCommonTransform::ImageControlDataToBytes(StateModel::ImageFileData &file, QByteArray *bytes, int kind,
                                                 int extraLength)
{
    if (!bytes)
        return -1;
    const bool text = kind == TextKind;
    *bytes = QByteArray(PictureHeaderSize, '\0');
    int pos = 0;
    put(bytes, &pos, 4, file.imageByteData().size() + extraLength);
    put(bytes, &pos, 2, file.checkCode());
    put(bytes, &pos, 1, file.bIsAvailable() ? SwitchOn : 0);
    put(bytes, &pos, 1, file.imageGrayRgb());
    put(bytes, &pos, 1, file.imageType());
    if (text) {
        const QColor cutout = file.cutoutColor();
        put(bytes, &pos, 2, cutout.blue());
        put(bytes, &pos, 2, cutout.green());
        put(bytes, &pos, 2, cutout.red());
        put(bytes, &pos, 1, file.textDirection());
        put(bytes, &pos, 2, file.imageWidth());
        put(bytes, &pos, 2, file.imageHeight());
    }
    pos = 21;
    put(bytes, &pos, 4, file.imageWidth());
    put(bytes, &pos, 4, file.imageHeight());
    put(bytes, &pos, 4, file.iCompletionImageWidth());
    pos = 39;
    put(bytes, &pos, 1, text ? SwitchOn : 0);
    put(bytes, &pos, 4, text ? extraLength : 0);
    // Name and family are operator input: each keeps to its area and its zero end, so
    // the header stays 256 bytes and the text block after it stays in place.
    arrayCopy(gb2312Name(file.name(), PictureNameBytes), 0, bytes, NameOffset,
              gb2312Name(file.name(), PictureNameBytes).size());
    if (text) {
        const QFont font = file.sourceData().getTextFont();
        pos = FontBlockOffset;
        put(bytes, &pos, 1, SwitchOn);
        put(bytes, &pos, 1, font.weight() > BoldAbove ? 1 : 0);
        put(bytes, &pos, 1, font.style() != QFont::StyleNormal ? 1 : 0);
        put(bytes, &pos, 1, font.underline() ? 1 : 0);
        const QByteArray family = utf8Family(font.family(), FontFamilyBytes);
        arrayCopy(family, 0, bytes, FamilyOffset, family.size());
    }
    return 1;
}

int OrinCommonTransform::ImageControlDataFromBytes(QByteArray &bytes, StateModel::ImageFileData &file)
{
    file.setImageFileLength(field(bytes, 0, 4));
    file.setCheckCode(field(bytes, 4, 2));
    file.setBIsAvailable(field(bytes, 6, 1) == SwitchOn);
    file.setImageGrayRgb(field(bytes, 7, 1));
    const int kind = field(bytes, 8, 1);
    file.setImageType(kind);
    const bool text = kind == TextKind;
    if (text) {
        file.setCutoutColor(QColor(field(bytes, 13, 2), field(bytes, 11, 2), field(bytes, 9, 2), 255));
        file.setTextDirection(field(bytes, 15, 1));
        file.setImageWidth(field(bytes, 16, 2));
        file.setImageHeight(field(bytes, 18, 2));
    }
    file.setImageWidth(field(bytes, 21, 4));
    file.setImageHeight(field(bytes, 25, 4));
    file.setICompletionImageWidth(field(bytes, 29, 4));
    file.setTextEnable(field(bytes, 39, 1) == SwitchOn);
    file.setTextLength(field(bytes, 40, 4));
    if (!text)
        return 44;

    QString family = QString::fromUtf8(zeroEnded(bytes, FamilyOffset, 64));
    if (!QFontDatabase().families().contains(family, Qt::CaseSensitive))
        family = QString::fromLatin1(FallbackFamily);
    QFont font;
    font.setFamily(family);
    font.setWeight(field(bytes, 113, 1) != 0 ? 75 : 50);
    font.setStyle(field(bytes, 114, 1) != 0 ? QFont::StyleItalic : QFont::StyleNormal);
    font.setUnderline(field(bytes, 115, 1) != 0);
    SourceData source = file.sourceData();
    source.setTextFont(font);
    file.setSourceData(source);
    return 116;
}

int OrinCommonTransform::EdidControlDataFromBytes(QByteArray &bytes, StateModel::ImageFileData &file, bool &edidValid)
{
    file.setImageFileLength(field(bytes, 0, 4));
    file.setCheckCode(field(bytes, 4, 2));
    file.setBIsAvailable(field(bytes, 6, 1) == SwitchOn);
    file.setName(QString::fromLatin1(zeroEnded(bytes, NameOffset, 64)));
    edidValid = field(bytes, 33, 1) == SwitchOn;
    return 48;
}

int OrinCommonTransform::osdControlDataToBytes(StateModel::ImageControlData &data, QByteArray *bytes)
{
    if (!bytes)
        return -1;
    const bool plain = data.imageSource() == PlainColourSource;
    *bytes = QByteArray(plain ? PlainColourControlSize : OsdControlSize, '\0');
    (*bytes)[0] = char(data.osdSwitch() ? 1 : 0);
    int pos = 1;
    put(bytes, &pos, 1, priorityCode(data.osdPriority()));
    put(bytes, &pos, 1, data.imageSource());
    put(bytes, &pos, 1, data.imageNo());
    const QColor colour = data.colorBri();
    put(bytes, &pos, 1, colour.blue());
    put(bytes, &pos, 1, colour.green());
    put(bytes, &pos, 1, colour.red());
    if (plain)
        return 1;
    put(bytes, &pos, 1, data.getOpaqueness());
    pos = 9;
    put(bytes, &pos, 1, data.keyMode());
    const QColor low = data.colorMin(), high = data.colorMax();
    put(bytes, &pos, 2, low.blue());
    put(bytes, &pos, 2, high.blue());
    put(bytes, &pos, 2, low.green());
    put(bytes, &pos, 2, high.green());
    put(bytes, &pos, 2, low.red());
    put(bytes, &pos, 2, high.red());
    const bool textLayer = data.osdType() == TextKind;
    put(bytes, &pos, 1, textLayer ? data.scrollType() : 0);
    put(bytes, &pos, 1, textLayer ? data.scrollSpeed() : 0);
    pos = 32;
    put(bytes, &pos, 4, data.startX());
    put(bytes, &pos, 4, data.startY());
    put(bytes, &pos, 4, data.getImagewidth());
    put(bytes, &pos, 4, data.getImageHeight());
    put(bytes, &pos, 1, data.cropSwitch() ? 1 : 0);
    put(bytes, &pos, 2, data.startCropX());
    put(bytes, &pos, 2, data.startCropY());
    put(bytes, &pos, 2, data.cropWidth());
    put(bytes, &pos, 2, data.cropHeight());
    return 1;
}

int OrinCommonTransform::osdControlDataFromBytes(QByteArray &bytes, StateModel::ImageControlData &data)
{
    data.setOsdSwitch(field(bytes, 0, 1) == 1);
    data.setOsdPriority(priorityOf(field(bytes, 1, 1)));
    data.setImageSource(field(bytes, 2, 1));
    data.setImageNo(field(bytes, 3, 1));
    data.setColorBri(QColor(field(bytes, 6, 1), field(bytes, 5, 1), field(bytes, 4, 1), 255));
    data.setOpaqueness(field(bytes, 7, 1));
    data.setKeyMode(field(bytes, 9, 1));
    data.setColorMin(QColor(field(bytes, 18, 2), field(bytes, 14, 2), field(bytes, 10, 2), 255));
    data.setColorMax(QColor(field(bytes, 20, 2), field(bytes, 16, 2), field(bytes, 12, 2), 255));
    data.setScrollType(field(bytes, 22, 1));
    data.setScrollSpeed(field(bytes, 23, 1));
    data.setStartX(field(bytes, 32, 4));
    data.setStartY(field(bytes, 36, 4));
    data.setCropSwitch(field(bytes, 48, 1) == 1);
    data.setStartCropX(field(bytes, 49, 2));
    data.setStartCropY(field(bytes, 51, 2));
    data.setCropWidth(field(bytes, 53, 2));
    data.setCropHeight(field(bytes, 55, 2));
    return 1;
}

int OrinCommonTransform::textControlDataToBytes(StateModel::ImageControlData &data, QByteArray *bytes)
{
    if (!bytes)
        return -1;
    *bytes = QByteArray(TextControlSize, '\0');
    (*bytes)[0] = char(data.osdSwitch() ? 1 : 0);
    int pos = 1;
    put(bytes, &pos, 1, priorityCode(data.osdPriority()));
    put(bytes, &pos, 1, data.imageSource());
    put(bytes, &pos, 1, data.imageNo());
    put(bytes, &pos, 1, data.scrollType());
    put(bytes, &pos, 1, data.scrollSpeed());
    put(bytes, &pos, 1, data.getTextOpacity());
    put(bytes, &pos, 1, data.getBackgroundOpacity());
    const QColor textColour = data.getTextColor(), background = data.getBackgroundColor();
    put(bytes, &pos, 1, textColour.blue());
    put(bytes, &pos, 1, textColour.green());
    put(bytes, &pos, 1, textColour.red());
    put(bytes, &pos, 1, background.blue());
    put(bytes, &pos, 1, background.green());
    put(bytes, &pos, 1, background.red());
    pos = 16;
    put(bytes, &pos, 4, data.startX());
    put(bytes, &pos, 4, data.startY());
    return 1;
}

int OrinCommonTransform::textControlDataFromBytes(QByteArray &bytes, StateModel::ImageControlData &data)
{
    data.setOsdSwitch(field(bytes, 0, 1) == 1);
    data.setOsdPriority(priorityOf(field(bytes, 1, 1)));
    data.setImageSource(field(bytes, 2, 1));
    data.setImageNo(field(bytes, 3, 1));
    data.setScrollType(field(bytes, 4, 1));
    data.setScrollSpeed(field(bytes, 5, 1));
    data.setTextOpacity(field(bytes, 6, 1));
    data.setBackgroundOpacity(field(bytes, 7, 1));
    data.setTextColor(QColor(field(bytes, 10, 1), field(bytes, 9, 1), field(bytes, 8, 1), 255));
    data.setBackgroundColor(QColor(field(bytes, 13, 1), field(bytes, 12, 1), field(bytes, 11, 1), 255));
    data.setStartX(field(bytes, 16, 4));
    data.setStartY(field(bytes, 20, 4));
    return 1;
}

int OrinCommonTransform::textPictureWidth(qint64 estimate, int height, int maxPixels, int maxWidth)
{
    qint64 width = estimate;
    if (width % TextWidthStep != 0)
        width = (width / TextWidthStep) * TextWidthStep + TextWidthStep;
    bool limited = false;
    if (height > 0 && width * height > maxPixels) {
        width = maxPixels / height;
        limited = true;
    }
    if (width > maxWidth) {
        width = maxWidth;
        limited = true;
    }
    // A limited width that is no whole step goes one step below the step under it, as
    // the canvas's own text pictures do; a small limit never leaves zero width.
    if (limited && width % TextWidthStep != 0)
        width = (width / TextWidthStep) * TextWidthStep - TextWidthStep;
    return int(qMax<qint64>(width, TextWidthStep));
}

QByteArray OrinCommonTransform::osdTextToByteArray(int *width, StateModel::ImageFileData file,
                                                   const StateModel::DeviceBaseInfo &device)
{
    const int height = file.imageSize().height();
    const SourceData source = file.sourceData();
    const int fontSize = int(qint64(source.getTextSize()) * height / 150);
    const int unit = int(fontSize * source.getTextRowDistance());
    static const QRegularExpression narrow(QStringLiteral("[a-zA-Z0-9]"));
    qint64 estimate = 0;
    const QString content = source.getContent();
    for (const QChar ch : content)
        estimate += narrow.match(QString(ch)).hasMatch() ? qint64(0.7 * unit) : qint64(1.2 * unit);
    estimate += file.iCompletionImageWidth();

    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    int maxHeight = 0, minHeight = 0, maxWidth = 0, minWidth = 0;
    book->getOsdImageMaxMinWidthHeight(device, maxHeight, minHeight, maxWidth, minWidth);
    const int w = textPictureWidth(estimate, height, book->getOsdImageMaxPixel(device), maxWidth);
    if (width)
        *width = w;
    // No picture without a height; the caller still learns the width, as it does for a
    // device of the older scheme.
    if (height <= 0) {
        qDebug() << "OrinCommonTransform::osdTextToByteArray picture height" << height;
        return QByteArray();
    }

    QImage image(w, height, QImage::Format_ARGB32);
    image.fill(QColor(255, 255, 255, 255));
    {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        QFont font = source.getTextFont();
        if (fontSize > 0)
            font.setPointSize(fontSize);
        font.setLetterSpacing(QFont::PercentageSpacing, source.getTextRowDistance() * 100);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, w, height), Qt::AlignLeft | Qt::AlignVCenter, content);
    }
    return imageToByteArray(&image, nullptr, TextKind, device);
}

QByteArray OrinCommonTransform::osdTextToByteArray(int *width, StateModel::ImageFileData file)
{
    bool found = false;
    const StateModel::DeviceBaseInfo device = firstSelectedDevice(&found);
    if (!found)
        return QByteArray();
    return osdTextToByteArray(width, file, device);
}

QByteArray OrinCommonTransform::imageToByteArray(QImage *image, int *, int kind,
                                                 const StateModel::DeviceBaseInfo &device)
{
    if (!image || kind != TextKind || !StateModel::DeviceBookModel::getInstance()->isThisDevIsSupportNewOSD(device))
        return QByteArray();
    const QImage argb = image->convertToFormat(QImage::Format_ARGB32);
    const qint64 pixels = qint64(argb.width()) * argb.height();
    QByteArray packed(int(pixels / 8 + (pixels % 8 != 0 ? 1 : 0)), '\0');
    qint64 k = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x, ++k) {
            if (row[x] != 0xFFFFFFFFu)
                packed[int(k / 8)] = char(quint8(packed.at(int(k / 8))) | (1u << (k % 8)));
        }
    }
    return packed;
}

QByteArray OrinCommonTransform::imageToByteArray(QImage *image, int *unused, int kind)
{
    bool found = false;
    const StateModel::DeviceBaseInfo device = firstSelectedDevice(&found);
    if (!found)
        return QByteArray();
    return imageToByteArray(image, unused, kind, device);
}
