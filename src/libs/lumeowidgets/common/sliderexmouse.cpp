/*
 * Sets the slider from the spot where the left button is released, leaving the press and its timer
 * to SliderEx.
 */
#include "sliderexmouse.h"

#include <QVariant>

#include <QMouseEvent>
#include <QTimer>

#include <cmath>

SliderExMouse::SliderExMouse(QWidget *parent, Qt::Orientation orientation)
    : SliderEx(parent, orientation)
{
    // With zero steps a page or key step moves nothing, so the release below decides the value.
    setPageStep(0);
    setSingleStep(0);
}

void SliderExMouse::mouseReleaseEvent(QMouseEvent *event)
{
    if (pressTimer)
        pressTimer->stop();
    // Goes past SliderEx, whose handler would emit before the new value is set.
    QSlider::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // The axis follows the orientation, and an unlaid slider has no length to divide by.
    const bool horizontal = orientation() == Qt::Horizontal;
    const int length = horizontal ? width() : height();
    if (length <= 0)
        return;
    const double along = std::round(horizontal ? event->localPos().x() : event->localPos().y());
    // With length 200 and range 0 to 100, position 51 gives 25.5, cut to 25. A release beyond the
    // end at 250 gives 125, which setValue() bounds to 100.
    const int value = int(along / double(length) * double(maximum() - minimum()) + minimum());
    if (value != sliderPosition()) {
        setValue(value);
        emit sliderMouseRealse();
    }
}
