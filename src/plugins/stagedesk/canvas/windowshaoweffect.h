/*
 * Paints previews of screen transitions, and drop shadows for windows, through Qt graphics
 * effects. A ScreenswitchEffect record holds a transition's number, curve and speed; makeEffect()
 * turns a number, a curve and a duration into an EffectBase for the caller to install on an item
 * such as GraphicsItemGroup. Property animations then move an effect's geometry or level through
 * its Qt properties, between start and end values that depend on a direction chosen at
 * construction. WindowShaowEffect stands apart: it is not an EffectBase, has no finish signal, and
 * takes its zoom from the views of a separately set item.
 */
#pragma once

#include "stagedesk_global.h"

#include <QEasingCurve>
#include <QGraphicsEffect>
#include <QGraphicsItemGroup>
#include <QImage>
#include <QJsonObject>
#include <QLineF>
#include <QList>
#include <QMutex>
#include <QRectF>
#include <QPair>
#include <functional>

#include <list>

// A forward declaration is enough because the class appears here only as a pointer; code that
// calls its methods must include the Qt header itself.
class QPropertyAnimation;

namespace Programming {
class IGraphicsItem;
}

// Interface for records that turn themselves into a JSON object and load themselves from one. The
// virtual destructor lets a record be deleted through a pointer to this base.
class Serailizable
{
public:
    virtual ~Serailizable() = default;
    virtual QJsonObject serailize() const = 0;
    virtual void unserailize(const QJsonObject &json) = 0;
};

namespace Model {

// The setting record of one transition.
class STAGEDESK_EXPORT ScreenswitchEffect : public Serailizable
{
public:
    // The numbers are a contract: makeEffect() takes the same 0 to 29, with CutIn 0, ZoomIn 12 and
    // ZoomOutDiamond 29. Only CutIn has an explicit value, so an entry inserted in the middle
    // would shift every later one; a new type belongs at the end, and the upper bound in
    // MakeEffect() has to grow with it.
    enum Type : qint32 {
        CutIn = 0, FadeInFadeOut, UpperLeftFlyIn, LeftFlyIn, DownLeftFlyIn, BottomFlyIn, DownRightFlyIn,
        RightFlyIn, UpperRightFlyIn, TopFlyIn, LeftRightExtension, UpDownExtension, ZoomIn, UpperLeftCutIn,
        LeftCutIn, DownLeftCutIn, BottomCutIn, DownRightCutIn, RightCutIn, UpperRightCutIn, TopCutIn,
        SplitVerticallyIn, SplitHorizontallyIn, ZoomOut, ZoomInRectangle, ZoomOutRectangle, ZoomInCircle,
        ZoomOutCircle, ZoomInDiamond, ZoomOutDiamond
    };
    // These numbers are not those of QEasingCurve::Type, so a plain cast picks the wrong curve:
    // InOutCubic is 1 here, while 1 in Qt is InQuad. Go through convertMode() instead.
    enum TimeLine : qint32 { Linear = 0, InOutCubic = 1, OutCubic = 2, InCubic = 3 };

    // Stores the value without a range check, so a number cast to Type from outside 0 to 29 is
    // kept as it is; makeEffect() is where such a number yields null.
    void setType(Type type) { m_type = type; }
    Type getType() const { return m_type; }
    void setTimeLine(TimeLine timeline) { m_timeline = timeline; }
    TimeLine getTimeLine() const { return m_timeline; }
    void setSpeed(double speed) { m_speed = speed; }
    double getSpeed() const { return m_speed; }

    QJsonObject serailize() const override;
    void unserailize(const QJsonObject &json) override;

private:
    Type m_type = CutIn;
    TimeLine m_timeline = Linear;
    double m_speed = 0.0;
};

} // namespace Model

// Translates a stored timeline into Qt's curve type by meaning, not by number; a new TimeLine
// entry needs its own case here.
STAGEDESK_EXPORT QEasingCurve::Type convertMode(Model::ScreenswitchEffect::TimeLine timeline);

