/*
 * Tests QPageCommonSettings, whose three combo boxes choose a province, city and district from a
 * JSON place list. A line edit shows the chosen place's centre as "longitude,latitude" with six
 * decimals. The fixture writes a small list into a temporary folder. Each test puts a place into
 * the shared QSystemInfo store, opens the page and drives the boxes through their current text.
 * Choosing an entry fills the boxes below it with that entry's children and selects the first. An
 * entry without children empties and disables the boxes below and shows its own centre, and
 * SaveSettings writes the fields back to the store.
 */
#include "SettingsStoreGuard.h"
#include "shell/QPageCommonSettings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A province with a city that has districts and a city without; a second
// province with one city; a province without cities.
const char* const kPlaces = R"({"level":"country","center":[116.3683244,39.915085],"children":[
{"name":"Alpha","level":"province","center":[10,20],"children":[
  {"name":"A-City","level":"city","center":[11,21],"children":[
    {"name":"A-One","level":"district","center":[11.5,21.5]},
    {"name":"A-Two","level":"district","center":[11.25,21.25]}]},
  {"name":"A-Bare","level":"city","center":[12.5,22.5],"children":[]}]},
{"name":"Beta","level":"province","center":[30,40],"children":[
  {"name":"B-City","level":"city","center":[31,41],"children":[
    {"name":"B-One","level":"district","center":[31.125,41.125]}]}]},
{"name":"Gamma","level":"province","center":[50.5,60.25],"children":[]}
]})";

class CommonSettingsPage : public SettingsStoreGuard
{
protected:
    CommonSettingsPage()
    {
        QFile file(m_path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kPlaces);
    }

    // Each call builds a new page and destroys the previous one. A second Open therefore reads the
    // store as the last SaveSettings left it.
    void Open() { m_page = std::make_unique<QPageCommonSettings>(m_path, nullptr); }
    // Widgets are looked up by object name; a name missing from the page gives nullptr and the
    // test crashes.
    QComboBox* Box(const char* name) const { return m_page->findChild<QComboBox*>(name); }
    QStringList Items(const char* name) const
    {
        QStringList items;
        for (int i = 0; i < Box(name)->count(); ++i)
            items << Box(name)->itemText(i);
        return items;
    }
    QString Place() const
    {
        // Joins the three current texts with '/', e.g. "Beta/B-City/B-One". An empty box gives an
        // empty segment.
        return QStringList({Box("cmbBoxProvince")->currentText(), Box("cmbBoxCity")->currentText(),
                            Box("cmbBoxDistrict")->currentText()})
            .join('/');
    }
    QString Coordinates() const { return m_page->findChild<QLineEdit*>("lineEdit_8")->text(); }
    void StorePlace(const QString& province, const QString& city, const QString& district)
    {
        // Sets only the place fields of the shared store. The page reads them when it is built, so
        // this must happen before Open.
        QSystemInfo* store = QSystemInfo::getInstance();
        store->Province = province;
        store->City = city;
        store->District = district;
    }

    QTemporaryDir m_dir;
    QString m_path = m_dir.filePath("cityCode.json");
    std::unique_ptr<QPageCommonSettings> m_page;
};

