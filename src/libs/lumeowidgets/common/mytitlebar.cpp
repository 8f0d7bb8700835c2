/*
 * Turns mouse input on the bar into moves and resizes of the window it sits on, and button clicks
 * into signals that leave the actual minimise, maximise, restore or close to the listener. A drag
 * runs from press, which notes the cursor and the edges between screens, through moves, which
 * shift the window and show a preview near a screen edge, to release, which gives the window the
 * snapped size. The pending-snap flag outlives the release, so the next drag away from the edge
 * brings the normal size back. Normal widths are kept as the bar's width, two pixels less than the
 * window's.
 */
#include "mytitlebar.h"

#include <QVariant>

#include "internal/widgetsupport.h"
#include "lumeoresource.h"

#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>

// These are static: a colour set through one bar reaches the others when they next paint.
int MyTitleBar::m_colorR = 56;
int MyTitleBar::m_colorG = 58;
int MyTitleBar::m_colorB = 63;
int MyTitleBar::nPos = 0;

namespace {

// The work area leaves out space reserved by the system, such as a task bar. The primary screen
// stands in when the cursor is on no screen, and without a screen the result is an empty
// rectangle.
QRect workAreaUnderCursor()
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

MyTitleBar::MyTitleBar(QWidget *parent)
    : QWidget(parent)
{
    m_icon = new QLabel(this);
    m_icon->setFixedSize(25, 25);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("TitleContent"));
    m_min = new QPushButton(this);
    m_restore = new QPushButton(this);
    m_max = new QPushButton(this);
    m_close = new QPushButton(this);
    const QList<QPair<QPushButton *, const char *>> buttons = {
        {m_min, "ButtonMin"}, {m_restore, "ButtonRestore"}, {m_max, "ButtonMax"}, {m_close, "ButtonClose"}};
    // The object names let style sheet rules address each button on its own.
    for (const auto &button : buttons) {
        button.first->setObjectName(QString::fromLatin1(button.second));
        button.first->setFixedSize(30, 30);
    }

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_icon);
    layout->addWidget(m_caption);
    layout->addWidget(m_min);
    layout->addWidget(m_restore);
    layout->addWidget(m_max);
    layout->addWidget(m_close);
    layout->setContentsMargins(5, 0, 0, 0);
    layout->setSpacing(2);

    m_caption->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_caption->setProperty("isLumeo", true);
    m_caption->setProperty("isWhiteLabel", true);
    setFixedHeight(kHeight);
    setWindowFlags(Qt::FramelessWindowHint);

    // The dialog flag makes the preview a top-level window although it has a parent. It can
    // therefore cover half a screen and takes its geometry in screen coordinates, while the parent
    // still deletes it.
    m_rubberBand = new QDialog(this, Qt::Dialog | Qt::FramelessWindowHint);
    m_rubberBand->setAttribute(Qt::WA_TranslucentBackground, true);
    m_rubberBand->setAttribute(Qt::WA_NoSystemBackground, false);
    m_rubberBand->setProperty("isLumeo", true);
    m_rubberBand->setProperty("isRubberBand", true);

    connect(m_min, &QPushButton::clicked, this, &MyTitleBar::onButtonMinClicked);
    connect(m_restore, &QPushButton::clicked, this, &MyTitleBar::onButtonRestoreClicked);
    connect(m_max, &QPushButton::clicked, this, &MyTitleBar::onButtonMaxClicked);
    connect(m_close, &QPushButton::clicked, this, &MyTitleBar::onButtonCloseClicked);
    loadStyleSheet(QStringLiteral("Images/CustomWindow/MyTitle"));

    // A parent 800 px wide gives a normal width of 798, the width the bar itself takes in
    // paintEvent.
    if (parent) {
        m_normalWidth = parent->width() - 2;
        m_normalHeight = parent->height();
    }
}

MyTitleBar::~MyTitleBar() = default;

