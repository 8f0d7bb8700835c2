/*
 * Builds a property page for window border, shape, matting cut, shadow, flip and clone, laid out
 * as section frames with separator lines between them. User edits leave as signals, some after a
 * slot has adjusted related controls. Values come back through setters, some of which block the
 * control's signals while others let them out, so callers must know which kind they use. The
 * constructor only prepares icon and colour tables; initControls must run before the setters
 * because it creates the controls. updateControlsVisible then picks the sections for the first
 * current device and rebuilds the clone entries, whose indexes the clone combo shares.
 */
#include "advancewidget.h"

#include "propertycapability.h"

#include <checkboxex.h>
#include <comboboxex.h>
#include <doublespinboxex.h>
#include <radiobuttonex.h>
#include <sliderwithspinwidget.h>
#include <spinboxex.h>
#include <toolbuttoncombine.h>

#include <devicebookmodel.h>

#include <QColorDialog>
#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Parts of resource file names, so the spelling has to match the image files. The captions in
// kShapeTexts are one entry longer: text 0 is the plain window, and text i + 1 belongs to shape i,
// so "heart" is shape 0 but caption 1.
const char *const kShapes[] = {"heart", "star", "round", "moon", "ellipse", "diamand"};
const char *const kShapeTexts[] = {QT_TRANSLATE_NOOP("AdvanceWidget", "normal"),  QT_TRANSLATE_NOOP("AdvanceWidget", "heart"),
                                   QT_TRANSLATE_NOOP("AdvanceWidget", "star"),    QT_TRANSLATE_NOOP("AdvanceWidget", "round"),
                                   QT_TRANSLATE_NOOP("AdvanceWidget", "moon"),    QT_TRANSLATE_NOOP("AdvanceWidget", "ellipse"),
                                   QT_TRANSLATE_NOOP("AdvanceWidget", "diamond")};
// Runs parallel to kLineTexts and, for its first nine entries, to m_lineColors. The tenth,
// "close", has an icon and the caption "none" but no colour.
const char *const kLineNames[] = {"black", "white", "red", "orange", "yellow", "green", "cyan", "blue", "purple", "close"};
const char *const kLineTexts[] = {QT_TRANSLATE_NOOP("AdvanceWidget", "black"),  QT_TRANSLATE_NOOP("AdvanceWidget", "white"),
                                  QT_TRANSLATE_NOOP("AdvanceWidget", "red"),    QT_TRANSLATE_NOOP("AdvanceWidget", "orange"),
                                  QT_TRANSLATE_NOOP("AdvanceWidget", "yellow"), QT_TRANSLATE_NOOP("AdvanceWidget", "green"),
                                  QT_TRANSLATE_NOOP("AdvanceWidget", "cyan"),   QT_TRANSLATE_NOOP("AdvanceWidget", "blue"),
                                  QT_TRANSLATE_NOOP("AdvanceWidget", "purple"), QT_TRANSLATE_NOOP("AdvanceWidget", "none")};
// Combo index of the "none" entry; it must stay equal to the number of line colours, because
// slot_onLineColorChange treats an index past the colours as no line.
constexpr int kLineNone = 9;
const char kCollapsedImage[] = ":/Resource/Images/inputSettingIcon/trianglepackup.png";
const char kExpandedImage[] = ":/Resource/Images/inputSettingIcon/triangle.png";

// Marks a widget with true-valued dynamic properties, which Qt style sheets can select on. It is
// called while a widget is being built, before it is first shown.
void setFlags(QWidget *w, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        w->setProperty(name, true);
}

// The layout is created without a parent; the caller must add it to another layout or set it on a
// widget, which then owns it.
QHBoxLayout *row(int left, int top, int right, int bottom, int spacing = 0)
{
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(left, top, right, bottom);
    layout->setSpacing(spacing);
    return layout;
}

// Writes a value without announcing it. The blocker mutes just the combined row's own signals
// until the function returns; its inner slider and spin box can still keep each other in step.
void setQuietValue(SliderWithSpinWidget *row, int v)
{
    const QSignalBlocker quiet(row);
    row->setSpinBoxValue(v);
}

} // namespace

AdvanceWidget::AdvanceWidget(QWidget *parent)
    : CLanguageTranslateFrame(parent)
{
    setProperty("isLumeo", true);
    setProperty("isPropertyAdvanceWidgeta", true);
    // Makes the flip enum known to Qt's meta-type system, which queued connections need to carry
    // it as a signal argument.
    qRegisterMetaType<CommonType::EM_WINDOW_WHIRL_TYPE>();
    // Builds one normal and one hover path per shape, in kShapes order: shape 0 gives
    // ":/shape/heart_normal2x.png" and ":/shape/heart_hover2x.png". initPolygon relies on both
    // lists having the same indexes.
    for (const char *shape : kShapes) {
        m_shapeNormal << QStringLiteral(":/shape/%1_normal2x.png").arg(QLatin1String(shape));
        m_shapeHover << QStringLiteral(":/shape/%1_hover2x.png").arg(QLatin1String(shape));
    }
    for (const char *name : kLineNames)
        m_lineIcons << QStringLiteral(":/resource/Images/color/ico_left_colour_%1.png").arg(QLatin1String(name));
    // The order follows kLineNames, as a combo index is used directly to look up a colour here.
    // Index 2 is red; index 9 lies past the end and means no line.
    m_lineColors = {QColor(0, 0, 0),     QColor(255, 255, 255), QColor(255, 0, 0),
                    QColor(255, 150, 0), QColor(255, 255, 0),   QColor(0, 255, 0),
                    QColor(0, 255, 255), QColor(0, 0, 255),     QColor(255, 0, 255)};
}

// Appends the line to the main layout at once, so the moment of the call fixes its place. The
// pointer is returned so that visibility can be switched later.
QLabel *AdvanceWidget::makeSeparator()
{
    auto *line = new QLabel(this);
    line->setFixedHeight(1);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    line->setAlignment(Qt::AlignVCenter);
    setFlags(line, {"isLumeo", "isArial", "isMidCutLine"});
    QHBoxLayout *r = row(0, 0, 8, 0);
    r->addWidget(line);
    m_pMainLayout->addLayout(r);
    return line;
}

QLabel *AdvanceWidget::makeLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    setFlags(label, {"isLumeo", "isArial"});
    return label;
}

