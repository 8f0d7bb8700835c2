/*
 * Keeps four number boxes, the editor's cut rectangle and m_cutRect in step, and turns them into
 * the result image on OK. A box change runs its on_spinBox slot, which corrects the value, then
 * its slot_spinBox slot, which updates m_cutRect and moves the editor's rectangle or, in
 * Auto-Zoom, rescales the picture. A drag in the editor comes back through
 * on_CutWindowsChangedEvent and sets the boxes; m_toEditor and m_fromEditor stop the two
 * directions from feeding each other. The mode is read from the zoom button itself.
 * setCutApplyImage has to load a picture first.
 */
#include "picturecutdll.h"

#include "internal/picturecutform.h"
#include "pictureedit.h"

#include <checkboxex.h>
#include <custommegbox.h>
#include <radiobuttonex.h>
#include <spinboxex.h>

#include <QCloseEvent>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using PictureCut::Internal::PictureCutForm;


PictureCutDLL::PictureCutDLL(QWidget *parent)
    : QFrame(parent)
    , m_form(new PictureCutForm)
{
    // setupUi comes first, since the rest uses its widgets. setUIStyle connects the boxes while
    // m_editor is still null, so the boxes must keep their values until the editor exists: the X
    // and Y slots would call through it.
    m_form->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setUIStyle();
    m_form->frame_cutImageToApply->setVisible(m_applyMode);
    m_editor = new pictureedit(this);
    m_form->gridLayout_cutControl->addWidget(m_editor);
    connect(m_editor, &pictureedit::CutWindowsChangedEvent, this, &PictureCutDLL::on_CutWindowsChangedEvent);
    setCutControleStyle();
    for (SpinBoxEx *b : {boxX(), boxY(), boxWidth(), boxHeight()})
        b->installEventFilter(this);
}

PictureCutDLL::~PictureCutDLL() { delete m_form; }

void PictureCutDLL::setUIStyle()
{
    m_form->radioButton_cut->setText(tr("Cut"));
    m_form->radioButton_zoom->setText(tr("Auto-Zoom"));
    m_form->label_startY->setText(tr("Start-Y:"));
    m_form->label_height->setText(tr("Height:"));
    m_form->checkBox_keepProportions->setText(tr("Keep the original proportions"));
    m_form->pushButton_ok->setText(tr("OK"));
    m_form->pushButton_cancel->setText(tr("Cancel"));
    m_form->radioButton_cut->setChecked(true);

    // Nothing here calls connectSlotsByName, despite the on_ names, so the slots depend on these
    // connects. clicked is not emitted by setChecked, so switching a button in code does not run
    // its handler.
    connect(m_form->pushButton_ok, &QPushButton::clicked, this, &PictureCutDLL::on_pushButton_ok_clicked);
    connect(m_form->pushButton_cancel, &QPushButton::clicked, this, &PictureCutDLL::on_pushButton_cancel_clicked);
    connect(m_form->radioButton_cut, &QRadioButton::clicked, this, &PictureCutDLL::on_radioButton_cut_clicked);
    connect(m_form->radioButton_zoom, &QRadioButton::clicked, this, &PictureCutDLL::on_radioButton_zoom_clicked);
    connect(m_form->checkBox_keepProportions, &QCheckBox::clicked, this, &PictureCutDLL::slot_KeepOrigAspectRatio);
    // Each box runs its check on every change; the check runs the box's follow-up.
    connect(boxX(), qOverload<int>(&QSpinBox::valueChanged), this, &PictureCutDLL::on_spinBox_contrast_X_valueChanged);
    connect(boxY(), qOverload<int>(&QSpinBox::valueChanged), this, &PictureCutDLL::on_spinBox_contrast_Y_valueChanged);
    connect(boxWidth(), qOverload<int>(&QSpinBox::valueChanged), this, &PictureCutDLL::on_spinBox_contrast_W_valueChanged);
    connect(boxHeight(), qOverload<int>(&QSpinBox::valueChanged), this, &PictureCutDLL::on_spinBox_contrast_H_valueChanged);
}

