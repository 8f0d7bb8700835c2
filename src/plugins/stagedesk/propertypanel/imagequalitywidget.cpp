/*
 * Builds the image-quality page from four-value editors, sliders and two check boxes, and passes
 * their changes on as signals of its own. Values filled in by the panel go through setters that
 * block the control's signals first, so they are not reported back as edits. The reset slot writes
 * without blocking, because its changes are meant to go out. initControls() has to run before the
 * getters and most setters, since the constructor builds no controls. Once a device is selected,
 * updateControlsVisible() decides by the first one which rows are shown.
 */
#include "imagequalitywidget.h"

#include "propertycapability.h"

#include <checkboxex.h>
#include <custommegbox.h>
#include <interceptwidget.h>
#include <lumeowidgets.h>
#include <sliderwithspinwidget.h>
#include <sliderwithspinwidgetfloat.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>


namespace {

// The layout is made without a parent. It gets its owner when the caller adds it to the main
// layout, so a row that is never added would leak.
QHBoxLayout *row(int left, int top, int right, int bottom)
{
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(left, top, right, bottom);
    layout->setSpacing(0);
    return layout;
}

// The blocker silences the editor's own signals until the function returns and then restores the
// earlier state. Without it, each value the panel fills in would come back to the panel as a
// change made by the operator.
void setQuietRect(InterceptWidget *editor, QRect r)
{
    const QSignalBlocker quiet(editor);
    editor->setDefaultRect(r, true);
}

} // namespace

// Sets two properties and builds nothing. The control pointers stay null until initControls()
// runs, which is why reTranslateUI() checks m_pLightEditor before it goes on.
ImageQualityWidget::ImageQualityWidget(QWidget *parent)
    : CLanguageTranslateFrame(parent)
{
    setProperty("isLumeo", true);
    setProperty("isPropertyBackground", true);
}

// Shared setup of the brightness, contrast and temperature editors. Brightness and temperature ask
// for the first row to drive the others, contrast does not. Contrast and temperature get red,
// green and blue value colours, brightness keeps the plain look.
InterceptWidget *ImageQualityWidget::makeEditor(bool coloured, bool firstDrivesAll)
{
    auto *editor = new InterceptWidget(this, 16);
    editor->initControls(0);
    editor->setFirstCombineOthers(firstDrivesAll);
    // The four range setters have the same signature, so a braced list of member pointers can give
    // each row the range 0 to 100. This comes before the starting value, so that 50 already falls
    // within the limits in force.
    for (auto range : {&InterceptWidget::setXValueRange, &InterceptWidget::setYValueRange,
                       &InterceptWidget::setWidthValueRange, &InterceptWidget::setHeightValueRange})
        (editor->*range)(0, 100);
    setQuietRect(editor, QRect(50, 50, 50, 50));
    editor->setXProperty("isAll");
    editor->setYProperty("isR");
    editor->setWidthProperty("isG");
    editor->setHeightProperty("isB");
    if (coloured) {
        editor->setYValueColor(QColor(201, 73, 73));
        editor->setWidthValueColor(QColor(54, 149, 72));
        editor->setHeightValueColor(QColor(66, 145, 240));
    }
    // The reset and combine controls inside each editor stay out of sight, because the page has
    // one reset button of its own for the groups it shows.
    editor->setResetFrameVisible(false);
    editor->setCombineButtonVisible(false);
    editor->setAddProperty("isChange");
    return editor;
}

