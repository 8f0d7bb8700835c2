/*
 * Colours a text-free progress bar through a style sheet that is rebuilt from two stored colours
 * whenever one of them changes.
 */
#include "progressbarex.h"

#include <QVariant>

#include "internal/widgetsupport.h"

ProgressBarEx::ProgressBarEx(QWidget *parent)
    : QProgressBar(parent)
{
    initProgressBarStyle();
}

void ProgressBarEx::initProgressBarStyle()
{
    // Both colours have to be set before the sheet is built from them.
    m_valueBgColor = QColor(66, 145, 240);
    m_noValueBgColor = QColor(99, 99, 99);
    setProgressBarStyle();
    setTextVisible(false);
}

// Replaces the widget's whole sheet, so rules set on it from elsewhere are lost with each colour
// change.
void ProgressBarEx::setProgressBarStyle()
{
    setStyleSheet(QStringLiteral("QProgressBar{border:1px;border-radius:1px;background-color:")
                  + LumeoWidgetsInternal::colorText(m_noValueBgColor)
                  + QStringLiteral(";}QProgressBar::chunk{background-color:")
                  + LumeoWidgetsInternal::colorText(m_valueBgColor) + QStringLiteral(";}"));
}

void ProgressBarEx::setValueBgColor(const QColor &c)
{
    m_valueBgColor = c;
    setProgressBarStyle();
}

void ProgressBarEx::setNoValueBgColor(const QColor &c)
{
    m_noValueBgColor = c;
    setProgressBarStyle();
}

void ProgressBarEx::setValue(int value)
{
    QProgressBar::setValue(value);
}
