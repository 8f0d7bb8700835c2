#pragma once

#include "tooldesk_global.h"

#include <framelessdialog.h>
#include <edidata.h>
#include <inputinfo.h>
#include <netparamter.h>

class QTabWidget;

namespace Tooldesk {

// The frameless input settings dialog: a tab widget for the resolution (or DVI), Quality,
// HotBackup and Advanced pages with OK, Apply and Cancel. The pages themselves come from the
// input-pages library; until a page is placed the dialog still relays its signals, so the
// settings page's operations work on the cached data. Child of the main window.
class TOOLDESK_EXPORT TooldeskInputWiget : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    TooldeskInputWiget(QWidget *parent, QString title);
    ~TooldeskInputWiget() override;

    void initControls();
    void setInputWindowTitle(QString title);
    void setVisbleWindow(bool visible);
    void setPgmStatueChanged(bool enabled);
    // Places a page widget in a tab (a later call with the same title replaces it).
    void setPage(const QString &title, QWidget *page);
    QTabWidget *tabWidget() const { return m_pTabs; }

signals:
    void signal_ValueChanged();
    void signal_ResolutionChanged();
    void signal_ChangeCutMaxPoint();
    void signal_set_input_combine();
    void signal_edidResetBtnClicked();
    void signal_edidImportBtnClicked();
    void signal_edidExportBtnClicked();
    void signal_edidFileAviable(bool available);
    void signal_OnInputHDCPChange(StateModel::InputInfo info);
    void signal_OnInputHDRChange(StateModel::InputInfo info);
    void signal_OnInputAudioChange(StateModel::InputInfo info);
    void signal_OnImageQualityChange(StateModel::ImageQualityAdjustment adjustment, bool limitedOnly);
    void signal_OnConfigInputSourceBackupEvent(StateModel::InputSourceBackupInfo info);

private:
    QTabWidget *m_pTabs = nullptr;
};

} // namespace Tooldesk
