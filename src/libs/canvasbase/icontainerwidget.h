#pragma once

#include "canvasbase_global.h"

#include <QFrame>

namespace Programming {

// The frame base of canvas containers.
class CANVASBASE_EXPORT IContainerWidget : public QFrame
{
    Q_OBJECT
public:
    explicit IContainerWidget(QWidget *parent = nullptr);
    ~IContainerWidget() override;

    int getContainerType() const { return m_containerType; }
    // Fills the container with its content.
    virtual void initContainer() = 0;

protected:
    int m_containerType = 4;
};

} // namespace Programming

// The frame base of plug-in panels.
class CANVASBASE_EXPORT IPluginWidget : public QFrame
{
    Q_OBJECT
public:
    using QFrame::QFrame;
};
