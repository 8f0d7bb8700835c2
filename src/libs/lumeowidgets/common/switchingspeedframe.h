#pragma once

#include "clanguagetranslateframe.h"

class DoubleSpinBoxEx;
class QPushButton;
class SliderEx;
class Ui_SwitchingSpeedFrame;

// Edits how long a transition takes: a slider in milliseconds and a spin box in seconds,
// kept in step; OK reports the time in milliseconds through speed(int).
class LUMEOWIDGETS_EXPORT SwitchingSpeedFrame : public CLanguageTranslateFrame
{
    Q_OBJECT
public:
    explicit SwitchingSpeedFrame(QWidget *parent = nullptr);
    ~SwitchingSpeedFrame() override;

    void setSpeedValue(int ms);
    int speedValue() const { return m_speedValue; }
    void setDefault(int ms);
    void setPageStep(int steps);
    int getPageStep() const { return m_pageStep; }
    // Sets the minimum (name kept: callers pass 0 to allow a blackout-free cut).
    void setBlackMin(int ms);
    void setFrameText(QString text);
    QString getFrameText();
    void initButtonPostion() {}
    void reTranslateUI() override;

    SliderEx *slider() const { return m_slider; }
    DoubleSpinBoxEx *spinBox() const { return m_spinBox; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    Ui_SwitchingSpeedFrame *form() const { return ui; }

signals:
    void speed(int ms);
    void signal_WidgetShow(bool shown);

public slots:
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();
    void on_horizontalSlider_speed_valueChanged(int value);
    void on_doubleSpinBox_valueChanged(double value);
    void showEvent(QShowEvent *event) override;

private:
    void connectSlider();

    Ui_SwitchingSpeedFrame *ui;
    SliderEx *m_slider = nullptr;
    DoubleSpinBoxEx *m_spinBox = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    int m_speedValue = 0;
    int m_pageStep = 100;
    QMetaObject::Connection m_sliderConnection;
};
