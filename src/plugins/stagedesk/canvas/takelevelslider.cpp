/*
 * Turns a vertical slider into a take control. A left press starts a timer, each timeout emits
 * sliderMouseRealse, and that signal is connected to slot_setLightLitUp, which reads the handle
 * and reports a level if the position is new. The release stops the timer and sends one last
 * sample down the same path, as setSliderValue does for a position set by code.
 */
#include "takelevelslider.h"

#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

SliderGL::SliderGL(QWidget *parent)
    : QSlider(parent)
{
}

bool SliderGL::eventFilter(QObject *watched, QEvent *event)
{
    // Works because initWidget installs the slider as a filter on itself; swallowing the event
    // here keeps it from QSlider's own wheel handling.
    if (watched == this && event->type() == QEvent::Wheel)
        return true;
    return QSlider::eventFilter(watched, event);
}

takeLevelSlider::takeLevelSlider(int lightCount, int sliderMaxHeight, int maximum, QWidget *parent)
    : QWidget(parent)
    , m_lightCount(lightCount)
    , m_sliderMaxHeight(sliderMaxHeight)
    , m_maximum(maximum)
{
    initWidget();
}

void takeLevelSlider::initWidget()
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->setAlignment(Qt::AlignVCenter);
    row->addStretch();

    auto *marks = new QVBoxLayout;
    marks->setSpacing(0);
    marks->setContentsMargins(0, 0, 0, 0);
    marks->setAlignment(Qt::AlignVCenter);
    marks->addStretch();
    for (int i = 0; i < m_lightCount; ++i) {
        auto *mark = new QLabel(this);
        mark->setFixedWidth(15);
        mark->setMaximumHeight(8);
        m_marks.append(mark);
        marks->addWidget(mark);
        marks->addStretch();
    }
    marks->addStretch();
    row->addLayout(marks);
    row->addSpacing(3);

    m_slider = new SliderGL;
    m_slider->installEventFilter(m_slider);
    // Qt calls the filter installed last first, so this widget sees an event before the slider's
    // own filter does. It passes wheel events on, and the slider's filter then stops them.
    m_slider->installEventFilter(this);
    m_slider->setMaximumHeight(m_sliderMaxHeight);
    m_slider->setFixedWidth(48);
    m_slider->setOrientation(Qt::Vertical);
    m_slider->setRange(0, m_maximum);
    m_slider->setSingleStep(1);
    connect(this, &takeLevelSlider::sliderMouseRealse, this, &takeLevelSlider::slot_setLightLitUp);
    row->addWidget(m_slider);
    row->addStretch();
    setLayout(row);
}

void takeLevelSlider::setSliderValue(int value)
{
    if (!m_slider)
        return;
    m_slider->setValue(value);
    // Sent even if the value did not change; the slot drops a position it has already reported.
    emit sliderMouseRealse();
}

bool takeLevelSlider::getIsTaking() const
{
    if (!m_slider)
        return false;
    const int v = m_slider->value();
    // Both ends count as rest: with a range of 0 to 100, 0 and 100 give false, 1 and 99 give true.
    return v > m_slider->minimum() && v < m_slider->maximum();
}

bool takeLevelSlider::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_slider) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt sends a double click in place of the second press, so without this case a quick
        // second stroke would start no timer.
        case QEvent::MouseButtonDblClick: {
            qDebug() << "takeLevelSlider::eventFilter MouseButtonPress";
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton)
                sliderMousePressEvent(mouse);
            break;
        }
        case QEvent::MouseButtonRelease: {
            qDebug() << "takeLevelSlider::eventFilter MouseButtonRelease";
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton)
                sliderMouseReleaseEvent(mouse);
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void takeLevelSlider::sliderMousePressEvent(QMouseEvent *)
{
    if (!isEnabled())
        return;
    // Created once, so the timeout is connected once; a second connection would double each
    // sample.
    if (!m_timer) {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, &takeLevelSlider::sliderMouseRealse);
    }
    m_timer->start(m_interval);
}

void takeLevelSlider::sliderMouseReleaseEvent(QMouseEvent *)
{
    if (m_timer && m_timer->isActive()) {
        m_timer->stop();
        if (isEnabled())
            emit sliderMouseRealse();
    }
    // Cleared after the last sample: a release at a position already reported stays silent, while
    // the next stroke reports its first position even if it is the same.
    m_lastSample = -1;
}

void takeLevelSlider::slot_setLightLitUp()
{
    const int v = m_slider->value();
    if (v == m_lastSample)
        return;
    m_lastSample = v;
    // The direction follows the end reached last, and the new end is stored only below. With a
    // maximum of 100, going up from 0 gives 40 at 40 and 100 at 100; coming back, 70 gives 30 and
    // 0 gives 100.
    if (m_strokeStart == 0)
        m_countingUp = true;
    if (m_strokeStart == m_maximum)
        m_countingUp = false;
    if (v == 0 || v == m_maximum)
        m_strokeStart = v;
    emit signal_getLightSliderValue(m_countingUp ? v : m_maximum - v);
}