void AdvanceWidget::initControls()
{
    m_pMainLayout = new QVBoxLayout;
    m_pMainLayout->setSpacing(16);
    m_pMainLayout->setContentsMargins(16, 0, 0, 0);

    initBorder();
    // Line i sits above the section that follows it: 0 above the shape, 1 above the cut, 2 above
    // the shadow, 3 above the flip and 4 above the clone section. updateControlsVisible and
    // setControlType depend on this numbering.
    m_lines[0] = makeSeparator();
    initPolygon();
    m_lines[1] = makeSeparator();
    initCut();
    m_lines[2] = makeSeparator();
    initShadow();
    // Shadow and its line start hidden; updateControlsVisible shows them for a device that
    // supports them.
    m_pShadowFrame->hide();
    m_lines[2]->hide();
    m_lines[3] = makeSeparator();
    initFlip();
    m_lines[4] = makeSeparator();
    initClone();
    m_pMainLayout->addStretch();
    setLayout(m_pMainLayout);

    // Connections follow the building of the controls, so the start values set there are not
    // reported as edits. Check boxes use clicked, which setChecked does not emit; spin boxes and
    // combos use change signals, which also fire when code sets a new value.
    connect(m_pBorderCheck, &QCheckBox::clicked, this, &AdvanceWidget::slot_onEnableBorder);
    connect(m_pBorderResetButton, &QPushButton::clicked, this, &AdvanceWidget::slot_onResetBorder);
    connect(m_pOuterRadio, &QAbstractButton::clicked, this, &AdvanceWidget::signal_OnShowOutBorder);
    connect(m_pInnerRadio, &QAbstractButton::clicked, this, &AdvanceWidget::signal_OnShowInBorder);
    connect(m_pBorderWidthSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &AdvanceWidget::signal_OnWidthValueChanged);
    connect(m_pBorderColorButton, &QPushButton::clicked, this, &AdvanceWidget::slot_OnColorButtonClicked);
    connect(m_pShapeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AdvanceWidget::signal_OnPolygonChanged);
    connect(m_pBkgCheck, &QCheckBox::clicked, this, &AdvanceWidget::signal_OnEnableBkgChanged);

    connect(m_pShadowCheck, &QCheckBox::clicked, this, &AdvanceWidget::signal_onShowShadowChanged);
    connect(m_pShadowX, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &AdvanceWidget::signal_onShadowXValueChanged);
    connect(m_pShadowY, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &AdvanceWidget::signal_onShadowYValueChanged);
    connect(m_pShadowSize, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &AdvanceWidget::signal_onShadowScaleChanged);
    connect(m_pShadowOpacity, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &AdvanceWidget::signal_onShadowOpacityChanged);
    connect(m_pShadowBlur, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &AdvanceWidget::signal_onShadowBlurChanged);
    connect(m_pShadowColorButton, &QToolButton::clicked, this, &AdvanceWidget::slot_onShadowColorButtonClicked);

    connect(m_pCutCheck, &QCheckBox::clicked, this, &AdvanceWidget::slot_onEnableCut);
    connect(m_pLineColorCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AdvanceWidget::slot_onLineColorChange);
    connect(m_pPickButton, &QPushButton::clicked, this, &AdvanceWidget::slot_onGetColor);
    connect(m_pCutXSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &AdvanceWidget::signal_onLineXValueChange);
    connect(m_pCutYSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &AdvanceWidget::signal_onLineYValueChange);
    connect(m_pBkgThresholdSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &AdvanceWidget::signal_onBkgValueChange);
    connect(m_pForeThresholdSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &AdvanceWidget::signal_onForeBkgValueChange);
    connect(m_pAdvanceToggle, &QToolButton::clicked, this, &AdvanceWidget::slot_onAdvanceButtonClicked);

    // Both boxes feed one slot because the flip state is sent as a single combined value.
    connect(m_pFlipHorizontal, &QCheckBox::clicked, this, &AdvanceWidget::slot_OnFlipButtonClicked);
    connect(m_pFlipVertical, &QCheckBox::clicked, this, &AdvanceWidget::slot_OnFlipButtonClicked);
    connect(m_pCloneCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AdvanceWidget::slot_onCloneWindowTypeChange);
    connect(m_pCloneXSlider, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &AdvanceWidget::signal_onCloneWindowXChanged);

    // Comes last, as it writes captions into controls from all the sections above.
    reTranslateUI();
}

void AdvanceWidget::initBorder()
{
    m_pBorderFrame = new QFrame(this);
    auto *layout = new QVBoxLayout(m_pBorderFrame);
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 0);

    m_pBorderCheck = new CheckBoxEx(m_pBorderFrame);
    setFlags(m_pBorderCheck, {"isLumeo", "isArial"});
    m_pBorderResetButton = new QPushButton(m_pBorderFrame);
    m_pBorderResetButton->setFixedSize(65, 30);
    setFlags(m_pBorderResetButton, {"isLumeo", "isNormalButton"});
    QHBoxLayout *r1 = row(16, 0, 0, 0);
    r1->addWidget(m_pBorderCheck);
    r1->addStretch();
    r1->addWidget(m_pBorderResetButton);
    r1->addSpacing(16);
    layout->addLayout(r1);

    m_pTypeLabel = makeLabel(m_pBorderFrame);
    m_pOuterRadio = new RadioButtonEx(m_pBorderFrame);
    m_pOuterRadio->setFixedHeight(30);
    m_pOuterRadio->setChecked(true);
    m_pInnerRadio = new RadioButtonEx(m_pBorderFrame);
    m_pInnerRadio->setFixedHeight(30);
    QHBoxLayout *r2 = row(28, 0, 0, 0, 8);
    r2->addWidget(m_pTypeLabel);
    r2->addWidget(m_pOuterRadio);
    r2->addSpacing(32);
    r2->addWidget(m_pInnerRadio);
    r2->addStretch();
    layout->addLayout(r2);

    m_pWidthLabel = makeLabel(m_pBorderFrame);
    m_pBorderWidthSpin = new SpinBoxEx(m_pBorderFrame);
    m_pBorderWidthSpin->setFixedSize(205, 30);
    // The spin box holds the width to 0 to 16, so a request for 20 ends up as 16.
    m_pBorderWidthSpin->setRange(0, 16);
    m_pBorderWidthSpin->setSingleStep(1);
    m_pBorderWidthSpin->setValue(0);
    setFlags(m_pBorderWidthSpin, {"isLumeo", "isBigSpinBox"});
    QHBoxLayout *r3 = row(28, 0, 0, 0, 8);
    r3->addWidget(m_pWidthLabel);
    r3->addWidget(m_pBorderWidthSpin);
    r3->addStretch();
    layout->addLayout(r3);
    layout->addSpacing(8);

    m_pColorLabel = makeLabel(m_pBorderFrame);
    m_pColorLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pBorderColorButton = new QPushButton(m_pBorderFrame);
    m_pBorderColorButton->setFixedSize(50, 30);
    setFlags(m_pBorderColorButton, {"isLumeo", "isBlueBtn"});
    QHBoxLayout *r4 = row(28, 0, 0, 0, 8);
    r4->addWidget(m_pColorLabel);
    r4->addWidget(m_pBorderColorButton);
    r4->addStretch();
    layout->addLayout(r4);

    m_pMainLayout->addWidget(m_pBorderFrame);
}

