/*
 * Edits a rectangle in four rows, each a slider joined to a spin box, and makes position and size
 * limit each other when m_whLimitXY is set. A changed row runs its handler, which adjusts limits
 * and emits signals unless m_quiet is set. m_locked decides which pair of handlers listens to the
 * width and height rows; the locked pair computes the other side from m_ratio and the m_lock
 * bounds. initControls() has to run before the value, range and text methods, because they use the
 * rows it creates. Some setters store limits alone, and the rows follow at the next derivation.
 */
#include "interceptwidget.h"

#include <QVariant>

#include "checkboxex.h"
#include "internal/widgetsupport.h"
#include "sliderex.h"
#include "sliderwithspinwidget.h"
#include "spinboxex.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QToolButton>
#include <QVBoxLayout>

// Sets m_quiet for the length of a block and then puts back the value found on entry, so scopes
// can nest. Quiet stops the signals to the outside; the handlers still run and still adjust the
// limits of the other rows.
class InterceptWidget::QuietScope
{
public:
    QuietScope(InterceptWidget *w, bool quiet)
        : m_w(w)
        , m_old(w->m_quiet)
    {
        // Passing false leaves the flag alone instead of clearing it, so a non-quiet setter called
        // inside a quiet block stays quiet.
        if (quiet)
            m_w->m_quiet = true;
    }
    ~QuietScope() { m_w->m_quiet = m_old; }

private:
    InterceptWidget *m_w;
    bool m_old;
};

namespace {

// Builds one row with slider and spin box both at 0 to 100. The two ranges are separate settings
// and have to be changed together, or the slider could offer values the box refuses.
SliderWithSpinWidget *makeRow(const QString &caption, QWidget *parent)
{
    auto *row = new SliderWithSpinWidget(parent);
    row->setLabelName(caption);
    row->setProperty("isLumeo", true);
    row->setProperty("isMainBackground", true);
    row->setFrameShape(QFrame::StyledPanel);
    row->setFrameShadow(QFrame::Raised);
    row->setLabelWidth(70);
    row->setSliderRange(0, 100);
    row->setSpinBoxRange(0, 100);
    return row;
}

// Returns one style shared by all editors. QWidget::setStyle() does not take ownership, so the
// style is parented to the application, which deletes it at exit. Where the platform has no
// "macintosh" style the factory returns null; that result is kept, and each call falls back to the
// application's style at that moment.
QStyle *lockStyle()
{
    static QStyle *style = [] {
        QStyle *created = QStyleFactory::create(QStringLiteral("macintosh"));
        if (created && QCoreApplication::instance())
            created->setParent(QCoreApplication::instance());
        return created;
    }();
    return style ? style : QApplication::style();
}

} // namespace

// Sets up the frame alone. The rows and buttons do not exist until initControls() is called.
InterceptWidget::InterceptWidget(QWidget *parent, int spacing)
    : QFrame(parent)
    , m_spacing(spacing)
{
    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);
}

// Gives a ratio that can be divided by. A size of 0 by 50 at lock time stores the ratio 0, and
// this turns it into 1; negative values and NaN fail the comparison and become 1 too.
float InterceptWidget::safeRatio() const
{
    return m_ratio > 0.0f ? m_ratio : 1.0f;
}

QList<SliderWithSpinWidget *> InterceptWidget::rows() const
{
    return {m_xRow, m_yRow, m_wRow, m_hRow};
}

