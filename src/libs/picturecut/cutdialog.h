#pragma once

#include "picturecut_global.h"

#include <QFrame>
#include <QRect>

class QGridLayout;
class QLabel;

// The cut rectangle lying on the picture: dragged to move, dragged at an edge or a
// corner to resize, within a minimum and a maximum rectangle (top-left: the smallest
// and largest allowed position; size: the smallest and largest allowed size). Its
// geometry is reported in its parent's coordinates.
class PICTURECUT_EXPORT CutDialog : public QFrame
{
    Q_OBJECT
public:
    // How near the pointer must be to an edge to grab it.
    static constexpr int kEdgeReach = 5;

    explicit CutDialog(QWidget *parent = nullptr);
    ~CutDialog() override;

    void setCutMinRect(QRect rect) { m_minimum = rect; }
    void setCutMaxRect(QRect rect) { m_maximum = rect; }
    QRect cutMinRect() const { return m_minimum; }
    QRect cutMaxRect() const { return m_maximum; }

    QRect getResizeGem(QRect geometry, QPoint pointer);
    QRect resizeGem(QRect geometry, QPoint pointer);

    bool nearLeft() const { return m_left; }
    bool nearRight() const { return m_right; }
    bool nearTop() const { return m_top; }
    bool nearBottom() const { return m_bottom; }

signals:
    void windowsRemoveAndChangeSize(QRect rect);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void hover(QPoint pointer);
    QRect parentArea() const;

    QPoint m_lastPosition;
    bool m_pressed = false;
    bool m_left = false;
    bool m_right = false;
    bool m_bottom = false;
    bool m_top = false;
    QLabel *m_label = nullptr;
    QGridLayout *m_layout = nullptr;
    QRect m_minimum;
    QRect m_maximum;
};
