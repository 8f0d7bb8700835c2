/*
 * Builds the input settings page and turns what is chosen there into changes of the selected
 * devices' control data. A signal's name leads to its table of resolutions and rates, ApplyData
 * gathers the chosen values into m_applyResource, and applyData merges them into each selected
 * device. The mosaic part runs through slot_SpliceModel, which lays out the units in m_outputList,
 * shows them on the canvas and takes the canvas's edits back through slot_setDVIInfoList, until
 * updateMosaic writes them as regions. Code often drives the layout by emitting a splice button's
 * clicked signal, so the button itself identifies the layout. The widgets must exist before
 * anything is connected, and the radio buttons must be set before a layout is made, since the
 * inputs of the cells depend on them.
 */
#include "inputsetzw38.h"

#include "internal/widgetsupport.h"

#include "comboboxex.h"
#include "ctooldesksetbutton.h"
#include "custommegbox.h"
#include "customcanvasframe.h"
#include "inputresolutionmodel.h"
#include "lineeditex.h"
#include "outputresolutionmodel.h"
#include "pushbuttonex.h"
#include "radiobuttonex.h"
#include "scrollbarex.h"
#include "sliderwithspinwidget.h"
#include "toolbuttoncombine.h"

#include <devicebookmodel.h>
#include <devicecapability.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <inputsourcecombine.h>
#include <inputsources.h>
#include <orincurrencycommonforlumeo.h>
#include <timingconstraint.h>

#include <QAbstractItemView>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "internal/inputsetzw38_p.h"

#include <algorithm>

using namespace InputSetZW38Internal;

// The order matters: InitUI creates the widgets that createConnect and the calls after it use. The
// single-link slot is called directly here, so sender() is null and its reset to 1920 by 1080 with
// a 2x2 layout is skipped; the 1x2 layout emitted afterwards is the one the page starts with.
InputSetZW38::InputSetZW38(QWidget *parent)
    : CLanguageTranslateFrame(parent)
    , m_parentWidget(parent)
{
    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);
    setAttribute(Qt::WA_ShowModal, true);
    setFocus(Qt::OtherFocusReason);
    InitUI();
    createConnect();
    on_radiobutton_single_clicked();
    showPreset(true);
    m_spliceModel = 1;
    emit button_Splice1x2->clicked(false);
    m_currentSpliceButton = button_Splice1x2;
}

InputSetZW38::~InputSetZW38()
{
    disAllConnect();
    // The canvas is a child widget and is destroyed after this body has run. It is given an empty
    // list first so that it does not keep pointers to cells that are deleted next.
    if (m_canvas)
        m_canvas->setScreenInfoList({});
    freeCells(m_screenInfoList);
}

// Deletes the cells and empties the caller's list, so a second call on the same list does nothing.
void InputSetZW38::freeCells(QList<ScreenInfo *> &cells)
{
    qDeleteAll(cells);
    cells.clear();
}

QLabel *InputSetZW38::caption()
{
    auto *label = new QLabel(this);
    label->setMinimumSize(90, 30);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setProperty("isLumeo", true);
    label->setProperty("isArial", true);
    return label;
}

// Both directions are set to expand, but the fixed height wins: the result is a line one pixel
// high across the available width.
QLabel *InputSetZW38::separator()
{
    auto *line = new QLabel(this);
    line->setProperty("isLumeo", true);
    line->setProperty("isMidCutLine", true);
    line->setAlignment(Qt::AlignVCenter);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    line->setFixedHeight(1);
    return line;
}

ComboBoxEx *InputSetZW38::combo(int width)
{
    auto *c = new ComboBoxEx(this, QString(), QString(), QString(), false, false);
    c->setFixedSize(width, 30);
    ScrollBarEx style(c->view()->verticalScrollBar(), false);
    style.setVerticalStyle();
    return c;
}