// A transition preview painted over an item group. Animated effects start when they
// are installed and emit effectFinished() when their main animation ends. Made without
// a parent; the item that carries an effect owns it. GUI thread only.
class STAGEDESK_EXPORT EffectBase : public QGraphicsEffect
{
    Q_OBJECT

public:
    using QGraphicsEffect::QGraphicsEffect;
    ~EffectBase() override = default;

    // Sets the level from outside instead of through an animation. Among the effects declared here
    // only FadeEffect acts on it; the others override it with an empty body, so a caller can use
    // it on any EffectBase without asking for its type.
    virtual void setEffectLevel(double level) = 0;
    // FadeEffect and DiamondEaseEffect keep this rectangle and return it from their
    // boundingRect(); the other effects ignore the call.
    virtual void setBoundingRect(QRectF rect) = 0;

signals:
    // QGraphicsItem::setGraphicsEffect(nullptr) deletes the installed effect at once, so a
    // directly connected slot that calls it destroys the sender in the middle of its own emit. A
    // queued connection avoids this.
    void effectFinished();

protected:
    // One property animation from start to end, not started.
    QPropertyAnimation *animate(const QByteArray &property, const QVariant &start, const QVariant &end,
                                Model::ScreenswitchEffect::TimeLine timeline, int duration);
    // Starts the effect's main animation; its end is the effect's end, and it deletes itself.
    void runToEnd(QPropertyAnimation *animation);
    // Compares the whole flag set and does not test a single bit: SourceAttached alone gives true,
    // SourceAttached together with SourceBoundingRectChanged gives false. Qt also reports
    // detaching, resizing and invalidation through sourceChanged(), and those must not be taken
    // for an installation.
    static bool isAttachOnly(QGraphicsEffect::ChangeFlags flags) { return flags == QGraphicsEffect::SourceAttached; }
};

// Fades by one number, the Opacity property, which is read and written as the level. Property
// animations look a property up by name at run time, so a string given to animate() must match the
// spelling here, capital letter included; the compiler does not notice a mismatch.
class STAGEDESK_EXPORT FadeEffect : public EffectBase
{
    Q_OBJECT
    Q_PROPERTY(double Opacity READ level WRITE setLevel)

public:
    FadeEffect(Model::ScreenswitchEffect::TimeLine timeline, int duration, bool levelDriven, QObject *parent = nullptr);

    double level() const { return m_level; }
    void setLevel(double level);
    // The only implementation of this call here with any effect; the level can thus arrive by two
    // routes, this one and the Opacity property.
    void setEffectLevel(double level) override;
    void setBoundingRect(QRectF rect) override { m_rect = rect; }
    // Hides QGraphicsEffect::boundingRect(), which is not virtual: a call through a
    // QGraphicsEffect or EffectBase pointer still reaches Qt's version. The value is a null
    // rectangle until setBoundingRect() has been called.
    QRectF boundingRect() const { return m_rect; }
    // The leading :: is essential. Without it the name would resolve to this member, which would
    // then call itself without end.
    QEasingCurve::Type convertMode(Model::ScreenswitchEffect::TimeLine timeline) const { return ::convertMode(timeline); }

protected:
    void draw(QPainter *painter) override;
    void sourceChanged(QGraphicsEffect::ChangeFlags flags) override;

private:
    void init(Model::ScreenswitchEffect::TimeLine timeline, int duration);

    Model::ScreenswitchEffect::TimeLine m_timeline;
    int m_duration;
    // What level() reports until a first value is set, so a new effect starts neither at 0 nor at
    // 1.
    double m_level = 0.5;
    bool m_levelDriven;
    QRectF m_rect;
};

// Describes the state of the transition by one line, animated as a single QLineF property, so both
// end points move together in each step.
class STAGEDESK_EXPORT LinearEaseEffect : public EffectBase
{
    Q_OBJECT
    Q_PROPERTY(QLineF Line READ Line WRITE setLine)

public:
    // Each effect class has a direction enum of its own, and the same number need not mean the
    // same thing in two of them. Pass LinearEaseEffect::D0 here, not the D0 of another class.
    enum direction : qint32 { D0, D1, D2, D3, D4, D5, D6, D7 };
    LinearEaseEffect(Model::ScreenswitchEffect::TimeLine timeline, int duration, direction dir, bool levelDriven,
                     QObject *parent = nullptr);

