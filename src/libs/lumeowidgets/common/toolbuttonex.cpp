/*
 * One button class with several forms, chosen by m_type: two labels side by side, two labels one
 * above the other, a cabinet thumbnail painted by hand, or a plain button coloured by a style
 * sheet. The constructor loads the default colours of the form, creates its labels and composes
 * its sheet. Later setters store their value and rebuild the sheet only if the current form uses
 * it. The mouse handlers share m_pressed and m_pressPos: a press sets them, a move measures the
 * distance for a drag, and a release ends the press or reports a cabinet to add.
 */
#include "toolbuttonex.h"

#include "definecommondata.h"
#include "internal/widgetsupport.h"

#include <QCursor>
#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using LumeoWidgetsInternal::colorText;

namespace {

const char kAddCursor[] = ":/Resource/Images/toolbutton/mouseAdd.png";
const char kHoverCursor[] = ":/Resource/Images/toolbutton/cursor.png";
const char kCabinetDragPicture[] = ":/Resource/Images/toolbutton/cabinetchanged.png";
const char kSenderClearPicture[] = ":/Resource/Images/vSender/clear.png";
const char kSenderSavePicture[] = ":/Resource/Images/vSender/save.png";

// Puts the hot spot in the middle of the picture; a 32 by 32 picture gets it at (16, 16).
QCursor centredCursor(const char *path)
{
    const QPixmap pixmap(QString::fromLatin1(path));
    return QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2);
}

} // namespace

ToolButtonEx::ToolButtonEx(QWidget *parent, ButtonType type, QString upText, QString downText)
    : QToolButton(parent)
{
    setAutoFillBackground(false);
    // The texts have to be stored before createButtonByType, since createUpLabel and
    // createDownLabel read them from the members.
    m_strUpText = upText;
    m_strDownText = downText;
    m_type = type;
    createButtonByType(type);
}

QString ToolButtonEx::fromColorToStr(const QColor &color)
{
    return colorText(color);
}

// Within a case the order matters: the colours come first because the label and sheet styles read
// them, and the labels come before the layout that takes them in.
void ToolButtonEx::createButtonByType(ButtonType type)
{
    switch (type) {
    case LeftToRight_Button:
        initLeftToBottomParam();
        createLeftLabel();
        createRightLabel();
        createHBoxLayout();
        setCombinFromLeftToRightStyle();
        break;
    case TopToBottom_Button:
        initTopToBottomParam();
        createUpLabel();
        createDownLabel();
        createVBoxLayout();
        setCombineFromTopToBottomStyle();
        break;
    case Cabinet_Button:
    case CompactCabinet_Button:
        initCanbinetParam();
        setCanbinetStyle();
        break;
    // This form gets neither labels nor a sheet of its own here.
    case AddCabinet_Button:
        break;
    case Activated_Button:
        initActivatedButtonParam();
        setActivatedStyle();
        break;
    case NoActivated_Button:
        initNoActivatedButtonParam();
        setNoActivatedStyle();
        break;
    default:
        setStyleSheet(QStringLiteral("color:rgb(255,255,255);"));
        break;
    }
}

// Restyles only for the two plain forms; for any other type just m_type changes, and no labels are
// created or removed. Switching to Activated_Button or NoActivated_Button also reloads that form's
// default colours, so custom colours must be set after this call.
void ToolButtonEx::setButtonType(const ButtonType &type)
{
    m_type = type;
    if (type == Activated_Button) {
        initActivatedButtonParam();
        setActivatedStyle();
    } else if (type == NoActivated_Button) {
        initNoActivatedButtonParam();
        setNoActivatedStyle();
    }
}

void ToolButtonEx::createLeftLabel()
{
    m_labelLeft = new QLabel(this);
    m_labelLeft->setFixedSize(25, 25);
    setLeftLabelStyle(m_leftImgNormal, m_leftImgPressed);
}

void ToolButtonEx::createRightLabel()
{
    m_labelRight = new QLabel(m_strRightText, this);
    m_labelRight->setAttribute(Qt::WA_TranslucentBackground);
    m_labelRightBottom = new QLabel(this);
    m_labelRightBottom->setFont(QFont(QStringLiteral("Microsoft YaHei"), 12));
    // The second line under the right text stays out of the layout until
    // setRightBottomLableVisible(true).
    m_labelRightBottom->hide();
    setRightLabelStyle();
}

// Needs the three labels to exist already. The hidden bottom label takes no space, so the right
// text is centred on its own against the picture.
void ToolButtonEx::createHBoxLayout()
{
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(m_labelRight);
    column->addWidget(m_labelRightBottom);
    auto *row = new QHBoxLayout(this);
    row->setSpacing(18);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_labelLeft);
    row->addLayout(column);
}

void ToolButtonEx::createUpLabel()
{
    m_upLabel = new QLabel(m_strUpText, this);
    m_upLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_upLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    setUpLabelStyle();
}

void ToolButtonEx::createDownLabel()
{
    m_downLabel = new QLabel(this);
    m_downLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_downLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The text goes in whole at first; resizeEvent shortens it once the button gets its width.
    m_downLabel->setText(m_strDownText);
    setDownLabelStyle();
}

