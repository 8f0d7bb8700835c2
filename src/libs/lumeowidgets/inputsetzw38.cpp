/*
 * Builds a settings page where an operator picks an input signal, its resolution and refresh rate,
 * a DVI mosaic layout and an EDID file. Loading starts in setInputResoulutionData, which turns the
 * first selected device's inputs into records; these fill the signal box, and a change of signal
 * then refills the rest of the page. Edits stay in the widgets and in m_canvasWidth,
 * m_canvasHeight, m_canvasRows and m_canvasColumns until applyData writes them to the control data
 * of the selected devices. The slots set each other's widgets, so many of them disconnect around a
 * change and reconnect only while m_connected is true. Records are looked up by the text shown in
 * the signal box, so that box must be up to date before the other slots run.
 */
#include "inputsetzw38.h"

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

#include <algorithm>

namespace {

// These are compared with inputType() and cast to and from EInputSourceType, so they must keep the
// numbering of that enum. kNone is used just to leave an input out of the online list.
constexpr int kDVI = 0;
constexpr int kSDI = 3;
constexpr int kCVBS = 4;
constexpr int kDDVI = 5;
constexpr int kUSB = 10;
constexpr int kMosaic = 14;
constexpr int kOPT = 17;
constexpr int kOPTMosaic = 18;
constexpr int kNone = 255;

// kTriangle goes with an open splice section and kTrianglePackUp with a closed one. Whoever shows
// or hides m_pScroller must set the matching picture through setCombineImages.
const char *const kTriangle = ":/Resource/Images/inputSettingIcon/triangle.png";
const char *const kTrianglePackUp = ":/Resource/Images/inputSettingIcon/trianglepackup.png";

// One way of joining equal units. The cells run row by row and there are rows times columns of
// them, which SetScreenList relies on when it pairs the k-th list entry with a row and a column.
struct SpliceLayout
{
    int rows;
    int columns;
    // Unit positions in units of (w, h), in list order.
    QList<QPoint> cells;
};

// The index is the splice model number, the same one that getSpliceModelButton and getCombineType
// use, so a layout can't be moved here without changing the button switch as well. Model 3, for
// example, is one row of three columns. The index isn't checked: callers pass 0 to 7.
const SpliceLayout &layoutOf(int model)
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const SpliceLayout layouts[8] = {
        {1, 1, {{0, 0}}},
        {1, 2, {{0, 0}, {1, 0}}},
        {2, 1, {{0, 0}, {0, 1}}},
        {1, 3, {{0, 0}, {1, 0}, {2, 0}}},
        {3, 1, {{0, 0}, {0, 1}, {0, 2}}},
        {1, 4, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {4, 1, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
        {2, 2, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
    };
    return layouts[model];
}

// The devices the operator has selected, read afresh on each call. The list can be empty, which is
// why callers test it before they take first(). Limits and capabilities come from that first
// device, while applyData writes to the whole list.
QList<StateModel::DeviceBaseInfo> selection()
{
    return StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().values();
}

// W*H (a trailing "i" dropped) into width and height; false unless exactly two parts.
bool parseResolution(QString text, int &width, int &height)
{
    // The interlace mark has to be the last character, because chop removes whatever stands there:
    // "1920*1080i" becomes "1920*1080". The mark is lost to the caller, so resolutionSteps looks
    // for it in the text again.
    if (text.contains(QLatin1Char('i')))
        text.chop(1);
    const QStringList parts = text.split(QLatin1Char('*'));
    if (parts.size() != 2)
        return false;
    // A part that isn't a number becomes 0 and the result is still true; false speaks of the
    // number of parts alone.
    width = parts.at(0).toInt();
    height = parts.at(1).toInt();
    return true;
}

// W*H@R into width and height; false unless both splits give exactly two parts.
bool parsePreset(const QString &text, int &width, int &height)
{
    // "1920*1080@60" gives 1920 and 1080; the rate is checked for presence but not returned.
    // Callers put 1920 by 1080 in place when this fails.
    const QStringList parts = text.split(QLatin1Char('@'));
    if (parts.size() != 2)
        return false;
    const QStringList size = parts.at(0).split(QLatin1Char('*'));
    if (size.size() != 2)
        return false;
    width = size.at(0).toInt();
    height = size.at(1).toInt();
    return true;
}

// Rates are handled as whole numbers in hundredths of a hertz, so 6000 stands for 60 Hz. Comparing
// rates in this form, and not as text, lets two boxes match even when they write the same rate
// differently.
int toRate(const QString &text)
{
    return OrinCurrencyCommonForLumeo::QStringToInt(text, 2);
}

// Null covers both a device without a capability record and a source of another class, since
// dynamic_cast passes a null pointer through. Callers therefore need a single test before they
// read the mosaic limits.
DVIMOSICInput *mosaicCapability(const StateModel::DeviceBaseInfo &device)
{
    DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(device);
    return capability ? dynamic_cast<DVIMOSICInput *>(capability->getInputSource(EInputSourceType(kMosaic))) : nullptr;
}

// The last path separator of a chosen file name, "/" before the platform's own.
int cutOf(const QString &name)
{
    // For "C:/a/b.dat" the result is 4, so left(4) is the folder "C:/a" and mid(5) the file name
    // "b.dat". A name without a separator gives -1, which the caller must test.
    int cut = name.lastIndexOf(QLatin1Char('/'));
    if (cut < 0 && QDir::separator() != QLatin1Char('/'))
        cut = name.lastIndexOf(QDir::separator());
    return cut;
}

} // namespace

// The order matters: InitUI creates the widgets, createConnect wires them, and the calls after
// that use both. The page starts in single link with the presets shown and a 1 by 2 mosaic.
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
    // Called directly, so sender() is null and the slot sets ranges and link mode without
    // resetting the units or choosing the 2 by 2 layout, as it does for a real click.
    on_radiobutton_single_clicked();
    showPreset(true);
    m_spliceModel = 1;
    // The signal is emitted instead of calling slot_SpliceModel because that slot finds its model
    // through sender() and returns at once when there is none. The connection is direct, so the
    // layout is complete when this line ends.
    emit button_Splice1x2->clicked(false);
    m_currentSpliceButton = button_Splice1x2;
}

// The canvas holds pointers to the same ScreenInfo cells that this page owns. Its list is emptied
// before the cells are deleted, because the canvas is a child widget and lives on until the base
// class destructor runs.
InputSetZW38::~InputSetZW38()
{
    disAllConnect();
    if (m_canvas)
        m_canvas->setScreenInfoList({});
    freeCells(m_screenInfoList);
}

// The page owns the cells. Clearing the list after the deletes means that no dangling pointer
// stays in it and that a second call does nothing.
void InputSetZW38::freeCells(QList<ScreenInfo *> &cells)
{
    qDeleteAll(cells);
    cells.clear();
}

// The label has no text yet; reTranslateUI supplies it at the end of InitUI.
QLabel *InputSetZW38::caption()
{
    auto *label = new QLabel(this);
    label->setMinimumSize(90, 30);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setProperty("isLumeo", true);
    label->setProperty("isArial", true);
    return label;
}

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

// Builds the page from top to bottom. The splice buttons and the EDID widgets are connected while
// they are built, not in createConnect, so disAllConnect leaves them working. reTranslateUI must
// stay the last call because it uses the labels and buttons created before it, including those of
// CreateEdidUI.
void InputSetZW38::InitUI()
{
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 20, 0, 10);
    main->setSpacing(10);
    // Adds the new row to its parent layout before returning it, so widgets put into it afterwards
    // get the right parent widget. A negative spacing leaves the style's default spacing in place.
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
    // The link mode row stays hidden until on_comboBox_Signal_CurrentChange meets a mosaic source
    // that supports dual DVI.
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
    // Matches radioButton_preset being checked above. From here on showPreset swaps the two
    // groups.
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
    // The canvas must fit into this fixed area of 335 by 100 pixels; scaleCanvas works out its
    // scale from these two fields.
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
    // Each entry holds the address of a member pointer, so the loop below both creates a button
    // and stores it in its member. The icon text is used as the name of a property set to true,
    // not as a file path.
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
        // Made here so that the buttons keep reacting after disAllConnect, which restores this
        // connection and doesn't add a second one.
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
    // setParent hides a widget as part of the move, so the frame has to be shown again explicitly.
    // After this the frame stays shown and m_pScroller alone decides whether the section can be
    // seen.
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
    reTranslateUI();
}

// Import starts disabled, and slot_filePathTextChanged enables it once a chosen file is known.
// Reset starts hidden, and slot_edidFileAviable shows it when the device reports an EDID file.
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
    label_EdidImportExport->setFixedSize(105, 30);
    lineEdit_EdidFilePath = new LineEditEx(frame_Edid, LineEditEx::LineEdit_Normal);
    lineEdit_EdidFilePath->setProperty("isLumeo", true);
    lineEdit_EdidFilePath->setProperty("isNormalLineEdit", true);
    lineEdit_EdidFilePath->setClearButtonEnabled(true);
    lineEdit_EdidFilePath->setFixedSize(224, 30);
    pushButton_edidBrowse = new PushButtonEx(frame_Edid, PushButtonEx::BtnType(2));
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
    pushButton_edidExport->setFixedSize(70, 30);
    pushButton_edidExport->setProperty("isLumeo", true);
    pushButton_edidExport->setProperty("isActiveButton", true);
    third->addWidget(pushButton_edidExport);
    layout->addLayout(third);

    connect(pushButton_edidBrowse, &QPushButton::clicked, this, &InputSetZW38::slot_edidChooseBtnClicked);
    connect(pushButton_edidReset, &QPushButton::clicked, this, &InputSetZW38::slot_edidResetBtnClicked);
    connect(pushButton_edidExport, &QPushButton::clicked, this, &InputSetZW38::slot_edidExportBtnClicked);
    // Passed straight on as a signal. The folder, file name and source were already stored in the
    // device's control data by slot_edidChooseBtnClicked, whereas Reset and Export store the
    // source in their own slots first.
    connect(pushButton_edidImport, &QPushButton::clicked, this, &InputSetZW38::signal_edidImportBtnClicked);
    connect(lineEdit_EdidFilePath, &QLineEdit::textChanged, this, &InputSetZW38::slot_filePathTextChanged);
}