SpinBoxEx *PictureCutDLL::boxX() const { return m_form->spinBox_contrast_X; }
SpinBoxEx *PictureCutDLL::boxY() const { return m_form->spinBox_contrast_Y; }
SpinBoxEx *PictureCutDLL::boxWidth() const { return m_form->spinBox_contrast_W; }
SpinBoxEx *PictureCutDLL::boxHeight() const { return m_form->spinBox_contrast_H; }
RadioButtonEx *PictureCutDLL::cutButton() const { return m_form->radioButton_cut; }
RadioButtonEx *PictureCutDLL::zoomButton() const { return m_form->radioButton_zoom; }
CheckBoxEx *PictureCutDLL::keepProportionsBox() const { return m_form->checkBox_keepProportions; }
QPushButton *PictureCutDLL::okButton() const { return m_form->pushButton_ok; }
QPushButton *PictureCutDLL::cancelButton() const { return m_form->pushButton_cancel; }
QWidget *PictureCutDLL::modeRow() const { return m_form->frame_cutImageToApply; }
QWidget *PictureCutDLL::keepProportionsRow() const { return m_form->frame_keepProportions; }

bool PictureCutDLL::isZoomMode() const { return m_form->radioButton_zoom->isChecked(); }

bool PictureCutDLL::keepProportions() const { return m_form->checkBox_keepProportions->isChecked(); }

// Auto-Zoom may enlarge up to the target, while a cut cannot be wider than the picture either.
// With a target of 1920 and a picture 800 wide, Auto-Zoom gives 1920 and Cut gives 800.
int PictureCutDLL::getMaxWidth() const
{
    return isZoomMode() ? m_targetSize.width() : qMin(m_targetSize.width(), m_loadImage.width());
}

int PictureCutDLL::getMaxHeight() const
{
    return isZoomMode() ? m_targetSize.height() : qMin(m_targetSize.height(), m_loadImage.height());
}

QRect PictureCutDLL::startRect() const
{
    return QRect(0, 0, qMin(kStartSide, m_loadImage.width()), qMin(kStartSide, m_loadImage.height()));
}

// setValue emits valueChanged at once when the value differs, so the box's slots finish before
// this returns and may change other boxes and m_cutRect. An equal value emits nothing, which is
// what ends a chain of boxes setting each other. The last argument is ignored.
void PictureCutDLL::updateSpinBoxValue(SpinBoxEx *box, int value, const char *)
{
    box->setValue(value);
}

void PictureCutDLL::updateSpinBoxMaxValue(SpinBoxEx *box, int value, const char *) { box->setMaximum(value); }

void PictureCutDLL::updateSpinBoxMinValue(SpinBoxEx *box, int value, const char *) { box->setMinimum(value); }

// The range goes in before the value, or setValue would clamp to the old one: 800 on a box that
// still ends at 99 would become 99. Changing the range can clamp the old value and emit
// valueChanged too, so the slots may run more than once per call.
void PictureCutDLL::updateSpinBoxMaxMinValue(SpinBoxEx *box, int value, int max, int min, const char *)
{
    box->setMinimum(min);
    box->setMaximum(max);
    box->setValue(value);
}

bool PictureCutDLL::setCutApplyImage(QSize const &targetSize, QImage const &image, bool const &applyMode)
{
    m_applyMode = applyMode;
    m_form->frame_cutImageToApply->setVisible(applyMode);
    m_form->pushButton_cancel->setVisible(!applyMode);
    // A refused picture leaves the previous one, its sizes and the boxes in place, but the mode
    // and the visibility of the row and Cancel have changed by then.
    if (image.isNull() || image.width() < 1 || image.height() < 1) {
        CustomMegBox::informationMessageBox(this, tr("Tip"), tr("The picture is empty and cannot be cut."), tr("OK"));
        return false;
    }
    // The mode comes before the limits, since getMaxWidth and getMaxHeight ask the zoom button.
    // Cut is checked first because Qt does not uncheck the checked button of an exclusive group.
    m_form->radioButton_cut->setChecked(true);
    m_form->radioButton_zoom->setChecked(false);
    m_form->checkBox_keepProportions->setChecked(false);
    m_targetSize = targetSize;
    m_loadImage = image;
    // A picture of 40 x 200 gets a smallest cut of 40 x 64, so X is held at 0 and a cut of that
    // height can start as low as 136.
    m_minimumSize = QSize(qMin(kMinimumSide, image.width()), qMin(kMinimumSide, image.height()));

    const int wi = image.width();
    const int hi = image.height();
    updateSpinBoxMaxMinValue(boxX(), 0, wi - m_minimumSize.width(), 0);
    updateSpinBoxMaxMinValue(boxY(), 0, hi - m_minimumSize.height(), 0);
    updateSpinBoxMaxMinValue(boxWidth(), kStartSide, getMaxWidth(), m_minimumSize.width());
    updateSpinBoxMaxMinValue(boxHeight(), kStartSide, getMaxHeight(), m_minimumSize.height());

    // Set after the boxes, because their slots write to m_cutRect as the values change.
    m_cutRect = QRect(0, 0, kStartSide, kStartSide);
    setCutWindowsRect(m_loadImage, m_cutRect);
    applyEditorLimits();
    return true;
}

