#pragma once

#include "vyproxypackage_global.h"

#include <QList>
#include <QObject>
#include <QString>

class PackageBase;

// Request packages the server sends as one unit, under one device key, timeout and
// serial number. Passed by value to the proxy, so it is a registered meta type.
// Ownership: the list holds pointers it does not own; neither emptying the list nor
// destroying the combination deletes a package. Threads: none of its own.
class VYPROXYPACKAGE_EXPORT PackageRequestCombination : public QObject
{
    Q_OBJECT
public:
    PackageRequestCombination();
    PackageRequestCombination(int timeout, const QString &deviceKey);
    PackageRequestCombination(const PackageRequestCombination &other);
    PackageRequestCombination &operator=(const PackageRequestCombination &other);
    ~PackageRequestCombination() override;

    QList<PackageBase *> packageList() const;
    QString getDeviceKey() const;
    int getTimeout() const;
    quint64 getSerialNum() const;
    void setSerialNum(unsigned long serialNum);

    // Checks that the list can be sent; writes no text.
    bool makeCombinationPackageRequest();
    // Fills the list from "type^request text" items joined by "|". The packages it
    // creates belong to the caller (through packageList()), also when it returns false.
    bool unCombinationPackageRequest(const QString &text);

private:
    QList<PackageBase *> m_packageList;
    QString m_deviceKey;
    int m_timeout = 0;
    quint64 m_serialNum = 0;
};

Q_DECLARE_METATYPE(PackageRequestCombination)
