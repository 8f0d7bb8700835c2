/*
 * Gives the spin box its default colours and style sheet properties on construction.
 */
#include "doublespinboxex.h"

#include <QVariant>

DoubleSpinBoxEx::DoubleSpinBoxEx(QWidget *parent)
    : QDoubleSpinBox(parent)
{
    initStyle();
}

// Calling it again overwrites colours and the showValue flag set in the meantime.
void DoubleSpinBoxEx::initStyle()
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    m_backgroundColor = QColor(51, 51, 51);
    m_bordColor = QColor(128, 128, 128);
    m_fontColor = QColor(255, 255, 255);
    m_disabledFontColor = QColor(112, 112, 112);
    m_showValue = true;
    setContextMenuPolicy(Qt::NoContextMenu);
    setProperty("isLumeo", true);
    setProperty("isNewSpinBox", true);
}
