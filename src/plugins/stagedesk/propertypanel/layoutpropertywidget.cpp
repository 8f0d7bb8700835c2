/*
 * Builds the layout page: a rectangle editor, a ratio box, mask and cut editors, and the OSD text
 * controls. Edits leave as signals, and most setters block the control first so that filled-in
 * values stay quiet. The ratio box and the rectangle editor each react to the other, so methods
 * that write to them break the connections with the pause methods and restore them before
 * returning. setControlType() picks the sections for a kind of item, and updateControlsVisible()
 * refines them by the first selected device. m_currentAspectText holds the last accepted ratio,
 * for putting back after a refused entry.
 */
#include "layoutpropertywidget.h"

#include "propertycapability.h"

#include <comboboxex.h>
#include <custommegbox.h>
#include <gatherwidget.h>
#include <lumeowidgets.h>
#include <radiobuttonex.h>
#include <scrollbarex.h>
#include <sliderwithspinwidget.h>
#include <spinboxex.h>

#include <devicebookmodel.h>

#include <QAbstractItemView>
#include <QColorDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The captions and the numbers below share their index: entry 1 shows "1.15" and stands for 1.15.
// setOSDTextRoeDistanceValue() keeps a third list in the same order, so a new distance has to be
// added in all three places.
const char *const kRowDistances[] = {"1.0", "1.15", "1.5", "2.0"};
constexpr double kRowDistanceValues[] = {1.0, 1.15, 1.5, 2.0};
constexpr float kRatioTolerance = 0.007f;
// Least width in pixels of the caption column in the rectangle, mask and cut editors, used when
// the measured captions are narrower.
constexpr int kLeastCaption = 38;

void setFlags(QWidget *w, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        w->setProperty(name, true);
}

QHBoxLayout *row(int left, int top, int right, int bottom, int spacing = 0)
{
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(left, top, right, bottom);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

// The controls are made and given their starting values before anything is connected, so those
// first writes raise no signals of the page. createConnect() also needs the controls to exist.
LayoutPropertyWidget::LayoutPropertyWidget(QWidget *parent)
    : CLanguageTranslateFrame(parent)
{
    setFlags(this, {"isLumeo", "isPropertyBackground"});
    initControls();
    createConnect();
}

QLabel *LayoutPropertyWidget::makeLine()
{
    auto *line = new QLabel(this);
    line->setFixedHeight(1);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFlags(line, {"isLumeo", "isArial", "isMidCutLine"});
    return line;
}

GatherWidget *LayoutPropertyWidget::makeEditor()
{
    auto *editor = new GatherWidget(this, 16);
    editor->initControls(0);
    return editor;
}

void LayoutPropertyWidget::initControls()
{
    m_pPageLayout = new QVBoxLayout(this);
    m_pPageLayout->setContentsMargins(16, 0, 0, 0);
    m_pPageLayout->setSpacing(16);

    // Ratio row.
    QHBoxLayout *ratioRow = row(0, 0, 45, 0, 16);
    ratioRow->addSpacing(15);
    m_pAspectRatioLabel = new QLabel(this);
    m_pAspectRatioLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFlags(m_pAspectRatioLabel, {"isLumeo", "isArial"});
    // Lets eventFilter() notice when the caption's font changes, since the caption's greatest
    // width is computed from that font.
    m_pAspectRatioLabel->installEventFilter(this);
    m_pAspectRatioCombo = new ComboBoxEx(this, QString(), QString(), QString(), false, true);
    m_pAspectRatioCombo->setFixedHeight(30);
    m_pAspectRatioCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pAspectRatioCombo->setEditable(true);
    // QComboBox drops entries beyond this count. setAspectRadioCombox() still stores the full
    // list, but the first six indices agree in both.
    m_pAspectRatioCombo->setMaxCount(6);
    // A typed ratio must not become an entry by itself. slot_OnInputValue() decides whether the
    // text selects an entry or is just shown in the field.
    m_pAspectRatioCombo->setInsertPolicy(QComboBox::NoInsert);
    // Accepts texts such as 16:9 and keeps out a leading zero on either side. It does not limit
    // the number of digits, so slot_OnInputValue() still has to deal with half-typed text and with
    // numbers too large for an int.
    m_pAspectRatioCombo->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("[1-9][0-9]*[:][1-9][0-9]*")), m_pAspectRatioCombo));
    setFlags(m_pAspectRatioCombo, {"isLumeo", "isEditable"});
    if (QScrollBar *bar = m_pAspectRatioCombo->view()->verticalScrollBar()) {
        auto *style = new ScrollBarEx(bar, true);
        style->setVerticalStyle();
    }
    ratioRow->addWidget(m_pAspectRatioLabel);
    ratioRow->addWidget(m_pAspectRatioCombo);
    m_pPageLayout->addLayout(ratioRow);

    m_pAspectLine = makeLine();
    QHBoxLayout *aspectLineRow = row(0, 0, 16, 0);
    aspectLineRow->addWidget(m_pAspectLine);
    m_pPageLayout->addLayout(aspectLineRow);

    m_pWindowRectEditor = makeEditor();
    // Names for tests that drive the program from outside, as an operator would.
    m_pWindowRectEditor->setObjectName(QStringLiteral("WindowRectEditor"));
    m_pWindowRectEditor->setCheckboxVisible(false);
    m_pWindowRectEditor->setIsWHLimitXY(false);
    m_pWindowRectEditor->setResetButtonVisible(false);
    m_pWindowRectEditor->setCombineButtonVisible(true);
    m_pPageLayout->addWidget(m_pWindowRectEditor);

    m_pTextFrame = new QFrame(this);
    // Hidden at once, because the call that hides the text section at the end of this method does
    // nothing while no device is selected.
    m_pTextFrame->hide();
    // Has to come before the limits are set further down: setWindowMaxRect() and
    // setWindowMinRect() also write to the hidden OSD position boxes, which are made in here.
    initOSDTextUI();
    m_pPageLayout->addWidget(m_pTextFrame);

    m_pTransparentSlider = new SliderWithSpinWidget(this);
    m_pTransparentSlider->setLabelWidth(70);
    m_pTransparentSlider->setSpinBoxFixWIdth(60);
    m_pTransparentSlider->setSliderRange(0, 100);
    m_pTransparentSlider->setSpinBoxRange(0, 100);
    m_pTransparentSlider->setSpinBoxValue(100);
    m_pTransparentSlider->setSliderProperty("isAll");
    m_pTransparentSlider->hide();
    QHBoxLayout *transparentRow = row(8, 0, 14, 0);
    transparentRow->addWidget(m_pTransparentSlider);
    m_pPageLayout->addLayout(transparentRow);

    m_pMaskLine = makeLine();
    QHBoxLayout *maskLineRow = row(0, 0, 16, 0);
    maskLineRow->addWidget(m_pMaskLine);
    m_pPageLayout->addLayout(maskLineRow);
    m_pMaskEditor = makeEditor();
    m_pMaskEditor->setLabelVisible(false);
    m_pMaskEditor->setCheckboxVisible(true);
    m_pMaskEditor->setIsWHLimitXY(false);
    m_pMaskEditor->setResetButtonVisible(true);
    m_pMaskEditor->setCombineButtonVisible(false);
    QHBoxLayout *maskRow = row(0, 0, 25, 0);
    maskRow->addWidget(m_pMaskEditor);
    m_pPageLayout->addLayout(maskRow);

    m_pCutLine = makeLine();
    QHBoxLayout *cutLineRow = row(0, 0, 16, 0);
    cutLineRow->addWidget(m_pCutLine);
    m_pPageLayout->addLayout(cutLineRow);
    m_pCutEditor = makeEditor();
    m_pCutEditor->setLabelVisible(false);
    m_pCutEditor->setCheckboxVisible(true);
    m_pCutEditor->setIsWHLimitXY(true);
    m_pCutEditor->setResetButtonVisible(true);
    m_pCutEditor->setCombineButtonVisible(false);
    QHBoxLayout *cutRow = row(0, 0, 25, 0);
    cutRow->addWidget(m_pCutEditor);
    m_pPageLayout->addLayout(cutRow);

    m_pPageLayout->addSpacing(16);
    m_pPageLayout->addStretch();

    // The boxes start with the limits of a 1920 x 1080 area, as the ratio limits do.
    setWindowMaxRect(QRect(1920, 1080, 1920, 1080));
    setWindowMinRect(QRect(0, 0, 64, 64));
    setMaskMinRect(QRect());
    // The mask is still empty here, so the full area is available on each side: up to 1080 for top
    // and bottom, up to 1920 for left and right.
    setMaskMaxRect(QSize(1920, 1080));
    setCutMaxRect(QRect(1920, 1080, 1920, 1080));
    setCutMinRect(QRect(0, 0, 64, 64));

    reTranslateUI();
    setTextWidgetVisible(false);
}

