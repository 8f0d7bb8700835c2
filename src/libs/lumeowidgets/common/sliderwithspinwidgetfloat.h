/*
 * Declares the floating-point row, whose double arguments are in the spin box's unit. Values
 * normally enter through the spin box, whose change signal moves the slider and passes the value
 * on; setSpinBoxValueNosignal does the same without the report. Snapping starts only once a step
 * has been set, and it applies to slider releases alone.
 */
#pragma once

#include "lumeowidgets_global.h"

#include <QColor>
#include <QFrame>
#include <QMetaObject>

class DoubleSpinBoxEx;
class QHBoxLayout;
class QLabel;
class SliderEx;

// Caption, slider and floating-point spin box in one row; the slider works in
// hundredths of the spin box's unit.
class LUMEOWIDGETS_EXPORT SliderWithSpinWidgetFloat : public QFrame
{
    Q_OBJECT
public:
    explicit SliderWithSpinWidgetFloat(QWidget *parent = nullptr);

    void setLabelName(const QString &name);
    QString getLabelName() const;
    void setLabelWidth(int width);
    void setLabelWidgetMaxLength(const QString &text);
    void setLabelWidgetMaxLength(int n);
    void setSliderExLength(int sliderWidth, int captionWidth);
    void setSliderTrueLength(int n);
    void setSpinBoxFixWIdth(int width);
    void setStretchPara(int caption, int slider, int spin);
    void setContentsMargins(int left, int top, int right, int bottom);

    void setSliderRange(double min, double max);
    void setSpinBoxRange(double min, double max);
    void setSliderMaxValue(double v);
    void setSliderMinValue(double v);
    void setSpinBoxMaxValue(double v);
    void setSpinBoxMinValue(double v);
    double getSliderMaxValue() const;
    double getSliderMinValue() const;
    double getSpinBoxMaxValue() const;
    double getSpinBoxMinValue() const;
    double getSpinBoxValue() const;

    void setSliderValue(double x);
    void setSliderValue(int position);
    void setSpinBoxValue(double x);
    void setSpinBoxValue(int x);
    // Slider and box clamp x separately, each to its own limits, so these should agree before the
    // call.
    void setSpinBoxValueNosignal(double x);
    void setStepValue(double step);
    void setIsSliderRealTimeEffect(bool realTime);
    void setIntervalTime(int ms);
    void setIsEnable(bool enabled);
    void setSliderLeftColor(const QColor &color);
    void setSliderProperty(const char *name);
    SliderEx *getColorSlider() const { return m_slider; }
    DoubleSpinBoxEx *spinBox() const { return m_spinBox; }

    // Hundredths per spin-box unit.
    static int toHundredths(double x);

signals:
    // Carries what the spin box holds after its own rounding and clamping, not the raw input.
    void signal_spinboxValueChanged(double iValue);

public slots:
    void slot_spinboxValueChanged(double x);
    void slot_sliderReleaseValueChanged();

private:
    void connectSlider();
    void connectSpinBox();

    QLabel *m_label = nullptr;
    SliderEx *m_slider = nullptr;
    DoubleSpinBoxEx *m_spinBox = nullptr;
    QHBoxLayout *m_rowLayout = nullptr;
    // Read when the slider is connected, so changing it has no effect without a new connection.
    bool m_realTime = true;
    // In slider positions. Read only while m_snapped is true, so the starting 100 does nothing
    // before setStepValue().
    int m_snapStep = 100;
    // True only if the step came to at least one hundredth, which ensures that m_snapStep is above
    // zero when used as a divisor.
    bool m_snapped = false;
    QMetaObject::Connection m_sliderConnection;
    // Cut and renewed around each silent write to the spin box.
    QMetaObject::Connection m_spinConnection;
};
