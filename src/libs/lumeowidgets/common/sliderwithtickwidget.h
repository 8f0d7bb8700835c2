#pragma once

#include "lumeowidgets_global.h"

#include <QColor>
#include <QFrame>

class QHBoxLayout;
class SliderEx;

// A slider over a row of tick marks, one per single step, that jumps to a clicked
// position. Set the range first and the single step last: only the step rebuilds
// the marks.
class LUMEOWIDGETS_EXPORT SliderWithTickWidget : public QFrame
{
    Q_OBJECT
public:
    explicit SliderWithTickWidget(QWidget *parent = nullptr);

    void setSliderValue(int v);
    void setSliderRange(int min, int max);
    void setSliderMaxValue(int v);
    void setSliderMinValue(int v);
    void setSliderSingleStep(int step);
    int getSliderMaxValue() const;
    int getSliderMinValue() const;
    void setIsEnable(bool enabled);
    void setSliderLeftColor(const QColor &color);
    SliderEx *slider() const { return m_slider; }
    int tickCount() const;

signals:
    void signal_SliderValueChange(int iValue);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuildTicks();

    SliderEx *m_slider = nullptr;
    QHBoxLayout *m_tickRow = nullptr;
};
