/*
 * Drives the wall-contour panel, bound to a video player over the simulated head and winch, by
 * clicking its children by object name and reading back the document's shared SonarVideoParam, the
 * recorded frames, the player's view and the sonar file. Panel and player share one param object
 * and one document, so a change made through either is seen by the other. WhenShown and
 * ModalAnswerer answer the entry dialog and any tip boxes, so each click returns to the test. A
 * background thread swaps the live frame under the document's lock while the panel turns and
 * captures, to show that no step sees a half-replaced frame. The last test saves a picture of
 * panel and player side by side.
 */
#include "sonar/dialogs/WallContourAnlyseDlg.h"

#include "EnglishTranslation.h"
#include "ModalAnswerer.h"
#include "SimulatedSonarRig.h"
#include "TestTime.h"
#include "WhenShown.h"
#include "sonar/dialogs/SonarDefectsFoundDlg.h"
#include "sonar/dialogs/SonarVideoPlayerDlg.h"
#include "sonar/model/CSonarVideo.h"
#include "sonar/view/CSonarVideoView.h"

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <optional>
#include <thread>

namespace {

// Upper bound, 20 s, for each TestTime::waitFor on live acquisition and on the replacer thread.
constexpr int kWaitMs = 20000;
// Both styles are compared as exact strings: the defect style marks a frame whose record names a
// defect, and the red style marks a toggle button that is on.
const QString kDefectStyle = QStringLiteral("background-color:rgb(241,231,230);color: rgb(255,0,0);");
const QString kRedStyle = QStringLiteral("color: rgb(255,0,0);");

// The panel bound to the player beside it, as the sonar module window binds
// them, over the simulated head and winch.
class ContourPanel : public SimulatedSonarRig
{
public:
    // The player is built first because SetVideoParam takes its pointer along with the document's
    // param, which both widgets then share.
    ContourPanel()
    {
        m_player = std::make_unique<SonarVideoPlayerDlg>();
        m_panel = std::make_unique<WallContourAnlyseDlg>();
        m_panel->SetVideoParam(&Param(), m_player.get());
    }

    SonarVideoParam& Param() const { return m_doc->m_VideoParam; }
    // Looks a child up by object name; every caller uses the pointer directly, so each name passed
    // must exist in the panel.
    template <class T = QWidget> T* Child(const char* name) const
    {
        return m_panel->findChild<T*>(QLatin1String(name));
    }
    void Click(const char* name) const { Child<QAbstractButton>(name)->click(); }
    bool Enabled(const char* name) const { return Child(name)->isEnabled(); }
    QPushButton* DefectBtn() const { return Child<QPushButton>("PipelineDefectBtn"); }

    // The review file loaded, shown paused on frame 0.
    void Review(int frames)
    {
        LoadReviewFile(frames);
        m_player->UpdateControlsVisible();
        m_player->UpdateSonarView(true);
    }
    // The frame held in memory by the document; StoredDefect reads the file instead, so the two
    // can differ until the panel writes.
    CSonarFrame* RecordedFrame(int index) const { return m_doc->m_SonarVideo.GetFrame(index); }
    // The defect record of frame `index` as the sonar file keeps it.
    SonarDefectParam StoredDefect(int index) const
    {
        // A fresh CFileZLQ and CSonarVideo read from strFilePath, so the check sees only what
        // reached the file; a frame the file lacks yields a default-constructed record.
        CFileZLQ file;
        CSonarVideo video;
        EXPECT_TRUE(file.OpenFile(m_doc->m_VideoParam.strFilePath));
        EXPECT_TRUE(file.LoadSonarVideoData(&video));
        file.CloseFile();
        const CSonarFrame* frame = video.GetFrame(index);
        return frame ? frame->m_DefectParam : SonarDefectParam();
    }

