/*
 * Declares a floating-point spin box whose extra setters just store values for their getters; none
 * of them repaints or changes a style property.
 */
#pragma once

#include "lumeowidgets_global.h"

#include <QColor>
#include <QDoubleSpinBox>

// Floating-point spin box drawn by the application style sheet ("isNewSpinBox").
class LUMEOWIDGETS_EXPORT DoubleSpinBoxEx : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit DoubleSpinBoxEx(QWidget *parent = nullptr);

    // Runs from the constructor and can be called again to return to the defaults.
    void initStyle();
    void setSpinBoxStyle() {}

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &c) { m_backgroundColor = c; }
    QColor bordColor() const { return m_bordColor; }
    void setBordColor(const QColor &c) { m_bordColor = c; }
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor &c) { m_fontColor = c; }
    QColor disabledFontColor() const { return m_disabledFontColor; }
    void setDisabledFontColor(const QColor &c) { m_disabledFontColor = c; }
    bool showValue() const { return m_showValue; }
    void setShowValue(bool on) { m_showValue = on; }

private:
    // The colours have no initialisers here; they become valid because the constructor calls
    // initStyle().
    QColor m_backgroundColor;
    QColor m_bordColor;
    QColor m_fontColor;
    QColor m_disabledFontColor;
    bool m_showValue = true;
};
