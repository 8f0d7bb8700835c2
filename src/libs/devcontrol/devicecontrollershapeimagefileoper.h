#pragma once

#include "devicecontrollerbase.h"

#include <QImage>
#include <QString>

// Transfers the mask picture of one window shape (heart, star, round, moon, ellipse,
// diamond: 0 to 5) to a device's picture file 80 + shape, then writes the extended
// records of all windows so the device applies it. A negative shape writes the
// extended records alone; any other shape is refused.
class DEVCONTROL_EXPORT DeviceControllerShapeImageFileOPer : public DeviceControllerBase
{
    Q_OBJECT
public:
    static constexpr int FirstShapeFile = 80;
    static constexpr int ShapeCount = 6;
    static constexpr int ChunkLength = 2048;
    static constexpr int HeaderSize = 256;

    DeviceControllerShapeImageFileOPer();
    DeviceControllerShapeImageFileOPer(IZelServerBaseProxy *proxy, double protocolVersion);

    void readDeviceInfo(int subCmd) override;
    void writeDeviceInfo(int shape) override;

    // The mask picture of a shape; null for a number outside 0 to 5.
    static QImage getImageById(int shape);
    static void getImageControlInfo(QByteArray &header, TampInfo *token, QImage &image);

    void writeFileIndex(TampInfo *token);
    void writeImageControlData(TampInfo *token, QImage &image);
    void writeImageData(TampInfo *token);
    void sendWindowExInfo(TampInfo *token);

public slots:
    void slot_CompletedWritedata(void *sender, PackageBase *e);

private:
    void record(TampInfo *token, bool ok, PackageBase *e = nullptr);

    QString m_fileIndexTag;
    QString m_readControlTag;
    QString m_controlTag;
    QString m_dataTag;
    QString m_windowExTag;
};
