/*
 * Moves stored pictures between the desktop and devices and runs frame captures, as chains of
 * requests in which each reply starts the next step. The state of a chain lives in its TampInfo
 * token, and the tag of a reply selects the next step in the two completion slots. Uploads go
 * index, header, optional text, data chunks, next picture; reads go index, header, then text or
 * data. Chains start through runFileStoreChain, except for a capture command, and most of them
 * finish in endChain, which reports the result and frees the token. Only a saved capture keeps its
 * token without a request under way, in m_captureTokens.
 */
#include "devicecontrollerimagefileoper.h"

#include "commandkeys.h"

#include "devicebookmodel.h"
#include "devicecontroldata.h"
#include "devicecontroldatamodel.h"
#include "hxprotocolparser.h"
#include "inputpropertydata.h"
#include "orincommontransform.h"
#include "orincurrencycommonforlumeo.h"
#include "resultmodel.h"
#include "scenesdatamodel.h"

#include <QDebug>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>

using StateModel::DeviceBaseInfo;
using StateModel::DeviceBookModel;
using StateModel::DeviceControlData;
using StateModel::DeviceControlDataModel;
using StateModel::ImageFileData;
using StateModel::ResultModel;

namespace {

namespace Sub = CommandKeys::ImageFile;

constexpr int Timeout = 40000;
constexpr int KindText = 1;
constexpr int KindNoData = 5;
constexpr int KindSkipped = 8;
constexpr int KindBackground = 4;
constexpr int LastPictureIndex = 126;
constexpr int MaxTextLength = 64 * 1024;
constexpr int DefaultImageMaxPixel = 4096 * 2160;
constexpr NOTIFY_TYPE NotifyCaptureSaved = 1;
// Progress is reported in steps of at least this fraction (and always at the end).
constexpr double ProgressStep = 0.005;

// Can return null for a device without control data, so callers test the result before they use
// it.
DeviceControlData *controlData(const DeviceBaseInfo &device)
{
    return DeviceControlDataModel::getInstance()->findDeviceControlData(device);
}

} // namespace

class DeviceControllerImageFileOPerPrivate
{
public:
    // The tags are the steps of the chains. fileIndexTag, readFileIndexTag and captureFileIndexTag
    // go out with the same kind of package, and only the tag tells the completion slot whether an
    // upload header, a read header or a captured header comes next. Each tag must therefore stay
    // distinct.
    QString fileIndexTag = QStringLiteral("Set_VideoControlFileIndexData");
    QString headerTag = QStringLiteral("Set_VideoControlImageControlData");
    QString textTag = QStringLiteral("Set_VideoControlImageTextControlData");
    QString dataTag = QStringLiteral("Set_VideoControlImageData");
    QString captureTag = QStringLiteral("Set_VideoControlCaptureImageCommand");
    QString statusTag = QStringLiteral("Read_VideoControlReadImageStatusInfo");
    QString readFileIndexTag = QStringLiteral("Set_VideoControlReadFileIndexData");
    QString readHeaderTag = QStringLiteral("Read_VideoControlReadImageControlData");
    QString readTextTag = QStringLiteral("Read_VideoControlTextContentData");
    QString readDataTag = QStringLiteral("Read_VideoControlReadImageData");
    QString readCaptureHeaderTag = QStringLiteral("Read_VideoControlReadCaptureImageControlData");
    QString saveCaptureTag = QStringLiteral("Read_VideoControlWriteSaveCaputreData");
    QString captureFileIndexTag = QStringLiteral("Set_writeReadFileIndexInfoCapture");
    int m_constMaxEachpackageLength = DeviceControllerImageFileOPer::WriteChunkLength;
    int readChunkLength = DeviceControllerImageFileOPer::ReadChunkLength;
    CommonType::em_SYSMDL_DATA_TYPE dataType;
    // The token of the capture under way on each link; it clears itself on every path
    // that ends it.
    QMap<QString, QPointer<TampInfo>> captures;

    explicit DeviceControllerImageFileOPerPrivate(CommonType::em_SYSMDL_DATA_TYPE type) : dataType(type) {}
};

DeviceControllerImageFileOPer::DeviceControllerImageFileOPer(CommonType::em_SYSMDL_DATA_TYPE type)
    : DeviceControllerImageFileOPer(type, nullptr, 0.0)
{
}

DeviceControllerImageFileOPer::DeviceControllerImageFileOPer(CommonType::em_SYSMDL_DATA_TYPE type,
                                                             IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, true), d(new DeviceControllerImageFileOPerPrivate(type))
{
    setGroupWriteDataType(type);
    // A transfer or capture started anew replaces the one under way.
    setNewOperationSupersedes(true);
}

DeviceControllerImageFileOPer::~DeviceControllerImageFileOPer()
{
    // Tokens in this map wait for signal_CaptureWaitOver and have no request under way, so no
    // reply would ever free them.
    qDeleteAll(m_captureTokens);
}

bool DeviceControllerImageFileOPer::isImageFileListEmpty(DeviceBaseInfo device)
{
    return getImageFileDataCount(device) == 0;
}

int DeviceControllerImageFileOPer::getImageFileDataCount(DeviceBaseInfo device)
{
    return getImageFileDataList(device).size();
}

CommonType::em_SYSMDL_DATA_TYPE DeviceControllerImageFileOPer::getModelDataType()
{
    return d->dataType;
}

// Adds the bytes, taken as 0 to 255, to the start value 0x5555 and keeps the low 16 bits. The
// bytes 01 02 FF give 0x5555 + 0x102 = 0x5657, and empty data gives 0x5555. Uploads put this code
// in the header and onBytes compares it after a read, so both directions depend on the same sum. A
// wrap of the 32-bit sum does not disturb the low 16 bits.
int DeviceControllerImageFileOPer::pictureCheckCode(const QByteArray &bytes)
{
    quint32 sum = 0x5555;
    for (const char c : bytes)
        sum += quint8(c);
    return int(sum & 0xFFFF);
}

quint64 DeviceControllerImageFileOPer::getSendDataTotalLen(DeviceBaseInfo device,
                                                         QList<StateModel::__image_changed_info> changes, bool all)
{
    // Estimates a transfer from the local list. No changes means the whole list when all is set
    // and 0 otherwise. A change of kind 1 costs only its header, and an index that the list does
    // not hold adds nothing. The break counts a picture once even if its index appears twice in
    // the list.
    const QList<ImageFileData> list = getImageFileDataList(device);
    auto cost = [](const ImageFileData &f) -> quint64 {
        return HeaderSize + (f.bIsAvailable() ? quint64(qMax(0, f.imageFileLength())) : 0);
    };
    quint64 total = 0;
    if (changes.isEmpty()) {
        if (all)
            for (const ImageFileData &f : list)
                total += cost(f);
        return total;
    }
    for (const StateModel::__image_changed_info &change : changes) {
        if (change.kind == 1) {
            total += HeaderSize;
            continue;
        }
        for (const ImageFileData &f : list)
            if (f.imageIndex() == change.index) {
                total += cost(f);
                break;
            }
    }
    return total;
}

