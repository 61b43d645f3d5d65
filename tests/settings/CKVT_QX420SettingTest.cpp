/*
 * Tests the CKVT_QX420Setting singleton, a user settings store. It holds the current project, the
 * last used folders, the export switches and a sort order for each of four page types, and it
 * saves them to and loads them from an XML file at getSettingsPath. Each fixture releases and
 * recreates the singleton, so a test starts from the defaults, and the fixture deletes the file
 * when the test ends. The cases cover a byte-exact save against a fixture file, a round trip,
 * which loads keep or change values already held, the folder kept from an export path, the
 * message-box guards, and files that are refused before they are built.
 */
#include "HostileXml.h"
#include "LogCapture.h"
#include "MessageBoxAnswer.h"
#include "ProgramProfile.h"
#include "ScopedEnvironmentVariable.h"
#include "settings/ApplicationDir.h"
#include "settings/CKVT_QX420Setting.h"
#include "settings/SettingsFileReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

namespace {

// A missing or unreadable file yields an empty array, so it compares as empty content.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE inside a void helper only returns from this helper, so a failed open skips the write
// while the calling test carries on.
void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Releasing before getInstance discards any unsaved values, so the returned store holds the
// defaults until loadXml is called.
CKVT_QX420Setting* NewStore()
{
    CKVT_QX420Setting::releaseInstance();
    return CKVT_QX420Setting::getInstance();
}

// Every test starts from a new store with the defaults and leaves no file.
class UserSettingsStore : public testing::Test
{
protected:
    // The file path is taken from the live store before that store is released.
    ~UserSettingsStore() override
    {
        QFile::remove(m_store->getSettingsPath());
        CKVT_QX420Setting::releaseInstance();
    }

    void writeUserSettings(const QByteArray& content) { WriteFile(m_store->getSettingsPath(), content); }