    std::unique_ptr<SonarVideoPlayerDlg> m_player;
    std::unique_ptr<WallContourAnlyseDlg> m_panel;
};

// The four contour controls need the contour display on, and the exclusion slider also needs
// editing on; turning the display off clears the editing flag as well as disabling its button.
TEST_F(ContourPanel, ContourDisplayOffSwitchesEditingOffAndDisablesItsControls)
{
    const char* const contourControls[] = {"bEditWallContourEnabled", "bSaveWallContour", "bApplyToAllSonarFrame",
                                           "bAutoSetCenter"};
    for (const char* name : contourControls)
        EXPECT_FALSE(Enabled(name)) << name;
    Click("bShowWallContour");
    EXPECT_TRUE(Param().bShowWallContour);
    EXPECT_EQ(Child("bShowWallContour")->styleSheet(), kRedStyle);
    EXPECT_EQ(Child<QPushButton>("bShowWallContour")->text(), QStringLiteral("隐藏管壁轮廓"));
    for (const char* name : contourControls)
        EXPECT_TRUE(Enabled(name)) << name;
    EXPECT_FALSE(Enabled("nClearWallContourD"));

    Click("bEditWallContourEnabled");
    EXPECT_TRUE(Param().bEditWallContourEnabled);
    EXPECT_TRUE(Enabled("nClearWallContourD"));
    EXPECT_EQ(Child<QPushButton>("bEditWallContourEnabled")->text(), QStringLiteral("禁用管壁编辑"));
    EXPECT_EQ(Child("bEditWallContourEnabled")->styleSheet(), kRedStyle);

    Click("bShowWallContour");
    EXPECT_FALSE(Param().bShowWallContour);
    EXPECT_FALSE(Param().bEditWallContourEnabled);
    for (const char* name : contourControls)
        EXPECT_FALSE(Enabled(name)) << name;
    EXPECT_FALSE(Enabled("nClearWallContourD"));
    EXPECT_EQ(Child<QPushButton>("bShowWallContour")->text(), QStringLiteral("显示管壁轮廓"));
    EXPECT_TRUE(Child("bEditWallContourEnabled")->styleSheet().isEmpty());

    // Showing the contour again leaves editing off, because the flag itself was cleared.
    Click("bShowWallContour");
    EXPECT_FALSE(Param().bEditWallContourEnabled);
}

// Image correction starts on; manual correction enables the three turning controls, and switching
// correction off clears, unchecks and disables manual correction along with them.
TEST_F(ContourPanel, ImageCorrectionOffSwitchesManualCorrectionOffAndDisablesTurning)
{
    const char* const turningControls[] = {"fCorrectPerAngle", "LeftRotateBtn", "RightRotateBtn"};
    EXPECT_TRUE(Child<QCheckBox>("bCorrectImageFromCorner")->isChecked());
    for (const char* name : turningControls)
        EXPECT_FALSE(Enabled(name)) << name;
    Click("bManualCorrectFromCorner");
    EXPECT_TRUE(Param().bManualCorrectFromCorner);
    for (const char* name : turningControls)
        EXPECT_TRUE(Enabled(name)) << name;

    Click("bCorrectImageFromCorner");
    EXPECT_FALSE(Param().bCorrectImageFromCorner);
    EXPECT_FALSE(Param().bManualCorrectFromCorner);
    EXPECT_FALSE(Child<QCheckBox>("bManualCorrectFromCorner")->isChecked());
    EXPECT_FALSE(Enabled("bManualCorrectFromCorner"));
    for (const char* name : turningControls)
        EXPECT_FALSE(Enabled(name)) << name;
}

TEST_F(ContourPanel, TheExclusionSliderFollowsTheScanRadiusAndClampsTheStoredDistance)
{
    auto* slider = Child<QSlider>("nClearWallContourD");
    Param().nScanRadius = 220;
    // At scan radius 220 the slider runs from 10 to 110, so a stored 150 is clamped to 110. On the
    // second pass the slider already sits at 110 and setting it emits no change, so the clamp must
    // write the param and the label without that signal.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // The second pass starts with the slider already at its maximum.
        Param().nClearWallContourD = 150;
        m_panel->UpdateControls();
        EXPECT_EQ(slider->minimum(), 10);
        EXPECT_EQ(slider->maximum(), 110);
        EXPECT_EQ(slider->value(), 110);
        EXPECT_EQ(Param().nClearWallContourD, 110);
        EXPECT_EQ(Child<QLineEdit>("nClearWallContourD_Label")->text(), QStringLiteral("110"));
    }
    // Moving the slider writes the param and the label at once, with no call to UpdateControls.
    slider->setValue(40);
    EXPECT_EQ(Param().nClearWallContourD, 40);
    EXPECT_EQ(Child<QLineEdit>("nClearWallContourD_Label")->text(), QStringLiteral("40"));

