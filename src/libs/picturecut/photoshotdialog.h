#pragma once

#include "picturecut_global.h"

#include <QRect>
#include <QWidget>

class CutDialog;

// Covers the whole picture, darkens everything outside the cut rectangle and relays
// the rectangle's geometry.
class PICTURECUT_EXPORT PhotoShotDialog : public QWidget
{
    Q_OBJECT
public:
    // How dark the picture outside the cut is shown.
    static constexpr double kShadeOpacity = 0.6;

    explicit PhotoShotDialog(QWidget *parent = nullptr);
    ~PhotoShotDialog() override;

    void setCutMinRect(QRect rect);
    void setCutMaxRect(QRect rect);
    CutDialog *cutDialog() const { return m_cutDialog; }

signals:
    void CutWindowsChanged(QRect rect);

public slots:
    void om_CutWindowsChanged(QRect rect);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CutDialog *m_cutDialog = nullptr;
};
