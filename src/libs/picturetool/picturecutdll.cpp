/*
 * Lets the user take a piece of a picture, or scale the whole picture, and hands the result on
 * through applyCutImage. The selection lives in three places that must agree: the four spin boxes,
 * m_cutRect and the view in m_pictureEdit. setCutApplyImage() loads a picture and sets all three.
 * After that a box change runs its slot, which narrows the other boxes and updates the view, while
 * a drag in the view comes back through on_CutWindowsChangedEvent(). Sizes are held between
 * m_minSize and m_maxSize and within a pixel budget, so a wider selection may be less high. Code
 * that sets a box itself mostly goes through quietly(), which keeps the box's slot from answering.
 */
#include "picturecutdll.h"

#include "customwindowbase.h"

#include "checkboxex.h"
#include "pictureedit.h"
#include "radiobuttonex.h"
#include "spinboxex.h"
#include "titlebar.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace PictureTool {

// The order of the steps matters: the frames come first, then setUIStyle() with the widgets that
// sit in them, then the layout rows, and the event filters last, once the boxes exist.
PictureCutDLL::PictureCutDLL(QWidget *parent, QString title)
    : FramelessDialog(parent)
{
    setObjectName("PictureCutDLL");
    resize(909, 718);
    setWindowIcon(QIcon(":/Resource/Images/icon/ICON_16.png"));

    m_titleBar->getTitleVBarMainLayout()->setContentsMargins(50, 0, 0, 0);
    FramelessDialog::m_defaultBackgroundColor = FramelessDialog::m_defaultNormalBackgroungColor;
    setDialogResizable(true);
    setDialogtMovable(true);
    if (QToolButton *close = m_titleBar->titleButton(4)) {
        close->setToolTip(tr("Close"));
        m_titleBar->setTitleButtonIcon(4, QIcon(":/window/res/window/btn_close_hover@2x.png"));
    }
    m_titleBar->setFixedHeight(30);
    m_titleBar->setProperty("isLumeo", true);
    m_titleBar->setProperty("isUpGradeTitle", true);
    m_titleBar->setTitleButtonVisible(0, false);

    m_bottomWidget->setProperty("isLumeo", true);
    m_bottomWidget->setProperty("isUpgradeBottom", true);
    m_bottomWidget->setFixedHeight(50);
    m_btnOk->setFixedSize(75, 30);
    m_btnOk->setProperty("isLumeo", true);
    m_btnOk->setProperty("isActiveButton", true);
    connect(m_btnOk, &QPushButton::clicked, this, &PictureCutDLL::on_pushButton_ok_clicked);
    m_btnCancel->setFixedSize(75, 30);
    m_btnCancel->setProperty("isLumeo", true);
    m_btnCancel->setProperty("isNormalButton", true);
    connect(m_btnCancel, &QPushButton::clicked, this, &PictureCutDLL::on_pushButton_cancel_clicked);

    setHorizontalLineHeight(1);
    setAttribute(Qt::WA_ShowModal);
    setFocus();

    auto *grid2 = new QGridLayout;
    grid2->setObjectName("gridLayout_2");
    grid2->setContentsMargins(0, 0, 0, 0);
    auto *vertical = new QVBoxLayout;
    vertical->setObjectName("verticalLayout");
    vertical->setSpacing(10);
    vertical->setContentsMargins(12, -1, 12, -1);
    grid2->addLayout(vertical, 0, 0);

    m_modeStrip = new QFrame(this);
    m_modeStrip->setObjectName("frame_cutImageToApply");
    m_modeStrip->setFixedSize(873, 36);
    m_modeStrip->setFrameShape(QFrame::StyledPanel);
    m_modeStrip->setFrameShadow(QFrame::Raised);
    auto *stripRow = new QHBoxLayout(m_modeStrip);
    stripRow->setObjectName("horizontalLayout");
    stripRow->setSpacing(100);
    stripRow->setContentsMargins(32, 4, -1, -1);
    vertical->addWidget(m_modeStrip);

    auto *cutControl = new QGridLayout;
    cutControl->setObjectName("gridLayout_cutControl");
    cutControl->setContentsMargins(0, 0, 0, 0);
    vertical->addLayout(cutControl, 1);

    auto *changeSize = new QFrame(this);
    changeSize->setObjectName("frame_changesize");
    changeSize->setFixedHeight(80);
    changeSize->setFrameShape(QFrame::StyledPanel);
    changeSize->setFrameShadow(QFrame::Raised);
    auto *outer = new QGridLayout(changeSize);
    outer->setObjectName("gridLayout_5");
    outer->setContentsMargins(0, 0, 0, 0);
    auto *boxes = new QGridLayout;
    boxes->setObjectName("gridLayout_4");
    boxes->setSpacing(12);
    boxes->setContentsMargins(16, -1, -1, -1);
    outer->addLayout(boxes, 0, 0);
    outer->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    vertical->addWidget(changeSize);

    m_labelStartX = new QLabel(changeSize);
    m_labelStartX->setObjectName("label");
    m_labelWidth = new QLabel(changeSize);
    m_labelWidth->setObjectName("label_2");
    for (QLabel *l : {m_labelStartX, m_labelWidth}) {
        l->setMinimumWidth(100);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setProperty("isLumeo", true);
        l->setProperty("isArial", true);
    }
    m_labelStartX->setText(tr("起始位置X:"));
    m_labelWidth->setText(tr("宽度:"));

    auto *line = new QLabel(this);
    line->setObjectName("label_3");
    line->setFixedHeight(1);
    line->setProperty("isLumeo", true);
    line->setProperty("isCutLine", true);
    line->hide();
    vertical->addWidget(line);
    auto *frame4 = new QFrame(this);
    frame4->setObjectName("frame_4");
    frame4->setFixedHeight(48);
    frame4->setFrameShape(QFrame::StyledPanel);
    frame4->setFrameShadow(QFrame::Raised);
    auto *grid3 = new QGridLayout(frame4);
    grid3->setObjectName("gridLayout_3");
    auto *row2 = new QHBoxLayout;
    row2->setObjectName("horizontalLayout_2");
    row2->setSpacing(20);
    row2->setContentsMargins(-1, 0, 12, 14);
    row2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid3->addLayout(row2, 0, 0);
    frame4->hide();
    vertical->addWidget(frame4);

    // Must run after frame_changesize has been created and named, because it looks that frame up,
    // and before the rows below, which place the boxes, labels and radio buttons it creates.
    setUIStyle();
    boxes->addWidget(m_labelStartX, 0, 0);
    boxes->addWidget(m_spinBox_contrast_X, 0, 1);
    boxes->addWidget(m_labelStartY, 0, 2);
    boxes->addWidget(m_spinBox_contrast_Y, 0, 3);
    boxes->addWidget(m_keepRatioFrame, 1, 0, 1, 4);
    boxes->addWidget(m_labelWidth, 2, 0);
    boxes->addWidget(m_spinBox_contrast_W, 2, 1);
    boxes->addWidget(m_labelHeight, 2, 2);
    boxes->addWidget(m_spinBox_contrast_H, 2, 3);
    stripRow->addWidget(m_radioCut);
    stripRow->addWidget(m_radioZoom);
    m_modeSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    stripRow->addItem(m_modeSpacer);
    changeSize->setProperty("isLumeo", true);
    changeSize->setProperty("isScreenFrame", true);

    FramelessDialog::setWindowTitle(title);
    m_modeStrip->setVisible(m_showModeStrip);

    // The view is created with the dialog's own parent, not with the dialog, which is why the
    // destructor deletes it explicitly.
    m_pictureEdit = new pictureedit(parent);
    connect(m_pictureEdit, &pictureedit::CutWindowsChangedEvent, this, &PictureCutDLL::on_CutWindowsChangedEvent);
    cutControl->addWidget(m_pictureEdit);
    m_pictureEdit->setWindowsStyle();

    setLayout(grid2);

    // The filter gives the Enter key its meaning in the four boxes. The dialog is watched too, so
    // that clicks and keys it receives itself pass through eventFilter().
    for (QObject *o : {static_cast<QObject *>(m_spinBox_contrast_X), static_cast<QObject *>(m_spinBox_contrast_Y),
                       static_cast<QObject *>(m_spinBox_contrast_W), static_cast<QObject *>(m_spinBox_contrast_H),
                       static_cast<QObject *>(this)})
        o->installEventFilter(this);
}

