// The clone side of window items: choosing the clone type, and a clone following its
// main window.
#include "windowitem.h"

#include <algorithm>

#include "windowitemmanager.h"
#include "windowmodel.h"
#include "windowshaoweffect.h"

#include <QDebug>
#include <QGraphicsScene>

// Makes the clone type follow `type`: 0 to 2 name a kind of clone, 3 means none. Asking for the
// state already held returns before any signal, so with a clone of type 1, a call with 1 does
// nothing, while a call with 3 drops the clone record.
void WindowItem::setCloneWindowType(int type)
{
    static const char *const names[] = {"EM_WINDOW_CLONE_COPY", "EM_WINDOW_CLONE_MIRROR_LEFT",
                                        "EM_WINDOW_CLONE_MIRROR_RIGHT", "EM_WINDOW_CLONE_CLOSE"};
    qDebug() << "[lumeo]::WindowItem::setCloneType = " << (type >= 0 && type <= 3 ? names[type] : "?");
    WindowModel *model = windowModel();
    if (!model)
        return;
    const bool has = model->getWindowCloneEnable();
    if ((type == 3 && !has) || (has && type == int(model->getCloneType())))
        return;
    if (type == 3)
        model->setWindowCloneInfo(nullptr);
    else
        model->setCloneType(CommonType::EM_WINDOW_CLONE_TYPE(type));
    // The model holds the new state before either signal goes out, so handlers can read it from
    // this item. The clones shown so far are told to close before the new type is announced.
    emit signal_ClosedcloneWindow();
    emit signal_CloneWindowTypeChanged(this);
}

// Leaves the model alone. Closing comes first, so a repeated call asks for a replacement rather
// than one more clone.
void WindowItem::addCloneWindow()
{
    emit signal_ClosedcloneWindow();
    emit signal_AddCloneWindow(this);
}

// Without a model the answer is 3, the number setCloneWindowType takes for no clone.
int WindowItem::getCloneType() const
{
    WindowModel *model = windowModel();
    return model ? int(model->getCloneType()) : 3;
}

QPair<int, int> WindowItem::getCloneWindowXRange()
{
    WindowItemManager *manager = windowManager();
    return manager ? manager->getCloneWindowXRange(this) : QPair<int, int>(0, 0);
}

QList<Programming::IGraphicsItem *> WindowItem::getCurrentItemList() const
{
    QList<Programming::IGraphicsItem *> list = IWindowItem::getCurrentItemList();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](Programming::IGraphicsItem *item) {
                                  // An item that is no WindowItem gives null here and stays in the
                                  // list.
                                  auto *window = dynamic_cast<WindowItem *>(item);
                                  return window && window->isClone();
                              }),
               list.end());
    return list;
}

void WindowItem::collidingOtherItems()
{
    if (!isClone())
        IWindowItem::collidingOtherItems();
}

void WindowItem::alignOtherItems()
{
    if (isClone())
        return;
    // A non-zero resize zone means an edge is being dragged. Then only that edge may snap; the
    // base alignment serves every other case.
    if (m_bPressed && m_resizeZone != 0 && !isByPass())
        snapResizedEdges();
    else
        IWindowItem::alignOtherItems();
}

