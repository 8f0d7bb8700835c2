/*
 * Asks each listed device for its board type, its version text or its firmware items, and stores
 * the answers in that device's update record. A read starts in readDeviceInfo, which makes one
 * token per device, and the replies return to CompleteReadInfoRequestEvent, which tells the
 * requests apart by package tag. Firmware items run in a cycle: writeData selects the first queued
 * item, the reply to that write takes it off the queue and reads it, and the reply to the read
 * stores the result and selects the next. The step that ends the cycle reports one result and
 * deletes the token.
 */
#include "devicecontrollerdeviceversion.h"

#include "devicecontrolproxy.h"
#include "orincommontransform.h"

#include <devicebookmodel.h>
#include <devicecontroldatamodel.h>
#include <diagnosticsmodel.h>
#include <hxprotocolparser.h>
#include <orincurrencycommonforlumeo.h>

#include <QDebug>
#include <QRegularExpression>

namespace {

constexpr int DeviceType = CommonType::SYSMDL_DATA_DEVICE_VERSION;
const QString ReadTagPrefix = QStringLiteral("send_Read");
// Used when a device's descriptor text is empty. The FPGA entry gives the selector bytes 00 01 00
// 00 and program type 3.
const QStringList BuiltInItems{QStringLiteral("MCU#0000#0"), QStringLiteral("FPGA#0001#3")};
constexpr int RemarkOffset = 8;
constexpr int RemarkLength = 122;

// Changes the device's firmware record in the model (created with its defaults).
template <typename Change>
void updateRecord(const StateModel::DeviceBaseInfo &device, Change change)
{
    // The map is a local copy, so a change reaches the model only through the final set. A change
    // that stored to the model by itself would be overwritten by that set.
    StateModel::DeviceControlDataModel *model = StateModel::DeviceControlDataModel::getInstance();
    QMap<StateModel::DeviceBaseInfo, StateModel::UpdateProgramr> map = model->getUpdateProframInfo();
    change(map[device]);
    model->setUpdateProframInfo(map);
}

} // namespace

DeviceControllerDeviceVersion::DeviceControllerDeviceVersion() = default;

DeviceControllerDeviceVersion::DeviceControllerDeviceVersion(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, false)
{
    setGroupWriteDataType(CommonType::SYSMDL_DATA_DEVICE_VERSION);
}

DeviceControllerDeviceVersion *DeviceControllerDeviceVersion::getInstance()
{
    static DeviceControllerDeviceVersion *instance = new DeviceControllerDeviceVersion(DevControl::serverProxy(), 1.0);
    return instance;
}

bool DeviceControllerDeviceVersion::isValidItem(const QString &descriptor)
{
    // The ban on '#' in the name and the anchors ensure that writeData finds exactly three fields
    // when it splits the text: MCU#0000#0 passes, MCU#000#0 and MCU#0000# do not.
    static const QRegularExpression valid(QStringLiteral("^[^#]+#([0-9A-Fa-f]{4}|[0-9A-Fa-f]{8})#[0-9]+$"));
    return valid.match(descriptor).hasMatch();
}

// Turns each pair of hex digits, from the left, into one byte and leaves the rest zero: "0001"
// gives 00 01 00 00 and "00010203" gives 00 01 02 03. A code of another length gives four zeros,
// which is also the MCU selector, so the text has to pass isValidItem before it gets here.
QByteArray DeviceControllerDeviceVersion::selectorOf(const QString &code)
{
    QByteArray selector(4, '\0');
    if (code.size() != 8 && code.size() != 4)
        return selector;
    for (int i = 0; i < code.size() / 2; ++i) {
        bool ok = false;
        const int value = code.mid(2 * i, 2).toInt(&ok, 16);
        selector[i] = char(ok ? value : 0);
    }
    return selector;
}

QStringList DeviceControllerDeviceVersion::getFirewareItems(StateModel::DeviceBaseInfo &device)
{
    // The member is refilled for each device and ends up with the last one's items. The running
    // cycles therefore work from the queue in their token, not from this list.
    m_itemQueue.clear();
    const QString text = itemDescriptorsOf(device);
    const QStringList parts = text.split(QLatin1Char('|'));
    // Splitting an empty text gives one empty part rather than an empty list, so that form is
    // tested as well.
    if (parts.isEmpty() || (parts.size() == 1 && parts.first().isEmpty()))
        m_itemQueue = BuiltInItems;
    else
        m_itemQueue = parts;
    return m_itemQueue;
}

QString DeviceControllerDeviceVersion::itemDescriptorsOf(const StateModel::DeviceBaseInfo &device) const
{
    return StateModel::DeviceBookModel::getInstance()->getFirewareItems(device);
}

