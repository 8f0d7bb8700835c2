#pragma once

#include "orinenum.h"

#include <QString>

namespace VYPROXY_LINUX_CLIENT {
class PackageTimerOut;
}

// The field block of a package; copied whole by the package's copy operations.
class PackageBasePrivate
{
public:
    uint ackCode = 0;
    uchar srcAddr = 0;
    uchar desAddr = 0;
    int deviceType = 0;
    uchar portAddr = 0;
    ushort highAddr = 0;
    ushort lowAddr = 0;
    OrinEnum::ReadWriteCode readWriteCode = OrinEnum::ReadWriteCode::read;
    ushort scanBoardAddr = 0;
    int reserved2 = 0;
    QString deviceKey;
    int maxPartSize = 2048;
    int partCount = 0;
    int curPartIndex = 0;
    quint64 serialNum = 0;
    QString tag;
    QString tagProto = QStringLiteral("3rd-proto");
    void *userToken = nullptr;
    int timeout = 3;
    OrinEnum::ClientPackageType clientPackageType = OrinEnum::ClientPackageType::data;
    bool subcribeHardware = false;
    bool registerAddrSelfIncreasing = true;
    OrinEnum::CommResults commResult = OrinEnum::CommResults::ok;
    OrinEnum::PackageResults packResult = OrinEnum::PackageResults::ok;
    VYPROXY_LINUX_CLIENT::PackageTimerOut *timeOutTimer = nullptr;
};