void PictureCutDLL::applyEditorLimits()
{
    m_editor->setCutMinRect(QRect(QPoint(0, 0), m_minimumSize));
    if (isZoomMode()) {
        m_editor->setCutMaxRect(QRect(QPoint(0, 0), m_targetSize));
    } else {
        // Packs two limits into one rectangle: the corner is the furthest start at which the
        // smallest cut still fits, the size is the largest cut. A picture of 800 x 600 with a
        // target of 1920 x 1080 gives (736, 536, 800, 600).
        m_editor->setCutMaxRect(QRect(m_loadImage.width() - m_minimumSize.width(), m_loadImage.height() - m_minimumSize.height(),
                                      getMaxWidth(), getMaxHeight()));
    }
}

// Trims rect in place, but what reaches the editor is m_cutRect, so the callers in this class pass
// m_cutRect itself.
void PictureCutDLL::setCutWindowsRect(QImage &image, QRect &rect)
{
    if (rect.width() > image.width())
        rect.setWidth(image.width());
    if (rect.height() > image.height())
        rect.setHeight(image.height());
    // A new overlay reports its starting geometry: not the operator's cut.
    m_toEditor = true;
    m_editor->setScaledPix(image, false);
    m_toEditor = false;
    pushRectToEditor();
}

// m_fromEditor drops the push while a drag is being copied to the boxes. m_toEditor makes
// on_CutWindowsChangedEvent ignore what the editor reports back; this relies on a direct signal,
// which arrives before setCutRect returns, whereas a queued one would find the flag already
// cleared.
void PictureCutDLL::pushRectToEditor()
{
    if (m_fromEditor)
        return;
    m_toEditor = true;
    m_editor->setCutRect(m_cutRect);
    m_toEditor = false;
}

// Starts from the loaded picture, not the shown one, so repeated size changes do not add up
// losses. An empty size is skipped because scaling to it gives a null image.
void PictureCutDLL::showScaled(QSize size, Qt::AspectRatioMode mode)
{
    if (m_loadImage.isNull() || size.isEmpty())
        return;
    m_toEditor = true;
    m_editor->setScaledPix(m_loadImage.scaled(size, mode, Qt::FastTransformation), true);
    m_toEditor = false;
}

void PictureCutDLL::setCutWindowsSize()
{
    m_cutRect = startRect();
    setCutWindowsRect(m_loadImage, m_cutRect);
    updateSpinBoxValue(boxX(), m_cutRect.left());
    updateSpinBoxValue(boxY(), m_cutRect.top());
    updateSpinBoxValue(boxWidth(), m_cutRect.width());
    updateSpinBoxValue(boxHeight(), m_cutRect.height());
}

void PictureCutDLL::reSizeCutWindows() { pushRectToEditor(); }

// Not a plain getter: it overwrites m_cutRect with the boxes, which makes them the source of the
// rectangle on OK.
QRect PictureCutDLL::getCutImageSize()
{
    m_cutRect = QRect(boxX()->value(), boxY()->value(), boxWidth()->value(), boxHeight()->value());
    return m_cutRect;
}

void PictureCutDLL::setCutImageSize(QRect const &rect)
{
    m_cutRect = rect;
    pushRectToEditor();
}

