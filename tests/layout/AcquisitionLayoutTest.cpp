/*
 * Runs every window of the acquisition program through a LayoutTour and expects no cut text in any
 * of them. There are four runs, Chinese and English for each of the two robot editions. Before any
 * window is built, the fixture writes the run's language, robot type and sonar mounting into the
 * document's system parameters. The test builds the windows one at a time from a table of makers,
 * visits each one and destroys it before building the next. It gives the tour a font rule for
 * labels that paint their own text.
 */
#include "EnglishTranslation.h"
#include "LayoutTour.h"
#include "MainWindowFixture.h"
#include "config/DistanceCorrectionConfig.h"
#include "config/ProjectParamConfigDlg.h"
#include "config/SaveFileNameConfig.h"
#include "config/SubtitleConfigDlg.h"
#include "config/SysParamConfigDlg.h"
#include "config/TestConfigDlg.h"
#include "config/TitlesConfigDlg.h"
#include "config/VideoParamConfigDlg.h"
#include "config/VideoTextConfigDlg.h"
#include "defects/DefectsFoundDlg.h"
#include "defects/TextDialog.h"
#include "instruments/DebugLoginDlg.h"
#include "instruments/MotorConfigDlg.h"
#include "mainwindow/ProgramLook.h"
#include "mainwindow/TraceMapDlg.h"
#include "report/GenerateReportDlg.h"
#include "sonar/dialogs/DetectionParamConfigDlg.h"
#include "sonar/dialogs/SonarDefectsFoundDlg.h"
#include "sonar/dialogs/SonarModulMainDlg.h"
#include "sonar/dialogs/SonarSysParamConfigDlg.h"
#include "sonar/dialogs/SonarVideoPlayerDlg.h"
#include "sonar/dialogs/WallContourAnlyseDlg.h"
#include "sonar/dialogs/WellDefectOptionsDlg.h"
#include "sonar/view/ColorMapDlg.h"
#include "sonar/view/WallPlanDlg.h"
#include "video/PaintedInfoRow.h"
#include "video/QOutlineLabel.h"

#include <QApplication>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// The nLanguage value the English runs store; the Chinese runs store 0.
constexpr int kEnglish = 1;

// One test parameter. Its name goes into every picture's name and, with the hyphens removed, into
// the test's name.
struct Run
{
    const char* name;
    bool english;
    // A robotType of 1 also makes the fixture set bMountSonar, so only the all-terrain runs build
    // their windows with a sonar mounted.
    int robotType; // 0 the pipe crawler, 1 the all-terrain robot
};