// --- Shared chain steps -------------------------------------------------------------

namespace {

// Address modes above 1 go to 255, the broadcast address, which reaches the whole selected group;
// otherwise the request goes to the device's own connect ID.
int destinationOf(const TampInfo *token)
{
    return token->m_addrMode > 1 ? 255 : quint8(token->m_devInfo.getConnectID());
}

// Both conditions matter: on a device without the new OSD support a text record is sent and read
// like a plain picture, with no separate text block.
bool isTextPicture(const DeviceBaseInfo &device, const ImageFileData &record)
{
    return record.imageType() == KindText && DeviceBookModel::getInstance()->isThisDevIsSupportNewOSD(device);
}

} // namespace

// --- Chain ends, progress, sending --------------------------------------------------

void DeviceControllerImageFileOPer::endChain(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE op,
                                             PackageBase *e, NOTIFY_TYPE notify)
{
    // Common end of uploads, reads and captures. The token is deleted, so the caller must not use
    // it afterwards, while the package stays with the caller.
    if (!ok)
        m_isSuccess = false;
    // The final 1.0 goes out before the result, and only for a write that had something to send. A
    // failed write never shows as complete through this call.
    if (ok && op == CommonType::SYSMDL_OPERATE_WRITE && token->m_totalBytes > 0)
        progress(token, false, true);
    on_appendResult(d->dataType, ok, op, &token->m_devInfo, e, notify);
    // A group transfer frees its link's selection when it ends, whatever the outcome.
    if (token->m_addrMode >= 1 && !token->auxText.isEmpty())
        writeClearDeviceInfo2Dev(token->auxText, createToken(token->m_devInfo));
    // The token does not free the picture record it points to, so the two are deleted together
    // here. The clear request above got a token of its own, since this one ends now.
    delete token->m_fileData;
    token->m_fileData = nullptr;
    delete token;
}

void DeviceControllerImageFileOPer::progress(TampInfo *token, bool reading, bool final)
{
    // Done bytes can pass the total, for instance when the device holds more pictures than the
    // list the estimate came from, so the fraction is capped at 1. A total of 0 counts as
    // complete, which also avoids the division.
    const double fraction = token->m_totalBytes == 0
                                ? 1.0
                                : qMin(1.0, double(token->m_doneBytes) / double(token->m_totalBytes));
    // The last reported value is kept in millionths in auxValue2, and a negative number means that
    // nothing was reported yet. After 0.500 a value of 0.503 is held back and 0.506 goes out. A
    // second 1.0 is stopped by the comparison with the last value.
    const double last = token->auxValue2 < 0 ? -1.0 : double(token->auxValue2) / 1e6;
    const double value = final ? 1.0 : fraction;
    // Monotonic, in steps, and 1.0 exactly once at the end.
    if (value <= last || (value < 1.0 && value - last < ProgressStep))
        return;
    token->auxValue2 = qint64(value * 1e6);
    on_notifyProcess(CommonType::em_ProcessType(reading ? 0 : 1), value, &token->m_devInfo);
}

void DeviceControllerImageFileOPer::sendWrite(TampInfo *token, PackageRequestWriteData *package, bool holdRegister)
{
    // Headers, texts and picture chunks are written with the address held, so successive packages
    // address the same register instead of moving on. Index selections and commands leave the
    // package's setting as it is.
    if (package && holdRegister)
        package->setIsRegisterAddrSelfIncreasing(false);
    sendWriteRequest(package, token, &DeviceControllerImageFileOPer::slot_CompletedWritedata,
                     ResultKind{d->dataType, CommonType::SYSMDL_OPERATE_WRITE});
}

void DeviceControllerImageFileOPer::sendRead(TampInfo *token, PackageRequestReadData *package, bool holdRegister)
{
    if (package && holdRegister)
        package->setIsRegisterAddrSelfIncreasing(false);
    sendReadRequest(package, token, &DeviceControllerImageFileOPer::slot_CompletedReaddata,
                    ResultKind{d->dataType, CommonType::SYSMDL_OPERATE_READ});
}

bool DeviceControllerImageFileOPer::headerFits(const DeviceBaseInfo &device, const ImageFileData &record)
{
    // A description without the limit gets the usual one (4096 x 2160).
    const int pixels = getImageMaxPixel(device) > 0 ? getImageMaxPixel(device) : DefaultImageMaxPixel;
    // The cap is four bytes per pixel, 35389440 for the default size. It is computed in 64 bits
    // because a large pixel limit times 4 can exceed an int. A length of 0 passes, so callers that
    // need bytes must test for them separately.
    const qint64 cap = qint64(pixels) * 4;
    return record.imageFileLength() >= 0 && record.imageFileLength() <= cap;
}

// --- Upload ---------------------------------------------------------------------------

void DeviceControllerImageFileOPer::writeDeviceInfo(int subCmd)
{
    qDebug() << "**********************[lumeo]::DeviceControllerImageFileOPer:writeDeviceInfo ,subCmdType:=" << subCmd
             << "**********************";
    m_isStopRequested = false;
    const QList<DeviceBaseInfo> devices = devDataList();
    QList<DeviceBaseInfo> single = devices;
    if (subCmd == Sub::Capture) {
        // A link takes one capture: its first device captures, and its answer is every
        // device's of that link. Links capture side by side.
        const QMap<QString, QList<DeviceBaseInfo>> links = devValidList(devices);
        // All groups are entered before the first capture is sent, so the entry of a link is there
        // when its answer arrives. A link with a single device needs none, as the answer is its
        // own.
        for (auto link = links.cbegin(); link != links.cend(); ++link) {
            if (link.value().size() < 2)
                continue;
            m_isSpliceWrite = true;
            m_linkGroups.insert(link.key(), link.value());
        }
        for (const QList<DeviceBaseInfo> &link : links) {
            TampInfo *token = createToken(link.first());
            token->m_subCmd = subCmd;
            writeTakeSignalCapture(token);
        }
        return;
    }
    // Reading a captured header is a read from each single device, so it never takes the broadcast
    // path, even when several devices share a port.
    const bool capture = subCmd == Sub::CapturedHeader;
    if (devices.size() >= 2 && !capture) {
        // Devices that share a port get one broadcast transfer once their group list
        // is in place; the group's position rides in the command the base hands back.
        single.clear();
        const QMap<QString, QList<DeviceBaseInfo>> groups = devValidList(devices);
        int position = 0;
        // The position counts every group, also those with one device, because
        // writeDiscreteDeviceInfo uses it to index the keys of the same map. QMap iterates in key
        // order, so both sides count alike as long as the device list is unchanged.
        for (auto it = groups.cbegin(); it != groups.cend(); ++it, ++position) {
            if (it.value().size() < 2) {
                single.append(it.value());
                continue;
            }
            TampInfo *token = createToken(it.value().first());
            // The upper half holds the position plus 1 and the lower half the command: position 1
            // with command 2 becomes 0x20002. Adding 1 keeps the first group apart from a plain
            // command, whose upper half is 0.
            token->m_subCmd = ((position + 1) << 16) | (subCmd & 0xFFFF);
            m_isSpliceWrite = true;
            writeDeviceInfo2Dev(it.key(), it.value(), token);
        }
    }
    for (const DeviceBaseInfo &device : single) {
        // The chain starts when the file store lets it, which may be later than this loop. The
        // lambda therefore takes the command from the token it is handed and not from the loop.
        TampInfo *token = createToken(device);
        token->m_subCmd = subCmd;
        runFileStoreChain(token, [this](TampInfo *t) {
            if (t->m_subCmd == Sub::CapturedHeader) {
                t->m_index = StateModel::ScenesDataModel::getInstance()->getSendFileCurrentIndex();
                readCaptureImageControlData(t);
            } else {
                startUpload(t);
            }
        });
    }
}