// Stretches above, below and on both sides keep the two labels together in the centre, whatever
// size the button has.
void ToolButtonEx::createVBoxLayout()
{
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch();
    auto *upRow = new QHBoxLayout;
    upRow->addStretch();
    upRow->addWidget(m_upLabel);
    upRow->addStretch();
    column->addLayout(upRow);
    auto *downRow = new QHBoxLayout;
    downRow->addStretch();
    downRow->addWidget(m_downLabel);
    downRow->addStretch();
    column->addLayout(downRow);
    column->addStretch();
}

// Defaults for LeftToRight_Button. Both backgrounds are the same white, so a press shows only in
// the picture and the text colour.
void ToolButtonEx::initLeftToBottomParam()
{
    m_rightLabelTextNormalColor = QColor(51, 51, 51);
    m_rightLabelTextPressedColor = QColor(66, 145, 240);
    m_leftToRightNormalBgColor = QColor(255, 255, 255);
    m_leftToRightPressedBgColor = QColor(255, 255, 255);
    m_leftToRightBorderRadius = 0;
}

// The pressed background also serves as the background of the checked state in setChecked.
void ToolButtonEx::initTopToBottomParam()
{
    m_upLabelTextColor = QColor(255, 255, 255);
    m_downLabelTextColor = QColor(255, 255, 255);
    m_topToBottomNormalBgColor = QColor(99, 99, 99);
    m_topToBottomPressedBgColor = QColor(66, 145, 240);
    m_topToBottomBorderRadius = 5;
}

// Defaults shared by Cabinet_Button and CompactCabinet_Button. At rest there is no border; hover
// and press each add one of 1 px in their own colour.
void ToolButtonEx::initCanbinetParam()
{
    m_cabinetNormalBgColor = QColor(69, 69, 69);
    m_cabinetHoverBgColor = QColor(101, 124, 152);
    m_cabinetPressedBgColor = QColor(66, 145, 240);
    m_cabinetNormalFontColor = QColor(0, 0, 0);
    m_cabinetHoverFontColor = QColor(218, 218, 218);
    m_cabinetPressedFontColor = QColor(218, 218, 218);
    m_cabinetHoverBorderColor = QColor(67, 130, 206);
    m_cabinetPressedBorderColor = QColor(7, 103, 170);
    m_canbinetNormalBorder = 0;
    m_canbinetHoverBorder = 1;
    m_canbinetPressedBorder = 1;
}

// Every call puts these colours and the radius back to their defaults, including any that were
// changed through the setters.
void ToolButtonEx::initActivatedButtonParam()
{
    m_activatedNormalBgColor = QColor(66, 145, 240);
    m_activatedHoverBgColor = QColor(72, 109, 154);
    m_activatedPressedBgColor = QColor(42, 77, 120);
    m_activatedDisabledBgColor = QColor(85, 85, 85);
    m_activatedNormalFontColor = QColor(210, 210, 210);
    m_activatedHoverFontColor = QColor(210, 210, 210);
    m_activatedPressedFontColor = QColor(210, 210, 210);
    m_activatedDisabledFontColor = QColor(130, 130, 130);
    m_activatedBorderRadius = 5;
}

// Same set of states as the activated form, plus a left padding that starts at 0.
void ToolButtonEx::initNoActivatedButtonParam()
{
    m_noActivatedNormalBgColor = QColor(99, 99, 99);
    m_noActivatedHoverBgColor = QColor(87, 90, 92);
    m_noActivatedPressedBgColor = QColor(53, 54, 55);
    m_noActivatedDisabledBgColor = QColor(85, 85, 85);
    m_noActivatedNormalFontColor = QColor(210, 210, 210);
    m_noActivatedHoverFontColor = QColor(210, 210, 210);
    m_noActivatedPressedFontColor = QColor(210, 210, 210);
    m_noActivatedDisabledFontColor = QColor(130, 130, 130);
    m_noActivatedBorderRadius = 5;
    m_noActivatedLeftPadding = 0;
}

void ToolButtonEx::setCombinFromLeftToRightStyle()
{
    setStyleSheet(QStringLiteral("QToolButton{background:") + colorText(m_leftToRightNormalBgColor)
                  + QStringLiteral(";border-radius:") + QString::number(m_leftToRightBorderRadius)
                  + QStringLiteral(";font:") + DefineCommonData::getNormalFont()
                  + QStringLiteral(";}QToolButton:Pressed{background:") + colorText(m_leftToRightPressedBgColor)
                  + QStringLiteral(";}"));
}

void ToolButtonEx::setCombineFromTopToBottomStyle()
{
    setStyleSheet(QStringLiteral("QToolButton{background:") + colorText(m_topToBottomNormalBgColor)
                  + QStringLiteral(";border-radius:") + QString::number(m_topToBottomBorderRadius)
                  + QStringLiteral(";font:") + DefineCommonData::getNormalFont()
                  + QStringLiteral("pt;}QToolButton:Pressed{background:") + colorText(m_topToBottomPressedBgColor)
                  + QStringLiteral(";}"));
}

