/*
 * Hands out and takes back integer ids by setting and clearing bits under a mutex. The private
 * helpers take no lock, because the locked operations call them while holding it and a QMutex
 * locked twice by one thread would deadlock.
 */
#include "itemindexmanager.h"

#include <QMutexLocker>

#include <algorithm>

ItemIndexManager::ItemIndexManager() = default;

ItemIndexManager::~ItemIndexManager() = default;

void ItemIndexManager::allocate()
{
    const int count = m_count > 0 ? m_count : 0;
    // The extra byte covers a remainder: 6 ids take 1 byte, 8 take 2. inRange keeps the spare bits
    // from being handed out.
    m_length = count / 8 + 1;
    m_bitmap.assign(static_cast<size_t>(m_length), 0);
}

void ItemIndexManager::release()
{
    m_bitmap.clear();
    m_bitmap.shrink_to_fit();
    m_length = 0;
}

bool ItemIndexManager::inRange(int id) const
{
    return id >= 0 && id < m_count && id / 8 < static_cast<int>(m_bitmap.size());
}

void ItemIndexManager::initItemIndexPool(int count, double tag)
{
    QMutexLocker locker(&m_lock);
    if (m_initialised)
        return;
    m_count = count;
    m_tag = tag;
    allocate();
    m_initialised = true;
}

// Starts over with every id free, sized by the stored count, which is 6 if initItemIndexPool never
// ran.
void ItemIndexManager::createItemIndexPool() { allocate(); }

int ItemIndexManager::getItemIndex()
{
    QMutexLocker locker(&m_lock);
    // On an emptied bitmap inRange fails at once and the answer is kNoIndex.
    for (int id = 0; inRange(id); ++id) {
        unsigned char &byte = m_bitmap[static_cast<size_t>(id / 8)];
        const unsigned char bit = static_cast<unsigned char>(1u << (id % 8));
        if (!(byte & bit)) {
            byte |= bit;
            return id;
        }
    }
    return kNoIndex;
}

void ItemIndexManager::holdItemIndex(int id)
{
    QMutexLocker locker(&m_lock);
    if (inRange(id))
        m_bitmap[static_cast<size_t>(id / 8)] |= static_cast<unsigned char>(1u << (id % 8));
}

void ItemIndexManager::releaseItemIndex(int id)
{
    QMutexLocker locker(&m_lock);
    if (inRange(id))
        m_bitmap[static_cast<size_t>(id / 8)] &= static_cast<unsigned char>(~(1u << (id % 8)));
}

void ItemIndexManager::clearItemIndex()
{
    QMutexLocker locker(&m_lock);
    std::fill(m_bitmap.begin(), m_bitmap.end(), 0);
}

void ItemIndexManager::uninitItemIndexPool()
{
    QMutexLocker locker(&m_lock);
    release();
}

void ItemIndexManager::freeItemIndexPool() { release(); }
