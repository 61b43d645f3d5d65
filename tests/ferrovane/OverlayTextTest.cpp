/*
 * Checks how overlay text is laid out and drawn over video frames and still pictures. Layout tests
 * fill an OverlayInputs, capture an OverlayState, ask OverlayText for a font scaled to the frame
 * height, its line step and a whole QPainterPath, and compare that path with one rebuilt by
 * LinesAt from expected tops and texts. Document tests drive a QuietDocument with a fixed clock:
 * direct writes to its members reach frame layout after RefreshOverlayState, while GetTitlesText
 * and the document's own writers need no refresh. The last tests check the per-second time reading
 * of recorded frames and that a decode thread never sees half of an update.
 */
#include "QuietDocument.h"
#include "TestReplies.h"
#include "TestTime.h"
#include "model/OutlineText.h"
#include "model/OverlayText.h"
#include "records/CRobotStateItem.h"
#include "records/ControlParam.h"
#include "records/PipeSectionTexts.h"
#include "records/PipelineParam.h"
#include "records/ProjectParam.h"
#include "records/SysConfigParam.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTranslator>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Every clock reading in these tests starts here, so expected dates and times are this instant
// formatted.
const QDateTime kNow(QDate(2024, 3, 1), QTime(9, 30, 5));
// Used both to scale the font and to place the bottom status line.
constexpr int kFrameHeight = 1080;

// The overlay's inputs with every line switched off; each test switches on
// what it looks at.
struct OverlayInputs
{
    OverlayInputs()
    {
        // Fourteen show switches, all off, so an empty path is the baseline each test departs
        // from.
        for (bool* shown :
             {&settings.bShowProInfo, &settings.bShowDateTime, &settings.bShowState, &settings.title_bShowProjectName,
              &settings.title_bShowTester, &settings.title_bShowTestUnit, &settings.title_bShowTestSite,
              &settings.title_bShowTestDate, &settings.title_bShowWellID, &settings.title_bShowPipeSectionDiameter,
              &settings.title_bShowPipeSectionType, &settings.title_bShowPipeSectionMaterial,
              &settings.title_bShowBuriedDepth, &settings.title_bShowTestDirction})
            *shown = false;
        // These readings produce the M, C and D fields of kState and the H:345mm laser field.
        sample.fQiYa1 = 1.2f;
        sample.fQiYa2 = 1.05f;
        sample.fDistance = 12.5f;
        sample.nLaserLightLen = 345;
    }

    // Builds a new snapshot on each call, so tests change members first and call State() last.
    OverlayState State() const { return OverlayState::Capture(project, pipe, settings, control, sample); }

    ProjectParam project;
    PipelineParam pipe;
    SysConfigParam settings;
    ControlParam control;
    CRobotStateItem sample;
};

// Lines as the overlay places them: L rows from each top row, the baseline on
// the middle row, x = 0.
QPainterPath LinesAt(const QFont& font, int step, const QVector<QPair<int, QString>>& topsAndTexts)
{
    QPainterPath path;
    for (const auto& line : topsAndTexts)
        path.addText(0, (2 * line.first + step - 1) / 2, font, line.second);
    return path;
}

// Whether any pixel of `image` satisfies `match`.
template <class Match> bool HasPixel(const QImage& image, Match match)
{
    // Row by row until the first match; a QColor built from a QRgb ignores alpha.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (match(QColor(image.pixel(x, y))))
                return true;
        }
    }
    return false;
}

struct FontCase
{
    int height;
    int pointSize;
};

class OverlayFontTest : public ::testing::TestWithParam<FontCase>
{
};

TEST_P(OverlayFontTest, FollowsTheTargetHeight)
{
    // Point size follows frame height: 28 at 1080, 15 at 576, 13 at 500, yet 20 at 30 rows, so
    // very small frames do not shrink the font in proportion.
    EXPECT_EQ(OverlayText::Font(SysConfigParam().subtitleFont, GetParam().height).pointSize(), GetParam().pointSize);
}

INSTANTIATE_TEST_SUITE_P(DefaultSubtitleFont, OverlayFontTest,
                         ::testing::Values(FontCase {1080, 28}, FontCase {576, 15}, FontCase {500, 13},
                                           FontCase {30, 20}),
                         [](const ::testing::TestParamInfo<FontCase>& info) {
                             // Gives each case a name such as Height1080 in the test output.
                             return "Height" + std::to_string(info.param.height);
                         });

