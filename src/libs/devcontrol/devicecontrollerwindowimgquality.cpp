/*
 * Sends the picture settings of one window, the one the scene names as being edited, to each
 * listed device as a 20-byte record. writeDeviceInfo looks up the scene, then the window's
 * settings, has them encoded and sends them with a token that the completion slot later recovers
 * from the package. Results go through finish, which also frees the token. A missing scene is a
 * failure, whereas a window without settings is a success with no request.
 */
#include "devicecontrollerwindowimgquality.h"

#include "devicescenesdata.h"
#include "edidata.h"
#include "hxprotocolparser.h"
#include "orincommontransform.h"
#include "outputinfo.h"

#include <QDebug>
#include <QtMath>

namespace {
constexpr int Timeout = 40000;
constexpr int RecordSize = 20;

// Writes the low n bytes of value, lowest first, into an array that is already long enough. A
// value of -1 in two bytes becomes FF FF; higher bytes that do not fit are dropped.
void putLe(QByteArray &a, int pos, int n, int value)
{
    for (int b = 0; b < n; ++b)
        a[pos + b] = char((quint32(value) >> (8 * b)) & 0xFF);
}
} // namespace

DeviceControllerWindowImgQuality::DeviceControllerWindowImgQuality() : DeviceControllerWindowImgQuality(nullptr, 0.0) {}

DeviceControllerWindowImgQuality::DeviceControllerWindowImgQuality(IZelServerBaseProxy *proxy, double protocolVersion)
    : DeviceControllerBase(proxy, protocolVersion, false),
      m_readTag("Read_VideoControlCommunicationData"),
      m_writeTag("Set_VideoControlCommunicationData")
{
}

// Sends no request and reports no result, so a caller gets no completion from a read of this type.
void DeviceControllerWindowImgQuality::readDeviceInfo(int) {}

// Replaces *out with a fresh 20-byte record whatever it held, and always returns 1. Byte 7 is not
// assigned and stays zero. Gamma is sent in hundredths: 2.2 becomes 220, stored as DC 00. A gamma
// of 1.15 times 100 comes out just below 115 in floating point, and cutting it off instead of
// rounding would store 114.
int DeviceControllerWindowImgQuality::imageOutputQualityAdjustmentToBytes(StateModel::ImageQualityAdjustment a,
                                                                          QByteArray *out, int const &windowNo)
{
    *out = QByteArray(RecordSize, '\0');
    QByteArray &r = *out;
    putLe(r, 0, 1, windowNo);
    putLe(r, 1, 1, a.getBright());
    putLe(r, 2, 1, a.getContrast());
    putLe(r, 3, 1, a.getSharpness());
    putLe(r, 4, 1, a.getSaturation());
    // Hue, like colour temperature and gamma, takes two bytes, while the other fields take one.
    putLe(r, 5, 2, a.getHue());
    putLe(r, 8, 1, a.getRedBright());
    putLe(r, 9, 1, a.getGreenBright());
    putLe(r, 10, 1, a.getBlueBright());
    putLe(r, 11, 2, a.getColorTemperature());
    putLe(r, 13, 1, a.getRedContrast());
    putLe(r, 14, 1, a.getGreenContrast());
    putLe(r, 15, 1, a.getBlueContrast());
    putLe(r, 16, 1, a.getMonochromaSwitch() ? 1 : 0);
    putLe(r, 17, 1, a.getColorInvertSwitch() ? 1 : 0);
    // Rounded, so that a value read back and saved unchanged stays the same.
    putLe(r, 18, 2, qRound(a.getGamma() * 100.0));
    qDebug() << "window write ImgQuality gamma ====== " << a.getGamma();
    return 1;
}

// The last use of a token: a failure lowers m_isSuccess for the whole request, the result is
// reported with the token's device, and only then is the token deleted.
void DeviceControllerWindowImgQuality::finish(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE op,
                                              PackageBase *e)
{
    if (!ok)
        m_isSuccess = false;
    on_appendResult(CommonType::SYSMDL_DATA_WINDOW_IMAGE_QUALITY, ok, op, &token->m_devInfo, e, -1);
    delete token;
}

void DeviceControllerWindowImgQuality::writeDeviceInfo(int)
{
    for (const StateModel::DeviceBaseInfo &device : devDataList()) {
        TampInfo *token = createToken(device);
        StateModel::DeviceScenesData *scene =
            getPresetDataPtr(CommonType::em_DEVICEMODEL(OrinCommonTransform::getDeviceModel(device)), token->m_devInfo,
                             PresetEditStatusType(OrinCommonTransform::getPresetEditStatus(device)));
        if (!scene) {
            finish(token, false, CommonType::SYSMDL_OPERATE_WRITE);
            continue;
        }
        const int windowNo = scene->getWindowImageQualityNo();
        QList<StateModel::WindowImageQualityData> qualities;
        scene->getWindowsQuality(qualities);
        // Points into qualities, so the list must live and stay unchanged until the settings have
        // been fetched through it. The first entry with the window's number wins.
        const StateModel::WindowImageQualityData *found = nullptr;
        for (const StateModel::WindowImageQualityData &q : qualities)
            if (q.getWindowsNo() == windowNo) {
                found = &q;
                break;
            }
        if (!found) {
            // The window has no settings of its own: nothing to send.
            finish(token, true, CommonType::SYSMDL_OPERATE_WRITE);
            continue;
        }
        StateModel::ImageQualityAdjustment adjustment;
        found->getImageQuality(adjustment);
        QByteArray record;
        // The window number goes into byte 0 of the record and also into the request itself, and
        // the two must agree.
        imageOutputQualityAdjustmentToBytes(adjustment, &record, windowNo);
        PackageRequestWriteData *package = HXProtocolParser::Set_VideoControlWinodowImageQualityData(
            device.getCommPortName(), device.getConnectID(), Timeout, m_writeTag, record, windowNo);
        sendWriteRequest(package, token, &DeviceControllerWindowImgQuality::slot_CompletedOperDataForHW,
                         {CommonType::SYSMDL_DATA_WINDOW_IMAGE_QUALITY, CommonType::SYSMDL_OPERATE_WRITE});
    }
}

void DeviceControllerWindowImgQuality::slot_CompletedOperDataForHW(void *, PackageBase *e)
{
    TampInfo *token = tokenOf(e);
    if (dropIfStale(token, e))
        return;
    if (!token) {
        HXProtocolParser::DeletcPackage(e);
        return;
    }
    // Read before the package is deleted below. A failed package is also passed to finish, which
    // is why the deletion comes last.
    const bool ok = e->isPackageSuccess();
    // The write tag reports success and failure alike, the read tag failure only. In the remaining
    // cases the token is freed without a result.
    if (e->getTag() == m_writeTag)
        finish(token, ok, CommonType::SYSMDL_OPERATE_WRITE, ok ? nullptr : e);
    else if (e->getTag() == m_readTag && !ok)
        finish(token, false, CommonType::SYSMDL_OPERATE_READ, e);
    else
        delete token;
    HXProtocolParser::DeletcPackage(e);
}