PictureCutDLL::~PictureCutDLL()
{
    // Deleting a QObject also takes it out of its parent's list of children, so the parent does
    // not delete it a second time.
    delete m_pictureEdit;
}

void PictureCutDLL::setUIStyle()
{
    m_modeStrip->setProperty("isLumeo", true);
    m_modeStrip->setProperty("isNoneBorder", true);

    m_radioCut = new RadioButtonEx(m_modeStrip);
    m_radioZoom = new RadioButtonEx(m_modeStrip);
    for (RadioButtonEx *r : {m_radioCut, m_radioZoom}) {
        r->setMinimumSize(96, 32);
        r->setFontColor(QColor(210, 210, 210));
    }
    m_radioCut->setText(tr("Cut"));
    m_radioZoom->setText(tr("Auto-Zoom"));
    // The signal is clicked, which setChecked() does not emit. Code that checks a radio button
    // itself, as setCutApplyImage() does, therefore has to set up the mode's state on its own.
    connect(m_radioCut, &QAbstractButton::clicked, this, &PictureCutDLL::on_radioButton_cut_clicked);
    connect(m_radioZoom, &QAbstractButton::clicked, this, &PictureCutDLL::on_radioButton_zoom_clicked);
    auto *group = new QButtonGroup(this);
    group->addButton(m_radioCut);
    group->addButton(m_radioZoom);
    // getMaxWidth() and getMaxHeight() test only m_radioZoom and several slots only m_radioCut, so
    // exactly one of the two may be checked at a time.
    group->setExclusive(true);

    // Found by object name: if the name given in the constructor changes, this is null and the
    // boxes and labels lose their parent frame.
    QWidget *boxParent = findChild<QFrame *>("frame_changesize");
    m_spinBox_contrast_X = new SpinBoxEx(boxParent);
    m_spinBox_contrast_Y = new SpinBoxEx(boxParent);
    m_spinBox_contrast_W = new SpinBoxEx(boxParent);
    m_spinBox_contrast_H = new SpinBoxEx(boxParent);
    for (SpinBoxEx *b : {m_spinBox_contrast_X, m_spinBox_contrast_Y, m_spinBox_contrast_W, m_spinBox_contrast_H}) {
        b->setProperty("isLumeo", true);
        b->setFixedSize(60, 20);
        b->QSpinBox::setValue(10);
    }
    m_labelStartY = new QLabel(boxParent);
    m_labelHeight = new QLabel(boxParent);
    for (QLabel *l : {m_labelStartY, m_labelHeight}) {
        l->setProperty("isLumeo", true);
        l->setProperty("isArial", true);
        l->setMinimumWidth(100);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    m_labelStartY->setText(tr("Start-Y:"));
    m_labelHeight->setText(tr("Height:"));

    m_keepRatioFrame = new QFrame(boxParent);
    m_keepRatioFrame->setFixedHeight(25);
    auto *keepRow = new QHBoxLayout(m_keepRatioFrame);
    keepRow->setContentsMargins(0, 0, 0, 0);
    keepRow->setSpacing(0);
    keepRow->addSpacing(70);
    m_keepRatioCheck = new CheckBoxEx(m_keepRatioFrame);
    m_keepRatioCheck->setFontColor(QColor(210, 210, 210));
    m_keepRatioCheck->setText(tr("Keep the original proportions"));
    keepRow->addWidget(m_keepRatioCheck);

    // Connected only after the starting value of 10 has been set, so no slot runs while there is
    // no picture and no view yet.
    connectChangeSlots();
    // As with the radio buttons, only a user's click runs the slot. setChecked() from code changes
    // the mark without recomputing the ranges.
    connect(m_keepRatioCheck, &QAbstractButton::clicked, this, &PictureCutDLL::slot_KeepOrigAspectRatio);

    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);
    m_keepRatioFrame->hide();
}