TEST(OverlayFont, SizedInPixelsKeepsItsSize)
{
    QFont pixels(QStringLiteral("微软雅黑"));
    pixels.setPixelSize(30);
    // A font set in pixels keeps its pixel size whatever the frame height.
    EXPECT_EQ(OverlayText::Font(pixels, kFrameHeight).pixelSize(), 30);
}

struct StatusCase
{
    const char* name;
    bool showDateTime;
    bool showState;
    int robotType;
    float qiYa3;
    bool picture;
    QString expected;
};

class OverlayStatusLineTest : public ::testing::TestWithParam<StatusCase>
{
};

TEST_P(OverlayStatusLineTest, SitsOnTheBottomRows)
{
    const StatusCase& c = GetParam();
    OverlayInputs in;
    in.settings.bShowDateTime = c.showDateTime;
    in.settings.bShowState = c.showState;
    in.settings.nRobotType = c.robotType;
    in.sample.fQiYa3 = c.qiYa3;
    const OverlayState state = in.State();
    // Cases with picture set use PicturePath, which leaves out the H field as
    // NoLaserDistanceOnPictures shows.
    const QPainterPath path = c.picture ? OverlayText::PicturePath(state, kFrameHeight, kNow)
                                        : OverlayText::FramePath(state, kFrameHeight, kNow);

    if (c.expected.isEmpty()) {
        // An empty expected text means no line at all, not an empty line.
        EXPECT_TRUE(path.isEmpty());
        return;
    }
    const QFont font = OverlayText::Font(state.subtitleFont, kFrameHeight);
    const int step = OverlayText::LineStep(font);
    // The status line's top is kFrameHeight - 1 - step, so its rows end at 1078, one above the
    // frame's last row.
    EXPECT_EQ(path, LinesAt(font, step, {{kFrameHeight - 1 - step, c.expected}}));
}

// The leading two spaces separate state from the date when both are shown, as DateAndState joins
// them with nothing between.
const QString kState = QStringLiteral("  M:1.20bar C:1.05bar D:12.50m");

// H:345mm appears only with robot type 1, state shown and a frame rather than a picture; a third
// pressure of 0.01 adds a U field that zero leaves out.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverlayStatusLineTest,
    ::testing::Values(StatusCase {"StateOnly", false, true, 0, 0, false, kState},
                      StatusCase {"ThirdPressure", false, true, 0, 0.01f, false,
                                  QStringLiteral("  M:1.20bar C:1.05bar U:0.01bar D:12.50m")},
                      StatusCase {"LaserDistance", false, true, 1, 0, false, kState + QStringLiteral(" H:345mm")},
                      StatusCase {"NoLaserDistanceOnPictures", false, true, 1, 0, true, kState},
                      StatusCase {"NoLaserDistanceWithoutState", false, false, 1, 0, false, QString()},
                      StatusCase {"DateOnly", true, false, 0, 0, false, QStringLiteral("2024-03-01 09:30:05")},
                      StatusCase {"DateAndState", true, true, 0, 0, true,
                                  QStringLiteral("2024-03-01 09:30:05") + kState}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return info.param.name; });

TEST(OverlayLayout, FreeTextLinesStandFurtherOffOneByOne)
{
    OverlayInputs in;
    // The blank middle line draws nothing and takes no turn in the growing gap.
    in.control.strVideoText = QStringLiteral("A\n\nB\nC");
    const OverlayState state = in.State();
    const QFont font = OverlayText::Font(state.subtitleFont, kFrameHeight);
    const int step = OverlayText::LineStep(font);
    const int half = step / 2;

    // Each line's gap below the previous bottom grows by half a step: with step 40, tops are 99,
    // 178 (99+39+40) and 277 (178+39+60).
    const int topA = 2 * step - 1 + half;
    const int topB = topA + step - 1 + 2 * half;
    const int topC = topB + step - 1 + 3 * half;
    EXPECT_EQ(OverlayText::FramePath(state, kFrameHeight, kNow),
              LinesAt(font, step, {{topA, "A"}, {topB, "B"}, {topC, "C"}}));
}

