// EDID text files: any file parses to one whole buffer, the text written for that buffer
// parses back to it, the check reads only the buffer, and no stored name that leaves the
// export folder passes as a plain file name.
#include "fuzzsupport.h"

#include "ediddatafile.h"

#include <QByteArray>
#include <QString>

using namespace Tooldesk;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzsupport::Input in(data, size);
    const std::uint8_t mode = in.byte();
    const std::string rest = in.rest();
    const QByteArray bytes(rest.data(), int(rest.size()));
    if (mode % 2 == 0) {
        const QByteArray edid = EdidTextFile::parse(bytes);
        if (edid.size() != EdidTextFile::BufferSize)
            __builtin_trap();
        (void)EdidTextFile::verify(reinterpret_cast<const unsigned char *>(edid.constData()));
        if (EdidTextFile::parse(EdidTextFile::toText(edid)) != edid)
            __builtin_trap();
        return 0;
    }
    const QString name = QString::fromUtf8(bytes);
    if (EdidTextFile::isPlainFileName(name)
        && (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String("..")))
        __builtin_trap();
    return 0;
}
