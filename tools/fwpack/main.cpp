// lumeo-fwpack --key HEX --out FOLDER [--config FILE] PROGRAM...
//
// Writes a firmware package folder: each plain program file enciphered under its own
// name, and the command configuration copied beside them. The key is the one the
// loader is configured with ("Firmware/PackageKey").
#include <cryptrc2.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

// Checks the options, makes the folder, copies the configuration and then enciphers the programs
// in the order given. Returns 2 for missing options and 1 at the first failure, leaving in the
// folder what was already written.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Makes a firmware package folder."));
    parser.addHelpOption();
    const QCommandLineOption keyOpt(QStringLiteral("key"), QStringLiteral("Package key (hex)."), QStringLiteral("hex"));
    const QCommandLineOption outOpt(QStringLiteral("out"), QStringLiteral("Package folder."), QStringLiteral("folder"));
    const QCommandLineOption configOpt(QStringLiteral("config"), QStringLiteral("Command configuration to copy."),
                                       QStringLiteral("file"));
    parser.addOption(keyOpt);
    parser.addOption(outOpt);
    parser.addOption(configOpt);
    parser.addPositionalArgument(QStringLiteral("program"), QStringLiteral("Plain program files."));
    // Handles the help option and unknown options itself and ends the process there.
    parser.process(app);

    // fromHex() skips characters that are not hex digits, so "12 34" and "1234" give the same key,
    // and text without any hex digit ends up in the empty-key check below.
    const QByteArray key = QByteArray::fromHex(parser.value(keyOpt).toLatin1());
    const QString out = parser.value(outOpt);
    if (key.isEmpty() || out.isEmpty()) {
        std::fprintf(stderr, "lumeo-fwpack: --key and --out are required\n");
        return 2;
    }
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "lumeo-fwpack: cannot make %s\n", qPrintable(out));
        return 1;
    }
    if (parser.isSet(configOpt)) {
        const QString config = parser.value(configOpt);
        const QString target = QDir(out).filePath(QFileInfo(config).fileName());
        // QFile::copy() does not overwrite, so a copy from an earlier run has to go first. The
        // result is ignored because the file is usually absent, and a failed removal shows up in
        // the copy.
        QFile::remove(target);
        if (!QFile::copy(config, target)) {
            std::fprintf(stderr, "lumeo-fwpack: cannot copy %s\n", qPrintable(config));
            return 1;
        }
    }
    CryptRc2 crypt;
    crypt.setKey(key);
    // The key is set once for all programs. Only the file name is kept, so "a/x.bin" and "b/x.bin"
    // share one target. Without programs the loop does nothing and the tool still returns 0.
    for (const QString &program : parser.positionalArguments()) {
        const QString target = QDir(out).filePath(QFileInfo(program).fileName());
        if (!crypt.ReadFileToEncryptOrDecrypt(program, target, CRYPT_STYLE_CBC, CRYPT_TYPE_ENCRYPT)) {
            std::fprintf(stderr, "lumeo-fwpack: cannot encipher %s\n", qPrintable(program));
            return 1;
        }
    }
    return 0;
}
