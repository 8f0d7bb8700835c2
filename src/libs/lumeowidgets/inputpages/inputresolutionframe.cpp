/*
 * Builds the page that picks an input's source and timing, and handles its exchange with the
 * model. Init creates the widgets, sets their texts, connects them and starts in preset mode; each
 * step uses what the one before it made. When the model asks for data, ApplyData reads the active
 * mode into a record and sendparam carries it back. In EDID mode UpDataEDIDValue first writes the
 * timing fields into the EDID bytes. The EDID file section works apart from that, on the control
 * data of the first selected device and the source in m_currentResource.
 */
#include "inputresolutionframe.h"

#include "internal/widgetsupport.h"

#include "comboboxex.h"
#include "ctooldesksetbutton.h"
#include "custommegbox.h"
#include "edidtiming.h"
#include "inputfilechooser.h"
#include "inputresolutionmodel.h"
#include "lineeditex.h"
#include "outputresolutionmodel.h"
#include "pushbuttonex.h"
#include "radiobuttonex.h"
#include "scrollbarex.h"
#include "sliderex.h"
#include "sliderwithspinwidget.h"
#include "spinboxex.h"

#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <orincurrencycommonforlumeo.h>

#include <QAbstractItemView>
#include <QDebug>
#include <QDir>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegExpValidator>
#include <QScrollBar>
#include <QVBoxLayout>

#include <utility>

namespace {

// Reads one byte as 0 to 255, and gives 0 past the end, so a short or empty EDID decodes to zeros
// instead of reading out of bounds. The cast matters where char is signed: 0x80 must give 128, not
// -128. Just the upper end is tested, so i must not be negative.
int byteAt(const QByteArray &b, int i)
{
    return i < b.size() ? int(quint8(b.at(i))) : 0;
}

// Index of the last folder separator, or -1 for a bare file name. The native separator is tried
// when there is no forward slash at all, which is the form Qt's own paths use. For "/data/a.dat"
// the result is 5, so left(5) is "/data" and mid(6) is "a.dat".
int cutOf(const QString &name)
{
    int cut = name.lastIndexOf(QLatin1Char('/'));
    if (cut < 0 && QDir::separator() != QLatin1Char('/'))
        cut = name.lastIndexOf(QDir::separator());
    return cut;
}

} // namespace

// Makes no widgets: they come from InitUI, so reTranslateUI and the mode handlers must not run
// before Init. The parent is kept because the message box in on_pushButton_apply_clicked opens
// over it.
InputResolutionFrame::InputResolutionFrame(QWidget *parent)
    : CLanguageTranslateFrame(parent)
    , m_parentWidget(parent)
{
}

InputResolutionFrame::~InputResolutionFrame()
{
    // The canvas is a child widget, and Qt deletes children after this body has run. It has to let
    // go of its list first, or it would outlive the m_screenInfoList objects deleted below while
    // still pointing at them.
    if (m_canvas)
        m_canvas->setScreenInfoList({});
    qDeleteAll(m_screenInfoList);
    m_screenInfoList.clear();
    delete m_model;
}

// Takes ownership: the frame deletes the model when another replaces it and when the frame itself
// is destroyed. Set the model before Init, which makes the connections to it.
void InputResolutionFrame::setInputResolutionadModel(InputResolutionModel *model)
{
    // Without this test, setting the same model again would delete it and then keep the dangling
    // pointer.
    if (m_model == model)
        return;
    delete m_model;
    m_model = model;
}

// Call once, after the model is set. Without a model the widgets and texts are still made, but
// nothing is connected here and the frame does not become a dialog window. A second call would
// build a second set of widgets.
void InputResolutionFrame::Init()
{
    InitUI();
    reTranslateUI();
    if (!m_model)
        return;
    // The connections come before the calls below, so that what the preset handler, the template
    // loading and the emitted click change already reaches the page's slots.
    CreateConnect();
    CreateConnectModel();
    on_radioButton_preset_clicked();
    m_model->GetLocalEDIDFile();
    m_spliceModel = 0;
    // Emitting clicked runs whatever is connected to the button, as a user's click would, but it
    // does not check the button.
    if (button_SpliceModel0)
        emit button_SpliceModel0->clicked(false);
    setAttribute(Qt::WA_ShowModal, true);
    // Turns the frame into a window of its own. Changing the window flags also hides a widget in
    // Qt, so the frame has to be shown after Init, not before.
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setFocus(Qt::OtherFocusReason);
}

// Qt style sheets do not evaluate a property selector again when the property changes later. Style
// properties like these are therefore set at creation; changing one on a live widget needs a
// repolish.
QLabel *InputResolutionFrame::caption(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setProperty("isLumeo", true);
    label->setProperty("isArial", true);
    return label;
}

QLabel *InputResolutionFrame::separator()
{
    auto *line = new QLabel(this);
    line->setProperty("isLumeo", true);
    line->setProperty("isMidCutLine", true);
    line->setAlignment(Qt::AlignVCenter);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    line->setFixedHeight(1);
    return line;
}

ComboBoxEx *InputResolutionFrame::combo(QWidget *parent, int width)
{
    auto *c = new ComboBoxEx(parent, QString(), QString(), QString(), false, false);
    c->setFixedSize(width, 30);
    // The wrapper lives just for these two lines. The scroll bar it works on belongs to the
    // combo's list view and stays.
    ScrollBarEx style(c->view()->verticalScrollBar(), false);
    style.setVerticalStyle();
    return c;
}

LineEditEx *InputResolutionFrame::timingField(QWidget *parent)
{
    auto *field = new LineEditEx(parent, LineEditEx::LineEdit_Normal);
    field->setProperty("isLumeo", true);
    field->setProperty("isNormalLineEdit", true);
    field->setFixedSize(72, 30);
    return field;
}

