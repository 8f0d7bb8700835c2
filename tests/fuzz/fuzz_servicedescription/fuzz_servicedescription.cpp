// First byte: even reads the rest as a package description, odd as a page of
// application versions; both as the update service would answer.
#include "fuzzsupport.h"

#include <appversioninfo.h>
#include <servicespackage.h>

#include <QCoreApplication>

// Qt 5.15's JSON parser loses the first value of a key that appears twice (measured: the
// process grows with every such document); as in the tests' suppressions, leaks inside Qt
// itself are not this target's findings.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libQt5Core.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication *app = new QCoreApplication(*argc, *argv); // lives for the run
    Q_UNUSED(app);
    fuzzsupport::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray body(reinterpret_cast<const char *>(data + 1), int(size - 1));
    Bx::Serialize::JsonSerializer json;
    json.setAttribute(32);
    if (data[0] & 1) {
        AppUpgrade::AppVersionInfoData page;
        json.load(body, &page, QString());
        page.serialize(32);
    } else {
        AppUpgrade::ServicesPackage package;
        json.load(body, &package, QString());
        package.serialize(32);
    }
    return 0;
}