// The guard keeps a second call from doubling the connections, which would run each slot twice.
// m_connected has a second use: slots that disconnect for a moment read it to decide whether to
// connect again, so they don't revive connections that disAllConnect has cut.
void InputSetZW38::createConnect()
{
    if (m_connected)
        return;
    m_connected = true;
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

void InputSetZW38::disAllConnect()
{
    if (!m_connected)
        return;
    m_connected = false;
    // The wildcard form cuts whatever these senders have connected to this page. A sender added to
    // createConnect must be added here too, or it stays connected while m_connected says
    // otherwise.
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

void InputSetZW38::setSlider(SliderWithSpinWidget *slider, int value)
{
    slider->setSliderValue(value);
    slider->setSpinBoxValue(value);
}

void InputSetZW38::setRange(SliderWithSpinWidget *slider, int min, int max)
{
    slider->setSliderRange(min, max);
    slider->setSpinBoxRange(min, max);
}

// ApplyData chooses between the two groups by radioButton_preset, not by visibility. Code that
// calls this without a click must therefore set the matching radio button as well, as
// resolutionSteps does. The hidden group keeps its values.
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

// The same picture is used for the three button states, so the arrow tells just whether the splice
// section is open and doesn't change under the mouse.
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

// Sets both unit sliders without running on_unit_width or on_unit_height. Those slots end in
// setSpliceModel, which clicks a splice button and so enters slot_SpliceModel again, the very slot
// that calls this method.
void InputSetZW38::setUnitsQuietly(int width, int height)
{
    disconnect(m_unitWidth, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &InputSetZW38::on_unit_width);
    disconnect(m_unitHeight, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &InputSetZW38::on_unit_height);
    setSlider(m_unitWidth, width);
    setSlider(m_unitHeight, height);
    if (m_connected) {
        connect(m_unitWidth, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &InputSetZW38::on_unit_width);
        connect(m_unitHeight, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                &InputSetZW38::on_unit_height);
    }
}

// Serves both the operator's click and the constructor's direct call, which it tells apart by
// sender(). Without a selected device or a mosaic capability the page keeps its state, since the
// unit limits come from there.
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
    // Must follow the two setChecked calls: switchSingelDulink and resolutionSteps read
    // radiobutton_single to choose the preset and the slider ranges.
    switchSingelDulink(true);
    // A real click starts over with 1920 by 1080 units in a 2 by 2 layout. Both canvas fields are
    // set before the sliders, so a slot run by the first slider already works with the new height.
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

// The dual link counterpart of on_radiobutton_single_clicked, with the larger or smaller unit
// limits that the capability gives for dual link. A click resets to 1920 by 1080 units in a 2 by 1
// layout.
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
    radiobutton_single->setChecked(false);
    radiobutton_double->setChecked(true);
    showDulLinkModel();
    // Dual link offers at most two units, because getDVIInfo can name just two inputs in that
    // mode. If one of the larger layouts, now hidden, is still checked, the page moves to 2 by 1.
    // One hit is enough, as slot_SpliceModel leaves a single button checked.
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

// isHidden() reports the button's own flag, while isVisible() would also be false when the scroll
// area around it is closed. The test therefore works whether or not the splice section is open.
void InputSetZW38::showSingleLinkModel()
{
    for (CToolDeskSetButton *b : {button_Splice1x3, button_Splice3x1, button_Splice1x4, button_Splice4x1,
                                  button_Splice2x2})
        if (b->isHidden())
            b->show();
}

void InputSetZW38::showDulLinkModel()
{
    for (CToolDeskSetButton *b : {button_Splice1x3, button_Splice3x1, button_Splice1x4, button_Splice4x1,
                                  button_Splice2x2})
        if (!b->isHidden())
            b->hide();
}

// Splits a text such as "1920*1080@60/50|1024*768@60" into two keys, "1920*1080" with the rates 60
// and 50, and "1024*768" with 60. The keys are ordered by lessResolutionKey. An entry that doesn't
// have exactly one "@" is logged and left out, so an empty text gives an empty table. If a
// resolution comes twice, emplace keeps the first.
InputSetZW38::RateTable InputSetZW38::tableOf(const QString &list) const
{
    RateTable table(&InputResolutionModel::lessResolutionKey);
    for (const QString &entry : list.split(QLatin1Char('|'))) {
        const QStringList parts = entry.split(QLatin1Char('@'));
        if (parts.size() != 2) {
            qDebug() << "setEInputSourceList strListResRate != 2";
            continue;
        }
        table.emplace(parts.at(0).toStdString(), parts.at(1).split(QLatin1Char('/')));
    }
    return table;
}

// Moves the stored data to the other link mode and then redraws the resolution controls. It
// changes m_inputResourceList itself, because resolutionSteps fetches its record from there by
// name.
void InputSetZW38::switchSingelDulink(bool single)
{
    for (InputResourceStruct &r : m_inputResourceList) {
        if (int(r.inputSourceType) != kMosaic)
            continue;
        // The first mosaic record gets the default size of the new mode, or 1920 by 1080 if that
        // preset can't be read. The search ends there, so further mosaic records would keep their
        // sizes.
        const QString preset = radiobutton_single->isChecked() ? r.m_inputSourceXMLInfo.defaultPresetResolution
                                                               : r.m_inputSourceXMLInfo.DLDefaultPresetResolution;
        int w = 1920, h = 1080;
        if (!parsePreset(preset, w, h)) {
            w = 1920;
            h = 1080;
        }
        r.m_activeWidth = w;
        r.m_activeHeight = h;
        break;
    }
    RateTable table(&InputResolutionModel::lessResolutionKey);
    for (const InputResourceStruct &r : qAsConst(m_inputResourceList)) {
        if (r.m_SignaName != comboBox_Signal->currentText())
            continue;
        const RateTable part = tableOf(single ? r.m_inputSourceXMLInfo.resolutionRefreshRates
                                              : r.m_inputSourceXMLInfo.DLResolution);
        for (const auto &e : part)
            table.emplace(e.first, e.second);
    }
    // Replaces the table of a signal that is already known; a name that was not loaded gets no
    // entry. The table must be in place before refreshResolutionRange, which fills the resolution
    // box from it.
    const auto it = m_signalResolutionRates.find(comboBox_Signal->currentText().toStdString());
    if (it != m_signalResolutionRates.end())
        it->second = table;
    refreshResolutionRange();
}

// The button for a splice model, numbered as in layoutOf. A number outside 0 to 7 gives the 1 by 2
// button, so the result can be used without a null test once InitUI has run.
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

// The reverse of layoutOf: 2 rows and 2 columns give 7, while 2 rows and 3 columns match no layout
// and give -1.
int InputSetZW38::getCombineType(int rows, int columns)
{
    for (int m = 0; m < 8; ++m)
        if (layoutOf(m).rows == rows && layoutOf(m).columns == columns)
            return m;
    return -1;
}

// Lays the mosaic out through a click on the model's button. The unit slots call it with the
// unchanged model to redraw after a new size: the button is then the current one, so
// slot_SpliceModel keeps the size and the inputs already assigned. A model outside 0 to 7 is
// stored but lays nothing out.
void InputSetZW38::setSpliceModel(SpliceModel model)
{
    m_spliceModel = model;
    if (model < 0 || model > 7)
        return;
    emit getSpliceModelButton(model)->clicked(false);
}

// Finds the default input for a mosaic unit. The last character of the name is the unit number,
// counted from 1; the name itself isn't looked up. A default InputInfo comes back when there is no
// device, no control data or no match.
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
    // Both link modes index into a list of four inputs below, so a device with fewer gives no
    // default at all.
    if (dvi.size() < 4 || name.isEmpty())
        return result;
    const QChar last = name.at(name.size() - 1);
    const char c = last.unicode() > 255 ? '\0' : char(last.unicode());
    auto take = [&result](const StateModel::InputInfo &from, int type, const QString &label) {
        result.setInputType(type);
        result.setInputSourceNo(from.getInputSourceNo());
        result.setGroupNo(from.getGroupNo());
        result.setName(label);
    };
    if (radiobutton_single->isChecked() && c >= '1' && c <= '4')
        take(dvi.at(c - '1'), kDVI, QStringLiteral("DVI%1").arg(c - '0'));
    // In dual link the two units take the first and the third DVI input. "DVI2" therefore gives
    // the entry at index 2, labelled DVI3, while in single link it gives the entry at index 1,
    // labelled DVI2.
    if (radiobutton_double->isChecked()) {
        if (c == '1')
            take(dvi.at(0), kDDVI, QStringLiteral("DVI1"));
        else if (c == '2')
            take(dvi.at(2), kDDVI, QStringLiteral("DVI3"));
    }
    return result;
}

// Lays out the mosaic for the clicked button: unit size, unit list, inputs, canvas cells and
// scale, in that order. It has to be reached through a button's clicked signal, since the model is
// found by comparing sender() with the eight buttons.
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
    // A different button starts again with 1920 by 1080 units. The same button keeps the size,
    // which is how a new unit size set by on_unit_width or on_unit_height survives the redraw.
    if (button != m_currentSpliceButton) {
        m_canvasWidth = 1920;
        m_canvasHeight = 1080;
        setUnitsQuietly(1920, 1080);
    }
    m_outputList.clear();
    for (int m = 0; m < 8; ++m)
        getSpliceModelButton(m)->setChecked(m == model);
    const SpliceLayout &layout = layoutOf(model);
    // Cell positions count units, so they are multiplied by the unit size. In the 2 by 2 layout
    // the fourth cell is (1, 1), which puts DVI4 at (1920, 1080) for units of 1920 by 1080.
    for (int k = 0; k < layout.cells.size(); ++k) {
        StateModel::OutputInfo unit;
        unit.setLocation(QPoint(layout.cells.at(k).x() * m_canvasWidth, layout.cells.at(k).y() * m_canvasHeight));
        unit.setSize(QSize(m_canvasWidth, m_canvasHeight));
        unit.setInputInfo(getDVIInfo(QStringLiteral("DVI%1").arg(k + 1)));
        m_outputList << unit;
    }
    // Must be set before SetScreenList and scaleCanvas, which loop over and size the canvas by
    // these two fields.
    m_canvasRows = layout.rows;
    m_canvasColumns = layout.columns;
    m_spliceModel = model;
    // On a redraw of the same layout the inputs assigned earlier replace the defaults from
    // getDVIInfo. Entries are paired by position, so both lists must have the same length. The
    // current button may be updated just after this test, or a change of layout would look like a
    // redraw.
    if (button == m_currentSpliceButton && !m_spliceOutputList.isEmpty()
        && m_spliceOutputList.size() == m_outputList.size())
        for (int i = 0; i < m_outputList.size(); ++i)
            m_outputList[i].setInputInfo(m_spliceOutputList.at(i).getInputInfo());
    m_currentSpliceButton = button;
    m_spliceOutputList = m_outputList;
    SetScreenList(m_outputList);
    scaleCanvas(layout.columns * m_canvasWidth, layout.rows * m_canvasHeight);
}

