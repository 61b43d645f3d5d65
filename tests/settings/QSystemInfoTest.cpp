#include "ScopedEnvironmentVariable.h"
#include "records/PipelineParam.h"
#include "settings/AppSetting.h"
#include "settings/ApplicationDir.h"
#include "settings/CLanguageSettings.h"
#include "settings/QSystemInfo.h"

#include <QDir>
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
    void SetUp() override
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_home = std::make_unique<ScopedEnvironmentVariable>("KVT_HOME", m_dir->path());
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
    QFile file(settingsFile());
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content.toUtf8());
    file.close();
    return QSystemInfo::getInstance()->loadXml();
}

QStringList itemsOf(int type)
{
    const std::optional<OptionList> list = QSystemInfo::getInstance()->GetOptionList(type);
    QStringList items;
    for (int i = 0; i < list->GetCount(); ++i)
        items << list->GetItem(i);
    return items;
}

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
    EXPECT_EQ(GetApplicationDirPath(), QDir::fromNativeSeparators(qEnvironmentVariable("KVT_HOME")));
    EXPECT_TRUE(CLanguageSettings::getInstance()->IsChinese());
}

TEST(ReportSettings, ProgramFolderHasNoTrailingSeparator)
{
    const QString home = qEnvironmentVariable("KVT_HOME");
    ScopedEnvironmentVariable slashed("KVT_HOME", home + "/");
    EXPECT_EQ(GetApplicationDirPath(), QDir::fromNativeSeparators(home));
}

TEST(QSystemInfo, OptionListsFillTheTypesInFileOrder)
{
    ASSERT_TRUE(loadSettings(kOptionsFile));
    QSystemInfo* info = QSystemInfo::getInstance();
    EXPECT_EQ(info->GetOptionList(0)->GetName(), "PipeType");
    EXPECT_EQ(itemsOf(0), QStringList({"A", "B"}));
    EXPECT_EQ(info->GetOptionList(0)->GetSelectedIndex(), 2) << "three parts, so index 2 is kept";
    EXPECT_EQ(info->GetOptionList(0)->GetSelectedItem(), "Unknow");
    EXPECT_EQ(info->GetOptionList(1)->GetName(), "TestType");
    EXPECT_EQ(itemsOf(1), QStringList({"A", "B", "Unknow"}));
    EXPECT_EQ(itemsOf(2), QStringList({"X", "Unknow"}));
    EXPECT_EQ(info->GetOptionList(2)->GetSelectedIndex(), 0);
    EXPECT_EQ(info->GetOptionList(3)->GetName(), "CatchmentWay") << "an empty list takes its type's defaults";
    EXPECT_EQ(itemsOf(3), QStringList({"None", "TempDrainPipe", "TemporaryPumping", "Others"}));
    EXPECT_EQ(info->GetOptionList(8)->GetName(), "PipeMaterial");
    EXPECT_EQ(info->GetOptionList(8)->GetCount(), 15);
    EXPECT_FALSE(info->GetOptionList(11).has_value());
    EXPECT_EQ(info->UnitName, "Acme");
    EXPECT_EQ(info->UnitSite, "");
    EXPECT_EQ(info->District, "Quarrow district");
}

TEST(QSystemInfo, AnotherRootChangesNothing)
{
    ASSERT_TRUE(loadSettings(kOptionsFile));
    EXPECT_FALSE(loadSettings(QStringLiteral("<Settings><OptionSettings><Only><Items>Z</Items></Only>"
                                             "</OptionSettings></Settings>")));
    EXPECT_FALSE(loadSettings(QStringLiteral("not xml")));
    EXPECT_EQ(itemsOf(0), QStringList({"A", "B"}));
}

TEST(QSystemInfo, GetOptionAnswersUnknowOutsideTheLists)
{
    ASSERT_TRUE(loadSettings(kOptionsFile));
    const QSystemInfo* info = QSystemInfo::getInstance();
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
    EXPECT_TRUE(info->AddOption(11, QStringLiteral("anything")));
    EXPECT_TRUE(info->AddOption(8, QStringLiteral("claypipe")));
    EXPECT_EQ(info->FindOption(8, QStringLiteral("claypipe")), 15);
}

TEST(QSystemInfo, AListHandedOutIsACopyUntilItIsStoredBack)
{
    ASSERT_TRUE(loadSettings(kOptionsFile));
    QSystemInfo* info = QSystemInfo::getInstance();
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
        info->MatchAndAddOption(QSystemInfo::PipeMaterial, index, text);
        EXPECT_EQ(index, c.matchedIndex) << c.text;
        EXPECT_EQ(text, c.matchedText) << c.text;
        EXPECT_GE(info->FindOption(QSystemInfo::PipeMaterial, text), 0) << c.text;
    }
}

TEST(QSystemInfo, MissingSectionsTakeTheirDefaults)
{
    ASSERT_TRUE(loadSettings(QStringLiteral("<SystemInfoSettings/>")));
    QSystemInfo* info = QSystemInfo::getInstance();
    EXPECT_EQ(itemsOf(0), QStringList({"RoutineWitnessTest", "RoutineInspection", "SampleInspection",
                                       "DelegateInspection", "Others"}));
    EXPECT_EQ(info->GetOptionList(10)->GetName(), "InerfaceForm");
    EXPECT_EQ(info->GetOptionList(10)->GetSelectedIndex(), 0);
    EXPECT_EQ(info->UnitName, "");
    const QStringList origin = info->OriginPosition.split(QLatin1Char(','));
    ASSERT_EQ(origin.size(), 2) << qPrintable(info->OriginPosition);
    EXPECT_DOUBLE_EQ(origin[0].toDouble(), PipelineParam::DefaultLongitude) << "the map opens on the default section";
    EXPECT_DOUBLE_EQ(origin[1].toDouble(), PipelineParam::DefaultLatitude);
    EXPECT_EQ(info->Standard, "Technical Specification for Inspection and Evaluation of Urban Sewer (CJJ 181-2012)");
}

} // namespace
