#pragma once

#include "lumeowidgets_global.h"

#include <QCheckBox>
#include <QColor>
#include <QVariant>

// Check box drawn by the application style sheet ("isLumeo"); its colour and size
// fields are kept for their accessors only.
class LUMEOWIDGETS_EXPORT CheckBoxEx : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBoxEx(QWidget *parent = nullptr);

    void initStyle();
    void setCheckBoxStyle() {}

    int spacing() const { return m_spacing; }
    void setSpacing(int v) { m_spacing = v; }
    int indicatorWidth() const { return m_indicatorWidth; }
    void setIndicatorWidth(int v) { m_indicatorWidth = v; }
    int indicatorHeight() const { return m_indicatorHeight; }
    void setIndicatorHeight(int v) { m_indicatorHeight = v; }
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor &c) { m_fontColor = c; }
    QColor disabledFontColor() const { return m_disabledFontColor; }
    void setDisabledFontColor(const QColor &c) { m_disabledFontColor = c; }
    void setCheckedColor(const QColor &c) { m_checkedColor = c; }
    QVariant data() const { return m_data; }
    void setData(const QVariant &d) { m_data = d; }
    bool isLastSelectd() const { return m_isLastSelectd; }
    void SetIsLastSelectd(bool v) { m_isLastSelectd = v; }

private:
    int m_spacing = 0;
    int m_indicatorWidth = 0;
    int m_indicatorHeight = 0;
    QColor m_fontColor;
    QColor m_disabledFontColor;
    QColor m_checkedColor;
    QVariant m_data;
    bool m_isLastSelectd = false;
};