// Builds the page from top to bottom, so the order of the blocks is their order on screen.
// CreateConnect has not run yet: the ranges, checked states and hidden panels set here trigger
// none of the handlers it connects.
void InputResolutionFrame::InitUI()
{
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setMargin(0);
    m_mainLayout->setContentsMargins(10, 0, 0, 0);
    m_mainLayout->setSpacing(0);
    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);

    // 1. The screen picture with its size and rate.
    frame_Screen = new QFrame(this);
    auto *screenRow = new QHBoxLayout(frame_Screen);
    screenRow->setContentsMargins(0, 30, 0, 0);
    auto *picture = new QFrame(frame_Screen);
    picture->setFixedSize(294, 154);
    label_Screen = new QLabel(picture);
    label_Screen->setGeometry(0, 0, 294, 154);
    label_Screen->setProperty("isLumeo", true);
    label_Screen->setProperty("isInputResolutionLabel", true);
    // The overlays are placed by hand in the picture, not by a layout. They are made after
    // label_Screen because Qt stacks later siblings on top; made earlier, they would lie under the
    // picture.
    auto overlay = [picture](const char *property) {
        auto *l = new QLabel(picture);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setProperty("isLumeo", true);
        l->setProperty(property, true);
        return l;
    };
    label_ScreenHeight = overlay("isInputResolutionHW");
    // Centred on the left side: (154 - 30) / 2 = 62. The width label sits at x = (294 - 60) / 2 =
    // 117 and y = 154 - 34 = 120, which leaves 4 pixels under its height of 30. These numbers
    // follow the picture's fixed size and must change with it.
    label_ScreenHeight->setGeometry(0, (154 - 30) / 2, 60, 30);
    label_ScreenWidth = overlay("isInputResolutionHW");
    label_ScreenWidth->setAlignment(Qt::AlignCenter);
    label_ScreenWidth->setGeometry((294 - 60) / 2, 154 - 34, 60, 30);
    label_ScreenHz = overlay("isInputResolutionHZ");
    label_ScreenHz->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_ScreenHz->setGeometry(40, 10, 30, 30);
    label_ScreenHzUnit = overlay("isInputResolutionHZ");
    label_ScreenHzUnit->setGeometry(40 + 30 + 6, 10, 30, 30);
    screenRow->addStretch();
    screenRow->addWidget(picture);
    screenRow->addStretch();
    m_mainLayout->addWidget(frame_Screen);

    // 2. The mosaic canvas.
    frame_Mosaic = new QFrame(this);
    auto *mosaicRow = new QHBoxLayout(frame_Mosaic);
    mosaicRow->setContentsMargins(0, 30, 0, 0);
    frame_Canvas = new QFrame(frame_Mosaic);
    frame_Canvas->setFixedSize(335, 100);
    frame_Canvas->setProperty("isLumeo", true);
    frame_Canvas->setProperty("isScreenFrame", true);
    auto *canvasLayout = new QHBoxLayout(frame_Canvas);
    canvasLayout->setContentsMargins(0, 0, 0, 0);
    m_canvas = new CustomCanvasFrame(frame_Canvas);
    m_canvas->setOutputOrInput(CANVAS_INPUT);
    m_canvas->setIsMainUsed(false);
    m_canvas->setRow(1);
    m_canvas->setColumn(2);
    // The fixed size set above is already in force, so the canvas gets 335 by 100 here even though
    // no layout has run. Reading the size before setFixedSize would give another value.
    m_canvas->areaWidth = frame_Canvas->width();
    m_canvas->areaHeight = frame_Canvas->height();
    canvasLayout->addStretch();
    canvasLayout->addWidget(m_canvas);
    canvasLayout->addStretch();
    mosaicRow->addStretch();
    mosaicRow->addWidget(frame_Canvas);
    mosaicRow->addStretch();
    m_mainLayout->addWidget(frame_Mosaic);

    // 3. The source lists.
    m_mainLayout->addSpacing(30);
    frame_Source = new QFrame(this);
    auto *sourceRow = new QHBoxLayout(frame_Source);
    sourceRow->setContentsMargins(88, 0, 0, 0);
    sourceRow->setSpacing(10);
    label_Source = caption(frame_Source);
    label_Source->setAlignment(Qt::AlignCenter);
    label_Source->setFixedHeight(30);
    // Two lists share this place and the mode handlers show one at a time: comboBox_Signal for
    // preset and custom, comboBox_Signal_EDID for EDID. Each keeps its own selection, so code that
    // needs the source has to ask the list of the active mode.
    comboBox_Signal = combo(frame_Source, 260);
    comboBox_Signal_EDID = combo(frame_Source, 260);
    comboBox_Signal_EDID->setVisible(false);
    sourceRow->addWidget(label_Source);
    sourceRow->addWidget(comboBox_Signal);
    sourceRow->addWidget(comboBox_Signal_EDID);
    sourceRow->addStretch();
    m_mainLayout->addWidget(frame_Source);
    // Takes no room until updateMembersNote finds devices in the group whose timing differs from
    // the first one's.
    label_MembersDiffer = new QLabel(this);
    label_MembersDiffer->setObjectName(QStringLiteral("InputMembersDiffer"));
    label_MembersDiffer->setWordWrap(true);
    label_MembersDiffer->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    label_MembersDiffer->hide();
    auto *noteRow = new QHBoxLayout;
    noteRow->setContentsMargins(88, 4, 20, 0);
    noteRow->addWidget(label_MembersDiffer);
    m_mainLayout->addLayout(noteRow);

    // 4. The link model.
    m_mainLayout->addSpacing(10);
    frame_InputModel = new QFrame(this);
    auto *linkRow = new QHBoxLayout(frame_InputModel);
    linkRow->setContentsMargins(28, 0, 0, 0);
    linkRow->setSpacing(10);
    label_InputModel = caption(frame_InputModel);
    label_InputModel->setFixedSize(100, 30);
    radioButton_SingleLink = new RadioButtonEx(frame_InputModel);
    radioButton_SingleLink->setFixedHeight(30);
    radioButton_SingleLink->setChecked(true);
    radioButton_DualLink = new RadioButtonEx(frame_InputModel);
    radioButton_DualLink->setFixedHeight(30);
    linkRow->addWidget(label_InputModel);
    linkRow->addWidget(radioButton_SingleLink);
    linkRow->addSpacing(20);
    linkRow->addWidget(radioButton_DualLink);
    linkRow->addStretch();
    m_mainLayout->addWidget(frame_InputModel);

    // 5. Separator.
    m_mainLayout->addSpacing(10);
    label_SourceCutLine = separator();
    auto *cut = new QHBoxLayout;
    cut->setContentsMargins(6, 0, 0, 0);
    cut->addWidget(label_SourceCutLine);
    m_mainLayout->addLayout(cut);

    // 6. Combine settings.
    m_mainLayout->addSpacing(20);
    // Has to run within InitUI: the next line adds frame_CombineSet, and reTranslateUI later uses
    // m_unitWidth, m_unitHeight and the combine labels without a null test. Nothing else in this
    // function makes them.
    CreateMosicSet();
    m_mainLayout->addWidget(frame_CombineSet);

    // 7. Modes.
    frame_Mode = new QFrame(this);
    auto *modeRow = new QHBoxLayout(frame_Mode);
    modeRow->setContentsMargins(110, 0, 0, 0);
    modeRow->setSpacing(30);
    radioButton_preset = new RadioButtonEx(frame_Mode);
    radioButton_preset->setChecked(true);
    radioButton_custom = new RadioButtonEx(frame_Mode);
    radioButton_EDID = new RadioButtonEx(frame_Mode);
    // Starts hidden. While an EDID file is in force, slot_edidFileAviable hides this button if it
    // was on screen, and it brings it back afterwards.
    radioButton_EDID->setVisible(false);
    modeRow->addWidget(radioButton_preset);
    modeRow->addWidget(radioButton_custom);
    modeRow->addWidget(radioButton_EDID);
    modeRow->addStretch();
    m_mainLayout->addWidget(frame_Mode);

    // 8. The three mode panels.
    frame_LowerPart = new QFrame(this);
    auto *lower = new QVBoxLayout(frame_LowerPart);
    frame_Preset = new QFrame(frame_LowerPart);
    auto *preset = new QVBoxLayout(frame_Preset);
    preset->setContentsMargins(35, 15, 0, 0);
    preset->setSpacing(15);
    auto presetCaption = [this]() {
        QLabel *l = caption(frame_Preset);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFixedHeight(30);
        l->setMinimumWidth(80);
        return l;
    };
    auto *r1 = new QHBoxLayout;
    r1->setSpacing(10);
    label_Resolution = presetCaption();
    comboBox_Resolution = combo(frame_Preset, 260);
    r1->addWidget(label_Resolution);
    r1->addWidget(comboBox_Resolution);
    r1->addStretch();
    preset->addLayout(r1);
    auto *r2 = new QHBoxLayout;
    r2->setSpacing(10);
    label_PresetRate = presetCaption();
    comboBox_PresetRate = combo(frame_Preset, 260);
    label_PresetRateUnit = caption(frame_Preset);
    label_PresetRateUnit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    r2->addWidget(label_PresetRate);
    r2->addWidget(comboBox_PresetRate);
    r2->addWidget(label_PresetRateUnit);
    r2->addStretch();
    preset->addLayout(r2);
    lower->addWidget(frame_Preset);

    frame_Custom = new QFrame(frame_LowerPart);
    auto *custom = new QVBoxLayout(frame_Custom);
    custom->setContentsMargins(10, 0, 0, 0);
    auto customRow = [custom](QList<QWidget *> widgets) {
        auto *r = new QHBoxLayout;
        r->setContentsMargins(12, 0, 0, 0);
        r->setSpacing(10);
        for (QWidget *w : widgets)
            r->addWidget(w);
        r->addStretch();
        custom->addLayout(r);
    };
    auto customCaption = [this]() {
        QLabel *l = caption(frame_Custom);
        l->setFixedSize(90, 30);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    auto slider = [this]() {
        auto *s = new SliderEx(frame_Custom, Qt::Horizontal);
        s->setIntervalTime(0);
        s->setProperty("isLumeo", true);
        s->setProperty("isSliderEx", true);
        s->setFixedSize(190, 20);
        return s;
    };
    label_CustomWidth = customCaption();
    slider_Width = slider();
    // Slider and spin box set each other's value in CreateConnect, so their ranges have to be
    // equal. With a wider range on one side, the other would clamp the value and push it back:
    // 3900 on a wider slider would return as 3840. The height pair follows the same rule with 600
    // to 4000.
    slider_Width->setRange(500, 3840);
    spinBox_Width = new SpinBoxEx(frame_Custom);
    spinBox_Width->setProperty("isLumeo", true);
    spinBox_Width->setProperty("isSmallSpinBox", true);
    spinBox_Width->setFixedSize(60, 24);
    spinBox_Width->setRange(500, 3840);
    customRow({label_CustomWidth, slider_Width, spinBox_Width});
    label_CustomHeight = customCaption();
    slider_Height = slider();
    slider_Height->setRange(600, 4000);
    spinBox_Height = new SpinBoxEx(frame_Custom);
    spinBox_Height->setProperty("isLumeo", true);
    spinBox_Height->setProperty("isSmallSpinBox", true);
    spinBox_Height->setFixedSize(60, 20);
    spinBox_Height->setRange(600, 4000);
    customRow({label_CustomHeight, slider_Height, spinBox_Height});
    custom->addSpacing(10);
    label_CustomRate = customCaption();
    comboBox_CustomRate = combo(frame_Custom, 260);
    label_CustomRateUnit = caption(frame_Custom);
    label_CustomRateUnit->setMaximumSize(20, 30);
    label_CustomRateUnit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    customRow({label_CustomRate, comboBox_CustomRate, label_CustomRateUnit});
    lower->addWidget(frame_Custom);
    frame_Custom->setVisible(false);

    frame_Advance = new QFrame(frame_LowerPart);
    auto *advance = new QVBoxLayout(frame_Advance);
    advance->setContentsMargins(0, 15, 0, 0);
    advance->setSpacing(10);
    auto *t1 = new QHBoxLayout;
    t1->addStretch();
    radioButton_OldTemplate = new RadioButtonEx(frame_Advance);
    radioButton_OldTemplate->setFixedHeight(30);
    comboBox_Template = combo(frame_Advance, 316);
    // Agrees with radioButton_customSelected being checked below. The click handlers of the two
    // template buttons switch the list on and off from then on.
    comboBox_Template->setEnabled(false);
    t1->addWidget(radioButton_OldTemplate);
    t1->addWidget(comboBox_Template);
    advance->addLayout(t1);
    auto *t2 = new QHBoxLayout;
    t2->addStretch();
    radioButton_customSelected = new RadioButtonEx(frame_Advance);
    radioButton_customSelected->setFixedHeight(30);
    radioButton_customSelected->setChecked(true);
    lineEdit_TemplatePath = new LineEditEx(frame_Advance, LineEditEx::LineEdit_Normal);
    lineEdit_TemplatePath->setProperty("isLumeo", true);
    lineEdit_TemplatePath->setProperty("isNormalLineEdit", true);
    lineEdit_TemplatePath->setFixedSize(273, 30);
    pushButton_getFilePath = new PushButtonEx(frame_Advance, PushButtonEx::Btn_NoActivated);
    pushButton_getFilePath->setFixedSize(28, 30);
    QColor background(34, 34, 34);
    pushButton_getFilePath->setNoActivatedNormalBgColor(background);
    t2->addWidget(radioButton_customSelected);
    t2->addWidget(lineEdit_TemplatePath);
    t2->addSpacing(5);
    t2->addWidget(pushButton_getFilePath);
    advance->addLayout(t2);
    auto *grids = new QHBoxLayout;
    auto *left = new QGridLayout;
    auto *right = new QGridLayout;
    // label and field are references to member pointers, so each call creates two widgets and
    // fills in two members. The row number is the place in the grid, with the label in column 0
    // and the field in column 1.
    auto timingRow = [this](QGridLayout *grid, int row, QLabel *&label, LineEditEx *&field) {
        label = caption(frame_Advance);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        field = timingField(frame_Advance);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
    };
    timingRow(left, 0, label_HTotal, lineEdit_HTotal);
    timingRow(left, 1, label_HHead, lineEdit_HHead);
    timingRow(left, 2, label_HActive, lineEdit_HActive);
    timingRow(left, 3, label_HSync, lineEdit_HSync);
    timingRow(right, 0, label_VTotal, lineEdit_VTotal);
    timingRow(right, 1, label_VHead, lineEdit_VHead);
    timingRow(right, 2, label_VActive, lineEdit_VActive);
    timingRow(right, 3, label_VSync, lineEdit_VSync);
    // One validator serves all eight fields. QLineEdit does not take ownership of a validator, so
    // the frame is its parent and deletes it. An empty field is still possible, and toInt turns it
    // into 0 in UpDataEDIDValue.
    auto *digits = new QRegExpValidator(QRegExp(QStringLiteral("[0-9]+$")), this);
    for (LineEditEx *f : {lineEdit_HTotal, lineEdit_HHead, lineEdit_HActive, lineEdit_HSync, lineEdit_VTotal,
                          lineEdit_VHead, lineEdit_VActive, lineEdit_VSync})
        f->setValidator(digits);
    grids->addLayout(left);
    grids->addLayout(right);
    advance->addLayout(grids);
    auto polarityRow = [this, advance](QLabel *&label, QFrame *&frame, RadioButtonEx *&positive,
                                       RadioButtonEx *&negative) {
        auto *r = new QHBoxLayout;
        r->setContentsMargins(10, 0, 0, 0);
        label = caption(frame_Advance);
        label->setFixedSize(135, 30);
        // Auto-exclusive Qt buttons exclude one another within the same parent. The pair gets a
        // frame of its own so that choosing a polarity does not uncheck the other polarity or one
        // of the template buttons. UpdataUIEDID also disables the pair through this frame.
        frame = new QFrame(frame_Advance);
        auto *f = new QHBoxLayout(frame);
        f->setContentsMargins(0, 0, 0, 0);
        positive = new RadioButtonEx(frame);
        negative = new RadioButtonEx(frame);
        positive->setChecked(true);
        f->addWidget(positive);
        f->addSpacing(50);
        f->addWidget(negative);
        r->addWidget(label);
        r->addWidget(frame);
        r->addStretch();
        advance->addLayout(r);
    };
    polarityRow(label_HPolarity, frame_HPolarity, radioButton_HPolarityPositive, radioButton_HPolarityNegative);
    polarityRow(label_VPolarity, frame_VPolarity, radioButton_VPolarityPositive, radioButton_VPolarityNegative);
    lower->addWidget(frame_Advance);
    frame_Advance->setVisible(false);
    m_mainLayout->addWidget(frame_LowerPart);

    // 9. The EDID section.
    m_mainLayout->addSpacing(10);
    label_EdidCutLine = separator();
    auto *edidCut = new QHBoxLayout;
    edidCut->setContentsMargins(6, 0, 0, 0);
    edidCut->addWidget(label_EdidCutLine);
    m_mainLayout->addLayout(edidCut);
    CreateEdidUI();
    m_mainLayout->addWidget(frame_Edid);
    m_mainLayout->addStretch();
}