void WindowItem::snapResizedEdges()
{
    // Cleared before the scene check, so guide lines of the previous step don't linger.
    m_alignLines.clear();
    if (!scene())
        return;
    QList<IWindowItem *> others;
    for (QGraphicsItem *item : scene()->items(Qt::DescendingOrder))
        if (item != this && item->type() == Type)
            others << static_cast<IWindowItem *>(item);
    // The nearest edge of another window within the snap range, or `edge` itself.
    const double r = getSnapRange();
    // Starting the distance at r + 1 lets an edge exactly r away still count. With r = 10 and an
    // edge at 103, candidates 100 and 108 lie 3 and 5 away, so 100 wins. On a tie the first one
    // found stays, which is the window higher in the stack.
    const auto nearest = [&](double edge, bool vertical) {
        double best = edge, distance = r + 1;
        for (IWindowItem *other : others) {
            const double a = vertical ? other->x() : other->y();
            for (double c : {a, a + (vertical ? other->getwidth() : other->getheight())}) {
                if (qAbs(edge - c) <= r && qAbs(edge - c) < distance) {
                    best = c;
                    distance = qAbs(edge - c);
                }
            }
        }
        return best;
    };
    // Only the edges being dragged snap; the opposite edges stay where they are. The press
    // point moves with the snap, so the edge still follows the pointer out of the range.
    const auto range = getWindowItemRange();
    double left = x(), top = y(), right = x() + getwidth(), bottom = y() + getheight();
    // A snap that would push the size outside the window's limits is dropped, and the edge stays
    // where the pointer put it.
    const auto fits = [](double size, int least, int most) { return size >= least && size <= most; };
    // The zone is a bit set: 1 left, 2 top, 4 right, 8 bottom. A corner such as 9 (left and
    // bottom) snaps on both axes independently.
    if (m_resizeZone & 1) {
        const double to = nearest(left, true);
        if (fits(right - to, range.first.width(), range.second.width())) {
            // If left goes from 203 to 200, the press point also shifts by -3.
            m_pressScenePos.rx() += to - left;
            left = to;
        }
    } else if (m_resizeZone & 4) {
        const double to = nearest(right, true);
        if (fits(to - left, range.first.width(), range.second.width())) {
            m_pressScenePos.rx() += to - right;
            right = to;
        }
    }
    if (m_resizeZone & 2) {
        const double to = nearest(top, false);
        if (fits(bottom - to, range.first.height(), range.second.height())) {
            m_pressScenePos.ry() += to - top;
            top = to;
        }
    } else if (m_resizeZone & 8) {
        const double to = nearest(bottom, false);
        if (fits(to - top, range.first.height(), range.second.height())) {
            m_pressScenePos.ry() += to - bottom;
            bottom = to;
        }
    }
    // When nothing snapped, the geometry is unchanged, and no setter runs and no signal goes out.
    if (QRectF(left, top, right - left, bottom - top) != QRectF(pos(), QSizeF(getwidth(), getheight()))) {
        setPos(left, top);
        setWidth(right - left);
        setHeight(bottom - top);
        // setPos above works in the parent's coordinates, while the model is given the canvas
        // position.
        if (WindowModel *model = windowModel())
            model->setPos(scenePos());
        emit signal_CloneWindowRectChanged(this, false);
    }
    // Runs after the snap, so the guide lines are worked out from the final edges.
    for (IWindowItem *other : others)
        AlignAfterLines(other, false);
}

QVariant WindowItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // The value has already changed at this point, so zValue() is the new one. Outside a scene the
    // change stays silent.
    if (change == ItemZValueHasChanged && scene())
        emit signal_windowZValueChanged(zValue());
    return IWindowItem::itemChange(change, value);
}

// The item only asks to be closed; it doesn't delete itself.
void WindowItem::slot_closeCloneItem()
{
    emit signal_closeItem(this);
}

// Takes top, width and height from the main window, but the left edge from the clone start in that
// window's model. A main item without a model leaves the clone as it is.
void WindowItem::slot_changeCloneWindowRectbyItemWithouSend(Programming::IGraphicsItem *main)
{
    auto *source = dynamic_cast<WindowItem *>(main);
    WindowModel *model = source ? source->windowModel() : nullptr;
    if (!model)
        return;
    // The start is a canvas place and setX wants a parent place: start 1200 under a host at 200
    // gives 1000.
    const double x = model->getCloneStartX() - hostX();
    // int() cuts the fraction off, so 599.7 becomes 599.
    const double y = int(main->y());
    const double w = int(main->getwidth());
    const double h = int(main->getheight());
    if (this->x() != x)
        setX(x);
    if (this->y() != y)
        setY(y);
    if (getwidth() != w)
        setWidth(w);
    if (getheight() != h)
        setHeight(h);
    update();
}

