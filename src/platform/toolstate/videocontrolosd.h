#pragma once

#include "toolstate_global.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

// One picture of the picture tool: its number, kind, device bytes and the picture shown.
// Made with new by the tool; the picture item holding it owns and deletes it.
// GUI thread only.
class TOOLSTATE_EXPORT VideoControlOSD
{
public:
    VideoControlOSD() = default;
    virtual ~VideoControlOSD();

    void setOSDNo(int number) { m_number = number; }
    int oSDNo() const { return m_number; }
    // 0 picture, 1 text, 6 solid colour, or the device's or file's type.
    void setImageType(int type) { m_type = type; }
    int imageType() const { return m_type; }
    // 1 three bytes, 2 four bytes (ARGB) per pixel.
    void setImageGrayDataType(int layout) { m_layout = layout; }
    int getImageGrayDataType() const { return m_layout; }
    void setImage(const QByteArray &bytes) { m_bytes = bytes; }
    QByteArray image() const { return m_bytes; }
    void setImageValue(const QImage &picture) { m_picture = picture; }
    QImage imageValue() const { return m_picture; }
    void setSize(const QSize &size) { m_size = size; }
    QSize size() const { return m_size; }
    void setCompletionImageWidth(int width) { m_completionWidth = width; }
    int completionImageWidth() const { return m_completionWidth; }
    void setOSDFileLength(int length) { m_fileLength = length; }
    int oSDFileLength() const { return m_fileLength; }
    void setIsAvailable(bool available) { m_available = available; }
    bool isAvailable() const { return m_available; }
    void setRed(int red) { m_red = red; }
    int Red() const { return m_red; }
    void setGreen(int green) { m_green = green; }
    int Green() const { return m_green; }
    void setBlue(int blue) { m_blue = blue; }
    int Blue() const { return m_blue; }
    void setSelectColor(const QColor &color) { m_selectColor = color; }
    QColor selectColor() const { return m_selectColor; }
    void setIsSelectColor(bool on) { m_isSelectColor = on; }
    bool isSelectColor() const { return m_isSelectColor; }
    void setCutImageSize(const QRect &rect) { m_cutRect = rect; }
    QRect CutImageSize() const { return m_cutRect; }

private:
    int m_number = 0;
    int m_type = 0;
    int m_layout = 1;
    QByteArray m_bytes;
    QImage m_picture;
    QSize m_size;
    int m_completionWidth = 0;
    int m_fileLength = 0;
    bool m_available = false;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    QColor m_selectColor;
    bool m_isSelectColor = false;
    QRect m_cutRect;
};