void AdvanceWidget::initPolygon()
{
    m_pPolygonFrame = new QFrame(this);
    QHBoxLayout *r = row(8, 0, 26, 0, 8);
    m_pPolygonFrame->setLayout(r);
    m_pPolygonLabel = makeLabel(m_pPolygonFrame);
    // 45 px is the narrowest; the row gives the caption what its text needs.
    m_pPolygonLabel->setMinimumWidth(45);
    m_pPolygonLabel->setFixedHeight(30);
    m_pPolygonLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pShapeCombo = new ComboBoxEx(m_pPolygonFrame, QString(), QString(), QString(), false, false);
    m_pShapeCombo->setFixedHeight(30);
    m_pShapeCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pShapeCombo->setEditable(false);
    // Entry 0 is the plain window and has no icon, which moves the shapes up by one: shape 0
    // becomes entry 1.
    m_pShapeCombo->addItem(tr(kShapeTexts[0]));
    for (int i = 0; i < kShapeCount; ++i) {
        QIcon icon;
        icon.addFile(m_shapeNormal.at(i), QSize(), QIcon::Normal);
        // The hover picture serves the Selected and Active modes, so an icon changes with the
        // highlighted row without extra code.
        icon.addFile(m_shapeHover.at(i), QSize(), QIcon::Selected);
        icon.addFile(m_shapeHover.at(i), QSize(), QIcon::Active);
        m_pShapeCombo->addItem(icon, tr(kShapeTexts[i + 1]));
    }
    m_pShapeCombo->setCurrentIndex(0);
    r->addStretch();
    r->addWidget(m_pPolygonLabel);
    r->addWidget(m_pShapeCombo);
    r->addStretch();
    m_pMainLayout->addWidget(m_pPolygonFrame);

    // The check box is a child of the page and not of the shape frame, so it can be shown for a
    // device that supports a background but no special shapes.
    m_pBkgCheck = new CheckBoxEx(this);
    m_pBkgCheck->hide();
    QHBoxLayout *bkgRow = row(15, 0, 0, 0);
    bkgRow->addWidget(m_pBkgCheck);
    bkgRow->addStretch();
    m_pMainLayout->addLayout(bkgRow);
}

void AdvanceWidget::initCut()
{
    m_pCutFrame = new QFrame(this);
    auto *layout = new QVBoxLayout(m_pCutFrame);
    layout->setSpacing(16);
    layout->setContentsMargins(0, 0, 0, 0);

    m_pCutCheck = new CheckBoxEx(m_pCutFrame);
    setFlags(m_pCutCheck, {"isLumeo", "isArial"});
    m_pCutCheck->setChecked(true);
    QHBoxLayout *r1 = row(16, 0, 0, 0);
    r1->addWidget(m_pCutCheck);
    r1->addStretch();
    layout->addLayout(r1);

    m_pPointLabel = makeLabel(m_pCutFrame);
    QHBoxLayout *r2 = row(28, 0, 0, 0);
    r2->addWidget(m_pPointLabel);
    r2->addStretch();
    layout->addLayout(r2);

    // Both coordinates start with 0 to 99; setMaxXValue and setMaxYValue replace the upper limit.
    const auto spin = [this]() {
        auto *box = new SpinBoxEx(m_pCutFrame);
        box->setFixedSize(70, 25);
        box->setRange(0, 99);
        box->setValue(0);
        setFlags(box, {"isLumeo", "isNewSpinBox"});
        return box;
    };
    m_pCutXLabel = makeLabel(m_pCutFrame);
    m_pCutXLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pCutXLabel->setText(tr("X"));
    m_pCutXSpin = spin();
    m_pCutYLabel = makeLabel(m_pCutFrame);
    m_pCutYLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pCutYLabel->setText(tr("Y"));
    m_pCutYSpin = spin();
    QHBoxLayout *r3 = row(0, 0, 0, 0);
    r3->addWidget(m_pCutXLabel);
    r3->addWidget(m_pCutXSpin);
    r3->addWidget(m_pCutYLabel);
    r3->addWidget(m_pCutYSpin);
    r3->addSpacing(25);
    layout->addLayout(r3);

    m_pCrosshairLabel = makeLabel(m_pCutFrame);
    m_pLineColorCombo = new ComboBoxEx(m_pCutFrame, QString(), QString(), QString(), false, false);
    m_pLineColorCombo->setFixedSize(140, 30);
    for (int i = 0; i < 10; ++i)
        m_pLineColorCombo->addItem(QIcon(m_lineIcons.at(i)), tr(kLineTexts[i]));
    // Selects red. The combo is not connected yet, so this choice emits no colour signal and does
    // not reach slot_onLineColorChange.
    m_pLineColorCombo->setCurrentIndex(2);
    QHBoxLayout *r4 = row(28, 0, 0, 0, 8);
    r4->addWidget(m_pCrosshairLabel);
    r4->addWidget(m_pLineColorCombo);
    r4->addSpacing(25);
    layout->addLayout(r4);

    m_pRgbLabel = makeLabel(m_pCutFrame);
    QHBoxLayout *r5 = row(28, 0, 0, 0);
    r5->addWidget(m_pRgbLabel);
    r5->addStretch();
    layout->addLayout(r5);

    m_pSwatch = new QLabel(m_pCutFrame);
    m_pSwatch->setFixedSize(50, 30);
    setFlags(m_pSwatch, {"isLumeo", "isCutLabel"});
    m_pRgbEdit = new QLineEdit(m_pCutFrame);
    m_pRgbEdit->setFixedSize(80, 30);
    // Keeps keyboard focus away from the field, which displays the value handed to setPointRGB.
    m_pRgbEdit->setFocusPolicy(Qt::NoFocus);
    setFlags(m_pRgbEdit, {"isLumeo", "isCutEdit"});
    m_pPickButton = new QPushButton(m_pCutFrame);
    m_pPickButton->setFixedSize(65, 30);
    setFlags(m_pPickButton, {"isLumeo", "isNormalButton"});
    QHBoxLayout *r6 = row(28, 0, 0, 0);
    r6->addWidget(m_pSwatch);
    r6->addWidget(m_pRgbEdit);
    r6->addSpacing(28);
    r6->addWidget(m_pPickButton);
    r6->addSpacing(14);
    layout->addLayout(r6);
    // Needs both the swatch and the text field, so it has to follow their creation.
    setPointRGB(QStringLiteral("#000000"));

    m_pAdvanceToggle = new ToolButtonCombine(m_pCutFrame, ToolButtonCombine::ImageInLeft, 10);
    m_pAdvanceToggle->setFixedSize(10, 10);
    setFlags(m_pAdvanceToggle, {"isLumeo", "isCutSet"});
    m_pAdvanceToggle->setNormalTextColor(Qt::white);
    m_pAdvanceToggle->setHoverTextColor(Qt::white);
    m_pAdvanceToggle->setPressedTextColor(Qt::white);
    m_pAdvanceLabel = makeLabel(m_pCutFrame);
    QHBoxLayout *r7 = row(16, 0, 0, 0, 3);
    r7->addWidget(m_pAdvanceToggle);
    r7->addWidget(m_pAdvanceLabel);
    r7->addStretch();
    layout->addLayout(r7);

    // Makes a hidden box with two decimals and steps of 0.01. The two boxes stay folded away until
    // slot_onAdvanceButtonClicked shows them.
    const auto threshold = [this](double value) {
        auto *box = new DoubleSpinBoxEx(m_pCutFrame);
        box->setFixedSize(238, 30);
        box->setDecimals(2);
        box->setSingleStep(0.01);
        box->setValue(value);
        setFlags(box, {"isLumeo", "isBigSpinBox"});
        box->hide();
        return box;
    };
    m_pBkgThresholdLabel = makeLabel(m_pCutFrame);
    m_pBkgThresholdLabel->hide();
    m_pBkgThresholdSpin = threshold(0.2);
    m_pForeThresholdLabel = makeLabel(m_pCutFrame);
    m_pForeThresholdLabel->hide();
    m_pForeThresholdSpin = threshold(20.0);
    for (auto pair : {qMakePair(m_pBkgThresholdLabel, m_pBkgThresholdSpin),
                      qMakePair(m_pForeThresholdLabel, m_pForeThresholdSpin)}) {
        QHBoxLayout *captionRow = row(28, 0, 0, 0);
        captionRow->addWidget(pair.first);
        captionRow->addStretch();
        layout->addLayout(captionRow);
        QHBoxLayout *boxRow = row(30, 0, 0, 0);
        boxRow->addWidget(pair.second);
        boxRow->addSpacing(25);
        layout->addLayout(boxRow);
    }
    // Matches the arrow to the folded state, since the threshold captions and boxes were hidden
    // just above.
    setAdvanceImage(false);

    m_pMainLayout->addWidget(m_pCutFrame);
}

