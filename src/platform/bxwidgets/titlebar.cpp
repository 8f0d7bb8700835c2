#include "titlebar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace Bx {
namespace Widgets {

namespace {
const char *const kButtonNames[TitleBar::kButtonCount] = {"titleMenuButton", "titleMinimizeButton",
                                                          "titleMaximizeButton", "titleRestoreButton",
                                                          "titleCloseButton"};
const char *const kButtonTexts[TitleBar::kButtonCount] = {"\u2261", "\u2013", "\u25a1", "\u2750", "\u00d7"};
} // namespace

TitleBar::TitleBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BxTitleBar"));
    setFixedHeight(kHeight);
    setAttribute(Qt::WA_StyledBackground, true);

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(0);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 4, 0);
    row->setSpacing(2);
    m_mainLayout->addLayout(row);

    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("BxTitleLabel"));
    m_titleLabel->setStyleSheet(QStringLiteral("color:rgb(230,230,230);"));
    row->addWidget(m_titleLabel, 1);

    for (int i = 0; i < kButtonCount; ++i) {
        auto *button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(kButtonNames[i]));
        button->setText(QString::fromUtf8(kButtonTexts[i]));
        button->setFixedSize(28, 28);
        button->setAutoRaise(true);
        button->setIconSize(QSize(14, 14));
        row->addWidget(button);
        m_buttons[size_t(i)] = button;
    }
    // A dialog shows its menu and close buttons; the window buttons are opt-in.
    connect(m_buttons[CloseButton], &QToolButton::clicked, this, &TitleBar::closed);
    m_buttons[MinimizeButton]->hide();
    m_buttons[MaximizeButton]->hide();
    m_buttons[RestoreButton]->hide();
}

QVBoxLayout *TitleBar::getTitleVBarMainLayout() const
{
    return m_mainLayout;
}

QToolButton *TitleBar::titleButton(const int &index) const
{
    if (index < 0 || index >= kButtonCount)
        return nullptr;
    return m_buttons[size_t(index)];
}

void TitleBar::setTitleButtonIcon(const int &index, const QIcon &icon)
{
    if (QToolButton *button = titleButton(index)) {
        button->setIcon(icon);
        button->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    }
}

void TitleBar::setTitleButtonVisible(const int &index, bool visible)
{
    if (QToolButton *button = titleButton(index))
        button->setVisible(visible);
}

void TitleBar::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
}

QString TitleBar::title() const
{
    return m_titleLabel->text();
}

void TitleBar::setMovable(bool movable)
{
    m_movable = movable;
}

bool TitleBar::isMovable() const
{
    return m_movable;
}

void TitleBar::mousePressEvent(QMouseEvent *event)
{
    if (m_movable && event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragOffset = event->globalPos() - window()->pos();
    }
    QWidget::mousePressEvent(event);
}

void TitleBar::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        window()->move(event->globalPos() - m_dragOffset);
    QWidget::mouseMoveEvent(event);
}

void TitleBar::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

} // namespace Widgets
} // namespace Bx
