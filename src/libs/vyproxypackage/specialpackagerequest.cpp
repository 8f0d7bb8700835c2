#include "specialpackagerequest.h"

#include "internal/formhelpers.h"

#include <QStringList>

namespace {
constexpr int SpecialTextFieldCount = 3;
}

SpecialPackageRequest::SpecialPackageRequest()
{
    setSerialNum(makeSerialNum());
}

SpecialPackageRequest::SpecialPackageRequest(int id, unsigned short specialFlagEndTimeOut)
    : SpecialPackageRequest()
{
    m_id = id;
    m_specialFlagEndTimeOut = specialFlagEndTimeOut;
    setTimeout(0);
}

SpecialPackageRequest::SpecialPackageRequest(int id, unsigned short specialFlagEndTimeOut,
                                             QString deviceKey)
    : SpecialPackageRequest(id, specialFlagEndTimeOut)
{
    setDeviceKey(deviceKey);
}

int SpecialPackageRequest::id() const { return m_id; }
void SpecialPackageRequest::setId(int id) { m_id = id; }
QString SpecialPackageRequest::strData() const { return m_strData; }
void SpecialPackageRequest::setStrData(const QString &data) { m_strData = data; }
int SpecialPackageRequest::specialFlagEndTimeOut() const { return m_specialFlagEndTimeOut; }
void SpecialPackageRequest::setSpecialFlagEndTimeOut(const int &timeout) { m_specialFlagEndTimeOut = timeout; }
bool SpecialPackageRequest::getEnabledSpecialPackForAllPort() const { return m_enabledSpecialPackForAllPort; }
void SpecialPackageRequest::setEnabledSpecialPackForAllPort(const bool &enabled) { m_enabledSpecialPackForAllPort = enabled; }

QString SpecialPackageRequest::makePackage() const
{
    return QString::number(m_id) + QLatin1Char(',') + QString::number(getTimeout())
        + QLatin1Char(',') + m_strData;
}

bool SpecialPackageRequest::unPackage(QString text)
{
    return PackageBase::unPackage(text);
}

bool SpecialPackageRequest::packageTextValid(const QStringList &fields) const
{
    return fields.size() >= SpecialTextFieldCount;
}

void SpecialPackageRequest::readPackageText(const QStringList &fields)
{
    m_id = PackageForms::toInt(fields.at(0));
    setTimeout(int(PackageForms::toUInt(fields.at(1))));
    m_strData = fields.at(2);
}