void DeviceControllerImageFileOPer::writeDiscreteDeviceInfo(int subCmd)
{
    // Undoes the packing of writeDeviceInfo: 0x20002 gives position 1 and command 2. A command
    // without a position gives -1 and is ignored, as is a position past the current groups.
    const int position = (subCmd >> 16) - 1;
    const QMap<QString, QList<DeviceBaseInfo>> groups = devValidList(devDataList());
    if (position < 0 || position >= groups.size())
        return;
    const QString port = groups.keys().at(position);
    const QList<DeviceBaseInfo> group = groups.value(port);
    TampInfo *token = createToken(group.first());
    token->m_subCmd = subCmd & 0xFFFF;
    // Mode 3 makes destinationOf broadcast. If only one device is left, mode 1 addresses it
    // directly, but it still lets endChain clear the selection, for which the port is kept in
    // auxText.
    token->m_addrMode = group.size() >= 2 ? 3 : 1;
    token->auxText = port;
    // A stop may have arrived while the group list was being written. The chain is ended through
    // endChain and not just deleted, so that the selection on the link is cleared as well.
    if (m_isStopRequested) {
        endChain(token, false, CommonType::SYSMDL_OPERATE_WRITE);
        return;
    }
    // The broadcast selects and writes the file on every device of the group: it holds
    // all their lanes, not only the first device's.
    runFileStoreChain(token, group, [this](TampInfo *t) { startUpload(t); });
}

void DeviceControllerImageFileOPer::notifyResult(bool success, TampInfo *token)
{
    // The base handles the notification first; a failure then marks the whole operation as failed.
    DeviceControllerBase::notifyResult(success, token);
    if (!success)
        m_isSuccess = false;
}

void DeviceControllerImageFileOPer::startUpload(TampInfo *token)
{
    // The token takes its own copy of the change list, and the upload walks that copy. osdNo is
    // the position in it and m_index the picture index found there: for changes 5 and 9 the pair
    // goes from 0 and 5 to 1 and 9.
    DeviceControlData *data = controlData(token->m_devInfo);
    token->imageChangedList = data ? data->getChangeImageIdList() : QList<StateModel::__image_changed_info>();
    if (token->imageChangedList.isEmpty()) {
        endChain(token, true, CommonType::SYSMDL_OPERATE_WRITE); // nothing to send
        return;
    }
    // The total counts what is actually sent: headers, texts and picture bytes.
    token->m_totalBytes = 0;
    // The conditions have to match what the later steps send, or progress drifts from the real
    // transfer. Skipped records add nothing, a text adds two bytes per character, and picture
    // bytes count by their actual size and not by the length field of the record.
    for (const StateModel::__image_changed_info &change : token->imageChangedList) {
        const ImageFileData f = getImageFileDataByIndex(token->m_devInfo, change.index);
        if (f.imageType() == KindSkipped)
            continue;
        token->m_totalBytes += HeaderSize;
        if (isTextPicture(token->m_devInfo, f))
            token->m_totalBytes += 2 * quint64(f.sourceData().getContent().size());
        if (f.bIsAvailable() && f.imageType() != KindNoData)
            token->m_totalBytes += quint64(f.imageByteData().size());
    }
    // Clears what the steps count in. auxValue2 becomes -1 so that the first progress value is
    // reported even if it is 0.
    token->osdNo = 0;
    token->m_index = token->imageChangedList.first().index;
    token->m_doneBytes = 0;
    token->m_dataSendLen = 0;
    token->count = 0;
    token->auxValue2 = -1;
    writeFileIndex(token);
}

void DeviceControllerImageFileOPer::writeFileIndex(TampInfo *token)
{
    // Selects the next picture that can be sent, in a loop, so a run of skipped records needs no
    // reply and no recursion. With changes 3, 4 and 7, where 4 is of the skipped kind, the
    // selection goes from 3 straight to 7. If only skipped records remain, the upload ends as a
    // success.
    for (;;) {
        qDebug() << "[lumeo]::[devcontroller]::DeviceControllerImageFileOPer::writeFileIndex " << token->m_index;
        const ImageFileData record = getImageFileDataByIndex(token->m_devInfo, token->m_index);
        if (record.imageType() != KindSkipped) {
            QByteArray payload(2, '\0');
            // The index has one byte, and the second byte is 1 for a text picture or else the type
            // of this controller's list.
            payload[0] = char(token->m_index & 0xFF);
            payload[1] = char(isTextPicture(token->m_devInfo, record) ? 1 : getImageFileType());
            sendWrite(token,
                      HXProtocolParser::Set_VideoControlFileIndexData(token->m_devInfo.getCommPortName(),
                                                                      destinationOf(token), Timeout,
                                                                      d->fileIndexTag, payload),
                      false);
            return;
        }
        if (++token->osdNo >= token->imageChangedList.size()) {
            endChain(token, true, CommonType::SYSMDL_OPERATE_WRITE);
            return;
        }
        token->m_index = token->imageChangedList.at(token->osdNo).index;
    }
}