// Creates the child widgets, lays them out and connects them. Mode 1 puts width and height above X
// and Y, and every other value puts X and Y first. The mode also picks the row that can drive the
// others: width in mode 1, X in mode 0, none otherwise.
void InterceptWidget::initControls(int mode)
{
    m_mode = mode;

    m_headerFrame = new QFrame(this);
    m_headerFrame->setProperty("isLumeo", true);
    m_headerFrame->setProperty("isNoneBorder", true);
    auto *header = new QHBoxLayout(m_headerFrame);
    header->setSpacing(m_spacing);
    header->setContentsMargins(8, 0, 15, 0);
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
    m_resetButton->setFixedSize(90, 28);
    header->addWidget(m_caption);
    header->addWidget(m_checkBox);
    header->addStretch();
    header->addWidget(m_resetButton);

    m_combineButton = new QToolButton(this);
    m_combineButton->setFixedHeight(30);
    m_combineButton->setIconSize(QSize(20, 30));
    m_combineButton->setToolTip(tr("combine"));
    m_combineButton->setProperty("isLumeo", true);
    m_combineButton->setProperty("isNoCombine", true);

    m_wRow = makeRow(tr("Width"), this);
    m_hRow = makeRow(tr("Height"), this);
    m_xRow = makeRow(QStringLiteral("X"), this);
    m_yRow = makeRow(QStringLiteral("Y"), this);
    m_spacer = new QFrame(this);
    m_spacer->setFixedWidth(23);
    // Reads the height fixed on the button above, so the button has to be sized first. The spacer
    // takes the button's place beside the X and Y rows.
    m_spacer->setFixedHeight(m_combineButton->height());

    // Stacks two rows in a column and puts a fixed widget to their right: the lock button beside
    // the size rows, the spacer beside the position rows.
    const auto line = [this](SliderWithSpinWidget *top, SliderWithSpinWidget *bottom, QWidget *fixed) {
        auto *column = new QVBoxLayout;
        column->setSpacing(m_spacing);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(top);
        column->addWidget(bottom);
        auto *row = new QHBoxLayout;
        row->setSpacing(0);
        row->setContentsMargins(0, 0, 0, 0);
        row->addLayout(column);
        row->addWidget(fixed);
        return row;
    };
    m_downLayout = new QVBoxLayout;
    m_downLayout->setSpacing(m_spacing);
    m_downLayout->setContentsMargins(8, 0, 0, 0);
    if (mode == 1) {
        m_downLayout->addLayout(line(m_wRow, m_hRow, m_combineButton));
        m_downLayout->addLayout(line(m_xRow, m_yRow, m_spacer));
    } else {
        m_downLayout->addLayout(line(m_xRow, m_yRow, m_spacer));
        m_downLayout->addLayout(line(m_wRow, m_hRow, m_combineButton));
    }

    auto *main = new QVBoxLayout(this);
    main->setSpacing(m_spacing);
    main->setContentsMargins(8, 0, 8, 0);
    main->addWidget(m_headerFrame);
    main->addLayout(m_downLayout);

    connect(m_xRow, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &InterceptWidget::slot_OnxValueChanged);
    connect(m_yRow, &SliderWithSpinWidget::signal_spinboxValueChanged, this, &InterceptWidget::slot_OnyValueChanged);
    // Connected through a helper, unlike X and Y, because the width and height handlers are
    // exchanged whenever the lock changes.
    connectSizeRows();
    connect(m_combineButton, &QToolButton::clicked, this, &InterceptWidget::slot_OnCombineButtonClicked);
    connect(m_resetButton, &QPushButton::clicked, this, &InterceptWidget::slot_OnResetButtonClicked);
    // Uses clicked, which setChecked() does not emit, so setCheckboxValue() changes the box
    // without sending this signal.
    connect(m_checkBox, &QCheckBox::clicked, this, &InterceptWidget::signal_OnCheckboxValueChanged);
    // Measures the captions, so it has to come after the four rows have been created.
    updateAllLayoutForLabel();
}

// Gives the width and height rows the handlers that match m_locked, so set m_locked before calling
// it. Dropping the old connections first keeps one handler per row; otherwise a locked and a plain
// handler would both answer the same edit. On the first call the handles are empty and
// disconnecting does nothing.
void InterceptWidget::connectSizeRows()
{
    disconnect(m_wConnection);
    disconnect(m_hConnection);
    if (m_locked) {
        m_wConnection = connect(m_wRow, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                                &InterceptWidget::slot_OnCombineWidthChanged);
        m_hConnection = connect(m_hRow, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                                &InterceptWidget::slot_OnCombineHeightChanged);
    } else {
        m_wConnection = connect(m_wRow, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                                &InterceptWidget::slot_OnwidthValueChanged);
        m_hConnection = connect(m_hRow, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                                &InterceptWidget::slot_OnheightValueChanged);
    }
}

// A row set by a handler of this editor must not drive another handler.
void InterceptWidget::setRowSilently(SliderWithSpinWidget *row, int v)
{
    // Blocks the row's own signals instead of using QuietScope, since a quiet handler would still
    // run and change other rows.
    const QSignalBlocker blocker(row);
    row->setSpinBoxValue(v);
}

// Keeps slider and spin box at the same upper limit. Signals are not blocked here, unlike in
// setRowSilently().
void InterceptWidget::setRowMaximum(SliderWithSpinWidget *row, int v)
{
    row->setSliderMaxValue(float(v));
    row->setSpinBoxMaxValue(float(v));
}

void InterceptWidget::setRowMinimum(SliderWithSpinWidget *row, int v)
{
    row->setSliderMinValue(float(v));
    row->setSpinBoxMinValue(float(v));
}