// To be called once for a widget. A second call would try to install another layout on a widget
// that has one, which Qt refuses with a warning, and would replace the stored pointers while the
// first controls still exist.
void ImageQualityWidget::initControls()
{
    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    m_pMainLayout->setSpacing(16);

    const auto title = [this](const QString &text) {
        auto *label = new QLabel(text, this);
        label->setFixedSize(80, 30);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setProperty("isLumeo", true);
        label->setProperty("isArial", true);
        return label;
    };
    // The fixed height of 1 bounds both the least and the greatest height, so the expanding policy
    // acts on the width alone.
    const auto separator = [this]() {
        auto *line = new QLabel(this);
        line->setFixedHeight(1);
        line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        line->setAlignment(Qt::AlignVCenter);
        line->setProperty("isLumeo", true);
        line->setProperty("isArial", true);
        line->setProperty("isMidCutLine", true);
        return line;
    };
    const auto add = [this](QHBoxLayout *r, QWidget *w) {
        r->addWidget(w);
        m_pMainLayout->addLayout(r);
    };

    m_pLightTitle = title(tr("Bright"));
    QHBoxLayout *r1 = row(14, 0, 15, 0);
    r1->addWidget(m_pLightTitle);
    r1->addStretch();
    m_pMainLayout->addLayout(r1);
    m_pLightEditor = makeEditor(false, true);
    add(row(0, 0, 0, 0), m_pLightEditor);
    m_lines[0] = separator();
    add(row(16, 0, 16, 0), m_lines[0]);

    m_pContrastTitle = title(tr("Contrast"));
    QHBoxLayout *r4 = row(14, 0, 15, 0);
    r4->addWidget(m_pContrastTitle);
    r4->addStretch();
    m_pMainLayout->addLayout(r4);
    m_pContrastEditor = makeEditor(true, false);
    add(row(0, 0, 0, 0), m_pContrastEditor);
    m_lines[1] = separator();
    add(row(16, 0, 16, 0), m_lines[1]);
    m_lines[2] = separator();
    add(row(16, 0, 16, 0), m_lines[2]);

    // Hue on the X row, saturation on the Y row; the size rows are not used.
    m_pHueSaturationEditor = new InterceptWidget(this, 16);
    m_pHueSaturationEditor->initControls(0);
    m_pHueSaturationEditor->setXValueRange(-180, 180);
    m_pHueSaturationEditor->setYValueRange(0, 100);
    setQuietRect(m_pHueSaturationEditor, QRect(0, 50, 50, 50));
    m_pHueSaturationEditor->setXProperty("isAll");
    m_pHueSaturationEditor->setYProperty("isAll");
    m_pHueSaturationEditor->setLabelVisible(false);
    m_pHueSaturationEditor->setCheckboxVisible(false);
    m_pHueSaturationEditor->setResetFrameVisible(false);
    m_pHueSaturationEditor->setCombineButtonVisible(false);
    m_pHueSaturationEditor->setWidthVisible(false);
    m_pHueSaturationEditor->setHeightVisible(false);
    m_pHueSaturationEditor->setAddProperty("isChange");
    add(row(0, 0, 0, 0), m_pHueSaturationEditor);

    m_pGammaControl = new SliderWithSpinWidgetFloat(this);
    m_pGammaControl->setLabelWidth(75);
    // The limits lie evenly around the neutral 1.0 in the sense of a factor: 0.25 is one quarter
    // and 4.0 is four times. The slider and the number box need the same pair, or one could show a
    // value the other cannot.
    m_pGammaControl->setSliderRange(0.25, 4.0);
    m_pGammaControl->setSpinBoxRange(0.25, 4.0);
    m_pGammaControl->setSliderProperty("isAll");
    m_pGammaControl->setProperty("isChange", true);
    add(row(14, 0, 18, 0), m_pGammaControl);

    m_pTransparentControl = new SliderWithSpinWidget(this);
    m_pTransparentControl->setLabelWidth(75);
    m_pTransparentControl->setSliderRange(0, 100);
    m_pTransparentControl->setSpinBoxRange(0, 100);
    m_pTransparentControl->setSpinBoxValue(100);
    m_pTransparentControl->setSliderProperty("isAll");
    m_pTransparentControl->setProperty("isChange", true);
    add(row(12, 0, 8, 0), m_pTransparentControl);

    m_pMonochromeBox = new CheckBoxEx(this);
    m_pInvertBox = new CheckBoxEx(this);
    m_pInvertBox->setFixedWidth(90);
    QHBoxLayout *r11 = row(60, 0, 20, 0);
    r11->addWidget(m_pMonochromeBox);
    r11->addStretch();
    r11->addWidget(m_pInvertBox);
    m_pMainLayout->addLayout(r11);

    m_lines[3] = separator();
    add(row(16, 0, 16, 0), m_lines[3]);

    m_pResetButton = new QPushButton(this);
    m_pResetButton->setFixedSize(90, 30);
    m_pResetButton->setProperty("isLumeo", true);
    m_pResetButton->setProperty("isNormalButton", true);
    QHBoxLayout *r13 = row(0, 0, 15, 0);
    r13->addStretch();
    r13->addWidget(m_pResetButton);
    m_pMainLayout->addLayout(r13);
    m_pMainLayout->addStretch();

    // Built, filled and handled, but never shown.
    m_pTemperatureEditor = makeEditor(true, true);
    // This editor is in no layout, so it would show at the page's top left corner, over the other
    // controls, if it were not hidden.
    m_pTemperatureEditor->hide();

    // The starting look is that of a device without contrast channels or colour reversal. It
    // matters when no device is selected, because updateControlsVisible() then returns early and
    // leaves this state as it is.
    m_lines[2]->hide();
    m_lines[1]->hide();
    m_pContrastTitle->hide();
    m_pMonochromeBox->hide();
    m_pInvertBox->hide();
    m_pContrastEditor->setLabelVisible(false);
    m_pContrastEditor->setCheckboxVisible(false);
    m_pContrastEditor->setOtherThreeLabelHide();

    // Most connections here join a control's signal straight to a signal of the page, so there is
    // no slot in which a value could be filtered. A setter that must stay quiet has to block the
    // control itself.
    connect(m_pContrastEditor, &InterceptWidget::signal_OnRectValueChanged, this,
            &ImageQualityWidget::signal_OnContrastRectValueChanged);
    connect(m_pLightEditor, &InterceptWidget::signal_OnRectValueChanged, this,
            &ImageQualityWidget::signal_OnLightRectValueChanged);
    connect(m_pLightEditor, &InterceptWidget::signal_OnXValueChanged, this,
            &ImageQualityWidget::slot_OnLightXValueChanged);
    connect(m_pTemperatureEditor, &InterceptWidget::signal_OnRectValueChanged, this,
            &ImageQualityWidget::signal_OnTemperatureRectValueChanged);
    connect(m_pHueSaturationEditor, &InterceptWidget::signal_OnXValueChanged, this,
            &ImageQualityWidget::signal_OnTonalValueChanged);
    connect(m_pHueSaturationEditor, &InterceptWidget::signal_OnYValueChanged, this,
            &ImageQualityWidget::signal_OnSaturationValueChanged);
    connect(m_pGammaControl, &SliderWithSpinWidgetFloat::signal_spinboxValueChanged, this,
            &ImageQualityWidget::signal_OnGamaValueChanged);
    connect(m_pTransparentControl, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &ImageQualityWidget::signal_OnTransparentValueChanged);
    // clicked is sent for the operator's action and not by setChecked(). The quiet setter relies
    // on this, and the reset slot therefore has to send clicked by hand.
    connect(m_pMonochromeBox, &QCheckBox::clicked, this, &ImageQualityWidget::signal_OnSingleColorChanged);
    connect(m_pInvertBox, &QCheckBox::clicked, this, &ImageQualityWidget::signal_OnReverseColorChanged);
    connect(m_pResetButton, &QPushButton::clicked, this, &ImageQualityWidget::slot_OnResetButtonClicked);

    // Comes last because it writes texts into nearly every control made above.
    reTranslateUI();
}

