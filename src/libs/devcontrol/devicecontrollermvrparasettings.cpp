/*
 * Moves multiview settings between devices and their control data as little-endian byte blocks. A
 * read takes two requests: the parameter reply is stored first and then starts the line request
 * with the same token, and the device's result is recorded when that second step ends. A write
 * builds its payload from the stored settings and sends one command chosen by the sub-command.
 * Replies of both kinds arrive in one slot, which tells them apart by tag and deletes the package
 * after the handler returns. The token belongs to whichever step is running and is deleted when
 * the result is recorded.
 */
#include "devicecontrollermvrparasettings.h"

#include "commandkeys.h"

#include "devicecontroldata.h"
#include "devicecontroldatamodel.h"
#include "devicescenesdata.h"
#include "hxprotocolparser.h"
#include "mvrdatainfo.h"
#include "orincommontransform.h"
#include "scenesdatamodel.h"
#include "stitchingwindow.h"

using StateModel::DeviceControlData;
using StateModel::DeviceControlDataModel;
using StateModel::MVRDataInfo;
using StateModel::MvrWindow;

namespace {

namespace Sub = CommandKeys::MvrParas;
constexpr int Timeout = 40000;
// The window records start after a 32-byte head and follow each other every 48 bytes, so record i
// begins at 32 + 48 * i.
constexpr int WindowsOffset = 32;
constexpr int WindowRecordSize = 48;
// In the selected-window byte these two values announce a highlighted item instead of a window
// number. Both are accepted when reading; writing sends 0xF2.
constexpr int HighlightF2 = 0xF2;
constexpr int HighlightF3 = 0xF3;

// Reads n bytes with the lowest first: 0x34 0x12 with n = 2 gives 0x1234. Bytes beyond the end
// count as 0, so a short block yields smaller values rather than an error, and callers that need a
// full block must check its size themselves.
int leValue(const QByteArray &bytes, int pos, int n)
{
    int value = 0;
    for (int b = 0; b < n && pos + b < bytes.size(); ++b)
        value |= int(quint8(bytes.at(pos + b))) << (8 * b);
    return value;
}

// The array must already hold pos + n bytes. Higher bytes of the value are cut off, so 0x105
// written with n = 1 becomes 0x05. The unsigned cast makes a negative number go out as its two's
// complement pattern.
void putLe(QByteArray &a, int pos, int n, int value)
{
    for (int b = 0; b < n; ++b)
        a[pos + b] = char((quint32(value) >> (8 * b)) & 0xFF);
}
} // namespace

DeviceControllerMVRParaSettings::DeviceControllerMVRParaSettings() : DeviceControllerMVRParaSettings(nullptr, 0.0) {}

DeviceControllerMVRParaSettings::DeviceControllerMVRParaSettings(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true),
      m_readParaTag("read_MVRParaSettings"),
      m_readLineTag("read_MVRLineSettings"),
      m_checkedTag("write_VideoControlSetChecked"),
      m_fullScreenTag("VideoControlSetFullScreen"),
      m_lineTag("write_VideoControlSetLine")
{
}

// Ends the work on one device: it appends the result and deletes the token, so the caller must not
// touch the token afterwards. The package is handed on for a failure only and stays owned by the
// slot.
void DeviceControllerMVRParaSettings::record(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE op,
                                             PackageBase *e)
{
    if (!ok)
        m_isSuccess = false;
    on_appendResult(CommonType::SYSMDL_DATA_MVR_PARAS, ok, op, &token->m_devInfo, ok ? nullptr : e, NotifyNone);
    delete token;
}

// These four bytes have the same layout as the first four of the block that getMvrDataInfo
// decodes, so both must change together.
void DeviceControllerMVRParaSettings::setMvrMainInfo(MVRDataInfo const &info, QByteArray *out)
{
    *out = QByteArray(4, '\0');
    putLe(*out, 0, 1, info.mvrModeSet());
    putLe(*out, 1, 1, info.mvrInterfaceCode());
    putLe(*out, 2, 1, info.subCardNumber());
    putLe(*out, 3, 1, info.subCardSlotNumber());
}

