#include "checkboxex.h"

#include <QVariant>

CheckBoxEx::CheckBoxEx(QWidget *parent)
    : QCheckBox(parent)
{
    setProperty("isLumeo", true);
}

void CheckBoxEx::initStyle()
{
    m_spacing = 5;
    m_fontColor = QColor(255, 255, 255);
    m_disabledFontColor = QColor(112, 112, 112);
    m_indicatorWidth = 15;
    m_indicatorHeight = 15;
    m_checkedColor = QColor(255, 255, 255);
}
