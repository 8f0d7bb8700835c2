#pragma once

#include "devicecontrollerbase.h"

#include <imagefiledata.h>

#include <QFont>
#include <QImage>
#include <QMap>
#include <QString>

#include <memory>

class DeviceControllerImageFileOPerPrivate;

// Stores pictures in a device's picture memory and reads them back: the changed
// pictures of a device go up as file index (0x13410000), 256-byte header, the text of a
// text picture and 2048-byte chunks at 0x13400000, one request after the other; reads
// take the status list, headers, texts and 1024-byte chunks; a capture has the device
// grab a frame into a picture. The operators (OSD, logo, background) supply the kind,
// the status register, the list limit and the model list. Devices that share a comm
// port are uploaded to together with one broadcast transfer.
//
// Every device ends with one result. A read failure ends that device's read with a
// successful result (a device without one of the lists must not end a refresh); a
// stop, a refusal or a failed write is a failure. Every file-store chain runs in the
// device's file-store lane.
class DEVCONTROL_EXPORT DeviceControllerImageFileOPer : public DeviceControllerBase
{
    Q_OBJECT
public:
    static constexpr int HeaderSize = 256;
    static constexpr int WriteChunkLength = 2048;
    static constexpr int ReadChunkLength = 1024;
    // Rendered text pictures are capped at this width and height.
    static constexpr int MaxTextPictureSide = 8192;

    explicit DeviceControllerImageFileOPer(CommonType::em_SYSMDL_DATA_TYPE type);
    DeviceControllerImageFileOPer(CommonType::em_SYSMDL_DATA_TYPE type, IZelServerBaseProxy *proxy,
                                  double protocolVersion);
    ~DeviceControllerImageFileOPer() override;

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int subCmd) override;
    void writeDiscreteDeviceInfo(int subCmd) override;
    // A group list the link refused fails the request.
    void notifyResult(bool success, TampInfo *token) override;

    virtual bool isImageFileListEmpty(StateModel::DeviceBaseInfo device);
    virtual int getImageFileDataCount(StateModel::DeviceBaseInfo device);
    virtual CommonType::em_SYSMDL_DATA_TYPE getModelDataType();
    virtual StateModel::ImageFileData getImageFileDataByIndex(StateModel::DeviceBaseInfo device, int index) = 0;
    virtual QList<StateModel::ImageFileData> getImageFileDataList(StateModel::DeviceBaseInfo device) = 0;
    virtual int getImageFileBeginIndex(int block) = 0;
    virtual int getImageFileType() = 0;
    virtual void addImageFileData(StateModel::DeviceBaseInfo device, StateModel::ImageFileData file) = 0;
    virtual void clearImageFileData(StateModel::DeviceBaseInfo device) = 0;
    virtual int getImageFileLimit(StateModel::DeviceBaseInfo device) = 0;
    virtual int getSendDataAddr() = 0;
    // The device's largest picture in pixels; picture lengths are capped at 4 bytes each.
    virtual int getImageMaxPixel(StateModel::DeviceBaseInfo device) = 0;
    virtual quint64 getSendDataTotalLen(StateModel::DeviceBaseInfo device,
                                        QList<StateModel::__image_changed_info> changes, bool all);

    // The check code a picture of this controller's lists carries: 0x5555 plus the
    // unsigned byte sum, 16 bits. Used for writing headers and checking read-back.
    static int pictureCheckCode(const QByteArray &bytes);
    // The text picture the desktop shows for a text read from a device; null when the
    // text would need a picture beyond MaxTextPictureSide.
    static QImage convertStringToImage(QString text, QFont font);

    // Helpers of the chains, each with the chain's token.
    void writeFileIndex(TampInfo *token);
    void writeImageControlData(TampInfo *token);
    void writeImageTextControlData(TampInfo *token);
    void startWriteImageData(TampInfo *token);
    void writeImageData(TampInfo *token);
    void readImageFileStatusInfo(TampInfo *token);
    void writeReadImageFileIndex(TampInfo *token);
    void readImageControlData(TampInfo *token);
    void readTextContent(TampInfo *token);
    void readImageData(TampInfo *token);
    void writeTakeSignalCapture(TampInfo *token);
    void writeSaveCaptureCommand(TampInfo *token);
    void readCaptureImageControlData(TampInfo *token);
    void writeReadFileIndexInfoCapture(TampInfo *token);

private slots:
    void slot_CompletedWritedata(void *sender, PackageBase *e);
    void slot_CompletedReaddata(void *sender, PackageBase *e);
    void slot_CaptureWaitOver();

private:
    friend class DeviceControllerImageFileOPerPrivate;
    void startUpload(TampInfo *token);
    void nextUploadPicture(TampInfo *token);
    void startRead(TampInfo *token);
    void nextReadPicture(TampInfo *token);
    void endChain(TampInfo *token, bool ok, CommonType::em_SYSMDL_OPERATE_TYPE op, PackageBase *e = nullptr,
                  NOTIFY_TYPE notify = NotifyNone);
    void progress(TampInfo *token, bool reading, bool final = false);
    void sendWrite(TampInfo *token, PackageRequestWriteData *package, bool holdRegister);
    void sendRead(TampInfo *token, PackageRequestReadData *package, bool holdRegister);
    // A read of the whole list ended: the list is the device's.
    void listRead(TampInfo *token);
    void onStatusList(TampInfo *token, PackageBase *e);
    void onHeader(TampInfo *token, PackageBase *e);
    void onBytes(TampInfo *token, PackageBase *e);
    void onText(TampInfo *token, PackageBase *e);
    void onCapturedHeader(TampInfo *token, PackageBase *e);
    void captureFailed(TampInfo *token, PackageBase *e);
    bool headerFits(const StateModel::DeviceBaseInfo &device, const StateModel::ImageFileData &record);
    std::unique_ptr<DeviceControllerImageFileOPerPrivate> d;
    // The saved captures waiting for the go-ahead, one per link.
    QMap<QString, TampInfo *> m_captureTokens;
};