// Fills the 16-byte line block; bytes 1 and 2 stay 0. The on flag is 0xA8, the value
// getMvrLineDataInfo compares with. Positions take four bytes each: an x of 1920 (0x780) is stored
// as 80 07 00 00 from byte 8, and y follows from byte 12.
void DeviceControllerMVRParaSettings::setLineInfo(MVRDataInfo const &info, QByteArray *out)
{
    *out = QByteArray(LineBlockSize, '\0');
    QByteArray &r = *out;
    r[0] = char(info.getLineEnable() ? 0xA8 : 0x00);
    putLe(r, 3, 1, info.mvrInterfaceCode());
    putLe(r, 4, 1, info.subCardNumber());
    const QColor colour = info.getLineColor();
    r[5] = char(colour.red());
    r[6] = char(colour.green());
    r[7] = char(colour.blue());
    putLe(r, 8, 4, info.getLineXValue());
    putLe(r, 12, 4, info.getLineYValue());
}

bool DeviceControllerMVRParaSettings::getMvrDataInfo(QByteArray const &block, MVRDataInfo &info)
{
    const int count = leValue(block, 16, 1);
    // Checked before the record is touched, so a refused block leaves it unchanged. Three windows
    // need 32 + 48 * 3 = 176 bytes. An empty block is refused too, because its count reads as 0
    // but the head alone needs 32.
    if (WindowsOffset + WindowRecordSize * count > block.size())
        return false;
    info.setMvrModeSet(leValue(block, 0, 1));
    info.setMvrInterfaceCode(leValue(block, 1, 1));
    info.setSubCardNumber(leValue(block, 2, 1));
    info.setSubCardSlotNumber(leValue(block, 3, 1));
    info.setSelectWindowNo(leValue(block, 4, 1));
    info.setEffectiveWindowCount(count);
    QList<MvrWindow> windows;
    for (int i = 0; i < count; ++i) {
        // Window 1 starts at byte 80, which puts its x at 96, y at 100, width at 104 and height at
        // 108. Bytes 4 to 15 and 32 to 47 of a record are not decoded.
        const int at = WindowsOffset + WindowRecordSize * i;
        MvrWindow w;
        w.setWindowType(leValue(block, at, 1));
        w.setMvrIntfaceCode(leValue(block, at + 1, 1));
        w.setMvrSubCardNum(leValue(block, at + 2, 1));
        w.setMvrSlotNumber(leValue(block, at + 3, 1));
        w.setStartXofWindow(leValue(block, at + 16, 4));
        w.setStartYofWindow(leValue(block, at + 20, 4));
        w.setWidthofWindow(leValue(block, at + 24, 4));
        w.setHeightofWindow(leValue(block, at + 28, 4));
        windows.append(w);
    }
    info.setMvrWindowList(windows);
    return true;
}

// With withPosition false the position already in the record is kept, while the on flag and colour
// are still taken from the block. The alpha is fixed at 255, as the block carries three colour
// bytes.
void DeviceControllerMVRParaSettings::getMvrLineDataInfo(QByteArray const &block, MVRDataInfo &info,
                                                         bool withPosition)
{
    info.setLineEnable(leValue(block, 0, 1) == 0xA8);
    info.setLineColor(QColor(leValue(block, 5, 1), leValue(block, 6, 1), leValue(block, 7, 1), 255));
    if (withPosition) {
        info.setLineXValue(leValue(block, 8, 4));
        info.setLineYValue(leValue(block, 12, 4));
    }
}

void DeviceControllerMVRParaSettings::readDeviceInfo(int)
{
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        sendReadRequest(HXProtocolParser::Read_VideoControlMVRParaSettings(device.getCommPortName(),
                                                                           device.getConnectID(), 0, 0, Timeout,
                                                                           m_readParaTag),
                        token, &DeviceControllerMVRParaSettings::slot_CompletedOperWindowEexpandInfo,
                        {CommonType::SYSMDL_DATA_MVR_PARAS, CommonType::SYSMDL_OPERATE_READ});
    }
}