// Builds the page from top to bottom and is meant to run once. Several widgets are created with
// the page as parent; adding them to a layout inside frame_Resolution moves them under that frame,
// so hiding the frame hides them too.
void InputSetZW38::InitUI()
{
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 20, 0, 10);
    main->setSpacing(10);
    // Adds a horizontal row to a vertical layout, which then owns it. With the default spacing of
    // -1 nothing is set, and a nested Qt layout then uses the spacing of the layout around it, for
    // example 10 for a row in main.
    auto row = [](QVBoxLayout *into, int l, int t, int r, int b, int spacing = -1) {
        auto *h = new QHBoxLayout;
        h->setContentsMargins(l, t, r, b);
        if (spacing >= 0)
            h->setSpacing(spacing);
        into->addLayout(h);
        return h;
    };

    QHBoxLayout *r = row(main, 20, 0, 0, 0, 10);
    label_Signal = caption();
    comboBox_Signal = combo(320);
    r->addWidget(label_Signal);
    r->addWidget(comboBox_Signal);
    r->addStretch();
    label_SignalCutLine = separator();
    row(main, 20, 10, 20, 10)->addWidget(label_SignalCutLine);

    r = row(main, 50, 0, 0, 0, 10);
    label_InputModel = new QLabel(this);
    label_InputModel->setProperty("isLumeo", true);
    label_InputModel->setProperty("isArial", true);
    radiobutton_single = new RadioButtonEx(this);
    radiobutton_double = new RadioButtonEx(this);
    radiobutton_single->setFixedHeight(30);
    radiobutton_double->setFixedHeight(30);
    radiobutton_single->setChecked(true);
    r->addWidget(label_InputModel);
    r->addWidget(radiobutton_single);
    r->addWidget(radiobutton_double);
    r->addStretch();
    // The single/dual row starts hidden, yet its buttons still hold state: getDVIInfo,
    // switchSingelDulink and applyData read them whether or not they can be seen.
    label_InputModel->setVisible(false);
    radiobutton_single->setVisible(false);
    radiobutton_double->setVisible(false);

    frame_Resolution = new QFrame(this);
    auto *res = new QVBoxLayout(frame_Resolution);
    res->setContentsMargins(50, 0, 0, 0);
    res->setSpacing(10);
    label_ResolutionSet = new QLabel(frame_Resolution);
    label_ResolutionSet->setProperty("isLumeo", true);
    label_ResolutionSet->setProperty("isArial", true);
    r = row(res, 0, 0, 0, 0, 10);
    r->addWidget(label_ResolutionSet);
    r->addStretch();
    radioButton_preset = new RadioButtonEx(frame_Resolution);
    radioButton_custom = new RadioButtonEx(frame_Resolution);
    radioButton_preset->setChecked(true);
    r = row(res, 30, 0, 0, 0, 10);
    r->addWidget(radioButton_preset);
    r->addWidget(radioButton_custom);
    r->addStretch();
    label_Resolution = caption();
    comboBox_Resolution = combo(270);
    r = row(res, 20, 0, 0, 0, 10);
    r->addWidget(label_Resolution);
    r->addWidget(comboBox_Resolution);
    r->addStretch();
    label_PresetRate = caption();
    comboBox_PresetRate = combo(270);
    r = row(res, 20, 0, 0, 0, 10);
    r->addWidget(label_PresetRate);
    r->addWidget(comboBox_PresetRate);
    r->addStretch();
    m_customWidth = new SliderWithSpinWidget(frame_Resolution);
    m_customWidth->setLabelWidth(70);
    row(res, 30, 0, 50, 0, 10)->addWidget(m_customWidth);
    m_customHeight = new SliderWithSpinWidget(frame_Resolution);
    m_customHeight->setLabelWidth(70);
    row(res, 30, 0, 50, 0, 10)->addWidget(m_customHeight);
    label_CustomRate = caption();
    comboBox_CustomRate = combo(270);
    r = row(res, 20, 0, 0, 0, 10);
    r->addWidget(label_CustomRate);
    r->addWidget(comboBox_CustomRate);
    r->addStretch();
    main->addWidget(frame_Resolution);
    m_customWidth->setVisible(false);
    m_customHeight->setVisible(false);
    label_CustomRate->setVisible(false);
    comboBox_CustomRate->setVisible(false);

    label_ResolutionCutLine = separator();
    row(main, 20, 10, 20, 10)->addWidget(label_ResolutionCutLine);

    combine_button = new ToolButtonCombine(this, ToolButtonCombine::ImageInLeft, 10);
    combine_button->setProperty("isLumeo", true);
    combine_button->setProperty("isInputSetCombine", true);
    combine_button->setFixedHeight(20);
    combine_button->setMinimumWidth(60);
    combine_button->setMaximumWidth(160);
    const QColor white(255, 255, 255, 255);
    combine_button->setNormalTextColor(white);
    combine_button->setHoverTextColor(white);
    combine_button->setPressedTextColor(white);
    // The same image on_combine_button_clicked sets after folding the section, matching the scroll
    // area that is hidden further down.
    setCombineImages(QLatin1String(kTrianglePackUp));
    r = row(main, 50, 0, 0, 0);
    r->addWidget(combine_button);
    r->addStretch();

    // The splice section is laid out on frame_CombineSet and then moved into the scroll area.
    frame_CombineSet = new QFrame(this);
    frame_CombineSet->setVisible(false);
    auto *splice = new QVBoxLayout(frame_CombineSet);
    splice->setContentsMargins(50, 0, 0, 50);
    splice->setSpacing(10);
    frame_Canvas = new QFrame(frame_CombineSet);
    frame_Canvas->setFixedSize(335, 100);
    frame_Canvas->setProperty("isLumeo", true);
    frame_Canvas->setProperty("isScreenFrame", true);
    auto *canvasLayout = new QHBoxLayout(frame_Canvas);
    canvasLayout->setContentsMargins(0, 0, 0, 0);
    m_canvas = new CustomCanvasFrame(frame_Canvas);
    m_canvas->setOutputOrInput(CANVAS_INPUT);
    m_canvas->setIsMainUsed(false);
    m_canvas->setRow(1);
    m_canvas->setColumn(1);
    // The box scaleCanvas fits the mosaic into. setFixedSize has already resized the frame, so 335
    // and 100 are read here even though nothing has been shown yet.
    m_canvas->areaWidth = frame_Canvas->width();
    m_canvas->areaHeight = frame_Canvas->height();
    canvasLayout->addStretch();
    canvasLayout->addWidget(m_canvas);
    canvasLayout->addStretch();
    r = row(splice, 0, 0, 0, 0);
    r->addStretch();
    r->addWidget(frame_Canvas);
    r->addStretch();

    r = row(splice, 0, 10, 0, 0);
    label_CombineModel = new QLabel(frame_CombineSet);
    label_CombineModel->setProperty("isLumeo", true);
    label_CombineModel->setProperty("isArial", true);
    r->addWidget(label_CombineModel);
    // Holds the addresses of the member pointers because the buttons do not exist yet. The order
    // is that of the model numbers 0 to 7 in getSpliceModelButton. The tips are rows by columns,
    // and fromUtf8 expects the multiplication sign to be encoded as UTF-8 in the program.
    const struct
    {
        CToolDeskSetButton **button;
        const char *icon;
        const char *tip;
    } buttons[8] = {{&button_Splice1x1, "input_set_ico_1x1_normal", "1\u00d71"},
                    {&button_Splice1x2, "input_set_ico_1x2_normal", "1\u00d72"},
                    {&button_Splice2x1, "input_set_ico_2x1_normal", "2\u00d71"},
                    {&button_Splice1x3, "input_set_ico_1x3_normal", "1\u00d73"},
                    {&button_Splice3x1, "input_set_ico_3x1_normal", "3\u00d71"},
                    {&button_Splice1x4, "input_set_ico_1x4_normal", "1\u00d74"},
                    {&button_Splice4x1, "input_set_ico_4x1_normal", "4\u00d71"},
                    {&button_Splice2x2, "input_set_ico_2x2_normal", "2\u00d72"}};
    for (const auto &b : buttons) {
        *b.button = new CToolDeskSetButton(frame_CombineSet);
        (*b.button)->setFixedSize(30, 30);
        (*b.button)->setProperty("isLumeo", true);
        (*b.button)->setProperty("isToolSetSwitch", true);
        (*b.button)->setProperty(b.icon, true);
        (*b.button)->setToolTip(QString::fromUtf8(b.tip));
        r->addWidget(*b.button);
        // Connected here and not in createConnect, so the layouts work even while m_connected is
        // false.
        connect(*b.button, &QToolButton::clicked, this, &InputSetZW38::slot_SpliceModel);
    }
    button_Splice1x2->setChecked(true);
    r->addStretch();
    r = row(splice, 0, 0, 0, 0);
    label_UnitSize = new QLabel(frame_CombineSet);
    label_UnitSize->setProperty("isLumeo", true);
    label_UnitSize->setProperty("isArial", true);
    r->addWidget(label_UnitSize);
    r->addStretch();
    m_unitWidth = new SliderWithSpinWidget(frame_CombineSet);
    m_unitWidth->setLabelWidth(70);
    row(splice, 0, 0, 50, 0)->addWidget(m_unitWidth);
    m_unitHeight = new SliderWithSpinWidget(frame_CombineSet);
    m_unitHeight->setLabelWidth(70);
    row(splice, 0, 0, 50, 0)->addWidget(m_unitHeight);

    m_pScroller = new QScrollArea(this);
    m_pScroller->setObjectName(QStringLiteral("m_pScroller"));
    m_pScroller->setProperty("isLumeo", true);
    m_pScroller->setProperty("isUpgradeScrollArea", true);
    for (QScrollBar *bar : {m_pScroller->verticalScrollBar(), m_pScroller->horizontalScrollBar()}) {
        bar->setProperty("isLumeo", true);
        bar->setProperty("isLoadImg", true);
        bar->show();
    }
    m_pScroller->setContentsMargins(0, 0, 0, 20);
    m_pScroller->setWidgetResizable(true);
    auto *scrollFrame = new QFrame;
    scrollFrame->setObjectName(QStringLiteral("pScrollFrame"));
    auto *moved = new QVBoxLayout(scrollFrame);
    moved->setContentsMargins(0, 0, 0, 0);
    // setParent hides a widget in Qt, and the frame was also hidden explicitly above, so it has to
    // be made visible again. From here on the visibility of m_pScroller decides whether the splice
    // section is seen.
    frame_CombineSet->setParent(scrollFrame);
    frame_CombineSet->setVisible(true);
    moved->addWidget(frame_CombineSet);
    m_pScroller->setWidget(scrollFrame);
    m_pScroller->setVisible(false);
    main->addWidget(m_pScroller);
    main->addSpacing(10);

    label_EdidCutLine = separator();
    row(main, 6, 0, 0, 0)->addWidget(label_EdidCutLine);
    CreateEdidUI();
    main->addWidget(frame_Edid);
    main->addStretch();
    // Has to come last: it sets texts on widgets from all sections, including those made by
    // CreateEdidUI.
    reTranslateUI();
}

