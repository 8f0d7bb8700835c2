#include "customtoolbutton.h"

#include <QVariant>

#include "internal/widgetsupport.h"
#include "ui_customtoolbutton.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

CustomToolButton::CustomToolButton(QPushButton *host)
    : CLanguageTranslateFrame(host)
    , m_host(host)
    , ui(new Ui_CustomToolButton)
{
    m_iconRow = new QHBoxLayout;
    m_mainLayout = new QVBoxLayout;
    m_mainLayout->setSpacing(10);
    m_mainLayout->setContentsMargins(7, 7, 7, 0);
    ui->setupUi(this);
    if (host)
        resize(host->size());
    m_iconRow->addStretch();
    m_iconRow->addWidget(ui->label_2);
    m_iconRow->addStretch();
    m_mainLayout->addLayout(m_iconRow);
    m_mainLayout->addWidget(ui->label);
    setLayout(m_mainLayout);
    ui->label->setAlignment(Qt::AlignCenter);
    ui->label->setProperty("isLumeo", true);
    ui->label->setProperty("isArial", true);
    ui->label_2->setFixedSize(34, 34);
    ui->label->setAttribute(Qt::WA_MouseTracking);
    ui->label_2->setAttribute(Qt::WA_MouseTracking);
    if (host) {
        connect(this, &CustomToolButton::clicked, host, &QPushButton::clicked);
        connect(this, &CustomToolButton::pressed, host, &QPushButton::pressed);
        connect(this, &CustomToolButton::released, host, &QPushButton::released);
    }
}

CustomToolButton::~CustomToolButton()
{
    delete ui;
}

QLabel *CustomToolButton::getIconLabel() const { return ui->label_2; }
QLabel *CustomToolButton::captionLabel() const { return ui->label; }

void CustomToolButton::showCaptionCentred()
{
    ui->label->setText(m_caption);
    ui->label->setAlignment(Qt::AlignCenter);
}

void CustomToolButton::sizeToCaption(const QString &text)
{
    m_caption = text;
    const QFontMetrics metrics(ui->label->font());
    const int w = metrics.horizontalAdvance(text);
    const int h = height();
    int frameWidth = 0;
    if (w <= 43) {
        frameWidth = 68;
    } else if (w < kCaptionLimit + 1) {
        frameWidth = w + 24;
    } else {
        QString cut = text;
        while (!cut.isEmpty() && metrics.horizontalAdvance(cut) > kCaptionLimit)
            cut.chop(1);
        cut.chop(2);
        m_caption = cut + QStringLiteral("...");
        frameWidth = 124;
    }
    // A cut caption shows the whole text on hover.
    setToolTip(m_caption == text ? QString() : text);
    setFixedSize(frameWidth, h);
    if (m_host)
        m_host->setFixedWidth(frameWidth);
    ui->label->setAlignment(Qt::AlignCenter);
}

void CustomToolButton::Init(QString text)
{
    sizeToCaption(text);
    reTranslateUI();
}

void CustomToolButton::initStyleUrl(QString url, QString text)
{
    m_styleUrls[0] = url;
    sizeToCaption(text);
    ui->label->setText(m_caption);
}

void CustomToolButton::initStyleUrlbySevenfold(QString u1, QString u2, QString u3, QString u4, QString u5, QString u6,
                                               QString text)
{
    const QString urls[6] = {u1, u2, u3, u4, u5, u6};
    for (int i = 0; i < 6; ++i)
        m_styleUrls[i] = urls[i];
    m_caption = text;
    showCaptionCentred();
}

void CustomToolButton::setLabelText(QString text)
{
    m_caption = text;
    ui->label->setText(text);
}

void CustomToolButton::setLabelLenth(int n) { ui->label->setFixedWidth(n + 24); }
void CustomToolButton::setCustomButtonStyleSheet() { showCaptionCentred(); }

void CustomToolButton::setIsPressed(bool pressed)
{
    m_pressed = pressed;
    showCaptionCentred();
}

void CustomToolButton::setButtonProperty(const char *name)
{
    ui->label_2->setProperty(name, true);
    ui->label_2->setStyle(QApplication::style());
    // A widget not yet polished reads the property at its first polish; polishing it now
    // would style it twice (most of these buttons are made before the window shows).
    if (testAttribute(Qt::WA_WState_Polished))
        LumeoWidgetsInternal::repolish(this);
    if (ui->label_2->testAttribute(Qt::WA_WState_Polished))
        LumeoWidgetsInternal::repolish(ui->label_2);
}

void CustomToolButton::reTranslateUI()
{
    ui->label->setText(m_caption);
}

void CustomToolButton::mousePressEvent(QMouseEvent *event)
{
    m_mouseDown = true;
    showCaptionCentred();
    emit pressed();
    CLanguageTranslateFrame::mousePressEvent(event);
    // The host under the frame must not see the press as well: it would report the
    // click a second time.
    event->accept();
}

void CustomToolButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasDown = m_mouseDown;
    m_mouseDown = false;
    showCaptionCentred();
    emit released();
    if (wasDown)
        emit clicked(false);
    CLanguageTranslateFrame::mouseReleaseEvent(event);
    event->accept();
}

void CustomToolButton::enterEvent(QEvent *event)
{
    showCaptionCentred();
    CLanguageTranslateFrame::enterEvent(event);
}

void CustomToolButton::leaveEvent(QEvent *event)
{
    showCaptionCentred();
    CLanguageTranslateFrame::leaveEvent(event);
}

bool CustomToolButton::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        m_mouseDown = true;
        showCaptionCentred();
        emit pressed();
        CLanguageTranslateFrame::mousePressEvent(static_cast<QMouseEvent *>(event));
    } else if (event->type() == QEvent::MouseButtonRelease) {
        m_mouseDown = false;
        showCaptionCentred();
        mouseReleaseEvent(static_cast<QMouseEvent *>(event));
    }
    return CLanguageTranslateFrame::eventFilter(watched, event);
}
