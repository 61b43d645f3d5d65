#include "InspectionFixtures.h"
#include "LogCapture.h"
#include "MessageBoxAnswer.h"
#include "OoxmlCheck.h"
#include "ProgramProfile.h"
#include "ReadOnlyFolder.h"
#include "report/CModelReport.h"
#include "report/GenerateReportDlg.h"
#include "report/ReportFileChooser.h"
#include "system/AppPaths.h"
#include "system/DesktopOpener.h"
#include "widgets/MyMessageBox.h"
#include "widgets/TipView.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Answers the dialog's file dialogs as the test says and keeps what they
// were asked.
class FakeFileChooser : public ReportFileChooser
{
public:
    QStringList ChooseInspectionFiles(QWidget*, const QString& strStartDir, const QString& strFilter) override
    {
        m_strStartDir = strStartDir;
        m_strFilter = strFilter;
        return m_files;
    }
    QString ChooseReportFile(QWidget*, const QString&, const QString& strStartPath, const QString& strFilter) override
    {
        ++m_nSaveAsked;
        m_strSaveStart = strStartPath;
        m_strSaveFilter = strFilter;
        return m_strReportPath;
    }

    QStringList m_files;
    QString m_strReportPath;
    QString m_strStartDir;
    QString m_strFilter;
    QString m_strSaveStart;
    QString m_strSaveFilter;
    int m_nSaveAsked = 0;
};

class FakeOpener : public DesktopOpener
{
public:
    bool openUrl(const QUrl& url) override
    {
        m_urls << url;
        return true;
    }

    QList<QUrl> m_urls;
};

// While it lives, notes and closes the message boxes and tips that the
// dialog shows from its modal loops.
class ShownMessages
{
public:
    ShownMessages()
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { Look(); });
        m_timer.start(20);
    }

    QStringList m_boxes;
    QStringList m_tips;

private:
    void Look()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible())
                continue;
            if (auto* box = qobject_cast<MyMessageBox*>(widget)) {
                m_boxes << box->findChild<QLabel*>("MessageContent")->text();
                box->findChild<QPushButton*>("pButtonOk")->click();
            } else if (auto* tip = qobject_cast<TipView*>(widget)) {
                if (!m_tips.contains(tip->m_strText))
                    m_tips << tip->m_strText;
            }
        }
    }

    QTimer m_timer;
};

class GenerateReportDlgTest : public testing::TestWithParam<ProgramProfile::Program>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_files.IsReady());
        if (GetParam() == ProgramProfile::Report)
            m_dialog = std::make_unique<GenerateReportDlg>();
        else
            m_dialog = std::make_unique<GenerateReportDlg>(&m_model, m_out.path(), QString());
        auto chooser = std::make_unique<FakeFileChooser>();
        m_chooser = chooser.get();
        m_dialog->SetFileChooser(std::move(chooser));
        auto opener = std::make_unique<FakeOpener>();
        m_opener = opener.get();
        m_dialog->SetOpener(std::move(opener));
    }

    QString path(const char* szName) const { return m_files.Path(szName); }
    void Click(const char* szButton) { m_dialog->findChild<QPushButton*>(szButton)->click(); }
    void Add(const QStringList& names)
    {
        m_chooser->m_files.clear();
        for (const QString& strName : names)
            m_chooser->m_files << m_files.Path(strName);
        Click("AddBtn");
    }
    QAbstractItemModel* Table() const { return m_dialog->findChild<QTableView*>("FileTableView")->model(); }
    QString Info() const { return m_dialog->findChild<QLabel*>("label_Info")->text(); }
    QString InfoFor(int nFiles, int nReports) const
    {
        return GetParam() == ProgramProfile::Report
                   ? QString("%1 documents were selected and %2 test reports were generated according to the "
                             "evaluation criteria")
                         .arg(nFiles)
                         .arg(nReports)
                   : QString("共选择了%1个文件，将按评估标准生成%2份检测报告").arg(nFiles).arg(nReports);
    }

    ScopedProgramProfile m_profile {GetParam()};
    InspectionFixtures m_files {QStringLiteral("make-report-fixtures.sh")};
    QTemporaryDir m_out;
    CModelReport m_model;
    std::unique_ptr<GenerateReportDlg> m_dialog;
    FakeFileChooser* m_chooser = nullptr;
    FakeOpener* m_opener = nullptr;
};