void DeviceControllerImageFileOPer::writeImageControlData(TampInfo *token)
{
    qDebug() << "[lumeo]::[devcontroller]::DeviceControllerImageFileOPer::writeImageControlData " << token->m_index;
    // A local copy: the length and check code set below go into the header only and do not change
    // the stored record.
    ImageFileData record = getImageFileDataByIndex(token->m_devInfo, token->m_index);
    // This announces two bytes per character, the same size that writeImageTextControlData sends.
    // The two must change together.
    const int textBytes = isTextPicture(token->m_devInfo, record) ? 2 * record.sourceData().getContent().size() : 0;
    if (record.bIsAvailable() && !record.imageByteData().isEmpty()) {
        // The header describes the bytes that follow it.
        record.setImageFileLength(record.imageByteData().size());
        record.setCheckCode(pictureCheckCode(record.imageByteData()));
    }
    QByteArray payload;
    OrinCommonTransform::ImageControlDataToBytes(record, &payload, record.imageType(), textBytes);
    // Pads or cuts to exactly HeaderSize, the amount that startUpload counted for a header.
    payload = payload.leftJustified(HeaderSize, '\0', true);
    token->m_doneBytes += HeaderSize;
    sendWrite(token,
              HXProtocolParser::Set_VideoControlImageControlData(token->m_devInfo.getCommPortName(),
                                                                 destinationOf(token), Timeout, d->headerTag, payload),
              true);
}

void DeviceControllerImageFileOPer::writeImageTextControlData(TampInfo *token)
{
    qDebug() << "[lumeo]::[devcontroller]::DeviceControllerImageFileOPer::writeImageControlData " << token->m_index;
    const ImageFileData record = getImageFileDataByIndex(token->m_devInfo, token->m_index);
    const QString text = record.sourceData().getContent();
    // Exactly the 2n bytes the header announced, whatever the coded text's length.
    QByteArray payload(2 * text.size(), '\0');
    const QByteArray coded = OrinCurrencyCommonForLumeo::BU2G(text.toUtf8().constData());
    // Both the replaced part and its replacement have the smaller of the two sizes, so the payload
    // keeps its length. For four characters it has 8 bytes: a coded text of 6 leaves two zero
    // bytes at the end, and one of 10 is cut to 8.
    payload.replace(0, qMin(payload.size(), coded.size()), coded.left(payload.size()));
    token->m_doneBytes += quint64(payload.size());
    sendWrite(token,
              HXProtocolParser::Set_VideoControlImageControlData(token->m_devInfo.getCommPortName(),
                                                                 destinationOf(token), Timeout, d->textTag, payload),
              true);
}

void DeviceControllerImageFileOPer::startWriteImageData(TampInfo *token)
{
    qDebug() << "[lumeo]::[devcontroller]::slot_CompletedWritedata::m_writeImageControlInfo ";
    progress(token, false);
    const ImageFileData record = getImageFileDataByIndex(token->m_devInfo, token->m_index);
    // A record without bytes, or of the kind without data, is complete after its header, and the
    // chain moves on to the next picture. No data reply will come in that case, so
    // nextUploadPicture has to be called directly.
    if (record.bIsAvailable() && record.imageType() != KindNoData && !record.imageByteData().isEmpty()) {
        token->sendLength = 0;
        // The token keeps the bytes for the whole picture, so a change of the stored record
        // between two chunks cannot mix two versions. count and sendLength refer to this copy.
        token->osdData = record.imageByteData();
        token->count = token->osdData.size();
        writeImageData(token);
        return;
    }
    nextUploadPicture(token);
}

void DeviceControllerImageFileOPer::writeImageData(TampInfo *token)
{
    qDebug() << "[lumeo]::[devcontroller]::writeImageData";
    if (m_isStopRequested) {
        // Stopped by the operator: the device holds a partial picture.
        endChain(token, false, CommonType::SYSMDL_OPERATE_WRITE);
        return;
    }
    qDebug() << "[lumeo]::[devcontroller]::writeImageData temp->count" << token->count << "temp->sendLength"
             << token->sendLength << "m_constMaxEachpackageLength" << d->m_constMaxEachpackageLength;
    // sendLength advances when a chunk is sent, not when it is confirmed; the reply then only
    // compares it with count. With a limit of 1000, a picture of 2500 bytes goes out as 1000, 1000
    // and 500, and the third reply finds 2500 of 2500 and moves on.
    const int length = qMin(d->m_constMaxEachpackageLength, token->count - token->sendLength);
    const QByteArray chunk = token->osdData.mid(token->sendLength, length);
    token->sendLength += length;
    token->m_dataSendLen = length;
    token->m_doneBytes += quint64(length);
    sendWrite(token,
              HXProtocolParser::Set_VideoControlImageData(token->m_devInfo.getCommPortName(), destinationOf(token),
                                                          Timeout, d->dataTag, chunk),
              true);
}

void DeviceControllerImageFileOPer::nextUploadPicture(TampInfo *token)
{
    // The end of the list is tested before the stop request, so a stop that arrives after the last
    // picture still ends as a success. With pictures left, a stop between two of them ends the
    // upload as failed.
    if (++token->osdNo >= token->imageChangedList.size()) {
        qDebug() << "[lumeo]::[devcontroller]::DeviceControllerImageFileOPer:slot_CompletedWritedata send completed ";
        endChain(token, true, CommonType::SYSMDL_OPERATE_WRITE);
        return;
    }
    if (m_isStopRequested) {
        endChain(token, false, CommonType::SYSMDL_OPERATE_WRITE);
        return;
    }
    token->m_index = token->imageChangedList.at(token->osdNo).index;
    token->osdData.clear();
    writeFileIndex(token);
}

