/*
 * Builds a tool button out of child labels and styles it through style sheets made from stored
 * colours. The type given to the constructor decides which labels and layout are created; those of
 * the other type stay null, which is why the setters test their pointer before use. Colour and
 * radius setters store their value and have applyTopToBottomStyle write the whole sheet again. The
 * caption decides the button's width in setStrDownText, and the enabled state decides its picture
 * and text colour in setUpLabelImg.
 */
#include "bxtoolbutton.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

BxToolButton::BxToolButton(QWidget *parent, ToolButtonType type)
    : QToolButton(parent)
    , m_type(type)
{
    setAutoFillBackground(false);
    if (type == TopToBottom)
        buildTopToBottom();
    else if (type == LeftToRight)
        buildLeftToRight();
}

QString BxToolButton::fromColorToStr(QColor c)
{
    // An opaque colour becomes "#rrggbb", so QColor(230, 230, 230) gives "#e6e6e6", which can go
    // straight into a style sheet.
    return QVariant(c).toString();
}

void BxToolButton::buildTopToBottom()
{
    // Only a minimum: setStrDownText later fixes the width from the caption and keeps the current
    // height.
    setMinimumSize(m_minWidth, m_minHeight);
    m_captionColor = QColor(230, 230, 230);
    m_disabledCaptionColor = QColor(76, 80, 85);
    m_normalBg = QColor(48, 50, 56);
    m_hoverBg = QColor(63, 64, 72);
    m_pressedBg = QColor(41, 42, 47);
    m_disabledBg = QColor(48, 50, 56);
    m_radius = 5;
    m_styleBorderWidth = 1;
    m_hoverBorder = QColor(79, 80, 85);
    m_pressedBorder = QColor(63, 66, 72);

    m_upLabel = new QLabel(this);
    m_upLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    m_upLabel->setFixedSize(m_pictureWidth, m_pictureHeight);

    m_downLabel = new QLabel(this);
    m_downLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_downLabel->setAlignment(Qt::AlignCenter);
    m_downLabel->setFixedHeight(m_captionHeight);
    m_downLabel->setStyleSheet("color:" + fromColorToStr(m_captionColor) + ";");

    m_vLayout = new QVBoxLayout(this);
    m_vLayout->setSpacing(10);
    m_vLayout->setContentsMargins(0, 8, 0, 8);
    auto *upRow = new QHBoxLayout;
    upRow->setSpacing(0);
    upRow->setContentsMargins(0, 0, 0, 0);
    // Equal stretches on both sides keep the fixed-size picture label centred when the caption
    // widens the button.
    upRow->addStretch();
    upRow->addWidget(m_upLabel);
    upRow->addStretch();
    auto *downRow = new QHBoxLayout;
    downRow->setSpacing(0);
    downRow->setContentsMargins(0, 0, 0, 0);
    downRow->addStretch();
    downRow->addWidget(m_downLabel);
    downRow->addStretch();
    m_vLayout->addLayout(upRow);
    m_vLayout->addLayout(downRow);
    // Comes last because the sheet is composed from the colours, radius and border width assigned
    // above.
    applyTopToBottomStyle();
}

void BxToolButton::buildLeftToRight()
{
    m_lrNormalBg = QColor(84, 84, 84);
    m_lrHoverBg = QColor(69, 69, 69);
    m_lrPressedBg = QColor(38, 38, 38);
    m_lrDisabledBg = QColor(59, 59, 59);
    m_lrRadius = 5;
    m_leftLabel = new QLabel(this);
    m_leftLabel->setAlignment(Qt::AlignCenter);
    m_rightLabel = new QLabel(this);
    m_rightLabel->setAlignment(Qt::AlignCenter);
    m_hLayout = new QHBoxLayout(this);
    m_hLayout->setSpacing(0);
    m_hLayout->setContentsMargins(0, 0, 0, 0);
    m_hLayout->addWidget(m_leftLabel);
    m_hLayout->addWidget(m_rightLabel);
    // This sheet is written once, here; the colour setters below do not touch it, as
    // applyTopToBottomStyle returns for this type.
    setStyleSheet("QToolButton{background:transparent;border-radius:" + QString::number(m_lrRadius)
                  + "px;}QToolButton:hover{background:" + fromColorToStr(m_lrHoverBg)
                  + ";}QToolButton:Pressed{background:" + fromColorToStr(m_lrPressedBg)
                  + ";}QToolButton:disabled{background:" + fromColorToStr(m_lrDisabledBg) + ";}");
}

