/*
 * Edits a rectangle through four spin boxes, optionally with the ratio of width to height locked.
 * initControls() creates the boxes and must run before the methods that use them. When an edit
 * ends, the handler of that box corrects the value, adjusts the limits of the related boxes and
 * emits the result unless m_quiet is set. m_locked decides which pair of handlers serves the width
 * and height boxes, and m_whLimitXY makes the size limits depend on the position and the reverse.
 * Programmatic changes go through setDefaultRect(), which runs the same handlers quietly and
 * reports once.
 */
#include "gatherwidget.h"

#include <QVariant>

#include "checkboxex.h"
#include "internal/widgetsupport.h"
#include "spinboxex.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyleFactory>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

// Raises the quiet flag for one call and restores what it was.
class GatherWidget::QuietScope
{
public:
    // A false argument leaves a raised flag up, and the destructor restores the saved state
    // instead of clearing it, so scopes can nest: an inner call with quiet false stays silent
    // inside a quiet one.
    QuietScope(GatherWidget *w, bool quiet)
        : m_w(w)
        , m_old(w->m_quiet)
    {
        if (quiet)
            m_w->m_quiet = true;
    }
    ~QuietScope() { m_w->m_quiet = m_old; }

private:
    GatherWidget *m_w;
    bool m_old;
};

namespace {

QLabel *makeFieldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setProperty("isLumeo", true);
    label->setProperty("isArial", true);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

SpinBoxEx *makeBox(QWidget *parent)
{
    auto *box = new SpinBoxEx(parent);
    box->setFixedSize(75, 25);
    box->setProperty("isLumeo", true);
    box->setProperty("isNewSpinBox", true);
    // A starting range only. QSpinBox clamps setValue() to its range, so setting 640 before the
    // real limits would store 100.
    box->setRange(0, 100);
    return box;
}

QHBoxLayout *field(QLabel *label, SpinBoxEx *box)
{
    auto *layout = new QHBoxLayout;
    layout->setSpacing(5);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(box);
    return layout;
}

// The shared "macintosh" style where the platform has one; else the application's.
QStyle *lockStyle()
{
    // Created once and shared by all widgets. QStyleFactory::create() returns null for an unknown
    // key, and QWidget::setStyle() takes no ownership, so the application object becomes the
    // parent.
    static QStyle *style = [] {
        QStyle *created = QStyleFactory::create(QStringLiteral("macintosh"));
        if (created && QCoreApplication::instance())
            created->setParent(QCoreApplication::instance());
        return created;
    }();
    return style ? style : QApplication::style();
}

} // namespace

// Creates no controls; that is left to initControls().
GatherWidget::GatherWidget(QWidget *parent, int spacing)
    : QFrame(parent)
    , m_spacing(spacing)
{
    setProperty("isLumeo", true);
    setProperty("isPropertyBackground", true);
}

// Rounds toward zero to a multiple of step: 37 with step 8 gives 37 - 5 = 32. A step of zero or
// less returns v unchanged, which also keeps the remainder from dividing by zero.
int GatherWidget::snap(int v, int step)
{
    return step > 0 ? v - v % step : v;
}

float GatherWidget::safeRatio() const
{
    // A zero or negative ratio would divide by zero in the locked edits.
    return m_ratio > 0.0f ? m_ratio : 1.0f;
}