void InputResolutionFrame::CreateEdidUI()
{
    frame_Edid = new QFrame(this);
    auto *layout = new QVBoxLayout(frame_Edid);
    layout->setSpacing(17);
    auto *first = new QHBoxLayout;
    first->setContentsMargins(4, 24, 24, 0);
    first->setSpacing(4);
    label_EdidImportExport = caption(frame_Edid);
    label_EdidImportExport->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LumeoWidgetsInternal::setLeastSize(label_EdidImportExport, 105, 30);
    lineEdit_EdidFilePath = new LineEditEx(frame_Edid, LineEditEx::LineEdit_Normal);
    lineEdit_EdidFilePath->setProperty("isLumeo", true);
    lineEdit_EdidFilePath->setProperty("isNormalLineEdit", true);
    // Clearing the text counts as a text change, so slot_filePathTextChanged then disables Import.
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
    // Kept in a member because slot_edidFileAviable changes the right margin whenever Reset
    // appears or goes.
    m_edidButtonRowLayout = new QHBoxLayout;
    m_edidButtonRowLayout->setContentsMargins(123, 0, 317, 0);
    m_edidButtonRowLayout->setSpacing(18);
    pushButton_edidImport = new QPushButton(frame_Edid);
    pushButton_edidImport->setFixedSize(70, 30);
    pushButton_edidImport->setProperty("isLumeo", true);
    pushButton_edidImport->setProperty("isActiveButton", true);
    // Import stays off until slot_filePathTextChanged sees a path that ends in .dat.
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
}