// Moving the overall brightness carries the three channels along. With v = 70 the editor is given
// 70 in all four places, and one signal then reports the whole group.
void ImageQualityWidget::slot_OnLightXValueChanged(int v)
{
    // The rectangle is a carrier of four numbers, not a place on the screen. Build a new one for
    // each change: QRect::setX() moves the left edge and so alters width(), which here would
    // change the green value.
    const QRect all(v, v, v, v);
    m_pLightEditor->setDefaultRect(all, false);
    emit signal_OnLightRectValueChanged(all);
}

void ImageQualityWidget::slot_OnResetButtonClicked(bool)
{
    QWidget *main = Lumeowidgets::getInstance()->getMainWindow();
    const int answer = CustomMegBox::questionMessageBox(main ? main : this, tr("Tip"),
                                                        tr("All data will be default, are you sure to continue?"),
                                                        tr("Yes"), tr("No"));
    // The defaults are written only on answer 1. Any other result leaves every control as it was.
    if (answer != 1)
        return;
    // No blocker here, unlike in the setters: the signals raised by these writes are how the panel
    // learns that the values went back to their defaults. The numbers match the starting values,
    // such as hue 0, saturation 50 and transparency 100.
    m_pGammaControl->setSpinBoxValue(1.0);
    m_pHueSaturationEditor->setXValue(0);
    m_pHueSaturationEditor->setYValue(50);
    m_pTransparentControl->setSpinBoxValue(100);
    m_pLightEditor->setDefaultRect(QRect(50, 50, 50, 50), false);
    m_pContrastEditor->setDefaultRect(QRect(50, 50, 50, 50), false);
    m_pMonochromeBox->setChecked(false);
    // setChecked() alone would not reach the page's signals, which hang on clicked. Sent by hand,
    // the signal also goes out when the box was already clear.
    emit m_pMonochromeBox->clicked(false);
    m_pInvertBox->setChecked(false);
    emit m_pInvertBox->clicked(false);
}