QRect PictureCutDLL::getImageSize() { return QRect(0, 0, boxWidth()->value(), boxHeight()->value()); }

void PictureCutDLL::updateLanguage()
{
    m_form->retranslateUi(this);
    m_form->radioButton_cut->setText(tr("Cut"));
    m_form->radioButton_zoom->setText(tr("Auto Zoom"));
    m_form->label_startY->setText(tr("Start-Y:"));
    m_form->label_height->setText(tr("Height:"));
    m_form->pushButton_ok->setText(tr("OK"));
    m_form->pushButton_cancel->setText(tr("Cancel"));
}

void PictureCutDLL::setCutControleStyle() { m_editor->setWindowsStyle(); }

void PictureCutDLL::setCutWindowMinValue(QRect rect) { m_editor->setCutMinRect(rect); }

void PictureCutDLL::setCutWindowMaxValue(QRect rect) { m_editor->setCutMaxRect(rect); }

void PictureCutDLL::on_radioButton_cut_clicked(bool checked)
{
    if (!checked)
        return;
    for (QWidget *w : {static_cast<QWidget *>(boxX()), static_cast<QWidget *>(boxY()),
                       static_cast<QWidget *>(m_form->label), static_cast<QWidget *>(m_form->label_startY)})
        w->show();
    m_form->frame_keepProportions->hide();
    m_cutRect = startRect();
    setCutWindowsRect(m_loadImage, m_cutRect);
    // A copy, because the box slots write to m_cutRect while the boxes are being set;
    // slot_spinBox_X_CurvalueChanged, for one, stores the width box's old value there.
    const QRect r = m_cutRect;
    updateSpinBoxMaxMinValue(boxX(), r.left(), m_loadImage.width() - m_minimumSize.width(), 0);
    updateSpinBoxMaxMinValue(boxY(), r.top(), m_loadImage.height() - m_minimumSize.height(), 0);
    updateSpinBoxMaxMinValue(boxWidth(), r.width(), getMaxWidth(), m_minimumSize.width());
    updateSpinBoxMaxMinValue(boxHeight(), r.height(), getMaxHeight(), m_minimumSize.height());
    applyEditorLimits();
}

void PictureCutDLL::on_radioButton_zoom_clicked(bool checked)
{
    if (!checked || m_loadImage.isNull())
        return;
    // A picture that fits the target is shown at its own size; a larger one is shrunk in
    // proportion, so 4000 x 3000 with a target of 1920 x 1080 appears as 1440 x 1080. m_loadImage
    // keeps its full size for the final scaling.
    QImage shown = m_loadImage;
    if (m_loadImage.width() > m_targetSize.width() || m_loadImage.height() > m_targetSize.height())
        shown = m_loadImage.scaled(m_targetSize, Qt::KeepAspectRatio, Qt::FastTransformation);
    m_toEditor = true;
    m_editor->setScaledPix(shown, true);
    m_toEditor = false;
    // Has to precede the box updates: the width box's slot scales the picture using the height
    // stored here.
    m_cutRect = QRect(0, 0, shown.width(), shown.height());
    updateSpinBoxMaxMinValue(boxX(), 0, 0, 0);
    updateSpinBoxMaxMinValue(boxY(), 0, 0, 0);
    updateSpinBoxMaxMinValue(boxWidth(), m_cutRect.width(), m_targetSize.width(), m_minimumSize.width());
    updateSpinBoxMaxMinValue(boxHeight(), m_cutRect.height(), m_targetSize.height(), m_minimumSize.height());
    applyEditorLimits();
    for (QWidget *w : {static_cast<QWidget *>(boxX()), static_cast<QWidget *>(boxY()),
                       static_cast<QWidget *>(m_form->label), static_cast<QWidget *>(m_form->label_startY)})
        w->hide();
    m_form->frame_keepProportions->show();
}

bool PictureCutDLL::checkImageXValue(int x) { return !(x < 0 || x + m_cutRect.width() > m_loadImage.width()); }

bool PictureCutDLL::checkImageYValue(int y) { return !(y < 0 || y + m_cutRect.height() > m_loadImage.height()); }

