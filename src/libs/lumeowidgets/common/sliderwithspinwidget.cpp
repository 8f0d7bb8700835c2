/*
 * Lays out a caption, a slider and a spin box with a percent sign in one row and keeps slider and
 * box on the same multiple of the step. A slider release writes the snapped position into the spin
 * box; SpinBoxEx::setValue then emits signal_valueChanged, which runs slot_spinboxValueChanged.
 * That slot is the meeting point for both controls: it snaps again, moves the slider and reports
 * the value to listeners. One stored connection ties the slider to the release slot, and it is cut
 * while the slider is moved from there.
 */
#include "sliderwithspinwidget.h"

#include <QVariant>

#include "sliderex.h"
#include "spinboxex.h"

#include <QHBoxLayout>
#include <QLabel>

SliderWithSpinWidget::SliderWithSpinWidget(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("SliderWithSpinWidget"));
    setProperty("isLumeo", true);

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("m_pLabel"));
    m_label->setProperty("isLumeo", true);
    m_label->setProperty("isArial", true);
    m_label->setMinimumSize(20, 20);
    m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_slider = new SliderEx(this, Qt::Horizontal);
    m_slider->setProperty("isLumeo", true);
    m_slider->setProperty("isSliderEx", true);
    m_slider->setMinimumSize(80, 25);

    m_spinBox = new SpinBoxEx(this);
    m_spinBox->setProperty("isLumeo", true);
    m_spinBox->setProperty("isNewSpinBox", true);
    m_spinBox->setFixedSize(60, 24);

    // Hidden until showPercentageLabel(). The width is measured once from this widget's font, so a
    // later font change does not resize it.
    m_percentLabel = new QLabel(QStringLiteral("%"), this);
    m_percentLabel->setFixedSize(fontMetrics().horizontalAdvance(QStringLiteral("%")), 20);
    m_percentLabel->hide();

    // Has no parent yet; addLayout() below hands it over to m_rowLayout.
    m_spinLayout = new QHBoxLayout;
    m_spinLayout->setSpacing(0);
    m_spinLayout->setContentsMargins(8, 0, 8, 0);
    m_spinLayout->addWidget(m_spinBox);
    m_spinLayout->addSpacing(2);
    m_spinLayout->addWidget(m_percentLabel);

    m_rowLayout = new QHBoxLayout(this);
    m_rowLayout->setSpacing(8);
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->addWidget(m_label);
    m_rowLayout->addWidget(m_slider);
    m_rowLayout->addLayout(m_spinLayout);

    // Connected last, so no slot runs while the row is still being built.
    connectSlider();
    connect(m_spinBox, &SpinBoxEx::signal_valueChanged, this, &SliderWithSpinWidget::slot_spinboxValueChanged);
}

// Drops the remainder, so with step 5 both 12 and 14 give 10. C++ gives the remainder the sign of
// v, so -12 leaves -2 and becomes -10, not -15.
int SliderWithSpinWidget::snap(int v) const
{
    // A step of 0 would divide by zero, so zero and negative steps count as 1, which leaves v as
    // it is.
    const int step = m_step > 0 ? m_step : 1;
    return v - v % step;
}

// Needs disconnectSlider() before a second call: the new handle overwrites the old one, and the
// earlier connection would stay live with no way to reach it.
void SliderWithSpinWidget::connectSlider()
{
    if (m_realTime)
        m_sliderConnection = connect(m_slider, &SliderEx::sliderMouseRealse, this,
                                     &SliderWithSpinWidget::slot_sliderReleaseValueChanged);
    else
        m_sliderConnection = connect(m_slider, &QSlider::sliderReleased, this,
                                     &SliderWithSpinWidget::slot_sliderReleaseValueChanged);
}

void SliderWithSpinWidget::disconnectSlider()
{
    disconnect(m_sliderConnection);
}

void SliderWithSpinWidget::setLabelName(const QString &name) { m_label->setText(name); }
QString SliderWithSpinWidget::getLabelName() const { return m_label->text(); }
void SliderWithSpinWidget::setLabelWidth(int width) { m_label->setFixedWidth(width); }
void SliderWithSpinWidget::setLabelCurentLength(int n) { m_label->setFixedWidth(n + 2); }

// Measured with this widget's font, not the label's own. The floor of 20 equals the minimum width
// set in the constructor, so the maximum cannot fall below it.
void SliderWithSpinWidget::setLabelWidgetMaxLength(const QString &text)
{
    const int width = fontMetrics().horizontalAdvance(text);
    m_label->setMaximumSize(qMax(width, 20), 20);
}

void SliderWithSpinWidget::setLabelWidgetMaxLength(int n) { m_label->setMaximumWidth(qMax(n, 20)); }
void SliderWithSpinWidget::setSliderExLength(int width) { m_slider->setFixedWidth(width); }
void SliderWithSpinWidget::setSpinBoxFixWIdth(int width) { m_spinBox->setFixedWidth(width); }

