#pragma once

class CheckBoxEx;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;
class RadioButtonEx;
class SpinBoxEx;

namespace PictureCut {
namespace Internal {

// The panel's widgets, top to bottom: the mode row (apply mode only), the picture,
// the four boxes with the keep-proportion row, a line, Cancel and OK.
struct PictureCutForm
{
    void setupUi(QFrame *panel);
    void retranslateUi(QFrame *panel);

    QFrame *frame_cutImageToApply = nullptr;
    RadioButtonEx *radioButton_cut = nullptr;
    RadioButtonEx *radioButton_zoom = nullptr;
    QGridLayout *gridLayout_cutControl = nullptr;
    QFrame *frame_changesize = nullptr;
    QLabel *label = nullptr;
    QLabel *label_startY = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_height = nullptr;
    SpinBoxEx *spinBox_contrast_X = nullptr;
    SpinBoxEx *spinBox_contrast_Y = nullptr;
    SpinBoxEx *spinBox_contrast_W = nullptr;
    SpinBoxEx *spinBox_contrast_H = nullptr;
    QFrame *frame_keepProportions = nullptr;
    CheckBoxEx *checkBox_keepProportions = nullptr;
    QLabel *label_3 = nullptr;
    QFrame *frame_4 = nullptr;
    QPushButton *pushButton_cancel = nullptr;
    QPushButton *pushButton_ok = nullptr;
};

} // namespace Internal
} // namespace PictureCut