// Maps a box to the slot that belongs to it, so that connecting and disconnecting name the same
// pair. Whatever is not the X, Y or W box gets the H slot.
PictureCutDLL::ChangeSlot PictureCutDLL::slotOf(SpinBoxEx *box) const
{
    if (box == m_spinBox_contrast_X)
        return &PictureCutDLL::slot_spinBox_X_CurvalueChanged;
    if (box == m_spinBox_contrast_Y)
        return &PictureCutDLL::slot_spinBox_Y_CurvalueChanged;
    if (box == m_spinBox_contrast_W)
        return &PictureCutDLL::slot_spinBox_W_CurvalueChanged;
    return &PictureCutDLL::slot_spinBox_H_CurvalueChanged;
}

// Qt::UniqueConnection makes repeated calls harmless: a box that is already connected does not get
// its slot run twice per change.
void PictureCutDLL::connectChangeSlots()
{
    for (SpinBoxEx *b : {m_spinBox_contrast_X, m_spinBox_contrast_Y, m_spinBox_contrast_W, m_spinBox_contrast_H})
        connect(b, &SpinBoxEx::signal_valueChanged, this, slotOf(b), Qt::UniqueConnection);
}

void PictureCutDLL::disconnectChangeSlots()
{
    for (SpinBoxEx *b : {m_spinBox_contrast_X, m_spinBox_contrast_Y, m_spinBox_contrast_W, m_spinBox_contrast_H})
        disconnect(b, &SpinBoxEx::signal_valueChanged, this, slotOf(b));
}

// Sets range and value without running the box's slot, which would otherwise adjust the other
// boxes in turn. The range goes first so that the value is clamped to the new limits, not the old
// ones: range 0 to 50 with value 80 ends at 50. The slot is connected afterwards even if it was
// not before, so a call made between disconnectChangeSlots() and connectChangeSlots() would switch
// that box on again.
void PictureCutDLL::quietly(SpinBoxEx *box, int min, int max, int value)
{
    if (!box)
        return;
    disconnect(box, &SpinBoxEx::signal_valueChanged, this, slotOf(box));
    box->setMinimum(min);
    box->setMaximum(max);
    box->setValue(value);
    connect(box, &SpinBoxEx::signal_valueChanged, this, slotOf(box), Qt::UniqueConnection);
}

// Turns a slot given as text into a member pointer. The text may be a plain signature or come from
// SLOT(), whose leading digit is cut off before the comparison. A null, empty or unknown name
// falls back to the box's own slot.
PictureCutDLL::ChangeSlot PictureCutDLL::slotNamed(SpinBoxEx *box, const char *slot) const
{
    QByteArray name = slot ? QMetaObject::normalizedSignature(slot) : QByteArray();
    if (!name.isEmpty() && name.at(0) >= '0' && name.at(0) <= '9')
        name.remove(0, 1); // the code that SLOT() puts in front
    const struct
    {
        const char *name;
        ChangeSlot slot;
    } known[] = {{"slot_spinBox_X_CurvalueChanged()", &PictureCutDLL::slot_spinBox_X_CurvalueChanged},
                 {"slot_spinBox_Y_CurvalueChanged()", &PictureCutDLL::slot_spinBox_Y_CurvalueChanged},
                 {"slot_spinBox_W_CurvalueChanged()", &PictureCutDLL::slot_spinBox_W_CurvalueChanged},
                 {"slot_spinBox_H_CurvalueChanged()", &PictureCutDLL::slot_spinBox_H_CurvalueChanged}};
    for (const auto &k : known)
        if (name == k.name)
            return k.slot;
    return slotOf(box);
}

// Like quietly(), but for a chosen slot, and it leaves the connection as it found it. Only
// `change` is silenced: any other slot connected to the box still hears the new value.
void PictureCutDLL::quietlyThrough(SpinBoxEx *box, ChangeSlot change, int min, int max, int value)
{
    if (!box)
        return;
    // disconnect() returns true only if there was a connection to remove, and this decides whether
    // to restore one.
    const bool wasConnected = disconnect(box, &SpinBoxEx::signal_valueChanged, this, change);
    box->setMinimum(min);
    box->setMaximum(max);
    box->setValue(value);
    if (wasConnected)
        connect(box, &SpinBoxEx::signal_valueChanged, this, change, Qt::UniqueConnection);
}

void PictureCutDLL::setParentCustomWindowBase(CustomWindowBase *window)
{
    m_parentWindow = window;
}

CustomWindowBase *PictureCutDLL::parentCustomWindowBase() const
{
    return m_parentWindow.data();
}

// The range stays as it is, so a value outside it is clamped: 120 in a box that ends at 100
// becomes 100.
void PictureCutDLL::updateSpinBoxValue(SpinBoxEx *box, int value, const char *slot)
{
    if (box)
        quietlyThrough(box, slotNamed(box, slot), box->minimum(), box->maximum(), value);
}

// Lowering the maximum below the present value pulls the value down with it, and no slot reports
// that.
void PictureCutDLL::updateSpinBoxMaxValue(SpinBoxEx *box, int max, const char *slot)
{
    if (box)
        quietlyThrough(box, slotNamed(box, slot), box->minimum(), max, box->value());
}

void PictureCutDLL::updateSpinBoxMinValue(SpinBoxEx *box, int min, const char *slot)
{
    if (box)
        quietlyThrough(box, slotNamed(box, slot), min, box->maximum(), box->value());
}

// The arguments come as value, maximum, minimum, while the helper takes minimum, maximum, value.
// All are plain ints, so a swap would compile.
void PictureCutDLL::updateSpinBoxMaxMinValue(SpinBoxEx *box, int value, int max, int min, const char *slot)
{
    // Minimum, maximum, then the value, as the box would clamp it.
    if (box)
        quietlyThrough(box, slotNamed(box, slot), min, max, value);
}

