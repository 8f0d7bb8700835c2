/*
 * Draws animated transitions over a graphics item, and a blurred shadow behind one. makeEffect
 * picks one of eight transition classes by number. When sourceChanged gets flags that isAttachOnly
 * accepts, the transition measures its source and starts property animations; their setters store
 * the new value and ask for a repaint, and draw turns that value into an opacity, a mask, a clip
 * or a shifted piece of the source pixmap. The animation given to runToEnd reports the end. A
 * level-driven fade runs no animation and waits for setEffectLevel.
 */
#include "windowshaoweffect.h"

#include <igraphicsitem.h>

#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLinearGradient>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Rounds halves upwards, as canvas positions are rounded.
int roundUp(double v)
{
    // So 2.5 gives 3 and -2.5 gives -2, where rounding away from zero would give -3.
    return int(std::floor(v + 0.5));
}

QRectF roundedRect(const QRectF &r)
{
    // Position and size are rounded separately, so the far edge can shift: x 0.5 with width 10.5
    // becomes 1 and 11, moving the right edge from 11 to 12.
    return QRectF(roundUp(r.x()), roundUp(r.y()), roundUp(r.width()), roundUp(r.height()));
}

// Draws the image with the mask's grey levels as its alpha at (x, y) truncated.
void drawMasked(QPainter *painter, const QPixmap &pixmap, const QRectF &source,
                const std::function<void(QPainter &)> &paintMask)
{
    QImage image = pixmap.toImage();
    // setAlphaChannel needs a mask of exactly the image's size.
    QImage mask(image.size(), QImage::Format_ARGB32);
    // Whatever paintMask leaves unpainted counts as black and so hides the image there.
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        paintMask(p);
    }
    // White keeps a pixel, black removes it and grey lets it through in part. Alpha the image
    // already has is multiplied in, so transparent pixels stay transparent.
    image.setAlphaChannel(mask);
    painter->drawImage(QPointF(int(source.x()), int(source.y())), image);
}

// Paints the pixmap everywhere in source except inside the holes.
void drawClipped(QPainter *painter, const QPixmap &pixmap, const QRectF &source, const QPainterPath &holes)
{
    QPainterPath path;
    // Under the odd-even rule a point inside both source and one hole is covered twice and falls
    // out. For a 100x100 source and a hole at (25,25) sized 50x50, only the frame around the hole
    // is painted.
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(source);
    path.addPath(holes);
    painter->save();
    // Replaces any clip already set on the painter; the restore below brings that one back.
    painter->setClipPath(path, Qt::ReplaceClip);
    painter->setOpacity(1.0);
    painter->drawPixmap(QPointF(int(source.x()), int(source.y())), pixmap);
    painter->restore();
}

} // namespace

QJsonObject Model::ScreenswitchEffect::serailize() const
{
    QJsonObject json;
    // Enums are stored as plain numbers, so renumbering them changes the meaning of saved data.
    json.insert(QStringLiteral("type"), int(m_type));
    json.insert(QStringLiteral("timeline"), int(m_timeline));
    json.insert(QStringLiteral("speed"), m_speed);
    return json;
}

void Model::ScreenswitchEffect::unserailize(const QJsonObject &json)
{
    const QJsonValue type = json.value(QStringLiteral("type"));
    const QJsonValue timeline = json.value(QStringLiteral("timeline"));
    const QJsonValue speed = json.value(QStringLiteral("speed"));
    // A missing or non-numeric field becomes 0, and toInt also turns a fraction such as 2.5 into
    // 0. The number is cast without a range check.
    m_type = Type(type.isDouble() ? type.toInt() : 0);
    m_timeline = TimeLine(timeline.isDouble() ? timeline.toInt() : 0);
    m_speed = speed.isDouble() ? speed.toDouble() : 0.0;
}

QEasingCurve::Type convertMode(Model::ScreenswitchEffect::TimeLine timeline)
{
    switch (timeline) {
    case Model::ScreenswitchEffect::InOutCubic:
        return QEasingCurve::InOutCubic;
    case Model::ScreenswitchEffect::OutCubic:
        return QEasingCurve::OutCubic;
    case Model::ScreenswitchEffect::InCubic:
        return QEasingCurve::InCubic;
    // Any other timeline value, including an unknown number read from JSON, runs at constant
    // speed.
    default:
        return QEasingCurve::Linear;
    }
}

// Builds the animation but does not start it. The name must match a declared property exactly,
// capitals included, as Qt looks it up at run time. The effect is the parent, so deleting the
// effect ends the animation too.
QPropertyAnimation *EffectBase::animate(const QByteArray &property, const QVariant &start, const QVariant &end,
                                        Model::ScreenswitchEffect::TimeLine timeline, int duration)
{
    auto *animation = new QPropertyAnimation(this, property);
    animation->setStartValue(start);
    animation->setEndValue(end);
    animation->setDuration(duration);
    animation->setEasingCurve(convertMode(timeline));
    return animation;
}