QStringList DeviceControllerDeviceVersion::queueOf(const TampInfo *token)
{
    // Without the empty check, a finished queue would come back as one empty item and the cycle
    // would never end.
    return token->auxText.isEmpty() ? QStringList() : token->auxText.split(QLatin1Char('|'));
}

void DeviceControllerDeviceVersion::setQueue(TampInfo *token, const QStringList &queue)
{
    // Joining loses nothing, because the items came from splitting at the same '|' and cannot
    // contain it.
    token->auxText = queue.join(QLatin1Char('|'));
}

void DeviceControllerDeviceVersion::readDeviceInfo(int readType)
{
    for (StateModel::DeviceBaseInfo device : devDataList()) {
        const QStringList items = getFirewareItems(device);
        // Checked before createToken, so an unknown read type does not create a token that no
        // request would carry.
        if (readType != ReadBoardType && readType != ReadFirmwareItems && readType != ReadDeviceVersion)
            continue;
        TampInfo *token = createToken(device);
        if (readType == ReadBoardType) {
            readDeviceBoardType(token);
        } else if (readType == ReadDeviceVersion) {
            readDeviceVersion(token);
        } else {
            // Item results are appended as they arrive, so the old list has to be emptied first;
            // otherwise a second read would list the items twice.
            updateRecord(device, [](StateModel::UpdateProgramr &r) { r.setProgramInfo({}); });
            // A descriptor the device cannot be asked with would select another item
            // (selector 0 is the MCU): it is left out, and the device reports failure.
            QStringList valid;
            for (const QString &item : items) {
                if (isValidItem(item))
                    valid.append(item);
                else
                    qDebug() << "DeviceControllerDeviceVersion::readDeviceInfo bad firmware item" << item;
            }
            // Only remembers that something was left out. The valid items are still read, and the
            // completion turns the flag into a failure after the last of them.
            token->auxFlag = valid.size() != items.size();
            setQueue(token, valid);
            // With no valid item nothing is sent and no completion will follow, so the failure is
            // posted and the token deleted right here.
            if (!writeData(token)) {
                postFailure(device, ResultKind{CommonType::SYSMDL_DATA_DEVICE_VERSION, CommonType::SYSMDL_OPERATE_READ,
                                               NotifyNone});
                delete token;
            }
        }
    }
}

void DeviceControllerDeviceVersion::readDeviceBoardType(TampInfo *token)
{
    const StateModel::DeviceBaseInfo &d = token->m_devInfo;
    auto *package = HXProtocolParser::readDeviceBoardType(d.getCommPortName(), d.getConnectID(), 0, 0,
                                                          DefaultTimeoutMs, m_boardTypeTag, 1);
    sendReadRequest(package, token, &DeviceControllerDeviceVersion::CompleteReadInfoRequestEvent,
                    ResultKind{CommonType::SYSMDL_DATA_DEVICE_VERSION, CommonType::SYSMDL_OPERATE_READ});
}

void DeviceControllerDeviceVersion::readDeviceVersion(TampInfo *token)
{
    const StateModel::DeviceBaseInfo &d = token->m_devInfo;
    auto *package =
        HXProtocolParser::readDeviceVersion(d.getCommPortName(), d.getConnectID(), DefaultTimeoutMs, m_versionTag);
    sendReadRequest(package, token, &DeviceControllerDeviceVersion::CompleteReadInfoRequestEvent,
                    ResultKind{CommonType::SYSMDL_DATA_DEVICE_VERSION, CommonType::SYSMDL_OPERATE_READ});
}

// The tag has to equal the token's auxData, because the completion recognises an item reply by
// comparing the two.
void DeviceControllerDeviceVersion::ReadItemInfo(TampInfo *token, QString tag)
{
    const StateModel::DeviceBaseInfo &d = token->m_devInfo;
    auto *package = HXProtocolParser::readupdateItempack(d.getCommPortName(), d.getConnectID(), DefaultTimeoutMs, tag);
    sendReadRequest(package, token, &DeviceControllerDeviceVersion::CompleteReadInfoRequestEvent,
                    ResultKind{CommonType::SYSMDL_DATA_DEVICE_VERSION, CommonType::SYSMDL_OPERATE_READ});
}