    QLineF Line() const { return m_line; }
    void setLine(QLineF line);
    QLineF getStartLine() const;
    QLineF getEndLine() const;
    // The lines of one fixed direction.
    template <direction D> QLineF _startLine() const { return startLineFor(checked<D>()); }
    template <direction D> QLineF _endLine() const { return endLineFor(checked<D>()); }
    void setEffectLevel(double) override {}
    void setBoundingRect(QRectF) override {}

protected:
    void draw(QPainter *painter) override;
    void sourceChanged(QGraphicsEffect::ChangeFlags flags) override;

private:
    // Rejects a bad direction while compiling: _startLine<D7>() builds, but a template argument
    // cast from 8 stops at the assertion. It costs nothing at run time, since it just returns D.
    template <direction D> static constexpr direction checked()
    {
        static_assert(D >= D0 && D <= D7, "directions 0 to 7");
        return D;
    }
    // Takes the direction as an ordinary argument, so the compile-time check in checked() does not
    // cover a direct call.
    QLineF startLineFor(direction dir) const;
    QLineF endLineFor(direction dir) const;
    Model::ScreenswitchEffect::TimeLine m_timeline;
    int m_duration;
    direction m_direction;
    bool m_levelDriven;
    QLineF m_line;
};

// Drives the transition by a single integer and a pair of colours, both chosen by direction.
// Because the Radial property is an int, an animation moves it in whole units, never in fractions.
class STAGEDESK_EXPORT RatioEaseEffect : public EffectBase
{
    Q_OBJECT
    Q_PROPERTY(int Radial READ Radial WRITE setRadial)

public:
    enum direction : qint32 { D0, D1 };
    RatioEaseEffect(Model::ScreenswitchEffect::TimeLine timeline, int duration, direction dir, bool levelDriven,
                    QObject *parent = nullptr);

    int Radial() const { return m_radial; }
    void setRadial(int radial);
    int getStartRadio() const;
    int getEndRadio() const;
    QColor getInColor() const;
    QColor getOutColor() const;
    // The values of one fixed direction.
    template <direction D> int _startRadio() const { return startRadioFor(checked<D>()); }
    template <direction D> int _endRadio() const { return endRadioFor(checked<D>()); }
    template <direction D> QColor _inColor() const { return inColorFor(checked<D>()); }
    template <direction D> QColor _outColor() const { return outColorFor(checked<D>()); }
    QPointF CenterPt() const;
    void setEffectLevel(double) override {}
    void setBoundingRect(QRectF) override {}

protected:
    void draw(QPainter *painter) override;
    void sourceChanged(QGraphicsEffect::ChangeFlags flags) override;

private:
    template <direction D> static constexpr direction checked()
    {
        static_assert(D >= D0 && D <= D1, "directions 0 and 1");
        return D;
    }
    int startRadioFor(direction dir) const;
    int endRadioFor(direction dir) const;
    QColor inColorFor(direction dir) const;
    QColor outColorFor(direction dir) const;
    int m_radial = 0;
    Model::ScreenswitchEffect::TimeLine m_timeline;
    int m_duration;
    direction m_direction;
    bool m_levelDriven;
    QColor m_inColor;
    QColor m_outColor;
};

// Animates two things side by side, a rectangle and a drawing point, so one transition needs two
// property animations that agree in duration and curve. Only one of them can be the main animation
// given to runToEnd(); the other has to be started separately.
class STAGEDESK_EXPORT SlideEffect : public EffectBase
{
    Q_OBJECT
    Q_PROPERTY(QRectF rect READ showRect WRITE setRect)
    Q_PROPERTY(QPointF drawPt READ drawPt WRITE setDrawPt)

public:
    enum direction : qint32 { D0, D1, D2, D3, D4, D5, D6, D7 };
    SlideEffect(Model::ScreenswitchEffect::TimeLine timeline, int duration, direction dir, bool levelDriven,
                QObject *parent = nullptr);