void EffectBase::runToEnd(QPropertyAnimation *animation)
{
    // Connected before start, because a duration of 0 finishes inside start() and the end would
    // otherwise be missed.
    connect(animation, &QAbstractAnimation::finished, this, &EffectBase::effectFinished);
    // The animation deletes itself once stopped, so the pointer must not be kept. An effect with
    // several animations passes just one of them here, so that the end is reported once.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// ---------------------------------------------------------------- fade

FadeEffect::FadeEffect(Model::ScreenswitchEffect::TimeLine timeline, int duration, bool levelDriven, QObject *)
    : m_timeline(timeline)
    , m_duration(duration)
    , m_levelDriven(levelDriven)
{
}

void FadeEffect::setLevel(double level)
{
    // Applies in both modes; the check for level-driven use sits in setEffectLevel.
    m_level = level;
    update();
}

void FadeEffect::setEffectLevel(double level)
{
    // Ignored while the fade runs by itself, so an outside level cannot disturb the animation.
    if (m_levelDriven)
        setLevel(level);
}

void FadeEffect::sourceChanged(QGraphicsEffect::ChangeFlags flags)
{
    // Later source changes that isAttachOnly rejects must not begin the fade again; they are only
    // passed on to the base class.
    if (isAttachOnly(flags))
        init(m_timeline, m_duration);
    QGraphicsEffect::sourceChanged(flags);
}

void FadeEffect::init(Model::ScreenswitchEffect::TimeLine timeline, int duration)
{
    // With no animation there is also no end to report: the level comes from setEffectLevel alone.
    if (m_levelDriven)
        return;
    // Runs from opaque to invisible, so the item fades out.
    runToEnd(animate("Opacity", 1.0, 0.0, timeline, duration));
}

void FadeEffect::draw(QPainter *painter)
{
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, nullptr, QGraphicsEffect::PadToEffectiveBoundingRect);
    painter->save();
    // Sets the opacity outright instead of multiplying it with the painter's own; restore puts the
    // old one back.
    painter->setOpacity(m_level);
    // The whole pixmap is fitted into the rounded bounds, so fractional bounds still land on whole
    // coordinates.
    painter->drawPixmap(roundedRect(sourceBoundingRect(Qt::LogicalCoordinates)), pixmap, QRectF(pixmap.rect()));
    painter->restore();
}

// ---------------------------------------------------------------- linear ease

LinearEaseEffect::LinearEaseEffect(Model::ScreenswitchEffect::TimeLine timeline, int duration, direction dir,
                                   bool levelDriven, QObject *)
    : m_timeline(timeline)
    , m_duration(duration)
    , m_direction(dir)
    , m_levelDriven(levelDriven)
{
}

void LinearEaseEffect::setLine(QLineF line)
{
    m_line = line;
    update();
}

// Gives the path the wipe takes, from p1 to p2: D0 to D3 run straight and D4 to D7 from corner to
// corner. For a 200x100 source at the origin, D0 is (0,50) to (200,50) and D4 is (0,0) to
// (200,100). An unknown direction gives a null line.
QLineF LinearEaseEffect::startLineFor(direction dir) const
{
    const QRectF r = sourceBoundingRect(Qt::LogicalCoordinates);
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    switch (dir) {
    case D0: return QLineF(x, h / 2, w, h / 2);
    case D1: return QLineF(w / 2, y, w / 2, h);
    case D2: return QLineF(w, h / 2, x, h / 2);
    case D3: return QLineF(w / 2, h, w / 2, y);
    case D4: return QLineF(x, y, w, h);
    case D5: return QLineF(w, y, x, h);
    case D6: return QLineF(w, h, x, y);
    case D7: return QLineF(x, h, w, y);
    }
    return QLineF();
}

QLineF LinearEaseEffect::getStartLine() const
{
    return startLineFor(m_direction);
}

QLineF LinearEaseEffect::endLineFor(direction dir) const
{
    const QLineF start = startLineFor(dir);
    // The line ends collapsed onto its far point: p2 stays put while p1 travels towards it, which
    // is what moves the gradient in draw.
    return QLineF(start.p2(), start.p2());
}

QLineF LinearEaseEffect::getEndLine() const
{
    return endLineFor(m_direction);
}

void LinearEaseEffect::sourceChanged(QGraphicsEffect::ChangeFlags flags)
{
    if (!isAttachOnly(flags))
        return;
    // The bounds are read at this moment; a later resize does not change the path of a running
    // wipe.
    runToEnd(animate("Line", getStartLine(), getEndLine(), m_timeline, m_duration));
}

void LinearEaseEffect::draw(QPainter *painter)
{
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, nullptr, QGraphicsEffect::PadToEffectiveBoundingRect);
    const QRectF source = sourceBoundingRect(Qt::LogicalCoordinates);
    const QLineF line = m_line;
    drawMasked(painter, pixmap, source, [&](QPainter &p) {
        // Behind p1 the gradient stays black, so that part of the source is gone; beyond a fifth
        // of the line it stays white and shows. With D0 on a 200 wide source and p1 at 100, the
        // source is hidden up to x 100, grey at 108 and fully visible from 120.
        QLinearGradient gradient(line.p1(), line.p2());
        gradient.setColorAt(0.0, Qt::black);
        gradient.setColorAt(0.08, Qt::gray);
        gradient.setColorAt(0.2, Qt::white);
        p.fillRect(source, gradient);
    });
}

// ---------------------------------------------------------------- ratio (circle) ease

RatioEaseEffect::RatioEaseEffect(Model::ScreenswitchEffect::TimeLine timeline, int duration, direction dir,
                                 bool levelDriven, QObject *)
    : m_timeline(timeline)
    , m_duration(duration)
    , m_direction(dir)
    , m_levelDriven(levelDriven)
{
}

void RatioEaseEffect::setRadial(int radial)
{
    m_radial = radial;
    update();
}

// D0 begins with a circle as wide as the source and shrinks it; D1 begins at 0 and grows it.
int RatioEaseEffect::startRadioFor(direction dir) const
{
    const int w = int(sourceBoundingRect(Qt::LogicalCoordinates).width());
    return dir == D0 ? w : 0;
}

int RatioEaseEffect::getStartRadio() const
{
    return startRadioFor(m_direction);
}

int RatioEaseEffect::endRadioFor(direction dir) const
{
    // Radii are whole numbers, so the animation moves the circle in whole steps.
    const int w = int(sourceBoundingRect(Qt::LogicalCoordinates).width());
    if (dir == D0)
        return 0;
    return dir == D1 ? w : 0;
}

int RatioEaseEffect::getEndRadio() const
{
    return endRadioFor(m_direction);
}

QColor RatioEaseEffect::inColorFor(direction dir) const
{
    // Black inside and white outside for D0, so its shrinking circle uncovers the source from the
    // rim inwards. D1 swaps the two, and its growing circle uncovers it from the middle.
    // outColorFor must stay the opposite of this.
    return dir == D0 ? QColor(Qt::black) : dir == D1 ? QColor(Qt::white) : QColor();
}

