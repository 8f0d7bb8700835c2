// First byte: bit 0 repairs the header (length, checksum, marker, model, version) so the
// block decoders are reached; the rest of the byte picks the key. Then the container.
#include "fuzzsupport.h"

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <presetfile/importpresets.h>
#include <presetfile/presetcontainer.h>
#include <scenesdatamodel.h>

#include <QGuiApplication>
#include <QtEndian>

namespace {

// Feeds preset containers to the importer, which needs a selected device and scene data to work
// with. The initializer therefore registers one made-up device, selects it and sets up its scenes
// once. Each input then picks a key, may have its header rewritten, and goes to analyticalData.
StateModel::DeviceBaseInfo device()
{
    StateModel::DeviceBaseInfo d;
    d.setCommPortName(QStringLiteral("fuzz"));
    d.setDevModelID(0x6204);
    d.setProtolVersion(2.0);
    return d;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Must be set before the application is constructed, which is when Qt chooses its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication *app = new QGuiApplication(*argc, *argv); // lives for the run
    Q_UNUSED(app);
    fuzzsupport::silenceQtMessages();
    StateModel::DeviceBaseInfo d = device();
    StateModel::DeviceBookModel::getInstance()->addDevice(d);
    StateModel::DeviceDataInfo group;
    group.addDevice(d);
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
    StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(d, 16);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzsupport::Input in(data, size);
    const std::uint8_t mode = in.byte();
    const std::string rest = in.rest();
    QByteArray container(rest.data(), int(rest.size()));
    const int keys[] = {0, 3, 15, 16, 1000, 1001, -1, 300};
    // Bit 0 is shifted out first: mode 0x0D repairs the header and picks index 6, the key -1.
    const int key = keys[(mode >> 1) % 8];
    if ((mode & 1) && container.size() >= PresetContainer::HeaderSize) {
        // The body is left as fuzzed; length and checksum are computed from it, and a container
        // shorter than a header is passed on unrepaired.
        const QByteArray body = container.mid(PresetContainer::HeaderSize);
        qToLittleEndian<quint32>(quint32(body.size()), reinterpret_cast<uchar *>(container.data()));
        qToLittleEndian<quint16>(PresetContainer::checksum(body), reinterpret_cast<uchar *>(container.data()) + 8);
        container[10] = char(0xA8);
        container[11] = char(PresetContainer::kindOfKey(key));
        // Low byte first, this is 0x6204, the model of the registered device; the next two bytes
        // match its version 2.0.
        container[13] = 0x04;
        container[14] = 0x62;
        container[15] = 2;
        container[16] = 0;
    }
    ImportPresets::getInstance()->analyticalData(container, key);
    return 0;
}