TEST(OverlayLayout, ProjectLinesRunDownFromTheSecondStep)
{
    OverlayInputs in;
    in.settings.bShowProInfo = true;
    in.project.strProjectName = QStringLiteral("P1");
    in.project.strTestSite = QStringLiteral("East Road");
    in.pipe.nPipeSectionDiameter = 800;
    in.pipe.strStartWellID = QStringLiteral("Y1");
    in.pipe.strEndWellID = QStringLiteral("Y2");
    in.pipe.nTestDirction = 0;
    in.pipe.nPipeSectionMaterial = 2;
    const OverlayState state = in.State();
    const QFont font = OverlayText::Font(state.subtitleFont, kFrameHeight);
    const int step = OverlayText::LineStep(font);
    const int next = step - 1 + step / 2; // from a line's top to its bottom, then half a step

    // Starting at top step, each line is next rows below: with step 40 that is 40, 99, 158 and
    // 217. The site and diameter share a line, the well IDs join with '-', and direction and
    // listed material share the last.
    EXPECT_EQ(OverlayText::FramePath(state, kFrameHeight, kNow),
              LinesAt(font, step,
                      {{step, "P1"},
                       {step + next, "East Road  DN800mm"},
                       {step + 2 * next, "Y1-Y2"},
                       {step + 3 * next, QStringLiteral("顺流 GH钢筋混凝土管")}}));
}

struct FirstTitleCase
{
    const char* name;
    bool SysConfigParam::*shown;
    QString line;
    bool wholeStep;
};

class OverlayFirstTitleTest : public ::testing::TestWithParam<FirstTitleCase>
{
};

TEST_P(OverlayFirstTitleTest, StandsRightBelowTheCursorStart)
{
    OverlayInputs in;
    in.control.bTitlesVisible = true;
    // A member pointer chooses which title switch this case turns on.
    in.settings.*GetParam().shown = true;
    in.project.strProjectName = QStringLiteral("P1");
    in.project.strTestSite = QStringLiteral("East Road");
    const OverlayState state = in.State();
    const QFont font = OverlayText::Font(state.subtitleFont, kFrameHeight);
    const int step = OverlayText::LineStep(font);
    // The first title sits below row 2*step-1 by a whole step after the project name but by half a
    // step after the test site, per the case's wholeStep.
    const int gap = GetParam().wholeStep ? step : step / 2;

    EXPECT_EQ(OverlayText::FramePath(state, kFrameHeight, kNow),
              LinesAt(font, step, {{2 * step - 1 + gap, GetParam().line}}));
    EXPECT_TRUE(OverlayText::PicturePath(state, kFrameHeight, kNow).isEmpty()) << "no title block on pictures";
}

INSTANTIATE_TEST_SUITE_P(Cases, OverlayFirstTitleTest,
                         ::testing::Values(FirstTitleCase {"ProjectName", &SysConfigParam::title_bShowProjectName,
                                                           QStringLiteral("任务名称/编号(RWMC/XX):P1"), true},
                                           FirstTitleCase {"TestSite", &SysConfigParam::title_bShowTestSite,
                                                           QStringLiteral("检测地点(JCDD):East Road"), false}),
                         [](const ::testing::TestParamInfo<FirstTitleCase>& info) { return info.param.name; });

TEST(OverlayLayout, HiddenTitleBlockLeavesNoLines)
{
    OverlayInputs in;
    in.settings.title_bShowProjectName = true;
    // bTitlesVisible is left unset here, and the switched-on title yields no lines at all.
    EXPECT_TRUE(OverlayText::FramePath(in.State(), kFrameHeight, kNow).isEmpty());
}

struct MaterialCase
{
    const char* name;
    int index;
    QString expected;
};

class MaterialTextTest : public ::testing::TestWithParam<MaterialCase>
{
};