QColor RatioEaseEffect::getInColor() const
{
    return inColorFor(m_direction);
}

QColor RatioEaseEffect::outColorFor(direction dir) const
{
    return dir == D0 ? QColor(Qt::white) : dir == D1 ? QColor(Qt::black) : QColor();
}

QColor RatioEaseEffect::getOutColor() const
{
    return outColorFor(m_direction);
}

QPointF RatioEaseEffect::CenterPt() const
{
    return sourceBoundingRect(Qt::LogicalCoordinates).center();
}

void RatioEaseEffect::sourceChanged(QGraphicsEffect::ChangeFlags flags)
{
    if (!isAttachOnly(flags))
        return;
    // draw works from these stored colours, so they are set together with the radii, before the
    // animation starts.
    m_inColor = getInColor();
    m_outColor = getOutColor();
    runToEnd(animate("Radial", getStartRadio(), getEndRadio(), m_timeline, m_duration));
}

void RatioEaseEffect::draw(QPainter *painter)
{
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, nullptr, QGraphicsEffect::PadToEffectiveBoundingRect);
    const QRectF source = sourceBoundingRect(Qt::LogicalCoordinates);
    // A zero radius leaves no circle to mask with, so the picture is drawn whole. This is also the
    // last step of D0.
    if (m_radial == 0) {
        painter->drawImage(QPointF(int(source.x()), int(source.y())), pixmap.toImage());
        return;
    }
    const QPointF centre = CenterPt();
    const int radius = m_radial;
    const QColor in = m_inColor, out = m_outColor;
    drawMasked(painter, pixmap, source, [&](QPainter &p) {
        QRadialGradient gradient(centre, radius);
        // The inner colour fills the first 40 percent of the radius, then blends into the outer
        // one. With radius 100 it is solid up to 40 and fully changed from 100 on.
        gradient.setColorAt(0.4, in);
        gradient.setColorAt(1.0, out);
        p.fillRect(source, gradient);
    });
}

// ---------------------------------------------------------------- slide

SlideEffect::SlideEffect(Model::ScreenswitchEffect::TimeLine timeline, int duration, direction dir, bool levelDriven,
                         QObject *)
    : m_timeline(timeline)
    , m_duration(duration)
    , m_direction(dir)
    , m_levelDriven(levelDriven)
{
}

void SlideEffect::setRect(QRectF rect)
{
    m_rect = rect;
    update();
}

// The part of the pixmap shown at the start, which has no area. It belongs to the point from
// startPtFor for the same direction: the growing part and the moving point together make the
// picture slide in.
QRectF SlideEffect::startRectFor(direction dir) const
{
    const QRectF r = sourceBoundingRect(Qt::LogicalCoordinates);
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    Q_UNUSED(x)
    switch (dir) {
    // Enters at the left edge: halfway along a 200x100 source at the origin, at constant speed,
    // the right half (100,0,100,100) is drawn at x 0.
    case D0: return QRectF(w, 0, 0, h);
    case D1: return QRectF(0, h, w, 0);
    case D2: return QRectF(0, 0, 0, y + h);
    case D3: return QRectF(0, 0, w, 0);
    // The diagonal directions use a fixed 1920x1080 area instead of the source bounds. endRectFor
    // and startPtFor hold the same numbers, so the three tables have to change together.
    case D4: return QRectF(1920, 1080, 0, 0);
    case D5: return QRectF(0, 1080, 0, 0);
    case D6: return QRectF(0, 0, 0, 0);
    case D7: return QRectF(1920, 0, 0, 0);
    }
    return QRectF();
}

QRectF SlideEffect::getStartRect() const
{
    return startRectFor(m_direction);
}

QRectF SlideEffect::endRectFor(direction dir) const
{
    const QRectF r = sourceBoundingRect(Qt::LogicalCoordinates);
    const double x = r.x(), w = r.width(), h = r.height();
    switch (dir) {
    case D0:
    case D1:
    // These directions end with the full width and height of the source shown.
    case D3: return QRectF(0, 0, w, h);
    case D2: return QRectF(0, 0, x + w, h);
    case D4:
    case D5:
    case D6:
    case D7: return QRectF(0, 0, 1920, 1080);
    }
    return QRectF();
}

QRectF SlideEffect::getEndRect() const
{
    return endRectFor(m_direction);
}

QPointF SlideEffect::startPtFor(direction dir) const
{
    const QRectF r = sourceBoundingRect(Qt::LogicalCoordinates);
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    switch (dir) {
    case D0:
    case D1: return QPointF(x, y);
    // Starts at the far right edge and moves left while the shown width grows from 0, so the
    // picture's left side comes in first.
    case D2: return QPointF(x + w, y);
    case D3: return QPointF(x, h);
    case D4: return QPointF(0, 0);
    case D5: return QPointF(1920, 0);
    case D6: return QPointF(1920, 1080);
    case D7: return QPointF(0, 1080);
    }
    return QPointF();
}

QPointF SlideEffect::getStartPt() const
{
    return startPtFor(m_direction);
}

QPointF SlideEffect::endPtFor(direction dir) const
{
    const QRectF r = sourceBoundingRect(Qt::LogicalCoordinates);
    // Relies on D0 to D3 being consecutive in the enum. They end at the source's top left, the
    // diagonals at 0,0.
    if (dir >= D0 && dir <= D3)
        return r.topLeft();
    return QPointF(0, 0);
}

QPointF SlideEffect::getEndPt() const
{
    return endPtFor(m_direction);
}

