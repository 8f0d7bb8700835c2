#pragma once

#include <devicescenesdata.h>
#include <inputinfo.h>
#include <outputmosaicinfo.h>

#include <QByteArray>
#include <QList>

namespace DevControlInternal {

// The crop records of a read: each 16-byte record holds the window part and the one
// source crop that fits behind it.
QList<StateModel::FrmInputSourceCrop> decodeCropRecords(const QByteArray &bytes, int count);
StateModel::DeviceScenesData *cropScene(StateModel::DeviceBaseInfo device);

} // namespace DevControlInternal
