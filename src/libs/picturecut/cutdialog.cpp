/*
 * Draws a frame with a grid of thirds and lets the mouse move or resize it inside its parent.
 * While no button is held, hover() records which edges the pointer is near; a left press freezes
 * that choice, and later moves act on it until the release. Resizing goes through getResizeGem(),
 * which hands over to resizeGem() when limits are set, while a drag with no edge chosen moves the
 * frame. Both ways report the new geometry through windowsRemoveAndChangeSize.
 */
#include "cutdialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {
const char kInteriorCursor[] = ":/window/res/osdimage/sizeallcursor2x.png";
constexpr int kInteriorCursorSide = 25;

int sign(int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
} // namespace

CutDialog::CutDialog(QWidget *parent)
    : QFrame(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setMouseTracking(true);
    setGeometry(0, 0, 100, 100);
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(this);
    // The label fills the frame, and moves without a pressed button reach only widgets that track
    // the mouse, so hover() needs tracking on both.
    m_label->setMouseTracking(true);
    m_layout->addWidget(m_label);
}

CutDialog::~CutDialog() = default;

QRect CutDialog::parentArea() const
{
    // Starts at 0,0 because a child's geometry is relative to its parent. Without a parent the
    // null rectangle contains nothing, so no resize is applied.
    const QWidget *parent = parentWidget();
    return parent ? QRect(0, 0, parent->width(), parent->height()) : QRect();
}