void SlideEffect::sourceChanged(QGraphicsEffect::ChangeFlags flags)
{
    if (!isAttachOnly(flags))
        return;
    // Point and rectangle share duration and curve; with different ones the picture would drift
    // while its shown part grows.
    auto *point = animate("drawPt", getStartPt(), getEndPt(), m_timeline, m_duration);
    auto *rect = animate("rect", getStartRect(), getEndRect(), m_timeline, m_duration);
    point->start(QAbstractAnimation::DeleteWhenStopped);
    // Only the rectangle reports the end. It starts last, so even with a duration of 0 the point
    // has already reached its place.
    runToEnd(rect);
}

void SlideEffect::draw(QPainter *painter)
{
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, nullptr, QGraphicsEffect::PadToEffectiveBoundingRect);
    // The start rectangles have zero width or height, so nothing is drawn at that step. The piece
    // is drawn at its own size, never scaled.
    if (m_rect.width() > 0 && m_rect.height() > 0)
        painter->drawPixmap(QRectF(m_drawPt, m_rect.size()), pixmap, m_rect);
}

// ---------------------------------------------------------------- split ease

SplitEaseEffect::SplitEaseEffect(Model::ScreenswitchEffect::TimeLine timeline, int duration, direction dir,
                                 bool levelDriven, QObject *)
    : m_timeline(timeline)
    , m_duration(duration)
    , m_direction(dir)
    , m_levelDriven(levelDriven)
{
}

void SplitEaseEffect::setLine2(QLineF line)
{
    m_line2 = line;
    update();
}

QPair<QRectF, QRectF> SplitEaseEffect::splitRectVert() const
{
    const QRectF r = sourceBoundingRect(Qt::LogicalCoordinates);
    // Upper half first, lower half second.
    return {QRectF(r.x(), r.y(), r.width(), r.height() / 2), QRectF(r.x(), r.y() + r.height() / 2, r.width(), r.height() / 2)};
}

QPair<QRectF, QRectF> SplitEaseEffect::splitRectHori() const
{
    const QRectF r = sourceBoundingRect(Qt::LogicalCoordinates);
    // Left half first, right half second.
    return {QRectF(r.x(), r.y(), r.width() / 2, r.height()), QRectF(r.x() + r.width() / 2, r.y(), r.width() / 2, r.height())};
}

QRectF SplitEaseEffect::rect1For(direction dir) const
{
    // D0 and D2 move up and down and need upper and lower halves; D1 and D3 move sideways and need
    // left and right ones. rect2For must group the directions the same way, or the two halves
    // would not fill the source.
    if (dir == D0 || dir == D2)
        return splitRectVert().first;
    if (dir == D1 || dir == D3)
        return splitRectHori().first;
    return QRectF();
}

QRectF SplitEaseEffect::getRect1() const
{
    return rect1For(m_direction);
}

QRectF SplitEaseEffect::rect2For(direction dir) const
{
    if (dir == D0 || dir == D2)
        return splitRectVert().second;
    if (dir == D1 || dir == D3)
        return splitRectHori().second;
    return QRectF();
}

QRectF SplitEaseEffect::getRect2() const
{
    return rect2For(m_direction);
}

// The first half's path. D0 and D1 run from the outer edge to the centre, D2 and D3 from the
// centre outwards. For a 200x100 source at the origin, D0 is (100,0) to (100,50).
QLineF SplitEaseEffect::startLine1For(direction dir) const
{
    const QRectF r = sourceBoundingRect(Qt::LogicalCoordinates);
    const double cx = r.x() + r.width() / 2, cy = r.y() + r.height() / 2;
    switch (dir) {
    case D0: return QLineF(cx, 0, cx, cy);
    case D1: return QLineF(0, cy, cx, cy);
    case D2: return QLineF(cx, cy, cx, 0);
    case D3: return QLineF(cx, cy, 0, cy);
    }
    return QLineF();
}

QLineF SplitEaseEffect::getStartLine1() const
{
    return startLine1For(m_direction);
}

// Mirrors startLine1For in the other half, so the two fronts meet at the centre or leave it
// together: D0 here is (100,100) to (100,50) for the same source.
QLineF SplitEaseEffect::startLine2For(direction dir) const
{
    const QRectF r = sourceBoundingRect(Qt::LogicalCoordinates);
    const double cx = r.x() + r.width() / 2, cy = r.y() + r.height() / 2;
    switch (dir) {
    case D0: return QLineF(cx, r.y() + r.height(), cx, cy);
    case D1: return QLineF(r.x() + r.width(), cy, cx, cy);
    case D2: return QLineF(cx, cy, cx, r.y() + r.height());
    case D3: return QLineF(cx, cy, r.x() + r.width(), cy);
    }
    return QLineF();
}

QLineF SplitEaseEffect::getStartLine2() const
{
    return startLine2For(m_direction);
}

QLineF SplitEaseEffect::endLine1For(direction dir) const
{
    const QLineF s = startLine1For(dir);
    // Both ends sit on p2, so only the start of the line moves during the run.
    return QLineF(s.p2(), s.p2());
}

QLineF SplitEaseEffect::getEndLine1() const
{
    return endLine1For(m_direction);
}

QLineF SplitEaseEffect::endLine2For(direction dir) const
{
    const QLineF s = startLine2For(dir);
    return QLineF(s.p2(), s.p2());
}

QLineF SplitEaseEffect::getEndLine2() const
{
    return endLine2For(m_direction);
}

void SplitEaseEffect::sourceChanged(QGraphicsEffect::ChangeFlags flags)
{
    if (!isAttachOnly(flags))
        return;
    // The halves are fixed here for the whole run; draw reads them and does not measure the source
    // again for them.
    m_rect1 = getRect1();
    m_rect2 = getRect2();
    auto *second = animate("Line2", getStartLine2(), getEndLine2(), m_timeline, m_duration);
    auto *first = animate("Line1", getStartLine1(), getEndLine1(), m_timeline, m_duration);
    second->start(QAbstractAnimation::DeleteWhenStopped);
    // The two lines share their timing, so one of them is enough to report the end.
    runToEnd(first);
}