// Makes one cell per list entry, row by row, and numbers them from 1: in a layout of 2 columns the
// entry at index 2 starts the second row as number 3. If the list is shorter than the grid, the
// remaining cells are left out.
void InputSetZW38::SetScreenList(QList<StateModel::OutputInfo> list)
{
    QList<ScreenInfo *> old = m_screenInfoList;
    m_screenInfoList.clear();
    int k = 0;
    for (int r = 0; r < m_canvasRows; ++r)
        for (int c = 0; c < m_canvasColumns; ++c, ++k) {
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

// Takes the smaller of the two ratios so that the whole mosaic fits while keeping its shape. A
// total of 3840 by 2160 in an area of 335 by 100 is limited by the height, at about 0.046, and
// comes out near 177 by 100.
void InputSetZW38::scaleCanvas(int totalWidth, int totalHeight)
{
    if (totalWidth <= 0 || totalHeight <= 0)
        return;
    const double scale = std::min(double(m_canvas->areaWidth) / totalWidth, double(m_canvas->areaHeight) / totalHeight);
    m_canvas->setScale(scale);
    // Each column gets at least 62 pixels and each row at least 22. Four rows of a single 1920 by
    // 1080 unit would scale to a width of 44, which is raised to 62.
    m_canvas->setFixedSize(std::max(int(totalWidth * scale), 62 * m_canvasColumns),
                           std::max(int(totalHeight * scale), 22 * m_canvasRows));
    m_canvas->update();
}

void InputSetZW38::slot_IutputCustomCanvasWH(int width, int height)
{
    scaleCanvas(width, height);
}

// Takes over the inputs assigned on the canvas. m_outputList is what updateMosaic saves, and
// m_spliceOutputList is what slot_SpliceModel copies back on a redraw, so both are needed for the
// assignment to last.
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

// Needs the widgets from InitUI and CreateEdidUI to exist already. It sets texts alone, so it can
// be run again at any time after that.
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

// Collects the widgets' values into m_applyResource and touches no device data; applyData, spelled
// with a small a, calls it first and does the writing. Size and rate come from the group chosen by
// radioButton_preset.
void InputSetZW38::ApplyData()
{
    if (radioButton_preset->isChecked()) {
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
    // The identity of the input comes from the loaded record and not from m_currentResource, so it
    // belongs to the name shown in the box at this moment.
    const InputResourceStruct r = stringToEnum(comboBox_Signal->currentText());
    m_applyResource.inputSourceType = r.inputSourceType;
    m_applyResource.m_sourceNo = r.m_sourceNo;
    m_applyResource.m_groupNo = r.m_groupNo;
    m_applyResource.m_groupName = r.m_groupName;
    m_applyResource.m_SignaName = r.m_SignaName;
    m_applyResource.m_timingState = r.m_timingState;
    m_applyResource.m_operType = 0;
}

// Writes the page to the control data of the selected devices. A resolution entry is replaced when
// link mode, size or rate differ, and the mosaic is handled by updateMosaic. A device without
// control data is passed over.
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
    // 0 is single link and 1 dual link; on loading, anything but 0 is taken as dual.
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

    bool changed = false;
    for (int i = 0; i < devices.size(); ++i) {
        StateModel::DeviceControlData *control =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.at(i));
        if (!control)
            continue;
        QList<StateModel::InputPropertyData> inputs;
        control->getInputResolution(inputs);
        for (StateModel::InputPropertyData &entry : inputs) {
            const StateModel::InputInfo e = entry.getInputInfo();
            // An input is recognised by source number, group number and type together, not by its
            // name. The first entry that fits is compared and the search stops there.
            if (e.getInputSourceNo() != info.getInputSourceNo() || e.getGroupNo() != info.getGroupNo()
                || e.inputType() != info.inputType())
                continue;
            const StateModel::EDIDData ed = entry.getEDIDData();
            if (e.getISingleDuilnk() != info.getISingleDuilnk() || ed.getActiveSize() != edid.getActiveSize()
                || ed.getframerateCount() != edid.getframerateCount()) {
                entry = p;
                changed = true;
            }
            break;
        }
        if (changed) {
            control->setInputResolution(inputs);
            control->setCurrenSourcePropety(p);
            // Sent at the last device in the list, so one Apply gives at most one signal, and the
            // devices before it have been written by then.
            if (i == devices.size() - 1)
                emit signal_ResolutionChanged();
        }
        // Run even if the resolution is unchanged, because layout, unit size or inputs can differ
        // on their own. updateMosaic makes its own comparison.
        if (int(info.inputType()) == kMosaic)
            updateMosaic(control);
    }
}

// Rebuilds the mosaic description from the canvas fields and stores it when it differs from the
// one in the control data. The old rows, columns and regions must be read first, since the setters
// then overwrite them in this local copy.
void InputSetZW38::updateMosaic(StateModel::DeviceControlData *control)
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
            region.setX(c * m_canvasWidth);
            region.setY(r * m_canvasHeight);
            region.setSize(QSize(m_canvasWidth, m_canvasHeight));
            // Units and regions are paired by position on the canvas. With units of 1920 by 1080,
            // the region in row 0 and column 1 lies at (1920, 0) and takes its input from the unit
            // placed there. A region without such a unit keeps the default source values.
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
    // Looks for a place whose input changed. Regions that exist on one side only are ignored here;
    // the comparison of count, rows and columns below catches those.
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
    // Comparing the size of the first region is enough, as the new regions share one size.
    // Returning here leaves the control data as it was and sends no signal.
    const bool same = oldRegions.size() == regions.size() && oldRows == m_canvasRows && oldColumns == m_canvasColumns
                      && !regionsChanged
                      && (regions.isEmpty() || oldRegions.first().getSize() == regions.first().getSize());
    if (same)
        return;
    control->setInputSourceCombine(combine);
    emit signal_set_input_combine();
}

void InputSetZW38::on_pushButton_apply_clicked(bool)
{
    applyData();
}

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

// The pointer leads into m_signalResolutionRates, so it must not be kept across a load, which
// clears that map. Null means that no table is held under this name.
const InputSetZW38::RateTable *InputSetZW38::rateTableOf(const QString &name) const
{
    const auto it = m_signalResolutionRates.find(name.toStdString());
    return it == m_signalResolutionRates.end() ? nullptr : &it->second;
}

// ---- Loading the page ------------------------------------------------------------------

