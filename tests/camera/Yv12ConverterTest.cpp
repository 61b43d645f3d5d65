/*
 * Checks the YV12-to-RGB converter with pictures of a single colour. Each picture is built as a
 * full-size Y plane followed by quarter-size V and U planes. The first test scales the picture to
 * a different shown size and compares pixels at three points against a studio-range BT.601
 * formula, allowing 3 per channel. The second test holds one converted image while the same
 * converter makes one to three more, and checks that the held image keeps its content.
 */
#include "camera/Yv12Converter.h"
#include "camera/Yv12Layout.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

// A YV12 picture of one colour.
QByteArray flatPicture(const QSize& size, int y, int u, int v)
{
    const int luma = size.width() * size.height();
    // Each chroma plane is subsampled 2x2. For 64x36 that is 32*18 = 576 bytes per plane against
    // 2304 luma bytes. Integer division drops the last row or column of an odd size.
    const int chroma = (size.width() / 2) * (size.height() / 2);
    // Y, then V, then U.
    return QByteArray(luma, char(y)) + QByteArray(chroma, char(v)) + QByteArray(chroma, char(u));
}

// Studio-range BT.601 to RGB, the conversion the camera's pictures follow.
QColor reference(int y, int u, int v)
{
    // Y is stretched from the 16..235 studio range. Y=16 gives c=0, and Y=235 gives 1.164*219 ≈
    // 254.9, which rounds to 255.
    const double c = 1.164 * (y - 16);
    // Adding 0.5 before truncation rounds to nearest, and qBound then limits the result to 0..255.
    // For example, Y=145, U=54, V=34 gives green ≈ 150.2+29.0+76.4 = 255.6, which is held at 255.
    const auto clamp = [](double value) { return qBound(0, int(value + 0.5), 255); };
    return QColor(clamp(c + 1.596 * (v - 128)), clamp(c - 0.392 * (u - 128) - 0.813 * (v - 128)),
                  clamp(c + 2.017 * (u - 128)));
}

TEST(Yv12Converter, PicturesComeAtTheAskedSizeInTheColoursOfTheReferenceConversion)
{
    struct Row
    {
        int y, u, v;
    };
    // Black and white, plus four colours of which some put a channel at or past the ends of
    // 0..255, so the clamp in reference takes part.
    const Row rows[] = {{16, 128, 128}, {235, 128, 128}, {81, 90, 240}, {145, 54, 34}, {41, 240, 110}, {128, 160, 90}};
    const QSize source(64, 36);
    // Neither 64 to 50 nor 36 to 20 is a whole ratio, so the converter must really scale and not
    // only repack.
    const QSize shown(50, 20);
    Yv12Converter converter;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.y << " " << row.u << " " << row.v);
        const QByteArray yv12 = flatPicture(source, row.y, row.u, row.v);
        const QImage picture =
            converter.Convert(reinterpret_cast<const uchar*>(yv12.constData()), source.width(), source.height(), shown);
        ASSERT_EQ(picture.size(), shown);
        const QColor expected = reference(row.y, row.u, row.v);
        // Two corners and the middle. Because the source is flat, any scaling filter should give
        // the same colour at each of them.
        for (const QPoint at : {QPoint(0, 0), QPoint(25, 10), QPoint(49, 19)}) {
            const QColor got = picture.pixelColor(at);
            // The tolerance of 3 per channel leaves room for rounding that differs from the
            // floating-point reference.
            EXPECT_NEAR(got.red(), expected.red(), 3);
            EXPECT_NEAR(got.green(), expected.green(), 3);
            EXPECT_NEAR(got.blue(), expected.blue(), 3);
        }
    }
}

TEST(Yv12Converter, APictureStillHeldStaysWholeWhileTheNextOnesAreMade)
{
    const QSize size(32, 18);
    const QByteArray dark = flatPicture(size, 16, 128, 128);
    const QByteArray light = flatPicture(size, 235, 128, 128);
    const auto convert = [&](Yv12Converter& converter, const QByteArray& yv12) {
        return converter.Convert(reinterpret_cast<const uchar*>(yv12.constData()), size.width(), size.height(), size);
    };
    // Held over one, two and three conversions after it: the images are
    // written in turn, so the third finds the held one in its way.
    for (int after = 1; after <= 3; ++after) {
        SCOPED_TRACE(after);
        Yv12Converter converter;
        // A light picture is converted first, so the dark one is not the converter's first image.
        convert(converter, light);
        const QImage shown = convert(converter, dark);
        QImage next;
        for (int i = 0; i < after; ++i)
            next = convert(converter, light);
        // A gray below 5 shows that the held dark image was not overwritten by the later light
        // ones. The next check shows that those later ones really are light.
        EXPECT_LT(qGray(shown.pixel(5, 5)), 5);
        EXPECT_GT(qGray(next.pixel(5, 5)), 250);
    }
}

} // namespace