// The send flag is ignored: the clone is placed the same way for both values.
void WindowItem::slot_ChangeCloneWindowRectbyItem(Programming::IGraphicsItem *main, bool)
{
    slot_changeCloneWindowRectbyItemWithouSend(main);
}

void WindowItem::slot_changeCloneWindowRect(QRect rect)
{
    // The rectangle is the canvas's.
    const QPointF at = parentItem() ? parentItem()->mapFromScene(QPointF(rect.topLeft())) : QPointF(rect.topLeft());
    // Position was mapped into the parent's coordinates; the size is used as given.
    if (x() != at.x())
        setX(at.x());
    if (y() != at.y())
        setY(at.y());
    if (getwidth() != rect.width())
        setWidth(rect.width());
    if (getheight() != rect.height())
        setHeight(rect.height());
}

void WindowItem::slot_SourceWindowZValueChanged(double value)
{
    // A main window at 5 puts the clone at 4.9999: just beneath it, yet above a sibling at 4.
    setZValue(value - 0.0001);
}

void WindowItem::slot_lockCloneWindow(WindowItem *, bool locked)
{
    setLocked(locked);
    update();
}

void WindowItem::resetShapeType()
{
    WindowModel *model = windowModel();
    const int shape = model ? model->getStitchWindowInfo()->getShapedWindowID() : -1;
    // A shape id of -1 means no shape. A clone goes on even then, because it shares the main
    // window's model, which may already be reset while the clone still holds its own renderer.
    if (shape == -1 && !isClone())
        return;
    loadShapeRenderer(-1);
    if (model) {
        model->getStitchWindowInfo()->setShapedWindowID(-1);
        model->getStitchWindowInfo()->setIsShapedWindowEnable(false);
    }
    update();
}

void WindowItem::setShapeImage(int shapeId)
{
    loadShapeRenderer(shapeId);
    if (WindowModel *model = windowModel()) {
        model->getStitchWindowInfo()->setShapedWindowID(shapeId);
        // Passing -1 therefore also switches the shape off in the record.
        model->getStitchWindowInfo()->setIsShapedWindowEnable(shapeId != -1);
    }
    update();
}

void WindowItem::slot_changeCloneWindowShape(WindowItem *, int shapeId)
{
    setShapeImage(shapeId);
    update();
}

void WindowItem::slot_changeWindowShapeImage(QImage image)
{
    qDebug() << "WindowItem::slot_changeWindowShapeImage";
    // copy() gives this item its own pixels, independent of the sender's image.
    m_shapeImage = image.copy();
    update();
}

void WindowItem::setIsShowShadow(bool show, bool notify)
{
    WindowModel *model = windowModel();
    if (model)
        model->getStitchWindowInfo()->setIsShowShadow(show);
    if (show) {
        // An existing effect is kept, so the record's shadow values are read only when the effect
        // is created.
        if (!m_shadowEffect) {
            m_shadowEffect = new WindowShaowEffect;
            if (model) {
                StateModel::StitchingWindow *record = model->getStitchWindowInfo();
                m_shadowEffect->setOffset(record->getShadowXValue(), record->getShadowYValue());
                m_shadowEffect->setBlurRadius(record->getShadowBlurWidth());
                m_shadowEffect->setOpacity(record->getShadowOpacity());
                m_shadowEffect->setColor(record->getShadowColor());
                m_shadowEffect->setScaleRatio(record->getShadowScaleValue());
            }
            m_shadowEffect->setEffectParentItem(this);
            setGraphicsEffect(m_shadowEffect);
        }
    } else {
        // The item owns its effect; dropping it deletes the shadow (or whatever replaced it).
        setGraphicsEffect(nullptr);
        // setGraphicsEffect(nullptr) has just deleted the effect; clearing the pointer keeps it
        // from dangling and lets the next show build a new one.
        m_shadowEffect = nullptr;
    }
    if (notify)
        emit signal_windowShadowChanged(this);
}

bool WindowItem::getIsShowShadow() const
{
    WindowModel *model = windowModel();
    return model ? model->getStitchWindowInfo()->getIsShowShadow() : false;
}
