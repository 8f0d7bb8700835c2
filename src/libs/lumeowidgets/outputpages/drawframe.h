#pragma once

#include "framelessdialog.h"
#include "lumeowidgets_global.h"

class CheckBoxEx;
class QFrame;
class SliderWithSpinWidget;

// "Framing Display": switches the device's framing display and sets its frame rate
// (2 to 100). Every change, the stored values shown on load included, is emitted at once.
class LUMEOWIDGETS_EXPORT DrawFrame : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    // The text is not shown: the title always comes from reTranslateUI().
    DrawFrame(QWidget *parent, QString title);

    void initui();
    void setFirstValue(bool enable, int frame);
    void reTranslateUI() override;

    CheckBoxEx *enableBox() const { return m_checkBox; }
    SliderWithSpinWidget *rateControl() const { return m_rate; }

signals:
    void signal_drawFrameSend(bool enable, int frame);

public slots:
    void slot_checkBoxClicked(bool checked);
    void slot_spinboxValueChanged(int iValue);
    void on_pushButton_close_clicked();

private:
    QFrame *m_container = nullptr;
    CheckBoxEx *m_checkBox = nullptr;
    SliderWithSpinWidget *m_rate = nullptr;
};
