/*
 * Drives the system settings dialog through its widgets, found by object name, and checks both
 * what it shows and what it leaves in its m_SysConfigParam copy of the settings. On the options
 * tab a key list, whose rows pick one of five string lists, works together with a value list, an
 * edit line and the add, edit, delete and move buttons. For each case a run of Act steps is
 * replayed against a freshly opened dialog. Other tests cover the advanced tab's fields and glyph
 * buttons, the results of OK and Cancel, and the folder choosers, which are answered by a scripted
 * picker.
 */
#include "ReviewImages.h"
#include "sonar/dialogs/SonarSysParamConfigDlg.h"

#include "LogCapture.h"
#include "ScriptedFolderPicker.h"
#include "system/AppPaths.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The well types, well and cover materials, pipe types and pipe materials,
// in the rows of the key list.
QStringList SonarSysConfigParam::*const kKeyLists[] = {
    &SonarSysConfigParam::strListWellType, &SonarSysConfigParam::strListWellMaterial,
    &SonarSysConfigParam::strListLidMateria, &SonarSysConfigParam::strListPipeType,
    &SonarSysConfigParam::strListPipeMaterial};
// Rows of the key list used below; indexing kKeyLists with one of them picks the settings list
// that row edits.
constexpr int kLidMaterialRow = 2;
constexpr int kPipeTypeRow = 3;
constexpr int kPipeMaterialRow = 4;

// The operator's hand on the options tab.
struct Act
{
    // Key and Value click a row of the key or value list. Type fills the edit line without
    // pressing anything. Press clicks the button whose object name is held in text.
    enum Kind { Key, Value, Type, Press };
    Kind kind;
    // Used only by Key and Value.
    int row = 0;
    // Holds the typed text for Type and the button's object name for Press. It is kept as a raw
    // pointer, so only string literals are passed in.
    const char* text = nullptr;
};

// Each builder fills only the member that its kind uses.
Act Key(int row)
{
    return {Act::Key, row, nullptr};
}
Act Value(int row)
{
    return {Act::Value, row, nullptr};
}
Act Type(const char* text)
{
    return {Act::Type, 0, text};
}
Act Press(const char* button)
{
    return {Act::Press, 0, button};
}

// The dialog on its options tab, as the operator works with it.
class SonarSettingsDialog : public ::testing::Test
{
protected:
    // Default lists, but a cover-material list of one entry.
    static SonarSysConfigParam Settings()
    {
        SonarSysConfigParam settings;
        // A cover-material list of a single entry lets one delete empty the list, which the delete
        // cases depend on.
        settings.strListLidMateria = QStringList {QStringLiteral("铸铁")};
        return settings;
    }

    // A new dialog in place of the one before.
    void Open(const SonarSysConfigParam& settings = Settings())
    {
        // The assignment destroys the previous dialog, so each case starts from the given settings
        // with no edits carried over.
        m_dialog = std::make_unique<SonarSysParamConfigDlg>(settings);
        // Index 0 is the options tab. It is set here because the dialog opens on the advanced tab.
        Child<QTabWidget>("tabWidget")->setCurrentIndex(0);
        m_dialog->show();
        // Mouse clicks need a mapped window, so the test stops here if the window is never
        // exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
    }

    template <class T = QWidget> T* Child(const char* name) const
    {
        // Returns null when no child has that name.
        return m_dialog->findChild<T*>(QLatin1String(name));
    }

    void ClickRow(const char* list, int row)
    {
        auto* view = Child<QListWidget>(list);
        QListWidgetItem* item = view->item(row);
        ASSERT_NE(item, nullptr) << list << " row " << row;
        // Scrolling first brings the item's rectangle inside the viewport, so the click lands on
        // it even for rows below the visible area, such as the fifth well type.
        view->scrollToItem(item);
        // A real click at the item's centre, rather than setting the current row, goes through the
        // view's own mouse handling. Whatever the dialog does on a clicked row then runs as it
        // would for the operator.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(item).center());
    }

    void Do(const Act& act)
    {
        switch (act.kind) {
        case Act::Key:
            ClickRow("listWidget_key", act.row);
            break;
        case Act::Value:
            ClickRow("listWidget_value", act.row);
            break;
        case Act::Type:
            // Only the text changes here; an Add or Edit press must follow before any list
            // changes.
            Child<QLineEdit>("lineEdit_value")->setText(QString::fromUtf8(act.text));
            break;
        case Act::Press:
            Child<QPushButton>(act.text)->click();
            break;
        }
    }

