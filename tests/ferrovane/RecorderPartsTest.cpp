/*
 * Tests separate parts of the recorder, each on its own with made-up input. ArrivalStamps turns
 * arrival times in microseconds into frame numbers at a recording rate, and OverlayLayer is
 * compared with painting the overlay directly. PictureScaler must work on one processor,
 * PictureFile must leave nothing behind when a save fails, and H264AviFile must refuse paths the
 * container cannot open. No state is shared between the tests.
 */
#include "model/OverlayLayer.h"
#include "model/OverlayText.h"
#include "video/ArrivalStamps.h"
#include "video/H264AviFile.h"
#include "video/PictureFile.h"
#include "video/PictureScaler.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sched.h>
#include <vector>

namespace {

// Arrival times fed to ArrivalStamps are in microseconds.
constexpr qint64 kSecondUs = 1000000;

// Stamps of pictures arriving every `periodUs`, `count` of them, leaving out
// the indices in `dropped`.
std::vector<qint64> stampsOf(int fps, qint64 periodUs, int count, const std::vector<int>& dropped = {})
{
    // Restart sets the recording rate and makes the next stamp 0. A Next that returns false gave
    // the picture no slot, and that picture is left out.
    ArrivalStamps stamps;
    stamps.Restart(fps);
    std::vector<qint64> result;
    // A non-zero start shows that stamps count from the first picture, not from time zero.
    const qint64 start = 123456789;
    for (int i = 0; i < count; ++i) {
        if (std::find(dropped.begin(), dropped.end(), i) != dropped.end())
            continue;
        qint64 stamp = -1;
        if (stamps.Next(start + i * periodUs, stamp))
            result.push_back(stamp);
    }
    return result;
}

// 25 pictures over 2 s at rate 20 give stamps from 0 to about 40, strictly rising, with some
// pictures dropped since fewer than 50 come back.
TEST(ArrivalStamps, CameraRateAboveTheRecordingRateKeepsRealTimeWithoutRepeats)
{
    // 25 pictures a second for 2 s, recorded at 20.
    const std::vector<qint64> stamps = stampsOf(20, kSecondUs / 25, 50);
    ASSERT_FALSE(stamps.empty());
    EXPECT_EQ(stamps.front(), 0);
    EXPECT_NEAR(double(stamps.back()), 40.0, 2.0);
    for (size_t i = 1; i < stamps.size(); ++i)
        EXPECT_GT(stamps[i], stamps[i - 1]);
    EXPECT_LT(stamps.size(), 50u);
}

// Pictures 0 to 9 stamp 0 to 9. After 50 missing pictures, 50 ms apart, picture 60 stamps 60, so
// the gap keeps its time. An object that has stamped once restarts at 0 despite a later arrival.
TEST(ArrivalStamps, DroppedPicturesLeaveAGapAndARestartBeginsAtZero)
{
    // At 20 a second, 50 pictures from the tenth on never reached the queue.
    std::vector<int> dropped;
    for (int i = 10; i < 60; ++i)
        dropped.push_back(i);
    const std::vector<qint64> stamps = stampsOf(20, kSecondUs / 20, 70, dropped);
    ASSERT_EQ(stamps.size(), 20u);
    EXPECT_EQ(stamps[9], 9);
    EXPECT_EQ(stamps[10], 60);

    ArrivalStamps again;
    qint64 stamp = -1;
    ASSERT_TRUE(again.Next(5 * kSecondUs, stamp));
    again.Restart(20);
    ASSERT_TRUE(again.Next(9 * kSecondUs, stamp));
    EXPECT_EQ(stamp, 0);
}

TEST(ArrivalStamps, PicturesHeldUpOnTheWayTakeTheNextSlotsUpToTwoAhead)
{
    // At 20 a second, pictures 3 to 6 held up and arriving with picture 7.
    ArrivalStamps stamps;
    stamps.Restart(20);
    std::vector<qint64> result;
    const qint64 start = 5 * kSecondUs;
    for (qint64 arrival : {0, 1, 2, 7, 7, 7, 7, 7, 8, 9, 10, 20}) {
        qint64 stamp = -1;
        result.push_back(stamps.Next(start + arrival * kSecondUs / 20 + arrival % 3 * 1000, stamp) ? stamp : -1);
    }
    // Slots 0, 1 and 2 stamp as they arrive. Of the five pictures arriving at slot 7, the first
    // three take 7, 8 and 9, up to two slots ahead, and the last two get none. The arrivals at 8,
    // 9 and 10 then take 10, 11 and 12, and 20 takes 20. The arrival % 3 * 1000 adds up to 2 ms of
    // jitter that changes no slot.
    EXPECT_EQ(result, (std::vector<qint64> {0, 1, 2, 7, 8, 9, -1, -1, 10, 11, 12, 20}));
}

// The layer laid over the frame must give what painting the overlay straight
// onto it gives, also after the overlay changed.
TEST(OverlayLayer, LaysTheSameOverlayAsPaintingItDirectly)
{
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(40);
    QImage background(640, 360, QImage::Format_RGB888);
    {
        QPainter painter(&background);
        QLinearGradient gradient(0, 0, 640, 360);
        gradient.setColorAt(0, QColor(20, 40, 60));
        gradient.setColorAt(1, QColor(200, 180, 90));
        painter.fillRect(background.rect(), gradient);
    }
    OverlayLayer layer;
    for (const QString& text :
         {QStringLiteral("K0+012.5 Y1-Y2"), QStringLiteral("K0+012.5 Y1-Y2"), QStringLiteral("2024-05-06 07:08:10")}) {
        SCOPED_TRACE(text.toStdString());
        QPainterPath path;
        path.addText(10, 60, font, text);
        QImage direct = background.copy();
        OverlayText::PaintFrame(direct, path, Qt::white, Qt::black);
        QImage laid = background.copy();
        layer.Paint(laid, path, Qt::white, Qt::black);
        // The largest difference in any colour channel over every pixel; up to 2 is allowed for
        // rounding in the blend.
        int worst = 0;
        for (int y = 0; y < direct.height(); ++y)
            for (int x = 0; x < direct.width(); ++x) {
                const QRgb a = direct.pixel(x, y), b = laid.pixel(x, y);
                worst = qMax(
                    worst, qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b)))));
            }
        EXPECT_LE(worst, 2);
        EXPECT_NE(laid, background);
    }
}