void InputSetZW38::setInputResoulutionData()
{
    // Only the first selected device fills the page. The order inside is fixed: online states,
    // then the input records, then setEInputSourceList, which shows them.
    const QList<StateModel::DeviceBaseInfo> devices = selection();
    if (devices.isEmpty())
        return;
    StateModel::DeviceBookModel *registry = StateModel::DeviceBookModel::getInstance();
    const StateModel::DeviceBaseInfo device = devices.first();
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    DeviceCapability *capability = registry->getDeviceXmlConfigInfo(device);
    if (!capability) {
        qDebug() << "current device is empty";
        return;
    }
    // Has to come before setEInputSourceList, because setEInputSourceListFrame fills the signal
    // box only when the online list and the signal list have the same length.
    setDevSignalListIsHaveSignal();
    button_Splice1x1->setVisible(registry->isProtocol2_4(device));
    if (!control)
        return;
    const StateModel::InputSourceCombine combine = control->getInputSourceCombine();
    QList<StateModel::InputPropertyData> inputs;
    control->getInputResolution(inputs);

    StateModel::EDIDData reference;
    QList<StateModel::InputInfo> dviInputs;
    bool haveReference = false;
    // Collects the DVI inputs that the mosaic is built from. The first one with timing status 1
    // also lends its resolution to the mosaic entry further down.
    for (const StateModel::InputPropertyData &p : qAsConst(inputs)) {
        const StateModel::InputInfo info = p.getInputInfo();
        if (info.inputType() != kDVI && info.inputType() != kDDVI)
            continue;
        dviInputs << info;
        if (!haveReference && info.timingStatus() == 1) {
            reference = p.getEDIDData();
            haveReference = true;
        }
    }

    QList<InputResourceStruct> result;
    for (const StateModel::InputPropertyData &p : qAsConst(inputs)) {
        const StateModel::InputInfo info = p.getInputInfo();
        const int type = info.inputType();
        // Single DVI inputs aren't offered as signals of their own; they appear through the mosaic
        // entry and its units. Inputs with group number -1 are left out too.
        if (info.getGroupNo() == -1 || type == kDVI || type == kDDVI || type == kOPT || type == kOPTMosaic)
            continue;
        InputResourceStruct r;
        r.m_groupName = info.getGroupName();
        r.m_groupNo = info.getGroupNo();
        r.m_singleDualLink = info.getISingleDuilnk();
        r.m_sourceNo = info.getInputSourceNo();
        r.inputSourceType = info.getInputSourceType();
        r.m_timingState = info.timingStatus();
        r.m_SignaName = info.getName();
        r.m_scanState = info.scanstatus();
        const StateModel::EDIDData edid = p.getEDIDData();
        r.m_frameRate = edid.getframerateCount();
        r.m_activeWidth = edid.getActiveWidth();
        r.m_activeHeight = edid.getActiveHeight();
        r.m_EDIDData = edid.getEDIDData();
        r.m_hTotal = edid.gethTotal();
        r.m_vTotal = edid.getvTotal();
        r.m_operType = int(p.getOperType());
        IInputSource *source = capability->getInputSource(info.getInputSourceType());
        if (!source || source->getIsSupportResolutionRefix() == 0) {
            qDebug() << "IInputSource is empty";
            continue;
        }
        InputSourceXMLInfo &x = r.m_inputSourceXMLInfo;
        x.resolutionRefreshRates = source->getResolutionRefresRate();
        x.maxBandwidth = source->getMaxBandwidth();
        x.defaultPresetResolution = source->getDefaultPresetResolution();
        x.resolutionRefix = source->getIsSupportResolutionRefix();
        x.minWidth = source->getMinWidthResolution();
        x.minHeight = source->getMinHeightResolution();
        x.maxWidth = source->getMaxWidthResolution();
        x.maxHeight = source->getMaxHeightResolution();
        x.DLResolution = source->getDLResolutionRefresRate();
        x.DualMaxBandwidth = source->getDLMaxBandwidth();
        x.DLDefaultPresetResolution = source->getDLDefaultPresetResolution();
        x.DLminWidthResolution = source->getDLminWidthResolution();
        x.DLminHeightResolution = source->getDLminHeightResolution();
        x.DLmaxWidthResolution = source->getDLmaxWidthResolution();
        x.DLmaxHeightResolution = source->getDLmaxHeightResolution();
        x.strCustomRate = source->getCustomRefresRate();
        // At least 1, because the size slots take values modulo these steps and a step of 0 would
        // divide by zero.
        x.widthStep = std::max(1, source->getWidthStep());
        x.heightStep = std::max(1, source->getHeightStep());

        const bool dual = r.m_singleDualLink != 0;
        const int minW = dual ? x.DLminWidthResolution : x.minWidth;
        const int maxW = dual ? x.DLmaxWidthResolution : x.maxWidth;
        const int minH = dual ? x.DLminHeightResolution : x.minHeight;
        const int maxH = dual ? x.DLmaxHeightResolution : x.maxHeight;
        // A stored size outside the limits of its link mode gives way to the default preset. With
        // a maximum width of 1920, a stored width of 2560 fails the test, and the preset
        // "1920*1080@60" brings the record back to 1920 by 1080.
        if (r.m_activeWidth < minW || r.m_activeWidth > maxW || r.m_activeHeight < minH || r.m_activeHeight > maxH) {
            const QStringList parts = (dual ? x.DLDefaultPresetResolution : x.defaultPresetResolution)
                                          .split(QLatin1Char('@'));
            if (parts.size() == 2) {
                const QStringList size = parts.at(0).split(QLatin1Char('*'));
                if (size.size() == 2) {
                    r.m_activeWidth = size.at(0).toInt();
                    r.m_activeHeight = size.at(1).toInt();
                }
                const int rate = toRate(parts.at(1));
                // A rate of 0 or less is no rate.
                if (rate > 0)
                    r.m_frameRate = rate;
            }
        }
        // Comes after the limit check, so it has the last word on the size of a mosaic record.
        // Without a DVI input to copy from, single link gets 1920 by 1080 and dual link 3840 by
        // 1080.
        if (type == kMosaic) {
            if (reference.getActiveWidth() != 0 || reference.getActiveHeight() != 0) {
                r.m_activeWidth = reference.getActiveWidth();
                r.m_activeHeight = reference.getActiveHeight();
            } else {
                r.m_activeWidth = dual ? 3840 : 1920;
                r.m_activeHeight = 1080;
            }
            r.m_combineFlag = 1;
            const int model = getCombineType(combine.iCombineTypeRow(), combine.iCombineTypeColumn());
            // A stored layout that matches none of the eight gives -1 and leaves m_combineType at
            // its default.
            if (model >= 0) {
                r.m_combineType = model;
                m_currentSpliceButton = getSpliceModelButton(model);
            }
            const QList<StateModel::InputSourceRegion> regions = combine.listInputSourceRegion();
            // The first region stands for the whole mosaic, as this page works with units of one
            // size.
            if (!regions.isEmpty()) {
                r.m_unitWidth = regions.first().width();
                r.m_unitHeight = regions.first().height();
            }
            // Filled with the stored assignment so that slot_SpliceModel can restore it. That
            // works because the current splice button is set to the stored layout as well, which
            // makes the first layout count as a redraw.
            m_spliceOutputList.clear();
            for (const StateModel::InputSourceRegion &region : regions) {
                StateModel::OutputInfo unit;
                unit.setLocation(region.getLocation());
                unit.setSize(region.getSize());
                StateModel::InputInfo in;
                in.setGroupNo(region.getIGroupNo());
                in.setInputSourceType(region.getEInputSourceType());
                in.setInputSourceNo(region.getIInputSourceNo());
                // The name counts the position among the DVI inputs, so the third one is DVI3.
                // This agrees with getDVIInfo, which labels the second dual link unit DVI3 too.
                // Source number and group number must both fit.
                for (int k = 0; k < dviInputs.size(); ++k)
                    if (dviInputs.at(k).getInputSourceNo() == region.getIInputSourceNo()
                        && dviInputs.at(k).getGroupNo() == region.getIGroupNo()) {
                        in.setName(QStringLiteral("DVI%1").arg(k + 1));
                        break;
                    }
                unit.setInputInfo(in);
                m_spliceOutputList << unit;
            }
            // The record's cells are not used by this page, which draws its own.
        }
        result << r;
    }
    setEInputSourceList(result);
    // Refreshes the page even if setEInputSourceListFrame returned early. With an empty signal box
    // the index is -1 and the slot does nothing.
    on_comboBox_Signal_CurrentChange(comboBox_Signal->currentIndex());
}

// Notes 1 or 0 for each input, by whether its timing status is 1. Entry i later sets the icon of
// item i in the signal box, so the inputs left out here have to correspond to those left out on
// loading.
void InputSetZW38::setDevSignalListIsHaveSignal()
{
    const QList<StateModel::DeviceBaseInfo> devices = selection();
    if (devices.isEmpty())
        return;
    m_sourceSignalIsOnLineList.clear();
    for (const StateModel::DeviceBaseInfo &device : devices) {
        StateModel::DeviceControlData *control =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!control)
            continue;
        DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(device);
        if (!capability)
            continue;
        QList<StateModel::InputPropertyData> inputs;
        control->getInputResolution(inputs);
        QList<int> online;
        for (const StateModel::InputPropertyData &p : qAsConst(inputs)) {
            const StateModel::InputInfo info = p.getInputInfo();
            const int type = info.inputType();
            if (type == kNone || type == kDVI || type == kDDVI || type == kOPT || type == kOPTMosaic)
                continue;
            IInputSource *source = capability->getInputSource(info.getInputSourceType());
            if (!source || source->getIsSupportResolutionRefix() == 0) {
                qDebug() << "IInputSource is empty";
                continue;
            }
            online << (info.timingStatus() == 1 ? 1 : 0);
        }
        // The first usable device supplies the list, and later ones can only turn a 1 into a 0. A
        // signal therefore counts as online when it is online on the devices compared: 1, 0 and 1,
        // 1 give 1, 0.
        if (m_sourceSignalIsOnLineList.isEmpty()) {
            m_sourceSignalIsOnLineList = online;
        } else {
            for (int i = 0; i < m_sourceSignalIsOnLineList.size() && i < online.size(); ++i)
                m_sourceSignalIsOnLineList[i] = (m_sourceSignalIsOnLineList.at(i) == 1 && online.at(i) == 1) ? 1 : 0;
        }
    }
}