// This and the two helpers below keep whatever they are not given. They read the box to do so
// before quietly() can test it for null, so the box must exist.
void PictureCutDLL::quietRange(SpinBoxEx *box, int min, int max)
{
    quietly(box, min, max, box->value());
}

void PictureCutDLL::quietValue(SpinBoxEx *box, int value)
{
    quietly(box, box->minimum(), box->maximum(), value);
}

void PictureCutDLL::quietMax(SpinBoxEx *box, int max)
{
    quietly(box, box->minimum(), max, box->value());
}

// The longest side that fits the pixel budget when the other side is `divisor`. The division
// rounds down, so the product stays within the budget: m_totalPixel 10000 and divisor 30 give 333,
// and 333 * 30 is 9990. A divisor of 0 or below returns `fallback` and avoids a division by zero.
int PictureCutDLL::budget(int divisor, int fallback) const
{
    return divisor > 0 ? m_totalPixel / divisor : fallback;
}

// A cut cannot be wider than the picture, but a zoom may enlarge it, so only m_maxSize limits a
// zoom. The answer depends on the radio button, which must be set before this is called.
int PictureCutDLL::getMaxWidth() const
{
    if (m_radioZoom && m_radioZoom->isChecked())
        return m_maxSize.width();
    return qMin(m_maxSize.width(), imgW());
}

int PictureCutDLL::getMaxHeight() const
{
    if (m_radioZoom && m_radioZoom->isChecked())
        return m_maxSize.height();
    return qMin(m_maxSize.height(), imgH());
}

void PictureCutDLL::setCutWindowMinValue(QRect rect)
{
    if (m_pictureEdit)
        m_pictureEdit->setCutMinRect(rect);
}

void PictureCutDLL::setCutWindowMaxValue(QRect rect)
{
    if (m_pictureEdit)
        m_pictureEdit->setCutMaxRect(rect);
}

void PictureCutDLL::setViewMaxCut(int x, int y, int w, int h)
{
    setCutWindowMaxValue(QRect(x, y, w, h));
}

// The largest cut window after a box change: the budget bounds against the boxes.
void PictureCutDLL::updateViewMaxFromBoxes()
{
    // Each side is bounded by what the other box leaves of the budget: with m_totalPixel 20000 and
    // 200 in the H box, the width may be 100 at most. An empty box gives the plain maximum.
    const int w = qMin(budget(m_spinBox_contrast_H->value(), getMaxWidth()), getMaxWidth());
    const int h = qMin(budget(m_spinBox_contrast_W->value(), getMaxHeight()), getMaxHeight());
    // The first two values are the farthest left and top at which the smallest cut still fits in
    // the picture.
    setViewMaxCut(imgW() - m_minSize.width(), imgH() - m_minSize.height(), w, h);
}

// Not a plain getter: it overwrites m_cutRect with what the boxes show, which is how the OK button
// picks up their final values.
QRect PictureCutDLL::getCutImageSize()
{
    m_cutRect = QRect(m_spinBox_contrast_X->value(), m_spinBox_contrast_Y->value(), m_spinBox_contrast_W->value(),
                      m_spinBox_contrast_H->value());
    return m_cutRect;
}

// The opposite direction to getCutImageSize(): the rectangle goes to m_cutRect and the view, and
// the boxes are not written here.
void PictureCutDLL::setCutImageSize(const QRect &rect)
{
    m_cutRect = rect;
    reSizeCutWindows();
}

QRect PictureCutDLL::getImageSize()
{
    return QRect(0, 0, m_spinBox_contrast_W->value(), m_spinBox_contrast_H->value());
}

// Trims `rect` in place, so a caller that passes m_cutRect has it corrected as well: a 100 by 100
// selection on a picture 80 wide becomes 80 by 100. The picture is set before the rectangle that
// refers to it.
void PictureCutDLL::setCutWindowsRect(QImage &image, QRect &rect)
{
    m_pictureEdit->setScaledPix(image, false);
    if (rect.width() > image.width())
        rect.setWidth(image.width());
    if (rect.height() > image.height())
        rect.setHeight(image.height());
    m_pictureEdit->setCutRect(rect);
}

// Starts with a 100 by 100 cut in the top left corner, or the full side where the picture is
// shorter than that. The boxes are set with their slots still connected, unlike in
// setCutApplyImage().
void PictureCutDLL::setCutWindowsSize()
{
    m_pictureEdit->setScaledPix(m_loadImage, false);
    m_cutRect = QRect(0, 0, 100, 100);
    if (imgW() <= 99)
        m_cutRect.setWidth(imgW());
    if (imgH() <= 99)
        m_cutRect.setHeight(imgH());
    m_pictureEdit->setCutRect(m_cutRect);
    m_spinBox_contrast_X->setValue(m_cutRect.left());
    m_spinBox_contrast_Y->setValue(m_cutRect.top());
    m_spinBox_contrast_W->setValue(m_cutRect.width());
    m_spinBox_contrast_H->setValue(m_cutRect.height());
}

void PictureCutDLL::reSizeCutWindows()
{
    if (m_pictureEdit)
        m_pictureEdit->setCutRect(m_cutRect);
}

void PictureCutDLL::setCutControleStyle()
{
    if (m_pictureEdit)
        m_pictureEdit->setWindowsStyle();
}

void PictureCutDLL::updateLanguage()
{
    m_btnOk->setText(tr("OK"));
    m_btnCancel->setText(tr("Cancel"));
    m_labelHeight->setText(tr("Height:"));
    m_labelStartY->setText(tr("Start-Y:"));
    m_radioCut->setText(tr("Cut"));
    m_radioZoom->setText(tr("Auto Zoom"));
    QWidget::setWindowTitle(tr("Frame"));
    m_labelStartX->setText(tr("起始位置X:"));
    m_labelWidth->setText(tr("宽度:"));
}

