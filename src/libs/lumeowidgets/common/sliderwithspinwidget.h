/*
 * Declares a row that offers one integer through two controls and reports it through a single
 * signal. Callers set ranges and step, then write and read the value through the spin box, while
 * the slider follows. The two ranges are separate settings, so a caller has to set both. Texts,
 * widths, stretch and margins are passed on to the child widgets and the row layout.
 */
#pragma once

#include "lumeowidgets_global.h"

#include <QColor>
#include <QFrame>
#include <QMetaObject>

class QHBoxLayout;
class QLabel;
class SliderEx;
class SpinBoxEx;

// Caption, slider and integer spin box in one row, kept in step; values snap toward
// zero to the step. The spin box always shows the value the row reports.
class LUMEOWIDGETS_EXPORT SliderWithSpinWidget : public QFrame
{
    Q_OBJECT
public:
    explicit SliderWithSpinWidget(QWidget *parent = nullptr);

    void setLabelName(const QString &name);
    QString getLabelName() const;
    void setLabelWidth(int width);
    void setLabelCurentLength(int n);
    void setLabelWidgetMaxLength(const QString &text);
    void setLabelWidgetMaxLength(int n);
    void setSliderExLength(int width);
    void setSpinBoxFixWIdth(int width);
    void setStretchPara(int caption, int slider, int spin);
    void setSpacing(int spacing);
    void setContentsMargins(int left, int top, int right, int bottom);
    void showPercentageLabel();

    void setSliderRange(int min, int max);
    void setSliderMaxValue(float v);
    void setSliderMinValue(float v);
    void setSpinBoxRange(int min, int max);
    void setSpinBoxMaxValue(float v);
    void setSpinBoxMinValue(float v);
    int getSliderMaxValue() const;
    int getSliderMinValue() const;
    int getSpinBoxMaxValue() const;
    int getSpinBoxMinValue() const;

    void setSliderValue(int v);
    void setSpinBoxValue(int v);
    int getSpinBoxValue() const;
    void setStepValue(int step);
    int stepValue() const { return m_step; }
    void setIsSliderRealTimeEffect(bool realTime);
    bool isSliderRealTimeEffect() const { return m_realTime; }
    void setIntervalTime(int ms);
    void setIsEnable(bool enabled);
    void setSliderLeftColor(const QColor &color);
    void setSliderProperty(const char *name);
    // The children belong to this widget through Qt's parent link, so the returned pointers must
    // not be deleted or used after it is gone.
    SliderEx *getColorSlider() const { return m_slider; }
    SpinBoxEx *spinBox() const { return m_spinBox; }
    QLabel *captionLabel() const { return m_label; }
    QLabel *percentLabel() const { return m_percentLabel; }

signals:
    // Emitted after both controls have been set; with step 5 a typed 13 arrives as 10.
    void signal_spinboxValueChanged(int iValue);

public slots:
    void slot_sliderValueChanged(int value);
    void slot_spinboxValueChanged();
    void slot_sliderReleaseValueChanged();

private:
    int snap(int v) const;
    void connectSlider();
    void disconnectSlider();

    QLabel *m_label = nullptr;
    SliderEx *m_slider = nullptr;
    SpinBoxEx *m_spinBox = nullptr;
    QLabel *m_percentLabel = nullptr;
    QHBoxLayout *m_rowLayout = nullptr;
    QHBoxLayout *m_spinLayout = nullptr;
    // Kept as given, even if zero or negative; snap() deals with those.
    int m_step = 1;
    // Changed only together with the connection, so it tells which slider signal is in use.
    bool m_realTime = true;
    // Handle of the slider's link to the release slot. Disconnecting by handle leaves other
    // listeners of the slider alone.
    QMetaObject::Connection m_sliderConnection;
};
