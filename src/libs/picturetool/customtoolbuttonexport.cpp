/*
 * Covers a QPushButton with a frame holding an icon label above a caption label. Mouse events on
 * the frame go through handlePress and handleRelease, whose signals are connected to the button's
 * own, so slots connected to the button run. applyCaptionWidth fits the frame to the caption and
 * gives the button the same width. The caption is held in m_caption, from which the tooltips and
 * the label are filled.
 */
#include "customtoolbuttonexport.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

// The frame is a child of the button and is deleted with it. Without a button it still works as a
// widget, but nothing is connected and no width is passed on.
CustomToolButtonExport::CustomToolButtonExport(QPushButton *button)
    : QFrame(button)
    , m_button(button)
{
    m_textLabel = new QLabel(this);
    m_textLabel->setObjectName("label");
    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName("label_2");
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(7, 7, 7, 7);
    m_layout->setSpacing(0);
    m_iconRow = new QHBoxLayout;
    m_iconRow->addStretch();
    m_iconRow->addWidget(m_iconLabel);
    m_iconRow->addStretch();
    m_layout->addLayout(m_iconRow);
    m_layout->addWidget(m_textLabel);
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_textLabel->setProperty("isLumeo", true);
    m_textLabel->setProperty("isArial", true);
    m_iconLabel->setFixedSize(34, 34);
    m_textLabel->setAttribute(Qt::WA_MouseTracking);
    m_iconLabel->setAttribute(Qt::WA_MouseTracking);
    if (button) {
        // Connects signal to signal. clicked is overloaded in this class, so qOverload has to name
        // the version that carries the checked flag.
        connect(this, qOverload<bool>(&CustomToolButtonExport::clicked), button, &QPushButton::clicked);
        connect(this, &CustomToolButtonExport::pressed, button, &QPushButton::pressed);
        connect(this, &CustomToolButtonExport::released, button, &QPushButton::released);
        resize(button->size());
    }
}

// Picks the width from the caption: 40 pixels of text give a frame of 68, 60 give 84, and anything
// over 84 is shortened in a frame of 108. The steps join without a jump, as 44 + 24 is 68 and 84 +
// 24 is 108. The height is kept.
void CustomToolButtonExport::applyCaptionWidth(const QString &text)
{
    const QFontMetrics fm(m_textLabel->font());
    const int w = fm.horizontalAdvance(text);
    const int h = height();
    m_caption = text;
    if (w <= 43) {
        setFixedSize(68, h);
    } else if (w <= 84) {
        setFixedSize(w + 24, h);
    } else {
        QString shortened = text;
        // Cuts from the end until the text fits, then drops two more characters in favour of the
        // dots.
        while (!shortened.isEmpty() && fm.horizontalAdvance(shortened) > 84)
            shortened.chop(1);
        shortened.chop(2);
        m_caption = shortened + "...";
        setFixedSize(108, h);
    }
    // Keeps the button as wide as the frame covering it, so that no strip of it shows or is left
    // uncovered.
    if (m_button)
        m_button->setFixedWidth(width());
}

void CustomToolButtonExport::Init(QString text)
{
    setToolTip(text);
    // Sets m_caption, so it must run before reTranslateUI puts that caption into the label.
    applyCaptionWidth(text);
    m_iconLabel->setToolTip(m_caption);
    m_textLabel->setAlignment(Qt::AlignCenter);
    reTranslateUI();
}

// Sets the picture, the caption and the width, but does not write the caption into the label;
// reTranslateUI does that.
void CustomToolButtonExport::initStyleUrl(QString address, QString text)
{
    m_iconStyle = address;
    applyCaptionWidth(text);
    setCustomButtonStyleSheet();
}

void CustomToolButtonExport::initStyleUrlbySevenfold(QString iconAddress, QString a2, QString a3, QString a4,
                                                     QString a5, QString a6, QString text)
{
    m_iconStyle = iconAddress;
    m_addresses[0] = a2;
    m_addresses[1] = a3;
    m_addresses[2] = a4;
    m_addresses[3] = a5;
    m_addresses[4] = a6;
    // The text is taken whole here, and the frame and button keep their widths, since
    // applyCaptionWidth is not called.
    m_caption = text;
    setCustomButtonStyleSheet();
}

void CustomToolButtonExport::setCustomButtonStyleSheet()
{
    setToolTip(m_caption);
    m_iconLabel->setToolTip(m_caption);
    m_textLabel->setStyleSheet("border-image: url(" + m_iconStyle + ");");
    m_textLabel->setAlignment(Qt::AlignCenter);
}

// Shows the text as given: it is neither shortened nor used to resize the frame.
void CustomToolButtonExport::setLabelText(QString text)
{
    setToolTip(text);
    m_caption = text;
    m_textLabel->setText(text);
}

void CustomToolButtonExport::setIsPressed(bool pressed)
{
    m_isPressed = pressed;
    setCustomButtonStyleSheet();
}

void CustomToolButtonExport::setButtonProperty(const char *name)
{
    // Call this before the label is first shown: a style sheet that selects on a dynamic property
    // does not react by itself to a later change.
    m_iconLabel->setProperty(name, true);
}

void CustomToolButtonExport::reTranslateUI()
{
    setToolTip(m_caption);
    m_textLabel->setText(m_caption);
}

void CustomToolButtonExport::handlePress()
{
    // The mark and the state are set before the signal, so slots already see the button as
    // pressed.
    m_pressMark = true;
    m_hoverState = 2;
    setCustomButtonStyleSheet();
    emit pressed();
}

void CustomToolButtonExport::handleRelease()
{
    // Read and cleared before any signal goes out, so a slot that leads back here does not find an
    // old press. The order is released, then clicked, as with Qt's own buttons; a release without
    // a press emits released alone.
    const bool wasPressed = m_pressMark;
    m_pressMark = false;
    m_hoverState = 1;
    setCustomButtonStyleSheet();
    emit released();
    if (wasPressed)
        emit clicked(false);
}

bool CustomToolButtonExport::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        handlePress();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // With the mark cleared first, handleRelease emits released but not clicked for events
        // that arrive through the filter.
        m_pressMark = false;
        handleRelease();
    }
    // The base class returns false, so the watched object still receives the event.
    return QObject::eventFilter(watched, event);
}

void CustomToolButtonExport::mousePressEvent(QMouseEvent *event)
{
    handlePress();
    QFrame::mousePressEvent(event);
}

void CustomToolButtonExport::mouseReleaseEvent(QMouseEvent *event)
{
    handleRelease();
    QFrame::mouseReleaseEvent(event);
}

void CustomToolButtonExport::enterEvent(QEvent *event)
{
    // The state is 0 with the mouse outside, 1 over the frame and 2 while pressed; a release goes
    // back to 1.
    m_hoverState = 1;
    setCustomButtonStyleSheet();
    QFrame::enterEvent(event);
}

void CustomToolButtonExport::leaveEvent(QEvent *event)
{
    m_hoverState = 0;
    setCustomButtonStyleSheet();
    QFrame::leaveEvent(event);
}
