/*
 * Runs the output settings page: it builds the widgets, shows what the device supports and turns a
 * preset, a custom size or raw timings into the model's records. The model has to be set before
 * Init(), which creates the widgets and connects the model's signals. A preset flows through the
 * resolution slot into selectScreenRelustion, a custom size through the width and height rules
 * into customScreenRelustion; both end in setScreen(), which gives the size to the screens and
 * redraws the preview. The value rules set each other's controls, so they share the counter
 * m_ruleDepth, which ends runaway recursion. sendingInfoData() finally hands over the mode in use.
 */
#include "outputresolutionframe.h"

#include "comboboxex.h"
#include "customcanvasframe.h"
#include "custommegbox.h"
#include "radiobuttonex.h"
#include "scrollbarex.h"
#include "sliderwithspinwidget.h"
#include "spinboxex.h"

#include <devicebookmodel.h>
#include <devicecapability.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <globalinfo.h>
#include <inputsources.h>
#include <orincurrencycommonforlumeo.h>
#include <timingconstraint.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Deep enough for the longest legitimate cascade (width -> height -> record -> screens).
constexpr int kMaxRuleDepth = 8;
// Starting values for the blanking, in pixels and lines. Each rule copies them into locals, passes
// these through ModifyHBankVBank() and adds them to the active size when it estimates the
// bandwidth.
constexpr int kHBlank = 160;
constexpr int kVBlank = 62;
// Room kept for the back porch: a total must be at least front porch + active + sync + this value.
// The minimum totals are exactly that sum, 16 + 800 + 16 + 16 = 848 and 4 + 600 + 1 + 4 = 609.
constexpr int kHBackPorch = 16;
constexpr int kVBackPorch = 4;
// HTotal, HFrontPorch, HWidth, HSync, VTotal, VFrontPorch, VHeigh, VSync.
constexpr std::array<int, 8> kTimingMin{{848, 16, 800, 16, 609, 4, 600, 1}};
// The starting set keeps the timing rule with room to spare: 88 + 1920 + 48 + 16 = 2072 of 2200
// pixels, and 4 + 1080 + 5 + 4 = 1093 of 1125 lines.
constexpr std::array<int, 8> kTimingInitial{{2200, 88, 1920, 48, 1125, 4, 1080, 5}};
constexpr int kTimingMax = 8192;
// Number of identical records sent when raw timings are applied.
constexpr int kTimingRecords = 5;

// Counts how deeply the rule slots are nested in one shared counter. The destructor takes the step
// back on each early return, so no rule has to do it by hand. With a limit of 8, the ninth nested
// call is the first one refused.
struct DepthGuard
{
    explicit DepthGuard(int &depth)
        : d(depth)
    {
        ++d;
    }
    ~DepthGuard() { --d; }
    bool tooDeep() const { return d > kMaxRuleDepth; }
    int &d;
};

// Cuts towards zero to a multiple of the step: 1083 with step 8 gives 1080. A step of 0 or less
// returns the value unchanged, which also avoids a division by zero.
int roundToStep(int v, int step)
{
    return step > 0 ? v - v % step : v;
}

// A width or height of 0 leaves that dimension to the layout.
QLabel *styledLabel(QWidget *parent, int w, int h, Qt::Alignment align)
{
    auto *label = new QLabel(parent);
    label->setProperty("isLumeo", true);
    label->setProperty("isArial", true);
    if (w > 0)
        label->setFixedWidth(w);
    if (h > 0)
        label->setFixedHeight(h);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

QLabel *separator(QWidget *parent)
{
    auto *line = new QLabel(parent);
    line->setFixedHeight(1);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    line->setAlignment(Qt::AlignVCenter);
    line->setProperty("isLumeo", true);
    line->setProperty("isArial", true);
    line->setProperty("isMidCutLine", true);
    return line;
}

ComboBoxEx *list(QWidget *parent, int w)
{
    auto *combo = new ComboBoxEx(parent, QString(), QString(), QString(), false, false);
    combo->setFixedSize(w, 30);
    ScrollBarEx style(combo->view()->verticalScrollBar(), false);
    style.setVerticalStyle();
    return combo;
}

// Slider and spin box get the same range, so neither can show a value that the other cannot.
SliderWithSpinWidget *sizeControl(QWidget *parent, int min, int max)
{
    auto *w = new SliderWithSpinWidget(parent);
    w->setLabelWidth(70);
    w->setIntervalTime(0);
    w->setFrameShape(QFrame::StyledPanel);
    w->setFrameShadow(QFrame::Raised);
    w->setSliderRange(min, max);
    w->setSpinBoxRange(min, max);
    return w;
}

QHBoxLayout *row(int left, int top = 0, int right = 0, int bottom = 0, int spacing = 6)
{
    auto *l = new QHBoxLayout;
    l->setContentsMargins(left, top, right, bottom);
    l->setSpacing(spacing);
    return l;
}

// Rates are compared and stored as whole numbers in hundredths of a hertz, so 60 Hz is 6000. This
// avoids comparing floating-point values, and 0 or less is treated as "no rate".
int hundredths(const QString &text)
{
    return OrinCurrencyCommonForLumeo::QStringToInt(text, 2);
}

} // namespace

// Creates no widgets; that is left to Init(). The parent is kept for the message box of the rate
// check.
OutputResolutionFrame::OutputResolutionFrame(QWidget *parent)
    : CLanguageTranslateFrame(parent)
    , parentWidget(parent)
{
}

OutputResolutionFrame::~OutputResolutionFrame()
{
    // The frame owns the model it was given, so nobody else may delete it.
    delete model;
}

void OutputResolutionFrame::SetOutputResolutionModel(OutputResolutionModel *m)
{
    // Setting the same model again must not free it. The signals are connected in Init() and not
    // here, which is why the model has to be in place by then.
    if (model != m)
        delete model;
    model = m;
}

// Copies out the first of the selected devices. On false, with no device book or an empty
// selection, the argument is untouched and callers do without device limits.
bool OutputResolutionFrame::device(StateModel::DeviceBaseInfo &out) const
{
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    if (!book)
        return false;
    const auto &devices = book->getCurSelDevice()->getDeviceData();
    if (devices.isEmpty())
        return false;
    out = devices.first();
    return true;
}

