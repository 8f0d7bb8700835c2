#pragma once

#include "canvasbase_global.h"

#include <QGraphicsView>

namespace Programming {

// The view of a canvas scene with one zoom model: a logarithmic level from which the
// scale is computed (scale = 2.718^(level / 50)), changed by Ctrl + wheel, by zoom
// steps and by fitting a rectangle; the level stays within -150 to 100 (steps may
// overshoot by less than one step).
class CANVASBASE_EXPORT IGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    static constexpr double kZoomBase = 2.718;
    static constexpr double kLevelPerE = 50.0;
    static constexpr double kMinimumLevel = -150.0;
    static constexpr double kMaximumLevel = 100.0;
    static constexpr double kWheelStep = 2.0;
    // A fitted rectangle is enlarged by this on each side's length.
    static constexpr double kFitMargin = 30.0;

    explicit IGraphicsView(QGraphicsScene *scene, QWidget *parent = nullptr);
    ~IGraphicsView() override;

    void zoomIn(double step);
    void zoomOut(double step);
    bool zoomTofit(QRectF rect);
    double getScale() const { return m_scale; }
    void setScale(double const &scale) { m_scale = scale; }
    double getViewScaleRatio() const { return m_level; }

signals:
    void signal_viewScaleChanged(double scale);
    void signal_viewSizeChanged();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyLevel();

    double m_level = 1.0;
    double m_scale = 1.0;
};

} // namespace Programming