// setStyleSheet replaces the previous sheet, so every rule has to be written again even when one
// colour changes. Where several states hold at once the later rule wins: a checked button under
// the mouse shows the checked background, and the disabled background comes last.
void BxToolButton::applyTopToBottomStyle()
{
    if (m_type != TopToBottom)
        return;
    const QString border = QString::number(m_styleBorderWidth) + "px solid ";
    setStyleSheet("QToolButton{background:transparent;border-radius:" + QString::number(m_radius)
                  + "px;}QToolButton:hover{background:" + fromColorToStr(m_hoverBg) + ";border:" + border
                  + "rgba(255,255,255,12%);}QToolButton:checked{background:" + fromColorToStr(m_pressedBg)
                  + ";border:" + border + "rgba(255,255,255,20%);}QToolButton:Pressed{background:"
                  + fromColorToStr(m_pressedBg) + ";border:" + border
                  + "rgba(255,255,255,20%);}QToolButton:disabled{background:" + fromColorToStr(m_disabledBg)
                  + ";}QToolTip{background:#303238; border: 1px solid #3b3b3b;color:rgb(230,230,230)}");
}

// Keeps the full text in m_text and hands the base class the elided one. The tooltip carries the
// full text only when it does not fit, and is cleared otherwise. Both depend on the width at the
// time of the call, so a later resize does not elide the text again.
void BxToolButton::setText(const QString &text)
{
    m_text = text;
    const QFontMetrics fm(font());
    setToolTip(fm.horizontalAdvance(text) > width() ? text : QString());
    QToolButton::setText(fm.elidedText(text, Qt::ElideRight, width()));
}

// Sizes the button to its caption. With the default limits of 50 and 84 and a padding of 5, a
// caption 30 pixels wide gives a button 60 wide, one of 70 gives 80, and anything over 84 is
// shortened in a button 94 wide. A left-to-right button has no caption label, so the text becomes
// its tooltip.
void BxToolButton::setStrDownText(QString text)
{
    m_strDownText = text;
    if (m_type == LeftToRight) {
        setToolTip(text);
        return;
    }
    if (!m_downLabel)
        return;
    const QFontMetrics fm(m_downLabel->font());
    const int w = fm.horizontalAdvance(text);
    // setFixedSize fixes both directions, so the current height is passed back in to leave it
    // unchanged.
    const int h = height();
    if (w < m_captionMinWidth) {
        setFixedSize(m_captionMinWidth + 2 * m_sidePadding, h);
    } else if (w <= m_captionMaxWidth) {
        setFixedSize(w + 2 * m_sidePadding, h);
    } else {
        QString shortened = text;
        // Cuts from the end until the text fits the limit; the empty test ends the loop even when
        // the limit is zero or negative.
        while (!shortened.isEmpty() && fm.horizontalAdvance(shortened) > m_captionMaxWidth)
            shortened.chop(1);
        // Two more characters make way for the dots. chop() empties a string that has fewer than
        // two left.
        shortened.chop(2);
        // The shortened form replaces the caption given, so strDownText() no longer returns the
        // full text.
        m_strDownText = shortened + "...";
        setFixedSize(m_captionMaxWidth + 2 * m_sidePadding, h);
    }
    m_downLabel->setText(m_strDownText);
    setToolTip(m_strDownText);
}