void ImageQualityWidget::updateControlsVisible()
{
    const QList<StateModel::DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    if (devices.isEmpty())
        return;
    // With several devices selected, the first one decides for the whole page.
    const StateModel::DeviceBaseInfo &device = devices.first();

    const bool contrastRgb = PropertyCapability::isSupportWindowContrastRGB(device);
    showChannelCaptions(device);
    m_lines[1]->setVisible(contrastRgb);
    m_pContrastEditor->setLabelVisible(contrastRgb);
    // Just the three channel rows follow the device. The overall row is not touched, so a device
    // without channels still has one value to edit.
    m_pContrastEditor->setYVisible(contrastRgb);
    m_pContrastEditor->setWidthVisible(contrastRgb);
    m_pContrastEditor->setHeightVisible(contrastRgb);
    m_pContrastTitle->setVisible(contrastRgb);
    m_pContrastEditor->setResetFrameVisible(false);
    m_pContrastEditor->setCombineButtonVisible(false);

    const bool brightRgb = PropertyCapability::isSupportWindowBrightRGB(device);
    m_lines[0]->setVisible(brightRgb);
    m_pLightEditor->setLabelVisible(brightRgb);
    m_pLightEditor->setYVisible(brightRgb);
    m_pLightEditor->setWidthVisible(brightRgb);
    m_pLightEditor->setHeightVisible(brightRgb);
    m_pLightTitle->setVisible(brightRgb);
    m_pLightEditor->setResetFrameVisible(false);
    m_pLightEditor->setCombineButtonVisible(false);

    m_pTransparentControl->setVisible(PropertyCapability::isSupportTransparent(device));
    const bool reverse = PropertyCapability::isSupportReverseColor(device);
    m_pMonochromeBox->setVisible(reverse);
    m_pInvertBox->setVisible(reverse);
    // Comes after the single checks so that it can override them: the transparency row is shown
    // here even if the check above had hidden it. The other branch brings the editors back after
    // such a device was selected.
    if (PropertyCapability::isOnlySupportTransparent(device)) {
        m_pHueSaturationEditor->hide();
        m_pLightEditor->hide();
        m_pContrastEditor->hide();
        m_pTransparentControl->show();
    } else {
        m_pHueSaturationEditor->show();
        m_pLightEditor->show();
        m_pContrastEditor->show();
    }
    // The gamma row stays hidden whatever the device reports about gamma.
    m_pGammaControl->hide();
}

// The overall row reads "ALL" beside the channel rows, else the row's own name.
void ImageQualityWidget::showChannelCaptions(const StateModel::DeviceBaseInfo &device)
{
    m_pContrastEditor->setXText(PropertyCapability::isSupportWindowContrastRGB(device) ? tr("ALL") : tr("Contrast"));
    m_pLightEditor->setXText(PropertyCapability::isSupportWindowBrightRGB(device) ? tr("ALL") : tr("Light"));
}

void ImageQualityWidget::setAllControlsEnable(bool enabled)
{
    // The list type is written out because the controls have different pointer types, and a bare
    // braced list of them could not be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{m_pContrastEditor, m_pLightEditor, m_pTemperatureEditor,
                                                       m_pHueSaturationEditor, m_pGammaControl, m_pTransparentControl,
                                                       m_pResetButton})
        w->setEnabled(enabled);
}

void ImageQualityWidget::setContrastRect(QRect r) { setQuietRect(m_pContrastEditor, r); }
void ImageQualityWidget::setLightRect(QRect r) { setQuietRect(m_pLightEditor, r); }
void ImageQualityWidget::setTemperatureRect(QRect r) { setQuietRect(m_pTemperatureEditor, r); }