    Child<QDoubleSpinBox>("fCorrectPerAngle")->setValue(0.8);
    EXPECT_FLOAT_EQ(Param().fCorrectPerAngle, 0.8f);
}

TEST_F(ContourPanel, RotateClicksTurnTheFrameWithoutWrapping)
{
    Review(2);
    RecordedFrame(0)->fProbeCorner = 3.0f;
    Click("bManualCorrectFromCorner");
    for (int i = 0; i < 10; ++i)
        Click("LeftRotateBtn");
    EXPECT_FLOAT_EQ(RecordedFrame(0)->fProbeCorner, -2.0f);
    EXPECT_FLOAT_EQ(m_player->findChild<CSonarVideoView*>()->m_SonarFrame.fProbeCorner, -2.0f);
    Click("RightRotateBtn");
    EXPECT_FLOAT_EQ(RecordedFrame(0)->fProbeCorner, -1.5f);
    EXPECT_FLOAT_EQ(RecordedFrame(1)->fProbeCorner, 0.0f);

    // Beyond the recording there is nothing to turn or capture.
    Param().nCurFrameIndex = 5;
    // Frame 5 lies past the two recorded frames, so neither click changes frame 0, which stays at
    // -1.5.
    Click("LeftRotateBtn");
    Click("bCapWallContour");
    EXPECT_FLOAT_EQ(RecordedFrame(0)->fProbeCorner, -1.5f);
}

// Capture rebuilds the contour of the current frame only: frame 0 goes from three entries to 128,
// frame 1 keeps its edited three, and the player's view copy gets the rebuilt one as well.
TEST_F(ContourPanel, CaptureRebuildsTheContourOfTheFrameOnShow)
{
    Review(2);
    const QVector<int> edited {1, 2, 3};
    RecordedFrame(0)->m_WallContourParam.vecWallContour = edited;
    RecordedFrame(1)->m_WallContourParam.vecWallContour = edited;
    Click("bCapWallContour");
    EXPECT_EQ(RecordedFrame(0)->m_WallContourParam.vecWallContour.size(), 128);
    EXPECT_EQ(RecordedFrame(1)->m_WallContourParam.vecWallContour, edited);
    EXPECT_EQ(m_player->findChild<CSonarVideoView*>()->m_SonarFrame.m_WallContourParam.vecWallContour.size(), 128);
}

// The defect button in each player state: whether the entry opens, the
// state while it is open and the state after it.
struct DefectButtonCase
{
    const char* what;
    // nPlayState as the cases below name it: 0 idle, 1 playing, 2 paused, 3 acquiring.
    int state;
    bool opens;
    int stateAfter;
};

class DefectButton : public ContourPanel, public ::testing::WithParamInterface<DefectButtonCase>
{
};

// Playing is reached by clicking PlayPauseBtn so that playback really runs; the other states are
// written straight into the param. The entry opens only on playing or paused, the dialog always
// sees the state paused (2), and cancelling restores the earlier state.
TEST_P(DefectButton, OpensTheEntryOnlyOnAReviewAndResumesWhatPlayed)
{
    const DefectButtonCase& step = GetParam();
    Review(3);
    if (step.state == 1)
        m_player->findChild<QToolButton*>(QStringLiteral("PlayPauseBtn"))->click();
    else
        Param().nPlayState = step.state;
    ASSERT_EQ(Param().nPlayState, step.state);

    // Stays empty when the dialog never shows, which is why the paused check applies only to cases
    // that open.
    std::optional<int> stateWhileOpen;
    WhenShown<SonarDefectsFoundDlg> cancel([&](SonarDefectsFoundDlg* dialog) {
        stateWhileOpen = Param().nPlayState;
        dialog->findChild<QPushButton*>(QStringLiteral("CANCELBTN"))->click();
    });
    DefectBtn()->click();
    EXPECT_EQ(cancel.shown(), step.opens);
    if (step.opens) {
        EXPECT_EQ(stateWhileOpen, 2);
    }
    EXPECT_EQ(Param().nPlayState, step.stateAfter);
    // Cancelled: the frame keeps its record.
    EXPECT_EQ(RecordedFrame(0)->m_DefectParam.DefectName, -1);
    EXPECT_EQ(DefectBtn()->text(), QStringLiteral("正常"));
}