void SplitEaseEffect::draw(QPainter *painter)
{
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, nullptr, QGraphicsEffect::PadToEffectiveBoundingRect);
    const QRectF source = sourceBoundingRect(Qt::LogicalCoordinates);
    const auto fill = [](QPainter &p, const QRectF &half, const QLineF &line) {
        QLinearGradient gradient(line.p1(), line.p2());
        // White lies behind the moving start, the reverse of LinearEaseEffect, so the source
        // appears instead of vanishing. A line from y 0 to 50 shows y 0 fully, y 4 in part and
        // hides from y 10 on.
        gradient.setColorAt(0.0, Qt::white);
        gradient.setColorAt(0.08, Qt::gray);
        gradient.setColorAt(0.2, Qt::black);
        p.fillRect(half, gradient);
    };
    drawMasked(painter, pixmap, source, [&](QPainter &p) {
        // Each half has its own gradient, and filling only that half keeps the one from painting
        // over the other.
        fill(p, m_rect1, m_line1);
        fill(p, m_rect2, m_line2);
    });
}

// ---------------------------------------------------------------- rectangle ease

RectangleEaseEffect::RectangleEaseEffect(Model::ScreenswitchEffect::TimeLine timeline, int duration, direction dir,
                                         bool levelDriven, QObject *)
    : m_timeline(timeline)
    , m_duration(duration)
    , m_direction(dir)
    , m_levelDriven(levelDriven)
{
}

void RectangleEaseEffect::setRect(QRectF rect)
{
    m_rect = rect;
    update();
}

QRectF RectangleEaseEffect::getStartRect() const
{
    return startRectFor(m_direction);
}

QRectF RectangleEaseEffect::startRectFor(direction dir) const
{
    const QRectF r = sourceBoundingRect(Qt::LogicalCoordinates);
    // One unit in size rather than empty, because draw paints nothing for an empty rectangle.
    const QRectF dot(r.x() + r.width() / 2, r.y() + r.height() / 2, 1, 1);
    // The rectangle is a hole in the picture: D0 shrinks it from the full source to the centre, so
    // the source appears, and D1 grows it, so the source vanishes.
    return dir == D0 ? r : dir == D1 ? dot : QRectF();
}

QRectF RectangleEaseEffect::getEndRect() const
{
    return endRectFor(m_direction);
}

QRectF RectangleEaseEffect::endRectFor(direction dir) const
{
    const QRectF r = sourceBoundingRect(Qt::LogicalCoordinates);
    const QRectF dot(r.x() + r.width() / 2, r.y() + r.height() / 2, 1, 1);
    // The reverse of startRectFor; the two must be changed as a pair.
    return dir == D0 ? dot : dir == D1 ? r : QRectF();
}

void RectangleEaseEffect::sourceChanged(QGraphicsEffect::ChangeFlags flags)
{
    if (!isAttachOnly(flags))
        return;
    runToEnd(animate("rect", getStartRect(), getEndRect(), m_timeline, m_duration));
}

void RectangleEaseEffect::draw(QPainter *painter)
{
    // Directions other than D0 and D1 get an empty rectangle and so paint nothing at all.
    if (m_rect.width() <= 0 || m_rect.height() <= 0)
        return;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, nullptr, QGraphicsEffect::PadToEffectiveBoundingRect);
    QPainterPath holes;
    holes.addRect(roundedRect(m_rect));
    drawClipped(painter, pixmap, sourceBoundingRect(Qt::LogicalCoordinates), holes);
}

// ---------------------------------------------------------------- zoom (corner holes)

ZoomEffect::ZoomEffect(Model::ScreenswitchEffect::TimeLine timeline, int duration, direction dir, bool levelDriven,
                       QObject *)
    : m_timeline(timeline)
    , m_duration(duration)
    , m_direction(dir)
    , m_levelDriven(levelDriven)
{
}

void ZoomEffect::setRect4(QRectF r)
{
    // Property names count from 1, the array from 0.
    m_rects[3] = r;
    update();
}

QPointF ZoomEffect::centerPt() const
{
    return sourceBoundingRect(Qt::LogicalCoordinates).center();
}

// A one-unit square in corner n: 1 top left, 2 bottom left, 3 bottom right, 4 top right. For a
// 200x100 source at the origin the centre is (100,50), so corner 3 is at 2 * 100 - 1 = 199 and 2 *
// 50 - 1 = 99.
QRectF ZoomEffect::cornerSquare(int n) const
{
    const QRectF r = sourceBoundingRect(Qt::LogicalCoordinates);
    const QPointF c = centerPt();
    switch (n) {
    case 1: return QRectF(r.x(), r.y(), 1, 1);
    case 2: return QRectF(r.x(), 2 * c.y() - 1, 1, 1);
    case 3: return QRectF(2 * c.x() - 1, 2 * c.y() - 1, 1, 1);
    case 4: return QRectF(2 * c.x() - 1, r.y(), 1, 1);
    }
    return QRectF();
}

// Uses the corner numbers of cornerSquare, so hole n grows out of or shrinks into its own corner.
// Quarter 3 of a 200x100 source at the origin is (100,50,100,50).
QRectF ZoomEffect::quarter(int n) const
{
    const QRectF r = sourceBoundingRect(Qt::LogicalCoordinates);
    const double cx = centerPt().x(), cy = centerPt().y();
    switch (n) {
    case 1: return QRectF(r.x(), r.y(), cx - r.x(), cy - r.y());
    case 2: return QRectF(r.x(), cy, cx, cy);
    case 3: return QRectF(cx, cy, cx, cy);
    case 4: return QRectF(cx, r.y(), cx, cy);
    }
    return QRectF();
}

QRectF ZoomEffect::getStartRect(int n) const
{
    // D0 grows the holes from the corners until the quarters cover the source, and it vanishes; D1
    // goes the other way and uncovers it.
    return m_direction == D0 ? cornerSquare(n) : m_direction == D1 ? quarter(n) : QRectF();
}

QRectF ZoomEffect::getEndRect(int n) const
{
    return m_direction == D0 ? quarter(n) : m_direction == D1 ? cornerSquare(n) : QRectF();
}

