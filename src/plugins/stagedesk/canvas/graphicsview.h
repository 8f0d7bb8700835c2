#pragma once

#include "stagedesk_global.h"

#include <igraphicsview.h>

// The view of one canvas; the scene draws the background.
class STAGEDESK_EXPORT GraphicsView : public Programming::IGraphicsView
{
    Q_OBJECT

public:
    GraphicsView(QGraphicsScene *scene, QWidget *parent = nullptr);
    ~GraphicsView() override = default;
};