// Rebuilds the tables kept per signal name and then the signal box. m_inputResourceList keeps all
// the records for lookup by name, while m_eInputSourceList holds just those offered for choice.
void InputSetZW38::setEInputSourceList(const QList<InputResourceStruct> &records)
{
    qDebug() << "InputSetZW38::setEInputSourceList start";
    m_inputResourceList = records;
    m_eInputSourceList.clear();
    m_signalResolutionRates.clear();
    for (const InputResourceStruct &r : records) {
        m_signalCustomRates[r.m_SignaName] = r.m_inputSourceXMLInfo.strCustomRate;
        const RateTable table = tableOf(r.m_singleDualLink != 0 ? r.m_inputSourceXMLInfo.DLResolution
                                                                : r.m_inputSourceXMLInfo.resolutionRefreshRates);
        m_signalResolutionRates.emplace(r.m_SignaName.toStdString(), table);
        m_signalResources[r.m_SignaName.toStdString()] = r;
        const int type = int(r.inputSourceType);
        // SDI, CVBS and USB inputs stay known by name but aren't listed in the signal box.
        if (type != kSDI && type != kCVBS && type != kUSB)
            m_eInputSourceList << r;
    }
    setEInputSourceListFrame();
    qDebug() << "InputSetZW38::setEInputSourceList end";
}

void InputSetZW38::setEInputSourceListFrame()
{
    // Online states are matched to signals by position, so lists of different length can't be
    // paired. The box is then left as it was.
    if (m_sourceSignalIsOnLineList.size() != m_eInputSourceList.size()) {
        qDebug() << "InputSetZW38::setEInputSourceListFrame" << m_sourceSignalIsOnLineList.size()
                 << m_eInputSourceList.size();
        return;
    }
    // Clearing the box and adding the first item both change the current index. Without the
    // disconnect the page would be reloaded from a half filled box.
    disconnect(comboBox_Signal, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &InputSetZW38::on_comboBox_Signal_CurrentChange);
    comboBox_Signal->clear();
    const QIcon online(QStringLiteral(":/Resource/Images/sourceIcon/online.png"));
    const QIcon offline(QStringLiteral(":/Resource/Images/sourceIcon/unonline.png"));
    for (int i = 0; i < m_eInputSourceList.size(); ++i) {
        comboBox_Signal->addItem(QIcon(), m_eInputSourceList.at(i).m_SignaName);
        if (i < m_sourceSignalIsOnLineList.size())
            comboBox_Signal->setItemIcon(i, m_sourceSignalIsOnLineList.at(i) == 1 ? online : offline);
    }
    if (m_connected)
        connect(comboBox_Signal, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &InputSetZW38::on_comboBox_Signal_CurrentChange);
    if (m_eInputSourceList.isEmpty() || m_signalIndex < 0 || m_signalIndex >= comboBox_Signal->count())
        return;
    // The former choice is kept only if the same position still holds the same input, by type,
    // source number and group number. Otherwise the first signal is chosen.
    const InputResourceStruct r = stringToEnum(comboBox_Signal->itemText(m_signalIndex));
    const bool same = r.inputSourceType == m_currentResource.inputSourceType
                      && r.m_sourceNo == m_currentResource.m_sourceNo && r.m_groupNo == m_currentResource.m_groupNo;
    const int index = same ? m_signalIndex : 0;
    disconnect(comboBox_Signal, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &InputSetZW38::on_comboBox_Signal_CurrentChange);
    comboBox_Signal->setCurrentIndex(index);
    if (m_connected)
        connect(comboBox_Signal, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &InputSetZW38::on_comboBox_Signal_CurrentChange);
    // Called by hand because the slot was disconnected during setCurrentIndex. It reads the text
    // of the box, so the index must be set first.
    on_comboBox_Signal_CurrentChange(index);
}

// Returns a copy, so changes made to it don't reach m_inputResourceList. With a repeated name the
// last record wins, and an unknown name gives a default record.
InputResourceStruct InputSetZW38::stringToEnum(QString name) const
{
    InputResourceStruct found;
    for (const InputResourceStruct &r : m_inputResourceList)
        if (r.m_SignaName == name)
            found = r;
    return found;
}

// Brings the whole page in line with the chosen signal: steps, splice section, link mode, unit
// limits, layout, resolution and EDID section. The index is merely remembered; the record is found
// by the text of the box. An index of -1, as from an empty box, is ignored.
void InputSetZW38::on_comboBox_Signal_CurrentChange(int index)
{
    qDebug() << "on_comboBox_Signal_CurrentChange index = " << index;
    if (index < 0)
        return;
    InputResourceStruct r = stringToEnum(comboBox_Signal->currentText());
    m_signalIndex = index;
    m_currentResource = r;
    m_widthStep = std::max(1, r.m_inputSourceXMLInfo.widthStep);
    m_heightStep = std::max(1, r.m_inputSourceXMLInfo.heightStep);
    m_customWidth->setStepValue(m_widthStep);
    m_customHeight->setStepValue(m_heightStep);
    const QList<StateModel::DeviceBaseInfo> devices = selection();
    if (devices.isEmpty())
        return;
    DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(devices.first());
    IInputSource *src = capability ? capability->getInputSource(r.inputSourceType) : nullptr;
    if (int(r.inputSourceType) == kMosaic) {
        combine_button->setEnabled(true);
        const auto *mosaicSource = dynamic_cast<DVIMOSICInput *>(src);
        // The link mode row is offered only when the device's mosaic source supports dual DVI. The
        // hide calls in the other branch undo this for other signals.
        if (mosaicSource && mosaicSource->getIsSupportDualDVI())
            for (QWidget *w : std::initializer_list<QWidget *>{radiobutton_single, radiobutton_double,
                                                               label_InputModel})
                if (w->isHidden())
                    w->show();
        m_pScroller->show();
        setCombineImages(QLatin1String(kTriangle));
        m_pScroller->setEnabled(true);
    } else {
        combine_button->setEnabled(false);
        radiobutton_single->hide();
        radiobutton_double->hide();
        label_InputModel->hide();
        m_pScroller->hide();
        setCombineImages(QLatin1String(kTrianglePackUp));
        m_pScroller->setEnabled(false);
    }
    DVIMOSICInput *src14 = mosaicCapability(devices.first());
    // setChecked doesn't emit clicked, so the two link mode slots don't run and the stored unit
    // size isn't replaced by 1920 by 1080.
    if (r.m_singleDualLink != 0) {
        radiobutton_double->setChecked(true);
        radiobutton_single->setChecked(false);
        showDulLinkModel();
        if (!src14)
            return;
        setRange(m_unitWidth, src14->getDVIMOSCIACMinWidth(), src14->getDVIMOSCIACDLUnitMaxWidth());
        setRange(m_unitHeight, src14->getDVIMOSCIACMinHeight(), src14->getDVIMOSCIACDLUnitMaxHeight());
        m_canvas->setInputModel(INPUT_MODEL_DUAL);
    } else {
        radiobutton_single->setChecked(true);
        radiobutton_double->setChecked(false);
        if (!src14)
            return;
        setRange(m_unitWidth, src14->getDVIMOSCIACMinWidth(), src14->getDVIMOSCIACSLUnitMaxWidth());
        setRange(m_unitHeight, src14->getDVIMOSCIACMinHeight(), src14->getDVIMOSCIACSLUnitMaxHeight());
        showSingleLinkModel();
        m_canvas->setInputModel(INPUT_MODEL_SINGLE);
    }
    if (int(r.inputSourceType) == kMosaic) {
        const int m = r.m_combineType;
        // Making this the current button before the click tells slot_SpliceModel that it is
        // redrawing, so the inputs loaded into m_spliceOutputList are kept.
        m_currentSpliceButton = getSpliceModelButton(m);
        setSpliceModel(m);
        m_canvas->setMenu();
    }
    resolutionSteps(true);
    // Comes after the layout, since the unit slots work with the canvas rows and columns that
    // slot_SpliceModel has just set. They pass the stored unit size on to the canvas fields and
    // redraw.
    if (int(r.inputSourceType) == kMosaic) {
        setSlider(m_unitWidth, r.m_unitWidth);
        setSlider(m_unitHeight, r.m_unitHeight);
    }
    changeEdidUI(QString(), r.inputSourceType);
}

// Used after a change of link mode: the resolutions and ranges are redone, while the custom rates,
// which depend on the signal alone, stay.
void InputSetZW38::refreshResolutionRange()
{
    resolutionSteps(false);
}

