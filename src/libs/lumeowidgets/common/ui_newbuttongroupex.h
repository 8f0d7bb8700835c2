/*
 * Builds a grid of two rows on a frame supplied by the caller, the button strip above and the
 * title below. One setupUi() call creates the widgets from the outside in and nests the layouts as
 * it goes. Each object ends up under the frame, through its constructor or when it is added to a
 * parent, so the struct frees nothing. Its pointers are null before that call and valid only while
 * the frame lives.
 */
#pragma once

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QWidget>

// The form of NewButtonGroupEx: end frames, the middle with the add frames and the
// scroll area, and the title row.
class Ui_NewButtonGroupEx
{
public:
    QGridLayout *gridLayout = nullptr;
    QHBoxLayout *mainLayout = nullptr;
    QFrame *leftBtnFrame = nullptr;
    QFrame *middleFrame = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QHBoxLayout *middleLayout = nullptr;
    QFrame *addCabniateBtnFrame = nullptr;
    QFrame *addRowCabniateBtnFrame = nullptr;
    QFrame *scrollAreaFrame = nullptr;
    QFormLayout *formLayout = nullptr;
    QGridLayout *buttonlaout = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QFrame *rightBtnFrame = nullptr;
    QHBoxLayout *subLayout = nullptr;
    QLabel *labelTitle = nullptr;

    // Removes the border so that nested frames add no pixels around their contents.
    static void plain(QFrame *frame)
    {
        frame->setFrameShape(QFrame::NoFrame);
        frame->setFrameShadow(QFrame::Plain);
        frame->setLineWidth(0);
    }