// Dragging and snapping act on this widget: the parent if there is one, otherwise the bar itself.
QWidget *MyTitleBar::targetWindow() const
{
    return parentWidget() ? parentWidget() : const_cast<MyTitleBar *>(this);
}

void MyTitleBar::setTitleContent(QString title)
{
    m_caption->setText(title);
    m_titleText = title;
}

void MyTitleBar::setTitleIcon(QString path)
{
    m_icon->setPixmap(QPixmap(path).scaled(25, 25, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void MyTitleBar::setWindowTitleIsMid(bool mid)
{
    m_caption->setAlignment(mid ? Qt::AlignCenter : Qt::AlignLeft);
}

void MyTitleBar::setWindowTitleFont(QFont &font)
{
    m_caption->setFont(font);
}

void MyTitleBar::setTitleWidth(int width)
{
    setFixedWidth(width);
}

// The type also governs the mouse: only MIN_MAX_BUTTON enables snapping and the maximise on double
// click.
void MyTitleBar::setButtonType(TitleButtonType type)
{
    m_buttonType = type;
    switch (type) {
    case MIN_BUTTON:
        m_restore->hide();
        m_max->hide();
        break;
    case MIN_MAX_BUTTON:
        m_restore->hide();
        break;
    case ONLY_CLOSE_BUTTON:
        m_min->hide();
        m_restore->hide();
        m_max->hide();
        break;
    default:
        break;
    }
}

void MyTitleBar::setBackgroundColor(int r, int g, int b)
{
    m_colorR = r;
    m_colorG = g;
    m_colorB = b;
    update();
}

void MyTitleBar::onBackgroundColorChange(QColor color)
{
    setBackgroundColor(color.red(), color.green(), color.blue());
}

// The unique connection keeps repeated calls from stacking slots, which would roll several
// characters per tick; the timer just starts over.
void MyTitleBar::setTitleRoll()
{
    connect(&m_rollTimer, &QTimer::timeout, this, &MyTitleBar::onRollTitle, Qt::UniqueConnection);
    m_rollTimer.start(kRollMs);
}

// Each tick drops one more character from the left. "ABC" shows as "ABC", "BC", "C" and then
// empty; the position is then 4, past the length of 3, and goes back to 0. The full text stays in
// m_titleText, so only the label is cut.
void MyTitleBar::onRollTitle()
{
    if (nPos > m_titleText.length())
        nPos = 0;
    m_caption->setText(m_titleText.mid(nPos));
    ++nPos;
}

void MyTitleBar::saveRestoreInfo(QPoint point, QSize size)
{
    m_restorePos = point;
    m_restoreSize = size;
}

// Before the first saveRestoreInfo this yields the point (0, 0) and the invalid size (-1, -1).
// Dragging does not use this pair; it works from the normal width and height.
void MyTitleBar::getRestoreInfo(QPoint &point, QSize &size)
{
    point = m_restorePos;
    size = m_restoreSize;
}

// Ignored while a snap is pending, so that a caller reporting the snapped width cannot overwrite
// the one to return to. The value is the bar's width, as two pixels are added on restoring.
void MyTitleBar::setIwidgetWidth(int width)
{
    if (!m_snapPending)
        m_normalWidth = width;
}

void MyTitleBar::setIwidgetHeight(int height)
{
    if (!m_snapPending)
        m_normalHeight = height;
}

void MyTitleBar::loadStyleSheet(const QString &name)
{
    const QString sheet =
        LumeoResource::readStyleResource(QStringLiteral(":/Resource/") + name + QStringLiteral(".css"));
    // The new rules go after the existing ones, so they win where both are equally specific. A
    // null result leaves the current sheet as it was.
    if (!sheet.isNull())
        setStyleSheet(styleSheet() + sheet);
}

void MyTitleBar::onButtonMinClicked() { emit signalButtonMinClicked(); }

void MyTitleBar::onButtonRestoreClicked()
{
    m_restore->hide();
    m_max->show();
    emit signalButtonRestoreClicked();
}

// The buttons are swapped before the signal goes out, so a directly connected slot already sees
// the new state. The window is resized by the listener, not here.
void MyTitleBar::onButtonMaxClicked()
{
    m_max->hide();
    m_restore->show();
    emit signalButtonMaxClicked();
}

void MyTitleBar::onButtonCloseClicked() { emit signalButtonCloseClicked(); }

void MyTitleBar::paintEvent(QPaintEvent *event)
{
    // The bar follows its parent's width from here. The comparison ends the cycle: once the bar is
    // 798 wide under an 800 px parent, no further resize is asked for.
    if (parentWidget() && parentWidget()->width() != width() + 2)
        setFixedWidth(parentWidget()->width() - 2);
    QPainter painter(this);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(QRectF(rect()), 4, 4);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillPath(path, QColor(m_colorR, m_colorG, m_colorB, 255));
    QWidget::paintEvent(event);
}

void MyTitleBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_buttonType == MIN_MAX_BUTTON) {
        // The visible button stands for the window's state: a maximise button on show means the
        // window is not maximised.
        if (m_max->isVisible()) {
            m_max->hide();
            m_restore->show();
            emit signalButtonMaxClicked();
        } else {
            m_restore->hide();
            m_max->show();
            emit signalButtonRestoreClicked();
        }
    }
    QWidget::mouseDoubleClickEvent(event);
}

void MyTitleBar::rebuildScreenEdges()
{
    m_screens.clear();
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i) {
        m_screens[i] = screens.at(i)->geometry();
        qCDebug(lcLumeoWidgets) << "显示器序号:" << i << "的QRect是:" << m_screens[i];
    }
    m_sharedEdges.clear();
    // Neighbours in the list are compared pairwise, so a single screen yields no edge. Two 1920 px
    // wide screens at x 0 and 1920 lie exactly one width apart, which records the edge {0, 1920};
    // screens stacked by their height give an axis 1 entry in the same way.
    for (int i = 0; i + 1 < m_screens.size(); ++i) {
        const QRect a = m_screens.value(i);
        const QRect b = m_screens.value(i + 1);
        const int dx = qAbs(a.x() - b.x());
        if (dx == a.width() || dx == b.width()) {
            m_sharedEdges.append({0, qMax(a.x(), b.x())});
            qCDebug(lcLumeoWidgets) << "不需要碰撞的X(0代表)轴是:" << 0 << "," << qMax(a.x(), b.x());
        }
        const int dy = qAbs(a.y() - b.y());
        if (dy == a.height() || dy == b.height()) {
            m_sharedEdges.append({1, qMax(a.y(), b.y())});
            qCDebug(lcLumeoWidgets) << "不需要碰撞的Y(1代表)轴是:" << 1 << "," << qMax(a.y(), b.y());
        }
    }
}

