#include "orincommontransform.h"

#include <mvrdatainfo.h>
#include <stitchingwindow.h>

#include <QColor>
#include <QRect>

namespace {

constexpr int SwitchOn = 0xA8;
constexpr int BorderActive = 0xAF;
constexpr int BorderIdle = 0x0F;

int byteAt(const QByteArray &bytes, int offset)
{
    int end = 0;
    return OrinCommonTransform::getVauleFromBytes(bytes, offset, 1, &end);
}

int fieldAt(const QByteArray &bytes, int offset, int width)
{
    int end = 0;
    return OrinCommonTransform::getVauleFromBytes(bytes, offset, width, &end);
}

// Writes width bytes at *pos and moves *pos past them.
void put(QByteArray *bytes, int *pos, int width, int value)
{
    OrinCommonTransform::setBytesFromInt(bytes, *pos, width, value, pos);
}

// The first 21 bytes every window record shares, from position 1 on.
void putHead(QByteArray *bytes, const StateModel::StitchingWindow &w, int priority, int *pos)
{
    (*bytes)[0] = char(w.getSwitch() ? 1 : 0);
    *pos = 1;
    put(bytes, pos, 1, w.getWindowNum());
    put(bytes, pos, 1, w.getHardGroupNo());
    put(bytes, pos, 1, priority);
    put(bytes, pos, 1, OrinCommonTransform::getSignaleValueToByte(w.getInputSourceType(), w.getInputSourceNo()));
    put(bytes, pos, 4, w.getLocation().x());
    put(bytes, pos, 4, w.getLocation().y());
    put(bytes, pos, 4, w.getSize().width());
    put(bytes, pos, 4, w.getSize().height());
}

void readSourceAndGeometry(StateModel::StitchingWindow *w, const QByteArray &bytes)
{
    EInputSourceType type = INPUT_DVI;
    int index = 0;
    OrinCommonTransform::getSignaleByteToValue(byteAt(bytes, 4), &type, &index);
    w->setInputSourceType(type);
    w->setInputSourceNo(index);
    w->setLocation(QPoint(fieldAt(bytes, 5, 4), fieldAt(bytes, 9, 4)));
    w->setSize(QSize(fieldAt(bytes, 13, 4), fieldAt(bytes, 17, 4)));
}

// Bytes 0 to 20 of the stitching and WG41 records.
void readOlderHead(StateModel::StitchingWindow *w, const QByteArray &bytes)
{
    w->setSwitch(byteAt(bytes, 0) != 0);
    w->setWindowNum(byteAt(bytes, 1));
    w->setHardGroupNo(byteAt(bytes, 2));
    w->setWindowPriority(byteAt(bytes, 3));
    readSourceAndGeometry(w, bytes);
    w->setChangeSourceWindows(0);
}

QColor rgbAt(const QByteArray &bytes, int offset)
{
    return QColor(byteAt(bytes, offset), byteAt(bytes, offset + 1), byteAt(bytes, offset + 2), 255);
}

void putRgb(QByteArray *bytes, int *pos, const QColor &c)
{
    put(bytes, pos, 1, c.red());
    put(bytes, pos, 1, c.green());
    put(bytes, pos, 1, c.blue());
}

} // namespace

int OrinCommonTransform::stitchingWindowToBytes(StateModel::StitchingWindow window, QByteArray *bytes)
{
    if (!bytes)
        return 1;
    *bytes = QByteArray(StitchingWindowSize, '\0');
    int pos = 0;
    putHead(bytes, window, window.getWindowPriority(), &pos);
    put(bytes, &pos, 1, window.getChangeSourceWindows());
    // Byte 47 (opacity) stays 0: the devices of this generation take no opacity here.
    return 1;
}

int OrinCommonTransform::bytesToStitchingWindow(StateModel::StitchingWindow *window, QByteArray bytes)
{
    if (!window)
        return 1;
    readOlderHead(window, bytes);
    window->setTransparentValue(byteAt(bytes, 47));
    return 1;
}

int OrinCommonTransform::windowInfoToByteDataWg41(StateModel::StitchingWindow window, QByteArray *bytes)
{
    if (!bytes)
        return 1;
    *bytes = QByteArray(Wg41WindowSize, '\0');
    int pos = 0;
    putHead(bytes, window, window.getWindowPriority(), &pos);
    return 1;
}