// The indexes follow the order in which the constructor fills the row. Index 2 is the nested
// layout, so spin box and percent sign share one factor.
void SliderWithSpinWidget::setStretchPara(int caption, int slider, int spin)
{
    m_rowLayout->setStretch(0, caption);
    m_rowLayout->setStretch(1, slider);
    m_rowLayout->setStretch(2, spin);
}

void SliderWithSpinWidget::setSpacing(int spacing) { m_rowLayout->setSpacing(spacing); }

// Hides QWidget::setContentsMargins, which is not virtual: a call through a QWidget pointer sets
// the frame's margins instead of the row layout's.
void SliderWithSpinWidget::setContentsMargins(int left, int top, int right, int bottom)
{
    m_rowLayout->setContentsMargins(left, top, right, bottom);
}

void SliderWithSpinWidget::showPercentageLabel() { m_percentLabel->show(); }

void SliderWithSpinWidget::setSliderRange(int min, int max) { m_slider->setRange(min, max); }
// The float is cut toward zero, so 9.9 gives a maximum of 9.
void SliderWithSpinWidget::setSliderMaxValue(float v) { m_slider->setMaximum(int(v)); }
void SliderWithSpinWidget::setSliderMinValue(float v) { m_slider->setMinimum(int(v)); }
void SliderWithSpinWidget::setSpinBoxRange(int min, int max) { m_spinBox->setRange(min, max); }
void SliderWithSpinWidget::setSpinBoxMaxValue(float v) { m_spinBox->setMaximum(int(v)); }
void SliderWithSpinWidget::setSpinBoxMinValue(float v) { m_spinBox->setMinimum(int(v)); }
int SliderWithSpinWidget::getSliderMaxValue() const { return m_slider->maximum(); }
int SliderWithSpinWidget::getSliderMinValue() const { return m_slider->minimum(); }
int SliderWithSpinWidget::getSpinBoxMaxValue() const { return m_spinBox->maximum(); }
int SliderWithSpinWidget::getSpinBoxMinValue() const { return m_spinBox->minimum(); }

void SliderWithSpinWidget::setSliderValue(int v) { m_slider->setValue(snap(v)); }
// Goes through SpinBoxEx::setValue, so the slider follows and signal_spinboxValueChanged is
// emitted even if the value was already there.
void SliderWithSpinWidget::setSpinBoxValue(int v) { m_spinBox->setValue(snap(v)); }
int SliderWithSpinWidget::getSpinBoxValue() const { return m_spinBox->value(); }

// The present value is not snapped again; the new step counts from the next change on.
void SliderWithSpinWidget::setStepValue(int step)
{
    m_slider->setSingleStep(step);
    m_slider->setPageStep(step);
    m_spinBox->setSingleStep(step);
    m_step = step;
}

void SliderWithSpinWidget::setIsSliderRealTimeEffect(bool realTime)
{
    if (realTime == m_realTime)
        return;
    // The flag is read only inside connectSlider(), so switching the mode means dropping the old
    // connection and making a new one.
    disconnectSlider();
    m_realTime = realTime;
    connectSlider();
}

void SliderWithSpinWidget::setIntervalTime(int ms) { m_slider->setIntervalTime(ms); }

void SliderWithSpinWidget::setIsEnable(bool enabled)
{
    m_slider->setEnabled(enabled);
    m_spinBox->setEnabled(enabled);
    m_label->setEnabled(enabled);
}

void SliderWithSpinWidget::setSliderLeftColor(const QColor &color) { m_slider->setSubPageColor(color); }
void SliderWithSpinWidget::setSliderProperty(const char *name) { m_slider->setProperty(name, true); }

void SliderWithSpinWidget::slot_sliderValueChanged(int value)
{
    m_spinBox->setValue(snap(value));
}

void SliderWithSpinWidget::slot_sliderReleaseValueChanged()
{
    m_spinBox->setValue(snap(m_slider->value()));
}

void SliderWithSpinWidget::slot_spinboxValueChanged()
{
    // The cast below picks QSpinBox::setValue, which does not emit signal_valueChanged.
    // SpinBoxEx::setValue would call this slot again from inside itself.
    const int v = snap(m_spinBox->value());
    // Show what is reported: a typed 12 with step 5 becomes 10 in the box as well.
    if (m_spinBox->value() != v)
        static_cast<QSpinBox *>(m_spinBox)->setValue(v);
    // Cut so that neither release signal can send this move back through the spin box and report
    // the value a second time.
    disconnectSlider();
    m_slider->setValue(v);
    connectSlider();
    emit signal_spinboxValueChanged(v);
}
