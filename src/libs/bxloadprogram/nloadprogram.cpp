#include "nloadprogram.h"

#include "loadprogramaccessor.h"

namespace Bx {
namespace Load {

NLoadprogram::NLoadprogram(IZelServerBaseProxy *proxy, QObject *parent)
    : QObject(parent), m_pAccessor(new LoadProgramAccessor(proxy))
{
    connect(m_pAccessor, &LoadProgramAccessor::signal_upDatePercent, this, &NLoadprogram::signal_upDatePercent);
    connect(m_pAccessor, &LoadProgramAccessor::signal_upDataResult, this, &NLoadprogram::signal_upDataResult);
    connect(m_pAccessor, &LoadProgramAccessor::signal_WritePartialCascadeParaCompleted, this,
            &NLoadprogram::signal_WritePartialCascadeParaCompleted);
}

NLoadprogram::~NLoadprogram()
{
    delete m_pAccessor;
}

void NLoadprogram::setUpdataDevList(const QList<TZDEFINE::load_DeviceBase> &devices)
{
    m_pAccessor->setUpdataDevList(devices);
}

bool NLoadprogram::getFileInfo(const QString &folder, int &modelId, QString &version)
{
    return m_pAccessor->getFileInfo(folder, modelId, version);
}

bool NLoadprogram::getFileInfo(const QString &folder, int &modelId, QString &version, QStringList &labels)
{
    return m_pAccessor->getFileInfo(folder, modelId, version, labels);
}

int NLoadprogram::update(const QString &folder)
{
    m_pAccessor->exit(false);
    return m_pAccessor->update(folder);
}

bool NLoadprogram::update(const QString &folder, QList<TZDEFINE::enum_ProgramType> &types)
{
    m_pAccessor->exit(false);
    return m_pAccessor->update(folder, types);
}

void NLoadprogram::exitLoad(bool bexit)
{
    m_pAccessor->exit(bexit);
}

void NLoadprogram::slot_exitLoad(bool bexit)
{
    m_pAccessor->exit(bexit);
}

void NLoadprogram::rc2CBCFile(const QString &folder, const QString &fileName)
{
    m_pAccessor->setStrPath(folder);
    QString none;
    m_pAccessor->rcFile(fileName, &none);
}

void NLoadprogram::setDeviceBoardType(int boardType)
{
    m_pAccessor->setDeviceBoardType(boardType);
}

void NLoadprogram::setPartialCascadeUpdatePara(const QString &deviceKey, const QByteArray &data)
{
    m_pAccessor->setPartialCascadeUpdatePara(deviceKey, data);
}

void NLoadprogram::clearPartialCascadeUpdatePara(const QString &deviceKey)
{
    m_pAccessor->clearPartialCascadeUpdatePara(deviceKey);
}

void NLoadprogram::setUpdataPara(const QString &folder, QList<TZDEFINE::load_DeviceBase> &devices,
                                 QList<TZDEFINE::enum_ProgramType> &types)
{
    m_strPath = folder;
    m_devList = devices;
    m_programTypes = types;
}

bool NLoadprogram::execUpdate()
{
    m_pAccessor->setUpdataDevList(m_devList);
    m_pAccessor->exit(false);
    return m_pAccessor->update(m_strPath, m_programTypes);
}

} // namespace Load
} // namespace Bx