// In Cut the room depends on the start: from left 300 in a picture 800 wide, 500 passes and 501
// fails. In Auto-Zoom the start plays no part and the target is the limit.
bool PictureCutDLL::checkImageWValue(int w)
{
    if (w < m_minimumSize.width())
        return false;
    if (isZoomMode())
        return w <= m_targetSize.width();
    return m_cutRect.left() + w <= m_loadImage.width();
}

bool PictureCutDLL::checkImageHValue(int h)
{
    if (h < m_minimumSize.height())
        return false;
    if (isZoomMode())
        return h <= m_targetSize.height();
    return m_cutRect.top() + h <= m_loadImage.height();
}

// A correction re-enters this slot from inside setValue, after which the outer call goes on with
// an outdated x. The follow-up therefore reads the box again and takes no argument from here.
void PictureCutDLL::on_spinBox_contrast_X_valueChanged(int x)
{
    if (!checkImageXValue(x))
        updateSpinBoxValue(boxX(), m_loadImage.width() - m_cutRect.width());
    slot_spinBox_X_CurvalueChanged();
}

void PictureCutDLL::on_spinBox_contrast_Y_valueChanged(int y)
{
    if (!checkImageYValue(y))
        updateSpinBoxValue(boxY(), m_loadImage.height() - m_cutRect.height());
    slot_spinBox_Y_CurvalueChanged();
}

void PictureCutDLL::on_spinBox_contrast_W_valueChanged(int w)
{
    if (!checkImageWValue(w)) {
        if (w < m_minimumSize.width())
            updateSpinBoxValue(boxWidth(), m_minimumSize.width());
        else
            updateSpinBoxValue(boxWidth(), isZoomMode() ? m_targetSize.width() : m_loadImage.width() - m_cutRect.left());
    }
    slot_spinBox_W_CurvalueChanged();
}

void PictureCutDLL::on_spinBox_contrast_H_valueChanged(int h)
{
    if (!checkImageHValue(h)) {
        if (h < m_minimumSize.height())
            updateSpinBoxValue(boxHeight(), m_minimumSize.height());
        else
            updateSpinBoxValue(boxHeight(), isZoomMode() ? m_targetSize.height() : m_loadImage.height() - m_cutRect.top());
    }
    slot_spinBox_H_CurvalueChanged();
}

void PictureCutDLL::slot_spinBox_X_CurvalueChanged(int)
{
    const int x = boxX()->value();
    if (isZoomMode() || x < 0)
        return;
    const int wi = m_loadImage.width();
    if (x + boxWidth()->value() > wi)
        updateSpinBoxValue(boxWidth(), wi - x);
    // The width's maximum follows the start, just as slot_spinBox_W_CurvalueChanged makes the
    // maximum of X follow the width; together they hold the cut inside the picture. At x 300 in a
    // picture 800 wide the width box ends at 500, or at the target's width if that is less.
    updateSpinBoxMaxValue(boxWidth(), qMin(wi - x, getMaxWidth()));
    // moveLeft keeps the width, where setLeft would shift the left edge alone and change it.
    m_cutRect.moveLeft(x);
    m_cutRect.setWidth(boxWidth()->value());
    pushRectToEditor();
}

void PictureCutDLL::slot_spinBox_Y_CurvalueChanged(int)
{
    const int y = boxY()->value();
    if (isZoomMode() || y < 0)
        return;
    const int hi = m_loadImage.height();
    if (y + boxHeight()->value() > hi)
        updateSpinBoxValue(boxHeight(), hi - y);
    updateSpinBoxMaxValue(boxHeight(), qMin(hi - y, getMaxHeight()));
    m_cutRect.moveTop(y);
    m_cutRect.setHeight(boxHeight()->value());
    pushRectToEditor();
}