// Each test is named after the case's `what`, which must be a valid identifier, hence the
// underscores.
INSTANTIATE_TEST_SUITE_P(States, DefectButton,
                         ::testing::Values(DefectButtonCase {"idle", 0, false, 0},
                                           DefectButtonCase {"acquiring", 3, false, 3},
                                           DefectButtonCase {"playing", 1, true, 1},
                                           DefectButtonCase {"paused", 2, true, 2}),
                         [](const auto& info) { return std::string(info.param.what); });

// On frame 1, DefectName index 1 stores 10 and DefectLevel index 2 stores 2, and the file also
// records DefectProperty 1. A success shows no tip at all. The button takes the kind's label in
// the defect style, and frame 0's stored record stays at -1.
TEST_F(ContourPanel, AnAcceptedEntryGoesIntoTheFrameTheButtonAndTheFile)
{
    Review(3);
    Param().nCurFrameIndex = 1;
    WhenShown<SonarDefectsFoundDlg> enter([](SonarDefectsFoundDlg* dialog) {
        dialog->findChild<QComboBox*>(QStringLiteral("DefectName"))->setCurrentIndex(1);
        dialog->findChild<QComboBox*>(QStringLiteral("DefectLevel"))->setCurrentIndex(2);
        dialog->findChild<QPushButton*>(QStringLiteral("OKBTN"))->click();
    });
    ModalAnswerer answerer(true, true);
    DefectBtn()->click();
    ASSERT_TRUE(enter.shown());
    EXPECT_TRUE(answerer.tips.isEmpty());
    EXPECT_EQ(RecordedFrame(1)->m_DefectParam.DefectName, 10);
    EXPECT_EQ(RecordedFrame(1)->m_DefectParam.DefectLevel, 2);
    EXPECT_EQ(DefectBtn()->text(), QStringLiteral("（CJ）沉积"));
    EXPECT_EQ(DefectBtn()->styleSheet(), kDefectStyle);
    const SonarDefectParam stored = StoredDefect(1);
    EXPECT_EQ(stored.DefectName, 10);
    EXPECT_EQ(stored.DefectProperty, 1);
    EXPECT_EQ(stored.DefectLevel, 2);
    EXPECT_EQ(StoredDefect(0).DefectName, -1);
}

// Frame 7 lies past the two recorded frames: one tip says the current frame has no data, and
// playback stays paused (2) rather than resuming as it does after a cancelled entry.
TEST_F(ContourPanel, AMissingFrameIsToldAndPlaybackStaysPaused)
{
    Review(2);
    m_player->findChild<QToolButton*>(QStringLiteral("PlayPauseBtn"))->click();
    ASSERT_EQ(Param().nPlayState, 1);
    Param().nCurFrameIndex = 7;
    ModalAnswerer answerer(true, true);
    DefectBtn()->click();
    EXPECT_EQ(answerer.tips, QStringList {QStringLiteral("当前帧没有数据")});
    EXPECT_EQ(Param().nPlayState, 2);
}

// What the defect button shows for the recorded frame on show.
struct DefectTextCase
{
    const char* what;
    std::optional<int> defectName; // none: no such frame
    bool english;
    const char* text;
    bool red;
};

class DefectButtonText : public ContourPanel, public ::testing::WithParamInterface<DefectTextCase>
{
};

// Kind 3 gets its label and 99, which has none, shows "NULL"; both are in the defect style. No
// defect (-1), or no frame at all, shows the normal label unstyled, translated when English is
// installed. The optional keeps the translation installed for the whole test.
TEST_P(DefectButtonText, ShowsTheKindNameOrNullInRedAndNormalPlain)
{
    const DefectTextCase& step = GetParam();
    std::optional<EnglishTranslation> english;
    if (step.english)
        english.emplace();
    Review(1);
    if (step.defectName)
        RecordedFrame(0)->m_DefectParam.DefectName = *step.defectName;
    else
        Param().nCurFrameIndex = 3;
    m_panel->UpdateDefectInfo();
    EXPECT_EQ(DefectBtn()->text(), QString::fromUtf8(step.text));
    EXPECT_EQ(DefectBtn()->styleSheet(), step.red ? kDefectStyle : QString());
}