// Call once, since each call builds a complete set of children. The mode matters when
// m_firstDrivesAll is set: with 0 an X edit, with 1 an unlocked width edit, is copied to all four
// boxes.
void GatherWidget::initControls(int mode)
{
    m_mode = mode;

    m_headerFrame = new QFrame(this);
    m_headerFrame->setProperty("isLumeo", true);
    m_headerFrame->setProperty("isNoneBorder", true);
    auto *header = new QHBoxLayout(m_headerFrame);
    header->setSpacing(m_spacing);
    header->setContentsMargins(8, 0, 0, 0);
    m_caption = new QLabel(tr("Cut"), m_headerFrame);
    m_caption->setObjectName(QStringLiteral("m_qlMainCut"));
    m_caption->setProperty("isLumeo", true);
    m_caption->setProperty("isArial", true);
    m_checkBox = new CheckBoxEx(m_headerFrame);
    m_checkBox->setMinimumSize(100, 20);
    m_checkBox->setMaximumSize(260, 20);
    m_checkBox->setText(tr("Cut"));
    m_checkBox->setFontColor(QColor(255, 255, 255));
    m_resetButton = new QPushButton(tr("Reset"), m_headerFrame);
    m_resetButton->setProperty("isLumeo", true);
    m_resetButton->setProperty("isNormalButton", true);
    m_resetButton->setFixedSize(70, 30);
    header->addWidget(m_caption);
    header->addWidget(m_checkBox);
    header->addStretch();
    header->addWidget(m_resetButton);

    m_combineButton = new QToolButton(this);
    m_combineButton->setIconSize(QSize(20, 40));
    m_combineButton->setToolTip(tr("combine"));
    m_combineButton->setProperty("isLumeo", true);
    m_combineButton->setProperty("isCombine", false);

    m_xLabel = makeFieldLabel(QStringLiteral("X"), this);
    m_yLabel = makeFieldLabel(QStringLiteral("Y"), this);
    m_wLabel = makeFieldLabel(tr("Width"), this);
    m_hLabel = makeFieldLabel(tr("Height"), this);
    m_xBox = makeBox(this);
    m_yBox = makeBox(this);
    m_wBox = makeBox(this);
    m_hBox = makeBox(this);
    m_xBox->setObjectName(QStringLiteral("XBox"));
    m_yBox->setObjectName(QStringLiteral("YBox"));
    m_wBox->setObjectName(QStringLiteral("WidthBox"));
    m_hBox->setObjectName(QStringLiteral("HeightBox"));

    auto *xyColumn = new QVBoxLayout;
    xyColumn->setSpacing(10);
    xyColumn->setContentsMargins(0, 0, 0, 0);
    xyColumn->addLayout(field(m_xLabel, m_xBox));
    xyColumn->addLayout(field(m_yLabel, m_yBox));
    auto *whColumn = new QVBoxLayout;
    whColumn->setSpacing(10);
    whColumn->setContentsMargins(0, 0, 0, 0);
    whColumn->addLayout(field(m_wLabel, m_wBox));
    whColumn->addLayout(field(m_hLabel, m_hBox));

    m_downLayout = new QHBoxLayout;
    m_downLayout->setSpacing(0);
    m_downLayout->setContentsMargins(0, 0, 0, 0);
    m_downLayout->addLayout(xyColumn);
    m_downLayout->addSpacing(10);
    m_downLayout->addLayout(whColumn);
    m_downLayout->addWidget(m_combineButton);
    m_downLayout->addStretch();

    auto *main = new QVBoxLayout(this);
    main->setSpacing(m_spacing);
    main->setContentsMargins(8, 0, 0, 0);
    main->addWidget(m_headerFrame);
    main->addLayout(m_downLayout);

    // editingFinished comes when Enter is pressed or focus is lost, so half-typed numbers are
    // neither snapped nor sent.
    connect(m_xBox, &QAbstractSpinBox::editingFinished, this, &GatherWidget::slot_OnxValueChanged);
    connect(m_yBox, &QAbstractSpinBox::editingFinished, this, &GatherWidget::slot_OnyValueChanged);
    connectSizeBoxes();
    connect(m_combineButton, &QToolButton::clicked, this, &GatherWidget::slot_OnCombineButtonClicked);
    connect(m_resetButton, &QPushButton::clicked, this, &GatherWidget::slot_OnResetButtonClicked);
    // clicked follows a user's click, not setChecked(), so setCheckboxValue() does not raise this
    // signal.
    connect(m_checkBox, &QCheckBox::clicked, this, &GatherWidget::signal_OnCheckboxValueChanged);
    for (QLabel *label : {m_xLabel, m_yLabel, m_wLabel, m_hLabel})
        label->installEventFilter(this);
    updateAllLayoutForLabel();
}

void GatherWidget::connectSizeBoxes()
{
    // Dropping the old pair first leaves one handler on each size box. Otherwise, after the lock
    // is toggled, the locked and the unlocked handler would both answer one edit.
    disconnectSizeBoxes();
    if (m_locked) {
        m_wConnection = connect(m_wBox, &QAbstractSpinBox::editingFinished, this, &GatherWidget::slot_OnCombineWidthChanged);
        m_hConnection = connect(m_hBox, &QAbstractSpinBox::editingFinished, this, &GatherWidget::slot_OnCombineHeightChanged);
    } else {
        m_wConnection = connect(m_wBox, &QAbstractSpinBox::editingFinished, this, &GatherWidget::slot_OnwidthValueChanged);
        m_hConnection = connect(m_hBox, &QAbstractSpinBox::editingFinished, this, &GatherWidget::slot_OnheightValueChanged);
    }
}

void GatherWidget::disconnectSizeBoxes()
{
    disconnect(m_wConnection);
    disconnect(m_hConnection);
}