    // The getter is called showRect(), but the property is named "rect", and that is the name an
    // animation must use.
    QRectF showRect() const { return m_rect; }
    void setRect(QRectF rect);
    QPointF drawPt() const { return m_drawPt; }
    // Only stores the point and requests no repaint, so a change made here alone becomes visible
    // with the next paint that something else causes.
    void setDrawPt(QPointF pt) { m_drawPt = pt; }
    QRectF getStartRect() const;
    QRectF getEndRect() const;
    QPointF getStartPt() const;
    QPointF getEndPt() const;
    // The rectangles and points of one fixed direction.
    template <direction D> QRectF _startRect() const { return startRectFor(checked<D>()); }
    template <direction D> QRectF _endRect() const { return endRectFor(checked<D>()); }
    template <direction D> QPointF _startPt() const { return startPtFor(checked<D>()); }
    template <direction D> QPointF _endPt() const { return endPtFor(checked<D>()); }
    // A fixed area of 1920 by 1080 from the origin, whatever the size of the source; the rectangle
    // passed to setBoundingRect() has no influence on it.
    QRectF boundingRect() const { return QRectF(0, 0, 1920, 1080); }
    void setEffectLevel(double) override {}
    void setBoundingRect(QRectF) override {}

protected:
    void draw(QPainter *painter) override;
    void sourceChanged(QGraphicsEffect::ChangeFlags flags) override;

private:
    template <direction D> static constexpr direction checked()
    {
        static_assert(D >= D0 && D <= D7, "directions 0 to 7");
        return D;
    }
    QRectF startRectFor(direction dir) const;
    QRectF endRectFor(direction dir) const;
    QPointF startPtFor(direction dir) const;
    QPointF endPtFor(direction dir) const;
    Model::ScreenswitchEffect::TimeLine m_timeline;
    int m_duration;
    direction m_direction;
    QRectF m_rect;
    QPointF m_drawPt;
    bool m_levelDriven;
};

// Moves two lines at once, one for each half of the picture. The lines are Qt properties and can
// be animated; the two half rectangles are plain fields and cannot.
class STAGEDESK_EXPORT SplitEaseEffect : public EffectBase
{
    Q_OBJECT
    Q_PROPERTY(QLineF Line1 READ Line1 WRITE setLine1)
    Q_PROPERTY(QLineF Line2 READ Line2 WRITE setLine2)

public:
    enum direction : qint32 { D0, D1, D2, D3 };
    SplitEaseEffect(Model::ScreenswitchEffect::TimeLine timeline, int duration, direction dir, bool levelDriven,
                    QObject *parent = nullptr);

    QLineF Line1() const { return m_line1; }
    // Stores without asking for a repaint, unlike what a caller might expect from a property
    // setter; Line1 and Line2 are meant to be set as a pair.
    void setLine1(QLineF line) { m_line1 = line; }
    QLineF Line2() const { return m_line2; }
    void setLine2(QLineF line);
    QLineF getStartLine1() const;
    QLineF getEndLine1() const;
    QLineF getStartLine2() const;
    QLineF getEndLine2() const;
    QRectF getRect1() const;
    QRectF getRect2() const;
    // The lines and halves of one fixed direction.
    template <direction D> QLineF _startLine1() const { return startLine1For(checked<D>()); }
    template <direction D> QLineF _endLine1() const { return endLine1For(checked<D>()); }
    template <direction D> QLineF _startLine2() const { return startLine2For(checked<D>()); }
    template <direction D> QLineF _endLine2() const { return endLine2For(checked<D>()); }
    template <direction D> QRectF _Rect1() const { return rect1For(checked<D>()); }
    template <direction D> QRectF _Rect2() const { return rect2For(checked<D>()); }
    // Returns both halves by value as a pair, so a caller can change them without touching m_rect1
    // and m_rect2.
    QPair<QRectF, QRectF> splitRectVert() const;
    QPair<QRectF, QRectF> splitRectHori() const;
    void setEffectLevel(double) override {}
    void setBoundingRect(QRectF) override {}

protected:
    void draw(QPainter *painter) override;
    void sourceChanged(QGraphicsEffect::ChangeFlags flags) override;

private:
    template <direction D> static constexpr direction checked()
    {
        static_assert(D >= D0 && D <= D3, "directions 0 to 3");
        return D;
    }
    QLineF startLine1For(direction dir) const;
    QLineF endLine1For(direction dir) const;
    QLineF startLine2For(direction dir) const;
    QLineF endLine2For(direction dir) const;
    QRectF rect1For(direction dir) const;
    QRectF rect2For(direction dir) const;
    Model::ScreenswitchEffect::TimeLine m_timeline;
    int m_duration;
    direction m_direction;
    QLineF m_line1;
    QLineF m_line2;
    QRectF m_rect1;
    QRectF m_rect2;
    bool m_levelDriven;
};