// Slots connected to one signal run in the order of their connections, so moving lines here can
// change the order of the effects. It needs the widgets from InitUI and is called by Init just
// once; a second call would make each handler run twice per event.
void InputResolutionFrame::CreateConnect()
{
    connect(comboBox_Signal, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &InputResolutionFrame::on_comboBox_Signal_CurrentChange);
    connect(comboBox_Signal_EDID, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &InputResolutionFrame::on_comboBox_Signal_EDID_CurrentChange);
    // The pair does not loop, because a value is announced just when it changes. Moving the slider
    // to 1280 sets the label and the spin box; the spin box sets the slider to 1280 again, which
    // is no change, and then runs on_resetWidthResolution. Typing 1280 takes the same path from
    // the other end, so the handler runs once either way.
    connect(slider_Width, &QSlider::valueChanged, label_ScreenWidth, QOverload<int>::of(&QLabel::setNum));
    connect(slider_Width, &QSlider::valueChanged, spinBox_Width, &QSpinBox::setValue);
    connect(slider_Height, &QSlider::valueChanged, label_ScreenHeight, QOverload<int>::of(&QLabel::setNum));
    connect(slider_Height, &QSlider::valueChanged, spinBox_Height, &QSpinBox::setValue);
    connect(spinBox_Width, QOverload<int>::of(&QSpinBox::valueChanged), slider_Width, &QSlider::setValue);
    connect(spinBox_Width, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &InputResolutionFrame::on_resetWidthResolution);
    connect(spinBox_Height, QOverload<int>::of(&QSpinBox::valueChanged), slider_Height, &QSlider::setValue);
    connect(spinBox_Height, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &InputResolutionFrame::on_resetHeightResolution);
    connect(comboBox_CustomRate, &QComboBox::currentTextChanged, label_ScreenHz, &QLabel::setText);
    connect(comboBox_CustomRate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &InputResolutionFrame::on_customHzChanged);
    // The preset rate pulls the custom rate along, but not the other way round. On a combo that is
    // not editable, setCurrentText selects the matching entry and does nothing when there is none.
    // Being connected first, it has moved the custom list before on_hzChanged runs.
    connect(comboBox_PresetRate, &QComboBox::currentTextChanged, comboBox_CustomRate, &QComboBox::setCurrentText);
    connect(comboBox_PresetRate, &QComboBox::currentTextChanged, label_ScreenHz, &QLabel::setText);
    connect(comboBox_PresetRate, &QComboBox::currentTextChanged, this, &InputResolutionFrame::on_hzChanged);
    connect(comboBox_Resolution, &QComboBox::currentTextChanged, this, &InputResolutionFrame::on_resetResolution);
    connect(radioButton_custom, &QAbstractButton::clicked, this, &InputResolutionFrame::on_radioButton_custom_clicked);
    connect(radioButton_customSelected, &QAbstractButton::clicked, this,
            &InputResolutionFrame::on_radioButton_customSelected_clicked);
    connect(radioButton_EDID, &QAbstractButton::clicked, this, &InputResolutionFrame::on_radioButton_EDID_clicked);
    connect(radioButton_preset, &QAbstractButton::clicked, this, &InputResolutionFrame::on_radioButton_preset_clicked);
    connect(radioButton_OldTemplate, &QAbstractButton::clicked, this,
            &InputResolutionFrame::on_radioButton_OldTemplate_clicked);
    connect(comboBox_Template, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &InputResolutionFrame::on_comboBox_Template_currentIndexChanged);
    connect(pushButton_getFilePath, &QPushButton::clicked, this,
            &InputResolutionFrame::on_pushButton_getFilePath_clicked);
    // textEdited reports typing and not setText, so filling the fields in UpdataUIEDID does not
    // run these two handlers. With textChanged, loading a template would run them as well.
    connect(lineEdit_HActive, &QLineEdit::textEdited, this, &InputResolutionFrame::on_lineEdit_HActive_textEdited);
    connect(lineEdit_VActive, &QLineEdit::textEdited, this, &InputResolutionFrame::on_lineEdit_VActive_textEdited);
    connect(radioButton_DualLink, &QAbstractButton::clicked, this, &InputResolutionFrame::slot_DualLIinkEx);
    connect(m_unitWidth, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &InputResolutionFrame::on_unit_width);
    connect(m_unitHeight, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &InputResolutionFrame::on_unit_height);
    connect(pushButton_edidBrowse, &QPushButton::clicked, this, &InputResolutionFrame::slot_edidChooseBtnClicked);
    connect(pushButton_edidReset, &QPushButton::clicked, this, &InputResolutionFrame::slot_edidResetBtnClicked);
    connect(pushButton_edidExport, &QPushButton::clicked, this, &InputResolutionFrame::slot_edidExportBtnClicked);
    // A signal connected to a signal: the click is passed on as signal_edidImportBtnClicked, and
    // the page does no work of its own for it.
    connect(pushButton_edidImport, &QPushButton::clicked, this, &InputResolutionFrame::signal_edidImportBtnClicked);
    connect(lineEdit_EdidFilePath, &QLineEdit::textChanged, this, &InputResolutionFrame::slot_filePathTextChanged);
}

// Links the model's requests to the page, and sendparam back to the model. signal_sendModelData
// leads to on_pushButton_apply_clicked, which emits sendparam on success; slot_updateModel
// therefore runs while the model is still inside its own emit.
void InputResolutionFrame::CreateConnectModel()
{
    connect(m_model, &InputResolutionModel::signal_setEInputSourceList, this,
            &InputResolutionFrame::slot_setEInputSourceList);
    connect(m_model, &InputResolutionModel::signal_setCombineSourceSelect, this,
            &InputResolutionFrame::slot_setCombineSourceSelect);
    connect(m_model, &InputResolutionModel::signal_setIsPresetMode, this, &InputResolutionFrame::slot_setIsPresetMode);
    connect(m_model, &InputResolutionModel::signal_setFrameRateCombox, this,
            &InputResolutionFrame::slot_setFrameRateCombox);
    connect(m_model, &InputResolutionModel::signal_sendModelData, this,
            &InputResolutionFrame::on_pushButton_apply_clicked);
    connect(m_model, &InputResolutionModel::signal_comboBoxTemplate, this,
            &InputResolutionFrame::slot_comboBoxTemplate);
    connect(m_model, &InputResolutionModel::signal_sendCombineData, this,
            &InputResolutionFrame::slot_sendCombineData);
    connect(m_model, &InputResolutionModel::signal_setInputCombine, this, &InputResolutionFrame::slot_setCombineData);
    connect(m_model, &InputResolutionModel::signal_autoSyncDataInputResolution, this,
            &InputResolutionFrame::slot_autoSyncDataInputResolution);
    connect(this, &InputResolutionFrame::sendparam, m_model, &InputResolutionModel::slot_updateModel);
}

