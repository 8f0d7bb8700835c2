#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

// A horizontal slider with two handles choosing a sub-range of an integer range. The
// mouse and arrow keys keep the lower value within [minRange, maxValue] and the upper
// value within [minValue, maxRange]; the setters store values unchanged. Internal to
// the picture tool. GUI thread only.
class DoubleSlider : public QWidget
{
    Q_OBJECT
public:
    enum Handle { LowerHandle = 0, UpperHandle = 1, NoHandle = 2 };

    DoubleSlider(QWidget *parent, QColor colour);

    int minValue() const { return m_minValue; }
    int maxValue() const { return m_maxValue; }
    int minRange() const { return m_minRange; }
    int maxRange() const { return m_maxRange; }
    int singleStep() const { return m_singleStep; }
    QString label() const { return m_label; }
    int selectedHandle() const { return m_selected; }
    QRect lowerHandleRect() const { return m_lowerRect; }
    QRect upperHandleRect() const { return m_upperRect; }

    void setValueMinOut(int val);
    void setValueMaxOut(int val);
    void setValueMinOutNosignal(int val);
    void setValueMaxOutNosignal(int val);
    void setRange(int min, int max);
    void setSingleStep(int step);

signals:
    void minValueChanged(int value);
    void maxValueChanged(int value);
    void signal_valueChanged(int min, int max);

public slots:
    void setLabel(QString label);
    void setMaxValue(int val);
    void setMinValue(int val);
    void setMaxValueNosignal(int val);
    void setMinValueNosignal(int val);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Moves the selected handle to v within its bounds, with signals when it changed.
    void moveSelectedTo(int v);
    int span() const;

    int m_minRange = 0;
    int m_maxRange = 255;
    int m_singleStep = 1;
    int m_minValue = 0;
    int m_maxValue = 255;
    QRect m_lowerRect;
    QRect m_upperRect;
    int m_selected = NoHandle;
    QString m_label;
    QColor m_colour;
};
