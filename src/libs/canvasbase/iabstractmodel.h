#pragma once

#include "canvasbase_global.h"

#include <QPointF>
#include <QString>

// The geometry record of one canvas item. The item it is attached to owns it and
// deletes it when another model replaces it; concrete models keep the values in the
// per-device scene data.
class CANVASBASE_EXPORT IAbstractModel
{
public:
    virtual void setRotation(double rotation) = 0;
    virtual void setScale(double scale) = 0;
    virtual void setPriority(int priorityNumber) = 0;
    virtual void setPos(QPointF pos) = 0;
    virtual void setHeigth(double height) = 0;
    virtual void setWidth(double width) = 0;
    virtual double getHeigth() = 0;
    virtual double getWidth() = 0;
    virtual void setText(QString text) = 0;
    virtual QString getText() = 0;
    virtual void setEnable(bool enable) = 0;
    virtual bool getEnable() = 0;
    virtual ~IAbstractModel() = default;
};
