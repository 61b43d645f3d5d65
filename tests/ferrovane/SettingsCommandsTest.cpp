/*
 * Drives the main window's settings commands through their dialogs and checks what reaches the
 * document, the views and the files. Each DialogAnswer fills in and closes one dialog when the
 * window opens it, and ModalAnswerer collects the tips and message boxes shown on the way. Cases
 * read the settings files beforehand, so a cancelled or refused dialog can be shown to leave them
 * byte for byte as they were. Cases inside one test run in the order listed on the same window, so
 * a later case starts from what an earlier one left.
 */
#include "DialogAnswer.h"
#include "MainWindowFixture.h"
#include "ModalAnswerer.h"
#include "config/ProjectParamConfigDlg.h"
#include "config/SysParamConfigDlg.h"
#include "config/TestConfigDlg.h"
#include "config/VideoTextConfigDlg.h"
#include "instruments/CJoystickCtrl.h"
#include "instruments/CameraTiltView.h"
#include "instruments/DebugLoginDlg.h"
#include "instruments/MaintenancePassword.h"
#include "instruments/MotorConfigDlg.h"
#include "mainwindow/VideoAreaLayout.h"
#include "model/SettingsFile.h"
#include "sonar/model/SonarPipelineParam.h"
#include "sonar/model/SonarProjectParam.h"
#include "system/AppPaths.h"
#include "video/CVideoView.h"
#include "widgets/QSwitchButton.h"

#include <QComboBox>
#include <QDomDocument>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives an empty array when the file can't be opened, so a file missing both before and after
// still compares equal.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sonar side's settings, which the accepted project case parses as XML.
QString DetectionParamPath()
{
    return AppPaths::programDir() + QStringLiteral("/Echosill_DectionParam.INI");
}

void SetText(const QWidget& dialog, const char* name, const QString& text)
{
    auto* edit = dialog.findChild<QLineEdit*>(name);
    // An ASSERT in this helper ends only the helper, so the answering lambda goes on to its other
    // steps even when an edit is missing.
    ASSERT_NE(edit, nullptr) << name;
    edit->setText(text);
}

