#pragma once

#include <cstring>

// A bound member function taking a bool, as a thread body: the direct-link client's
// send and notify loops and the package timer's wait are run this way.
class SlotsBase
{
public:
    virtual void operator()() = 0;
    // True when the other holder's bound value is byte for byte the same.
    virtual bool operator==(const SlotsBase &other) const = 0;
    virtual ~SlotsBase() = default;
    virtual const void *getFunc() const = 0;
    virtual int funcSize() const = 0;
};

// Holds one object and one of its member functions `void (T::*)(bool)`; calling it
// passes false. Does not own the object.
template <typename T>
class Slots : public SlotsBase
{
public:
    using Method = void (T::*)(bool);

    Slots(T *object, Method method)
    {
        // Zeroed first, so that the byte comparison never reads padding.
        std::memset(static_cast<void *>(&m_bound), 0, sizeof(m_bound));
        m_bound.object = object;
        m_bound.method = method;
    }

    void operator()() override
    {
        if (m_bound.object && m_bound.method)
            (m_bound.object->*m_bound.method)(false);
    }

    bool operator==(const SlotsBase &other) const override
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
    } m_bound;
};