void OutputResolutionFrame::Init()
{
    // Must come first: the ranges of the four size controls below are built from these limits.
    updateLimitValue();
    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 20, 0, 0);
    main->setSpacing(10);

    auto *frame_outputType = new QFrame(this);
    auto *typeRow = row(60, 0, 0, 0, 10);
    frame_outputType->setLayout(typeRow);
    label_outputModel = styledLabel(frame_outputType, 90, 30, Qt::AlignLeft);
    radioButton_single_modle = new RadioButtonEx(frame_outputType);
    radioButton_single_modle->setFixedHeight(15);
    radioButton_single_modle->setChecked(true);
    radioButton_double_modle = new RadioButtonEx(frame_outputType);
    radioButton_double_modle->setFixedHeight(15);
    typeRow->addWidget(label_outputModel);
    typeRow->addStretch();
    typeRow->addWidget(radioButton_single_modle);
    typeRow->addSpacing(48);
    typeRow->addWidget(radioButton_double_modle);
    typeRow->addStretch(3);
    main->addWidget(frame_outputType);
    line_outputType = separator(this);
    auto *line1 = row(16, 0, 0, 10);
    line1->addWidget(line_outputType);
    main->addLayout(line1);

    auto *frame_settingMode = new QFrame(this);
    auto *modeRow = row(60, 0, 0, 0, 50);
    frame_settingMode->setLayout(modeRow);
    for (RadioButtonEx **b : {&radioButton_preset, &radioButton_customize, &radioButton_TimingSettings}) {
        *b = new RadioButtonEx(frame_settingMode);
        (*b)->setFixedHeight(15);
        (*b)->setFontColor(QColor(255, 255, 255, 255));
        modeRow->addWidget(*b);
    }
    modeRow->addStretch();
    main->addWidget(frame_settingMode);

    auto *frame_resolution = new QFrame(this);
    auto *resColumn = new QVBoxLayout(frame_resolution);
    resColumn->setContentsMargins(30, 5, 20, 0);
    resColumn->setSpacing(5);
    auto *modeLine = row(10);
    label_mode = styledLabel(frame_resolution, 80, 30, Qt::AlignRight);
    comboBox_model = list(frame_resolution, 335);
    modeLine->addWidget(label_mode);
    modeLine->addWidget(comboBox_model);
    modeLine->addStretch();
    resColumn->addLayout(modeLine);
    resColumn->addSpacing(12);
    auto *resLine = row(10);
    label_resolution = styledLabel(frame_resolution, 80, 30, Qt::AlignRight);
    comboBox_resolution = list(frame_resolution, 335);
    resLine->addWidget(label_resolution);
    resLine->addWidget(comboBox_resolution);
    resLine->addStretch();
    resColumn->addLayout(resLine);
    cudtom_width = sizeControl(frame_resolution, minWidthValue, maxWidthValue);
    custom_height = sizeControl(frame_resolution, minHeightValue, maxHeightValue);
    resColumn->addSpacing(19);
    for (SliderWithSpinWidget *w : {cudtom_width, custom_height}) {
        auto *l = row(10);
        l->addWidget(w);
        resColumn->addLayout(l);
    }
    resColumn->addSpacing(12);
    auto *rateLine = row(0);
    label_refresh = styledLabel(frame_resolution, 90, 30, Qt::AlignRight);
    // Two rate lists share one place in the row, one for presets and one for custom sizes. The
    // mode decides which of them is shown.
    comboBox_presentHz = list(frame_resolution, 335);
    comboBox_customHz = list(frame_resolution, 325);
    comboBox_customHz->hide();
    label_hz = styledLabel(frame_resolution, 0, 30, Qt::AlignLeft);
    rateLine->addWidget(label_refresh);
    rateLine->addWidget(comboBox_presentHz);
    rateLine->addWidget(comboBox_customHz);
    rateLine->addWidget(label_hz);
    rateLine->addStretch();
    resColumn->addLayout(rateLine);
    // This tip is shown for some device models while genlock is on, because the custom rate list
    // is disabled then.
    label_tip = new QLabel(frame_resolution);
    label_tip->setFixedHeight(40);
    label_tip->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    QPalette tipPalette = label_tip->palette();
    tipPalette.setColor(QPalette::WindowText, Qt::red);
    label_tip->setPalette(tipPalette);
    label_tip->hide();
    auto *tipLine = row(0);
    tipLine->addWidget(label_tip);
    resColumn->addLayout(tipLine);
    // Stays hidden until setMembersNote() supplies a text.
    m_membersNote = new QLabel(frame_resolution);
    m_membersNote->setObjectName(QStringLiteral("OutputMembersDiffer"));
    m_membersNote->setWordWrap(true);
    m_membersNote->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_membersNote->hide();
    auto *noteLine = row(0);
    noteLine->addWidget(m_membersNote);
    resColumn->addLayout(noteLine);
    main->addWidget(frame_resolution);

    frame_timing = new QFrame(this);
    auto *timingRow = row(20, 0, 0, 0, 0);
    frame_timing->setLayout(timingRow);
    // The order of the eight boxes is shared with timingBoxes(), kTimingMin, kTimingInitial and
    // lastTiming: total, front porch, active, sync, first horizontal and then vertical. Changing
    // it in one place breaks the others.
    std::array<SpinBoxEx **, 8> boxes{{&spinBox_HTotal, &spinBox_HFrontPorch, &spinBox_HWidth, &spinBox_HSync,
                                       &spinBox_VTotal, &spinBox_VFrontPorch, &spinBox_VHeigh, &spinBox_VSync}};
    const std::array<QLabel **, 8> labelMembers{{&label_HTotal, &label_HFrontPorch, &label_HWidth, &label_HSync,
                                                 &label_VTotal, &label_VFrontPorch, &label_VHeigh, &label_VSync}};
    for (int group = 0; group < 2; ++group) {
        auto *labels = new QVBoxLayout;
        labels->setSpacing(16);
        auto *spins = new QVBoxLayout;
        spins->setSpacing(16);
        if (group == 0)
            labels->setContentsMargins(20, 0, 0, 0);
        for (int k = 0; k < 4; ++k) {
            // Indexes 0 to 3 are the horizontal column and 4 to 7 the vertical one: group 1 with k
            // = 2 gives 6, the active height.
            const int i = group * 4 + k;
            timingLabels[size_t(i)] = new QLabel(frame_timing);
            *labelMembers[size_t(i)] = timingLabels[size_t(i)];
            timingLabels[size_t(i)]->setMinimumWidth(80);
            timingLabels[size_t(i)]->setFixedHeight(20);
            timingLabels[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            timingLabels[size_t(i)]->setProperty("isLumeo", true);
            timingLabels[size_t(i)]->setProperty("isArial", true);
            labels->addWidget(timingLabels[size_t(i)]);
            auto *box = new SpinBoxEx(frame_timing);
            box->setFixedSize(85, 20);
            box->setProperty("isLumeo", true);
            // The range goes in before the value, because a spin box clamps a value to the range
            // it has at that moment and its default maximum is 99.
            box->setRange(kTimingMin[size_t(i)], kTimingMax);
            // Horizontal values move in steps of 8 pixels, vertical ones line by line.
            box->setSingleStep(group == 0 ? 8 : 1);
            // The qualified name calls the QSpinBox version even if SpinBoxEx has its own
            // setValue().
            box->QSpinBox::setValue(kTimingInitial[size_t(i)]);
            *boxes[size_t(i)] = box;
            spins->addWidget(box);
        }
        timingRow->addLayout(labels);
        timingRow->addLayout(spins);
        if (group == 0)
            timingRow->addSpacing(15);
    }
    timingRow->addStretch();
    // These are the values a refused edit returns to, so they have to match what the boxes show
    // from the start.
    lastTiming = kTimingInitial;
    frame_timing->hide();
    main->addWidget(frame_timing);
    main->addSpacing(12);

    line_screenSet = separator(this);
    auto *line2 = row(16);
    line2->addWidget(line_screenSet);
    main->addLayout(line2);

    auto *frame_screenSet = new QFrame(this);
    auto *screenColumn = new QVBoxLayout(frame_screenSet);
    screenColumn->setContentsMargins(20, 0, 0, 0);
    screenColumn->setSpacing(0);
    label_screenSetting = styledLabel(frame_screenSet, 0, 30, Qt::AlignRight);
    auto *captionRow = row(30);
    captionRow->addWidget(label_screenSetting);
    captionRow->addStretch();
    screenColumn->addLayout(captionRow);
    frame_screen = new QFrame(frame_screenSet);
    frame_screen->setFixedSize(381, 180);
    frame_screen->setProperty("isLumeo", true);
    frame_screen->setProperty("isScreenFrame", true);
    auto *previewRow = row(60);
    previewRow->addWidget(frame_screen);
    previewRow->addStretch();
    screenColumn->addLayout(previewRow);
    main->addWidget(frame_screenSet);
    m_canvas = new CustomCanvasFrame(frame_screen);
    m_canvas->setIsMainUsed(false);
    // Without a model the preview starts as a single screen.
    m_canvas->setRow(model ? model->getRow() : 1);
    m_canvas->setColumn(model ? model->getCloumn() : 1);
    m_canvas->setGeometry(0, 0, frame_screen->width(), frame_screen->height());
    // Keeps the size of the whole preview area. slot_OutputCustomCanvasWH() shrinks the canvas
    // itself, so the next scaling cannot start from the canvas geometry.
    m_canvas->areaWidth = frame_screen->width();
    m_canvas->areaHeight = frame_screen->height();

    frame_selectScreen = new QFrame(this);
    auto *selectColumn = new QVBoxLayout(frame_selectScreen);
    selectColumn->setContentsMargins(32, 0, 20, 0);
    selectColumn->setSpacing(10);
    auto *screenRow = row(6, 0, 0, 0, 10);
    label_screen = styledLabel(frame_selectScreen, 80, 30, Qt::AlignRight);
    comboBox_outPort = list(frame_selectScreen, 335);
    screenRow->addWidget(label_screen);
    screenRow->addWidget(comboBox_outPort);
    screenRow->addStretch();
    selectColumn->addLayout(screenRow);
    defalut_width = sizeControl(frame_selectScreen, minWidthValue, maxWidthValue);
    default_height = sizeControl(frame_selectScreen, minHeightValue, maxHeightValue);
    for (SliderWithSpinWidget *w : {defalut_width, default_height}) {
        auto *l = row(10, 0, 5);
        l->addWidget(w);
        selectColumn->addLayout(l);
    }
    main->addWidget(frame_selectScreen);

    line_edidExport = separator(this);
    auto *line3 = row(16);
    line3->addWidget(line_edidExport);
    main->addLayout(line3);
    auto *exportRow = row(65, 17, 295, 0, 8);
    label_edidExport = styledLabel(this, 0, 0, Qt::AlignLeft);
    pushButton_export = new QPushButton(this);
    pushButton_export->setFixedSize(80, 30);
    pushButton_export->setProperty("isLumeo", true);
    pushButton_export->setProperty("isActiveButton", true);
    exportRow->addWidget(label_edidExport);
    exportRow->addWidget(pushButton_export);
    main->addLayout(exportRow);
    checkBox_advanced = new QCheckBox(this);
    checkBox_advanced->hide();
    auto *resetRow = row(0, 0, 65, 0, 0);
    resetRow->addStretch();
    pushButton_reset = new QPushButton(this);
    pushButton_reset->setFixedSize(80, 30);
    pushButton_reset->setProperty("isLumeo", true);
    pushButton_reset->setProperty("isNormalButton", true);
    resetRow->addWidget(pushButton_reset);
    main->addLayout(resetRow);
    main->addStretch();

    // Runs before the connections are made: it also adds the two entries of comboBox_model, and
    // the index change would otherwise go to the model as a chosen mode.
    reTranslateUI();
    setProperty("isLumeo", true);
    setProperty("isNoneBorder", true);
    radioButton_preset->setChecked(true);
    // This box stays hidden. It is checked once so that the handler called next shows the screen
    // selector and its label.
    checkBox_advanced->setChecked(true);
    on_checkBox_advanced_clicked();
    setAttribute(Qt::WA_ShowModal);
    setWindowFlags(windowFlags() | Qt::Dialog | Qt::WindowCloseButtonHint);

    connect(radioButton_single_modle, &QRadioButton::clicked, this,
            &OutputResolutionFrame::on_radioButton_single_modle_clicked);
    connect(radioButton_double_modle, &QRadioButton::clicked, this,
            &OutputResolutionFrame::on_radioButton_double_modle_clicked);
    connect(radioButton_preset, &QRadioButton::clicked, this, &OutputResolutionFrame::on_radioButton_preset_clicked);
    connect(radioButton_customize, &QRadioButton::clicked, this,
            &OutputResolutionFrame::on_radioButton_customize_clicked);
    connect(radioButton_TimingSettings, &QRadioButton::clicked, this,
            &OutputResolutionFrame::on_radioButton_TimingSettings);
    connect(comboBox_model, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OutputResolutionFrame::on_comboBox_model_currentIndexChanged);
    connect(comboBox_resolution, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OutputResolutionFrame::on_comboBox_resolution_currentIndexChanged);
    connect(comboBox_presentHz, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OutputResolutionFrame::slot_OnComboBoxPresentHzValueChanged);
    // Goes through the helper because slot_setDefaultResolution() has to take these two
    // connections away for a moment.
    connectSizeRules(true);
    connect(comboBox_outPort, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OutputResolutionFrame::on_comboBox_outPort_currentIndexChanged);
    connect(defalut_width, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &OutputResolutionFrame::on_defalut_width_valueChanged);
    connect(default_height, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &OutputResolutionFrame::on_default_height_valueChanged);
    for (SpinBoxEx *box : timingBoxes())
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &OutputResolutionFrame::slot_valueChangeSoChangeRange);
    connect(pushButton_reset, &QPushButton::clicked, this, &OutputResolutionFrame::slot_TimingDataReset);

    if (model) {
        connect(model, &OutputResolutionModel::signal_setPScreenInfoList, this,
                &OutputResolutionFrame::slot_setPScreenInfoList);
        connect(model, &OutputResolutionModel::signal_setCloumn, this, &OutputResolutionFrame::slot_setCloumn);
        connect(model, &OutputResolutionModel::signal_setRow, this, &OutputResolutionFrame::slot_setRow);
        connect(model, &OutputResolutionModel::signal_setOutputModel, this, &OutputResolutionFrame::slot_setOutputModel);
        connect(model, &OutputResolutionModel::signal_setDefaultErea, this, &OutputResolutionFrame::slot_setDefaultErea);
        connect(model, &OutputResolutionModel::signal_setDefaultSettingMode, this,
                &OutputResolutionFrame::slot_setDefaultSettingMode);
        connect(model, &OutputResolutionModel::signal_setSelectScreenRelustion, this,
                &OutputResolutionFrame::slot_setSelectScreenRelustion);
        connect(model, &OutputResolutionModel::signal_setSelectMode, this, &OutputResolutionFrame::slot_setMode);
        connect(model, &OutputResolutionModel::signal_setHzComboxItems, this,
                &OutputResolutionFrame::slot_setHzComboxItems);
        connect(model, &OutputResolutionModel::signal_setResolutionComboxItems, this,
                &OutputResolutionFrame::slot_setResolutionComboxItems);
        connect(model, &OutputResolutionModel::signal_setDefaultResolution, this,
                &OutputResolutionFrame::slot_setDefaultResolution);
        connect(model, &OutputResolutionModel::signal_OutputCustomCanvasWH, this,
                &OutputResolutionFrame::slot_OutputCustomCanvasWH);
        connect(model, &OutputResolutionModel::signal_setCurMaxResolutionCanvas, this,
                &OutputResolutionFrame::slot_setCurMaxResolutionCanvas);
        connect(model, &OutputResolutionModel::signal_setScreenInfoListCanvas, this,
                &OutputResolutionFrame::slot_setScreenInfoListCanvas);
        connect(model, &OutputResolutionModel::signal_setCloumnCanvas, this,
                &OutputResolutionFrame::slot_setCloumnCanvas);
        connect(model, &OutputResolutionModel::signal_setRowCanvas, this, &OutputResolutionFrame::slot_setRowCanvas);
    }
    connect(pushButton_export, &QPushButton::clicked, this, &OutputResolutionFrame::signal_senfEdidExport);
    InitScreenValidAreaIsVisible();
    connect(comboBox_customHz, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OutputResolutionFrame::slot_OnComboBoxCustomHzValueChanged);
}