// Needs just one animated rectangle. With only two directions it has no templates: the underscore
// methods are fixed to direction 0.
class STAGEDESK_EXPORT RectangleEaseEffect : public EffectBase
{
    Q_OBJECT
    Q_PROPERTY(QRectF rect READ showRect WRITE setRect)

public:
    enum direction : qint32 { D0, D1 };
    RectangleEaseEffect(Model::ScreenswitchEffect::TimeLine timeline, int duration, direction dir, bool levelDriven,
                        QObject *parent = nullptr);

    QRectF showRect() const { return m_rect; }
    void setRect(QRectF rect);
    QRectF getStartRect() const;
    QRectF getEndRect() const;
    // The rectangles of direction 0.
    QRectF _startRect() const { return startRectFor(D0); }
    // Passes D0 and not m_direction, so even an object built with D1 gets the rectangle of
    // direction 0 from this call.
    QRectF _endRect() const { return endRectFor(D0); }
    void setEffectLevel(double) override {}
    void setBoundingRect(QRectF) override {}

protected:
    void draw(QPainter *painter) override;
    void sourceChanged(QGraphicsEffect::ChangeFlags flags) override;

private:
    QRectF startRectFor(direction dir) const;
    QRectF endRectFor(direction dir) const;
    Model::ScreenswitchEffect::TimeLine m_timeline;
    int m_duration;
    direction m_direction;
    QRectF m_rect;
    bool m_levelDriven;
};

// Splits the picture into four rectangles, each a property with its own animation. One transition
// therefore runs four animations, of which one has to be the main one that ends the effect.
class STAGEDESK_EXPORT ZoomEffect : public EffectBase
{
    Q_OBJECT
    Q_PROPERTY(QRectF rect1 READ Rect1 WRITE setRect1)
    Q_PROPERTY(QRectF rect2 READ Rect2 WRITE setRect2)
    Q_PROPERTY(QRectF rect3 READ Rect3 WRITE setRect3)
    Q_PROPERTY(QRectF rect4 READ Rect4 WRITE setRect4)

public:
    enum direction : qint32 { D0, D1 };
    ZoomEffect(Model::ScreenswitchEffect::TimeLine timeline, int duration, direction dir, bool levelDriven,
               QObject *parent = nullptr);

    // The names count from 1 and the array from 0: Rect1 is m_rects[0] and Rect4 is m_rects[3].
    // The start and end functions that take n use the counting of the names.
    QRectF Rect1() const { return m_rects[0]; }
    QRectF Rect2() const { return m_rects[1]; }
    QRectF Rect3() const { return m_rects[2]; }
    QRectF Rect4() const { return m_rects[3]; }
    // This setter and the next two only store their rectangle and request no repaint; a full step
    // consists of all four being written.
    void setRect1(QRectF r) { m_rects[0] = r; }
    void setRect2(QRectF r) { m_rects[1] = r; }
    void setRect3(QRectF r) { m_rects[2] = r; }
    void setRect4(QRectF r);
    QRectF getStartRect(int n) const; // n = 1..4
    QRectF getEndRect(int n) const;
    QRectF getStartRect1() const { return getStartRect(1); }
    QRectF getStartRect2() const { return getStartRect(2); }
    QRectF getStartRect3() const { return getStartRect(3); }
    QRectF getStartRect4() const { return getStartRect(4); }
    QRectF getEndRect1() const { return getEndRect(1); }
    QRectF getEndRect2() const { return getEndRect(2); }
    QRectF getEndRect3() const { return getEndRect(3); }
    QRectF getEndRect4() const { return getEndRect(4); }
    // The four rectangles of direction 0: corner squares growing into the quarters.
    QRectF _startRect1() const { return cornerSquare(1); }
    QRectF _startRect2() const { return cornerSquare(2); }
    QRectF _startRect3() const { return cornerSquare(3); }
    QRectF _startRect4() const { return cornerSquare(4); }
    QRectF _endRect1() const { return quarter(1); }
    QRectF _endRect2() const { return quarter(2); }
    QRectF _endRect3() const { return quarter(3); }
    QRectF _endRect4() const { return quarter(4); }
    QPointF centerPt() const;
    void setEffectLevel(double) override {}
    void setBoundingRect(QRectF) override {}

protected:
    void draw(QPainter *painter) override;
    void sourceChanged(QGraphicsEffect::ChangeFlags flags) override;

private:
    // Takes n from 1 to 4, like quarter(). The same n must be used for both, because _startRect2()
    // and _endRect2() describe the beginning and the end of one and the same rectangle.
    QRectF cornerSquare(int n) const;
    QRectF quarter(int n) const;

