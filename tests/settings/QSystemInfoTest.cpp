/*
 * Tests QSystemInfo, the single store of system settings that loadXml reads from
 * KVT_QX420_Settings.xml in the program folder. The store holds numbered option lists, unit
 * details, people and equipment, and it falls back to defaults for any section the file lacks. A
 * global environment points KVT_HOME and the user-scope QSettings path at one temporary folder and
 * stores zh_CN as the language before any test runs. Each test writes the file and reloads the
 * living instance, so values changed by earlier tests are replaced. The file also tests
 * QStringToChars and CharsToQString, which move text into and out of fixed-size char fields.
 */
#include "ScopedEnvironmentVariable.h"
#include "helpers/LocalCodeText.h"
#include "records/PipelineParam.h"
#include "settings/AppSetting.h"
#include "settings/ApplicationDir.h"
#include "settings/CLanguageSettings.h"
#include "settings/QSystemInfo.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The settings singletons read the program folder and the per-user store
// once; every test of this program sees one temporary home with Chinese
// stored as the language.
class SettingsHome : public ::testing::Environment
{
public:
    // The folder and the variable override are heap members, so they last until the environment is
    // torn down when the program ends.
    void SetUp() override
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_home = std::make_unique<ScopedEnvironmentVariable>("KVT_HOME", m_dir->path());
        // User-scope QSettings files in the native format are kept in the same temporary folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->path());
        WriteAppSetting(QStringLiteral("Language"), QStringLiteral("zh_CN"));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScopedEnvironmentVariable> m_home;
};

::testing::Environment* const kSettingsHome = ::testing::AddGlobalTestEnvironment(new SettingsHome);

QString settingsFile()
{
    return GetApplicationDirPath() + QStringLiteral("/KVT_QX420_Settings.xml");
}

// Writes the system settings file and has the living store read it again.
bool loadSettings(const QString& content)
{
    // Truncate replaces any earlier content, and the file is closed before loadXml, so every byte
    // is on disk when the store reads it.
    QFile file(settingsFile());
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content.toUtf8());
    file.close();
    return QSystemInfo::getInstance()->loadXml();
}

QStringList itemsOf(int type)
{
    // The type must have a list, because the optional is dereferenced without a check.
    const std::optional<OptionList> list = QSystemInfo::getInstance()->GetOptionList(type);
    QStringList items;
    for (int i = 0; i < list->GetCount(); ++i)
        items << list->GetItem(i);
    return items;
}

// PipeType's Items A;;B splits into three parts with the empty one dropped, and its SelectedIndex
// 2 is kept because it is below three. TestType has Unknow in the middle, which ends up last.
// Third's XUnknow yields X and Unknow. Fourth is empty, so its slot keeps the defaults.
const QString kOptionsFile =
    QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                   "<SystemInfoSettings>"
                   "<commonSettings><UnitName>Acme</UnitName><UnitSite></UnitSite></commonSettings>"
                   "<OptionSettings>"
                   "<PipeType SelectedIndex=\"2\"><Items>A;;B</Items></PipeType>"
                   "<TestType><Items>A;Unknow;B</Items></TestType>"
                   "<Third SelectedIndex=\"5\"><Items>XUnknow</Items></Third>"
                   "<Fourth SelectedIndex=\"1\"><Items></Items></Fourth>"
                   "</OptionSettings>"
                   "</SystemInfoSettings>");

TEST(ReportSettings, ProgramFolderFollowsKvtHome)
{
    // The program folder is KVT_HOME with forward-slash separators, and IsChinese reflects the
    // zh_CN language that the environment stored.
    EXPECT_EQ(GetApplicationDirPath(), QDir::fromNativeSeparators(qEnvironmentVariable("KVT_HOME")));
    EXPECT_TRUE(CLanguageSettings::getInstance()->IsChinese());
}

TEST(ReportSettings, ProgramFolderHasNoTrailingSeparator)
{
    const QString home = qEnvironmentVariable("KVT_HOME");
    // A trailing separator on KVT_HOME is dropped from the program folder.
    ScopedEnvironmentVariable slashed("KVT_HOME", home + "/");
    EXPECT_EQ(GetApplicationDirPath(), QDir::fromNativeSeparators(home));
}

