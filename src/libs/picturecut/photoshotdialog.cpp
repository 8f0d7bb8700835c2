/*
 * Shades the picture around a movable cut rectangle, which is a child CutDialog. A change reported
 * by the child reaches om_CutWindowsChanged, which schedules a repaint and passes the rectangle
 * on; paintEvent later reads the child's geometry at that moment.
 */
#include "photoshotdialog.h"

#include "cutdialog.h"

#include <QPainter>
#include <QRegion>

PhotoShotDialog::PhotoShotDialog(QWidget *parent)
    : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_cutDialog = new CutDialog(this);
    connect(m_cutDialog, &CutDialog::windowsRemoveAndChangeSize, this, &PhotoShotDialog::om_CutWindowsChanged);
    m_cutDialog->show();
    if (parent)
        setGeometry(0, 0, parent->width(), parent->height());
}

// The cut rectangle is a child and goes with the overlay.
PhotoShotDialog::~PhotoShotDialog() = default;

void PhotoShotDialog::setCutMinRect(QRect rect)
{
    if (m_cutDialog)
        m_cutDialog->setCutMinRect(rect);
}

void PhotoShotDialog::setCutMaxRect(QRect rect)
{
    if (m_cutDialog)
        m_cutDialog->setCutMaxRect(rect);
}

void PhotoShotDialog::om_CutWindowsChanged(QRect rect)
{
    update();
    emit CutWindowsChanged(rect);
}

void PhotoShotDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(kShadeOpacity);
    // The child's geometry is already in overlay coordinates, so it can be subtracted directly.
    // Black at 0.6 leaves 40 % of the brightness outside: 200 becomes 80.
    const QRegion shade = QRegion(rect()).subtracted(QRegion(m_cutDialog->geometry()));
    painter.setClipRegion(shade);
    painter.fillRect(rect(), Qt::black);
}