// The four setters go through the row's signal, so the handler for that row runs even when quiet
// is true; quiet holds back the outgoing signals and not the limit updates.
void InterceptWidget::setXValue(int v, bool quiet) { QuietScope s(this, quiet); m_xRow->setSpinBoxValue(v); }
void InterceptWidget::setYValue(int v, bool quiet) { QuietScope s(this, quiet); m_yRow->setSpinBoxValue(v); }
void InterceptWidget::setWidthValue(int v, bool quiet) { QuietScope s(this, quiet); m_wRow->setSpinBoxValue(v); }
void InterceptWidget::setHeightValue(int v, bool quiet) { QuietScope s(this, quiet); m_hRow->setSpinBoxValue(v); }
int InterceptWidget::getXValue() const { return m_xRow->getSpinBoxValue(); }
int InterceptWidget::getYValue() const { return m_yRow->getSpinBoxValue(); }
int InterceptWidget::getWidthValue() const { return m_wRow->getSpinBoxValue(); }
int InterceptWidget::getHeightValue() const { return m_hRow->getSpinBoxValue(); }

QRect InterceptWidget::getCurRect() const
{
    return QRect(getXValue(), getYValue(), getWidthValue(), getHeightValue());
}

// Carries maxima, not an area: X and Y come from the rows' present limits, width and height from
// the configured fields. With m_maxW 1920, m_minX 0, X at 300 and position limiting on, the width
// row's own maximum is 1620 while this still reports 1920.
QRect InterceptWidget::getMaxRect() const { return QRect(getXMaxValue(), getYMaxValue(), m_maxW, m_maxH); }
QRect InterceptWidget::getMinRect() const { return QRect(getXMinValue(), getYMinValue(), m_minW, m_minH); }
int InterceptWidget::getXMaxValue() const { return m_xRow->getSpinBoxMaxValue(); }
int InterceptWidget::getXMinValue() const { return m_xRow->getSpinBoxMinValue(); }
int InterceptWidget::getYMaxValue() const { return m_yRow->getSpinBoxMaxValue(); }
int InterceptWidget::getYMinValue() const { return m_yRow->getSpinBoxMinValue(); }
int InterceptWidget::getWidthMaxValue() const { return m_wRow->getSpinBoxMaxValue(); }
int InterceptWidget::getWidthMinValue() const { return m_wRow->getSpinBoxMinValue(); }
int InterceptWidget::getHeightMaxValue() const { return m_hRow->getSpinBoxMaxValue(); }
int InterceptWidget::getHeightMinValue() const { return m_hRow->getSpinBoxMinValue(); }

// Recomputes the limits of the width and height rows from the stored fields, with or without
// taking the position into account.
void InterceptWidget::runDerivation()
{
    if (m_whLimitXY)
        updateCombineWidthHeightRange();
    else
        updateCombineWidthHeightRangeNoLimitXY();
}

void InterceptWidget::setXValueRange(int min, int max)
{
    m_xRow->setSliderRange(min, max);
    m_xRow->setSpinBoxRange(min, max);
    // X matters to the width limit only while position limits size, so without that option there
    // is nothing to recompute.
    if (m_whLimitXY)
        updateCombineWidthHeightRange();
}

void InterceptWidget::setYValueRange(int min, int max)
{
    m_yRow->setSliderRange(min, max);
    m_yRow->setSpinBoxRange(min, max);
    if (m_whLimitXY)
        updateCombineWidthHeightRange();
}

void InterceptWidget::setWidthValueRange(int min, int max)
{
    m_wRow->setSliderRange(min, max);
    m_wRow->setSpinBoxRange(min, max);
    // Stored before the derivation below, which overwrites the row's limits from these two fields.
    m_minW = min;
    m_maxW = max;
    if (m_whLimitXY)
        updateCombineWidthHeightRange();
}

void InterceptWidget::setHeightValueRange(int min, int max)
{
    m_hRow->setSliderRange(min, max);
    m_hRow->setSpinBoxRange(min, max);
    m_minH = min;
    m_maxH = max;
    if (m_whLimitXY)
        updateCombineWidthHeightRange();
}

void InterceptWidget::setXMinValue(float v, bool quiet)
{
    QuietScope s(this, quiet);
    setRowMinimum(m_xRow, int(v));
    // The origin from which room is measured: the width available is m_maxW + m_minX - x. With
    // m_minX 100 and m_maxW 800, X at 100 leaves 800 and X at 300 leaves 600.
    m_minX = int(v);
    if (m_whLimitXY)
        updateCombineWidthHeightRange();
}