TEST_P(GenerateReportDlgTest, ListsEachFileOnceAndCountsTheReport)
{
    m_dialog->show();
    EXPECT_EQ(Info(), InfoFor(0, 0));
    Add({"one.hqv", "one.hqv"});
    Add({"one.hqv"});
    EXPECT_EQ(Table()->rowCount(), 1);
    Add({"five.hqv", "none.hqv"});
    ASSERT_EQ(Table()->rowCount(), 3);
    EXPECT_EQ(Info(), InfoFor(3, 1));
    EXPECT_EQ(Table()->index(1, 0).data().toString(), path("five.hqv"));
    EXPECT_EQ(Table()->index(1, 4).data().toString(), "5");
    EXPECT_EQ(Table()->columnCount(), 5);
    EXPECT_FALSE(m_dialog->findChild<QPushButton*>("DeleteBtn")->isVisible());

    Click("ClearBtn");
    EXPECT_EQ(Table()->rowCount(), 0);
    EXPECT_EQ(Info(), InfoFor(0, 0));
    EXPECT_FALSE(m_dialog->findChild<QPushButton*>("DeleteBtn")->isVisible());
}

TEST_P(GenerateReportDlgTest, ReportWithoutFilesShowsTheTipAndAsksNothing)
{
    ShownMessages shown;
    Click("ReportBtn");
    const QString strTip =
        GetParam() == ProgramProfile::Report ? "Please to add HQV file firstly ." : "请先添加HQV文件";
    EXPECT_EQ(shown.m_tips, QStringList {strTip});
    EXPECT_EQ(m_chooser->m_nSaveAsked, 0);
    EXPECT_TRUE(m_opener->m_urls.isEmpty());
}

TEST_P(GenerateReportDlgTest, UnreadableFilesAreLeftOutAndNamed)
{
    ShownMessages shown;
    Add({"five.hqv", "corrupt.hqv", "one.hqv"});
    EXPECT_EQ(Table()->rowCount(), 2);
    ASSERT_EQ(shown.m_boxes.size(), 1);
    EXPECT_TRUE(shown.m_boxes.first().contains(path("corrupt.hqv")));
    EXPECT_FALSE(shown.m_boxes.first().contains(path("five.hqv")));
}

TEST_P(GenerateReportDlgTest, ReportIsWrittenWhereChosenNamedAndOpenedWhenAsked)
{
    const struct
    {
        int answer;
        bool opened;
    } answers[] = {{MyMessageBox::ChoiceOk, true}, {MyMessageBox::ChoiceCancel, false}};
    Add({"five.hqv", "one.hqv"});
    for (const auto& a : answers) {
        SCOPED_TRACE(a.answer);
        m_opener->m_urls.clear();
        m_chooser->m_strReportPath = m_out.filePath("report");
        const MessageBoxAnswer answer(a.answer);
        Click("ReportBtn");
        const QString strReport = m_out.filePath("report.docx");
        EXPECT_EQ(m_chooser->m_strSaveFilter, "Word (*.docx)");
        EXPECT_TRUE(m_chooser->m_strSaveStart.endsWith(".docx"));
        EXPECT_EQ(OoxmlCheck::problems(strReport, OoxmlCheck::kWordDocument), QStringList());
        ASSERT_EQ(answer.messages().size(), 1);
        EXPECT_TRUE(answer.messages().first().text.contains(QDir::toNativeSeparators(strReport)));
        EXPECT_EQ(m_opener->m_urls, a.opened ? QList<QUrl> {QUrl::fromLocalFile(strReport)} : QList<QUrl>());
    }
}