// Every control here is a child of m_pTextFrame, so showing or hiding that frame switches the
// whole text section at once. The frame therefore has to exist before this call.
void LayoutPropertyWidget::initOSDTextUI()
{
    auto *layout = new QVBoxLayout(m_pTextFrame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);

    // The ranges are set before the value, so that the starting value falls within the limits
    // already in force.
    const auto slider = [this](int min, int max, int value) {
        auto *s = new SliderWithSpinWidget(m_pTextFrame);
        s->setLabelWidth(70);
        s->setSpinBoxFixWIdth(60);
        s->setSliderRange(min, max);
        s->setSpinBoxRange(min, max);
        s->setSpinBoxValue(value);
        s->setSliderProperty("isAll");
        return s;
    };
    // A width of 0 leaves the label free to follow its own text or a size set later.
    const auto label = [this](int width, Qt::Alignment alignment) {
        auto *l = new QLabel(m_pTextFrame);
        setFlags(l, {"isLumeo", "isArial"});
        if (width > 0)
            l->setFixedWidth(width);
        l->setAlignment(alignment | Qt::AlignVCenter);
        return l;
    };
    // The coloured field is a label inside the button and is handed back through the reference,
    // because paintSwatch() later recolours the label and leaves the button's own style alone.
    const auto colourButton = [this](const QString &sheet, QLabel *&swatch) {
        auto *button = new QPushButton(m_pTextFrame);
        button->setFixedSize(30, 20);
        button->setStyleSheet(sheet);
        auto *inner = new QHBoxLayout(button);
        inner->setContentsMargins(0, 0, 0, 0);
        swatch = new QLabel(button);
        swatch->setFixedSize(24, 14);
        inner->addWidget(swatch, 0, Qt::AlignCenter);
        return button;
    };
    const auto line = [this]() {
        auto *l = new QLabel(m_pTextFrame);
        l->setFixedHeight(1);
        l->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setFlags(l, {"isLumeo", "isArial", "isMidCutLine"});
        return l;
    };
    const auto addRow = [layout](QHBoxLayout *r) { layout->addLayout(r); };

    m_pTextLine1 = line();
    QHBoxLayout *r1 = row(0, 0, 16, 0);
    r1->addWidget(m_pTextLine1);
    addRow(r1);

    m_pTextTitleLabel = label(65, Qt::AlignLeft);
    QHBoxLayout *r2 = row(10, 0, 0, 0);
    r2->addWidget(m_pTextTitleLabel);
    r2->addStretch();
    addRow(r2);

    m_pTextSizeSpin = new SpinBoxEx(m_pTextFrame);
    m_pTextSizeSpin->setFixedSize(70, 25);
    m_pTextSizeSpin->setRange(10, 100);
    // The arrows move by 10, but any whole number from 10 to 100 can be typed.
    m_pTextSizeSpin->setSingleStep(10);
    m_pTextSizeSpin->setValue(10);
    setFlags(m_pTextSizeSpin, {"isLumeo", "isNewSpinBox"});
    m_pRowDistanceCombo = new ComboBoxEx(m_pTextFrame, QString(), QString(), QString(), false, false);
    m_pRowDistanceCombo->setFixedSize(100, 25);
    m_pRowDistanceCombo->setEditable(false);
    setFlags(m_pRowDistanceCombo, {"isLumeo"});
    for (const char *text : kRowDistances)
        m_pRowDistanceCombo->addItem(QString::fromLatin1(text));
    m_pRowDistanceCombo->setCurrentIndex(0);
    QHBoxLayout *r3 = row(52, 0, 0, 0);
    r3->addWidget(m_pTextSizeSpin);
    r3->addSpacing(16);
    r3->addWidget(m_pRowDistanceCombo);
    r3->addStretch();
    addRow(r3);

    m_pTextColorLabel = label(85, Qt::AlignRight);
    m_pTextColorButton = colourButton(
        QStringLiteral("QPushButton{background-color:rgb(40, 40, 40);border-radius:2px;}"), m_pTextColorSwatch);
    QHBoxLayout *r4 = row(0, 0, 0, 0, 8);
    r4->addWidget(m_pTextColorLabel);
    r4->addWidget(m_pTextColorButton);
    r4->addStretch();
    addRow(r4);

    m_pTextOpacitySlider = slider(0, 100, 100);
    QHBoxLayout *r5 = row(0, 0, 14, 0);
    r5->addWidget(m_pTextOpacitySlider);
    addRow(r5);

    m_pTextLine3 = line();
    QHBoxLayout *r6 = row(0, 0, 16, 0);
    r6->addWidget(m_pTextLine3);
    addRow(r6);

    m_pTextSpeedSlider = slider(0, 10, 1);
    QHBoxLayout *r7 = row(8, 0, 14, 0);
    r7->addWidget(m_pTextSpeedSlider);
    addRow(r7);

    m_pTextDirectionLabel = label(0, Qt::AlignRight);
    m_pTextDirectionLabel->setFixedSize(70, 20);
    m_pFromRightButton = new RadioButtonEx(m_pTextFrame);
    m_pFromLeftButton = new RadioButtonEx(m_pTextFrame);
    m_pFromTopButton = new RadioButtonEx(m_pTextFrame);
    m_pFromBottomButton = new RadioButtonEx(m_pTextFrame);
    for (RadioButtonEx *button : {m_pFromRightButton, m_pFromLeftButton, m_pFromTopButton, m_pFromBottomButton})
        button->setFontColor(QColor(210, 210, 210));
    m_pFromRightButton->setChecked(true);
    // Aligned with the speed row above, whose caption is as wide: the panel's width holds
    // both directions in every language.
    QHBoxLayout *r8 = row(8, 0, 14, 0, 6);
    r8->addWidget(m_pTextDirectionLabel);
    r8->addWidget(m_pFromRightButton);
    r8->addStretch();
    r8->addWidget(m_pFromLeftButton);
    addRow(r8);
    // The vertical directions exist but are not offered.
    m_pTextDirectionLabel2 = label(0, Qt::AlignRight);
    m_pTextDirectionLabel2->setFixedSize(70, 20);
    m_pTextDirectionLabel2->hide();
    // The two hidden buttons keep their numbers 2 and 3 in directionButton(), so a vertical
    // direction given from outside still finds its button.
    m_pFromTopButton->hide();
    m_pFromBottomButton->hide();

    m_pTextLine2 = line();
    QHBoxLayout *r9 = row(0, 0, 16, 0);
    r9->addWidget(m_pTextLine2);
    addRow(r9);

    // At least as wide as the colour caption above, and as wide as its own text.
    m_pBackgroundColorLabel = label(0, Qt::AlignRight);
    m_pBackgroundColorLabel->setMinimumWidth(85);
    m_pBackgroundColorButton = colourButton(
        QStringLiteral("QPushButton{background-color: rgb(40, 40, 40);border-radius:2px;}"), m_pBackgroundColorSwatch);
    QHBoxLayout *r10 = row(10, 0, 0, 0, 8);
    r10->addWidget(m_pBackgroundColorLabel);
    r10->addWidget(m_pBackgroundColorButton);
    r10->addStretch();
    addRow(r10);

    m_pBackgroundOpacitySlider = slider(0, 100, 100);
    QHBoxLayout *r11 = row(8, 0, 14, 0);
    r11->addWidget(m_pBackgroundOpacitySlider);
    addRow(r11);

    m_pTextApplyButton = new QPushButton(m_pTextFrame);
    m_pTextApplyButton->setFixedSize(60, 30);
    setFlags(m_pTextApplyButton, {"isLumeo", "isNormalButton"});
    m_pTextApplyButton->setText(tr("Reset"));
    QHBoxLayout *r12 = row(0, 0, 14, 0);
    r12->addStretch();
    r12->addWidget(m_pTextApplyButton);
    addRow(r12);

    // Hidden OSD position boxes: children of the frame, in no layout.
    m_pOsdXLabel = label(55, Qt::AlignRight);
    m_pOsdXLabel->setText(QStringLiteral("X"));
    m_pOsdXSpin = new SpinBoxEx(m_pTextFrame);
    m_pOsdXSpin->setFixedSize(70, 25);
    m_pOsdYLabel = label(55, Qt::AlignRight);
    m_pOsdYLabel->setText(QStringLiteral("Y"));
    m_pOsdYSpin = new SpinBoxEx(m_pTextFrame);
    m_pOsdYSpin->setFixedSize(70, 25);
    for (QWidget *w : std::initializer_list<QWidget *>{m_pOsdXLabel, m_pOsdXSpin, m_pOsdYLabel, m_pOsdYSpin}) {
        setFlags(w, {"isLumeo"});
        w->hide();
    }
    setFlags(m_pOsdXSpin, {"isNewSpinBox"});
    setFlags(m_pOsdYSpin, {"isNewSpinBox"});
}

