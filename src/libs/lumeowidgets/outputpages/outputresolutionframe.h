#pragma once

#include "clanguagetranslateframe.h"
#include "lumeowidgets_global.h"
#include "outputresolutionmodel.h"

#include <mvrdatainfo.h>

#include <array>

class ComboBoxEx;
class CustomCanvasFrame;
class QCheckBox;
class QLabel;
class QPushButton;
class RadioButtonEx;
class SliderWithSpinWidget;
class SpinBoxEx;

// The page on which the operator sets the resolution of a device's outputs: link mode,
// preset, custom or raw timing setting, the screens of the mosaic on a scaled canvas and
// the size of one screen. It checks values against the device's limits and the link's
// bandwidth and hands on what is applied: the mosaic through its model, timings through
// signal_sendTimingSettings. It owns its model. GUI thread only; every rule runs the
// handlers of the controls it sets nested, under a depth guard.
class LUMEOWIDGETS_EXPORT OutputResolutionFrame : public CLanguageTranslateFrame
{
    Q_OBJECT
public:
    explicit OutputResolutionFrame(QWidget *parent = nullptr);
    ~OutputResolutionFrame() override;

    void SetOutputResolutionModel(OutputResolutionModel *model);
    OutputResolutionModel *getOutputResolutionModel() const { return model; }
    void Init();
    void InitScreenValidAreaIsVisible();
    void clearAllData();
    void setScreen(OutputScreenInfo *info, int presetIndex);
    void reTranslateUI() override;
    void RefreshUICanvans();
    bool getIsSignalLink() const { return true; }

    void updateLimitValue();
    void setCustomWidthHeightStep(int widthStep, int heightStep);
    void adjustCustomWidthHeightRange();
    void setSelfDifineHz(QString rates);
    void setOutPutTimingSettingsOfone(StateModel::EveryTimingData timing);
    bool sendingInfoData();

    CustomCanvasFrame *canvas() const { return m_canvas; }
    // A line under the resolution naming the members of a group that hold another one than
    // the page shows; hidden when empty.
    void setMembersNote(const QString &text);