// The resting rule needs no border style or colour while its width is 0. The QToolTip rule is part
// of this sheet because a tooltip takes on the style sheet of the widget it is shown for.
void ToolButtonEx::setCanbinetStyle()
{
    setStyleSheet(QStringLiteral("QToolButton{background:") + colorText(m_cabinetNormalBgColor)
                  + QStringLiteral(";color:") + colorText(m_cabinetNormalFontColor) + QStringLiteral(";font:")
                  + DefineCommonData::getNormalFont() + QStringLiteral(";border:")
                  + QString::number(m_canbinetNormalBorder) + QStringLiteral("px;}QToolButton:Hover{background:")
                  + colorText(m_cabinetHoverBgColor) + QStringLiteral(";color:") + colorText(m_cabinetHoverFontColor)
                  + QStringLiteral("; border:") + QString::number(m_canbinetHoverBorder) + QStringLiteral("px solid ")
                  + colorText(m_cabinetHoverBorderColor) + QStringLiteral(";}QToolButton:Pressed{background:")
                  + colorText(m_cabinetPressedBgColor) + QStringLiteral(";color:")
                  + colorText(m_cabinetPressedFontColor) + QStringLiteral("; border:")
                  + QString::number(m_canbinetPressedBorder) + QStringLiteral("px solid ")
                  + colorText(m_cabinetPressedBorderColor)
                  + QStringLiteral(";}QToolTip{background-color:rgb(56,56,56);color:rgb(178,178,178);border:1px "
                                   "solid rgb(128,128,128);}"));
}

// The order of the rules counts: a pressed button is usually hovered as well, and of two matching
// rules with equal weight the later one wins, so pressed has to follow hover.
void ToolButtonEx::setActivatedStyle()
{
    setStyleSheet(QStringLiteral("QToolButton{background:") + colorText(m_activatedNormalBgColor)
                  + QStringLiteral(";color:") + colorText(m_activatedNormalFontColor) + QStringLiteral(";font:")
                  + DefineCommonData::getNormalFont() + QStringLiteral(";border-radius:")
                  + QString::number(m_activatedBorderRadius) + QStringLiteral(";}QToolButton:hover{background:")
                  + colorText(m_activatedHoverBgColor) + QStringLiteral(";color:")
                  + colorText(m_activatedHoverFontColor) + QStringLiteral(";}QToolButton:pressed{background:")
                  + colorText(m_activatedPressedBgColor) + QStringLiteral(";color:")
                  + colorText(m_activatedPressedFontColor) + QStringLiteral(";}QToolButton:disabled{background:")
                  + colorText(m_activatedDisabledBgColor) + QStringLiteral(";color:")
                  + colorText(m_activatedDisabledFontColor) + QStringLiteral(";}"));
}

// The padding stands only in the first rule; the state rules change just background and text
// colour, so it holds in all of them.
void ToolButtonEx::setNoActivatedStyle()
{
    setStyleSheet(QStringLiteral("QToolButton{background:") + colorText(m_noActivatedNormalBgColor)
                  + QStringLiteral(";color:") + colorText(m_noActivatedNormalFontColor) + QStringLiteral(";font:")
                  + DefineCommonData::getNormalFont() + QStringLiteral(";border-radius:")
                  + QString::number(m_noActivatedBorderRadius) + QStringLiteral(";padding-left:")
                  + QString::number(m_noActivatedLeftPadding) + QStringLiteral("px;}QToolButton:Hover{background:")
                  + colorText(m_noActivatedHoverBgColor) + QStringLiteral(";color:")
                  + colorText(m_noActivatedHoverFontColor) + QStringLiteral(";}QToolButton:Pressed{background:")
                  + colorText(m_noActivatedPressedBgColor) + QStringLiteral(";color:")
                  + colorText(m_noActivatedPressedFontColor) + QStringLiteral(";}QToolButton:Disabled{background:")
                  + colorText(m_noActivatedDisabledBgColor) + QStringLiteral(";color:")
                  + colorText(m_noActivatedDisabledFontColor) + QStringLiteral(";}"));
}

void ToolButtonEx::setUpLabelStyle()
{
    // The label exists only if the button was created as TopToBottom_Button, hence the null test.
    if (m_upLabel)
        m_upLabel->setStyleSheet(QStringLiteral("font:") + DefineCommonData::getBigFont() + QStringLiteral(";color: ")
                                 + colorText(m_upLabelTextColor) + QStringLiteral(";"));
}

void ToolButtonEx::setDownLabelStyle()
{
    if (m_downLabel)
        m_downLabel->setStyleSheet(QStringLiteral("font:") + DefineCommonData::getBigFont() + QStringLiteral(";color:")
                                   + colorText(m_downLabelTextColor) + QStringLiteral(";"));
}

// The colour is chosen by the argument and not by m_pressed, so that enterEvent can show the
// pressed colour as a hover effect without a press.
void ToolButtonEx::applyRightLabelStyle(bool pressedColour)
{
    if (!m_labelRight)
        return;
    m_labelRight->setStyleSheet(
        QStringLiteral("font:") + DefineCommonData::getBiggerFont() + QStringLiteral(";color: ")
        + colorText(pressedColour ? m_rightLabelTextPressedColor : m_rightLabelTextNormalColor) + QStringLiteral(";"));
}

void ToolButtonEx::setRightLabelStyle()
{
    applyRightLabelStyle(m_pressed);
}

