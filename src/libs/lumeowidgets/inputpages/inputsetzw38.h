#pragma once

#include "clanguagetranslateframe.h"
#include "inputresourcestruct.h"
#include "lumeowidgets_global.h"

#include <inputinfo.h>
#include <outputinfo.h>

#include <QList>
#include <QMap>
#include <QString>

#include <map>
#include <string>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class ComboBoxEx;
class CToolDeskSetButton;
class CustomCanvasFrame;
class LineEditEx;
class PushButtonEx;
class RadioButtonEx;
class SliderWithSpinWidget;
class ToolButtonCombine;
struct ScreenInfo;
namespace StateModel {
class DeviceControlData;
}

// The splice model of a DVI mosaic, 0 (1x1) to 7 (2x2); also the combine type of a
// DVI MOSAIC input record.
typedef int SpliceModel;

// The input page of the ZW38 family: one input's resolution and refresh rate (preset
// or self-defined within the bandwidth), the link mode of the DVI inputs, the splice
// model and unit size of the DVI mosaic with the DVI input of each unit, and the EDID
// buttons. Apply writes the input record and the mosaic into the device registry and
// announces them; the page sends nothing to a device. The page owns the screen cells it
// hands the canvas. GUI thread only; all connections are direct.
class LUMEOWIDGETS_EXPORT InputSetZW38 : public CLanguageTranslateFrame
{
    Q_OBJECT

public:
    using RateTable = std::map<std::string, QStringList, bool (*)(const std::string &, const std::string &)>;

    explicit InputSetZW38(QWidget *parent);
    ~InputSetZW38() override;

    void InitUI();
    void createConnect();
    void disAllConnect();
    void showSingleLinkModel();
    void showDulLinkModel();
    void switchSingelDulink(bool single);
    void setSpliceModel(SpliceModel model);
    CToolDeskSetButton *getSpliceModelButton(int model) const;
    static int getCombineType(int rows, int columns);
    StateModel::InputInfo getDVIInfo(QString name) const;
    void SetScreenList(QList<StateModel::OutputInfo> list);
    void reTranslateUI() override;
    void ApplyData();
    void applyData();
    void setVisbleWindow(bool visible);
    void setInputWindowTitle(QString title);

    void setInputResoulutionData();
    // Makes the input the operator picked elsewhere (the signal tree) the one the source
    // list shows (a DVI input: the DVI mosaic); false when the list does not hold it.
    bool chooseInput(const StateModel::InputInfo &input);
    void setDevSignalListIsHaveSignal();
    void setEInputSourceList(const QList<InputResourceStruct> &records);
    void setEInputSourceListFrame();
    InputResourceStruct stringToEnum(QString name) const;
    void refreshResolutionRange();
    void AddResourceItem(bool);
    void AddCustomHzInit();
    bool IsChageValue(bool widthChanged, int width, int height, int rate, int *corrected);
    void CreateEdidUI();
    void changeEdidUI(QString, EInputSourceType);

    // Read access for the owner's checks and tests.
    SpliceModel spliceModel() const { return m_spliceModel; }
    int canvasRows() const { return m_canvasRows; }
    int canvasColumns() const { return m_canvasColumns; }
    int unitWidth() const { return m_canvasWidth; }
    int unitHeight() const { return m_canvasHeight; }
    const QList<StateModel::OutputInfo> &outputList() const { return m_outputList; }
    const QList<StateModel::OutputInfo> &spliceOutputList() const { return m_spliceOutputList; }
    const QList<ScreenInfo *> &screenInfoList() const { return m_screenInfoList; }
    const InputResourceStruct &applyResource() const { return m_applyResource; }
    const InputResourceStruct &currentResource() const { return m_currentResource; }
    const QList<int> &onlineList() const { return m_sourceSignalIsOnLineList; }
    const RateTable *rateTableOf(const QString &name) const;
    CToolDeskSetButton *currentSpliceButton() const { return m_currentSpliceButton; }

