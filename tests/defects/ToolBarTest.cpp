/*
 * Shows a ToolBar in an active window and checks its buttons, checked tools, the global
 * g_DrawMode, tool tips, icons, action order, meta-object signatures, shortcuts and translated
 * tips. The MarkingToolBar fixture puts a QSignalSpy on every signal ToolBar itself declares,
 * keyed by name, so emittedSignals and emitted can tell which signals a click, trigger or key
 * sent. Buttons are found by the text of their default action and tools by checked actions with
 * non-empty text; ToolBarShortcut reuses the fixture and sends keys to the window.
 */
#include "MarkingFixture.h"

#include "defects/DrawingStyle.h"
#include "defects/ToolBar.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <map>
#include <memory>

namespace {

class MarkingToolBar : public MarkingTest
{
protected:
    void SetUp() override
    {
        MarkingTest::SetUp();
        m_window.resize(200, 700);
        auto* layout = new QVBoxLayout(&m_window);
        m_toolBar = new ToolBar(&m_window);
        layout->addWidget(m_toolBar);
        m_window.show();
        // Shortcuts only fire in the active window, so the window is activated and waited for
        // before any test sends keys.
        QApplication::setActiveWindow(&m_window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        // Every signal of the tool bar, by name, to see which ones a click sends.
        const QMetaObject* meta = m_toolBar->metaObject();
        // Starting at methodOffset() skips inherited methods, so only ToolBar's own signals get
        // spies.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // Keyed by name alone, so two overloads of one signal would share one entry, the later
            // spy replacing the earlier.
            if (method.methodType() == QMetaMethod::Signal)
                m_spies[method.name().toStdString()] = std::make_unique<QSignalSpy>(m_toolBar, method);
        }
    }

    QToolButton* button(const QString& text) const
    {
        for (QToolButton* candidate : m_toolBar->findChildren<QToolButton*>())
            if (candidate->defaultAction() && candidate->defaultAction()->text() == text)
                return candidate;
        // Records the failure but lets the test go on, returning null.
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }

    // The tool bar's own actions, not the toolkit's (show/hide, widgets).
    static bool isOwnAction(const QAction* action) { return !action->text().isEmpty(); }

    QStringList checkedTools() const
    {
        QStringList checked;
        for (QAction* action : m_toolBar->findChildren<QAction*>())
            if (isOwnAction(action) && action->isChecked())
                checked.append(action->text());
        return checked;
    }

    std::vector<std::string> emittedSignals() const
    {
        std::vector<std::string> names;
        // Names come in the map's sorted order and only with at least one emission, so tests
        // compare against sorted lists.
        for (const auto& spy : m_spies)
            if (spy.second->count() > 0)
                names.push_back(spy.first);
        return names;
    }

    // at() throws for a name with no spy, that is, one that is not a signal of ToolBar.
    int emitted(const std::string& name) const { return m_spies.at(name)->count(); }

    QWidget m_window;
    ToolBar* m_toolBar = nullptr;
    std::map<std::string, std::unique_ptr<QSignalSpy>> m_spies;
};

} // namespace

TEST_F(MarkingToolBar, ANewToolBarShowsTenButtonsInTheirColumnAndNoToolOn)
{
    QStringList column;
    QList<QToolButton*> shown;
    // Hidden buttons and the chooser widgets are left out by requiring a default action and
    // visibility.
    for (QToolButton* candidate : m_toolBar->findChildren<QToolButton*>())
        if (candidate->defaultAction() && candidate->isVisible())
            shown.append(candidate);
    // Sorted by y to read the buttons top to bottom, the order of the expected list.
    std::sort(shown.begin(), shown.end(), [](QToolButton* a, QToolButton* b) { return a->y() < b->y(); });
    for (QToolButton* candidate : shown) {
        column.append(candidate->defaultAction()->text());
        EXPECT_EQ(candidate->size(), QSize(50, 50));
        EXPECT_EQ(candidate->statusTip(), candidate->defaultAction()->text());
    }
    // Ten buttons from arrow to delete; the angle measure, dip and lithology actions have no shown
    // button.
    EXPECT_EQ(column, QStringList({"So&lid Arrow", "I&nsert line", "P&en", "text", "A&ngle", "R&uler", "I&nsert Rect",
                                   "I&nsert Ellipse", "Measure length", "&Delete"}));
    EXPECT_TRUE(checkedTools().isEmpty());
    EXPECT_EQ(m_toolBar->CurrentToolTip(), QString());
    EXPECT_EQ(g_DrawMode, DrawMode::Pan);
    EXPECT_FALSE(m_toolBar->isMovable());
}