void LayoutPropertyWidget::createConnect()
{
    // Connected before the size handler that scaleConnect() adds at the end. Qt calls slots in the
    // order of connection, so the panel hears of the new rectangle before the ratio box and the
    // mask limits follow it.
    connect(m_pWindowRectEditor, &GatherWidget::signal_OnRectValueChanged, this,
            &LayoutPropertyWidget::signal_OnWindowRectValueChanged);
    connect(m_pOsdXSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &LayoutPropertyWidget::slot_OnOSDValueChanged);
    connect(m_pOsdYSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &LayoutPropertyWidget::slot_OnOSDValueChanged);

    connect(m_pTextSpeedSlider, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &LayoutPropertyWidget::signal_OnTextSpeedValueChanged);
    // The four buttons share one slot, which tells them apart by sender().
    for (RadioButtonEx *button : {m_pFromRightButton, m_pFromLeftButton, m_pFromTopButton, m_pFromBottomButton})
        connect(button, &QAbstractButton::clicked, this, &LayoutPropertyWidget::slot_OnTextDirectionChanged);
    connect(m_pTextSizeSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &LayoutPropertyWidget::slot_OnTextSizeChanged);
    connect(m_pRowDistanceCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LayoutPropertyWidget::slot_OnTextRowDistanceChanged);
    connect(m_pTextColorButton, &QPushButton::clicked, this, &LayoutPropertyWidget::slot_OnTextColorClicked);
    connect(m_pBackgroundColorButton, &QPushButton::clicked, this, &LayoutPropertyWidget::slot_OnBackgroundColorClicked);
    connect(m_pTextOpacitySlider, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &LayoutPropertyWidget::slot_OnTextOpacityChanged);
    connect(m_pBackgroundOpacitySlider, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &LayoutPropertyWidget::slot_OnBackgroundOpacityChanged);
    connect(m_pTextApplyButton, &QPushButton::clicked, this, &LayoutPropertyWidget::slot_OnTextApply);
    connect(m_pTransparentSlider, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
            &LayoutPropertyWidget::signal_OnOSDlogoTransparentValueChanged);

    connect(m_pMaskEditor, &GatherWidget::signal_OnRectValueChanged, this,
            &LayoutPropertyWidget::signal_OnMaskRectValueChanged);
    // A second receiver for the same mask signal. The panel gets the new mask first, and after
    // that the slot recomputes how far each side may still grow.
    connect(m_pMaskEditor, &GatherWidget::signal_OnRectValueChanged, this,
            &LayoutPropertyWidget::slot_OnMaskRectValueChanged);
    connect(m_pMaskEditor, &GatherWidget::signal_OnCheckboxValueChanged, this,
            &LayoutPropertyWidget::signal_OnMaskCheckdValueChanged);
    connect(m_pMaskEditor, &GatherWidget::signal_OnResetButtonClicked, this,
            &LayoutPropertyWidget::slot_OnMaskRectValueReseted);
    connect(m_pCutEditor, &GatherWidget::signal_OnRectValueChanged, this,
            &LayoutPropertyWidget::signal_OnCutRectValueChanged);
    connect(m_pCutEditor, &GatherWidget::signal_OnCheckboxValueChanged, this,
            &LayoutPropertyWidget::signal_OnCutCheckdValueChanged);
    connect(m_pCutEditor, &GatherWidget::signal_OnResetButtonClicked, this,
            &LayoutPropertyWidget::signal_OnWindowCutDefautData);

    // Makes the connections that are broken and restored while the page runs. They are kept apart
    // from the fixed ones above because their handles have to be stored.
    scaleConnect();
    connect(m_pWindowRectEditor, &GatherWidget::signal_OnbtnCombine, this, &LayoutPropertyWidget::signal_OnbtnCombine);
}

// ---- pauses ----

void LayoutPropertyWidget::pauseAspect()
{
    // Breaking a handle that is empty or already broken does nothing, so a pause may be asked for
    // twice. The pauses are not counted, though: the first reconnect ends them all.
    disconnect(m_aspectIndex);
    disconnect(m_aspectActivated);
    disconnect(m_aspectTyped);
}

// Pauses just the follow-up that updates the ratio box. The connection that passes the rectangle
// on to the panel stays alive, so a resize made while a ratio is applied is still reported.
void LayoutPropertyWidget::pauseSizeHandler()
{
    disconnect(m_sizeHandler);
}

// To be called after pauseAspect(). With Qt::UniqueConnection a repeated connect returns an empty
// handle, and storing that over a live one would leave a connection that the next pause could not
// break.
void LayoutPropertyWidget::connectAspectOnly()
{
    // The panel learns only of entries the operator picks: an index chosen from code
    // is not a choice to pass on.
    m_aspectIndex = connect(m_pAspectRatioCombo, QOverload<int>::of(&QComboBox::activated), this,
                            &LayoutPropertyWidget::signal_OnAspectRadioComboxChanged, Qt::UniqueConnection);
    // Connected after the signal above, so the panel learns of the chosen entry before the window
    // is resized to it.
    m_aspectActivated = connect(m_pAspectRatioCombo, QOverload<int>::of(&QComboBox::activated), this,
                                &LayoutPropertyWidget::slot_OnAspectRadioComboxChanged, Qt::UniqueConnection);
    m_aspectTyped = connect(m_pAspectRatioCombo, &ComboBoxEx::editingFinished, this,
                            &LayoutPropertyWidget::slot_OnInputValue, Qt::UniqueConnection);
}

// The counterpart of pausing both sides. Methods that paused just the ratio box use
// connectAspectOnly(), which leaves the size handler as it is.
void LayoutPropertyWidget::scaleConnect()
{
    m_sizeHandler = connect(m_pWindowRectEditor, &GatherWidget::signal_OnRectValueChanged, this,
                            &LayoutPropertyWidget::slot_onWidthOrHeightChange, Qt::UniqueConnection);
    connectAspectOnly();
}

// ---- ratio helpers ----

QString LayoutPropertyWidget::scaleSimple(int a, int b)
{
    // Divides both numbers by their smallest common factor until none is left. 1920:1080 goes
    // through 960:540, 480:270, 240:135 and 80:45 to 16:9. With a below 2 there is nothing to
    // reduce and the pair comes back as it was.
    while (a >= 2) {
        bool reduced = false;
        for (int i = 2; i <= a; ++i) {
            if (a % i == 0 && b % i == 0) {
                a /= i;
                b /= i;
                reduced = true;
                // Starts again from 2, because the same factor can divide the pair several times,
                // as 2 does three times for 1920:1080.
                break;
            }
        }
        if (!reduced)
            break;
    }
    return QString::number(a) + QLatin1Char(':') + QString::number(b);
}

// Leaves w and h alone when the index is outside the list or the text does not have two parts, so
// the caller has to preset them. QStringList::value() gives an empty string for a bad index
// instead of failing.
void LayoutPropertyWidget::getScale(const QStringList &list, int index, int &w, int &h)
{
    const QStringList parts = list.value(index).split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return;
    h = parts.at(1).toInt();
    w = parts.at(0).toInt();
}

// Checks the shape and not the numbers: a text with one colon gives true, and a part that is no
// number becomes 0. On false, w and h keep what the caller put in.
bool LayoutPropertyWidget::entryRatio(const QString &entry, int &w, int &h)
{
    if (entry.isEmpty())
        return false;
    const QStringList parts = entry.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return false;
    w = parts.at(0).toInt();
    h = parts.at(1).toInt();
    return true;
}

// A text that is no ratio gives 0. A second part of 0 gives an infinite or undefined result, so
// callers that may meet one have to allow for it.
float LayoutPropertyWidget::ratioOf(const QString &text)
{
    int w = 0, h = 0;
    if (!entryRatio(text, w, h))
        return 0.0f;
    return float(w) / float(h);
}

