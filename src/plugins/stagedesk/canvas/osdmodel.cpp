/*
 * Answers for a canvas layer from one of two sets of records, picked by m_isOsdImage at the moment
 * of each call: the OSD record when it is false, the control and file records when it is true.
 * Number, crop and lock are read and written under the same test, so a value comes back from where
 * it was put. Positions go through roundCanvasPosition, while widths and heights are truncated.
 */
#include "osdmodel.h"

#include "outputmodel.h"

#include <devicecontroldatamodel.h>
#include <inputpropertydata.h>

namespace {

// Text of this layer type is taken from the file record before the mode is looked at; the
// alternative type below needs image mode and kind 0.
constexpr int kTextLayer = 1;
constexpr int kTextLayerAlt = 2;
constexpr int kOsdTextState = 7;

} // namespace

// A single device becomes a list of one, so later code treats one device and a group alike. m_kind
// keeps its default 0, which getOsdText needs for an OSD record.
OSDModel::OSDModel(StateModel::DeviceBaseInfo &device, StateModel::OSD &osd)
    : m_devices{device}
    , m_osd(osd)
{
}

OSDModel::OSDModel(QList<StateModel::DeviceBaseInfo> &devices, StateModel::OSD &osd)
    : m_devices(devices)
    , m_osd(osd)
{
}

OSDModel::OSDModel(StateModel::DeviceBaseInfo &device, StateModel::ImageControlData &control,
                   StateModel::ImageFileData &file, signed char kind)
    : m_devices{device}
    , m_control(control)
    , m_file(file)
    , m_kind(kind)
    , m_isOsdImage(true)
{
}

OSDModel::OSDModel(QList<StateModel::DeviceBaseInfo> &devices, StateModel::ImageControlData &control,
                   StateModel::ImageFileData &file, signed char kind)
    : m_devices(devices)
    , m_control(control)
    , m_file(file)
    , m_kind(kind)
    , m_isOsdImage(true)
{
}

void OSDModel::setPriority(int priority)
{
    if (m_isOsdImage)
        m_control.setOsdPriority(priority);
    else
        m_osd.setPriority(float(priority));
}

void OSDModel::setPos(QPointF pos)
{
    const QPoint q(roundCanvasPosition(pos.x()), roundCanvasPosition(pos.y()));
    if (m_isOsdImage)
        m_control.setStartPos(q);
    // Runs in both modes, so the OSD record's location follows an image layer too, although getPos
    // then reads the control record.
    m_osd.setLocation(q);
}

void OSDModel::setWidth(double width)
{
    // Truncates, so 99.9 gives 99. The height in the stored size is kept, and in image mode the
    // file record's size, which getImageSize returns, is not touched.
    const int v = int(width);
    QSize size = m_osd.getSize();
    size.setWidth(v);
    m_osd.setSize(size);
    m_width = v;
}

void OSDModel::setHeigth(double height)
{
    const int v = int(height);
    QSize size = m_osd.getSize();
    size.setHeight(v);
    m_osd.setSize(size);
    m_height = v;
}

QPointF OSDModel::getPos() const
{
    return m_isOsdImage ? QPointF(m_control.startPos()) : QPointF(m_osd.getLocation());
}

int OSDModel::getOsdNo() const
{
    return m_isOsdImage ? m_control.osdNo() : m_osd.getOSDNo();
}

void OSDModel::setOsdNo(int number)
{
    if (m_isOsdImage)
        m_control.setOsdNo(number);
    else
        m_osd.setOSDNo(number);
}

QSize OSDModel::getImageSize() const
{
    return m_isOsdImage ? m_file.imageSize() : m_osd.getSize();
}

void OSDModel::setImageSize(QSize size)
{
    if (m_isOsdImage)
        m_file.setImageSize(size);
    else
        m_osd.setSize(size);
}

QRect OSDModel::getCutRect() const
{
    return m_isOsdImage ? m_control.cropArea() : m_osd.getCutSize();
}

void OSDModel::setCutRect(QRect rect)
{
    if (m_isOsdImage)
        m_control.setCropArea(rect);
    else
        m_osd.setCutSize(rect);
}

bool OSDModel::getCutStitch() const
{
    return m_isOsdImage ? m_control.cropSwitch() : m_osd.getIsCanEnableCut();
}

void OSDModel::setCutStitch(bool on)
{
    if (m_isOsdImage)
        m_control.setCropSwitch(on);
    else
        m_osd.setIsCanEnableCut(on);
}

bool OSDModel::getIsAvailable() const
{
    return m_isOsdImage ? m_control.osdSwitch() : m_osd.getIsAvailable();
}

bool OSDModel::getLocked() const
{
    return m_isOsdImage ? m_control.getLocked() : m_osd.getLocked();
}

void OSDModel::setLocked(bool locked)
{
    if (m_isOsdImage)
        m_control.setLocked(locked);
    else
        m_osd.setLocked(locked);
}

QSize OSDModel::getDeviceSize() const
{
    if (m_devices.isEmpty())
        return QSize(0, 0);
    // The first device stands for a whole group; a width of 1919.5 becomes 1920.
    const QRectF area = StateModel::DeviceControlDataModel::getInstance()->getDeviceRect(m_devices.first());
    return QSize(roundCanvasPosition(area.width()), roundCanvasPosition(area.height()));
}

QString OSDModel::getOsdText() const
{
    const int type = m_control.osdType();
    if (type == kTextLayer)
        return m_file.sourceData().getContent();
    if (m_isOsdImage) {
        // With kind 0 an image layer gives text for types 1 and 2, with another kind for type 1
        // alone.
        if (m_kind == 0 && type == kTextLayerAlt)
            return m_file.sourceData().getContent();
    } else if (m_kind == 0 && m_osd.getState() == kOsdTextState) {
        return m_osd.getSourceData().getContent();
    }
    return QString();
}
