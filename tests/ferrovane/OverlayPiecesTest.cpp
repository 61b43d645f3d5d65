#include "model/OverlayText.h"
#include "records/SubtitleStyle.h"
#include "video/OverlayPieces.h"
#include "video/OverlayPlanes.h"
#include "video/RecordingPictures.h"

#include <QByteArray>
#include <QDateTime>
#include <functional>
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
}

namespace {

const QDateTime kNow(QDate(2024, 3, 1), QTime(9, 30, 5));

// What a new installation burns into the first ten seconds of a recording:
// project lines, free text, the whole title block and the status line, in
// the shipped subtitle style.
OverlayState FirstSecondsOverlay()
{
    const SubtitleStyle style;
    OverlayState state;
    state.subtitleFont = style.subtitleFont;
    state.foreColor = style.subtitleForeClr;
    state.borderColor = style.subtitleBorderClr;
    state.projectLines = QStringList {QStringLiteral("Project-1"), QStringLiteral("Tarvick  DN800mm"),
                                      QStringLiteral("Y1-Y2"), QStringLiteral("顺流 混凝土管")};
    state.videoText = QStringLiteral("管道内有积水\nwater in the pipe");
    state.titlesVisible = true;
    const QStringList titles = {QStringLiteral("任务名称/编号(RWMC/XX):Project-1"),
                                QStringLiteral("检测地点(JCDD):Tarvick"),
                                QStringLiteral("检测日期(JCRQ):2024-03-01"),
                                QStringLiteral("起始井编号-结束井编号:Y1-Y2"),
                                QStringLiteral("检测方向(JCFX):顺流"),
                                QStringLiteral("管道类型(GDLX):YS 雨水管道"),
                                QStringLiteral("管材(GC):混凝土管"),
                                QStringLiteral("管径(GJ/mm):800"),
                                QStringLiteral("检测单位:Kestrova"),
                                QStringLiteral("检测员:Tester"),
                                QStringLiteral("埋深(m):2.25")};
    for (int i = 0; i < titles.size(); ++i)
        state.titleLines.append({i + 1, titles.at(i)});
    state.showDateTime = true;
    state.showState = true;
    state.showLaserDistance = true;
    state.fQiYa1 = 1.2f;
    state.fQiYa2 = 1.05f;
    state.fDistance = 12.5f;
    state.nLaserLightLen = 345;
    return state;
}

// A frame with a different value on every pixel of a row, so that a piece
// blended over the wrong pixels shows.
AVFrame* PatternFrame(const QSize& size)
{
    AVFrame* frame = RecordingPictures::NewFrame(size);
    if (!frame)
        return nullptr;
    for (int plane = 0; plane < 3; ++plane) {
        const int width = plane == 0 ? size.width() : size.width() / 2;
        const int height = plane == 0 ? size.height() : size.height() / 2;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                frame->data[plane][y * frame->linesize[plane] + x] = uint8_t(16 + (x * 7 + y * 3 + plane * 40) % 220);
    }
    return frame;
}

QByteArray Planes(const AVFrame* frame)
{
    QByteArray bytes;
    for (int plane = 0; plane < 3; ++plane) {
        const int width = plane == 0 ? frame->width : frame->width / 2;
        const int height = plane == 0 ? frame->height : frame->height / 2;
        for (int y = 0; y < height; ++y)
            bytes.append(reinterpret_cast<const char*>(frame->data[plane] + y * frame->linesize[plane]), width);
    }
    return bytes;
}

// The frame with the kept pieces blended in, and the frame with the whole
// overlay painted at once, as the recorder painted it before it kept pieces.
struct Blended
{
    QByteArray pieces;
    QByteArray whole;
};

Blended BlendBoth(OverlayPieces& pieces, const OverlayState& state, const QSize& size, const QDateTime& now)
{
    pieces.Update(OverlayText::FramePieces(state, size.height(), now), size);
    OverlayPlanes whole;
    whole.Render(OverlayText::FramePath(state, size.height(), now), state.foreColor, state.borderColor, size);
    AVFrame* byPieces = PatternFrame(size);
    AVFrame* atOnce = PatternFrame(size);
    Blended blended;
    if (byPieces && atOnce) {
        pieces.Blend(byPieces);
        whole.Blend(atOnce);
        blended = {Planes(byPieces), Planes(atOnce)};
    }
    av_frame_free(&byPieces);
    av_frame_free(&atOnce);
    return blended;
}

// The pieces burn in what the whole overlay burns in, but for the rounding
// of the antialiased coverage where the outlines of two rows meet: the
// raster engine's coverage there moves by a few levels with the extent of
// the layer it paints into.
void ExpectSamePicture(const Blended& blended)
{
    ASSERT_EQ(blended.pieces.size(), blended.whole.size());
    int differing = 0, worst = 0;
    for (int i = 0; i < blended.whole.size(); ++i) {
        const int difference = qAbs(int(uchar(blended.whole[i])) - int(uchar(blended.pieces[i])));
        differing += difference > 0 ? 1 : 0;
        worst = qMax(worst, difference);
    }
    EXPECT_LE(worst, 8);
    EXPECT_LT(differing, blended.whole.size() / 2000);
}

struct SizeCase
{
    const char* name;
    QSize size;
    std::function<void(OverlayState&)> change;
};

class OverlayPiecesSizeTest : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(OverlayPiecesSizeTest, BurnTheSamePictureAsTheWholeOverlay)
{
    OverlayState state = FirstSecondsOverlay();
    GetParam().change(state);
    OverlayPieces pieces;
    const Blended blended = BlendBoth(pieces, state, GetParam().size, kNow);
    ASSERT_FALSE(blended.whole.isEmpty());
    ExpectSamePicture(blended);
    // Something was burned in at all.
    AVFrame* plain = PatternFrame(GetParam().size);
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(Planes(plain), blended.pieces);
    av_frame_free(&plain);
}

INSTANTIATE_TEST_SUITE_P(Cases, OverlayPiecesSizeTest,
                         ::testing::Values(SizeCase {"Recording1080", QSize(1920, 1080), [](OverlayState&) {}},
                                           SizeCase {"Recording720", QSize(1280, 720), [](OverlayState&) {}},
                                           SizeCase {"CameraSize", QSize(2592, 1520), [](OverlayState&) {}},
                                           SizeCase {"ThirdPressureAndLargeFont", QSize(1920, 1080),
                                                     [](OverlayState& state) {
                                                         state.fQiYa3 = 0.8f;
                                                         state.subtitleFont.setPointSize(36);
                                                     }},
                                           SizeCase {"ClockOnly", QSize(1920, 1080),
                                                     [](OverlayState& state) { state.showState = false; }},
                                           SizeCase {"ValuesOnly", QSize(1920, 1080),
                                                     [](OverlayState& state) { state.showDateTime = false; }}),
                         [](const ::testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

struct ChangeCase
{
    const char* name;
    std::function<void(OverlayState&, QDateTime&)> change;
    // The pieces painted again for the change.
    quint64 painted;
};

class OverlayPiecesChangeTest : public ::testing::TestWithParam<ChangeCase>
{
};

TEST_P(OverlayPiecesChangeTest, PaintsOnlyThePiecesThatChanged)
{
    const QSize size(1920, 1080);
    OverlayState state = FirstSecondsOverlay();
    QDateTime now = kNow;
    OverlayPieces pieces;
    BlendBoth(pieces, state, size, now);
    const quint64 first = pieces.PaintedPieces();
    // Four project lines, two of free text, the title block, clock, values.
    EXPECT_EQ(first, 9u);

    GetParam().change(state, now);
    const Blended blended = BlendBoth(pieces, state, size, now);
    EXPECT_EQ(pieces.PaintedPieces() - first, GetParam().painted);
    ExpectSamePicture(blended);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverlayPiecesChangeTest,
    ::testing::Values(
        ChangeCase {"NothingChanged", [](OverlayState&, QDateTime&) {}, 0},
        ChangeCase {"DistancePaysOut", [](OverlayState& state, QDateTime&) { state.fDistance += 0.01f; }, 1},
        ChangeCase {"ClockTurns", [](OverlayState&, QDateTime& now) { now = now.addSecs(1); }, 1},
        ChangeCase {"ClockAndDistance",
                    [](OverlayState& state, QDateTime& now) {
                        now = now.addSecs(1);
                        state.fDistance += 0.01f;
                    },
                    2},
        ChangeCase {"ATitleItem", [](OverlayState& state, QDateTime&) { state.titleLines[9].text += 'X'; }, 1},
        ChangeCase {"TitleBlockGoes", [](OverlayState& state, QDateTime&) { state.titlesVisible = false; }, 0},
        // The lines below the free text move down with it.
        ChangeCase {"AFreeTextLineMore",
                    [](OverlayState& state, QDateTime&) { state.videoText += QStringLiteral("\nthird line"); }, 2},
        ChangeCase {"TheColour", [](OverlayState& state, QDateTime&) { state.foreColor = Qt::yellow; }, 9}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

} // namespace
