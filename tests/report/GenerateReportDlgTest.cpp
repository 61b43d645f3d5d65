/*
 * Drives GenerateReportDlg end to end under both program profiles. Test doubles replace its file
 * dialogs and its desktop opener, so each test sets the chosen files and save path and records
 * what the dialog asked for and opened. ShownMessages polls top-level widgets on a timer to note
 * and dismiss message boxes and tips raised inside modal loops, while MessageBoxAnswer answers the
 * final prompt. The tests cover the file list and its info line, error boxes for unreadable files
 * and unwritable pictures, writing and opening the report, cancelled and failed saves, the busy
 * view shown while the report is written, captions where a defect has no picture, template errors,
 * the start folder and closing.
 */
#include "HostileTemplates.h"
#include "InspectionFixtures.h"
#include "LogCapture.h"
#include "MessageBoxAnswer.h"
#include "OoxmlCheck.h"
#include "ProgramProfile.h"
#include "ReadOnlyFolder.h"
#include "ReportDocument.h"
#include "TestTime.h"
#include "inspection/CFileHQV.h"
#include "report/CModelReport.h"
#include "report/GenerateReportDlg.h"
#include "report/ReportFileChooser.h"
#include "system/AppPaths.h"
#include "system/DesktopOpener.h"
#include "widgets/MyMessageBox.h"
#include "widgets/TipView.h"
#include "widgets/WaitView.h"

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
    // Returns the prepared list unchanged and keeps the start folder and filter so tests can
    // assert on them.
    QStringList ChooseInspectionFiles(QWidget*, const QString& strStartDir, const QString& strFilter) override
    {
        m_strStartDir = strStartDir;
        m_strFilter = strFilter;
        return m_files;
    }
    // Counts every call, so a test can tell whether the save dialog was reached. The default empty
    // m_strReportPath is what CancelledSaveDoesNothing uses as a cancelled save.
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
    // Records the URL instead of launching anything and reports success, so tests can check what
    // would have been opened.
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
        // Polling on a timer is needed because the boxes run their own modal loops, during which
        // the test body cannot run. Each 20 ms tick scans the visible top-level widgets.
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
                // Relies on the object names MessageContent and pButtonOk. Clicking OK ends the
                // box's loop, so the dialog carries on.
                m_boxes << box->findChild<QLabel*>("MessageContent")->text();
                box->findChild<QPushButton*>("pButtonOk")->click();
            } else if (auto* tip = qobject_cast<TipView*>(widget)) {
                // A tip stays visible across several ticks, so its text is recorded once.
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
        // The report profile builds the dialog with no arguments. Acquisition passes the caller's
        // model, the temporary folder as the record folder and an empty recording path.
        if (GetParam() == ProgramProfile::Report)
            m_dialog = std::make_unique<GenerateReportDlg>();
        else
            m_dialog = std::make_unique<GenerateReportDlg>(&m_model, m_out.path(), QString());
        // The raw pointers are taken before ownership moves into the dialog and stay valid only as
        // long as m_dialog lives.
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
        // Clearing first makes each Add offer exactly the names it was given.
        m_chooser->m_files.clear();
        for (const QString& strName : names)
            m_chooser->m_files << m_files.Path(strName);
        Click("AddBtn");
    }
    QPushButton* Button(const char* szButton) const { return m_dialog->findChild<QPushButton*>(szButton); }
    // Asks for the report and waits, answering what it shows, until the
    // dialog takes commands again.
    bool Report()
    {
        Click("ReportBtn");
        // Returns false if ReportBtn is not enabled again before TestTime::waitFor gives up.
        return TestTime::waitFor([this] { return Button("ReportBtn")->isEnabled(); });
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

    // Built in declaration order: the profile before the fixtures, and m_model before m_dialog.
    // Members are destroyed in reverse, so the dialog goes before the model it points at.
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
    // Duplicates within one selection and across selections are both dropped, leaving a single
    // row.
    Add({"one.hqv", "one.hqv"});
    Add({"one.hqv"});
    EXPECT_EQ(Table()->rowCount(), 1);
    Add({"five.hqv", "none.hqv"});
    ASSERT_EQ(Table()->rowCount(), 3);
    // Three files are listed, yet one report is expected.
    EXPECT_EQ(Info(), InfoFor(3, 1));
    EXPECT_EQ(Table()->index(1, 0).data().toString(), path("five.hqv"));
    // Row 1 is five.hqv, and its last column, index 4, shows its count of 5.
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
    // With no files, ReportBtn only shows the tip: the save dialog is never asked for and nothing
    // is opened.
    Click("ReportBtn");
    const QString strTip =
        GetParam() == ProgramProfile::Report ? "Please to add HQV file firstly ." : "请先添加HQV文件";
    EXPECT_EQ(shown.m_tips, QStringList {strTip});
    EXPECT_EQ(m_chooser->m_nSaveAsked, 0);
    EXPECT_TRUE(m_opener->m_urls.isEmpty());
}