// These four setters ignore the flag. They just fill the box, clamped to its range, without
// snapping, adjusting other limits or emitting the widget's signals.
void GatherWidget::setXValue(int v, bool) { m_xBox->setValue(v); }
void GatherWidget::setYValue(int v, bool) { m_yBox->setValue(v); }
void GatherWidget::setWidthValue(int v, bool) { m_wBox->setValue(v); }
void GatherWidget::setHeightValue(int v, bool) { m_hBox->setValue(v); }
int GatherWidget::getXValue() const { return m_xBox->value(); }
int GatherWidget::getYValue() const { return m_yBox->value(); }
int GatherWidget::getWidthValue() const { return m_wBox->value(); }
int GatherWidget::getHeightValue() const { return m_hBox->value(); }

QRect GatherWidget::getCurRect() const
{
    return QRect(m_xBox->value(), m_yBox->value(), m_wBox->value(), m_hBox->value());
}

// Position goes before size because, with m_whLimitXY, the X and Y handlers first recompute how
// much width and height is available. Each handler is called by hand since setValue() does not
// send editingFinished.
void GatherWidget::setDefaultRect(QRect r, bool quiet)
{
    // The fields are applied with their handlers quiet and the result is reported once,
    // so no interim rectangle (such as one with a height of 64) reaches the device.
    const QRect before = getCurRect();
    {
        QuietScope scope(this, true);
        if (m_xBox->value() != r.x()) {
            m_xBox->setValue(r.x());
            slot_OnxValueChanged();
        }
        if (m_yBox->value() != r.y()) {
            m_yBox->setValue(r.y());
            slot_OnyValueChanged();
        }
        if (m_wBox->value() != r.width()) {
            m_wBox->setValue(r.width());
            m_locked ? slot_OnCombineWidthChanged() : slot_OnwidthValueChanged();
        }
        // With the lock on, the width handler has already set a height, and the requested height
        // then has the last word. At ratio 2 a request for 200 x 50 first gives 200 x 100, then
        // ends as 100 x 50, limits permitting.
        if (m_hBox->value() != r.height()) {
            m_hBox->setValue(r.height());
            m_locked ? slot_OnCombineHeightChanged() : slot_OnheightValueChanged();
        }
    }
    // The boxes may have been clamped or snapped, so what is reported is their content and not r.
    // m_quiet is tested again because an enclosing scope may still demand silence.
    const QRect after = getCurRect();
    if (!quiet && !m_quiet && after != before) {
        if (after.x() != before.x())
            emit signal_OnXValueChanged(after.x());
        if (after.y() != before.y())
            emit signal_OnYValueChanged(after.y());
        if (after.width() != before.width())
            emit signal_OnWidthValueChanged(after.width());
        if (after.height() != before.height())
            emit signal_OnHeightValueChanged(after.height());
        emit signal_OnRectValueChanged(after);
    }
    // While m_firstSet is up, the first rectangle that differs from m_defaultRect becomes the
    // target of the Reset button; later ones leave it alone.
    if (r != m_defaultRect && m_firstSet) {
        m_defaultRect = r;
        m_firstSet = false;
    }
}

// Takes a rectangle from outside quietly, so it is not echoed back as a change.
void GatherWidget::slot_OnRectValueChanged(QRect rt)
{
    setDefaultRect(rt, true);
}

void GatherWidget::setDefaultSize(QRect r)
{
    m_defaultRect = r;
}

// Call after a change to the size limits or the lock to bring the box ranges in line.
void GatherWidget::runDerivation()
{
    if (m_whLimitXY)
        updateCombineWidthHeightRange();
    else
        updateCombineWidthHeightRangeNoLimitXY();
}

void GatherWidget::setXValueRange(int min, int max)
{
    m_xBox->setRange(min, max);
    if (m_whLimitXY)
        updateCombineWidthHeightRange();
}

void GatherWidget::setYValueRange(int min, int max)
{
    m_yBox->setRange(min, max);
    if (m_whLimitXY)
        updateCombineWidthHeightRange();
}

void GatherWidget::setWidthValueRange(int min, int max)
{
    m_wBox->setRange(min, max);
    // The configured limits are kept apart from the box because the derivation overwrites the
    // box's own range, which shrinks as the position moves.
    m_minW = min;
    m_maxW = max;
    if (m_whLimitXY)
        updateCombineWidthHeightRange();
}

void GatherWidget::setHeightValueRange(int min, int max)
{
    m_hBox->setRange(min, max);
    m_minH = min;
    m_maxH = max;
    if (m_whLimitXY)
        updateCombineWidthHeightRange();
}

// The float is cut toward zero, so 12.9 sets 12. m_minX is also the origin from which the
// available width is measured.
void GatherWidget::setXMinValue(float v, bool quiet)
{
    QuietScope scope(this, quiet);
    m_xBox->setMinimum(int(v));
    m_minX = int(v);
    if (m_whLimitXY)
        updateCombineWidthHeightRange();
}