void ZoomEffect::sourceChanged(QGraphicsEffect::ChangeFlags flags)
{
    if (!isAttachOnly(flags))
        return;
    QPropertyAnimation *animations[4];
    for (int n = 1; n <= 4; ++n)
        animations[n - 1] = animate(QByteArray("rect") + QByteArray::number(n), getStartRect(n), getEndRect(n),
                                    m_timeline, m_duration);
    // The four animations have the same duration and curve, so the first speaks for them all when
    // it reports the end.
    runToEnd(animations[0]);
    for (int n = 1; n < 4; ++n)
        animations[n]->start(QAbstractAnimation::DeleteWhenStopped);
}

void ZoomEffect::draw(QPainter *painter)
{
    // One empty hole is enough to skip the frame, so the holes show up together or not at all.
    for (const QRectF &r : m_rects)
        if (r.width() <= 0 || r.height() <= 0)
            return;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, nullptr, QGraphicsEffect::PadToEffectiveBoundingRect);
    QPainterPath holes;
    holes.setFillRule(Qt::OddEvenFill);
    for (const QRectF &r : m_rects)
        holes.addRect(roundedRect(r));
    drawClipped(painter, pixmap, sourceBoundingRect(Qt::LogicalCoordinates), holes);
}

// ---------------------------------------------------------------- diamond ease

DiamondEaseEffect::DiamondEaseEffect(Model::ScreenswitchEffect::TimeLine timeline, int duration, direction dir,
                                     bool levelDriven, QObject *)
    : m_timeline(timeline)
    , m_duration(duration)
    , m_direction(dir)
    , m_levelDriven(levelDriven)
{
}

void DiamondEaseEffect::setRect(QRectF rect)
{
    m_rect = rect;
    update();
}

QPointF DiamondEaseEffect::centerPt() const
{
    return sourceBoundingRect(Qt::LogicalCoordinates).center();
}

QRectF DiamondEaseEffect::getStartRect() const
{
    return startRectFor(m_direction);
}

QRectF DiamondEaseEffect::startRectFor(direction dir) const
{
    const QRectF r = sourceBoundingRect(Qt::LogicalCoordinates);
    const double m = qMax(r.width(), r.height());
    // A square with the longer side, for 200x100 at the origin (-50,0,200,200). draw takes only
    // its width and centres the diamond by centerPt, so the position has no effect on the picture.
    const QRectF big(-std::abs(r.width() - r.height()) / 2, r.y(), m, m);
    const QRectF dot(centerPt(), QSizeF(1, 1));
    // As with the rectangle, the shape is a hole: D0 closes it and uncovers the source, D1 opens
    // it.
    return dir == D0 ? big : dir == D1 ? dot : QRectF();
}

QRectF DiamondEaseEffect::getEndRect() const
{
    return endRectFor(m_direction);
}

QRectF DiamondEaseEffect::endRectFor(direction dir) const
{
    const QRectF r = sourceBoundingRect(Qt::LogicalCoordinates);
    const double m = qMax(r.width(), r.height());
    const QRectF big(-std::abs(r.width() - r.height()) / 2, r.y(), m, m);
    const QRectF dot(centerPt(), QSizeF(1, 1));
    // The reverse of startRectFor; both compute the same big square and must go on doing so.
    return dir == D0 ? dot : dir == D1 ? big : QRectF();
}

void DiamondEaseEffect::sourceChanged(QGraphicsEffect::ChangeFlags flags)
{
    if (!isAttachOnly(flags))
        return;
    runToEnd(animate("rect", getStartRect(), getEndRect(), m_timeline, m_duration));
}

void DiamondEaseEffect::draw(QPainter *painter)
{
    if (m_rect.width() <= 0 || m_rect.height() <= 0)
        return;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, nullptr, QGraphicsEffect::PadToEffectiveBoundingRect);
    // Distance from the centre to each tip. Dividing by the square root of 2 makes the diamond a
    // square of side m_rect.width() turned by 45 degrees: width 200 gives about 141.4.
    const double r = m_rect.width() / 1.4142135623730951;
    const QPointF c = centerPt();
    QPolygonF diamond;
    // The first point is repeated because addPolygon does not close the outline itself.
    diamond << QPointF(c.x() - r, c.y()) << QPointF(c.x(), c.y() + r) << QPointF(c.x() + r, c.y())
            << QPointF(c.x(), c.y() - r) << QPointF(c.x() - r, c.y());
    QPainterPath holes;
    holes.addPolygon(diamond);
    drawClipped(painter, pixmap, sourceBoundingRect(Qt::LogicalCoordinates), holes);
}

// ---------------------------------------------------------------- factory

