#pragma once

#include "picturecut_global.h"

#include <QFrame>
#include <QImage>
#include <QRect>
#include <QSize>

class CheckBoxEx;
class QLabel;
class QPushButton;
class RadioButtonEx;
class SpinBoxEx;
class pictureedit;

namespace PictureCut {
namespace Internal {
struct PictureCutForm;
}
} // namespace PictureCut

// The picture cut panel: the picture with a movable, resizable cut rectangle and four
// boxes for its left, top, width and height. Cut copies the rectangle out of the
// picture; Auto-Zoom scales the whole picture to the chosen size, optionally keeping
// its proportions. OK emits applyCutImage once and closes the panel; in apply mode
// every close applies. Pictures smaller than 64 x 64 take their own size as the
// smallest cut. GUI thread only.
class PICTURECUT_EXPORT PictureCutDLL : public QFrame
{
    Q_OBJECT
public:
    // The smallest cut, and the size a new cut rectangle starts with.
    static constexpr int kMinimumSide = 64;
    static constexpr int kStartSide = 100;

    explicit PictureCutDLL(QWidget *parent = nullptr);
    ~PictureCutDLL() override;

    // False (and a message) for an empty picture, which cannot be cut.
    bool setCutApplyImage(QSize const &targetSize, QImage const &image, bool const &applyMode);
    QRect getCutImageSize();
    void setCutImageSize(QRect const &rect);
    QRect getImageSize();
    void updateLanguage();
    void setCutControleStyle();
    void setCutWindowMinValue(QRect rect);
    void setCutWindowMaxValue(QRect rect);
    bool checkImageXValue(int x);
    bool checkImageYValue(int y);
    bool checkImageWValue(int w);
    bool checkImageHValue(int h);
    void updateSpinBoxValue(SpinBoxEx *box, int value, const char *slot = nullptr);
    void updateSpinBoxMaxValue(SpinBoxEx *box, int value, const char *slot = nullptr);
    void updateSpinBoxMinValue(SpinBoxEx *box, int value, const char *slot = nullptr);
    void updateSpinBoxMaxMinValue(SpinBoxEx *box, int value, int max, int min, const char *slot = nullptr);
    void setCutWindowsRect(QImage &image, QRect &rect);
    void setCutWindowsSize();
    void reSizeCutWindows();
    void checkCutRect(QRect &rect);

    int getMaxWidth() const;
    int getMaxHeight() const;
    QSize minimumCut() const { return m_minimumSize; }
    QRect cutRect() const { return m_cutRect; }
    bool isApplyMode() const { return m_applyMode; }
    bool isZoomMode() const;
    pictureedit *editor() const { return m_editor; }

    SpinBoxEx *boxX() const;
    SpinBoxEx *boxY() const;
    SpinBoxEx *boxWidth() const;
    SpinBoxEx *boxHeight() const;
    RadioButtonEx *cutButton() const;
    RadioButtonEx *zoomButton() const;
    CheckBoxEx *keepProportionsBox() const;
    QPushButton *okButton() const;
    QPushButton *cancelButton() const;
    QWidget *modeRow() const;
    QWidget *keepProportionsRow() const;

signals:
    void applyCutImage(QImage image);

public slots:
    void on_pushButton_ok_clicked();
    void on_spinBox_contrast_X_valueChanged(int x);
    void on_spinBox_contrast_Y_valueChanged(int y);
    void on_spinBox_contrast_W_valueChanged(int w);
    void on_spinBox_contrast_H_valueChanged(int h);
    void on_radioButton_cut_clicked(bool checked);
    void on_radioButton_zoom_clicked(bool checked);
    void on_CutWindowsChangedEvent(QRect rect);
    void on_pushButton_cancel_clicked();
    void slot_spinBox_W_CurvalueChanged(int w = 0);
    void slot_spinBox_H_CurvalueChanged(int h = 0);
    void slot_spinBox_X_CurvalueChanged(int x = 0);
    void slot_spinBox_Y_CurvalueChanged(int y = 0);
    void slot_KeepOrigAspectRatio();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setUIStyle();
    void applyEditorLimits();
    void pushRectToEditor();
    void showScaled(QSize size, Qt::AspectRatioMode mode);
    QRect startRect() const;
    bool keepProportions() const;
    void keepByWidth(int w);
    void keepByHeight(int h);

    PictureCut::Internal::PictureCutForm *m_form = nullptr;
    pictureedit *m_editor = nullptr;
    bool m_applyMode = false;
    QImage m_loadImage;
    QRect m_cutRect;
    QSize m_targetSize;
    QSize m_minimumSize = QSize(kMinimumSide, kMinimumSide);
    bool m_applied = false;
    bool m_fromEditor = false;
    bool m_toEditor = false;
};
