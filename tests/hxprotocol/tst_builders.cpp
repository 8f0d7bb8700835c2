// Every register builder of HXProtocolParser against its row: package kind, frame
// addressing, register words and reply length or payload bytes.

#include "builderrows.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <iostream>
#include <map>
#include <ostream>

namespace BuilderTables {

QByteArray pattern(int n)
{
    QByteArray out(n, '\0');
    for (int i = 0; i < n; ++i)
        out[i] = static_cast<char>((0x30 + 7 * i) & 0xFF);
    return out;
}

QByteArray padded(const QByteArray &head, int total)
{
    QByteArray out = head;
    if (out.size() < total)
        out.append(QByteArray(total - out.size(), '\0'));
    return out;
}

namespace {

QTemporaryDir &fileDir()
{
    static QTemporaryDir dir;
    return dir;
}

} // namespace

QString readFilePath()
{
    return fileDir().filePath(QStringLiteral("received.bin"));
}

QString writeFilePath()
{
    const QString path = fileDir().filePath(QStringLiteral("source.bin"));
    if (!QFile::exists(path)) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(pattern(kWriteFileSize));
    }
    return path;
}

BuilderRow rd(std::string name, std::function<PackageBase *()> build, unsigned int reg, int length, Frame frame,
              int deviceType)
{
    BuilderRow r;
    r.name = std::move(name);
    r.build = std::move(build);
    r.kind = Kind::Read;
    r.reg = reg;
    r.length = length;
    r.frame = frame;
    r.deviceType = deviceType;
    return r;
}

BuilderRow wr(std::string name, std::function<PackageBase *()> build, unsigned int reg, QByteArray payload,
              Frame frame, bool broadcast, int deviceType)
{
    BuilderRow r;
    r.name = std::move(name);
    r.build = std::move(build);
    r.kind = Kind::Write;
    r.reg = reg;
    r.length = payload.size();
    r.payload = std::move(payload);
    r.frame = frame;
    r.broadcast = broadcast;
    r.deviceType = deviceType;
    return r;
}

BuilderRow rdFile(std::string name, std::function<PackageBase *()> build, unsigned int reg, int length, Frame frame,
                  int deviceType)
{
    BuilderRow r = rd(std::move(name), std::move(build), reg, length, frame, deviceType);
    r.kind = Kind::ReadFile;
    r.file = readFilePath();
    return r;
}

BuilderRow wrFile(std::string name, std::function<PackageBase *()> build, unsigned int reg, Frame frame,
                  bool broadcast, int deviceType)
{
    BuilderRow r = wr(std::move(name), std::move(build), reg, QByteArray(), frame, broadcast, deviceType);
    r.kind = Kind::WriteFile;
    r.length = kWriteFileSize;
    r.file = writeFilePath();
    return r;
}

BuilderRow none(std::string name, std::function<PackageBase *()> build)
{
    BuilderRow r;
    r.name = std::move(name);
    r.build = std::move(build);
    r.kind = Kind::Null;
    return r;
}

void PrintTo(const BuilderRow &row, std::ostream *os)
{
    *os << row.name;
}