    // Returns the value list's texts from top to bottom, to compare with the settings list behind
    // it.
    QStringList ShownEntries() const
    {
        QStringList entries;
        auto* view = Child<QListWidget>("listWidget_value");
        for (int i = 0; i < view->count(); ++i)
            entries << view->item(i)->text();
        return entries;
    }

    std::unique_ptr<SonarSysParamConfigDlg> m_dialog;
};

TEST_F(SonarSettingsDialog, OpensOnTheAdvancedTabWithTheRecordsValuesAndGlyphs)
{
    SonarSysConfigParam settings;
    settings.strVideoPath = QStringLiteral("/data/sonar");
    settings.strCatchPicPath = QStringLiteral("/data/pictures");
    settings.nStepDistanceToRecord = 250;
    settings.nAlarmAngle = 15;
    // The dialog is built on the stack and not shown until the end, so the first checks read only
    // what the constructor set up.
    SonarSysParamConfigDlg dialog(settings);
    auto child = [&](const char* name) { return dialog.findChild<QWidget*>(QLatin1String(name)); };

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("系统设置"));
    auto* tabs = dialog.findChild<QTabWidget*>();
    // The tab that is current after construction must be the advanced one.
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("高级设置"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(child("strVideoPath"))->text(), QStringLiteral("/data/sonar"));
    // The video path is read-only in its line edit and can change only through its chooser button.
    EXPECT_TRUE(qobject_cast<QLineEdit*>(child("strVideoPath"))->isReadOnly());
    EXPECT_EQ(qobject_cast<QLineEdit*>(child("strCatchPicPath"))->text(), QStringLiteral("/data/pictures"));
    EXPECT_EQ(qobject_cast<QSpinBox*>(child("nStepDistanceToRecord"))->value(), 250);
    EXPECT_EQ(qobject_cast<QSpinBox*>(child("nAlarmAngle"))->value(), 15);

    auto* keys = qobject_cast<QListWidget*>(child("listWidget_key"));
    QStringList keyTexts;
    for (int i = 0; i < keys->count(); ++i)
        keyTexts << keys->item(i)->text();
    EXPECT_EQ(keyTexts,
              (QStringList {QStringLiteral("检查井类型"), QStringLiteral("检查井材质"), QStringLiteral("井盖材质"),
                            QStringLiteral("管道类型"), QStringLiteral("管道材质")}));
    // The first key and its first value start out selected, so the edit line already holds the
    // first well type.
    EXPECT_EQ(keys->currentRow(), 0);
    auto* values = qobject_cast<QListWidget*>(child("listWidget_value"));
    EXPECT_EQ(values->count(), settings.strListWellType.size());
    EXPECT_EQ(values->currentRow(), 0);
    EXPECT_EQ(qobject_cast<QLineEdit*>(child("lineEdit_value"))->text(), QStringLiteral("雨水井"));

    // Each move, add, delete and edit button shows a single code point, given here by value, as
    // its text at 18 points.
    const std::pair<const char*, ushort> glyphs[] = {{"MoveUpBtn", 0xE72B},
                                                     {"MoveDownBtn", 0xE733},
                                                     {"AddBtn", 0xE645},
                                                     {"DelBtn", 0xE644},
                                                     {"EditValueOkBtn", 0xE62F}};
    for (const auto& [name, glyph] : glyphs) {
        auto* button = qobject_cast<QPushButton*>(child(name));
        EXPECT_EQ(button->text(), QString(QChar(glyph))) << name;
        EXPECT_EQ(button->font().pointSize(), 18) << name;
    }

    // Kept for review: both tabs.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // grab renders the widget directly. Both tabs are saved, the advanced one first because it is
    // the current tab.
    EXPECT_TRUE(dialog.grab().save(ReviewPath(QStringLiteral("sonar-settings-advanced.png"))));
    tabs->setCurrentIndex(0);
    EXPECT_TRUE(dialog.grab().save(ReviewPath(QStringLiteral("sonar-settings-options.png"))));
}

// What a run of acts leaves in the list of the key clicked last, in the
// value list, its selection and the edit line.
struct ListCase
{
    const char* what;
    std::vector<Act> acts;
    // The key row whose settings list is compared, reached through kKeyLists.
    int keyRow;
    QStringList expected;
    // The current row of the value list afterwards, or -1 when nothing is selected.
    int selected;
    // The text expected in the edit line afterwards.
    QString editLine;
};