TEST(QSystemInfo, OptionListsFillTheTypesInFileOrder)
{
    ASSERT_TRUE(loadSettings(kOptionsFile));
    QSystemInfo* info = QSystemInfo::getInstance();
    // Lists fill types 0, 1, 2 and 3 in file order, whatever their tag names; type 8 was not
    // reached and keeps its defaults, and type 11 has no list at all.
    EXPECT_EQ(info->GetOptionList(0)->GetName(), "PipeType");
    EXPECT_EQ(itemsOf(0), QStringList({"A", "B"}));
    EXPECT_EQ(info->GetOptionList(0)->GetSelectedIndex(), 2) << "three parts, so index 2 is kept";
    EXPECT_EQ(info->GetOptionList(0)->GetSelectedItem(), "Unknow");
    EXPECT_EQ(info->GetOptionList(1)->GetName(), "TestType");
    EXPECT_EQ(itemsOf(1), QStringList({"A", "B", "Unknow"}));
    EXPECT_EQ(itemsOf(2), QStringList({"X", "Unknow"}));
    // Third's selection 5 is past its single part, so it reads 0.
    EXPECT_EQ(info->GetOptionList(2)->GetSelectedIndex(), 0);
    EXPECT_EQ(info->GetOptionList(3)->GetName(), "CatchmentWay") << "an empty list takes its type's defaults";
    EXPECT_EQ(itemsOf(3), QStringList({"None", "TempDrainPipe", "TemporaryPumping", "Others"}));
    EXPECT_EQ(info->GetOptionList(8)->GetName(), "PipeMaterial");
    EXPECT_EQ(info->GetOptionList(8)->GetCount(), 15);
    EXPECT_FALSE(info->GetOptionList(11).has_value());
    // UnitSite reads as empty from its empty element, while District was not in the file and keeps
    // its default.
    EXPECT_EQ(info->UnitName, "Acme");
    EXPECT_EQ(info->UnitSite, "");
    EXPECT_EQ(info->District, "Quarrow district");
}

TEST(QSystemInfo, AnotherRootChangesNothing)
{
    ASSERT_TRUE(loadSettings(kOptionsFile));
    // A root other than SystemInfoSettings and text that is not XML both fail and leave the lists
    // from the previous load in place.
    EXPECT_FALSE(loadSettings(QStringLiteral("<Settings><OptionSettings><Only><Items>Z</Items></Only>"
                                             "</OptionSettings></Settings>")));
    EXPECT_FALSE(loadSettings(QStringLiteral("not xml")));
    EXPECT_EQ(itemsOf(0), QStringList({"A", "B"}));
}

