#pragma once

#include "stagedesk_global.h"

#include <QList>
#include <QSlider>
#include <QWidget>

class QLabel;
class QMouseEvent;
class QTimer;

// A slider that ignores the mouse wheel, so a T-bar is never moved by accident.
class STAGEDESK_EXPORT SliderGL : public QSlider
{
    Q_OBJECT

public:
    explicit SliderGL(QWidget *parent = nullptr);
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The T-bar: turns the handle's position into take levels counted from the end where
// the stroke began, sampled every interval while the left button is held and once at
// the release. GUI thread only.
class STAGEDESK_EXPORT takeLevelSlider : public QWidget
{
    Q_OBJECT

public:
    takeLevelSlider(int lightCount, int sliderMaxHeight, int maximum, QWidget *parent = nullptr);

    void setSliderValue(int value);
    bool getIsTaking() const;
    void setIntervalTime(int ms) { m_interval = ms; }
    int getIntervalTime() const { return m_interval; }

    SliderGL *slider() const { return m_slider; }
    QList<QLabel *> indicatorMarks() const { return m_marks; }

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The last reported position was not sent (a window write was awaited): the next
    // sample, or the release, reports it again.
    void forgetSample() { m_lastSample = -1; }

signals:
    void signal_getLightSliderValue(int level);
    void sliderMouseRealse();

public slots:
    void slot_setLightLitUp();

protected:
    void sliderMousePressEvent(QMouseEvent *event);
    void sliderMouseReleaseEvent(QMouseEvent *event);

private:
    void initWidget();

    SliderGL *m_slider = nullptr;
    QList<QLabel *> m_marks;
    int m_lightCount;
    int m_sliderMaxHeight;
    int m_maximum;
    int m_strokeStart = 0;
    bool m_countingUp = false;
    QTimer *m_timer = nullptr;
    int m_lastSample = -1;
    int m_interval = 50;
};
