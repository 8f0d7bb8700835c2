#pragma once

#include "clanguagetranslateframe.h"
#include "lumeowidgets_global.h"

#include <edidata.h>
#include <inputinfo.h>

#include <QList>

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class CheckBoxEx;
class ComboBoxEx;
class RadioButtonEx;
class SliderWithSpinWidget;

// Advanced settings of one input at a time: range expansion, HDCP, audio source and,
// for HDR-capable inputs, colour area, dynamic range and MAX CLL, beside what the
// device reports of the signal. Every change leaves as a signal carrying the input's
// record; the page writes to no device and no model. It keeps its own copies of the
// lists it is given, so a change stays shown until the next setInputInfoList.
// GUI thread only.
class LUMEOWIDGETS_EXPORT InputAdvancedSetting : public CLanguageTranslateFrame
{
    Q_OBJECT

public:
    // rangeFromImageQuality: choosing an input loads "Limited to Full" from the
    // image-quality list. unused: kept for the caller's flag order. newHdr: HDMI2.0
    // inputs show the signal information and HDR rows.
    InputAdvancedSetting(QWidget *parent, bool rangeFromImageQuality, bool unused, bool newHdr);

    void setInputInfoList(QList<StateModel::InputInfo> inputs);
    void setImageQualityList(QList<StateModel::ImageQualityAdjustment> list);
    void setIsNewHDR(bool newHdr);
    void reTranslateUI() override;

    const QList<StateModel::InputInfo> &inputList() const { return m_inputList; }
    const QList<StateModel::ImageQualityAdjustment> &imageQualityList() const { return m_imageQualityList; }
    // Index into inputList() of the selected input, -1 when there is none.
    int currentInputIndex() const;

    ComboBoxEx *signalCombo() const { return m_comboSignal; }
    ComboBoxEx *colorAreaCombo() const { return m_comboColorArea; }
    ComboBoxEx *dynamicRangeCombo() const { return m_comboDynamicRange; }
    CheckBoxEx *limitedToFullCheck() const { return m_checkRGBRange; }
    CheckBoxEx *hdcpCheck() const { return m_checkHDCP; }
    RadioButtonEx *nullAudioButton() const { return m_radioNull; }
    RadioButtonEx *accompanyAudioButton() const { return m_radioAccompany; }
    RadioButtonEx *audioInButton() const { return m_radioAudioIn; }
    RadioButtonEx *manualButton() const { return m_radioManual; }
    RadioButtonEx *autoButton() const { return m_radioAuto; }
    SliderWithSpinWidget *maxCllSlider() const { return m_sliderMaxCll; }
    QLabel *detectedColorAreaLabel() const { return m_valueColorArea; }
    QLabel *bitDepthLabel() const { return m_valueBitDepth; }
    QLabel *detectedDynamicRangeLabel() const { return m_valueDynamicRange; }
    QLabel *colorSpaceLabel() const { return m_valueColorSpace; }
    QLabel *signalInformationTitle() const { return m_labelTitle; }
    QLabel *audioCaption() const { return m_labelAudio; }

signals:
    void signal_OnInputHDCPChange(StateModel::InputInfo record);
    void signal_OnImageQualityChange(StateModel::ImageQualityAdjustment record, bool onlyLimitToFull);
    void signal_OnInputAudioChange(StateModel::InputInfo record);
    void signal_OnInputHDRChange(StateModel::InputInfo record);

public slots:
    void slot_OnSignalIndexChanged(int row);
    void slot_OnHDCPChecked(bool checked);
    void slot_OnRGBRangeChecked(bool checked);
    void slot_OnNoneAudioSet(bool);
    void slot_OnAccommpanyAudioSet(bool);
    void slot_OnAudioInAudioSet(bool);
    void slot_OnColorAreaIndexChanged(int row);
    void slot_OnDynamicRangeIndexChanged(int row);
    void slot_OnManualSet(bool);
    void slot_OnAutoSet(bool);
    void slot_OnCLLValueChanged(int value);

private:
    void initWidget();
    void creatAllConnect();
    // Greys out the HDR combo rows the record's values forbid and returns the record
    // with what the rules force (dynamic range or colour area moved to AUTO).
    StateModel::InputInfo setComboboxEnable(StateModel::InputInfo record);
    void setInputMaxCLL(INPUT_MAXCLL choice);
    void setInputAudio(INPUT_AUDIO_SET audio);
    void connectValueHandlers(bool on);
    void connectHdrCombos(bool on);

    QLabel *caption();
    QLabel *valueLabel();
    QHBoxLayout *row(QVBoxLayout *layout, bool withSpacing = true);
    ComboBoxEx *combo();
    QList<QWidget *> signalInformationWidgets() const;
    QList<QWidget *> hdrWidgets() const;

    QList<StateModel::InputInfo> m_inputList;
    QList<StateModel::ImageQualityAdjustment> m_imageQualityList;
    bool m_rangeFromImageQuality = false;
    bool m_unused = false;
    bool m_newHdr = false;
    bool m_hdrRowsShown = false;
    bool m_valueHandlersConnected = false;
    bool m_hdrCombosConnected = false;

    QLabel *m_labelTitle = nullptr;
    QLabel *m_labelColorAreaTrue = nullptr;
    QLabel *m_valueColorArea = nullptr;
    QLabel *m_labelBitDepth = nullptr;
    QLabel *m_valueBitDepth = nullptr;
    QLabel *m_labelDynamicRangeTrue = nullptr;
    QLabel *m_valueDynamicRange = nullptr;
    QLabel *m_labelSignal = nullptr;
    ComboBoxEx *m_comboSignal = nullptr;
    QLabel *m_line = nullptr;
    QLabel *m_labelColorSpace = nullptr;
    QLabel *m_valueColorSpace = nullptr;
    QLabel *m_labelRGBRange = nullptr;
    CheckBoxEx *m_checkRGBRange = nullptr;
    QLabel *m_labelHDCP = nullptr;
    CheckBoxEx *m_checkHDCP = nullptr;
    QLabel *m_labelAudio = nullptr;
    RadioButtonEx *m_radioNull = nullptr;
    RadioButtonEx *m_radioAccompany = nullptr;
    RadioButtonEx *m_radioAudioIn = nullptr;
    QButtonGroup *m_audioGroup = nullptr;
    QLabel *m_labelColorArea = nullptr;
    ComboBoxEx *m_comboColorArea = nullptr;
    QLabel *m_labelDynamicRange = nullptr;
    ComboBoxEx *m_comboDynamicRange = nullptr;
    QLabel *m_labelMaxCll = nullptr;
    RadioButtonEx *m_radioManual = nullptr;
    RadioButtonEx *m_radioAuto = nullptr;
    QButtonGroup *m_maxCllGroup = nullptr;
    SliderWithSpinWidget *m_sliderMaxCll = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
};