void InterceptWidget::setYMinValue(float v, bool quiet)
{
    QuietScope s(this, quiet);
    setRowMinimum(m_yRow, int(v));
    m_minY = int(v);
    if (m_whLimitXY)
        updateCombineWidthHeightRange();
}

void InterceptWidget::setXMaxValue(float v, bool quiet)
{
    QuietScope s(this, quiet);
    setRowMaximum(m_xRow, int(v));
    if (m_whLimitXY)
        updateCombineWidthHeightRange();
}

void InterceptWidget::setYMaxValue(float v, bool quiet)
{
    QuietScope s(this, quiet);
    setRowMaximum(m_yRow, int(v));
    if (m_whLimitXY)
        updateCombineWidthHeightRange();
}

void InterceptWidget::setWidthMinValue(float v, bool quiet)
{
    QuietScope s(this, quiet);
    setRowMinimum(m_wRow, int(v));
    // The cast cuts the fraction, so 99.9 becomes 99. The field has to be updated before
    // runDerivation(), which sets the row again from it; with the lock on, the locked bounds then
    // replace the plain limit just set.
    m_minW = int(v);
    runDerivation();
}

void InterceptWidget::setWidthMaxValue(float v, bool quiet)
{
    QuietScope s(this, quiet);
    setRowMaximum(m_wRow, int(v));
    m_maxW = int(v);
    runDerivation();
}

void InterceptWidget::setHeightMinValue(float v, bool quiet)
{
    QuietScope s(this, quiet);
    setRowMinimum(m_hRow, int(v));
    m_minH = int(v);
    runDerivation();
}

void InterceptWidget::setHeightMaxValue(float v, bool quiet)
{
    QuietScope s(this, quiet);
    setRowMaximum(m_hRow, int(v));
    m_maxH = int(v);
    runDerivation();
}

// Takes the size and ignores the position of the rectangle. The rows keep their present limits
// until the next derivation.
void InterceptWidget::setMaxWindowRect(QRect r)
{
    m_maxW = r.width();
    m_maxH = r.height();
}

// Stores all four minima without changing a row. The X and Y rows keep their own minimum; m_minX
// and m_minY serve as the origin in the room calculation.
void InterceptWidget::setMinWindowRect(QRect r)
{
    m_minX = r.x();
    m_minY = r.y();
    m_minW = r.width();
    m_minH = r.height();
}

void InterceptWidget::setDefaultRect(QRect r, bool quiet)
{
    // As in GatherWidget: the rows are set with their handlers quiet and the result is
    // reported once.
    const QRect before = getCurRect();
    {
        // The block ends before the report below, so the m_quiet tested there is the caller's
        // state and not the one set here.
        QuietScope s(this, true);
        if (getXValue() != r.x())
            m_xRow->setSpinBoxValue(r.x());
        if (getYValue() != r.y())
            m_yRow->setSpinBoxValue(r.y());
        if (getWidthValue() != r.width())
            m_wRow->setSpinBoxValue(r.width());
        // With the lock on, height is set last and its handler fits the width to it. At ratio 2 a
        // request for 400 by 300 first gives 400 by 200, then 600 by 300, if the bounds allow it.
        if (getHeightValue() != r.height())
            m_hRow->setSpinBoxValue(r.height());
    }
    const QRect after = getCurRect();
    // Compares what the rows now hold with what they held before, not with r, because limits and
    // the lock can change a requested value. Only changed fields are reported, followed by one
    // rectangle; an unchanged result sends nothing.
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
    // Remembers the requested rectangle for Reset the first time it differs from the stored
    // default. Later calls move the rows but leave the default alone, so Reset keeps returning to
    // the first one.
    if (r != m_defaultRect && m_firstSet) {
        m_defaultRect = r;
        m_firstSet = false;
    }
}

// Quiet, so a rectangle coming from outside is not sent back to its sender. It can still become
// the default, as in setDefaultRect().
void InterceptWidget::slot_OnRectValueChanged(QRect rt) { setDefaultRect(rt, true); }
// Replaces the Reset target without moving the rows. m_firstSet stays as it is, so while it is
// still true a following setDefaultRect() can replace this value.
void InterceptWidget::setDefaultSize(QRect r) { m_defaultRect = r; }

// Uses the rectangle as four numbers: x and y are the steps for position, width and height those
// for size.
void InterceptWidget::setStep(QRect s)
{
    m_xRow->setStepValue(s.x());
    m_yRow->setStepValue(s.y());
    m_wRow->setStepValue(s.width());
    m_hRow->setStepValue(s.height());
}