TEST_P(MaterialTextTest, ChosenEntryOrTypedMaterial)
{
    PipelineParam pipe;
    pipe.strPipeSectionMaterial = QStringLiteral("typed");
    pipe.nPipeSectionMaterial = GetParam().index;
    // Indexes -1, -2 and 13 fall back to the typed text; 2 picks a listed entry.
    EXPECT_EQ(PipeSectionTexts::MaterialText(pipe), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MaterialTextTest,
                         ::testing::Values(MaterialCase {"NoneChosen", -1, QStringLiteral("typed")},
                                           MaterialCase {"Third", 2, QStringLiteral("GH钢筋混凝土管")},
                                           MaterialCase {"PastTheList", 13, QStringLiteral("typed")},
                                           MaterialCase {"Negative", -2, QStringLiteral("typed")}),
                         [](const ::testing::TestParamInfo<MaterialCase>& info) { return info.param.name; });

TEST(DirectionText, OnlyZeroRunsWithTheFlow)
{
    // Only 0 gives the first text; 1 and -1 both give the other.
    EXPECT_EQ(PipeSectionTexts::DirectionText(0), QStringLiteral("顺流"));
    EXPECT_EQ(PipeSectionTexts::DirectionText(1), QStringLiteral("逆流"));
    EXPECT_EQ(PipeSectionTexts::DirectionText(-1), QStringLiteral("逆流"));
}

TEST(OutlineText, WhiteGlyphsInABlackOutline)
{
    QImage image(200, 60, QImage::Format_RGB32);
    // Gray fill, so white and black pixels can only come from the glyphs and their outline.
    image.fill(Qt::gray);
    QPainter painter(&image);
    QFont font(QStringLiteral("微软雅黑"));
    font.setPixelSize(40);
    painter.setFont(font);
    DrawOutlineText(&painter, QRect(10, 0, 180, 90), QStringLiteral("HM"));
    painter.end();

    EXPECT_TRUE(HasPixel(image, [](const QColor& c) { return c == Qt::white; }));
    EXPECT_TRUE(HasPixel(image, [](const QColor& c) { return c == Qt::black; }));
}

class OverlayDocTest : public ::testing::Test
{
protected:
    OverlayDocTest()
    {
        // Fixed clock, every switch off and titles hidden, then a refresh so the frames' copy
        // starts from that state.
        doc->SetClock([] { return kNow; });
        OverlayInputs off;
        doc->m_SysConfigParam = off.settings;
        doc->m_ControlParam.bTitlesVisible = false;
        doc->RefreshOverlayState();
    }

    QuietDocument doc;
};

TEST_F(OverlayDocTest, TitlesTextEndsInALineBreakUnlessTheBuriedDepthCloses)
{
    doc->m_SysConfigParam.title_bShowBuriedDepth = true;
    doc->m_PipelineParam.fBuriedDepth = 1.5f;
    // GetTitlesText reads the members directly, without a refresh; the buried depth, last of the
    // lines, carries no trailing break, while the tester's line ends in one. 1.5 prints as 1.50.
    EXPECT_EQ(doc->GetTitlesText(), QStringLiteral("埋深(m):1.50"));

    doc->m_SysConfigParam.title_bShowBuriedDepth = false;
    doc->m_SysConfigParam.title_bShowTester = true;
    doc->m_ProjectParam.strTester = QStringLiteral("Li Wei");
    EXPECT_EQ(doc->GetTitlesText(), QStringLiteral("检测员:Li Wei\n"));
}

TEST_F(OverlayDocTest, EverySwitchOffLeavesTheFrameUnchanged)
{
    const QPainterPath path = doc->GetVideoTextPath(1920, kFrameHeight);
    // With every switch off the path is empty and drawing it must leave the frame byte for byte
    // the same.
    EXPECT_TRUE(path.isEmpty());
    QImage frame(320, 240, QImage::Format_RGB888);
    frame.fill(QColor(40, 60, 80));
    const QImage before = frame.copy();
    doc->DrawTextPath(frame, path);
    EXPECT_EQ(frame, before);
}

TEST_F(OverlayDocTest, FramesAndPicturesAreFilledAndOutlinedInTheSubtitleColours)
{
    doc->m_SysConfigParam.bShowState = true;
    doc->m_SysConfigParam.subtitleForeClr = QColor(250, 200, 0);
    doc->m_SysConfigParam.subtitleBorderClr = QColor(0, 0, 255);
    // Settings changed directly need this refresh before frames or pictures see them.
    doc->RefreshOverlayState();

    QImage frame(800, 500, QImage::Format_RGB888);
    frame.fill(Qt::black);
    QImage picture = frame.copy();
    doc->DrawTextPath(frame, doc->GetVideoTextPath(frame.width(), frame.height()));
    doc->DrawPicText(picture);
    // Glyph insides in the fore colour; the antialiased outline blends the
    // border colour with the black frame only.
    const auto fore = [](const QColor& c) { return c == QColor(250, 200, 0); };
    const auto border = [](const QColor& c) { return c.red() == 0 && c.green() == 0 && c.blue() > 100; };
    for (const QImage& image : {frame, picture}) {
        EXPECT_TRUE(HasPixel(image, fore));
        EXPECT_TRUE(HasPixel(image, border));
    }
}

TEST_F(OverlayDocTest, LabelsComeInEnglishWithTheTranslation)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/translations/Ferrovane_en.qm")));
    // Installed only while both texts are built and removed right after, since the translator
    // lives on this stack frame.
    QCoreApplication::installTranslator(&english);
    SysConfigParam& s = doc->m_SysConfigParam;
    for (bool* shown :
         {&s.title_bShowProjectName, &s.title_bShowTestSite, &s.title_bShowTestDate, &s.title_bShowWellID,
          &s.title_bShowTestDirction, &s.title_bShowPipeSectionType, &s.title_bShowPipeSectionMaterial,
          &s.title_bShowPipeSectionDiameter, &s.title_bShowTestUnit, &s.title_bShowTester, &s.title_bShowBuriedDepth})
        *shown = true;
    ProjectParam& p = doc->m_ProjectParam;
    p.strProjectName = QStringLiteral("P1");
    p.strTestSite = QStringLiteral("East Road");
    p.strTestDate = QStringLiteral("2024-03-01");
    p.strTestUnit = QStringLiteral("Unit");
    p.strTester = QStringLiteral("Li Wei");
    PipelineParam& pipe = doc->m_PipelineParam;
    pipe.strStartWellID = QStringLiteral("Y1");
    pipe.strEndWellID = QStringLiteral("Y2");
    pipe.nTestDirction = 0;
    pipe.nPipeSectionType = 0;
    // -1 makes the material line use the typed Clay.
    pipe.nPipeSectionMaterial = -1;
    pipe.strPipeSectionMaterial = QStringLiteral("Clay");
    pipe.nPipeSectionDiameter = 800;
    pipe.fBuriedDepth = 2.25f;

    const QString titles = doc->GetTitlesText();
    // A material chosen from the list is named in English too.
    pipe.nPipeSectionMaterial = 2;
    const QString listedMaterial = doc->GetTitlesText();
    QCoreApplication::removeTranslator(&english);
    EXPECT_TRUE(listedMaterial.contains("Pipe Material(GC):GH Reinforced concrete pipe\n"))
        << listedMaterial.toStdString();

    // The lines come in the document's fixed order, not the order the switches were set in above.
    EXPECT_EQ(titles, QStringLiteral("Project/ID(RWMC/XX):P1\n"
                                     "Location(JCDD):East Road\n"
                                     "Test date(JCRQ):2024-03-01\n"
                                     "Well From - To:Y1-Y2\n"
                                     "Direction(JCFX):Downstream\n"
                                     "Pipe type(GDLX):YS Rainwater pipe\n"
                                     "Pipe Material(GC):Clay\n"
                                     "Pipe Dia.(GJ/mm):800\n"
                                     "Unit of test:Unit\n"
                                     "Inspector:Li Wei\n"
                                     "Buried depth(m):2.25"));
}

