#pragma once

#include <QByteArray>
#include <memory>

// Buffers for a camera's pictures, reused from one picture to the next. A
// full-size picture is megabytes; a new buffer for each would cost the
// system the zeroing of fresh pages every picture. A buffer taken goes back
// to the pool when its last holder lets it go, on whatever thread that is;
// a buffer let go after the pool is gone is freed.
//
// Take on one thread at a time; the buffers' holders anywhere.
class PicturePool
{
public:
    // Buffers kept for reuse beyond those in use.
    static constexpr int kMaxKept = 8;

    PicturePool();
    ~PicturePool();
    PicturePool(const PicturePool&) = delete;
    PicturePool& operator=(const PicturePool&) = delete;

    // A buffer of `bytes` bytes whose content is what an earlier picture
    // left. Null for a size of 0 or less.
    std::shared_ptr<QByteArray> Take(int bytes);
    // Buffers made so far.
    int Made() const;

private:
    struct Shelf;
    std::shared_ptr<Shelf> m_shelf;
};