void GatherWidget::setYMinValue(float v, bool quiet)
{
    QuietScope scope(this, quiet);
    m_yBox->setMinimum(int(v));
    m_minY = int(v);
    if (m_whLimitXY)
        updateCombineWidthHeightRange();
}

void GatherWidget::setXMaxValue(float v, bool quiet)
{
    QuietScope scope(this, quiet);
    m_xBox->setMaximum(int(v));
    if (m_whLimitXY)
        updateCombineWidthHeightRange();
}

void GatherWidget::setYMaxValue(float v, bool quiet)
{
    QuietScope scope(this, quiet);
    m_yBox->setMaximum(int(v));
    if (m_whLimitXY)
        updateCombineWidthHeightRange();
}

void GatherWidget::setWidthMinValue(float v, bool quiet)
{
    QuietScope scope(this, quiet);
    m_wBox->setMinimum(int(v));
    m_minW = int(v);
    runDerivation();
}

void GatherWidget::setWidthMaxValue(float v, bool quiet)
{
    QuietScope scope(this, quiet);
    m_wBox->setMaximum(int(v));
    m_maxW = int(v);
    runDerivation();
}

void GatherWidget::setHeightMinValue(float v, bool quiet)
{
    QuietScope scope(this, quiet);
    m_hBox->setMinimum(int(v));
    m_minH = int(v);
    runDerivation();
}

void GatherWidget::setHeightMaxValue(float v, bool quiet)
{
    QuietScope scope(this, quiet);
    m_hBox->setMaximum(int(v));
    m_maxH = int(v);
    runDerivation();
}

// Stores the size limits without touching the boxes, which follow at the next derivation. The
// position of r is ignored here, whereas setMinWindowRect() stores it too.
void GatherWidget::setMaxWindowRect(QRect r)
{
    m_maxW = r.width();
    m_maxH = r.height();
}

void GatherWidget::setMinWindowRect(QRect r)
{
    m_minX = r.x();
    m_minY = r.y();
    m_minW = r.width();
    m_minH = r.height();
}

// Combines the position boxes' current maxima with the configured size limits, so its width can
// exceed getWidthMaxValue(), which returns the range now in force.
QRect GatherWidget::getMaxRect() const { return QRect(m_xBox->maximum(), m_yBox->maximum(), m_maxW, m_maxH); }
QRect GatherWidget::getMinRect() const { return QRect(m_xBox->minimum(), m_yBox->minimum(), m_minW, m_minH); }
int GatherWidget::getXMaxValue() const { return m_xBox->maximum(); }
int GatherWidget::getXMinValue() const { return m_xBox->minimum(); }
int GatherWidget::getYMaxValue() const { return m_yBox->maximum(); }
int GatherWidget::getYMinValue() const { return m_yBox->minimum(); }
int GatherWidget::getWidthMaxValue() const { return m_wBox->maximum(); }
int GatherWidget::getWidthMinValue() const { return m_wBox->minimum(); }
int GatherWidget::getHeightMaxValue() const { return m_hBox->maximum(); }
int GatherWidget::getHeightMinValue() const { return m_hBox->minimum(); }

// The rectangle is just a carrier for four steps, in the order X, Y, width, height. The boxes use
// them for their arrows, the unlocked handlers for snapping.
void GatherWidget::setStep(QRect s)
{
    m_stepX = s.x();
    m_stepY = s.y();
    m_stepW = s.width();
    m_stepH = s.height();
    m_xBox->setSingleStep(m_stepX);
    m_yBox->setSingleStep(m_stepY);
    m_wBox->setSingleStep(m_stepW);
    m_hBox->setSingleStep(m_stepH);
}

// The available size shrinks as the position moves away from its minimum: with m_maxW 1920, m_minX
// 0 and x 300, the width may reach 1620.
void GatherWidget::updateCombineWidthHeightRange()
{
    const int x = m_xBox->value();
    const int y = m_yBox->value();
    if (!m_locked) {
        // The maximum is set before the minimum, so the minimum wins a conflict: QSpinBox raises a
        // maximum that lies below a new minimum. With 20 available and a minimum of 64, both ends
        // become 64.
        m_hBox->setMaximum(m_maxH + m_minY - y);
        m_hBox->setMinimum(m_minH);
        m_wBox->setMaximum(m_maxW + m_minX - x);
        m_wBox->setMinimum(m_minW);
        return;
    }
    setLockedRange(m_maxW + m_minX - x, m_maxH + m_minY - y);
}

void GatherWidget::updateCombineWidthHeightRangeNoLimitXY()
{
    if (!m_locked) {
        m_hBox->setMaximum(m_maxH);
        m_hBox->setMinimum(m_minH);
        m_wBox->setMaximum(m_maxW);
        m_wBox->setMinimum(m_minW);
        return;
    }
    setLockedRange(m_maxW, m_maxH);
}

