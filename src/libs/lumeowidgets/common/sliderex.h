/*
 * Declares a slider whose held button drives a periodic signal, with stored look settings beside
 * it. The colour and size setters only store their value; they neither repaint nor build a sheet.
 * Derived classes share the timer and can replace the release handling.
 */
#pragma once

#include "lumeowidgets_global.h"

#include <QColor>
#include <QSlider>

class QTimer;

// Slider of the dark look that, while the left button is held, reports every
// intervalTime ms (sliderMouseRealse) and once more on release; the wheel is ignored
// unless switched on.
class LUMEOWIDGETS_EXPORT SliderEx : public QSlider
{
    Q_OBJECT
public:
    // At 55 ms, a button held for 300 ms gives five ticks, at about 55, 110, 165, 220 and 275 ms,
    // before the release.
    static constexpr int kDefaultIntervalMs = 55;

    SliderEx(QWidget *parent, Qt::Orientation orientation);

    void initSliderStyle();
    void setSliderStyle() {}

    QColor addPageColor() const { return m_addPageColor; }
    void setAddPageColor(const QColor &c) { m_addPageColor = c; }
    QColor subPageColor() const { return m_subPageColor; }
    void setSubPageColor(const QColor &c) { m_subPageColor = c; }
    QColor handleColor() const { return m_handleColor; }
    void setHandleColor(const QColor &c) { m_handleColor = c; }
    QColor handleHoverColor() const { return m_handleHoverColor; }
    void setHandleHoverColor(const QColor &c) { m_handleHoverColor = c; }
    int grooveWidth() const { return m_grooveWidth; }
    void setGrooveWidth(int v) { m_grooveWidth = v; }
    int grooveHeight() const { return m_grooveHeight; }
    void setGrooveHeight(int v) { m_grooveHeight = v; }
    int handleWidth() const { return m_handleWidth; }
    void setHandleWidth(int v) { m_handleWidth = v; }
    int handleHeight() const { return m_handleHeight; }
    void setHandleHeight(int v) { m_handleHeight = v; }
    void setWheelEventEffective(bool on) { m_wheelEventEffective = on; }
    int getIntervalTime() const { return m_intervalTime; }
    // A running timer keeps its old interval; the new one counts from the next left press.
    void setIntervalTime(int ms) { m_intervalTime = ms; }

signals:
    // Fires while held, despite its name; slider rows rely on it.
    void sliderMouseRealse();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    // Null until the first left press, then kept as a child of the slider. A derived class must
    // test it before use, and must stop it on release if it bypasses
    // SliderEx::mouseReleaseEvent().
    QTimer *pressTimer = nullptr;

private:
    // The direction given at construction, from which initSliderStyle() picks the handle size. A
    // later QSlider::setOrientation() does not update it.
    Qt::Orientation m_orientation;
    QColor m_addPageColor;
    QColor m_subPageColor;
    QColor m_handleColor;
    QColor m_handleHoverColor;
    int m_grooveWidth = 5;
    int m_grooveHeight = 5;
    // Horizontal handle size; the constructor changes it to 20 by 12 for a vertical slider.
    int m_handleWidth = 14;
    int m_handleHeight = 14;
    bool m_wheelEventEffective = false;
    int m_intervalTime = kDefaultIntervalMs;
};