void AdvanceWidget::initShadow()
{
    m_pShadowFrame = new QFrame(this);
    auto *layout = new QVBoxLayout(m_pShadowFrame);
    layout->setSpacing(16);
    layout->setContentsMargins(0, 0, 0, 0);

    m_pShadowCheck = new CheckBoxEx(m_pShadowFrame);
    QHBoxLayout *r1 = row(16, 0, 0, 0);
    r1->addWidget(m_pShadowCheck);
    r1->addStretch();
    layout->addLayout(r1);

    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 16, 0);
    column->setSpacing(16);
    // Slider and spin box get the same limits, so a value reachable in one is reachable in the
    // other. The row is added to the column at once, so the order of the calls below is the order
    // on the page.
    const auto slider = [this, column](int min, int max, int value) {
        auto *s = new SliderWithSpinWidget(m_pShadowFrame);
        s->setSliderRange(min, max);
        s->setSpinBoxRange(min, max);
        s->setSpinBoxValue(value);
        s->setSliderProperty("isAll");
        s->setProperty("isChange", true);
        s->setIsSliderRealTimeEffect(true);
        column->addWidget(s);
        return s;
    };
    // The X and Y limits here last until setShadowXYValueRange supplies new ones, which may go
    // below zero.
    m_pShadowX = slider(0, 99, 5);
    m_pShadowY = slider(0, 99, 5);
    m_pShadowSize = slider(1, 200, 100);
    m_pShadowOpacity = slider(0, 100, 100);
    m_pShadowBlur = slider(1, 100, 1);

    m_pShadowColorLabel = makeLabel(m_pShadowFrame);
    m_pShadowColorLabel->setFixedSize(70, 20);
    m_pShadowColorLabel->setAlignment(Qt::AlignRight | Qt::AlignHCenter | Qt::AlignVCenter);
    m_pShadowColorButton = new QToolButton(m_pShadowFrame);
    m_pShadowColorButton->setFixedSize(40, 20);
    // Paints the start colour from m_shadowColor, so the button must exist by now.
    paintShadowButton();
    QHBoxLayout *colourRow = row(8, 0, 0, 0, 8);
    colourRow->addWidget(m_pShadowColorLabel);
    colourRow->addWidget(m_pShadowColorButton);
    colourRow->addStretch();
    column->addLayout(colourRow);
    layout->addLayout(column);

    m_pMainLayout->addWidget(m_pShadowFrame);
}

void AdvanceWidget::initFlip()
{
    m_pFlipFrame = new QFrame(this);
    auto *layout = new QVBoxLayout(m_pFlipFrame);
    layout->setSpacing(16);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pFlipLabel = makeLabel(m_pFlipFrame);
    m_pFlipLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QHBoxLayout *r1 = row(15, 0, 0, 0);
    r1->addWidget(m_pFlipLabel);
    r1->addStretch();
    layout->addLayout(r1);
    m_pFlipHorizontal = new CheckBoxEx(m_pFlipFrame);
    m_pFlipVertical = new CheckBoxEx(m_pFlipFrame);
    m_pFlipVertical->setFixedWidth(90);
    QHBoxLayout *r2 = row(60, 0, 20, 0);
    r2->addWidget(m_pFlipHorizontal);
    r2->addStretch();
    r2->addWidget(m_pFlipVertical);
    layout->addLayout(r2);
    // Stays hidden until updateControlsVisible finds a device that supports flipping.
    m_pFlipFrame->hide();
    m_pMainLayout->addWidget(m_pFlipFrame);
}

// The caption's width is fixed: a longer text is cut short with "…" and shown whole on hover.
void AdvanceWidget::fitCloneCaption()
{
    // Applies the style now; without it the metrics could come from the default font and the text
    // would be cut at the wrong place.
    m_pCloneLabel->ensurePolished();
    const QFontMetrics metrics = m_pCloneLabel->fontMetrics();
    const int room = m_pCloneLabel->contentsRect().width();
    // The 4000 pixel box is large enough to keep the text from wrapping, so this is its natural
    // width. A caption 60 pixels wide with room for 45 is shortened; one of 45 still counts as
    // fitting.
    const bool fits = metrics.boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignLeft, m_cloneCaption).width() <= room;
    m_pCloneLabel->setText(fits ? m_cloneCaption : metrics.elidedText(m_cloneCaption, Qt::ElideRight, room));
    // A fitting caption clears the tooltip, so none is left over from a longer text in another
    // language.
    m_pCloneLabel->setToolTip(fits ? QString() : m_cloneCaption);
}

// Refits the clone caption when its font changes, because the cut depends on the font. It does
// nothing before the first caption is set and passes the event on in either case. Setting the text
// raises no font change, so this does not loop.
bool AdvanceWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pCloneLabel && event->type() == QEvent::FontChange && !m_cloneCaption.isEmpty())
        fitCloneCaption();
    return CLanguageTranslateFrame::eventFilter(watched, event);
}

// The combo stays empty here; updateCloneWindowCombox fills it once the device is known. The
// caption gets a fixed width of 45, which is why it needs the event filter and fitCloneCaption.
void AdvanceWidget::initClone()
{
    m_pCloneFrame = new QFrame(this);
    auto *layout = new QVBoxLayout(m_pCloneFrame);
    layout->setContentsMargins(16, 0, 16, 15);
    layout->setSpacing(16);
    m_pCloneLabel = makeLabel(m_pCloneFrame);
    m_pCloneLabel->setFixedSize(45, 30);
    m_pCloneLabel->installEventFilter(this);
    m_pCloneLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pCloneCombo = new ComboBoxEx(m_pCloneFrame, QString(), QString(), QString(), false, false);
    m_pCloneCombo->setFixedHeight(30);
    m_pCloneCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pCloneCombo->setEditable(false);
    QHBoxLayout *r1 = row(0, 0, 10, 0, 8);
    r1->addWidget(m_pCloneLabel);
    r1->addWidget(m_pCloneCombo);
    layout->addLayout(r1);
    m_pCloneXSlider = new SliderWithSpinWidget(m_pCloneFrame);
    m_pCloneXSlider->setLabelName(QStringLiteral("X"));
    m_pCloneXSlider->setProperty("isChange", true);
    m_pCloneXSlider->setIsSliderRealTimeEffect(true);
    m_pCloneXSlider->setLabelWidth(32);
    m_pCloneXSlider->setSliderRange(0, 99);
    m_pCloneXSlider->setSpinBoxRange(0, 99);
    m_pCloneXSlider->setSpinBoxValue(0);
    layout->addWidget(m_pCloneXSlider);
    layout->addStretch();
    m_pMainLayout->addWidget(m_pCloneFrame);
}

// ---- visibility ----

