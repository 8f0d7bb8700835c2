#pragma once

#include "canvasbase_global.h"

#include <QMutex>

#include <vector>

// A pool of small integer item ids kept as a bitmap (bit id mod 8 of byte id / 8).
// The locked operations may be called from several threads; createItemIndexPool and
// freeItemIndexPool take no lock and must not run concurrently with the others.
class CANVASBASE_EXPORT ItemIndexManager
{
public:
    // getItemIndex's answer when every id is taken.
    static constexpr int kNoIndex = -1;

    ItemIndexManager();
    ~ItemIndexManager();
    ItemIndexManager(const ItemIndexManager &) = delete;
    ItemIndexManager &operator=(const ItemIndexManager &) = delete;

    void initItemIndexPool(int count, double tag);
    void createItemIndexPool();
    // The lowest free id (0 up to count - 1), marked taken; kNoIndex when none is free.
    int getItemIndex();
    // Ids outside 0 to count - 1 are ignored.
    void holdItemIndex(int id);
    void releaseItemIndex(int id);
    void clearItemIndex();
    void uninitItemIndexPool();
    void freeItemIndexPool();

    double getTag() const { return m_tag; }
    int getCount() const { return m_count; }
    int getLength() const { return m_length; }
    bool isInitialised() const { return m_initialised; }

private:
    void allocate();
    void release();
    bool inRange(int id) const;

    double m_tag = 0;
    int m_count = 6;
    int m_length = 0;
    std::vector<unsigned char> m_bitmap;
    bool m_initialised = false;
    QMutex m_lock;
};
