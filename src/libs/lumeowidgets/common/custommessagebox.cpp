#include "custommessagebox.h"

#include <QVariant>

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const char kNormalButtonSheet[] =
    "QPushButton{color:rgb(230,230,230);background-color:transparent;border-width: 1px;border-color:rgb(91,94,102);"
    "border-style: solid; border-radius: 14px;outline: none;height:28px;min-width:46px;padding-left:12px;"
    "padding-right:12px;font:SimSun Arial;}QPushButton:hover{background-color: "
    "transparent;border-color:rgb(153,153,153);color:rgb(255,255,255);}QPushButton:pressed{background-color:rgb(31,"
    "31,31);border-color:rgb(226,100,12);color:rgb(255,255,255)}QPushButton:disabled{border-color:rgb(29,29,32);"
    "color:rgb(76,76,76);}";
const char kAccentButtonSheet[] =
    "QPushButton{color:rgb(230,230,230);background-color:transparent;border-width: 1px;border-color: "
    "rgb(230,112,7);border-style: solid; border-radius: 14px;outline: "
    "none;height:28px;min-width:46px;padding-left:12px;padding-right:12px;font:SimSun Arial;}QPushButton:hover{"
    "background-color: transparent;border-color:rgb(233,127,32);color:rgb(255,255,255);}QPushButton:pressed{"
    "background-color: "
    "rgb(31,31,31);border-color:rgb(226,100,12);color:rgb(255,255,255);}QPushButton:disabled{border-color:rgb(29,29,"
    "32);color:rgb(76,76,76);}";

} // namespace

CustomMessageBox::CustomMessageBox(QWidget *parent, bool useStyleSheet)
    : QDialog(parent)
    , m_parent(parent)
    , m_useStyleSheet(useStyleSheet)
{
    createControls();
    moveWindow(parent);
    setFocusPolicy(Qt::StrongFocus);
}

void CustomMessageBox::createControls()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    setMinimumSize(400, 200);

    m_titleLabel = new QLabel(this);
    m_titleLabel->setAlignment(Qt::AlignVCenter);
    m_contentFrame = new QFrame(this);
    m_contentFrame->setMinimumHeight(120);
    m_iconLabel = new QLabel(m_contentFrame);
    m_iconLabel->setFixedSize(48, 48);
    m_textLabel = new QLabel(m_contentFrame);
    m_textLabel->setWordWrap(false);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_buttonFrame = new QFrame(this);
    m_buttonFrame->setFixedHeight(52);
    m_okButton = new QPushButton(m_buttonFrame);
    m_cancelButton = new QPushButton(m_buttonFrame);
    m_applyButton = new QPushButton(m_buttonFrame);
    for (QPushButton *button : {m_okButton, m_cancelButton, m_applyButton})
        button->setFixedSize(80, 30);
    m_topLine = new QLabel(this);
    m_bottomLine = new QLabel(m_buttonFrame);
    for (QLabel *line : {m_topLine, m_bottomLine}) {
        line->setAlignment(Qt::AlignVCenter);
        line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        line->setFixedHeight(1);
    }

    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 10, 0, 10);
    titleRow->setSpacing(0);
    titleRow->addStretch();
    titleRow->addWidget(m_titleLabel);
    titleRow->addStretch();

    auto *content = new QHBoxLayout(m_contentFrame);
    content->setContentsMargins(60, 0, 70, 0);
    content->addWidget(m_iconLabel, 0, Qt::AlignVCenter);
    content->addSpacing(10);
    content->addWidget(m_textLabel, 0, Qt::AlignVCenter);
    content->addStretch();

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(20, 0, 20, 0);
    buttonRow->setSpacing(20);
    buttonRow->addStretch();
    buttonRow->addWidget(m_okButton, 0, Qt::AlignVCenter);
    buttonRow->addWidget(m_cancelButton, 0, Qt::AlignVCenter);
    buttonRow->addWidget(m_applyButton, 0, Qt::AlignVCenter);

    auto *buttons = new QVBoxLayout(m_buttonFrame);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(m_bottomLine);
    buttons->addSpacing(10);
    buttons->addLayout(buttonRow);
    buttons->addSpacing(10);

    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addLayout(titleRow);
    main->addWidget(m_topLine);
    main->addStretch();
    main->addWidget(m_contentFrame);
    main->addWidget(m_buttonFrame);

    if (m_useStyleSheet) {
        setStyleSheet(QStringLiteral("CustomMessageBox{background-color:rgb(56,58,63);border:1px solid rgb(8,7,12);}"));
        const QString labelSheet = QStringLiteral("QLabel{color:rgb(210,210,210);font:SimSun Arial;}");
        m_titleLabel->setStyleSheet(labelSheet);
        m_textLabel->setStyleSheet(labelSheet);
        const QString lineSheet = QStringLiteral("QLabel{background-color:rgb(8,7,12);border-radius:0px;}");
        m_topLine->setStyleSheet(lineSheet);
        m_bottomLine->setStyleSheet(lineSheet);
        m_applyButton->setStyleSheet(QString::fromLatin1(kNormalButtonSheet));
        m_cancelButton->setStyleSheet(QString::fromLatin1(kNormalButtonSheet));
        m_okButton->setStyleSheet(QString::fromLatin1(kAccentButtonSheet));
    } else {
        for (QLabel *label : {m_titleLabel, m_textLabel}) {
            label->setProperty("isLumeo", true);
            label->setProperty("isText", true);
        }
        m_okButton->setProperty("isLumeo", true);
        m_okButton->setProperty("isActiveButton", true);
        for (QPushButton *button : {m_cancelButton, m_applyButton}) {
            button->setProperty("isLumeo", true);
            button->setProperty("isNormalButton", true);
        }
        for (QLabel *line : {m_topLine, m_bottomLine}) {
            line->setProperty("isLumeo", true);
            line->setProperty("isCutLine", true);
        }
    }

    // The built size: the minimum, or what the layout needs; not Qt's 640 x 480 default of
    // a window never resized, from which every later growth is measured.
    resize(minimumSize().expandedTo(main->minimumSize()));

    connect(m_okButton, &QPushButton::clicked, this, &CustomMessageBox::on_handleOkClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &CustomMessageBox::on_handleCancelClicked);
    connect(m_applyButton, &QPushButton::clicked, this, &CustomMessageBox::on_handleApplyClicked);
    setModal(true);
}

