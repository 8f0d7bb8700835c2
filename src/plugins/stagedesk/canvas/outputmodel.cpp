/*
 * Stores canvas geometry for devices and outputs, rounding positions and truncating output sizes.
 */
#include "outputmodel.h"

#include <cmath>

int roundCanvasPosition(double value)
{
    return int(std::floor(value + 0.5));
}

DeviceModel::DeviceModel(const StateModel::DeviceBaseInfo &device)
    : m_device(device)
{
}

QSize DeviceModel::getDeviceSize() const
{
    // Before the first size is set both members are -1.0, which rounds to -1, so the result is an
    // invalid QSize.
    return QSize(roundCanvasPosition(m_width), roundCanvasPosition(m_height));
}

OutputModel::OutputModel(StateModel::OutputInfo &output)
    : m_output(output)
{
}

void OutputModel::setPos(QPointF pos)
{
    m_output.setLocation(QPoint(roundCanvasPosition(pos.x()), roundCanvasPosition(pos.y())));
}

void OutputModel::setWidth(double width)
{
    QSize size = m_output.getSize();
    size.setWidth(int(width));
    m_output.setSize(size);
}

void OutputModel::setHeigth(double height)
{
    QSize size = m_output.getSize();
    size.setHeight(int(height));
    m_output.setSize(size);
}
