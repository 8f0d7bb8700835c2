#pragma once

#include "tooldesk_global.h"

#include <framelessdialog.h>
#include <outputmosaicinfo.h>

#include <QRect>

class QTabWidget;

namespace Tooldesk {

// The frameless output settings dialog: a tab widget for the resolution, AOI, quality,
// interface and audio pages with OK, Apply and Cancel. The pages themselves come from the
// output-pages library; until a page is placed the dialog still relays its signals, so the
// settings page's operations work on the cached data. Child of the main window.
class TOOLDESK_EXPORT TooldeskOutputWidget : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    TooldeskOutputWidget(QWidget *parent, QString title);
    ~TooldeskOutputWidget() override;

    void initControls();
    void setOutputWindowTitle(QString title);
    void setVisbleWindow(bool visible);
    void setPgmStatueChanged(bool enabled);
    // Places a page widget in a tab (a later call with the same title replaces it).
    void setPage(const QString &title, QWidget *page);
    QTabWidget *tabWidget() const { return m_pTabs; }

signals:
    void signal_sendOutupRelustionValue(StateModel::OutputMosaicInfo info);
    void signal_sendOutputModel(int model);
    void signal_outputEdidExport();
    void signal_sendChangedData(bool on, QRect area);
    void signal_audioSelectChange(int source);
    void signal_audioVolumeChange(int volume);

private:
    QTabWidget *m_pTabs = nullptr;
};

} // namespace Tooldesk