// The window in demonstration mode, shown at a size whose video area is
// neither 4:3 nor 16:9.
class SettingsCommands : public MainWindow
{
protected:
    SettingsCommands()
    {
        Build();
        window->resize(1500, 1000);
        window->show();
        // Waiting for exposure gives the panels real geometry before any test compares it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    CModelDoc& Doc() const { return **doc; }
    void Click(const char* button) { Child<QPushButton>(button)->click(); }
    void PressCtrlAnd(Qt::Key key)
    {
        // Every event carries Qt::NoModifier, so the shortcut can only be found from the order:
        // Control down, the key down and up, then Control up. sendEvent delivers each at once.
        for (const auto& [type, k] : {std::pair {QEvent::KeyPress, Qt::Key_Control},
                                      {QEvent::KeyPress, key},
                                      {QEvent::KeyRelease, key},
                                      {QEvent::KeyRelease, Qt::Key_Control}}) {
            QKeyEvent event(type, k, Qt::NoModifier);
            QCoreApplication::sendEvent(window.get(), &event);
        }
    }
    QLabel* VideoText(const char* panel) const
    {
        return Child<CVideoView>(panel)->findChild<QLabel*>(QStringLiteral("VideoText"));
    }
};

TEST_F(SettingsCommands, TheProjectCommandStoresAcceptedRecordsOnlyWhileIdle)
{
    const struct
    {
        const char* name;
        bool recording;
        const char* button;
        bool stored;
        QStringList tips;
    } cases[] = {
        {"Cancelled", false, "CANCELBtn", false, {}},
        {"AcceptedWhileRecording", true, "OKBtn", false, {QStringLiteral("正在录像中，无法更改配置")}},
        {"Accepted", false, "OKBtn", true, {}},
    };
    // On a cancel, or on OK while recording, the project name and both files must stay as they
    // were; only an accepted change while idle stores them.
    for (const auto& c : cases) {
        Doc().m_ControlParam.bRecording = c.recording;
        // Copies taken before each case, to compare with afterwards.
        const ProjectParam project = Doc().m_ProjectParam;
        const QByteArray settings = ReadFile(SettingsFile::DefaultPath());
        const QByteArray detection = ReadFile(DetectionParamPath());

        // Made inside the loop so each case's tips are collected apart.
        ModalAnswerer tips(true);
        DialogAnswer<ProjectParamConfigDlg> answer([&](ProjectParamConfigDlg& dialog) {
            SetText(dialog, "ProjectName", QStringLiteral("Canal Street"));
            SetText(dialog, "Tester", QStringLiteral("R. Okafor"));
            SetText(dialog, "StartWellID", QStringLiteral("W7"));
            SetText(dialog, "EndWellID", QStringLiteral("W8"));
            SetText(dialog, "PipeSectionDiameter", QStringLiteral("800"));
            // Index 1 of the pipe type is what the sonar file later stores as its pipe type,
            // checked below.
            dialog.findChild<QComboBox*>("PipeSectionType")->setCurrentIndex(1);
            // The material is typed into the editable box, not picked from its list.
            dialog.findChild<QComboBox*>("PipeSectionMaterial")->setEditText(QStringLiteral("Vitrified clay"));
            ClickButton(dialog, c.button);
        });
        Click("ProjectParamConfigBtn");
        ASSERT_TRUE(answer.answered()) << c.name;
        EXPECT_EQ(tips.tips, c.tips) << c.name;
        if (!c.stored) {
            EXPECT_EQ(Doc().m_ProjectParam.strProjectName, project.strProjectName) << c.name;
            EXPECT_EQ(ReadFile(SettingsFile::DefaultPath()), settings) << c.name;
            EXPECT_EQ(ReadFile(DetectionParamPath()), detection) << c.name;
            continue;
        }
        EXPECT_EQ(Doc().m_ProjectParam.strProjectName, QStringLiteral("Canal Street"));
        EXPECT_EQ(Doc().m_PipelineParam.strStartWellID, QStringLiteral("W7"));
        EXPECT_TRUE(ReadFile(SettingsFile::DefaultPath()).contains("Canal Street"));

        QDomDocument stored;
        ASSERT_TRUE(stored.setContent(ReadFile(DetectionParamPath())));
        SonarProjectParam sonarProject;
        SonarPipelineParam sonarPipe;
        // Both sonar parameter sets load from the same root element of the one file.
        ASSERT_TRUE(sonarProject.LoadFromXml(stored.documentElement()));
        ASSERT_TRUE(sonarPipe.LoadFromXml(stored.documentElement()));
        EXPECT_EQ(sonarProject.strProjectName, QStringLiteral("Canal Street"));
        EXPECT_EQ(sonarProject.strTester, QStringLiteral("R. Okafor"));
        EXPECT_EQ(sonarPipe.StartWell.strID, QStringLiteral("W7"));
        EXPECT_EQ(sonarPipe.EndWell.strID, QStringLiteral("W8"));
        EXPECT_EQ(sonarPipe.strPipeType, QStringLiteral("WS污水管道"));
        EXPECT_EQ(sonarPipe.strPipeMaterial, QStringLiteral("Vitrified clay"));
        EXPECT_EQ(sonarPipe.nPipeDiameter, 800);
    }
}

TEST_F(SettingsCommands, CancellingTheSystemSettingsStillAppliesTheSubtitleStyle)
{
    // The colour is set in the document directly and must still reach both panels after a cancel.
    Doc().m_SysConfigParam.subtitleForeClr = QColor(10, 200, 30);
    const QByteArray settings = ReadFile(SettingsFile::DefaultPath());
    ModalAnswerer boxes(true);
    DialogAnswer<SysParamConfigDlg> cancel([](SysParamConfigDlg& dialog) {
        // The language is changed before cancelling, so the unchanged language and the absent box
        // show that the cancel discarded it.
        PressSegment(dialog, "segLanguage", 1);
        ClickButton(dialog, "CANCELBtn");
    });
    Click("SysParamConfigBtn");
    ASSERT_TRUE(cancel.answered());
    for (const char* panel : {"MainVideoView", "AuxVideoView"})
        EXPECT_TRUE(VideoText(panel)->styleSheet().contains(QStringLiteral("rgb(10, 200, 30)"))) << panel;
    EXPECT_EQ(Doc().m_SysConfigParam.nLanguage, 0);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(ReadFile(SettingsFile::DefaultPath()), settings);
}

TEST_F(SettingsCommands, ALanguageChangeIsToldAndARatioChangeRelaysThePanels)
{
    const struct
    {
        const char* name;
        int languageBefore;
        int language;
        int ratio;
        QStringList boxes;
    } cases[] = {
        {"RatioOnly", 0, 0, 2, {}},
        {"ToEnglish", 0, 1, 2, {QStringLiteral("Switched to English,needs to be rebooted")}},
        {"ToChinese", 1, 0, 1, {QStringLiteral("语言已切换到中文需要重启")}},
    };
    for (const auto& c : cases) {
        SysConfigParam& sys = Doc().m_SysConfigParam;
        // Each case starts from ratio 0 with a fresh layout, so a changed panel geometry can only
        // come from the dialog.
        sys.nLanguage = c.languageBefore;
        sys.nLengthWidthRatio = 0;
        window->ReLayout();
        auto* main = Child<CVideoView>("MainVideoView");
        const QRect before = main->geometry();

        ModalAnswerer boxes(true);
        DialogAnswer<SysParamConfigDlg> accept([&](SysParamConfigDlg& dialog) {
            PressSegment(dialog, "segLanguage", c.language);
            dialog.findChild<QComboBox*>("nLengthWidthRatio")->setCurrentIndex(c.ratio);
            ClickButton(dialog, "OKBtn");
        });
        Click("SysParamConfigBtn");
        ASSERT_TRUE(accept.answered()) << c.name;
        EXPECT_EQ(boxes.boxes, c.boxes) << c.name;
        EXPECT_EQ(sys.nLanguage, c.language) << c.name;
        EXPECT_EQ(sys.nLengthWidthRatio, c.ratio) << c.name;

        const ControlParam& control = Doc().m_ControlParam;
        // Worked out from the size of the main panel's background widget, the new ratio, and the
        // document's show modes and sonar flag.
        const VideoAreaLayout expected =
            VideoAreaLayout::Compute(Child<QWidget>("MainVideoView_back")->size(), c.ratio, control.nMainVideoShowMode,
                                     control.nAuxVideoShowMode, sys.bMountSonar);
        // Ratio 0 and the new ratio, 2 or 1, must give different places at this window size.
        EXPECT_NE(main->geometry(), before) << c.name;
        EXPECT_EQ(main->geometry(), expected.mainRect) << c.name;
    }
}

TEST_F(SettingsCommands, AcceptedSystemSettingsReachTheControlsTheCameraAndTheFiles)
{
    QTemporaryDir videos;
    // The dialog must show the document's 40 when it opens; the slider is read before being set to
    // 70.
    Doc().m_ControlParam.nSubMainLed = 40;
    Doc().m_SysConfigParam.bEnabledClutch = false;
    // Turning the clutch on from off must make the joystick report a change of its running state
    // exactly once.
    QSignalSpy driveLetGo(Child<CJoystickCtrl>("JoystickView"), &CJoystickCtrl::RunningStateChanged);
    int shownSubMainLed = -1;
    DialogAnswer<SysParamConfigDlg> accept([&](SysParamConfigDlg& dialog) {
        auto* subMainLed = dialog.findChild<QSlider*>("nSubMainLed");
        shownSubMainLed = subMainLed->value();
        subMainLed->setValue(70);
        // With 5 and 35 the camera gets tilt speed 5/10 = 0 and pan speed 35/10 = 3 in integer
        // tenths, as checked below.
        dialog.findChild<QSlider*>("CameraMoveV0")->setValue(5);
        dialog.findChild<QSlider*>("CameraMoveV3")->setValue(35);
        dialog.findChild<QSwitchButton*>("bEnabledClutch")->setChecked(true);
        SetText(dialog, "fAlarmDipAngle", QStringLiteral("25"));
        SetText(dialog, "strVideoPath", videos.path());
        ClickButton(dialog, "OKBtn");
    });
    Click("SysParamConfigBtn");
    ASSERT_TRUE(accept.answered());

    EXPECT_EQ(shownSubMainLed, 40);
    EXPECT_EQ(Doc().m_ControlParam.nSubMainLed, 70);
    EXPECT_EQ(Doc().m_SysConfigParam.fAlarmDipAngle, 25.0f);
    EXPECT_EQ(Child<CameraTiltView>("CameraTilt_View")->m_fAlarmAngle, 25.0f);
    EXPECT_EQ(driveLetGo.count(), 1);
    // Tenths of the settings; the camera sends at least 1.
    EXPECT_EQ(Doc().m_VideoCtrl_HIK.m_nTiltSpeed, 0);
    EXPECT_EQ(Doc().m_VideoCtrl_HIK.m_nPanSpeed, 3);
    // The video folder reaches the sonar document and is written into both settings files.
    EXPECT_EQ(sonarDoc.m_SysConfigParam.strVideoPath, videos.path());
    EXPECT_TRUE(ReadFile(SettingsFile::DefaultPath()).contains(videos.path().toUtf8()));
    EXPECT_TRUE(
        ReadFile(AppPaths::programDir() + QStringLiteral("/ECHOPOD_CONFIG.INI")).contains(videos.path().toUtf8()));
}

TEST_F(SettingsCommands, OverlayTextWaitsForARecordingAndBreaksSubtitleLinesWithTheSsaEscape)
{
    {
        // In its own block, so the answerer is gone before the recording part starts.
        ModalAnswerer tips(true);
        Click("VideoTextConfigBtn");
        // Without a recording, the command shows only this tip.
        EXPECT_EQ(tips.tips, QStringList {QStringLiteral("请先开始录像!")});
    }

    QTemporaryDir records;
    const QString track = records.filePath(QStringLiteral("run.ssa-log"));
    // The subtitle file must be open and the recording flag set before the command takes text; the
    // time index starts at 7.
    ASSERT_TRUE(Doc().m_SubtitleFile.OpenFile(track));
    Doc().m_ControlParam.bRecording = true;
    Doc().m_CurRobotState.nTimeIndex = 7;
    DialogAnswer<VideoTextConfigDlg> accept([](VideoTextConfigDlg& dialog) {
        dialog.findChild<QPlainTextEdit*>("plainTextEdit")->setPlainText(QStringLiteral("Root intrusion\nat joint 4"));
        ClickButton(dialog, "OKBtn");
    });
    Click("VideoTextConfigBtn");
    ASSERT_TRUE(accept.answered());
    // The one-second tick of a recording may pass while the dialog is open, so
    // the line stands at one of the seconds the dialog was open for.
    const int lastSecond = Doc().m_CurRobotState.nTimeIndex;
    Doc().m_SubtitleFile.CloseFile();

    const QString typed = QStringLiteral("Root intrusion\nat joint 4");
    EXPECT_EQ(Doc().m_ControlParam.strVideoText, typed);
    EXPECT_TRUE(VideoText("MainVideoView")->text().startsWith(typed));
    const QString written = QString::fromUtf8(ReadFile(track));
    // The search below builds only two-digit seconds of minute zero, so the recording must not
    // have passed second 59.
    ASSERT_LT(lastSecond, 60);
    bool atAnOpenSecond = false;
    // For a dialog open from second 7 to 9, it looks for 0:00:07.00, 0:00:08.00 and 0:00:09.00,
    // and one match is enough.
    for (int second = 7; second <= lastSecond; ++second)
        atAnOpenSecond |= written.contains(QStringLiteral("0:00:%1.00,").arg(second, 2, 10, QLatin1Char('0')));
    EXPECT_TRUE(atAnOpenSecond) << qPrintable(written);
    // The typed line break is written to the track as the two characters backslash and N.
    EXPECT_TRUE(written.contains(QStringLiteral("Root intrusion\\Nat joint 4"))) << qPrintable(written);
}

TEST_F(SettingsCommands, CtrlThenTRunsTheBurnInTestWhichOnlyOkChanges)
{
    // Byte 24 of the robot frame is compared with the automatic pan up-down state once OK is
    // pressed.
    const auto liftCommand = [this] { return Doc().m_RobotCtrl.Frames().PipeRobot().at(24); };
    const struct
    {
        const char* name;
        const char* button;
        bool applied;
    } cases[] = {
        {"Cancel", "CANCELBtn", false},
        {"Ok", "OKBtn", true},
    };
    // Cancel runs first: its check of 440 relies on no OK having stored 321 yet, so reordering the
    // cases would break it.
    for (const auto& c : cases) {
        const char liftBefore = liftCommand();
        const QByteArray settings = ReadFile(SettingsFile::DefaultPath());
        DialogAnswer<TestConfigDlg> answer([&](TestConfigDlg& dialog) {
            dialog.findChild<QSwitchButton*>("bAutoPanUpDown")->setChecked(true);
            SetText(dialog, "nAutoPanMax", QStringLiteral("321"));
            ClickButton(dialog, c.button);
        });
        PressCtrlAnd(Qt::Key_T);
        ASSERT_TRUE(answer.answered()) << c.name;
        const ControlParam& control = Doc().m_ControlParam;
        EXPECT_EQ(control.bAutoPanUpDown, c.applied) << c.name;
        EXPECT_EQ(control.nAutoPanMax, c.applied ? 321 : 440) << c.name;
        if (c.applied) {
            // The frame byte follows the new state, cast to char.
            EXPECT_EQ(liftCommand(), char(control.nAutoPanUpDownState));
            EXPECT_TRUE(ReadFile(SettingsFile::DefaultPath()).contains("321"));
        } else {
            EXPECT_EQ(liftCommand(), liftBefore);
            EXPECT_EQ(ReadFile(SettingsFile::DefaultPath()), settings);
        }
    }
}

TEST_F(SettingsCommands, OnlyTheMaintenancePasswordOpensTheMotorDialog)
{
    // Stores the password the second case types; the first case types it one letter short.
    ASSERT_TRUE(MaintenancePassword::FromPassword("open sesame", "test salt", 1000).Save());
    const struct
    {
        const char* password;
        bool motorsShown;
    } cases[] = {{"open sesam", false}, {"open sesame", true}};
    for (const auto& c : cases) {
        DialogAnswer<DebugLoginDlg> login([&](DebugLoginDlg& dialog) {
            QTest::keyClicks(dialog.findChild<QLineEdit*>("strPsw"), QString::fromLatin1(c.password));
            ClickButton(dialog, "OKBtn");
            // A wrong password leaves the login open for another try.
            if (dialog.isVisible())
                ClickButton(dialog, "CANCELBtn");
        });
        DialogAnswer<MotorConfigDlg> motors([&](MotorConfigDlg& dialog) {
            // The readings of the robot's replies reach the dialog live.
            emit window->MotorADChanged(111, 222, 333);
            // Of the three readings, the middle one is the one shown after "AD:".
            EXPECT_TRUE(dialog.findChild<QLabel*>("AD_Info")->text().contains(QStringLiteral("AD:222")));
            dialog.reject();
        });
        Click("DebugBtn");
        EXPECT_TRUE(login.answered()) << c.password;
        // Only the right password leads on to the motor dialog.
        EXPECT_EQ(motors.answered(), c.motorsShown) << c.password;
    }
}

} // namespace