// Continues with the token of the parameter read, so a device has one token and ends with one
// result although two requests are sent.
void DeviceControllerMVRParaSettings::readMVRLine(TampInfo *token)
{
    const StateModel::DeviceBaseInfo &device = token->m_devInfo;
    sendReadRequest(HXProtocolParser::Read_VideoControlMVRLineSettings(device.getCommPortName(),
                                                                       device.getConnectID(), 0, 0, Timeout,
                                                                       m_readLineTag),
                    token, &DeviceControllerMVRParaSettings::slot_CompletedOperWindowEexpandInfo,
                    {CommonType::SYSMDL_DATA_MVR_PARAS, CommonType::SYSMDL_OPERATE_READ});
}

void DeviceControllerMVRParaSettings::writeDeviceInfo(int subCmd)
{
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!data) {
            // A device without control data has nothing to send and is recorded as a success. The
            // call deletes the token, so the loop must move on at once.
            record(token, true, CommonType::SYSMDL_OPERATE_WRITE);
            continue;
        }
        const MVRDataInfo info = data->getMvrDataInfo();
        QByteArray main;
        QByteArray lines;
        setMvrMainInfo(info, &main);
        setLineInfo(info, &lines);
        StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
        // The first and last commands send the blocks built above. Full screen takes its window
        // number from the stored settings, and the highlight takes its item from the scenes model.
        switch (subCmd) {
        case Sub::CheckedWindows:
            setCmdToChecked(token, main);
            break;
        case Sub::FullScreen:
            setCmdToFullScreen(token, info.selectWindowNo());
            break;
        case Sub::HighlightItem:
            setHighLightIterm(token, int(scenes->getHighLightselectItermType()), scenes->getHighLightselectItermId(device));
            break;
        case Sub::Lines:
            setLineChange(token, lines);
            break;
        default:
            record(token, true, CommonType::SYSMDL_OPERATE_WRITE); // nothing to send
            break;
        }
    }
}

void DeviceControllerMVRParaSettings::sendWrite(TampInfo *token, PackageRequestWriteData *package)
{
    sendWriteRequest(package, token, &DeviceControllerMVRParaSettings::slot_CompletedOperWindowEexpandInfo,
                     {CommonType::SYSMDL_DATA_MVR_PARAS, CommonType::SYSMDL_OPERATE_WRITE});
}

void DeviceControllerMVRParaSettings::setCmdToChecked(TampInfo *token, QByteArray const &payload)
{
    const StateModel::DeviceBaseInfo &d = token->m_devInfo;
    sendWrite(token, HXProtocolParser::Set_VideoControlMVRParaSettings(d.getCommPortName(), d.getConnectID(), 0, 0,
                                                                       Timeout, m_checkedTag, false, payload));
}

// Shares its command and tag with setHighLightIterm. Here the payload is a single byte, the low
// byte of the window number.
void DeviceControllerMVRParaSettings::setCmdToFullScreen(TampInfo *token, int const &windowNo)
{
    const StateModel::DeviceBaseInfo &d = token->m_devInfo;
    sendWrite(token, HXProtocolParser::Set_VideoControlMVRSelectSettings(d.getCommPortName(), d.getConnectID(), 0, 0,
                                                                         Timeout, m_fullScreenTag, false,
                                                                         QByteArray(1, char(windowNo & 0xFF))));
}

// Sends the marker 0xF2, the item type and the item number, one byte each. A read returns the same
// three values in bytes 4 to 6 of the parameter block, where onParameters picks them up.
void DeviceControllerMVRParaSettings::setHighLightIterm(TampInfo *token, int const &type, int number)
{
    QByteArray payload(3, '\0');
    payload[0] = char(HighlightF2);
    payload[1] = char(type & 0xFF);
    payload[2] = char(number & 0xFF);
    const StateModel::DeviceBaseInfo &d = token->m_devInfo;
    // Completed like every other write, so the device gets its result.
    sendWrite(token, HXProtocolParser::Set_VideoControlMVRSelectSettings(d.getCommPortName(), d.getConnectID(), 0, 0,
                                                                         Timeout, m_fullScreenTag, false, payload));
}

void DeviceControllerMVRParaSettings::setLineChange(TampInfo *token, QByteArray const &payload)
{
    const StateModel::DeviceBaseInfo &d = token->m_devInfo;
    sendWrite(token, HXProtocolParser::Set_VideoControlMVRLineSettings(d.getCommPortName(), d.getConnectID(), 0, 0,
                                                                       Timeout, m_lineTag, false, payload));
}

