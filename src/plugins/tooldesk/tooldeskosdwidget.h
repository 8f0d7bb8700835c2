#pragma once

#include "tooldesk_global.h"
#include "tooldesktablepageinterface.h"

#include <resultmodel.h>
#include <inputinfo.h>

#include <osdexporttool.h>

#include <QPointer>

class QPushButton;

namespace Tooldesk {

using PictureTool::OSDExportTool;

class TooldeskWidgetManager;

// The "OSD" page: one add button per picture kind opening the picture tool of that kind,
// and the device side of the tool: it writes what the tool's Apply stored, reads pictures
// back and captures backgrounds. The tool dialogs are children of the main window.
class TOOLDESK_EXPORT ToolDeskOSDWidget : public TooldeskTablePageInterface
{
    Q_OBJECT
public:
    explicit ToolDeskOSDWidget(TooldeskWidgetManager *manager);
    ~ToolDeskOSDWidget() override;

    void initControls() override;
    QString getWigetName() override;
    void reTranslateUI() override;
    void updateControlsVisible() override;
    void setOsdSwitch(bool on);
    bool osdSwitch() const { return m_osdOn; }

    OSDExportTool *dialog(int kind) const;
    QPushButton *addButton(int kind) const;

    void updataImageListUI(CommonType::em_SYSMDL_DATA_TYPE type);

public slots:
    void slot_OnOSDAddButtonClicked(bool);
    void slot_OnLogoAddButtonClicked(bool);
    void slot_OnTextAddButtonClicked(bool);
    void slot_OnBGAddButtonClicked(bool);
    void slot_OnUpdateOSDData(int kind);
    void slot_readBackImageData(int kind, int number);
    void slot_readBackAllImageData(int kind);
    void slot_deleteCurrentImage(int kind, int changed);
    void slot_InputSignalCutCmdSend();
    void slot_beginReadImgeData();
    void slot_OnCompleteSendOSDToHw(bool success, QList<StateModel::st_ResultData> results);
    void slot_UpdataUIInputSignalCutData(bool success, QList<StateModel::st_ResultData> results);

private:
    OSDExportTool *openDialog(int kind, bool reuse);
    void writeImages(int kind);

    TooldeskWidgetManager *m_manager = nullptr;
    QPushButton *m_buttons[5] = {};
    QPointer<OSDExportTool> m_pOSDDialog;
    QPointer<OSDExportTool> m_pTextDialog;
    QPointer<OSDExportTool> m_pLogoDialog;
    QPointer<OSDExportTool> m_pBKGDialog;
    bool m_osdOn = true;
};

} // namespace Tooldesk
