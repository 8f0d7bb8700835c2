/*
 * Pairs a slider that knows only integers with a floating-point spin box by counting the slider in
 * hundredths. A released slider position is snapped if a step is set, divided by 100 and written
 * to the spin box. The box's valueChanged signal then runs slot_spinboxValueChanged, which places
 * the slider and reports the value to listeners. Both links are kept as handles, so each can be
 * cut and renewed on its own.
 */
#include "sliderwithspinwidgetfloat.h"

#include <QVariant>

#include "doublespinboxex.h"
#include "sliderex.h"

#include <QHBoxLayout>
#include <QLabel>

SliderWithSpinWidgetFloat::SliderWithSpinWidgetFloat(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("SliderWithSpinWidgetFloat"));
    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("m_pLabel"));
    m_label->setProperty("isLumeo", true);
    m_label->setProperty("isArial", true);
    m_label->setMinimumSize(20, 20);
    m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Replaces the minimum size set above, since a fixed size sets minimum and maximum alike.
    m_label->setFixedSize(60, 20);

    m_slider = new SliderEx(this, Qt::Horizontal);
    m_slider->setProperty("isLumeo", true);
    m_slider->setProperty("isSliderEx", true);
    m_slider->setMinimumSize(80, 20);

    m_spinBox = new DoubleSpinBoxEx(this);
    m_spinBox->setProperty("isLumeo", true);
    m_spinBox->setProperty("isNewSpinBox", true);
    m_spinBox->setMinimumSize(60, 24);
    // One hundredth is also the smallest move the slider can show.
    m_spinBox->setSingleStep(0.01);

    m_rowLayout = new QHBoxLayout(this);
    m_rowLayout->setSpacing(8);
    m_rowLayout->setContentsMargins(8, 0, 0, 0);
    m_rowLayout->addWidget(m_label);
    m_rowLayout->addWidget(m_slider);
    m_rowLayout->addWidget(m_spinBox);

    connectSlider();
    connectSpinBox();
}

// The product has to fit an int, which limits x to about 21 million in either direction.
int SliderWithSpinWidgetFloat::toHundredths(double x)
{
    // Rounded, not truncated: 2.3 is 230, although 2.3 * 100 is 229.99999999999997.
    return qRound(x * 100.0);
}

// Overwrites the stored handle, so an earlier connection has to be cut first or it would stay live
// beside the new one.
void SliderWithSpinWidgetFloat::connectSlider()
{
    if (m_realTime)
        m_sliderConnection = connect(m_slider, &SliderEx::sliderMouseRealse, this,
                                     &SliderWithSpinWidgetFloat::slot_sliderReleaseValueChanged);
    else
        m_sliderConnection = connect(m_slider, &QSlider::sliderReleased, this,
                                     &SliderWithSpinWidgetFloat::slot_sliderReleaseValueChanged);
}

void SliderWithSpinWidgetFloat::connectSpinBox()
{
    // QOverload names the version of the signal that carries a double, as a version carrying text
    // can exist under the same name.
    m_spinConnection = connect(m_spinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                               &SliderWithSpinWidgetFloat::slot_spinboxValueChanged);
}

void SliderWithSpinWidgetFloat::setLabelName(const QString &name) { m_label->setText(name); }
QString SliderWithSpinWidgetFloat::getLabelName() const { return m_label->text(); }
void SliderWithSpinWidgetFloat::setLabelWidth(int width) { m_label->setFixedWidth(width); }

void SliderWithSpinWidgetFloat::setLabelWidgetMaxLength(const QString &text)
{
    const int width = fontMetrics().horizontalAdvance(text);
    m_label->setMaximumSize(qMax(width, 20), 20);
}

// Fixes the width, unlike the text overload, which sets a maximum and keeps it at 20 or more.
void SliderWithSpinWidgetFloat::setLabelWidgetMaxLength(int n) { m_label->setFixedWidth(n); }

// Also hides the caption, and no method of this class shows it again.
void SliderWithSpinWidgetFloat::setSliderExLength(int sliderWidth, int captionWidth)
{
    m_label->setFixedWidth(captionWidth);
    m_label->hide();
    m_slider->setFixedWidth(sliderWidth);
}

// Also sets the spin box back to 60 by 24, so a width from setSpinBoxFixWIdth() has to be given
// after this call.
void SliderWithSpinWidgetFloat::setSliderTrueLength(int n)
{
    m_slider->setFixedWidth(n);
    m_spinBox->setFixedSize(60, 24);
}

void SliderWithSpinWidgetFloat::setSpinBoxFixWIdth(int width) { m_spinBox->setFixedWidth(width); }

void SliderWithSpinWidgetFloat::setStretchPara(int caption, int slider, int spin)
{
    m_rowLayout->setStretch(0, caption);
    m_rowLayout->setStretch(1, slider);
    m_rowLayout->setStretch(2, spin);
}

void SliderWithSpinWidgetFloat::setContentsMargins(int left, int top, int right, int bottom)
{
    m_rowLayout->setContentsMargins(left, top, right, bottom);
}

