#include "TestTime.h"
#include "camera/CameraDisplay.h"
#include "camera/CameraDisplaySink.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class PictureWidget : public QWidget, public CameraDisplay
{
public:
    QSize PictureSize() const override { return QSize(64, 36); }
    void ShowPicture(const QImage& picture) override
    {
        ++shown;
        last = picture;
    }
    int shown = 0;
    QImage last;
};

TEST(CameraDisplaySink, ShowsScaledPicturesAndDropsThoseOfferedBeforeThePaint)
{
    PictureWidget widget;
    CameraDisplaySink sink;
    sink.Attach(widget.winId());
    ASSERT_TRUE(sink.IsAttached());

    // A mid-grey picture: full luma, neutral chroma.
    const int width = 320, height = 180;
    const QByteArray yv12 = QByteArray(width * height, char(128)) + QByteArray(width * height / 2, char(128));
    const auto* bytes = reinterpret_cast<const uchar*>(yv12.constData());
    sink.Offer(bytes, width, height);
    sink.Offer(bytes, width, height);
    EXPECT_TRUE(TestTime::waitFor([&] { return widget.shown > 0; }, 2000));
    QCoreApplication::processEvents();
    EXPECT_EQ(widget.shown, 1);
    EXPECT_EQ(widget.last.size(), QSize(64, 36));
    EXPECT_NEAR(qGray(widget.last.pixel(10, 10)), 128, 6);

    sink.Offer(bytes, width, height);
    EXPECT_TRUE(TestTime::waitFor([&] { return widget.shown == 2; }, 2000));
}

TEST(CameraDisplaySink, ADisplayClosedWhileAPictureIsOnItsWayLeavesTheSinkFreeForTheNext)
{
    const int width = 320, height = 180;
    const QByteArray yv12(width * height * 3 / 2, char(128));
    const auto* bytes = reinterpret_cast<const uchar*>(yv12.constData());
    CameraDisplaySink sink;
    {
        PictureWidget closing;
        sink.Attach(closing.winId());
        sink.Offer(bytes, width, height);
    }
    EXPECT_FALSE(sink.IsAttached());
    QCoreApplication::processEvents();

    PictureWidget next;
    sink.Attach(next.winId());
    sink.Offer(bytes, width, height);
    EXPECT_TRUE(TestTime::waitFor([&] { return next.shown == 1; }, 2000));
}

TEST(CameraDisplaySink, AWindowWithoutADisplayShowsNothing)
{
    QWidget plain;
    CameraDisplaySink sink;
    sink.Attach(plain.winId());
    EXPECT_FALSE(sink.IsAttached());
    sink.Attach(0);
    EXPECT_FALSE(sink.IsAttached());
}

} // namespace