// Applies a ratio by keeping the height and deriving the width, then moves to a limit if the width
// does not fit. With a height of 1080, r = 2 and a greatest width of 1920, the wanted 2160 is too
// wide, so the window becomes 1920 x 960.
void LayoutPropertyWidget::changeWHOnScale(float r)
{
    if (!m_pWindowRectEditor)
        return;
    const QRect maxRect = m_pWindowRectEditor->getMaxRect();
    const QRect minRect = m_pWindowRectEditor->getMinRect();
    const int maxW = maxRect.width(), maxH = maxRect.height();
    const int minW = minRect.width(), minH = minRect.height();
    m_pWindowRectEditor->setWidthHeightScale(r);
    // A ratio of 0 or one that is not finite cannot size anything, and dividing by it below would
    // give numbers that do not fit an int. The window keeps its size.
    if (r == 0.0f || !std::isfinite(r))
        return;

    QRect rect = m_pWindowRectEditor->getCurRect();
    int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    const int newW = int(float(h) * r);
    if (newW > maxW) {
        const int h2 = int(float(maxW) / r);
        if (h2 > minH) {
            w = maxW;
            h = h2;
        } else {
            // Reached when even the greatest width would need a height at or below the least one.
            // The height then wins and the width may pass its limit: with r = 40, a least height
            // of 64 and a greatest width of 1920, the width becomes 2560 and x moves left by 640.
            h = minH;
            w = int(float(minH) * r);
            // The overflow moves the window left, but never past its least position.
            x = int(float(x) - (float(minH) * r - float(maxW)));
            x = qMax(x, m_pWindowRectEditor->getXMinValue());
        }
    } else if (newW < minW) {
        // Too narrow: the least width is taken and the height follows. With r = 0.5, a height of
        // 100 and a least width of 64, the wanted 50 becomes 64 and the height 128. A ratio of
        // 1:32 would need 2048, so with a greatest height of 1080 the window ends as 64 x 1080.
        const int h2 = int(float(minW) / r);
        // The greatest height may be the area's whole height, which fits only from the top.
        if (h2 > maxH) {
            h = maxH;
            y = 0;
        } else {
            h = h2;
        }
        w = minW;
    } else {
        w = newW;
    }
    // The size is in whole pixels and may have met a limit, so its real ratio can differ from r.
    // At a height of 100, 16:9 gives a width of 177, and the editor is then told 1.77.
    if (h > 0)
        m_pWindowRectEditor->setWidthHeightScale(float(w) / float(h));
    // Runs after the ratio is set and before the new rectangle is written, so that the editor's
    // ranges belong to the new ratio when the values arrive. Which update applies depends on the
    // editor's own mode.
    if (m_pWindowRectEditor->getIsWHLimitXY())
        m_pWindowRectEditor->updateCombineWidthHeightRange();
    else
        m_pWindowRectEditor->updateCombineWidthHeightRangeNoLimitXY();
    // No blocker here, unlike in setWindowRect(): the operator's choice of ratio has to reach the
    // panel as a changed rectangle.
    m_pWindowRectEditor->setDefaultRect(QRect(x, y, w, h), false);
}

void LayoutPropertyWidget::restoreAspectText()
{
    m_pAspectRatioCombo->setCurrentText(m_currentAspectText);
}

// The dialogs belong to the main window when there is one, and to this page otherwise.
QWidget *LayoutPropertyWidget::messageParent()
{
    QWidget *main = Lumeowidgets::getInstance()->getMainWindow();
    return main ? main : this;
}

// Takes the ratio from the box itself and ignores the argument. The text is checked for form, then
// against the limits, and after that it selects an entry and resizes the window. Every way out has
// to pass through scaleConnect(), or the ratio box and the size would stop following each other.
void LayoutPropertyWidget::slot_OnInputValue(QString)
{
    // Paused before the checks as well, because a message box takes the focus from the field and
    // could make it report a finished edit again while this one is still running.
    pauseSizeHandler();
    pauseAspect();
    const QString text = m_pAspectRatioCombo->currentText();
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    // Turns away texts such as "16:" or "4:3:2", where a part is empty or there is one too many.
    const bool twoParts = parts.size() == 2 && !parts.at(0).isEmpty() && !parts.at(1).isEmpty();
    bool wNumber = false, hNumber = false;
    const int w = twoParts ? parts.at(0).toInt(&wNumber) : 0;
    const int h = twoParts ? parts.at(1).toInt(&hNumber) : 0;
    // A number too large for an int counts as 0, which the range check refuses (0 or an
    // infinite ratio); only when neither part is a number is there no ratio at all.
    if (!twoParts || (w == 0 && h == 0) || (!wNumber && !hNumber) || w < 0 || h < 0) {
        CustomMegBox::informationMessageBox(messageParent(), tr("Tip"),
                                            tr("输入格式错误，正确表达式例如 4:3！"), tr("OK"));
        restoreAspectText();
        scaleConnect();
        return;
    }
    const QString reduced = scaleSimple(w, h);
    const float r = float(w) / float(h);
    const float maxR = ratioOf(m_maxScale);
    const float minR = ratioOf(m_minScale);
    // Both limits are allowed values. After setMaxScale(1920, 64) the upper limit is 30, so 30:1
    // passes and 40:1 is refused.
    if (r > maxR || r < minR) {
        int a = 0, b = 0;
        // Copies, so that swapping the colon for a slash in the message leaves the stored limits
        // alone. They are reduced first: 1920:64 is shown as 30/1.
        QString low = m_minScale, high = m_maxScale;
        if (entryRatio(m_minScale, a, b))
            low = scaleSimple(a, b);
        if (entryRatio(m_maxScale, a, b))
            high = scaleSimple(a, b);
        const QString range = QStringLiteral("%1~%2！")
                                  .arg(low.replace(QLatin1Char(':'), QLatin1Char('/')),
                                       high.replace(QLatin1Char(':'), QLatin1Char('/')));
        CustomMegBox::informationMessageBox(messageParent(), tr("Tip"), tr("输入参数超出范围:") + range, tr("OK"));
        restoreAspectText();
        scaleConnect();
        return;
    }
    selectReducedEntry(reduced);
    m_pWindowRectEditor->setWidthHeightScale(r);
    changeWHOnScale(r);
    // m_currentAspectText still holds the ratio accepted before, so this finds out whether the
    // choice really changed. It has to stand before the assignment below.
    if (m_currentAspectText != m_pAspectRatioCombo->currentText()) {
        m_pWindowRectEditor->setCombineButtonStatus(true);
        emit signal_OnbtnCombine(true);
    }
    m_currentAspectText = reduced;
    scaleConnect();
}

// Compares reduced forms, so a typed 32:18 selects the entry 16:9. The first entry that fits is
// taken.
void LayoutPropertyWidget::selectReducedEntry(const QString &reduced)
{
    for (int i = 0; i < m_pAspectRatioCombo->count(); ++i) {
        int a = 0, b = 0;
        if (!entryRatio(m_pAspectRatioCombo->itemText(i), a, b))
            continue;
        if (scaleSimple(a, b) == reduced) {
            m_pAspectRatioCombo->setCurrentIndex(i);
            return;
        }
    }
    // With no such entry the ratio is put into the edit field, while the current index stays on an
    // unrelated entry. An empty box is left alone.
    if (m_pAspectRatioCombo->count() > 0)
        m_pAspectRatioCombo->setCurrentText(reduced);
}

// Finds an entry close to r, because whole pixels seldom hit a ratio exactly: 1366 x 768 is about
// 1.7786 and 16:9 is about 1.7778, which is well within the tolerance. An entry with a second part
// of 0 never matches.
bool LayoutPropertyWidget::showRatioMatching(float r, const QString &fallback)
{
    for (int i = 0; i < m_pAspectRatioCombo->count(); ++i) {
        int a = 0, b = 0;
        if (!entryRatio(m_pAspectRatioCombo->itemText(i), a, b))
            continue;
        if (std::fabs(double(float(a) / float(b)) - double(r)) < double(kRatioTolerance)) {
            m_pAspectRatioCombo->setCurrentIndex(i);
            return true;
        }
    }
    // A null fallback means that the shown text stays. An empty string that is not null would
    // clear the field.
    if (m_pAspectRatioCombo->count() > 0 && !fallback.isNull())
        m_pAspectRatioCombo->setCurrentText(fallback);
    return false;
}

// Takes the ratio as a number from outside. If no entry is near it, the first one is shown, while
// the window is still sized by r itself.
void LayoutPropertyWidget::slot_OnAspectRadioFChanged(double r)
{
    pauseSizeHandler();
    pauseAspect();
    if (!showRatioMatching(float(r), QString()) && m_pAspectRatioCombo->count() > 0)
        m_pAspectRatioCombo->setCurrentIndex(0);
    m_currentAspectText = m_pAspectRatioCombo->currentText();
    m_pWindowRectEditor->setWidthHeightScale(r);
    changeWHOnScale(float(r));
    scaleConnect();
    m_pWindowRectEditor->setCombineButtonStatus(true);
}

// Handles an entry picked by the operator. The index is checked against the stored list, because
// the ratio is read from there and not from the box.
void LayoutPropertyWidget::slot_OnAspectRadioComboxChanged(int index)
{
    if (index < 0 || index >= m_listAspectRatio.size())
        return;
    int w = 0, h = 0;
    getScale(m_listAspectRatio, index, w, h);
    // An entry that is not a ratio text sizes nothing.
    if (w <= 0 || h <= 0)
        return;
    changeWHOnScale(float(w) / float(h));
    // Stands after the resize: the size handler is not paused here and may have written its own
    // text to this member.
    m_currentAspectText = m_listAspectRatio.at(index);
    m_pWindowRectEditor->setCombineButtonStatus(true);
}