// Switches the two correcting rules for custom sizes. Qt::UniqueConnection makes a second
// switch-on harmless; without it each value change would run its rule twice.
void OutputResolutionFrame::connectSizeRules(bool on)
{
    if (on) {
        connect(cudtom_width, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                &OutputResolutionFrame::on_cudtom_width_valueChanged, Qt::UniqueConnection);
        connect(custom_height, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                &OutputResolutionFrame::on_custom_height_valueChanged, Qt::UniqueConnection);
    } else {
        disconnect(cudtom_width, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                   &OutputResolutionFrame::on_cudtom_width_valueChanged);
        disconnect(custom_height, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                   &OutputResolutionFrame::on_custom_height_valueChanged);
    }
}

// The index in this list is the key for the minimum, the initial and the last accepted value of a
// box, so the order has to stay as it is.
QList<SpinBoxEx *> OutputResolutionFrame::timingBoxes() const
{
    return {spinBox_HTotal, spinBox_HFrontPorch, spinBox_HWidth, spinBox_HSync,
            spinBox_VTotal, spinBox_VFrontPorch, spinBox_VHeigh, spinBox_VSync};
}

void OutputResolutionFrame::applyLayout(int which)
{
    // 0 preset, 1 custom, 2 rate only.
    label_resolution->setVisible(which == 0);
    comboBox_resolution->setVisible(which == 0);
    cudtom_width->setVisible(which == 1);
    custom_height->setVisible(which == 1);
    label_refresh->show();
    label_hz->show();
    comboBox_presentHz->setVisible(which == 0);
    comboBox_customHz->setVisible(which != 0);
}

// Lays the device's capabilities over the current mode. It runs at the end of Init() and again
// after each preset or custom click, because those handlers show widgets the device may not
// support. Later blocks override earlier ones, so their order matters. With no device or no
// control data nothing is changed.
void OutputResolutionFrame::InitScreenValidAreaIsVisible()
{
    StateModel::DeviceBaseInfo dev;
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    if (!book || !device(dev))
        return;
    StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(dev);
    if (!data)
        return;
    // Hidden first for each device; the block for preset rates further down shows the mode list
    // again.
    label_mode->hide();
    comboBox_model->hide();
    const bool screenShow = book->isSupportOutputOutputScreenShow(dev);
    label_screenSetting->setVisible(screenShow);
    frame_screen->setVisible(screenShow);
    if (!book->isSupportOutputOutputResolutionSet(dev)) {
        label_resolution->hide();
        comboBox_resolution->hide();
        cudtom_width->hide();
        custom_height->hide();
    } else {
        applyLayout(radioButton_preset->isChecked() ? 0 : 1);
    }
    const bool presetCustom = book->isSupportOutputOutputPresetCustom(dev);
    radioButton_preset->setVisible(presetCustom);
    radioButton_customize->setVisible(presetCustom);
    // isHidden() asks for the widget's own flag. isVisible() would be false for both buttons while
    // the page itself is not on screen yet, and the line would then vanish.
    line_screenSet->setVisible(!(radioButton_preset->isHidden() || radioButton_customize->isHidden()));
    if (book->isSupportOutputValidAreaSet(dev)) {
        frame_selectScreen->show();
        frame_screen->setFixedSize(381, 200);
    } else {
        frame_selectScreen->hide();
        frame_screen->setFixedSize(381, 260);
        // Called directly, since the index does not change and no signal would come. It rebuilds
        // the rates and gives the screens the preset's full size, as there are no area controls to
        // set another one.
        on_comboBox_resolution_currentIndexChanged(comboBox_resolution->currentIndex());
    }
    radioButton_TimingSettings->setVisible(book->isSupportOutputTimingSettings(dev));
    const bool links = book->isSupportOutpuSingleDoubleModel(dev);
    // The list type is spelled out because the widgets have different classes, from which no
    // common element type can be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{label_outputModel, radioButton_single_modle,
                                                      radioButton_double_modle, line_outputType})
        w->setVisible(links);
    // Such a device offers nothing but the rate, so the custom mode is forced and both size and
    // resolution stay hidden. setChecked() does not emit clicked, so the custom handler, which
    // calls this method, is not entered again.
    if (book->isSupportOutputOutputRateSet(dev)) {
        radioButton_preset->setChecked(false);
        radioButton_customize->setChecked(true);
        applyLayout(2);
    }
    const bool edid = book->isSupportOutputEdidExport(dev);
    label_edidExport->setVisible(edid);
    pushButton_export->setVisible(edid);
    line_edidExport->setVisible(edid);
    // Runs after the rate-only block and wins if a device reports both: the preset mode is forced
    // and the preset layout replaces the earlier one.
    if (book->isSupportPresetOutputRateSet(dev)) {
        radioButton_preset->setChecked(true);
        radioButton_customize->setChecked(false);
        label_mode->show();
        comboBox_model->show();
        applyLayout(0);
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        // The settings page makes a new page for every opening of its output dialog.
        if (global.getDeviceModel() == 1)
            for (QWidget *w : std::initializer_list<QWidget *>{label_resolution, comboBox_resolution, label_refresh,
                                                              comboBox_presentHz})
                w->setEnabled(false);
    }
    if (book->isDeviceZW38(dev) || book->isDevice4KQuarn(dev) || book->isDeviceKovraKi(dev)
        || book->isDeviceWF32L(dev) || book->isDeviceW2370(dev)) {
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        // While genlock is on, the rate cannot be chosen here, and the tip shows the reason.
        comboBox_customHz->setEnabled(!global.getIsEnableGenLock());
        label_tip->setVisible(global.getIsEnableGenLock());
    }
}

// Switches between single link (0) and dual link (1). The order matters: buttons and description
// ranges first, then the link in the model, because the resolutions, the bandwidth and the final
// range all depend on it.
void OutputResolutionFrame::linkSwitch(int link)
{
    if (!model)
        return;
    slot_setOutputModel(link);
    model->setOutputModelLink(em_OutputModel(link));
    model->SwitchSingleDoubleRefreshUICanvans();
    // Refills the screen selector from tempScreenInfoList after the model has switched its
    // screens.
    slot_setPScreenInfoList();
    model->setResolutionAndHz();
    const InputSourceXMLInfo info = model->getOutPutXMLInfo();
    // The default preset is written as width*height@rate: "1920*1080@60" is handed on as 1920,
    // 1080 and 6000. A text with any other number of parts is skipped.
    const QStringList parts = (link == 0 ? info.DefaultPresetResolution : info.DLDefaultPresetResolution)
                                  .split(QLatin1Char('@'));
    if (parts.size() == 2) {
        const QStringList size = parts.at(0).split(QLatin1Char('*'));
        const int rate = hundredths(parts.at(1));
        // A rate that does not parse is no rate: nothing is handed on.
        if (size.size() == 2 && rate > 0)
            model->setDefaultResolution(size.at(0).toInt(), size.at(1).toInt(), rate);
    }
    // The steps go in before the range, which is rounded down to them.
    setCustomWidthHeightStep(link == 0 ? info.widthStep : info.dlWidthStep,
                             link == 0 ? info.heightStep : info.dlheightStep);
    // Narrows the plain description limits, set at the start, to what the bandwidth of this link
    // allows.
    adjustCustomWidthHeightRange();
}

void OutputResolutionFrame::on_radioButton_single_modle_clicked()
{
    linkSwitch(0);
}

void OutputResolutionFrame::on_radioButton_double_modle_clicked()
{
    linkSwitch(1);
}

