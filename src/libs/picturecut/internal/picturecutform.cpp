/*
 * Builds the cut panel's widget tree and leaves raw pointers to the widgets in the struct. setupUi
 * stacks the rows in one vertical layout, then calls retranslateUi for the window title and the
 * captions kept here; PictureCutDLL sets the other captions and connects the signals. The widgets
 * are children of the panel or of a frame inside it, so Qt deletes them with the panel and the
 * struct owns none of them. The helpers above setupUi mark widgets with dynamic properties that a
 * style sheet can select on.
 */
#include "picturecutform.h"

#include <checkboxex.h>
#include <radiobuttonex.h>
#include <spinboxex.h>

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace PictureCut {
namespace Internal {

namespace {
const QColor kTextColour(210, 210, 210);

// Sets isLumeo plus the listed names to true. An empty list, as box() passes, sets isLumeo alone.
// Qt evaluates style rules on such properties when it polishes a widget, so they belong before its
// first show.
void styled(QWidget *w, std::initializer_list<const char *> properties)
{
    w->setProperty("isLumeo", true);
    for (const char *p : properties)
        w->setProperty(p, true);
}

SpinBoxEx *box(QWidget *parent)
{
    auto *b = new SpinBoxEx(parent);
    b->setFixedSize(60, 20);
    // Lasts until setCutApplyImage gives the boxes their ranges and values; no slot sees it, since
    // the signals are connected after setupUi.
    b->setValue(10);
    styled(b, {});
    return b;
}

QLabel *label(QWidget *parent)
{
    auto *l = new QLabel(parent);
    styled(l, {"isArial"});
    return l;
}
} // namespace

void PictureCutForm::setupUi(QFrame *panel)
{
    panel->setObjectName(QStringLiteral("PictureCutDLL"));
    panel->setWindowIcon(QIcon(QStringLiteral(":/Resource/Images/icon/ICON_16.png")));
    panel->resize(909, 718);
    styled(panel, {"isMainBackground"});
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    frame_cutImageToApply = new QFrame(panel);
    frame_cutImageToApply->setFixedHeight(36);
    styled(frame_cutImageToApply, {"isMainBackground"});
    auto *modes = new QHBoxLayout(frame_cutImageToApply);
    radioButton_cut = new RadioButtonEx(frame_cutImageToApply);
    radioButton_zoom = new RadioButtonEx(frame_cutImageToApply);
    for (RadioButtonEx *r : {radioButton_cut, radioButton_zoom}) {
        r->setMinimumSize(96, 32);
        r->setFontColor(kTextColour);
        modes->addWidget(r);
    }
    modes->addStretch();
    column->addWidget(frame_cutImageToApply);

    // Stays empty here; PictureCutDLL puts the editor into it. The stretch of 1 gives it the spare
    // height, as the other rows have fixed heights.
    gridLayout_cutControl = new QGridLayout();
    gridLayout_cutControl->setContentsMargins(10, 0, 10, 0);
    column->addLayout(gridLayout_cutControl, 1);

    frame_changesize = new QFrame(panel);
    frame_changesize->setFixedHeight(80);
    styled(frame_changesize, {"isScreenFrame"});
    auto *grid = new QGridLayout(frame_changesize);
    // Inside this method the plain name label means the member, so the helper function needs its
    // full path.
    label = ::PictureCut::Internal::label(frame_changesize);
    label_startY = ::PictureCut::Internal::label(frame_changesize);
    label_2 = ::PictureCut::Internal::label(frame_changesize);
    label_height = ::PictureCut::Internal::label(frame_changesize);
    for (QLabel *l : {label_startY, label_height}) {
        l->setMinimumWidth(100);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    spinBox_contrast_X = box(frame_changesize);
    spinBox_contrast_Y = box(frame_changesize);
    spinBox_contrast_W = box(frame_changesize);
    spinBox_contrast_H = box(frame_changesize);
    grid->addWidget(label, 0, 0);
    grid->addWidget(spinBox_contrast_X, 0, 1);
    grid->addWidget(label_startY, 0, 2);
    grid->addWidget(spinBox_contrast_Y, 0, 3);

    frame_keepProportions = new QFrame(frame_changesize);
    frame_keepProportions->setFixedHeight(25);
    auto *keep = new QHBoxLayout(frame_keepProportions);
    keep->setContentsMargins(0, 0, 0, 0);
    keep->addSpacing(70);
    checkBox_keepProportions = new CheckBoxEx(frame_keepProportions);
    checkBox_keepProportions->setFontColor(kTextColour);
    keep->addWidget(checkBox_keepProportions);
    keep->addStretch();
    grid->addWidget(frame_keepProportions, 1, 0, 1, 4);
    // Hidden explicitly, so showing the panel does not bring the row up;
    // on_radioButton_zoom_clicked does.
    frame_keepProportions->hide();

    grid->addWidget(label_2, 2, 0);
    grid->addWidget(spinBox_contrast_W, 2, 1);
    grid->addWidget(label_height, 2, 2);
    grid->addWidget(spinBox_contrast_H, 2, 3);
    column->addWidget(frame_changesize);

    label_3 = new QLabel(panel);
    label_3->setFixedHeight(1);
    styled(label_3, {"isCutLine"});
    column->addWidget(label_3);

    frame_4 = new QFrame(panel);
    frame_4->setFixedHeight(48);
    styled(frame_4, {"isMainBackground"});
    auto *buttons = new QHBoxLayout(frame_4);
    buttons->addStretch();
    pushButton_cancel = new QPushButton(frame_4);
    pushButton_ok = new QPushButton(frame_4);
    for (QPushButton *b : {pushButton_cancel, pushButton_ok}) {
        b->setMinimumSize(70, 30);
        buttons->addWidget(b);
    }
    styled(pushButton_cancel, {"isNormalButton"});
    styled(pushButton_ok, {"isActiveButton"});
    column->addWidget(frame_4);
    // Comes last because retranslateUi writes to label, label_2 and label_3, which are null until
    // created above.
    retranslateUi(panel);
}

// The context string equals the one tr() uses inside PictureCutDLL, so both groups of captions
// come from the same translation context.
void PictureCutForm::retranslateUi(QFrame *panel)
{
    panel->setWindowTitle(QCoreApplication::translate("PictureCutDLL", "Frame"));
    label->setText(QCoreApplication::translate("PictureCutDLL", "Start-X:"));
    label_2->setText(QCoreApplication::translate("PictureCutDLL", "Width:"));
    label_3->setText(QString());
}

} // namespace Internal
} // namespace PictureCut
