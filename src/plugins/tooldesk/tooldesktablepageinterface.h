#pragma once

#include "tooldesk_global.h"

#include <clanguagetranslatewidget.h>

namespace Tooldesk {

class TooldeskWidgetManager;

// A page of the tool strip: built by initControls(), titled by getWigetName(), placed at
// widgetIndex() in the strip's stacked widget.
class TOOLDESK_EXPORT TooldeskTablePageInterface : public CLanguageTranslateWidget
{
    Q_OBJECT
public:
    explicit TooldeskTablePageInterface(QWidget *parent = nullptr) : CLanguageTranslateWidget(parent) {}
    ~TooldeskTablePageInterface() override;

    virtual void initControls() = 0;
    virtual QString getWigetName() = 0;
    // Called by the strip on every new selection.
    virtual void updateControlsVisible() {}
    virtual void setWidgetIndex(int index) { m_widgetIndex = index; }
    virtual int widgetIndex() const { return m_widgetIndex; }

signals:
    void signal_OnSetBtnOnTableVisiable(int index, bool visible);

private:
    int m_widgetIndex = -1;
};

} // namespace Tooldesk