// Lets the ratio box follow a size edited by hand. While the ratio is locked nothing happens,
// since the size then follows the ratio. A height of 0 has no ratio to show.
void LayoutPropertyWidget::slot_onWidthOrHeightChange(QRect rect)
{
    if (rect.height() == 0 || m_pWindowRectEditor->getIsCombineScale())
        return;
    pauseSizeHandler();
    pauseAspect();
    const QString reduced = scaleSimple(rect.width(), rect.height());
    int rw = 0, rh = 0;
    entryRatio(reduced, rw, rh);
    bool found = false;
    for (int i = 0; i < m_pAspectRatioCombo->count() && !found; ++i) {
        int a = 0, b = 0;
        if (!entryRatio(m_pAspectRatioCombo->itemText(i), a, b))
            continue;
        // Needs an exact match with the reduced size, unlike setWindowRect(), which allows a small
        // difference. Here 1366 x 768 is shown as 683:384, there it can select 16:9.
        if (a == rw && b == rh) {
            m_pAspectRatioCombo->setCurrentIndex(i);
            found = true;
        }
    }
    if (!found && m_pAspectRatioCombo->count() > 0)
        m_pAspectRatioCombo->setCurrentText(reduced);
    m_currentAspectText = m_pAspectRatioCombo->currentText();
    // The mask's limits depend on the window's size, so they have to be renewed with it.
    setMaskMaxRect(QSize(rect.width(), rect.height()));
    scaleConnect();
}

// Replaces the entries while keeping what the operator sees. Both the index and the text are saved
// before clear(), which loses them.
void LayoutPropertyWidget::setAspectRadioCombox(QStringList list)
{
    pauseAspect();
    const int index = m_pAspectRatioCombo->currentIndex();
    // A ratio no entry holds stands in the edit field only, beside an unrelated index:
    // the entries given again (a change of language) keep it shown.
    const QString shown = m_pAspectRatioCombo->count() > 0 ? m_pAspectRatioCombo->currentText() : QString();
    m_listAspectRatio = list;
    m_pAspectRatioCombo->clear();
    m_pAspectRatioCombo->addItems(list);
    // The old index is the first guess, so that translated or otherwise changed entries keep their
    // place. If the list has become too short, the first entry is taken.
    if (index != -1 && index < m_pAspectRatioCombo->count())
        m_pAspectRatioCombo->setCurrentIndex(index);
    else if (m_pAspectRatioCombo->count() > 0)
        m_pAspectRatioCombo->setCurrentIndex(0);
    // The shown text counts for more than the index. If it now stands at another place that entry
    // is chosen, and if it is in no entry it goes back into the field.
    if (!shown.isEmpty() && m_pAspectRatioCombo->count() > 0 && m_pAspectRatioCombo->currentText() != shown) {
        const int entry = m_pAspectRatioCombo->findText(shown);
        if (entry >= 0)
            m_pAspectRatioCombo->setCurrentIndex(entry);
        else
            m_pAspectRatioCombo->setCurrentText(shown);
    }
    m_currentAspectText = m_pAspectRatioCombo->currentText();
    connectAspectOnly();
}

void LayoutPropertyWidget::setAspectRadioIndex(int index)
{
    // An index of -1 passes this check and clears the choice, after which the remembered text is
    // empty too. An index beyond the last entry is ignored.
    if (index >= m_pAspectRatioCombo->count() || index == m_pAspectRatioCombo->currentIndex())
        return;
    m_pAspectRatioCombo->setCurrentIndex(index);
    m_currentAspectText = m_pAspectRatioCombo->currentText();
}

void LayoutPropertyWidget::setAspectRadioIndexNoSigal(int index)
{
    pauseAspect();
    setAspectRadioIndex(index);
    connectAspectOnly();
}

int LayoutPropertyWidget::getAspectRadioIndex() const
{
    return m_pAspectRatioCombo->currentIndex();
}

// ---- item rectangle ----

void LayoutPropertyWidget::setWindowRect(QRect rect)
{
    // The page is being filled from outside, so the ratio box must not treat the new text as an
    // edit.
    pauseAspect();
    // An unchanged rectangle is skipped entirely, so filling in the same values again does not
    // release the ratio lock.
    if (m_pWindowRectEditor && rect != m_pWindowRectEditor->getCurRect()) {
        m_pWindowRectEditor->setCombineButtonStatus(false);
        {
            // Blocking the editor also keeps the size handler from running, which is why the ratio
            // is worked out and shown right below. Without an entry close enough, the exact
            // reduced ratio is shown as text.
            const QSignalBlocker quiet(m_pWindowRectEditor);
            m_pWindowRectEditor->setDefaultRect(rect, true);
        }
        if (m_pAspectRatioCombo && rect.height() != 0)
            showRatioMatching(float(rect.width()) / float(rect.height()), scaleSimple(rect.width(), rect.height()));
    }
    m_currentAspectText = m_pAspectRatioCombo->currentText();
    connectAspectOnly();
}

// Writes the four values one after another without blocking, unlike setWindowRect(), so whatever
// the editor reports about them goes on to the panel.
void LayoutPropertyWidget::setWindowSize(QRect rect)
{
    m_pWindowRectEditor->setXValue(rect.x(), false);
    m_pWindowRectEditor->setYValue(rect.y(), false);
    m_pWindowRectEditor->setWidthValue(rect.width(), false);
    m_pWindowRectEditor->setHeightValue(rect.height(), false);
}

void LayoutPropertyWidget::setOsdRect(QRect rect)
{
    {
        const QSignalBlocker quiet(m_pWindowRectEditor);
        m_pWindowRectEditor->setDefaultRect(rect, true);
    }
    // The hidden position boxes repeat the editor's x and y. Unblocked, they would send a
    // rectangle to the panel through slot_OnOSDValueChanged().
    const QSignalBlocker quietX(m_pOsdXSpin);
    const QSignalBlocker quietY(m_pOsdYSpin);
    m_pOsdXSpin->setValue(rect.x());
    m_pOsdYSpin->setValue(rect.y());
}

void LayoutPropertyWidget::slot_OnOSDValueChanged(int value)
{
    // The hidden boxes move the item; its size stays what the editor shows.
    const QRect shown = m_pWindowRectEditor->getCurRect();
    // sender() tells which box moved, and the other coordinate comes from the other box. A call
    // that comes from neither box sends nothing.
    if (sender() == m_pOsdXSpin)
        emit signal_OnWindowRectValueChanged(QRect(value, m_pOsdYSpin->value(), shown.width(), shown.height()));
    else if (sender() == m_pOsdYSpin)
        emit signal_OnWindowRectValueChanged(QRect(m_pOsdXSpin->value(), value, shown.width(), shown.height()));
}

void LayoutPropertyWidget::setWindowIsCombine(bool on)
{
    m_pWindowRectEditor->setCombineButtonStatus(on);
}

QRect LayoutPropertyWidget::getWindowRect() const
{
    return m_pWindowRectEditor->getCurRect();
}

// The rectangle carries four separate limits: the greatest x, y, width and height. QRect(1920,
// 1080, 1920, 1080) is therefore no area that starts at 1920, 1080.
void LayoutPropertyWidget::setWindowMaxRect(QRect r)
{
    const QSignalBlocker quiet(m_pWindowRectEditor);
    m_pWindowRectEditor->setMaxWindowRect(r);
    m_pWindowRectEditor->setXMaxValue(r.x(), true);
    m_pWindowRectEditor->setYMaxValue(r.y(), true);
    m_pWindowRectEditor->setWidthMaxValue(r.width(), true);
    m_pWindowRectEditor->setHeightMaxValue(r.height(), true);
    // Lowering a spin box's maximum below its value changes the value and would send valueChanged,
    // so both boxes are blocked as well.
    const QSignalBlocker quietX(m_pOsdXSpin);
    const QSignalBlocker quietY(m_pOsdYSpin);
    m_pOsdXSpin->setMaximum(r.x());
    m_pOsdYSpin->setMaximum(r.y());
}

// Four limits in one rectangle, as in setWindowMaxRect(). For the two position boxes, a minimum
// above the current maximum raises the maximum with it.
void LayoutPropertyWidget::setWindowMinRect(QRect r)
{
    const QSignalBlocker quiet(m_pWindowRectEditor);
    m_pWindowRectEditor->setMinWindowRect(r);
    m_pWindowRectEditor->setXMinValue(r.x(), true);
    m_pWindowRectEditor->setYMinValue(r.y(), true);
    m_pWindowRectEditor->setWidthMinValue(r.width(), true);
    m_pWindowRectEditor->setHeightMinValue(r.height(), true);
    const QSignalBlocker quietX(m_pOsdXSpin);
    const QSignalBlocker quietY(m_pOsdYSpin);
    m_pOsdXSpin->setMinimum(r.x());
    m_pOsdYSpin->setMinimum(r.y());
}

QRect LayoutPropertyWidget::getWindowMaxRect() const
{
    return QRect(m_pWindowRectEditor->getXMaxValue(), m_pWindowRectEditor->getYMaxValue(),
                 m_pWindowRectEditor->getWidthMaxValue(), m_pWindowRectEditor->getHeightMaxValue());
}

QRect LayoutPropertyWidget::getWindowMinRect() const
{
    return QRect(m_pWindowRectEditor->getXMinValue(), m_pWindowRectEditor->getYMinValue(),
                 m_pWindowRectEditor->getWidthMinValue(), m_pWindowRectEditor->getHeightMinValue());
}