void AdvanceWidget::updateControlsVisible()
{
    // The first device stands for the whole selection. With no device the page and the clone
    // entries keep their former state.
    const QList<StateModel::DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    if (devices.isEmpty())
        return;
    const StateModel::DeviceBaseInfo &d = devices.first();
    // From here on, shown means that some section above is visible. It decides whether the next
    // section needs a separator.
    bool shown = PropertyCapability::isSupportWindowBorder(d);
    m_pBorderFrame->setVisible(shown);
    const auto section = [&shown](bool supported, QLabel *line, QFrame *frame) {
        if (supported) {
            line->setVisible(shown);
            frame->show();
            shown = true;
        } else {
            line->hide();
            frame->hide();
        }
    };
    section(PropertyCapability::isSupportSpecialWidow(d), m_lines[0], m_pPolygonFrame);
    section(PropertyCapability::isSupportWindowImgCut(d), m_lines[1], m_pCutFrame);
    section(PropertyCapability::isSupportWindowShadow(d), m_lines[2], m_pShadowFrame);
    // Leaves shown untouched, so the background check box alone does not bring up a separator
    // below it.
    m_pBkgCheck->setVisible(PropertyCapability::isSupportSetBkg(d));
    section(PropertyCapability::isSupportFlipHorizontalVertical(d), m_lines[3], m_pFlipFrame);
    // Any one of the three capabilities is enough for the clone section. It is the last section,
    // so shown need not be updated afterwards.
    const bool clone = PropertyCapability::isSupportWindowClone(d) || PropertyCapability::isSupportWindowLeftMirror(d) ||
                       PropertyCapability::isSupportWindowRightMirror(d);
    if (clone) {
        m_pCloneFrame->show();
        m_lines[4]->setVisible(shown);
    } else {
        m_pCloneFrame->hide();
        m_lines[4]->hide();
    }

    m_cloneEntries.clear();
    // Close goes in first for every device; clearCloneWindowData and the refill below count on it
    // being index 0.
    m_cloneEntries << CloneEntry(tr("Close"), CommonType::EM_WINDOW_CLONE_CLOSE);
    if (PropertyCapability::isSupportWindowClone(d))
        m_cloneEntries << CloneEntry(tr("Clone"), CommonType::EM_WINDOW_CLONE_COPY);
    if (PropertyCapability::isSupportWindowLeftMirror(d))
        m_cloneEntries << CloneEntry(tr("LeftMirror"), CommonType::EM_WINDOW_CLONE_MIRROR_LEFT);
    if (PropertyCapability::isSupportWindowRightMirror(d)) {
        // For this device type only the caption differs; the entry keeps the type
        // EM_WINDOW_CLONE_MIRROR_RIGHT, which is what the change signal carries.
        const bool by5 = StateModel::DeviceBookModel::getInstance()->isDeviceBY5(d);
        m_cloneEntries << CloneEntry(by5 ? tr("Mirror") : tr("RightMirror"), CommonType::EM_WINDOW_CLONE_MIRROR_RIGHT);
    }
    updateCloneWindowCombox();
}

// Fills the combo in the order of m_cloneEntries, as other methods use one index for both.
// Clearing and refilling would emit index changes, so signals are blocked. When Close is the sole
// entry there is nothing to choose and the combo stays empty.
void AdvanceWidget::updateCloneWindowCombox()
{
    const QSignalBlocker quiet(m_pCloneCombo);
    m_pCloneCombo->clear();
    if (m_cloneEntries.size() >= 2) {
        for (const CloneEntry &entry : m_cloneEntries)
            m_pCloneCombo->addItem(entry.first);
        m_pCloneCombo->setCurrentIndex(0);
    }
}

// Switches sections by property type without asking for device capabilities. As
// updateControlsVisible sets the same border and shadow frames, the later of the two calls decides
// what is seen.
void AdvanceWidget::setControlType(em_LayoutPropertyWidgetType type)
{
    if (type == LAYOUT_TYPE_DEVICE) {
        m_pBorderFrame->hide();
        m_pPolygonLabel->hide();
        m_pShadowFrame->hide();
        m_lines[2]->hide();
        m_pCloneFrame->hide();
        m_lines[4]->hide();
        return;
    }
    m_pBorderFrame->show();
    m_pPolygonLabel->show();
    m_pShadowFrame->show();
    // Close is present after each rebuild, so two entries mean that at least one real clone or
    // mirror mode is available.
    const bool clone = m_cloneEntries.size() >= 2;
    m_pCloneFrame->setVisible(clone);
    m_lines[4]->setVisible(clone);
}

// ---- border ----

void AdvanceWidget::slot_onEnableBorder(bool on)
{
    // Captions are greyed together with their controls. The border check box is left out, as it
    // must stay usable to switch the border on again.
    for (QWidget *w : std::initializer_list<QWidget *>{m_pInnerRadio, m_pOuterRadio, m_pBorderWidthSpin,
                                                       m_pBorderColorButton, m_pBorderResetButton, m_pTypeLabel,
                                                       m_pWidthLabel, m_pColorLabel})
        w->setEnabled(on);
    emit signal_OnShowBorderChanged(on);
}

// setChecked does not emit clicked, so the signal is raised by hand to run slot_onEnableBorder.
// That slot also emits signal_OnShowBorderChanged, so a handler of that signal must not call this
// setter back, or the two would recurse.
void AdvanceWidget::setIsShowBorder(bool on)
{
    m_pBorderCheck->setChecked(on);
    emit m_pBorderCheck->clicked(on);
}

bool AdvanceWidget::getIsShowBorder() const
{
    return m_pBorderCheck->checkState() != Qt::Unchecked;
}

// Setting the radio buttons emits no clicked, so neither border side signal goes out.
void AdvanceWidget::setIsShowOutBorder(bool outer)
{
    m_pOuterRadio->setChecked(outer);
    m_pInnerRadio->setChecked(!outer);
}

// Not muted: a value that differs from the current one leaves through signal_OnWidthValueChanged,
// after being limited to 0 to 16.
void AdvanceWidget::setWidthValue(int width)
{
    m_pBorderWidthSpin->setValue(width);
}

int AdvanceWidget::getWidthValue() const
{
    return m_pBorderWidthSpin->value();
}

void AdvanceWidget::paintBorderButton(const QColor &color)
{
    m_pBorderColorButton->setStyleSheet(QStringLiteral("QPushButton{background-color: rgb(%1,%2,%3)}")
                                            .arg(color.red())
                                            .arg(color.green())
                                            .arg(color.blue()));
}

void AdvanceWidget::setBorderColor(QColor color)
{
    paintBorderButton(color);
}

// The signals follow a fixed order: the width if it was not 2 already, then the border switched
// off, then signal_OnResetBorder. A handler of the last one finds the controls in their reset
// state.
void AdvanceWidget::slot_onResetBorder()
{
    m_pBorderCheck->setChecked(false);
    m_pOuterRadio->setChecked(true);
    m_pBorderWidthSpin->setValue(2);
    // The reset border is red on the window; the button shows that colour.
    paintBorderButton(QColor(255, 0, 0));
    // Called directly because setChecked above does not trigger it; it greys the border controls
    // and reports the border as off.
    slot_onEnableBorder(false);
    emit signal_OnResetBorder();
}