    // Controls, named as the page's form names them.
    QLabel *label_outputModel = nullptr;
    RadioButtonEx *radioButton_single_modle = nullptr;
    RadioButtonEx *radioButton_double_modle = nullptr;
    QLabel *line_outputType = nullptr;
    RadioButtonEx *radioButton_preset = nullptr;
    RadioButtonEx *radioButton_customize = nullptr;
    RadioButtonEx *radioButton_TimingSettings = nullptr;
    QLabel *label_mode = nullptr;
    ComboBoxEx *comboBox_model = nullptr;
    QLabel *label_resolution = nullptr;
    ComboBoxEx *comboBox_resolution = nullptr;
    SliderWithSpinWidget *cudtom_width = nullptr;
    SliderWithSpinWidget *custom_height = nullptr;
    QLabel *label_refresh = nullptr;
    ComboBoxEx *comboBox_presentHz = nullptr;
    ComboBoxEx *comboBox_customHz = nullptr;
    QLabel *label_hz = nullptr;
    QLabel *label_tip = nullptr;
    QFrame *frame_timing = nullptr;
    std::array<QLabel *, 8> timingLabels{};
    QLabel *label_HTotal = nullptr;
    QLabel *label_HFrontPorch = nullptr;
    QLabel *label_HWidth = nullptr;
    QLabel *label_HSync = nullptr;
    QLabel *label_VTotal = nullptr;
    QLabel *label_VFrontPorch = nullptr;
    QLabel *label_VHeigh = nullptr;
    QLabel *label_VSync = nullptr;
    SpinBoxEx *spinBox_HTotal = nullptr;
    SpinBoxEx *spinBox_HFrontPorch = nullptr;
    SpinBoxEx *spinBox_HWidth = nullptr;
    SpinBoxEx *spinBox_HSync = nullptr;
    SpinBoxEx *spinBox_VTotal = nullptr;
    SpinBoxEx *spinBox_VFrontPorch = nullptr;
    SpinBoxEx *spinBox_VHeigh = nullptr;
    SpinBoxEx *spinBox_VSync = nullptr;
    QLabel *line_screenSet = nullptr;
    QLabel *label_screenSetting = nullptr;
    QFrame *frame_screen = nullptr;
    QFrame *frame_selectScreen = nullptr;
    QLabel *label_screen = nullptr;
    ComboBoxEx *comboBox_outPort = nullptr;
    SliderWithSpinWidget *defalut_width = nullptr;
    SliderWithSpinWidget *default_height = nullptr;
    QLabel *line_edidExport = nullptr;
    QLabel *label_edidExport = nullptr;
    QPushButton *pushButton_export = nullptr;
    QPushButton *pushButton_reset = nullptr;
    QCheckBox *checkBox_advanced = nullptr;

signals:
    void signal_sendTimingSettings(StateModel::OutputTimingData);
    void signal_senfEdidExport();

public slots:
    void on_radioButton_single_modle_clicked();
    void on_radioButton_double_modle_clicked();
    void on_radioButton_preset_clicked();
    void on_checkBox_advanced_clicked();
    void on_radioButton_customize_clicked();
    void on_radioButton_TimingSettings();
    void on_comboBox_model_currentIndexChanged(int index);
    void on_comboBox_resolution_currentIndexChanged(int index);
    void slot_OnComboBoxPresentHzValueChanged(int index);
    void slot_OnComboBoxCustomHzValueChanged(int index);
    void on_cudtom_width_valueChanged(int arg1);
    void on_custom_height_valueChanged(int arg1);
    void on_comboBox_outPort_currentIndexChanged(int index);
    void on_defalut_width_valueChanged(int arg1);
    void on_default_height_valueChanged(int arg1);
    void slot_setCloumn(int cloumn);
    void slot_setRow(int row);
    void slot_setPScreenInfoList();
    void slot_OnApplyButtonClicked(bool);
    void slot_setOutputModel(int iType);
    void slot_setDefaultErea(int iW, int iH);
    void slot_setDefaultSettingMode(int iType);
    void slot_setSelectScreenRelustion();
    void slot_setHzComboxItems();
    void slot_setResolutionComboxItems();
    void slot_setMode(OutputMode mode);
    void slot_setDefaultResolution(int iWidth, int iHeight, int iFRate);
    void slot_OutputCustomCanvasWH(int width, int height);
    void slot_setCurMaxResolutionCanvas(QSize canvansSize);
    void slot_setScreenInfoListCanvas();
    void slot_setCloumnCanvas(int cloumn);
    void slot_setRowCanvas(int row);
    void slot_TimingDataReset(bool);
    void slot_valueChangeSoChangeRange(int value);

private:
    bool device(StateModel::DeviceBaseInfo &out) const;
    void linkSwitch(int link);
    void applyLayout(int which);
    void connectSizeRules(bool on);
    // Sets a size control to v (snapped and clamped as the control does) only when that
    // differs from what it shows, so no rule re-runs itself on an unchanged value.
    void setSpinIfDiffers(SliderWithSpinWidget *w, int v);
    double customRate(bool forSizes) const;
    int bandwidth() const;
    int largestHeight(int w, int bw, double rate, int hb, int vb) const;
    int largestWidth(int h, int bw, double rate, int hb, int vb) const;
    int largestRate(int w, int h, int bw, int hb, int vb) const;
    int totalPointLimit() const;
    void updateCustomRecord();
    void revertCustomRate();
    void loadTimings(const std::array<int, 8> &values);
    void deriveTimingRanges();
    QList<SpinBoxEx *> timingBoxes() const;

    QWidget *parentWidget = nullptr;
    OutputResolutionModel *model = nullptr;
    CustomCanvasFrame *m_canvas = nullptr;
    QLabel *m_membersNote = nullptr;
    int maxWidthValue = 3840;
    int minWidthValue = 64;
    int maxHeightValue = 2160;
    int minHeightValue = 64;
    int customWidthStep = 1;
    int customHeightStep = 1;
    int customHzIndex = -1;
    std::array<int, 8> lastTiming{{2200, 88, 1920, 48, 1125, 4, 1080, 5}};
    int m_ruleDepth = 0;
    bool m_timingRuleSuspended = false;
};