// The acquisition program as an operator meets it, in one language and one
// edition, its window maximised as outside demonstration mode.
class AcquisitionLayout : public MainWindow, public testing::WithParamInterface<Run>
{
protected:
    // gtest sets the parameter before it constructs the fixture, so GetParam works here. Every
    // setting made here is in place before the test body builds its first window.
    AcquisitionLayout()
    {
        // Requires the test program's QCoreApplication to be a QApplication, because the cast's
        // result is dereferenced. The look is applied to the whole application before any window
        // exists.
        ProgramLook::Apply(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        SysConfigParam& system = (*doc)->m_SysConfigParam;
        system.bDEBUG = false;
        system.nRobotType = GetParam().robotType;
        system.bMountSonar = GetParam().robotType == 1;
        system.nLanguage = GetParam().english ? kEnglish : 0;
        if (GetParam().english)
            m_english.emplace();
        // A local standard, which also offers the load conditions.
        (*doc)->m_PipelineParam.nEvaluationCriteria = 1;
        (*doc)->RefreshOverlayState();
    }

    // Dereferences doc twice to reach the CModelDoc that the windows are built from.
    CModelDoc& Doc() { return **doc; }

    // Engaged only in the English runs, so the EnglishTranslation lives exactly as long as the
    // fixture; the Chinese runs leave it empty.
    std::optional<EnglishTranslation> m_english;
};

using WindowMaker = std::function<std::unique_ptr<QWidget>()>;

// A cut text fails the run but the loop goes on. Each failure names the window and lists one
// indented line per cut text, so one run reports every window.
TEST_P(AcquisitionLayout, EveryWindowShowsItsTextsWhole)
{
    CModelDoc& doc = Doc();
    // Read once and kept in this scope. The overlay-style maker holds its address and the
    // painted-font rule holds a reference to it, so both see the same style for the whole test.
    const SubtitleStyle style = doc.m_SysConfigParam.GetSubtitleStyle();
    // The makers capture doc by reference, or this for the sonar document, so each window is built
    // only when its turn comes. By then the previous window is gone and the document's state at
    // that moment is used.
    const std::pair<const char*, WindowMaker> windows[] = {
        {"main", [] { return std::make_unique<FerrovaneMainDlg>(); }},
        {"project", [&] { return std::make_unique<ProjectParamConfigDlg>(doc.m_PipelineParam, doc.m_ProjectParam); }},
        {"system", [&] { return std::make_unique<SysParamConfigDlg>(&doc.m_SysConfigParam, true); }},
        {"video-text", [] { return std::make_unique<VideoTextConfigDlg>(QString()); }},
        {"file-naming",
         [] { return std::make_unique<SaveFileNameConfig>(SysConfigParam::DefaultSaveFileNameItems()); }},
        {"camera", [] { return std::make_unique<VideoParamConfigDlg>(); }},
        {"titles", [&] { return std::make_unique<TitlesConfigDlg>(doc.m_SysConfigParam.GetTitles()); }},
        {"burn-in", [&] { return std::make_unique<TestConfigDlg>(&doc.m_ControlParam); }},
        {"distance-correction", [] { return std::make_unique<DistanceCorrectionConfig>(1.0f); }},
        {"overlay-style", [&] { return std::make_unique<SubtitleConfigDlg>(&style); }},
        {"defect-judging", [] { return std::make_unique<DefectsFoundDlg>(DefectsFoundDlg::JudgeMode); }},
        {"defect-browsing", [] { return std::make_unique<DefectsFoundDlg>(DefectsFoundDlg::BrowseMode); }},
        {"marking-text", [] { return std::make_unique<TextDialog>(QFont()); }},
        {"maintenance-login", [] { return std::make_unique<DebugLoginDlg>(); }},
        {"motors", [] { return std::make_unique<MotorConfigDlg>(); }},
        {"trace-map", [] { return std::make_unique<TraceMapDlg>(); }},
        {"report",
         [&] {
             // Receives the report, the save path and the video path as they stand in the document
             // that the fixture prepared.
             return std::make_unique<GenerateReportDlg>(&doc.m_ModelReport, doc.m_strSavePath, doc.m_strVideoPathName);
         }},
        {"sonar", [] { return std::make_unique<SonarModulMainDlg>(); }},
        {"sonar-detection", [] { return std::make_unique<DetectionParamConfigDlg>(); }},
        {"sonar-system", [this] { return std::make_unique<SonarSysParamConfigDlg>(sonarDoc.m_SysConfigParam); }},
        {"sonar-defect", [] { return std::make_unique<SonarDefectsFoundDlg>(); }},
        {"sonar-player", [] { return std::make_unique<SonarVideoPlayerDlg>(); }},
        {"sonar-wall-contour", [] { return std::make_unique<WallContourAnlyseDlg>(); }},
        {"sonar-well-defects",
         [this] { return std::make_unique<WellDefectOptionsDlg>(sonarDoc.m_SysConfigParam, QStringList()); }},
        {"sonar-colour-map", [] { return std::make_unique<ColorMapDlg>(); }},
        {"sonar-wall-plan", [] { return std::make_unique<WallPlanDlg>(); }},
    };
    // The video panel's information rows paint their texts in the overlay
    // style's font at half their height.
    const auto paintedFont = [&style](const QLabel& label) -> std::optional<QFont> {
        // Only QOutlineLabel instances get a painted font; every other label returns none and is
        // measured in its own font. For example, a 40-pixel-high outline row is measured in
        // whatever PaintedFont gives for the subtitle font at height 40.
        if (!qobject_cast<const QOutlineLabel*>(&label))
            return std::nullopt;
        return PaintedInfoRow::PaintedFont(style.subtitleFont, label.height());
    };
    // The run's name, for example en-crawler, goes into the name of every picture the tour saves.
    LayoutTour tour(QStringLiteral("ferrovane-%1").arg(QLatin1String(GetParam().name)), paintedFont);
    for (const auto& [name, make] : windows) {
        const std::unique_ptr<QWidget> window = make();
        // Visit shows the window and leaves it shown. The unique_ptr destroys it at the end of
        // this iteration.
        const QStringList cut = tour.Visit(QLatin1String(name), *window);
        EXPECT_TRUE(cut.isEmpty()) << name << ":\n  " << cut.join(QStringLiteral("\n  ")).toStdString();
    }
}

// Four runs cover both languages for each of the two robot types.
INSTANTIATE_TEST_SUITE_P(Runs, AcquisitionLayout,
                         testing::Values(Run {"zh-crawler", false, 0}, Run {"en-crawler", true, 0},
                                         Run {"zh-all-terrain", false, 1}, Run {"en-all-terrain", true, 1}),
                         [](const testing::TestParamInfo<Run>& info) {
                             // gtest test names may hold only letters, digits and underscores, so
                             // the hyphens are dropped: zh-all-terrain becomes zhallterrain.
                             QString name = QLatin1String(info.param.name);
                             return name.remove(QLatin1Char('-')).toStdString();
                         });

} // namespace
