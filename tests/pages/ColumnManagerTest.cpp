/*
 * Checks the project, video and defect column managers, each reached through its GetInstance,
 * against fixed expectations. For chosen columns it checks the stored column name and the header
 * title key, and it checks each manager's column count. Indexes one past the end and -1 must give
 * empty strings. The last test loads each catalogue from the application folder and requires a
 * translation, under the QObject context, for every header key of every manager. It then installs
 * the English catalogue to see one title actually translated.
 */
#include "pages/QDefectInfoManage.h"
#include "pages/QProjectInfoManage.h"
#include "pages/QVedioInfoManage.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct ColumnCase
{
    const char* name;
    std::function<QManageInterface*()> manager;
    int column;
    QString columnName;
    // With no translator installed, GetHeaderTitle returns its key untranslated. For example,
    // project column 0 gives ProjectNum, which the English catalogue turns into Project No.
    QString headerTitle; // the key itself: the tests install no catalogue
};

class ColumnManagerTest : public testing::TestWithParam<ColumnCase>
{
};

TEST_P(ColumnManagerTest, NamesTheColumnAndItsTitle)
{
    const ColumnCase& c = GetParam();
    const QManageInterface* manager = c.manager();

    EXPECT_EQ(manager->GetColumnName(c.column), c.columnName);
    EXPECT_EQ(manager->GetHeaderTitle(c.column), c.headerTitle);
}

const auto project = &QProjectInfoManage::GetInstance;
const auto video = &QVedioInfoManage::GetInstance;
const auto defect = &QDefectInfoManage::GetInstance;

// The cases cover the first and last columns, the HashCode key columns, titles that differ from
// their column names, an index equal to the column count, and -1. The lambda names each test after
// its case.
INSTANTIATE_TEST_SUITE_P(
    Managers, ColumnManagerTest,
    testing::Values(
        ColumnCase {"ProjectFirst", project, 0, "ProjectNumber", "ProjectNum"},
        ColumnCase {"ProjectTwoLineTitle", project, 8, "DesignUnits", "DesignnUnits"},
        ColumnCase {"ProjectCountTitleDiffersFromName", project, 20, "iInterpretationNums", "InterpretationNums"},
        ColumnCase {"ProjectKey", project, 21, "HashCode", "HashCode"},
        ColumnCase {"ProjectPastTheEnd", project, 22, "", ""}, ColumnCase {"ProjectNegative", project, -1, "", ""},
        ColumnCase {"VideoDefectCount", video, 7, "iDefectNums", "DefectNums"},
        ColumnCase {"VideoLast", video, 14, "PipeSectionDiameter", "PipeSectionDiameter"},
        ColumnCase {"VideoPastTheEnd", video, 15, "", ""}, ColumnCase {"VideoNegative", video, -1, "", ""},
        ColumnCase {"DefectKey", defect, 11, "HashCode", "HashCode"},
        ColumnCase {"DefectLast", defect, 17, "DefectLength", "DefectLength"},
        ColumnCase {"DefectPastTheEnd", defect, 18, "", ""}, ColumnCase {"DefectNegative", defect, -1, "", ""}),
    [](const testing::TestParamInfo<ColumnCase>& info) { return info.param.name; });

// These counts equal the past-the-end indexes used in the cases above (22, 15, 18), so a manager
// that gains a column fails both tests.
TEST(ColumnManagers, CountTheirTablesColumns)
{
    EXPECT_EQ(QProjectInfoManage::GetInstance()->GetColumnCount(), 22);
    EXPECT_EQ(QVedioInfoManage::GetInstance()->GetColumnCount(), 15);
    EXPECT_EQ(QDefectInfoManage::GetInstance()->GetColumnCount(), 18);
}

TEST(ColumnManagers, TheCatalogueTitlesEveryColumn)
{
    for (const char* name : {"KVT_QX420_en_US", "KVT_QX420_zh_CN"}) {
        QTranslator language;
        ASSERT_TRUE(language.load(name, QCoreApplication::applicationDirPath()));
        for (const QManageInterface* manager :
             {QProjectInfoManage::GetInstance(), QVedioInfoManage::GetInstance(), QDefectInfoManage::GetInstance()}) {
            for (int column = 0; column < manager->GetColumnCount(); ++column) {
                const QString key = manager->GetHeaderTitle(column);
                // translate gives an empty string when the catalogue has no entry for the key. An
                // empty result therefore marks a header key that this language lacks.
                EXPECT_FALSE(language.translate("QObject", key.toUtf8().constData()).isEmpty())
                    << name << " " << key.toStdString();
            }
        }
    }

    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load("KVT_QX420_en_US", QCoreApplication::applicationDirPath()));

    // The catalogue is installed only around the one call, so later tests still see bare keys. The
    // title is read before removal because the translation happens when GetHeaderTitle is called.
    QCoreApplication::installTranslator(&catalogue);
    const QString title = QProjectInfoManage::GetInstance()->GetHeaderTitle(0);
    QCoreApplication::removeTranslator(&catalogue);
    EXPECT_EQ(title, "Project No.");
}

} // namespace
