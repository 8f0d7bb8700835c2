#include "framelessdialog.h"

#include "titlebar.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Bx {
namespace Widgets {

namespace {
// Tells how many receivers its clicked signal has.
class DialogButton : public QPushButton
{
public:
    using QPushButton::QPushButton;
    int clickReceivers() const { return receivers(SIGNAL(clicked(bool))); }
};
} // namespace

QColor FramelessDialog::m_defaultBackgroundColor = QColor(45, 46, 50);
QColor FramelessDialog::m_defaultSpecialBackgroungColor = QColor(69, 69, 69);
QColor FramelessDialog::m_defaultNormalBackgroungColor = QColor(56, 58, 63);

FramelessDialog::FramelessDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags | Qt::Dialog | Qt::FramelessWindowHint)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(0);

    m_titleBar = new TitleBar(this);
    outer->addWidget(m_titleBar);

    m_contentWidget = new QWidget(this);
    m_contentWidget->setObjectName(QStringLiteral("BxContentWidget"));
    outer->addWidget(m_contentWidget, 1);

    m_horizontalLine = new QFrame(this);
    m_horizontalLine->setObjectName(QStringLiteral("BxHorizontalLine"));
    m_horizontalLine->setFrameShape(QFrame::NoFrame);
    m_horizontalLine->setAutoFillBackground(true);
    m_horizontalLine->setStyleSheet(QStringLiteral("background-color:rgb(8,7,12);"));
    m_horizontalLine->setFixedHeight(1);
    outer->addWidget(m_horizontalLine);

    m_bottomWidget = new QWidget(this);
    m_bottomWidget->setObjectName(QStringLiteral("BxBottomWidget"));
    m_bottomWidget->setAttribute(Qt::WA_StyledBackground, true);
    auto *bottom = new QHBoxLayout(m_bottomWidget);
    bottom->setContentsMargins(20, 0, 20, 0);
    bottom->setSpacing(20);
    bottom->addStretch(1);
    m_okText = tr("OK");
    m_cancelText = tr("Cancel");
    m_applyText = tr("Apply");
    m_btnOk = new DialogButton(m_okText, m_bottomWidget);
    m_btnOk->setObjectName(QStringLiteral("BxOkButton"));
    m_btnCancel = new QPushButton(m_cancelText, m_bottomWidget);
    m_btnCancel->setObjectName(QStringLiteral("BxCancelButton"));
    m_btnApply = new QPushButton(m_applyText, m_bottomWidget);
    m_btnApply->setObjectName(QStringLiteral("BxApplyButton"));
    m_btnApply->hide();
    bottom->addWidget(m_btnOk);
    bottom->addWidget(m_btnCancel);
    bottom->addWidget(m_btnApply);
    outer->addWidget(m_bottomWidget);

    // Through the close event, so that a dialog's own closeEvent runs as for any close.
    connect(m_titleBar, &TitleBar::closed, this, &QWidget::close);
    connect(m_btnOk, &QPushButton::clicked, this, &FramelessDialog::closeOnUnconnectedOk);
}

void FramelessDialog::closeOnUnconnectedOk()
{
    // This dialog's own connection is one receiver; any further one is the subclass's.
    if (static_cast<DialogButton *>(m_btnOk)->clickReceivers() <= 1)
        accept();
}

void FramelessDialog::setApplyButtonVisible(bool visible)
{
    m_btnApply->setVisible(visible);
}

void FramelessDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        translateButtons();
        reTranslateUI();
    }
    QDialog::changeEvent(event);
}

void FramelessDialog::translateButtons()
{
    const auto follow = [](QPushButton *button, QString &shown, const QString &now) {
        if (button->text() == shown)
            button->setText(now);
        shown = now;
    };
    follow(m_btnOk, m_okText, tr("OK"));
    follow(m_btnCancel, m_cancelText, tr("Cancel"));
    follow(m_btnApply, m_applyText, tr("Apply"));
}

void FramelessDialog::reTranslateUI()
{
}

void FramelessDialog::setWindowTitle(const QString &title)
{
    QDialog::setWindowTitle(title);
    m_titleBar->setTitle(title);
}

void FramelessDialog::setLayout(QLayout *layout)
{
    delete m_contentWidget->layout();
    m_contentWidget->setLayout(layout);
}

void FramelessDialog::setDialogResizable(bool resizable)
{
    m_resizable = resizable;
}

bool FramelessDialog::isDialogResizable() const
{
    return m_resizable;
}

void FramelessDialog::setDialogtMovable(bool movable)
{
    m_titleBar->setMovable(movable);
}

bool FramelessDialog::isDialogMovable() const
{
    return m_titleBar->isMovable();
}

void FramelessDialog::setHorizontalLineHeight(int height)
{
    m_horizontalLine->setVisible(height > 0);
    if (height > 0)
        m_horizontalLine->setFixedHeight(height);
}

QWidget *FramelessDialog::contentWidget() const
{
    return m_contentWidget;
}

void FramelessDialog::setOKButtonVisible(bool visible)
{
    m_btnOk->setVisible(visible);
}

void FramelessDialog::setCancelButtonVisible(bool visible)
{
    m_btnCancel->setVisible(visible);
}

void FramelessDialog::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_defaultBackgroundColor);
    painter.setPen(QColor(8, 7, 12));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    QDialog::paintEvent(event);
}

void FramelessDialog::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->pos();
    if (m_resizable && event->button() == Qt::LeftButton
        && (p.x() >= width() - kResizeMargin || p.y() >= height() - kResizeMargin)) {
        m_resizing = true;
        m_resizeOrigin = event->globalPos();
        m_resizeStartSize = size();
    }
    QDialog::mousePressEvent(event);
}

void FramelessDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_resizing && (event->buttons() & Qt::LeftButton)) {
        const QPoint delta = event->globalPos() - m_resizeOrigin;
        resize(m_resizeStartSize + QSize(delta.x(), delta.y()));
    }
    QDialog::mouseMoveEvent(event);
}

void FramelessDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_resizing = false;
    QDialog::mouseReleaseEvent(event);
}

} // namespace Widgets
} // namespace Bx
