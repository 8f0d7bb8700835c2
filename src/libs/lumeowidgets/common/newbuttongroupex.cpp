/*
 * Builds the group's buttons around a generated form and pages its content sideways. Both ways of
 * adding content record its width, and that width compared with the scroll area's decides whether
 * the right button appears and whether clicks announce that the shape widget should hide. Paging
 * relies on the scroll limits, which arrive through the scroll bar's range signal. At each end a
 * button and a placeholder label take turns in the same 16 px square.
 */
#include "newbuttongroupex.h"

#include <QVariant>

#include "toolbuttonex.h"
#include "ui_newbuttongroupex.h"

#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

NewButtonGroupEx::NewButtonGroupEx(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui_NewButtonGroupEx)
{
    ui->setupUi(this);
    createScrollBtn();
    createAddCabnicateBtn();
    createAddRowCabnicateBtn();
    ui->labelTitle->setProperty("isLumeo", true);
    ui->labelTitle->setProperty("isArial", true);
    ui->labelTitle->setProperty("isNewButtonGrouplabel", true);
    m_scrollPosition = ui->scrollArea->horizontalScrollBar()->sliderPosition();
    m_scrollStep = kScrollStep;
    ui->scrollArea->setProperty("isLumeo", true);
    ui->scrollArea->setProperty("isNewButtonGroupScro", true);
    // The scroll limits are only known once the area has laid out its content, so they are taken
    // from this signal; until it first fires both are 0.
    connect(ui->scrollArea->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            &NewButtonGroupEx::on_getScrollerRange);
    setProperty("isLumeo", true);
    setProperty("isNewButtonGroup", true);
}

NewButtonGroupEx::~NewButtonGroupEx()
{
    // The form object only holds pointers. The buttons and labels are still alive at this point,
    // since Qt deletes children in the base destructors; a child deleted earlier leaves its
    // parent's list, so none is freed twice.
    delete ui;
    delete m_leftButton;
    delete m_rightButton;
    delete m_leftPlaceholder;
    delete m_rightPlaceholder;
    delete m_addButton;
    delete m_addRowButton;
}

// Button and placeholder have the same geometry, so swapping them leaves the layout untouched.
// Code that shows one has to hide the other.
void NewButtonGroupEx::createScrollBtn()
{
    m_leftButton = new QToolButton(ui->leftBtnFrame);
    m_leftButton->setGeometry(0, 0, 16, 16);
    m_leftButton->setProperty("isLumeo", true);
    m_leftButton->setProperty("isBtnL", true);
    m_leftPlaceholder = new QLabel(ui->leftBtnFrame);
    m_leftPlaceholder->setGeometry(0, 0, 16, 16);
    m_rightButton = new QToolButton(ui->rightBtnFrame);
    m_rightButton->setGeometry(0, 0, 16, 16);
    m_rightButton->setProperty("isLumeo", true);
    m_rightButton->setProperty("isBtnR", true);
    m_rightPlaceholder = new QLabel(ui->rightBtnFrame);
    m_rightPlaceholder->setGeometry(0, 0, 16, 16);
    m_leftButton->hide();
    m_rightButton->hide();
    connect(m_leftButton, &QToolButton::clicked, this, &NewButtonGroupEx::on_leftClicked);
    connect(m_rightButton, &QToolButton::clicked, this, &NewButtonGroupEx::on_rightClicked);
}

void NewButtonGroupEx::createAddCabnicateBtn()
{
    m_addButton = new ToolButtonEx(ui->addCabniateBtnFrame, ToolButtonEx::AddCabinet_Button, QString(), QString());
    m_addButton->setProperty("isLumeo", true);
    m_addButton->setProperty("isAddImageButton", true);
    m_addButton->setToolTip(tr("添加"));
    m_addButton->setGeometry(0, 0, 40, 40);
    connect(m_addButton, &QToolButton::clicked, this, &NewButtonGroupEx::on_addCabnicate);
}

void NewButtonGroupEx::createAddRowCabnicateBtn()
{
    m_addRowButton = new QToolButton(this);
    m_addRowButton->setProperty("isLumeo", true);
    m_addRowButton->setProperty("isCabniate", true);
    m_addRowButton->setGeometry(0, 0, 40, 40);
    connect(m_addRowButton, &QToolButton::clicked, this, &NewButtonGroupEx::slot_addRowCabnicate);
}

void NewButtonGroupEx::setTitleName(QString name)
{
    ui->labelTitle->setFixedHeight(20);
    ui->labelTitle->setText(name);
}

// Sets the ends for content standing at its left end: nothing to go back to, and a way right only
// if the content is wider. Content of 264 px in a 200 px area shows the right button; content of
// exactly 200 px does not.
void NewButtonGroupEx::showScrollEnds()
{
    m_leftButton->hide();
    m_leftPlaceholder->show();
    const bool wider = ui->scrollArea->width() < m_contentWidth;
    m_rightButton->setVisible(wider);
    m_rightPlaceholder->setVisible(!wider);
}