// The results are kept in the m_lock fields as well as in the boxes, because the locked handlers
// clamp against them. They hold for the ratio at this moment, so a new ratio needs another
// derivation.
void GatherWidget::setLockedRange(int availW, int availH)
{
    const LumeoWidgetsInternal::LockedSizeRange r =
        LumeoWidgetsInternal::lockedSizeRange(availW, availH, m_minW, m_minH, safeRatio(), kLockMinimum);
    m_lockMaxW = r.maxW;
    m_lockMaxH = r.maxH;
    m_lockMinW = r.minW;
    m_lockMinH = r.minH;
    m_hBox->setMaximum(m_lockMaxH);
    m_hBox->setMinimum(m_lockMinH);
    m_wBox->setMaximum(m_lockMaxW);
    m_wBox->setMinimum(m_lockMinW);
}

void GatherWidget::setCombineStyle(bool on)
{
    m_combineButton->setProperty("isLumeo", true);
    m_combineButton->setProperty("isCombine", on);
    // A style sheet does not notice a changed dynamic property by itself, so the button has to be
    // polished again.
    LumeoWidgetsInternal::repolish(m_combineButton);
    setStyle(lockStyle());
}

void GatherWidget::applyLock(bool on, bool withToolTip)
{
    m_locked = on;
    if (on) {
        const int h = m_hBox->value();
        // The ratio is taken from the boxes at the moment of locking: 400 x 200 gives 2. A height
        // of zero gives 1 instead of a division by zero. Locking again while locked takes the
        // ratio anew.
        m_ratio = h == 0 ? 1.0f : float(m_wBox->value()) / float(h);
        setCombineStyle(true);
        if (withToolTip)
            m_combineButton->setToolTip(tr("Cancel Combine"));
    } else {
        setCombineStyle(false);
        if (withToolTip)
            m_combineButton->setToolTip(tr("Combine"));
    }
    // Needs the new m_locked, from which it picks the handlers.
    connectSizeBoxes();
}

void GatherWidget::slot_OnCombineButtonClicked()
{
    applyLock(!m_locked, true);
    // Sent before the ranges are derived, so a directly connected slot that calls
    // setWidthHeightScale() still has its ratio used below.
    emit signal_OnbtnCombine(m_locked);
    runDerivation();
}

// Same effect as a click but without the signal and the new tooltip. setIsCombineScale() goes one
// step less far and leaves the ranges as they are.
void GatherWidget::setCombineButtonStatus(bool on)
{
    applyLock(on, false);
    runDerivation();
}

void GatherWidget::setIsCombineScale(bool on)
{
    applyLock(on, false);
}

// Call after locking, since applyLock() replaces the ratio with that of the boxes. Sizes and
// ranges stay as they are until the next edit or derivation.
void GatherWidget::setWidthHeightScale(double ratio)
{
    m_ratio = float(ratio);
}

void GatherWidget::setCombineEnable(bool enabled) { m_combineButton->setEnabled(enabled); }
void GatherWidget::setCheckboxValue(bool checked) { m_checkBox->setChecked(checked); }
// A partially checked box counts as checked.
bool GatherWidget::getCheckboxValue() const { return m_checkBox->checkState() != Qt::Unchecked; }

// Resets the position and the stored limits without a signal. The width and height values, the box
// ranges and the lock stay; the ranges follow at the next derivation.
void GatherWidget::clearData()
{
    m_xBox->setValue(0);
    m_yBox->setValue(0);
    m_lockMaxW = 1920;
    m_lockMaxH = 1080;
    m_lockMinW = kLockMinimum;
    m_lockMinH = kLockMinimum;
    m_maxW = 1920;
    m_maxH = 1080;
    m_minW = kLockMinimum;
    m_minH = kLockMinimum;
    m_minX = 0;
    m_minY = 0;
}

