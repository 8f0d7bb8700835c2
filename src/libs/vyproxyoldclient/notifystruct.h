#pragma once

#include "orinmessages.h"
#include "vyproxyoldclient_global.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class PackageBase;

// One queued message: an outgoing message with its id and, for a request, the package
// it carries; or an incoming one with its notify type. Owned by the queue that holds it
// and deleted by the worker that handles it. The package is never owned.
// Threads: no lock; one thread at a time (the queues hand records over under their
// mutexes).
class VYPROXYOLDCLIENT_EXPORT NotifyStruct : public QObject
{
    Q_OBJECT
public:
    NotifyStruct();
    ~NotifyStruct() override;

    QString getId() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    OrinEnum::NotifyTypes notify() const { return m_notify; }
    void setNotify(OrinEnum::NotifyTypes type) { m_notify = type; }
    OrinEnum::MessageIDs sendID() const { return m_sendID; }
    void setSendID(OrinEnum::MessageIDs id) { m_sendID = id; }
    QString strinfo() const { return m_info; }
    void setInfo(const QString &info) { m_info = info; }
    std::shared_ptr<QByteArray> info() const { return m_sharedInfo; }
    void setInfo(const std::shared_ptr<QByteArray> &info) { m_sharedInfo = info; }
    void *reply() const { return m_reply; }
    void setReply(void *reply) { m_reply = reply; }
    int replyType() const { return m_replyType; }
    void setReplyType(int type) { m_replyType = type; }
    QByteArray getByteArrayInfo() const { return m_byteArray; }
    void setByteArrayInfo(const QByteArray &bytes) { m_byteArray = bytes; }
    int wndHandle() const { return m_wndHandle; }
    void setWndHandle(int handle) { m_wndHandle = handle; }
    PackageBase *packe() const { return m_package; }
    void setPacke(PackageBase *package) { m_package = package; }
    int getPId() const { return m_pId; }
    void setPId(int pId) { m_pId = pId; }

private:
    QString m_id;
    OrinEnum::NotifyTypes m_notify = OrinEnum::NotifyTypes(0);
    OrinEnum::MessageIDs m_sendID = OrinEnum::MessageIDs(0);
    QString m_info;
    std::shared_ptr<QByteArray> m_sharedInfo;
    void *m_reply = nullptr;
    int m_replyType = 0;
    QByteArray m_byteArray;
    int m_wndHandle = 0;
    PackageBase *m_package = nullptr;
    int m_pId = 0;
};