// The document's own writers refresh the frames' copy themselves.
TEST_F(OverlayDocTest, WinchReplyAndRecordStartReachTheNextFrame)
{
    const QFont font = OverlayText::Font(doc->m_SysConfigParam.subtitleFont, kFrameHeight);
    const int step = OverlayText::LineStep(font);

    doc->m_SysConfigParam.bShowState = true;
    // The distance in the expected line comes from this scripted winch reply; no
    // RefreshOverlayState is called, yet the next path shows it.
    doc->m_WinchCtrl.SetLinkParam(kWinchLink, QString(), 0);
    ASSERT_TRUE(doc->m_WinchCtrl.TakeRead(TestReplies::WinchBytes(250000)));
    doc->UpdateWinchState();
    EXPECT_EQ(doc->GetVideoTextPath(1920, kFrameHeight),
              LinesAt(font, step, {{kFrameHeight - 1 - step, "  M:0.00bar C:0.00bar D:10.00m"}}));

    QTemporaryDir records;
    doc->m_SysConfigParam.bShowState = false;
    doc->m_SysConfigParam.title_bShowTestDate = true;
    doc->m_SysConfigParam.strVideoPath = records.path() + '/';
    doc->m_ControlParam.bTitlesVisible = true;
    // strTestDate is never set by the test, so the date in the title comes from the fixture clock
    // after SetVideoPathName, again without a refresh.
    doc->SetVideoPathName();
    EXPECT_EQ(doc->GetVideoTextPath(1920, kFrameHeight),
              LinesAt(font, step, {{2 * step - 1 + step / 2, QStringLiteral("检测日期(JCRQ):2024-03-01")}}));
}