TEST_P(GenerateReportDlgTest, CancelledSaveDoesNothing)
{
    Add({"five.hqv"});
    Click("ReportBtn");
    EXPECT_EQ(m_chooser->m_nSaveAsked, 1);
    EXPECT_TRUE(QDir(m_out.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(m_opener->m_urls.isEmpty());
}

TEST_P(GenerateReportDlgTest, FailedSaveIsShownAndKeepsTheEarlierFile)
{
    const QString strFolder = m_out.filePath("locked");
    ASSERT_TRUE(QDir().mkpath(strFolder));
    const QString strReport = strFolder + "/report.docx";
    {
        QFile earlier(strReport);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier report");
    }
    Add({"five.hqv"});
    m_chooser->m_strReportPath = strReport;
    ShownMessages shown;
    {
        ReadOnlyFolder readOnly(strFolder);
        if (readOnly.isWritable())
            GTEST_SKIP() << "the folder cannot be made read-only here";
        Click("ReportBtn");
    }
    ASSERT_EQ(shown.m_boxes.size(), 1);
    EXPECT_TRUE(shown.m_boxes.first().contains(QDir::toNativeSeparators(strReport)));
    EXPECT_TRUE(m_opener->m_urls.isEmpty());
    QFile earlier(strReport);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "an earlier report");
}

// The report program's dialog reads the templates beside the program; only
// the caller's model can be pointed elsewhere.
using CallerModelReportDlgTest = GenerateReportDlgTest;

TEST_P(CallerModelReportDlgTest, MissingTemplateIsShownAndNothingOpened)
{
    m_model.SetTemplateFolder(m_out.filePath("no-templates"));
    Add({"five.hqv"});
    m_chooser->m_strReportPath = m_out.filePath("report.docx");
    ShownMessages shown;
    Click("ReportBtn");
    ASSERT_EQ(shown.m_boxes.size(), 1);
    EXPECT_TRUE(shown.m_boxes.first().contains("无法打开报告模板"));
    EXPECT_FALSE(QFile::exists(m_out.filePath("report.docx")));
    EXPECT_TRUE(m_opener->m_urls.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(AcquisitionProgram, CallerModelReportDlgTest, testing::Values(ProgramProfile::Acquisition));

INSTANTIATE_TEST_SUITE_P(BothPrograms, GenerateReportDlgTest,
                         testing::Values(ProgramProfile::Report, ProgramProfile::Acquisition),
                         [](const testing::TestParamInfo<ProgramProfile::Program>& info) {
                             return info.param == ProgramProfile::Report ? "Report" : "Acquisition";
                         });

TEST(GenerateReportDlgStart, ReportProgramStartsInTheDocumentsFolder)
{
    ScopedProgramProfile profile(ProgramProfile::Report);
    GenerateReportDlg dialog;
    auto chooser = std::make_unique<FakeFileChooser>();
    FakeFileChooser* pChooser = chooser.get();
    dialog.SetFileChooser(std::move(chooser));
    dialog.findChild<QPushButton*>("AddBtn")->click();
    EXPECT_EQ(pChooser->m_strStartDir, AppPaths::documentDir());
    EXPECT_EQ(pChooser->m_strFilter, "HQV (*.HQV *.hqv)");
    EXPECT_EQ(dialog.windowTitle(), "Generate report");
}

struct StartFolderCase
{
    const char* szRecordFolder;
    const char* szRecordingPath;
    const char* szStart;
};

class AcquisitionStartFolder : public testing::TestWithParam<StartFolderCase>
{
};

TEST_P(AcquisitionStartFolder, RecordFolderFirstThenTheRecording)
{
    ScopedProgramProfile profile(ProgramProfile::Acquisition);
    CModelReport model;
    GenerateReportDlg dialog(&model, GetParam().szRecordFolder, GetParam().szRecordingPath);
    auto chooser = std::make_unique<FakeFileChooser>();
    FakeFileChooser* pChooser = chooser.get();
    dialog.SetFileChooser(std::move(chooser));
    LogCapture log;
    dialog.findChild<QPushButton*>("AddBtn")->click();
    EXPECT_EQ(pChooser->m_strStartDir, GetParam().szStart);
    EXPECT_TRUE(log.contains(QString("2strDir: \"%1\"").arg(GetParam().szRecordFolder)));
    EXPECT_TRUE(log.contains(QString("strDir: \"%1\"").arg(GetParam().szStart)));
    EXPECT_EQ(dialog.windowTitle(), "生成报告");
}

INSTANTIATE_TEST_SUITE_P(Folders, AcquisitionStartFolder,
                         testing::Values(StartFolderCase {"/data/records/", "/data/rec/a.mp4", "/data/records/"},
                                         StartFolderCase {"", "/data/rec/a.mp4", "/data/rec/a.mp4"}));

TEST(GenerateReportDlgClose, AcquisitionDialogReturnsToItsCaller)
{
    ScopedProgramProfile profile(ProgramProfile::Acquisition);
    CModelReport model;
    GenerateReportDlg dialog(&model, QString(), QString());
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.close(); });
    dialog.exec();
    // A quit request would end every later event loop of this process at once.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(7); });
    EXPECT_EQ(loop.exec(), 7);
}

} // namespace