// Builds the EDID rows inside frame_Edid; InitUI adds that frame to the page afterwards. Import
// starts disabled and Reset starts hidden.
void InputSetZW38::CreateEdidUI()
{
    frame_Edid = new QFrame(this);
    auto *layout = new QVBoxLayout(frame_Edid);
    layout->setSpacing(17);
    auto *first = new QHBoxLayout;
    first->setContentsMargins(4, 24, 24, 0);
    first->setSpacing(4);
    label_EdidImportExport = new QLabel(frame_Edid);
    label_EdidImportExport->setProperty("isLumeo", true);
    label_EdidImportExport->setProperty("isArial", true);
    label_EdidImportExport->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LumeoWidgetsInternal::setLeastSize(label_EdidImportExport, 105, 30);
    lineEdit_EdidFilePath = new LineEditEx(frame_Edid, LineEditEx::LineEdit_Normal);
    lineEdit_EdidFilePath->setProperty("isLumeo", true);
    lineEdit_EdidFilePath->setProperty("isNormalLineEdit", true);
    lineEdit_EdidFilePath->setClearButtonEnabled(true);
    lineEdit_EdidFilePath->setFixedSize(224, 30);
    pushButton_edidBrowse = new PushButtonEx(frame_Edid, PushButtonEx::BtnType(2));
    LumeoWidgetsInternal::plainEdidButton(pushButton_edidBrowse);
    pushButton_edidBrowse->setFixedSize(90, 30);
    pushButton_edidBrowse->setProperty("isLumeo", true);
    pushButton_edidBrowse->setProperty("isNormalButton", true);
    first->addWidget(label_EdidImportExport);
    first->addWidget(lineEdit_EdidFilePath);
    first->addWidget(pushButton_edidBrowse);
    layout->addLayout(first);

    m_edidButtonRowLayout = new QHBoxLayout;
    m_edidButtonRowLayout->setContentsMargins(123, 0, 317, 0);
    m_edidButtonRowLayout->setSpacing(18);
    pushButton_edidImport = new QPushButton(frame_Edid);
    pushButton_edidImport->setFixedSize(70, 30);
    pushButton_edidImport->setProperty("isLumeo", true);
    pushButton_edidImport->setProperty("isActiveButton", true);
    pushButton_edidImport->setEnabled(false);
    pushButton_edidReset = new PushButtonEx(frame_Edid, PushButtonEx::BtnType(2));
    LumeoWidgetsInternal::plainEdidButton(pushButton_edidReset);
    pushButton_edidReset->setFixedSize(92, 30);
    pushButton_edidReset->setProperty("isLumeo", true);
    pushButton_edidReset->setProperty("isNormalButton", true);
    pushButton_edidReset->setVisible(false);
    m_edidButtonRowLayout->addWidget(pushButton_edidImport);
    m_edidButtonRowLayout->addWidget(pushButton_edidReset);
    layout->addLayout(m_edidButtonRowLayout);

    auto *third = new QHBoxLayout;
    third->setContentsMargins(123, 0, 317, 0);
    third->setSpacing(18);
    pushButton_edidExport = new PushButtonEx(frame_Edid, PushButtonEx::BtnType(2));
    LumeoWidgetsInternal::plainEdidButton(pushButton_edidExport);
    pushButton_edidExport->setFixedSize(70, 30);
    pushButton_edidExport->setProperty("isLumeo", true);
    pushButton_edidExport->setProperty("isActiveButton", true);
    third->addWidget(pushButton_edidExport);
    layout->addLayout(third);

    // These connections are not tracked by m_connected, so disAllConnect leaves them in place.
    connect(pushButton_edidBrowse, &QPushButton::clicked, this, &InputSetZW38::slot_edidChooseBtnClicked);
    connect(pushButton_edidReset, &QPushButton::clicked, this, &InputSetZW38::slot_edidResetBtnClicked);
    connect(pushButton_edidExport, &QPushButton::clicked, this, &InputSetZW38::slot_edidExportBtnClicked);
    // Signal to signal: the page does not import anything on this click itself, it passes the
    // request on to whoever listens to signal_edidImportBtnClicked.
    connect(pushButton_edidImport, &QPushButton::clicked, this, &InputSetZW38::signal_edidImportBtnClicked);
    connect(lineEdit_EdidFilePath, &QLineEdit::textChanged, this, &InputSetZW38::slot_filePathTextChanged);
}