// Stores both paths and shows the one that fits m_pressed. The mouse handlers pass the stored
// paths back in just to refresh the picture. Without a label it returns before storing anything,
// which is why the path setters write the member themselves first.
void ToolButtonEx::setLeftLabelStyle(QString normalPath, QString pressedPath)
{
    if (!m_labelLeft)
        return;
    m_leftImgNormal = normalPath;
    m_leftImgPressed = pressedPath;
    m_labelLeft->setStyleSheet(QStringLiteral("border-image: url(") + (m_pressed ? m_leftImgPressed : m_leftImgNormal)
                               + QStringLiteral(");"));
}

// QAbstractButton::setChecked is not virtual, so a call through a base class pointer changes the
// state without changing the sheet.
void ToolButtonEx::setChecked(bool on)
{
    QToolButton::setChecked(on);
    // Checked, this form wears the pressed colour at rest and has no separate pressed rule;
    // unchecked, it gets the normal background and the pressed rule back.
    if (m_type == TopToBottom_Button) {
        if (on)
            setStyleSheet(QStringLiteral("QToolButton{background:") + colorText(m_topToBottomPressedBgColor)
                          + QStringLiteral(";border-radius:") + QString::number(m_topToBottomBorderRadius)
                          + QStringLiteral(";font: ") + DefineCommonData::getNormalFont() + QStringLiteral(";}"));
        else
            setStyleSheet(QStringLiteral("QToolButton{background:") + colorText(m_topToBottomNormalBgColor)
                          + QStringLiteral(";border-radius:") + QString::number(m_topToBottomBorderRadius)
                          + QStringLiteral(";font:") + DefineCommonData::getNormalFont()
                          + QStringLiteral(" ;}QToolButton:Pressed{background:")
                          + colorText(m_topToBottomPressedBgColor) + QStringLiteral(";}"));
        return;
    }
    // For the other forms the whole sheet is replaced, so a checked button has no rules left but
    // its background until m_uncheckedSheet is put in.
    if (on)
        setStyleSheet(QStringLiteral("QToolButton{background:") + colorText(m_checkedBg) + QStringLiteral(";}"));
    else
        setStyleSheet(m_uncheckedSheet);
}

void ToolButtonEx::setStrUpText(const QString &text)
{
    m_strUpText = text;
    if (m_type == TopToBottom_Button && m_upLabel)
        m_upLabel->setText(text);
}

// Returns the text cut to the button's width, or the whole text if it fits, is empty or has no
// label to measure with. m_strDownText itself is not changed.
QString ToolButtonEx::shownDownText() const
{
    if (m_strDownText.isEmpty() || !m_downLabel)
        return m_strDownText;
    const QFontMetrics metrics(m_downLabel->font());
    const int available = width();
    QString copy = m_strDownText;
    bool shortened = false;
    for (int round = 0;; ++round) {
        const int measured = metrics.horizontalAdvance(copy);
        // One character is dropped after each measurement, so when the loop ends copy is one
        // shorter than the string that fitted. A text that fits in round 0 does not count as
        // shortened, nor does a single character, however wide.
        copy.chop(1);
        if (round > 0)
            shortened = true;
        if (measured <= available || copy.isEmpty())
            break;
    }
    if (!shortened)
        return m_strDownText;
    // Three characters in all give way to the dots. With 10 characters of 10 px each and 75 px of
    // room, 7 characters fit, copy holds 6, and the result is the first 4 plus the dots. qMax
    // covers a copy with fewer than 2 characters left.
    return copy.left(qMax(0, copy.size() - 2)) + tr("...");
}

void ToolButtonEx::showDownText()
{
    // The stored text stays whole, so a wider button shows more of it again.
    if (m_downLabel)
        m_downLabel->setText(shownDownText());
}

void ToolButtonEx::setStrDownText(const QString &text)
{
    m_strDownText = text;
    if (m_type == TopToBottom_Button)
        showDownText();
}