// A recorded second reads the clock once: its subtitle line and the frames
// recorded until the next second show that reading, however late in the
// second they come; before the first second each frame shows its own.
TEST_F(OverlayDocTest, FramesOfARecordedSecondShowTheTimeOfItsSubtitleLine)
{
    const QFont font = OverlayText::Font(doc->m_SysConfigParam.subtitleFont, kFrameHeight);
    const int step = OverlayText::LineStep(font);
    // True when the next frame's bottom line shows the fixed date with the given time.
    const auto frameShows = [&](const QString& time) {
        return doc->GetVideoTextPath(1920, kFrameHeight) ==
               LinesAt(font, step, {{kFrameHeight - 1 - step, QStringLiteral("2024-03-01 ") + time}});
    };
    // Shared so the copy held by the document sees each later write through *clock.
    const auto clock = std::make_shared<QDateTime>(kNow);
    doc->SetClock([clock] { return *clock; });
    doc->m_SysConfigParam.bShowDateTime = true;
    QTemporaryDir records;
    const QString track = records.filePath(QStringLiteral("track.ssa-log"));
    ASSERT_TRUE(doc->m_SubtitleFile.OpenFile(track));
    doc->m_CurRobotState.nTimeIndex = 0;
    doc->RefreshOverlayState();
    // Before any second is recorded, a frame reads the clock itself.
    EXPECT_TRUE(frameShows(QStringLiteral("09:30:05")));

    *clock = kNow.addMSecs(900);
    doc->RecordTrackLog();
    *clock = kNow.addMSecs(1300);
    // At 1.3 s the clock is past 09:30:06, but the frame keeps the 09:30:05 read by the record at
    // 0.9 s.
    EXPECT_TRUE(frameShows(QStringLiteral("09:30:05")));
    *clock = kNow.addMSecs(2100);
    doc->RecordTrackLog();
    // The record at 2.1 s reads 09:30:07, and frames move to it.
    EXPECT_TRUE(frameShows(QStringLiteral("09:30:07")));
    // Closed before reading so both subtitle lines are in the file.
    doc->m_SubtitleFile.CloseFile();

    QFile file(track);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString lines = QString::fromUtf8(file.readAll());
    // Each line spans one second of track time and carries the reading its record took.
    EXPECT_TRUE(
        lines.contains(QStringLiteral("00:00:01.00,00:00:02.00,Default,,0000,0000,0000,,2024-03-01 09:30:05  ")));
    EXPECT_TRUE(
        lines.contains(QStringLiteral("00:00:02.00,00:00:03.00,Default,,0000,0000,0000,,2024-03-01 09:30:07  ")));
}

// The decode thread lays out frames while the GUI thread changes the free
// text and the distance one after the other: until the refresh that follows
// both, frames show the old pair, never one new value and one old.
TEST_F(OverlayDocTest, FramesNeverMixOldAndNewValues)
{
    doc->m_SysConfigParam.bShowState = true;
    constexpr int kPairs = 4;
    const auto text = [](int i) { return QStringLiteral("text %1").arg(i); };
    // Holds the path for each consistent pair (text i, distance i); any other path counts as a
    // mix.
    QVector<QPainterPath> matching;
    for (int i = 0; i < kPairs; ++i) {
        doc->m_ControlParam.strVideoText = text(i);
        doc->m_CurRobotState.fDistance = float(i);
        doc->RefreshOverlayState();
        matching.append(doc->GetVideoTextPath(1920, kFrameHeight));
    }

    std::atomic<bool> stop {false};
    std::atomic<int> built {0};
    std::atomic<int> mixed {0};
    // Lays out frames in a loop until stop, counting every frame and every one matching none of
    // the pairs.
    std::unique_ptr<QThread> decoder(QThread::create([&] {
        while (!stop) {
            if (!matching.contains(doc->GetVideoTextPath(1920, kFrameHeight)))
                ++mixed;
            ++built;
        }
    }));
    // Two more frames: at least one was laid out wholly after the change.
    const auto framesAfterTheChange = [&] {
        const int before = built;
        EXPECT_TRUE(TestTime::waitFor([&] { return built > before + 1; }, 5000));
    };
    decoder->start();
    // Text, distance, then refresh: in round 0 with i = 0 the frames must keep showing pair 3
    // through both writes and switch to pair 0 only after the refresh.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < kPairs; ++i) {
            doc->m_ControlParam.strVideoText = text(i);
            framesAfterTheChange();
            doc->m_CurRobotState.fDistance = float(i);
            framesAfterTheChange();
            doc->RefreshOverlayState();
            framesAfterTheChange();
        }
    }
    stop = true;
    // The wait is bounded by a scaled timeout so a hung decoder fails the test rather than
    // blocking it.
    ASSERT_TRUE(decoder->wait(TestTime::scaled(5000)));
    EXPECT_EQ(mixed, 0);
}

} // namespace
