#pragma once

#include "orinenum.h"
#include "vyproxypackage_global.h"

#include <QByteArray>
#include <QObject>

// One raw frame cut out of a received byte stream, with the checksum check of the
// device frame. Derived classes supply the unpacking and frame-finding hooks.
// Ownership: a plain value; the object pointer is not owned. Threads: none.
class VYPROXYPACKAGE_EXPORT CommPackageBase : public QObject
{
    Q_OBJECT
public:
    CommPackageBase();
    // Takes `length` bytes of buffer from start (fewer when it ends first) as the
    // datagram; the result is 1 (ok) when their checksum is right, else 2 (crcErr).
    CommPackageBase(QByteArray buffer, int start, int length);
    CommPackageBase(const CommPackageBase &other);
    CommPackageBase &operator=(const CommPackageBase &other);

    QByteArray Data() const;
    void setData(const QByteArray &data);
    int DataLength() const;
    void setDataLength(const int &length);
    QByteArray Datagram() const;
    void setDatagram(const QByteArray &datagram);
    int DatagramLength() const;
    void setDatagramLength(const int &length);
    OrinEnum::CommResults Resultm() const;
    void setResultm(const OrinEnum::CommResults &result);
    void *Object() const;
    void setObject(void *object);

    virtual bool UnPackage(QByteArray buffer, int start, int length);
    virtual bool GetIntactDatagram(QByteArray buffer, int &start, int length, void *object,
                                   int &consumed);
    virtual void CacuRevise(QByteArray buffer, int start, int length, int *sum);
    virtual bool ReviseOk(QByteArray buffer, int start, int length);

private:
    QByteArray m_data;
    int m_dataLength = 0;
    QByteArray m_datagram;
    int m_datagramLength = 0;
    OrinEnum::CommResults m_result = OrinEnum::CommResults::ok;
    void *m_object = nullptr;
};
