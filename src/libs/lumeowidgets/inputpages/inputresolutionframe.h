#pragma once

#include "clanguagetranslateframe.h"
#include "customcanvasframe.h"
#include "inputresourcestruct.h"
#include "lumeowidgets_global.h"

#include <inputinfo.h>
#include <outputinfo.h>

#include <QList>
#include <QString>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class ComboBoxEx;
class CToolDeskSetButton;
class InputResolutionModel;
class LineEditEx;
class PushButtonEx;
class RadioButtonEx;
class SliderEx;
class SliderWithSpinWidget;
class SpinBoxEx;
struct ScreenInfo;
namespace StateModel {
class DeviceControlData;
}

// The input resolution page: one input of the selected device with its resolution and
// refresh rate ("Default" preset lists, "Self Defined" width/height/rate within the
// input's bandwidth, "Advance" full timing and EDID template), the link model, the
// two-input mosaic of some families and the EDID import/export buttons. Apply fills one
// InputResourceStruct and hands it to the model through sendparam; the page sends
// nothing to a device. The page owns its model and the screen cells it hands the
// canvas. GUI thread only; all connections are direct.
class LUMEOWIDGETS_EXPORT InputResolutionFrame : public CLanguageTranslateFrame
{
    Q_OBJECT

public:
    explicit InputResolutionFrame(QWidget *parent);
    ~InputResolutionFrame() override;

    void setInputResolutionadModel(InputResolutionModel *model);
    InputResolutionModel *getInputResolutionadModel() const { return m_model; }
    void Init();
    void setNoEDIDRadioButton();
    void setSpliceModel(int model);
    bool ApplyData(InputResourceStruct *record);
    void reTranslateUI() override;

    void CreateEdidUI();
    bool UpDataEDIDValue();
    void UpdataUIEDID();
    void changeEdidUI(QString, EInputSourceType);

    void AddResourceItem(bool);
    void AddCustomHzInit();
    void setCustomRateNoSignal(int rate);
    void setCustomWidthNoSignal(int width);
    void setCustomHeightNoSignal(int height);
    void setCustomWidthHeightStep(int widthStep, int heightStep);
    void AddComboBoxItems();
    StateModel::InputInfo getInputSourceInfo(QString name, EInputSourceType type) const;
    // Makes the input the operator picked elsewhere (the signal tree) the one both source
    // lists show; false when the lists do not hold it.
    bool chooseInput(const StateModel::InputInfo &input);
    bool isPvmAndPgmRu4SlCountMoreThanSix() const;
    bool IsExceedLimitWindow() const;

    void CreateMosicSet();
    bool isNeedMosaicInputCombineStrict() const;

    int spliceModel() const { return m_spliceModel; }
    int unitWidth() const { return m_canvasWidth; }
    int unitHeight() const { return m_canvasHeight; }
    int canvasRows() const { return m_canvasRows; }
    int canvasColumns() const { return m_canvasColumns; }
    int combineType() const { return int(m_combineType); }
    bool isMixInputCombine() const { return m_isMixInputCombine; }
    const QList<StateModel::OutputInfo> &outputList() const { return m_outputList; }
    const QList<ScreenInfo *> &screenInfoList() const { return m_screenInfoList; }
    const InputResourceStruct &currentResource() const { return m_currentResource; }
    int customHzIndex() const { return m_customHzIndex; }
    // The deepest nesting of the custom size rules since the last reset; the rules
    // converge when it stays small.
    int maxRuleDepth() const { return m_maxRuleDepth; }
    // Size-rule runs since the last reset (each width or height rule entered counts).
    int ruleRuns() const { return m_ruleRuns; }
    void resetRuleDepth()
    {
        m_maxRuleDepth = 0;
        m_ruleRuns = 0;
    }

