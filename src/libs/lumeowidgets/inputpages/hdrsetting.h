#pragma once

#include "lumeowidgets_global.h"

#include <framelessdialog.h>
#include <hdrinfo.h>

class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QPushButton;
class QVBoxLayout;
class CheckBoxEx;
class ComboBoxEx;
class SliderWithSpinWidget;
class SliderWithSpinWidgetFloat;

// "HDR": the HDR processing of the selected device. Newer devices get the conversion
// layout (a mode and, per mode, one parameter set of an hdrInfo record); older ones the
// mapping layout (a switch and four plain values). Sends nothing itself: Apply and OK
// hand the result on as a signal. Widgets of the layout not built stay null, and the
// other layout's operations do nothing. GUI thread only; the caller deletes the dialog.
class LUMEOWIDGETS_EXPORT HDRsetting : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT

public:
    HDRsetting(QWidget *parent, QString title, bool newHdr);
    ~HDRsetting() override;

    void setNewHdrData(StateModel::hdrInfo record);
    void setInputMAXCLL(int value);
    void setReadBackData(bool enabled, int screenLight, int ambientLight, int lowAsh, int highlight);
    void enableHDRSwitch(bool on);

    StateModel::hdrAllPara getParaHdr(StateModel::hdrInfo record) const;
    void setParaHdr(StateModel::hdrAllPara set);

    void setUpHDR();
    void setUpMappingUI();
    void setUIValue();
    void setUIEnable();
    void createConnections();
    void disConnections();

    // The working record: what the controls edit and Apply sends.
    const StateModel::hdrInfo &workingRecord() const { return m_hdrInfo; }
    bool isShadowPreferred() const { return m_isShadowPreferred; }

    // Default set of a fresh record: what mode 0 shows.
    static StateModel::hdrAllPara defaultSet();

    ComboBoxEx *modeCombo() const { return m_comboDynamicRange; }
    ComboBoxEx *colorAreaCombo() const { return m_comboColorArea; }
    ComboBoxEx *pqCombo() const { return m_comboPQ; }
    SliderWithSpinWidgetFloat *gammaSlider() const { return m_sliderEOTF; }
    SliderWithSpinWidget *maxCllSlider() const { return m_sliderMAXCLL; }
    SliderWithSpinWidget *screenSlider() const { return m_sliderScreen; }
    SliderWithSpinWidget *envSlider() const { return m_sliderEnv; }
    SliderWithSpinWidget *lowGrawSlider() const { return m_sliderLowGraw; }
    SliderWithSpinWidget *highLightSlider() const { return m_sliderHighLight; }
    QPushButton *resetButton() const { return m_btnReset; }
    CheckBoxEx *enableCheck() const { return m_checkEnable; }
    QPushButton *okButton() const { return m_btnOk; }
    QPushButton *cancelButton() const { return m_btnCancel; }
    QPushButton *applyButton() const { return m_btnApply; }

    int modeOfIndex(int index) const;
    int indexOfMode(int mode) const;

signals:
    void signal_OnSendHDRValue(StateModel::hdrInfo record);
    void signal_OnSendMappingValue(bool enabled, int screenLight, int ambientLight, int lowAsh, int highlight);

public slots:
    void slot_OnDynamicRangeIndexChanged(int index);
    void slot_OnColorAreaIndexChanged(int index);
    void slot_OnEOTFValueChanged(double value);
    void slot_OnPQIndexChanged(int index);
    void slot_OnMAXCLLValueChanged(int value);
    void slot_OnScreenValueChanged(int value);
    void slot_OnEnvValueChanged(int value);
    void slot_OnLowGrawValueChanged(int value);
    void slot_OnHighLightValueChanged(int value);
    void slot_OnReSetHDR();
    void slot_pushButton_ok_clicked();
    void slot_pushButton_apply_clicked();
    void slot_pushButton_cancel_clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QHBoxLayout *comboRow(QLabel *&label, ComboBoxEx *&combo);
    SliderWithSpinWidget *sliderRow(QVBoxLayout *layout, int min, int max, int value, int labelLength,
                                    int spinWidth, int rightMargin);
    void setSliderRange(SliderWithSpinWidget *slider, int min, int max);
    template <typename Change>
    void editSet(Change change);

    StateModel::hdrInfo m_hdrInfo;
    StateModel::hdrInfo m_loadedHdrInfo;
    int m_inputMaxCll = 0;
    bool m_newHdr = false;
    bool m_isShadowPreferred = true;
    bool m_connected = false;

    QLabel *m_labelDynamicRange = nullptr;
    ComboBoxEx *m_comboDynamicRange = nullptr;
    QLabel *m_line = nullptr;
    QLabel *m_labelColorArea = nullptr;
    ComboBoxEx *m_comboColorArea = nullptr;
    SliderWithSpinWidgetFloat *m_sliderEOTF = nullptr;
    QLabel *m_labelPQ = nullptr;
    ComboBoxEx *m_comboPQ = nullptr;
    SliderWithSpinWidget *m_sliderMAXCLL = nullptr;
    SliderWithSpinWidget *m_sliderScreen = nullptr;
    SliderWithSpinWidget *m_sliderEnv = nullptr;
    SliderWithSpinWidget *m_sliderLowGraw = nullptr;
    SliderWithSpinWidget *m_sliderHighLight = nullptr;
    QPushButton *m_btnReset = nullptr;
    CheckBoxEx *m_checkEnable = nullptr;
    QLabel *m_labelTip = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
};
