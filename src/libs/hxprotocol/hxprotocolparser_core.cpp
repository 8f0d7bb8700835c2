/*
 * Checks, unpacks, fills and frees the packages that the other builders and parsers exchange with
 * a card. A parser normally calls IsPackageIntegrated first and indexes the bytes only after it
 * returns true. ParseData and ParseBytes make no status check themselves, so a caller that uses
 * them directly has to check the reply on its own. PatchDataWithoutUnLockCodes goes the other way
 * and turns an int into payload bytes. No state is kept between calls.
 */
#include "hxprotocolparser.h"

#include "internal/builders_p.h"

#include <QDebug>

namespace {
constexpr int kCommResultOk = 1;
constexpr int kPackageResultOk = 0;
} // namespace

// Deletes only the six known request types. On false the object still exists and remains the
// caller's; on true the caller's own pointer dangles, since it was passed by value.
bool HXProtocolParser::DeletcPackage(PackageBase* package)
{
    if (!package)
        return false;
    if (dynamic_cast<PackageRequestReadData*>(package) || dynamic_cast<PackageRequestReadFile*>(package)
        || dynamic_cast<PackageRequestReadMemData*>(package) || dynamic_cast<PackageRequestWriteData*>(package)
        || dynamic_cast<PackageRequestWriteFile*>(package) || dynamic_cast<PackageRequestWriteMemData*>(package)) {
        delete package;
        return true;
    }
    return false;
}

bool HXProtocolParser::IsPackageIntegrated(PackageRequestReadData* package, int length)
{
    if (!package)
        return false;
    if (static_cast<int>(package->getCommResult()) != kCommResultOk) {
        // The log names the state that was expected, so this text appears when the result was not
        // ok. The two checks below log in the same way.
        qDebug() << "CommResults::ok";
        return false;
    }
    if (package->getAckCode() != 0) {
        qDebug() << "AckResults::ok";
        return false;
    }
    // A reply the server marked as failed is no reply, whatever the device acknowledged.
    if (static_cast<int>(package->getPackResult()) != kPackageResultOk) {
        qDebug() << "PackageResults::ok";
        return false;
    }
    // The bytes actually received decide, not the length the reply announced.
    return package->data().size() == length;
}

// Adds up the bytes lowest first: 2C 01 gives 300. The result is the announced length, which can
// exceed the bytes received.
int HXProtocolParser::ParseData(PackageRequestReadData* package, int* value)
{
    if (value)
        *value = 0;
    if (!package)
        return 0;
    const int n = package->getDataLength();
    if (n <= 0)
        return n;
    const QByteArray bytes = package->data();
    const int available = qMin(n, bytes.size());
    unsigned sum = 0;
    for (int i = 0; i < available; ++i)
        sum += unsigned(static_cast<unsigned char>(bytes.at(i))) << ((8 * i) % 32);
    if (value)
        *value = static_cast<int>(sum);
    return n;
}

// Sizes out to the announced length and fills bytes that never arrived with 00.
int HXProtocolParser::ParseBytes(PackageRequestReadData* package, QByteArray* out)
{
    if (!package || !out)
        return 0;
    const int n = qMax(0, package->getDataLength());
    const QByteArray bytes = package->data();
    if (out->size() != n)
        out->resize(n);
    const int available = qMin(n, bytes.size());
    for (int i = 0; i < n; ++i)
        (*out)[i] = i < available ? bytes.at(i) : '\0';
    return n;
}

void HXProtocolParser::PatchDataWithoutUnLockCodes(QByteArray* out, int count, int value)
{
    if (!out)
        return;
    out->resize(qMax(0, count));
    // From the fifth byte on the sign is repeated: -2 in six bytes is FE FF FF FF FF FF, while 300
    // in one byte is 2C.
    for (int i = 0; i < out->size(); ++i)
        (*out)[i] = static_cast<char>((i < 4 ? value >> (8 * i) : value >> 31) & 0xFF);
}
