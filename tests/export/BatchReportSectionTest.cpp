#include "DataExportFixture.h"
#include "MessageBoxAnswer.h"
#include "database/ImportedSectionName.h"
#include "helpers/QFileManager.h"
#include "report/GenerateReportDlg.h"
#include "report/ReportFileChooser.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Picks the files the test gives.
class ChosenFiles : public ReportFileChooser
{
public:
    explicit ChosenFiles(QStringList files)
        : m_files(std::move(files))
    {
    }
    QStringList ChooseInspectionFiles(QWidget*, const QString&, const QString&) override { return m_files; }
    QString ChooseReportFile(QWidget*, const QString&, const QString&, const QString&) override { return QString(); }

private:
    QStringList m_files;
};

class BatchReportSection : public DataExportFixture
{
};

// The report program's batch report dialog leaves out an inspection file of
// the project cache with a refused record and names it as the pages and the
// data export do: road, pipe number and the video's file name, then the
// file and why. A copy of it elsewhere belongs to no section the program
// knows and is named by its path.
TEST_F(BatchReportSection, ALeftOutFileOfTheCacheIsNamedByItsSectionThenItsPath)
{
    AddProject("Proj");
    const QString key = AddVideo({"two.mp4", "Road A", "W3~W4", FixturePipeType(), "layout1.hqv", nullptr});
    const QString cached = QFileManager::getInstance()->GetCachePath(kProjectKey, key) + "/" + key + ".hqv";
    ASSERT_TRUE(InspectionFixtures::Exec(cached, "UPDATE DefectsFound SET strDefectParam = '<Other/>'"));
    const QString copy = ExportFolder() + "/" + key + ".hqv";
    ASSERT_TRUE(QFile::copy(cached, copy));
    GenerateReportDlg dialog;
    dialog.SetSectionNamer(ImportedSectionName);
    dialog.SetFileChooser(std::make_unique<ChosenFiles>(QStringList {cached, copy}));

    dialog.findChild<QPushButton*>("AddBtn")->click();

    ASSERT_EQ(m_answer->messages().size(), 1);
    const QString refusal = ": strDefectParam of DefectsFound row 3 refused: its root element is <Other>; "
                            "strDefectParam of DefectsFound row 12 refused: its root element is <Other>";
    EXPECT_EQ(m_answer->messages().first().text.split('\n'),
              QStringList({"These files cannot be read and were left out:",
                           "Road A W3~W4 two.mp4, " + QDir::toNativeSeparators(cached) + refusal,
                           QDir::toNativeSeparators(copy) + refusal}));
}

} // namespace