TEST_F(SonarSettingsDialog, OptionListsFollowTheAddEditDeleteAndMoveRules)
{
    const SonarSysConfigParam defaults;
    const QStringList pipeTypes = defaults.strListPipeType;
    const QStringList pipeMaterials = defaults.strListPipeMaterial;
    // The cases below assume three pipe types and that the typed material is already one of the
    // defaults, so these checks stop the test if the defaults no longer match.
    ASSERT_EQ(pipeTypes.size(), 3);
    ASSERT_TRUE(pipeMaterials.contains(QStringLiteral("钢管")));
    const QString rain = pipeTypes[0];
    const QString sewage = pipeTypes[1];
    const QString combined = pipeTypes[2];
    const QString firstMaterial = pipeMaterials[0];

    // A refused add keeps the typed text in the edit line. An accepted add or delete selects the
    // first row and shows it. Matching is exact, so a trailing blank makes a new entry. A comma is
    // refused because lists are read back by splitting at commas, as a,,b shows in the records
    // test, so an entry holding one would come back as two.
    const std::vector<ListCase> cases = {
        {"an entry of the list is refused, the text stays",
         {Key(kPipeMaterialRow), Type("钢管"), Press("AddBtn")},
         kPipeMaterialRow,
         pipeMaterials,
         0,
         QStringLiteral("钢管")},
        {"the same with a trailing blank is appended",
         {Key(kPipeMaterialRow), Type("钢管 "), Press("AddBtn")},
         kPipeMaterialRow,
         pipeMaterials + QStringList {QStringLiteral("钢管 ")},
         0,
         firstMaterial},
        {"a comma is refused",
         {Key(kPipeTypeRow), Type("截流,管道"), Press("AddBtn")},
         kPipeTypeRow,
         pipeTypes,
         0,
         QStringLiteral("截流,管道")},
        {"an empty text is refused", {Key(kPipeTypeRow), Type(""), Press("AddBtn")}, kPipeTypeRow, pipeTypes, 0, ""},
        {"editing to its own text changes nothing",
         {Key(kPipeTypeRow), Value(1), Press("EditValueOkBtn")},
         kPipeTypeRow,
         pipeTypes,
         1,
         sewage},
        {"editing to another entry's text changes nothing but refreshes",
         {Key(kPipeTypeRow), Value(1), Type("雨水管道"), Press("EditValueOkBtn")},
         kPipeTypeRow,
         pipeTypes,
         1,
         sewage},
        {"editing to a new text replaces the selected entry",
         {Key(kPipeTypeRow), Value(1), Type("截流管道"), Press("EditValueOkBtn")},
         kPipeTypeRow,
         {rain, QStringLiteral("截流管道"), combined},
         1,
         QStringLiteral("截流管道")},
        {"deleting the only entry empties the list and the edit line",
         {Key(kLidMaterialRow), Press("DelBtn")},
         kLidMaterialRow,
         {},
         -1,
         ""},
        {"Edit and Delete on the emptied list do nothing",
         {Key(kLidMaterialRow), Press("DelBtn"), Type("钢板"), Press("EditValueOkBtn"), Press("DelBtn")},
         kLidMaterialRow,
         {},
         -1,
         ""},
        {"Add fills the emptied list again",
         {Key(kLidMaterialRow), Press("DelBtn"), Type("钢板"), Press("AddBtn")},
         kLidMaterialRow,
         {QStringLiteral("钢板")},
         0,
         QStringLiteral("钢板")},
        {"deleting the last of three selects the first",
         {Key(kPipeTypeRow), Value(2), Press("DelBtn")},
         kPipeTypeRow,
         {rain, sewage},
         0,
         rain},
        {"the second moved up is first and stays selected",
         {Key(kPipeTypeRow), Value(1), Press("MoveUpBtn")},
         kPipeTypeRow,
         {sewage, rain, combined},
         0,
         sewage},
        {"the first moved down follows",
         {Key(kPipeTypeRow), Value(0), Press("MoveDownBtn")},
         kPipeTypeRow,
         {sewage, rain, combined},
         1,
         rain},
        {"up at the top and down at the bottom do nothing",
         {Key(kPipeTypeRow), Press("MoveUpBtn"), Value(2), Press("MoveDownBtn")},
         kPipeTypeRow,
         pipeTypes,
         2,
         combined},
        {"from the fifth well type to a list of three selects its first",
         {Key(0), Value(4), Key(kPipeTypeRow)},
         kPipeTypeRow,
         pipeTypes,
         0,
         rain},
    };

    // Each case opens a fresh dialog, so no act sees an earlier case's edits.
    for (const ListCase& step : cases) {
        SCOPED_TRACE(step.what);
        Open();
        for (const Act& act : step.acts)
            Do(act);
        // The dialog's own settings copy must change in step with the view, so both are compared
        // with the same expectation.
        const QStringList& list = m_dialog->m_SysConfigParam.*kKeyLists[step.keyRow];
        EXPECT_EQ(list, step.expected);
        EXPECT_EQ(ShownEntries(), step.expected);
        EXPECT_EQ(Child<QListWidget>("listWidget_key")->currentRow(), step.keyRow);
        EXPECT_EQ(Child<QListWidget>("listWidget_value")->currentRow(), step.selected);
        EXPECT_EQ(Child<QLineEdit>("lineEdit_value")->text(), step.editLine);
    }
}