// Limits the size to the room beyond the present position. With m_maxW 1920, m_minX 0 and X at
// 300, the width may reach 1620. With the lock on, the same room is handed to setLockedRange(),
// which also has to respect the ratio.
void InterceptWidget::updateCombineWidthHeightRange()
{
    const int x = getXValue();
    const int y = getYValue();
    if (!m_locked) {
        setRowMaximum(m_hRow, m_maxH + m_minY - y);
        setRowMinimum(m_hRow, m_minH);
        setRowMaximum(m_wRow, m_maxW + m_minX - x);
        setRowMinimum(m_wRow, m_minW);
        return;
    }
    setLockedRange(m_maxW + m_minX - x, m_maxH + m_minY - y);
}

// The same derivation with the position left out, so the full m_maxW and m_maxH are available
// wherever the rectangle starts.
void InterceptWidget::updateCombineWidthHeightRangeNoLimitXY()
{
    if (!m_locked) {
        setRowMaximum(m_hRow, m_maxH);
        setRowMinimum(m_hRow, m_minH);
        setRowMaximum(m_wRow, m_maxW);
        setRowMinimum(m_wRow, m_minW);
        return;
    }
    setLockedRange(m_maxW, m_maxH);
}

void InterceptWidget::setLockedRange(int availW, int availH)
{
    // Both sides are worked out together from the room, the minima and the ratio, and kept in the
    // m_lock fields because the locked handlers clamp against them later. The rows get the same
    // four numbers.
    const LumeoWidgetsInternal::LockedSizeRange r =
        LumeoWidgetsInternal::lockedSizeRange(availW, availH, m_minW, m_minH, safeRatio(), kLockMinimum);
    m_lockMaxW = r.maxW;
    m_lockMaxH = r.maxH;
    m_lockMinW = r.minW;
    m_lockMinH = r.minH;
    setRowMaximum(m_hRow, m_lockMaxH);
    setRowMinimum(m_hRow, m_lockMinH);
    setRowMaximum(m_wRow, m_lockMaxW);
    setRowMinimum(m_wRow, m_lockMinW);
}

// Switches the lock and everything that depends on it except the row limits; callers that need
// those follow with runDerivation().
void InterceptWidget::applyLock(bool on, bool withToolTip)
{
    m_locked = on;
    if (on) {
        const int h = getHeightValue();
        // Takes the ratio from the size shown at this moment: 300 by 200 gives 1.5, and a height
        // of 0 gives 1. Unlocking leaves the last ratio in place.
        m_ratio = h == 0 ? 1.0f : float(getWidthValue()) / float(h);
    }
    m_combineButton->setProperty("isLumeo", true);
    m_combineButton->setProperty("isCombine", on);
    // A changed property does not restyle a widget by itself, so the button has to be polished
    // again for style sheet rules on isCombine to apply.
    LumeoWidgetsInternal::repolish(m_combineButton);
    setStyle(lockStyle());
    if (withToolTip)
        m_combineButton->setToolTip(on ? tr("Cancel Combine") : tr("Combine"));
    connectSizeRows();
}

void InterceptWidget::slot_OnCombineButtonClicked()
{
    applyLock(!m_locked, true);
    // Sent before the derivation, so a directly connected listener that calls
    // setWidthHeightScale() still influences the limits computed next.
    emit signal_OnbtnCombine(m_locked);
    runDerivation();
}

// Sets the lock from code: unlike a click it sends no signal and keeps the tool tip, but it does
// derive the limits.
void InterceptWidget::setCombineButtonStatus(bool on)
{
    applyLock(on, false);
    runDerivation();
}

// Changes the lock without deriving limits, so the rows and m_lock bounds stay as they were until
// the next derivation.
void InterceptWidget::setIsCombineScale(bool on) { applyLock(on, false); }
// Call this after locking, because applyLock() overwrites the ratio with that of the current size.
// The rows do not move until the next edit or derivation.
void InterceptWidget::setWidthHeightScale(double ratio) { m_ratio = float(ratio); }
void InterceptWidget::setCheckboxValue(bool checked) { m_checkBox->setChecked(checked); }
bool InterceptWidget::getCheckboxValue() const { return m_checkBox->checkState() != Qt::Unchecked; }