// Only 1 means dual link; any other value is taken as single link. The buttons are set with
// setChecked(), which does not emit clicked, so linkSwitch() is not entered again from here.
void OutputResolutionFrame::slot_setOutputModel(int iType)
{
    if (!model)
        return;
    const InputSourceXMLInfo info = model->getOutPutXMLInfo();
    if (iType == 1) {
        radioButton_double_modle->setChecked(true);
        radioButton_single_modle->setChecked(false);
        cudtom_width->setSliderRange(info.DLminWidthResolution, info.DLmaxWidthResolution);
        cudtom_width->setSpinBoxRange(info.DLminWidthResolution, info.DLmaxWidthResolution);
        custom_height->setSliderRange(info.DLminHeightResolution, info.DLmaxHeightResolution);
        custom_height->setSpinBoxRange(info.DLminHeightResolution, info.DLmaxHeightResolution);
        setCustomWidthHeightStep(info.dlWidthStep, info.dlheightStep);
    } else {
        radioButton_single_modle->setChecked(true);
        radioButton_double_modle->setChecked(false);
        cudtom_width->setSliderRange(info.minWidthResolution, info.maxWidthResolution);
        cudtom_width->setSpinBoxRange(info.minWidthResolution, info.maxWidthResolution);
        custom_height->setSliderRange(info.minHeightResolution, info.maxHeightResolution);
        custom_height->setSpinBoxRange(info.minHeightResolution, info.maxHeightResolution);
        // Single link shows the full screen list. For dual link the temporary list is not touched
        // in this method.
        model->tempScreenInfoList = model->screenInfoList;
        setCustomWidthHeightStep(info.widthStep, info.heightStep);
    }
    m_canvas->setOutputModel(em_OutputModel(iType));
}

void OutputResolutionFrame::slot_setPScreenInfoList()
{
    if (!model)
        return;
    // Clearing sends index -1 to the model. The first entry added then becomes current and loads
    // that screen's size, so a refill ends with the first screen selected.
    comboBox_outPort->clear();
    for (const ScreenInfo *info : qAsConst(model->tempScreenInfoList))
        comboBox_outPort->addItem(QString::number(info->number));
    m_canvas->setScreenInfoList(model->tempScreenInfoList);
    m_canvas->update();
}

void OutputResolutionFrame::on_comboBox_outPort_currentIndexChanged(int index)
{
    if (!model)
        return;
    model->setComboBoxOutPortCurrIndex(index);
    if (index >= 0 && index < model->screenInfoList.size()) {
        const ScreenInfo *info = model->screenInfoList.at(index);
        // Both sizes are read before either control is set: setting the width can run
        // on_defalut_width_valueChanged(), which calls into the model for this same screen.
        const int w = int(info->width);
        const int h = int(info->height);
        defalut_width->setSpinBoxValue(w);
        default_height->setSpinBoxValue(h);
    }
}

// Makes one record the current output size. A preset index of -1 marks the record as custom; any
// other index is stored as preset number, unless the record is already custom.
void OutputResolutionFrame::setScreen(OutputScreenInfo *info, int presetIndex)
{
    if (!info || !model)
        return;
    if (presetIndex == -1)
        info->setIsCustomSet(true);
    if (!info->IsCustomSet())
        info->setPresetNo(presetIndex);
    // The output size becomes the upper limit of the area controls, so that a screen's area cannot
    // be larger than the output itself.
    defalut_width->setSpinBoxMinValue(minWidthValue);
    defalut_width->setSpinBoxMaxValue(info->WValue());
    defalut_width->setSliderMinValue(minWidthValue);
    defalut_width->setSliderMaxValue(info->WValue());
    default_height->setSpinBoxMinValue(minHeightValue);
    default_height->setSpinBoxMaxValue(info->HValue());
    default_height->setSliderMinValue(minHeightValue);
    default_height->setSliderMaxValue(info->HValue());
    // Taken as copies before the controls are set, because their slots call into the model.
    const int w = info->WValue();
    const int h = info->HValue();
    defalut_width->setSpinBoxValue(w);
    default_height->setSpinBoxValue(h);
    // Each screen gets the full output size, which replaces an area set for it earlier.
    for (ScreenInfo *screen : qAsConst(model->screenInfoList)) {
        screen->width = w;
        screen->height = h;
    }
    // Comes last, so the preview is drawn from the new sizes.
    model->RefreshUICanvans(comboBox_outPort->currentIndex());
}

void OutputResolutionFrame::slot_OutputCustomCanvasWH(int width, int height)
{
    // A zero-sized mosaic cannot be scaled.
    if (width <= 0 || height <= 0)
        return;
    // The smaller of the two ratios keeps the proportions and lets the whole mosaic fit. A mosaic
    // of 3840 by 1080 in an area of 381 by 180 has ratios of about 0.099 and 0.167; the first one
    // wins and the canvas becomes about 381 by 107.
    const double scale = std::min(double(m_canvas->areaWidth) / width, double(m_canvas->areaHeight) / height);
    m_canvas->setScale(scale);
    const int cw = int(width * scale);
    const int ch = int(height * scale);
    // Centres the scaled canvas in the frame, so the unused space is split between both sides.
    m_canvas->setGeometry((frame_screen->width() - cw) / 2, (frame_screen->height() - ch) / 2, cw, ch);
    m_canvas->update();
}

void OutputResolutionFrame::reTranslateUI()
{
    // A language change can arrive before Init(), when there are no widgets yet.
    if (!label_outputModel)
        return;
    label_outputModel->setText(tr("output Model"));
    radioButton_preset->setText(tr("Default"));
    radioButton_customize->setText(tr("Self Defined"));
    radioButton_TimingSettings->setText(tr("TimingSettings"));
    label_resolution->setText(tr("Resolution"));
    label_refresh->setText(tr("Refresh"));
    cudtom_width->setLabelName(tr("Width"));
    custom_height->setLabelName(tr("Height"));
    label_screenSetting->setText(tr("Screen Setting"));
    label_mode->setText(tr("Mode"));
    label_screen->setText(tr("Screen"));
    defalut_width->setLabelName(tr("Width"));
    default_height->setLabelName(tr("Height"));
    checkBox_advanced->setText(tr("高级"));
    radioButton_double_modle->setText(tr("DualLink"));
    radioButton_single_modle->setText(tr("SignalLink"));
    label_hz->setText(QStringLiteral("Hz"));
    label_edidExport->setText(tr("EDID Export"));
    pushButton_export->setText(tr("Export"));
    // QT_TR_NOOP marks the texts for the translation tools without translating them; tr() in the
    // loop looks them up in the current language. The order is that of the timing labels.
    const char *const timingTexts[8] = {QT_TR_NOOP("HTotal"), QT_TR_NOOP("HFrontPorch"), QT_TR_NOOP("HWidth"),
                                        QT_TR_NOOP("HSync"),  QT_TR_NOOP("VTotal"),      QT_TR_NOOP("VFrontPorch"),
                                        QT_TR_NOOP("VHeigh"), QT_TR_NOOP("VSync")};
    for (int i = 0; i < 8; ++i)
        timingLabels[size_t(i)]->setText(tr(timingTexts[i]));
    pushButton_reset->setText(tr("Reset"));
    label_tip->setText(tr("Tip:Please Close the synchronization source and set the output frame rate"));
    // The entries are added on the first call. Later calls change the texts alone, so the
    // selection stays and no index change is sent to the model.
    if (comboBox_model->count() == 0) {
        comboBox_model->addItem(tr("Monitor"));
        comboBox_model->addItem(tr("Video Output"));
    } else {
        comboBox_model->setItemText(0, tr("Monitor"));
        comboBox_model->setItemText(1, tr("Video Output"));
    }
}

void OutputResolutionFrame::clearAllData()
{
    comboBox_outPort->clear();
    comboBox_resolution->clear();
    // Has to follow the clearing of the resolutions: that reports index -1, and the resolution
    // slot may then fill this list again with the rates of the default resolution.
    comboBox_presentHz->clear();
    // The model frees the screens it made: the canvas must not keep pointing at them.
    if (m_canvas)
        m_canvas->setScreenInfoList({});
    if (model)
        model->clearAllData();
}

void OutputResolutionFrame::RefreshUICanvans()
{
    if (model)
        model->RefreshUICanvans(comboBox_outPort->currentIndex());
}

void OutputResolutionFrame::slot_setCloumn(int cloumn)
{
    if (model)
        m_canvas->setColumn(cloumn);
}

void OutputResolutionFrame::slot_setRow(int r)
{
    if (model)
        m_canvas->setRow(r);
}

void OutputResolutionFrame::slot_setCloumnCanvas(int cloumn)
{
    m_canvas->setColumn(cloumn);
}

void OutputResolutionFrame::slot_setRowCanvas(int r)
{
    m_canvas->setRow(r);
}

void OutputResolutionFrame::slot_setCurMaxResolutionCanvas(QSize size)
{
    m_canvas->setCurMaxResolution(size);
}

void OutputResolutionFrame::slot_setScreenInfoListCanvas()
{
    if (model)
        m_canvas->setScreenInfoList(model->tempScreenInfoList);
}

void OutputResolutionFrame::on_comboBox_model_currentIndexChanged(int index)
{
    // The row is the mode, so the order in which reTranslateUI() adds the two entries must be
    // kept.
    if (model)
        model->setMode(OutputMode(index != 0 ? 1 : 0));
}

void OutputResolutionFrame::on_checkBox_advanced_clicked()
{
    const bool on = checkBox_advanced->isChecked();
    label_screen->setVisible(on);
    comboBox_outPort->setVisible(on);
}

// Shows the mode of the model's selected record. The handlers are called by hand because
// setChecked() does not emit clicked.
void OutputResolutionFrame::slot_setSelectScreenRelustion()
{
    if (!model)
        return;
    if (model->getSelectScreenRelustion().IsCustomSet()) {
        radioButton_preset->setChecked(false);
        radioButton_customize->setChecked(true);
        on_radioButton_customize_clicked();
    } else {
        radioButton_customize->setChecked(false);
        radioButton_preset->setChecked(true);
        on_radioButton_preset_clicked();
    }
}

// ---- Value rules ---------------------------------------------------------------------

void OutputResolutionFrame::updateLimitValue()
{
    // Without a device the earlier limits stay. The call changes no widget; controls pick up the
    // limits when they are built or when a range is set from them.
    StateModel::DeviceBaseInfo dev;
    if (!device(dev))
        return;
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    maxWidthValue = book->maxWidthValueResolution(dev);
    minWidthValue = book->minWidthValueResolution(dev);
    maxHeightValue = book->maxHeigthValueResolution(dev);
    minHeightValue = book->minHeigthValueResolution(dev);
}