    Model::ScreenswitchEffect::TimeLine m_timeline;
    int m_duration;
    direction m_direction;
    bool m_levelDriven;
    QRectF m_rects[4];
};

// Holds two rectangles that must not be confused: m_rect is the animated one behind the "rect"
// property, while m_stored is the area handed in through setBoundingRect() and does not move with
// the animation.
class STAGEDESK_EXPORT DiamondEaseEffect : public EffectBase
{
    Q_OBJECT
    Q_PROPERTY(QRectF rect READ showRect WRITE setRect)

public:
    enum direction : qint32 { D0, D1 };
    DiamondEaseEffect(Model::ScreenswitchEffect::TimeLine timeline, int duration, direction dir, bool levelDriven,
                      QObject *parent = nullptr);

    QRectF showRect() const { return m_rect; }
    void setRect(QRectF rect);
    QRectF getStartRect() const;
    QRectF getEndRect() const;
    // The rectangles of direction 0.
    QRectF _startRect() const { return startRectFor(D0); }
    QRectF _endRect() const { return endRectFor(D0); }
    QPointF centerPt() const;
    void setEffectLevel(double) override {}
    void setBoundingRect(QRectF rect) override { m_stored = rect; }
    // Not an override, since Qt's function is not virtual; it is null until setBoundingRect() has
    // been called.
    QRectF boundingRect() const { return m_stored; }

protected:
    void draw(QPainter *painter) override;
    void sourceChanged(QGraphicsEffect::ChangeFlags flags) override;

private:
    QRectF startRectFor(direction dir) const;
    QRectF endRectFor(direction dir) const;
    Model::ScreenswitchEffect::TimeLine m_timeline;
    int m_duration;
    direction m_direction;
    QRectF m_rect;
    bool m_levelDriven;
    QRectF m_stored;
};

// The effect of a transition type 0..29 (null for 0 and for numbers out of range).
// The caller owns the result until it installs it on an item.
STAGEDESK_EXPORT EffectBase *makeEffect(int type, Model::ScreenswitchEffect::TimeLine timeline, int duration,
                                         bool levelDriven);

// Compile-time front for makeEffect(): MakeEffect<30> fails to build instead of giving null at run
// time. MakeEffect<0> does compile and returns null, so a generic caller still has to check the
// result before installing it.
template<int Type>
EffectBase *MakeEffect(Model::ScreenswitchEffect::TimeLine timeline, int duration, bool levelDriven)
{
    static_assert(Type >= 0 && Type <= 29, "transition types are 0 to 29");
    return makeEffect(Type, timeline, duration, levelDriven);
}

// The group an effect is installed on; it reports its rectangle grown by 20 so soft
// edges are not cut off. Items are not owned.
class STAGEDESK_EXPORT GraphicsItemGroup : public QGraphicsItemGroup
{
public:
    explicit GraphicsItemGroup(QGraphicsItem *parent = nullptr);
    ~GraphicsItemGroup() override;