EffectBase *makeEffect(int type, Model::ScreenswitchEffect::TimeLine timeline, int duration, bool levelDriven)
{
    using L = LinearEaseEffect;
    using S = SlideEffect;
    using P = SplitEaseEffect;
    // The numbers are a contract with callers and must not be shifted. D0 to D7 mean something
    // different in each class, so a direction cannot be carried over from one case to another. The
    // new effect has no parent and belongs to the caller until an item takes it over.
    switch (type) {
    case 1: return new FadeEffect(timeline, duration, levelDriven);
    case 2: return new L(timeline, duration, L::D4, levelDriven);
    case 3: return new L(timeline, duration, L::D0, levelDriven);
    case 4: return new L(timeline, duration, L::D7, levelDriven);
    case 5: return new L(timeline, duration, L::D3, levelDriven);
    case 6: return new L(timeline, duration, L::D6, levelDriven);
    case 7: return new L(timeline, duration, L::D2, levelDriven);
    case 8: return new L(timeline, duration, L::D5, levelDriven);
    case 9: return new L(timeline, duration, L::D1, levelDriven);
    case 10: return new P(timeline, duration, P::D3, levelDriven);
    case 11: return new P(timeline, duration, P::D2, levelDriven);
    case 12: return new ZoomEffect(timeline, duration, ZoomEffect::D1, levelDriven);
    case 13: return new S(timeline, duration, S::D4, levelDriven);
    case 14: return new S(timeline, duration, S::D0, levelDriven);
    case 15: return new S(timeline, duration, S::D7, levelDriven);
    case 16: return new S(timeline, duration, S::D3, levelDriven);
    case 17: return new S(timeline, duration, S::D6, levelDriven);
    case 18: return new S(timeline, duration, S::D2, levelDriven);
    case 19: return new S(timeline, duration, S::D5, levelDriven);
    case 20: return new S(timeline, duration, S::D1, levelDriven);
    case 21: return new P(timeline, duration, P::D0, levelDriven);
    case 22: return new P(timeline, duration, P::D1, levelDriven);
    case 23: return new ZoomEffect(timeline, duration, ZoomEffect::D0, levelDriven);
    case 24: return new RectangleEaseEffect(timeline, duration, RectangleEaseEffect::D1, levelDriven);
    case 25: return new RectangleEaseEffect(timeline, duration, RectangleEaseEffect::D0, levelDriven);
    case 26: return new RatioEaseEffect(timeline, duration, RatioEaseEffect::D1, levelDriven);
    case 27: return new RatioEaseEffect(timeline, duration, RatioEaseEffect::D0, levelDriven);
    case 28: return new DiamondEaseEffect(timeline, duration, DiamondEaseEffect::D1, levelDriven);
    case 29: return new DiamondEaseEffect(timeline, duration, DiamondEaseEffect::D0, levelDriven);
    // Unknown numbers, 0 among them, give no effect, so callers must be ready for null.
    default: return nullptr;
    }
}

// ---------------------------------------------------------------- item group

GraphicsItemGroup::GraphicsItemGroup(QGraphicsItem *parent)
    : QGraphicsItemGroup(parent)
{
}

GraphicsItemGroup::~GraphicsItemGroup()
{
    // Only the lists are emptied; nothing is deleted through them. Items still in the group are
    // its children, though, and QGraphicsItem deletes those, so take out beforehand what has to
    // survive.
    m_items.clear();
    QMutexLocker locker(&m_lock);
    m_deviceItems.clear();
}

QRectF GraphicsItemGroup::boundingRect() const
{
    QMutexLocker locker(&m_lock);
    // Reaches 20 units past the right and bottom of m_rect.
    return QRectF(m_rect.x(), m_rect.y(), m_rect.width() + 20, m_rect.height() + 20);
}

void GraphicsItemGroup::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    QGraphicsItemGroup::paint(painter, option, widget);
}

void GraphicsItemGroup::addItemToGroup(Programming::IGraphicsItem *item)
{
    if (item)
        QGraphicsItemGroup::addToGroup(item);
    // The list is kept beside Qt's own child list. Adding an item twice lists it twice, and
    // removeItemFromGroup takes out one entry per call.
    m_items.append(item);
}

void GraphicsItemGroup::removeItemFromGroup(Programming::IGraphicsItem *item)
{
    if (item)
        QGraphicsItemGroup::removeFromGroup(item);
    m_items.removeOne(item);
}

void GraphicsItemGroup::removeAllFromGroup()
{
    m_items.clear();
    // Works on a copy, because removeFromGroup changes the child list during the loop. Going by
    // the children also catches items grouped without addItemToGroup.
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        // Deselected first, so no item leaves the group still marked as selected. The items
        // themselves stay alive.
        child->setSelected(false);
        QGraphicsItemGroup::removeFromGroup(child);
    }
}

void GraphicsItemGroup::setDeviceItemList(std::list<Programming::IGraphicsItem *> &items)
{
    QMutexLocker locker(&m_lock);
    // Copies the pointers, so later changes to the caller's list are not seen here.
    m_deviceItems = items;
}

void GraphicsItemGroup::clearDeviceItem()
{
    QMutexLocker locker(&m_lock);
    m_deviceItems.clear();
}

// ---------------------------------------------------------------- shadow

QImage blurAlpha(const QImage &source, double radius)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width(), h = image.height();
    // Three box passes of this half-width approximate a Gaussian of sigma radius / 2.
    const int r = qMax(0, int(std::lround(radius / 2.0)));
    // A radius below 1 rounds to r 0 and returns the picture with its colours, while the blurred
    // result is black with alpha. The caller recolours both, so the difference does not show.
    if (r == 0 || w == 0 || h == 0)
        return image;
    // The factors are widened before multiplying, so a large image does not overflow int.
    std::vector<int> alpha(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[size_t(y) * w + x] = qAlpha(line[x]);
    }
    std::vector<int> tmp(alpha.size());
    // One box blur along rows or columns. It slides a sum over the line instead of adding up the
    // box for every pixel, so the cost does not grow with the radius.
    const auto pass = [&](bool horizontal) {
        const int outer = horizontal ? h : w, inner = horizontal ? w : h;
        for (int o = 0; o < outer; ++o) {
            const auto at = [&](int i) -> int & {
                return horizontal ? alpha[size_t(o) * w + i] : alpha[size_t(i) * w + o];
            };
            const auto out = [&](int i) -> int & {
                return horizontal ? tmp[size_t(o) * w + i] : tmp[size_t(i) * w + o];
            };
            long sum = 0;
            // Fills the box around pixel 0. Pixels outside the image count as 0, which lets the
            // shadow fade at the borders.
            for (int i = -r; i <= r; ++i)
                sum += (i >= 0 && i < inner) ? at(i) : 0;
            for (int i = 0; i < inner; ++i) {
                out(i) = int(sum / (2 * r + 1));
                // Moves the box from pixel i to i + 1: one value drops out on the left and one
                // comes in on the right, each only if it lies inside the image.
                const int leave = i - r, enter = i + r + 1;
                if (leave >= 0)
                    sum -= at(leave);
                if (enter < inner)
                    sum += at(enter);
            }
        }
        // The result becomes the input of the next pass, since the lambdas always read alpha and
        // write tmp.
        alpha.swap(tmp);
    };
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
    QImage result(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int a = alpha[size_t(y) * w + x];
            // Black is valid in the premultiplied format for any alpha, so no colour has to be
            // scaled here.
            line[x] = qRgba(0, 0, 0, a);
        }
    }
    return result;
}