void OutputResolutionFrame::setCustomWidthHeightStep(int widthStep, int heightStep)
{
    // A step of at least 1 is needed, because the value rules divide by it. A description with
    // step 0 therefore allows every size.
    customWidthStep = std::max(1, widthStep);
    customHeightStep = std::max(1, heightStep);
    cudtom_width->setStepValue(customWidthStep);
    custom_height->setStepValue(customHeightStep);
}

// The custom rate in hertz. For size limits an empty entry counts as 60, so that no limit divides
// by zero; the rate slot passes false, because it has to tell an empty entry from a real 60.
double OutputResolutionFrame::customRate(bool forSizes) const
{
    const double r = double(OrinCurrencyCommonForLumeo::QStringToFloat(comboBox_customHz->currentText(), 2));
    return forSizes && r <= 0 ? 60.0 : r;
}

// Follows the link stored in the model. The size rules take a result of 0 or less as "not known"
// and then skip the bandwidth limits.
int OutputResolutionFrame::bandwidth() const
{
    const InputSourceXMLInfo info = model->getOutPutXMLInfo();
    return model->getOutputModelLink() == 1 ? info.DualMaxBandwidth : info.MaxBandwidth;
}

// One calculation mode per (link, DLCVT, CVT): the CVT functions, the estimate on half
// the width, or the estimate on the width. Height, width and rate limits of a mode are
// inverses of one another, so a correction by one never triggers the other forever.
namespace {
enum class LimitMode { Cvt, HalfEstimate, Estimate };

// On dual link the DLCVT flag decides first: without it the plain estimate is used whatever the
// CVT flag says, and with it alone half the width is estimated. On single link the CVT flag alone
// decides.
LimitMode limitMode(int link, bool dlcvt, bool cvt)
{
    if (link == 1)
        return dlcvt ? (cvt ? LimitMode::Cvt : LimitMode::HalfEstimate) : LimitMode::Estimate;
    return cvt ? LimitMode::Cvt : LimitMode::Estimate;
}
} // namespace


// Solves bandwidth = (width + hb) * (height + vb) * rate for the height. With 165000000, width
// 1920, 60 Hz and blanking 160 and 62 this is 165000000 / (2080 * 60) - 62, cut to 1260. The
// result may be below the minimum or negative, so callers have to check it. They also make sure
// that a device and a model exist and that the rate is above 0.
int OutputResolutionFrame::largestHeight(int w, int bw, double rate, int hb, int vb) const
{
    StateModel::DeviceBaseInfo dev;
    device(dev);
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    const LimitMode m = limitMode(model->getOutputModelLink(), book->isSupportOutputDLCVT12(dev),
                                  book->isSupportOutputCVT12(dev));
    // The CVT functions take the rate in hundredths: 60 Hz goes in as 6000.
    if (m == LimitMode::Cvt)
        return TimingConstraint::_CVT_GetHeightMaxValue(bw, w, int(rate * 100));
    const int width = m == LimitMode::HalfEstimate ? w / 2 : w;
    return int(float(bw) / (float(width + hb) * float(rate)) - float(vb));
}

// The same equation solved for the width. With 165000000, height 1080, 60 Hz and blanking 160 and
// 62 it gives 165000000 / (60 * 1142) - 160, cut to 2248. In the half estimate this is the limit
// for half the width, so it is doubled to 4496.
int OutputResolutionFrame::largestWidth(int h, int bw, double rate, int hb, int vb) const
{
    StateModel::DeviceBaseInfo dev;
    device(dev);
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    const LimitMode m = limitMode(model->getOutputModelLink(), book->isSupportOutputDLCVT12(dev),
                                  book->isSupportOutputCVT12(dev));
    if (m == LimitMode::Cvt)
        return TimingConstraint::_CVT_GetWidthMaxValue(bw, h, int(rate * 100));
    const int width = int(float(bw) / (float(rate) * float(h + vb)) - float(hb));
    return m == LimitMode::HalfEstimate ? 2 * width : width;
}

// The same equation solved for the rate, in hundredths of a hertz. The integer divisions cut to
// whole hertz before the scaling: 165000000 / 1142 = 144483, divided by 2080 gives 69, so the
// result is 6900. The order of the divisions also keeps the intermediate values within an int.
int OutputResolutionFrame::largestRate(int w, int h, int bw, int hb, int vb) const
{
    StateModel::DeviceBaseInfo dev;
    device(dev);
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    const LimitMode m = limitMode(model->getOutputModelLink(), book->isSupportOutputDLCVT12(dev),
                                  book->isSupportOutputCVT12(dev));
    if (m == LimitMode::Cvt)
        return TimingConstraint::_CVT_GetFrameRateMaxValue(bw, w, h);
    const int width = m == LimitMode::HalfEstimate ? w / 2 : w;
    return (bw / (h + vb)) / (width + hb) * 100;
}

// Largest allowed product of width and height for the current link. 0 means there is no limit,
// either because the device has none or because its description is not available.
int OutputResolutionFrame::totalPointLimit() const
{
    StateModel::DeviceBaseInfo dev;
    device(dev);
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    if (!book->isSupportOutputTotalPointLimit(dev))
        return 0;
    DeviceCapability *cap = book->getDeviceXmlConfigInfo(dev);
    OutResolutionParam *param = cap ? cap->getOutResolutionParam() : nullptr;
    if (!param)
        return 0;
    return model->getOutputModelLink() == 1 ? param->getTotalPointsDL() : param->getTotalPointsSL();
}

// Sets a control only if that would change it. It works out where v lands after rounding to the
// step and clamping to the range, and compares this with the current value. With step 8, range 600
// to 1200 and the control at 1200, a v of 1260 becomes 1256 and then 1200, so nothing is set. This
// keeps the width and height rules from calling each other again over a value that cannot be
// reached.
void OutputResolutionFrame::setSpinIfDiffers(SliderWithSpinWidget *w, int v)
{
    const int step = std::max(1, w->stepValue());
    int target = v - v % step;
    target = std::max(w->getSpinBoxMinValue(), std::min(w->getSpinBoxMaxValue(), target));
    if (target != w->getSpinBoxValue())
        w->setSpinBoxValue(v);
}

// Recomputes the ranges of the custom size for the current rate and link. It has to run again
// whenever one of them changes.
void OutputResolutionFrame::adjustCustomWidthHeightRange()
{
    StateModel::DeviceBaseInfo dev;
    if (!model || !device(dev))
        return;
    const InputSourceXMLInfo info = model->getOutPutXMLInfo();
    const double rate = customRate(true);
    int hb = kHBlank;
    int vb = kVBlank;
    model->ModifyHBankVBank(info.minWidthResolution, info.minHeightResolution, hb, vb);
    const bool dual = model->getOutputModelLink() == 1;
    const int bw = bandwidth();
    // The largest height is possible at the smallest width, and the other way round, so each
    // maximum is computed against the minimum of the other side. Pairs that are too large together
    // are left to the width and height rules.
    const int w0 = dual ? info.DLminWidthResolution : info.minWidthResolution;
    const int h0 = dual ? info.DLminHeightResolution : info.minHeightResolution;
    // This setting is not tied to an object, so each rule sets it again for its own device before
    // it uses the limit functions.
    TimingConstraint::setTimes(StateModel::DeviceBookModel::getInstance()->isSupportDecimalFrame(dev) ? 4 : 2);
    // The description limits follow the radio buttons, while bandwidth() follows the link in the
    // model. linkSwitch() sets both before it calls this method, so that they agree.
    const bool single = radioButton_single_modle->isChecked();
    const int minH = single ? info.minHeightResolution : info.DLminHeightResolution;
    const int maxH0 = single ? info.maxHeightResolution : info.DLmaxHeightResolution;
    const int minW = single ? info.minWidthResolution : info.DLminWidthResolution;
    const int maxW0 = single ? info.maxWidthResolution : info.DLmaxWidthResolution;
    int maxH = maxH0;
    int maxW = maxW0;
    // No bandwidth known: the description's limits stand.
    if (bw > 0) {
        // Rounded down so that the end of the range can be reached in steps: a limit of 1260 with
        // step 8 becomes 1256.
        maxH = std::min(maxH0, roundToStep(largestHeight(w0, bw, rate, hb, vb), customHeightStep));
        maxW = std::min(maxW0, roundToStep(largestWidth(h0, bw, rate, hb, vb), customWidthStep));
    }
    // A bandwidth limit below the minimum is lifted to it, so the bandwidth cannot turn a range
    // upside down.
    maxH = std::max(maxH, minH);
    maxW = std::max(maxW, minW);
    custom_height->setSliderRange(minH, maxH);
    custom_height->setSpinBoxRange(minH, maxH);
    cudtom_width->setSliderRange(minW, maxW);
    cudtom_width->setSpinBoxRange(minW, maxW);
}

// Keeps a custom width within step, bandwidth and total points. The side just edited is kept where
// possible and the height gives way; the height rule does the reverse.
void OutputResolutionFrame::on_cudtom_width_valueChanged(int w)
{
    StateModel::DeviceBaseInfo dev;
    if (!device(dev))
        return;
    DepthGuard guard(m_ruleDepth);
    if (guard.tooDeep())
        return;
    // A width of 1927 with step 8 is set to 1920. Setting the control is what runs this rule again
    // with the rounded width, so this call stops here.
    if (w % customWidthStep != 0) {
        setSpinIfDiffers(cudtom_width, roundToStep(w, customWidthStep));
        return;
    }
    if (!model)
        return;
    const InputSourceXMLInfo info = model->getOutPutXMLInfo();
    const int bw = bandwidth();
    const double rate = customRate(true);
    int hb = kHBlank;
    int vb = kVBlank;
    // The blanking depends on the size being tested, so it is worked out before the limits.
    model->ModifyHBankVBank(w, custom_height->getSpinBoxValue(), hb, vb);
    TimingConstraint::setTimes(StateModel::DeviceBookModel::getInstance()->isSupportDecimalFrame(dev) ? 4 : 2);
    if (bw > 0) {
        const int h = roundToStep(largestHeight(w, bw, rate, hb, vb), customHeightStep);
        // Even the minimum height does not fit at this width, so the width has to give way. With
        // 165000000, 60 Hz and blanking 160 and 62, a width of 4096 leaves 584 lines; for a
        // minimum of 600 the width goes back to 3994, or 3992 with step 8.
        if (h < info.minHeightResolution) {
            const int fit = largestWidth(info.minHeightResolution, bw, rate, hb, vb);
            setSpinIfDiffers(cudtom_width, roundToStep(fit, customWidthStep));
            return;
        }
        // The height is lowered if it is too large for the new width, and is not raised when there
        // is room.
        if (h < custom_height->getSpinBoxValue()) {
            setSpinIfDiffers(custom_height, h);
            qDebug() << "OutputResolutionFrame::on_cudtom_width_valueChanged value2 height = " << h;
        }
    }
    const int limit = totalPointLimit();
    // Read back from the control, since the corrections above may have run this rule again and
    // changed the width.
    const int width = cudtom_width->getSpinBoxValue();
    // The product is formed in 64 bits, so large sizes cannot overflow the comparison. With a
    // limit of 2304000 and a width of 2560 the height is cut to 900.
    if (limit > 0 && width != 0 && qint64(width) * custom_height->getSpinBoxValue() > limit)
        setSpinIfDiffers(custom_height, limit / width);
    // Comes after the corrections, so the record gets a pair that has been through the limits.
    updateCustomRecord();
}

