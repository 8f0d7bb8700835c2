#pragma once

#include "devcontrol_global.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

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

    void finish(const StateModel::DeviceBaseInfo &device);

    bool isBusy(const StateModel::DeviceBaseInfo &device) const;
    int queuedCount(const StateModel::DeviceBaseInfo &device) const; // waiting, not running

    static QString laneKey(const StateModel::DeviceBaseInfo &device);

private:
    FileStoreLane();

    struct Chain
    {
        QPointer<QObject> context;
        QPointer<TampInfo> token;
        bool tokenBound = false;
        std::function<void()> start;
        std::function<void(TampInfo *)> startWithToken;
    };
    struct Lane
    {
        bool busy = false;
        QList<Chain> waiting;
    };

    void add(const QString &key, Chain chain);
    void startNext(const QString &key);
    void run(const QString &key, Chain chain);

    QHash<QString, Lane> m_lanes;
};
