#include "appversioninfo.h"

namespace AppUpgrade {

QVariant AppVerionInfo::getFiles() const { return serializeMemberV(Files); }
void AppVerionInfo::setFiles(const QVariant &packed) { deserializeMemberV(Files, packed); }
QVariant AppVersionInfoData::getData() const { return serializeMemberV(Data); }
void AppVersionInfoData::setData(const QVariant &packed) { deserializeMemberV(Data, packed); }
QVariant CheckMultipleAppVersionPackage::getData() const { return serializeMemberV(Data); }
void CheckMultipleAppVersionPackage::setData(const QVariant &packed) { deserializeMemberV(Data, packed); }

} // namespace AppUpgrade