// Kept in the same "w:h" form as the entries, so that slot_OnInputValue() can compute with it and
// reduce it for its message by the same helpers.
void LayoutPropertyWidget::setMaxScale(int w, int h)
{
    m_maxScale = QString::number(w) + QLatin1Char(':') + QString::number(h);
}

void LayoutPropertyWidget::setMinScale(int w, int h)
{
    m_minScale = QString::number(w) + QLatin1Char(':') + QString::number(h);
}

float LayoutPropertyWidget::getCombineAspectRate() const
{
    return m_pWindowRectEditor->getCombineAspectRate();
}

void LayoutPropertyWidget::setLimitedValue(int pixels)
{
    m_pWindowRectEditor->setLimitedValue(pixels);
}

void LayoutPropertyWidget::setIsLimitedWH(bool on)
{
    m_pWindowRectEditor->setIsLimitedWH(on);
}

// Locks the size but leaves the position open: the x and y fields are not touched.
void LayoutPropertyWidget::enableWindowSize(bool enabled)
{
    m_pWindowRectEditor->setWidthEnable(enabled);
    m_pWindowRectEditor->setHeightEnable(enabled);
    m_pWindowRectEditor->setCombineEnable(enabled);
    m_pAspectRatioLabel->setEnabled(enabled);
    m_pAspectRatioCombo->setEnabled(enabled);
}

// Goes further than enableWindowSize(): the whole rectangle editor is switched, position included,
// and the mask editor with it.
void LayoutPropertyWidget::setEnableWithBKGState(bool enabled)
{
    m_pAspectRatioLabel->setEnabled(enabled);
    m_pAspectRatioCombo->setEnabled(enabled);
    m_pWindowRectEditor->setEnabled(enabled);
    m_pMaskEditor->setEnabled(enabled);
}

void LayoutPropertyWidget::setWidthHeightScaleVisable(bool visible)
{
    m_pAspectRatioLabel->setVisible(visible);
    m_pAspectRatioCombo->setVisible(visible);
}

// Gives the three editors one caption width so that their fields line up. A hidden editor does not
// widen the column but still gets the width. isHidden() is asked, and not isVisible(), because it
// also gives the right answer before the page itself is shown.
void LayoutPropertyWidget::setWindowItemUI()
{
    int length = m_pWindowRectEditor->getMaxLengthLabelText();
    if (!m_pMaskEditor->isHidden())
        length = qMax(length, m_pMaskEditor->getMaxLengthLabelText());
    if (!m_pCutEditor->isHidden())
        length = qMax(length, m_pCutEditor->getMaxLengthLabelText());
    length = qMax(length, kLeastCaption);
    for (GatherWidget *editor : {m_pWindowRectEditor, m_pMaskEditor, m_pCutEditor})
        editor->setLabelLength(length);
}

// Here all three editors are measured, hidden or not. The longest of these captions and the three
// slider texts then sets the width for the OSD rows.
void LayoutPropertyWidget::setOSDItemUI()
{
    int editors = 0;
    for (GatherWidget *editor : {m_pWindowRectEditor, m_pMaskEditor, m_pCutEditor})
        editors = qMax(editors, editor->getMaxLengthLabelText());
    int length = editors;
    const QFontMetrics metrics(font());
    for (const QString &text : {tr("Transparent"), tr("speed"), tr("direction")})
        length = qMax(length, metrics.horizontalAdvance(text));
    // The position and size boxes keep their own captions' width: two columns of the
    // longest slider caption would not fit the panel.
    m_pWindowRectEditor->setLabelLength(qMax(editors, kLeastCaption));
    m_pTransparentSlider->setLabelCurentLength(length);
    // The speed and direction captions stand one above the other and get the same 2 extra pixels,
    // so their controls stay aligned.
    m_pTextSpeedSlider->setLabelCurentLength(length + 2);
    m_pTextDirectionLabel->setFixedSize(length + 2, 20);
}

// ---- kinds of item ----

void LayoutPropertyWidget::setControlType(em_LayoutPropertyWidgetType type)
{
    // Also ends a circle: this method calls updateControlsVisible(), which calls back here with
    // the same kind and leaves through this branch.
    if (type == m_iControlType) {
        m_pWindowRectEditor->clearData();
        return;
    }
    // Has to be stored before updateControlsVisible() runs, because that method reads the kind and
    // relies on the check above when it calls back.
    m_iControlType = type;
    // The ratio row starts out hidden for every kind. updateControlsVisible() brings it back for a
    // window whose device supports it.
    m_pAspectRatioLabel->hide();
    m_pAspectRatioCombo->hide();
    m_pWindowRectEditor->setResetButtonVisible(false);
    m_pWindowRectEditor->setCombineButtonStatus(false);
    const QList<StateModel::DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    switch (type) {
    case LAYOUT_TYPE_WINDOW:
        m_pAspectRatioLabel->setEnabled(true);
        m_pAspectRatioCombo->setEnabled(true);
        m_pTextFrame->hide();
        m_pWindowRectEditor->show();
        m_pWindowRectEditor->setLabelVisible(true);
        m_pWindowRectEditor->setCombineButtonVisible(true);
        m_pWindowRectEditor->setWidthEnable(true);
        m_pWindowRectEditor->setHeightEnable(true);
        m_pAspectLine->show();
        // Hidden for now even for a window. Whether the mask is offered depends on the device and
        // is decided in updateControlsVisible().
        m_pMaskEditor->hide();
        m_pMaskLine->hide();
        m_pCutEditor->show();
        m_pCutLine->show();
        // After the editors have been shown or hidden, since the hidden ones do not count for the
        // caption width.
        setWindowItemUI();
        break;
    case LAYOUT_TYPE_OSD:
        m_pWindowRectEditor->show();
        m_pWindowRectEditor->setLabelVisible(false);
        m_pWindowRectEditor->setCombineButtonVisible(false);
        m_pAspectLine->hide();
        m_pMaskEditor->hide();
        m_pMaskLine->hide();
        m_pCutEditor->hide();
        m_pCutLine->hide();
        if (devices.isEmpty())
            return;
        {
            // The size of an OSD item can be edited just on devices with the new OSD. On the
            // others the two fields are shown but disabled.
            const bool newOsd = PropertyCapability::isThisDevIsSupportNewOSD(devices.first());
            m_pWindowRectEditor->setWidthEnable(newOsd);
            m_pWindowRectEditor->setHeightEnable(newOsd);
        }
        setOSDItemUI();
        break;
    case LAYOUT_TYPE_DEVICE:
        m_pTextFrame->hide();
        m_pWindowRectEditor->show();
        m_pWindowRectEditor->setLabelVisible(false);
        m_pWindowRectEditor->setCombineButtonVisible(false);
        // For a device the editor's size fields are there to be read and cannot be changed.
        m_pWindowRectEditor->setWidthEnable(false);
        m_pWindowRectEditor->setHeightEnable(false);
        m_pAspectLine->hide();
        m_pMaskEditor->hide();
        m_pMaskLine->hide();
        m_pCutEditor->hide();
        m_pCutLine->hide();
        break;
    case LAYOUT_TYPE_NONE:
        m_pTextFrame->hide();
        m_pWindowRectEditor->hide();
        m_pWindowRectEditor->setCombineButtonVisible(false);
        m_pAspectLine->hide();
        m_pMaskEditor->hide();
        m_pMaskLine->hide();
        m_pCutEditor->hide();
        m_pCutLine->hide();
        break;
    }
    updateControlsVisible();
    m_pWindowRectEditor->clearData();
}

void LayoutPropertyWidget::updateControlsVisible()
{
    const QList<StateModel::DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    if (!devices.isEmpty()) {
        const StateModel::DeviceBaseInfo &device = devices.first();
        const bool window = m_iControlType == LAYOUT_TYPE_WINDOW;
        // Mask and ratio belong to windows alone: for every other kind these flags are false,
        // whatever the device supports.
        const bool mask = window && PropertyCapability::isSupportWindowMask(device);
        m_pMaskEditor->setVisible(mask);
        m_pMaskLine->setVisible(mask);
        const bool ratio = window && PropertyCapability::isSupportWindowRadio(device);
        m_pAspectRatioLabel->setVisible(ratio);
        m_pAspectRatioCombo->setVisible(ratio);
        m_pAspectLine->setVisible(ratio);
        // OSD pictures on devices with window transparency get the transparency row.
        if (m_iControlType == LAYOUT_TYPE_OSD && PropertyCapability::isSupportTransparent(device)) {
            setOSDItemUI();
            m_pTransparentSlider->show();
        } else {
            // Runs after the mask's visibility is settled, because that decides whether its
            // captions count for the shared width.
            setWindowItemUI();
            m_pTransparentSlider->hide();
        }
        const bool anyPosition = PropertyCapability::isSupportAnyPositionWindow(device) &&
                                 !StateModel::DeviceBookModel::getInstance()->isDeviceKovra(device);
        // This only lifts the limit and never sets it. updateLimitXYWidthHeight() is the method
        // that can switch it both ways.
        if (window || anyPosition)
            m_pWindowRectEditor->setIsWHLimitXY(false);
        m_pWindowRectEditor->clearData();
    }
    // The kind is unchanged, so this call does no more than clear the rectangle editor's data. It
    // also runs when no device is selected.
    setControlType(m_iControlType);
}