// Takes the EDID mode away. If it is the active one, the page first moves to preset; otherwise
// frame_Advance would stay open with no button leading to it.
void InputResolutionFrame::setNoEDIDRadioButton()
{
    if (radioButton_EDID->isChecked()) {
        radioButton_preset->setChecked(true);
        // setChecked does not emit clicked, so the panel switch has to be called by hand.
        on_radioButton_preset_clicked();
    }
    radioButton_EDID->hide();
}

void InputResolutionFrame::setSpliceModel(int model)
{
    // Stored before the click is emitted, so a handler that reads m_spliceModel finds the new
    // value. For a value other than 0 or 1 the number is stored and no click is emitted.
    m_spliceModel = model;
    if (model == 1)
        emit button_SpliceModel1->clicked(false);
    else if (model == 0)
        emit button_SpliceModel0->clicked(false);
}

void InputResolutionFrame::slot_setIsPresetMode(bool isPresetMode)
{
    if (isPresetMode)
        on_radioButton_preset_clicked();
    else
        on_radioButton_custom_clicked();
}

// Shows the preset panel and the normal source list. The panels switch even without a model; the
// model is told afterwards.
void InputResolutionFrame::on_radioButton_preset_clicked()
{
    frame_Preset->show();
    frame_Custom->hide();
    frame_Advance->hide();
    comboBox_Signal->show();
    comboBox_Signal_EDID->hide();
    if (!m_model)
        return;
    m_model->setRadioButton_preset(true);
    // Runs on the first switch to preset per model, which Init normally causes, and applies the
    // resolution the list starts with. The flag is set before the call, so a nested call cannot
    // get in here again.
    if (!m_model->getIsInit()) {
        m_model->setIsInit(true);
        on_resetResolution(comboBox_Resolution->currentText());
    }
}

void InputResolutionFrame::on_radioButton_custom_clicked()
{
    frame_Preset->hide();
    frame_Custom->show();
    frame_Advance->hide();
    comboBox_Signal->show();
    comboBox_Signal_EDID->hide();
    if (m_model)
        m_model->setRadioButton_preset(false);
}

// The only mode that shows comboBox_Signal_EDID. The model gets the same "not preset" flag as in
// custom mode, so ApplyData tells the two apart by radioButton_EDID and not by this flag.
void InputResolutionFrame::on_radioButton_EDID_clicked()
{
    frame_Preset->hide();
    frame_Custom->hide();
    frame_Advance->show();
    comboBox_Signal->hide();
    comboBox_Signal_EDID->show();
    if (m_model)
        m_model->setRadioButton_preset(false);
}

// Answers the model's signal_sendModelData. sendparam goes out just for a complete record; when
// ApplyData fails, nothing reaches the model by this way and the user gets the message instead.
void InputResolutionFrame::on_pushButton_apply_clicked(bool)
{
    InputResourceStruct record;
    if (ApplyData(&record)) {
        emit sendparam(record);
        return;
    }
    CustomMegBox::informationMessageBox(m_parentWidget, tr("Tip"), tr("This resolution is not supported for the device!"),
                                        tr("Yes"));
}

// Fills record from the active mode. It returns false without a model or when UpDataEDIDValue
// rejects the timing. The source fields are written before that check, so after false the record
// may be half filled and must not be used.
bool InputResolutionFrame::ApplyData(InputResourceStruct *record)
{
    if (!m_model)
        return false;
    const InputResourceStruct source = m_model->stringToEnum(comboBox_Signal->currentText());
    record->inputSourceType = source.inputSourceType;
    record->m_sourceNo = source.m_sourceNo;
    record->m_timingState = source.m_timingState;
    record->m_groupName = source.m_groupName;
    record->m_groupNo = source.m_groupNo;
    record->m_SignaName = source.m_SignaName;
    record->m_isExternalSource = source.m_isExternalSource;
    record->m_isSupportSwitchModel = source.m_isSupportSwitchModel;
    record->m_singleDualLink = radioButton_DualLink->isChecked() ? 1 : 0;
    if (radioButton_EDID->isChecked()) {
        // Has to come before getEDIDValue: it writes the edited fields into the model's EDID, and
        // the lines below decode the result. Without it the record would carry the template as it
        // was loaded.
        if (!UpDataEDIDValue())
            return false;
        record->m_EDIDData = m_model->getEDIDValue();
        record->m_operType = 1;
        const QByteArray &e = record->m_EDIDData;
        // The first detailed timing starts at byte 54, low byte of the clock first, in units of 10
        // kHz. Bytes 0x02 and 0x3A give 2 + 256 * 58 = 14850, which is 148.5 MHz.
        const int clock = byteAt(e, 54) + 256 * byteAt(e, 55);
        // The upper four bits of the active width are the high half of byte 58, and those of the
        // blanking are its low half. Multiplying the masked high half by 16 moves it to bits 8 to
        // 11. With bytes 0x80, 0x18, 0x71 the width is 128 + 16 * 112 = 1920 and the blanking is
        // 24 + 256 * 1 = 280.
        const int hActive = byteAt(e, 56) + 16 * (byteAt(e, 58) & 0xF0);
        const int hBlank = byteAt(e, 57) + 256 * (byteAt(e, 58) & 0x0F);
        // Same packing for the lines, with byte 61 holding both high halves: 0x38, 0x2D, 0x40 give
        // 56 + 16 * 64 = 1080 active lines and 45 blank ones.
        const int vActive = byteAt(e, 59) + 16 * (byteAt(e, 61) & 0xF0);
        const int vBlank = byteAt(e, 60) + 256 * (byteAt(e, 61) & 0x0F);
        record->m_activeWidth = hActive;
        record->m_activeHeight = vActive;
        const float product = float(hActive + hBlank) * float(vActive + vBlank);
        // Rate = pixel clock / (total width * total height). For the values above, 148500000 /
        // (2200 * 1125) = 60. A product of 0, as from an empty timing, gives rate 0 instead of a
        // division by zero.
        record->m_frameRate = product == 0 ? 0 : int(float(clock) * 10000.0f / product);
        // comboBox_Signal is hidden in this mode, so type, number and group of the source are
        // taken again, this time from the list the user sees.
        const InputResourceStruct edidSource = m_model->stringToEnum(comboBox_Signal_EDID->currentText());
        record->inputSourceType = edidSource.inputSourceType;
        record->m_sourceNo = edidSource.m_sourceNo;
        record->m_groupName = edidSource.m_groupName;
        record->m_groupNo = edidSource.m_groupNo;
        return true;
    }
    // Preset and custom mode take size and rate from the model, not from the widgets, so the
    // handlers of those widgets must have passed their values on before. m_operType 0 marks this
    // kind of record and 1 the one that carries EDID bytes.
    record->m_activeWidth = m_model->getInputResolutionWidth();
    record->m_activeHeight = m_model->getInputResolutionHeight();
    record->m_frameRate = m_model->getHzValue();
    record->m_operType = 0;
    m_model->setCurrentInputResourceStruct(*record);
    return true;
}

