/*
 * Builds and drives one child row: a type icon, an upper and a lower name, and four small buttons
 * in a frame laid over the row. initControls has to run first, since the name and icon setters
 * return without storing anything while the labels are null. After that, setNodeInfo spreads a
 * node over the names, the icon and the button flags. Mouse events switch the look through dynamic
 * properties that a style sheet can match, and the flags decide which buttons appear on hover.
 */
#include "seconditem.h"

#include "internal/looks.h"

#include <QDebug>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

using namespace SignalDrawerLooks;

namespace {
// The fixed 20 pixel size feeds the width sum in updateBtnsFrame. The parent owns the button, and
// the named property is a hook for style sheet selectors.
QToolButton *makeButton(QWidget *parent, const char *property)
{
    auto *button = new QToolButton(parent);
    button->setFixedSize(20, 20);
    button->setProperty("isLumeo", true);
    button->setProperty(property, true);
    return button;
}
} // namespace

SecondItem::SecondItem(QWidget *parent) : CLanguageTranslateFrame(parent)
{
    setObjectName(QStringLiteral("SignalSecondItem"));
    setProperty("isLumeo", true);
    setProperty("isSecondItem", "normal");
    setFixedHeight(40);
}

// Call once per row, before names or an icon are set: it installs the row's layout, and a QWidget
// takes only one. The indexes are just stored for getItemIndex.
void SecondItem::initControls(int rootIndex, int childIndex)
{
    m_iRootIndex = rootIndex;
    m_iChildIndex = childIndex;
    m_pMainLayout = new QHBoxLayout(this);
    m_pMainLayout->setMargin(0);
    m_pMainLayout->setSpacing(10);
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    m_qlIcon = new QLabel(this);
    m_qlIcon->setFixedSize(33, 20);
    auto *labels = new QVBoxLayout();
    labels->setMargin(0);
    labels->setSpacing(0);
    labels->setContentsMargins(0, 5, 0, 4);
    m_qlUpper = new QLabel(this);
    m_qlUpper->setObjectName(QStringLiteral("m_qlUpper"));
    m_qlUpper->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_qlDown = new QLabel(this);
    m_qlDown->setObjectName(QStringLiteral("m_qlDown"));
    m_qlDown->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    labels->addWidget(m_qlUpper);
    labels->addWidget(m_qlDown);
    m_pMainLayout->addSpacing(8);
    m_pMainLayout->addWidget(m_qlIcon);
    m_pMainLayout->addLayout(labels);
    m_pMainLayout->addStretch();

    // The buttons float over the row's right end, outside the row layout.
    m_qfBtns = new QFrame(this);
    m_qfBtns->setObjectName(QStringLiteral("m_qfBtns"));
    auto *buttons = new QHBoxLayout(m_qfBtns);
    buttons->setMargin(0);
    buttons->setSpacing(8);
    m_pCaptureBtn = makeButton(m_qfBtns, "isDelBtn");
    m_pEditBtn = makeButton(m_qfBtns, "isEditBtn");
    m_pDeleteBtn = makeButton(m_qfBtns, "isDelBtn");
    m_pFourthBtn = makeButton(m_qfBtns, "isDelBtn");
    buttons->addWidget(m_pCaptureBtn);
    buttons->addWidget(m_pEditBtn);
    buttons->addWidget(m_pDeleteBtn);
    buttons->addWidget(m_pFourthBtn);
    connect(m_pCaptureBtn, &QToolButton::clicked, this, &SecondItem::slot_OnCaptureBtnClicked);
    connect(m_pEditBtn, &QToolButton::clicked, this, &SecondItem::slot_OnEditBtnClicked);
    connect(m_pDeleteBtn, &QToolButton::clicked, this, &SecondItem::slot_OnDeleteBtnClicked);
    m_qfBtns->hide();
    // setVisible on a child of a hidden frame still records the child's own state, which isHidden
    // reports later.
    m_pCaptureBtn->setVisible(m_bShowCapture);
    m_pEditBtn->setVisible(m_bShowEdit);
    m_pDeleteBtn->setVisible(m_bShowDelete);
    m_pFourthBtn->setVisible(m_bShowFourth);
    m_qlUpper->setProperty("isLumeo", true);
    m_qlUpper->setProperty("isUpOnline", true);
}

// Two names fill both lines, one name fills the upper line and hides the lower, and any other
// count, including none, hides both.
void SecondItem::setNodeInfo(st_NodeInfoSignal &node)
{
    if (&node != &m_stNode)
        m_stNode = node;
    const QStringList names = m_stNode.strNodeName;
    if (names.size() == 2) {
        setUperName(names.at(0));
        setDownName(names.at(1));
        setUperLabelVisible(true);
        setDownLabelVisible(true);
    } else if (names.size() == 1) {
        setUperName(names.at(0));
        setUperLabelVisible(true);
        setDownLabelVisible(false);
    } else {
        setUperLabelVisible(false);
        setDownLabelVisible(false);
    }
    // The picture follows iType, not eInputSourceType, and an offline node gets the disabled
    // picture.
    setSignalType(EInputSourceType(m_stNode.iType), m_stNode.isOnline);
    updateOperateBtnVisible(m_stNode.showOpBtn);
}