// Takes the path of a picture, not a style sheet, and shows it in place of the upper text. Other
// forms only remember the path.
void ToolButtonEx::setStrUpStyle(const QString &path)
{
    m_strUpStyle = path;
    if (m_type != TopToBottom_Button || !m_upLabel)
        return;
    // setFixedSize resizes the label at once, so size() in the next statement is already 44 by 44.
    // The aspect ratio is ignored, which means a picture that is not square gets stretched.
    m_upLabel->setFixedSize(44, 44);
    const QPixmap picture = QPixmap(path).scaled(m_upLabel->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_upLabel->setPixmap(picture);
    m_upLabel->setAlignment(Qt::AlignCenter);
}

// Gives the sheet now in force on the label, whether it came from setDownLabelStyle or from
// setStrDownStyle; empty without a label.
QString ToolButtonEx::strDownStyle() const
{
    return m_downLabel ? m_downLabel->styleSheet() : QString();
}

// The given sheet replaces font and colour together and lasts until setDownLabelTextColor composes
// a new one.
void ToolButtonEx::setStrDownStyle(const QString &sheet)
{
    if (m_type == TopToBottom_Button && m_downLabel)
        m_downLabel->setStyleSheet(sheet);
}

// The path is kept for every form, but only LeftToRight_Button has a picture to refresh.
void ToolButtonEx::setStrLeftImgPathNormal(const QString &path)
{
    m_leftImgNormal = path;
    if (m_type == LeftToRight_Button)
        setLeftLabelStyle(m_leftImgNormal, m_leftImgPressed);
}

void ToolButtonEx::setStrLeftImgPathPressed(const QString &path)
{
    m_leftImgPressed = path;
    if (m_type == LeftToRight_Button)
        setLeftLabelStyle(m_leftImgNormal, m_leftImgPressed);
}

void ToolButtonEx::setStrRightText(const QString &text)
{
    m_strRightText = text;
    if (m_type == LeftToRight_Button && m_labelRight)
        m_labelRight->setText(text);
}

// Only fills the label; whether it can be seen is up to setRightBottomLableVisible.
void ToolButtonEx::setStrRightBottomText(const QString &text)
{
    m_strRightBottomText = text;
    if (m_type == LeftToRight_Button && m_labelRightBottom)
        m_labelRightBottom->setText(text);
}

void ToolButtonEx::setRightBottomLableVisible(bool visible)
{
    if (m_labelRightBottom)
        m_labelRightBottom->setVisible(visible);
}

// Limited to 1 through kMaxCabinetSide, so after a call the width can no longer be the unset value
// that thumbnailRect refuses.
void ToolButtonEx::setCabinetWidth(int w)
{
    m_cabinetWidth = qBound(1, w, kMaxCabinetSide);
}

void ToolButtonEx::setCabinetHeight(int h)
{
    m_cabinetHeight = qBound(1, h, kMaxCabinetSide);
}

void ToolButtonEx::setCabinetSize(int w, int h)
{
    // The tooltip is made from the name held at this moment: a name of A with 128 and 256 gives
    // A_128x256. So the name has to be set before the size.
    if (m_type == CompactCabinet_Button)
        setToolTip(m_cabinetName + QStringLiteral("_") + QString::number(w) + QStringLiteral("x") + QString::number(h));
    setCabinetWidth(w);
    setCabinetHeight(h);
}

// A negative number leaves the count as it was. The enabled state follows the stored count in
// either case, so a count of 0 disables the button.
void ToolButtonEx::setCabinetCount(int n)
{
    if (n >= 0)
        m_cabinetCount = n;
    setEnabled(m_cabinetCount > 0);
}

// Takes over the record and, unless it is negative, its count. The enabled state and the width and
// height used for the thumbnail stay as they are.
void ToolButtonEx::setCabnetInfo(const StructCabinet &info)
{
    m_cabinet = info;
    if (info.count >= 0)
        m_cabinetCount = info.count;
}

// The returned object has no parent; QDrag::setMimeData takes ownership of it.
QMimeData *ToolButtonEx::createCabinetMimeData() const
{
    auto *mime = new QMimeData;
    mime->setData(QString::fromLatin1(StructCabinet::kMimeFormat), m_cabinet.toMimeData());
    return mime;
}

QMimeData *ToolButtonEx::createSenderMimeData() const
{
    auto *mime = new QMimeData;
    mime->setText(m_senderText);
    return mime;
}

QPixmap ToolButtonEx::senderDragPixmap() const
{
    QPixmap picture(QString::fromLatin1(m_hasData ? kSenderClearPicture : kSenderSavePicture));
    // QPainter cannot paint on a null pixmap, so a picture that failed to load is returned as it
    // is, without the text.
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(255, 255, 255), 1));
    painter.drawText(QRect(15, 5, 20, 20), Qt::AlignCenter, m_senderText);
    return picture;
}

// Called on release. Clearing m_pressed at the end makes one press report at most one cabinet.
void ToolButtonEx::setCabinetToAddModel()
{
    if (!m_pressed)
        return;
    // With m_drawCount the whole cabinet record goes out; otherwise the size and the single
    // properties do.
    if (m_drawCount)
        emit signal_notifyAddBeenTakenCabinetModel(m_cabinet);
    else
        emit notifyAddCabineModel(QSize(m_cabinetWidth, m_cabinetHeight), m_makerName, m_cabinetName, m_uiSize,
                                  m_uiHSize, m_weight, m_power, m_pointSpace);
    setCursor(centredCursor(kAddCursor));
    m_pressed = false;
}

void ToolButtonEx::mousePressEvent(QMouseEvent *event)
{
    QToolButton::mousePressEvent(event);
    // buttons() is the set of buttons held down, so a press without the left one leaves m_pressed
    // and m_pressPos untouched.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // Has to be set before the two style calls below, which read it to pick the pressed picture
    // and colour.
    m_pressed = true;
    m_pressPos = event->pos();
    if (m_type == LeftToRight_Button) {
        setLeftLabelStyle(m_leftImgNormal, m_leftImgPressed);
        setRightLabelStyle();
    }
    if (isCabinetKind() && m_drawCount)
        emit signal_notifyChangedPortInfo(m_cabinet);
}

void ToolButtonEx::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class comes first, so clicked() goes out before the signals from
    // setCabinetToAddModel.
    QToolButton::mouseReleaseEvent(event);
    if (isCabinetKind()) {
        setCabinetToAddModel();
    } else if (m_type == LeftToRight_Button) {
        m_pressed = false;
        setLeftLabelStyle(m_leftImgNormal, m_leftImgPressed);
        setRightLabelStyle();
    }
}