WindowShaowEffect::WindowShaowEffect(QObject *parent)
    : QGraphicsEffect(parent)
{
}

WindowShaowEffect::~WindowShaowEffect() = default;

void WindowShaowEffect::setOffsetX(double x)
{
    m_offsetX = x;
    // Qt must hear of a change in anything boundingRectFor uses; otherwise the shadow would be
    // clipped to the old area or leave traces.
    updateBoundingRect();
}

void WindowShaowEffect::setOffsetY(double y)
{
    m_offsetY = y;
    updateBoundingRect();
}

void WindowShaowEffect::setOffset(double x, double y)
{
    m_offsetX = x;
    m_offsetY = y;
    // Sets both parts before telling Qt, so the bounds are not worked out for a half-changed
    // offset.
    updateBoundingRect();
}

void WindowShaowEffect::setBlurRadius(double radius)
{
    m_blurRadius = radius;
    updateBoundingRect();
}

void WindowShaowEffect::setOpacity(double percent)
{
    // Kept as a percentage and divided by 100 in draw, unlike the scale ratio, which is divided
    // when it is set.
    m_opacity = percent;
    updateBoundingRect();
}

void WindowShaowEffect::setScaleRatio(double percent)
{
    // 110 percent is stored as 1.1.
    m_scaleRatio = percent / 100.0;
    updateBoundingRect();
}

double WindowShaowEffect::getItemScale() const
{
    // Without an item, a scene or a view there is no zoom to follow, so offsets count one to one.
    if (!m_parentItem || !m_parentItem->scene())
        return 1.0;
    const QList<QGraphicsView *> views = m_parentItem->scene()->views();
    // Only the first view counts, and m11 is its horizontal scale as long as the view is not
    // rotated.
    return views.isEmpty() ? 1.0 : views.first()->transform().m11();
}

QRectF WindowShaowEffect::boundingRect() const
{
    qDebug() << "WindowShaowEffect::boundingRect()";
    const QRectF r = sourceBoundingRect(Qt::LogicalCoordinates);
    return QRectF(0, 0, m_scaleRatio * r.width(), m_scaleRatio * r.height());
}

QRectF WindowShaowEffect::boundingRectFor(const QRectF &r) const
{
    qDebug() << "WindowShaowEffect::boundingRectFor";
    // Remembered for draw, which does nothing but paint the plain source until a usable size has
    // been seen here.
    m_sourceSize = r.size();
    const double s = getItemScale(), b = m_blurRadius, k = m_scaleRatio;
    // The blur widens the area on each side. A 200x100 source at 0,0 with scale 1, offsets 5, blur
    // 10 and ratio 1 gives (-5,-5,240,140).
    const QRectF shadow(r.x() + s * m_offsetX - b, r.y() + s * m_offsetY - b, k * r.width() + 4 * b,
                        k * r.height() + 4 * b);
    // United with the source, so the window itself stays inside the bounds wherever the shadow
    // goes.
    return r.united(shadow);
}

// Qt reports bounding-rectangle changes also while the item is being destroyed, when
// its rectangle can no longer be asked for; the size is therefore taken from the
// rectangle Qt hands to boundingRectFor, never read back here.
void WindowShaowEffect::sourceChanged(QGraphicsEffect::ChangeFlags flags)
{
    qDebug() << "WindowShaowEffect::sourceChanged" << int(flags);
}

void WindowShaowEffect::draw(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Without a known size or with a ratio of 0 or less there is no shadow to build, and the
    // source is drawn alone.
    if (m_sourceSize.width() <= 0 || m_sourceSize.height() <= 0 || m_scaleRatio <= 0) {
        drawSource(painter);
        return;
    }
    QPoint origin;
    // Fetched in device pixels, with origin set to its place on the device, so the view's zoom is
    // already in the picture.
    const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &origin, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (pixmap.isNull())
        return;
    const QTransform world = painter->worldTransform();
    // The pixmap is already in device coordinates; under the old transform it would be zoomed and
    // moved a second time.
    painter->setWorldTransform(QTransform());

    const double s = getItemScale();
    // Offsets are given in item units and follow the zoom: an offset of 10 at scale 0.5 moves the
    // shadow 5 pixels.
    m_zoomedOffset = QPointF(m_offsetX * s, m_offsetY * s);
    // A 240x140 pixmap with ratio 1.1 needs a 264x154 image.
    const QSize size(roundUp(pixmap.width() * m_scaleRatio), roundUp(pixmap.height() * m_scaleRatio));
    QImage shadow(size, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        QPainter p(&shadow);
        // Stretches the picture to the shadow's size and shifts it inside the image; what passes
        // the image's edge is cut off.
        p.drawPixmap(QRect(QPoint(int(m_zoomedOffset.x()), int(m_zoomedOffset.y())), size), pixmap);
    }
    shadow = blurAlpha(shadow, m_blurRadius);
    {
        QPainter p(&shadow);
        // SourceIn keeps the blurred alpha and replaces only the colour, turning the silhouette
        // into one of m_color.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(shadow.rect(), m_color);
    }
    m_shadow = shadow;

    // Saved after the transform was reset, so restore brings back the opacity but stays in device
    // coordinates for the drawing that follows.
    painter->save();
    painter->setOpacity(m_opacity / 100.0);
    // Drawn before the source, which then covers it.
    painter->drawImage(origin, m_shadow);
    painter->restore();
    painter->drawPixmap(origin, pixmap);
    // Qt goes on using the painter after draw, so the transform taken away above has to be put
    // back.
    painter->setWorldTransform(world);
}