// Connects the controls to their slots once. The m_connected guard matters because Qt accepts
// duplicate connections, and a second round would run each slot twice per change.
void InputSetZW38::createConnect()
{
    if (m_connected)
        return;
    m_connected = true;
    // The combo box signals also fire when code fills or changes the box, unlike clicked, which
    // setChecked does not emit. Refilling a connected box therefore runs its slot; disAllConnect
    // is the way to refill without that.
    connect(comboBox_Signal, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &InputSetZW38::on_comboBox_Signal_CurrentChange);
    connect(radiobutton_single, &QAbstractButton::clicked, this, &InputSetZW38::on_radiobutton_single_clicked);
    connect(radiobutton_double, &QAbstractButton::clicked, this, &InputSetZW38::on_radiobutton_double_clicked);
    connect(comboBox_Resolution, &QComboBox::currentTextChanged, this, &InputSetZW38::on_resetResolution);
    connect(radioButton_preset, &QAbstractButton::clicked, this, &InputSetZW38::on_radioButton_preset_clicked);
    connect(radioButton_custom, &QAbstractButton::clicked, this, &InputSetZW38::on_radioButton_custom_clicked);
    connect(combine_button, &QToolButton::clicked, this, &InputSetZW38::on_combine_button_clicked);
    connect(comboBox_PresetRate, &QComboBox::currentTextChanged, this, &InputSetZW38::on_hzChanged);
    connect(m_customWidth, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &InputSetZW38::on_customWidthResolution);
    connect(m_customHeight, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &InputSetZW38::on_customHeightResolution);
    connect(m_unitWidth, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &InputSetZW38::on_unit_width);
    connect(m_unitHeight, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &InputSetZW38::on_unit_height);
    connect(comboBox_CustomRate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &InputSetZW38::on_hzCustomChanged);
    connect(m_canvas, &CustomCanvasFrame::signal_setDVIInfoList, this, &InputSetZW38::slot_setDVIInfoList);
}

// Silences the controls listed below and clears m_connected, so that createConnect can connect
// them again. If they are not connected it returns at once.
void InputSetZW38::disAllConnect()
{
    if (!m_connected)
        return;
    m_connected = false;
    // Removes every connection from these senders to this page, also any made outside
    // createConnect. The list type is spelled out because the widgets have different classes.
    // Qt::UniqueConnection in the loop afterwards turns the connect into a no-op for a splice
    // button that is still connected.
    for (QObject *sender : std::initializer_list<QObject *>{comboBox_Signal, radiobutton_single, radiobutton_double,
                                                            comboBox_Resolution, radioButton_preset,
                                                            radioButton_custom, combine_button, comboBox_PresetRate,
                                                            m_customWidth, m_customHeight, m_unitWidth, m_unitHeight,
                                                            comboBox_CustomRate, m_canvas})
        disconnect(sender, nullptr, this, nullptr);
    // The splice buttons keep their own connection.
    for (int m = 0; m < 8; ++m)
        connect(getSpliceModelButton(m), &QToolButton::clicked, this, &InputSetZW38::slot_SpliceModel,
                Qt::UniqueConnection);
}

// Sets both halves of the row so that they show the same number. While connected, this runs the
// row's slot as if the user had typed the value; setUnitsQuietly exists for the cases where that
// is unwanted.
void InputSetZW38::setSlider(SliderWithSpinWidget *slider, int value)
{
    slider->setSliderValue(value);
    slider->setSpinBoxValue(value);
}

// The slider row reports every value it is set to, also an unchanged one; a correction
// that lands where the row already is must not run the rule again.
void InputSetZW38::changeTo(SliderWithSpinWidget *slider, int value)
{
    if (slider->getSpinBoxValue() != value)
        setSlider(slider, value);
}

// Gives both halves the same limits; with differing limits the slider and the spin box could not
// show the same value at the ends.
void InputSetZW38::setRange(SliderWithSpinWidget *slider, int min, int max)
{
    slider->setSliderRange(min, max);
    slider->setSpinBoxRange(min, max);
}

// Switches visibility only. The hidden controls keep their values, and ApplyData goes by
// radioButton_preset and not by what is visible, so a caller has to keep that button in step with
// the argument.
void InputSetZW38::showPreset(bool preset)
{
    label_Resolution->setVisible(preset);
    comboBox_Resolution->setVisible(preset);
    label_PresetRate->setVisible(preset);
    comboBox_PresetRate->setVisible(preset);
    m_customWidth->setVisible(!preset);
    m_customHeight->setVisible(!preset);
    comboBox_CustomRate->setVisible(!preset);
    label_CustomRate->setVisible(!preset);
}

void InputSetZW38::setCombineImages(const QString &image)
{
    combine_button->setNormalImageStr(image);
    combine_button->setHoverImageStr(image);
    combine_button->setPressedImageStr(image);
    combine_button->setIsPressed(false);
}

void InputSetZW38::on_radioButton_preset_clicked()
{
    showPreset(true);
}

void InputSetZW38::on_radioButton_custom_clicked()
{
    showPreset(false);
}

// Sets both unit rows without running on_unit_width or on_unit_height, which would otherwise run
// between the two calls, with the new width and the old height.
void InputSetZW38::setUnitsQuietly(int width, int height)
{
    disconnect(m_unitWidth, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &InputSetZW38::on_unit_width);
    disconnect(m_unitHeight, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &InputSetZW38::on_unit_height);
    setSlider(m_unitWidth, width);
    setSlider(m_unitHeight, height);
    // Reconnects only if the page was connected. Otherwise a call made after disAllConnect would
    // quietly bring these two connections back, and a later createConnect would double them.
    if (m_connected) {
        connect(m_unitWidth, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &InputSetZW38::on_unit_width);
        connect(m_unitHeight, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                &InputSetZW38::on_unit_height);
    }
}

// Switches the page to single link: limits, visible layouts and rate tables. It does nothing
// without a selected device or when the first one has no mosaic capability. The reset at the end
// depends on sender(): a click triggers it, a direct call from ordinary code does not. A direct
// call from within another slot of this page still sees that slot's sender and therefore resets as
// well.
void InputSetZW38::on_radiobutton_single_clicked()
{
    const QList<StateModel::DeviceBaseInfo> devices = selection();
    if (devices.isEmpty())
        return;
    DVIMOSICInput *mosaic = mosaicCapability(devices.first());
    if (!mosaic)
        return;
    setRange(m_unitWidth, mosaic->getDVIMOSCIACMinWidth(), mosaic->getDVIMOSCIACSLUnitMaxWidth());
    setRange(m_unitHeight, mosaic->getDVIMOSCIACMinHeight(), mosaic->getDVIMOSCIACSLUnitMaxHeight());
    radiobutton_single->setChecked(true);
    radiobutton_double->setChecked(false);
    showSingleLinkModel();
    switchSingelDulink(true);
    // The canvas unit is set before the click is emitted because slot_SpliceModel computes the
    // cells from it, and it resets the size itself only when the button changes.
    if (sender()) {
        m_canvasWidth = 1920;
        m_canvasHeight = 1080;
        setSlider(m_unitWidth, 1920);
        setSlider(m_unitHeight, 1080);
        emit button_Splice2x2->clicked(false);
    }
    m_canvas->setInputModel(INPUT_MODEL_SINGLE);
    m_canvas->setMenu();
}

