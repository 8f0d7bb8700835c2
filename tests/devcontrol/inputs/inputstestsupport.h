#pragma once

#include <devcontroltestsupport.h>

#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <inputpropertydata.h>

#include <QByteArray>
#include <QTemporaryDir>

namespace InputsTest {

// Capability records written to a folder of their own and loaded into the registry,
// the way the program loads its Devices folder. Records under an equal key replace
// earlier ones, so each test may load what it needs.
class Capabilities
{
public:
    // body: the child elements, e.g. <HDMIInput InputType="1" .../><inputProperty .../>
    void add(double version, int modelId, const QByteArray &body);
    void load();

private:
    QTemporaryDir m_dir;
    int m_files = 0;
};

StateModel::InputPropertyData makeInput(EInputSourceType type, int number, int group, const QString &name = {},
                                        int width = 1920, int height = 1080, int rate = 6000);

// Gives the device empty control data (replacing any) and returns it.
StateModel::DeviceControlData *addControlData(const StateModel::DeviceBaseInfo &device);
QList<StateModel::InputPropertyData> inputsOf(const StateModel::DeviceBaseInfo &device);
void setInputs(const StateModel::DeviceBaseInfo &device, const QList<StateModel::InputPropertyData> &inputs);

QByteArray hex(const char *spaced);
// A 128-byte name record of the first family.
QByteArray nameRecord(int code, int group, const QByteArray &name);
// A valid two-block EDID (header, checksums) with a recognisable serial number.
QByteArray sampleEdid(quint32 serial = 0x12345678);

} // namespace InputsTest