// A recording on a machine of one processor scales its pictures too, and
// the scaler gives back all it took (the sanitized build checks at exit).
TEST(PictureScaler, ScalesOnASingleProcessor)
{
    // Pins the process to the first allowed processor, then restores the full set afterwards.
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof(allowed), &allowed), 0);
    int first = 0;
    while (!CPU_ISSET(first, &allowed))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    {
        const QSize size(64, 48);
        const PictureScaler scaler(size, AV_PIX_FMT_RGB24, size, AV_PIX_FMT_YUV420P);
        std::vector<uint8_t> rgb(size_t(size.width() * size.height() * 3), 200);
        // YUV420P holds a full luma plane and two quarter-size chroma planes, 3/2 bytes a pixel:
        // 64x48 gives 3072 + 768 + 768.
        std::vector<uint8_t> yuv(size_t(size.width() * size.height() * 3 / 2), 0);
        const uint8_t* const in[4] = {rgb.data(), nullptr, nullptr, nullptr};
        const int inStrides[4] = {size.width() * 3, 0, 0, 0};
        uint8_t* const out[4] = {yuv.data(), yuv.data() + size.width() * size.height(),
                                 yuv.data() + size.width() * size.height() * 5 / 4, nullptr};
        const int outStrides[4] = {size.width(), size.width() / 2, size.width() / 2, 0};
        // Scale returns the number of output rows, 48 here; a non-zero first luma byte shows the
        // grey 200 came through.
        EXPECT_EQ(scaler.Scale(in, inStrides, out, outStrides), size.height());
        EXPECT_GT(yuv.front(), 0);
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof(allowed), &allowed), 0);
}

// Saving into a missing folder fails and leaves no file. Saving an unknown format over an existing
// file fails, but the earlier picture still loads, and no other file is left beside it.
TEST(PictureFile, AFailedWriteLeavesNothingAndKeepsWhatWasThere)
{
    QTemporaryDir dir;
    QImage picture(64, 48, QImage::Format_RGB888);
    picture.fill(Qt::darkCyan);
    EXPECT_FALSE(PictureFile::Save(picture, dir.filePath(QStringLiteral("missing/shot.png")), "PNG"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing/shot.png"))));

    const QString path = dir.filePath(QStringLiteral("shot.tmp"));
    ASSERT_TRUE(PictureFile::Save(picture, path, "PNG"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(4) == QByteArray("\x89PNG")) << "the named format, whatever the suffix";
    file.close();
    EXPECT_FALSE(PictureFile::Save(picture, path, "NO-SUCH-FORMAT"));
    QImage kept;
    EXPECT_TRUE(kept.load(path, "PNG"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {QStringLiteral("shot.tmp")});
}

// OpenEncoder returns 1 here. OpenFile fails on a missing folder and on a directory, leaves the
// file closed with an invalid frame size, and creates no folder. The last OpenFile fails for want
// of an open encoder.
TEST(H264AviFile, PathsTheContainerCannotTakeLeaveNothingOpen)
{
    QTemporaryDir dir;
    H264AviFile file;
    const QSize size(320, 240);
    for (const QString& path : {dir.filePath(QStringLiteral("missing/clip.mp4")), dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        ASSERT_EQ(file.OpenEncoder(size, {}), 1);
        EXPECT_FALSE(file.OpenFile(path));
        EXPECT_FALSE(file.IsOpen());
        EXPECT_FALSE(file.FrameSize().isValid());
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(file.OpenFile(dir.filePath(QStringLiteral("clip.mp4")))) << "no encoder is open";
}

} // namespace