// The blocker covers the whole editor, so neither the hue nor the saturation signal goes out while
// the value is written.
void ImageQualityWidget::setTonalValue(int v)
{
    const QSignalBlocker quiet(m_pHueSaturationEditor);
    m_pHueSaturationEditor->setXValue(v, true);
}

void ImageQualityWidget::setSaturationValue(int v)
{
    const QSignalBlocker quiet(m_pHueSaturationEditor);
    m_pHueSaturationEditor->setYValue(v, true);
}

void ImageQualityWidget::setGamaValue(double v)
{
    // This setter and the one for transparency accept a call before initControls() and then drop
    // the value. It is not kept for later.
    if (!m_pGammaControl)
        return;
    const QSignalBlocker quiet(m_pGammaControl);
    m_pGammaControl->setSpinBoxValue(v);
}

void ImageQualityWidget::setTransparentValue(int v)
{
    if (!m_pTransparentControl)
        return;
    const QSignalBlocker quiet(m_pTransparentControl);
    m_pTransparentControl->setSpinBoxValue(v);
}

// Both blockers are in place before the first box changes, so nobody sees a state where one box is
// new and the other still old.
void ImageQualityWidget::setMonochromaInvertColorValue(bool monochrome, bool invert)
{
    const QSignalBlocker quietMono(m_pMonochromeBox);
    const QSignalBlocker quietInvert(m_pInvertBox);
    m_pMonochromeBox->setChecked(monochrome);
    m_pInvertBox->setChecked(invert);
}

// The getters read the controls directly, since the page keeps no copy of the values. They test no
// pointer and so need initControls() to have run.
QRect ImageQualityWidget::getContrastRect() const { return m_pContrastEditor->getCurRect(); }
QRect ImageQualityWidget::getLightRect() const { return m_pLightEditor->getCurRect(); }
QRect ImageQualityWidget::getTemperatureRect() const { return m_pTemperatureEditor->getCurRect(); }
int ImageQualityWidget::getTonalValue() const { return m_pHueSaturationEditor->getXValue(); }
int ImageQualityWidget::getSaturationValue() const { return m_pHueSaturationEditor->getYValue(); }
double ImageQualityWidget::getGamaValue() const { return m_pGammaControl->getSpinBoxValue(); }

void ImageQualityWidget::reTranslateUI()
{
    setObjectName(tr("ImageQuality"));
    // One pointer stands for all of them: initControls() calls this method after the last control
    // is made, so a brightness editor that exists at that point means the rest do too.
    if (!m_pLightEditor)
        return;
    m_pLightEditor->setLabelText(tr("Light"));
    for (InterceptWidget *editor : {m_pLightEditor, m_pContrastEditor, m_pTemperatureEditor}) {
        editor->setYText(tr("R"));
        editor->setWidthText(tr("G"));
        editor->setHeightText(tr("B"));
        editor->setResetButtonText(tr("Reset"));
    }
    m_pContrastEditor->setLabelText(tr("Contrast"));
    // A language change names the overall rows in their own words; the next visibility
    // update puts "ALL" back beside the channel rows.
    m_pContrastEditor->setXText(tr("Contrast"));
    const QList<StateModel::DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    // Without a selected device the brightness editor's overall row keeps the caption it has,
    // because which word fits depends on the device.
    if (!devices.isEmpty())
        m_pLightEditor->setXText(PropertyCapability::isSupportWindowBrightRGB(devices.first()) ? tr("All") : tr("Light"));
    m_pTemperatureEditor->setLabelText(tr("Temperature"));
    m_pTemperatureEditor->setXText(tr("All"));
    m_pHueSaturationEditor->setXText(tr("Hue"));
    m_pHueSaturationEditor->setYText(tr("Saturation"));
    m_pTransparentControl->setLabelName(tr("Transparent"));
    m_pGammaControl->setLabelName(tr("Gamma"));
    m_pLightTitle->setText(tr("Bright"));
    m_pContrastTitle->setText(tr("Contrast"));
    m_pResetButton->setText(tr("Reset"));
    m_pMonochromeBox->setText(tr("Monochroma"));
    m_pInvertBox->setText(tr("ColorInvert"));
}