void DeviceControllerImageFileOPer::slot_CompletedWritedata(void *, PackageBase *e)
{
    // Without a package there is no token to end, so all that remains is to tell the waiting GUI
    // that the request did not succeed.
    if (!e) {
        emit ResultModel::getInstance()->signal_NoConnectFinish(false);
        return;
    }
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (!token) {
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    // The tag is copied because the package is deleted before the next step starts, while the tag
    // is still needed to choose that step.
    const QString tag = e->getTag();
    qDebug() << "DeviceControllerImageFileOPer::slot_CompletedWritedata " << tag;
    if (!e->isPackageSuccess()) {
        qDebug() << "DeviceControllerImageFileOPer::slot_CompletedWritedata false";
        // Failures of the capture steps also have to release the page that waits for the capture,
        // which captureFailed does on top of ending the chain. The package is deleted only
        // afterwards, since the result uses it.
        if (tag == d->captureTag || tag == d->captureFileIndexTag)
            captureFailed(token, e);
        else
            endChain(token, false, CommonType::SYSMDL_OPERATE_WRITE, e);
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    HXProtocolParser::DeletcPackage(e);
    // Each branch hands the token to one next step, which either sends a request with it or ends
    // the chain. Nothing may use the token after the branch.
    if (tag == d->fileIndexTag) {
        writeImageControlData(token);
    } else if (tag == d->textTag) {
        startWriteImageData(token);
    } else if (tag == d->headerTag) {
        // The record is looked up again to learn whether a text block belongs between header and
        // data. The same test added the text size to the header, so the answer decides whether the
        // announced bytes follow.
        const ImageFileData record = getImageFileDataByIndex(token->m_devInfo, token->m_index);
        if (isTextPicture(token->m_devInfo, record))
            writeImageTextControlData(token);
        else
            startWriteImageData(token);
    } else if (tag == d->dataTag) {
        progress(token, false);
        qDebug() << "[lumeo]::[devcontroller]::slot_CompletedWritedata packinfo->count" << token->count
                 << "packinfo->sendLength" << token->sendLength;
        if (token->sendLength < token->count) {
            writeImageData(token);
        } else {
            if (token->osdNo + 1 < token->imageChangedList.size())
                qDebug() << "[lumeo]::[devcontroller]::DeviceControllerImageFileOPer:slot_CompletedWritedata send next "
                         << token->osdNo + 1;
            nextUploadPicture(token);
        }
    } else if (tag == d->readFileIndexTag) {
        // Selecting a picture for reading is a write, so its reply arrives in this slot although
        // the chain is a read. The header request made here continues it in
        // slot_CompletedReaddata.
        readImageControlData(token);
    } else if (tag == d->captureTag) {
        writeSaveCaptureCommand(token);
    } else if (tag == d->captureFileIndexTag) {
        qDebug() << "d_func()->m_writeReadFileIndexInfoCapture is success";
        readCaptureImageControlData(token);
    } else {
        delete token;
    }
}

// --- Read-back --------------------------------------------------------------------------

void DeviceControllerImageFileOPer::readDeviceInfo(int subCmd)
{
    m_isStopRequested = false;
    for (const DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        token->m_subCmd = subCmd;
        if (m_isStopRequested || !controlData(device)) {
            // Stopped before it began, or nothing the desktop could store it in.
            const bool ok = !m_isStopRequested;
            on_appendResult(d->dataType, ok, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo, nullptr);
            if (!ok)
                m_isSuccess = false;
            delete token;
            continue;
        }
        runFileStoreChain(token, [this](TampInfo *t) { startRead(t); });
    }
}

void DeviceControllerImageFileOPer::startRead(TampInfo *token)
{
    DeviceControlData *data = controlData(token->m_devInfo);
    token->imageChangedList = data ? data->getChangeImageIdList() : QList<StateModel::__image_changed_info>();
    token->m_doneBytes = 0;
    token->count = 0;
    token->m_dataSendLen = 0;
    token->auxValue2 = -1;
    // The estimate is taken before the list is cleared below; afterwards it would be 0. For a full
    // read it therefore rests on the pictures held so far and not on what the device will list.
    token->m_totalBytes = getSendDataTotalLen(token->m_devInfo, token->imageChangedList, true);
    if (token->imageChangedList.isEmpty()) {
        // The whole list is read anew: until that read ends it is not the device's.
        token->auxFlag = true;
        // Marked as failed in advance and reset only by listRead. A chain that ends early, on
        // whatever path, thus leaves the mark in place without having to set it.
        if (data)
            data->setImageListReadFailed(getImageFileType(), true);
        clearImageFileData(token->m_devInfo);
        readImageFileStatusInfo(token);
        return;
    }
    token->osdNo = 0;
    token->m_index = token->imageChangedList.first().index;
    writeReadImageFileIndex(token);
}

void DeviceControllerImageFileOPer::readImageFileStatusInfo(TampInfo *token)
{
    const DeviceBaseInfo &device = token->m_devInfo;
    // One byte for the count and one for each picture: a limit of 10 reads 11 bytes. A negative
    // limit is taken as 0, so at least the count is read.
    sendRead(token,
             HXProtocolParser::Read_VideoImageStatusInfo(device.getCommPortName(), device.getConnectID(), 0, 0,
                                                         Timeout, d->statusTag, unsigned(getSendDataAddr()),
                                                         qMax(0, getImageFileLimit(device)) + 1),
             false);
}

void DeviceControllerImageFileOPer::writeReadImageFileIndex(TampInfo *token)
{
    QByteArray payload(2, '\0');
    payload[0] = char(token->m_index & 0xFF);
    payload[1] = char(getImageFileType());
    sendWrite(token,
              HXProtocolParser::Set_VideoControlFileIndexData(token->m_devInfo.getCommPortName(),
                                                              token->m_devInfo.getConnectID(), Timeout,
                                                              d->readFileIndexTag, payload),
              false);
}

void DeviceControllerImageFileOPer::readImageControlData(TampInfo *token)
{
    // The picture is the one selected by the index write before, as this request carries no index.
    sendRead(token,
             HXProtocolParser::Read_VideoControlImageControlData(token->m_devInfo.getCommPortName(),
                                                                 token->m_devInfo.getConnectID(), 0, 0, Timeout,
                                                                 d->readHeaderTag, HeaderSize),
             true);
}

void DeviceControllerImageFileOPer::readTextContent(TampInfo *token)
{
    // m_dataSendLen must hold the text length from the header, which onHeader sets just before the
    // call. onText gives the same number to the parser.
    sendRead(token,
             HXProtocolParser::Read_VideoControlTextContentData(token->m_devInfo.getCommPortName(),
                                                                token->m_devInfo.getConnectID(), 0, 0, Timeout,
                                                                d->readTextTag, token->m_dataSendLen),
             true);
}

void DeviceControllerImageFileOPer::readImageData(TampInfo *token)
{
    qDebug() << "this->stopSendOsdData ======" << m_isStopRequested;
    if (m_isStopRequested) {
        endChain(token, false, CommonType::SYSMDL_OPERATE_READ);
        return;
    }
    // m_dataSendLen keeps the size that was asked for so that onBytes can check the answer against
    // it. As in the upload, sendLength already includes this chunk when the reply arrives, and the
    // last chunk is as short as the rest.
    const int chunk = qMin(d->readChunkLength, token->count - token->sendLength);
    token->sendLength += chunk;
    token->m_dataSendLen = chunk;
    sendRead(token,
             HXProtocolParser::Read_VideoControlImageData(token->m_devInfo.getCommPortName(),
                                                          token->m_devInfo.getConnectID(), 0, 0, Timeout,
                                                          d->readDataTag, chunk),
             true);
}

void DeviceControllerImageFileOPer::nextReadPicture(TampInfo *token)
{
    // The record of the finished picture is freed here, after the handlers have copied what they
    // keep into the list. The pointer is cleared because onHeader and endChain delete it again.
    delete token->m_fileData;
    token->m_fileData = nullptr;
    ++token->osdNo;
    qDebug() << "packinfo->osdNo ======" << token->osdNo << "packinfo->imageChangedList.size() ======"
             << token->imageChangedList.size();
    if (token->osdNo >= token->imageChangedList.size()) {
        // Must come before endChain, which deletes the token that listRead looks at.
        listRead(token);
        endChain(token, true, CommonType::SYSMDL_OPERATE_READ);
        return;
    }
    token->m_index = token->imageChangedList.at(token->osdNo).index;
    writeReadImageFileIndex(token);
}

void DeviceControllerImageFileOPer::slot_CompletedReaddata(void *, PackageBase *e)
{
    if (!e) {
        emit ResultModel::getInstance()->signal_NoConnectFinish(false);
        qDebug() << "DeviceControllerImageFileOPer::slot_CompletedReaddata e is null";
        return;
    }
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (!token) {
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    const QString tag = e->getTag();
    qDebug() << "DeviceControllerImageFileOPer::slot_CompletedReaddata tag ==  " << tag;
    if (!e->isPackageSuccess()) {
        qDebug() << "DeviceControllerImageFileOPer::slot_CompletedReaddata fail ";
        // The save command is a write, but its reply is handled in this slot, so both capture
        // steps that end here are sorted out together.
        if (tag == d->saveCaptureTag || tag == d->readCaptureHeaderTag) {
            captureFailed(token, e);
        } else {
            // A device without this list must not end a refresh: the read ends here,
            // as done, with the package's codes kept in the result.
            on_appendResult(d->dataType, true, CommonType::SYSMDL_OPERATE_READ, &token->m_devInfo, e);
            delete token->m_fileData;
            token->m_fileData = nullptr;
            delete token;
        }
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    // The handlers decide about the token, either sending the next request or ending the chain,
    // and leave the package alone. This slot deletes it once after the dispatch, so a handler that
    // deleted it would free it twice.
    if (tag == d->readHeaderTag)
        onHeader(token, e);
    else if (tag == d->readTextTag)
        onText(token, e);
    else if (tag == d->readDataTag)
        onBytes(token, e);
    else if (tag == d->readCaptureHeaderTag)
        onCapturedHeader(token, e);
    else if (tag == d->saveCaptureTag) {
        // Saved: the device goes quiet while it stores the frame; the GUI says when it
        // answers again.
        const QString port = token->m_devInfo.getCommPortName();
        // At most one token waits per port: an older one is deleted before the new one takes its
        // place. The new token is in the map before the result goes out, so it can be found if the
        // wait is declared over at once.
        delete m_captureTokens.take(port);
        m_captureTokens.insert(port, token);
        // Several links can save in one operation, and the unique connection lets the single
        // signal start slot_CaptureWaitOver once for all of them.
        connect(ResultModel::getInstance(), &ResultModel::signal_CaptureWaitOver, this,
                &DeviceControllerImageFileOPer::slot_CaptureWaitOver, Qt::UniqueConnection);
        on_appendResult(d->dataType, true, CommonType::SYSMDL_OPERATE_WRITE, &token->m_devInfo, nullptr,
                        NotifyCaptureSaved);
        qDebug() << "void DeviceControllerImageFileOPer::slot_CompletedReaddata(void *sender, PackageBase *e) start read";
    } else if (tag == d->statusTag)
        onStatusList(token, e);
    else
        delete token;
    HXProtocolParser::DeletcPackage(e);
}

void DeviceControllerImageFileOPer::listRead(TampInfo *token)
{
    // Only a full read sets auxFlag, so reading a few changed pictures does not alter the mark of
    // the whole list.
    if (!token->auxFlag)
        return;
    if (DeviceControlData *data = controlData(token->m_devInfo))
        data->setImageListReadFailed(getImageFileType(), false);
}

void DeviceControllerImageFileOPer::onStatusList(TampInfo *token, PackageBase *e)
{
    QByteArray list;
    // A list that cannot be parsed ends the read as done, but listRead is not called, so the mark
    // set in startRead remains.
    if (!HXProtocolParser::Parse_VideoControlImageStatusData(static_cast<PackageRequestReadData *>(e), &list)
        || list.isEmpty()) {
        endChain(token, true, CommonType::SYSMDL_OPERATE_READ);
        return;
    }
    // Entries beyond the list's own bytes are not read; values above 126 are no index.
    const int n = qMin(int(quint8(list.at(0))), list.size() - 1);
    QList<StateModel::__image_changed_info> entries;
    for (int i = 1; i <= n; ++i) {
        const int value = quint8(list.at(i));
        if (value <= LastPictureIndex) {
            StateModel::__image_changed_info entry;
            entry.kind = 3;
            entry.index = value;
            entries.append(entry);
        }
    }
    if (entries.isEmpty()) {
        listRead(token); // the device holds none
        endChain(token, true, CommonType::SYSMDL_OPERATE_READ);
        return;
    }
    // The device's own list takes the place of the empty change list, and from here on the full
    // read runs like a read of chosen pictures.
    token->imageChangedList = entries;
    token->osdNo = 0;
    token->m_index = entries.first().index;
    writeReadImageFileIndex(token);
}

void DeviceControllerImageFileOPer::onHeader(TampInfo *token, PackageBase *e)
{
    token->m_doneBytes += HeaderSize;
    progress(token, true);
    QByteArray header;
    int length = 0;
    if (!HXProtocolParser::Parse_VideoControlImageControlData(static_cast<PackageRequestReadData *>(e), &header,
                                                              HeaderSize, &length)) {
        endChain(token, true, CommonType::SYSMDL_OPERATE_READ);
        return;
    }
    auto *record = new ImageFileData;
    OrinCommonTransform::ImageControlDataFromBytes(header, *record);
    // Set after decoding, so the record is filed under the index that was selected, whatever the
    // header contains. The token owns the record from here until nextReadPicture or endChain.
    record->setImageIndex(token->m_index);
    delete token->m_fileData;
    token->m_fileData = record;
    token->sendLength = 0;
    token->m_dataSendLen = 0;
    token->count = record->imageFileLength();
    token->osdData.clear();
    qDebug() << "[lumeo]::DeviceControllerImageFileOPer:slot_CompletedReaddata imageid " << token->m_index;
    if (!headerFits(token->m_devInfo, *record)) {
        // A length no picture of this device can have: nothing of it is read or kept.
        qDebug() << "DeviceControllerImageFileOPer: picture length out of range" << record->imageFileLength();
        nextReadPicture(token);
        return;
    }
    // The two kinds of read store at different moments. With bytes wanted, the record joins the
    // list only after the whole picture has passed its check in onBytes; without them the header
    // is stored at once.
    if (token->m_subCmd == Sub::ReadBytes) {
        qDebug() << "pImageFileData->imageFileLength() ======  " << record->imageFileLength()
                 << "pImageFileData->bIsAvailable() ======  " << (record->bIsAvailable() ? "true" : "false");
        if (record->imageFileLength() > 0 && record->bIsAvailable()) {
            const ImageFileData held = getImageFileDataByIndex(token->m_devInfo, token->m_index);
            qDebug() << "imagefile.bIsAvailable() ======  " << held.bIsAvailable() << "imagefile.checkCode() ====== "
                     << held.checkCode() << "pImageFileData->checkCode() ======" << record->checkCode()
                     << "imagefile.imageFileLength() ======" << held.imageFileLength()
                     << "pImageFileData->imageFileLength() ======" << record->imageFileLength()
                     << "imagefile.imageByteData().isEmpty() ======"
                     << (held.imageByteData().isEmpty() ? "true" : "false");
            // A held picture with the same length and check code, whose bytes are present, is not
            // fetched again. Its length is still added to the done bytes, because the estimate
            // included it and progress would otherwise lag behind.
            if (held.bIsAvailable() && held.checkCode() == record->checkCode()
                && held.imageFileLength() == record->imageFileLength() && !held.imageByteData().isEmpty()) {
                token->m_doneBytes += quint64(record->imageFileLength());
                progress(token, true);
                nextReadPicture(token);
                return;
            }
            readImageData(token);
            return;
        }
        nextReadPicture(token);
        return;
    }
    if (record->bIsAvailable())
        addImageFileData(token->m_devInfo, *record);
    // The text is fetched only for a length from 1 to 65536, so a header cannot ask for an
    // arbitrary amount. If a condition fails, the record stays as its header described it.
    if (isTextPicture(token->m_devInfo, *record) && record->textEnale() && record->textLength() > 0
        && record->textLength() <= MaxTextLength) {
        token->m_dataSendLen = record->textLength();
        readTextContent(token);
        return;
    }
    nextReadPicture(token);
}

void DeviceControllerImageFileOPer::onBytes(TampInfo *token, PackageBase *e)
{
    // The check also covers a missing record. The comparison is with the size asked for, because
    // sendLength was advanced by that amount and a different size would shift the chunks that
    // follow.
    const QByteArray chunk = static_cast<PackageRequestReadData *>(e)->data();
    if (!token->m_fileData || chunk.size() != token->m_dataSendLen) {
        // A short or long chunk: the picture cannot be trusted; the read ends here.
        endChain(token, true, CommonType::SYSMDL_OPERATE_READ);
        return;
    }
    token->m_doneBytes += quint64(chunk.size());
    progress(token, true);
    token->osdData.append(chunk);
    if (token->sendLength < token->count) {
        readImageData(token);
        return;
    }
    // Both the total size and the sum must match the header before the picture goes into the list.
    // A mismatch affects only this picture: the chain goes on with the next one.
    if (token->osdData.size() == token->m_fileData->imageFileLength()
        && pictureCheckCode(token->osdData) == token->m_fileData->checkCode()) {
        token->m_fileData->setImageByteData(token->osdData);
        addImageFileData(token->m_devInfo, *token->m_fileData);
    } else {
        qDebug() << "DeviceControllerImageFileOPer: picture" << token->m_index
                 << "does not match its header; the held picture is kept";
    }
    nextReadPicture(token);
}

void DeviceControllerImageFileOPer::onText(TampInfo *token, PackageBase *e)
{
    QByteArray bytes;
    int length = 0;
    if (token->m_fileData
        && HXProtocolParser::Parse_VideoControlImageControlData(static_cast<PackageRequestReadData *>(e), &bytes,
                                                                token->m_dataSendLen, &length)
        && length > 0) {
        QByteArray coded = bytes.left(length);
        // The text block may be filled up with zero bytes, so the text ends at the first of them.
        // Without the cut the padding would go into the conversion.
        const int end = coded.indexOf('\0');
        if (end >= 0)
            coded.truncate(end);
        const QString text = OrinCurrencyCommonForLumeo::BG2U(coded);
        ImageFileData *record = token->m_fileData;
        record->setImageIndex(token->m_index);
        // The source data is changed in a copy and set back, which keeps its font and other
        // fields. The font is then used to draw the picture for the text.
        SourceData source = record->sourceData();
        source.setContent(text);
        record->setSourceData(source);
        record->setImage(convertStringToImage(text, source.getTextFont()));
        token->sendLength = 0;
        token->m_dataSendLen = 0;
        token->count = record->imageFileLength();
        token->osdData.clear();
        qDebug() << "[lumeo]::DeviceControllerImageFileOPer:slot_CompletedReaddata imageid " << token->m_index;
        // Stored a second time: the entry made in onHeader had neither the text nor the drawn
        // picture. If the block does not parse, that first entry remains and the read goes on.
        if (record->bIsAvailable())
            addImageFileData(token->m_devInfo, *record);
    }
    nextReadPicture(token);
}

// --- Capture ----------------------------------------------------------------------------

void DeviceControllerImageFileOPer::captureFailed(TampInfo *token, PackageBase *e)
{
    // Reports the result first and then wakes the page that waits for the capture. The token is
    // gone afterwards, and the slot that called deletes the package.
    endChain(token, false, CommonType::SYSMDL_OPERATE_WRITE, e);
    emit ResultModel::getInstance()->signal_NoConnectFinish(false);
}

void DeviceControllerImageFileOPer::writeTakeSignalCapture(TampInfo *token)
{
    const QString port = token->m_devInfo.getCommPortName();
    if (TampInfo *waiting = m_captureTokens.take(port)) {
        // A capture of this link that waits for the go-ahead is replaced: the page that
        // asked for it may have given up, and the device holds only the newest frame anyway.
        delete waiting;
        if (m_captureTokens.isEmpty())
            disconnect(ResultModel::getInstance(), &ResultModel::signal_CaptureWaitOver, this,
                       &DeviceControllerImageFileOPer::slot_CaptureWaitOver);
    }
    // A capture of an earlier operation on this link whose reply is still on its way is
    // replaced as well: that reply is dropped as stale (a new operation of this controller
    // supersedes those under way). Within one operation a link takes one.
    const QPointer<TampInfo> running = d->captures.value(port);
    // The map holds QPointers, so the token of a finished capture reads as null here and does not
    // block a new one. The generation separates a second request within one operation, which is
    // refused, from a leftover of an earlier one, which is replaced.
    if (running && running->m_generation == token->m_generation) {
        qDebug() << "DeviceControllerImageFileOPer: a capture is already under way on" << port;
        endChain(token, false, CommonType::SYSMDL_OPERATE_WRITE);
        return;
    }
    d->captures.insert(port, token);
    const StateModel::InputInfo input = DeviceControlDataModel::getInstance()->getCaptureSelectSiganl();
    QByteArray payload(4, '\0');
    // Four bytes select what is captured: 2 for the source named PGM_Capture or else 0, then
    // source type, group number and source number, each cut to its low byte.
    payload[0] = char(input.getName() == QLatin1String("PGM_Capture") ? 2 : 0);
    payload[1] = char(int(input.getInputSourceType()) & 0xFF);
    payload[2] = char(input.getGroupNo() & 0xFF);
    payload[3] = char(input.getInputSourceNo() & 0xFF);
    sendWrite(token,
              HXProtocolParser::Set_VideoControlCaptureCommand(token->m_devInfo.getCommPortName(),
                                                               token->m_devInfo.getConnectID(), Timeout,
                                                               d->captureTag, payload),
              false);
}

void DeviceControllerImageFileOPer::writeSaveCaptureCommand(TampInfo *token)
{
    // The index is stored in the token because the frame is selected by it again in
    // writeReadFileIndexInfoCapture, after a wait in which the model's current index may have
    // changed.
    token->m_index = StateModel::ScenesDataModel::getInstance()->getSendFileCurrentIndex();
    QByteArray payload(3, '\0');
    payload[0] = 1;
    payload[1] = char(token->m_index & 0xFF);
    payload[2] = char(KindBackground);
    // Sent directly and not through sendWrite, because the reply has to go to
    // slot_CompletedReaddata, where the branch for saveCaptureTag parks the token.
    sendWriteRequest(HXProtocolParser::Set_VideoControlSaveCaptureData(token->m_devInfo.getCommPortName(),
                                                                       token->m_devInfo.getConnectID(), Timeout,
                                                                       d->saveCaptureTag, payload),
                    token, &DeviceControllerImageFileOPer::slot_CompletedReaddata,
                    ResultKind{d->dataType, CommonType::SYSMDL_OPERATE_WRITE});
}

void DeviceControllerImageFileOPer::slot_CaptureWaitOver()
{
    // Disconnected first, so one signal serves one round of waiting captures; the next save
    // connects again.
    disconnect(ResultModel::getInstance(), &ResultModel::signal_CaptureWaitOver, this,
               &DeviceControllerImageFileOPer::slot_CaptureWaitOver);
    // The map is emptied before the chains start, since each token then belongs to its chain. Left
    // in the map, it could be deleted a second time by the destructor or by a new capture.
    const QList<TampInfo *> tokens = m_captureTokens.values();
    m_captureTokens.clear();
    if (tokens.isEmpty()) {
        emit ResultModel::getInstance()->signal_NoConnectFinish(false);
        return;
    }
    // The save's answer reported the capture's batch, and a batch reports once: the rest
    // of the capture is a batch of the capturing devices alone, so the page that waits for
    // the pictures' headers learns of it. A batch still under way keeps its own devices.
    if (isBatchReported()) {
        QList<DeviceBaseInfo> capturing;
        for (TampInfo *token : tokens)
            capturing.append(token->m_devInfo);
        setDevDataList(capturing);
    }
    // Each saved frame is selected and its header read through the shared file store:
    // in its device's lane, after any transfer that holds it.
    for (TampInfo *token : tokens)
        runFileStoreChain(token, [this](TampInfo *t) { writeReadFileIndexInfoCapture(t); });
}

void DeviceControllerImageFileOPer::writeReadFileIndexInfoCapture(TampInfo *token)
{
    // The wait may have outlived the operation that started it; the rest of the
    // capture belongs to whatever operation is current.
    token->m_generation = generation();
    // Selects the saved frame by the index and kind of the save command. The separate tag leads to
    // readCaptureImageControlData and, on an error, to captureFailed.
    QByteArray payload(2, '\0');
    payload[0] = char(token->m_index & 0xFF);
    payload[1] = char(KindBackground);
    qDebug() << "DeviceControllerImageFileOPer::writeReadFileIndexInfoCapture send";
    sendWrite(token,
              HXProtocolParser::Set_VideoControlFileIndexData(token->m_devInfo.getCommPortName(),
                                                              token->m_devInfo.getConnectID(), Timeout,
                                                              d->captureFileIndexTag, payload),
              false);
}

void DeviceControllerImageFileOPer::readCaptureImageControlData(TampInfo *token)
{
    // Used both after the selection above and directly for Sub::CapturedHeader. It differs from
    // readImageControlData only in its tag, which sends the reply to onCapturedHeader and so keeps
    // it out of the list read.
    sendRead(token,
             HXProtocolParser::Read_VideoControlImageControlData(token->m_devInfo.getCommPortName(),
                                                                 token->m_devInfo.getConnectID(), 0, 0, Timeout,
                                                                 d->readCaptureHeaderTag, HeaderSize),
             true);
}

void DeviceControllerImageFileOPer::onCapturedHeader(TampInfo *token, PackageBase *e)
{
    qDebug() << "d_func()->m_ReadCaptureImageControlInfo is successful";
    QByteArray header;
    int length = 0;
    // A capture ends with its header; no picture bytes are fetched here. A header with a length
    // outside the device's limit is not stored, and one that does not parse ends the chain as done
    // with the package in the result. In each case the waiting page is told that the reply came.
    if (HXProtocolParser::Parse_VideoControlImageControlData(static_cast<PackageRequestReadData *>(e), &header,
                                                             HeaderSize, &length)) {
        ImageFileData record;
        OrinCommonTransform::ImageControlDataFromBytes(header, record);
        record.setImageIndex(token->m_index);
        if (headerFits(token->m_devInfo, record))
            addImageFileData(token->m_devInfo, record);
        qDebug() << "e->getTag() == d_func()->m_ReadCaptureImageControlInfo image size == " << record.imageSize();
        endChain(token, true, CommonType::SYSMDL_OPERATE_READ);
    } else {
        endChain(token, true, CommonType::SYSMDL_OPERATE_READ, e);
    }
    emit ResultModel::getInstance()->signal_NoConnectFinish(true);
}

// --- Text pictures ------------------------------------------------------------------------

QImage DeviceControllerImageFileOPer::convertStringToImage(QString text, QFont font)
{
    // The size is fixed at 24 points, while family, weight and the other properties of the font
    // are kept.
    font.setPointSize(24);
    const QFontMetrics metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString &line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    // Three lines with a widest one of 300 pixels, a font height of 36 and no leading give 320 by
    // 108. Small or empty text gets at least 64 by 64. The products are 64-bit, so a very long
    // text reaches the check below with its real size instead of a wrapped one.
    const qint64 width = qMax<qint64>(64, qint64(widest) + 20);
    const qint64 height = qMax<qint64>(64, qint64(lines.size()) * (metrics.height() + metrics.leading()));
    // Text from a device can be of any length: no picture beyond the cap is made.
    if (width > MaxTextPictureSide || height > MaxTextPictureSide)
        return QImage();
    QImage image(int(width), int(height), QImage::Format_RGB32);
    const QColor pen(Qt::black);
    // The inverse of the pen colour, white for black, so text and ground stay distinct if the pen
    // is changed.
    const QColor fill(255 - pen.red(), 255 - pen.green(), 255 - pen.blue());
    image.fill(fill);
    {
        // The inner block ends the painter before the pixels are read and rewritten directly.
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(QPen(pen, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawText(QRect(0, 0, int(width) - 1, int(height) - 2), Qt::AlignLeft | Qt::AlignTop, text);
    }
    // Text smoothing leaves intermediate shades at the edges. Each pixel that differs from the
    // corner pixel becomes the pen colour, so the result has exactly two colours. The cast of a
    // row to QRgb relies on the 32-bit format chosen above.
    const QRgb background = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = row[x] == background ? fill.rgb() : pen.rgb();
    }
    return image;
}
