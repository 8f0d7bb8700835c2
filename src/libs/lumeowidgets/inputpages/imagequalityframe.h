#pragma once

#include <functional>

#include "clanguagetranslateframe.h"
#include "lumeowidgets_global.h"

#include <edidata.h>

#include <QList>
#include <QRect>
#include <QString>

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class ComboBoxEx;
class ImageQualityModel;
class InterceptWidget;
class SliderWithSpinWidget;
class SliderWithSpinWidgetFloat;

// Brightness, contrast, hue, saturation and gamma of the selected device's inputs (one
// record per input, chosen in a source list) or of an output (one record, no list).
// Owns its ImageQualityModel; every operator edit leaves as the whole current record
// in both signals. Starts as an output page until setSignalList. GUI thread only.
class LUMEOWIDGETS_EXPORT ImageQualityFrame : public CLanguageTranslateFrame
{
    Q_OBJECT

public:
    ImageQualityFrame(QWidget *parent, int spacing);
    ~ImageQualityFrame() override;

    void setSignalList(QList<QString> names);
    void setSourceIsOnlineStatus(QList<int> online);
    void updateSourceData(QList<QString> names);
    void autoSyncSourceData(QList<QString> names);
    void autoSyncQualityData(QList<StateModel::ImageQualityAdjustment> &records);
    void setImageQualityList(QList<StateModel::ImageQualityAdjustment> &records);
    void setMainModel(ImageQualityModel &other);
    ImageQualityModel *getMainModel() const { return m_model; }
    void setDefaultValueOfImgQuality(int bright, int contrast, int saturation, int hue, int redBright,
                                     int greenBright, int blueBright, double gamma);
    void setComboxVisiable(bool visible);
    void updateImageQualityUI();
    void reTranslateUI() override;

    ComboBoxEx *sourceCombo() const { return m_comboSource; }
    QFrame *sourceRow() const { return m_sourceFrame; }
    InterceptWidget *brightEditor() const { return m_brightEditor; }
    InterceptWidget *contrastEditor() const { return m_contrastEditor; }
    InterceptWidget *othersEditor() const { return m_othersEditor; }
    SliderWithSpinWidgetFloat *gammaControl() const { return m_gamma; }
    SliderWithSpinWidget *hueControl() const { return m_hue; }
    SliderWithSpinWidget *saturationControl() const { return m_saturation; }
    QPushButton *resetButton() const { return m_btnReset; }

signals:
    void signal_OnImageQualityChange(StateModel::ImageQualityAdjustment record, bool onlyLimitToFull);
    void signal_SendOnImageQualityChange(StateModel::ImageQualityAdjustment record);

private slots:
    void slot_OnImageQualityChange(int index, StateModel::ImageQualityAdjustment record);
    void slot_SendOnImageQualityChange(StateModel::ImageQualityAdjustment record);
    void slot_OnContrastResetButtonClicked(bool);
    void slot_OnBrightXValueChanged(int x);
    void slot_OnBrightValueChanged(QRect rect);
    void slot_OnContrastValueChanged(QRect rect);
    void slot_OnOthersValueChanged(QRect rect);
    void slot_OnButtonClicked(bool);
    void slot_OnGamaValueChanged(double value);
    void slot_OnSetGamaValue(double value);
    void slot_OnCurrentIndexChanged(int index);
    void slot_OnSetHueValue(int value);
    void slot_OnSetSaturationValue(int value);
    void slot_OnHueValueChanged(int value);
    void slot_OnSaturationValueChanged(int value);

private:
    InterceptWidget *rectEditor(int spacing);
    QLabel *separator(QHBoxLayout *&row, int left, int top, int bottom);
    void listenToSource(bool on);
    // Applies an edit to the current source and sends its record only when the edit
    // changed it: an editor reports one typed value more than once (Return, then focus
    // loss; the overall row and the rect it drives).
    void editAndSend(const std::function<void()> &change);
    void listenToGamma(bool on);
    void listenToHue(bool on);
    void listenToSaturation(bool on);
    void wire();

    ImageQualityModel *m_model = nullptr;
    QWidget *m_parent = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    QFrame *m_sourceFrame = nullptr;
    QLabel *m_labelSource = nullptr;
    ComboBoxEx *m_comboSource = nullptr;
    InterceptWidget *m_brightEditor = nullptr;
    InterceptWidget *m_contrastEditor = nullptr;
    InterceptWidget *m_othersEditor = nullptr;
    SliderWithSpinWidgetFloat *m_gamma = nullptr;
    SliderWithSpinWidget *m_hue = nullptr;
    SliderWithSpinWidget *m_saturation = nullptr;
    QLabel *m_lineSource = nullptr;
    QLabel *m_lineBright = nullptr;
    QHBoxLayout *m_lineBrightRow = nullptr;
    QLabel *m_lineContrast = nullptr;
    QLabel *m_lineGamma = nullptr;
    QFrame *m_resetFrame = nullptr;
    QPushButton *m_btnReset = nullptr;
    int m_spacing = 0;
    QList<int> m_online;
    int m_lastSourceIndex = 0;
    bool m_sourceListening = false;
    bool m_gammaListening = false;
    bool m_hueListening = false;
    bool m_saturationListening = false;
};