void LayoutPropertyWidget::updateLimitXYWidthHeight()
{
    const QList<StateModel::DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    if (devices.isEmpty())
        return;
    // Devices that allow windows at any position need no tie between size and position, so the
    // limit is the opposite of that ability.
    m_pWindowRectEditor->setIsWHLimitXY(!PropertyCapability::isSupportAnyPositionWindow(devices.first()));
    m_pWindowRectEditor->clearData();
}

// ---- mask ----

void LayoutPropertyWidget::setMaskRect(QRect r, bool on)
{
    if (!m_pMaskEditor)
        return;
    // Rectangle and switch are compared one by one, so that a control is written to just when its
    // value differs.
    if (r != m_pMaskEditor->getCurRect()) {
        const QSignalBlocker quiet(m_pMaskEditor);
        m_pMaskEditor->setDefaultRect(r, true);
    }
    if (on != m_pMaskEditor->getCheckboxValue()) {
        const QSignalBlocker quiet(m_pMaskEditor);
        m_pMaskEditor->setCheckboxValue(on);
        // Switching the mask on also makes its editor visible, while switching it off does not
        // hide the editor again.
        if (on)
            m_pMaskEditor->setVisible(true);
    }
}

QRect LayoutPropertyWidget::getMaskRect() const
{
    return m_pMaskEditor->getCurRect();
}

bool LayoutPropertyWidget::getIsShowMask() const
{
    return m_pMaskEditor->getCheckboxValue();
}

void LayoutPropertyWidget::setMaskIsEnable(bool enabled)
{
    m_pMaskEditor->setEnabled(enabled);
}

// The mask's rectangle holds distances: top in x, bottom in y, left in width and right in height.
// Each side may grow until it meets the opposite one. For 1920 x 1080 with top 100, bottom 200,
// left 300 and right 0, the limits are 880, 980, 1920 and 1620.
void LayoutPropertyWidget::setMaskMaxRect(QSize s)
{
    const QRect mask = m_pMaskEditor->getCurRect();
    const int top = mask.x(), bottom = mask.y(), left = mask.width(), right = mask.height();
    const QSignalBlocker quiet(m_pMaskEditor);
    // Cut off at 0, because a window made smaller than its mask would otherwise give a negative
    // limit.
    m_pMaskEditor->setXMaxValue(qMax(0, s.height() - bottom), true);
    m_pMaskEditor->setYMaxValue(qMax(0, s.height() - top), true);
    m_pMaskEditor->setWidthMaxValue(qMax(0, s.width() - right), true);
    m_pMaskEditor->setHeightMaxValue(qMax(0, s.width() - left), true);
}

// Ignores its argument: no side of the mask can go below 0, whatever the caller passes.
void LayoutPropertyWidget::setMaskMinRect(QRect)
{
    const QSignalBlocker quiet(m_pMaskEditor);
    m_pMaskEditor->setXMinValue(0, true);
    m_pMaskEditor->setYMinValue(0, true);
    m_pMaskEditor->setWidthMinValue(0, true);
    m_pMaskEditor->setHeightMinValue(0, true);
}

void LayoutPropertyWidget::slot_OnMaskRectValueChanged(QRect rect)
{
    m_oriMaskRect = rect;
    m_oriMaskWindowRect = m_pWindowRectEditor->getCurRect();
    // Each side's limit depends on the opposite side, so every edit of the mask calls for new
    // limits. Raising the top lowers what the bottom may reach.
    setMaskMaxRect(m_oriMaskWindowRect.size());
}

void LayoutPropertyWidget::slot_OnMaskRectValueReseted()
{
    // Sets the mask to nothing but keeps its switch. Because setMaskRect() is quiet, the panel has
    // to be told by the signal that follows.
    setMaskRect(QRect(0, 0, 0, 0), m_pMaskEditor->getCheckboxValue());
    emit signal_OnMaskRectValueReseted();
}

// ---- cut ----

void LayoutPropertyWidget::setCutRect(QRect rect, QRect def)
{
    if (!m_pCutEditor)
        return;
    // One blocker covers both calls, so neither the new cut nor the default handed over with it is
    // reported as an edit.
    const QSignalBlocker quiet(m_pCutEditor);
    m_pCutEditor->setDefaultRect(rect, true);
    m_pCutEditor->setDefaultSize(def);
}

void LayoutPropertyWidget::setIsCut(bool on)
{
    if (!m_pCutEditor)
        return;
    const QSignalBlocker quiet(m_pCutEditor);
    m_pCutEditor->setCheckboxValue(on);
}

QRect LayoutPropertyWidget::getCutRect() const
{
    return m_pCutEditor->getCurRect();
}

bool LayoutPropertyWidget::getIsCut() const
{
    return m_pCutEditor->getCheckboxValue();
}

// Four separate limits again and not an area: greatest x, y, width and height of the cut.
void LayoutPropertyWidget::setCutMaxRect(QRect r)
{
    const QSignalBlocker quiet(m_pCutEditor);
    m_pCutEditor->setXMaxValue(r.x(), true);
    m_pCutEditor->setYMaxValue(r.y(), true);
    m_pCutEditor->setWidthMaxValue(r.width(), true);
    m_pCutEditor->setHeightMaxValue(r.height(), true);
}

void LayoutPropertyWidget::setCutMinRect(QRect r)
{
    const QSignalBlocker quiet(m_pCutEditor);
    m_pCutEditor->setXMinValue(r.x(), true);
    m_pCutEditor->setYMinValue(r.y(), true);
    m_pCutEditor->setWidthMinValue(r.width(), true);
    m_pCutEditor->setHeightMinValue(r.height(), true);
}

QRect LayoutPropertyWidget::getCutMaxRect() const
{
    return m_pCutEditor->getMaxRect();
}

void LayoutPropertyWidget::setCutStepValue(QRect r)
{
    if (m_pCutEditor)
        m_pCutEditor->setStep(r);
}

// The argument is the reverse of the one in setMaskIsEnable(): true greys the cut editor out.
void LayoutPropertyWidget::setSignalCutIsDisable(bool disabled)
{
    m_pCutEditor->setDisabled(disabled);
}

// ---- OSD text ----

void LayoutPropertyWidget::setTextWidgetVisible(bool visible)
{
    if (!m_pTextFrame)
        return;
    const QList<StateModel::DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    if (devices.isEmpty())
        return;
    // On a device with the new OSD, the text section and the two size fields are switched
    // together. On other devices the section is hidden even if true is asked for, and the size
    // fields keep their state.
    if (PropertyCapability::isThisDevIsSupportNewOSD(devices.first())) {
        m_pTextFrame->setVisible(visible);
        m_pWindowRectEditor->setWidthEnable(visible);
        m_pWindowRectEditor->setHeightEnable(visible);
    } else {
        m_pTextFrame->hide();
    }
}

void LayoutPropertyWidget::setOSDTransparentValue(int v)
{
    if (!m_pTransparentSlider)
        return;
    const QSignalBlocker quiet(m_pTransparentSlider);
    m_pTransparentSlider->setSpinBoxValue(v);
}

void LayoutPropertyWidget::setOSDTextSpeedValueValue(int v)
{
    if (!m_pTextSpeedSlider)
        return;
    const QSignalBlocker quiet(m_pTextSpeedSlider);
    m_pTextSpeedSlider->setSpinBoxValue(v);
}

// The one place that ties direction numbers to buttons: 0 right, 1 left, 2 top, 3 bottom. The
// setter and the slot both use it, so the two ways cannot drift apart. Other numbers give null.
RadioButtonEx *LayoutPropertyWidget::directionButton(int direction) const
{
    switch (direction) {
    case 0:
        return m_pFromRightButton;
    case 1:
        return m_pFromLeftButton;
    case 2:
        return m_pFromTopButton;
    case 3:
        return m_pFromBottomButton;
    default:
        return nullptr;
    }
}

void LayoutPropertyWidget::setOSDTextDirectionValue(int direction)
{
    RadioButtonEx *button = directionButton(direction);
    // An unknown direction leaves the present choice standing.
    if (!button)
        return;
    const QSignalBlocker quiet(button);
    button->setChecked(true);
}

// Looks up the number the other way round, by asking which direction's button sent the signal.
void LayoutPropertyWidget::slot_OnTextDirectionChanged(bool)
{
    for (int direction = 0; direction < 4; ++direction) {
        if (sender() == directionButton(direction)) {
            emit signal_OnTextDirectionValueChanged(direction);
            return;
        }
    }
}

void LayoutPropertyWidget::setOSDTextSizeValue(int v)
{
    // The box's valueChanged goes out as the page's size signal, so it has to be blocked here. A
    // value outside 10 to 100 is moved to the nearer limit without notice to the caller.
    const QSignalBlocker quiet(m_pTextSizeSpin);
    m_pTextSizeSpin->setValue(v);
}

