#pragma once

#include "lumeowidgets_global.h"

#include <QColor>
#include <QPushButton>

// Push button that builds its own style sheet from two colour sets: the activated
// (primary) look and the not-activated (secondary) look.
class LUMEOWIDGETS_EXPORT PushButtonEx : public QPushButton
{
    Q_OBJECT
public:
    // Any other value gives a text-only button.
    enum BtnType : int { Btn_Activated = 0, Btn_NoActivated = 1 };

    PushButtonEx(QWidget *parent, BtnType type);

    void createButtonByType(BtnType type);
    void initNoActivatedButtonParam();
    void initActivatedButtonParam();
    void setNoActivatedStyle();
    void setActivatedStyle();

    // Switches any button to the not-activated look.
    void setNoActivatedNormalBgColor(QColor &color);

    QColor noActivatedNormalBgColor() const { return m_noActivated.normalBg; }
    QColor activatedNormalBgColor() const { return m_activated.normalBg; }
    int noActivatedRadius() const { return m_noActivatedRadius; }
    int activatedRadius() const { return m_activatedRadius; }

private:
    struct Look {
        QColor normalBg, normalFont, hoverBg, hoverFont, pressedBg, pressedFont, disabledBg, disabledFont;
    };
    QString sheet(const Look &look, int radius, const QString &hover, const QString &pressed,
                  const QString &disabled) const;

    Look m_noActivated;
    Look m_activated;
    int m_noActivatedRadius = 5;
    int m_activatedRadius = 5;
};
