#pragma once

#include "packagebase.h"

// Asks the server to start or end the special mode of a device (firmware loading).
// Its text form is "id,timeout,strData". Ownership and threads as PackageBase.
class VYPROXYPACKAGE_EXPORT SpecialPackageRequest : public PackageBase
{
    Q_OBJECT
public:
    static constexpr int DefaultSpecialFlagEndTimeOut = 3600000;

    SpecialPackageRequest();
    // The request timeout is 0.
    SpecialPackageRequest(int id, unsigned short specialFlagEndTimeOut);
    SpecialPackageRequest(int id, unsigned short specialFlagEndTimeOut, QString deviceKey);

    int id() const;
    void setId(int id);
    QString strData() const;
    void setStrData(const QString &data);
    int specialFlagEndTimeOut() const;
    void setSpecialFlagEndTimeOut(const int &timeout);
    bool getEnabledSpecialPackForAllPort() const;
    void setEnabledSpecialPackForAllPort(const bool &enabled);

    QString makePackage() const override;
    bool unPackage(QString text) override;

protected:
    bool packageTextValid(const QStringList &fields) const override;
    void readPackageText(const QStringList &fields) override;

private:
    int m_id = 0;
    QString m_strData;
    int m_specialFlagEndTimeOut = DefaultSpecialFlagEndTimeOut;
    bool m_enabledSpecialPackForAllPort = false;
};
