/*
 * Styles a push button with a style sheet pasted together from colours, a font and a radius. The
 * type given at construction picks a colour set, the matching init method fills it, and the
 * matching set method turns it into text through sheet(). The init has to run before its set
 * method, because the sheet takes the colours as they are at that moment.
 */
#include "pushbuttonex.h"

#include <QVariant>

#include "definecommondata.h"
#include "internal/widgetsupport.h"

using LumeoWidgetsInternal::colorText;

PushButtonEx::PushButtonEx(QWidget *parent, BtnType type)
    : QPushButton(parent)
{
    createButtonByType(type);
}

void PushButtonEx::createButtonByType(BtnType type)
{
    switch (type) {
    case Btn_Activated:
        initActivatedButtonParam();
        setActivatedStyle();
        break;
    case Btn_NoActivated:
        initNoActivatedButtonParam();
        setNoActivatedStyle();
        break;
    default:
        // Bare declarations without a selector: they set text colour and font only and leave both
        // colour sets unfilled.
        setStyleSheet(QStringLiteral("color:rgb(255,255,255);font:") + DefineCommonData::getNormalFont()
                      + QStringLiteral(";"));
        break;
    }
}

void PushButtonEx::initNoActivatedButtonParam()
{
    // The order follows Look: background, then font colour, for normal, hover, pressed and
    // disabled. So 99,99,99 is the normal background and 130,130,130 the disabled text.
    m_noActivated = {QColor(99, 99, 99),   QColor(255, 255, 255), QColor(87, 90, 92), QColor(255, 255, 255),
                     QColor(53, 54, 55),   QColor(255, 255, 255), QColor(85, 85, 85), QColor(130, 130, 130)};
    m_noActivatedRadius = 5;
}

void PushButtonEx::initActivatedButtonParam()
{
    m_activated = {QColor(66, 145, 240), QColor(255, 255, 255), QColor(72, 109, 154), QColor(255, 255, 255),
                   QColor(42, 77, 120),  QColor(210, 210, 210), QColor(85, 85, 85),   QColor(130, 130, 130)};
    m_activatedRadius = 5;
}

QString PushButtonEx::sheet(const Look &l, int radius, const QString &hover, const QString &pressed,
                            const QString &disabled) const
{
    // Font and radius stand in the base rule only, and the state rules change just the colours.
    // The pressed rule must follow the hover rule: a pressed button is usually hovered too, and of
    // two equally specific rules the later one wins.
    return QStringLiteral("QPushButton{background:") + colorText(l.normalBg) + QStringLiteral(";color:")
        + colorText(l.normalFont) + QStringLiteral(";font:") + DefineCommonData::getNormalFont()
        + QStringLiteral(";border-radius:") + QString::number(radius) + QStringLiteral(";}QPushButton:") + hover
        + QStringLiteral("{background:") + colorText(l.hoverBg) + QStringLiteral(";color:") + colorText(l.hoverFont)
        + QStringLiteral(";}QPushButton:") + pressed + QStringLiteral("{background:") + colorText(l.pressedBg)
        + QStringLiteral(";color:") + colorText(l.pressedFont) + QStringLiteral(";}QPushButton:") + disabled
        + QStringLiteral("{background:") + colorText(l.disabledBg) + QStringLiteral(";color:")
        + colorText(l.disabledFont) + QStringLiteral(";}");
}

void PushButtonEx::setNoActivatedStyle()
{
    setStyleSheet(sheet(m_noActivated, m_noActivatedRadius, QStringLiteral("Hover"), QStringLiteral("Pressed"),
                        QStringLiteral("Disabled")));
}

void PushButtonEx::setActivatedStyle()
{
    setStyleSheet(sheet(m_activated, m_activatedRadius, QStringLiteral("hover"), QStringLiteral("pressed"),
                        QStringLiteral("disabled")));
}

void PushButtonEx::setNoActivatedNormalBgColor(QColor &color)
{
    // The colour is baked into the sheet as text, so storing it has no visible effect until the
    // sheet is rebuilt.
    m_noActivated.normalBg = color;
    setNoActivatedStyle();
}