// Derives the height from the picture's proportions and recomputes the width if that height leaves
// its limits. For a picture of 800 x 400 and a target of 1920 x 600, width 1400 gives 700, held to
// 600, so the width becomes 1200; width 100 gives 50, raised to 64, so the width becomes 128.
// Divides by the picture's width, so callers rule out a null picture first.
void PictureCutDLL::keepByWidth(int w)
{
    const double ratio = double(m_loadImage.height()) / m_loadImage.width();
    int h = static_cast<int>(w * ratio);
    if (h < m_minimumSize.height()) {
        w = static_cast<int>(m_minimumSize.height() / ratio);
        h = m_minimumSize.height();
        updateSpinBoxValue(boxWidth(), w);
    } else if (h > m_targetSize.height()) {
        // The height is held by the target's height, not by its width.
        h = m_targetSize.height();
        w = static_cast<int>(h / ratio);
        updateSpinBoxValue(boxWidth(), w);
    }
    updateSpinBoxValue(boxHeight(), h);
    // Read back from the boxes, not from w and h: setting a box above runs its slot, which leads
    // into keepByWidth or keepByHeight again, and that or the box's own range may have settled on
    // other numbers.
    m_cutRect.setSize(QSize(boxWidth()->value(), boxHeight()->value()));
    showScaled(m_cutRect.size(), Qt::KeepAspectRatio);
}

// Mirrors keepByWidth with the inverse ratio. For a picture of 900 x 300 and a target of 1920 x
// 1080, height 900 gives width 2700; held to 1920, it brings the height down to 640.
void PictureCutDLL::keepByHeight(int h)
{
    const double ratio = double(m_loadImage.width()) / m_loadImage.height();
    int w = static_cast<int>(h * ratio);
    if (w < m_minimumSize.width()) {
        h = static_cast<int>(m_minimumSize.width() / ratio);
        w = m_minimumSize.width();
        updateSpinBoxValue(boxHeight(), h);
    } else if (w > m_targetSize.width()) {
        // The width is held by the target's width, not by its height.
        w = m_targetSize.width();
        h = static_cast<int>(w / ratio);
        updateSpinBoxValue(boxHeight(), h);
    }
    updateSpinBoxValue(boxWidth(), w);
    m_cutRect.setSize(QSize(boxWidth()->value(), boxHeight()->value()));
    showScaled(m_cutRect.size(), Qt::KeepAspectRatio);
}

void PictureCutDLL::slot_spinBox_W_CurvalueChanged(int)
{
    const int w = boxWidth()->value();
    if (w < 0 || m_loadImage.isNull())
        return;
    if (!isZoomMode()) {
        // May clamp X and so run its slot; with a width of 300 in a picture 800 wide, X ends at
        // 500.
        updateSpinBoxMaxValue(boxX(), m_loadImage.width() - w);
        m_cutRect.setWidth(w);
        pushRectToEditor();
    } else if (!keepProportions()) {
        m_cutRect.setWidth(w);
        showScaled(QSize(w, m_cutRect.height()), Qt::IgnoreAspectRatio);
    } else {
        keepByWidth(w);
    }
}

void PictureCutDLL::slot_spinBox_H_CurvalueChanged(int)
{
    const int h = boxHeight()->value();
    if (h < 0 || m_loadImage.isNull())
        return;
    if (!isZoomMode()) {
        updateSpinBoxMaxValue(boxY(), m_loadImage.height() - h);
        m_cutRect.setHeight(h);
        pushRectToEditor();
    } else if (!keepProportions()) {
        m_cutRect.setHeight(h);
        showScaled(QSize(m_cutRect.width(), h), Qt::IgnoreAspectRatio);
    } else {
        keepByHeight(h);
    }
}

void PictureCutDLL::slot_KeepOrigAspectRatio()
{
    if (!keepProportions() || boxWidth()->value() < 1 || m_loadImage.isNull())
        return;
    // The height follows the width. Clearing the check box leaves the sizes as they are.
    keepByWidth(boxWidth()->value());
}