// Handles a width edit while unlocked: snap, keep within the limits, write back, then report. With
// m_maxW 1920, m_minX 0, step 8 and x 0, an entry of 1003 becomes 1000 and the X box may then go
// up to 920.
void GatherWidget::slot_OnwidthValueChanged()
{
    const int x = m_xBox->value();
    const int y = m_yBox->value();
    const int h = m_hBox->value();
    int w = snap(m_wBox->value(), m_stepW);
    if (m_whLimitXY) {
        if (x + w > m_maxW) {
            w = m_maxW - x;
            if (w != m_wBox->value())
                m_wBox->setValue(w);
        }
        m_xBox->setMaximum(m_maxW + m_minX - w);
    }
    // The product is formed in 64 bits so it cannot overflow an int. With a limit of 1000000 and a
    // height of 600, a width of 2000 is cut to 1666; the division rounds down, which keeps the
    // area within the limit.
    if (m_areaLimited && h > 0 && qint64(w) * h > m_areaLimit)
        w = m_areaLimit / h;
    m_wBox->setValue(w);
    if (m_quiet)
        return;
    emit signal_OnWidthValueChanged(w);
    if (m_mode == 1 && m_firstDrivesAll) {
        // While the value is copied, m_fanOut keeps a handler that runs in between from sending a
        // rectangle of its own.
        m_fanOut = true;
        m_xBox->setValue(w);
        m_yBox->setValue(w);
        m_hBox->setValue(w);
        emit signal_OnRectValueChanged(QRect(w, w, w, w));
        m_fanOut = false;
    } else if (m_sendRect && !m_fanOut) {
        emit signal_OnRectValueChanged(QRect(x, y, w, h));
    }
}

// Mirrors slot_OnwidthValueChanged() with the Y box as partner, but has no copying to the other
// boxes.
void GatherWidget::slot_OnheightValueChanged()
{
    const int x = m_xBox->value();
    const int y = m_yBox->value();
    const int w = m_wBox->value();
    int h = snap(m_hBox->value(), m_stepH);
    if (m_whLimitXY) {
        if (y + h > m_maxH) {
            h = m_maxH - y;
            if (h != m_hBox->value())
                m_hBox->setValue(h);
        }
        m_yBox->setMaximum(m_maxH + m_minY - h);
    }
    if (m_areaLimited && w > 0 && qint64(w) * h > m_areaLimit)
        h = m_areaLimit / w;
    m_hBox->setValue(h);
    if (m_quiet)
        return;
    emit signal_OnHeightValueChanged(h);
    if (m_sendRect && !m_fanOut)
        emit signal_OnRectValueChanged(QRect(x, y, w, h));
}

void GatherWidget::slot_OnxValueChanged()
{
    const int x = snap(m_xBox->value(), m_stepX);
    m_xBox->setValue(x);
    if (!m_quiet) {
        emit signal_OnXValueChanged(x);
        if (m_mode == 0 && m_firstDrivesAll) {
            m_fanOut = true;
            m_yBox->setValue(x);
            m_wBox->setValue(x);
            m_hBox->setValue(x);
            emit signal_OnRectValueChanged(QRect(x, x, x, x));
            m_fanOut = false;
        } else if (m_sendRect && !m_fanOut) {
            emit signal_OnRectValueChanged(getCurRect());
        }
    }
    // Done in the quiet case as well, because setDefaultRect() sets the size next and needs the
    // limits that belong to the new X.
    if (m_whLimitXY)
        updateCombineWidthHeightRange();
}

void GatherWidget::slot_OnyValueChanged()
{
    const int y = snap(m_yBox->value(), m_stepY);
    m_yBox->setValue(y);
    if (!m_quiet) {
        emit signal_OnYValueChanged(y);
        if (m_sendRect && !m_fanOut)
            emit signal_OnRectValueChanged(getCurRect());
    }
    if (m_whLimitXY)
        updateCombineWidthHeightRange();
}

// The width leads and the height follows: at ratio 1.5 a width of 900 gives a height of 600. Steps
// are not applied here. Unless quiet, the rectangle signal alone is sent, whatever m_sendRect
// says.
void GatherWidget::slot_OnCombineWidthChanged()
{
    const int x = m_xBox->value();
    const int y = m_yBox->value();
    int w = m_wBox->value();
    if (m_whLimitXY) {
        // Beyond the limits the width falls back to the largest one setLockedRange() worked out
        // for the current ratio and position.
        if (m_maxW < w + x || w > m_lockMaxW) {
            w = m_lockMaxW;
            m_wBox->setValue(w);
        }
        m_xBox->setMaximum(m_maxW + m_minX - m_wBox->value());
        if (w < m_lockMinW) {
            w = m_lockMinW;
            m_wBox->setValue(w);
        }
    } else {
        qCDebug(lcLumeoWidgets) << "GatherWidget::slot_OnCombineWidthChanged no come in";
    }
    const float ratio = safeRatio();
    const int hNew = qMin(int(float(w) / ratio), m_lockMaxH);
    if (m_areaLimited && qint64(w) * hNew > m_areaLimit) {
        // From w / h = ratio and w * h = limit follows w = sqrt(ratio * limit): ratio 4 and limit
        // 10000 give 200 x 50. The lower bound of 1 protects the division on the next line.
        const int w2 = qMax(1, int(std::sqrt(double(ratio * float(m_areaLimit)))));
        const int h2 = m_areaLimit / w2;
        m_hBox->setValue(h2);
        m_wBox->setValue(w2);
        if (!m_quiet)
            emit signal_OnRectValueChanged(QRect(x, y, w2, h2));
        return;
    }
    m_hBox->setValue(hNew);
    if (m_whLimitXY)
        m_yBox->setMaximum(m_maxH + m_minY - m_hBox->value());
    if (!m_quiet)
        emit signal_OnRectValueChanged(QRect(x, y, w, hNew));
}