// Refills the resolution box and the custom ranges, then shows the record's size as a preset if
// one fits and as custom values if not. signalChange also reloads the custom rates.
void InputSetZW38::resolutionSteps(bool signalChange)
{
    InputResourceStruct r = stringToEnum(comboBox_Signal->currentText());
    const bool single = radiobutton_single->isChecked();
    // A record without a size gets a default. On a signal change this is the single link preset,
    // and on a change of link mode the preset of the new mode.
    if (r.m_activeWidth == 0 && r.m_activeHeight == 0) {
        int w = 1920, h = 1080;
        const QString preset = signalChange || single ? r.m_inputSourceXMLInfo.defaultPresetResolution
                                                      : r.m_inputSourceXMLInfo.DLDefaultPresetResolution;
        if (!parsePreset(preset, w, h)) {
            w = 1920;
            h = 1080;
        }
        r.m_activeWidth = w;
        r.m_activeHeight = h;
    }
    comboBox_Resolution->clear();
    AddResourceItem(false);
    if (signalChange)
        AddCustomHzInit();
    const InputSourceXMLInfo &x = r.m_inputSourceXMLInfo;
    if (single) {
        setRange(m_customWidth, x.minWidth, x.maxWidth);
        setRange(m_customHeight, x.minHeight, x.maxHeight);
    } else {
        setRange(m_customWidth, x.DLminWidthResolution, x.DLmaxWidthResolution);
        setRange(m_customHeight, x.DLminHeightResolution, x.DLmaxHeightResolution);
    }
    bool matched = false;
    for (int i = 0; i < comboBox_Resolution->count() && !matched; ++i) {
        const QString text = comboBox_Resolution->itemText(i);
        int w = 0, h = 0;
        if (!parseResolution(text, w, h) || w != r.m_activeWidth || h != r.m_activeHeight)
            continue;
        // An entry with "i" has the same numbers as its plain counterpart once parsed, so it is
        // accepted only for a record whose scan state is 1.
        if (text.contains(QLatin1Char('i')) && r.m_scanState != 1)
            continue;
        comboBox_Resolution->setCurrentIndex(i);
        if (!radioButton_preset->isChecked()) {
            radioButton_preset->setChecked(true);
            showPreset(true);
        }
        matched = true;
    }
    if (matched)
        return;
    // No preset fits, so the default one is put into the hidden group. This must come before the
    // custom sliders are set below, because on_resetResolution copies the preset size into them.
    const QStringList preset = x.defaultPresetResolution.split(QLatin1Char('@'));
    if (comboBox_Resolution->count() > 0 && preset.size() == 2) {
        const int at = comboBox_Resolution->findText(preset.at(0), Qt::MatchExactly | Qt::MatchCaseSensitive);
        comboBox_Resolution->setCurrentIndex(at >= 0 ? at : 0);
    }
    if (comboBox_CustomRate->count() > 0) {
        radioButton_custom->setChecked(true);
        showPreset(false);
        // The rate is chosen before the sliders are set, because on_customWidthResolution and
        // on_customHeightResolution judge a size by the rate in this box.
        for (int i = 0; i < comboBox_CustomRate->count(); ++i)
            if (toRate(comboBox_CustomRate->itemText(i)) == r.m_frameRate) {
                comboBox_CustomRate->setCurrentIndex(i);
                break;
            }
        setSlider(m_customWidth, r.m_activeWidth);
        setSlider(m_customHeight, r.m_activeHeight);
    }
}

void InputSetZW38::AddResourceItem(bool)
{
    if (comboBox_Signal->currentIndex() < 0)
        return;
    const RateTable *table = rateTableOf(comboBox_Signal->currentText());
    if (!table)
        return;
    // Items appear in the table's own order, which lessResolutionKey decides, and not in the order
    // of the capability text.
    for (const auto &e : *table)
        comboBox_Resolution->addItem(QIcon(), QString::fromStdString(e.first));
}

void InputSetZW38::AddCustomHzInit()
{
    if (comboBox_Signal->currentIndex() < 0)
        return;
    // Filling the box changes its index, and on_hzCustomChanged could then open a bandwidth
    // message without the operator having touched anything.
    disconnect(comboBox_CustomRate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &InputSetZW38::on_hzCustomChanged);
    comboBox_CustomRate->clear();
    const auto it = m_signalCustomRates.constFind(comboBox_Signal->currentText());
    if (it != m_signalCustomRates.constEnd())
        comboBox_CustomRate->addItems(it.value().split(QLatin1Char('|')));
    if (m_connected)
        connect(comboBox_CustomRate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &InputSetZW38::on_hzCustomChanged);
}

// Follows a new preset resolution: copies it into the custom sliders, then offers the rates that
// belong to it. Text that isn't a resolution, such as the empty text after the box is cleared,
// changes nothing.
void InputSetZW38::on_resetResolution(QString msg)
{
    const InputResourceStruct r = stringToEnum(comboBox_Signal->currentText());
    int w = 0, h = 0;
    if (!parseResolution(msg, w, h))
        return;
    m_presetWidth = w;
    m_presetHeight = h;
    // A preset is taken as it is. With the slots connected, the first slider would be checked
    // against the old value of the other and both could be corrected.
    disconnect(m_customWidth, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
               &InputSetZW38::on_customWidthResolution);
    disconnect(m_customHeight, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
               &InputSetZW38::on_customHeightResolution);
    setSlider(m_customWidth, w);
    setSlider(m_customHeight, h);
    if (m_connected) {
        connect(m_customWidth, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                &InputSetZW38::on_customWidthResolution);
        connect(m_customHeight, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                &InputSetZW38::on_customHeightResolution);
    }
    // Silent just for the clearing, so on_hzChanged isn't given an empty text. It is connected
    // again before the rates are added, and the first one added runs it.
    disconnect(comboBox_PresetRate, &QComboBox::currentTextChanged, this, &InputSetZW38::on_hzChanged);
    comboBox_PresetRate->clear();
    if (m_connected)
        connect(comboBox_PresetRate, &QComboBox::currentTextChanged, this, &InputSetZW38::on_hzChanged);
    if (const RateTable *table = rateTableOf(comboBox_Signal->currentText())) {
        const auto it = table->find(comboBox_Resolution->currentText().toStdString());
        if (it != table->end())
            for (const QString &rate : it->second)
                comboBox_PresetRate->addItem(QIcon(), rate);
    }
    // The choice goes from the record's own rate to the rate of the default preset and then to the
    // first in the list.
    for (int i = 0; i < comboBox_PresetRate->count(); ++i)
        if (toRate(comboBox_PresetRate->itemText(i)) == r.m_frameRate) {
            comboBox_PresetRate->setCurrentIndex(i);
            return;
        }
    const QStringList preset = r.m_inputSourceXMLInfo.defaultPresetResolution.split(QLatin1Char('@'));
    if (comboBox_PresetRate->count() > 0 && preset.size() == 2) {
        const int at = comboBox_PresetRate->findText(preset.at(1), Qt::MatchExactly | Qt::MatchCaseSensitive);
        comboBox_PresetRate->setCurrentIndex(at >= 0 ? at : 0);
    }
}

// Carries the preset rate over to the custom box, so a switch to custom starts with the same rate.
// If the custom list lacks that rate, its first entry is taken.
void InputSetZW38::on_hzChanged(QString hzValue)
{
    m_refreshRate = toRate(hzValue);
    if (comboBox_CustomRate->count() == 0)
        return;
    for (int i = 0; i < comboBox_CustomRate->count(); ++i)
        if (toRate(comboBox_CustomRate->itemText(i)) == m_refreshRate) {
            comboBox_CustomRate->setCurrentIndex(i);
            return;
        }
    comboBox_CustomRate->setCurrentIndex(0);
}

// on_hzCustomChanged, IsChageValue and the width slot hand this to TimingConstraint::setTimes
// before they go on. Without a selected device the answer is 2.
int InputSetZW38::rateLimitTimes() const
{
    const QList<StateModel::DeviceBaseInfo> devices = selection();
    return !devices.isEmpty() && StateModel::DeviceBookModel::getInstance()->isSupportDecimalFrame(devices.first())
               ? 4
               : 2;
}

// Checks a new custom rate against the bandwidth at the present custom size. An accepted rate is
// remembered in m_customHzIndex, and a refused one brings a message and goes back.
void InputSetZW38::on_hzCustomChanged(int iIndex)
{
    const QList<StateModel::DeviceBaseInfo> devices = selection();
    if (devices.isEmpty())
        return;
    const InputResourceStruct r = stringToEnum(comboBox_Signal->currentText());
    int rate = toRate(comboBox_CustomRate->currentText());
    if (rate <= 0)
        rate = 6000;
    TimingConstraint::setTimes(rateLimitTimes());
    const bool single = radiobutton_single->isChecked();
    const int bw = single ? r.m_inputSourceXMLInfo.maxBandwidth : r.m_inputSourceXMLInfo.DualMaxBandwidth;
    const int w = m_customWidth->getSpinBoxValue();
    const int h = m_customHeight->getSpinBoxValue();
    int max = 0, min = 0;
    // Limits are in hundredths of a hertz, like rate. The plain formula adds 62 lines and 160
    // pixels of blanking and divides in whole numbers before multiplying by 100: 1920 by 1080 with
    // a bandwidth of 165000000 gives 69, so 6900. On this path rates under 6000 are refused.
    if (StateModel::DeviceBookModel::getInstance()->isSupportCVT12(devices.first())) {
        max = TimingConstraint::_CVT_GetFrameRateMaxValue(bw, w, h);
        min = TimingConstraint::_CVT_GetFrameRateMinValue(r.m_inputSourceXMLInfo.value9, w, h);
    } else {
        min = 6000;
        max = int(qint64(bw) / (h + 62) / (w + 160) * 100);
    }
    bool refused = true;
    if (rate > max)
        CustomMegBox::informationMessageBox(m_parentWidget, tr("Tip"), tr("Excess bandwidth!"), tr("Ok"));
    else if (rate < min)
        CustomMegBox::informationMessageBox(m_parentWidget, tr("Tip"), tr("Less than minimum bandwidth!"), tr("Ok"));
    else {
        m_customHzIndex = iIndex;
        refused = false;
    }
    // The comparisons with iIndex stop the slot from selecting the refused entry once more. If the
    // first entry itself is refused and no other was accepted before, it stays selected.
    if (!refused)
        return;
    // The previous rate comes back; its own run of this slot accepts it.
    if (m_customHzIndex != -1 && m_customHzIndex < comboBox_CustomRate->count() && m_customHzIndex != iIndex)
        comboBox_CustomRate->setCurrentIndex(m_customHzIndex);
    else if (comboBox_CustomRate->count() > 0 && iIndex != 0)
        comboBox_CustomRate->setCurrentIndex(0);
}

