#pragma once

#include "lumeowidgets_global.h"

#include <QWidget>

// Base of the pages, panels and drawers: re-sets its texts in reTranslateUI() on every
// language change and repaints when the desktop's screens change. GUI thread only.
class LUMEOWIDGETS_EXPORT CLanguageTranslateWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CLanguageTranslateWidget(QWidget *parent = nullptr);
    ~CLanguageTranslateWidget() override;

    virtual void reTranslateUI();
    virtual void createConnectAutoUpdateUI();

public slots:
    virtual void onScreenCountChanged(int count);
    virtual void onPrimaryScreenChanged();

protected:
    void changeEvent(QEvent *event) override;
};