// The dual-link counterpart of on_radiobutton_single_clicked, with the same early returns and the
// same dependence on sender(). The minimum limits are shared; the maximum ones come from the
// dual-link values.
void InputSetZW38::on_radiobutton_double_clicked()
{
    const QList<StateModel::DeviceBaseInfo> devices = selection();
    if (devices.isEmpty())
        return;
    DVIMOSICInput *mosaic = mosaicCapability(devices.first());
    if (!mosaic)
        return;
    setRange(m_unitWidth, mosaic->getDVIMOSCIACMinWidth(), mosaic->getDVIMOSCIACDLUnitMaxWidth());
    setRange(m_unitHeight, mosaic->getDVIMOSCIACMinHeight(), mosaic->getDVIMOSCIACDLUnitMaxHeight());
    // The radio buttons are set before any layout is emitted below, because slot_SpliceModel fills
    // the cells through getDVIInfo, which reads them.
    radiobutton_single->setChecked(false);
    radiobutton_double->setChecked(true);
    showDulLinkModel();
    // Layouts with more than two cells have no place here, as getDVIInfo knows only two dual-link
    // inputs. If one of them is checked, for example 1x4, the layout falls back to 2x1; 1x1, 1x2
    // and 2x1 stay as they are.
    for (CToolDeskSetButton *b : {button_Splice1x3, button_Splice3x1, button_Splice1x4, button_Splice4x1,
                                  button_Splice2x2})
        if (b->isChecked()) {
            emit button_Splice2x1->clicked(false);
            break;
        }
    switchSingelDulink(false);
    if (sender()) {
        m_canvasWidth = 1920;
        m_canvasHeight = 1080;
        setSlider(m_unitWidth, 1920);
        setSlider(m_unitHeight, 1080);
        emit button_Splice2x1->clicked(false);
    }
    m_canvas->setInputModel(INPUT_MODEL_DUAL);
    m_canvas->setMenu();
}

// Brings back the five layouts that showDulLinkModel hides. isHidden asks for the button's own
// flag; isVisible would also be false whenever the folded scroll area hides the buttons along with
// everything else in it.
void InputSetZW38::showSingleLinkModel()
{
    for (CToolDeskSetButton *b : {button_Splice1x3, button_Splice3x1, button_Splice1x4, button_Splice4x1,
                                  button_Splice2x2})
        if (b->isHidden())
            b->show();
}

// Hides the layouts of three or four cells. Hiding does not uncheck them, which is why
// on_radiobutton_double_clicked looks for a checked one afterwards.
void InputSetZW38::showDulLinkModel()
{
    for (CToolDeskSetButton *b : {button_Splice1x3, button_Splice3x1, button_Splice1x4, button_Splice4x1,
                                  button_Splice2x2})
        if (!b->isHidden())
            b->hide();
}

// Parses a text of the form "K@60/50|L@30" into K with the rates 60 and 50, and L with the rate
// 30. An entry without exactly one '@' is logged and skipped. An empty text splits into one empty
// entry, is logged the same way and gives an empty table.
InputSetZW38::RateTable InputSetZW38::tableOf(const QString &list) const
{
    // The comparator has to be passed in: a default-constructed table would hold a null function
    // pointer.
    RateTable table(&InputResolutionModel::lessResolutionKey);
    for (const QString &entry : list.split(QLatin1Char('|'))) {
        const QStringList parts = entry.split(QLatin1Char('@'));
        if (parts.size() != 2) {
            qDebug() << "setEInputSourceList strListResRate != 2";
            continue;
        }
        const QByteArray key = parts.at(0).toUtf8();
        // A key that is no resolution would compare equal to every key.
        if (!CmpByKeyInt::isWellFormed(key)) {
            qDebug() << "setEInputSourceList malformed resolution" << parts.at(0);
            continue;
        }
        // emplace does not overwrite, so if a resolution is listed twice the first entry's rates
        // stay.
        table.emplace(key.toStdString(), parts.at(1).split(QLatin1Char('/')));
    }
    return table;
}

// Gives the first mosaic record the default size for the link type, then rebuilds the rate table
// of the signal shown in the combo box and lets the resolution controls refresh from it.
void InputSetZW38::switchSingelDulink(bool single)
{
    for (InputResourceStruct &r : m_inputResourceList) {
        if (int(r.inputSourceType) != kMosaic)
            continue;
        // This choice reads the radio button while the tables below follow the argument. Both
        // callers set the radio buttons before calling, which keeps the two in agreement.
        const QString preset = radiobutton_single->isChecked() ? r.m_inputSourceXMLInfo.strDefaultPresetResolution
                                                               : r.m_inputSourceXMLInfo.DLDefaultPresetResolution;
        int w = 1920, h = 1080;
        // When the preset text cannot be parsed, both values are set again, so that whatever the
        // attempt left in w and h is not used.
        if (!parsePreset(preset, w, h)) {
            w = 1920;
            h = 1080;
        }
        r.m_activeWidth = w;
        r.m_activeHeight = h;
        break;
    }
    RateTable table(&InputResolutionModel::lessResolutionKey);
    // Several records can carry the same name; their tables are merged, and for a resolution found
    // in more than one the first record's rates are kept.
    for (const InputResourceStruct &r : qAsConst(m_inputResourceList)) {
        if (r.m_SignaName != comboBox_Signal->currentText())
            continue;
        const RateTable part = tableOf(single ? r.m_inputSourceXMLInfo.strResolutionRefresRate
                                              : r.m_inputSourceXMLInfo.DLResolution);
        for (const auto &e : part)
            table.emplace(e.first, e.second);
    }
    // Looks the signal up with find, so that a name without a table does not get a new entry; in
    // that case the rebuilt table is dropped.
    const auto it = m_signalResolutionRates.find(comboBox_Signal->currentText().toStdString());
    if (it != m_signalResolutionRates.end())
        it->second = table;
    // Runs after the replacement, so that it works from the new table.
    refreshResolutionRange();
}

// Maps a model number to its button. The numbering has to agree with layoutOf, since
// slot_SpliceModel takes a number from here and asks layoutOf for the cells. A number outside 0 to
// 7 gives the 1x2 button and not null, so callers that must reject such numbers have to check them
// first.
CToolDeskSetButton *InputSetZW38::getSpliceModelButton(int model) const
{
    switch (model) {
    case 0:
        return button_Splice1x1;
    case 1:
        return button_Splice1x2;
    case 2:
        return button_Splice2x1;
    case 3:
        return button_Splice1x3;
    case 4:
        return button_Splice3x1;
    case 5:
        return button_Splice1x4;
    case 6:
        return button_Splice4x1;
    case 7:
        return button_Splice2x2;
    default:
        return button_Splice1x2;
    }
}

// The reverse of layoutOf: searches the eight layouts for this shape. A shape that none of them
// has gives -1, which setSpliceModel would store without changing the layout.
int InputSetZW38::getCombineType(int rows, int columns)
{
    for (int m = 0; m < 8; ++m)
        if (layoutOf(m).rows == rows && layoutOf(m).columns == columns)
            return m;
    return -1;
}