// The mirror of the width rule: the edited height is kept where possible and the width gives way.
void OutputResolutionFrame::on_custom_height_valueChanged(int h)
{
    StateModel::DeviceBaseInfo dev;
    if (!device(dev))
        return;
    DepthGuard guard(m_ruleDepth);
    if (guard.tooDeep())
        return;
    if (h % customHeightStep != 0) {
        setSpinIfDiffers(custom_height, roundToStep(h, customHeightStep));
        return;
    }
    if (!model)
        return;
    const InputSourceXMLInfo info = model->getOutPutXMLInfo();
    const int bw = bandwidth();
    const double rate = customRate(true);
    int hb = kHBlank;
    int vb = kVBlank;
    model->ModifyHBankVBank(cudtom_width->getSpinBoxValue(), h, hb, vb);
    TimingConstraint::setTimes(StateModel::DeviceBookModel::getInstance()->isSupportDecimalFrame(dev) ? 4 : 2);
    if (bw > 0) {
        const int w = roundToStep(largestWidth(h, bw, rate, hb, vb), customWidthStep);
        const int w0 = model->getOutputModelLink() == 1 ? info.DLminWidthResolution : info.minWidthResolution;
        // The height leaves less than the smallest width of this link, so the height itself is
        // reduced to what fits at that width. Setting it runs this rule again.
        if (w < w0) {
            const int fit = largestHeight(w0, bw, rate, hb, vb);
            setSpinIfDiffers(custom_height, roundToStep(fit, customHeightStep));
            return;
        }
        // Makes the width even and not negative: 1367 becomes 1366. The double remainder is needed
        // because % keeps the sign in C++; -3 becomes -4 and is then lifted to 0.
        const int even = std::max(0, w - (w % 2 + 2) % 2);
        if (cudtom_width->getSpinBoxValue() > even)
            setSpinIfDiffers(cudtom_width, even);
    }
    const int limit = totalPointLimit();
    const int height = custom_height->getSpinBoxValue();
    // The same total point limit as in the width rule, with the width as the side that is cut.
    if (limit > 0 && height != 0 && qint64(height) * cudtom_width->getSpinBoxValue() > limit)
        setSpinIfDiffers(cudtom_width, limit / height);
    updateCustomRecord();
}

// Writes the two size controls and the custom rate into the custom record and makes it the current
// output size. Callers have already tested the model.
void OutputResolutionFrame::updateCustomRecord()
{
    OutputScreenInfo &record = model->customScreenRelustion;
    record.setIsCustomSet(true);
    const float r = OrinCurrencyCommonForLumeo::QStringToFloat(comboBox_customHz->currentText(), 2);
    bool standard = false;
    const EquipFreType type = OrinCurrencyCommonForLumeo::GetInputFrequencyEnum(int(r), &standard);
    const int rate = hundredths(comboBox_customHz->currentText());
    // An empty or unknown rate leaves the record's last rate and type in place, while the size
    // below is stored in any case.
    if (standard && rate > 0) {
        record.setFrequencyValue(rate);
        record.setCustomType(type);
    }
    record.setHValue(custom_height->getSpinBoxValue());
    record.setWValue(cudtom_width->getSpinBoxValue());
    record.setPresetNo(-1);
    // The -1 tells setScreen() that this is a custom size and not a preset row.
    setScreen(&record, -1);
}

// Goes back to the last accepted rate, or to the first entry if there is none or the list has
// become shorter. Setting the index runs the rate slot again; if that rate is refused too, the
// next revert finds the index unchanged, no signal follows and the chain ends.
void OutputResolutionFrame::revertCustomRate()
{
    if (customHzIndex != -1 && customHzIndex < comboBox_customHz->count()) {
        comboBox_customHz->setCurrentIndex(customHzIndex);
    } else if (comboBox_customHz->count() > 0) {
        // Stored before the index is set, because the slot that this triggers may itself read it.
        customHzIndex = 0;
        comboBox_customHz->setCurrentIndex(0);
    }
}

// Checks a chosen custom rate against the current size. It is either accepted and remembered, or
// the list goes back to the last accepted entry.
void OutputResolutionFrame::slot_OnComboBoxCustomHzValueChanged(int i)
{
    StateModel::DeviceBaseInfo dev;
    if (i < 0 || !model || !device(dev))
        return;
    DepthGuard guard(m_ruleDepth);
    if (guard.tooDeep())
        return;
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    const double r = customRate(false);
    int hb = kHBlank;
    int vb = kVBlank;
    const int w = cudtom_width->getSpinBoxValue();
    const int h = custom_height->getSpinBoxValue();
    model->ModifyHBankVBank(w, h, hb, vb);
    const int bw = bandwidth();
    TimingConstraint::setTimes(book->isSupportDecimalFrame(dev) ? 4 : 2);
    // An empty entry is checked as if it were 60 Hz, which is 6000 in hundredths.
    const int wanted = r > 0 ? hundredths(comboBox_customHz->currentText()) : 6000;
    bool refused = wanted > largestRate(w, h, bw, hb, vb);
    if (!refused
        && (book->isDeviceW2370(dev) || book->isDeviceZW38(dev) || book->isDeviceKovraKi(dev)
            || book->isDeviceWF32L(dev) || book->isDeviceW3570(dev) || book->isDeviceW2370m(dev))) {
        StateModel::DeviceControlData *data =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(dev);
        if (!data) {
            // Without the 3D state the rate cannot be checked: keep the last accepted one.
            revertCustomRate();
            return;
        }
        const StateModel::t3DInfo threeD = data->get3DInfo();
        // On these models more than 60 Hz is refused while 3D is on, unless the 3D source type is
        // 2.
        refused = threeD.get3DSwitch() && wanted > 6000 && int(threeD.getSourceType()) != 2;
    }
    if (refused) {
        // The message comes before the revert, so the operator still sees the refused rate behind
        // it.
        CustomMegBox::informationMessageBox(parentWidget, tr("Tip"), tr("Excess bandwidth!"), tr("Ok"));
        revertCustomRate();
        return;
    }
    // An empty item is no rate; it is never stored.
    if (wanted > 0 && r > 0)
        model->customScreenRelustion.setFrequencyValue(wanted);
    // From here on this entry is the one that a later refusal returns to.
    customHzIndex = i;
    // A higher rate leaves room for fewer pixels: at width 1920, a bandwidth of 165000000 and
    // blanking 160 and 62, the 1260 lines possible at 60 Hz fall to 599 at 120 Hz.
    adjustCustomWidthHeightRange();
}