// Counterpart of slot_OnCombineWidthChanged() with the height leading. The width is cut to whole
// pixels: 333 at ratio 1.5 gives 499.
void GatherWidget::slot_OnCombineHeightChanged()
{
    const int x = m_xBox->value();
    const int y = m_yBox->value();
    int h = m_hBox->value();
    if (m_whLimitXY) {
        if (m_maxH < h + y || h > m_lockMaxH) {
            h = m_lockMaxH;
            m_hBox->setValue(h);
        }
        m_yBox->setMaximum(m_maxH + m_minY - m_hBox->value());
        if (h < m_lockMinH) {
            h = m_lockMinH;
            m_hBox->setValue(h);
        }
    }
    const float ratio = safeRatio();
    const int wNew = qMin(int(float(h) * ratio), m_lockMaxW);
    if (m_areaLimited && qint64(wNew) * h > m_areaLimit) {
        const int w2 = qMax(1, int(std::sqrt(double(ratio * float(m_areaLimit)))));
        const int h2 = m_areaLimit / w2;
        m_hBox->setValue(h2);
        m_wBox->setValue(w2);
        if (!m_quiet)
            emit signal_OnRectValueChanged(QRect(x, y, w2, h2));
        return;
    }
    m_wBox->setValue(wNew);
    if (m_whLimitXY)
        m_xBox->setMaximum(m_maxW + m_minX - m_wBox->value());
    if (!m_quiet)
        emit signal_OnRectValueChanged(QRect(x, y, wNew, h));
}

void GatherWidget::slot_OnResetButtonClicked(bool)
{
    // The change signals go out first, and the reset signal follows even if the rectangle was
    // already the default.
    setDefaultRect(m_defaultRect, false);
    emit signal_OnResetButtonClicked();
}

void GatherWidget::setLabelText(const QString &text) { m_caption->setText(text); }
void GatherWidget::setCheckboxText(const QString &text) { m_checkBox->setText(text); }
void GatherWidget::setResetButtonText(const QString &text) { m_resetButton->setText(text); }
void GatherWidget::setCombineButtonText(const QString &text) { m_combineButton->setToolTip(text); }
void GatherWidget::setXText(const QString &text) { m_xLabel->setText(text); updateAllLayoutForLabel(); }
void GatherWidget::setYText(const QString &text) { m_yLabel->setText(text); updateAllLayoutForLabel(); }
void GatherWidget::setWidthText(const QString &text) { m_wLabel->setText(text); updateAllLayoutForLabel(); }
void GatherWidget::setHeightText(const QString &text) { m_hLabel->setText(text); updateAllLayoutForLabel(); }
QString GatherWidget::getXText() const { return m_xLabel->text(); }
QString GatherWidget::getYText() const { return m_yLabel->text(); }

namespace {

// The width a caption's text takes in the caption's own font, the style sheet's included.
int captionNeed(QLabel *label)
{
    // Without this the metrics could still describe the font from before the style sheet was
    // applied.
    label->ensurePolished();
    const QFontMetrics metrics = label->fontMetrics();
    const QString text = label->text();
    // Glyphs can reach beyond their advance width, so the larger of the two measures is taken.
    return qMax(metrics.horizontalAdvance(text), metrics.boundingRect(QRect(), Qt::AlignRight | Qt::AlignVCenter, text).width());
}

} // namespace

void GatherWidget::fixCaptionWidths(int width)
{
    // Never narrower than a caption's text: a longer translation or a larger font grows them.
    m_fixedCaptionWidth = width;
    // The requested width is remembered, not the widened one, so captions can shrink back: a
    // request of 60 with a text of 72 gives 72, and a later longest text of 50 gives 60 again.
    int widest = width;
    for (QLabel *label : {m_xLabel, m_yLabel, m_wLabel, m_hLabel})
        widest = qMax(widest, captionNeed(label));
    for (QLabel *label : {m_xLabel, m_yLabel, m_wLabel, m_hLabel})
        label->setFixedWidth(widest);
}

void GatherWidget::setLabelLength(int n)
{
    m_captionLength = n;
    fixCaptionWidths(n + 2);
}