// Runs a modal dialog that starts at the given colour. The argument changes only when the user
// accepts a valid colour; on cancel it is untouched and the result is false.
bool AdvanceWidget::pickColor(QColor &color)
{
    QColorDialog dialog(color, this);
    dialog.setProperty("isLumeo", true);
    dialog.setProperty("isMac", true);
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
        return false;
    color = dialog.selectedColor();
    return true;
}

void AdvanceWidget::slot_OnColorButtonClicked(bool)
{
    // Works on a copy, so a cancelled dialog leaves the stored colour, the button and the
    // listeners as they were.
    QColor color = m_borderColor;
    if (!pickColor(color))
        return;
    m_borderColor = color;
    paintBorderButton(color);
    emit signal_OnBorderColorChanged(color);
}

// ---- shape and background ----

void AdvanceWidget::setPolygon(int shape)
{
    const QSignalBlocker quiet(m_pShapeCombo);
    // Shape numbers start below the combo's: -1 selects the plain window at index 0 and 0 selects
    // the heart at index 1.
    m_pShapeCombo->setCurrentIndex(shape + 1);
}

// Returns the combo index, which is one above the number setPolygon takes: after setPolygon(0)
// this gives 1. signal_OnPolygonChanged carries the same index.
int AdvanceWidget::getPolygon() const
{
    return m_pShapeCombo->currentIndex();
}

// The argument says locked, so true disables the combo.
void AdvanceWidget::setShapeWindowCanSetting(bool locked)
{
    m_pShapeCombo->setEnabled(!locked);
}

void AdvanceWidget::setEnableBkg(bool on)
{
    const QSignalBlocker quiet(m_pBkgCheck);
    m_pBkgCheck->setChecked(on);
}

void AdvanceWidget::enableBkgUseOrForbiddenUI(bool enabled)
{
    m_pCutFrame->setEnabled(enabled);
    m_pCloneFrame->setEnabled(enabled);
}

// Acts on the frames. Controls that slot_onEnableBorder disabled themselves stay disabled when the
// frame is enabled again, as Qt keeps an explicit disable.
void AdvanceWidget::setBorderAndShadowIsEnable(bool enabled)
{
    m_pBorderFrame->setEnabled(enabled);
    m_pShadowFrame->setEnabled(enabled);
}

// Lifts the frame-level locks. For the shape it touches the caption but not the combo, so a lock
// from setShapeWindowCanSetting stays in force.
void AdvanceWidget::clearDisabledStatus()
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_pBorderFrame, m_pPolygonLabel, m_pShadowFrame, m_pCutFrame,
                                                       m_pCloneFrame})
        w->setEnabled(true);
}

// ---- shadow ----

void AdvanceWidget::setIsShowShadow(bool on)
{
    if (m_pShadowCheck->isChecked() == on)
        return;
    // Muted and without a hand-made clicked, so unlike setIsShowBorder this setter reports
    // nothing.
    const QSignalBlocker quiet(m_pShadowCheck);
    m_pShadowCheck->setChecked(on);
}

bool AdvanceWidget::getIsShowShadow() const
{
    return m_pShadowCheck->checkState() != Qt::Unchecked;
}

// The five shadow setters go through setQuietValue, so loading a window's values into the page is
// not mistaken for a user's edit.
void AdvanceWidget::setShadowXValue(int v) { setQuietValue(m_pShadowX, v); }
void AdvanceWidget::setShadowYValue(int v) { setQuietValue(m_pShadowY, v); }
void AdvanceWidget::setShadowScaleValue(int v) { setQuietValue(m_pShadowSize, v); }
void AdvanceWidget::setShadowOpacity(int v) { setQuietValue(m_pShadowOpacity, v); }
void AdvanceWidget::setShadowBlurWidth(int v) { setQuietValue(m_pShadowBlur, v); }
int AdvanceWidget::getShadowXValue() const { return m_pShadowX->getSpinBoxValue(); }
int AdvanceWidget::getShadowYValue() const { return m_pShadowY->getSpinBoxValue(); }
int AdvanceWidget::getShadowScaleValue() const { return m_pShadowSize->getSpinBoxValue(); }
int AdvanceWidget::getShadowOpacity() const { return m_pShadowOpacity->getSpinBoxValue(); }
int AdvanceWidget::getShadowBlurWidth() const { return m_pShadowBlur->getSpinBoxValue(); }

void AdvanceWidget::paintShadowButton()
{
    // name() gives the colour as #rrggbb, so an alpha part does not show on the button.
    m_pShadowColorButton->setStyleSheet(
        QStringLiteral("QToolButton{background-color:%1; border-radius:3px;}").arg(m_shadowColor.name()));
}

// Stores the colour as well, so the next colour dialog opens with it; no signal is sent.
void AdvanceWidget::setShadowColor(QColor color)
{
    m_shadowColor = color;
    paintShadowButton();
}

void AdvanceWidget::slot_onShadowColorButtonClicked(bool)
{
    QColor color = m_shadowColor;
    if (!pickColor(color))
        return;
    m_shadowColor = color;
    paintShadowButton();
    emit signal_onShadowColorChanged(color);
}

void AdvanceWidget::setShadowXYValueRange(double maxX, double maxY)
{
    // Returns when both maxima are as before, within 1e-5. If just one differs, the loop sets both
    // rows again.
    if (std::fabs(m_pShadowX->getSpinBoxMaxValue() - maxX) <= 1e-5 &&
        std::fabs(m_pShadowY->getSpinBoxMaxValue() - maxY) <= 1e-5)
        return;
    for (auto pair : {qMakePair(m_pShadowX, maxX), qMakePair(m_pShadowY, maxY)}) {
        SliderWithSpinWidget *s = pair.first;
        // Zero to the maximum is extended downwards by twice the maximum: 50 gives -100 to 50. The
        // cast cuts off fractions, so 10.6 gives -21 to 10. The maxima must not be negative, as
        // low would then exceed high.
        const int low = int(-2 * pair.second);
        const int high = int(pair.second);
        const QSignalBlocker quiet(s);
        // The value is read before the limits change and is put back afterwards. With limits of
        // -100 to 50, a value of 70 becomes 50, and the blocker keeps that change from being
        // announced.
        const int value = qBound(low, s->getSpinBoxValue(), high);
        s->setSliderRange(low, high);
        s->setSpinBoxRange(low, high);
        s->setSpinBoxValue(value);
    }
}

// ---- matting cut ----

void AdvanceWidget::slot_onEnableCut(bool on)
{
    // Greys all the cut controls but the check box, which is needed to switch matting on again.
    // The folded thresholds are included, so they are in the right state when they are unfolded.
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_pCutXSpin, m_pCutYSpin, m_pLineColorCombo, m_pSwatch, m_pRgbEdit, m_pPickButton, m_pBkgThresholdSpin,
             m_pForeThresholdSpin, m_pPointLabel, m_pCutXLabel, m_pCutYLabel, m_pCrosshairLabel, m_pRgbLabel,
             m_pAdvanceLabel, m_pBkgThresholdLabel, m_pForeThresholdLabel, m_pAdvanceToggle})
        w->setEnabled(on);
    emit signal_onEnableCut(on);
}

// Works like setIsShowBorder: clicked is raised by hand so that the slot runs, and
// signal_onEnableCut goes out even when the state did not change.
void AdvanceWidget::setCutEnable(bool on)
{
    m_pCutCheck->setChecked(on);
    emit m_pCutCheck->clicked(on);
}

