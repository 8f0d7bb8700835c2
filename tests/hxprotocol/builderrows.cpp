// Shared helpers of the builder tables: distinctive arguments, file paths, row
// constructors and the comparison of a built package with its row.

#include "builderrows.h"

#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <ostream>

namespace BuilderTables {

// Makes the expected rows for package builders and compares what a builder returns with its row.
// The row constructors fill in kind, register, length, payload and file; the file variants start
// from the plain ones and override some fields. differences() runs the row's builder, checks the
// package's class first, then its header fields, then what belongs to that class, and disposes of
// the package. It returns readable messages, and an empty list means nothing differed. Both file
// paths lie in one temporary directory shared for the whole run.
QByteArray pattern(int n)
{
    QByteArray out(n, '\0');
    // Steps of 7 make neighbouring bytes differ, so a shifted or swapped payload shows up. The
    // values start 0x30, 0x37, 0x3E, wrap at index 30 (258 becomes 0x02) and repeat only after 256
    // bytes.
    for (int i = 0; i < n; ++i)
        out[i] = static_cast<char>((0x30 + 7 * i) & 0xFF);
    return out;
}

QByteArray padded(const QByteArray &head, int total)
{
    QByteArray out = head;
    // Only ever lengthens: 3 bytes padded to 8 gain 5 zeros, while a head already longer than
    // total comes back uncut.
    if (out.size() < total)
        out.append(QByteArray(total - out.size(), '\0'));
    return out;
}

namespace {

QTemporaryDir &fileDir()
{
    // Created on first use and removed with its files when the program exits normally.
    static QTemporaryDir dir;
    return dir;
}

} // namespace

QString readFilePath()
{
    // Only the name is made here; the file itself is not created.
    return fileDir().filePath(QStringLiteral("received.bin"));
}

QString writeFilePath()
{
    const QString path = fileDir().filePath(QStringLiteral("source.bin"));
    // The source file is written once, on the first call, and later calls reuse it. If it cannot
    // be opened, the path is returned all the same.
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
    // Has to come before the move below, which may leave payload empty.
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
    // Everything else is as for a plain read; the kind decides which checks differences() applies.
    r.kind = Kind::ReadFile;
    r.file = readFilePath();
    return r;
}

BuilderRow wrFile(std::string name, std::function<PackageBase *()> build, unsigned int reg, Frame frame,
                  bool broadcast, int deviceType)
{
    BuilderRow r = wr(std::move(name), std::move(build), reg, QByteArray(), frame, broadcast, deviceType);
    r.kind = Kind::WriteFile;
    // Replaces the 0 that wr() took from the empty payload; the content is in the file, whose size
    // this is.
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

QString bytesText(const QByteArray &bytes)
{
    // Keeps failure messages short: at most 48 bytes are printed, though the full size is still
    // given.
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
    // If one payload is a prefix of the other, the loop stops at the shorter length: 4 matching
    // bytes against 6 report byte 4.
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

// Judges by the object's runtime class, not by its fields. Null stands both for no package and for
// a class outside the four, so the caller also has to look at the pointer.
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

} // namespace

QStringList differences(const BuilderRow &row)
{
    QStringList diffs;
    // Collects a message instead of stopping, so one run shows all differing fields. Values are
    // printed in hex unless asHex is false.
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
    // The static casts further down are valid only when the class matches the row, so a mismatch
    // ends here. A package that does exist is still released first.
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
    // The 32-bit register is held as two words: 0x02000010 is expected as high 0x0200 and low
    // 0x0010.
    field("register high word", row.reg >> 16, p->getHighAddr());
    field("register low word", row.reg & 0xFFFF, p->getLowAddr());
    field("reserved", 0, p->getReserved2());
    field("timeout", kTimeout, p->getTimeout(), false);
    if (p->getDeviceKey() != kKey)
        diffs << QStringLiteral("device key: expected %1, got %2").arg(kKey, p->getDeviceKey());
    if (p->getTag() != kTag)
        diffs << QStringLiteral("tag: expected %1, got %2").arg(kTag, p->getTag());

    // File transfers share the read/write code of their plain counterparts, so the four kinds
    // reduce to two here.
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
        // A negative offset in the row means that it is not checked.
        if (row.fileOffset >= 0)
            field("file offset", row.fileOffset, w->Offset(), false);
        break;
    }
    case Kind::Null:
        break;
    }

    // Disposal is part of the check: a refusal is reported as a difference, and the package is
    // then deleted directly so that it does not leak.
    if (!HXProtocolParser::DeletcPackage(p)) {
        diffs << QStringLiteral("DeletcPackage refused the package");
        delete p;
    }
    return diffs;
}

std::vector<BuilderRow> named(std::vector<BuilderRow> rows)
{
    std::map<std::string, int> seen;
    for (BuilderRow &r : rows) {
        // Counts by the name as given, before any suffix. Three rows called "a" become "a", "a_2"
        // and "a_3", and row order is kept.
        const int n = ++seen[r.name];
        if (n > 1)
            r.name += "_" + std::to_string(n);
    }
    return rows;
}

} // namespace BuilderTables