// With the shared edge {0, 1920}, a screen spanning x 0 to 1920 loses its right snap, and the one
// starting at 1920 its left snap. The window can then be dragged across the seam without being
// caught.
void MyTitleBar::updateMaySnap(const QRect &area)
{
    for (const CantHitScreen &edge : qAsConst(m_sharedEdges)) {
        if (edge.axis == 0) {
            m_maySnapLeft = edge.coordinate != area.x();
            m_maySnapRight = edge.coordinate != area.x() + area.width();
            m_maySnapTop = true;
        } else {
            m_maySnapLeft = true;
            m_maySnapRight = true;
            m_maySnapTop = edge.coordinate != area.y();
        }
    }
}

void MyTitleBar::mousePressEvent(QMouseEvent *event)
{
    // Taken afresh on each press, so screens connected or moved between two drags are accounted
    // for.
    rebuildScreenEdges();
    m_dragging = true;
    m_lastCursor = event->globalPos();
    QWidget::mousePressEvent(event);
}

void MyTitleBar::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    QWidget *win = targetWindow();
    const QPoint cursor = event->globalPos();
    const QRect area = workAreaUnderCursor();
    const int w = area.width();
    const int h = area.height();
    const int dx = cursor.x() - area.left();
    const int dy = cursor.y() - area.top();
    updateMaySnap(area);

    // Once the cursor is clear of the left, right and top margins, a pending snap is undone and
    // the window gets its normal size back, also when the snap was completed by an earlier drag.
    if (m_snapPending && m_buttonType == MIN_MAX_BUTTON && dx > kSnapMargin && dx < w - kSnapMargin
        && dy > kSnapMargin) {
        m_snapPending = false;
        // After a top snap the window is placed so that the cursor keeps its relative position
        // along the bar. With a normal width of 798 and the cursor in the middle of a 1920 px
        // screen at x 0, the left side lands at 960 - 399 = 561.
        if (m_snapSide == 1 && w > 0)
            win->move(int(float(cursor.x()) - float(m_normalWidth) * float(dx) / float(w)), cursor.y());
        // The normal width is the bar's (the window's less its two border pixels): a
        // window restored to it would lose 2 px on every snap.
        win->resize(m_normalWidth + 2, m_normalHeight);
        m_max->show();
        m_restore->hide();
        m_rubberBand->hide();
    }

    // The step is measured in screen coordinates, because the bar travels with the window and
    // local coordinates would shift under the cursor.
    win->move(win->pos() + (cursor - m_lastCursor));
    m_lastCursor = cursor;

    const bool snapping = m_buttonType == MIN_MAX_BUTTON;
    // The three zones do not overlap. On a screen 1920 px wide starting at x 0, left takes x up to
    // 10, top takes 11 to 1909 and right starts at 1910. The sides also need 16 px of distance
    // from the top.
    if (snapping && m_maySnapLeft && dx <= kSnapMargin && dy >= 16) {
        m_rubberBand->setGeometry(area.left(), area.top(), w / 2, h);
        m_rubberBand->show();
        m_snapSide = 0;
        m_snapPending = true;
    } else if (snapping && m_maySnapRight && cursor.x() >= area.right() - 9 && dy >= 16) {
        m_rubberBand->setGeometry(int(area.left() + w * 0.5), area.top(), int(w * 0.5), h);
        m_rubberBand->show();
        m_snapSide = 2;
        m_snapPending = true;
    } else if (snapping && m_maySnapTop && dy <= kSnapMargin && dx >= 11 && dx < w - kSnapMargin) {
        m_rubberBand->setGeometry(area.left(), area.top(), w, h - 1);
        m_rubberBand->show();
        m_snapSide = 1;
        m_snapPending = true;
    } else {
        m_rubberBand->hide();
    }
    QWidget::mouseMoveEvent(event);
}