void CustomMessageBox::setBoxInformation(QString title, QString text, QPixmap icon, bool applyKeepsOpen,
                                         bool hideOk, bool hideCancel, bool hideApply, QString applyText,
                                         QString okText, QString cancelText)
{
    m_titleLabel->setText(QStringLiteral("  ") + title + QStringLiteral("  "));
    m_textLabel->setText(text);
    m_textLabel->setWordWrap(true);
    const QFontMetrics metrics(m_textLabel->font());
    const int overflow = metrics.horizontalAdvance(text) - (m_textLabel->x() + m_textLabel->width());
    m_iconLabel->setPixmap(icon);
    m_okButton->setText(okText);
    m_okButton->setVisible(!hideOk);
    m_cancelButton->setText(cancelText);
    m_cancelButton->setVisible(!hideCancel);
    m_applyButton->setText(applyText);
    m_applyButton->setVisible(!hideApply);
    m_applyKeepsOpen = applyKeepsOpen;
    m_okButton->setDefault(true);
    if (overflow <= 0)
        return;
    if (overflow <= kOverflowStep)
        resize(width() + overflow, height());
    else
        resize(width() + kWideGrowth, height() + (overflow / kOverflowStep) * metrics.height());
    moveWindow(m_parent);
}

void CustomMessageBox::moveWindow(QWidget *parent)
{
    if (parent) {
        // Centred on the parent's window in global coordinates: a child parent's own
        // position is relative to its parent and would misplace the box.
        const QRect area = parent->window()->geometry();
        int x = area.x() + (area.width() - width()) / 2;
        int y = area.y() + (area.height() - height()) / 2;
        if (x < 0 || y < 0) {
            x = (area.width() - width()) / 2;
            y = (area.height() - height()) / 2;
        }
        move(x, y);
        return;
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect full = screen ? screen->geometry() : QRect(0, 0, width(), height());
    move((full.width() - width()) / 2, (full.height() - height()) / 2);
}

void CustomMessageBox::on_handleOkClicked()
{
    done(1);
}

void CustomMessageBox::on_handleCancelClicked()
{
    done(0);
}

void CustomMessageBox::on_handleApplyClicked()
{
    done(2);
    if (!m_applyKeepsOpen)
        close();
}

void CustomMessageBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = true;
    m_dragOffset = event->globalPos() - pos();
}

void CustomMessageBox::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(event->globalPos() - m_dragOffset);
}

void CustomMessageBox::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}
