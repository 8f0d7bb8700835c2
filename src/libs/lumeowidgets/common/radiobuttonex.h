#pragma once

#include "lumeowidgets_global.h"

#include <QColor>
#include <QRadioButton>

// Radio button drawn by the application style sheet; the fields are kept only.
class LUMEOWIDGETS_EXPORT RadioButtonEx : public QRadioButton
{
    Q_OBJECT
public:
    explicit RadioButtonEx(QWidget *parent = nullptr);

    void init();
    // Does nothing: the application style sheet draws the button. Hides QWidget::setStyle().
    void setStyle() {}

    int space() const { return m_space; }
    void setSpace(int v) { m_space = v; }
    int indicatorWidth() const { return m_indicatorWidth; }
    void setIndicatorWidth(int v) { m_indicatorWidth = v; }
    int indicatorHeight() const { return m_indicatorHeight; }
    void setIndicatorHeight(int v) { m_indicatorHeight = v; }
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor &c) { m_fontColor = c; }
    QColor disabledFontColor() const { return m_disabledFontColor; }
    void setDisabledFontColor(const QColor &c) { m_disabledFontColor = c; }

private:
    int m_space = 0;
    int m_indicatorWidth = 0;
    int m_indicatorHeight = 0;
    QColor m_fontColor;
    QColor m_disabledFontColor;
};