void SliderWithSpinWidgetFloat::setSliderRange(double min, double max)
{
    m_slider->setRange(toHundredths(min), toHundredths(max));
}

// The slider goes first: if the new limits clamp the box, its change signal runs the slot at once,
// and the slider must already accept the new position. With limits 2 to 5 and the box at 1.0, the
// box becomes 2.0 and the slider goes to 200.
void SliderWithSpinWidgetFloat::setSpinBoxRange(double min, double max)
{
    setSliderRange(min, max);
    m_spinBox->setRange(min, max);
}

// The setters for a single limit act on one control each; only setSpinBoxRange() sets both.
void SliderWithSpinWidgetFloat::setSliderMaxValue(double v) { m_slider->setMaximum(toHundredths(v)); }
void SliderWithSpinWidgetFloat::setSliderMinValue(double v) { m_slider->setMinimum(toHundredths(v)); }
void SliderWithSpinWidgetFloat::setSpinBoxMaxValue(double v) { m_spinBox->setMaximum(v); }
void SliderWithSpinWidgetFloat::setSpinBoxMinValue(double v) { m_spinBox->setMinimum(v); }
double SliderWithSpinWidgetFloat::getSliderMaxValue() const { return m_slider->maximum() / 100.0; }
double SliderWithSpinWidgetFloat::getSliderMinValue() const { return m_slider->minimum() / 100.0; }
double SliderWithSpinWidgetFloat::getSpinBoxMaxValue() const { return m_spinBox->maximum(); }
double SliderWithSpinWidgetFloat::getSpinBoxMinValue() const { return m_spinBox->minimum(); }
double SliderWithSpinWidgetFloat::getSpinBoxValue() const { return m_spinBox->value(); }

void SliderWithSpinWidgetFloat::setSliderValue(double x) { m_slider->setValue(toHundredths(x)); }
// The argument type picks the unit: setSliderValue(2) means position 2, which is 0.02, while
// setSliderValue(2.0) means position 200.
void SliderWithSpinWidgetFloat::setSliderValue(int position) { m_slider->setValue(position); }
void SliderWithSpinWidgetFloat::setSpinBoxValue(double x) { m_spinBox->setValue(x); }
// Here an int is in whole units, not hundredths: 2 means 2.0.
void SliderWithSpinWidgetFloat::setSpinBoxValue(int x) { m_spinBox->setValue(x); }

// With the connection cut, slot_spinboxValueChanged does not run, so the slider has to be moved by
// hand. Only this widget's report is held back; listeners connected directly to the spin box still
// hear of a change.
void SliderWithSpinWidgetFloat::setSpinBoxValueNosignal(double x)
{
    disconnect(m_spinConnection);
    m_spinBox->setValue(x);
    m_slider->setValue(toHundredths(x));
    connectSpinBox();
}

// A step of 0.05 becomes 5 slider positions. A step of 0.004 rounds to 0 and turns snapping off,
// which also keeps the release slot from taking a remainder by zero.
void SliderWithSpinWidgetFloat::setStepValue(double step)
{
    const int hundredths = toHundredths(step);
    m_slider->setSingleStep(hundredths);
    m_slider->setPageStep(hundredths);
    m_spinBox->setSingleStep(step);
    m_snapStep = hundredths;
    // Its own flag: a step of 1.0 (100 hundredths) snaps as well.
    m_snapped = hundredths > 0;
}

void SliderWithSpinWidgetFloat::setIsSliderRealTimeEffect(bool realTime)
{
    if (realTime == m_realTime)
        return;
    disconnect(m_sliderConnection);
    m_realTime = realTime;
    connectSlider();
}

void SliderWithSpinWidgetFloat::setIntervalTime(int ms) { m_slider->setIntervalTime(ms); }

void SliderWithSpinWidgetFloat::setIsEnable(bool enabled)
{
    m_slider->setEnabled(enabled);
    m_spinBox->setEnabled(enabled);
}

void SliderWithSpinWidgetFloat::setSliderLeftColor(const QColor &color) { m_slider->setSubPageColor(color); }
void SliderWithSpinWidgetFloat::setSliderProperty(const char *name) { m_slider->setProperty(name, true); }

// With step 0.05, a release at 37 loses the remainder 2 and writes 0.35; the change signal then
// moves the slider to 35.
void SliderWithSpinWidgetFloat::slot_sliderReleaseValueChanged()
{
    int p = m_slider->value();
    // Tested before the snap, so a slider at 50 with the box at 0.5 is left alone whatever the
    // step.
    if (m_spinBox->value() == double(float(p) / 100.0f))
        return;
    if (m_snapped)
        p -= p % m_snapStep;
    m_spinBox->setValue(double(float(p) / 100.0f));
}

// Typed values are not snapped: in a box with two decimals, 0.37 puts the slider at 37 even if the
// step is 0.05.
void SliderWithSpinWidgetFloat::slot_spinboxValueChanged(double x)
{
    m_slider->setValue(toHundredths(x));
    emit signal_spinboxValueChanged(m_spinBox->value());
}
