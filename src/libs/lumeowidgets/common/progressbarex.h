/*
 * Keeps two colours in a progress bar and reads them back through plain getters.
 * QProgressBar::setValue() is not virtual, so a call through a QProgressBar pointer bypasses the
 * setValue() declared here.
 */
#pragma once

#include "lumeowidgets_global.h"

#include <QColor>
#include <QProgressBar>

// Progress bar with its own two-colour sheet and no text.
class LUMEOWIDGETS_EXPORT ProgressBarEx : public QProgressBar
{
    Q_OBJECT
public:
    explicit ProgressBarEx(QWidget *parent = nullptr);

    void initProgressBarStyle();
    void setProgressBarStyle();

    QColor valueBgColor() const { return m_valueBgColor; }
    void setValueBgColor(const QColor &c);
    QColor noValueBgColor() const { return m_noValueBgColor; }
    void setNoValueBgColor(const QColor &c);

    // Hides QProgressBar::setValue.
    void setValue(int value);

private:
    QColor m_valueBgColor;
    QColor m_noValueBgColor;
};