bool AdvanceWidget::getCutEnable() const
{
    return m_pCutCheck->isChecked();
}

// The two position setters are not muted, so a changed value goes out through the line signals
// just like a user's edit.
void AdvanceWidget::setCutXValue(int v) { m_pCutXSpin->setValue(v); }
void AdvanceWidget::setCutYValue(int v) { m_pCutYSpin->setValue(v); }
// Lowering the maximum can move the position: at 80 with a new maximum of 60 the spin box goes to
// 60 and emits that value.
void AdvanceWidget::setMaxXValue(int max) { m_pCutXSpin->setRange(0, max); }
void AdvanceWidget::setMaxYValue(int max) { m_pCutYSpin->setRange(0, max); }

void AdvanceWidget::setLineColor(QColor color)
{
    // Looks for an exact match; yellow (255, 255, 0) gives index 4. A colour that is not in the
    // table leaves the selection alone. A changed index runs slot_onLineColorChange, so the setter
    // also emits.
    const int index = m_lineColors.indexOf(color);
    if (index >= 0)
        m_pLineColorCombo->setCurrentIndex(index);
}

void AdvanceWidget::setLineClose()
{
    m_pLineColorCombo->setCurrentIndex(kLineNone);
}

int AdvanceWidget::getCutLineColorIndex() const
{
    return m_pLineColorCombo->currentIndex();
}

void AdvanceWidget::slot_onLineColorChange(int index)
{
    // Indexes 0 to 8 are colours and 9 is "none". An index of -1 also ends in the close branch.
    // m_lineColor then keeps the last real colour.
    if (index >= 0 && index < m_lineColors.size()) {
        m_lineColor = m_lineColors.at(index);
        emit signal_onLineColorChanged(m_lineColor);
    } else {
        emit signal_onCloseLine();
    }
}

void AdvanceWidget::slot_onGetColor()
{
    emit signal_onGetColor();
}

// Thresholds arrive as hundredths: 20 is shown as 0.20 and 2000 as 20.00. The box rounds to two
// decimals, which removes the float error, limits the value to its range and emits when it
// changes.
void AdvanceWidget::setBkgValue(int v) { m_pBkgThresholdSpin->setValue(double(float(v) / 100.0f)); }
void AdvanceWidget::setForeBkgValue(int v) { m_pForeThresholdSpin->setValue(double(float(v) / 100.0f)); }
void AdvanceWidget::setBkgRange(float low, float high) { m_pBkgThresholdSpin->setRange(low, high); }
void AdvanceWidget::setForeBkgRange(float low, float high) { m_pForeThresholdSpin->setRange(low, high); }

void AdvanceWidget::setPointRGB(QString rgb)
{
    // The string is used both as the visible text and as a style sheet colour, so it must be in a
    // form Qt style sheets understand, such as "#000000".
    m_pRgbEdit->setText(rgb);
    m_pSwatch->setStyleSheet(QStringLiteral("QLabel{background-color:") + rgb +
                             QStringLiteral(";border:1px solid black;}"));
}

// The same picture is set for the normal, hover and pressed states, so the arrow shows the folding
// state and does not react to the mouse.
void AdvanceWidget::setAdvanceImage(bool expanded)
{
    const QString image = QLatin1String(expanded ? kExpandedImage : kCollapsedImage);
    m_pAdvanceToggle->setNormalImageStr(image);
    m_pAdvanceToggle->setHoverImageStr(image);
    m_pAdvanceToggle->setPressedImageStr(image);
    m_pAdvanceToggle->setIcon(QIcon(image));
}

void AdvanceWidget::slot_onAdvanceButtonClicked()
{
    // isHidden reports the label's own flag, whereas isVisible would also be false while the page
    // itself is not shown. At the first click the label is hidden, so expand is true.
    const bool expand = m_pBkgThresholdLabel->isHidden();
    for (QWidget *w : std::initializer_list<QWidget *>{m_pBkgThresholdLabel, m_pBkgThresholdSpin, m_pForeThresholdLabel,
                                                       m_pForeThresholdSpin})
        w->setVisible(expand);
    setAdvanceImage(expand);
    m_pAdvanceToggle->setIsPressed(false);
}

// ---- clone and flip ----

void AdvanceWidget::slot_onCloneWindowTypeChange(int index)
{
    // Turns away -1, which a combo reports when nothing is selected, and any index without a
    // matching entry.
    if (index < 0 || index >= m_cloneEntries.size())
        return;
    const CommonType::EM_WINDOW_CLONE_TYPE type = m_cloneEntries.at(index).second;
    if (type == CommonType::EM_WINDOW_CLONE_CLOSE) {
        {
            const QSignalBlocker quiet(m_pCloneXSlider);
            // The minimum is lowered first; with a range of 10 to 50 left from an earlier window,
            // the spin box could not take 0. The blocker keeps this reset from going out as a
            // position change.
            m_pCloneXSlider->setSpinBoxMinValue(0);
            m_pCloneXSlider->setSliderMinValue(0);
            m_pCloneXSlider->setSpinBoxValue(0);
        }
        m_pCloneXSlider->setEnabled(false);
        m_pBkgCheck->setEnabled(true);
    } else {
        // A clone or mirror mode rules out the background option. The X slider is not enabled
        // here; setCloneWindowX and setCloneWindowXRange do that.
        m_pBkgCheck->setEnabled(false);
    }
    // Sent after the controls are updated, so a handler may set range and position and the slider
    // stays enabled.
    emit signal_onCloneWindowTypeChanged(int(type));
}

void AdvanceWidget::setCloneWindowType(CommonType::EM_WINDOW_CLONE_TYPE type)
{
    // Updated before the search, so the background check box follows the type even when the device
    // offers no entry for it.
    m_pBkgCheck->setEnabled(type == CommonType::EM_WINDOW_CLONE_CLOSE);
    for (int i = 0; i < m_cloneEntries.size(); ++i) {
        if (m_cloneEntries.at(i).second == type) {
            // Muted, so slot_onCloneWindowTypeChange does not run and the X slider keeps its value
            // and enabled state.
            const QSignalBlocker quiet(m_pCloneCombo);
            m_pCloneCombo->setCurrentIndex(i);
            return;
        }
    }
}

void AdvanceWidget::setCloneWindowX(int x)
{
    m_pCloneXSlider->setEnabled(true);
    const QSignalBlocker quiet(m_pCloneXSlider);
    m_pCloneXSlider->setSpinBoxValue(x);
}

void AdvanceWidget::setCloneWindowXRange(double low, double high)
{
    // A range implies an active clone, so the slider is enabled along with it. Limits are cut to
    // whole numbers: 12.7 becomes 12.
    m_pCloneXSlider->setEnabled(true);
    const QSignalBlocker quiet(m_pCloneXSlider);
    m_pCloneXSlider->setSpinBoxRange(int(low), int(high));
    m_pCloneXSlider->setSliderRange(int(low), int(high));
}

// Puts the clone controls back to Close without a signal, for use when the page is reset and not
// when the user chooses Close. The inner block ends the muting before the enabled states are set.
void AdvanceWidget::clearCloneWindowData()
{
    {
        const QSignalBlocker quietCombo(m_pCloneCombo);
        m_pCloneCombo->setCurrentIndex(0);
        const QSignalBlocker quietSlider(m_pCloneXSlider);
        m_pCloneXSlider->setSpinBoxMinValue(0);
        m_pCloneXSlider->setSpinBoxValue(0);
    }
    m_pCloneXSlider->setEnabled(false);
    m_pBkgCheck->setEnabled(true);
}