TEST_F(CommonSettingsPage, OpensOnTheStoredPlace)
{
    StorePlace("Beta", "B-City", "B-One");
    Open();
    EXPECT_EQ(Items("cmbBoxProvince"), QStringList({"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(Place(), "Beta/B-City/B-One");
    // B-One's centre [31.125,41.125] printed with six decimals: the chosen district's own centre
    // is shown, not its city's.
    EXPECT_EQ(Coordinates(), "31.125000,41.125000");
}

TEST_F(CommonSettingsPage, APlaceNotInTheListOpensOnTheFirstEntries)
{
    Open(); // the store's default place is not in the list
    // The page falls back to the first province, then that province's first city and first
    // district.
    EXPECT_EQ(Place(), "Alpha/A-City/A-One");
    EXPECT_EQ(Coordinates(), "11.500000,21.500000");
    EXPECT_EQ(Items("cmbBoxDistrict"), QStringList({"A-One", "A-Two"}));
}

TEST_F(CommonSettingsPage, AProvinceWithoutCitiesShowsItsCentre)
{
    StorePlace("Beta", "B-City", "B-One");
    Open();
    Box("cmbBoxProvince")->setCurrentText("Gamma");
    // Gamma has an empty children array, so both lower boxes are emptied.
    EXPECT_EQ(Box("cmbBoxCity")->count(), 0);
    EXPECT_EQ(Box("cmbBoxDistrict")->count(), 0);
    EXPECT_FALSE(Box("cmbBoxCity")->isEnabled());
    EXPECT_FALSE(Box("cmbBoxDistrict")->isEnabled());
    // Gamma's own centre [50.5,60.25] is shown, since there is no district to take one from.
    EXPECT_EQ(Coordinates(), "50.500000,60.250000");

    // Another province brings both back.
    Box("cmbBoxProvince")->setCurrentText("Beta");
    EXPECT_TRUE(Box("cmbBoxCity")->isEnabled());
    EXPECT_TRUE(Box("cmbBoxDistrict")->isEnabled());
    // Choosing Beta again selects its first city and district, which here are also the stored
    // ones.
    EXPECT_EQ(Place(), "Beta/B-City/B-One");
}

TEST_F(CommonSettingsPage, ACityWithoutDistrictsShowsItsCentre)
{
    StorePlace("Alpha", "A-City", "A-Two");
    Open();
    // A-Bare has an empty children array, so the district box empties and the city's centre
    // [12.5,22.5] is shown.
    Box("cmbBoxCity")->setCurrentText("A-Bare");
    EXPECT_EQ(Box("cmbBoxDistrict")->count(), 0);
    EXPECT_FALSE(Box("cmbBoxDistrict")->isEnabled());
    EXPECT_EQ(Coordinates(), "12.500000,22.500000");
}

TEST_F(CommonSettingsPage, AnotherProvinceTakesItsFirstCityAndDistrict)
{
    StorePlace("Beta", "B-City", "B-One");
    Open();
    Box("cmbBoxProvince")->setCurrentText("Alpha");
    EXPECT_EQ(Place(), "Alpha/A-City/A-One");
    EXPECT_EQ(Coordinates(), "11.500000,21.500000");
}

TEST_F(CommonSettingsPage, SavedFieldsOpenAgain)
{
    Open();
    Box("cmbBoxDistrict")->setCurrentText("A-Two");
    m_page->findChild<QLineEdit*>("lineEdit_2")->setText("Acme");
    m_page->findChild<QLineEdit*>("lineEdit_5")->setText("100000");
    m_page->SaveSettings();
    const QSystemInfo* store = QSystemInfo::getInstance();
    EXPECT_EQ(store->UnitName, "Acme");
    EXPECT_EQ(store->PostCode, "100000");
    // The saved origin is A-Two's centre [11.25,21.25], taken from the chosen district with six
    // decimals.
    EXPECT_EQ(store->OriginPosition, "11.250000,21.250000");
    EXPECT_EQ(QStringList({store->Province, store->City, store->District}).join('/'), "Alpha/A-City/A-Two");

    Open();
    EXPECT_EQ(Place(), "Alpha/A-City/A-Two");
    EXPECT_EQ(m_page->findChild<QLineEdit*>("lineEdit_2")->text(), "Acme");
    // Standard and report template were left alone in this test. After reopening, the boxes must
    // still show the values held in the store.
    EXPECT_EQ(Box("cmbBox_9")->currentText(), store->Standard);
    EXPECT_EQ(Box("cmbBox_10")->currentText(), store->ReportTemplate);
}

TEST_F(CommonSettingsPage, WithoutTheListThePlacesStayEmpty)
{
    QSystemInfo::getInstance()->OriginPosition = "1.5,2.5";
    // Changed before Open, so the page looks for a file that was never written.
    m_path = m_dir.filePath("missing.json");
    Open();
    EXPECT_EQ(Box("cmbBoxProvince")->count(), 0);
    // With no list, the stored origin text is shown as stored, not reformatted to six decimals.
    EXPECT_EQ(Coordinates(), "1.5,2.5");
    m_page->SaveSettings();
    // Saving with empty boxes clears the stored place.
    EXPECT_TRUE(QSystemInfo::getInstance()->Province.isEmpty());
    EXPECT_TRUE(QSystemInfo::getInstance()->District.isEmpty());
}

TEST_F(CommonSettingsPage, CoordinatesHaveSixDecimals)
{
    Open();
    // 12.5 and 3.25 are each formatted with six decimals and joined by a comma.
    m_page->SetCoordinateText(12.5, 3.25);
    EXPECT_EQ(Coordinates(), "12.500000,3.250000");
}

} // namespace