int OrinCommonTransform::bytesToStitchingWindowWG41(StateModel::StitchingWindow *window, QByteArray bytes)
{
    if (window)
        readOlderHead(window, bytes);
    return 1;
}

int OrinCommonTransform::windowInfoToByteData(StateModel::StitchingWindow window, QByteArray *bytes,
                                              int priorityOffset)
{
    if (!bytes)
        return 1;
    *bytes = QByteArray(WindowInfoSize, '\0');
    int pos = 0;
    putHead(bytes, window, window.getWindowPriority() + priorityOffset, &pos);
    put(bytes, &pos, 1, window.getBkgEnable());
    pos = 28;
    put(bytes, &pos, 1, window.getRotationEffect());
    put(bytes, &pos, 1, window.getScaleModel());
    put(bytes, &pos, 1, window.getMaskSwitch() ? SwitchOn : 0);
    const QRect mask = window.getMask();
    put(bytes, &pos, 4, mask.left());
    put(bytes, &pos, 4, mask.top());
    put(bytes, &pos, 4, mask.right() - mask.left() + 1);
    put(bytes, &pos, 4, mask.bottom() - mask.top() + 1);
    put(bytes, &pos, 1, window.getOpacity());
    return 1;
}

int OrinCommonTransform::windowInfoFromByteData(StateModel::StitchingWindow *window, QByteArray bytes,
                                                int priorityOffset)
{
    if (!window)
        return 1;
    window->setSwitch(byteAt(bytes, 0) == 1);
    window->setHardGroupNo(byteAt(bytes, 2));
    window->setWindowPriority(qMax(byteAt(bytes, 3) - priorityOffset, 0));
    readSourceAndGeometry(window, bytes);
    window->setBkgEnable(byteAt(bytes, 21));
    window->setRotationEffect(CommonType::EM_WINDOW_WHIRL_TYPE(byteAt(bytes, 28)));
    window->setScaleModel(byteAt(bytes, 29));
    window->setMaskSwitch(byteAt(bytes, 30) == SwitchOn);
    window->setMask(QRect(fieldAt(bytes, 31, 4), fieldAt(bytes, 35, 4), fieldAt(bytes, 39, 4), fieldAt(bytes, 43, 4)));
    window->setOpacity(byteAt(bytes, 47));
    return 1;
}

int OrinCommonTransform::windowExInfoToByteData(StateModel::StitchingWindow &window, QByteArray &bytes)
{
    bytes.fill('\0');
    QByteArray *b = &bytes;
    int pos = 0;
    put(b, &pos, 1, window.getWindowDisplayModel());
    pos = 4;
    put(b, &pos, 1, window.getIsShapedWindowEnable() ? SwitchOn : 0);
    put(b, &pos, 1, window.getShapedWindowID());
    pos = 22;
    put(b, &pos, 1, window.getIsShowShadow() ? SwitchOn : 0);
    put(b, &pos, 4, window.getShadowXValue());
    put(b, &pos, 4, window.getShadowYValue());
    put(b, &pos, 4, window.getShadowWidth());
    put(b, &pos, 4, window.getShadowHeight());
    put(b, &pos, 1, window.getShadowOpacity());
    putRgb(b, &pos, window.getShadowColor());
    put(b, &pos, 1, window.getShadowBlurWidth());
    pos = 47;
    put(b, &pos, 1, window.getCutEnable() ? SwitchOn : 0);
    pos = 49;
    put(b, &pos, 4, window.getCutXValue());
    put(b, &pos, 4, window.getCutYValue());
    put(b, &pos, 1, window.getBkgRValue());
    put(b, &pos, 1, window.getBkgGValue());
    put(b, &pos, 1, window.getBkgBValue());
    put(b, &pos, 2, window.getBkgThreshold());
    put(b, &pos, 2, window.getForeBkgThreshold());

    const bool on = window.getBorderSwitch();
    const bool outer = window.getIsOutBorder();
    const int flag = on ? BorderActive : BorderIdle;
    pos = 80;
    put(b, &pos, 1, outer ? 0 : flag);
    put(b, &pos, 4, window.getInBorderWidth());
    put(b, &pos, 4, window.getInBorderWidth());
    putRgb(b, &pos, window.getInBorderColor());
    pos = 93;
    put(b, &pos, 1, outer ? flag : 0);
    // The outer block carries the border values themselves, which the reader stores
    // back into them (the editor keeps them equal to the inner ones anyway).
    put(b, &pos, 4, window.getBorderWidth());
    put(b, &pos, 4, window.getBorderWidth());
    putRgb(b, &pos, window.getBorderColor());
    return 0;
}