TEST_F(MarkingToolBar, ColourAndWidthChoosersNeverShowAndMarkingsStayGreenTwoPixels)
{
    // ASSERT first so the later findChild calls never dereference null.
    ASSERT_NE(m_toolBar->findChild<QComboBox*>(), nullptr);
    ASSERT_NE(m_toolBar->findChild<QSpinBox*>(), nullptr);
    EXPECT_FALSE(m_toolBar->findChild<QComboBox*>()->isVisible());
    EXPECT_FALSE(m_toolBar->findChild<QSpinBox*>()->isVisible());
    EXPECT_EQ(m_toolBar->findChild<QSpinBox*>()->value(), 8);
    EXPECT_EQ(DrawingStyle::instance().color(), QColor(Qt::green));
    EXPECT_EQ(DrawingStyle::instance().lineWidth(), 2);
}

TEST_F(MarkingToolBar, ChoosingAnotherToolSwitchesThePreviousOneOff)
{
    // Choosing Line then Arrow sends signalToolRealChanged once per choice, 2 in all, and leaves
    // only Arrow checked.
    QTest::mouseClick(button("I&nsert line"), Qt::LeftButton);
    EXPECT_EQ(g_DrawMode, DrawMode::Line);
    QTest::mouseClick(button("So&lid Arrow"), Qt::LeftButton);

    EXPECT_EQ(checkedTools(), QStringList({"So&lid Arrow"}));
    EXPECT_EQ(g_DrawMode, DrawMode::Arrow);
    // Without a translator installed the tip is the tool's untranslated text.
    EXPECT_EQ(m_toolBar->CurrentToolTip(), QStringLiteral("插入箭头"));
    EXPECT_EQ(emitted("signalToolRealChanged"), 2);
}

TEST_F(MarkingToolBar, TheCurrentToolClickedAgainLeavesNoTool)
{
    QTest::mouseClick(button("R&uler"), Qt::LeftButton);
    EXPECT_EQ(m_toolBar->CurrentToolTip(), QStringLiteral("测试长度(提示:请先标定尺寸)"));
    // A second click on the current tool unchecks it: the mode returns to Pan and a second
    // signalToolRealChanged follows.
    QTest::mouseClick(button("R&uler"), Qt::LeftButton);

    EXPECT_TRUE(checkedTools().isEmpty());
    EXPECT_EQ(g_DrawMode, DrawMode::Pan);
    EXPECT_EQ(m_toolBar->CurrentToolTip(), QString());
    EXPECT_EQ(emitted("signalToolRealChanged"), 2);
}

TEST_F(MarkingToolBar, DeleteLeavesTheCurrentToolAndAsksForDeletion)
{
    QTest::mouseClick(button("P&en"), Qt::LeftButton);
    // Delete switches Pen off with one signalToolRealChanged and asks once for deletion.
    QTest::mouseClick(button("&Delete"), Qt::LeftButton);

    EXPECT_TRUE(checkedTools().isEmpty());
    EXPECT_EQ(g_DrawMode, DrawMode::Pan);
    EXPECT_EQ(emitted("signalDeleteItem"), 1);
    EXPECT_EQ(emitted("signalToolRealChanged"), 1);
}