    QFrame *frame_Screen = nullptr;
    QLabel *label_Screen = nullptr;
    QLabel *label_ScreenWidth = nullptr;
    QLabel *label_ScreenHeight = nullptr;
    QLabel *label_ScreenHz = nullptr;
    QLabel *label_ScreenHzUnit = nullptr;
    QFrame *frame_Mosaic = nullptr;
    QFrame *frame_Canvas = nullptr;
    CustomCanvasFrame *m_canvas = nullptr;
    QFrame *frame_Source = nullptr;
    QLabel *label_Source = nullptr;
    ComboBoxEx *comboBox_Signal = nullptr;
    ComboBoxEx *comboBox_Signal_EDID = nullptr;
    QFrame *frame_InputModel = nullptr;
    QLabel *label_InputModel = nullptr;
    RadioButtonEx *radioButton_SingleLink = nullptr;
    RadioButtonEx *radioButton_DualLink = nullptr;
    QLabel *label_SourceCutLine = nullptr;
    // Under the source list: the devices of the group that hold another timing for it.
    QLabel *label_MembersDiffer = nullptr;
    QLabel *label_EdidCutLine = nullptr;
    QFrame *frame_CombineSet = nullptr;
    QLabel *label_CombineModel = nullptr;
    QLabel *label_CombineSource = nullptr;
    QLabel *label_UnitSize = nullptr;
    CToolDeskSetButton *button_SpliceModel0 = nullptr;
    CToolDeskSetButton *button_SpliceModel1 = nullptr;
    ComboBoxEx *comboBox_CombineSignal = nullptr;
    SliderWithSpinWidget *m_unitWidth = nullptr;
    SliderWithSpinWidget *m_unitHeight = nullptr;
    QFrame *frame_Mode = nullptr;
    RadioButtonEx *radioButton_preset = nullptr;
    RadioButtonEx *radioButton_custom = nullptr;
    RadioButtonEx *radioButton_EDID = nullptr;
    QFrame *frame_LowerPart = nullptr;
    QFrame *frame_Preset = nullptr;
    QLabel *label_Resolution = nullptr;
    ComboBoxEx *comboBox_Resolution = nullptr;
    QLabel *label_PresetRate = nullptr;
    ComboBoxEx *comboBox_PresetRate = nullptr;
    QLabel *label_PresetRateUnit = nullptr;
    QFrame *frame_Custom = nullptr;
    QLabel *label_CustomWidth = nullptr;
    SliderEx *slider_Width = nullptr;
    SpinBoxEx *spinBox_Width = nullptr;
    QLabel *label_CustomHeight = nullptr;
    SliderEx *slider_Height = nullptr;
    SpinBoxEx *spinBox_Height = nullptr;
    QLabel *label_CustomRate = nullptr;
    ComboBoxEx *comboBox_CustomRate = nullptr;
    QLabel *label_CustomRateUnit = nullptr;
    QFrame *frame_Advance = nullptr;
    RadioButtonEx *radioButton_OldTemplate = nullptr;
    ComboBoxEx *comboBox_Template = nullptr;
    RadioButtonEx *radioButton_customSelected = nullptr;
    LineEditEx *lineEdit_TemplatePath = nullptr;
    PushButtonEx *pushButton_getFilePath = nullptr;
    LineEditEx *lineEdit_HTotal = nullptr;
    LineEditEx *lineEdit_HHead = nullptr;
    LineEditEx *lineEdit_HActive = nullptr;
    LineEditEx *lineEdit_HSync = nullptr;
    LineEditEx *lineEdit_VTotal = nullptr;
    LineEditEx *lineEdit_VHead = nullptr;
    LineEditEx *lineEdit_VActive = nullptr;
    LineEditEx *lineEdit_VSync = nullptr;
    QLabel *label_HTotal = nullptr;
    QLabel *label_HHead = nullptr;
    QLabel *label_HActive = nullptr;
    QLabel *label_HSync = nullptr;
    QLabel *label_VTotal = nullptr;
    QLabel *label_VHead = nullptr;
    QLabel *label_VActive = nullptr;
    QLabel *label_VSync = nullptr;
    QFrame *frame_HPolarity = nullptr;
    QLabel *label_HPolarity = nullptr;
    RadioButtonEx *radioButton_HPolarityPositive = nullptr;
    RadioButtonEx *radioButton_HPolarityNegative = nullptr;
    QFrame *frame_VPolarity = nullptr;
    QLabel *label_VPolarity = nullptr;
    RadioButtonEx *radioButton_VPolarityPositive = nullptr;
    RadioButtonEx *radioButton_VPolarityNegative = nullptr;
    QFrame *frame_Edid = nullptr;
    QHBoxLayout *m_edidButtonRowLayout = nullptr;
    QLabel *label_EdidImportExport = nullptr;
    LineEditEx *lineEdit_EdidFilePath = nullptr;
    PushButtonEx *pushButton_edidBrowse = nullptr;
    PushButtonEx *pushButton_edidReset = nullptr;
    PushButtonEx *pushButton_edidExport = nullptr;
    QPushButton *pushButton_edidImport = nullptr;

signals:
    void sendparam(InputResourceStruct record);
    void signal_showInputResultMsgBox(QString title, QString tips, QString okText);
    // Once per apply, naming the devices it was for: those whose changed combination was
    // stored, and those whose inputs were never read, for which nothing was made.
    void signal_set_input_combine();
    void signal_edidResetBtnClicked();
    void signal_edidImportBtnClicked();
    void signal_edidExportBtnClicked();

public slots:
    void on_pushButton_apply_clicked(bool);
    void slot_setIsPresetMode(bool isPresetMode);
    void on_radioButton_preset_clicked();
    void on_radioButton_custom_clicked();
    void on_radioButton_EDID_clicked();

