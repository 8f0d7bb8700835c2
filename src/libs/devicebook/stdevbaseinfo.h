#pragma once

#include "devicebook_global.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <shared_mutex>

// One connected device as the device manager reports it: the port (device key) the
// server reaches it through, its place in the chain behind that port and its model.
// A value: copied into every list the device manager hands out.
// Threads: every accessor may be used from any thread (one lock per record). The
// change signal is emitted after the lock is released, so a slot connected directly
// may read the record.
class DEVICEBOOK_EXPORT STDevBaseInfo : public QObject
{
    Q_OBJECT
public:
    STDevBaseInfo();
    // A new object without parent and with its own lock; emits the change signal once.
    STDevBaseInfo(const STDevBaseInfo &other);
    STDevBaseInfo &operator=(const STDevBaseInfo &other);
    ~STDevBaseInfo() override;

    int getDevModelID();
    void setDevModelID(int id);
    QString getCommPortName();
    void setCommPortName(QString name);
    QString getLinkPortDescName();
    void setLinkPortDescName(const QString &desc);
    signed char getConnectID();
    void setConnectID(signed char id);
    short getPortCount();
    void setPortCount(short count);
    bool getIsOnlineState();
    void setIsOnlineState(bool online);

    bool getBEthenetController() const;
    void setBEthenetController(bool ethernet);
    int getDevIndex() const;
    void setDevIndex(int index);

    // Model id, port name, connect id and port count decide.
    bool operator==(const STDevBaseInfo &other) const;
    // Orders by the text "<port><model>,<connect id>,<port count>", compared as text.
    bool operator<(const STDevBaseInfo &other) const;

signals:
    void signal_DeviceBaseInfo_Chaged();

private:
    struct Fields
    {
        int devModelID = 0;
        QString commPortName;
        QString linkPortDescName;
        signed char connectID = 0;
        short portCount = 4;
        bool isOnlineState = false;
        bool ethernetController = false;
        int devIndex = 0;
    };

    Fields snapshot() const;
    QString orderKey() const;

    // A standard read-write lock, so that the thread checker sees it.
    mutable std::shared_mutex m_lock;
    Fields m_fields;
};

Q_DECLARE_METATYPE(STDevBaseInfo)
Q_DECLARE_METATYPE(QList<STDevBaseInfo>)
