/*
 * Writes a shape's mask to each listed device as a chain of requests in which a successful answer
 * starts the next step: file index, control header, mask data in chunks, then the window records.
 * slot_CompletedWritedata drives the chain by the tag of the answered package. The token carries
 * the state between steps (shape, mask bytes, total and sent length) and is freed when the chain
 * ends. A failed package ends that device's chain with a failure; a stop request does so before
 * the next chunk.
 */
#include "devicecontrollershapeimagefileoper.h"

#include "devicescenesdata.h"
#include "hxprotocolparser.h"
#include "orincommontransform.h"
#include "publicbase.h"
#include "stitchingwindow.h"

#include <QDebug>

namespace {

constexpr int Timeout = 40000;
constexpr int WindowExRecordSize = 128;

// Writes the low n bytes of value, least significant first: 300 in two bytes gives 2C 01. The
// caller must have sized the array to hold pos + n bytes.
void putLe(QByteArray &a, int pos, int n, int value)
{
    for (int b = 0; b < n; ++b)
        a[pos + b] = char((quint32(value) >> (8 * b)) & 0xFF);
}

// The position is the shape number and also the offset from FirstShapeFile, so reordering the list
// would put different pictures in the device files.
const char *const ShapePaths[DeviceControllerShapeImageFileOPer::ShapeCount] = {
    ":/shape/heart.png", ":/shape/star.png", ":/shape/round.png",
    ":/shape/moon.png",  ":/shape/ellipse.png", ":/shape/diamond.png"};

} // namespace

DeviceControllerShapeImageFileOPer::DeviceControllerShapeImageFileOPer()
    : DeviceControllerShapeImageFileOPer(nullptr, 0.0)
{
}

DeviceControllerShapeImageFileOPer::DeviceControllerShapeImageFileOPer(IZelServerBaseProxy *proxy,
                                                                       double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, false),
      m_fileIndexTag("Set_VideoControlImageFileIndexData"),
      m_readControlTag("Read_VideoControlImageFileControlData"),
      m_controlTag("Set_VideoControlImageFileControlData"),
      m_dataTag("Set_VideoControlImageFileData"),
      m_windowExTag("Set_VideoControlWindowExData")
{
}

QImage DeviceControllerShapeImageFileOPer::getImageById(int shape)
{
    // The check keeps the index inside the table. A picture that fails to load is null as well, so
    // callers need to test only for that.
    if (shape < 0 || shape >= ShapeCount)
        return QImage();
    return QImage(QString::fromLatin1(ShapePaths[shape]));
}

// Needs osdData and count set on the token. A 200 by 100 picture puts C8 00 00 00 at bytes 21 and
// 29 and 64 00 00 00 at byte 25; bytes not set here stay zero.
void DeviceControllerShapeImageFileOPer::getImageControlInfo(QByteArray &header, TampInfo *token, QImage &image)
{
    header = QByteArray(HeaderSize, '\0');
    putLe(header, 0, 4, token->count);
    // Masks carry the signed byte sum.
    putLe(header, 4, 2, PublicBase::getImageCheckCode(token->osdData) & 0xFFFF);
    header[6] = char(0xA8);
    header[7] = 2;
    putLe(header, 21, 4, image.width());
    putLe(header, 25, 4, image.height());
    putLe(header, 29, 4, image.width());
}

void DeviceControllerShapeImageFileOPer::readDeviceInfo(int)
{
    qDebug() << "DeviceControllerShapeImageFileOPer::readDeviceInfo";
    // Nothing is read, but every listed device is answered.
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        on_appendResult(CommonType::SYSMDL_DATA_SHAPE_IMAGE_FILE, true, CommonType::SYSMDL_OPERATE_READ,
                        &token->m_devInfo, nullptr);
        delete token;
    }
}

// Ends the chain for one device and deletes the token, so callers must not use it afterwards. The
// package is passed on only for a failure and is not freed here.
void DeviceControllerShapeImageFileOPer::record(TampInfo *token, bool ok, PackageBase *e)
{
    if (!ok)
        m_isSuccess = false;
    on_appendResult(CommonType::SYSMDL_DATA_SHAPE_IMAGE_FILE, ok, CommonType::SYSMDL_OPERATE_WRITE,
                    &token->m_devInfo, ok ? nullptr : e);
    delete token;
}

void DeviceControllerShapeImageFileOPer::writeDeviceInfo(int shape)
{
    // Clears a stop left over from an earlier run, which would otherwise refuse the devices below.
    m_isStopRequested = false;
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        token->m_index = shape;
        if (m_isStopRequested || shape >= ShapeCount) {
            // Stopped, or a shape there is no mask for.
            record(token, false);
            continue;
        }
        if (shape < 0) {
            sendWindowExInfo(token);
            continue;
        }
        runFileStoreChain(token, [this](TampInfo *t) { writeFileIndex(t); });
    }
}