// The number is stored before it is checked, so an invalid one is remembered while the layout on
// screen stays. A valid one goes through the button's clicked signal, because slot_SpliceModel
// recognises the layout by its sender.
void InputSetZW38::setSpliceModel(SpliceModel model)
{
    m_spliceModel = model;
    if (model < 0 || model > 7)
        return;
    emit getSpliceModelButton(model)->clicked(false);
}

// Picks the input for a mosaic cell from the last character of its name, taken from the DVI inputs
// of the first selected device in their listed order. In single link "DVI3" gives the third input.
// In dual link 1 gives the first and 2 the third, labelled DVI3. Without a device, its control
// data, a name or at least four such inputs, a default InputInfo is returned.
StateModel::InputInfo InputSetZW38::getDVIInfo(QString name) const
{
    StateModel::InputInfo result;
    const QList<StateModel::DeviceBaseInfo> devices = selection();
    if (devices.isEmpty())
        return result;
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    if (!control)
        return result;
    QList<StateModel::InputPropertyData> inputs;
    control->getInputResolution(inputs);
    QList<StateModel::InputInfo> dvi;
    for (const StateModel::InputPropertyData &p : inputs) {
        const int type = p.getInputInfo().inputType();
        if (type == kDVI || type == kDDVI)
            dvi << p.getInputInfo();
    }
    if (dvi.size() < 4 || name.isEmpty())
        return result;
    const QChar last = name.at(name.size() - 1);
    // Characters above 255 become '\0' because plain narrowing keeps only the low byte: U+0131
    // would turn into 0x31 and pass for the digit 1.
    const char c = last.unicode() > 255 ? '\0' : char(last.unicode());
    // The source and group numbers come from the device's record, while the type and the label are
    // set by the caller, so a dual-link cell gets kDDVI whichever of the two types the record has.
    auto take = [&result](const StateModel::InputInfo &from, int type, const QString &label) {
        result.setInputType(type);
        result.setInputSourceNo(from.getInputSourceNo());
        result.setGroupNo(from.getGroupNo());
        result.setName(label);
    };
    if (radiobutton_single->isChecked() && c >= '1' && c <= '4')
        take(dvi.at(c - '1'), kDVI, QStringLiteral("DVI%1").arg(c - '0'));
    if (radiobutton_double->isChecked()) {
        if (c == '1')
            take(dvi.at(0), kDDVI, QStringLiteral("DVI1"));
        else if (c == '2')
            take(dvi.at(2), kDDVI, QStringLiteral("DVI3"));
    }
    return result;
}

// Lays the mosaic out for the button that sent the click, whether the user pressed it or code
// emitted the signal. The bool is ignored. A direct call has no splice button as sender and
// changes nothing.
void InputSetZW38::slot_SpliceModel(bool)
{
    auto *button = qobject_cast<CToolDeskSetButton *>(sender());
    int model = -1;
    for (int m = 0; m < 8 && model < 0; ++m)
        if (button && getSpliceModelButton(m) == button)
            model = m;
    // Only the eight buttons lay the mosaic out.
    if (model < 0)
        return;
    // A different layout starts again with units of 1920 by 1080. The rows are set quietly,
    // because their slots would otherwise run while the old layout is still stored.
    if (button != m_currentSpliceButton) {
        m_canvasWidth = 1920;
        m_canvasHeight = 1080;
        setUnitsQuietly(1920, 1080);
    }
    m_outputList.clear();
    for (int m = 0; m < 8; ++m)
        getSpliceModelButton(m)->setChecked(m == model);
    const SpliceLayout &layout = layoutOf(model);
    for (int k = 0; k < layout.cells.size(); ++k) {
        StateModel::OutputInfo unit;
        // The cell's grid position times the unit size. In 2x2 with units of 1920 by 1080, the
        // cell at (1, 1) lies at (1920, 1080). updateMosaic finds the units again by exactly these
        // positions.
        unit.setLocation(QPoint(layout.cells.at(k).x() * m_canvasWidth, layout.cells.at(k).y() * m_canvasHeight));
        unit.setSize(QSize(m_canvasWidth, m_canvasHeight));
        unit.setInputInfo(getDVIInfo(QStringLiteral("DVI%1").arg(k + 1)));
        m_outputList << unit;
    }
    // Rows and columns are stored before SetScreenList and scaleCanvas are called, as both read
    // them.
    m_canvasRows = layout.rows;
    m_canvasColumns = layout.columns;
    m_spliceModel = model;
    // Choosing the current layout again, for example to redraw it with a new unit size, keeps the
    // inputs already assigned to its cells, matched by index. The sizes must agree for that. A
    // different button starts from the default DVI1, DVI2 and so on.
    if (button == m_currentSpliceButton && !m_spliceOutputList.isEmpty()
        && m_spliceOutputList.size() == m_outputList.size())
        for (int i = 0; i < m_outputList.size(); ++i)
            m_outputList[i].setInputInfo(m_spliceOutputList.at(i).getInputInfo());
    m_currentSpliceButton = button;
    m_spliceOutputList = m_outputList;
    SetScreenList(m_outputList);
    scaleCanvas(layout.columns * m_canvasWidth, layout.rows * m_canvasHeight);
}

// Creates one canvas cell per unit, walking the grid row by row, so the list has to be in that
// order for the row and column to fit each unit's location. Cell numbers and names count from 1.
void InputSetZW38::SetScreenList(QList<StateModel::OutputInfo> list)
{
    // The old cells are kept aside and freed at the end, because the canvas still points to them
    // until it has received the new list.
    QList<ScreenInfo *> old = m_screenInfoList;
    m_screenInfoList.clear();
    int k = 0;
    for (int r = 0; r < m_canvasRows; ++r)
        for (int c = 0; c < m_canvasColumns; ++c, ++k) {
            // break leaves just the inner loop, but k no longer grows, so the remaining rows end
            // at once too: a list shorter than the grid gives fewer cells.
            if (k >= list.size())
                break;
            auto *cell = new ScreenInfo;
            cell->rowIndex = r;
            cell->columnIndex = c;
            cell->x = list.at(k).startX();
            cell->y = list.at(k).startY();
            cell->width = list.at(k).width();
            cell->height = list.at(k).height();
            cell->number = k + 1;
            cell->name = tr("Output") + QString::number(k + 1);
            m_screenInfoList << cell;
        }
    m_canvas->setScreenInfoList(m_screenInfoList);
    m_canvas->setInputInfoList(list);
    // The canvas now holds the new cells; the old ones are nobody's.
    freeCells(old);
}

