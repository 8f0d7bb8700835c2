#pragma once

#include "sliderex.h"

// A SliderEx whose left release jumps to the released position.
class LUMEOWIDGETS_EXPORT SliderExMouse : public SliderEx
{
    Q_OBJECT
public:
    SliderExMouse(QWidget *parent, Qt::Orientation orientation);

signals:
    // Its own signal of the base's name: emitted only when a release moved the value.
    void sliderMouseRealse();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