void DeviceControllerShapeImageFileOPer::writeFileIndex(TampInfo *token)
{
    QByteArray payload(2, '\0');
    // Shape 2 selects file 82, sent as 52 00.
    payload[0] = char((token->m_index + FirstShapeFile) & 0xFF);
    sendWriteRequest(HXProtocolParser::Set_VideoControlFileIndexData(token->m_devInfo.getCommPortName(),
                                                                     token->m_devInfo.getConnectID(), Timeout,
                                                                     m_fileIndexTag, payload),
                     token, &DeviceControllerShapeImageFileOPer::slot_CompletedWritedata,
                     {CommonType::SYSMDL_DATA_SHAPE_IMAGE_FILE, CommonType::SYSMDL_OPERATE_WRITE});
}

void DeviceControllerShapeImageFileOPer::writeImageControlData(TampInfo *token, QImage &image)
{
    // Mask and count are set before the header is built, because the header takes its length and
    // checksum from the token.
    token->osdData = PublicBase::getImageAlphaMap(image);
    token->count = token->osdData.size();
    token->sendLength = 0;
    QByteArray header;
    getImageControlInfo(header, token, image);
    PackageRequestWriteData *package = HXProtocolParser::Set_VideoControlImageControlData(
        token->m_devInfo.getCommPortName(), token->m_devInfo.getConnectID(), Timeout, m_controlTag, header);
    if (package)
        package->setIsRegisterAddrSelfIncreasing(false);
    sendWriteRequest(package, token, &DeviceControllerShapeImageFileOPer::slot_CompletedWritedata,
                     {CommonType::SYSMDL_DATA_SHAPE_IMAGE_FILE, CommonType::SYSMDL_OPERATE_WRITE});
}

void DeviceControllerShapeImageFileOPer::writeImageData(TampInfo *token)
{
    if (m_isStopRequested) {
        record(token, false);
        return;
    }
    // A mask of 5000 bytes goes out as 2048, 2048 and 904. sendLength moves on before the answer
    // arrives, so it equals count once the last chunk is sent, which is how the slot knows that
    // the data is complete.
    const int length = qMin(ChunkLength, token->count - token->sendLength);
    const QByteArray chunk = token->osdData.mid(token->sendLength, length);
    token->sendLength += length;
    token->m_dataSendLen = length;
    PackageRequestWriteData *package = HXProtocolParser::Set_VideoControlImageData(
        token->m_devInfo.getCommPortName(), token->m_devInfo.getConnectID(), Timeout, m_dataTag, chunk);
    if (package)
        package->setIsRegisterAddrSelfIncreasing(false);
    sendWriteRequest(package, token, &DeviceControllerShapeImageFileOPer::slot_CompletedWritedata,
                     {CommonType::SYSMDL_DATA_SHAPE_IMAGE_FILE, CommonType::SYSMDL_OPERATE_WRITE});
}

void DeviceControllerShapeImageFileOPer::sendWindowExInfo(TampInfo *token)
{
    // Refers into the token, so it must not be used once record has deleted the token.
    const StateModel::DeviceBaseInfo &device = token->m_devInfo;
    StateModel::DeviceScenesData *scene =
        getPresetDataPtr(CommonType::em_DEVICEMODEL(OrinCommonTransform::getDeviceModel(device)), token->m_devInfo,
                         PresetEditStatusType(OrinCommonTransform::getPresetEditStatus(device)));
    if (!scene) {
        record(token, false);
        return;
    }
    QList<StateModel::StitchingWindow> windows;
    scene->getWindowsList(windows);
    // One 128-byte record per window in list order: three windows give 384 bytes, the third
    // starting at 256. An empty list still sends a request, with an empty payload.
    QByteArray payload(windows.size() * WindowExRecordSize, '\0');
    for (int j = 0; j < windows.size(); ++j) {
        QByteArray bytes(WindowExRecordSize, '\0');
        OrinCommonTransform::windowExInfoToByteData(windows[j], bytes);
        payload.replace(WindowExRecordSize * j, WindowExRecordSize, bytes.left(WindowExRecordSize));
    }
    sendWriteRequest(HXProtocolParser::Set_VideoControlWindowExpandInfo(device.getCommPortName(),
                                                                        device.getConnectID(), 0, 0, Timeout,
                                                                        m_windowExTag, false, payload),
                     token, &DeviceControllerShapeImageFileOPer::slot_CompletedWritedata,
                     {CommonType::SYSMDL_DATA_SHAPE_IMAGE_FILE, CommonType::SYSMDL_OPERATE_WRITE});
}

void DeviceControllerShapeImageFileOPer::slot_CompletedWritedata(void *, PackageBase *e)
{
    if (!e)
        return;
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (!token) {
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    // Copied now because the package is freed before the tag is compared below.
    const QString tag = e->getTag();
    if (!e->isPackageSuccess()) {
        record(token, false, e);
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    HXProtocolParser::DeletcPackage(e);
    if (tag == m_fileIndexTag) {
        QImage image = getImageById(token->m_index);
        if (image.isNull()) {
            record(token, false); // the program lacks its shape pictures
            return;
        }
        writeImageControlData(token, image);
    } else if (tag == m_controlTag || (tag == m_dataTag && token->sendLength < token->count)) {
        writeImageData(token);
    } else if (tag == m_dataTag) {
        // The mask is complete; the window records leave the file store alone.
        sendWindowExInfo(token);
    } else if (tag == m_windowExTag) {
        record(token, true);
    } else {
        // An unknown tag records nothing, but the token is still owned here and has to be freed.
        delete token;
    }
}