// Switches to fixed widths; from then on the present widest caption plus 2 is the least width.
void GatherWidget::setMaxLenth()
{
    fixCaptionWidths(getMaxLengthLabelText() + 2);
}

void GatherWidget::setLabelMaxLength(int n) { fixCaptionWidths(n + 2); }

// Not a pure getter: it also stores the result in m_captionLength.
int GatherWidget::getMaxLengthLabelText()
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (QLabel *label : {m_xLabel, m_yLabel, m_wLabel, m_hLabel})
        widest = qMax(widest, qMax(metrics.horizontalAdvance(label->text()), captionNeed(label)));
    m_captionLength = widest;
    return widest;
}

void GatherWidget::updateAllLayoutForLabel()
{
    // Once a positive width has been fixed it stays in charge. Until then the captions just get an
    // upper bound of the widest text, at least 20, so a widest text of 14 still allows 20.
    if (m_fixedCaptionWidth > 0) {
        fixCaptionWidths(m_fixedCaptionWidth);
        return;
    }
    const int length = qMax(getMaxLengthLabelText(), 20);
    for (QLabel *label : {m_xLabel, m_yLabel, m_wLabel, m_hLabel})
        label->setMaximumWidth(length);
}

bool GatherWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The style sheet's font reaches the captions when they are polished, after their widths were set.
    if (event->type() == QEvent::FontChange && m_xLabel
        && (watched == m_xLabel || watched == m_yLabel || watched == m_wLabel || watched == m_hLabel))
        updateAllLayoutForLabel();
    return QFrame::eventFilter(watched, event);
}

void GatherWidget::updateHeaderVisibility()
{
    // isHidden() tells what was asked of each child. isVisible() would be false for all three
    // inside a hidden header, which then could not come back.
    m_headerFrame->setVisible(!(m_caption->isHidden() && m_checkBox->isHidden() && m_resetButton->isHidden()));
}

void GatherWidget::setLabelVisible(bool visible) { m_caption->setVisible(visible); updateHeaderVisibility(); }
void GatherWidget::setCheckboxVisible(bool visible) { m_checkBox->setVisible(visible); updateHeaderVisibility(); }
void GatherWidget::setResetButtonVisible(bool visible) { m_resetButton->setVisible(visible); updateHeaderVisibility(); }
// Overrides the header directly, until the next call to one of the three setters above computes it
// again.
void GatherWidget::setResetFrameVisible(bool visible) { m_headerFrame->setVisible(visible); }
void GatherWidget::setXVisible(bool visible) { m_xLabel->setVisible(visible); m_xBox->setVisible(visible); }
void GatherWidget::setYVisible(bool visible) { m_yLabel->setVisible(visible); m_yBox->setVisible(visible); }

void GatherWidget::setWidthVisible(bool visible)
{
    m_wLabel->setVisible(visible);
    m_wBox->setVisible(visible);
    // The lock makes no sense with one size field. Showing the field again does not bring the
    // button back; that takes setCombineButtonVisible().
    if (!visible)
        m_combineButton->hide();
}

void GatherWidget::setHeightVisible(bool visible)
{
    m_hLabel->setVisible(visible);
    m_hBox->setVisible(visible);
    if (!visible)
        m_combineButton->hide();
}

// True shows the size fields and the lock button, false hides them.
void GatherWidget::setHideWandH(bool visible)
{
    for (QWidget *w : {static_cast<QWidget *>(m_wLabel), static_cast<QWidget *>(m_wBox),
                       static_cast<QWidget *>(m_hLabel), static_cast<QWidget *>(m_hBox),
                       static_cast<QWidget *>(m_combineButton)})
        w->setVisible(visible);
}

void GatherWidget::setCombineButtonVisible(bool visible) { m_combineButton->setVisible(visible); }
void GatherWidget::setXEnable(bool enabled) { m_xLabel->setEnabled(enabled); m_xBox->setEnabled(enabled); }
void GatherWidget::setYEnable(bool enabled) { m_yLabel->setEnabled(enabled); m_yBox->setEnabled(enabled); }
void GatherWidget::setWidthEnable(bool enabled) { m_wLabel->setEnabled(enabled); m_wBox->setEnabled(enabled); }
void GatherWidget::setHeightEnable(bool enabled) { m_hLabel->setEnabled(enabled); m_hBox->setEnabled(enabled); }
void GatherWidget::setBtnResetStyleSheet(QString &sheet) { m_resetButton->setStyleSheet(sheet); }

void GatherWidget::reTranslateUI()
{
    // A language change can arrive before initControls() has made the button.
    if (m_combineButton)
        m_combineButton->setToolTip(m_locked ? tr("Cancel Combine") : tr("Combine"));
}

void GatherWidget::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        reTranslateUI();
}