// Touching the right edge is allowed: for a picture 200 wide and a cut 100 wide, 100 passes and
// 101 does not.
bool PictureCutDLL::checkImageXValue(int x)
{
    return x >= 0 && x + m_cutRect.width() <= imgW();
}

bool PictureCutDLL::checkImageYValue(int y)
{
    return y >= 0 && y + m_cutRect.height() <= imgH();
}

// In zoom mode the bound is m_maxSize, since the result may be larger than the picture. In cut
// mode it is what remains to the right of the cut's left edge.
bool PictureCutDLL::checkImageWValue(int w)
{
    if (w < m_minSize.width())
        return false;
    return m_isZoomMode ? w <= m_maxSize.width() : w + m_cutRect.left() <= imgW();
}

bool PictureCutDLL::checkImageHValue(int h)
{
    if (h < m_minSize.height())
        return false;
    return m_isZoomMode ? h <= m_maxSize.height() : h + m_cutRect.top() <= imgH();
}

void PictureCutDLL::setCutApplyImage(const QSize &maxSize, const QImage &image, QSize applySize,
                                     const bool &showModeStrip)
{
    // An empty picture or size is refused before anything is changed, so the earlier picture and
    // settings stay in place. Later divisions by the picture's height rely on this.
    if (image.isNull() || image.width() < 1 || image.height() < 1 || maxSize.width() < 1 || maxSize.height() < 1
        || applySize.width() < 1 || applySize.height() < 1)
        return;
    m_showModeStrip = showModeStrip;
    m_modeStrip->setVisible(showModeStrip);
    // The mode is reset before the ranges are computed, because getMaxWidth() and getMaxHeight()
    // below read the radio buttons.
    m_radioCut->setChecked(true);
    m_keepRatioCheck->setChecked(false);
    m_isZoomMode = false;

    m_maxSize = maxSize;
    m_loadImage = image;
    m_applySize = applySize;
    m_zoomMaxSize = applySize;
    // A picture smaller than the minimum is its own smallest cut, so no range inverts.
    m_minSize = QSize(qMin(int(kMinimumSide), imgW()), qMin(int(kMinimumSide), imgH()));

    // X may go as far as the smallest cut still fits: with a picture 200 wide and a smallest width
    // of 20 it ends at 180. Y follows the same rule.
    quietly(m_spinBox_contrast_X, 0, imgW() - m_minSize.width(), 0);
    quietly(m_spinBox_contrast_Y, 0, imgH() - m_minSize.height(), 0);
    quietly(m_spinBox_contrast_W, m_minSize.width(), getMaxWidth(), 100);
    quietly(m_spinBox_contrast_H, m_minSize.height(), getMaxHeight(), 100);

    m_cutRect = QRect(0, 0, 100, 100);
    // Passes m_cutRect by reference, so a picture with a side below 100 also shortens the stored
    // rectangle.
    setCutWindowsRect(m_loadImage, m_cutRect);

    setCutWindowMinValue(QRect(0, 0, m_minSize.width(), m_minSize.height()));
    const int w = m_spinBox_contrast_W->value();
    const int h = m_spinBox_contrast_H->value();
    setViewMaxCut(qMin(budget(h, imgW()), imgW() - m_minSize.width()),
                  qMin(budget(w, imgH()), imgH() - m_minSize.height()), getMaxWidth(), getMaxHeight());
}

// Moves the cut's left edge. If the cut would leave the picture, its width gives way and not X: in
// a picture 200 wide, X 150 with W 100 brings W down to 50. In zoom mode there is no position to
// move and nothing happens.
void PictureCutDLL::slot_spinBox_X_CurvalueChanged()
{
    const int x = m_spinBox_contrast_X->value();
    if (!m_radioCut->isChecked() || x < 0)
        return;
    if (x + m_spinBox_contrast_W->value() > imgW())
        quietValue(m_spinBox_contrast_W, imgW() - x);
    const int w = m_spinBox_contrast_W->value();
    const int h = m_spinBox_contrast_H->value();
    // The width has three limits at once: the pixel budget at the present height, the mode's
    // maximum, and the distance from X to the picture's right edge.
    quietMax(m_spinBox_contrast_W, qMin(qMin(budget(h, getMaxWidth()), getMaxWidth()), imgW() - x));
    quietMax(m_spinBox_contrast_H,
             qMin(qMin(budget(w, getMaxHeight()), getMaxHeight()), imgH() - m_spinBox_contrast_Y->value()));
    // setLeft() keeps the right edge and so changes the width, which is why the right edge is set
    // again. QRect counts it inclusively: X 20 and width 50 give 69.
    m_cutRect.setLeft(x);
    m_cutRect.setRight(x + m_spinBox_contrast_W->value() - 1);
    reSizeCutWindows();
    updateViewMaxFromBoxes();
}

// The counterpart of the X slot for the top edge: the height gives way to Y, and then both size
// limits are computed anew.
void PictureCutDLL::slot_spinBox_Y_CurvalueChanged()
{
    const int y = m_spinBox_contrast_Y->value();
    if (!m_radioCut->isChecked() || y < 0)
        return;
    if (y + m_spinBox_contrast_H->value() > imgH())
        quietValue(m_spinBox_contrast_H, imgH() - y);
    const int w = m_spinBox_contrast_W->value();
    const int h = m_spinBox_contrast_H->value();
    quietMax(m_spinBox_contrast_H, qMin(qMin(budget(w, getMaxHeight()), getMaxHeight()), imgH() - y));
    quietMax(m_spinBox_contrast_W,
             qMin(qMin(budget(h, getMaxWidth()), getMaxWidth()), imgW() - m_spinBox_contrast_X->value()));
    m_cutRect.setTop(y);
    m_cutRect.setBottom(y + m_spinBox_contrast_H->value() - 1);
    reSizeCutWindows();
    updateViewMaxFromBoxes();
}