INSTANTIATE_TEST_SUITE_P(Frames, DefectButtonText,
                         ::testing::Values(DefectTextCase {"misalignment", 3, false, "（CK）错口", true},
                                           DefectTextCase {"unknown_kind", 99, false, "NULL", true},
                                           DefectTextCase {"no_defect", -1, false, "正常", false},
                                           DefectTextCase {"no_frame", std::nullopt, false, "正常", false},
                                           DefectTextCase {"no_defect_english", -1, true, "Normal", false},
                                           DefectTextCase {"no_frame_english", std::nullopt, true, "Normal", false}),
                         [](const auto& info) { return std::string(info.param.what); });

// A write to the sonar file, with the file there or gone: a tip tells of
// success only when the file took the write, and a failure always.
struct FileWriteCase
{
    const char* what;
    const char* button;
    bool fileThere;
    std::optional<bool> successTip; // none: no tip at all
};

class FileWrites : public ContourPanel, public ::testing::WithParamInterface<FileWriteCase>
{
};

// The contour display is switched on first because save and apply stay disabled without it.
// Pointing strFilePath into a folder that does not exist makes every write fail. Save and apply
// give one tip either way, while the defect button is silent on success and gives one tip on
// failure. Entry index 2 stores DefectName 11.
TEST_P(FileWrites, ReportSuccessOnlyWhenTheFileTookTheWrite)
{
    const FileWriteCase& step = GetParam();
    Review(2);
    Param().bShowWallContour = true;
    m_panel->UpdateControls();
    if (!step.fileThere)
        Param().strFilePath = m_folder.filePath(QStringLiteral("missing/none.zlq"));
    WhenShown<SonarDefectsFoundDlg> enter([](SonarDefectsFoundDlg* dialog) {
        dialog->findChild<QComboBox*>(QStringLiteral("DefectName"))->setCurrentIndex(2);
        dialog->findChild<QPushButton*>(QStringLiteral("OKBTN"))->click();
    });
    ModalAnswerer answerer(true, true);
    Click(step.button);
    if (!step.successTip) {
        EXPECT_TRUE(answerer.tips.isEmpty());
        return;
    }
    ASSERT_EQ(answerer.tips.size(), 1);
    EXPECT_EQ(answerer.tips.first().startsWith(QStringLiteral("已成功")), *step.successTip)
        << answerer.tips.first().toStdString();
    // An entry the file did not take stays on the frame.
    if (enter.shown()) {
        EXPECT_EQ(RecordedFrame(0)->m_DefectParam.DefectName, 11);
    }
}

