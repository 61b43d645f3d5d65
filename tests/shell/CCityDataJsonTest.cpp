/*
 * Tests CCityDataJson, which reads a JSON place list of provinces, then cities or districts under
 * them, with cJSON and answers lookups by name. The CityList fixture writes a small list into a
 * temporary folder and builds the reader on that path. GetProvinces must come first: FindProvince
 * and GetCities find nothing before it. Once read, the list is kept, and rewriting the file
 * changes no later answer. Entries without a centre of exactly two numbers are left out. Missing,
 * empty or malformed files are logged and give an empty list, and the list shipped in the
 * resources is checked entry by entry.
 */
#include "LogCapture.h"
#include "shell/CCityDataJson.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

namespace {

// A municipality with districts directly, a province with two cities (one of
// them with a broken district list), a province without children and entries
// that must be left out.
const char* const kCities = R"({"level":"country","center":[116.3683244,39.915085],"children":[
{"name":"北京市","level":"province","center":[116.4,39.9],"children":[
  {"name":"东城区","level":"district","center":[116.4,39.9]},
  {"name":"西城区","level":"district","center":[116.4,39.9]}]},
{"name":"河北省","level":"province","center":[114.5,38.0],"children":[
  {"name":"石家庄市","level":"city","center":[114.5,38.0],"children":[
    {"name":"长安区","level":"district","center":[114.5,38.0]},
    {"name":"无中心区","level":"district"},
    {"name":"三数区","level":"district","center":[114.5,38.0,1]}]},
  {"name":"唐山市","level":"city","center":[118.2,39.6],"children":[
    {"name":"路南区","level":"district","center":[118.2,39.6]}]}]},
{"name":"台湾省","level":"province","center":[121.6,25.0],"children":[]},
{"name":"没有中心","level":"province","children":[]},
{"name":"三个数","level":"province","center":[1,2,3]}
]})";

// Keeps list order, so each comparison also checks the order the entries were read in.
QStringList NamesOf(const QList<CityInfo>& list)
{
    QStringList names;
    for (const CityInfo& info : list)
        names << info.strName;
    return names;
}

class CityList : public testing::Test
{
protected:
    // m_cities already exists when the file is written here. The file is read only when
    // GetProvinces is first called.
    CityList() { WriteList(kCities); }