// True means that width, height and rate go together. On false, corrected suggests a value for the
// other dimension, so a height when the width was changed; 0 or less means that there is no usable
// one and the caller falls back to the minimum.
bool InputSetZW38::IsChageValue(bool widthChanged, int width, int height, int rate, int *corrected)
{
    const QList<StateModel::DeviceBaseInfo> devices = selection();
    if (devices.isEmpty())
        return false;
    const InputResourceStruct r = stringToEnum(comboBox_Signal->currentText());
    const qint64 bw = radiobutton_single->isChecked() ? r.m_inputSourceXMLInfo.maxBandwidth
                                                      : r.m_inputSourceXMLInfo.DualMaxBandwidth;
    if (StateModel::DeviceBookModel::getInstance()->isSupportCVT12(devices.first())) {
        TimingConstraint::setTimes(rateLimitTimes());
        const int maxW = TimingConstraint::_CVT_GetWidthMaxValue(int(bw), height, rate);
        const int minW = TimingConstraint::_CVT_GetWidthMinValue(25000000, height, rate);
        const int maxH = TimingConstraint::_CVT_GetHeightMaxValue(int(bw), width, rate);
        const int minH = TimingConstraint::_CVT_GetHeightMinValue(25000000, width, rate);
        if (minW <= width && width <= maxW && minH <= height && height <= maxH)
            return true;
        // While a preset is selected the sliders merely mirror it, so no correction is asked for.
        if (!radioButton_custom->isChecked())
            return true;
        // Minimums are rounded up and maximums down, so that the result is a multiple of the step
        // and still inside the limit. With a step of 8, a minimum of 1081 becomes 1088.
        auto roundUp = [](int v, int step) { return v % step == 0 ? v : v + step - v % step; };
        if (widthChanged)
            *corrected = height < minH ? roundUp(minH, m_heightStep)
                                       : height > maxH ? maxH - maxH % m_heightStep : 0;
        else
            *corrected = width < minW ? roundUp(minW, m_widthStep) : width > maxW ? maxW - maxW % m_widthStep : 0;
        return false;
    }
    const int hz = rate / 100;
    if (OrinCurrencyCommonForLumeo::IsSupportThisRelution(hz, 160, 62, width, height, int(bw)))
        return true;
    // Solves the bandwidth formula for the other dimension. At 60 Hz, a width of 2560 and a
    // bandwidth of 165000000, 60 times 2720 is 163200, which goes in 1011 times; less 62 lines of
    // blanking this leaves a height of 949. A rate below 1 Hz is sorted out first, as it would
    // divide by zero.
    if (hz <= 0)
        *corrected = 0;
    else if (widthChanged)
        *corrected = int(bw / (qint64(hz) * (width + 160))) - 62;
    else
        *corrected = int(bw / (qint64(hz) * (height + 62))) - 160;
    return false;
}

// Keeps a custom size within the bandwidth after a change of width, by lowering or raising the
// height first. Raising to the minimum and rounding to the step affect the local value used for
// the check; the slider isn't rewritten when the size is accepted.
void InputSetZW38::on_customWidthResolution(int width)
{
    const InputResourceStruct r = stringToEnum(comboBox_Signal->currentText());
    int w = std::max(width, r.m_inputSourceXMLInfo.minWidth);
    if (selection().isEmpty())
        return;
    w -= w % m_widthStep;
    const int h = m_customHeight->getSpinBoxValue();
    const int rate = toRate(comboBox_CustomRate->currentText());
    int c = 0;
    const bool ok = IsChageValue(true, w, h, rate, &c);
    c -= c % m_heightStep;
    TimingConstraint::setTimes(rateLimitTimes());
    if (ok)
        return;
    const bool single = radiobutton_single->isChecked();
    const int minH = single ? r.m_inputSourceXMLInfo.minHeight : r.m_inputSourceXMLInfo.DLminHeightResolution;
    const qint64 bw = single ? r.m_inputSourceXMLInfo.maxBandwidth : r.m_inputSourceXMLInfo.DualMaxBandwidth;
    // The height can't go as low as needed, so it stops at its minimum and the width gives way.
    // With a minimum of 600, 60 Hz and a bandwidth of 165000000, the formula allows 3994, and a
    // step of 8 makes this 3992.
    if (c < minH) {
        setSlider(m_customHeight, minH);
        int wMax = 0;
        if (StateModel::DeviceBookModel::getInstance()->isSupportCVT12(selection().first()))
            wMax = TimingConstraint::_CVT_GetWidthMaxValue(int(bw), minH, rate);
        else if (rate / 100 > 0)
            wMax = int(bw / (qint64(minH + 62) * (rate / 100))) - 160;
        // The width only comes down; a correction never raises what the operator set.
        if (wMax > 0 && wMax < w)
            setSlider(m_customWidth, wMax - wMax % m_widthStep);
    } else if (c != h) {
        setSlider(m_customHeight, c);
    }
}

// The mirror image of on_customWidthResolution, with the width corrected first and the height
// reduced if the width reaches its minimum. With a minimum width of 800, 60 Hz and a bandwidth of
// 165000000, the plain formula allows a height of 2802 before rounding to the step. A change to
// either slot normally belongs in both.
void InputSetZW38::on_customHeightResolution(int height)
{
    const InputResourceStruct r = stringToEnum(comboBox_Signal->currentText());
    int h = std::max(height, r.m_inputSourceXMLInfo.minHeight);
    if (selection().isEmpty())
        return;
    h -= h % m_heightStep;
    const int w = m_customWidth->getSpinBoxValue();
    const int rate = toRate(comboBox_CustomRate->currentText());
    int c = 0;
    const bool ok = IsChageValue(false, w, h, rate, &c);
    c -= c % m_widthStep;
    if (ok)
        return;
    const bool single = radiobutton_single->isChecked();
    const int minW = single ? r.m_inputSourceXMLInfo.minWidth : r.m_inputSourceXMLInfo.DLminWidthResolution;
    const qint64 bw = single ? r.m_inputSourceXMLInfo.maxBandwidth : r.m_inputSourceXMLInfo.DualMaxBandwidth;
    if (c < minW) {
        setSlider(m_customWidth, minW);
        int hMax = 0;
        if (StateModel::DeviceBookModel::getInstance()->isSupportCVT12(selection().first()))
            hMax = TimingConstraint::_CVT_GetHeightMaxValue(int(bw), minW, rate);
        else if (rate / 100 > 0)
            hMax = int(bw / (qint64(minW + 160) * (rate / 100))) - 62;
        if (hMax > 0 && hMax < h)
            setSlider(m_customHeight, hMax - hMax % m_heightStep);
    } else if (c != w) {
        setSlider(m_customWidth, c);
    }
}

// Takes a new unit width and keeps the whole mosaic within its maximum width and its total number
// of pixels, giving up height where needed. A value of 0 is ignored, as the area formula divides
// by it. The closing setSpliceModel redraws the canvas with the new size.
void InputSetZW38::on_unit_width(int iValue)
{
    const QList<StateModel::DeviceBaseInfo> devices = selection();
    if (iValue == 0 || devices.isEmpty())
        return;
    DVIMOSICInput *src14 = mosaicCapability(devices.first());
    if (!src14)
        return;
    // With a constant range the slider limits are all there is to keep, so the value is taken
    // without looking at the mosaic as a whole.
    if (src14->getIsConstantDVIMOSCIARange()) {
        m_canvasWidth = iValue;
        setSpliceModel(m_spliceModel);
        return;
    }
    const QStringList limit = src14->getDVIMOSICTotalLimit().split(QLatin1Char('*'));
    if (limit.size() != 2)
        return;
    // The limit text, such as "3840*2160", is used as a product, 8294400 pixels, and not as
    // separate limits for each side. The products are formed in 64 bits because four large units
    // can exceed an int.
    const qint64 total = qint64(limit.at(0).toInt()) * limit.at(1).toInt();
    const int maxW = src14->getDVIMOSCIACMaxWidth();
    const qint64 cols = std::max(1, m_canvasColumns), rows = std::max(1, m_canvasRows);
    if (qint64(iValue) * cols > maxW || qint64(iValue) * cols * m_canvasHeight * rows > total) {
        // The sliders are corrected below. With the slots connected, each correction would start
        // another round while the canvas fields are half updated.
        disconnect(m_unitWidth, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &InputSetZW38::on_unit_width);
        disconnect(m_unitHeight, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                   &InputSetZW38::on_unit_height);
        // Too wide: the width is cut to an even share, and the height is lowered only if the area
        // still demands it. With four columns and a maximum of 7680, a width of 2560 becomes 1920,
        // and a total of 8294400 then allows a height of 1080.
        if (qint64(iValue) * cols > maxW) {
            m_canvasWidth = int(maxW / cols);
            setSlider(m_unitWidth, m_canvasWidth);
            const int h = m_canvasWidth > 0 ? int(total / (qint64(m_canvasWidth) * rows * cols)) : m_canvasHeight;
            if (h < m_canvasHeight) {
                m_canvasHeight = h;
                setSlider(m_unitHeight, h);
            }
        } else {
            // Wide enough but too large in area: the width stands and the height pays. In a 2 by 2
            // layout with a total of 8294400, a width of 2560 leaves 8294400 / 10240 = 810.
            m_canvasWidth = iValue;
            m_canvasHeight = int(total / (qint64(iValue) * cols * rows));
            setSlider(m_unitHeight, m_canvasHeight);
        }
        if (m_connected) {
            connect(m_unitWidth, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &InputSetZW38::on_unit_width);
            connect(m_unitHeight, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                    &InputSetZW38::on_unit_height);
        }
    } else {
        m_canvasWidth = iValue;
    }
    setSpliceModel(m_spliceModel);
}

