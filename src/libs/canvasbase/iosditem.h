#pragma once

#include "igraphicsitem.h"

namespace Programming {

enum OSD_TYPE { OSD_TYPE_PICTURE = 0, OSD_TYPE_TEXT = 1, OSD_TYPE_LOGO = 3, OSD_TYPE_BKG = 4 };

// An on-screen-display layer: picture, text, logo or background. The logo sits on top
// of everything, the background under the windows and passes every mouse press on to
// the device below; pictures and texts live in the OSD band or just under the windows.
class CANVASBASE_EXPORT IOSDItem : public IGraphicsItem
{
    Q_OBJECT
public:
    enum { Type = UserType + 4 };
    static constexpr double kDefaultPriority = 4.0;
    static constexpr double kLogoPriority = 5.0;

    explicit IOSDItem(QGraphicsItem *parent = nullptr);
    ~IOSDItem() override;

    virtual double getBottomPriority();
    virtual double getTopPriority();
    virtual void updateValidReginPoly() = 0;
    QPainterPath shape() const override;
    QRectF boundingRect() const override;

    double getDefaultPriority() override { return kDefaultPriority; }
    int type() const override { return Type; }
    bool setPriorityTop() override;
    bool setPriorityBottom() override;

    OSD_TYPE getOsdType() const { return m_osdType; }
    void setOsdType(OSD_TYPE type);
    void updateItemPriority();
    void updateItemProperty();

    // The OSD band's next priority, and the priority of a layer moved under the windows.
    static double m_staticTopOsdPriority;
    static double m_staticBottomOsdPriority;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void applyFixedPriority();

    OSD_TYPE m_osdType = OSD_TYPE_TEXT;
    double m_margin = 20.0;
};

} // namespace Programming