TEST_F(SonarSettingsDialog, OkTakesTheStepAndTheAlarmAngleAndCancelRejects)
{
    Open();
    // The values are set directly on the spin boxes; the OK click is what copies them into the
    // settings.
    Child<QSpinBox>("nStepDistanceToRecord")->setValue(5);
    Child<QSpinBox>("nAlarmAngle")->setValue(45);
    // Capture starts just before the click, so only lines logged by the OK handling are searched.
    LogCapture log;
    Child<QPushButton>("OKBtn")->click();
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    // Below the 10 mm the settings file takes on reading, but kept here.
    EXPECT_EQ(m_dialog->m_SysConfigParam.nStepDistanceToRecord, 5);
    EXPECT_EQ(m_dialog->m_SysConfigParam.nAlarmAngle, 45);
    EXPECT_TRUE(log.contains(QStringLiteral(" OK: 4")));

    Open();
    Child<QPushButton>("CANCELBtn")->click();
    // Cancel closes the dialog with the Rejected result.
    EXPECT_EQ(m_dialog->result(), QDialog::Rejected);
}

TEST_F(SonarSettingsDialog, FolderPickersStartAtTheFieldsFolderOrTheDocumentFolder)
{
    QTemporaryDir videos;
    SonarSysConfigParam settings = Settings();
    // An existing temporary folder, so the video chooser starts inside it.
    settings.strVideoPath = videos.path();
    // A drive of the crew's Windows machines: no folder here.
    settings.strCatchPicPath = QStringLiteral("D:/");
    Open(settings);
    // The scripted picker answers in place of a file dialog and records each prompt, start folder
    // and option set it is given.
    ScriptedFolderPicker picker;
    LogCapture log;

    picker.answer = QStringLiteral("/chosen/videos");
    Child<QPushButton>("VideoPathChangeBtn")->click();
    // An empty answer is taken as a cancelled choice.
    picker.answer.clear();
    Child<QPushButton>("CatchPicPathChangeBtn")->click();

    EXPECT_EQ(picker.asked, (QStringList {QStringLiteral("视频保存路径"), QStringLiteral("截图保存路径")}));
    // The picture path does not exist on this machine, so its chooser starts in the document
    // folder instead.
    EXPECT_EQ(picker.startedIn, (QStringList {videos.path(), AppPaths::documentDir()}));
    // The options of the last call: only folders are offered, and symbolic links are not resolved.
    EXPECT_EQ(picker.lastOptions, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    EXPECT_TRUE(log.contains(QStringLiteral("dir: \"/chosen/videos\"")));
    EXPECT_EQ(m_dialog->m_SysConfigParam.strVideoPath, QStringLiteral("/chosen/videos"));
    EXPECT_EQ(Child<QLineEdit>("strVideoPath")->text(), QStringLiteral("/chosen/videos"));
    // A cancelled chooser leaves the folder as it was.
    EXPECT_EQ(m_dialog->m_SysConfigParam.strCatchPicPath, QStringLiteral("D:/"));
    EXPECT_EQ(Child<QLineEdit>("strCatchPicPath")->text(), QStringLiteral("D:/"));
}

} // namespace