// Puts X and Y at 0 without signals and returns the stored limits to 64 up to 1920 by 1080. Width,
// height, the lock and the default rectangle keep their values, and the rows keep their limits
// until the next derivation.
void InterceptWidget::clearData()
{
    setRowSilently(m_xRow, 0);
    setRowSilently(m_yRow, 0);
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

// Handles a width edit while the lock is off. Limits are adjusted first, even when quiet, and the
// signals follow.
void InterceptWidget::slot_OnwidthValueChanged(int v)
{
    const int x = getXValue();
    const int y = getYValue();
    const int h = getHeightValue();
    if (m_whLimitXY) {
        if (x + v > m_maxW) {
            // With m_maxW 1920, X at 300 and a width of 1700, the sum 2000 is too large and the
            // width becomes 1620. The X row's maximum then becomes 300 for m_minX 0, so neither
            // field can be pushed past the edge by the other.
            v = m_maxW - x;
            if (v != getWidthValue())
                setRowSilently(m_wRow, v);
        }
        setRowMaximum(m_xRow, m_maxW + m_minX - v);
    }
    if (m_quiet)
        return;
    emit signal_OnWidthValueChanged(v);
    if (m_mode == 1 && m_firstDrivesAll) {
        // Each row set here runs its handler and reports its own field; m_fanOut keeps the plain
        // handlers from also sending a half-updated rectangle. One rectangle with all four values
        // follows, whatever m_sendRect holds.
        m_fanOut = true;
        m_xRow->setSpinBoxValue(v);
        m_yRow->setSpinBoxValue(v);
        m_hRow->setSpinBoxValue(v);
        emit signal_OnRectValueChanged(QRect(v, v, v, v));
        m_fanOut = false;
    } else if (m_sendRect && !m_fanOut) {
        emit signal_OnRectValueChanged(QRect(x, y, v, h));
    }
}

// Mirrors the width handler on the vertical axis, without the branch that drives the other rows.
void InterceptWidget::slot_OnheightValueChanged(int v)
{
    const int x = getXValue();
    const int y = getYValue();
    const int w = getWidthValue();
    if (m_whLimitXY) {
        if (y + v > m_maxH) {
            v = m_maxH - y;
            if (v != getHeightValue())
                setRowSilently(m_hRow, v);
        }
        setRowMaximum(m_yRow, m_maxH + m_minY - v);
    }
    if (m_quiet)
        return;
    emit signal_OnHeightValueChanged(v);
    if (m_sendRect && !m_fanOut)
        emit signal_OnRectValueChanged(QRect(x, y, w, v));
}

void InterceptWidget::slot_OnxValueChanged(int v)
{
    if (!m_quiet) {
        if (m_mode == 0 && m_firstDrivesAll) {
            // The other rows stay connected: their handlers report each field.
            m_fanOut = true;
            m_yRow->setSpinBoxValue(v);
            m_wRow->setSpinBoxValue(v);
            m_hRow->setSpinBoxValue(v);
            emit signal_OnRectValueChanged(QRect(v, v, v, v));
            m_fanOut = false;
        } else if (m_sendRect && !m_fanOut) {
            emit signal_OnRectValueChanged(QRect(v, getYValue(), getWidthValue(), getHeightValue()));
        }
        // Here the rectangle goes out before the field signal; the plain handlers for Y, width and
        // height send the field first.
        emit signal_OnXValueChanged(v);
    }
    // Runs even when quiet, because a new X changes the room for the width whether or not the move
    // is reported.
    if (m_whLimitXY)
        updateCombineWidthHeightRange();
}

void InterceptWidget::slot_OnyValueChanged(int v)
{
    if (!m_quiet) {
        emit signal_OnYValueChanged(v);
        if (m_sendRect && !m_fanOut)
            emit signal_OnRectValueChanged(QRect(getXValue(), v, getWidthValue(), getHeightValue()));
    }
    if (m_whLimitXY)
        updateCombineWidthHeightRange();
}

// Handles a width edit while the lock is on: the width is clamped, the height follows from the
// ratio, and one rectangle is reported without separate field signals and without consulting
// m_sendRect.
void InterceptWidget::slot_OnCombineWidthChanged(int v)
{
    const int x = getXValue();
    const int y = getYValue();
    if (m_whLimitXY) {
        if (m_maxW < v + x || v > m_lockMaxW) {
            v = m_lockMaxW;
            setRowSilently(m_wRow, v);
        }
        setRowMaximum(m_xRow, m_maxW + m_minX - getWidthValue());
        if (v < m_lockMinW) {
            v = m_lockMinW;
            setRowSilently(m_wRow, v);
        }
    } else {
        qCDebug(lcLumeoWidgets) << "InterceptWidget::slot_OnCombineWidthChanged no come in";
    }
    // Division cuts the fraction: at ratio 1.5 a width of 500 gives 333. The height is set
    // silently because its handler would compute 333 * 1.5 and pull the width back to 499.
    const int hNew = qMin(m_lockMaxH, int(float(v) / safeRatio()));
    setRowSilently(m_hRow, hNew);
    // Read back after the height has been set, so the Y row's maximum matches the height now
    // shown.
    if (m_whLimitXY)
        setRowMaximum(m_yRow, m_maxH + m_minY - getHeightValue());
    if (!m_quiet)
        emit signal_OnRectValueChanged(QRect(x, y, v, hNew));
}

void InterceptWidget::slot_OnCombineHeightChanged(int v)
{
    const int x = getXValue();
    const int y = getYValue();
    if (m_whLimitXY) {
        if (m_maxH < v + y || v > m_lockMaxH) {
            v = m_lockMaxH;
            setRowSilently(m_hRow, v);
        }
        setRowMaximum(m_yRow, m_maxH + m_minY - getHeightValue());
        if (v < m_lockMinH) {
            v = m_lockMinH;
            setRowSilently(m_hRow, v);
        }
    }
    // The counterpart of the width case, multiplying instead of dividing: at ratio 1.5 a height of
    // 200 gives a width of 300, capped at m_lockMaxW.
    const int wNew = qMin(m_lockMaxW, int(float(v) * safeRatio()));
    setRowSilently(m_wRow, wNew);
    if (m_whLimitXY)
        setRowMaximum(m_xRow, m_maxW + m_minX - getWidthValue());
    if (!m_quiet)
        emit signal_OnRectValueChanged(QRect(x, y, wNew, v));
}

// Restores the default first, so listeners to the reset signal already find the new values in the
// rows. If the rows already show the default, the reset signal is the only one sent.
void InterceptWidget::slot_OnResetButtonClicked(bool)
{
    setDefaultRect(m_defaultRect, false);
    emit signal_OnResetButtonClicked();
}

void InterceptWidget::setLabelText(const QString &text) { m_caption->setText(text); }
void InterceptWidget::setCheckboxText(const QString &text) { m_checkBox->setText(text); }
void InterceptWidget::setResetButtonText(const QString &text) { m_resetButton->setText(text); }
void InterceptWidget::setCombineButtonText(const QString &text) { m_combineButton->setToolTip(text); }
// The four caption setters measure again, since a longer or shorter text can change the width
// shared by all rows.
void InterceptWidget::setXText(const QString &text) { m_xRow->setLabelName(text); updateAllLayoutForLabel(); }
void InterceptWidget::setYText(const QString &text) { m_yRow->setLabelName(text); updateAllLayoutForLabel(); }
void InterceptWidget::setWidthText(const QString &text) { m_wRow->setLabelName(text); updateAllLayoutForLabel(); }
void InterceptWidget::setHeightText(const QString &text) { m_hRow->setLabelName(text); updateAllLayoutForLabel(); }
QString InterceptWidget::getXText() const { return m_xRow->getLabelName(); }
QString InterceptWidget::getYText() const { return m_yRow->getLabelName(); }

// The stored length lasts until the captions are next measured, for example by setXText().
void InterceptWidget::setLabelLength(int n)
{
    m_captionLength = n;
    for (SliderWithSpinWidget *row : rows())
        row->setLabelCurentLength(n);
}

// Measures first, because the length applied to the rows is the one updateAllLayoutForLabel() has
// just stored.
void InterceptWidget::setMaxLenth()
{
    updateAllLayoutForLabel();
    for (SliderWithSpinWidget *row : rows())
        row->setLabelCurentLength(m_captionLength);
}

// Applies a length without storing it, so m_captionLength and a later setMaxLenth() are
// unaffected.
void InterceptWidget::setLabelMaxLength(int n)
{
    for (SliderWithSpinWidget *row : rows())
        row->setLabelCurentLength(n);
}

// Finds the widest caption in the editor's own font and gives that width to all four rows, so
// their sliders can line up. If all captions are empty the width is 0.
void InterceptWidget::updateAllLayoutForLabel()
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (SliderWithSpinWidget *row : rows())
        widest = qMax(widest, metrics.horizontalAdvance(row->getLabelName()));
    m_captionLength = widest;
    for (SliderWithSpinWidget *row : rows())
        row->setLabelWidgetMaxLength(widest);
}