// Needs the widgets of InitUI, since it uses them without a null test. The plain literals are the
// same in each language and so do not go through tr.
void InputResolutionFrame::reTranslateUI()
{
    for (RadioButtonEx *b : {radioButton_HPolarityPositive, radioButton_VPolarityPositive})
        b->setText(QStringLiteral("+"));
    for (RadioButtonEx *b : {radioButton_HPolarityNegative, radioButton_VPolarityNegative})
        b->setText(QStringLiteral("-"));
    label_Screen->setText(QString());
    label_ScreenHeight->setText(QStringLiteral("1080"));
    label_ScreenWidth->setText(QStringLiteral("1920"));
    label_ScreenHz->setText(QStringLiteral("60"));
    for (QLabel *l : {label_ScreenHzUnit, label_CustomRateUnit, label_PresetRateUnit})
        l->setText(QStringLiteral("Hz"));
    pushButton_getFilePath->setText(QStringLiteral("..."));
    label_HTotal->setText(tr("Horizontal Total-Width:"));
    label_HHead->setText(tr("Horizontal Head:"));
    label_HActive->setText(tr("Horizontal Width:"));
    label_HSync->setText(tr("Horizontal Sync:"));
    label_HPolarity->setText(tr("Horizontal Sync-Polarity:"));
    label_VTotal->setText(tr("Vertical Total-Height:"));
    label_VHead->setText(tr("Vertical Head:"));
    label_VActive->setText(tr("Vertical Height:"));
    label_VSync->setText(tr("Vertical Sync:"));
    label_VPolarity->setText(tr("Vertical Sync-Polarity:"));
    label_CustomWidth->setText(tr("Width"));
    label_CustomHeight->setText(tr("Height"));
    label_CustomRate->setText(tr("Refresh rate"));
    label_PresetRate->setText(tr("Refresh rate"));
    label_Resolution->setText(tr("Resolution"));
    label_Source->setText(tr("Source"));
    radioButton_EDID->setText(tr("Advance"));
    radioButton_preset->setText(tr("Default"));
    radioButton_custom->setText(tr("Self Defined"));
    radioButton_OldTemplate->setText(tr("Current Template:"));
    radioButton_customSelected->setText(tr("Your Template:"));
    radioButton_SingleLink->setText(tr("SingleLink"));
    radioButton_DualLink->setText(tr("DualLink"));
    label_InputModel->setText(tr("Input Model"));
    label_UnitSize->setText(tr("Unit splicing size"));
    m_unitWidth->setLabelName(tr("Width"));
    m_unitHeight->setLabelName(tr("Height"));
    label_CombineModel->setText(tr("Combine Model"));
    label_CombineSource->setText(tr("Combine source select"));
    label_EdidImportExport->setText(tr("EDID Import/Export"));
    pushButton_edidBrowse->setText(tr("Browse"));
    pushButton_edidReset->setText(tr("Reset"));
    pushButton_edidExport->setText(tr("Export"));
    pushButton_edidImport->setText(tr("Import"));
    // Measured after the texts are set, because the width depends on the language. The 20 pixels
    // come on top of the bare text width; a loop placed before setText would fit the buttons to
    // the old text.
    for (RadioButtonEx *b : {radioButton_OldTemplate, radioButton_customSelected})
        b->setFixedWidth(QFontMetrics(b->font()).horizontalAdvance(b->text()) + 20);
}

// ---- EDID section -------------------------------------------------------------------------

void InputResolutionFrame::updateMembersNote()
{
    // The note names the devices of the selected group whose timing for the shown input is not the
    // first device's. Until InitUI has made the label there is nothing to update.
    if (!label_MembersDiffer)
        return;
    const QList<StateModel::DeviceBaseInfo> group =
        StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().values();
    // The timing a device's record holds for the shown input; false when it lists none.
    const auto timingOf = [this](const StateModel::DeviceBaseInfo &device, StateModel::EDIDData &edid) {
        // Without control data the list stays empty and the search ends in false, the same result
        // as for a device that does not list the input.
        StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        QList<StateModel::InputPropertyData> inputs;
        if (data)
            data->getInputResolution(inputs);
        for (const StateModel::InputPropertyData &p : qAsConst(inputs)) {
            const StateModel::InputInfo info = p.getInputInfo();
            // Type and number together identify an input; several inputs may share a type.
            if (info.getInputSourceType() == m_currentResource.inputSourceType
                && info.getInputSourceNo() == m_currentResource.m_sourceNo) {
                edid = p.getEDIDData();
                return true;
            }
        }
        return false;
    };
    QStringList others;
    StateModel::EDIDData shown;
    // A comparison needs at least two devices and a timing from the first one. If either is
    // missing, the list stays empty, and an older note is cleared and hidden below.
    if (group.size() > 1 && timingOf(group.first(), shown)) {
        for (int i = 1; i < group.size(); ++i) {
            StateModel::EDIDData own;
            // A device that does not have this input is left out; having no timing does not count
            // as a different one.
            if (!timingOf(group.at(i), own))
                continue;
            // Size and rate decide. The rate is compared in its stored hundredths of a hertz, so
            // 5994 and 6000 count as different.
            if (own.getActiveSize() == shown.getActiveSize() && own.getframerateCount() == shown.getframerateCount())
                continue;
            const StateModel::DeviceBaseInfo &d = group.at(i);
            // The port name stands in for a missing device name. The index is stored from 0 and
            // shown from 1.
            const QString name = (d.getDeviceName().isEmpty() ? d.getCommPortName() : d.getDeviceName()) + QLatin1Char('-')
                                 + QString::number(d.getDevIndex() + 1);
            // The rate gets decimals only when it has a fraction: 5994 is shown as 59.94, while
            // 6000 % 100 is 0 and gives 60.
            others << QStringLiteral("%1 %2*%3@%4Hz")
                          .arg(name)
                          .arg(own.getActiveSize().width())
                          .arg(own.getActiveSize().height())
                          .arg(own.getframerateCount() / 100.0, 0, 'f', own.getframerateCount() % 100 ? 2 : 0);
        }
    }
    label_MembersDiffer->setText(others.isEmpty() ? QString()
                                                  : tr("The devices of the group hold different timings for this "
                                                       "input; the page shows the first one's. Others: %1")
                                                        .arg(others.join(QStringLiteral(", "))));
    label_MembersDiffer->setVisible(!others.isEmpty());
}

// The page edits and shows the first device of the selection. With an empty selection the result
// is false and device is left as it was.
bool InputResolutionFrame::firstDevice(StateModel::DeviceBaseInfo &device) const
{
    const auto devices = StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData();
    if (devices.isEmpty())
        return false;
    device = devices.first();
    return true;
}

// device is an output as well: it receives the first device, which changeEdidUI goes on to use.
// The result is null when nothing is selected and may be null when the device has no control data,
// so callers test it.
StateModel::DeviceControlData *InputResolutionFrame::controlData(StateModel::DeviceBaseInfo &device) const
{
    if (!firstDevice(device))
        return nullptr;
    return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
}

// Both arguments are ignored; the input comes from m_currentResource, which has to be up to date
// before the call. Without control data the section is left as it was.
void InputResolutionFrame::changeEdidUI(QString, EInputSourceType)
{
    StateModel::DeviceBaseInfo device;
    StateModel::DeviceControlData *control = controlData(device);
    if (!control)
        return;
    // The source types 14 and 18 are handled like a device without EDID import and export: the
    // section disappears together with its separator.
    const int type = int(m_currentResource.inputSourceType);
    if (!StateModel::DeviceBookModel::getInstance()->isSupportInputEdidExportImport(device) || type == 14
        || type == 18) {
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
        {
            // A device-given name is shown, never taken as a path.
            const QSignalBlocker quiet(lineEdit_EdidFilePath);
            lineEdit_EdidFilePath->setText(edid.getEdidAviable() ? edid.getFilename() : QString());
        }
        // The blocked signal also kept slot_filePathTextChanged from running, so Import is
        // switched off by hand. A name reported by the device is not a file the user has chosen
        // for import.
        pushButton_edidImport->setEnabled(false);
        slot_edidFileAviable(edid.getEdidAviable());
        return;
    }
}

// Switches the page between a file-based EDID and a timing set by hand. With a file in force the
// mode buttons and their panels go and Reset appears; without one this is undone and the file name
// is cleared. The call may be repeated with the same value.
void InputResolutionFrame::slot_edidFileAviable(bool available)
{
    if (available) {
        // Reset takes its own 92 pixels plus 18 of spacing, 110 in all, so the right margin
        // shrinks from 317 to 207. Import then keeps its place and width.
        m_edidButtonRowLayout->setContentsMargins(123, 0, 207, 0);
        pushButton_edidReset->show();
        frame_LowerPart->hide();
        label_SourceCutLine->hide();
        radioButton_custom->hide();
        radioButton_preset->hide();
        // Remembers that the EDID button was on screen, so it is brought back just in that case. A
        // repeated call finds the button hidden and leaves the flag alone, which keeps the earlier
        // answer.
        if (radioButton_EDID->isVisible()) {
            m_edidAdvanceWasVisible = true;
            radioButton_EDID->hide();
        }
        return;
    }
    m_edidButtonRowLayout->setContentsMargins(123, 0, 317, 0);
    lineEdit_EdidFilePath->setText(QString());
    pushButton_edidReset->hide();
    frame_LowerPart->show();
    label_SourceCutLine->show();
    radioButton_custom->show();
    radioButton_preset->show();
    if (m_edidAdvanceWasVisible)
        radioButton_EDID->show();
}

