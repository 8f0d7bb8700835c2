/*
 * Stacks a slider on a row of tick labels and turns a left press into a jump to that place. Both
 * share one grid cell, so the marks lie behind the slider. The slider holds range, step and value;
 * the marks are derived from them. An event filter sees the slider's presses before the slider
 * does.
 */
#include "sliderwithtickwidget.h"

#include <QVariant>

#include "sliderex.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cmath>

SliderWithTickWidget::SliderWithTickWidget(QWidget *parent)
    : QFrame(parent)
{
    m_slider = new SliderEx(this, Qt::Horizontal);
    m_tickRow = new QHBoxLayout;
    m_tickRow->setContentsMargins(0, 0, 0, 0);

    auto *ticks = new QVBoxLayout;
    // The side margins keep the end marks in from the slider's edges, and the spacing below lifts
    // the row.
    ticks->setContentsMargins(7, 0, 7, 0);
    ticks->addLayout(m_tickRow);
    ticks->addSpacing(10);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 5, 0, 0);
    grid->addLayout(ticks, 0, 0);
    grid->addWidget(m_slider, 0, 0);

    // Linked signal to signal, so a value set by code is reported just like one set by the user.
    connect(m_slider, &QSlider::valueChanged, this, &SliderWithTickWidget::signal_SliderValueChange);
    m_slider->installEventFilter(this);
}

void SliderWithTickWidget::setSliderValue(int v) { m_slider->setValue(v); }
void SliderWithTickWidget::setSliderRange(int min, int max) { m_slider->setRange(min, max); }
void SliderWithTickWidget::setSliderMaxValue(int v) { m_slider->setMaximum(v); }
void SliderWithTickWidget::setSliderMinValue(int v) { m_slider->setMinimum(v); }
int SliderWithTickWidget::getSliderMaxValue() const { return m_slider->maximum(); }
int SliderWithTickWidget::getSliderMinValue() const { return m_slider->minimum(); }
void SliderWithTickWidget::setIsEnable(bool enabled) { m_slider->setEnabled(enabled); }
void SliderWithTickWidget::setSliderLeftColor(const QColor &color) { m_slider->setSubPageColor(color); }

void SliderWithTickWidget::setSliderSingleStep(int step)
{
    m_slider->setSingleStep(step);
    rebuildTicks();
}

int SliderWithTickWidget::tickCount() const
{
    int count = 0;
    // The stretches between the marks are items too: six marks come with five stretches, and only
    // the marks have a widget.
    for (int i = 0; i < m_tickRow->count(); ++i)
        if (m_tickRow->itemAt(i)->widget())
            ++count;
    return count;
}

void SliderWithTickWidget::rebuildTicks()
{
    // takeAt() gives null once the row is empty. It hands over the item alone, so the label needs
    // its own delete.
    while (QLayoutItem *item = m_tickRow->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->setParent(nullptr);
            delete widget;
        }
        delete item;
    }
    const int step = m_slider->singleStep();
    if (step <= 0)
        return;
    // A range of 0 to 100 with step 20 gives n = 5 and six marks, both ends included. Each mark is
    // a widget, so 0 to 1000 with step 1 creates 1001 labels.
    const int n = (m_slider->maximum() - m_slider->minimum()) / step;
    m_tickRow->setSpacing(7);
    if (n < 0)
        return;
    for (int i = 0; i <= n; ++i) {
        if (i > 0)
            m_tickRow->addStretch();
        auto *tick = new QLabel(this);
        tick->setFixedSize(2, 8);
        tick->setProperty("isLumeo", true);
        tick->setProperty("isTest", true);
        m_tickRow->addWidget(tick, 0, Qt::AlignVCenter);
    }
    // New labels are stacked above older siblings; without this they would cover the slider and
    // take clicks meant for it.
    m_slider->raise();
}

bool SliderWithTickWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_slider && event->type() == QEvent::MouseButtonPress) {
        auto *press = static_cast<QMouseEvent *>(event);
        const int w = m_slider->width();
        if (press->button() == Qt::LeftButton && w > 0) {
            const double x = std::floor(press->localPos().x() + 0.5);
            // In a slider 200 wide with range 0 to 100, a press at 51 gives 25.5, which the added
            // 0.5 below turns into 26.
            const double value = m_slider->minimum() + (m_slider->maximum() - m_slider->minimum()) * (x / w);
            if (value != m_slider->sliderPosition())
                m_slider->setValue(int(value + 0.5));
        }
    }
    // The press is not consumed, so the slider handles it as well, with the jump already made.
    return QFrame::eventFilter(watched, event);
}
