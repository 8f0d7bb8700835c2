#pragma once

#include "lumeowidgets_global.h"

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QString>

// A picture view for the branding tools: a file or an in-memory picture, fitted into
// the view, zoomed by wheel or menu and dragged with the mouse.
class LUMEOWIDGETS_EXPORT ImageWidget : public QLabel
{
    Q_OBJECT
public:
    static constexpr double kZoomStep = 0.05;
    // Zooming in stops once the factor reaches this; zooming out at or below kZoomFloor
    // starts again at kZoomRestart.
    static constexpr double kZoomCeiling = 8.0;
    static constexpr double kZoomFloor = 0.02;
    static constexpr double kZoomRestart = 0.05;

    explicit ImageWidget(QWidget *parent = nullptr);

    void setImage(QString path);
    void showDevCustomImage(QImage picture);
    QRect getImageRec() const { return m_imageRect; }
    double getZoom() const { return m_zoom; }
    void setEvent(QMouseEvent *event);
    void setWheelEvent(QWheelEvent *event);
    QPoint offset() const { return m_offset; }

signals:
    void signal_imageChanged();

public slots:
    void OnSelectImage();
    void OnZoomInImage();
    void OnZoomOutImage();
    void OnPresetImage();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // One zoom step down; false at the floor, where the zoom starts again.
    bool stepDown();
    void resetView();

    QImage m_image;
    double m_zoom = 1.0;
    QPoint m_offset;
    QPoint m_lastPos;
    bool m_pressed = false;
    QString m_imageFile;
    QRect m_imageRect;
    bool m_deviceImageMode = false;
};