void ToolButtonEx::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // A drag starts once the pointer has moved, across and down added together, at least the
    // button's width: on a button 80 px wide, 50 px right and 30 px down is just enough.
    const bool farEnough = (event->pos() - m_pressPos).manhattanLength() >= width();
    // A sender button is handled before the type is looked at, so it drags its text whatever form
    // it has.
    if (m_isSender) {
        if (!farEnough) {
            m_senderDrag = false;
            return;
        }
        setCursor(Qt::ArrowCursor);
        auto *drag = new QDrag(this);
        drag->setMimeData(createSenderMimeData());
        drag->setPixmap(senderDragPixmap());
        drag->setHotSpot(QPoint(15, 15));
        // exec() returns only when the drag has ended, so the lines after it already see the
        // finished drag.
        drag->exec(Qt::MoveAction);
        delete drag;
        return;
    }
    // CompactCabinet_Button never starts a drag, and Cabinet_Button does so only with m_drawCount
    // set.
    if (m_type != Cabinet_Button || !farEnough || !m_drawCount)
        return;
    setCursor(Qt::ArrowCursor);
    auto *drag = new QDrag(this);
    drag->setMimeData(createCabinetMimeData());
    drag->setPixmap(QPixmap(QString::fromLatin1(kCabinetDragPicture)));
    drag->setHotSpot(QPoint(15, 15));
    drag->exec(Qt::MoveAction);
    delete drag;
    // Only the resting rule is applied, so the button cannot keep its hover or pressed look after
    // the drag. enterEvent brings the full sheet back.
    setStyleSheet(QStringLiteral("QToolButton{background:") + colorText(m_cabinetNormalBgColor)
                  + QStringLiteral(";color:") + colorText(m_cabinetNormalFontColor) + QStringLiteral(";font:")
                  + DefineCommonData::getNormalFont() + QStringLiteral(";border:")
                  + QString::number(m_canbinetNormalBorder) + QStringLiteral("px;}"));
}

void ToolButtonEx::enterEvent(QEvent *event)
{
    QToolButton::enterEvent(event);
    // Restores the hover and pressed rules that a finished drag in mouseMoveEvent took away.
    if (isCabinetKind())
        setCanbinetStyle();
    else if (m_type == LeftToRight_Button)
        applyRightLabelStyle(true);
    if (m_changeMouseStyle)
        setCursor(centredCursor(kHoverCursor));
}

void ToolButtonEx::leaveEvent(QEvent *event)
{
    QToolButton::leaveEvent(event);
    // Goes back to the normal colour even if the button is still held down.
    if (m_type == LeftToRight_Button)
        applyRightLabelStyle(false);
    if (m_changeMouseStyle)
        setCursor(Qt::ArrowCursor);
}

// Gives the rectangle for a cabinet's outline in true proportions, centred in the area above the
// size text. An empty result tells paintEvent to draw neither outline nor text.
QRect ToolButtonEx::thumbnailRect() const
{
    // Until a size is set the ratio is undefined: nothing to draw.
    if (m_cabinetWidth <= 0 || m_cabinetHeight <= 0)
        return QRect();
    // Height of the strip at the bottom for the size text; it must stay equal to the band in
    // paintEvent, or text and thumbnail would no longer line up.
    const int band = m_type == CompactCabinet_Button ? 12 : 20;
    const int w = width();
    const int a = height() - band;
    // Integer division makes steps: cabinets narrower than 512 give 0 and fill 0.7 of the room,
    // those from 512 to 959 give 1 and fill all of it. Larger steps exceed 1.0 and are limited
    // below.
    const int q = (qMax(m_cabinetWidth, band) - 64) / 448;
    const double f = 0.7 + 0.3 * q;
    const int room = qMin(w, a);
    // A wide cabinet would otherwise be drawn larger than the button.
    const double d = qMin(f * room, double(room));
    // The longer side gets d and the other follows from the ratio. In a button of 100 by 120 with
    // a band of 20, a cabinet of 512 by 256 gives d = 100 and a rectangle of 100 by 50 at (0, 25);
    // one of 128 by 256 gives d = 70 and 35 by 70 at (32, 15).
    const double r = double(m_cabinetWidth) / double(m_cabinetHeight);
    if (r < 1.0)
        return QRect(int((w - r * d) / 2), int((a - d) / 2), int(r * d), int(d));
    return QRect(int((w - d) / 2), int((a - d / r) / 2), int(d), int(d / r));
}