    void WriteList(const QByteArray& content)
    {
        QFile file(m_path);
        // An ASSERT inside this void helper returns only from the helper; the calling test goes
        // on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // Declaration order matters: members are initialised in the order declared, so m_path needs
    // m_dir and m_cities needs m_path.
    QTemporaryDir m_dir;
    QString m_path = m_dir.filePath("cityCode.json");
    CCityDataJson m_cities {m_path};
    // An out-parameter reused across calls. The tests expect each call to replace its content, and
    // a failing call to leave it empty.
    QList<CityInfo> m_list;
};

TEST_F(CityList, ProvincesWithANameALevelAndTwoCoordinates)
{
    ASSERT_TRUE(m_cities.GetProvinces(m_list));
    // Two provinces are dropped: one without a centre and one whose centre has three numbers.
    EXPECT_EQ(NamesOf(m_list), QStringList({"北京市", "河北省", "台湾省"}));
    EXPECT_EQ(m_list[1].nLevel, CityInfo::Province);
    // Index 1 is the second province kept, with centre [114.5,38.0]. The first number becomes the
    // longitude 114.5 and the second the latitude 38.0.
    EXPECT_DOUBLE_EQ(m_list[1].dLongitude, 114.5);
    EXPECT_DOUBLE_EQ(m_list[1].dLatitude, 38.0);
}

TEST_F(CityList, TheListIsParsedOnce)
{
    ASSERT_TRUE(m_cities.GetProvinces(m_list));
    // The file now holds text that cannot parse. The second call still succeeding shows that the
    // first parse is kept.
    WriteList("not json");
    QList<CityInfo> again;
    ASSERT_TRUE(m_cities.GetProvinces(again));
    EXPECT_EQ(NamesOf(again), NamesOf(m_list));
}

TEST_F(CityList, AMunicipalityHoldsDistrictsWithNoneBelow)
{
    ASSERT_TRUE(m_cities.GetProvinces(m_list));
    ASSERT_TRUE(m_cities.GetCities("北京市", m_list));
    EXPECT_EQ(NamesOf(m_list), QStringList({"东城区", "西城区"}));
    EXPECT_EQ(m_list[0].nLevel, CityInfo::District);
    // The municipality's children are districts, which have no children of their own. Asking for
    // districts below one of them fails and clears the list.
    EXPECT_FALSE(m_cities.GetDistricts("北京市", "东城区", m_list));
    EXPECT_TRUE(m_list.isEmpty());
}

TEST_F(CityList, DistrictsOfACityOnBothRoads)
{
    ASSERT_TRUE(m_cities.GetProvinces(m_list));
    // Without the province's cities read, its cities are searched.
    ASSERT_TRUE(m_cities.GetDistricts("河北省", "石家庄市", m_list));
    // Of three districts, only one has a centre of exactly two numbers. The one without a centre
    // and the one with three numbers are dropped.
    EXPECT_EQ(NamesOf(m_list), QStringList({"长安区"})) << "without a centre of two numbers an entry is left out";
    ASSERT_TRUE(m_cities.GetCities("河北省", m_list));
    EXPECT_EQ(NamesOf(m_list), QStringList({"石家庄市", "唐山市"}));
    ASSERT_TRUE(m_cities.GetDistricts("河北省", "唐山市", m_list));
    EXPECT_EQ(NamesOf(m_list), QStringList({"路南区"}));
    EXPECT_EQ(m_list[0].nLevel, CityInfo::District);
}

TEST_F(CityList, ACityOfAnotherProvinceIsRefusedOnBothRoads)
{
    ASSERT_TRUE(m_cities.GetProvinces(m_list));
    // The same refusal is checked both before and after the province's cities were read.
    EXPECT_FALSE(m_cities.GetDistricts("北京市", "唐山市", m_list));
    EXPECT_TRUE(m_list.isEmpty());
    ASSERT_TRUE(m_cities.GetCities("北京市", m_list));
    EXPECT_FALSE(m_cities.GetDistricts("北京市", "唐山市", m_list));
    EXPECT_TRUE(m_list.isEmpty());
    // An empty province name or an empty city name also finds nothing.
    EXPECT_FALSE(m_cities.GetDistricts("", "唐山市", m_list));
    EXPECT_FALSE(m_cities.GetDistricts("河北省", "", m_list));
}

TEST_F(CityList, AnUnknownProvinceHasNoCitiesNorDistricts)
{
    ASSERT_TRUE(m_cities.GetProvinces(m_list));
    EXPECT_FALSE(m_cities.GetCities("Atlantis", m_list));
    EXPECT_TRUE(m_list.isEmpty());
    EXPECT_FALSE(m_cities.GetDistricts("Atlantis", "石家庄市", m_list));
    // An empty children array still counts as found: the call returns true with an empty list.
    EXPECT_TRUE(m_cities.GetCities("台湾省", m_list)) << "a province without cities is still a province";
    EXPECT_TRUE(m_list.isEmpty());
}

TEST_F(CityList, NothingIsFoundBeforeTheProvincesAreRead)
{
    // Before GetProvinces nothing is loaded, so even a province in the file gives nullptr.
    EXPECT_EQ(m_cities.FindProvince("河北省"), nullptr);
    EXPECT_FALSE(m_cities.GetCities("河北省", m_list));
}

struct BrokenCase
{
    const char* name;
    const char* content; // nullptr: no file
    const char* logLine;
};

class BrokenCityList : public CityList, public testing::WithParamInterface<BrokenCase>
{
};

TEST_P(BrokenCityList, LogsAndGivesNothing)
{
    // A null content deletes the file the fixture wrote, giving the missing-file case.
    if (GetParam().content)
        WriteList(GetParam().content);
    else
        QFile::remove(m_path);
    LogCapture log;
    // A leftover entry checks that a failing call still empties the list.
    m_list.append(CityInfo());
    EXPECT_FALSE(m_cities.GetProvinces(m_list));
    EXPECT_TRUE(m_list.isEmpty());
    EXPECT_TRUE(log.contains(GetParam().logLine)) << log.messages().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenCityList,
                         testing::Values(BrokenCase {"Missing", nullptr, "Load CityJson failded!!!"},
                                         BrokenCase {"Empty", "", "The CityJson file is Empty!!!"},
                                         BrokenCase {"Malformed", "{\"children\":[",
                                                     "cJSON_Parse json string failed!!!"}),
                         [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST(CityItem, ReadsTextsAndNumbers)
{
    // A lone entry rather than a list: code is a number and level is not one the reader knows.
    cJSON* item = cJSON_Parse(R"({"name":"东城区","code":110101,"level":"town","center":[116.4,39.9]})");
    ASSERT_NE(item, nullptr);
    QString text;
    // GetJsonText also turns a number into its text, e.g. 110101 becomes "110101".
    EXPECT_TRUE(CCityDataJson::GetJsonText(item, "code", text));
    EXPECT_EQ(text, "110101");
    EXPECT_FALSE(CCityDataJson::GetJsonText(item, "missing", text));
    EXPECT_FALSE(CCityDataJson::GetJsonText(nullptr, "name", text));
    CityInfo info;
    EXPECT_TRUE(CCityDataJson::ParseCityItem(item, info));
    EXPECT_EQ(info.strName, QStringLiteral("东城区"));
    EXPECT_EQ(info.nLevel, CityInfo::Unknown) << "an unknown level leaves the level as it was";
    cJSON_Delete(item);
}

TEST(ShippedCityList, HoldsTheProvincesAndEveryEntryParses)
{
    CCityDataJson cities;
    QList<CityInfo> provinces;
    ASSERT_TRUE(cities.GetProvinces(provinces));
    // 34 provinces are expected in the default-constructed reader's list. The counts below are
    // then checked against the resource file read at the end.
    EXPECT_EQ(provinces.size(), 34);
    int nCities = 0;
    int nDistricts = 0;
    for (const CityInfo& province : provinces) {
        QList<CityInfo> children;
        ASSERT_TRUE(cities.GetCities(province.strName, children));
        for (const CityInfo& child : children) {
            // A province's children are either districts, as for a municipality, or cities. Any
            // other level fails the test.
            if (child.nLevel == CityInfo::District) {
                ++nDistricts;
                continue;
            }
            ASSERT_EQ(child.nLevel, CityInfo::City) << child.strName.toStdString();
            ++nCities;
            QList<CityInfo> districts;
            // The result is not checked; only the number of districts it returns is added.
            cities.GetDistricts(province.strName, child.strName, districts);
            nDistricts += districts.size();
        }
    }
    // Every entry of the file has a name, a level and a centre.
    QFile file(":/json/ControllerFolders/Manage/SystemManage/Json/cityCode.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // Each kept entry has one "center" key and the root has one more. With 34 provinces, C cities
    // and D districts the file needs 34 + C + D + 1 keys, so any dropped entry breaks the
    // equality.
    EXPECT_EQ(nCities + nDistricts + provinces.size(), text.count("\"center\"") - 1) << "the root has one too";
}

} // namespace
