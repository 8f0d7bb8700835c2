// The request-package forms read from outside bytes, each followed by the writers of
// every form, as the old local-socket link and the direct link use them.
//   byte 0: package kind (low nibble), form (high nibble); then the form's bytes.
#include "fuzzsupport.h"
#include "vyproxypackage.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

namespace {

std::unique_ptr<PackageBase> makeKind(int kind)
{
    switch (kind % 9) {
    case 0: return std::make_unique<PackageRequestReadData>();
    case 1: return std::make_unique<PackageRequestReadFile>();
    case 2: return std::make_unique<PackageRequestReadMemData>();
    case 3: return std::make_unique<PackageRequestWriteData>();
    case 4: return std::make_unique<PackageRequestWriteFile>();
    case 5: return std::make_unique<PackageRequestWriteIP>();
    case 6: return std::make_unique<PackageRequestWriteMemData>();
    case 7: return std::make_unique<SpecialPackageRequest>();
    default: return std::make_unique<PackageBase>();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzsupport::Input in(data, size);
    const std::uint8_t control = in.byte();
    const std::string rest = in.rest();
    const QByteArray bytes(rest.data(), static_cast<int>(rest.size()));
    const QString text = QString::fromUtf8(bytes);
    std::unique_ptr<PackageBase> package = makeKind(control & 0x0F);

    int consumed = 0;
    bool full = false;
    switch ((control >> 4) % 8) {
    case 0: package->UnPackageRequest(bytes, 0, &consumed); break;
    case 1: package->UnPackageReply(bytes, 0, &consumed, &full); break;
    case 2: package->unPackageRequest(text); break;
    case 3: package->unPackageReply(text); break;
    case 4: package->unPackage(text); break;
    case 5: package->unBasePackageReply_Linux(bytes); break;
    case 6:
        if (auto *read = dynamic_cast<PackageRequestReadData *>(package.get()))
            read->unPackageReply_Linux(bytes);
        else if (auto *write = dynamic_cast<PackageRequestWriteData *>(package.get()))
            write->unPackageReply_Linux(bytes);
        break;
    default: {
        PackageRequestCombination combination;
        combination.unCombinationPackageRequest(text);
        for (PackageBase *part : combination.packageList())
            delete part;
        return 0;
    }
    }

    // Whatever key was read, its text form reads back as the same key.
    const QString key = package->getDeviceKey();
    PackageBase keyOnly;
    keyOnly.setDeviceKey(key);
    PackageBase keyBack;
    if (!keyBack.unPackage(keyOnly.makePackage()) || keyBack.getDeviceKey() != key)
        __builtin_trap();

    package->MackPackageRequest();
    package->MackPackageReply(true);
    package->MackPackageReply(false);
    // A block of megabytes read back as text takes seconds under the fuzzer's
    // instrumentation: its speed is not what this target looks at.
    if (package->getPackageDataLength() > (1 << 20))
        return 0;
    package->makePackageRequest();
    package->makePackageReply();
    package->makePackage();
    return 0;
}