void NewButtonGroupEx::addWidget(QWidget *content)
{
    content->setProperty("isLumeo", true);
    content->setProperty("isSwitchingSpeedFrame", true);
    // The scroll area takes ownership and deletes the content it held before, so pointers to that
    // one become invalid.
    ui->scrollArea->setWidget(content);
    // Read after the hand-over because the scroll area may resize the widget. It is not refreshed
    // if the content grows later.
    m_contentWidth = content->width();
    showScrollEnds();
}

// The variant without scrolling: the content goes into the form's layout instead of the scroll
// area, and the group is fixed to the content's size.
void NewButtonGroupEx::addWidgetTrangle(QWidget *content)
{
    for (QFrame *end : {ui->leftBtnFrame, ui->rightBtnFrame}) {
        end->setFixedSize(0, 0);
        end->hide();
    }
    ui->scrollArea->hide();
    ui->scrollAreaFrame->setStyleSheet(content->styleSheet());
    content->setProperty("isLumeo", true);
    content->setProperty("isSwitchingSpeedFrame", true);
    ui->buttonlaout->addWidget(content);
    setFixedSize(content->size());
    m_contentWidth = content->width();
    // The end buttons are children of the frames hidden above, so they stay out of sight whatever
    // this shows.
    showScrollEnds();
}

// Sets the right end by hand, whatever the content's width; the left end returns to its
// placeholder in either case.
void NewButtonGroupEx::setScrollBtnIsVisble(bool visible)
{
    m_leftButton->hide();
    m_leftPlaceholder->show();
    m_rightButton->setVisible(visible);
    m_rightPlaceholder->setVisible(!visible);
}

void NewButtonGroupEx::setAddBtnVisible(bool visible)
{
    m_addButton->setVisible(visible);
    ui->addCabniateBtnFrame->setVisible(visible);
    // The button is fitted to the frame's present size, which may differ from the 40 px it was
    // created with.
    if (visible)
        m_addButton->setGeometry(0, 0, ui->addCabniateBtnFrame->width(), ui->addCabniateBtnFrame->height());
}

void NewButtonGroupEx::setAddRowCabincateBtnVisible(bool visible)
{
    m_addRowButton->setVisible(visible);
    ui->addRowCabniateBtnFrame->setVisible(visible);
    if (visible)
        m_addRowButton->setGeometry(0, 0, 40, 40);
}

void NewButtonGroupEx::setAddButtonToolTip(QString tip)
{
    if (m_addButton)
        m_addButton->setToolTip(tip);
}

void NewButtonGroupEx::setAddRowCabincateBtnToolTip(QString tip)
{
    if (m_addRowButton)
        m_addRowButton->setToolTip(tip);
}

int NewButtonGroupEx::getScrollAreaWidth() const
{
    return ui->scrollArea->width();
}

bool NewButtonGroupEx::isWidthBigThanScrollWidth() const
{
    return m_contentWidth > ui->scrollArea->width();
}

void NewButtonGroupEx::on_leftClicked()
{
    m_rightButton->show();
    m_rightPlaceholder->hide();
    QScrollBar *bar = ui->scrollArea->horizontalScrollBar();
    const int d = bar->sliderPosition() - m_scrollMinimum;
    // From position 100 with minimum 0, the first click goes to 36. The next finds 36 px left, no
    // more than a step, so it lands on 0 and hides the left button. A distance of exactly 64 also
    // ends here, so the button does not linger at the end.
    if (d > m_scrollStep) {
        m_scrollPosition -= m_scrollStep;
    } else {
        m_scrollPosition += m_scrollMinimum - bar->sliderPosition();
        m_leftButton->hide();
        m_leftPlaceholder->show();
    }
    bar->setSliderPosition(m_scrollPosition);
    if (isWidthBigThanScrollWidth())
        emit notifyShpeWidgetHide();
}

void NewButtonGroupEx::on_rightClicked()
{
    m_leftButton->show();
    m_leftPlaceholder->hide();
    QScrollBar *bar = ui->scrollArea->horizontalScrollBar();
    const int d = m_scrollMaximum - bar->sliderPosition();
    // With a maximum of 150, clicks lead from 0 to 64, 128 and 150; the last step covers the
    // remaining 22 px and hides the right button.
    if (d > m_scrollStep) {
        m_scrollPosition += m_scrollStep;
    } else {
        m_scrollPosition += d;
        m_rightButton->hide();
        m_rightPlaceholder->show();
    }
    bar->setSliderPosition(m_scrollPosition);
    if (isWidthBigThanScrollWidth())
        emit notifyShpeWidgetHide();
}

void NewButtonGroupEx::on_getScrollerRange(int min, int max)
{
    m_scrollMinimum = min;
    m_scrollMaximum = max;
}

void NewButtonGroupEx::on_addCabnicate()
{
    emit signal_addCabinetsClicked(true);
    // Checked after the signal, so content replaced by a directly connected slot is already
    // measured.
    if (isWidthBigThanScrollWidth())
        emit notifyShpeWidgetHide();
}

void NewButtonGroupEx::slot_addRowCabnicate()
{
    emit signal_addRowCabinetsClicked();
    if (isWidthBigThanScrollWidth())
        emit notifyShpeWidgetHide();
}
