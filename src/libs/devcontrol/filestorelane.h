#pragma once

#include "devcontrol_global.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

namespace StateModel {
class DeviceBaseInfo;
}
class TampInfo;

// A device's file store (selected at 0x13410000, header and data at 0x13400000) has
// one selection for the whole device, so two chains that used it at once would read
// and write each other's file. The lane runs the file-store chains of one device one
// after another, in the order they were queued, whichever controller starts them.
//
// A chain is started by its start function and ends either when finish(device) is
// called (explicit chains) or when the token it was queued with is destroyed
// (token-bound chains: every path that deletes the token ends the chain). A chain
// whose context object is gone before it starts is skipped.
//
// Process-wide, GUI thread only. Starts of queued chains are posted, never run
// inside enqueue() or finish().
class DEVCONTROL_EXPORT FileStoreLane : public QObject
{
    Q_OBJECT

public:
    static FileStoreLane *instance();

    // Explicit chain: start runs when the device's lane is free; the chain must call
    // finish(device) on every path once it no longer uses the file store.
    void enqueue(const StateModel::DeviceBaseInfo &device, QObject *context,
                 std::function<void()> start);
    // Token-bound chain for token->m_devInfo: start(token) runs when the lane is free,
    // and the chain ends when the token is destroyed. A token destroyed while still
    // queued leaves the queue. Ownership of the token is not transferred.
    void enqueue(TampInfo *token, QObject *context, std::function<void(TampInfo *)> start);
    // The same for a chain that uses the file stores of several devices at once (a
    // broadcast to a group): it starts when all their lanes are free and holds them all
    // until the token is destroyed. token->m_devInfo is one of them.
    void enqueue(TampInfo *token, const QList<StateModel::DeviceBaseInfo> &devices, QObject *context,
                 std::function<void(TampInfo *)> start);

    // Ends the chain that holds the device's lane, and with it every lane it holds.
    void finish(const StateModel::DeviceBaseInfo &device);

    bool isBusy(const StateModel::DeviceBaseInfo &device) const;
    int queuedCount(const StateModel::DeviceBaseInfo &device) const; // waiting, not running

    static QString laneKey(const StateModel::DeviceBaseInfo &device);

private:
    FileStoreLane();

    struct Chain
    {
        QStringList keys; // the lanes it needs
        QPointer<QObject> context;
        QPointer<TampInfo> token;
        bool tokenBound = false;
        bool running = false;
        std::function<void()> start;
        std::function<void(TampInfo *)> startWithToken;
    };
    struct Lane
    {
        quint64 holder = 0;       // the running chain, 0 when none
        QList<quint64> waiting;   // in the order queued
    };

    void add(Chain chain);
    void postStart();
    void startReady();
    void release(quint64 id);

    // Chains are queued in every lane they need at once, and a chain starts only at the
    // head of all of them, so the lanes' orders agree and no two chains wait for each other.
    QHash<QString, Lane> m_lanes;
    QMap<quint64, Chain> m_chains; // by id, oldest first
    quint64 m_nextId = 1;
    bool m_startPosted = false;
};
