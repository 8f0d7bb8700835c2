/*
 * Lets the operator write a text, turns the exported picture of it into the content of the current
 * page, and reopens that text for editing. Both entry slots go through openTextEditor, which
 * builds a new factory set up for the first selected device. The factory's export signal leads to
 * on_exportTextImage and on to createtextItem, whose new item sends its edit request back to
 * slot_loadingText. The tool keeps the config the factory works with, so the two are replaced
 * together and in a fixed order.
 */
#include "osdexporttool.h"

#include "videocontrolosd.h"

#include "config.h"
#include "devicebookmodel.h"
#include "inputpropertydata.h"
#include "exporttextimage.h"
#include "textpicturefactory.h"

#include <QDebug>
#include <QGraphicsScene>

namespace PictureTool {

bool OSDExportTool::openTextEditor(bool &newScheme)
{
    auto config = std::make_unique<Config>();
    // The factory was given a raw pointer to m_textConfig, so it has to go before the config is
    // replaced further down. With no device selected the function ends with no factory at all,
    // which is why both callers stop on false.
    delete m_textFactory.data();
    m_textFactory = nullptr;
    const auto devices = StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().values();
    if (devices.isEmpty())
        return false;
    const StateModel::DeviceBaseInfo device = devices.first();
    auto *book = StateModel::DeviceBookModel::getInstance();
    newScheme = book->isThisDevIsSupportNewOSD(device);
    m_textConfig = std::move(config);
    m_textFactory = new TextPictureFactory(parentWidget(), tr("TextEdit"), newScheme, m_textConfig.get());
    connect(m_textFactory.data(), &ITextPictureFactory::signal_exportTextImage, this,
            &OSDExportTool::on_exportTextImage);
    m_textFactory->setOSDtextScreenSize(m_osdTextScreenSize);
    m_textFactory->setIsSendARGBimage(m_isSupportOsdARGBimageText);
    int maxH = 0, minH = 0, maxW = 0, minW = 0;
    book->getOsdImageMaxMinWidthHeight(device, maxH, minH, maxW, minW);
    const QSize screen = getScreenSize();
    // Under the old scheme the smaller value wins on each side separately: a 1920x1080 screen with
    // a device maximum of 1280x2000 gives a canvas of 1280x1080.
    m_textFactory->setCnavasSize(newScheme ? QSize(TextPictureFactory::kUnlimitedCanvas,
                                                   TextPictureFactory::kUnlimitedCanvas)
                                           : QSize(qMin(screen.width(), maxW), qMin(screen.height(), maxH)));
    m_textFactory->setTotalPixel(book->getOsdImageMaxPixel(device));
    return true;
}

void OSDExportTool::slot_textButten()
{
    bool newScheme = false;
    if (!openTextEditor(newScheme))
        return;
    QFont font("CourierNew", 24, QFont::Normal, false);
    font.setUnderline(false);
    m_textFactory->setTextInfo("Welcome", font, Qt::black);
}

void OSDExportTool::slot_loadingText()
{
    bool newScheme = false;
    if (!openTextEditor(newScheme))
        return;
    for (OSDItem *item : currentItems()) {
        SourceData *source = item->getsourceData();
        if (!source)
            continue;
        // The reset is written into the item's own source, so it outlasts this editor. Only size
        // and colour change; the font's family and style stay.
        if (newScheme) {
            QFont font = source->getTextFont();
            font.setPointSize(24);
            source->setTextFont(font);
            source->setTextColor(Qt::black);
        }
        m_textFactory->setTextInfo(source->getContent(), source->getTextFont(), source->getTextColor());
    }
    if (m_textFactory && m_textFactory->window())
        m_textFactory->window()->showNormal();
}

void OSDExportTool::on_exportTextImage(QImage *img, QColor color, QFont font, QString text)
{
    qDebug() << "OSD文本内容" << text;
    qDebug() << "OSD字体信息" << font;
    qDebug() << "OSD字体颜色" << color;
    if (!img)
        return;
    QImage picture = img->convertToFormat(QImage::Format_ARGB32);
    createtextItem(picture, color, font, text);
}

void OSDExportTool::createtextItem(QImage &picture, QColor color, QFont font, QString text)
{
    auto *item = new OSDItem(nullptr, m_toolType);
    item->setUIParent(m_uiParent);
    item->setPixmap(QPixmap::fromImage(picture));
    // With the image flag true the item offers Text Edit whatever its read-back flag says, and no
    // Read Back. The image-OSD flag set to false further down keeps Crop out of its menu.
    item->setImage(picture, true);
    auto *record = new VideoControlOSD;
    record->setOSDNo(currentPageNumber());
    record->setImageValue(picture);
    encodeInto(record, picture, 0);
    record->setRed(color.red());
    record->setGreen(color.green());
    record->setBlue(color.blue());
    record->setImageType(1);
    // The item deletes record and source in its destructor. Its setters do not delete an earlier
    // object, so each is set once, on a new item.
    item->setVideoControlOSD(record);
    auto *source = new SourceData;
    source->setTextColor(color);
    source->setTextFont(font);
    source->setContent(text);
    item->setSourceData(source);
    item->setIsTextIterm(true);
    item->setIsImageOsd(false);
    connect(item, &OSDItem::signal_closeAllOsdItem, this, &OSDExportTool::slot_deleteItem);
    connect(item, &OSDItem::signal_editTextInfo, this, &OSDExportTool::slot_loadingText);
    connect(item, &OSDItem::signal_readBackOsdInfo, this, &OSDExportTool::slot_readBackPicture);
    connect(item, &OSDItem::signal_readBackAllOsdInfo, this, &OSDExportTool::slot_readBackAllPicture);
    // The page gets the item last, when picture, record, source and connections are all in place.
    replacePageContent(item);
}

} // namespace PictureTool

namespace PictureTool {

TextPictureFactory *OSDExportTool::textFactory() const
{
    return m_textFactory.data();
}

void OSDExportTool::setOSDtextScreenSize(QSize size)
{
    // The size is kept for the next factory, which openTextEditor sets up with it; one that is
    // already open is told at once.
    m_osdTextScreenSize = size;
    if (m_textFactory)
        m_textFactory->setOSDtextScreenSize(size);
}

} // namespace PictureTool