// Stores the chosen file as import path and name in the control data's current-source record,
// under the shown input's type and number. It does not import anything; that waits for the Import
// button.
void InputResolutionFrame::slot_edidChooseBtnClicked()
{
    StateModel::DeviceBaseInfo device;
    if (!firstDevice(device))
        return;
    StateModel::DeviceBookModel::getInstance()->getDeviceBaseInfo(device);
    StateModel::DeviceControlData *control =
        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    // Checked before the dialog opens, so the user is not asked for a file that could not be
    // stored.
    if (!control) {
        qWarning() << "InputResolutionFrame::slot_edidChooseBtnClicked device is empty";
        return;
    }
    const QString name = InputFileChooser::instance()->openFileName(this, tr("Browse"), QStringLiteral("DAT (*.dat)"));
    // Covers a cancelled dialog, which gives a null string, and a name typed past the filter. The
    // comparison is case-sensitive, as in slot_filePathTextChanged, so both places accept the same
    // names.
    if (name.isEmpty() || !name.endsWith(QLatin1String(".dat")))
        return;
    // record, info and edid are local objects. Each change has to go back up level by level, info
    // and edid into record and record into control, or it is lost on return.
    StateModel::InputPropertyData record = control->getCurrenSourcePropety();
    StateModel::InputInfo info = record.getInputInfo();
    info.setInputSourceType(m_currentResource.inputSourceType);
    info.setInputSourceNo(m_currentResource.m_sourceNo);
    record.setInputInfo(info);
    const int cut = cutOf(name);
    if (cut < 0)
        return;
    StateModel::EDIDData edid = record.getEDIDData();
    // For "/data/a.dat" the cut is 5: the import path becomes "/data" and the file name "a.dat",
    // without the separator in either.
    edid.setImportPath(name.left(cut));
    edid.setFilename(name.mid(cut + 1));
    record.setEDIDData(edid);
    control->setCurrenSourcePropety(record);
    // Comes after the record is stored. The new text runs slot_filePathTextChanged, which enables
    // Import and, finding no folder in the bare name, leaves the stored path alone.
    lineEdit_EdidFilePath->setText(name.mid(cut + 1));
}

// Runs on each change of the text, whether typed, cleared or set by slot_edidChooseBtnClicked.
// While a path is being typed Import stays off, and nothing is stored until the text ends in .dat.
void InputResolutionFrame::slot_filePathTextChanged(const QString &path)
{
    if (path.isEmpty() || !path.endsWith(QLatin1String(".dat"))) {
        pushButton_edidImport->setEnabled(false);
        return;
    }
    pushButton_edidImport->setEnabled(true);
    // A bare file name (the dialog's choice shown back, or one typed without a folder)
    // keeps what is stored; a typed path becomes the import place.
    const int cut = cutOf(path);
    if (cut <= 0)
        return;
    StateModel::DeviceBaseInfo device;
    StateModel::DeviceControlData *control = controlData(device);
    if (!control) {
        qWarning() << "InputResolutionFrame::slot_filePathTextChanged device is empty";
        return;
    }
    StateModel::InputPropertyData record = control->getCurrenSourcePropety();
    StateModel::EDIDData edid = record.getEDIDData();
    edid.setImportPath(path.left(cut));
    edid.setFilename(path.mid(cut + 1));
    record.setEDIDData(edid);
    control->setCurrenSourcePropety(record);
}

// Puts the shown input's type and number into the current-source record and then emits. The signal
// carries no arguments, so the record must already name the input when it goes out. Without
// control data no signal is sent.
void InputResolutionFrame::slot_edidResetBtnClicked()
{
    StateModel::DeviceBaseInfo device;
    StateModel::DeviceControlData *control = controlData(device);
    if (!control) {
        qWarning() << "InputResolutionFrame::slot_edidResetBtnClicked device is empty";
        return;
    }
    StateModel::InputPropertyData record = control->getCurrenSourcePropety();
    StateModel::InputInfo info = record.getInputInfo();
    info.setInputSourceType(m_currentResource.inputSourceType);
    info.setInputSourceNo(m_currentResource.m_sourceNo);
    record.setInputInfo(info);
    control->setCurrenSourcePropety(record);
    emit signal_edidResetBtnClicked();
}

// Same preparation as for Reset: the record names the shown input first, and the signal without
// arguments follows.
void InputResolutionFrame::slot_edidExportBtnClicked()
{
    StateModel::DeviceBaseInfo device;
    StateModel::DeviceControlData *control = controlData(device);
    if (!control) {
        qWarning() << "InputResolutionFrame::slot_edidExportBtnClicked device is empty";
        return;
    }
    StateModel::InputPropertyData record = control->getCurrenSourcePropety();
    StateModel::InputInfo info = record.getInputInfo();
    info.setInputSourceType(m_currentResource.inputSourceType);
    info.setInputSourceNo(m_currentResource.m_sourceNo);
    record.setInputInfo(info);
    control->setCurrenSourcePropety(record);
    emit signal_edidExportBtnClicked();
}

// Fills the template list with the names the model holds, in the key order of the map. The first
// entry added to an empty combo becomes current at once, so
// on_comboBox_Template_currentIndexChanged already loads that template into the model and the
// timing fields.
void InputResolutionFrame::slot_comboBoxTemplate()
{
    if (!m_model)
        return;
    const QMap<QString, QByteArray> templates = m_model->getEDIDFileList();
    for (auto it = templates.constBegin(); it != templates.constEnd(); ++it)
        comboBox_Template->addItem(it.key());
    if (!templates.isEmpty())
        comboBox_Template->setCurrentIndex(0);
}

// Loads the selected template right away. The combo's index does not change with this click, so
// without this the fields would go on showing the timing loaded before. With no templates the list
// is enabled but the timing stays.
void InputResolutionFrame::on_radioButton_OldTemplate_clicked()
{
    comboBox_Template->setEnabled(true);
    if (!m_model || m_model->getEDIDFileList().isEmpty())
        return;
    m_model->setEDIDValue(m_model->getEDIDFileList().value(comboBox_Template->currentText()));
    UpdataUIEDID();
}

void InputResolutionFrame::on_comboBox_Template_currentIndexChanged(int)
{
    if (!m_model)
        return;
    // A name missing from the map yields an empty array, which then replaces the model's EDID.
    m_model->setEDIDValue(m_model->getEDIDFileList().value(comboBox_Template->currentText()));
    UpdataUIEDID();
}

// Just locks the template list. The timing shown stays until a file is chosen with the button
// beside the path.
void InputResolutionFrame::on_radioButton_customSelected_clicked()
{
    comboBox_Template->setEnabled(false);
}

// Loads the timing from an .edid file. The path is shown before the file is parsed; if parsing
// fails, the model's EDID and the timing fields keep their earlier values.
void InputResolutionFrame::on_pushButton_getFilePath_clicked()
{
    const QString name = InputFileChooser::instance()->openFileName(this, tr("Open File"), tr("File (*.edid)"));
    if (name.isEmpty() || !m_model)
        return;
    lineEdit_TemplatePath->setText(name);
    QByteArray bytes;
    if (!m_model->AnalyticalData(name, &bytes))
        return;
    m_model->setEDIDValue(bytes);
    UpdataUIEDID();
}

void InputResolutionFrame::on_comboBox_Signal_EDID_CurrentChange(int)
{
    if (m_model)
        m_model->set_strCurrentEDIDSignal(comboBox_Signal_EDID->currentText());
}

