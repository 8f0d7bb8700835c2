#pragma once

#include "lumeocore_global.h"

#include <clanguagetranslatewidget.h>

#include <QColor>

class QLayout;
class QLabel;
class QFrame;

namespace LumeoCore {
class ILumeoMode;
}

class FancyWidgetPrivate;

// The main window's central widget: top (tool), left (navigation) and centre frames for
// the plug-ins' mode widgets, and the status bar with its two labels.
class LUMEOCORE_EXPORT FancyWidget : public CLanguageTranslateWidget
{
    Q_OBJECT
public:
    static constexpr int TopFrameHeight = 148;
    static constexpr int LeftFrameWidth = 274;

    explicit FancyWidget(QWidget *parent = nullptr);
    ~FancyWidget() override;

    void addWidget(LumeoCore::ILumeoMode *mode);
    void removeWidget(LumeoCore::ILumeoMode *mode);
    // A message is cleared after the clear interval; a lasting one stays until another
    // message replaces it.
    void setStatusMsg(const QString &connectText, const QString &message, QColor colour, bool lasting = false);

    // The text the status bar falls back to when a message is cleared, for as long as
    // its cause holds (a server problem, devices the language hides); empty: none.
    void setStandingStatusMsg(const QString &connectText, const QString &message, QColor colour);
    // The interval after which both status labels are cleared; tests shorten it.
    void setClearInterval(int ms);
    QFrame *topFrame() const;
    QFrame *leftFrame() const;
    QFrame *centerFrame() const;
    QLabel *messageLabel() const;
    QLabel *connectLabel() const;
    QColor messageColour() const;

public slots:
    void clearStatusText();

private:
    friend class FancyWidgetPrivate;
    void showStatus(const QString &connectText, const QString &message, QColor colour);

    FancyWidgetPrivate *d;
};
