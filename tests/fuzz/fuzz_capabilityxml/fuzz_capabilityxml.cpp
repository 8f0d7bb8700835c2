// A capability file as the loader reads it from the capability folder, followed by the
// lookups the desktop makes on what it loaded.
#include "devicecapabilitycollection.h"
#include "fuzzsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

namespace {
std::unique_ptr<QTemporaryDir> g_folder;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::silenceQtMessages();
    g_folder = std::make_unique<QTemporaryDir>();
    return g_folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    {
        QFile file(g_folder->filePath(QStringLiteral("Fuzz_V2.0_0x6208.xml")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    DeviceCapabilityCollection *collection = DeviceCapabilityCollection::getInstance();
    collection->loadDevicesFromXML(g_folder->path());
    for (DeviceCapability *capability : collection->getDeviceCapMap())
        (void)capability->getName();
    DeviceCapabilityCollection::deleteInstance();
    return 0;
}