TEST_P(GenerateReportDlgTest, UnreadableFilesAreLeftOutAndNamed)
{
    // A section record cut short would show the defaults it leaves.
    ASSERT_TRUE(InspectionFixtures::Exec(
        path("three.hqv"), "UPDATE PipelineParam SET strParam = substr(strParam, 1, length(strParam) / 2)"));
    ShownMessages shown;
    // Of the four files, corrupt.hqv and the cut three.hqv are left out, leaving two rows. Both
    // are named in one box, and five.hqv is not named.
    Add({"five.hqv", "corrupt.hqv", "one.hqv", "three.hqv"});
    EXPECT_EQ(Table()->rowCount(), 2);
    ASSERT_EQ(shown.m_boxes.size(), 1);
    EXPECT_TRUE(shown.m_boxes.first().contains(path("corrupt.hqv") + ": file is not a database"))
        << shown.m_boxes.first().toStdString();
    EXPECT_TRUE(shown.m_boxes.first().contains(path("three.hqv") + ": strParam of PipelineParam refused: line "))
        << shown.m_boxes.first().toStdString();
    EXPECT_FALSE(shown.m_boxes.first().contains(path("five.hqv")));
}

TEST_P(GenerateReportDlgTest, PicturesThatCannotBeWrittenAreNamed)
{
    // The picture folder is created ahead of time and made read-only so that writing the pictures
    // fails. The test is skipped where that cannot be done.
    const QString strPictures = CFileHQV::PictureFolderFor(path("five.hqv"));
    ASSERT_TRUE(QDir().mkpath(strPictures));
    ReadOnlyFolder readOnly(strPictures);
    if (readOnly.isWritable())
        GTEST_SKIP() << "the picture folder cannot be made read-only here";
    ShownMessages shown;
    Add({"five.hqv"});
    EXPECT_EQ(Table()->rowCount(), 1);
    ASSERT_EQ(shown.m_boxes.size(), 1);
    // The one box names each picture that could not be written by a path under the folder, ten of
    // them for five.hqv.
    EXPECT_EQ(shown.m_boxes.first().count(QDir::toNativeSeparators(strPictures)), 10)
        << qPrintable(shown.m_boxes.first());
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
        // The chooser returns a path without a suffix, and the report is expected at report.docx,
        // so ".docx" is added. The second round writes over the first report.
        m_chooser->m_strReportPath = m_out.filePath("report");
        const MessageBoxAnswer answer(a.answer);
        ASSERT_TRUE(Report());
        const QString strReport = m_out.filePath("report.docx");
        EXPECT_EQ(m_chooser->m_strSaveFilter, "Word (*.docx)");
        EXPECT_TRUE(m_chooser->m_strSaveStart.endsWith(".docx"));
        // An empty problem list from OoxmlCheck means the written package passes its Word document
        // checks.
        EXPECT_EQ(OoxmlCheck::problems(strReport, OoxmlCheck::kWordDocument), QStringList());
        ASSERT_EQ(answer.messages().size(), 1);
        EXPECT_TRUE(answer.messages().first().text.contains(QDir::toNativeSeparators(strReport)));
        EXPECT_EQ(m_opener->m_urls, a.opened ? QList<QUrl> {QUrl::fromLocalFile(strReport)} : QList<QUrl>());
    }
}

TEST_P(GenerateReportDlgTest, CancelledSaveDoesNothing)
{
    Add({"five.hqv"});
    // The empty report path acts as a cancel. The save dialog is asked for once, and afterwards no
    // file is in the folder and nothing is opened.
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
        // Closed at the end of this block, so its contents are on disk before the folder is made
        // read-only.
        QFile earlier(strReport);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier report");
    }
    Add({"five.hqv"});
    m_chooser->m_strReportPath = strReport;
    ShownMessages shown;
    {
        // Kept inside this block so the folder is read-only only while the report is written.
        ReadOnlyFolder readOnly(strFolder);
        if (readOnly.isWritable())
            GTEST_SKIP() << "the folder cannot be made read-only here";
        ASSERT_TRUE(Report());
    }
    ASSERT_EQ(shown.m_boxes.size(), 1);
    EXPECT_TRUE(shown.m_boxes.first().contains(QDir::toNativeSeparators(strReport)));
    EXPECT_TRUE(m_opener->m_urls.isEmpty());
    QFile earlier(strReport);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    // The earlier file is unchanged, so the failed write neither replaced nor truncated it.
    EXPECT_EQ(earlier.readAll(), "an earlier report");
}