// Sends the selection for the first queued item but leaves it in the queue; the completion removes
// it once the write has succeeded. With an empty queue it returns false, nothing is sent and the
// token still belongs to the caller.
bool DeviceControllerDeviceVersion::writeData(TampInfo *token)
{
    const QStringList queue = queueOf(token);
    if (queue.isEmpty())
        return false;
    const QStringList fields = queue.first().split(QLatin1Char('#'));
    QByteArray selector(4, '\0');
    if (fields.size() == 3) {
        selector = selectorOf(fields.at(1));
        bool ok = false;
        const int type = fields.at(2).toInt(&ok);
        // The type waits in the token until the item's data arrives. m_currentProgramType is
        // shared by all devices and shows just the latest selection, so replies must not rely on
        // it.
        token->auxValue = ok ? type : 0;
        m_currentProgramType = token->auxValue;
    }
    const StateModel::DeviceBaseInfo &d = token->m_devInfo;
    auto *package = HXProtocolParser::WriteupdateStartspecialpack(d.getCommPortName(), d.getConnectID(), DefaultTimeoutMs,
                                                                  m_writeTag, false, ItemSelectRegister, selector);
    // Although this is a write, it is reported as a read, since selecting an item is a step of
    // reading it.
    sendWriteRequest(package, token, &DeviceControllerDeviceVersion::CompleteReadInfoRequestEvent,
                     ResultKind{CommonType::SYSMDL_DATA_DEVICE_VERSION, CommonType::SYSMDL_OPERATE_READ});
    return true;
}

void DeviceControllerDeviceVersion::sendCurrentOperateItem(TampInfo *token)
{
    // With an empty queue nothing is sent or reported, and the token stays with the caller.
    if (!queueOf(token).isEmpty())
        writeData(token);
}

void DeviceControllerDeviceVersion::GetRditAndRemarkInfo(TampInfo *token, QByteArray bytes, int senderIndex,
                                                         ProgramType type, bool valid)
{
    GetRditAndRemark(token, bytes, senderIndex, type, 0, 0, valid);
}

// Appends one entry to the device's program list, taking the edition from bytes 4 to 7 and the
// remarks from bytes 8 to 255. Within one device the entries follow the queue order, and a
// descriptor listed twice gives two entries.
void DeviceControllerDeviceVersion::GetRditAndRemark(TampInfo *token, QByteArray bytes, int senderIndex,
                                                     ProgramType type, int portIndex, int cardIndex, bool valid)
{
    StateModel::ProgramInfo info;
    info.setProgramType(type);
    info.setEdition(OrinCurrencyCommonForLumeo::GetVerInfo(bytes.mid(4, 4)));
    info.setRemarks(OrinCurrencyCommonForLumeo::GetRemarks(bytes.mid(8, 248)));
    info.setSenderIndex(senderIndex);
    info.setPortIndex(portIndex);
    info.setScanerIndex(cardIndex);
    info.setIsValid(valid);
    updateRecord(token->m_devInfo, [&](StateModel::UpdateProgramr &r) {
        QList<StateModel::ProgramInfo> programs = r.getProgramInfo();
        programs.append(info);
        r.setProgramInfo(programs);
    });
}

QString DeviceControllerDeviceVersion::versionText(const QByteArray &reply, bool letterModel)
{
    int end = 0;
    const int b4 = OrinCommonTransform::getVauleFromBytes(reply, 4, 1, &end);
    const int b5 = OrinCommonTransform::getVauleFromBytes(reply, 5, 1, &end);
    const int b6 = OrinCommonTransform::getVauleFromBytes(reply, 6, 1, &end);
    const int b7 = OrinCommonTransform::getVauleFromBytes(reply, 7, 1, &end);
    if (!letterModel)
        return QStringLiteral("V%1.%2.%3.%4").arg(b4).arg(b5).arg(b6).arg(b7);
    const QChar letter(b7);
    const QString lead = (letter == QLatin1Char('0') || letter == QLatin1Char(' ')) ? QString() : QString(letter);
    return QStringLiteral("V%1.%2.").arg(b4).arg(b5) + lead + QString::number(b6);
}

QString DeviceControllerDeviceVersion::remarkOf(const QByteArray &reply)
{
    // A reply shorter than 130 bytes leaves this area all zero, and the remark comes out empty.
    QByteArray area(RemarkLength, '\0');
    if (reply.size() >= RemarkOffset + RemarkLength)
        area = reply.mid(RemarkOffset, RemarkLength);
    // The two cuts together end the text at whichever of 0xFF and zero comes first: 'A', 'B', FF,
    // 'C', 00 gives "AB". They come before the decoding so that filler bytes are not read as
    // UTF-8.
    const int ff = area.indexOf(char(0xFF));
    if (ff >= 0)
        area.truncate(ff);
    const int zero = area.indexOf('\0');
    if (zero >= 0)
        area.truncate(zero);
    return QString::fromUtf8(area);
}