void InterceptWidget::setSliderExLength(int width)
{
    for (SliderWithSpinWidget *row : rows())
        row->setSliderExLength(width);
}

void InterceptWidget::setSliderWithSpinWidgetSheet(QString &sheet)
{
    for (SliderWithSpinWidget *row : rows())
        row->setStyleSheet(sheet);
}

void InterceptWidget::setIsSliderRealTimeEffect(bool realTime)
{
    for (SliderWithSpinWidget *row : rows())
        row->setIsSliderRealTimeEffect(realTime);
}

void InterceptWidget::setXValueColor(const QColor &c) { m_xRow->setSliderLeftColor(c); }
void InterceptWidget::setYValueColor(const QColor &c) { m_yRow->setSliderLeftColor(c); }
void InterceptWidget::setWidthValueColor(const QColor &c) { m_wRow->setSliderLeftColor(c); }
void InterceptWidget::setHeightValueColor(const QColor &c) { m_hRow->setSliderLeftColor(c); }
void InterceptWidget::setXProperty(const char *name) { m_xRow->setSliderProperty(name); }
void InterceptWidget::setYProperty(const char *name) { m_yRow->setSliderProperty(name); }
void InterceptWidget::setWidthProperty(const char *name) { m_wRow->setSliderProperty(name); }
void InterceptWidget::setHeightProperty(const char *name) { m_hRow->setSliderProperty(name); }

