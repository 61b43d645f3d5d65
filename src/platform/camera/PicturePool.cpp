/*
 * Hands out reusable picture buffers as shared pointers whose deleter returns them to a shelf
 * shared by the pool and its buffers. Take pops kept buffers until one of the asked size turns up,
 * and allocates otherwise. The deleter holds only a weak reference, so it shelves the buffer while
 * the pool lives and frees it afterwards.
 */
#include "PicturePool.h"

#include <QMutex>
#include <vector>

// Shared with the buffers' release, which may come after the pool is gone.
struct PicturePool::Shelf
{
    QMutex lock;
    std::vector<std::unique_ptr<QByteArray>> free;
    int made = 0;
};

PicturePool::PicturePool()
    : m_shelf(std::make_shared<Shelf>())
{
}

PicturePool::~PicturePool() = default;

std::shared_ptr<QByteArray> PicturePool::Take(int bytes)
{
    if (bytes <= 0)
        return nullptr;
    std::unique_ptr<QByteArray> buffer;
    {
        QMutexLocker locker(&m_shelf->lock);
        // Buffers of another size are of a size the camera no longer sends.
        while (!m_shelf->free.empty() && !buffer) {
            buffer = std::move(m_shelf->free.back());
            m_shelf->free.pop_back();
            // A kept buffer of the wrong size is freed here, so after a change of size one Take
            // empties the shelf of the old buffers.
            if (buffer->size() != bytes)
                buffer.reset();
        }
        if (!buffer)
            ++m_shelf->made;
    }
    if (!buffer)
        buffer = std::make_unique<QByteArray>(bytes, Qt::Uninitialized);
    const std::weak_ptr<Shelf> shelf = m_shelf;
    return std::shared_ptr<QByteArray>(buffer.release(), [shelf](QByteArray* released) {
        std::unique_ptr<QByteArray> owned(released);
        const std::shared_ptr<Shelf> open = shelf.lock();
        if (!open)
            return;
        QMutexLocker locker(&open->lock);
        // Beyond kMaxKept the buffer stays in owned and is freed when the deleter returns.
        if (int(open->free.size()) < kMaxKept)
            open->free.push_back(std::move(owned));
    });
}

int PicturePool::Made() const
{
    QMutexLocker locker(&m_shelf->lock);
    return m_shelf->made;
}