// Ends the device's read as failed. The package may be null when the failure does not come from
// it; it is not deleted here, but the token is, so the caller must not use the token afterwards.
void DeviceControllerDeviceVersion::failDevice(TampInfo *token, PackageBase *e)
{
    m_isSuccess = false;
    on_appendResult(CommonType::em_SYSMDL_DATA_TYPE(DeviceType), false, CommonType::SYSMDL_OPERATE_READ,
                    &token->m_devInfo, e, NotifyNone);
    delete token;
}

void DeviceControllerDeviceVersion::succeed(TampInfo *token, NOTIFY_TYPE notify)
{
    // The result gets a pointer into the token, so the token is deleted only after it. m_isSuccess
    // is left alone, which lets an earlier device's failure stand.
    on_appendResult(CommonType::em_SYSMDL_DATA_TYPE(DeviceType), true, CommonType::SYSMDL_OPERATE_READ,
                    &token->m_devInfo, nullptr, notify);
    delete token;
}

void DeviceControllerDeviceVersion::CompleteReadInfoRequestEvent(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    // Only a package without a token is deleted here. Once dropIfStale has returned true, neither
    // the package nor the token is touched again.
    if (!token || dropIfStale(token, e)) {
        if (!token)
            HXProtocolParser::DeletcPackage(e);
        return;
    }
    // A failed package ends the device's whole read, with any items still queued. It is passed
    // along with the result and therefore deleted after it.
    if (!e->isPackageSuccess()) {
        failDevice(token, e);
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    const QString tag = e->getTag();
    auto *read = qobject_cast<PackageRequestReadData *>(e);
    // The read tag changes with the item name, so it is compared with the token's copy. While a
    // later item is being selected the copy still holds the previous tag, but "send_Write" cannot
    // match a text that starts with "send_Read".
    const QString itemTag = QString::fromUtf8(token->auxData);
    if (read && !itemTag.isEmpty() && tag == itemTag) {
        QByteArray bytes;
        int length = 0;
        if (!HXProtocolParser::ParseSender_ItemProgramInfo(read, &bytes, &length)) {
            // Items stored before this one stay in the record; the remaining ones are not read.
            failDevice(token, e);
        } else {
            GetRditAndRemarkInfo(token, bytes, token->m_devInfo.getConnectID(), ProgramType(token->auxValue), true);
            if (!queueOf(token).isEmpty())
                writeData(token);
            else if (token->auxFlag)
                failDevice(token, nullptr); // a descriptor was left out
            else
                succeed(token, NotifyItemsRead);
        }
    } else if (tag == m_writeTag) {
        QStringList queue = queueOf(token);
        if (queue.isEmpty()) {
            failDevice(token, nullptr);
        } else {
            // The selection has succeeded, so the item leaves the queue now:
            // MCU#0000#0|FPGA#0001#3 becomes FPGA#0001#3, and the read goes out with the tag
            // "send_ReadMCU".
            const QStringList fields = queue.takeFirst().split(QLatin1Char('#'));
            setQueue(token, queue);
            m_currentItemTag = ReadTagPrefix + fields.first();
            token->auxData = m_currentItemTag.toUtf8();
            ReadItemInfo(token, m_currentItemTag);
        }
    } else if (tag == m_versionTag) {
        const QByteArray reply = e->data();
        // A short reply would show as version V0.0.0.0 and pass for one.
        if (reply.size() != VersionLength) {
            failDevice(token, e);
        } else {
            StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
            const StateModel::DeviceBaseInfo &d = token->m_devInfo;
            const bool letterModel = book->isDeviceW2270(d) || book->isDeviceWB21(d) || book->isDeviceWF500(d)
                || book->isDeviceWF300(d) || book->isDeviceBQF500(d) || book->isDeviceBQF300(d)
                || book->isDeviceWF900(d) || book->isDeviceW2170m(d);
            const QString version = versionText(reply, letterModel);
            const QString remark = remarkOf(reply);
            updateRecord(d, [&](StateModel::UpdateProgramr &r) {
                r.setStrDeviceVersion(version);
                r.setStrDeviceRemarks(remark);
            });
            succeed(token, NotifyVersionRead);
        }
    } else if (tag == m_boardTypeTag) {
        const QByteArray reply = e->data();
        if (reply.size() != 1) {
            failDevice(token, e);
        } else {
            // The cast keeps values from 0x80 up positive where char is signed.
            const int board = quint8(reply.at(0));
            updateRecord(token->m_devInfo, [&](StateModel::UpdateProgramr &r) { r.setDeviceBoardType(board); });
            succeed(token, NotifyBoardType);
        }
    } else {
        delete token;
    }
    HXProtocolParser::DeletcPackage(e);
}
