#include "ProgramProfile.h"
#include "settings/ApplicationDir.h"
#include "settings/CKVT_QX420Setting.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The environment of this program stores Chinese, so the store keeps the
// Chinese file.
QString userSettingsFile()
{
    return GetApplicationDirPath() + QStringLiteral("/KVT_QX420_Config.xml");
}

void writeUserSettings(const QString& strContent)
{
    QFile file(userSettingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(strContent.toUtf8());
}

class UserSettingsStore : public testing::Test
{
protected:
    void TearDown() override { QFile::remove(userSettingsFile()); }

    ScopedProgramProfile m_profile {ProgramProfile::Report};
    CKVT_QX420Setting* m_store = CKVT_QX420Setting::getInstance();
};

TEST_F(UserSettingsStore, ReadsTheUserSettingsAndTheProjectRecord)
{
    EXPECT_EQ(m_store->getSettingsPath(), userSettingsFile());
    writeUserSettings("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Settings><UserSettings>"
                      "<currentProNum>P-7</currentProNum><currentProHashCode>abc</currentProHashCode>"
                      "<currentProName>East Sewer</currentProName><LastImportVedioDir>/v</LastImportVedioDir>"
                      "<ProjectParam><strReportNum>R-12</strReportNum><strClientUnits>City</strClientUnits>"
                      "</ProjectParam><LastExportPath>/out</LastExportPath></UserSettings></Settings>");
    ASSERT_TRUE(m_store->loadXml());
    EXPECT_EQ(m_store->getCurrentProNum(), "P-7");
    EXPECT_EQ(m_store->getCurrentProHashCode(), "abc");
    EXPECT_EQ(m_store->getCurrentProName(), "East Sewer");
    EXPECT_EQ(m_store->getLastImportVedioDir(), "/v");
    EXPECT_EQ(m_store->getLastExportPath(), "/out");
    ASSERT_NE(m_store->getCurrentFile(), nullptr);
    EXPECT_EQ(m_store->getCurrentFile()->m_ProjectParam.strReportNum, "R-12");
    EXPECT_EQ(m_store->getCurrentFile()->m_ProjectParam.strClientUnits, "City");
}

TEST_F(UserSettingsStore, AnEmptyElementClearsAndAMissingOneKeeps)
{
    m_store->setCurrentProject("P-1", "hash", "Name", "Site");
    writeUserSettings("<Settings><UserSettings><currentProHashCode></currentProHashCode></UserSettings></Settings>");
    ASSERT_TRUE(m_store->loadXml());
    EXPECT_EQ(m_store->getCurrentProHashCode(), "");
    EXPECT_EQ(m_store->getCurrentProNum(), "P-1");
    // The site is never read from the file.
    EXPECT_EQ(m_store->getCurrentProSite(), "Site");
}

TEST_F(UserSettingsStore, MissingOrForeignFilesReadNothing)
{
    m_store->setCurrentProject("P-2", "h", "N", "S");
    EXPECT_FALSE(m_store->loadXml());
    writeUserSettings("<Other><UserSettings><currentProNum>X</currentProNum></UserSettings></Other>");
    EXPECT_FALSE(m_store->loadXml());
    writeUserSettings("<Settings><currentProNum>X</currentProNum></Settings>");
    EXPECT_TRUE(m_store->loadXml());
    EXPECT_EQ(m_store->getCurrentProNum(), "P-2");
}

} // namespace