void ToolButtonEx::paintEvent(QPaintEvent *event)
{
    // The base class paints the styled background first; the thumbnail and texts then go on top of
    // it.
    QToolButton::paintEvent(event);
    if (!isCabinetKind())
        return;
    QPainter painter(this);
    painter.setBrush(QColor(183, 187, 194));
    painter.setPen(QPen(QColor(112, 112, 112), 1));
    const int band = m_type == CompactCabinet_Button ? 12 : 20;
    if (m_type == CompactCabinet_Button) {
        // The strip of this form is just 12 px high, so the font is set to 9 px. The count inside
        // the thumbnail uses it as well.
        QFont small = painter.font();
        small.setPixelSize(9);
        painter.setFont(small);
    }
    const QRect thumbnail = thumbnailRect();
    if (thumbnail.isNull())
        return;
    painter.drawRect(thumbnail);
    if (m_drawCount)
        painter.drawText(thumbnail, Qt::AlignCenter, QString::number(m_cabinetCount));
    const QString size = QString::number(m_cabinetWidth) + QStringLiteral(" x ") + QString::number(m_cabinetHeight);
    painter.setPen(QColor(255, 255, 255));
    if (m_type == CompactCabinet_Button) {
        painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignBottom, size);
    } else {
        // Measured with the font that is set on the painter just below, since the text is centred
        // by hand.
        const QFontMetrics metrics(font());
        const int tw = metrics.horizontalAdvance(size);
        const int th = metrics.height();
        const int a = height() - band;
        painter.setFont(font());
        // x and y are the top left corner of the text: in a button of 100 by 120, a text of 60 by
        // 14 starts at (20, 103).
        painter.drawText(QRectF((width() - tw) / 2, (band - th) / 2 + a, width(), band), size);
    }
    painter.setPen(QColor(255, 0, 0));
    // While the button is held, a square with a red outline is drawn with its top left corner at
    // the pointer; it is filled with the thumbnail's brush, which is still set.
    if (m_pressed)
        painter.drawRect(QRect(mapFromGlobal(QCursor::pos()), QSize(20, 20)));
}

void ToolButtonEx::resizeEvent(QResizeEvent *event)
{
    // By now width() is the new width, which showDownText uses to cut the stored text afresh.
    QToolButton::resizeEvent(event);
    if (m_type == TopToBottom_Button)
        showDownText();
}

// This setter and those after it follow one pattern: the value is always stored, but the style is
// rebuilt only if the current form uses it.
void ToolButtonEx::setUpLabelTextColor(const QColor &value)
{
    m_upLabelTextColor = value;
    if (m_type == TopToBottom_Button) setUpLabelStyle();
}

// Rebuilding the label's style also discards a sheet set through setStrDownStyle, so that one has
// to be set after the colour.
void ToolButtonEx::setDownLabelTextColor(const QColor &value)
{
    m_downLabelTextColor = value;
    if (m_type == TopToBottom_Button) setDownLabelStyle();
}

// The rebuilt sheet is the unchecked one and replaces what setChecked put there, so set colours
// and radius first and the checked state afterwards.
void ToolButtonEx::setTopToBottomNormalBgColor(const QColor &value)
{
    m_topToBottomNormalBgColor = value;
    if (m_type == TopToBottom_Button) setCombineFromTopToBottomStyle();
}

void ToolButtonEx::setTopToBottomPressedBgColor(const QColor &value)
{
    m_topToBottomPressedBgColor = value;
    if (m_type == TopToBottom_Button) setCombineFromTopToBottomStyle();
}

void ToolButtonEx::setTopToBottomBorderRadius(int value)
{
    m_topToBottomBorderRadius = value;
    if (m_type == TopToBottom_Button) setCombineFromTopToBottomStyle();
}

// The label is restyled according to m_pressed, so the new colour shows at once only while the
// button is not held.
void ToolButtonEx::setRightLabelTextNormalColor(const QColor &value)
{
    m_rightLabelTextNormalColor = value;
    if (m_type == LeftToRight_Button) setRightLabelStyle();
}

// This colour serves for hovering too, since enterEvent applies it.
void ToolButtonEx::setRightLabelTextPressedColor(const QColor &value)
{
    m_rightLabelTextPressedColor = value;
    if (m_type == LeftToRight_Button) setRightLabelStyle();
}

void ToolButtonEx::setLeftToRightNormalBgColor(const QColor &value)
{
    m_leftToRightNormalBgColor = value;
    if (m_type == LeftToRight_Button) setCombinFromLeftToRightStyle();
}

void ToolButtonEx::setLeftToRightPressedBgColor(const QColor &value)
{
    m_leftToRightPressedBgColor = value;
    if (m_type == LeftToRight_Button) setCombinFromLeftToRightStyle();
}

void ToolButtonEx::setLeftToRightBorderRadius(int value)
{
    m_leftToRightBorderRadius = value;
    if (m_type == LeftToRight_Button) setCombinFromLeftToRightStyle();
}

// Used for the resting state and again for the reduced sheet after a drag.
void ToolButtonEx::setCabinetNormalBgColor(const QColor &value)
{
    m_cabinetNormalBgColor = value;
    if (isCabinetKind()) setCanbinetStyle();
}

void ToolButtonEx::setCabinetHoverBgColor(const QColor &value)
{
    m_cabinetHoverBgColor = value;
    if (isCabinetKind()) setCanbinetStyle();
}

void ToolButtonEx::setCabinetPressedBgColor(const QColor &value)
{
    m_cabinetPressedBgColor = value;
    if (isCabinetKind()) setCanbinetStyle();
}

void ToolButtonEx::setCabinetNormalFontColor(const QColor &value)
{
    m_cabinetNormalFontColor = value;
    if (isCabinetKind()) setCanbinetStyle();
}

void ToolButtonEx::setCabinetHoverFontColor(const QColor &value)
{
    m_cabinetHoverFontColor = value;
    if (isCabinetKind()) setCanbinetStyle();
}

