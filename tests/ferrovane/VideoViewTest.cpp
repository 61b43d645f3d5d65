/*
 * Tests the video panel. Its buttons and double presses move the pair of show modes held in the
 * document, and the test checks which widgets each mode shows. It also checks how UpdateInfoText
 * fills the information rows from the document, the state glyphs, the subtitle style, and how
 * painted rows share, shorten and restore their widths. The VideoPanels fixture holds a main and
 * an auxiliary panel over one QuietDocument. After any mode change it calls Apply on both, as
 * their owner would. Tests set document fields, call an update or setter, and read child widgets
 * by object name.
 */
#include "QuietDocument.h"
#include "ReviewImages.h"
#include "instruments/PressTiming.h"
#include "records/PipeSectionTexts.h"
#include "video/CVideoView.h"
#include "video/PaintedInfoRow.h"
#include "video/QOutlineLabel.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// Icon-font glyphs, compared only with the FullScreenBtn text: kShrink shows in the large modes
// and kEnlarge in the others.
const QString kEnlarge(QChar(0xE601));
const QString kShrink(QChar(0xE602));

// A missing child fails the test without stopping it, and null is returned, so callers must still
// cope with null.
template <class T> T* Child(const QWidget& panel, const char* name)
{
    T* child = panel.findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// A missing label yields a marker text, so the comparison fails with a readable value instead of
// crashing.
QString Text(const QWidget& panel, const char* name)
{
    const QLabel* label = Child<QLabel>(panel, name);
    return label ? label->text() : QStringLiteral("<missing>");
}

// isVisibleTo the panel asks whether the child would show if the panel were shown. It works even
// though these panels are never shown.
bool Shown(const QWidget& panel, const char* name)
{
    const QWidget* child = Child<QWidget>(panel, name);
    return child && child->isVisibleTo(&panel);
}

// The two panels as the main window holds them: the auxiliary one knows it
// is not the main panel, and both follow the pair of modes.
class VideoPanels : public ::testing::Test
{
protected:
    // The auxiliary panel is told it is not the main view before the first Apply. That way its
    // main-only widgets are hidden from the start.
    VideoPanels()
    {
        aux.SetMainView(false);
        for (CVideoView* panel : {&main, &aux})
            panel->resize(640, 360);
        Apply();
    }

    // Both show modes live here: nMainVideoShowMode for the main panel and nAuxVideoShowMode for
    // the auxiliary one.
    ControlParam& Control() { return doc->m_ControlParam; }

    void SetModes(int mainMode, int auxMode)
    {
        Control().nMainVideoShowMode = mainMode;
        Control().nAuxVideoShowMode = auxMode;
        Apply();
    }

    // What the owner does on ShowModeChanged.
    void Apply()
    {
        for (CVideoView* panel : {&main, &aux}) {
            panel->UpdateFullScreenBtn();
            panel->UpdateControlView();
        }
    }

    QuietDocument doc;
    CVideoView main;
    CVideoView aux;
};

// One row of the transition table holds the clicked panel's mode and the other panel's mode before
// the click. It then gives the pair (clicked, other) after each button: swapped for FullScreenBtn,
// closed for CloseBtn and fullScreen for FullScreenBtn_2.
struct Transition
{
    int clicked, other;
    int swapped[2], closed[2], fullScreen[2];
};

// Every reachable pair of (clicked panel, other panel).
const Transition kTransitions[] = {
    {0, 1, {1, 0}, {3, 0}, {2, 1}}, {0, 3, {1, 0}, {3, 0}, {2, 3}}, {2, 1, {1, 2}, {0, 1}, {0, 1}},
    {2, 3, {1, 2}, {0, 3}, {0, 3}}, {1, 0, {0, 1}, {3, 0}, {2, 1}}, {1, 2, {0, 1}, {3, 2}, {2, 1}},
    {3, 0, {0, 1}, {3, 0}, {2, 1}}, {3, 2, {0, 1}, {3, 2}, {2, 1}},
};

TEST_F(VideoPanels, ButtonsMoveThePairOfModesByTheTransitionRule)
{
    // Each row is tried on both panels and with all three buttons. Both modes are reset and
    // applied before every click. For example, (0, 1) goes to (1, 0) by swap, (3, 0) by close and
    // (2, 1) by full screen.
    for (const Transition& row : kTransitions) {
        for (bool clickMain : {true, false}) {
            const std::pair<const char*, const int*> buttons[] = {
                {"FullScreenBtn", row.swapped}, {"CloseBtn", row.closed}, {"FullScreenBtn_2", row.fullScreen}};
            for (const auto& [button, expected] : buttons) {
                SCOPED_TRACE(testing::Message() << "(" << row.clicked << ", " << row.other << ") " << button
                                                << (clickMain ? " on main" : " on aux"));
                CVideoView& clicked = clickMain ? main : aux;
                CVideoView& other = clickMain ? aux : main;
                // These are references into the document, so the panel's writes are seen directly.
                // clickMain decides which field plays the clicked role.
                int& clickedMode = clickMain ? Control().nMainVideoShowMode : Control().nAuxVideoShowMode;
                int& otherMode = clickMain ? Control().nAuxVideoShowMode : Control().nMainVideoShowMode;
                clickedMode = row.clicked;
                otherMode = row.other;
                Apply();
                // The spies are made after Apply, so they count only the click. Only the clicked
                // panel may emit, and it emits exactly once.
                QSignalSpy clickedSpy(&clicked, &CVideoView::ShowModeChanged);
                QSignalSpy otherSpy(&other, &CVideoView::ShowModeChanged);
                Child<QPushButton>(clicked, button)->click();
                EXPECT_EQ(clickedMode, expected[0]);
                EXPECT_EQ(otherMode, expected[1]);
                EXPECT_EQ(clickedSpy.count(), 1);
                EXPECT_EQ(otherSpy.count(), 0);
            }
        }
    }
}

TEST_F(VideoPanels, EachModeShowsItsWidgetsAndOnlyTheFullScreenOverlayStays)
{
    struct Row
    {
        int mainMode, auxMode;
    };
    for (const Row& row : {Row {0, 1}, Row {2, 3}, Row {1, 0}, Row {3, 2}, Row {0, 3}, Row {1, 2}}) {
        SCOPED_TRACE(testing::Message() << "main " << row.mainMode << ", aux " << row.auxMode);
        SetModes(row.mainMode, row.auxMode);
        // Full screen is on when either panel is in mode 2. FullScreenBtn_2 then reads as exit on
        // both panels.
        const bool fullScreen = row.mainMode == 2 || row.auxMode == 2;
        for (CVideoView* panel : {&main, &aux}) {
            const bool isMain = panel == &main;
            const int mode = isMain ? row.mainMode : row.auxMode;
            // Modes 0 and 2 are the large ones. They show the info rows and FullScreenBtn_2, and
            // the main-only flags on the main panel. Only mode 2 shows RobotCtrlView.
            const bool large = mode == 0 || mode == 2;
            SCOPED_TRACE(isMain ? "main panel" : "aux panel");
            EXPECT_EQ(Shown(*panel, "TopInfoView"), large);
            EXPECT_EQ(Shown(*panel, "BottomInfoView"), large);
            EXPECT_EQ(Shown(*panel, "FullScreenBtn_2"), large);
            EXPECT_EQ(Shown(*panel, "RobotCtrlView"), mode == 2);
            for (const char* mainOnly :
                 {"VideoTextView", "strAlarmInfo", "RobotConnectStateFlag", "WinchConnectStateFlag", "AlarmSoundFlag"})
                EXPECT_EQ(Shown(*panel, mainOnly), large && isMain) << mainOnly;
            // Not the all-terrain edition.
            EXPECT_FALSE(Shown(*panel, "BrevBatteryView"));
            EXPECT_FALSE(Shown(*panel, "EyeShotPosView"));
            EXPECT_EQ(Child<QPushButton>(*panel, "FullScreenBtn")->text(), large ? kShrink : kEnlarge);
            EXPECT_EQ(Child<QPushButton>(*panel, "FullScreenBtn_2")->text(),
                      fullScreen ? QStringLiteral("退出全屏") : QStringLiteral("全屏"));

            // The overlay covers the panel in every mode but 3, except that while some panel is
            // full screen only that panel keeps it. In row (1, 2), the main panel in mode 1 gets
            // an empty rect and the auxiliary panel in mode 2 fills its rect.
            const bool overlay = mode != 3 && (!fullScreen || mode == 2);
            EXPECT_EQ(Child<QWidget>(*panel, "widget")->geometry(), overlay ? panel->rect() : QRect());
            EXPECT_EQ(Shown(*panel, "ControlView"), overlay);
        }
    }
}

TEST_F(VideoPanels, TheFullScreenButtonReadsInEnglishWithTheTranslation)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/translations/Ferrovane_en.qm")));
    // The translator is installed for the whole application, so it is removed again at the end.
    // SetModes reapplies the modes so the button text is read again.
    QCoreApplication::installTranslator(&english);
    SetModes(0, 1);
    EXPECT_EQ(Child<QPushButton>(main, "FullScreenBtn_2")->text(), QStringLiteral("Full"));
    SetModes(2, 1);
    EXPECT_EQ(Child<QPushButton>(main, "FullScreenBtn_2")->text(), QStringLiteral("ESC"));
    doc->m_ProjectParam.strProjectName = QStringLiteral("P7");
    doc->m_PipelineParam.strStartWellID = QStringLiteral("W1");
    doc->m_PipelineParam.strEndWellID = QStringLiteral("W2");
    // The info rows pick up the translation only when UpdateInfoText rebuilds them.
    main.UpdateInfoText();
    EXPECT_EQ(Text(main, "TopInfoR1C1"), QStringLiteral("Project:P7"));
    EXPECT_EQ(Text(main, "TopInfoR2C1"), QStringLiteral("Well number:W1-W2"));
    QCoreApplication::removeTranslator(&english);
}

