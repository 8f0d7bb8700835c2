#include "graphicsview.h"

#include <scrollbarex.h>

#include <QScrollBar>

GraphicsView::GraphicsView(QGraphicsScene *scene, QWidget *parent)
    : Programming::IGraphicsView(scene, parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The styling objects only mark the bars for the style sheet.
    ScrollBarEx vertical(verticalScrollBar(), true);
    vertical.setVerticalStyle();
    ScrollBarEx horizontal(horizontalScrollBar(), true);
    horizontal.setHorizontalStyle();
}