// Fits the whole mosaic into the canvas area with one factor for both directions, so proportions
// are kept. For 3840 by 2160 in 335 by 100, the height decides with a factor of about 0.046, which
// gives roughly 177 by 100 pixels. Totals of zero or less return early, before they would be
// divided by.
void InputSetZW38::scaleCanvas(int totalWidth, int totalHeight)
{
    if (totalWidth <= 0 || totalHeight <= 0)
        return;
    const double scale = std::min(double(m_canvas->areaWidth) / totalWidth, double(m_canvas->areaHeight) / totalHeight);
    m_canvas->setScale(scale);
    // Each column gets at least 62 pixels and each row at least 22. For 4x1 with units of 1920 by
    // 1080 the scaled width would be 44 and is raised to 62, so the widget can be larger than the
    // scale alone would make it.
    m_canvas->setFixedSize(std::max(int(totalWidth * scale), 62 * m_canvasColumns),
                           std::max(int(totalHeight * scale), 22 * m_canvasRows));
    m_canvas->update();
}

void InputSetZW38::slot_IutputCustomCanvasWH(int width, int height)
{
    scaleCanvas(width, height);
}

// Takes over the assignment edited on the canvas into both lists: m_outputList is what
// updateMosaic writes, and m_spliceOutputList is what slot_SpliceModel restores when the same
// layout is chosen again. Updating one alone would lose the edit on the next redraw or write the
// old inputs.
void InputSetZW38::slot_setDVIInfoList(QList<StateModel::OutputInfo> screenInfo)
{
    m_outputList = screenInfo;
    m_spliceOutputList = screenInfo;
}

void InputSetZW38::on_combine_button_clicked(bool)
{
    if (m_pScroller->isVisible()) {
        m_pScroller->hide();
        setCombineImages(QLatin1String(kTrianglePackUp));
    } else {
        m_pScroller->show();
        setCombineImages(QLatin1String(kTriangle));
    }
    combine_button->setIsPressed(false);
}

// Sets the texts again in the current language and can be repeated at any time after InitUI. The
// names of the canvas cells are not covered: SetScreenList translates them when it creates the
// cells, so they change with the next layout.
void InputSetZW38::reTranslateUI()
{
    label_Signal->setText(tr("Signal"));
    label_InputModel->setText(tr("DVI Input Model"));
    radiobutton_single->setText(tr("SignalLink"));
    radiobutton_double->setText(tr("DualLink"));
    label_ResolutionSet->setText(tr("Input Resolution Set"));
    radioButton_preset->setText(tr("Default"));
    radioButton_custom->setText(tr("Self Defined"));
    label_Resolution->setText(tr("Resolution"));
    label_PresetRate->setText(tr("Refresh rate"));
    label_UnitSize->setText(tr("Unit splicing size"));
    m_unitWidth->setLabelName(tr("Width"));
    m_unitHeight->setLabelName(tr("Height"));
    label_CombineModel->setText(tr("Combine Model"));
    combine_button->setText(tr("DVI Combine"));
    m_customWidth->setLabelName(tr("Width"));
    m_customHeight->setLabelName(tr("Height"));
    label_CustomRate->setText(tr("Refresh rate"));
    label_EdidImportExport->setText(tr("EDID Import/Export"));
    pushButton_edidBrowse->setText(tr("Browse"));
    pushButton_edidReset->setText(tr("Reset"));
    pushButton_edidExport->setText(tr("Export"));
    pushButton_edidImport->setText(tr("Import"));
}

// Differs from applyData only by its capital letter: this one collects the page's values into
// m_applyResource, and applyData calls it before writing them to the devices.
void InputSetZW38::ApplyData()
{
    if (radioButton_preset->isChecked()) {
        // "1280*720" gives 1280 and 720. A text without exactly one '*', such as that of an empty
        // box, falls back to 1920 by 1080.
        const QStringList parts = comboBox_Resolution->currentText().split(QLatin1Char('*'));
        if (parts.size() == 2) {
            m_applyResource.m_activeWidth = parts.at(0).toInt();
            m_applyResource.m_activeHeight = parts.at(1).toInt();
        } else {
            m_applyResource.m_activeWidth = 1920;
            m_applyResource.m_activeHeight = 1080;
        }
        m_applyResource.m_frameRate = toRate(comboBox_PresetRate->currentText());
    } else {
        m_applyResource.m_activeWidth = m_customWidth->getSpinBoxValue();
        m_applyResource.m_activeHeight = m_customHeight->getSpinBoxValue();
        m_applyResource.m_frameRate = toRate(comboBox_CustomRate->currentText());
    }
    // The identity comes from the selected signal's record, field by field. The EDID bytes and the
    // totals in m_applyResource are not touched here and keep what they held before.
    const InputResourceStruct r = stringToEnum(comboBox_Signal->currentText());
    m_applyResource.inputSourceType = r.inputSourceType;
    m_applyResource.m_sourceNo = r.m_sourceNo;
    m_applyResource.m_groupNo = r.m_groupNo;
    m_applyResource.m_groupName = r.m_groupName;
    m_applyResource.m_SignaName = r.m_SignaName;
    m_applyResource.m_timingState = r.m_timingState;
    m_applyResource.m_operType = 0;
}