// Presses stamped by a clock the test moves.
class PanelPresses : public VideoPanels
{
protected:
    PanelPresses()
    {
        // Presses are stamped by this clock instead of the wall clock. The destructor restores the
        // default with an empty function, so later tests are unaffected.
        PressTiming::SetClock([this] { return now; });
    }
    ~PanelPresses() override { PressTiming::SetClock({}); }

    // The clock moves to start plus ms before each press, so the gap between two presses is
    // exactly the difference of their ms arguments.
    void PressAt(int ms, Qt::MouseButton button = Qt::LeftButton)
    {
        now = start.addMSecs(ms);
        // On the overlay, as the operator does: it passes the press on.
        QTest::mousePress(Child<QWidget>(main, "widget"), button, Qt::NoModifier, QPoint(300, 200));
    }

    QTime start {10, 0};
    QTime now {start};
};

TEST_F(PanelPresses, TwoPressesWithin300MsToggleFullScreenAndAThirdStartsANewWindow)
{
    QSignalSpy spy(&main, &CVideoView::ShowModeChanged);
    // Presses at 0 and 299 ms form a double press whatever the button. The main panel goes from
    // mode 0 to full screen (2), and the auxiliary panel stays at 1.
    PressAt(0);
    EXPECT_EQ(spy.count(), 0);
    PressAt(299, Qt::RightButton);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(Control().nMainVideoShowMode, 2);
    EXPECT_EQ(Control().nAuxVideoShowMode, 1);
    // The test applies the new modes itself, as the owner does on ShowModeChanged.
    Apply();

    // The press at 300 ms, only 1 ms after the last, does not pair with the press that ended a
    // double press. It starts a new window, and 599 ms, 299 ms later, toggles back to 0.
    PressAt(300);
    EXPECT_EQ(spy.count(), 1);
    PressAt(599);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(Control().nMainVideoShowMode, 0);

    // Too slow for a double press.
    PressAt(1000);
    // 1000 and 1300 ms are exactly 300 ms apart, which is not within the window, so nothing
    // toggles.
    PressAt(1300);
    EXPECT_EQ(spy.count(), 2);
}

