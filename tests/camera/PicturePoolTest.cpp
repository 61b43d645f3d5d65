#include "camera/PicturePool.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(PicturePool, ABufferLetGoIsTheNextOneTakenAndOneStillHeldIsNot)
{
    PicturePool pool;
    const char* first = nullptr;
    {
        const std::shared_ptr<QByteArray> buffer = pool.Take(1000);
        ASSERT_TRUE(buffer);
        EXPECT_EQ(buffer->size(), 1000);
        first = buffer->constData();
    }
    const std::shared_ptr<QByteArray> again = pool.Take(1000);
    EXPECT_EQ(again->constData(), first);
    // Held, so the next picture gets a buffer of its own.
    const std::shared_ptr<const QByteArray> held = again;
    const std::shared_ptr<QByteArray> other = pool.Take(1000);
    EXPECT_NE(other->constData(), first);
    EXPECT_EQ(pool.Made(), 2);
}

TEST(PicturePool, AnotherSizeGetsANewBufferAndNoSizeNone)
{
    PicturePool pool;
    pool.Take(1000);
    const std::shared_ptr<QByteArray> larger = pool.Take(2000);
    ASSERT_TRUE(larger);
    EXPECT_EQ(larger->size(), 2000);
    EXPECT_EQ(pool.Made(), 2);
    EXPECT_FALSE(pool.Take(0));
    EXPECT_FALSE(pool.Take(-5));
}

TEST(PicturePool, BuffersLetGoOnOtherThreadsAndAfterThePoolComeBackOrAreFreed)
{
    std::shared_ptr<QByteArray> survivor;
    {
        PicturePool pool;
        std::shared_ptr<QByteArray> buffer = pool.Take(64);
        const char* bytes = buffer->constData();
        std::thread([held = std::move(buffer)]() mutable { held.reset(); }).join();
        EXPECT_EQ(pool.Take(64)->constData(), bytes);
        survivor = pool.Take(64);
        survivor->fill('x');
    }
    // The pool is gone; its last buffer is still whole and freed by its holder.
    EXPECT_EQ(*survivor, QByteArray(64, 'x'));
}

TEST(PicturePool, NoMoreThanTheKeptCountWaitsForReuse)
{
    PicturePool pool;
    {
        std::vector<std::shared_ptr<QByteArray>> many;
        for (int i = 0; i < PicturePool::kMaxKept + 3; ++i)
            many.push_back(pool.Take(16));
    }
    const int made = pool.Made();
    std::vector<std::shared_ptr<QByteArray>> again;
    for (int i = 0; i < PicturePool::kMaxKept + 3; ++i)
        again.push_back(pool.Take(16));
    EXPECT_EQ(pool.Made(), made + 3);
}

} // namespace