void SecondItem::fitLabels()
{
    getMaxLenthOfLabels({m_qlUpper, m_qlDown}, {m_strUperName, m_strDownName});
}

void SecondItem::setUperName(QString name)
{
    if (!m_qlUpper)
        return;
    m_qlUpper->setText(name);
    // The label may end up showing a shortened text, so the full name is kept apart and later fits
    // start from it.
    m_strUperName = name;
    fitLabels();
}

void SecondItem::setDownName(QString name)
{
    if (!m_qlDown)
        return;
    m_qlDown->setText(name);
    m_strDownName = name;
    fitLabels();
}

void SecondItem::setUperLabelVisible(bool visible)
{
    if (m_qlUpper)
        m_qlUpper->setVisible(visible);
}

void SecondItem::setDownLabelVisible(bool visible)
{
    if (m_qlDown)
        m_qlDown->setVisible(visible);
}

// Gives the labels a common width and returns it. Returns 0 and changes nothing when there are
// fewer than two labels or fewer texts than labels. The texts must be the full strings, because a
// label's own text may already be cut.
int SecondItem::getMaxLenthOfLabels(QList<QLabel *> labels, QStringList texts)
{
    if (labels.size() < 2 || texts.size() < labels.size())
        return 0;
    // With m_iLabelWidth at 200 and the 33 pixel icon this is 200 - 29 - (33 - 1) = 139 pixels.
    const int available = m_iLabelWidth - 29 - ((m_qlIcon ? m_qlIcon->width() : 33) - 1);
    int widest = 0;
    for (int i = 0; i < labels.size(); ++i)
        widest = qMax(widest, QFontMetrics(labels.at(i)->font()).horizontalAdvance(texts.at(i)));
    // Names 90 and 120 pixels wide both get labels of 120. With 90 and 150 the second exceeds 139,
    // so both go through the loop below and both labels become 139 wide.
    if (widest <= available) {
        for (QLabel *label : labels)
            label->setFixedWidth(widest);
        return widest;
    }
    for (int i = 0; i < labels.size(); ++i) {
        const QFontMetrics metrics(labels.at(i)->font());
        QString work = texts.at(i);
        QString shown = work;
        // Each round drops one character of the real name and adds the dots afresh, so the dots
        // are measured too. A name that fits is left whole. The test on work ends the loop when
        // even the bare dots are too wide.
        while (metrics.horizontalAdvance(shown) > available && !work.isEmpty()) {
            work.chop(1);
            shown = work + QStringLiteral("...");
        }
        labels.at(i)->setText(shown);
        labels.at(i)->setFixedWidth(available);
    }
    return available;
}

// Several numbers share a picture: 0, 5 and 16 all give the DVI one. 15 and other unlisted numbers
// fall to the unknown picture, so a new type needs a case here to get its own.
QString SecondItem::imageForType(EInputSourceType type, bool enabled)
{
    using namespace SignalDrawerControlBackImagePath;
    switch (int(type)) {
    case 0: case 5: case 16:
        return enabled ? strSignalTypeDVI : strSignalTypeDisableDVI;
    case 1: case 6: case 9:
        return enabled ? strSignalTypeHDMI : strSignalTypeDisableHDMI;
    case 2:
        return enabled ? strSignalTypeVGA : strSignalTypeDisableVGA;
    case 3: case 12: case 13:
        return enabled ? strSignalTypeSDI : strSignalTypeDisableSDI;
    case 4:
        return enabled ? strSignalTypeCVBS : strSignalTypeDisableCVBS;
    case 7: case 8:
        return enabled ? strSignalTypeDP : strSignalTypeDisableDP;
    case 10:
        return enabled ? strSignalTypeUSB : strSignalTypeDisableUSB;
    case 11:
        return enabled ? strSignalTypeWLan : strSignalTypeDisableWLan;
    case 14: case 18:
        return enabled ? strSignalTypeDVIMosic : strSignalTypeDisableDVIMosic;
    case 17:
        return enabled ? strSignalTypeOPT : strSignalTypeDisableOPT;
    default:
        return enabled ? strSignalTypeUnKnow : strSignalTypeDisableUnKnow;
    }
}

void SecondItem::setSignalType(EInputSourceType type, bool enabled)
{
    if (!m_qlIcon)
        return;
    m_strTypeImage = imageForType(type, enabled);
    const QPixmap pixmap(m_strTypeImage);
    // A picture of up to 33 by 20 is used unscaled. One of 66 by 40 is halved to 33 by 20, while
    // 40 by 40 becomes 20 by 20 because the ratio is kept.
    if (pixmap.width() < 34 && pixmap.height() <= 20)
        m_qlIcon->setPixmap(pixmap);
    else
        m_qlIcon->setPixmap(pixmap.scaled(33, 20, Qt::KeepAspectRatio, Qt::FastTransformation));
}