void AdvanceWidget::setCloneRightEnable(bool on)
{
    // Both limits are needed: with Close as the sole entry the list has one item while the combo
    // is empty.
    for (int i = 0; i < m_cloneEntries.size() && i < m_pCloneCombo->count(); ++i) {
        const CommonType::EM_WINDOW_CLONE_TYPE type = m_cloneEntries.at(i).second;
        // Copy and right mirror are switched together, so the loop goes on after a match. Read as
        // Qt item flags, 33 is selectable (1) plus enabled (32), while 1 alone leaves the entry
        // greyed out.
        if (type == CommonType::EM_WINDOW_CLONE_COPY || type == CommonType::EM_WINDOW_CLONE_MIRROR_RIGHT)
            m_pCloneCombo->setItemData(i, on ? 33 : 1, kItemFlagsRole);
    }
}

void AdvanceWidget::setCloneLeftEnabel(bool on)
{
    for (int i = 0; i < m_cloneEntries.size() && i < m_pCloneCombo->count(); ++i) {
        if (m_cloneEntries.at(i).second == CommonType::EM_WINDOW_CLONE_MIRROR_LEFT) {
            m_pCloneCombo->setItemData(i, on ? 33 : 1, kItemFlagsRole);
            // There is at most one left mirror entry, so the search can stop here.
            return;
        }
    }
}

void AdvanceWidget::setWindowFlipStatus(CommonType::EM_WINDOW_WHIRL_TYPE type)
{
    bool h = false, v = false;
    switch (type) {
    case CommonType::EM_WINDOW_WHIRL_NORMAL:
        break;
    case CommonType::EM_WINDOW_WHIRL_HORIZONTAL:
        h = true;
        break;
    case CommonType::EM_WINDOW_WHIRL_VERTICAL:
        v = true;
        break;
    case CommonType::EM_WINDOW_WHIRL_BOTH:
        h = v = true;
        break;
    default:
        // An unknown type leaves both boxes as they are, since the code that changes them comes
        // after the switch.
        return;
    }
    // Mutes both boxes, so showing a window's flip state does not look like a change made by the
    // user.
    const QSignalBlocker quietH(m_pFlipHorizontal);
    const QSignalBlocker quietV(m_pFlipVertical);
    m_pFlipHorizontal->setChecked(h);
    m_pFlipVertical->setChecked(v);
}

void AdvanceWidget::slot_OnFlipButtonClicked(bool)
{
    qDebug() << "AdvanceWidget::slot_OnFlipButtonClicked";
    // Reads both boxes whichever was clicked and combines them, the reverse of
    // setWindowFlipStatus: horizontal on and vertical off gives HORIZONTAL, both on gives BOTH,
    // neither gives NORMAL.
    const bool h = m_pFlipHorizontal->isChecked();
    const bool v = m_pFlipVertical->isChecked();
    CommonType::EM_WINDOW_WHIRL_TYPE type = CommonType::EM_WINDOW_WHIRL_NORMAL;
    if (h && v)
        type = CommonType::EM_WINDOW_WHIRL_BOTH;
    else if (h)
        type = CommonType::EM_WINDOW_WHIRL_HORIZONTAL;
    else if (v)
        type = CommonType::EM_WINDOW_WHIRL_VERTICAL;
    emit signal_OnFlipChanged(type);
}

// ---- texts ----

void AdvanceWidget::reTranslateUI()
{
    setObjectName(tr("Advance"));
    // The first control built stands for the rest: while it is null, initControls has not run and
    // there are no captions to write.
    if (!m_pBorderCheck)
        return;
    m_pBorderCheck->setText(tr("Border"));
    m_pBorderResetButton->setText(tr("Reset"));
    m_pTypeLabel->setText(tr("Type"));
    m_pOuterRadio->setText(tr("Outer"));
    m_pInnerRadio->setText(tr("Inner"));
    m_pWidthLabel->setText(tr("Width"));
    m_pColorLabel->setText(tr("Color"));
    m_pPolygonLabel->setText(tr("Polygon"));
    m_pBkgCheck->setText(tr("Setting Background"));
    m_pShadowCheck->setText(tr("Shadow"));
    m_pShadowX->setLabelName(tr("X"));
    m_pShadowY->setLabelName(tr("Y"));
    m_pShadowSize->setLabelName(tr("Size"));
    m_pShadowOpacity->setLabelName(tr("Opacity"));
    m_pShadowBlur->setLabelName(tr("Blur"));
    m_pShadowColorLabel->setText(tr("Color"));
    m_pCutCheck->setText(tr("Matting"));
    m_pPointLabel->setText(tr("Point Value"));
    m_pCrosshairLabel->setText(tr("Crosshair Color"));
    m_pRgbLabel->setText(tr("Point RGB"));
    m_pPickButton->setText(tr("Pick"));
    m_pAdvanceLabel->setText(tr("Advance Control"));
    m_pBkgThresholdLabel->setText(tr("Background Threshould"));
    m_pForeThresholdLabel->setText(tr("Foreground Threshould"));
    m_pFlipLabel->setText(tr("Window Flip"));
    m_pFlipHorizontal->setText(tr("FlipHorizontal"));
    m_pFlipVertical->setText(tr("FlipVertical"));
    // The full text is kept apart from the label, which may show a shortened form; a later font
    // change measures this text again.
    m_cloneCaption = tr("Clone/Mirror");
    fitCloneCaption();
    // Texts are replaced in place, so the selected shape and line colour survive a language change
    // and no index signal is sent. The count test keeps the loop within the captions.
    if (m_pShapeCombo->count() == 7)
        for (int i = 0; i < 7; ++i)
            m_pShapeCombo->setItemText(i, tr(kShapeTexts[i]));
    if (m_pLineColorCombo->count() == 10)
        for (int i = 0; i < 10; ++i)
            m_pLineColorCombo->setItemText(i, tr(kLineTexts[i]));
    const QList<StateModel::DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    for (int i = 0; i < m_cloneEntries.size() && i < m_pCloneCombo->count(); ++i) {
        // The caption is chosen by entry type and not by position, because which entries exist
        // depends on the device.
        switch (m_cloneEntries.at(i).second) {
        case CommonType::EM_WINDOW_CLONE_COPY:
            m_pCloneCombo->setItemText(i, tr("Clone"));
            break;
        case CommonType::EM_WINDOW_CLONE_MIRROR_LEFT:
            m_pCloneCombo->setItemText(i, tr("LeftMirror"));
            break;
        case CommonType::EM_WINDOW_CLONE_CLOSE:
            m_pCloneCombo->setItemText(i, tr("Close"));
            break;
        case CommonType::EM_WINDOW_CLONE_MIRROR_RIGHT:
            // The right mirror's caption depends on the device type; with no device the entry
            // keeps its former text.
            if (!devices.isEmpty())
                m_pCloneCombo->setItemText(i, StateModel::DeviceBookModel::getInstance()->isDeviceBY5(devices.first())
                                                  ? tr("Mirror")
                                                  : tr("RightMirror"));
            break;
        }
    }
}
