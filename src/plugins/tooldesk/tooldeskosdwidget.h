#pragma once

#include "tooldesk_global.h"
#include "tooldesktablepageinterface.h"
#include "tooldeskwait.h"

#include <resultmodel.h>
#include <devicecontroldata.h>
#include <inputinfo.h>

#include <osdexporttool.h>

#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPointer>

class CustomToolButton;
class QPushButton;
class Dialog_Processing;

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
    Dialog_Processing *captureProgress() const;
    // The progress of a picture transfer, with its Cancel.
    Dialog_Processing *sendProgress() const;
    QPushButton *addButton(int kind) const;

    void updataImageListUI(CommonType::em_SYSMDL_DATA_TYPE type);
    // The first device's pictures of a kind, decoded where only their bytes are known;
    // with `send`, the changed ones are written to every selected device.
    void updateOSDData(bool send);
    void updateLogoData(bool send);
    void updateBGData(bool send);
    // The first device's pictures of a kind as the page last showed them.
    QList<QImage> pictures(int kind) const { return kind >= 0 && kind < 5 ? m_pictures[kind] : QList<QImage>(); }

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

signals:
    // What the status line was told, and in which colour.
    void signal_statusReported(QString text, QColor colour);

private:
    // Each written device's own change list.
    using Changes = QMap<StateModel::DeviceBaseInfo, QList<StateModel::__image_changed_info>>;
    // Says how a transfer went; a picture it added or changed goes on the canvas as the
    // layer of its kind.
    void finishSend(int kind, const WaitOutcome &outcome, const Changes &changes);
    OSDExportTool *openDialog(int kind, bool reuse);
    void writeImages(int kind);
    void cancelSendImages();
    void withdrawImages(int kind, const Changes &changes);
    // The devices that did not take a transfer do not hold what it added or changed: their
    // records drop it, so the next Apply sends it again.
    void forgetRefused(int kind, const QList<StateModel::DeviceBaseInfo> &refused, const Changes &changes);
    // The canvas shows picture `number` of `sender`'s list as the layer of its kind.
    void showOnCanvas(int kind, const StateModel::DeviceBaseInfo &sender, int number);
    // An Apply that sends no picture still puts the tool's picture on where a selected
    // device's edit scene shows no such layer (it was closed, or never taken).
    void showHeldPicture(int kind);
    void updateKind(int kind, bool send);

    TooldeskWidgetManager *m_manager = nullptr;
    QPushButton *m_buttons[5] = {};
    CustomToolButton *m_faces[5] = {};
    QPointer<OSDExportTool> m_pOSDDialog;
    QPointer<OSDExportTool> m_pTextDialog;
    QPointer<OSDExportTool> m_pLogoDialog;
    QPointer<OSDExportTool> m_pBKGDialog;
    QPointer<Dialog_Processing> m_pCaptureProgress;
    QPointer<Dialog_Processing> m_pSendProgress;
    bool m_sendCancelled = false;
    bool m_textApplied = false; // the transfer under way carries the text tool's pictures
    bool m_osdOn = true;
    QList<QImage> m_pictures[5];
};

} // namespace Tooldesk