// The counterpart of on_unit_width: the height leads, the maximum height of the mosaic is checked,
// and the width gives way. The two slots share the canvas fields and the limits, so they should be
// changed together.
void InputSetZW38::on_unit_height(int iValue)
{
    const QList<StateModel::DeviceBaseInfo> devices = selection();
    if (iValue == 0 || devices.isEmpty())
        return;
    DVIMOSICInput *src14 = mosaicCapability(devices.first());
    if (!src14)
        return;
    if (src14->getIsConstantDVIMOSCIARange()) {
        m_canvasHeight = iValue;
        setSpliceModel(m_spliceModel);
        return;
    }
    const QStringList limit = src14->getDVIMOSICTotalLimit().split(QLatin1Char('*'));
    if (limit.size() != 2)
        return;
    const qint64 total = qint64(limit.at(0).toInt()) * limit.at(1).toInt();
    const int maxH = src14->getDVIMOSCIACMaxHeight();
    const qint64 cols = std::max(1, m_canvasColumns), rows = std::max(1, m_canvasRows);
    if (qint64(iValue) * rows > maxH || qint64(iValue) * rows * m_canvasWidth * cols > total) {
        disconnect(m_unitWidth, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &InputSetZW38::on_unit_width);
        disconnect(m_unitHeight, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                   &InputSetZW38::on_unit_height);
        // With four rows and a maximum of 4320, a height of 1200 becomes 1080, and a total of
        // 8294400 then allows a width of 1920. In the other branch the height is kept: 2160 in one
        // row of two columns leaves a width of 1920.
        if (qint64(iValue) * rows > maxH) {
            m_canvasHeight = int(maxH / rows);
            setSlider(m_unitHeight, m_canvasHeight);
            const int w = m_canvasHeight > 0 ? int(total / (qint64(m_canvasHeight) * rows * cols)) : m_canvasWidth;
            if (w < m_canvasWidth) {
                m_canvasWidth = w;
                setSlider(m_unitWidth, w);
            }
        } else {
            m_canvasHeight = iValue;
            m_canvasWidth = int(total / (qint64(iValue) * rows * cols));
            setSlider(m_unitWidth, m_canvasWidth);
        }
        if (m_connected) {
            connect(m_unitWidth, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &InputSetZW38::on_unit_width);
            connect(m_unitHeight, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                    &InputSetZW38::on_unit_height);
        }
    } else {
        m_canvasHeight = iValue;
    }
    setSpliceModel(m_spliceModel);
}

// ---- EDID section ----------------------------------------------------------------------

bool InputSetZW38::currentRecordAndControl(StateModel::DeviceBaseInfo &device, StateModel::DeviceControlData *&control)
{
    // control may be used only when the result is true, as it can be null otherwise. Both outputs
    // describe the first selected device.
    const QList<StateModel::DeviceBaseInfo> devices = selection();
    if (devices.isEmpty())
        return false;
    device = devices.first();
    StateModel::DeviceBookModel::getInstance()->getDeviceBaseInfo(device);
    control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!control) {
        qWarning() << "InputSetZW38: the selected device has no control data";
        return false;
    }
    return true;
}

// Remembers the chosen file in the device's control data, split into folder and name, and
// addresses the record to the signal now shown. Nothing is imported yet.
void InputSetZW38::slot_edidChooseBtnClicked()
{
    StateModel::DeviceBaseInfo device;
    StateModel::DeviceControlData *control = nullptr;
    if (!currentRecordAndControl(device, control))
        return;
    const QString name = QFileDialog::getOpenFileName(this, tr("Browse"), QString(), QStringLiteral("DAT (*.dat)"));
    // A cancelled dialog gives an empty name. The ending is compared with regard to case, so
    // "x.DAT" isn't accepted.
    if (name.isEmpty() || !name.endsWith(QLatin1String(".dat")))
        return;
    const int cut = cutOf(name);
    if (cut < 0)
        return;
    StateModel::InputPropertyData record = control->getCurrenSourcePropety();
    StateModel::InputInfo info = record.getInputInfo();
    info.setInputSourceType(m_currentResource.inputSourceType);
    info.setInputSourceNo(m_currentResource.m_sourceNo);
    record.setInputInfo(info);
    StateModel::EDIDData edid = record.getEDIDData();
    edid.setImportPath(name.left(cut));
    edid.setFilename(name.mid(cut + 1));
    record.setEDIDData(edid);
    control->setCurrenSourcePropety(record);
    // Must come after the record is stored: the new text runs slot_filePathTextChanged, which
    // enables Import only if the stored file name equals the text and a folder is known.
    lineEdit_EdidFilePath->setText(name.mid(cut + 1));
}

void InputSetZW38::slot_filePathTextChanged(const QString &text)
{
    if (text.isEmpty() || !text.endsWith(QLatin1String(".dat"))) {
        pushButton_edidImport->setEnabled(false);
        return;
    }
    // Only a file the operator chose in the dialog can be imported: a typed or device-given
    // text names no folder of its own.
    StateModel::DeviceBaseInfo device;
    StateModel::DeviceControlData *control = nullptr;
    // The order of the conditions matters, since control is usable only after the first has
    // succeeded. Once the operator edits the name by hand, it no longer equals the stored one and
    // Import is switched off.
    const bool chosen = currentRecordAndControl(device, control)
                        && control->getCurrenSourcePropety().getEDIDData().getFilename() == text
                        && !control->getCurrenSourcePropety().getEDIDData().getImportPath().isEmpty();
    pushButton_edidImport->setEnabled(chosen);
}

// Points the device's current source record at the signal shown on this page before the signal
// goes out, so a receiver that reads the record finds the right input.
void InputSetZW38::slot_edidResetBtnClicked()
{
    StateModel::DeviceBaseInfo device;
    StateModel::DeviceControlData *control = nullptr;
    if (!currentRecordAndControl(device, control))
        return;
    StateModel::InputPropertyData record = control->getCurrenSourcePropety();
    StateModel::InputInfo info = record.getInputInfo();
    info.setInputSourceType(m_currentResource.inputSourceType);
    info.setInputSourceNo(m_currentResource.m_sourceNo);
    record.setInputInfo(info);
    control->setCurrenSourcePropety(record);
    emit signal_edidResetBtnClicked();
}

// Works like the reset slot: the record must name the shown input before the signal is emitted.
void InputSetZW38::slot_edidExportBtnClicked()
{
    StateModel::DeviceBaseInfo device;
    StateModel::DeviceControlData *control = nullptr;
    if (!currentRecordAndControl(device, control))
        return;
    StateModel::InputPropertyData record = control->getCurrenSourcePropety();
    StateModel::InputInfo info = record.getInputInfo();
    info.setInputSourceType(m_currentResource.inputSourceType);
    info.setInputSourceNo(m_currentResource.m_sourceNo);
    record.setInputInfo(info);
    control->setCurrenSourcePropety(record);
    emit signal_edidExportBtnClicked();
}

// The right margin makes room for the Reset button: its width of 92 and the spacing of 18 are 110,
// and 317 less 110 is 207. A change to either size has to be carried into these margins.
void InputSetZW38::slot_edidFileAviable(bool available)
{
    if (available) {
        m_edidButtonRowLayout->setContentsMargins(123, 0, 207, 0);
        pushButton_edidReset->setVisible(true);
    } else {
        m_edidButtonRowLayout->setContentsMargins(123, 0, 317, 0);
        lineEdit_EdidFilePath->setText(QString());
        pushButton_edidReset->setVisible(false);
    }
}

// Both parameters are ignored. The signal is taken from m_currentResource, so
// on_comboBox_Signal_CurrentChange must have stored it before this is called.
void InputSetZW38::changeEdidUI(QString, EInputSourceType)
{
    const QList<StateModel::DeviceBaseInfo> devices = selection();
    if (devices.isEmpty())
        return;
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    if (!control)
        return;
    const int type = int(m_currentResource.inputSourceType);
    // The section disappears for mosaic types and for devices that don't support EDID import and
    // export. Hiding the line along with the frame avoids leaving a lone separator.
    if (!StateModel::DeviceBookModel::getInstance()->isSupportInputEdidExportImport(devices.first()) || type == kMosaic
        || type == kOPTMosaic) {
        label_EdidCutLine->hide();
        frame_Edid->hide();
        return;
    }
    label_EdidCutLine->show();
    frame_Edid->show();
    QList<StateModel::InputPropertyData> inputs;
    control->getInputResolution(inputs);
    for (const StateModel::InputPropertyData &p : qAsConst(inputs)) {
        if (p.getInputInfo().inputType() != type || p.getInputInfo().getInputSourceNo() != m_currentResource.m_sourceNo)
            continue;
        const StateModel::EDIDData edid = p.getEDIDData();
        // A device-given name is shown, never taken as a path.
        const QSignalBlocker quiet(lineEdit_EdidFilePath);
        if (edid.getEdidAviable()) {
            lineEdit_EdidFilePath->setText(edid.getFilename());
            slot_edidFileAviable(true);
        } else {
            lineEdit_EdidFilePath->setText(QString());
            slot_edidFileAviable(false);
        }
        // Set here because the blocked line edit doesn't run slot_filePathTextChanged, so Import
        // would otherwise keep the state it had for the previous signal.
        pushButton_edidImport->setEnabled(false);
        return;
    }
}