TEST_F(MarkingToolBar, DeleteWithoutACurrentToolKeepsTheModeItFound)
{
    // A mode left over from an earlier dialog, with no tool on here.
    g_DrawMode = DrawMode::Line;
    // With no tool on, Delete leaves g_DrawMode alone and sends no tool change.
    QTest::mouseClick(button("&Delete"), Qt::LeftButton);

    EXPECT_EQ(g_DrawMode, DrawMode::Line);
    EXPECT_EQ(emitted("signalDeleteItem"), 1);
    EXPECT_EQ(emitted("signalToolRealChanged"), 0);
}

TEST_F(MarkingToolBar, AFinishedItemLeavesNoTool)
{
    QTest::mouseClick(button("A&ngle"), Qt::LeftButton);
    // Called by hand with null; the argument is not needed to switch the tool off.
    m_toolBar->handleItemInserted(nullptr);
    EXPECT_TRUE(checkedTools().isEmpty());
    EXPECT_EQ(g_DrawMode, DrawMode::Pan);
    EXPECT_EQ(m_toolBar->CurrentToolTip(), QString());
}

TEST_F(MarkingToolBar, TheHiddenWidthBoxWouldSetTheStyleWidth)
{
    // The box is hidden but still wired to the style: setting 5 changes the style width.
    m_toolBar->findChild<QSpinBox*>()->setValue(5);
    EXPECT_EQ(DrawingStyle::instance().lineWidth(), 5);
}

TEST_F(MarkingToolBar, ToolIconsAreDrawnExceptForAngleMeasure)
{
    QList<QAction*> actions = m_toolBar->findChildren<QAction*>();
    QStringList withoutIcon;
    for (QAction* action : actions) {
        if (!isOwnAction(action))
            continue;
        const QPixmap picture = action->icon().pixmap(32, 32);
        // A null 32 by 32 pixmap counts as no icon; a drawn one must ink something along its
        // middle row or middle column.
        if (picture.isNull())
            withoutIcon.append(action->text());
        else
            EXPECT_GT(inkedAlong(picture.toImage(), QPointF(0, 16), QPointF(31, 16)) +
                          inkedAlong(picture.toImage(), QPointF(16, 0), QPointF(16, 31)),
                      0)
                << action->text().toStdString();
    }
    withoutIcon.sort();
    // Sorted to compare without depending on findChildren's order.
    EXPECT_EQ(withoutIcon, QStringList({"Measure angle", "s&ave as", "save &Original image"}));
}

TEST_F(MarkingToolBar, FileAndOtherActionsKeepTheirOrder)
{
    QStringList files;
    for (QAction* action : m_toolBar->GetFileActions())
        files.append(action->text());
    QStringList others;
    for (QAction* action : m_toolBar->GetOtherActions())
        others.append(action->text());
    EXPECT_EQ(files,
              QStringList({"Open project", "&Open picture", "&current image", "save &Original image", "Export"}));
    EXPECT_EQ(others, QStringList({"&Roll", "&Delete", "&Project Information", "&Diameter correctionBtn"}));
    // The Delete among the other actions is not checkable, unlike the tool actions.
    EXPECT_FALSE(m_toolBar->GetOtherActions().at(1)->isCheckable());
}

TEST_F(MarkingToolBar, SignalsAndSlotsStandInTheirOrder)
{
    QStringList signalNames;
    QStringList slotNames;
    const QMetaObject* meta = m_toolBar->metaObject();
    // From methodOffset() on only ToolBar's own methods count, and every one that is not a signal
    // is filed as a slot.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        (method.methodType() == QMetaMethod::Signal ? signalNames : slotNames).append(method.methodSignature());
    }
    EXPECT_EQ(
        signalNames,
        QStringList({"signalToolChanged()", "signalColorChanged(int)", "signalOpenPicture()", "signalOpenProject()",
                     "signalSaveCurrentImage()", "signalSaveAs()", "signalDeleteItem()", "signalRoll()",
                     "signalLineSizeChanged(int)", "projectInfoPressed()", "correctionsBtnPressed()",
                     "magneticDeclinationCorrectionBtnPressed()", "diameterCorrectionBtnPressed()",
                     "exportReportBtnPressed()", "signalSaveOriginalImage()", "signalToolRealChanged()"}));
    EXPECT_EQ(slotNames, QStringList({"handleItemInserted(QGraphicsItem*)", "toolChanged()", "colorChanged(int)",
                                      "lineSizeChanged(int)"}));
}