// Records presses that reach it.
class PressCounter : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

TEST_F(VideoPanels, PressesOnThePanelGoNoFurther)
{
    PressCounter window;
    // The window owns the panel as its Qt parent and deletes it. Neither a press nor a double
    // click on the panel reaches the window.
    CVideoView& panel = *new CVideoView(&window);
    panel.resize(320, 180);
    QTest::mousePress(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseDClick(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(window.presses, 0);
}

// A document state per row and the texts it gives.
struct InfoRow
{
    // The name shows in the trace, state sets up the document and texts maps label names to their
    // expected texts. check, when given, inspects the document afterwards, since UpdateInfoText
    // may write fRunningSpeed.
    const char* name;
    std::function<void(CModelDoc&)> state;
    std::map<const char*, QString> texts;
    std::function<void(const CModelDoc&)> check = {};
};

// The rows show that level 950, with the speed not taken from distance, gives 0.5 m/s, shown as
// 30.00 m/min.
void DrivingAt950(CModelDoc& doc)
{
    doc.m_ControlParam.nSpeedLevel = 950;
    doc.m_ControlParam.nRunningState = 1;
    doc.m_ControlParam.bCalcRunSpeedFromDistance = false;
}

// The marker is put on labels before the update, so a label the update never rewrites shows up as
// a failure.
const QString kLeftAlone = QStringLiteral("left alone");

TEST_F(VideoPanels, InformationRowsFollowTheDocument)
{
    const std::vector<InfoRow> rows = {
        {"speed level in m/min",
         [](CModelDoc& d) { DrivingAt950(d); },
         {{"BotInfoR1C4", "V:30.00m/min"}},
         [](const CModelDoc& d) { EXPECT_FLOAT_EQ(d.m_ControlParam.fRunningSpeed, 0.5f); }},
        {"speed level in m/s",
         [](CModelDoc& d) {
             DrivingAt950(d);
             d.m_SysConfigParam.nRunningSpeedUnit = 1;
         },
         {{"BotInfoR1C4", "V:0.50m/s"}},
         [](const CModelDoc& d) { EXPECT_FLOAT_EQ(d.m_ControlParam.fRunningSpeed, 0.5f); }},
        {"speed level while turning",
         [](CModelDoc& d) {
             DrivingAt950(d);
             // While turning (state 3) with the speed from the level, 0 is shown and 0 is also
             // written into fRunningSpeed, replacing 0.7.
             d.m_ControlParam.nRunningState = 3;
             d.m_ControlParam.fRunningSpeed = 0.7f;
         },
         {{"BotInfoR1C4", "V:0.00m/min"}},
         [](const CModelDoc& d) { EXPECT_FLOAT_EQ(d.m_ControlParam.fRunningSpeed, 0.0f); }},
        {"speed from distance, driving back",
         [](CModelDoc& d) {
             // Here the defaults leave the speed taken from distance, so the stored 0.25 m/s is
             // shown as it is: 0.25 × 60 = 15.00 m/min.
             d.m_ControlParam.nRunningState = 2;
             d.m_ControlParam.fRunningSpeed = 0.25f;
         },
         {{"BotInfoR1C4", "V:15.00m/min"}},
         [](const CModelDoc& d) { EXPECT_FLOAT_EQ(d.m_ControlParam.fRunningSpeed, 0.25f); }},
        {"speed from distance, turning",
         [](CModelDoc& d) {
             // Turning with the speed from distance shows 0 but leaves the stored 0.7 alone.
             d.m_ControlParam.nRunningState = 3;
             d.m_ControlParam.fRunningSpeed = 0.7f;
         },
         {{"BotInfoR1C4", "V:0.00m/min"}},
         [](const CModelDoc& d) { EXPECT_FLOAT_EQ(d.m_ControlParam.fRunningSpeed, 0.7f); }},
        {"state row off",
         [](CModelDoc& d) {
             DrivingAt950(d);
             d.m_ControlParam.fRunningSpeed = 0.7f;
             // With the state row off, all five bottom labels are emptied and the speed is not
             // recomputed.
             d.m_SysConfigParam.bShowState = false;
         },
         {{"BotInfoR1C1", ""}, {"BotInfoR1C2", ""}, {"BotInfoR1C3", ""}, {"BotInfoR1C4", ""}, {"BotInfoR1C5", ""}},
         [](const CModelDoc& d) { EXPECT_FLOAT_EQ(d.m_ControlParam.fRunningSpeed, 0.7f); }},
        {"pressures and distance",
         [](CModelDoc& d) {
             // Values are shown with two decimals, rounded: 1.234 gives 1.23 and 12.345 gives
             // 12.35.
             d.m_ControlParam.fQiYa1 = 1.234f;
             d.m_ControlParam.fQiYa2 = 0.5f;
             d.m_ControlParam.fDistance = 12.345f;
         },
         {{"BotInfoR1C1", "M:1.23bar"}, {"BotInfoR1C2", "C:0.50bar"}, {"BotInfoR1C5", "D:12.35m"}}},
        {"raw pressures",
         [](CModelDoc& d) {
             // With raw values on, each pressure is followed by a dash and its raw value rounded
             // to a whole number: 812.6 gives 813.
             d.m_ControlParam.bShowOrgQiYa = true;
             d.m_ControlParam.fQiYa1 = 1.2f;
             d.m_ControlParam.fOrgQiYa1 = 812.6f;
             d.m_ControlParam.fQiYa2 = 0.9f;
             d.m_ControlParam.fOrgQiYa2 = 640;
             d.m_ControlParam.fQiYa3 = 0.4f;
             d.m_ControlParam.fOrgQiYa3 = 300;
         },
         {{"BotInfoR1C1", "M:1.20bar-813"}, {"BotInfoR1C2", "C:0.90bar-640"}, {"BotInfoR1C3", "U:0.40bar-300"}}},
        {"third pressure 0", [](CModelDoc& d) { d.m_ControlParam.fQiYa3 = 0; }, {{"BotInfoR1C3", ""}}},
        {"third pressure -1", [](CModelDoc& d) { d.m_ControlParam.fQiYa3 = -1; }, {{"BotInfoR1C3", ""}}},
        {"third pressure 0.01", [](CModelDoc& d) { d.m_ControlParam.fQiYa3 = 0.01f; }, {{"BotInfoR1C3", "U:0.01bar"}}},
        {"all-terrain laser length",
         [](CModelDoc& d) {
             // On robot type 1 with raw values on, the second column shows the laser length in mm
             // in place of a pressure.
             d.m_SysConfigParam.nRobotType = 1;
             d.m_ControlParam.bShowOrgQiYa = true;
             d.m_ControlParam.nLaserLightLen = 420;
         },
         {{"BotInfoR1C2", "H:420mm"}}},
        {"project rows",
         [](CModelDoc& d) {
             // The wells are joined by a dash and the site is followed by DN and the diameter. The
             // material is taken from the list by index: index 1 gives HDPE.
             d.m_ProjectParam.strProjectName = QStringLiteral("Harbour St");
             d.m_ProjectParam.strTestSite = QStringLiteral("North gate");
             d.m_PipelineParam.strStartWellID = QStringLiteral("Y01");
             d.m_PipelineParam.strEndWellID = QStringLiteral("Y02");
             d.m_PipelineParam.nPipeSectionDiameter = 600;
             d.m_PipelineParam.nTestDirction = 1;
             d.m_PipelineParam.m_listPipeMaterial = QStringList {QStringLiteral("PVC"), QStringLiteral("HDPE")};
             d.m_PipelineParam.nPipeSectionMaterial = 1;
         },
         {{"TopInfoR1C1", "工程:Harbour St"},
          {"TopInfoR2C1", "井号:Y01-Y02"},
          {"TopInfoR3C1", "North gate DN600mm"},
          {"TopInfoR2C3", "逆流 HDPE"},
          {"TopInfoR1C2", ""},
          {"TopInfoR2C2", ""}}},
        {"material chosen outside the list",
         [](CModelDoc& d) {
             // Index 7 lies outside the three-item list, so the free material text is shown
             // instead.
             d.m_PipelineParam.nTestDirction = 0;
             d.m_PipelineParam.m_listPipeMaterial =
                 QStringList {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
             d.m_PipelineParam.nPipeSectionMaterial = 7;
             d.m_PipelineParam.strPipeSectionMaterial = QStringLiteral("Clay");
         },
         {{"TopInfoR2C3", "顺流 Clay"}}},
        {"project rows off",
         [](CModelDoc& d) {
             d.m_ProjectParam.strProjectName = QStringLiteral("Harbour St");
             // With project info off, all six top labels it fills are emptied, even though a
             // project name is set.
             d.m_SysConfigParam.bShowProInfo = false;
         },
         {{"TopInfoR1C1", ""},
          {"TopInfoR1C2", ""},
          {"TopInfoR2C1", ""},
          {"TopInfoR2C2", ""},
          {"TopInfoR2C3", ""},
          {"TopInfoR3C1", ""}}},
        {"date and time off", [](CModelDoc& d) { d.m_SysConfigParam.bShowDateTime = false; }, {{"TopInfoR1C3", ""}}},
        {"free text and alarm",
         [](CModelDoc& d) {
             d.m_ControlParam.strVideoText = QStringLiteral("note");
             d.m_ControlParam.strAlarmInfo = QStringLiteral("low air");
         },
         {{"VideoText", "note"}, {"strAlarmInfo", "low air"}}},
        {"alarm text off",
         [](CModelDoc& d) {
             d.m_ControlParam.strAlarmInfo = QStringLiteral("low air");
             d.m_SysConfigParam.bShowAlarmInfo = false;
         },
         {{"strAlarmInfo", ""}}},
        {"title block",
         [](CModelDoc& d) {
             // With titles visible, VideoText gets the free text, a line break and the document's
             // titles text.
             d.m_ControlParam.strVideoText = QStringLiteral("note");
             d.m_ControlParam.bTitlesVisible = true;
         },
         {},
         [this](const CModelDoc& d) {
             EXPECT_EQ(Text(main, "VideoText"), QStringLiteral("note\n") + d.GetTitlesText());
             EXPECT_FALSE(d.GetTitlesText().isEmpty());
         }},
    };
    for (const InfoRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row starts from default parameter blocks, so no state leaks from one row into the
        // next.
        doc->m_ControlParam = ControlParam();
        doc->m_SysConfigParam = SysConfigParam();
        doc->m_ProjectParam = ProjectParam();
        doc->m_PipelineParam = PipelineParam();
        // Labels the row must empty or set.
        for (const auto& [name, expected] : row.texts)
            Child<QLabel>(main, name)->setText(kLeftAlone);
        // Every update is expected to empty TopInfoR1C2 and TopInfoR2C2 whatever the row, so they
        // get the marker too.
        Child<QLabel>(main, "TopInfoR1C2")->setText(kLeftAlone);
        Child<QLabel>(main, "TopInfoR2C2")->setText(kLeftAlone);
        row.state(*doc);
        main.UpdateInfoText();
        for (const auto& [name, expected] : row.texts)
            EXPECT_EQ(Text(main, name), expected) << name;
        EXPECT_EQ(Text(main, "TopInfoR1C2"), QString());
        EXPECT_EQ(Text(main, "TopInfoR2C2"), QString());
        if (row.check)
            row.check(*doc);
    }
}

TEST_F(VideoPanels, DateAndTimeAreShownInTheTopRow)
{
    const QDateTime before = QDateTime::currentDateTime();
    main.UpdateInfoText();
    // The shown text must parse in this exact format and lie within 2 seconds of the time read
    // just before the update.
    const QDateTime shown = QDateTime::fromString(Text(main, "TopInfoR1C3"), QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    ASSERT_TRUE(shown.isValid()) << Text(main, "TopInfoR1C3").toStdString();
    EXPECT_LE(std::abs(shown.secsTo(before)), 2);
}

TEST_F(VideoPanels, BatteryGlyphsFollowTheLevelAndTheSameLevelChangesNothing)
{
    EXPECT_EQ(Text(main, "BrevBatteryValue"), QStringLiteral("0%"));
    EXPECT_EQ(Text(main, "BrevBatteryFlag"), QString(QChar(0xE658)));

    // Each pair is a level and its glyph. It covers the edges 20/21 and 80/81, and out-of-range
    // levels: -5 takes the lowest glyph and 150 the highest, while the percent text shows the raw
    // number.
    const std::pair<int, ushort> levels[] = {{20, 0xE658}, {21, 0xE659},  {40, 0xE659}, {60, 0xE661}, {80, 0xE663},
                                             {81, 0xE667}, {100, 0xE667}, {-5, 0xE658}, {150, 0xE667}};
    for (const auto& [level, glyph] : levels) {
        SCOPED_TRACE(level);
        main.SetBattery(level);
        EXPECT_EQ(Text(main, "BrevBatteryValue"), QStringLiteral("%1%").arg(level));
        EXPECT_EQ(Text(main, "BrevBatteryFlag"), QString(QChar(glyph)));
    }
    // Setting the level already shown again rewrites nothing, as the marker left in place proves.
    Child<QLabel>(main, "BrevBatteryValue")->setText(kLeftAlone);
    main.SetBattery(150);
    EXPECT_EQ(Text(main, "BrevBatteryValue"), kLeftAlone);
}

TEST_F(VideoPanels, FlagsShowTheirStateGlyphs)
{
    EXPECT_EQ(Text(main, "RobotConnectStateFlag"), QString(QChar(0xE726)));
    EXPECT_EQ(Text(main, "WinchConnectStateFlag"), QString(QChar(0xE7C6)));
    EXPECT_EQ(Text(main, "AlarmSoundFlag"), QString(QChar(0xE699)));
    EXPECT_EQ(Text(main, "RecordFlag"), QString(QChar(0xE7A6)));
    EXPECT_EQ(Child<QPushButton>(main, "CloseBtn")->text(), QString(QChar(0xE608)));
    // RecordFlag has a glyph from the start but stays hidden until SetRecordState(true).
    EXPECT_FALSE(Shown(main, "RecordFlag"));

    main.SetRobotConnectState(true);
    main.SetWinchConnectState(true);
    main.SetAlarmSoundState(false);
    main.SetRecordState(true);
    EXPECT_EQ(Text(main, "RobotConnectStateFlag"), QString(QChar(0xE693)));
    EXPECT_EQ(Text(main, "WinchConnectStateFlag"), QString(QChar(0xE63C)));
    EXPECT_EQ(Text(main, "AlarmSoundFlag"), QString(QChar(0xE69A)));
    EXPECT_TRUE(Shown(main, "RecordFlag"));
    main.SetRecordState(false);
    EXPECT_FALSE(Shown(main, "RecordFlag"));
}

TEST(VideoPanel, TheAllTerrainEditionShowsTheBatteryAndTheViewPosition)
{
    QuietDocument doc;
    // The robot type is set before the panel is built, and the battery and view position then show
    // without any update call.
    doc->m_SysConfigParam.nRobotType = 1;
    CVideoView panel;
    EXPECT_TRUE(Shown(panel, "BrevBatteryView"));
    EXPECT_TRUE(Shown(panel, "EyeShotPosView"));

    // Full screen, as the operator drives with the on-screen joysticks.
    doc->m_ControlParam.nMainVideoShowMode = 2;
    // The owner's steps for full screen, at a size large enough for the control view.
    panel.resize(1280, 720);
    panel.UpdateFullScreenBtn();
    panel.UpdateControlView();
    panel.SetBattery(65);
    panel.SetEyeShotPos(0, 150, 300);
    panel.SetRecordState(true);
    panel.UpdateInfoText();
    EXPECT_EQ(Text(panel, "BrevBatteryFlag"), QString(QChar(0xE663)));
    EXPECT_TRUE(Shown(panel, "RobotCtrlView"));
    const QImage image = panel.grab().toImage();
    EXPECT_TRUE(image.save(ReviewPath("video-panel-all-terrain-full-screen.png")));
    // The overlay's border runs round the whole panel.
    EXPECT_EQ(QColor(image.pixel(640, 0)), QColor(0x1B, 0x89, 0xCA));
    EXPECT_EQ(QColor(image.pixel(0, 360)), QColor(0x1B, 0x89, 0xCA));
}

TEST_F(VideoPanels, SubtitleStyleReachesTheRowsAndTheVideoText)
{
    SubtitleStyle style;
    style.subtitleForeClr = QColor(10, 200, 30);
    style.subtitleFont = QFont(QStringLiteral("黑体"), 30);
    main.SetSubtitleStyle(style);
    const QLabel* videoText = Child<QLabel>(main, "VideoText");
    EXPECT_EQ(videoText->styleSheet(), QStringLiteral("color:rgb(10, 200, 30)"));
    // The label is given 14 points even though the style asks for 30; only the family is taken
    // over.
    EXPECT_EQ(videoText->font().pointSize(), 14);
    EXPECT_EQ(videoText->font().family(), QStringLiteral("黑体"));
}

} // namespace

// Needs that fit in full are kept whole, and the rest share what is left evenly. With five needs
// in 300: 50 ≤ 300/5 and 60 ≤ 250/4 are kept whole. 70 > 190/3, so the last three share 190 as 63,
// 63 and 64, the leftover unit going to the last one.
TEST(PaintedInfoRow, SharesTheWidthSoThatShortTextsStayWhole)
{
    const struct
    {
        const char* name;
        QVector<int> needs;
        int width;
        QVector<int> shares;
    } cases[] = {
        {"all fit", {100, 0, 200}, 400, {100, 0, 200}},
        {"exactly", {100, 300}, 400, {100, 300}},
        {"the short one whole", {100, 0, 500}, 400, {100, 0, 300}},
        {"the long one on the left", {500, 0, 80}, 400, {320, 0, 80}},
        {"both long share evenly", {500, 0, 600}, 400, {200, 0, 200}},
        {"five in a narrow row", {50, 60, 70, 80, 200}, 300, {50, 60, 63, 63, 64}},
        {"no room", {50, 60}, 0, {0, 0}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(PaintedInfoRow::ShareWidth(row.needs, row.width), row.shares) << row.name;
}

// The rows as the operator sees them on a shown panel: each text in the font
// it is painted with, inside its label.
class ShownPanel : public ::testing::Test
{
protected:
    // A bold font and a long project name make the top row tight. The panel is shown so that its
    // labels get real geometry.
    ShownPanel()
    {
        style.subtitleFont = QFont(QStringLiteral("Microsoft YaHei"), 12, QFont::Bold);
        doc->m_ProjectParam.strProjectName = QStringLiteral("Harbour Street Rehabilitation Phase Two");
        doc->m_PipelineParam.strStartWellID = QStringLiteral("YS-0001");
        doc->m_PipelineParam.strEndWellID = QStringLiteral("YS-0002");
        doc->m_PipelineParam.nTestDirction = 0;
        doc->m_PipelineParam.nPipeSectionMaterial = 2;
        panel.SetSubtitleStyle(style);
        panel.show();
    }

    // A label's painted text needs more than its width, or is shortened.
    QStringList CutRows(int width)
    {
        // Kept at 16:9, so the row heights, and with them the painted font, follow the width.
        panel.resize(width, width * 9 / 16);
        panel.UpdateInfoText();
        // Posted layout events are run before measuring, so the labels have their new sizes.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QStringList cut;
        for (const QOutlineLabel* label : panel.findChildren<QOutlineLabel*>()) {
            // Each label is measured in the font it is painted with at its own height. A label
            // counts as cut if its text is wider than the label or ends in an ellipsis.
            const QFont font = PaintedInfoRow::PaintedFont(style.subtitleFont, label->height());
            const int needed = QFontMetrics(font).horizontalAdvance(label->text());
            if (needed > label->width() || label->text().endsWith(QChar(0x2026)))
                cut << label->objectName() + QStringLiteral(": ") + label->text();
        }
        return cut;
    }

    QuietDocument doc;
    SubtitleStyle style;
    CVideoView panel;
};

TEST_F(ShownPanel, RowsShowTheirTextsWholeWhereTheyFit)
{
    EXPECT_EQ(CutRows(1280), QStringList());
    const QString direction = Text(panel, "TopInfoR2C3");
    // The direction label starts with the text for direction 0, the value the fixture set.
    EXPECT_TRUE(direction.startsWith(PipeSectionTexts::DirectionText(0))) << direction.toStdString();
    EXPECT_TRUE(panel.grab().save(ReviewPath("video-panel-rows-1280.png")));
}

TEST_F(ShownPanel, RowsTooNarrowForTheirTextsShortenThemVisiblyAndKeepThemInside)
{
    const QStringList cut = CutRows(420);
    EXPECT_TRUE(panel.grab().save(ReviewPath("video-panel-rows-420.png")));
    // The long project name gives way; the date and time stay whole.
    EXPECT_TRUE(Text(panel, "TopInfoR1C1").endsWith(QChar(0x2026))) << Text(panel, "TopInfoR1C1").toStdString();
    EXPECT_FALSE(Text(panel, "TopInfoR1C3").endsWith(QChar(0x2026)));
    // Shortened or whole, every painted text fits inside its label at 420.
    for (const QOutlineLabel* label : panel.findChildren<QOutlineLabel*>()) {
        const QFont font = PaintedInfoRow::PaintedFont(style.subtitleFont, label->height());
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(label->text()), label->width())
            << label->objectName().toStdString();
    }
    EXPECT_FALSE(cut.isEmpty());

    // Room again brings the whole texts back.
    EXPECT_EQ(CutRows(1280), QStringList());
}
