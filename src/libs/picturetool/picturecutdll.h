#pragma once

#include "framelessdialog.h"

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QSize>

class CheckBoxEx;
class CustomWindowBase;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QSpacerItem;
class QVBoxLayout;
class RadioButtonEx;
class SpinBoxEx;
class pictureedit;

namespace PictureTool {

// The picture tool's cut dialog: a picture with a cut window and boxes for start X, Y,
// width and height. "Cut" delivers a rectangle of the picture, "Auto-Zoom" the whole
// picture scaled. Every size stays within the largest size, the smallest size and the
// pixel budget. OK emits applyCutImage and hides the dialog; Cancel hides it. Kept in
// its own namespace: the picture cut library has a different class of the same name.
// Owned by its Qt parent. GUI thread only.
class PictureCutDLL : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    static constexpr int kMinimumSide = 64;
    static constexpr int kDefaultTotalPixel = 83886080;

    PictureCutDLL(QWidget *parent, QString title);
    ~PictureCutDLL() override;

    void setCutApplyImage(const QSize &maxSize, const QImage &image, QSize applySize, const bool &showModeStrip);
    void setTotalPixel(int total) { m_totalPixel = total; }
    int totalPixel() const { return m_totalPixel; }
    void setCutWindowMinValue(QRect rect);
    void setCutWindowMaxValue(QRect rect);
    QRect getCutImageSize();
    void setCutImageSize(const QRect &rect);
    QRect getImageSize();
    int getMaxWidth() const;
    int getMaxHeight() const;
    void setCutWindowsRect(QImage &image, QRect &rect);
    void setCutWindowsSize();
    void reSizeCutWindows();
    void setCutControleStyle();
    void updateLanguage();
    bool checkImageXValue(int x);
    bool checkImageYValue(int y);
    bool checkImageWValue(int w);
    bool checkImageHValue(int h);
    void checkCutRect(QRect &rect);
    // Quiet settings of a box; `slot` is the signature of its change slot, such as
    // "slot_spinBox_W_CurvalueChanged()" (a SLOT() text is taken too).
    void updateSpinBoxValue(SpinBoxEx *box, int value, const char *slot);
    void updateSpinBoxMaxValue(SpinBoxEx *box, int max, const char *slot);
    void updateSpinBoxMinValue(SpinBoxEx *box, int min, const char *slot);
    void updateSpinBoxMaxMinValue(SpinBoxEx *box, int value, int max, int min, const char *slot);
    // Kept for the caller; nothing in the dialog reads it.
    void setParentCustomWindowBase(CustomWindowBase *window);
    CustomWindowBase *parentCustomWindowBase() const;
    bool checkedOut() const { return m_checkedOut; }
    bool IsAutoZoom() const { return false; }

    QRect cutRect() const { return m_cutRect; }
    QSize minSize() const { return m_minSize; }
    QSize applySize() const { return m_applySize; }
    QSize maxSize() const { return m_maxSize; }
    bool isZoomMode() const { return m_isZoomMode; }
    bool isModeStripShown() const { return m_showModeStrip; }
    pictureedit *editor() const { return m_pictureEdit; }
    SpinBoxEx *boxX() const { return m_spinBox_contrast_X; }
    SpinBoxEx *boxY() const { return m_spinBox_contrast_Y; }
    SpinBoxEx *boxW() const { return m_spinBox_contrast_W; }
    SpinBoxEx *boxH() const { return m_spinBox_contrast_H; }
    RadioButtonEx *radioCut() const { return m_radioCut; }
    RadioButtonEx *radioZoom() const { return m_radioZoom; }
    CheckBoxEx *keepRatioCheck() const { return m_keepRatioCheck; }
    QFrame *modeStrip() const { return m_modeStrip; }
    QFrame *keepRatioFrame() const { return m_keepRatioFrame; }
    QPushButton *okButton() const { return m_btnOk; }
    QPushButton *cancelButton() const { return m_btnCancel; }

signals:
    void applyCutImage(QImage image, QRect rect);

public slots:
    void on_pushButton_ok_clicked();
    void on_spinBox_contrast_X_valueChanged(int x);
    void on_spinBox_contrast_Y_valueChanged(int y);
    void on_spinBox_contrast_W_valueChanged(int w);
    void on_spinBox_contrast_H_valueChanged(int h);
    void on_radioButton_cut_clicked(bool checked);
    void on_radioButton_zoom_clicked(bool checked);
    void on_CutWindowsChangedEvent(QRect rect);
    void on_CheckOutVaue() { m_checkedOut = true; }
    void on_pushButton_cancel_clicked();
    void slot_spinBox_W_CurvalueChanged();
    void slot_spinBox_H_CurvalueChanged();
    void slot_spinBox_X_CurvalueChanged();
    void slot_spinBox_Y_CurvalueChanged();
    void slot_KeepOrigAspectRatio();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    using ChangeSlot = void (PictureCutDLL::*)();
    void setUIStyle();
    ChangeSlot slotOf(SpinBoxEx *box) const;
    // The change slot a signature names; the box's own when it names none of them.
    ChangeSlot slotNamed(SpinBoxEx *box, const char *slot) const;
    void quietlyThrough(SpinBoxEx *box, ChangeSlot change, int min, int max, int value);
    // Sets a box without re-entering its change slot.
    void quietly(SpinBoxEx *box, int min, int max, int value);
    void quietRange(SpinBoxEx *box, int min, int max);
    void quietValue(SpinBoxEx *box, int value);
    void quietMax(SpinBoxEx *box, int max);
    void disconnectChangeSlots();
    void connectChangeSlots();
    // total / divisor, or `fallback` when the divisor is not positive.
    int budget(int divisor, int fallback) const;
    void setViewMaxCut(int x, int y, int w, int h);
    void updateViewMaxFromBoxes();
    void showPreview(const QImage &preview);
    void zoomChanged(bool widthChanged);
    int imgW() const { return m_loadImage.width(); }
    int imgH() const { return m_loadImage.height(); }

    pictureedit *m_pictureEdit = nullptr;
    QPointer<CustomWindowBase> m_parentWindow;
    bool m_checkedOut = false;
    bool m_showModeStrip = false;
    bool m_isZoomMode = false;
    QImage m_loadImage;
    QRect m_cutRect;
    QSize m_maxSize{-1, -1};
    QSize m_applySize{-1, -1};
    QSize m_minSize{kMinimumSide, kMinimumSide};
    QSize m_zoomMaxSize{kMinimumSide, kMinimumSide};
    int m_totalPixel = kDefaultTotalPixel;
    QFrame *m_modeStrip = nullptr;
    QFrame *m_keepRatioFrame = nullptr;
    RadioButtonEx *m_radioCut = nullptr;
    RadioButtonEx *m_radioZoom = nullptr;
    SpinBoxEx *m_spinBox_contrast_X = nullptr;
    SpinBoxEx *m_spinBox_contrast_Y = nullptr;
    SpinBoxEx *m_spinBox_contrast_W = nullptr;
    SpinBoxEx *m_spinBox_contrast_H = nullptr;
    CheckBoxEx *m_keepRatioCheck = nullptr;
    QSpacerItem *m_modeSpacer = nullptr;
    QLabel *m_labelHeight = nullptr;
    QLabel *m_labelStartY = nullptr;
    QLabel *m_labelStartX = nullptr;
    QLabel *m_labelWidth = nullptr;
};

} // namespace PictureTool
