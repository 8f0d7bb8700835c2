#pragma once

#include "lumeowidgets_global.h"

#include <framelessdialog.h>
#include <t3dinfo.h>

class QButtonGroup;
class QKeyEvent;
class QLabel;
class QVBoxLayout;
class CheckBoxEx;
class RadioButtonEx;
class SliderWithSpinWidget;

// The notification kind of the controller library, repeated so this library needs no link to it.
typedef int NOTIFY_TYPE;

// "3D": the 3D output of the selected device. No Apply step: every change the operator
// makes leaves at once as a copy of the whole record with the kind of field that
// changed; loads emit nothing. GUI thread only; the caller deletes the dialog.
class LUMEOWIDGETS_EXPORT t3DSetting : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT

public:
    // Kinds of change, as the receiver numbers its 3D writes.
    enum Kind : int { KindSwitch = 13, KindSource = 14, KindEye = 15, KindPosition = 16, KindEmitter = 17,
                      KindDelay = 18 };

    t3DSetting(QWidget *parent, QString title);
    ~t3DSetting() override;

    void setReadBackData(StateModel::t3DInfo record);
    void enable3DSwitch(bool on);
    void reTranslateUI() override;

    void setUpMappingUI();
    void allConnect();
    void allDisConnect();

    const StateModel::t3DInfo &workingRecord() const { return m_info; }
    CheckBoxEx *enableCheck() const { return m_checkEnable; }
    RadioButtonEx *leftRightButton() const { return m_radioLeftRight; }
    RadioButtonEx *topBottomButton() const { return m_radioTopBottom; }
    RadioButtonEx *frontBackButton() const { return m_radioFrontBack; }
    RadioButtonEx *leftEyeButton() const { return m_radioLeftEye; }
    RadioButtonEx *rightEyeButton() const { return m_radioRightEye; }
    SliderWithSpinWidget *positionSlider() const { return m_sliderPosition; }
    SliderWithSpinWidget *delaySlider() const { return m_sliderDelay; }
    CheckBoxEx *emitterCheck() const { return m_checkEmitter; }
    QLabel *tipLabel() const { return m_labelTip; }
    QPushButton *closeButton() const { return m_btnOk; }
    QPushButton *cancelButton() const { return m_btnCancel; }

signals:
    void signal_OnSend3DValue(StateModel::t3DInfo record, NOTIFY_TYPE kind);

public slots:
    void slot_enable3Dfunction(bool checked);
    void slot_radioButton_clicked();
    void slot_rightEyePositionChange(int value);
    void slot_signalDelayTimeChange(int value);
    void slot_enableThirdEmitter(bool checked);
    void slot_pushButton_cancel_clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *caption(int width);
    SliderWithSpinWidget *sliderRow(QVBoxLayout *layout, int max, int value);
    void send(Kind kind);

    StateModel::t3DInfo m_info;
    bool m_connected = false;
    CheckBoxEx *m_checkEnable = nullptr;
    QLabel *m_labelSource = nullptr;
    RadioButtonEx *m_radioLeftRight = nullptr;
    RadioButtonEx *m_radioTopBottom = nullptr;
    RadioButtonEx *m_radioFrontBack = nullptr;
    QButtonGroup *m_sourceGroup = nullptr;
    QLabel *m_labelEye = nullptr;
    RadioButtonEx *m_radioLeftEye = nullptr;
    RadioButtonEx *m_radioRightEye = nullptr;
    QButtonGroup *m_eyeGroup = nullptr;
    SliderWithSpinWidget *m_sliderPosition = nullptr;
    SliderWithSpinWidget *m_sliderDelay = nullptr;
    QLabel *m_labelEmitter = nullptr;
    CheckBoxEx *m_checkEmitter = nullptr;
    QLabel *m_labelTip = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
};