void ToolButtonEx::setCabinetPressedFontColor(const QColor &value)
{
    m_cabinetPressedFontColor = value;
    if (isCabinetKind()) setCanbinetStyle();
}

void ToolButtonEx::setCabinetHoverBorderColor(const QColor &value)
{
    m_cabinetHoverBorderColor = value;
    if (isCabinetKind()) setCanbinetStyle();
}

void ToolButtonEx::setCabinetPressedBorderColor(const QColor &value)
{
    m_cabinetPressedBorderColor = value;
    if (isCabinetKind()) setCanbinetStyle();
}

// Width in pixels. The resting rule carries no border style or colour, unlike the hover and
// pressed rules.
void ToolButtonEx::setCanbinetNormalBorder(int value)
{
    m_canbinetNormalBorder = value;
    if (isCabinetKind()) setCanbinetStyle();
}

void ToolButtonEx::setCanbinetHoverBorder(int value)
{
    m_canbinetHoverBorder = value;
    if (isCabinetKind()) setCanbinetStyle();
}

void ToolButtonEx::setCanbinetPressedBorder(int value)
{
    m_canbinetPressedBorder = value;
    if (isCabinetKind()) setCanbinetStyle();
}

// A later setButtonType(Activated_Button) loads the defaults again and overwrites this value, as
// it does for the other activated settings.
void ToolButtonEx::setActivatedNormalBgColor(const QColor &value)
{
    m_activatedNormalBgColor = value;
    if (m_type == Activated_Button) setActivatedStyle();
}

void ToolButtonEx::setActivatedHoverBgColor(const QColor &value)
{
    m_activatedHoverBgColor = value;
    if (m_type == Activated_Button) setActivatedStyle();
}

void ToolButtonEx::setActivatedPressedBgColor(const QColor &value)
{
    m_activatedPressedBgColor = value;
    if (m_type == Activated_Button) setActivatedStyle();
}

void ToolButtonEx::setActivatedDisabledBgColor(const QColor &value)
{
    m_activatedDisabledBgColor = value;
    if (m_type == Activated_Button) setActivatedStyle();
}

void ToolButtonEx::setActivatedNormalFontColor(const QColor &value)
{
    m_activatedNormalFontColor = value;
    if (m_type == Activated_Button) setActivatedStyle();
}

void ToolButtonEx::setActivatedHoverFontColor(const QColor &value)
{
    m_activatedHoverFontColor = value;
    if (m_type == Activated_Button) setActivatedStyle();
}

void ToolButtonEx::setActivatedPressedFontColor(const QColor &value)
{
    m_activatedPressedFontColor = value;
    if (m_type == Activated_Button) setActivatedStyle();
}

void ToolButtonEx::setActivatedDisabledFontColor(const QColor &value)
{
    m_activatedDisabledFontColor = value;
    if (m_type == Activated_Button) setActivatedStyle();
}

void ToolButtonEx::setActivatedBorderRadius(int value)
{
    m_activatedBorderRadius = value;
    if (m_type == Activated_Button) setActivatedStyle();
}

// As with the activated form, setButtonType(NoActivated_Button) resets this and the other settings
// of the form to their defaults.
void ToolButtonEx::setNoActivatedNormalBgColor(const QColor &value)
{
    m_noActivatedNormalBgColor = value;
    if (m_type == NoActivated_Button) setNoActivatedStyle();
}

void ToolButtonEx::setNoActivatedHoverBgColor(const QColor &value)
{
    m_noActivatedHoverBgColor = value;
    if (m_type == NoActivated_Button) setNoActivatedStyle();
}

void ToolButtonEx::setNoActivatedPressedBgColor(const QColor &value)
{
    m_noActivatedPressedBgColor = value;
    if (m_type == NoActivated_Button) setNoActivatedStyle();
}

void ToolButtonEx::setNoActivatedDisabledBgColor(const QColor &value)
{
    m_noActivatedDisabledBgColor = value;
    if (m_type == NoActivated_Button) setNoActivatedStyle();
}

void ToolButtonEx::setNoActivatedNormalFontColor(const QColor &value)
{
    m_noActivatedNormalFontColor = value;
    if (m_type == NoActivated_Button) setNoActivatedStyle();
}

void ToolButtonEx::setNoActivatedHoverFontColor(const QColor &value)
{
    m_noActivatedHoverFontColor = value;
    if (m_type == NoActivated_Button) setNoActivatedStyle();
}

void ToolButtonEx::setNoActivatedPressedFontColor(const QColor &value)
{
    m_noActivatedPressedFontColor = value;
    if (m_type == NoActivated_Button) setNoActivatedStyle();
}

void ToolButtonEx::setNoActivatedDisabledFontColor(const QColor &value)
{
    m_noActivatedDisabledFontColor = value;
    if (m_type == NoActivated_Button) setNoActivatedStyle();
}

void ToolButtonEx::setNoActivatedBorderRadius(int value)
{
    m_noActivatedBorderRadius = value;
    if (m_type == NoActivated_Button) setNoActivatedStyle();
}

// In pixels; it moves the content in from the left edge in every state, because the state rules do
// not override it.
void ToolButtonEx::setNoActivatedLeftPadding(int value)
{
    m_noActivatedLeftPadding = value;
    if (m_type == NoActivated_Button) setNoActivatedStyle();
}