void CutDialog::mousePressEvent(QMouseEvent *event)
{
    // The reference point for the drag, in the frame's own coordinates. It is stored for any
    // button, but only the left one starts a drag.
    m_lastPosition = event->localPos().toPoint();
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void CutDialog::mouseReleaseEvent(QMouseEvent *) { m_pressed = false; }

void CutDialog::hover(QPoint p)
{
    const int w = width();
    const int h = height();
    // With a reach of 5 and a width of 100, x from 0 to 4 counts as the left edge and x from 95 to
    // 99 as the right one.
    m_left = qAbs(p.x()) < kEdgeReach;
    m_right = qAbs(p.x() - (w - 1)) < kEdgeReach;
    m_bottom = qAbs(p.y() - (h - 1)) < kEdgeReach;
    m_top = qAbs(p.y()) < kEdgeReach;
    const bool vertical = m_left || m_right;
    const bool horizontal = m_top || m_bottom;
    if (vertical && horizontal) {
        setCursor(((m_left && m_top) || (m_right && m_bottom)) ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    } else if (vertical) {
        setCursor(Qt::SizeHorCursor);
    } else if (horizontal) {
        setCursor(Qt::SizeVerCursor);
    } else {
        // The picture belongs to the OSD picture tool's resources; without it the
        // four-way arrow stands in.
        const QPixmap picture(QString::fromLatin1(kInteriorCursor));
        if (picture.isNull()) {
            setCursor(Qt::SizeAllCursor);
        } else {
            // Keeping the aspect ratio can leave one side shorter than 25, so the hot spot is
            // taken from the scaled size: a 50x40 picture becomes 25x20 with its hot spot at
            // 12,10.
            const QPixmap scaled = picture.scaled(kInteriorCursorSide, kInteriorCursorSide, Qt::KeepAspectRatio);
            setCursor(QCursor(scaled, scaled.width() / 2, scaled.height() / 2));
        }
        m_left = m_right = m_top = m_bottom = false;
    }
}

void CutDialog::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pointer = event->localPos().toPoint();
    if (!m_pressed) {
        hover(pointer);
        return;
    }
    // With no edge chosen this returns the geometry unchanged. A result reaching outside the
    // parent is dropped whole, not trimmed.
    const QRect changed = getResizeGem(geometry(), pointer);
    if (parentArea().contains(changed))
        setGeometry(changed);
    // Dragging the right or bottom edge leaves the frame's origin in place, so the reference must
    // follow the pointer or the same distance would be added again on the next move. At the left
    // or top edge the origin moves along and the pointer returns to its old local position:
    // pressed at x=2 and moved to -3, the left edge goes 5 to the left and the pointer is at 2
    // again.
    if (m_right)
        m_lastPosition.setX(pointer.x());
    if (m_bottom)
        m_lastPosition.setY(pointer.y());
    if (!m_left && !m_right && !m_top && !m_bottom) {
        const QPoint moved = pos() + (pointer - m_lastPosition);
        int x = moved.x();
        int y = moved.y();
        const QRect area = parentArea();
        if (x < 0)
            x = 0;
        // In a parent 400 wide, a frame of width 100 dragged to x=350 is put back to 300.
        if (moved.x() + width() > area.width())
            x = area.width() - width();
        if (y < 0)
            y = 0;
        if (moved.y() + height() > area.height())
            y = area.height() - height();
        move(x, y);
        // A plain move causes no resize event, so the change is reported here; size changes are
        // reported by resizeEvent().
        emit windowsRemoveAndChangeSize(geometry());
    }
}

QRect CutDialog::getResizeGem(QRect geometry, QPoint pointer)
{
    // One valid rectangle is enough to take the limited path, which reads both.
    if (m_minimum.isValid() || m_maximum.isValid())
        return resizeGem(geometry, pointer);
    const int dx = pointer.x() - m_lastPosition.x();
    const int dy = pointer.y() - m_lastPosition.y();
    // At a corner both edges move by the smaller of the two distances. Dragging the top-left
    // corner by dx=-6, dy=-4 moves left and top by -4 each.
    const int step = qMin(qAbs(dx), qAbs(dy));
    QRect r = geometry;
    if ((m_left || m_right) && (m_top || m_bottom)) {
        // The sign of dx * dy tells whether the pointer moves along the corner's diagonal:
        // positive for top-left and bottom-right, negative for the other two. Movement across it,
        // or along one axis only, leaves the rectangle as it is.
        if (m_left && m_top && dx * dy > 0) {
            r.setLeft(r.left() + sign(dx) * step);
            r.setTop(r.top() + sign(dy) * step);
        } else if (m_right && m_bottom && dx * dy > 0) {
            r.setRight(r.right() + sign(dx) * step);
            r.setBottom(r.bottom() + sign(dy) * step);
        } else if (m_right && m_top && dx * dy < 0) {
            r.setRight(r.right() + sign(dx) * step);
            r.setTop(r.top() + sign(dy) * step);
        } else if (m_left && m_bottom && dx * dy < 0) {
            r.setLeft(r.left() + sign(dx) * step);
            r.setBottom(r.bottom() + sign(dy) * step);
        }
        return r;
    }
    if (m_left)
        r.setLeft(r.left() + dx);
    else if (m_right)
        r.setRight(r.right() + dx);
    if (m_top)
        r.setTop(r.top() + dy);
    else if (m_bottom)
        r.setBottom(r.bottom() + dy);
    return r;
}

QRect CutDialog::resizeGem(QRect geometry, QPoint pointer)
{
    // Here a corner's two edges follow dx and dy independently, unlike the equal step used without
    // limits.
    const int dx = pointer.x() - m_lastPosition.x();
    const int dy = pointer.y() - m_lastPosition.y();
    const QRect &m = m_minimum;
    const QRect &big = m_maximum;
    int x1 = geometry.left();
    int y1 = geometry.top();
    int x2 = geometry.right();
    int y2 = geometry.bottom();

    if (m_left) {
        int left = x1 + dx;
        // Growing to the left stops at the smallest allowed position, then at the largest width.
        // QRect's right() is left + width - 1, hence the + 1: with x2=199 and a largest width of
        // 150, left cannot go below 50.
        if (dx < 0) {
            if (left < m.left())
                left = m.left();
            if (x2 + 1 - left > big.width())
                left = x2 + 1 - big.width();
        } else if (dx > 0) {
            // Shrinking stops at the largest allowed position; the smallest width is tested last
            // and so wins if the two disagree.
            if (left > big.left())
                left = big.left();
            if (x2 + 1 - left < m.width())
                left = x2 + 1 - m.width();
        }
        x1 = left;
    }
    if (m_right) {
        // The left edge is fixed here, so only the size is limited: 100 wide with dx=30 and a
        // largest width of 120 gives 120. The right edge's position is checked against the parent
        // by mouseMoveEvent().
        int width = x2 - x1 + 1 + dx;
        if (dx > 0)
            width = qMin(width, big.width());
        else if (dx < 0)
            width = qMax(width, m.width());
        x2 = x1 + width - 1;
    }
    if (m_top) {
        // The same limits as for the left edge, with top positions and heights.
        int top = y1 + dy;
        if (dy < 0) {
            if (top < m.top())
                top = m.top();
            if (y2 + 1 - top > big.height())
                top = y2 + 1 - big.height();
        } else if (dy > 0) {
            if (top > big.top())
                top = big.top();
            if (y2 + 1 - top < m.height())
                top = y2 + 1 - m.height();
        }
        y1 = top;
    }
    if (m_bottom) {
        int height = y2 - y1 + 1 + dy;
        if (dy > 0)
            height = qMin(height, big.height());
        else if (dy < 0)
            height = qMax(height, m.height());
        y2 = y1 + height - 1;
    }
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

void CutDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(QColor(54, 158, 254, 120), 2));
    painter.drawRect(QRect(QPoint(1, 1), QPoint(width() - 1, height() - 1)));
    QPen grid(Qt::white);
    // Dash lengths count in pen widths; with this pen of width 1 that is 5 pixels drawn and 3 left
    // out.
    grid.setDashPattern({5, 3, 5, 3});
    painter.setPen(grid);
    // Integer division: a width of 100 puts the vertical lines at 33 and 66.
    const int a = width() / 3;
    const int b = height() / 3;
    painter.drawLine(a, 0, a, height());
    painter.drawLine(2 * a, 0, 2 * a, height());
    painter.drawLine(0, b, width(), b);
    painter.drawLine(0, 2 * b, width(), 2 * b);
}

void CutDialog::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Runs for size changes made by code as well as by dragging, so listeners hear of both.
    emit windowsRemoveAndChangeSize(geometry());
}