    QLabel *label_Signal = nullptr;
    ComboBoxEx *comboBox_Signal = nullptr;
    QLabel *label_InputModel = nullptr;
    RadioButtonEx *radiobutton_single = nullptr;
    RadioButtonEx *radiobutton_double = nullptr;
    RadioButtonEx *radioButton_preset = nullptr;
    RadioButtonEx *radioButton_custom = nullptr;
    QLabel *label_Resolution = nullptr;
    ComboBoxEx *comboBox_Resolution = nullptr;
    QLabel *label_PresetRate = nullptr;
    ComboBoxEx *comboBox_PresetRate = nullptr;
    SliderWithSpinWidget *m_customWidth = nullptr;
    SliderWithSpinWidget *m_customHeight = nullptr;
    QLabel *label_CustomRate = nullptr;
    ComboBoxEx *comboBox_CustomRate = nullptr;
    CustomCanvasFrame *m_canvas = nullptr;
    ToolButtonCombine *combine_button = nullptr;
    CToolDeskSetButton *button_Splice1x1 = nullptr;
    CToolDeskSetButton *button_Splice1x2 = nullptr;
    CToolDeskSetButton *button_Splice2x1 = nullptr;
    CToolDeskSetButton *button_Splice1x3 = nullptr;
    CToolDeskSetButton *button_Splice3x1 = nullptr;
    CToolDeskSetButton *button_Splice1x4 = nullptr;
    CToolDeskSetButton *button_Splice4x1 = nullptr;
    CToolDeskSetButton *button_Splice2x2 = nullptr;
    SliderWithSpinWidget *m_unitWidth = nullptr;
    SliderWithSpinWidget *m_unitHeight = nullptr;
    QScrollArea *m_pScroller = nullptr;
    QLabel *label_EdidCutLine = nullptr;
    QFrame *frame_Edid = nullptr;
    LineEditEx *lineEdit_EdidFilePath = nullptr;
    PushButtonEx *pushButton_edidBrowse = nullptr;
    PushButtonEx *pushButton_edidReset = nullptr;
    PushButtonEx *pushButton_edidExport = nullptr;
    QPushButton *pushButton_edidImport = nullptr;

signals:
    void signal_ResolutionChanged();
    // Once per apply of the mosaic, naming the devices it was for: those whose mosaic changed
    // and was stored, and those whose inputs were never read, for which nothing was made.
    void signal_set_input_combine();
    void signal_edidResetBtnClicked();
    void signal_edidImportBtnClicked();
    void signal_edidExportBtnClicked();

public slots:
    void on_radiobutton_single_clicked();
    void on_radiobutton_double_clicked();
    void on_radioButton_preset_clicked();
    void on_radioButton_custom_clicked();
    void slot_SpliceModel(bool);
    void slot_setDVIInfoList(QList<StateModel::OutputInfo> screenInfo);
    void slot_IutputCustomCanvasWH(int width, int height);
    void on_combine_button_clicked(bool);
    void on_pushButton_apply_clicked(bool);
    void on_pushButton_ok_clicked(bool);
    void on_pushButton_cancel_clicked(bool);
    void on_LanguageSelect_destroyed();
    void slot_OnDestoryWidget(QObject *);
    void on_comboBox_Signal_CurrentChange(int index);
    void on_resetResolution(QString msg);
    void on_hzChanged(QString hzValue);
    void on_hzCustomChanged(int iIndex);
    void on_customWidthResolution(int width);
    void on_customHeightResolution(int height);
    void on_unit_width(int iValue);
    void on_unit_height(int iValue);
    void slot_edidChooseBtnClicked();
    void slot_edidResetBtnClicked();
    void slot_edidExportBtnClicked();
    void slot_edidFileAviable(bool available);
    void slot_filePathTextChanged(const QString &text);

private:
    QLabel *caption();
    QLabel *separator();
    ComboBoxEx *combo(int width);
    void setSlider(SliderWithSpinWidget *slider, int value);
    void setRange(SliderWithSpinWidget *slider, int min, int max);
    void changeTo(SliderWithSpinWidget *slider, int value);
    void showPreset(bool preset);
    void setCombineImages(const QString &image);
    void scaleCanvas(int totalWidth, int totalHeight);
    // Whether the device's mosaic changed (and was stored).
    bool updateMosaic(StateModel::DeviceControlData *control);
    RateTable tableOf(const QString &list) const;
    void setUnitsQuietly(int width, int height);
    int rateLimitTimes() const;
    bool currentRecordAndControl(StateModel::DeviceBaseInfo &device, StateModel::DeviceControlData *&control);
    void freeCells(QList<ScreenInfo *> &cells);
    // Steps 8 to 12 of a signal choice; signalChange also refills the custom rates.
    void resolutionSteps(bool signalChange);

    QWidget *m_parentWidget = nullptr;
    QLabel *label_SignalCutLine = nullptr;
    QFrame *frame_Resolution = nullptr;
    QLabel *label_ResolutionSet = nullptr;
    QLabel *label_ResolutionCutLine = nullptr;
    QFrame *frame_CombineSet = nullptr;
    QFrame *frame_Canvas = nullptr;
    QLabel *label_CombineModel = nullptr;
    CToolDeskSetButton *m_currentSpliceButton = nullptr;
    QLabel *label_UnitSize = nullptr;
    QLabel *label_EdidImportExport = nullptr;
    QHBoxLayout *m_edidButtonRowLayout = nullptr;
    QList<ScreenInfo *> m_screenInfoList;
    std::map<std::string, RateTable> m_signalResolutionRates;
    QMap<QString, QString> m_signalCustomRates;
    std::map<std::string, InputResourceStruct> m_signalResources;
    QList<InputResourceStruct> m_inputResourceList;
    QList<InputResourceStruct> m_eInputSourceList;
    SpliceModel m_spliceModel = 1;
    int m_canvasWidth = 1920;
    int m_canvasHeight = 1080;
    QList<StateModel::OutputInfo> m_outputList;
    int m_canvasRows = 1;
    int m_canvasColumns = 2;
    int m_presetWidth = 1920;
    int m_presetHeight = 1080;
    int m_refreshRate = 6000;
    InputResourceStruct m_applyResource;
    int m_customHzIndex = -1;
    int m_widthStep = 1;
    int m_heightStep = 1;
    QList<int> m_sourceSignalIsOnLineList;
    QList<StateModel::OutputInfo> m_spliceOutputList;
    int m_signalIndex = 0;
    InputResourceStruct m_currentResource;
    bool m_connected = false;
};