    void setupUi(QFrame *frame)
    {
        // Keeps a name the caller has already set, since style sheet selectors may depend on it.
        // Call setupUi() once per frame: a second run would overwrite the pointers, and Qt refuses
        // a second layout on the same widget.
        if (frame->objectName().isEmpty())
            frame->setObjectName(QStringLiteral("NewButtonGroupEx"));
        frame->resize(439, 118);
        frame->setStyleSheet(QString());
        plain(frame);
        frame->setWindowTitle(QStringLiteral("Frame"));

        gridLayout = new QGridLayout(frame);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(0);
        gridLayout->setContentsMargins(0, 0, 0, 0);
        mainLayout = new QHBoxLayout;
        mainLayout->setObjectName(QStringLiteral("mainLayout"));
        mainLayout->setSpacing(0);
        // A margin of -1 means Qt's default, which is 0 for a layout nested in another one.
        mainLayout->setContentsMargins(-1, 0, -1, 0);

        leftBtnFrame = new QFrame(frame);
        leftBtnFrame->setObjectName(QStringLiteral("leftBtnFrame"));
        // Equal minimum and maximum pin the frame at 16 x 16. With the right one the same, a width
        // of 439 leaves 407 for the middle.
        leftBtnFrame->setMinimumSize(16, 16);
        leftBtnFrame->setMaximumSize(16, 16);
        plain(leftBtnFrame);
        mainLayout->addWidget(leftBtnFrame);

        middleFrame = new QFrame(frame);
        middleFrame->setObjectName(QStringLiteral("middleFrame"));
        plain(middleFrame);
        gridLayout_2 = new QGridLayout(middleFrame);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        gridLayout_2->setSpacing(0);
        gridLayout_2->setContentsMargins(0, 0, 0, 0);
        middleLayout = new QHBoxLayout;
        middleLayout->setObjectName(QStringLiteral("middleLayout"));
        middleLayout->setSpacing(0);
        // Each add frame takes a fixed 40 pixels while visible; hiding one gives its width back to
        // the scroll area.
        addCabniateBtnFrame = new QFrame(middleFrame);
        addCabniateBtnFrame->setObjectName(QStringLiteral("addCabniateBtnFrame"));
        addCabniateBtnFrame->setMinimumSize(40, 40);
        addCabniateBtnFrame->setMaximumSize(40, 40);
        plain(addCabniateBtnFrame);
        middleLayout->addWidget(addCabniateBtnFrame);
        addRowCabniateBtnFrame = new QFrame(middleFrame);
        addRowCabniateBtnFrame->setObjectName(QStringLiteral("addRowCabniateBtnFrame"));
        addRowCabniateBtnFrame->setMinimumSize(40, 40);
        addRowCabniateBtnFrame->setMaximumSize(40, 40);
        // Keeps a raised panel border, unlike its neighbour, which goes through plain().
        addRowCabniateBtnFrame->setFrameShape(QFrame::StyledPanel);
        addRowCabniateBtnFrame->setFrameShadow(QFrame::Raised);
        middleLayout->addWidget(addRowCabniateBtnFrame);
        scrollAreaFrame = new QFrame(middleFrame);
        scrollAreaFrame->setObjectName(QStringLiteral("scrollAreaFrame"));
        plain(scrollAreaFrame);
        formLayout = new QFormLayout(scrollAreaFrame);
        formLayout->setObjectName(QStringLiteral("formLayout"));
        formLayout->setHorizontalSpacing(0);
        formLayout->setVerticalSpacing(0);
        formLayout->setContentsMargins(0, 0, 0, 0);
        buttonlaout = new QGridLayout;
        buttonlaout->setObjectName(QStringLiteral("buttonlaout"));
        buttonlaout->setSpacing(0);
        buttonlaout->setSizeConstraint(QLayout::SetMaximumSize);
        // The grid is still empty and takes no space, so the scroll area in the next row gets the
        // whole height until something is added here.
        formLayout->setLayout(0, QFormLayout::SpanningRole, buttonlaout);
        scrollArea = new QScrollArea(scrollAreaFrame);
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        scrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        scrollArea->setMinimumSize(0, 0);
        // Qt's largest widget size, in effect no upper limit.
        scrollArea->setMaximumSize(16777215, 16777215);
        scrollArea->setStyleSheet(QString());
        scrollArea->setFrameShape(QFrame::NoFrame);
        scrollArea->setFrameShadow(QFrame::Plain);
        scrollArea->setLineWidth(0);
        // Hides the bars but leaves them working: code can still scroll through
        // horizontalScrollBar()->setValue().
        scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
        // The area now sizes its content to the view, but not below the content's minimum size;
        // only a larger minimum makes it scroll. The geometry given to the content below is
        // therefore just a starting value.
        scrollArea->setWidgetResizable(true);
        scrollArea->setAlignment(Qt::AlignCenter);
        scrollAreaWidgetContents = new QWidget;
        scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        scrollAreaWidgetContents->setGeometry(0, 0, 323, 69);
        // Takes ownership of the content widget, which was created without a parent. It has no
        // layout yet, so whatever fills it must provide one or position its children.
        scrollArea->setWidget(scrollAreaWidgetContents);
        // The label column of this row stays empty and, with zero horizontal spacing, costs no
        // width.
        formLayout->setWidget(1, QFormLayout::FieldRole, scrollArea);
        middleLayout->addWidget(scrollAreaFrame);
        gridLayout_2->addLayout(middleLayout, 0, 0);
        mainLayout->addWidget(middleFrame);

        rightBtnFrame = new QFrame(frame);
        rightBtnFrame->setObjectName(QStringLiteral("rightBtnFrame"));
        rightBtnFrame->setMinimumSize(16, 16);
        rightBtnFrame->setMaximumSize(16, 16);
        plain(rightBtnFrame);
        mainLayout->addWidget(rightBtnFrame);
        gridLayout->addLayout(mainLayout, 0, 0);

        subLayout = new QHBoxLayout;
        subLayout->setObjectName(QStringLiteral("subLayout"));
        subLayout->setSpacing(0);
        subLayout->setContentsMargins(-1, 0, -1, 0);
        // With zero spacing and zero vertical margins, hiding this label collapses the whole title
        // row.
        labelTitle = new QLabel(frame);
        labelTitle->setObjectName(QStringLiteral("labelTitle"));
        labelTitle->setStyleSheet(QString());
        labelTitle->setAlignment(Qt::AlignCenter);
        labelTitle->setText(QStringLiteral("Title"));
        subLayout->addWidget(labelTitle);
        gridLayout->addLayout(subLayout, 1, 0);
    }
};