INSTANTIATE_TEST_SUITE_P(Writes, FileWrites,
                         ::testing::Values(FileWriteCase {"save_written", "bSaveWallContour", true, true},
                                           FileWriteCase {"save_failed", "bSaveWallContour", false, false},
                                           FileWriteCase {"apply_written", "bApplyToAllSonarFrame", true, true},
                                           FileWriteCase {"apply_failed", "bApplyToAllSonarFrame", false, false},
                                           FileWriteCase {"defect_written", "PipelineDefectBtn", true, std::nullopt},
                                           FileWriteCase {"defect_failed", "PipelineDefectBtn", false, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// Replaces the live frame under the document's lock as fast as it can, each
// time with a frame of another beam count marked by its generation, and
// checks the frame it replaces: turned only by whole steps and captured
// only from its own beams.
class LiveFrameReplacer
{
public:
    // m_thread is the last member declared, so m_doc, m_stop and both counters are built before
    // Run starts on the new thread.
    explicit LiveFrameReplacer(CSonarModelDoc& doc)
        : m_doc(doc)
        , m_thread([this] { Run(); })
    {
    }
    // The thread must be joined before the members it reads are destroyed.
    ~LiveFrameReplacer()
    {
        m_stop = true;
        m_thread.join();
    }

    int replaced() const { return m_replaced; }
    int torn() const { return m_torn; }

private:
    // The half-degree step by which a rotate click turns a frame, as the rotate test shows.
    static constexpr float kStep = 0.5f;

    // Small enough that every half degree added stays exact.
    static float Corner(int generation) { return float(generation % 100) * 10.0f; }

    void Run()
    {
        // The beam count runs from 60 to 66 as generation % 7 changes, so consecutive frames
        // differ in size. A contour captured from one frame and left on another then shows up as a
        // size mismatch. Each beam's 16 samples are zero except for 200 at index 8.
        for (int generation = 1; !m_stop; ++generation) {
            CSonarFrame next;
            next.nFrameIndex = generation;
            next.fProbeCorner = Corner(generation);
            const qint16 samples[16] = {0, 0, 0, 0, 0, 0, 0, 0, 200};
            for (int b = 0; b < 60 + generation % 7; ++b) {
                auto* beam = new CSonarWaveBeam(16, samples);
                beam->nWaveBeamIndex = b;
                next.AddWaveBeam(beam);
            }
            {
                // Checking and replacing under the same lock that the panel takes means a turn or
                // a capture lands wholly before or wholly after a swap.
                const auto lock = m_doc.LockFrames();
                Check(m_doc.m_ShowFrame);
                m_doc.m_ShowFrame.CopyFrame(&next);
            }
            ++m_replaced;
            std::this_thread::yield();
        }
    }

    void Check(const CSonarFrame& shown)
    {
        // The link thread's own revolutions are live frames, numbered 0.
        if (shown.nFrameIndex == 0)
            return;
        // Generation 7 starts at 70.0; two left clicks give 69.0, and fmod(-1.0, 0.5) is 0. A
        // remainder, or a non-empty contour whose size differs from the beam count, counts as
        // torn.
        const float turned = shown.fProbeCorner - Corner(shown.nFrameIndex);
        const QVector<int>& contour = shown.m_WallContourParam.vecWallContour;
        if (std::fmod(turned, kStep) != 0.0f || (!contour.isEmpty() && contour.size() != shown.m_listWaveBeam.size()))
            ++m_torn;
    }

    CSonarModelDoc& m_doc;
    std::atomic<bool> m_stop {false};
    std::atomic<int> m_replaced {0};
    std::atomic<int> m_torn {0};
    std::thread m_thread;
};

// The first StateChanged shows that acquisition is running before manual correction is switched
// on. The test then alternates turns and captures 200 times, processing events, while the replacer
// swaps frames, and waits for more than 50 swaps before counting tears.
TEST_F(ContourPanel, TurningAndCapturingTheLiveFrameNeverRaceItsReplacement)
{
    int revolutions = 0;
    QObject::connect(&m_doc->m_SonarCtrl, &CSonarCtrl::StateChanged, m_panel.get(), [&] { ++revolutions; });
    m_player->StartSampleData(true);
    ASSERT_TRUE(TestTime::waitFor([&] { return revolutions > 0; }, kWaitMs));
    Click("bManualCorrectFromCorner");
    ASSERT_TRUE(Enabled("LeftRotateBtn"));

    LiveFrameReplacer replacer(*m_doc);
    for (int i = 0; i < 200; ++i) {
        Click(i % 2 ? "LeftRotateBtn" : "RightRotateBtn");
        Click("bCapWallContour");
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(TestTime::waitFor([&] { return replacer.replaced() > 50; }, kWaitMs));
    EXPECT_EQ(replacer.torn(), 0);
    m_player->StopSampleData();
}

TEST_F(ContourPanel, BesideThePlayerOnAReview)
{
    Review(3);
    RecordedFrame(1)->m_DefectParam.DefectName = 10;
    Param().nCurFrameIndex = 1;
    Param().bShowWallContour = true;
    Param().bManualCorrectFromCorner = true;
    m_panel->UpdateControls();
    m_panel->UpdateDefectInfo();
    m_player->UpdateSonarView(true);
    m_player->resize(820, 640);
    m_panel->resize(m_panel->sizeHint().width(), 640);
    m_player->show();
    m_panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_panel.get()));

    // Kept for review: the two side by side, as the module window holds them.
    const QPixmap player = m_player->grab();
    const QPixmap panel = m_panel->grab();
    // Wide enough for both grabs and 640 high, matching the height both widgets were resized to.
    QImage both(player.width() + panel.width(), 640, QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawPixmap(0, 0, player);
    painter.drawPixmap(player.width(), 0, panel);
    painter.end();
    // Written to the working directory so the picture can be looked at after the run.
    EXPECT_TRUE(both.save(QDir::current().filePath(QStringLiteral("sonar-contour-panel.png"))));
    EXPECT_EQ(DefectBtn()->text(), QStringLiteral("（CJ）沉积"));
}

} // namespace