// The report is written off the GUI thread: the click returns at once to a
// dialog under a busy view that takes no command and does not close, and
// the report and its prompt follow.
TEST_P(GenerateReportDlgTest, TheWindowAnswersWhileTheReportIsWritten)
{
    m_dialog->show();
    Add({"five.hqv", "one.hqv"});
    const QString strReport = m_out.filePath("report.docx");
    m_chooser->m_strReportPath = strReport;
    const MessageBoxAnswer answer(MyMessageBox::ChoiceCancel);
    Click("ReportBtn");

    // Right after the click a WaitView child exists, is visible and covers the dialog's whole
    // rect.
    const auto* waitView = m_dialog->findChild<WaitView*>();
    ASSERT_NE(waitView, nullptr);
    EXPECT_TRUE(waitView->isVisible());
    EXPECT_EQ(waitView->geometry(), m_dialog->rect());
    // The user makes the dialog larger meanwhile: the busy view covers it still.
    m_dialog->resize(m_dialog->size() + QSize(240, 160));
    EXPECT_EQ(waitView->geometry(), m_dialog->rect());
    for (const char* szButton : {"AddBtn", "ClearBtn", "ReportBtn"})
        EXPECT_FALSE(Button(szButton)->isEnabled()) << szButton;
    // While busy the dialog refuses close(), which returns false, and Escape does not hide it
    // either.
    EXPECT_FALSE(m_dialog->close());
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(m_dialog->isVisible());

    ASSERT_TRUE(TestTime::waitFor([this] { return Button("ReportBtn")->isEnabled(); }));
    EXPECT_EQ(OoxmlCheck::problems(strReport, OoxmlCheck::kWordDocument), QStringList());
    ASSERT_EQ(answer.messages().size(), 1);
    EXPECT_TRUE(answer.messages().first().text.contains(QDir::toNativeSeparators(strReport)));
    // Afterwards the busy view is deleted, not merely hidden, and the file list is kept.
    EXPECT_TRUE(TestTime::waitFor([this] { return m_dialog->findChild<WaitView*>() == nullptr; }));
    for (const char* szButton : {"AddBtn", "ClearBtn"})
        EXPECT_TRUE(Button(szButton)->isEnabled()) << szButton;
    EXPECT_EQ(Table()->rowCount(), 2);
}

// A defect stored without pictures has nothing to write: only pictures that
// exist and could not be written are named, here those whose file names a
// folder stands on.
TEST_P(GenerateReportDlgTest, OnlyPicturesThatExistAndCannotBeWrittenAreNamed)
{
    // Directories are created at the paths of two picture files, so only those two cannot be
    // written. The box must name exactly those two. After the directories are removed, adding the
    // file again shows no box.
    for (const char* szFile : {"gap2.hqv", "gap3.hqv"}) {
        SCOPED_TRACE(szFile);
        const QString strPictures = CFileHQV::PictureFolderFor(path(szFile));
        const QStringList blocked = {strPictures + "/1_defect.png", strPictures + "/4_org.png"};
        for (const QString& strBlocked : blocked)
            ASSERT_TRUE(QDir().mkpath(strBlocked));
        {
            ShownMessages shown;
            Add({szFile});
            ASSERT_EQ(shown.m_boxes.size(), 1);
            const QString strBox = shown.m_boxes.first();
            EXPECT_EQ(strBox.count(QDir::toNativeSeparators(strPictures)), 2) << qPrintable(strBox);
            for (const QString& strBlocked : blocked)
                EXPECT_TRUE(strBox.contains(QDir::toNativeSeparators(strBlocked))) << qPrintable(strBox);
        }
        // Clearing lets the next Add list the same file again instead of dropping it as a
        // duplicate.
        Click("ClearBtn");
        for (const QString& strBlocked : blocked)
            ASSERT_TRUE(QDir(strBlocked).removeRecursively());
        ShownMessages shown;
        Add({szFile});
        EXPECT_EQ(Table()->rowCount(), 1);
        EXPECT_EQ(shown.m_boxes, QStringList());
        Click("ClearBtn");
    }
}