TEST_F(MarkingToolBar, EachFileAndPictureActionSendsItsOwnSignal)
{
    const std::map<QString, std::string> signalOf = {
        {"&Open picture", "signalOpenPicture"},
        {"Open project", "signalOpenProject"},
        {"&current image", "signalSaveCurrentImage"},
        {"save &Original image", "signalSaveOriginalImage"},
        {"s&ave as", "signalSaveAs"},
        {"Export", "exportReportBtnPressed"},
        {"&Roll", "signalRoll"},
        {"&Project Information", "projectInfoPressed"},
        {"&Correction", "correctionsBtnPressed"},
        {"&Magnetic declination correctionBtn", "magneticDeclinationCorrectionBtnPressed"},
        {"&Diameter correctionBtn", "diameterCorrectionBtnPressed"}};
    // The first of the two Delete actions, which has no button, still asks.
    QAction* firstDelete = m_toolBar->GetOtherActions().at(1);
    // Any action not in the map is skipped except firstDelete, including the button-backed Delete
    // of the same text.
    for (QAction* action : m_toolBar->findChildren<QAction*>()) {
        const auto expected = signalOf.find(action->text());
        if (expected == signalOf.end() && action != firstDelete)
            continue;
        // Spies are cleared per action so each trigger is judged alone.
        for (auto& spy : m_spies)
            spy.second->clear();
        action->trigger();
        // An action outside the map can only be firstDelete here, which must send
        // signalDeleteItem.
        const std::string wanted = expected == signalOf.end() ? "signalDeleteItem" : expected->second;
        // Exactly the wanted signal and nothing else, not even a tool change.
        EXPECT_EQ(emittedSignals(), std::vector<std::string>({wanted})) << action->text().toStdString();
        EXPECT_FALSE(action->isCheckable()) << action->text().toStdString();
    }
}

struct ShortcutCase
{
    const char* name;
    QKeySequence keys;
    DrawMode mode;
    QStringList checked;
    std::vector<std::string> signalNames;
};

class ToolBarShortcut : public MarkingToolBar, public ::testing::WithParamInterface<ShortcutCase>
{
};

TEST_P(ToolBarShortcut, ChoosesOnlyAShownUnsharedTool)
{
    const ShortcutCase& shortcut = GetParam();
    // Sent to the window, as a key press would reach it; the shortcut decides which action, if
    // any, triggers.
    QTest::keySequence(&m_window, shortcut.keys);

    EXPECT_EQ(g_DrawMode, shortcut.mode);
    EXPECT_EQ(checkedTools(), shortcut.checked);
    EXPECT_EQ(emittedSignals(), shortcut.signalNames);
}

// Expected emissions, compared with emittedSignals() as exact lists.
const std::vector<std::string> kNoSignal;
const std::vector<std::string> kToolChosen = {"signalToolRealChanged"};