    // Members are built in declaration order, so the Report profile is already in effect when
    // NewStore builds the store, and it is still alive when the destructor body releases the
    // store.
    ScopedProgramProfile m_profile {ProgramProfile::Report};
    CKVT_QX420Setting* m_store = NewStore();
};

TEST_F(UserSettingsStore, StartsWithTheDefaults)
{
    EXPECT_EQ(m_store->getCurrentPage(), 0);
    EXPECT_EQ(m_store->getCurrentProHashCode(), "");
    // By default the last video import folder is the program folder, and map resources sit under
    // its Map/Resource subfolder.
    EXPECT_EQ(m_store->getLastImportVedioDir(), GetApplicationDirPath());
    EXPECT_EQ(m_store->getLastExportPath(), "");
    EXPECT_EQ(m_store->getMapResourceDir(), GetApplicationDirPath() + "/Map/Resource");
    EXPECT_EQ(m_store->getDataExportParam().ToArray(), CDataExportParam().ToArray());
    // Page type 0 starts with sort order 5, and the other three page types start at 0.
    const int expectedOrders[] = {5, 0, 0, 0};
    for (int nPage = 0; nPage < 4; ++nPage)
        EXPECT_EQ(m_store->getSortOrder(nPage), expectedOrders[nPage]) << "page type " << nPage;
}

TEST_F(UserSettingsStore, ReleaseForgetsEverythingUnsaved)
{
    m_store->setCurrentProject("P-1", "hash", "Name", "Site");
    m_store->setSortOrder(2, 4);
    // Recreating the store without saving drops both the project and the sort order.
    m_store = NewStore();
    EXPECT_EQ(m_store->getCurrentProNum(), "");
    EXPECT_EQ(m_store->getSortOrder(2), 0);
    // Setting values writes nothing to disk; only saveXml creates the file.
    EXPECT_FALSE(QFile::exists(m_store->getSettingsPath()));
}

TEST_F(UserSettingsStore, PageTypesOutsideTheFourReadZeroAndChangeNothing)
{
    // Only page types 0 to 3 are stored: 4 and -1 read 0 and their set is dropped, and the loops
    // that follow confirm that the valid pages were not touched.
    for (int nPage : {4, -1}) {
        m_store->setSortOrder(nPage, 9);
        EXPECT_EQ(m_store->getSortOrder(nPage), 0) << "page type " << nPage;
    }
    EXPECT_EQ(m_store->getSortOrder(0), 5);
    for (int nPage = 1; nPage < 4; ++nPage)
        EXPECT_EQ(m_store->getSortOrder(nPage), 0);
}

// The store as a test fills it, so that its file is known byte for byte.
void FillKnownValues(CKVT_QX420Setting* store)
{
    // Every value here ends up in the fixture KVT_QX420_Config.xml, so changing one means changing
    // that fixture as well.
    store->setCurrentProject("P-7", "AB12CD34EF", "East Sewer", "Riverside");
    store->setLastImportVedioDir("/data/videos");
    store->setLastExportPath("/data/exports/sheet.xlsx");
    // The project parameters are edited in place through the store's current file; resetting them
    // to ProjectParam first keeps the fields not set below at their defaults, so the file stays
    // stable.
    ProjectParam& project = store->getCurrentFile()->m_ProjectParam;
    project = ProjectParam();
    project.strTestDate = "2026-12-01";
    project.strTestTime = "08:30:00";
    // A non-ASCII name checks that the file is written and read as UTF-8.
    project.strProjectName = "东区管网";
    project.iVedioNums = 3;
    // getDataExportParam hands out the store's own switches, which the read-back test below
    // confirms survive a save and a load.
    store->getDataExportParam().bHasDate = true;
    store->getDataExportParam().bVideo = false;
    store->setSortOrder(0, 2);
    store->setSortOrder(3, 7);
}

TEST_F(UserSettingsStore, WritesTheKnownFile)
{
    FillKnownValues(m_store);
    // The comparison is of the whole decoded text, so any change in element order, indentation or
    // formatting of the saved XML breaks this test.
    ASSERT_TRUE(m_store->saveXml());
    EXPECT_EQ(QString::fromUtf8(Contents(m_store->getSettingsPath())),
              QString::fromUtf8(Contents(KVT_FIXTURES_DIR "/settings/KVT_QX420_Config.xml")));
}

TEST_F(UserSettingsStore, ReadsBackWhatItWrote)
{
    FillKnownValues(m_store);
    ASSERT_TRUE(m_store->saveXml());
    m_store = NewStore();
    ASSERT_TRUE(m_store->loadXml());
    EXPECT_EQ(m_store->getCurrentProNum(), "P-7");
    EXPECT_EQ(m_store->getCurrentProHashCode(), "AB12CD34EF");
    EXPECT_EQ(m_store->getCurrentProName(), "East Sewer");
    // The site was given to setCurrentProject but is not read back from the file.
    EXPECT_EQ(m_store->getCurrentProSite(), "") << "the site is kept for one run only";
    EXPECT_EQ(m_store->getLastImportVedioDir(), "/data/videos");
    // setLastExportPath keeps only the folder of the file it is given, so /data/exports/sheet.xlsx
    // comes back as /data/exports.
    EXPECT_EQ(m_store->getLastExportPath(), "/data/exports");
    EXPECT_EQ(m_store->getCurrentFile()->m_ProjectParam.strProjectName, "东区管网");
    EXPECT_EQ(m_store->getCurrentFile()->m_ProjectParam.iVedioNums, 3);
    EXPECT_TRUE(m_store->getDataExportParam().bHasDate);
    EXPECT_FALSE(m_store->getDataExportParam().bVideo);
    EXPECT_EQ(m_store->getSortOrder(0), 2);
    EXPECT_EQ(m_store->getSortOrder(3), 7);
}

// One row of the load table: the file text, whether loadXml reports success, and a check run on
// the store after the load.
struct LoadCase
{
    const char* name;
    const char* content; // nullptr: no file
    bool bLoaded;
    std::function<void(CKVT_QX420Setting*)> check;
};

class UserSettingsLoad : public UserSettingsStore, public testing::WithParamInterface<LoadCase>
{
};

// Before each load the store holds a selected project and the video page's
// sort order 7, so that what a file keeps and what it changes both show.
TEST_P(UserSettingsLoad, ReadsWhatTheFileHolds)
{
    // Values set before the load show whether the file overwrote them or left them.
    m_store->setCurrentProject("P-1", "hash", "Name", "Site");
    m_store->setSortOrder(1, 7);
    // With null content no file is written; the file removed at the end of the previous fixture
    // stays absent.
    if (GetParam().content)
        writeUserSettings(GetParam().content);
    EXPECT_EQ(m_store->loadXml(), GetParam().bLoaded);
    GetParam().check(m_store);
}

// Expected after a load that fails or finds no UserSettings element: the project and sort order
// set before the load survive, and the export switches keep their defaults.
void KeepsEverything(CKVT_QX420Setting* store)
{
    EXPECT_EQ(store->getCurrentProNum(), "P-1");
    EXPECT_EQ(store->getCurrentProHashCode(), "hash");
    EXPECT_EQ(store->getSortOrder(1), 7);
    EXPECT_EQ(store->getDataExportParam().ToArray(), CDataExportParam().ToArray());
}

// A root other than Settings and broken XML both make the load fail. A Settings root without
// UserSettings loads but reads nothing, not even the sort orders or switches placed directly under
// the root.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserSettingsLoad,
    testing::Values(
        LoadCase {"NoFile", nullptr, false, KeepsEverything},
        LoadCase {"NotXml", "<Settings><UserSettings>", false, KeepsEverything},
        LoadCase {"AnotherRoot", "<Other><UserSettings><currentProNum>X</currentProNum></UserSettings></Other>", false,
                  KeepsEverything},
        LoadCase {"NoUserSettingsReadsNothing",
                  "<Settings><currentProNum>X</currentProNum><PageVideoInfo><SortOrder>3</SortOrder></PageVideoInfo>"
                  "<DataExportParam><bHasDate>true</bHasDate></DataExportParam></Settings>",
                  true, KeepsEverything},
        LoadCase {"EmptyHashCodeClearsTheProject",
                  "<Settings><UserSettings><currentProHashCode></currentProHashCode></UserSettings></Settings>", true,
                  [](CKVT_QX420Setting* store) {
                      // An empty hash code element clears only the hash; the project number and
                      // site stay as they were.
                      EXPECT_EQ(store->getCurrentProHashCode(), "");
                      EXPECT_EQ(store->getCurrentProNum(), "P-1");
                      EXPECT_EQ(store->getCurrentProSite(), "Site");
                  }},
        LoadCase {"MissingHashCodeKeepsTheProject",
                  "<Settings><UserSettings><currentProNum>P-2</currentProNum></UserSettings></Settings>", true,
                  [](CKVT_QX420Setting* store) {
                      // Without a hash code element the hash is kept while the project number is
                      // replaced.
                      EXPECT_EQ(store->getCurrentProHashCode(), "hash");
                      EXPECT_EQ(store->getCurrentProNum(), "P-2");
                  }},
        LoadCase {"SortOrderNotANumberIsZero",
                  "<Settings><UserSettings><PageVideoInfo><SortOrder>abc</SortOrder></PageVideoInfo></UserSettings>"
                  "</Settings>",
                  true, [](CKVT_QX420Setting* store) { EXPECT_EQ(store->getSortOrder(1), 0); }},
        LoadCase {"EmptySortOrderKeeps",
                  "<Settings><UserSettings><PageVideoInfo><SortOrder></SortOrder></PageVideoInfo></UserSettings>"
                  "</Settings>",
                  true, [](CKVT_QX420Setting* store) { EXPECT_EQ(store->getSortOrder(1), 7); }},
        LoadCase {"SortOrdersAndOptionsAnywhere",
                  "<Settings><UserSettings/><PageDefectScatter><SortOrder>9</SortOrder></PageDefectScatter>"
                  "<DataExportParam><bVideo>false</bVideo></DataExportParam></Settings>",
                  true,
                  [](CKVT_QX420Setting* store) {
                      // PageDefectScatter sets page type 3. Once a UserSettings element exists,
                      // sort orders and switches outside it are still read, and page 1 keeps its 7
                      // because no element names it.
                      EXPECT_EQ(store->getSortOrder(3), 9);
                      EXPECT_EQ(store->getSortOrder(1), 7);
                      EXPECT_FALSE(store->getDataExportParam().bVideo);
                  }}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST_F(UserSettingsStore, LastExportPathKeepsTheFolderOfAFile)
{
    const struct
    {
        const char* filePath;
        const char* expected;
    } cases[] = {
        {"/data/out/report.xlsx", "/data/out"}, {"", "/data/out"}, {"report.xlsx", "/data/out"}, {"/report.xlsx", "/"},
        {"relative/sheet.xlsx", "relative"},
    };
    // The rows run in order on one store: an empty path or a bare file name keeps the folder from
    // the previous row, a file at the root gives /, and a relative path keeps its relative folder.
    for (const auto& item : cases) {
        m_store->setLastExportPath(item.filePath);
        EXPECT_EQ(m_store->getLastExportPath(), item.expected) << item.filePath;
    }
}

TEST_F(UserSettingsStore, ASaveThatCannotWriteSaysSo)
{
    // KVT_HOME points at a folder that does not exist, and the new store picks up that home, so
    // its file cannot be created.
    QTemporaryDir home;
    ScopedEnvironmentVariable missing("KVT_HOME", home.filePath("missing"));
    m_store = NewStore();
    LogCapture log;
    EXPECT_FALSE(m_store->saveXml());
    EXPECT_TRUE(log.contains("cannot write settings file"));
}

TEST_F(UserSettingsStore, GuardsRefuseWithAMessage)
{
    // Collects, in order, the message boxes raised during the test.
    MessageBoxAnswer answer;
    // Between these two calls exactly one message appears, the prompt to select a project, because
    // the hash code is still empty.
    EXPECT_FALSE(m_store->IsAddingProject());
    EXPECT_FALSE(m_store->CheckProjectSelected());
    ASSERT_EQ(answer.messages().size(), 1);
    EXPECT_EQ(answer.messages()[0].title, "Prompt");
    EXPECT_EQ(answer.messages()[0].text, "Please to select one project firstly !");

    // With adding in progress both guards pass, yet one more message appears, the one asking the
    // user to finish the add first.
    m_store->setAddingProject(true);
    m_store->setCurrentProject("", " ", "", "");
    EXPECT_TRUE(m_store->IsAddingProject());
    EXPECT_TRUE(m_store->CheckProjectSelected()) << "only an empty hash code means no project";
    ASSERT_EQ(answer.messages().size(), 2);
    EXPECT_EQ(answer.messages()[1].title, "Prompt");
    EXPECT_EQ(answer.messages()[1].text, "Adding new project operate in progress , you should  press OK or cancel "
                                         "button firstly  , then you can do others things !");
}

// One refused file: the exact bytes written and a reason text that the log must contain.
struct RefusedCase
{
    std::string name;
    QByteArray content;
    QString reason;
};

// Every attack past the bounds, a root of another name, references to
// characters XML forbids and bytes that are not UTF-8.
std::vector<RefusedCase> RefusedCases()
{
    std::vector<RefusedCase> cases {{"another_root",
                                     "<Other><UserSettings><currentProNum>X</currentProNum></UserSettings></Other>",
                                     "its root element is <Other>, not <Settings>"}};
    const struct
    {
        const char* name;
        const char* reference;
        const char* reason;
    } references[] = {
        {"reference_to_nul", "&#0;", "U+0000"},
        {"reference_to_a_control_character", "&#1;", "U+0001"},
        {"reference_to_a_non_character", "&#xFFFE;", "U+FFFE"},
        {"reference_to_half_a_pair", "&#xD800;", "U+D800"},
        {"reference_past_unicode", "&#x110000;", "beyond U+10FFFF"},
    };
    for (const auto& reference : references)
        cases.push_back({reference.name,
                         QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Settings>\n<UserSettings>\n"
                                    "<currentProNum>") +
                             reference.reference + "</currentProNum></UserSettings></Settings>",
                         QStringLiteral("line 4: it holds a character XML does not allow, ") + reference.reason});
    cases.push_back({"bytes_that_are_not_utf8",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Settings>\n<UserSettings>\n"
                     "<currentProNum>\xff\xfe</currentProNum></UserSettings></Settings>",
                     "line 4: it holds bytes that are not UTF-8"});
    // Each HostileXml attack builds its document with the Settings root and the reader's kMaxNodes
    // bound, and supplies its own expected reason.
    for (const HostileXml::Attack& attack : HostileXml::kAttacks)
        cases.push_back({HostileXml::AttackName(attack),
                         attack.Document("Settings", SettingsFileReader::kMaxNodes).toUtf8(),
                         attack.Reason(SettingsFileReader::kMaxNodes)});
    return cases;
}

class UserSettingsRefused : public UserSettingsStore, public testing::WithParamInterface<RefusedCase>
{
};

// A settings file past the bounds or with another root is refused before it
// is built: the store keeps its defaults, the log names the file and the
// reason, and saving at the end of the run leaves the file as it was.
TEST_P(UserSettingsRefused, FileIsRefusedNamedAndKept)
{
    writeUserSettings(GetParam().content);
    LogCapture log;
    EXPECT_FALSE(m_store->loadXml());
    // Page 0 still reads its default 5, which shows that nothing from the file reached the store.
    EXPECT_EQ(m_store->getSortOrder(0), 5);
    // The messages are joined with | on failure so that every log line is visible in the output.
    EXPECT_TRUE(log.contains(m_store->getSettingsPath() + " refused: read as missing and kept as it is: "))
        << qPrintable(log.messages().join('|'));
    EXPECT_TRUE(log.contains(GetParam().reason)) << qPrintable(log.messages().join('|'));
    EXPECT_FALSE(m_store->saveXml());
    EXPECT_EQ(Contents(m_store->getSettingsPath()), GetParam().content);
}

INSTANTIATE_TEST_SUITE_P(Cases, UserSettingsRefused, testing::ValuesIn(RefusedCases()),
                         [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

} // namespace