// A new width changes how far X may go and how high the cut may be. With m_totalPixel 20000, a
// width of 200 limits the height to 100. In zoom mode the other rules of zoomChanged() apply
// instead.
void PictureCutDLL::slot_spinBox_W_CurvalueChanged()
{
    const int w = m_spinBox_contrast_W->value();
    const int h = m_spinBox_contrast_H->value();
    if (w < 1 || h < 1) {
        qWarning() << "m_spinBox_contrast_W->value():" << w << ",m_spinBox_contrast_H->value():" << h;
        return;
    }
    if (m_radioZoom->isChecked()) {
        zoomChanged(true);
        return;
    }
    quietMax(m_spinBox_contrast_X, imgW() - w);
    quietMax(m_spinBox_contrast_H,
             qMin(qMin(budget(w, getMaxHeight()), getMaxHeight()), imgH() - m_spinBox_contrast_Y->value()));
    m_cutRect.setRight(m_cutRect.left() + w - 1);
    reSizeCutWindows();
    updateViewMaxFromBoxes();
}

void PictureCutDLL::slot_spinBox_H_CurvalueChanged()
{
    const int w = m_spinBox_contrast_W->value();
    const int h = m_spinBox_contrast_H->value();
    // An empty side is ignored, since no cut or scaled preview can be made from it.
    if (w < 1 || h < 1)
        return;
    if (m_radioZoom->isChecked()) {
        zoomChanged(false);
        return;
    }
    quietMax(m_spinBox_contrast_Y, imgH() - h);
    quietMax(m_spinBox_contrast_W,
             qMin(qMin(budget(h, getMaxWidth()), getMaxWidth()), imgW() - m_spinBox_contrast_X->value()));
    updateViewMaxFromBoxes();
    m_cutRect.setBottom(m_cutRect.top() + h - 1);
    reSizeCutWindows();
}