int OrinCommonTransform::windowExInfoFromByteData(StateModel::StitchingWindow *window, QByteArray bytes)
{
    if (!window)
        return 1;
    window->setWindowDisplayModel(byteAt(bytes, 0));
    const bool shaped = byteAt(bytes, 4) != 0;
    window->setIsShapedWindowEnable(shaped);
    window->setShapedWindowID(shaped ? byteAt(bytes, 5) : -1);
    window->setIsShowShadow(byteAt(bytes, 22) != 0);
    window->setShadowXValue(fieldAt(bytes, 23, 4));
    window->setShadowYValue(fieldAt(bytes, 27, 4));
    window->setShadowWidth(fieldAt(bytes, 31, 4));
    window->setShadowHeight(fieldAt(bytes, 35, 4));
    window->setShadowOpacity(byteAt(bytes, 39));
    window->setShadowColor(rgbAt(bytes, 40));
    window->setShadowBlurWidth(byteAt(bytes, 43));
    const bool cut = byteAt(bytes, 47) == SwitchOn;
    window->setCutEnable(cut);
    if (cut) {
        window->setCutXValue(fieldAt(bytes, 49, 4));
        window->setCutYValue(fieldAt(bytes, 53, 4));
        window->setBkgRValue(byteAt(bytes, 57));
        window->setBkgGValue(byteAt(bytes, 58));
        window->setBkgBValue(byteAt(bytes, 59));
        window->setBkgThreshold(fieldAt(bytes, 60, 2));
        window->setForeBkgThreshold(fieldAt(bytes, 62, 2));
    }
    const int inner = byteAt(bytes, 80);
    const int outer = byteAt(bytes, 93);
    if (inner == BorderActive) {
        window->setBorderSwitch(true);
        window->setIsOutBorder(false);
    } else if (outer == BorderActive) {
        window->setBorderSwitch(true);
        window->setIsOutBorder(true);
    } else if (inner == BorderIdle && outer == 0) {
        window->setBorderSwitch(false);
        window->setIsOutBorder(false);
    } else if (inner == 0 && outer == BorderIdle) {
        window->setBorderSwitch(false);
        window->setIsOutBorder(true);
    }
    window->setInBorderWidth(fieldAt(bytes, 81, 4));
    window->setInBorderColor(rgbAt(bytes, 89));
    window->setBorderWidth(fieldAt(bytes, 94, 4));
    window->setBorderColor(rgbAt(bytes, 102));
    return 1;
}

int OrinCommonTransform::windowCloneInfoToByteData(StateModel::WindowCloneInfo const &clone, QByteArray &bytes,
                                                   int priorityOffset)
{
    QByteArray *b = &bytes;
    int pos = 0;
    put(b, &pos, 1, clone.orgWindowId());
    put(b, &pos, 1, clone.cloneType() != 0 ? 1 : 0);
    put(b, &pos, 1, clone.priority() + priorityOffset);
    put(b, &pos, 4, clone.startX());
    put(b, &pos, 4, clone.startY());
    put(b, &pos, 4, clone.width());
    put(b, &pos, 4, clone.height());
    return 0;
}

int OrinCommonTransform::windowCloneInfoFromByteData(StateModel::WindowCloneInfo &clone, QByteArray const &bytes,
                                                     int priorityOffset)
{
    clone.setOrgWindowId(byteAt(bytes, 0));
    clone.setCloneType(byteAt(bytes, 1) != 0 ? CommonType::EM_WINDOW_CLONE_MIRROR_RIGHT
                                             : CommonType::EM_WINDOW_CLONE_COPY);
    clone.setPriority(byteAt(bytes, 2) - priorityOffset);
    clone.setStartX(fieldAt(bytes, 3, 4));
    clone.setStartY(fieldAt(bytes, 7, 4));
    clone.setWidth(fieldAt(bytes, 11, 4));
    clone.setHeight(fieldAt(bytes, 15, 4));
    return 0;
}