// Writes the page's values to the selected devices, each compared and changed on its own. A device
// without control data is skipped. signal_ResolutionChanged is emitted at most once, whereas
// signal_set_input_combine can be emitted once per device.
void InputSetZW38::applyData()
{
    const QList<StateModel::DeviceBaseInfo> devices = selection();
    if (devices.isEmpty())
        return;
    ApplyData();
    const InputResourceStruct &a = m_applyResource;
    StateModel::InputInfo info;
    info.setGroupName(a.m_groupName);
    info.setGroupNo(a.m_groupNo);
    info.setInputSourceNo(a.m_sourceNo);
    info.setInputSourceType(a.inputSourceType);
    info.setTimingState(ESourceTimingState(a.m_timingState));
    info.setName(a.m_SignaName);
    // The link type is stored as 0 for single and 1 for dual.
    info.setISingleDuilnk(radiobutton_single->isChecked() ? 0 : 1);
    StateModel::EDIDData edid;
    edid.setEDIDData(a.m_EDIDData);
    edid.setActiveSize(QSize(a.m_activeWidth, a.m_activeHeight));
    edid.setframerateCount(a.m_frameRate);
    edid.sethTotal(a.m_hTotal);
    edid.setvTotal(a.m_vTotal);
    StateModel::InputPropertyData p;
    p.setInputInfo(info);
    p.setEDIDData(edid);
    p.setOperType(StateModel::en_InputOperType(a.m_operType));

    // Announced once, after every device is done, when any device's input changed: a last
    // device without control data must not swallow the others' change.
    bool anyChanged = false;
    for (int i = 0; i < devices.size(); ++i) {
        StateModel::DeviceControlData *control =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.at(i));
        if (!control)
            continue;
        QList<StateModel::InputPropertyData> inputs;
        control->getInputResolution(inputs);
        // Per device: one whose entry stays as it is, or that does not list the input,
        // keeps its own current source (its EDID file, bytes, totals and limits).
        bool changed = false;
        StateModel::InputPropertyData current;
        for (StateModel::InputPropertyData &entry : inputs) {
            const StateModel::InputInfo e = entry.getInputInfo();
            // An input is recognised by source number, group number and type together. The loop
            // ends at the first match, changed or not.
            if (e.getInputSourceNo() != info.getInputSourceNo() || e.getGroupNo() != info.getGroupNo()
                || e.inputType() != info.inputType())
                continue;
            const StateModel::EDIDData ed = entry.getEDIDData();
            // Link type, active size and frame rate decide whether there is a change. An entry
            // that differs merely in name or timing state counts as unchanged and is not
            // rewritten.
            if (e.getISingleDuilnk() != info.getISingleDuilnk() || ed.getActiveSize() != edid.getActiveSize()
                || ed.getframerateCount() != edid.getframerateCount()) {
                // Only what the page sets changes: the entry keeps its EDID bytes, file and
                // totals and the flags the device reported.
                StateModel::InputInfo applied = e;
                applied.setGroupName(info.getGroupName());
                applied.setGroupNo(info.getGroupNo());
                applied.setInputSourceNo(info.getInputSourceNo());
                applied.setInputSourceType(info.getInputSourceType());
                applied.setTimingState(info.getTimingState());
                applied.setName(info.getName());
                applied.setISingleDuilnk(info.getISingleDuilnk());
                StateModel::EDIDData merged = ed;
                merged.setActiveSize(edid.getActiveSize());
                merged.setframerateCount(edid.getframerateCount());
                entry.setInputInfo(applied);
                entry.setEDIDData(merged);
                entry.setOperType(p.getOperType());
                current = entry;
                changed = true;
            }
            break;
        }
        if (changed) {
            // The loop has edited a local list; this call is what brings the change into the
            // device's control data. The current source follows with the same merged entry, so
            // that the two agree.
            control->setInputResolution(inputs);
            control->setCurrenSourcePropety(current);
            anyChanged = true;
        }
        // A device whose inputs were never read gets no mosaic made from nothing; it is still
        // announced, so that the writer can say nothing was sent to it.
        if (int(info.inputType()) == kMosaic && (inputs.isEmpty() || updateMosaic(control)))
            emit signal_set_input_combine();
    }
    // Tested after the loop, when all changed devices have been written, so a receiver reading
    // them finds the new values everywhere.
    if (anyChanged)
        emit signal_ResolutionChanged();
}

// Rebuilds the device's mosaic from the page's rows, columns, unit size and cell inputs, and
// stores it if it differs from what the device has. Returns true exactly when it was stored;
// applyData uses that to decide whether to announce it.
bool InputSetZW38::updateMosaic(StateModel::DeviceControlData *control)
{
    StateModel::InputSourceCombine combine = control->getInputSourceCombine();
    const int oldRows = combine.iCombineTypeRow();
    const int oldColumns = combine.iCombineTypeColumn();
    const QList<StateModel::InputSourceRegion> oldRegions = combine.listInputSourceRegion();
    combine.setICombineRegionCount(m_canvasRows * m_canvasColumns);
    combine.setICombineTypeRow(m_canvasRows);
    combine.setICombineTypeColumn(m_canvasColumns);
    m_spliceOutputList = m_outputList;
    QList<StateModel::InputSourceRegion> regions;
    for (int r = 0; r < m_canvasRows; ++r)
        for (int c = 0; c < m_canvasColumns; ++c) {
            StateModel::InputSourceRegion region;
            // The same formula as in slot_SpliceModel, column times width and row times height.
            // The search below compares locations for equality, so the two have to stay alike; a
            // region without a unit at its location keeps its default source.
            region.setX(c * m_canvasWidth);
            region.setY(r * m_canvasHeight);
            region.setSize(QSize(m_canvasWidth, m_canvasHeight));
            for (const StateModel::OutputInfo &unit : qAsConst(m_outputList))
                if (unit.getLocation() == region.getLocation()) {
                    const StateModel::InputInfo in = unit.getInputInfo();
                    region.setEInputSourceType(in.getInputSourceType());
                    region.setIInputSourceNo(in.getInputSourceNo());
                    region.setIGroupNo(in.getGroupNo());
                    break;
                }
            regions << region;
        }
    bool regionsChanged = false;
    // Compares the inputs of regions that lie at the same place. An old region with no new one at
    // its location is passed over here; differences in shape or unit size are caught by the
    // comparison of counts, rows, columns and sizes below.
    for (const auto &o : oldRegions) {
        for (const auto &n : qAsConst(regions))
            if (o.getLocation() == n.getLocation()
                && (o.getEInputSourceType() != n.getEInputSourceType() || o.getIInputSourceNo() != n.getIInputSourceNo()
                    || o.getIGroupNo() != n.getIGroupNo())) {
                regionsChanged = true;
                break;
            }
        if (regionsChanged)
            break;
    }
    combine.setListInputSourceRegion(regions);
    // The order of the tests matters: the counts are compared first, so when regions is not empty,
    // oldRegions is not empty either and first() is valid on both. One size is enough to compare
    // because the new regions are all given the same one. Going from units of 1920 to 1280 wide is
    // noticed here even if the inputs stay.
    const bool same = oldRegions.size() == regions.size() && oldRows == m_canvasRows && oldColumns == m_canvasColumns
                      && !regionsChanged
                      && (regions.isEmpty() || oldRegions.first().getSize() == regions.first().getSize());
    if (same)
        return false;
    control->setInputSourceCombine(combine);
    return true;
}

void InputSetZW38::on_pushButton_apply_clicked(bool)
{
    applyData();
}

// Closes whether or not applying changed anything; applyData does not report a result.
void InputSetZW38::on_pushButton_ok_clicked(bool)
{
    applyData();
    close();
}

void InputSetZW38::on_pushButton_cancel_clicked(bool)
{
    close();
}

void InputSetZW38::setVisbleWindow(bool visible)
{
    if (visible)
        show();
    else
        hide();
}

void InputSetZW38::setInputWindowTitle(QString title)
{
    setWindowTitle(title);
}

void InputSetZW38::on_LanguageSelect_destroyed()
{
    hide();
}

void InputSetZW38::slot_OnDestoryWidget(QObject *)
{
    hide();
}

// Returns a pointer into m_signalResolutionRates, or null for a signal without a table, so callers
// have to test it. The pointer survives inserts into the outer map, but switchSingelDulink
// overwrites the table it points to, so iterators into that table must not be kept across such a
// call.
const InputSetZW38::RateTable *InputSetZW38::rateTableOf(const QString &name) const
{
    const auto it = m_signalResolutionRates.find(name.toStdString());
    return it == m_signalResolutionRates.end() ? nullptr : &it->second;
}