    void setBoundingRect(const QRectF &rect) { m_rect = rect; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void addItemToGroup(Programming::IGraphicsItem *item);
    void removeItemFromGroup(Programming::IGraphicsItem *item);
    void removeAllFromGroup();
    // Forgets the pointers and does nothing else: the items are not deleted, and their place in
    // the Qt group is not changed. Use removeAllFromGroup() to take them out of the group.
    void clearItemList() { m_items.clear(); }
    // Returns a copy of the list, so it can be walked while the group changes; the pointers in it
    // still refer to the same items.
    QList<Programming::IGraphicsItem *> itemList() const { return m_items; }
    void setDeviceItemList(std::list<Programming::IGraphicsItem *> &items);
    void clearDeviceItem();

private:
    // Plain pointers that do not notice when an item is deleted. An item has to be taken out
    // before it is destroyed, or its entry is left dangling.
    QList<Programming::IGraphicsItem *> m_items;
    std::list<Programming::IGraphicsItem *> m_deviceItems;
    // Mutable so that const methods can lock it too. A default QMutex is not recursive: a method
    // that holds it must not call another one that locks it, or the thread waits for itself.
    mutable QMutex m_lock;
    QRectF m_rect;
};

// The drop shadow of a window: a blurred, coloured, scaled copy of its picture under
// it. Only the offset follows the canvas zoom. Owned by the item that carries it.
class STAGEDESK_EXPORT WindowShaowEffect : public QGraphicsEffect
{
    Q_OBJECT

public:
    explicit WindowShaowEffect(QObject *parent = nullptr);
    ~WindowShaowEffect() override;

    double offsetX() const { return m_offsetX; }
    double offsetY() const { return m_offsetY; }
    QPointF offset() const { return QPointF(m_offsetX, m_offsetY); }
    void setOffsetX(double x);
    void setOffsetY(double y);
    void setOffset(double x, double y);
    void setBlurRadius(double radius);
    double blurRadius() const { return m_blurRadius; }
    void setOpacity(double percent);
    double opacity() const { return m_opacity; }
    void setScaleRatio(double percent);
    double scaleRatio() const { return m_scaleRatio; }
    QColor color() const { return m_color; }
    // Changes the stored colour only; the picture in m_shadow is not rebuilt here and no repaint
    // is requested.
    void setColor(QColor color) { m_color = color; }
    // The item that carries the shadow; its scene's views give the zoom. Not owned.
    void setEffectParentItem(QGraphicsItem *item) { m_parentItem = item; }
    double getItemScale() const;
    QRectF boundingRect() const;
    // Qt calls this to learn how far the effect may paint, so the result must cover the shadow as
    // well as the source. Qt's rule is that updateBoundingRect() be called whenever a value that
    // changes the result is altered.
    QRectF boundingRectFor(const QRectF &rect) const override;
    // QImage shares its pixels until one side writes, so the copy is cheap and editing it leaves
    // the effect's shadow alone. The image is null as long as no shadow has been made.
    QImage shadowImage() const { return m_shadow; }
    QPointF zoomedOffset() const { return m_zoomedOffset; }

protected:
    void draw(QPainter *painter) override;
    void sourceChanged(QGraphicsEffect::ChangeFlags flags) override;

private:
    double m_offsetX = 5.0;
    double m_offsetY = 5.0;
    double m_blurRadius = 10.0;
    double m_opacity = 100.0;
    QColor m_color = QColor(0, 0, 0, 255);
    double m_scaleRatio = 1.0;
    QImage m_shadow;
    // Mutable, so const methods may write it; a call to a const method can therefore change the
    // state of the effect.
    mutable QSizeF m_sourceSize = QSizeF(0, 0);
    // Not the source Qt paints from but a separately set pointer, null until setEffectParentItem()
    // is called. Reset it if that item goes away before the effect.
    QGraphicsItem *m_parentItem = nullptr;
    // Starts equal to the default offset of 5.0 and 5.0, which is the right value for a zoom of 1.
    // It is kept apart from m_offsetX and m_offsetY so that offset() goes on returning the values
    // without zoom.
    QPointF m_zoomedOffset = QPointF(5, 5);
};

// Blurs the alpha channel of a premultiplied ARGB image with the given radius (a
// three-pass box blur, close to a Gaussian).
STAGEDESK_EXPORT QImage blurAlpha(const QImage &source, double radius);
