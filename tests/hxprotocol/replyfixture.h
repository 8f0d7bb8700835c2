#pragma once

// Test helpers: packages owned through DeletcPackage, replies filled as the relay
// client fills them, and a capture of the Qt debug log.

#include "hxprotocolparser.h"
#include "packagerequestreaddata.h"
#include "packagerequestreadfile.h"
#include "packagerequestwritedata.h"
#include "packagerequestwritefile.h"

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <vector>

struct PackageDeleter {
    void operator()(PackageBase* package) const { HXProtocolParser::DeletcPackage(package); }
};

template <class T>
using Owned = std::unique_ptr<T, PackageDeleter>;

template <class T>
Owned<T> own(T* package)
{
    return Owned<T>(package);
}

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v & 0xFF));
    return out;
}

inline quint32 registerOf(const PackageBase* package)
{
    return (quint32(package->getHighAddr()) << 16) | package->getLowAddr();
}

inline QByteArray payloadOf(const Owned<PackageRequestWriteData>& package)
{
    return package->data();
}

// Completes a read as the relay client does: results, ack, then the received bytes.
template <class Package>
void complete(Package* package, const QByteArray& data, OrinEnum::CommResults comm = OrinEnum::CommResults::ok,
              uint ack = 0, OrinEnum::PackageResults result = OrinEnum::PackageResults::ok)
{
    package->setCommResult(comm);
    package->setPackResult(result);
    package->setAckCode(ack);
    package->setData(data);
}

// A plain read reply of `data` for a read that asked for `asked` bytes.
inline Owned<PackageRequestReadData> replyOf(const QByteArray& data, int asked = -1,
                                             OrinEnum::CommResults comm = OrinEnum::CommResults::ok, uint ack = 0)
{
    auto package = own(HXProtocolParser::Read_VideoControlDataFromRegisterAddr(
        "COM1", 1, 0, 0, 3000, "t", asked < 0 ? data.size() : asked, 0x13000000));
    complete(package.get(), data, comm, ack);
    return package;
}

// Collects the Qt messages logged while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        lines().clear();
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    static QStringList& lines()
    {
        static QStringList captured;
        return captured;
    }

    bool contains(const QString& text) const
    {
        for (const QString& line : lines()) {
            if (line.contains(text))
                return true;
        }
        return false;
    }

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message) { lines().append(message); }
    QtMessageHandler m_previous = nullptr;
};