// The Delete key needs no tool and sends only the deletion request; Ctrl+T, Ctrl+N and Ctrl+U each
// check their one shown tool with one tool change. Qt triggers no action for a key that several
// enabled actions in the window share, so Ctrl+E and Ctrl+L leave Pan, no checked tool and no
// signal; the keys after them are expected to do nothing either.
INSTANTIATE_TEST_SUITE_P(
    Keys, ToolBarShortcut,
    ::testing::Values(ShortcutCase {"Delete", QKeySequence::Delete, DrawMode::Pan, {}, {"signalDeleteItem"}},
                      ShortcutCase {"CtrlT", QKeySequence("Ctrl+T"), DrawMode::Text, {"text"}, kToolChosen},
                      ShortcutCase {"CtrlN", QKeySequence("Ctrl+N"), DrawMode::Angle, {"A&ngle"}, kToolChosen},
                      ShortcutCase {"CtrlU", QKeySequence("Ctrl+U"), DrawMode::Ruler, {"R&uler"}, kToolChosen},
                      // The roll action shares Ctrl+R but has no shown button.
                      ShortcutCase {
                          "CtrlR", QKeySequence("Ctrl+R"), DrawMode::Rectangle, {"I&nsert Rect"}, kToolChosen},
                      // Pen, ellipse and length calibration share Ctrl+E; line and arrow Ctrl+L.
                      ShortcutCase {"CtrlE", QKeySequence("Ctrl+E"), DrawMode::Pan, {}, kNoSignal},
                      ShortcutCase {"CtrlL", QKeySequence("Ctrl+L"), DrawMode::Pan, {}, kNoSignal},
                      ShortcutCase {"Open", QKeySequence::Open, DrawMode::Pan, {}, kNoSignal},
                      ShortcutCase {"Save", QKeySequence::Save, DrawMode::Pan, {}, kNoSignal},
                      ShortcutCase {"CtrlP", QKeySequence("Ctrl+P"), DrawMode::Pan, {}, kNoSignal},
                      ShortcutCase {"CtrlD", QKeySequence("Ctrl+D"), DrawMode::Pan, {}, kNoSignal},
                      ShortcutCase {"CtrlI", QKeySequence("Ctrl+I"), DrawMode::Pan, {}, kNoSignal},
                      ShortcutCase {"CtrlC", QKeySequence("Ctrl+C"), DrawMode::Pan, {}, kNoSignal},
                      ShortcutCase {"CtrlM", QKeySequence("Ctrl+M"), DrawMode::Pan, {}, kNoSignal},
                      ShortcutCase {"CtrlA", QKeySequence("Ctrl+A"), DrawMode::Pan, {}, kNoSignal}),
    [](const ::testing::TestParamInfo<ShortcutCase>& info) { return std::string(info.param.name); });

TEST_F(MarkingToolBar, ToolTipsReadInEnglishWithTheEnglishTranslation)
{
    QTranslator english;
    // Loaded from the application's resources; the test stops if it is missing.
    ASSERT_TRUE(english.load(QStringLiteral(":/translations/Ferrovane_en.qm")));
    // Installed only while the tool bar is built: tips are taken at construction, so removing the
    // translator afterwards keeps them in English.
    QApplication::installTranslator(&english);
    ToolBar translated;
    QApplication::removeTranslator(&english);

    std::map<QString, QString> tips;
    for (QAction* action : translated.findChildren<QAction*>())
        tips[action->text()] = action->statusTip();
    EXPECT_EQ(tips[QStringLiteral("P&en")], QStringLiteral("Pen"));
    EXPECT_EQ(tips[QStringLiteral("I&nsert line")], QStringLiteral("Insert straight line"));
    EXPECT_EQ(tips[QStringLiteral("I&nsert Rect")], QStringLiteral("Insert rectangular area"));
    EXPECT_EQ(tips[QStringLiteral("I&nsert Ellipse")], QStringLiteral("Insert ellipse area"));
    EXPECT_EQ(tips[QStringLiteral("Measure length")],
              QStringLiteral("Calibration size: two laser points in the connection diagram"));
    EXPECT_EQ(tips[QStringLiteral("Measure angle")], QStringLiteral("Measuring angle"));
    EXPECT_EQ(tips[QStringLiteral("So&lid Arrow")], QStringLiteral("Insert arrow"));
    // The angle tool and the angle measure action share the same English tip.
    EXPECT_EQ(tips[QStringLiteral("A&ngle")], QStringLiteral("Measuring angle"));
    EXPECT_EQ(tips[QStringLiteral("R&uler")], QStringLiteral("Test length (Hint: please calibrate first)"));
    EXPECT_EQ(tips[QStringLiteral("text")], QStringLiteral("Insert text"));
    EXPECT_EQ(tips[QStringLiteral("D&ip")], QStringLiteral("Dip angle"));
    // The lithology action's text starts with a space, and the key must match it.
    EXPECT_EQ(tips[QStringLiteral(" Mark lithology")], QStringLiteral("Mark lithology"));
}