// Brings the other side in line after a width or height change in zoom mode, then redraws the
// preview. With the proportions kept, the other side is computed: a picture of 400 by 200 has
// ratio 2, so width 301 gives height 150, rounded down and held between m_minSize and
// m_zoomMaxSize. Without them, only the other box's maximum moves.
void PictureCutDLL::zoomChanged(bool widthChanged)
{
    const double ratio = double(imgW()) / double(imgH());
    const bool keep = m_keepRatioCheck->isChecked();
    int w = m_spinBox_contrast_W->value();
    int h = m_spinBox_contrast_H->value();
    if (widthChanged) {
        if (keep) {
            h = qMax(m_minSize.height(), qMin(m_zoomMaxSize.height(), int(std::floor(w / ratio))));
            quietValue(m_spinBox_contrast_H, h);
            // Read back because the box may have clamped the value, and m_cutRect has to match
            // what the box shows.
            h = m_spinBox_contrast_H->value();
            m_cutRect.setWidth(w);
            m_cutRect.setHeight(h);
        } else {
            // Zooming may enlarge: the picture's own height is no bound here.
            quietMax(m_spinBox_contrast_H, qMin(budget(w, m_maxSize.height()), m_maxSize.height()));
            m_cutRect.setWidth(w);
        }
    } else {
        if (keep) {
            w = qMax(m_minSize.width(), qMin(m_zoomMaxSize.width(), int(std::floor(h * ratio))));
            quietValue(m_spinBox_contrast_W, w);
            w = m_spinBox_contrast_W->value();
            m_cutRect.setWidth(w);
            m_cutRect.setHeight(h);
        } else {
            quietMax(m_spinBox_contrast_W, qMin(budget(h, m_maxSize.width()), m_maxSize.width()));
            m_cutRect.setHeight(h);
        }
    }
    // Scaled from the loaded picture each time and not from the last preview, so repeated changes
    // do not add up their losses.
    showPreview(m_loadImage.scaled(m_cutRect.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void PictureCutDLL::showPreview(const QImage &preview)
{
    m_pictureEdit->setScaledPix(preview, true);
}

// Carries a selection changed in the view into the boxes. They are set quietly, because their
// slots would send a rectangle back to the view that has just reported one.
void PictureCutDLL::on_CutWindowsChangedEvent(QRect rect)
{
    qDebug() << "rect" << rect << "m_loadImage.height()" << imgH() << "maxy"
             << imgH() + rect.top() - rect.bottom() - 1;
    // The position ranges follow from the new size: a cut of 50 by 40 in a picture of 200 by 100
    // leaves X 0 to 150 and Y 0 to 60.
    quietly(m_spinBox_contrast_X, 0, imgW() - rect.width(), rect.left());
    quietly(m_spinBox_contrast_Y, 0, imgH() - rect.height(), rect.top());
    quietly(m_spinBox_contrast_W, m_minSize.width(),
            qMin(qMin(budget(rect.height(), imgW()), imgW() - rect.left()), getMaxWidth()), rect.width());
    quietly(m_spinBox_contrast_H, m_minSize.height(),
            qMin(qMin(budget(rect.width(), imgH()), imgH() - rect.top()), getMaxHeight()), rect.height());
    setCutWindowMinValue(QRect(0, 0, m_minSize.width(), m_minSize.height()));
    m_cutRect = rect;
}

// Run by eventFilter() when Enter is pressed in the box. A position that pushes the cut over the
// right edge is moved back: in a picture 200 wide with a cut 50 wide, 180 becomes 150. The slot is
// then called directly, since quietValue() does not trigger it.
void PictureCutDLL::on_spinBox_contrast_X_valueChanged(int x)
{
    if (x < 0 || x + m_cutRect.width() > imgW())
        quietValue(m_spinBox_contrast_X, imgW() - m_cutRect.width());
    slot_spinBox_X_CurvalueChanged();
}

void PictureCutDLL::on_spinBox_contrast_Y_valueChanged(int y)
{
    if (y < 0 || y + m_cutRect.height() > imgH())
        quietValue(m_spinBox_contrast_Y, imgH() - m_cutRect.height());
    slot_spinBox_Y_CurvalueChanged();
}

// The same for the width on Enter: too small a value is raised to the minimum, and in cut mode one
// that passes the picture's edge is reduced to what remains right of the cut.
void PictureCutDLL::on_spinBox_contrast_W_valueChanged(int w)
{
    if (w < m_minSize.width())
        quietValue(m_spinBox_contrast_W, m_minSize.width());
    else if (m_isZoomMode ? w > m_maxSize.width() : w + m_cutRect.left() > imgW())
        quietValue(m_spinBox_contrast_W, imgW() - m_cutRect.left());
    slot_spinBox_W_CurvalueChanged();
}

void PictureCutDLL::on_spinBox_contrast_H_valueChanged(int h)
{
    if (h < m_minSize.height())
        quietValue(m_spinBox_contrast_H, m_minSize.height());
    else if (m_isZoomMode ? h > m_maxSize.height() : h + m_cutRect.top() > imgH())
        quietValue(m_spinBox_contrast_H, imgH() - m_cutRect.top());
    slot_spinBox_H_CurvalueChanged();
}

// Goes back to cutting with a fresh selection of at most 100 by 100; the size chosen while zooming
// is dropped.
void PictureCutDLL::on_radioButton_cut_clicked(bool)
{
    if (!m_radioCut->isChecked() || m_loadImage.isNull())
        return;
    m_isZoomMode = false;
    m_keepRatioCheck->setChecked(false);
    m_spinBox_contrast_X->show();
    m_spinBox_contrast_Y->show();
    m_labelStartY->show();
    m_labelStartX->show();
    m_keepRatioFrame->hide();
    m_zoomMaxSize = QSize(qMin(imgW(), m_maxSize.width()), qMin(imgH(), m_maxSize.height()));
    // Derived again because slot_KeepOrigAspectRatio() may have replaced the minimum while
    // zooming.
    m_minSize = QSize(qMin(int(kMinimumSide), imgW()), qMin(int(kMinimumSide), imgH()));
    m_cutRect = QRect(0, 0, 100, 100);
    // Has to come before the boxes are filled, as it trims m_cutRect to the picture and they take
    // their values from it.
    setCutWindowsRect(m_loadImage, m_cutRect);
    quietly(m_spinBox_contrast_X, 0, imgW() - m_minSize.width(), m_cutRect.left());
    quietly(m_spinBox_contrast_Y, 0, imgH() - m_minSize.height(), m_cutRect.top());
    quietly(m_spinBox_contrast_W, m_minSize.width(), getMaxWidth(), m_cutRect.width());
    quietly(m_spinBox_contrast_H, m_minSize.height(), getMaxHeight(), m_cutRect.height());
    updateViewMaxFromBoxes();
    setCutWindowMinValue(QRect(0, 0, m_minSize.width(), m_minSize.height()));
}

void PictureCutDLL::on_radioButton_zoom_clicked(bool)
{
    // m_isZoomMode makes a second click on the button that is already checked do nothing, so the
    // chosen size is not reset.
    if (!m_radioZoom->isChecked() || m_isZoomMode || m_loadImage.isNull())
        return;
    m_isZoomMode = true;
    {
        const QSignalBlocker block(m_keepRatioCheck);
        m_keepRatioCheck->setChecked(false);
    }
    QImage preview = m_loadImage;
    if (imgW() > m_applySize.width() || imgH() > m_applySize.height())
        preview = m_loadImage.scaled(m_applySize, Qt::KeepAspectRatio, Qt::FastTransformation);
    showPreview(preview);
    // A zoom uses the whole picture, so the position is pinned to 0 and its boxes are hidden
    // below.
    quietly(m_spinBox_contrast_X, 0, 0, 0);
    quietly(m_spinBox_contrast_Y, 0, 0, 0);
    const int w = m_spinBox_contrast_W->value();
    const int h = m_spinBox_contrast_H->value();
    if (w < 1 || h < 1) {
        qDebug() << "zoom with an empty size" << w << h;
    } else {
        // The width is limited first and the height is then limited by the width the box really
        // took. With m_totalPixel 20000, an apply size of 300 by 300 and height 100, the width may
        // reach 200; if the cut was 150 wide, the height may reach 133.
        const int maxW = qMin(budget(h, m_applySize.width()), m_applySize.width());
        quietly(m_spinBox_contrast_W, m_minSize.width(), maxW, m_cutRect.width());
        const int maxH = qMin(budget(m_spinBox_contrast_W->value(), m_applySize.height()), m_applySize.height());
        quietly(m_spinBox_contrast_H, m_minSize.height(), maxH, m_cutRect.height());
        setCutWindowMaxValue(QRect(0, 0, maxW, maxH));
    }
    setCutWindowMinValue(QRect(0, 0, m_minSize.width(), m_minSize.height()));
    m_spinBox_contrast_X->hide();
    m_spinBox_contrast_Y->hide();
    m_labelStartY->hide();
    m_labelStartX->hide();
    m_keepRatioFrame->show();
}

// Recomputes the zoom limits when the check box is clicked. Unchecked, each side gets its own
// range. Checked, the smallest and largest sizes are chosen to fit the picture's proportions, and
// the present size is moved onto them.
void PictureCutDLL::slot_KeepOrigAspectRatio()
{
    if (!m_radioZoom->isChecked())
        return;
    // Not reduced to a small picture's own size as in cut mode, because zooming may enlarge it.
    m_minSize = QSize(kMinimumSide, kMinimumSide);
    int W = m_spinBox_contrast_W->value();
    int H = m_spinBox_contrast_H->value();
    if (W == 0 || H == 0)
        return;
    const int applyW = m_applySize.width();
    const int applyH = m_applySize.height();
    int zoomMaxW = qMin(budget(H, applyW), applyW);
    int zoomMaxH = qMin(budget(W, applyH), applyH);
    int minW = m_minSize.width();
    int minH = m_minSize.height();
    if (!m_keepRatioCheck->isChecked()) {
        quietRange(m_spinBox_contrast_W, minW, zoomMaxW);
        quietRange(m_spinBox_contrast_H, minH, zoomMaxH);
        m_zoomMaxSize = QSize(zoomMaxW, zoomMaxH);
        return;
    }
    const double ratio = double(imgW()) / double(imgH());
    // The width that goes with the smallest height at the picture's proportions: minH 50 and ratio
    // 2 give 100.
    const int f = int(std::floor(minH * ratio));
    // The picture is so wide that even the smallest height would need more width than allowed. The
    // proportions are given up and both ranges shrink to one value: ratio 10, minH 50 and zoomMaxW
    // 300 leave 300 by 50.
    if (f > zoomMaxW) {
        minW = zoomMaxW;
        zoomMaxH = minH;
    } else {
        if (applyW < applyH) {
            zoomMaxH = qMax(64, int(std::floor(zoomMaxW / ratio)));
            if (zoomMaxH > applyH) {
                zoomMaxH = applyH;
                zoomMaxW = int(applyH * ratio);
            }
        } else {
            // Starts from the height and falls back to the width if that is too wide. Ratio 2 with
            // limits of 300 by 240 gives 480, which is over 300, so the largest size becomes 300
            // by 150.
            zoomMaxW = qMax(64, int(std::floor(zoomMaxH * ratio)));
            if (zoomMaxW > applyW) {
                zoomMaxW = applyW;
                zoomMaxH = int(applyW / ratio);
            }
        }
        // One side of the minimum is derived from the other, held under its own maximum so that
        // the range does not invert. With ratio 2, a minW of 50 gives a minH of 25.
        if (m_maxSize.width() < m_maxSize.height())
            minH = qMin(int(std::floor(minW / ratio)), zoomMaxH);
        else
            minW = qMin(f, zoomMaxW);
    }
    m_minSize = QSize(minW, minH);
    m_zoomMaxSize = QSize(zoomMaxW, zoomMaxH);
    const int t = W;
    quietRange(m_spinBox_contrast_W, minW, zoomMaxW);
    quietRange(m_spinBox_contrast_H, minH, zoomMaxH);
    // Both boxes are about to change together, and a slot running after the first would compute
    // from a half-changed pair. This has to follow the quietRange() calls, which connect the slots
    // again.
    disconnectChangeSlots();
    // The size is taken from the width held before the ranges changed. With limits of 100 by 50
    // and 300 by 150 and ratio 2, width 400 gives 300 by 150, width 80 gives 100 by 50, and width
    // 200 gives 200 by 100.
    if (t > zoomMaxW) {
        W = zoomMaxW;
        H = zoomMaxH;
    } else if (t < minW) {
        W = minW;
        H = minH;
    } else {
        W = t;
        H = qMin(int(std::floor(t / ratio)), zoomMaxH);
    }
    m_spinBox_contrast_W->setValue(W);
    m_spinBox_contrast_H->setValue(H);
    m_cutRect.setWidth(m_spinBox_contrast_W->value());
    m_cutRect.setHeight(m_spinBox_contrast_H->value());
    showPreview(m_loadImage.scaled(m_cutRect.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    connectChangeSlots();
}

// Settles the size first and the position last, because moveRight() and moveBottom() keep the
// size. In a picture 200 wide, a cut at 150 with width 100 ends at 249, is moved to end at 199 and
// so starts at 100.
void PictureCutDLL::checkCutRect(QRect &rect)
{
    if (rect.left() < 0)
        rect.moveLeft(0);
    if (rect.top() < 0)
        rect.moveTop(0);
    if (rect.width() < m_minSize.width())
        rect.setWidth(m_minSize.width());
    if (rect.height() < m_minSize.height())
        rect.setHeight(m_minSize.height());
    if (rect.width() > getMaxWidth())
        rect.setWidth(getMaxWidth());
    if (rect.height() > getMaxHeight())
        rect.setHeight(getMaxHeight());
    if (rect.right() + 1 > imgW())
        rect.moveRight(imgW() - 1);
    if (rect.bottom() + 1 > imgH())
        rect.moveBottom(imgH() - 1);
}

void PictureCutDLL::on_pushButton_ok_clicked()
{
    // Takes over what the boxes show now; the checks then work on a copy, so m_cutRect keeps the
    // boxes' values.
    getCutImageSize();
    QRect r = m_cutRect;
    checkCutRect(r);
    QImage result;
    // Both results come from the loaded picture, not from the preview. With the proportions kept,
    // the result may be smaller than `r`: a picture of 400 by 200 scaled into 101 by 51 becomes
    // 101 by 50. A zoom uses only the size of `r`, a cut its position as well.
    if (m_isZoomMode)
        result = m_loadImage.scaled(r.size(),
                                    m_keepRatioCheck->isChecked() ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio,
                                    Qt::FastTransformation);
    else
        result = m_loadImage.copy(r);
    emit applyCutImage(result, r);
    close();
}

void PictureCutDLL::on_pushButton_cancel_clicked()
{
    close();
}

bool PictureCutDLL::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // Lets the dialog itself take the keyboard focus by click or Tab.
        setFocusPolicy(Qt::StrongFocus);
    } else if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (watched == m_spinBox_contrast_X)
                on_spinBox_contrast_X_valueChanged(m_spinBox_contrast_X->value());
            else if (watched == m_spinBox_contrast_Y)
                on_spinBox_contrast_Y_valueChanged(m_spinBox_contrast_Y->value());
            else if (watched == m_spinBox_contrast_W)
                on_spinBox_contrast_W_valueChanged(m_spinBox_contrast_W->value());
            else if (watched == m_spinBox_contrast_H)
                on_spinBox_contrast_H_valueChanged(m_spinBox_contrast_H->value());
            // Enter ends here for every watched object, the dialog included, so it does not go on
            // to their own key handling.
            return true;
        }
    }
    return FramelessDialog::eventFilter(watched, event);
}

void PictureCutDLL::closeEvent(QCloseEvent *event)
{
    FramelessDialog::closeEvent(event);
}

} // namespace PictureTool
