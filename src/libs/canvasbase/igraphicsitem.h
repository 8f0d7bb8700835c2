#pragma once

#include "canvasbase_global.h"

#include <QGraphicsObject>
#include <QPointF>
#include <QSize>
#include <QString>

class IAbstractModel;
class QAbstractAnimation;

namespace Programming {

// The base of every item on an editing canvas: size (or an attached model that holds
// it), id, text, online flag, the stacking priority inside the item's band, the
// interactive state, press/move/release with the data a finished move reports, edge
// snapping and keeping a moved item inside the scene rectangle.
// Priorities are integer ranks inside a band: z = band default + rank x step, and
// moves compare ranks, never accumulated doubles.
// The item owns its model (setModel deletes a replaced one); callers that remove an
// item detach the model first. GUI thread only.
class CANVASBASE_EXPORT IGraphicsItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum PRIORITY_TYPE { PRIORITY_TOP = 0, PRIORITY_UP = 1, PRIORITY_DOWN = 2, PRIORITY_BOTTOM = 3 };

    // Distance between neighbouring items of one kind.
    static constexpr double kPriorityStep = 0.001;

    explicit IGraphicsItem(QGraphicsItem *parent = nullptr);
    ~IGraphicsItem() override;

    virtual void rotateItem(double angle);
    virtual void scaleItem(double factor);
    virtual void setPriority(PRIORITY_TYPE type, bool notify);
    virtual void setPropertyAnimation(QAbstractAnimation *animation);
    virtual double getDefaultPriority() = 0;
    virtual void setPriority(double priority);
    int type() const override;
    virtual int getTextHeigh();
    virtual void disableItem(bool interactive);
    virtual void setModel(IAbstractModel *model);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

public:
    virtual bool setPriorityTop();
    virtual bool setPriorityBottom();
    virtual bool setPriorityUp();
    virtual bool setPriorityDown();
    virtual void collidingOtherItems();
    virtual void alignOtherItems();

    double getwidth() const;
    double getheight() const;
    void setWidth(double const &width);
    void setHeight(double const &height);

    void setOnlineStatus(bool online);
    bool getOnlineStatus() const;

    double getPriority() const { return m_priority; }
    double getPriortyStep() const { return m_priorityStep; }
    int getPriorityNum() const { return m_priorityNum; }
    void setPriorityNum(int const &number) { m_priorityNum = number; }
    void disableChangePriority(bool frozen) { m_zFrozen = frozen; }

    // The items of the scene with this item's type(), in descending stacking order.
    virtual QList<IGraphicsItem *> getCurrentItemList() const;
    void setPosInScene();

    quint8 getStepOfGrid() const { return m_gridStep; }
    quint8 getSnapRange() const { return m_snapRange; }
    bool getMouseMove() const { return m_moved; }
    void setMouseMove(bool moved) { m_moved = moved; }
    bool getMousePressed() const { return m_pressed; }
    QString getText() const { return m_text; }
    void setText(QString text) { m_text = text; }
    bool getDisableStatus() const { return m_interactive; }
    int getItemId() const { return m_itemId; }
    void setItemId(int id) { m_itemId = id; }
    IAbstractModel *getModel() const { return m_model; }
    QPointF getLastPoint() const { return m_lastPoint; }
    QSize getLastSize() const { return m_lastSize; }
    bool getBItemPasteOpen() const { return m_edgeSnapping; }
    void setBItemPasteOpen(bool on) { m_edgeSnapping = on; }
    bool getIsItemInGroup() const { return m_inGroup; }
    void setIsItemInGroup(bool inGroup) { m_inGroup = inGroup; }
    double getScaledRatio() const { return m_scaledRatio; }
    void setScaledRatio(double ratio) { m_scaledRatio = ratio; }

    // The rank of a priority inside this item's band.
    int rankOf(double priority);

signals:
    void signal_itemRectfChanged(Programming::IGraphicsItem *item);
    void signal_setosdLastSize(QSize size, QPointF pos);
    void signal_sendOsdPara(bool send);
    void signal_itemUndoRectChanged(Programming::IGraphicsItem *item, QPointF oldpos, QSize oldsize);
    void signal_itemPriorityChanged(Programming::IGraphicsItem *item);

protected:
    // Moves this item to another place among the items of its band (ranks 0 up to the
    // band's size) and renumbers the band without gaps or duplicates; false when no
    // rank changed.
    bool moveInBand(PRIORITY_TYPE type);
    Qt::MouseButton pressedButton() const { return m_button; }

private:
    double m_width = 1920;
    double m_height = 1080;
    quint8 m_gridStep = 50;
    quint8 m_snapRange = 20;
    bool m_pressed = false;
    bool m_moved = false;
    QString m_text;
    bool m_interactive = false;
    bool m_online = false;
    int m_itemId = 0;
    IAbstractModel *m_model = nullptr;
    double m_priorityStep = kPriorityStep;
    double m_priority = 0.0;
    int m_priorityNum = 0;
    QPointF m_lastPoint;
    QSize m_lastSize = QSize(-1, -1);
    bool m_edgeSnapping = false;
    bool m_inGroup = false;
    double m_scaledRatio = 1.0;
    bool m_zFrozen = false;
    Qt::MouseButton m_button = Qt::NoButton;
};

} // namespace Programming
