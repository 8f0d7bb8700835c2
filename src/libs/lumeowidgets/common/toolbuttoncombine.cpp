/*
 * Draws a button out of a picture label and a caption label instead of QToolButton's own icon and
 * text. The constructor builds one pair of labels according to the type, and captionLabel() and
 * pictureLabel() spare the other methods from knowing which pair it is. Changes of look go through
 * applyLook, fed by the hover events, setIsPressed, setIsDisable and the event filter. While the
 * button is disabled, hover and press requests leave the look alone. Width limits have to be set
 * before the text, because only setText turns them into a caption width.
 */
#include "toolbuttoncombine.h"

#include <QVariant>

#include "internal/widgetsupport.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

// A null result means that the picture string is not a key and is to be used as a resource path.
const char *iconKeyProperty(const QString &picture)
{
    if (picture == QLatin1String("OSD"))
        return "OSDIconType";
    if (picture == QLatin1String("System"))
        return "SystemIconType";
    if (picture == QLatin1String("Setup"))
        return "SetupIconType";
    return nullptr;
}

} // namespace

ToolButtonCombine::ToolButtonCombine(QWidget *parent, ToolButtonCombineType type, int imageSize)
    : QToolButton(parent)
    , m_type(type)
    , m_imageSize(imageSize)
{
    buildUI();
}

QString ToolButtonCombine::fromColorToStr(const QColor &color)
{
    return LumeoWidgetsInternal::colorText(color);
}

void ToolButtonCombine::buildUI()
{
    // Any other type creates no labels; captionLabel() then returns null and setText falls back on
    // the button's own text.
    if (m_type == ImageInLeft)
        buildImageInLeftUI();
    else if (m_type == ImageInRight)
        buildImageInRightUI();
}

void ToolButtonCombine::buildImageInLeftUI()
{
    m_leftImageLabel = new QLabel(this);
    m_leftImageLabel->setFixedSize(m_imageSize, m_imageSize);
    m_rightTextLabel = new QLabel(this);
    m_rightTextLabel->setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(m_spacing);
    layout->addWidget(m_leftImageLabel);
    layout->addWidget(m_rightTextLabel);
}

void ToolButtonCombine::buildImageInRightUI()
{
    m_leftTextLabel = new QLabel(this);
    m_leftTextLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_rightImageLabel = new QLabel(this);
    m_rightImageLabel->setFixedSize(m_imageSize, m_imageSize);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(m_spacing);
    layout->addWidget(m_leftTextLabel);
    layout->addWidget(m_rightImageLabel);
}

QLabel *ToolButtonCombine::captionLabel() const
{
    if (m_type == ImageInLeft)
        return m_rightTextLabel;
    if (m_type == ImageInRight)
        return m_leftTextLabel;
    return nullptr;
}

QLabel *ToolButtonCombine::pictureLabel() const
{
    if (m_type == ImageInLeft)
        return m_leftImageLabel;
    if (m_type == ImageInRight)
        return m_rightImageLabel;
    return nullptr;
}

void ToolButtonCombine::setFixedSize(int w, int h)
{
    QToolButton::setFixedSize(w, h);
    // The caption gets what picture and gap leave over: a width of 120 with a 20 px picture and
    // the 10 px gap leaves 90.
    if (QLabel *caption = captionLabel())
        caption->setFixedSize(w - m_imageSize - m_spacing, h);
}

void ToolButtonCombine::setFixedHeight(int h)
{
    QToolButton::setFixedHeight(h);
}

void ToolButtonCombine::setMinimumWidth(int w)
{
    QToolButton::setMinimumWidth(w);
    if (QLabel *caption = captionLabel()) {
        // Kept as a text width, not a button width, because setText compares it with the measured
        // text.
        m_minTextWidth = w - m_imageSize - m_spacing;
        caption->setMinimumWidth(m_minTextWidth);
    }
}

void ToolButtonCombine::setMaximumWidth(int w)
{
    QToolButton::setMaximumWidth(w);
    if (QLabel *caption = captionLabel()) {
        m_maxTextWidth = w - m_imageSize - m_spacing;
        caption->setMaximumWidth(m_maxTextWidth);
    }
}

void ToolButtonCombine::setText(const QString &text)
{
    m_text = text;
    QLabel *caption = captionLabel();
    // Measure with the font that will draw the text, the caption's if there is one.
    const QFontMetrics metrics(caption ? caption->font() : font());
    const int w = metrics.horizontalAdvance(text);
    int u = 0;
    QString tip;
    // With limits of 0 and 200, a text 250 px wide is cut to 200 with an ellipsis and gets the
    // full text as tooltip; one of 80 px is shown whole, in 90 px with the picture on the left and
    // in 80 px otherwise.
    if (w > m_maxTextWidth) {
        tip = text;
        u = m_maxTextWidth;
    } else {
        u = w < m_minTextWidth ? m_minTextWidth : w + (m_type == ImageInLeft ? 10 : 0);
    }
    const QString shown = metrics.elidedText(text, Qt::ElideRight, u);
    if (caption) {
        caption->setToolTip(tip);
        caption->setFixedWidth(u);
        QToolButton::setFixedWidth(m_imageSize + u + m_spacing);
        caption->setText(shown);
    } else {
        QToolButton::setToolTip(tip);
        QToolButton::setFixedWidth(u);
        QToolButton::setText(shown);
    }
}

void ToolButtonCombine::applyLook(const QString &state, const QString &picture)
{
    QLabel *caption = captionLabel();
    QLabel *image = pictureLabel();
    if (!caption || !image)
        return;
    if (const char *property = iconKeyProperty(picture)) {
        image->setProperty("isLumeo", true);
        image->setProperty(property, state);
    } else {
        image->setStyleSheet(QStringLiteral("QLabel{border-image:url(%1);}").arg(picture));
    }
    caption->setProperty("isLumeo", true);
    caption->setProperty("titleTye", state);
    // A changed dynamic property does not make Qt evaluate style sheet selectors again by itself,
    // so both labels are repolished after the properties are set.
    LumeoWidgetsInternal::repolish(caption);
    LumeoWidgetsInternal::repolish(image);
}

void ToolButtonCombine::setIsDisable(bool disabled)
{
    m_disabled = disabled;
    QWidget::setDisabled(disabled);
    applyLook(disabled ? QStringLiteral("disable") : QStringLiteral("normal"), m_normalImage);
}

void ToolButtonCombine::setIsPressed(bool pressed)
{
    if (m_disabled)
        return;
    m_pressed = pressed;
    if (pressed)
        applyLook(QStringLiteral("press"), m_pressedImage);
    else
        applyLook(QStringLiteral("normal"), m_normalImage);
}

void ToolButtonCombine::enterEvent(QEvent *event)
{
    // A pressed or disabled button keeps its look while the pointer passes over it.
    if (m_pressed || m_disabled)
        return;
    if (hasLabels())
        applyLook(QStringLiteral("hover"), m_hoverImage);
    else
        QToolButton::enterEvent(event);
}

void ToolButtonCombine::leaveEvent(QEvent *event)
{
    if (m_pressed || m_disabled)
        return;
    if (hasLabels())
        applyLook(QStringLiteral("normal"), m_normalImage);
    else
        QToolButton::leaveEvent(event);
}

bool ToolButtonCombine::eventFilter(QObject *watched, QEvent *event)
{
    // Takes effect only where the button is installed as an event filter on itself. The event is
    // still passed on, so the release goes on to produce the click.
    if (watched == this && !m_disabled && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        m_pressed = true;
        applyLook(QStringLiteral("press"), m_pressedImage);
    }
    return QToolButton::eventFilter(watched, event);
}
