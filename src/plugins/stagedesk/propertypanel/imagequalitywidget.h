#pragma once

#include "stagedesk_global.h"

#include <clanguagetranslateframe.h>
#include <inputinfo.h>

#include <QRect>

class CheckBoxEx;
class InterceptWidget;
class QLabel;
class QPushButton;
class QVBoxLayout;
class SliderWithSpinWidget;
class SliderWithSpinWidgetFloat;

// The image-quality page of the property panel: brightness and contrast (overall or per
// channel), hue and saturation, transparency, monochrome and colour inversion of the
// selected window. It stores nothing: the panel fills it through the quiet setters and
// turns each signal into a change of the window's record. Four-value groups travel as a
// QRect: x overall, y red, width green, height blue. GUI thread only.
class STAGEDESK_EXPORT ImageQualityWidget : public CLanguageTranslateFrame
{
    Q_OBJECT

public:
    explicit ImageQualityWidget(QWidget *parent = nullptr);

    void initControls();
    void reTranslateUI() override;
    void updateControlsVisible();
    void setAllControlsEnable(bool enabled);

    void setContrastRect(QRect r);
    void setLightRect(QRect r);
    void setTemperatureRect(QRect r);
    void setTonalValue(int v);
    void setSaturationValue(int v);
    void setGamaValue(double v);
    void setTransparentValue(int v);
    void setMonochromaInvertColorValue(bool monochrome, bool invert);
    QRect getContrastRect() const;
    QRect getLightRect() const;
    QRect getTemperatureRect() const;
    int getTonalValue() const;
    int getSaturationValue() const;
    double getGamaValue() const;

    InterceptWidget *lightEditor() const { return m_pLightEditor; }
    InterceptWidget *contrastEditor() const { return m_pContrastEditor; }
    InterceptWidget *temperatureEditor() const { return m_pTemperatureEditor; }
    InterceptWidget *hueSaturationEditor() const { return m_pHueSaturationEditor; }
    SliderWithSpinWidgetFloat *gammaControl() const { return m_pGammaControl; }
    SliderWithSpinWidget *transparentControl() const { return m_pTransparentControl; }
    QPushButton *resetButton() const { return m_pResetButton; }
    QLabel *lightTitle() const { return m_pLightTitle; }
    QLabel *contrastTitle() const { return m_pContrastTitle; }
    QLabel *line(int i) const { return m_lines[i]; }
    CheckBoxEx *monochromeBox() const { return m_pMonochromeBox; }
    CheckBoxEx *invertBox() const { return m_pInvertBox; }

signals:
    void signal_OnContrastRectValueChanged(QRect r);
    void signal_OnLightRectValueChanged(QRect r);
    void signal_OnTemperatureRectValueChanged(QRect r);
    void signal_OnTonalValueChanged(int v);
    void signal_OnSaturationValueChanged(int v);
    void signal_OnGamaValueChanged(double v);
    void signal_OnTransparentValueChanged(int v);
    void signal_OnSingleColorChanged(bool on);
    void signal_OnReverseColorChanged(bool on);

public slots:
    void slot_OnResetButtonClicked(bool);
    void slot_OnLightXValueChanged(int v);

private:
    InterceptWidget *makeEditor(bool coloured, bool firstDrivesAll);
    void showChannelCaptions(const StateModel::DeviceBaseInfo &device);

    QVBoxLayout *m_pMainLayout = nullptr;
    InterceptWidget *m_pContrastEditor = nullptr;
    InterceptWidget *m_pLightEditor = nullptr;
    InterceptWidget *m_pTemperatureEditor = nullptr;
    InterceptWidget *m_pHueSaturationEditor = nullptr;
    SliderWithSpinWidgetFloat *m_pGammaControl = nullptr;
    SliderWithSpinWidget *m_pTransparentControl = nullptr;
    QPushButton *m_pResetButton = nullptr;
    QLabel *m_pLightTitle = nullptr;
    QLabel *m_pContrastTitle = nullptr;
    QLabel *m_lines[4] = {nullptr, nullptr, nullptr, nullptr};
    CheckBoxEx *m_pMonochromeBox = nullptr;
    CheckBoxEx *m_pInvertBox = nullptr;
};
