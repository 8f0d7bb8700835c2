/*
 * Offers the live input signals in a drop-down and asks for a capture of the chosen one into the
 * current page. The icon table must be filled before the signal list arrives, because the
 * drop-down takes its icons from it. A choice is stored in the shared models together with the
 * page's picture number before signal_inputSignalCut goes out, so a directly connected receiver
 * finds both. The capture itself is left to that receiver.
 */
#include "osdexporttool.h"

#include "comboboxex.h"
#include "custommegbox.h"
#include "devicecontroldatamodel.h"
#include "dialog_processing.h"
#include "scenesdatamodel.h"

#include <QTimer>

namespace PictureTool {

namespace {

constexpr int kProgramOutputKey = 255;
constexpr int kCaptureBoxMs = 8000;

} // namespace

// A key is the input source type times 16, so type 1 finds key 16 and hdmi.png. The program
// output's key 255 is looked up directly instead. Since insert() replaces equal keys, a repeated
// call adds nothing.
void OSDExportTool::initSignalMapDataLib()
{
    const QString base = ":/capture/res/capture/";
    const struct
    {
        int key;
        const char *icon;
    } icons[] = {{0, "dvi.png"},    {16, "hdmi.png"},  {32, "vga.png"},   {48, "sdi.png"},
                 {64, "cvbs.png"},  {80, "dvi.png"},   {96, "hdmi.png"},  {112, "dp.png"},
                 {128, "dp.png"},   {144, "hdmi.png"}, {160, "usb.png"},  {176, "usb.png"},
                 {192, "sdi.png"},  {208, "sdi.png"},  {224, "dvimosic_normal.png"},
                 {kProgramOutputKey, "btn_pgm.png"}};
    for (const auto &entry : icons)
        m_captureDataLib.insert(entry.key, base + entry.icon);
}

void OSDExportTool::setInputSignalList(const QList<StateModel::InputInfo> &list)
{
    // Disconnected while items are added and the index is reset, so that filling the list cannot
    // start a capture.
    disconnect(m_viewSwitch, &ComboBoxEx::signal_clickedItem, this, &OSDExportTool::slot_changedViewCurrentIndexChanged);
    m_inputSignalList.clear();
    for (const StateModel::InputInfo &input : list) {
        if (input.getTimingState() != 1)
            continue;
        m_inputSignalList << input;
        QString icon;
        for (auto it = m_captureDataLib.cbegin(); it != m_captureDataLib.cend(); ++it)
            if (it.key() / 16 == int(input.getInputSourceType())) {
                icon = it.value();
                break;
            }
        m_viewSwitch->addImageItem(icon, input.getName());
    }
    if (m_isBkgSupportPgmCapture) {
        StateModel::InputInfo pgm;
        pgm.setName("PGM_Capture");
        m_inputSignalList << pgm;
        m_viewSwitch->addImageItem(m_captureDataLib.value(kProgramOutputKey), "PGM");
    }
    // The placeholder has no entry in m_inputSignalList; the empty list makes
    // slot_changedViewCurrentIndexChanged ignore a click on it.
    if (m_inputSignalList.isEmpty())
        m_viewSwitch->addImageItem(":/capture/res/capture/btn_nosignal.png", tr("NoSignal"));
    m_viewSwitch->setCurrentIndex(0);
    connect(m_viewSwitch, &ComboBoxEx::signal_clickedItem, this, &OSDExportTool::slot_changedViewCurrentIndexChanged);
}

void OSDExportTool::slot_btncaptureDisplay()
{
    m_viewSwitch->showPopup();
}

void OSDExportTool::slot_btnChangedView()
{
    slot_btncaptureDisplay();
}

void OSDExportTool::slot_changedViewCurrentIndexChanged(int index)
{
    if (m_inputSignalList.isEmpty())
        return;
    if (isCurrentPictureInUse()) {
        CustomMegBox::waringMessageBox(this, tr("Tip"), tr("The picture is in use, no replacement is allowed."),
                                       tr("Yes"));
        return;
    }
    if (index >= 0 && index < m_inputSignalList.size())
        StateModel::DeviceControlDataModel::getInstance()->setCaptureSelectSiganl(m_inputSignalList.at(index));
    StateModel::ScenesDataModel::getInstance()->setSendFileCurrentIndex(currentPageNumber());
    emit signal_inputSignalCut();
}

void OSDExportTool::slot_InputCutButton()
{
    if (!m_captureProgress) {
        m_captureProgress = new Dialog_Processing(this);
        m_captureProgress->setAttribute(Qt::WA_ShowModal);
    }
    m_captureProgress->setTextLabelValue(tr("Please waite..."));
    m_captureProgress->showNormal();
    m_captureProgress->raise();
    // The box is modal but showNormal() returns at once, so the timer and the signal below still
    // run. With this dialog as its context, the timer does not fire after the dialog is destroyed.
    QTimer::singleShot(kCaptureBoxMs, this, &OSDExportTool::slot_caputurnDialogPrecessHide);
    emit signal_inputSignalCut();
}

void OSDExportTool::slot_caputurnDialogPrecessHide()
{
    if (m_captureProgress)
        m_captureProgress->hide();
}

} // namespace PictureTool
