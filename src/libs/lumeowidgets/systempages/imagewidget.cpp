/*
 * Shows a picture scaled to fit, with a zoom factor and a drag offset applied on top. Setters,
 * menu actions and mouse handlers only change that state and ask for a repaint; paintEvent does
 * all the geometry and records where the picture ended up. The picture comes either from a file
 * path or from an image handed over in memory, and one flag tells which. Menu and wheel changes to
 * the view and the end of a drag emit signal_imageChanged, while setImage and showDevCustomImage
 * stay silent.
 */
#include "imagewidget.h"

#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

ImageWidget::ImageWidget(QWidget *parent)
    : QLabel(parent)
{
}

// Does not repaint by itself; each caller follows it with update().
void ImageWidget::resetView()
{
    m_zoom = 1.0;
    m_offset = QPoint(0, 0);
}

// Only the path is stored here. The file is read when the widget paints.
void ImageWidget::setImage(QString path)
{
    m_imageFile = path;
    m_deviceImageMode = false;
    resetView();
    update();
}

void ImageWidget::showDevCustomImage(QImage picture)
{
    m_image = picture;
    m_deviceImageMode = true;
    resetView();
    update();
}

void ImageWidget::setEvent(QMouseEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        mousePressEvent(event);
        break;
    case QEvent::MouseMove:
        mouseMoveEvent(event);
        break;
    case QEvent::MouseButtonRelease:
        mouseReleaseEvent(event);
        break;
    default:
        break;
    }
    QLabel::mouseReleaseEvent(event);
}

void ImageWidget::setWheelEvent(QWheelEvent *event)
{
    wheelEvent(event);
    QWidget::wheelEvent(event);
}

void ImageWidget::OnSelectImage()
{
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Open Image"), QStringLiteral("./"), tr("Images (*.png *.xpm *.jpg)"));
    if (path.isEmpty())
        return;
    m_imageFile = path;
    m_deviceImageMode = false;
    if (QFileInfo::exists(path)) {
        resetView();
        update();
        emit signal_imageChanged();
    }
}

void ImageWidget::OnZoomInImage()
{
    if (m_zoom >= kZoomCeiling)
        return;
    m_zoom += kZoomStep;
    update();
    emit signal_imageChanged();
}

// The floor is tested before the step. At or below it the factor jumps up to kZoomRestart and the
// result is false, which makes both callers skip signal_imageChanged.
bool ImageWidget::stepDown()
{
    if (m_zoom <= kZoomFloor) {
        m_zoom = kZoomRestart;
        return false;
    }
    m_zoom -= kZoomStep;
    return true;
}

void ImageWidget::OnZoomOutImage()
{
    if (!stepDown())
        return;
    update();
    emit signal_imageChanged();
}

void ImageWidget::OnPresetImage()
{
    resetView();
    update();
    emit signal_imageChanged();
}

void ImageWidget::paintEvent(QPaintEvent *event)
{
    if (!m_deviceImageMode) {
        if (m_imageFile.isNull()) {
            QLabel::paintEvent(event);
            return;
        }
        // The file is read again on every paint, so a file changed on disk shows at the next
        // repaint.
        m_image = QImage(m_imageFile);
    }
    // Leaves before the division by the height below, and clears the rectangle so that getImageRec
    // does not report an earlier picture.
    if (m_image.isNull() || m_image.height() == 0 || m_image.width() == 0) {
        m_imageRect = QRect();
        return;
    }
    const int W = width();
    const int H = height();
    const int iw = m_image.width();
    const int ih = m_image.height();
    // Fit by width first, then by height, without enlarging. A 600x800 picture in a 400x300 view
    // has r = 0.75: fitW is 400, fitH 533, so h becomes 300 and w 225.
    const double r = double(iw) / double(ih);
    const int fitW = qMin(W, iw);
    const int fitH = int(fitW / r);
    const int h = qMin(H, fitH);
    const int w = int(r * h);
    const QPoint centre(W / 2 + m_offset.x(), H / 2 + m_offset.y());
    // The drawn area in widget coordinates. For w = 400, h = 200, a centre of (200, 150) and zoom
    // 2 it starts at (-200, -50) and measures 800x400.
    m_imageRect = QRect(int(centre.x() - w * m_zoom / 2), int(centre.y() - h * m_zoom / 2), int(w * m_zoom),
                        int(h * m_zoom));
    QPainter painter(this);
    // Moving the origin before scaling keeps the drag offset in screen pixels and lets the zoom
    // work around the picture's centre.
    painter.translate(centre);
    painter.scale(m_zoom, m_zoom);
    painter.drawImage(QRect(-(w / 2), -(h / 2), w, h), m_image);
}

void ImageWidget::wheelEvent(QWheelEvent *event)
{
    if (event->angleDelta().y() > 0) {
        if (m_zoom >= kZoomCeiling) {
            update();
            return;
        }
        m_zoom += kZoomStep;
    } else if (!stepDown()) {
        update();
        return;
    }
    update();
    emit signal_imageChanged();
    update();
}

void ImageWidget::mousePressEvent(QMouseEvent *event)
{
    m_lastPos = event->localPos().toPoint();
    m_pressed = true;
}

void ImageWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    setCursor(Qt::SizeAllCursor);
    const QPoint pos = event->localPos().toPoint();
    m_offset += pos - m_lastPos;
    // Without this the distance already covered would be added again on the next move.
    m_lastPos = pos;
    update();
}

// The signal goes out on every release, even after a click that moved nothing.
void ImageWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = false;
    emit signal_imageChanged();
    setCursor(Qt::ArrowCursor);
}

void ImageWidget::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(tr("选择图片"), this, &ImageWidget::OnSelectImage);
    menu.addSeparator();
    menu.addAction(tr("放大"), this, &ImageWidget::OnZoomInImage);
    menu.addAction(tr("缩小"), this, &ImageWidget::OnZoomOutImage);
    menu.addAction(tr("还原"), this, &ImageWidget::OnPresetImage);
    // exec returns only once the menu has closed, so the menu can live on the stack.
    menu.exec(mapToGlobal(event->pos()));
}