    void on_radioButton_OldTemplate_clicked();
    void on_radioButton_customSelected_clicked();
    void on_comboBox_Template_currentIndexChanged(int);
    void on_pushButton_getFilePath_clicked();
    void slot_comboBoxTemplate();
    void on_comboBox_Signal_EDID_CurrentChange(int);
    void slot_edidFileAviable(bool available);
    void slot_filePathTextChanged(const QString &path);
    void slot_edidChooseBtnClicked();
    void slot_edidResetBtnClicked();
    void slot_edidExportBtnClicked();

    void slot_setEInputSourceList();
    void slot_setFrameRateCombox(QStringList rates);
    void on_comboBox_Signal_CurrentChange(int index);
    void on_resetResolution(QString msg);
    void on_hzChanged(QString hzValue);
    void on_resetWidthResolution(int width);
    void on_resetHeightResolution(int height);
    void on_lineEdit_HActive_textEdited(const QString &);
    void on_lineEdit_VActive_textEdited(const QString &);
    void on_customHzChanged(int hzValue);
    void slot_autoSyncDataInputResolution();
    void slot_DualLIinkEx(bool);
    void on_unit_width(int iValue);
    void on_unit_height(int iValue);

    void slot_setCombineSourceSelect();
    void slot_setCombineData();
    void on_comboBox_CombineSignal_CurrentChange(int index);
    void slot_SpliceModel(bool);
    void SetScreenList(QList<StateModel::OutputInfo> lstOutput);
    void slot_IutputCustomCanvasWH(int width, int height);
    void slot_sendCombineData(StateModel::DeviceControlData *data);

private:
    void InitUI();
    void CreateConnect();
    void CreateConnectModel();
    QLabel *caption(QWidget *parent);
    QLabel *separator();
    ComboBoxEx *combo(QWidget *parent, int width);
    LineEditEx *timingField(QWidget *parent);
    void applySpliceModel();
    void setRowQuietly(SliderWithSpinWidget *row, int value);
    // Shows which devices of the selected group hold another timing of the shown input than
    // the first one, whose timing the page shows; hides the note when all hold the same.
    void updateMembersNote();
    bool firstDevice(StateModel::DeviceBaseInfo &device) const;
    StateModel::DeviceControlData *controlData(StateModel::DeviceBaseInfo &device) const;
    int rateTimes() const;
    void setWidthSlider(int value);
    void setHeightSlider(int value);
    bool matchPreset(const InputResourceStruct &r, bool switchMode);

    QWidget *m_parentWidget = nullptr;
    InputResolutionModel *m_model = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    int m_spliceModel = 0;
    int m_canvasWidth = 1920;
    int m_canvasHeight = 1080;
    int m_canvasRows = 1;
    int m_canvasColumns = 2;
    QList<StateModel::OutputInfo> m_outputList;
    QList<ScreenInfo *> m_screenInfoList;
    em_InputCombineType m_combineType = em_InputCombineType(0);
    bool m_isMixInputCombine = false;
    bool m_edidAdvanceWasVisible = false;
    int m_customHzIndex = -1;
    int m_signalIndex = 0;
    InputResourceStruct m_currentResource;
    int m_widthStep = 1;
    int m_heightStep = 1;
    int m_ruleDepth = 0;
    int m_maxRuleDepth = 0;
    int m_ruleRuns = 0;
};
