#pragma once

#include <cstring>

namespace VYPROXY_LINUX_CLIENT {

class PackageTimerOut;

// A bound member function taking the timer that expired: the package timer's callback.
class FuncBase
{
public:
    virtual void operator()() = 0;
    // True when the other holder's bound value is byte for byte the same.
    virtual bool operator==(const FuncBase &other) const = 0;
    virtual ~FuncBase() = default;
    virtual const void *getFunc() const = 0;
    virtual int funcSize() const = 0;
};

// Holds one object, one of its member functions `void (T::*)(PackageTimerOut*)` and the
// timer to pass. Owns neither.
template <typename T>
class Func : public FuncBase
{
public:
    using Method = void (T::*)(PackageTimerOut *);

    Func(T *object, Method method, PackageTimerOut *timer)
    {
        std::memset(static_cast<void *>(&m_bound), 0, sizeof(m_bound));
        m_bound.object = object;
        m_bound.method = method;
        m_bound.timer = timer;
    }

    void operator()() override
    {
        if (m_bound.object && m_bound.method)
            (m_bound.object->*m_bound.method)(m_bound.timer);
    }

    bool operator==(const FuncBase &other) const override
    {
        return other.funcSize() == funcSize()
               && std::memcmp(other.getFunc(), getFunc(), sizeof(m_bound)) == 0;
    }

    const void *getFunc() const override { return &m_bound; }
    int funcSize() const override { return int(sizeof(m_bound)); }

private:
    struct Bound
    {
        T *object;
        Method method;
        PackageTimerOut *timer;
    } m_bound;
};

} // namespace VYPROXY_LINUX_CLIENT