// Applies a preset row: it rebuilds the rates for this resolution, picks one and writes size and
// rate into the preset entry, the selected record and the screens.
void OutputResolutionFrame::on_comboBox_resolution_currentIndexChanged(int index)
{
    if (!model || model->presetScreenInfoList.isEmpty())
        return;
    DepthGuard guard(m_ruleDepth);
    if (guard.tooDeep())
        return;
    // The rows of the list and the preset entries belong together by index. An index outside the
    // entries, such as -1 from an emptied list, is taken as the first entry.
    const int e = index >= 0 && index < model->presetScreenInfoList.size() ? index : 0;
    const QStringList def = model->getOutPutXMLInfo().DefaultPresetResolution.split(QLatin1Char('@'));
    const QString defaultResolution = def.size() == 2 ? def.at(0) : QString();
    const QString defaultRate = def.size() == 2 ? def.at(1) : QString();
    comboBox_presentHz->clear();
    const OutputResolutionModel::ResolutionTable table = model->getResolutionHz();
    qDebug() << "mapResolutionRate.keys():";
    for (const auto &entry : table)
        qDebug() << "key " << entry.first;
    qDebug() << "mapResolutionRate.values():";
    for (const auto &entry : table)
        qDebug() << "value " << entry.second;
    QStringList candidates;
    // The table is keyed by UTF-8 bytes, so the text of the row is converted before the search.
    const auto found = table.find(comboBox_resolution->currentText().toUtf8());
    if (found != table.end()) {
        for (const QString &rate : found->second)
            if (!rate.isEmpty())
                comboBox_presentHz->addItem(rate);
        candidates = found->second;
    } else {
        // The row is not in the table, so the rates of the default resolution are offered.
        // candidates stays empty on this path, so the device's current rate is not picked below
        // and the default rate is used. Selecting the default row runs this slot again, which the
        // depth guard bounds.
        const auto fallback = table.find(defaultResolution.toUtf8());
        if (fallback != table.end()) {
            for (const QString &rate : fallback->second)
                if (!rate.isEmpty())
                    comboBox_presentHz->addItem(rate);
            const int at = comboBox_resolution->findText(defaultResolution);
            if (at >= 0)
                comboBox_resolution->setCurrentIndex(at);
        }
    }
    // The rate stored for the output, in hundredths. It is kept if the new resolution offers it
    // too.
    const int f = model->outputMosaicInfo.getOutputResolution().getFramerate();
    int pick = -1;
    for (int k = 0; k < comboBox_presentHz->count(); ++k)
        if (hundredths(comboBox_presentHz->itemText(k)) == f && candidates.contains(comboBox_presentHz->itemText(k))) {
            pick = k;
            break;
        }
    if (pick >= 0) {
        comboBox_presentHz->setCurrentIndex(pick);
    } else {
        // The first rate is selected before the default one is searched for, so there is a
        // selection even if the default is not in the list.
        if (comboBox_presentHz->count() > 0)
            comboBox_presentHz->setCurrentIndex(0);
        const int at = comboBox_presentHz->findText(defaultRate);
        if (at >= 0)
            comboBox_presentHz->setCurrentIndex(at);
    }
    const int rate = hundredths(comboBox_presentHz->currentText());
    // A rate that cannot be read gives 0 or less and does not replace the stored one.
    if (rate > 0)
        model->selectScreenRelustion.setFrequencyValue(rate);
    const QStringList parts = comboBox_resolution->currentText().split(QLatin1Char('*'));
    // An empty list gives a single part. Stopping here keeps a size of 0 by 0 out of the records
    // and the preview.
    if (parts.size() < 2) {
        qDebug() << "on_comboBox_resolution_currentIndexChanged msgList is not 2";
        return;
    }
    const int W = parts.at(0).toInt();
    const int H = parts.at(1).toInt();
    OutputScreenInfo *entry = model->presetScreenInfoList.at(e);
    if (rate > 0)
        entry->setFrequencyValue(rate);
    entry->setWValue(W);
    entry->setHValue(H);
    // The row is the preset number; the rate type comes from the chosen rate.
    entry->setPresetNo(e);
    bool standard = false;
    // The rate is cut to whole hertz for this lookup, while the exact rate is kept in the
    // frequency value.
    const EquipFreType type = OrinCurrencyCommonForLumeo::GetInputFrequencyEnum(
        int(OrinCurrencyCommonForLumeo::QStringToFloat(comboBox_presentHz->currentText(), 2)), &standard);
    entry->setCustomType(type);
    entry->setPresetFramerateNo(OrinCurrencyCommonForLumeo::getPresetValue(type));
    // Copied field by field into the record used for presets. It is marked as not custom and takes
    // its link type from the radio button.
    OutputScreenInfo &select = model->selectScreenRelustion;
    select.setHValue(entry->HValue());
    select.setWValue(entry->WValue());
    select.setCustomType(entry->CustomType());
    select.setPresetNo(entry->getPresetNo());
    select.setPresetFramerateNo(entry->getPresetFramerateNo());
    select.setFrequencyValue(entry->FrequencyValue());
    select.setIsCustomSet(false);
    select.setIsSignalLink(radioButton_single_modle->isChecked());
    // The custom controls follow the preset, so a later change to custom mode starts from this
    // size.
    cudtom_width->setSpinBoxValue(W);
    custom_height->setSpinBoxValue(H);
    // Has to come after the two controls: their rules may end in setScreen() with the custom
    // record, and this call puts the preset back as the current size.
    setScreen(entry, e);
}

// Stores a changed preset rate in the selected record and leaves its size alone. The text is read
// instead of the index, since the rows differ from one resolution to the next.
void OutputResolutionFrame::slot_OnComboBoxPresentHzValueChanged(int)
{
    if (!model)
        return;
    const int rate = hundredths(comboBox_presentHz->currentText());
    // An emptied list also reports a change. Its text is no rate, so refilling the list does not
    // wipe the stored one.
    if (rate <= 0)
        return;
    model->selectScreenRelustion.setFrequencyValue(rate);
    bool standard = false;
    const EquipFreType type = OrinCurrencyCommonForLumeo::GetInputFrequencyEnum(
        int(OrinCurrencyCommonForLumeo::QStringToFloat(comboBox_presentHz->currentText(), 2)), &standard);
    model->selectScreenRelustion.setCustomType(type);
    model->selectScreenRelustion.setPresetFramerateNo(OrinCurrencyCommonForLumeo::getPresetValue(type));
}

void OutputResolutionFrame::on_radioButton_preset_clicked()
{
    if (radioButton_preset->isChecked()) {
        comboBox_customHz->hide();
        label_resolution->show();
        comboBox_resolution->show();
        label_refresh->show();
        comboBox_presentHz->show();
        cudtom_width->hide();
        custom_height->hide();
        label_hz->show();
        line_screenSet->show();
        frame_timing->hide();
        pushButton_reset->hide();
        // Applies the shown preset again, because the screens may still have the size from the
        // custom mode.
        on_comboBox_resolution_currentIndexChanged(comboBox_resolution->currentIndex());
    }
    // Comes after the show calls above and hides again what the device does not support.
    InitScreenValidAreaIsVisible();
}

void OutputResolutionFrame::on_radioButton_customize_clicked()
{
    if (!model)
        return;
    if (radioButton_customize->isChecked()) {
        comboBox_customHz->show();
        comboBox_presentHz->hide();
        label_resolution->hide();
        comboBox_resolution->hide();
        label_refresh->show();
        cudtom_width->show();
        custom_height->show();
        label_hz->show();
        line_screenSet->show();
        frame_timing->hide();
        pushButton_reset->hide();
        // Brings back the last custom size as the current one; the preset's size was in use until
        // now.
        setScreen(&model->customScreenRelustion, -1);
    }
    InitScreenValidAreaIsVisible();
}

// Shows the raw timing boxes in place of resolution, size, rate and preview. The capability method
// is not called here, as its layout step would show rate widgets again.
void OutputResolutionFrame::on_radioButton_TimingSettings()
{
    if (!radioButton_TimingSettings->isChecked())
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{comboBox_customHz, comboBox_presentHz, label_resolution,
                                                      comboBox_resolution, label_refresh, cudtom_width, custom_height,
                                                      label_hz, line_screenSet, label_screenSetting, frame_screen})
        w->hide();
    frame_timing->show();
    pushButton_reset->show();
}

void OutputResolutionFrame::slot_setDefaultSettingMode(int type)
{
    // Types other than 0 and 1 leave the mode as it is.
    if (type == 1) {
        radioButton_customize->setChecked(true);
        on_radioButton_customize_clicked();
    } else if (type == 0) {
        radioButton_preset->setChecked(true);
        on_radioButton_preset_clicked();
    }
}

void OutputResolutionFrame::slot_setMode(OutputMode mode)
{
    // The mode is used as a row number, so it is tested against the number of entries first.
    if (comboBox_model && mode >= 0 && mode < comboBox_model->count())
        comboBox_model->setCurrentIndex(mode);
}

// Shows a stored size and rate, with the rate in hundredths of a hertz. If the size is not among
// the presets, the preset list falls back to the default of the current link, while the custom
// controls still take the given size.
void OutputResolutionFrame::slot_setDefaultResolution(int iWidth, int iHeight, int iFRate)
{
    qDebug() << "OutputResolutionFrame::slot_setDefaultResolution iFRate = " << iFRate;
    bool selected = false;
    for (int k = 0; k < comboBox_resolution->count(); ++k) {
        const QStringList parts = comboBox_resolution->itemText(k).split(QLatin1Char('*'));
        // Compares the parsed numbers and not the text, so differences in writing do not matter.
        // Selecting the row runs the resolution slot, which fills the rate list searched below.
        if (parts.size() == 2 && parts.at(0).toInt() == iWidth && parts.at(1).toInt() == iHeight) {
            comboBox_resolution->setCurrentIndex(k);
            selected = true;
            break;
        }
    }
    if (!selected && model) {
        comboBox_presentHz->clear();
        const InputSourceXMLInfo info = model->getOutPutXMLInfo();
        const QStringList def = (radioButton_single_modle->isChecked() ? info.DefaultPresetResolution
                                                                        : info.DLDefaultPresetResolution)
                                    .split(QLatin1Char('@'));
        const QString defaultResolution = def.size() == 2 ? def.at(0) : QString();
        const QString defaultRate = def.size() == 2 ? def.at(1) : QString();
        const OutputResolutionModel::ResolutionTable table = model->getResolutionHz();
        const auto found = table.find(defaultResolution.toUtf8());
        if (found != table.end()) {
            for (const QString &rate : found->second)
                if (!rate.isEmpty())
                    comboBox_presentHz->addItem(rate);
            const int at = comboBox_resolution->findText(defaultResolution);
            if (at >= 0)
                comboBox_resolution->setCurrentIndex(at);
        }
        // The first rate serves as a fallback before the default rate is searched for.
        if (comboBox_presentHz->count() > 0)
            comboBox_presentHz->setCurrentIndex(0);
        for (int k = 0; k < comboBox_presentHz->count(); ++k)
            if (hundredths(comboBox_presentHz->itemText(k)) == hundredths(defaultRate)) {
                comboBox_presentHz->setCurrentIndex(k);
                break;
            }
    }
    // Runs in both cases and comes last, so the requested rate wins over the default wherever it
    // is listed.
    for (int k = 0; k < comboBox_presentHz->count(); ++k)
        if (hundredths(comboBox_presentHz->itemText(k)) == iFRate) {
            comboBox_presentHz->setCurrentIndex(k);
            break;
        }
    // With the rules on, the new width would be checked against the old height and might be
    // corrected. The pair is set as given, and the rules are connected again afterwards.
    connectSizeRules(false);
    cudtom_width->setSpinBoxValue(iWidth);
    custom_height->setSpinBoxValue(iHeight);
    connectSizeRules(true);
    // The rate follows the size, so the rate slot checks it against the new width and height. A
    // rate that is not listed leaves the selection alone.
    for (int k = 0; k < comboBox_customHz->count(); ++k)
        if (hundredths(comboBox_customHz->itemText(k)) == iFRate) {
            comboBox_customHz->setCurrentIndex(k);
            break;
        }
}

void OutputResolutionFrame::slot_setResolutionComboxItems()
{
    if (!model)
        return;
    // Disconnected during the refill; otherwise clearing the list and adding its first row would
    // each apply a preset and overwrite the records.
    disconnect(comboBox_resolution, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &OutputResolutionFrame::on_comboBox_resolution_currentIndexChanged);
    comboBox_resolution->clear();
    for (const auto &entry : model->getResolutionHz())
        comboBox_resolution->addItem(QString::fromUtf8(entry.first));
    // Called before the slot is connected again, so an index change that it causes does not run
    // the resolution slot.
    model->updateResolutionRateData(radioButton_customize->isChecked());
    connect(comboBox_resolution, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OutputResolutionFrame::on_comboBox_resolution_currentIndexChanged);
}