void MyTitleBar::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget *win = targetWindow();
    const QPoint cursor = event->globalPos();
    const QRect area = workAreaUnderCursor();
    const int w = area.width();
    const int h = area.height();
    const int dx = cursor.x() - area.left();
    const int dy = cursor.y() - area.top();
    updateMaySnap(area);
    const bool snapping = m_buttonType == MIN_MAX_BUTTON;
    // Has to run before the resize, otherwise the snapped size would be stored as the normal one.
    const auto saveNormal = [&] {
        m_normalWidth = win->width() - 2;
        m_normalHeight = win->height();
    };
    // The zone is worked out again from the cursor's final position; the preview's geometry is not
    // consulted.
    if (snapping && m_maySnapLeft && dx <= kSnapMargin) {
        saveNormal();
        win->resize(w / 2, h);
        win->move(area.left(), area.top());
        qCDebug(lcLumeoWidgets) << area.left() << area.top() << w / 2 << h;
        m_rubberBand->hide();
    } else if (snapping && m_maySnapRight && dx >= w - kSnapMargin) {
        saveNormal();
        win->resize(int(w * 0.5), h);
        win->move(int(area.left() + w * 0.5), area.top());
        m_rubberBand->hide();
    } else if (snapping && m_maySnapTop && dy <= kSnapMargin) {
        saveNormal();
        win->resize(w, h - 1);
        win->move(area.left(), area.top());
        m_rubberBand->hide();
    }
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}