// Shows the model's EDID in the timing fields and hands size and rate back to the model. It
// belongs after each setEDIDValue that loads a template; otherwise the next UpDataEDIDValue would
// write the old fields into the new bytes.
void InputResolutionFrame::UpdataUIEDID()
{
    if (!m_model)
        return;
    const QByteArray edid = m_model->getEDIDValue();
    const EdidTiming::Timing t = EdidTiming::decode(edid);
    lineEdit_HActive->setText(QString::number(t.hActive));
    lineEdit_VActive->setText(QString::number(t.vActive));
    lineEdit_HTotal->setText(QString::number(t.hTotal()));
    lineEdit_VTotal->setText(QString::number(t.vTotal()));
    lineEdit_HSync->setText(QString::number(t.hSyncWidth));
    lineEdit_VSync->setText(QString::number(t.vSyncWidth));
    lineEdit_HHead->setText(QString::number(t.hFrontPorch));
    lineEdit_VHead->setText(QString::number(t.vFrontPorch));
    // In byte 71 the bit 0x02 stands for positive horizontal sync and 0x04 for positive vertical
    // sync: 0x1E checks both plus buttons and 0x18 both minus buttons. An EDID too short to have
    // the byte reads as 0.
    const int flags = byteAt(edid, 71);
    if (flags & 0x02)
        radioButton_HPolarityPositive->setChecked(true);
    else
        radioButton_HPolarityNegative->setChecked(true);
    if (flags & 0x04)
        radioButton_VPolarityPositive->setChecked(true);
    else
        radioButton_VPolarityNegative->setChecked(true);
    // Only the polarity rows follow the sync type: disabling the whole lower part would
    // lock the Default and Self Defined panels after a template of another sync type.
    const bool separateSync = edid.size() >= 72 && (flags & 0x18) == 0x18;
    // The two polarity bits have this meaning together only for digital separate sync, which is
    // marked by both 0x18 bits. UpDataEDIDValue uses the same test before it writes them.
    frame_VPolarity->setEnabled(separateSync);
    frame_HPolarity->setEnabled(separateSync);
    const float product = float(t.hTotal()) * float(t.vTotal());
    // Rounded to the nearest hertz by adding 0.5: a clock of 14835 with totals of 2200 by 1125 is
    // about 59.94 and becomes 60. UpDataEDIDValue repeats this formula and has to match it.
    const int rate = product == 0 ? 0 : int(float(t.pixelClock10kHz) * 10000.0f / product + 0.5f);
    // This panel has no field for the rate. UpDataEDIDValue later takes it from the model's EDID
    // resource record, along with the totals typed by the user.
    m_model->setEDIDResourceTiming(t.hActive, t.vActive, rate);
}

// Writes the timing fields into a copy of the model's EDID and stores the copy at the very end. On
// each path that returns false the model therefore keeps its old bytes. True means that
// getEDIDValue now returns the edited timing.
bool InputResolutionFrame::UpDataEDIDValue()
{
    if (!m_model)
        return false;
    const int hActive = lineEdit_HActive->text().toInt();
    const int vActive = lineEdit_VActive->text().toInt();
    const int hTotal = lineEdit_HTotal->text().toInt();
    const int vTotal = lineEdit_VTotal->text().toInt();
    const int hSync = lineEdit_HSync->text().toInt();
    const int vSync = lineEdit_VSync->text().toInt();
    const int hHead = lineEdit_HHead->text().toInt();
    const int vHead = lineEdit_VHead->text().toInt();
    const int rateHz = m_model->getEDIDResourceStruct().m_frameRate;
    const int limit = m_model->getMaxBandWidth(m_model->stringToEnum(comboBox_Signal->currentText()).inputSourceType);
    // The pixel clock in 64 bits: large totals would wrap a 32-bit product. The limit is a
    // pixel clock in pixels per second too, so the two are compared as they stand.
    const qint64 clock = qint64(hTotal) * vTotal * rateHz;
    // Reports the rejected timing and returns false, so a check can leave with one statement.
    auto refuse = [this]() {
        emit signal_showInputResultMsgBox(tr("Tip"), tr("This resolution is not supported for the device!"), tr("OK"));
        return false;
    };
    // 10000 is one step of the stored clock, so a smaller value would be written as 0. An empty
    // total or a rate of 0 ends here too, since the product is then 0. A 2200 by 1125 timing at 60
    // Hz gives 148500000.
    if (clock < 10000 || clock > limit)
        return refuse();
    QByteArray edid = m_model->getEDIDValue();
    const EdidTiming::Timing shown = EdidTiming::decode(edid);
    EdidTiming::Timing t;
    // The range check above keeps the quotient within int. 148500000 becomes 14850, and a
    // remainder below 10 kHz is dropped.
    t.pixelClock10kHz = int(clock / 10000);
    t.hActive = hActive;
    // The fields show totals, while the timing holds the blanking: 2200 - 1920 = 280 and 1125 -
    // 1080 = 45.
    t.hBlank = hTotal - hActive;
    t.vActive = vActive;
    t.vBlank = vTotal - vActive;
    t.hFrontPorch = hHead;
    t.hSyncWidth = hSync;
    t.vFrontPorch = vHead;
    t.vSyncWidth = vSync;
    // An untouched template keeps its own clock: the whole-hertz rate would turn 59.94 Hz
    // into 60 Hz on the way back.
    const float shownProduct = float(shown.hTotal()) * float(shown.vTotal());
    // Has to be the same rounding as in UpdataUIEDID, which produced rateHz. With another one, an
    // untouched template could look edited and lose its exact clock.
    const int shownRate =
        shownProduct == 0 ? 0 : int(float(shown.pixelClock10kHz) * 10000.0f / shownProduct + 0.5f);
    // All eight fields and the rate must be unchanged. A 59.94 Hz template with clock 14835 shows
    // 60 Hz, for which the fields alone would give 14850; here it gets 14835 back. After any edit
    // the computed clock stays.
    if (t.hActive == shown.hActive && t.hBlank == shown.hBlank && t.vActive == shown.vActive
        && t.vBlank == shown.vBlank && t.hFrontPorch == shown.hFrontPorch && t.hSyncWidth == shown.hSyncWidth
        && t.vFrontPorch == shown.vFrontPorch && t.vSyncWidth == shown.vSyncWidth && rateHz == shownRate)
        t.pixelClock10kHz = shown.pixelClock10kHz;
    // Totals not above the active size, fields past their bit widths or sync past the
    // blanking would be written as another timing than the one shown.
    if (!EdidTiming::validate(t).isEmpty())
        return refuse();
    // The timing is written into an existing block, so without a loaded template there is nothing
    // to write to. This case emits no signal from here; on_pushButton_apply_clicked shows its
    // message for the false.
    if (edid.size() < EdidTiming::kBlockSize)
        return false;
    if (!EdidTiming::encode(t, edid))
        return refuse();
    if (edid.size() >= 72 && (quint8(edid.at(71)) & 0x18) == 0x18) {
        // The mask 0xE1 clears bits 1 to 4 and keeps the others; the sync type 0x18 is then put
        // back and the polarities follow the buttons. From 0x1E with vertical plus and horizontal
        // minus this gives 0x18 + 0x04 = 0x1C. Other sync types are not touched, as their bits
        // mean something else.
        int flags = quint8(edid.at(71)) & 0xE1;
        flags |= 0x18;
        if (radioButton_VPolarityPositive->isChecked())
            flags |= 0x04;
        if (radioButton_HPolarityPositive->isChecked())
            flags |= 0x02;
        edid[71] = char(flags);
    }
    // The checksum covers the whole EDID block, so this has to follow the last change to the
    // bytes. A change made after it would leave a block that readers reject.
    if (!OrinCurrencyCommonForLumeo::CalculateSum(&edid))
        return false;
    m_model->setEDIDValue(edid);
    return true;
}
