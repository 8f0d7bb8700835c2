#pragma once

#include <QEvent>

// An event the older client posts to itself to emit one of its signals later, on its
// own thread. Carries untyped pointers; the argument record is freed with the event,
// after the handler has emitted the signal with a copy of it.
class MyEvent : public QEvent
{
public:
    using ArgsDeleter = void (*)(void *);

    // deleter frees args with the event, so that a record is not lost when its event
    // is dropped unhandled (the proxy destroyed first).
    MyEvent(QEvent::Type kind, void *target, void *sender, void *args,
            ArgsDeleter deleter = nullptr)
        : QEvent(kind)
        , m_target(target)
        , m_sender(sender)
        , m_args(args)
        , m_deleter(deleter)
    {
    }
    ~MyEvent() override
    {
        if (m_deleter && m_args)
            m_deleter(m_args);
    }

    void *target() const { return m_target; }
    void *sender() const { return m_sender; }
    void *args() const { return m_args; }

    // Dynamic event types, registered when the library loads.
    static int m_BeginRequestEvent;
    static int m_BroadcastBeginRequestEvent;
    static int m_BroadcastRecvedReplyEvent;
    static int m_NotifyRegisterErrEvent;
    static int m_BeginConnectEquipment;
    static int m_CompleteConnectEquipment;
    static int m_BeginConnectAllController;
    static int m_CompleteConnectAllController;
    static int m_EquipmentChangeEvent;
    static int m_CompleteRequestEvent;

private:
    void *m_target;
    void *m_sender;
    void *m_args;
    ArgsDeleter m_deleter;
};