// The tip takes the full name as stored now, not the shortened label text. After a later
// setUperName it has to be set again to follow.
void SecondItem::setFrameTip(bool on)
{
    setToolTip(on ? m_strUperName : QString());
}

// Qt does not reapply property-based style rules by itself when a dynamic property changes, so the
// repolish calls come after the property writes. Set m_bPressed before calling this: the upper
// label's property is taken from it, not from look.
void SecondItem::setLook(const char *look)
{
    setProperty("isLumeo", true);
    setProperty("isSecondItem", look);
    if (m_qlUpper) {
        m_qlUpper->setProperty("isLumeo", true);
        m_qlUpper->setProperty("isUpOnline", m_bPressed);
    }
    repolish(this);
    repolish(m_qlUpper);
    applyMacStyle(this);
}

void SecondItem::setIsPressed(bool pressed)
{
    m_bPressed = pressed;
    setLook(pressed ? "press" : "normal");
}

// The list is read by position: edit, delete, capture, fourth. A shorter list changes only the
// leading flags, so {true, false} leaves capture and fourth as they were. An empty list or one
// with more than four entries is ignored. Buttons follow the flags at the next enterEvent.
void SecondItem::updateOperateBtnVisible(QList<bool> flags)
{
    if (flags.isEmpty() || flags.size() > 4)
        return;
    bool *targets[4] = {&m_bShowEdit, &m_bShowDelete, &m_bShowCapture, &m_bShowFourth};
    for (int i = 0; i < flags.size(); ++i)
        *targets[i] = flags.at(i);
}

void SecondItem::updateBtnsFrame()
{
    if (!m_qfBtns)
        return;
    int total = 0;
    // isHidden is asked rather than isVisible because a child of a hidden frame is never visible;
    // the sum would stay 0 and the frame would never come up.
    for (QToolButton *button : {m_pCaptureBtn, m_pEditBtn, m_pDeleteBtn, m_pFourthBtn})
        if (!button->isHidden())
            total += button->width() + 8;
    if (total <= 0) {
        m_qfBtns->hide();
        return;
    }
    const int frameHeight = m_qfBtns->height();
    // Two buttons give total = 2 * (20 + 8) = 56. In a row 300 wide the frame then starts at 300 -
    // 56 - 8 = 236 and is 64 wide, so it ends flush with the row.
    m_qfBtns->setGeometry(width() - total - 8, (height() - frameHeight) / 2, total + 8, frameHeight);
    m_qfBtns->show();
    // Stacks the frame above the labels it may overlap.
    m_qfBtns->raise();
}

// The buttons get their visibility before updateBtnsFrame runs, since it sizes the frame by those
// not hidden. A pressed row keeps its pressed look under the mouse.
void SecondItem::enterEvent(QEvent *)
{
    setProperty("isSecondItem", m_bPressed ? "press" : "hover");
    if (m_qfBtns) {
        m_pEditBtn->setVisible(m_bShowEdit);
        m_pDeleteBtn->setVisible(m_bShowDelete);
        m_pCaptureBtn->setVisible(m_bShowCapture);
        m_pFourthBtn->setVisible(m_bShowFourth);
    }
    setLook(m_bPressed ? "press" : "hover");
    updateBtnsFrame();
}

// With all four buttons hidden, the sum in updateBtnsFrame is 0, and that hides the frame.
void SecondItem::leaveEvent(QEvent *)
{
    if (m_qfBtns) {
        m_pEditBtn->hide();
        m_pDeleteBtn->hide();
        m_pCaptureBtn->hide();
        m_pFourthBtn->hide();
    }
    setProperty("isSecondItem", m_bPressed ? "press" : "normal");
    repolish(this);
    applyMacStyle(this);
    updateBtnsFrame();
}

void SecondItem::mousePressEvent(QMouseEvent *)
{
    qDebug() << "enter";
    // State and look change before the signal goes out, so a receiver that asks isPressed gets
    // true.
    m_bPressed = true;
    setLook("press");
    emit signal_OnItemClicked();
}

void SecondItem::resizeEvent(QResizeEvent *event)
{
    CLanguageTranslateFrame::resizeEvent(event);
    // A resize can arrive before initControls, when there are no labels to measure.
    if (m_qlUpper && m_qlDown)
        fitLabels();
}

// Reports a click on the row but leaves the pressed state alone, unlike the two slots below.
void SecondItem::slot_OnCaptureBtnClicked()
{
    emit signal_OnItemClicked();
    emit signal_OnCaptureBtnClicked();
}

void SecondItem::slot_OnEditBtnClicked()
{
    setIsPressed(true);
    emit signal_OnItemClicked();
    emit signal_OnEditBtnClicked();
}

void SecondItem::slot_OnDeleteBtnClicked()
{
    setIsPressed(true);
    emit signal_OnItemClicked();
    emit signal_OnDeleteBtnClicked();
}