namespace {

// Rows where the builder and the register map disagree and the lead decides which
// side moves; they are compared and reported, but do not fail. Keyed by the
// unique row name (builder name, with _2, _3 ... for further rows of the same name).
const std::map<std::string, const char *> &knownMismatches()
{
    static const std::map<std::string, const char *> list = {
    };
    return list;
}

QString bytesText(const QByteArray &bytes)
{
    const int shown = 48;
    QString text = QString::fromLatin1(bytes.left(shown).toHex(' '));
    if (bytes.size() > shown)
        text += QStringLiteral(" ...");
    return QStringLiteral("%1 bytes [%2]").arg(bytes.size()).arg(text);
}

QString payloadDifference(const QByteArray &expected, const QByteArray &actual)
{
    if (expected == actual)
        return QString();
    int first = 0;
    while (first < expected.size() && first < actual.size() && expected[first] == actual[first])
        ++first;
    return QStringLiteral("payload: expected %1, got %2; first difference at byte %3")
        .arg(bytesText(expected), bytesText(actual))
        .arg(first);
}

const char *kindName(Kind k)
{
    switch (k) {
    case Kind::Read: return "read";
    case Kind::Write: return "write";
    case Kind::ReadFile: return "read file";
    case Kind::WriteFile: return "write file";
    case Kind::Null: return "null";
    }
    return "?";
}

Kind kindOf(PackageBase *p)
{
    if (!p)
        return Kind::Null;
    if (dynamic_cast<PackageRequestReadData *>(p))
        return Kind::Read;
    if (dynamic_cast<PackageRequestWriteData *>(p))
        return Kind::Write;
    if (dynamic_cast<PackageRequestReadFile *>(p))
        return Kind::ReadFile;
    if (dynamic_cast<PackageRequestWriteFile *>(p))
        return Kind::WriteFile;
    return Kind::Null;
}

// Builds the row's package and lists every field that differs from the row.
QStringList differences(const BuilderRow &row)
{
    QStringList diffs;
    auto field = [&diffs](const char *name, qint64 expected, qint64 actual, bool asHex = true) {
        if (expected != actual)
            diffs << QStringLiteral("%1: expected %2, got %3")
                         .arg(QLatin1String(name))
                         .arg(asHex ? QStringLiteral("0x") + QString::number(expected, 16) : QString::number(expected))
                         .arg(asHex ? QStringLiteral("0x") + QString::number(actual, 16) : QString::number(actual));
    };

    PackageBase *p = row.build();
    const Kind kind = kindOf(p);
    if (kind != row.kind) {
        diffs << QStringLiteral("kind: expected %1, got %2")
                     .arg(QLatin1String(kindName(row.kind)),
                          p && kind == Kind::Null ? QStringLiteral("another package class")
                                                  : QLatin1String(kindName(kind)));
    }
    if (!p || row.kind == Kind::Null || kind != row.kind) {
        if (p && !HXProtocolParser::DeletcPackage(p))
            delete p;
        return diffs;
    }

    field("source address", 0xFE, p->getScrAddr());
    field("destination", row.destination, p->getDesAddr());
    field("device type", row.deviceType, p->getDeviceType());
    field("port", row.frame.port, p->getPortAddr());
    field("card", row.frame.card, p->getScanBoardAddr());
    field("register high word", row.reg >> 16, p->getHighAddr());
    field("register low word", row.reg & 0xFFFF, p->getLowAddr());
    field("reserved", 0, p->getReserved2());
    field("timeout", kTimeout, p->getTimeout(), false);
    if (p->getDeviceKey() != kKey)
        diffs << QStringLiteral("device key: expected %1, got %2").arg(kKey, p->getDeviceKey());
    if (p->getTag() != kTag)
        diffs << QStringLiteral("tag: expected %1, got %2").arg(kTag, p->getTag());

    const bool isWrite = row.kind == Kind::Write || row.kind == Kind::WriteFile;
    field("read/write code", isWrite ? 1 : 0, static_cast<int>(p->getReadWriteCode()), false);
    field("length", row.length, p->getDataLength(), false);

    switch (row.kind) {
    case Kind::Read: {
        auto *r = static_cast<PackageRequestReadData *>(p);
        field("reply data length", row.length, r->getReplyDataLength(), false);
        break;
    }
    case Kind::ReadFile: {
        auto *r = static_cast<PackageRequestReadFile *>(p);
        field("reply data length", row.length, r->getReplyDataLength(), false);
        if (r->fileNameWithPath() != row.file)
            diffs << QStringLiteral("file: expected %1, got %2").arg(row.file, r->fileNameWithPath());
        break;
    }
    case Kind::Write: {
        auto *w = static_cast<PackageRequestWriteData *>(p);
        field("broadcast", row.broadcast, w->bBroadcast(), false);
        field("package data length", row.length, w->getPackageDataLength(), false);
        const QString d = payloadDifference(row.payload, w->data());
        if (!d.isEmpty())
            diffs << d;
        break;
    }
    case Kind::WriteFile: {
        auto *w = static_cast<PackageRequestWriteFile *>(p);
        field("broadcast", row.broadcast, w->bBroadcast(), false);
        if (w->fileNameWithPath() != row.file)
            diffs << QStringLiteral("file: expected %1, got %2").arg(row.file, w->fileNameWithPath());
        break;
    }
    case Kind::Null:
        break;
    }

    if (!HXProtocolParser::DeletcPackage(p)) {
        diffs << QStringLiteral("DeletcPackage refused the package");
        delete p;
    }
    return diffs;
}

// Unique row names within a table: the builder's name, then _2, _3 ... for its
// further rows.
std::vector<BuilderRow> named(std::vector<BuilderRow> rows)
{
    std::map<std::string, int> seen;
    for (BuilderRow &r : rows) {
        const int n = ++seen[r.name];
        if (n > 1)
            r.name += "_" + std::to_string(n);
    }
    return rows;
}

std::string rowName(const testing::TestParamInfo<BuilderRow> &info)
{
    return info.param.name;
}

class BuilderRows : public testing::TestWithParam<BuilderRow>
{
};

TEST_P(BuilderRows, PackageMatchesRow)
{
    const BuilderRow &row = GetParam();
    const QStringList diffs = differences(row);
    const auto known = knownMismatches().find(row.name);
    if (known != knownMismatches().end()) {
        if (diffs.isEmpty()) {
            std::cout << "[ KNOWN MISMATCH ] " << row.name << " now matches its row: take it off the list\n";
        } else {
            for (const QString &d : diffs)
                std::cout << "[ KNOWN MISMATCH ] " << row.name << " (" << known->second
                          << "): " << d.toStdString() << "\n";
        }
        return;
    }
    for (const QString &d : diffs)
        ADD_FAILURE() << row.name << ": " << d.toStdString();
}

#define ROWS(group, table) \
    INSTANTIATE_TEST_SUITE_P(group, BuilderRows, testing::ValuesIn(named(table())), rowName)

ROWS(GlobalCommand, globalCommandRows);
ROWS(Layout, layoutRows);
ROWS(ImageQuality, imageQualityRows);
ROWS(LinkGammaName, linkGammaNameRows);
ROWS(Hdr3d, hdr3dRows);
ROWS(Multiviewer, multiviewerRows);
ROWS(GlobalSetting, globalSettingRows);
ROWS(Scene, sceneRows);
ROWS(CardBackup, cardBackupRows);
ROWS(ColourTemperature, colourTemperatureRows);
ROWS(RawGlobalInput, rawGlobalInputRows);
ROWS(Program, programRows);
ROWS(DviPortRecord, dviPortRecordRows);
ROWS(ScannerIdentity, scannerIdentityRows);
ROWS(ScannerBrightness, scannerBrightnessRows);
ROWS(ProcessorState, processorStateRows);
ROWS(SenderPort, senderPortRows);
ROWS(VideoWindow, videoWindowRows);
ROWS(EthernetPort, ethernetPortRows);
ROWS(Rotation, rotationRows);
ROWS(ScannerStatus, scannerStatusRows);
ROWS(SenderBase, senderBaseRows);
ROWS(ScannerMapping, scannerMappingRows);
ROWS(SoftwareSpace, softwareSpaceRows);
ROWS(FreeAccess, freeAccessRows);
ROWS(DviSource, dviSourceRows);
ROWS(Udisk, udiskRows);
ROWS(SenderStatus, senderStatusRows);
ROWS(CardSetting, cardSettingRows);
ROWS(Transfer, transferRows);

// Lists the rows on the known-mismatch list at the end of the run, so that a clean
// run does not hide them.
class KnownMismatchReport : public testing::Environment
{
public:
    void TearDown() override
    {
        if (knownMismatches().empty())
            return;
        std::cout << "[ KNOWN MISMATCH ] rows compared but not failed (the lead decides):\n";
        for (const auto &k : knownMismatches())
            std::cout << "[ KNOWN MISMATCH ]   " << k.first << ": " << k.second << "\n";
    }
};

const testing::Environment *const kReport = testing::AddGlobalTestEnvironment(new KnownMismatchReport);

} // namespace

} // namespace BuilderTables