// A section whose defect at an odd or an even place has no picture: each
// defect row names the caption under its own picture, and the report
// program places the other pictures one after another.
struct PictureGapCase
{
    const char* szFile;
    ProgramProfile::Program program;
    // The expected text of column 6 for each defect row, with "/" for a defect that has no
    // picture.
    QStringList numbers;
};

class PictureGapTest : public testing::TestWithParam<PictureGapCase>
{
};

TEST_P(PictureGapTest, DefectRowsNameTheCaptionsOfTheirOwnPictures)
{
    const PictureGapCase& c = GetParam();
    ScopedProgramProfile profile(c.program);
    InspectionFixtures files(QStringLiteral("make-report-fixtures.sh"));
    ASSERT_TRUE(files.IsReady());
    QTemporaryDir out;
    CModelReport model;
    auto dialog = c.program == ProgramProfile::Report
                      ? std::make_unique<GenerateReportDlg>()
                      : std::make_unique<GenerateReportDlg>(&model, out.path(), QString());
    auto chooser = std::make_unique<FakeFileChooser>();
    chooser->m_files = QStringList {files.Path(c.szFile)};
    chooser->m_strReportPath = out.filePath("report.docx");
    dialog->SetFileChooser(std::move(chooser));
    dialog->SetOpener(std::make_unique<FakeOpener>());
    const MessageBoxAnswer answer(MyMessageBox::ChoiceCancel);
    dialog->findChild<QPushButton*>("AddBtn")->click();
    QPushButton* reportButton = dialog->findChild<QPushButton*>("ReportBtn");
    reportButton->click();
    ASSERT_TRUE(TestTime::waitFor([reportButton] { return reportButton->isEnabled(); }));

    ReportDocument report;
    ASSERT_TRUE(report.open(out.filePath("report.docx")));
    // t is the first section table. Picture rows start at row 13 and come in pairs, a picture row
    // followed by its caption row, two slots per row.
    const int t = 20;
    const int nFirstPictureRow = 13;
    const QString strCaption = c.program == ProgramProfile::Report ? "image %1" : "照片%1";
    int nPictures = 0;
    for (int j = 0; j < c.numbers.size(); ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(report.cellText(t, 8 + j, 6), c.numbers.at(j));
        const QByteArray picture =
            InspectionFixtures::Value(
                files.Path(c.szFile),
                QString("select imgDataDefect from DefectsFound where nTimeIndex = %1").arg(j + 1))
                .toByteArray();
        if (c.numbers.at(j) == "/") {
            EXPECT_TRUE(picture.isEmpty());
            continue;
        }
        // Worked example: number "3" gives slot 2, row 13 + 2 * (2 / 2) = 15, column 1 + 2 % 2 =
        // 1. Its caption "image 3" is in row 16.
        const int nSlot = c.numbers.at(j).toInt() - 1;
        const int nRow = nFirstPictureRow + 2 * (nSlot / 2);
        const int nColumn = 1 + nSlot % 2;
        EXPECT_EQ(report.cellText(t, nRow + 1, nColumn), strCaption.arg(nSlot + 1));
        EXPECT_EQ(report.cellPictures(t, nRow, nColumn),
                  picture.isEmpty() ? QList<QByteArray>() : QList<QByteArray> {picture});
        nPictures += picture.isEmpty() ? 0 : 1;
    }
    // Each gap fixture stores exactly three defect pictures.
    EXPECT_EQ(nPictures, 3);
    // No caption is left that no defect row names.
    const int nSlots = c.numbers.size() - c.numbers.count("/");
    for (int nRow = nFirstPictureRow + 1; nRow <= report.rowCount(t); nRow += 2) {
        for (int nColumn = 1; nColumn <= 2; ++nColumn) {
            // Maps a caption row back to its slot: row 14 holds slots 0 and 1, and row 16 holds
            // slots 2 and 3. In the gap2 report example, slot 3 at row 16 column 2 must be empty.
            const int nSlot = 2 * ((nRow - nFirstPictureRow - 1) / 2) + nColumn - 1;
            if (nSlot >= nSlots) {
                EXPECT_EQ(report.cellText(t, nRow, nColumn), "") << nRow << "," << nColumn;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, PictureGapTest,
                         testing::Values(PictureGapCase {"gap2.hqv", ProgramProfile::Report, {"1", "/", "2", "3"}},
                                         PictureGapCase {"gap3.hqv", ProgramProfile::Report, {"1", "2", "/", "3"}},
                                         PictureGapCase {"gap2.hqv", ProgramProfile::Acquisition, {"1", "2", "3", "4"}},
                                         PictureGapCase {
                                             "gap3.hqv", ProgramProfile::Acquisition, {"1", "2", "3", "4"}}),
                         [](const testing::TestParamInfo<PictureGapCase>& info) {
                             return QString(info.param.szFile).section('.', 0, 0).toStdString() +
                                    (info.param.program == ProgramProfile::Report ? "Report" : "Acquisition");
                         });

// The report program's dialog reads the templates beside the program; only
// the caller's model can be pointed elsewhere.
using CallerModelReportDlgTest = GenerateReportDlgTest;

TEST_P(CallerModelReportDlgTest, MissingTemplateIsShownAndNothingOpened)
{
    // The folder does not exist. A box with the template message is expected, and no report may be
    // written or opened.
    m_model.SetTemplateFolder(m_out.filePath("no-templates"));
    Add({"five.hqv"});
    m_chooser->m_strReportPath = m_out.filePath("report.docx");
    ShownMessages shown;
    ASSERT_TRUE(Report());
    ASSERT_EQ(shown.m_boxes.size(), 1);
    EXPECT_TRUE(shown.m_boxes.first().contains("无法打开报告模板"));
    EXPECT_FALSE(QFile::exists(m_out.filePath("report.docx")));
    EXPECT_TRUE(m_opener->m_urls.isEmpty());
}

TEST_P(CallerModelReportDlgTest, HostileTemplatesAreRefusedAndTheFaultNamed)
{
    const QString strFolder = m_out.filePath("templates");
    ASSERT_TRUE(QDir().mkpath(strFolder));
    m_model.SetTemplateFolder(strFolder);
    Add({"five.hqv"});
    const QString strReport = m_out.filePath("report.docx");
    m_chooser->m_strReportPath = strReport;
    // Each hostile template is written under the name TemplateFileName(true) returns. Each must be
    // refused with a box naming its szNamed text, and nothing may be written or opened.
    for (const HostileTemplate& hostile : HostileTemplates::All()) {
        ASSERT_TRUE(HostileTemplates::Write(hostile, strFolder + "/" + CModelReport::TemplateFileName(true)))
            << hostile.szName;
        ShownMessages shown;
        ASSERT_TRUE(Report()) << hostile.szName;
        ASSERT_EQ(shown.m_boxes.size(), 1) << hostile.szName;
        EXPECT_TRUE(shown.m_boxes.first().contains(hostile.szNamed)) << shown.m_boxes.first().toStdString();
        EXPECT_FALSE(QFile::exists(strReport)) << hostile.szName;
        EXPECT_TRUE(m_opener->m_urls.isEmpty()) << hostile.szName;
    }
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
    // The report program starts in the documents folder with the HQV filter for both cases and
    // uses an English title.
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
    // Both log lines are checked: "2strDir" carries the record folder and "strDir" the folder
    // actually used.
    EXPECT_TRUE(log.contains(QString("2strDir: \"%1\"").arg(GetParam().szRecordFolder)));
    EXPECT_TRUE(log.contains(QString("strDir: \"%1\"").arg(GetParam().szStart)));
    EXPECT_EQ(dialog.windowTitle(), "生成报告");
}

INSTANTIATE_TEST_SUITE_P(Folders, AcquisitionStartFolder,
                         testing::Values(StartFolderCase {"/data/records/", "/data/rec/a.mp4", "/data/records/"},
                                         StartFolderCase {"", "/data/rec/a.mp4", "/data/rec/a.mp4"}),
                         [](const testing::TestParamInfo<StartFolderCase>& info) {
                             // An empty szRecordFolder reads as false here.
                             return *info.param.szRecordFolder ? "RecordFolderSet" : "NoRecordFolder";
                         });

TEST(GenerateReportDlgClose, AcquisitionDialogReturnsToItsCaller)
{
    ScopedProgramProfile profile(ProgramProfile::Acquisition);
    CModelReport model;
    GenerateReportDlg dialog(&model, QString(), QString());
    // A zero-delay timer fires once exec's loop is running and closes the dialog, so exec returns.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.close(); });
    dialog.exec();
    // A quit request would end every later event loop of this process at once.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(7); });
    // The fresh loop must end through its own exit(7). Any other return value shows that something
    // else ended it.
    EXPECT_EQ(loop.exec(), 7);
}

} // namespace
