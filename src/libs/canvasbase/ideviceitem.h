#pragma once

#include "igraphicsitem.h"

#include <QImage>
#include <QRectF>

class QGraphicsRectItem;
class QGraphicsTextItem;
class QTextDocument;

namespace Programming {

class IItemManager;
class IDeviceItem;

// Where a device's picture layers hang on a canvas whose windows are items of the canvas
// itself (a spliced group): a device item's children are drawn with it, under every
// window, so its layers hang on this item instead. It stands where the device item
// stands, above the window band, draws nothing and takes no event; a layer's place on it
// is its place on the device. Created, moved, shown and deleted by its device item.
class CANVASBASE_EXPORT DeviceLayerHost : public QGraphicsItem
{
public:
    enum { Type = UserType + 20 };
    // Above every window (3.1 and its ranks), under the layers of a canvas of their own.
    static constexpr double kZValue = 3.9;

    explicit DeviceLayerHost(IDeviceItem *device);
    IDeviceItem *device() const { return m_device; }
    int type() const override { return Type; }
    QRectF boundingRect() const override { return QRectF(); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

    // The device item a layer lies on: its parent, or the device of the host it hangs on.
    static IGraphicsItem *deviceOf(const QGraphicsItem *layer);

private:
    IDeviceItem *m_device;
};

// One device on a canvas: a grey rectangle of the device's size with its name, and
// while the device is lost the device picture and the lost-device text. Its outputs
// are its children. While windows may not go anywhere, a frame dragged inside the
// device opens a window. A selected or marked device is lifted to the top of the
// device band when it becomes so (never while painting).
class CANVASBASE_EXPORT IDeviceItem : public IGraphicsItem
{
    Q_OBJECT
public:
    enum { Type = UserType + 1 };
    enum DeviceStatus : signed char { StatusNormal = 0, StatusMarked = 1, StatusLost = 2 };
    static constexpr double kDefaultPriority = 1.1;
    // A drag frame narrower or lower than this opens nothing.
    static constexpr double kMinimumFrameWidth = 60.0;
    static constexpr double kMinimumFrameHeight = 64.0;

    IDeviceItem(IItemManager *manager, QGraphicsItem *parent = nullptr);
    ~IDeviceItem() override;

    virtual bool isSupportAnyPosition() = 0;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override;
    virtual QString getTextFont() = 0;

    double getDefaultPriority() override { return kDefaultPriority; }
    int type() const override { return Type; }

    int getSplitOutputType() const { return m_splitOutputType; }
    void setSplitOutputType(int type) { m_splitOutputType = type; }
    signed char getDeviceStatus() const { return m_deviceStatus; }
    void setDeviceStatus(signed char status);
    IItemManager *getManager() const { return m_manager; }
    QImage getDeviceImage() const { return m_deviceImage; }

    QRectF getDragRect(QPointF const &start, QPointF const &current);
    QRectF getDrawDevNameRect(double &k);
    void drawDevName(QPainter *painter, bool lost);
    // The words under the picture of a device drawn as lost.
    virtual QString lostText() const;
    void clearOutputItem();

    // The item this device's layers hang on where windows are items of the canvas itself;
    // made on first use, in this item's scene.
    DeviceLayerHost *layerHost();
    bool hasLayerHost() const { return m_layerHost != nullptr; }

    bool isFrameActive() const { return m_frameActive; }
    QRectF getFrameRect() const { return m_frameRect; }
    QPointF getFrameAnchor() const { return m_frameAnchor; }

    // The device band's next priority.
    static double m_staticDevicePriority;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    int sceneStatus() const;
    void liftWhenMarked();
    double paintScale(QPainter *painter) const;

    int m_splitOutputType = 65537;
    IItemManager *m_manager = nullptr;
    signed char m_deviceStatus = StatusNormal;
    QImage m_deviceImage;
    bool m_frameActive = false;
    QPointF m_frameStart;
    QPointF m_frameAnchor;
    QRectF m_frameRect;
    QGraphicsRectItem *m_frameItem = nullptr;
    QGraphicsTextItem *m_startLabel = nullptr;
    QTextDocument *m_startDocument = nullptr;
    QGraphicsTextItem *m_sizeLabel = nullptr;
    QTextDocument *m_sizeDocument = nullptr;
    double m_margin = 30.0;
    DeviceLayerHost *m_layerHost = nullptr;
};

} // namespace Programming
