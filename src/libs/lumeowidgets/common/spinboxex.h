/*
 * Extends QSpinBox by a signal without an argument, so receivers read value() when it arrives. The
 * event overrides add that signal to the usual handling, and two flags choose whether the number
 * is shown and whether focus loss is handled. The colours are only stored and handed back here.
 */
#pragma once

#include "lumeowidgets_global.h"

#include <QColor>
#include <QSpinBox>

// Integer spin box that reports a settled value (signal_valueChanged) on setValue,
// Return, Enter, Up, Down, a left click and focus loss; shows "---" when asked.
class LUMEOWIDGETS_EXPORT SpinBoxEx : public QSpinBox
{
    Q_OBJECT
public:
    explicit SpinBoxEx(QWidget *parent = nullptr);

    void initStyle();

    // Emits signal_valueChanged() also when the value stays; hides QSpinBox::setValue.
    void setValue(int value);
    // Clearing the error sets the border to the background colour, not to the border colour used
    // before.
    void setBorderErrorMsg(bool error);

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &c) { m_backgroundColor = c; }
    QColor bordColor() const { return m_bordColor; }
    void setBordColor(const QColor &c) { m_bordColor = c; }
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor &c) { m_fontColor = c; }
    QColor disabledFontColor() const { return m_disabledFontColor; }
    void setDisabledFontColor(const QColor &c) { m_disabledFontColor = c; }
    bool showValue() const { return m_showValue; }
    // Only stores the flag; the display follows the next time the box builds its text.
    void setShowValue(bool on) { m_showValue = on; }
    // Shares its name with the protected event handler; the argument list tells them apart.
    bool focusOutEvent() const { return m_focusOutEvent; }
    void setFocusOutEvent(bool on) { m_focusOutEvent = on; }

    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

signals:
    void signal_valueChanged();
    void signal_focusoutValueChanged(int value);
    void signal_KeyValueChanged(int value);

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString &text) const override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QColor m_backgroundColor;
    QColor m_bordColor;
    QColor m_fontColor;
    QColor m_disabledFontColor;
    bool m_showValue = true;
    bool m_focusOutEvent = true;
    // True between a press and its release, so a release without a press on this box reports
    // nothing.
    bool isMousePressed = false;
};