void DeviceControllerMVRParaSettings::slot_CompletedOperWindowEexpandInfo(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (!token) {
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    const QString tag = e->getTag();
    // The handlers either delete the token or pass it to the next request, so only the package may
    // be used after this chain. An unknown tag ends without a result, but its token must still be
    // deleted.
    if (tag == m_checkedTag || tag == m_fullScreenTag || tag == m_lineTag)
        record(token, e->isPackageSuccess(), CommonType::SYSMDL_OPERATE_WRITE, e);
    else if (tag == m_readParaTag)
        onParameters(token, e);
    else if (tag == m_readLineTag)
        onLines(token, e);
    else
        delete token;
    HXProtocolParser::DeletcPackage(e);
}

void DeviceControllerMVRParaSettings::onParameters(TampInfo *token, PackageBase *e)
{
    QByteArray block;
    int length = 0;
    if (!e->isPackageSuccess()
        || !HXProtocolParser::Parse_VideoControlMVRParaSettings(static_cast<PackageRequestReadData *>(e), &block,
                                                                 &length)) {
        record(token, false, CommonType::SYSMDL_OPERATE_READ, e);
        return;
    }
    if (DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(token->m_devInfo)) {
        // Decoding works on a fetched record that is stored only when the block is accepted, so a
        // bad block changes nothing in the control data. The line fields it already holds are
        // kept.
        MVRDataInfo info = data->getMvrDataInfo();
        if (!getMvrDataInfo(block, info)) {
            record(token, false, CommonType::SYSMDL_OPERATE_READ, e);
            return;
        }
        // Stored before the line request goes out. If that request fails, the device is recorded
        // as failed although its new parameters stay in place.
        data->setMvrDataInfo(info);
        const int selected = info.selectWindowNo();
        // For a highlight, bytes 5 and 6 hold the item type and number. With an ordinary window
        // number they are ignored and the scenes model keeps its highlight.
        if (selected == HighlightF2 || selected == HighlightF3) {
            StateModel::ScenesDataModel *scenes = StateModel::ScenesDataModel::getInstance();
            scenes->setHighLightselectItermType(OSD_TYPE(leValue(block, 5, 1)));
            scenes->setHighLightselectItermId(leValue(block, 6, 1));
        }
    }
    // The device's result comes with its own line settings.
    readMVRLine(token);
}

void DeviceControllerMVRParaSettings::onLines(TampInfo *token, PackageBase *e)
{
    if (!e->isPackageSuccess()) {
        record(token, false, CommonType::SYSMDL_OPERATE_READ, e);
        return;
    }
    StateModel::DeviceScenesData *scene = getPresetDataPtr(CommonType::em_DEVICEMODEL(OrinCommonTransform::getDeviceModel(token->m_devInfo)),
                                                           token->m_devInfo, PRESET_EDIT_PVW);
    // Without the PVW edit scene the cut state cannot be determined, so the read is recorded as
    // failed and the line block is not decoded.
    if (!scene) {
        record(token, false, CommonType::SYSMDL_OPERATE_READ);
        return;
    }
    // The line position is the device's only while one of its PVW windows is cut.
    QList<StateModel::StitchingWindow> windows;
    scene->getWindowsList(windows);
    bool cutWindow = false;
    for (const StateModel::StitchingWindow &w : windows)
        if (w.getCutEnable()) {
            cutWindow = true;
            break;
        }
    // One value serves all devices, so it reflects the last line reply that got this far, even if
    // parsing fails below.
    m_hasCutWindow = cutWindow;
    QByteArray block;
    int length = 0;
    if (!HXProtocolParser::Parse_VideoControlMVRLineSettings(static_cast<PackageRequestReadData *>(e), &block,
                                                              &length)) {
        record(token, false, CommonType::SYSMDL_OPERATE_READ, e);
        return;
    }
    if (DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(token->m_devInfo)) {
        // Fetched again so that the line fields are added to the parameters onParameters stored,
        // not put in place of them.
        MVRDataInfo info = data->getMvrDataInfo();
        getMvrLineDataInfo(block, info, cutWindow);
        data->setMvrDataInfo(info);
    }
    record(token, true, CommonType::SYSMDL_OPERATE_READ);
}
