#pragma once

#include "InspectionFixtures.h"
#include "OoxmlCheck.h"
#include "ProgramProfile.h"
#include "ReportDocument.h"
#include "report/CModelReport.h"
#include "settings/CLanguageSettings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>

// Writes reports of one program's profile over the report fixtures into a
// temporary folder and reads them back.
class ReportStepsBase : public testing::Test
{
protected:
    explicit ReportStepsBase(ProgramProfile::Program program)
        : m_profile(program)
    {
    }

    void insert(CModelReport& model, std::initializer_list<const char*> names)
    {
        for (const char* szName : names)
            ASSERT_TRUE(model.InsertReportItem(m_files.Path(szName))) << szName;
    }

    // Writes the model's report and opens it in m_report.
    void write(CModelReport& model)
    {
        const QString strPath = m_out.filePath(QStringLiteral("report%1.docx").arg(++m_nReports));
        ASSERT_TRUE(model.GenerateReport(strPath));
        EXPECT_EQ(OoxmlCheck::problems(strPath, OoxmlCheck::kWordDocument), QStringList());
        ASSERT_TRUE(m_report.open(strPath));
    }

    // Writes the report with the language's catalogue installed, as the
    // program started in that language does, and puts the language back.
    void writeIn(bool bChinese, CModelReport& model)
    {
        CLanguageSettings* language = CLanguageSettings::getInstance();
        const bool bWasChinese = language->IsChinese();
        language->SetLanguage(bChinese);
        language->ApplyLanguage();
        write(model);
        language->SetLanguage(bWasChinese);
        language->RemoveTranslators();
    }

    ScopedProgramProfile m_profile;
    InspectionFixtures m_files {QStringLiteral("make-report-fixtures.sh")};
    QTemporaryDir m_out;
    ReportDocument m_report;
    int m_nReports = 0;
};