// Remembers both pictures and shows the one for the current enabled state, along with the matching
// caption colour. setBtnEnabled calls it again with the remembered pair.
void BxToolButton::setUpLabelImg(QString normal, QString disabled)
{
    if (m_type != TopToBottom || !m_upLabel)
        return;
    m_normalImg = normal;
    m_disabledImg = disabled;
    if (!isEnabled()) {
        // border-image stretches the picture to the label's size, so setUpLabelSize also scales
        // it.
        m_upLabel->setStyleSheet("border-image:url(" + disabled + ");");
        m_downLabel->setStyleSheet("color:" + fromColorToStr(m_disabledCaptionColor) + ";");
    } else {
        m_upLabel->setStyleSheet("border-image:url(" + normal + ");");
        m_downLabel->setStyleSheet("color:" + fromColorToStr(m_captionColor) + ";");
    }
}

void BxToolButton::setBtnEnabled(bool enabled)
{
    // Has to come before the refresh, since setUpLabelImg reads isEnabled(). That is also false
    // while a parent is disabled, so the disabled picture can stay after a call with true.
    setEnabled(enabled);
    if (m_upLabel)
        setUpLabelImg(m_normalImg, m_disabledImg);
}

void BxToolButton::setLeftLabelImg(QString address)
{
    if (m_leftLabel)
        m_leftLabel->setStyleSheet("border-image: url(" + address + ");");
}

void BxToolButton::setRightLabelImg(QString address)
{
    if (m_rightLabel)
        m_rightLabel->setStyleSheet("border-image: url(" + address + ");");
}

void BxToolButton::setLabelRightIsVisible(bool visible)
{
    if (m_rightLabel)
        m_rightLabel->setVisible(visible);
}

void BxToolButton::setUpLabelSize(int w, int h)
{
    if (m_upLabel)
        m_upLabel->setFixedSize(w, h);
}

void BxToolButton::setDownLabelSize(int w, int h)
{
    if (m_downLabel)
        m_downLabel->setFixedSize(w, h);
}

void BxToolButton::setDownLabelHeight(int h)
{
    if (m_downLabel)
        m_downLabel->setFixedHeight(h);
}

void BxToolButton::setTopToBottomBtnVlayoutSpace(int space)
{
    if (m_type == TopToBottom && m_vLayout)
        m_vLayout->setSpacing(space);
}

void BxToolButton::setTopToBottomBtnVlayoutMargins(int left, int top, int right, int bottom)
{
    if (m_type == TopToBottom && m_vLayout)
        m_vLayout->setContentsMargins(left, top, right, bottom);
}

void BxToolButton::setDownLabelTextColor(QColor c)
{
    // Kept as well as applied, because setUpLabelImg writes the caption's sheet again from this
    // member when the button is enabled.
    m_captionColor = c;
    if (m_downLabel)
        m_downLabel->setStyleSheet("color:" + fromColorToStr(m_captionColor) + ";");
}

void BxToolButton::setTopToBottomNormalBtnColor(QColor c)
{
    m_normalBg = c;
    applyTopToBottomStyle();
}

void BxToolButton::setTopToBottomHoverBtnColor(QColor c)
{
    // Stored first, as the sheet is rebuilt from the members. On a left-to-right button the value
    // is stored and nothing is restyled.
    m_hoverBg = c;
    applyTopToBottomStyle();
}

void BxToolButton::setTopToBottomPressedBtnColor(QColor c)
{
    m_pressedBg = c;
    applyTopToBottomStyle();
}

void BxToolButton::setTopToBottomDisabledBtnColor(QColor c)
{
    m_disabledBg = c;
    applyTopToBottomStyle();
}

void BxToolButton::setTopToBottomBorderRadius(int r)
{
    m_radius = r;
    applyTopToBottomStyle();
}

void BxToolButton::setTopToBottomHoverBtnBorderColor(QColor c)
{
    m_hoverBorder = c;
    applyTopToBottomStyle();
}

void BxToolButton::setTopToBottomPressedBtnBorderColor(QColor c)
{
    m_pressedBorder = c;
    applyTopToBottomStyle();
}
