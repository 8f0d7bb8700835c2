#include "commpackagebase.h"

#include "packagebase.h"

CommPackageBase::CommPackageBase() = default;

CommPackageBase::CommPackageBase(QByteArray buffer, int start, int length)
{
    m_datagramLength = length;
    if (start >= 0 && length > 0)
        m_datagram = buffer.mid(start, length);
    // Not virtual here: a derived class is not built yet.
    m_result = CommPackageBase::ReviseOk(buffer, start, length) ? OrinEnum::CommResults::ok
                                                                : OrinEnum::CommResults::crcErr;
}

CommPackageBase::CommPackageBase(const CommPackageBase &other)
    : QObject()
    , m_data(other.m_data)
    , m_dataLength(other.m_dataLength)
    , m_datagram(other.m_datagram)
    , m_datagramLength(other.m_datagramLength)
    , m_result(other.m_result)
    , m_object(other.m_object)
{
}

CommPackageBase &CommPackageBase::operator=(const CommPackageBase &other)
{
    if (this != &other) {
        m_data = other.m_data;
        m_dataLength = other.m_dataLength;
        m_datagram = other.m_datagram;
        m_datagramLength = other.m_datagramLength;
        m_result = other.m_result;
        m_object = other.m_object;
    }
    return *this;
}

QByteArray CommPackageBase::Data() const { return m_data; }
void CommPackageBase::setData(const QByteArray &data) { m_data = data; }
int CommPackageBase::DataLength() const { return m_dataLength; }
void CommPackageBase::setDataLength(const int &length) { m_dataLength = length; }
QByteArray CommPackageBase::Datagram() const { return m_datagram; }
void CommPackageBase::setDatagram(const QByteArray &datagram) { m_datagram = datagram; }
int CommPackageBase::DatagramLength() const { return m_datagramLength; }
void CommPackageBase::setDatagramLength(const int &length) { m_datagramLength = length; }
OrinEnum::CommResults CommPackageBase::Resultm() const { return m_result; }
void CommPackageBase::setResultm(const OrinEnum::CommResults &result) { m_result = result; }
void *CommPackageBase::Object() const { return m_object; }
void CommPackageBase::setObject(void *object) { m_object = object; }

bool CommPackageBase::UnPackage(QByteArray, int, int) { return false; }

bool CommPackageBase::GetIntactDatagram(QByteArray, int &, int, void *, int &) { return false; }

void CommPackageBase::CacuRevise(QByteArray buffer, int start, int length, int *sum)
{
    PackageBase::calcRevise(buffer, start, length, sum);
}

bool CommPackageBase::ReviseOk(QByteArray buffer, int start, int length)
{
    // Same rule as the package's check: no frame is shorter than its head and checksum.
    if (length < 4)
        return false;
    int sum = 0;
    CacuRevise(buffer, start + 2, length - 4, &sum);
    const qint64 last = qint64(start) + length;
    auto byteAt = [&buffer](qint64 i) -> uint {
        return i >= 0 && i < buffer.size() ? uchar(buffer.at(int(i))) : 0u;
    };
    return (uint(sum) & 0xFFFF) == byteAt(last - 2) + 256u * byteAt(last - 1);
}