void PictureCutDLL::on_CutWindowsChangedEvent(QRect r)
{
    if (m_toEditor || m_loadImage.isNull())
        return;
    const int wi = m_loadImage.width();
    const int hi = m_loadImage.height();
    qDebug() << "rect" << r << "m_loadImage.height()" << hi << "maxy" << hi - r.height();
    // Stays set for the whole update, or the box slots would push half-updated rectangles back
    // into the editor during a drag.
    m_fromEditor = true;
    m_cutRect = r;
    updateSpinBoxMaxMinValue(boxX(), r.left(), wi - r.width(), 0);
    updateSpinBoxMaxMinValue(boxY(), r.top(), hi - r.height(), 0);
    updateSpinBoxMaxMinValue(boxWidth(), r.width(), qMin(wi - r.left(), getMaxWidth()), m_minimumSize.width());
    updateSpinBoxMaxMinValue(boxHeight(), r.height(), qMin(hi - r.top(), getMaxHeight()), m_minimumSize.height());
    m_editor->setCutMinRect(QRect(QPoint(0, 0), m_minimumSize));
    // The box slots may have rewritten m_cutRect from boxes that were not yet updated, so the
    // editor's rectangle is put back.
    m_cutRect = r;
    m_fromEditor = false;
}

// The order matters. setLeft moves one edge, so left -10 with width 100 becomes left 0 with width
// 90; the size limits come next, and the far edges last because they depend on the final size.
// Left 750 with width 100 in a picture 800 wide ends at left 700. QRect::right() is left + width -
// 1, hence the + 1. In Auto-Zoom a size above the picture's own is kept, with the start at 0.
void PictureCutDLL::checkCutRect(QRect &r)
{
    if (r.left() < 0)
        r.setLeft(0);
    if (r.top() < 0)
        r.setTop(0);
    if (r.width() < m_minimumSize.width())
        r.setWidth(m_minimumSize.width());
    if (r.height() < m_minimumSize.height())
        r.setHeight(m_minimumSize.height());
    if (r.width() > getMaxWidth())
        r.setWidth(getMaxWidth());
    if (r.height() > getMaxHeight())
        r.setHeight(getMaxHeight());
    if (r.right() + 1 > m_loadImage.width())
        r.moveLeft(qMax(0, m_loadImage.width() - r.width()));
    if (r.bottom() + 1 > m_loadImage.height())
        r.moveTop(qMax(0, m_loadImage.height() - r.height()));
}

void PictureCutDLL::on_pushButton_ok_clicked()
{
    if (m_loadImage.isNull()) {
        // Needed even with nothing to emit: in apply mode closeEvent would otherwise call back
        // into this slot.
        m_applied = true;
        close();
        return;
    }
    QRect checked = getCutImageSize();
    checkCutRect(checked);
    QImage result;
    if (isZoomMode()) {
        // With kept proportions the result fits inside the requested size and may be smaller on
        // one side: 800 x 400 scaled to 201 x 100 gives 200 x 100.
        result = m_loadImage.scaled(checked.size(), keepProportions() ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio,
                                    Qt::FastTransformation);
    } else {
        result = m_loadImage.copy(checked);
    }
    // Set before the signal and close(), because closeEvent in apply mode calls this slot while
    // the flag is false and the result would go out twice.
    m_applied = true;
    emit applyCutImage(result);
    close();
}

void PictureCutDLL::on_pushButton_cancel_clicked() { close(); }

void PictureCutDLL::closeEvent(QCloseEvent *event)
{
    // In apply mode the caller always receives a result, once per OK.
    if (m_applyMode && !m_applied) {
        on_pushButton_ok_clicked();
    }
    // Cleared so that a panel shown again in apply mode applies on its next close too.
    m_applied = false;
    event->accept();
}

bool PictureCutDLL::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<SpinBoxEx *>(watched);
    if (box && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Return and Enter run the box's check even when the value has not changed and
            // valueChanged would stay silent. The last branch means the height box, since the
            // constructor installs this filter on the four boxes.
            if (box == boxX())
                on_spinBox_contrast_X_valueChanged(box->value());
            else if (box == boxY())
                on_spinBox_contrast_Y_valueChanged(box->value());
            else if (box == boxWidth())
                on_spinBox_contrast_W_valueChanged(box->value());
            else
                on_spinBox_contrast_H_valueChanged(box->value());
            return true;
        }
    } else if (box && event->type() == QEvent::MouseButtonPress) {
        // Moves the focus to the panel; the press itself still reaches the box, because the base
        // filter returns false.
        setFocusPolicy(Qt::StrongFocus);
        setFocus();
    }
    return QFrame::eventFilter(watched, event);
}
