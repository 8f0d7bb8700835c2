#include "notify.h"

namespace VY {
namespace NOTIFY {

IObserver::~IObserver() = default;

Notify::Notify() = default;

Notify::~Notify() = default;

void Notify::add(std::shared_ptr<IObserver> observer)
{
    if (!observer)
        return;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_observers.push_back(std::move(observer));
}

void Notify::notifyAll(const std::shared_ptr<INTER_ST::InterProtocolBase> &message)
{
    std::vector<std::shared_ptr<IObserver>> observers;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        observers = m_observers;
    }
    for (const auto &observer : observers)
        observer->update(message);
}

} // namespace NOTIFY
} // namespace VY