void InterceptWidget::setAddProperty(const char *name)
{
    setProperty(name, true);
    for (SliderWithSpinWidget *row : rows())
        row->setProperty(name, true);
}

void InterceptWidget::updateHeaderVisibility()
{
    // Hides the header once all three of its parts are hidden. isHidden() looks at each part's own
    // setting; isVisible() would be false for all of them while the window is not yet shown or the
    // header itself is hidden, and the header could not come back.
    m_headerFrame->setVisible(!(m_caption->isHidden() && m_checkBox->isHidden() && m_resetButton->isHidden()));
}

void InterceptWidget::setLabelVisible(bool visible) { m_caption->setVisible(visible); updateHeaderVisibility(); }
void InterceptWidget::setCheckboxVisible(bool visible) { m_checkBox->setVisible(visible); updateHeaderVisibility(); }
void InterceptWidget::setResetButtonVisible(bool visible) { m_resetButton->setVisible(visible); updateHeaderVisibility(); }
// Sets the header directly. The next call that shows or hides one of its parts recomputes this
// from the three parts.
void InterceptWidget::setResetFrameVisible(bool visible) { m_headerFrame->setVisible(visible); }
// X and Y share one spacer, so it follows whichever of the two setters was called last.
void InterceptWidget::setXVisible(bool visible) { m_xRow->setVisible(visible); m_spacer->setVisible(visible); }
void InterceptWidget::setYVisible(bool visible) { m_yRow->setVisible(visible); m_spacer->setVisible(visible); }

void InterceptWidget::setWidthVisible(bool visible)
{
    m_wRow->setVisible(visible);
    // The lock needs both sides, so hiding one takes the button away. Showing the row again does
    // not bring the button or spacer back; setCombineButtonVisible() does that.
    if (!visible) {
        m_combineButton->hide();
        m_spacer->hide();
    }
}

void InterceptWidget::setHeightVisible(bool visible)
{
    m_hRow->setVisible(visible);
    if (!visible) {
        m_combineButton->hide();
        m_spacer->hide();
    }
}

void InterceptWidget::setCombineButtonVisible(bool visible)
{
    m_combineButton->setVisible(visible);
    m_spacer->setVisible(visible);
}

// Despite the name, true shows the size rows, the spacer and the lock button, and false hides
// them.
void InterceptWidget::setHideWandH(bool visible)
{
    m_wRow->setVisible(visible);
    m_hRow->setVisible(visible);
    m_spacer->setVisible(visible);
    m_combineButton->setVisible(visible);
}

// Leaves X as the one visible row. In mode 0 with m_firstDrivesAll set, editing X still writes its
// value to the three hidden rows.
void InterceptWidget::setOtherThreeLabelHide()
{
    m_yRow->hide();
    m_wRow->hide();
    m_hRow->hide();
    m_combineButton->hide();
}

void InterceptWidget::setXEnable(bool enabled) { m_xRow->setIsEnable(enabled); }
void InterceptWidget::setYEnable(bool enabled) { m_yRow->setIsEnable(enabled); }
void InterceptWidget::setWidthEnable(bool enabled) { m_wRow->setIsEnable(enabled); }
void InterceptWidget::setHeightEnable(bool enabled) { m_hRow->setIsEnable(enabled); }
void InterceptWidget::setBtnResetStyleSheet(QString &sheet) { m_resetButton->setStyleSheet(sheet); }

void InterceptWidget::reTranslateUI()
{
    // A language change can arrive before initControls() has created the button. The tool tip is
    // chosen by the present lock state; the other texts are left as they are.
    if (m_combineButton)
        m_combineButton->setToolTip(m_locked ? tr("Cancel Combine") : tr("Combine"));
}

void InterceptWidget::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        reTranslateUI();
}