void OutputResolutionFrame::slot_setHzComboxItems()
{
    if (!model)
        return;
    // Adds to what is already in the list, so it has to be cleared beforehand if old rates must
    // go.
    for (const QString &item : model->getHzComboxItems())
        comboBox_presentHz->addItem(item);
}

// Takes the custom rates as one text separated by "|". Blank parts are dropped, so "60||50" gives
// two rows.
void OutputResolutionFrame::setSelfDifineHz(QString rates)
{
    // Filling must not count as a choice: the slot would check the first row against the bandwidth
    // and could open a message box.
    disconnect(comboBox_customHz, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &OutputResolutionFrame::slot_OnComboBoxCustomHzValueChanged);
    comboBox_customHz->clear();
    for (const QString &rate : rates.split(QLatin1Char('|')))
        if (!rate.trimmed().isEmpty())
            comboBox_customHz->addItem(rate);
    connect(comboBox_customHz, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OutputResolutionFrame::slot_OnComboBoxCustomHzValueChanged);
}

void OutputResolutionFrame::on_defalut_width_valueChanged(int)
{
    if (!model)
        return;
    const int i = comboBox_outPort->currentIndex();
    if (i >= 0 && i < model->screenInfoList.size()) {
        model->setScreenInfoWidth(i, defalut_width->getSpinBoxValue());
        // The first argument is false while the model is still setting up its screen list, so
        // changes from that phase can be told from the operator's.
        model->SelectedCahnged(!model->getIsInitScreenList(), i);
    }
}

void OutputResolutionFrame::on_default_height_valueChanged(int)
{
    if (!model)
        return;
    const int i = comboBox_outPort->currentIndex();
    if (i >= 0 && i < model->screenInfoList.size()) {
        model->setScreenInfoHeight(i, default_height->getSpinBoxValue());
        model->SelectedCahnged(!model->getIsInitScreenList(), i);
    }
}

// Sets the area of the selected screen and limits the controls to the size of the custom record.
void OutputResolutionFrame::slot_setDefaultErea(int iW, int iH)
{
    if (!model)
        return;
    const int i = comboBox_outPort->currentIndex();
    if (i >= 0 && i < model->screenInfoList.size()) {
        model->screenInfoList.at(i)->width = iW;
        model->screenInfoList.at(i)->height = iH;
    }
    defalut_width->setSpinBoxRange(minWidthValue, model->customScreenRelustion.WValue());
    defalut_width->setSliderRange(minWidthValue, model->customScreenRelustion.WValue());
    default_height->setSpinBoxRange(minHeightValue, model->customScreenRelustion.HValue());
    default_height->setSliderRange(minHeightValue, model->customScreenRelustion.HValue());
    // The ranges above come first, so the values are set against the new limits. An equal value is
    // not set again, which avoids another round through the model.
    if (default_height->getSpinBoxValue() != iH)
        default_height->setSpinBoxValue(iH);
    if (defalut_width->getSpinBoxValue() != iW)
        defalut_width->setSpinBoxValue(iW);
}

// ---- Timing ----------------------------------------------------------------------------

void OutputResolutionFrame::slot_valueChangeSoChangeRange(int v)
{
    qDebug() << "OutputResolutionFrame::slot_valueChangeSoChangeRange" << v;
    // Set while loadTimings() puts in eight values, when the set is not consistent yet.
    if (m_timingRuleSuspended)
        return;
    const QList<SpinBoxEx *> boxes = timingBoxes();
    // The edited box is found through sender(), so the slot works when a box's signal calls it; a
    // direct call finds no box and returns.
    const int at = boxes.indexOf(qobject_cast<SpinBoxEx *>(sender()));
    if (at < 0)
        return;
    DepthGuard guard(m_ruleDepth);
    if (guard.tooDeep())
        return;
    // Horizontal and vertical values are checked apart, each as a block of four with its own back
    // porch.
    const int base = at < 4 ? 0 : 4;
    const int backPorch = at < 4 ? kHBackPorch : kVBackPorch;
    SpinBoxEx *T = boxes.at(base);
    SpinBoxEx *F = boxes.at(base + 1);
    SpinBoxEx *A = boxes.at(base + 2);
    SpinBoxEx *S = boxes.at(base + 3);
    int t = T->value();
    int f = F->value();
    int a = A->value();
    int s = S->value();
    (at == base ? t : at == base + 1 ? f : at == base + 2 ? a : s) = v;
    // The total must hold the other three and the back porch. For 2200, 88, 1920 and 48 the
    // smallest total is 2072, and the active width may grow to 2200 - 88 - 48 - 16 = 2048.
    const int minT = f + a + s + backPorch;
    // Besides the total, each part must still have a limit that is not below its own minimum, or
    // its range would be empty.
    const bool ok = minT <= T->maximum() && t - a - s - backPorch >= F->minimum()
                    && t - f - s - backPorch >= A->minimum() && t - f - a - backPorch >= S->minimum();
    if (!ok) {
        // Goes back to the last accepted value of this box. This runs the slot again with a value
        // that was accepted before.
        boxes.at(at)->setValue(lastTiming[size_t(at)]);
        return;
    }
    lastTiming[size_t(at)] = v;
    // Each accepted edit moves the limits of its block, so the next step in any of the four boxes
    // is held back by the box itself.
    T->setMinimum(minT);
    F->setMaximum(t - a - s - backPorch);
    A->setMaximum(t - f - s - backPorch);
    S->setMaximum(t - f - a - backPorch);
}

// Computes the limits of both blocks from the values now in the boxes, with the same formulas as
// the edit slot.
void OutputResolutionFrame::deriveTimingRanges()
{
    const QList<SpinBoxEx *> boxes = timingBoxes();
    for (int base : {0, 4}) {
        const int backPorch = base == 0 ? kHBackPorch : kVBackPorch;
        const int t = boxes.at(base)->value();
        const int f = boxes.at(base + 1)->value();
        const int a = boxes.at(base + 2)->value();
        const int s = boxes.at(base + 3)->value();
        boxes.at(base)->setMinimum(std::max(kTimingMin[size_t(base)], f + a + s + backPorch));
        // A loaded set may not leave enough room. The fixed minimum then serves as the limit, so
        // the maximum does not fall below it.
        boxes.at(base + 1)->setMaximum(std::max(kTimingMin[size_t(base + 1)], t - a - s - backPorch));
        boxes.at(base + 2)->setMaximum(std::max(kTimingMin[size_t(base + 2)], t - f - s - backPorch));
        boxes.at(base + 3)->setMaximum(std::max(kTimingMin[size_t(base + 3)], t - f - a - backPorch));
    }
}

void OutputResolutionFrame::loadTimings(const std::array<int, 8> &values)
{
    // All eight values go in under the static ranges with the rule suspended; the
    // ranges are then derived once, so no half-loaded state clamps a value.
    m_timingRuleSuspended = true;
    const QList<SpinBoxEx *> boxes = timingBoxes();
    for (int i = 0; i < 8; ++i) {
        boxes.at(i)->setRange(kTimingMin[size_t(i)], kTimingMax);
        boxes.at(i)->setValue(values[size_t(i)]);
        // Remembers what the box took and not what was passed in: 9000 is kept as 8192.
        lastTiming[size_t(i)] = boxes.at(i)->value();
    }
    m_timingRuleSuspended = false;
    deriveTimingRanges();
}

void OutputResolutionFrame::slot_TimingDataReset(bool)
{
    // Changes the boxes alone; nothing is sent until sendingInfoData() runs.
    loadTimings(kTimingInitial);
}

void OutputResolutionFrame::setOutPutTimingSettingsOfone(StateModel::EveryTimingData t)
{
    // The values have to be in the order of the boxes, total, front porch, active and sync for
    // each direction, because loadTimings() assigns them by index.
    loadTimings({{t.getITimingHtotal(), t.getIHFrontPorch(), t.getITimingHActive(), t.getIHSync(), t.getIVTotal(),
                  t.getIVFrontPorch(), t.getIVActive(), t.getIVSync()}});
}

// Sends the settings of the current mode. It returns false when there is no model or no screen is
// selected.
bool OutputResolutionFrame::sendingInfoData()
{
    const int i = comboBox_outPort->currentIndex();
    if (i < 0 || !model)
        return false;
    // Brings the preview up to date before anything is sent, whichever mode is active.
    model->RefreshUICanvans(i);
    // Raw timings leave through a signal of this frame and not through the model, so true here
    // means emitted and says nothing about the receiver.
    if (radioButton_TimingSettings->isChecked()) {
        // The receiver takes the eight values into each device's own output records.
        StateModel::EveryTimingData t;
        t.setITimingHtotal(spinBox_HTotal->value());
        t.setIVTotal(spinBox_VTotal->value());
        t.setIHFrontPorch(spinBox_HFrontPorch->value());
        t.setIVFrontPorch(spinBox_VFrontPorch->value());
        t.setITimingHActive(spinBox_HWidth->value());
        t.setIVActive(spinBox_VHeigh->value());
        t.setIHSync(spinBox_HSync->value());
        t.setIVSync(spinBox_VSync->value());
        QList<StateModel::EveryTimingData> list;
        // The same timing goes into each record, and their number has to match the total set
        // below.
        for (int k = 0; k < kTimingRecords; ++k)
            list << t;
        StateModel::OutputTimingData data;
        data.setOutputTotalNumber(kTimingRecords);
        data.setTiningDataList(list);
        emit signal_sendTimingSettings(data);
        return true;
    }
    // With the timing mode handled above, an unchecked preset button means a custom size. The
    // result is whatever the model reports.
    return model->sendingInfoData(radioButton_preset->isChecked(), radioButton_single_modle->isChecked(), i,
                                  defalut_width->getSpinBoxValue(), default_height->getSpinBoxValue());
}

void OutputResolutionFrame::slot_OnApplyButtonClicked(bool)
{
    // The result is dropped here; a caller that needs it calls sendingInfoData() itself.
    sendingInfoData();
}

// An empty text hides the note, so no separate call is needed to clear it. Before Init() the call
// has no effect and the text is not kept.
void OutputResolutionFrame::setMembersNote(const QString &text)
{
    if (!m_membersNote)
        return;
    m_membersNote->setText(text);
    m_membersNote->setVisible(!text.isEmpty());
}
