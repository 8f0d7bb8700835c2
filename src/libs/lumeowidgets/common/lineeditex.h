#pragma once

#include "lumeowidgets_global.h"

#include <QColor>
#include <QLineEdit>

class QTimer;

// Line edit that hints (a tool tip for 3 s) when a character file names may not hold
// is typed; the rename kind draws a grey underline.
class LUMEOWIDGETS_EXPORT LineEditEx : public QLineEdit
{
    Q_OBJECT
public:
    enum LineEditType : int { LineEdit_Normal = 0, LineEdit_Rename = 1 };
    static constexpr int kHintMs = 3000;

    LineEditEx(QWidget *parent, LineEditType type);

    void initStyle();
    void setNormalLineEditStyle() {}

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &c) { m_backgroundColor = c; }
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &c) { m_borderColor = c; }
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int v) { m_borderWidth = v; }
    bool bFouceOut() const { return m_bFouceOut; }
    void setBFouceOut(bool on) { m_bFouceOut = on; }
    // An empty text switches the hint off.
    void setStrToolTips(const QString &text) { m_strToolTips = text; }
    QString strToolTips() const { return m_strToolTips; }
    LineEditType lineEditType() const { return m_lineEditType; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void slot_timerUpDate();

private:
    LineEditType m_lineEditType;
    QColor m_backgroundColor;
    QColor m_borderColor;
    int m_borderWidth = 0;
    bool m_bFouceOut = false;
    QString m_strToolTips;
    QTimer *toolTipTimer = nullptr;
};
