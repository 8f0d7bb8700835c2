#pragma once

#include "bxloadprogram_global.h"
#include "loadconfig.h"

#include <QObject>
#include <QStringList>

class IZelServerBaseProxy;

namespace Bx {
namespace Load {

class LoadProgramAccessor;

// What the desktop program uses of the firmware loader: package information, single
// deciphered files, cascade parameters and the load itself. One engine per facade.
class BXLOADPROGRAM_EXPORT NLoadprogram : public QObject
{
    Q_OBJECT
public:
    explicit NLoadprogram(IZelServerBaseProxy *proxy, QObject *parent = nullptr);
    ~NLoadprogram() override;

    void setUpdataDevList(const QList<TZDEFINE::load_DeviceBase> &devices);
    bool getFileInfo(const QString &folder, int &modelId, QString &version);
    bool getFileInfo(const QString &folder, int &modelId, QString &version, QStringList &labels);
    int update(const QString &folder);
    bool update(const QString &folder, QList<TZDEFINE::enum_ProgramType> &types);
    void exitLoad(bool bexit);
    void rc2CBCFile(const QString &folder, const QString &fileName);
    void setDeviceBoardType(int boardType);
    void setPartialCascadeUpdatePara(const QString &deviceKey, const QByteArray &data);
    void clearPartialCascadeUpdatePara(const QString &deviceKey);
    void setUpdataPara(const QString &folder, QList<TZDEFINE::load_DeviceBase> &devices,
                       QList<TZDEFINE::enum_ProgramType> &types);
    bool execUpdate();

signals:
    void signal_upDatePercent(Bx::TZDEFINE::ST_DATAPROCESS process);
    void signal_upDataResult(bool res);
    void signal_WritePartialCascadeParaCompleted(QString strDeviceKey, Bx::TZDEFINE::en_DispersedOperType type,
                                                 bool bResult);

public slots:
    void slot_exitLoad(bool bexit = true);

private:
    LoadProgramAccessor *m_pAccessor;
    QString m_strPath;
    QList<TZDEFINE::load_DeviceBase> m_devList;
    QList<TZDEFINE::enum_ProgramType> m_programTypes;
};

} // namespace Load
} // namespace Bx