TEST(QSystemInfo, GetOptionAnswersUnknowOutsideTheLists)
{
    ASSERT_TRUE(loadSettings(kOptionsFile));
    const QSystemInfo* info = QSystemInfo::getInstance();
    // Entry 14 of the 15 pipe materials is the text UnKnow, while index 15, index -1 and types 11
    // and -1 fall outside the lists and give Unknow.
    const struct
    {
        int type;
        int index;
        const char* text;
    } cases[] = {
        {8, 2, "ReinforcedConcretePipe"},
        {8, 14, "UnKnow"},
        {8, 15, "Unknow"},
        {8, -1, "Unknow"},
        {11, 0, "Unknow"},
        {-1, 0, "Unknow"},
        {0, 1, "B"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(info->GetOption(c.type, c.index), c.text) << c.type << "/" << c.index;
}

TEST(QSystemInfo, FindOptionTakesTheFirstEntryThatEqualsOrContainsTheText)
{
    ASSERT_TRUE(loadSettings(kOptionsFile));
    const QSystemInfo* info = QSystemInfo::getInstance();
    // Both Steel and SteelPipe find entry 0, the first entry that equals or contains them. The
    // search is case-sensitive, and an empty or null text finds nothing.
    const struct
    {
        int type;
        const char* text;
        int index;
    } cases[] = {
        {8, "Steel", 0}, {8, "SteelPipe", 0},  {8, "ClayPipe", 8}, {8, "claypipe", -1},
        {8, "", -1},     {11, "ClayPipe", -1}, {0, "B", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(info->FindOption(c.type, QString::fromLatin1(c.text)), c.index) << c.type << "/" << c.text;
    EXPECT_EQ(info->FindOption(8, QString()), -1);
}

TEST(QSystemInfo, AddOptionKeepsUnknowLastAndIgnoresUnknownTypes)
{
    ASSERT_TRUE(loadSettings(kOptionsFile));
    QSystemInfo* info = QSystemInfo::getInstance();
    EXPECT_TRUE(info->AddOption(1, QStringLiteral("C")));
    EXPECT_EQ(itemsOf(1), QStringList({"A", "B", "C", "Unknow"}));
    EXPECT_FALSE(info->AddOption(1, QStringLiteral("C")));
    EXPECT_FALSE(info->AddOption(1, QString()));
    // Type 11 has no list, yet AddOption still reports true.
    EXPECT_TRUE(info->AddOption(11, QStringLiteral("anything")));
    // claypipe differs from ClayPipe only by case, so it is added as a new entry after the 15
    // materials, at index 15.
    EXPECT_TRUE(info->AddOption(8, QStringLiteral("claypipe")));
    EXPECT_EQ(info->FindOption(8, QStringLiteral("claypipe")), 15);
}

TEST(QSystemInfo, AListHandedOutIsACopyUntilItIsStoredBack)
{
    ASSERT_TRUE(loadSettings(kOptionsFile));
    QSystemInfo* info = QSystemInfo::getInstance();
    // The optional holds a copy; edits reach the store only through SetOptionList, which refuses a
    // type that has no list.
    std::optional<OptionList> list = info->GetOptionList(1);
    ASSERT_TRUE(list.has_value());
    list->AddItem(QStringLiteral("C"));
    EXPECT_EQ(itemsOf(1), QStringList({"A", "B", "Unknow"}));

    EXPECT_TRUE(info->SetOptionList(1, *list));
    EXPECT_EQ(itemsOf(1), QStringList({"A", "B", "C", "Unknow"}));
    EXPECT_FALSE(info->SetOptionList(11, *list));
}

TEST(QSystemInfo, MatchAndAddOptionFillsTheMissingHalfAndListsTheText)
{
    ASSERT_TRUE(loadSettings(kOptionsFile));
    QSystemInfo* info = QSystemInfo::getInstance();
    const struct
    {
        int index;
        const char* text;
        int matchedIndex;
        const char* matchedText;
    } cases[] = {
        {-1, "ClayPipe", 8, "ClayPipe"},
        {2, "anything", 2, "ReinforcedConcretePipe"},
        {-1, "Slate pipe", -1, "Slate pipe"},
    };
    for (const auto& c : cases) {
        int index = c.index;
        QString text = QString::fromLatin1(c.text);
        // Index and text are updated in place, and whichever is missing gets filled. Index -1 with
        // a known text gets that text's index, and a valid index replaces the text with its entry.
        // An unknown text keeps index -1 but is added to the list, so FindOption finds it
        // afterwards.
        info->MatchAndAddOption(QSystemInfo::PipeMaterial, index, text);
        EXPECT_EQ(index, c.matchedIndex) << c.text;
        EXPECT_EQ(text, c.matchedText) << c.text;
        EXPECT_GE(info->FindOption(QSystemInfo::PipeMaterial, text), 0) << c.text;
    }
}

TEST(QSystemInfo, MissingSectionsTakeTheirDefaults)
{
    // An empty root loads successfully, and every section, including lists changed by earlier
    // tests, falls back to its defaults.
    ASSERT_TRUE(loadSettings(QStringLiteral("<SystemInfoSettings/>")));
    QSystemInfo* info = QSystemInfo::getInstance();
    EXPECT_EQ(itemsOf(0), QStringList({"RoutineWitnessTest", "RoutineInspection", "SampleInspection",
                                       "DelegateInspection", "Others"}));
    EXPECT_EQ(info->GetOptionList(10)->GetName(), "InerfaceForm");
    EXPECT_EQ(info->GetOptionList(10)->GetSelectedIndex(), 0);
    EXPECT_EQ(info->UnitName, "");
    // OriginPosition is a longitude and a latitude joined by a comma.
    const QStringList origin = info->OriginPosition.split(QLatin1Char(','));
    ASSERT_EQ(origin.size(), 2) << qPrintable(info->OriginPosition);
    EXPECT_DOUBLE_EQ(origin[0].toDouble(), PipelineParam::DefaultLongitude) << "the map opens on the default section";
    EXPECT_DOUBLE_EQ(origin[1].toDouble(), PipelineParam::DefaultLatitude);
    EXPECT_EQ(info->Standard, "Technical Specification for Inspection and Evaluation of Urban Sewer (CJJ 181-2012)");
}

// Reads a fixed field of PersonInfo::FieldSize bytes back as a QString; equipment fields are read
// with the same size.
QString FieldText(const char* field)
{
    QString text;
    CharsToQString(field, PersonInfo::FieldSize, text);
    return text;
}

QStringList PersonTexts(const PersonInfo& person)
{
    QStringList texts;
    // VisitFields calls the lambda once per field in order; the field name is ignored here.
    PersonInfo::VisitFields(person, [&](const QString&, const char* field) { texts << FieldText(field); });
    return texts;
}

QStringList NamesOf(const QList<PersonInfo>& persons)
{
    QStringList names;
    for (const PersonInfo& person : persons)
        names << FieldText(person.Name);
    return names;
}

QStringList NamesOf(const QList<EquipmentInfo>& equipments)
{
    QStringList names;
    for (const EquipmentInfo& equipment : equipments)
        names << FieldText(equipment.Name);
    return names;
}

// One row: the sections placed in the file and the person and equipment names expected.
struct RecordsCase
{
    const char* name;
    const char* sections;
    QStringList persons;
    QStringList equipments;
};

class QSystemInfoRecords : public ::testing::TestWithParam<RecordsCase>
{
};

TEST_P(QSystemInfoRecords, ReadsPeopleAndEquipment)
{
    ASSERT_TRUE(loadSettings(QStringLiteral("<SystemInfoSettings>%1</SystemInfoSettings>").arg(GetParam().sections)));
    EXPECT_EQ(NamesOf(QSystemInfo::getInstance()->GetPersons()), GetParam().persons);
    EXPECT_EQ(NamesOf(QSystemInfo::getInstance()->GetEquipments()), GetParam().equipments);
}

const QStringList kDefaultEquipment = {"CCTV Pipeline robot", "Pipeline periscope"};

// A missing section gives the default people or equipment, while a present but empty section gives
// none, and each section is judged on its own. People keep document order, and a person without a
// Name has an empty name. A long name keeps 39 of the 40 bytes, leaving room for the terminator.
INSTANTIATE_TEST_SUITE_P(
    Cases, QSystemInfoRecords,
    ::testing::Values(RecordsCase {"BothMissing", "", {"Oskel Varne"}, kDefaultEquipment},
                      RecordsCase {"BothEmpty", "<PersonSettings/><EquipmentSettings/>", {}, {}},
                      RecordsCase {"PeopleEmptyEquipmentMissing", "<PersonSettings/>", {}, kDefaultEquipment},
                      RecordsCase {"PeopleMissingEquipmentEmpty", "<EquipmentSettings/>", {"Oskel Varne"}, {}},
                      RecordsCase {"InDocumentOrder",
                                   "<PersonSettings><Person><Name>B</Name></Person><Person><Name>A</Name></Person>"
                                   "<Person><Type>no name</Type></Person></PersonSettings>"
                                   "<EquipmentSettings><Equipment><Name>Z</Name></Equipment></EquipmentSettings>",
                                   {"B", "A", ""},
                                   {"Z"}},
                      RecordsCase {
                          "LongNameKeeps39Bytes",
                          "<PersonSettings><Person><Name>abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRS</Name></Person>"
                          "</PersonSettings>",
                          {"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLM"},
                          kDefaultEquipment}),
    [](const ::testing::TestParamInfo<RecordsCase>& info) { return std::string(info.param.name); });

TEST(QSystemInfo, APersonWithoutTypeHasAnEmptyType)
{
    ASSERT_TRUE(loadSettings(QStringLiteral("<SystemInfoSettings><PersonSettings><Person><TelNo>123</TelNo>"
                                            "<Name>Ada</Name></Person></PersonSettings></SystemInfoSettings>")));
    // GetPerson matches the whole name, case-sensitively, and an empty name finds nobody. The
    // person's texts run from Name to TelNo, with the absent Type left empty.
    const std::optional<PersonInfo> person = QSystemInfo::getInstance()->GetPerson("Ada");
    ASSERT_TRUE(person.has_value());
    EXPECT_EQ(PersonTexts(*person), QStringList({"Ada", "", "", "", "123"}));
    EXPECT_FALSE(QSystemInfo::getInstance()->GetPerson("").has_value());
    EXPECT_FALSE(QSystemInfo::getInstance()->GetPerson("ada").has_value());
}

TEST(QSystemInfo, DefaultEquipmentKeepsItsNamesAndNumbers)
{
    ASSERT_TRUE(loadSettings(QStringLiteral("<SystemInfoSettings/>")));
    // The default periscope entry carries its type, numbers and maker in fixed fields.
    const std::optional<EquipmentInfo> periscope = QSystemInfo::getInstance()->GetEquipment("Pipeline periscope");
    ASSERT_TRUE(periscope.has_value());
    EXPECT_EQ(FieldText(periscope->Type), "KVT-PDX(A)");
    EXPECT_EQ(FieldText(periscope->No), "20188000001");
    EXPECT_EQ(FieldText(periscope->CardID), "20180806001");
    EXPECT_EQ(FieldText(periscope->Manufacturers), "Kestrova");
}

TEST(QSystemInfo, ASavedFileReadsBackTheSameStore)
{
    ASSERT_TRUE(loadSettings(kOptionsFile));
    QSystemInfo* info = QSystemInfo::getInstance();
    // Non-ASCII unit and person names check that the file is written as UTF-8.
    info->UnitName = QStringLiteral("市政检测中心");
    std::optional<OptionList> materials = info->GetOptionList(QSystemInfo::PipeMaterial);
    materials->SetSelectedIndex(3);
    // Selection 3 has to be stored back with SetOptionList, because the list handed out is a copy.
    info->SetOptionList(QSystemInfo::PipeMaterial, *materials);
    PersonInfo person;
    QStringToChars(QStringLiteral("张三"), person.Name, PersonInfo::FieldSize);
    QStringToChars(QStringLiteral("13800000000"), person.TelNo, PersonInfo::FieldSize);
    PersonInfo second;
    QStringToChars(QStringLiteral("Lee"), second.Name, PersonInfo::FieldSize);
    info->SetPersons({person, second});
    ASSERT_TRUE(info->saveXml());

    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("<UnitName>市政检测中心</UnitName>"))) << "UTF-8 on disk";
    // The saved PipeType keeps SelectedIndex 2 even though only A and B remain, and the empty part
    // is gone; the match includes the writer's newline and indentation.
    EXPECT_TRUE(text.contains(QStringLiteral("<PipeType SelectedIndex=\"2\">\n            <Items>A;B</Items>")));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(text));
    QStringList sections;
    for (QDomElement child = doc.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        sections << child.tagName();
    EXPECT_EQ(sections, QStringList({"commonSettings", "OptionSettings", "PersonSettings", "EquipmentSettings"}));

    // Everything changed after the save comes back from the file.
    info->UnitName.clear();
    info->SetPersons({});
    info->SetOptionList(0, OptionList("Other"));
    ASSERT_TRUE(info->loadXml());
    EXPECT_EQ(info->UnitName, QStringLiteral("市政检测中心"));
    EXPECT_EQ(info->District, "Quarrow district");
    EXPECT_EQ(info->GetOptionList(0)->GetName(), "PipeType");
    EXPECT_EQ(itemsOf(0), QStringList({"A", "B"}));
    EXPECT_EQ(info->GetOptionList(0)->GetSelectedIndex(), 0) << "a selection past the two parts reads as 0";
    // TestType was saved without a selection, and after the reload its selection reads 0.
    EXPECT_EQ(info->GetOptionList(1)->GetSelectedIndex(), 0);
    EXPECT_EQ(itemsOf(1), QStringList({"A", "B", "Unknow"}));
    // The selection of 3 stored before the save survives the reload.
    EXPECT_EQ(info->GetSelectedOption(QSystemInfo::PipeMaterial), "HDPE Double-WallCorrugatedPipe");
    EXPECT_EQ(NamesOf(info->GetPersons()), QStringList({QStringLiteral("张三"), "Lee"}));
    EXPECT_EQ(PersonTexts(info->GetPersons().at(0)), QStringList({QStringLiteral("张三"), "", "", "", "13800000000"}));
    // Equipment was never set here, so the defaults loaded with kOptionsFile were saved and read
    // back.
    EXPECT_EQ(NamesOf(info->GetEquipments()), kDefaultEquipment);
}

TEST(QSystemInfo, ContentTakenBeforeEditsPutsTheStoreBack)
{
    ASSERT_TRUE(loadSettings(kOptionsFile));
    QSystemInfo* info = QSystemInfo::getInstance();
    // The snapshot covers the whole store: unit details, option lists, people and equipment.
    const QSystemInfo::Content before = info->GetContent();

    info->UnitName = QStringLiteral("Changed");
    info->District.clear();
    info->AddOption(QSystemInfo::TestType, QStringLiteral("C"));
    info->SetPersons({});
    info->SetEquipments({});
    info->SetContent(before);

    EXPECT_EQ(info->UnitName, "Acme");
    EXPECT_EQ(info->District, "Quarrow district");
    EXPECT_EQ(itemsOf(QSystemInfo::TestType), QStringList({"A", "B"}));
    // QSystemInfo::TestType selects the slot that the file filled with its first list, so the name
    // comes from the file.
    EXPECT_EQ(info->GetOptionList(QSystemInfo::TestType)->GetName(), "PipeType");
    EXPECT_EQ(NamesOf(info->GetPersons()), QStringList({"Oskel Varne"}));
    EXPECT_EQ(NamesOf(info->GetEquipments()), kDefaultEquipment);
}

TEST(QSystemInfo, GetSelectedOptionAnswersUnknowOutsideTheLists)
{
    ASSERT_TRUE(loadSettings(kOptionsFile));
    const QSystemInfo* info = QSystemInfo::getInstance();
    // Type 1 has no SelectedIndex in the file, so its selection is entry 0, A.
    EXPECT_EQ(info->GetSelectedOption(1), "A");
    EXPECT_EQ(info->GetSelectedOption(0), "Unknow") << "selection 2 of two entries";
    EXPECT_EQ(info->GetSelectedOption(11), "Unknow");
}

TEST(LocalCodeText, CutsAfterTheLastWholeCharacter)
{
    char field[PersonInfo::FieldSize];
    const QString chinese = QStringLiteral("城镇排水管道检测与评估技术规程检测评估规程附录");
    ASSERT_GT(chinese.size(), 20);
    // In the encoding used, each Chinese character takes two bytes; a field holds at most 39 bytes
    // plus a terminator, so writing stops after 19 whole characters, 38 bytes, rather than
    // splitting the next one.
    EXPECT_EQ(QStringToChars(chinese, field, sizeof field), 38);
    QString read;
    // The return value is the number of characters read, 19, and no partial character becomes a
    // replacement mark.
    EXPECT_EQ(CharsToQString(field, sizeof field, read), 19);
    EXPECT_EQ(read, chinese.left(19));
    EXPECT_FALSE(read.contains(QChar::ReplacementCharacter));

    const QString ascii39(39, QLatin1Char('a'));
    EXPECT_EQ(QStringToChars(ascii39, field, sizeof field), 39);
    EXPECT_EQ(field[39], '\0');
    EXPECT_EQ(CharsToQString(field, sizeof field, read), 39);

    // One byte left after 19 two-byte characters takes a letter but not a
    // further Chinese character.
    EXPECT_EQ(QStringToChars(chinese.left(19) + "x", field, sizeof field), 39);
    // A null string writes an empty, terminated field and returns 0.
    EXPECT_EQ(QStringToChars(QString(), field, sizeof field), 0);
    EXPECT_EQ(field[0], '\0');
}

TEST(LocalCodeText, ANullTextLeavesTheOutputAlone)
{
    QString out = QStringLiteral("kept");
    // A null source returns 0 and leaves the output string untouched.
    EXPECT_EQ(CharsToQString(nullptr, 40, out), 0);
    EXPECT_EQ(out, "kept");
}

} // namespace
