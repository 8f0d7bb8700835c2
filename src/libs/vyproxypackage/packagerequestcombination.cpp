#include "packagerequestcombination.h"

#include "packagerequestreaddata.h"
#include "packagerequestreadfile.h"
#include "packagerequestwritedata.h"
#include "packagerequestwritefile.h"

#include <QDebug>
#include <QFileInfo>
#include <QStringList>

PackageRequestCombination::PackageRequestCombination() = default;

PackageRequestCombination::PackageRequestCombination(int timeout, const QString &deviceKey)
    : m_deviceKey(deviceKey)
    , m_timeout(timeout)
    , m_serialNum(PackageBase::makeSerialNum())
{
}

PackageRequestCombination::PackageRequestCombination(const PackageRequestCombination &other)
    : QObject()
    , m_packageList(other.m_packageList)
    , m_deviceKey(other.m_deviceKey)
    , m_timeout(other.m_timeout)
    , m_serialNum(other.m_serialNum)
{
}

PackageRequestCombination &
PackageRequestCombination::operator=(const PackageRequestCombination &other)
{
    if (this != &other) {
        m_packageList = other.m_packageList;
        m_deviceKey = other.m_deviceKey;
        m_timeout = other.m_timeout;
        m_serialNum = other.m_serialNum;
    }
    return *this;
}

PackageRequestCombination::~PackageRequestCombination() = default;

QList<PackageBase *> PackageRequestCombination::packageList() const { return m_packageList; }
QString PackageRequestCombination::getDeviceKey() const { return m_deviceKey; }
int PackageRequestCombination::getTimeout() const { return m_timeout; }
quint64 PackageRequestCombination::getSerialNum() const { return m_serialNum; }
void PackageRequestCombination::setSerialNum(unsigned long serialNum) { m_serialNum = serialNum; }

bool PackageRequestCombination::makeCombinationPackageRequest()
{
    if (m_packageList.isEmpty()) {
        qWarning() << "CMBPACKAGES size is 0.";
        return false;
    }
    for (PackageBase *package : qAsConst(m_packageList)) {
        if (!package)
            return false;
        if (package->getReadWriteCode() == OrinEnum::ReadWriteCode::read) {
            if (package->getDataLength() <= 0)
                return false;
            continue;
        }
        if (package->getReadWriteCode() != OrinEnum::ReadWriteCode::write)
            continue;
        auto *write = dynamic_cast<PackageRequestWrite *>(package);
        if (!write)
            continue;
        if (write->getClientPackageType() == OrinEnum::ClientPackageType::file) {
            auto *file = dynamic_cast<PackageRequestWriteFile *>(write);
            if (!file) {
                qWarning() << "convert to PackageRequestWriteFile* failed .";
                return false;
            }
            const QString path = file->fileNameWithPath();
            if (path.isEmpty()) {
                qWarning() << " write file path is empty .";
                return false;
            }
            const QFileInfo info(path);
            if (!info.exists()) {
                qWarning() << " file is not exist .";
                return false;
            }
            if (info.size() == 0) {
                qWarning() << " fileInfo is empty .";
                return false;
            }
        } else if (write->getClientPackageType() == OrinEnum::ClientPackageType::data) {
            if (write->getDataLength() < 0) {
                qWarning() << " write data length is less than 0 .";
                return false;
            }
        }
    }
    return true;
}

bool PackageRequestCombination::unCombinationPackageRequest(const QString &text)
{
    m_packageList.clear();
    const QStringList items = text.split(QLatin1Char('|'));
    for (int i = 0; i < items.size(); ++i) {
        const QString &item = items.at(i);
        // A trailing "|" leaves one empty item behind; that ends the list.
        if (item.isEmpty() && i == items.size() - 1)
            break;
        const QStringList parts = item.split(QLatin1Char('^'));
        if (parts.size() != 2) {
            qWarning() << "combination item without a type and a request text";
            return false;
        }
        const QString &type = parts.at(0);
        PackageBase *package = nullptr;
        if (type == QLatin1String("writeData")) {
            package = new PackageRequestWriteData;
        } else if (type == QLatin1String("writeFile")) {
            package = new PackageRequestWriteFile;
        } else if (type == QLatin1String("ReadData")) {
            package = new PackageRequestReadData;
        } else if (type == QLatin1String("ReadFile")) {
            package = new PackageRequestReadFile;
        } else if (type == QLatin1String("writeMemData")) {
            return false;
        } else if (type == QLatin1String("ReadMemData")) {
            qWarning() << "ReadMemData is not support !!!";
            return false;
        } else {
            qWarning() << "Error package type of CMBPackages.";
            return false;
        }
        // A package whose own text does not read would be sent with half its fields.
        if (!package->unPackageRequest(parts.at(1))) {
            qWarning() << "combination item of type" << type << "does not read";
            delete package;
            return false;
        }
        m_packageList.append(package);
    }
    return true;
}
