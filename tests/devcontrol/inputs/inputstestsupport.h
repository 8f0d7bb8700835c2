#pragma once

#include <devcontroltestsupport.h>

#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <inputpropertydata.h>

#include <QByteArray>
#include <QTemporaryDir>

#include <mutex>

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

namespace LumeoTest {
class RegisterImageResponder;
}

namespace InputsTest {

// A device file store behind the register images: 0x13410000 selects [file, kind],
// 0x13400000 then carries the 256-byte header and the data, read or written in
// order (the address does not advance). Files are keyed by their number; kind 7 only.
class FileStoreSim
{
public:
    struct File
    {
        QByteArray header;
        QByteArray data;
    };
    void attach(LumeoTest::RegisterImageResponder &images);
    void setFile(int code, const QByteArray &header, const QByteArray &data);
    File file(int code) const;
    QList<int> selections() const;

    static QByteArray header(int length, int checkCode, bool present, const QByteArray &name = {},
                             bool edidAvailable = true);

private:
    mutable std::mutex m_lock;
    QMap<int, File> m_files;
    QList<int> m_selections;
    int m_selected = -1;
    int m_offset = 0;
    bool m_headerDone = false;
};

// A 32-byte input-resolution record: code, timing state, size, frame period (µs), group.
QByteArray resolutionRecord(int code, int timing, int width, int height, int periodUs, int group,
                            int externFlags = 0, int externGroup = 0);

} // namespace InputsTest