void LayoutPropertyWidget::slot_OnTextSizeChanged(int size)
{
    emit signal_OnTextSizeChanged(size);
}

void LayoutPropertyWidget::slot_OnTextRowDistanceChanged(int index)
{
    // Index -1, which a combo box reports when nothing is chosen, falls back to a distance of 1.0.
    emit signal_OnTextRowDistanceChanged(index >= 0 && index < 4 ? kRowDistanceValues[index] : 1.0);
}

void LayoutPropertyWidget::setOSDTextRoeDistanceValue(double v)
{
    static const QStringList texts = {QStringLiteral("1"), QStringLiteral("1.15"), QStringLiteral("1.5"),
                                      QStringLiteral("2")};
    // Compares as text with six digits, so a value that went through a float, such as
    // 1.1499999762, still finds 1.15. In this form 1.0 becomes "1", which is why the list differs
    // from the captions in the box. Other distances change nothing.
    const int index = texts.indexOf(QString::number(v, 'g', 6));
    if (index < 0)
        return;
    const QSignalBlocker quiet(m_pRowDistanceCombo);
    m_pRowDistanceCombo->setCurrentIndex(index);
}

void LayoutPropertyWidget::paintSwatch(QLabel *swatch, const QColor &color)
{
    // A colour turns into its name in a QVariant, for instance #ff0000 for red, which the style
    // sheet can read.
    swatch->setStyleSheet(QStringLiteral("QLabel{background-color:") + QVariant(color).toString() +
                          QStringLiteral(";}"));
}

void LayoutPropertyWidget::setOSDTextColorValue(QColor c)
{
    // The stored colour is where the colour dialog starts the next time, so it has to change
    // together with the painted field. No signal is sent.
    m_textColor = c;
    paintSwatch(m_pTextColorSwatch, c);
}

void LayoutPropertyWidget::setOSDBackgroundColor(QColor c)
{
    m_backgroundColor = c;
    paintSwatch(m_pBackgroundColorSwatch, c);
}

// The caller's colour is the starting choice and is overwritten just on acceptance. A cancelled
// dialog returns false and leaves it as it was. The call blocks until the dialog closes.
bool LayoutPropertyWidget::pickColor(QColor &color)
{
    QColorDialog dialog(color, this);
    dialog.setProperty("isLumeo", true);
    dialog.setProperty("isMac", true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    color = dialog.selectedColor();
    return true;
}

void LayoutPropertyWidget::slot_OnTextColorClicked()
{
    // Works on a copy, so that the stored colour, the painted field and the panel change after the
    // operator has accepted.
    QColor color = m_textColor;
    if (!pickColor(color))
        return;
    m_textColor = color;
    if (color.isValid()) {
        paintSwatch(m_pTextColorSwatch, color);
        emit signal_OnTextColorChanged(color);
    }
}

void LayoutPropertyWidget::slot_OnBackgroundColorClicked()
{
    // The same steps as for the text colour, with the background's own member, field and signal.
    QColor color = m_backgroundColor;
    if (!pickColor(color))
        return;
    m_backgroundColor = color;
    if (color.isValid()) {
        paintSwatch(m_pBackgroundColorSwatch, color);
        emit signal_OnBackgroundColorChanged(color);
    }
}

void LayoutPropertyWidget::setOSDTextOpacityValue(int v)
{
    const QSignalBlocker quiet(m_pTextOpacitySlider);
    m_pTextOpacitySlider->setSpinBoxValue(v);
}

void LayoutPropertyWidget::setOSDBackgroundOpacity(int v)
{
    // The slider's change leads to the page's opacity signal, so a value filled in by the panel
    // has to be kept from going back.
    const QSignalBlocker quiet(m_pBackgroundOpacitySlider);
    m_pBackgroundOpacitySlider->setSpinBoxValue(v);
}

void LayoutPropertyWidget::slot_OnTextOpacityChanged(int opacity)
{
    emit signal_OnTextOpacityChanged(opacity);
}

void LayoutPropertyWidget::slot_OnBackgroundOpacityChanged(int opacity)
{
    emit signal_OnBackgroundOpacityChanged(opacity);
}

void LayoutPropertyWidget::slot_OnTextApply()
{
    emit signal_OnTextApply();
}

// ---- texts ----

void LayoutPropertyWidget::fitAspectCaption()
{
    // Measured in the caption's own font (the style sheet's, once polished) as the label lays it out.
    m_pAspectRatioLabel->ensurePolished();
    const QFontMetrics metrics = m_pAspectRatioLabel->fontMetrics();
    const QString text = m_pAspectRatioLabel->text();
    // Advance width and bounding box can differ for the same text, since glyphs may reach past
    // their advance. The larger one is used so that nothing is cut off.
    const int labelWidth = qMax(metrics.horizontalAdvance(text),
                                metrics.boundingRect(QRect(), int(m_pAspectRatioLabel->alignment()), text).width());
    // Just the maximum is set: the caption takes no more room than its text and leaves the rest of
    // the row to the ratio box. The width does not fall below 20, even for an empty text.
    m_pAspectRatioLabel->setMaximumSize(labelWidth < 21 ? 20 : labelWidth, 20);
}

bool LayoutPropertyWidget::eventFilter(QObject *watched, QEvent *event)
{
    // A new font changes the width of the text, so the limit is measured again. The event is not
    // consumed here but goes on to the base class.
    if (watched == m_pAspectRatioLabel && event->type() == QEvent::FontChange)
        fitAspectCaption();
    return CLanguageTranslateFrame::eventFilter(watched, event);
}

void LayoutPropertyWidget::reTranslateUI()
{
    setObjectName(tr("Layout"));
    m_pAspectRatioLabel->setText(tr("Aspect Radio"));
    fitAspectCaption();

    m_pWindowRectEditor->setLabelText(tr("Window"));
    m_pWindowRectEditor->setWidthText(tr("Width"));
    m_pWindowRectEditor->setHeightText(tr("Height"));
    m_pWindowRectEditor->setCombineButtonText(tr("Combine"));

    m_pMaskEditor->setCheckboxText(tr("Mask"));
    m_pMaskEditor->setResetButtonText(tr("Reset"));
    // The captions fix what the four numbers of the mask mean, and setMaskMaxRect() reads them in
    // the same order.
    m_pMaskEditor->setXText(tr("Top"));
    m_pMaskEditor->setYText(tr("Bottom"));
    m_pMaskEditor->setWidthText(tr("Left"));
    m_pMaskEditor->setHeightText(tr("Right"));

    m_pCutEditor->setLabelText(tr("Cut"));
    m_pCutEditor->setCheckboxText(tr("Cut"));
    m_pCutEditor->setResetButtonText(tr("Reset"));
    m_pCutEditor->setWidthText(tr("Width"));
    m_pCutEditor->setHeightText(tr("Height"));

    m_pTransparentSlider->setLabelName(tr("Transparent"));
    m_pTextSpeedSlider->setLabelName(tr("Speed"));
    m_pTextDirectionLabel->setText(tr("Direction"));
    m_pTextDirectionLabel2->setText(tr("Direction"));
    m_pFromRightButton->setText(tr("From right"));
    m_pFromLeftButton->setText(tr("From left"));
    m_pFromTopButton->setText(tr("From top"));
    m_pFromBottomButton->setText(tr("From bottom"));
    m_pTextTitleLabel->setText(tr("Text"));
    m_pTextColorLabel->setText(tr("Color"));
    m_pTextOpacitySlider->setLabelName(tr("Opacity"));
    m_pBackgroundColorLabel->setText(tr("Background color"));
    m_pBackgroundOpacitySlider->setLabelName(tr("Opacity"));
    m_pTextApplyButton->setText(tr("Apply"));

    // Measured after the new texts are in place, because the caption widths depend on the
    // language.
    int length = m_pWindowRectEditor->getMaxLengthLabelText();
    if (!m_pMaskEditor->isHidden())
        length = qMax(length, m_pMaskEditor->getMaxLengthLabelText());
    if (!m_pCutEditor->isHidden())
        length = qMax(length, m_pCutEditor->getMaxLengthLabelText());
    length = qMax(length, kLeastCaption);
    for (GatherWidget *editor : {m_pWindowRectEditor, m_pMaskEditor, m_pCutEditor})
        editor->setLabelLength(length);
    m_pTransparentSlider->setLabelCurentLength(length);
    m_pTextSpeedSlider->setLabelCurentLength(length + 2);
    m_pTextDirectionLabel->setFixedSize(length + 2, 20);
    m_pTextDirectionLabel2->setFixedSize(length + 2, 20);

    // The widths above are a common start, and the window and OSD kinds then apply their own rule.
    // Other kinds keep the common widths.
    if (m_iControlType == LAYOUT_TYPE_WINDOW)
        setWindowItemUI();
    else if (m_iControlType == LAYOUT_TYPE_OSD)
        setOSDItemUI();
}
