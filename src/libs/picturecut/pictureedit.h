#pragma once

#include "picturecut_global.h"

#include <QFrame>
#include <QImage>
#include <QRect>

class PhotoShotDialog;
class QLabel;
class QScrollArea;
class QGridLayout;

// Shows the picture being cut, unscaled or scaled, with the cut rectangle and its
// shading over it unless told to show the picture alone.
class PICTURECUT_EXPORT pictureedit : public QFrame
{
    Q_OBJECT
public:
    explicit pictureedit(QWidget *parent = nullptr);
    ~pictureedit() override;

    void setScaledPix(QImage const &image, bool const &noRectangle);
    void loadPicture();
    void reLoadPicture();
    bool setCutRect(QRect rect);
    void setCutMinRect(QRect rect);
    void setCutMaxRect(QRect rect);
    QRect GetCutRect();
    void setWindowsStyle();

    QImage picture() const { return m_picture; }
    PhotoShotDialog *overlay() const { return m_overlay; }
    QLabel *pictureLabel() const { return m_label; }

signals:
    void CutWindowsChangedEvent(QRect rect);

public slots:
    void om_WindowsChanged(QRect rect);

private:
    QGridLayout *m_layout = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QLabel *m_label = nullptr;
    QImage m_picture;
    PhotoShotDialog *m_overlay = nullptr;
    bool m_noRectangle = false;
};
