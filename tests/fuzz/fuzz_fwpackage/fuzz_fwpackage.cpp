// First byte: even reads the rest as a package's command configuration, odd deciphers
// it as a program file.
#include "fuzzsupport.h"

#include <cryptrc2.h>
#include <loadprogramaccessor.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

// Sends the bytes after the first into either the RC2 decipher or the package reader. The reader
// works on a directory, so the body is first stored there under a fixed name, which later inputs
// overwrite.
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
    if (data[0] & 1) {
        CryptRc2 crypt;
        crypt.setKey(QByteArray::fromHex("0102030405060708"));
        QByteArray plain;
        crypt.decipher(body, plain);
        return 0;
    }
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("FuzzConfig.xml"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(body) != body.size())
        return 0;
    // The data must be on disk before getFileInfo looks through the directory.
    f.close();
    Bx::Load::LoadProgramAccessor accessor;
    // The selector bit is shifted out and the rest is the board type: 0x0C is even and gives 6.
    accessor.setDeviceBoardType(data[0] >> 1);
    int modelId = 0;
    QString version;
    QStringList labels;
    accessor.getFileInfo(dir.path(), modelId, version, labels);
    return 0;
}
