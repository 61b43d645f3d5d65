/*
 * Drives the defect page through its slots and buttons over a database the fixture fills. It
 * checks which rows show for the current project and a search, the sort settings, stepping between
 * rows, the details dialog and report writing. A file name chooser returns a prepared path and a
 * dialog hook reads and accepts the closing list, so nothing is asked on screen. A desktop opener
 * records the URLs it is given instead of opening them. Each test adds defect rows, and where
 * needed a matching video row and a cached inspection file. It then opens the page and checks the
 * file, the messages and the recorded URLs.
 */
#include "../report/ReportDocument.h"
#include "PageFixture.h"
#include "VideoSources.h"
#include "TestTime.h"
#include "WhenShown.h"
#include "database/CKVT_QX420DataBase.h"
#include "export/QDlgExportOutcome.h"
#include "pages/FileNameByDialog.h"
#include "pages/QDefectImgWidget.h"
#include "pages/QDlgDetail.h"
#include "pages/QPageDefectInfo.h"
#include "pages/QPagingWidget.h"
#include "report/QExportReportThread.h"
#include "settings/CKVT_QX420Setting.h"
#include "settings/QSystemInfo.h"
#include "system/DesktopOpener.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Page = QPageDefectInfo;

// Records each URL and reports success, so a test can see whether a written report was offered to
// open. It holds the list by reference, so the list must outlive it.
class RecordingOpener : public DesktopOpener
{
public:
    explicit RecordingOpener(QList<QUrl>& opened)
        : m_opened(opened)
    {
    }
    bool openUrl(const QUrl& url) override
    {
        m_opened << url;
        return true;
    }

private:
    QList<QUrl>& m_opened;
};

class DefectPageTest : public PageFixture
{
protected:
    // Two projects exist, and the first is made current on the defect page before any test opens
    // the page.
    DefectPageTest()
    {
        AddProjects(2);
        Settings()->setCurrentProject("N01", ProjectKey(1), "Name 1", "Site 1");
        Settings()->setCurrentPage(CKVT_QX420Setting::PageDefectInfo);
    }

    // The chooser and the report factory are global and may capture this test's locals, so they
    // are cleared first. The page is a Qt child of the holder, so it is destroyed before the
    // holder; otherwise the holder would delete it under m_page.
    ~DefectPageTest() override
    {
        SetFileNameChooser(nullptr);
        Page::SetReportThreadFactory(nullptr);
        m_page.reset();
        m_holder.reset();
    }

    // The page is parented to a holder of the same size and given the recording opener. Each call
    // replaces any earlier page.
    Page& OpenPage()
    {
        m_holder = std::make_unique<QWidget>();
        m_holder->resize(1200, 800);
        m_page = std::make_unique<Page>(m_holder.get());
        m_page->resize(1200, 800);
        m_page->SetOpener(std::make_unique<RecordingOpener>(m_opened));
        return *m_page;
    }

    // nCount defects of the project on the road.
    void AddDefects(int nProject, int nCount, const QString& road)
    {
        // The defect key is the project key + ABCDED_i and the video key is the project key +
        // ABCDE, with TimeIndex i. This matches the default row AddVideoRow adds.
        for (int i = 0; i < nCount; ++i) {
            Run(QString("insert into DefectInfo(RoadName, PipeNum, HashCode, VedioHashCode, ProHashCode, TimeIndex) "
                        "values('%1', 'A~B', '%2ABCDED_%3', '%2ABCDE', '%2', %3)")
                    .arg(road, ProjectKey(nProject))
                    .arg(i));
        }
    }

    // The video row of the defects AddDefects gives the project; another
    // section's, on pipe C~D, with the key's ending given.
    void AddVideoRow(int nProject, const QString& ending = "ABCDE")
    {
        // Any ending other than ABCDE makes a second section on pipe C~D with file w.mp4. The four
        // args fill %1 with the key, %2 the ending, %3 the pipe and %4 the file.
        const bool bOther = ending != "ABCDE";
        Run(QString("insert into VedioCount(RoadName, PipeNum, VedioFileName, HashCode, ProHashCode) values('Main "
                    "Road', '%3', '%4', '%1%2', '%1')")
                .arg(ProjectKey(nProject), ending, bOther ? "C~D" : "A~B", bOther ? "w.mp4" : "v.mp4"));
    }

    // The inspection file of the video AddVideoRow gives the project, in
    // the cache where the import puts it, spoilt by the SQL statement when
    // one is given; its path, empty when it could not be made.
    QString CacheInspectionFile(int nProject, const QString& spoil = QString(), const QString& ending = "ABCDE")
    {
        // The file lands at the project's cache folder / key / key.hqv, where the key is the
        // project key + ending. An earlier copy is removed first because QFile::copy does not
        // overwrite.
        const QString key = ProjectKey(nProject) + ending;
        const QString folder = CacheFolder(ProjectKey(nProject)) + "/" + key;
        const QString path = folder + "/" + key + ".hqv";
        QFile::remove(path);
        // The checks short-circuit: the first failure among the folder, the source file, the copy
        // and the optional SQL spoil yields an empty path.
        if (!QDir().mkpath(folder) || !m_sources.InspectionSideCar(ending + ".hqv") ||
            !QFile::copy(m_sources.Path(ending + ".hqv"), path) ||
            (!spoil.isEmpty() && !InspectionFixtures::Exec(path, spoil)))
            return QString();
        return path;
    }

    // The line that names the section of AddVideoRow as left out, its file
    // and the start of why.
    static QString LeftOutLine(const QString& file, const QString& said)
    {
        // Only the start of the line is built, because what follows the cause, such as a line
        // number, varies.
        return "Main Road A~B v.mp4, " + file + " (" + said;
    }

    // Writes a report over the page's rows into a file holding "old"; what
    // the closing list said was left out, when it came, is kept and OK'd.
    QString Report()
    {
        // The target is first filled with old and its time is noted. A test can then tell a
        // replaced file from one left untouched.
        const QString path = m_out.filePath("report.docx");
        QFile old(path);
        EXPECT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        m_oldModified = QFileInfo(path).lastModified();
        // The chooser skips the save dialog and always returns this path.
        SetFileNameChooser([path](const QString&, const QString&, bool) { return path; });
        // Installed before the report starts, the hook collects each left-out line and every
        // label's text. It then accepts the dialog so the report can finish.
        WhenShown<QDlgExportOutcome> outcome([this](QDlgExportOutcome* dialog) {
            for (int i = 0; i < dialog->GetList()->count(); ++i)
                m_leftOut << dialog->GetList()->item(i)->text();
            for (QLabel* label : dialog->findChildren<QLabel*>())
                m_strQuestion += label->text();
            dialog->accept();
        });
        m_page->on_slot_Report();
        // The report runs in the background. The wait ends at the first message or at the closing
        // list, for up to 60000 ms, and a timeout fails only this expectation.
        EXPECT_TRUE(TestTime::waitFor([&] { return !m_answer->messages().isEmpty() || outcome.shown(); }, 60000));
        return path;
    }

    static QByteArray Content(const QString& path)
    {
        QFile file(path);
        // Returns an empty array when the file cannot be opened.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    CKVT_QX420Setting* Settings() { return CKVT_QX420Setting::getInstance(); }

    QTemporaryDir m_out;
    VideoSources m_sources;
    QList<QUrl> m_opened;
    // The closing list of a report that left sections out, and its texts.
    QStringList m_leftOut;
    QString m_strQuestion;
    // When Report wrote "old".
    QDateTime m_oldModified;
    std::unique_ptr<QWidget> m_holder;
    std::unique_ptr<Page> m_page;
};

TEST_F(DefectPageTest, WithoutAProjectNothingShowsAndNoReportIsAsked)
{
    AddDefects(1, 2, "Main Road");
    // With no current project, the list must stay empty and the report must stop before a file
    // name is asked for.
    Settings()->setCurrentProject("", "", "", "");
    Page& page = OpenPage();
    bool bAsked = false;
    SetFileNameChooser([&bAsked](const QString&, const QString&, bool) {
        bAsked = true;
        return QString();
    });

    page.on_slot_Report();

    EXPECT_EQ(page.GetRowCount(), 0);
    EXPECT_FALSE(bAsked);
}

TEST_F(DefectPageTest, ASearchNeverShowsAnotherProjectsDefects)
{
    AddDefects(1, 1, "Main Road");
    AddDefects(2, 3, "Main Road");
    Page& page = OpenPage();
    // The last text would widen an SQL condition if pasted into it. It must match nothing, not
    // project 2's three rows; every other search shows only project 1's one row.
    for (const char* search : {"", "Main", "A~B", "x') or ('1'='1"}) {
        page.GetSearchBox()->setText(search);
        page.on_slot_Search();
        EXPECT_EQ(page.GetRowCount(), QString(search).startsWith("x") ? 0 : 1) << search;
    }
    // Searching for the box's placeholder text still shows the project's one row.
    page.GetSearchBox()->setText(page.GetSearchBox()->placeholderText());
    page.on_slot_Search();
    EXPECT_EQ(page.GetRowCount(), 1);
}

TEST_F(DefectPageTest, CustomSortKeepsTheStoredOrder)
{
    Page& page = OpenPage();
    // Order 9 gives TestDate and 10 gives InterpretaionDate. Custom under tool 0 keeps the stored
    // 9, and switching to tool 1 stores 10.
    Settings()->setSortOrder(CKVT_QX420Setting::PageDefectInfo, 9);
    page.OnToolChanged(0);
    page.on_slot_Custom();
    EXPECT_EQ(Settings()->getSortOrder(CKVT_QX420Setting::PageDefectInfo), 9);
    EXPECT_EQ(page.GetOrderByField(), "TestDate");
    page.OnToolChanged(1);
    EXPECT_EQ(Settings()->getSortOrder(CKVT_QX420Setting::PageDefectInfo), 10);
    EXPECT_EQ(page.GetOrderByField(), "InterpretaionDate");
}

TEST_F(DefectPageTest, StepsStayInsideThePagersPage)
{
    // 300 defects fill more than one pager page. Stepping past the ends of the shown page must
    // fail instead of moving to a neighbouring page.
    AddDefects(1, 300, "Main Road");
    Page& page = OpenPage();
    const int nRows = page.GetRowCount();
    ASSERT_GT(nRows, 1);
    ASSERT_GT(page.GetPager()->GetTotalRows(), nRows);

    page.on_slot_itemchanged(0, 0);
    // On the first row, Previous returns false while Next returns true and moves to row 1. On the
    // last row, Next returns false and stays put.
    EXPECT_FALSE(page.on_slot_getPreDefectImg());
    EXPECT_TRUE(page.on_slot_getNextDefectImg());
    EXPECT_EQ(page.GetCurrentRow(), 1);

    page.on_slot_itemchanged(nRows - 1, 0);
    EXPECT_FALSE(page.on_slot_getNextDefectImg());
    EXPECT_EQ(page.GetCurrentRow(), nRows - 1);
    EXPECT_TRUE(page.on_slot_getPreDefectImg());
    EXPECT_EQ(page.GetCurrentRow(), nRows - 2);
}

TEST_F(DefectPageTest, AReportThatFailsKeepsTheFileSaysWhyAndAsksNothing)
{
    AddDefects(1, 2, "Main Road");
    AddVideoRow(1);
    ASSERT_FALSE(CacheInspectionFile(1).isEmpty());
    const QString noTemplates = m_out.filePath("no-templates");
    // Each report thread looks for templates in a folder that does not exist, so the report fails
    // after the file name is chosen.
    Page::SetReportThreadFactory([noTemplates](QObject* parent) {
        auto* thread = new QExportReportThread(parent);
        thread->SetTemplateFolder(noTemplates);
        return thread;
    });
    OpenPage();

    const QString path = Report();

    // The file keeps old, and a single Error message names the template folder. Nothing is offered
    // to open.
    EXPECT_EQ(Content(path), "old");
    ASSERT_EQ(m_answer->messages().size(), 1);
    EXPECT_EQ(m_answer->messages().first().title, "Error");
    // The message says why: here, which template is missing.
    EXPECT_TRUE(m_answer->messages().first().text.contains(noTemplates));
    EXPECT_TRUE(m_opened.isEmpty());
}

TEST_F(DefectPageTest, AWrittenReportReplacesTheFileAndOffersToOpenIt)
{
    AddDefects(1, 2, "Main Road");
    AddVideoRow(1);
    ASSERT_FALSE(CacheInspectionFile(1).isEmpty());
    OpenPage();

    const QString path = Report();

    // A docx file is a zip archive, so a written report starts with the zip signature PK.
    EXPECT_TRUE(Content(path).startsWith("PK"));
    EXPECT_EQ(m_leftOut, QStringList());
    ASSERT_EQ(m_answer->messages().size(), 1);
    EXPECT_EQ(m_answer->messages().first().title, "Prompt");
    EXPECT_TRUE(m_answer->messages().first().text.contains(path));
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_opened.first(), QUrl::fromLocalFile(path));
}

// A section whose inspection file cannot be read, or is gone, has no place
// in the report. Beside a sound section the report is written from that,
// and the closing list names the section, its file and why it was left out;
// alone it leaves nothing to report: no report is written, the chosen file
// stays as it was and the message says why.
struct UnreadableCase
{
    const char* name;
    // Spoils the file; empty for a file that is gone.
    QString spoil;
    QString said;
    bool bBesideASoundSection;
};

class UnreadableInspectionFile : public DefectPageTest, public testing::WithParamInterface<UnreadableCase>
{
};

TEST_P(UnreadableInspectionFile, IsNamedByItsSectionWhereTheReportLeavesItOut)
{
    const UnreadableCase& c = GetParam();
    AddDefects(1, 2, "Main Road");
    AddVideoRow(1);
    const QString file = CacheInspectionFile(1, c.spoil);
    ASSERT_FALSE(file.isEmpty());
    // An empty spoil means the copied file is then deleted, so the section points at a file that
    // is gone.
    if (c.spoil.isEmpty()) {
        ASSERT_TRUE(QFile::remove(file));
    }
    // A second section, with ending FGHIJ, has an intact file, so the report still has something
    // to write.
    if (c.bBesideASoundSection) {
        AddVideoRow(1, "FGHIJ");
        ASSERT_FALSE(CacheInspectionFile(1, QString(), "FGHIJ").isEmpty());
    }
    OpenPage();

    const QString path = Report();

    // A left-out line starts with road, pipe, video file, inspection path and cause, and ends with
    // the fixed reason.
    const QString line = LeftOutLine(file, c.said);
    const QString reason = " : its inspection file cannot be read";
    if (c.bBesideASoundSection) {
        EXPECT_TRUE(Content(path).startsWith("PK"));
        ASSERT_EQ(m_leftOut.size(), 1) << m_leftOut.join('\n').toStdString();
        EXPECT_TRUE(m_leftOut.first().startsWith(line)) << m_leftOut.first().toStdString();
        EXPECT_TRUE(m_leftOut.first().endsWith(reason)) << m_leftOut.first().toStdString();
        return;
    }
    // Alone, the section leaves nothing to report. The file's content and time stay unchanged and
    // no closing list shows. The Error message has three lines: where, that no section could be
    // read, and the section's line.
    EXPECT_EQ(Content(path), "old");
    EXPECT_EQ(QFileInfo(path).lastModified(), m_oldModified);
    EXPECT_EQ(m_leftOut, QStringList());
    ASSERT_EQ(m_answer->messages().size(), 1);
    EXPECT_EQ(m_answer->messages().first().title, "Error");
    const QStringList said = m_answer->messages().first().text.split('\n');
    ASSERT_EQ(said.size(), 3) << said.join('\n').toStdString();
    EXPECT_EQ(said.at(0), "The report could not be written to " + path);
    EXPECT_EQ(said.at(1), "None of the sections could be read:");
    EXPECT_TRUE(said.at(2).startsWith(line)) << said.at(2).toStdString();
    EXPECT_TRUE(said.at(2).endsWith(reason)) << said.at(2).toStdString();
    EXPECT_TRUE(m_opened.isEmpty());
}

// Halves every strParam in the file's PipelineParam table, so its section text cannot be read
// back.
const QString kHalfSection = "UPDATE PipelineParam SET strParam = substr(strParam, 1, length(strParam) / 2)";
// Replaces the parameter text of the earliest defect with an unterminated fragment.
const QString kBrokenDefect =
    "UPDATE DefectsFound SET strDefectParam = '<DefectParam><DefectName>1' WHERE nTimeIndex = "
    "(SELECT MIN(nTimeIndex) FROM DefectsFound)";

// Three causes are covered: half section text, a broken defect and a gone file. The half-section
// and gone-file cases also run beside an intact section.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableInspectionFile,
    testing::Values(
        UnreadableCase {"HalfSectionAlone", kHalfSection, "strParam of PipelineParam refused: line ", false},
        UnreadableCase {"HalfSectionBesideASoundOne", kHalfSection, "strParam of PipelineParam refused: line ", true},
        UnreadableCase {"BrokenDefectAlone", kBrokenDefect, "strDefectParam of DefectsFound row ", false},
        UnreadableCase {"GoneAlone", QString(), "there is no such file", false},
        UnreadableCase {"GoneBesideASoundOne", QString(), "there is no such file", true}),
    [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

// A file written by another program may hold defect rows whose video row is
// missing: opened again, it still lists them, steps through them and counts
// them with the project's interpretations. Their section has no place in a
// report, and with no other section there is nothing to report: the
// message says so and why.
TEST_F(DefectPageTest, DefectsWithoutTheirVideoStayListedWhenTheFileIsOpenedAgain)
{
    AddDefects(1, 2, "Main Road");
    // The project claims 3 videos and 7 interpretations that the tables do not hold. After the
    // instance is released and the page opened, the counts read 0 and 2, matching the rows
    // present.
    Run("update ProjectDetail set VedioNums = 3, iInterpretationNums = 7 where HashCode = 'K000000001'");
    CKVT_QX420DataBase::releaseInstance();
    Page& page = OpenPage();

    EXPECT_EQ(page.GetRowCount(), 2);
    EXPECT_EQ(Count("select VedioNums from ProjectDetail where HashCode = 'K000000001'"), 0);
    EXPECT_EQ(Count("select iInterpretationNums from ProjectDetail where HashCode = 'K000000001'"), 2);
    page.on_slot_itemchanged(0, 0);
    EXPECT_TRUE(page.on_slot_getNextDefectImg());
    const QString path = Report();
    // With no video row, the only section cannot be reported. The file stays old, and the message
    // gives the section's defect count and why it was left out.
    EXPECT_EQ(Content(path), "old");
    EXPECT_EQ(Count("select count(*) from DefectInfo"), 2);
    ASSERT_EQ(m_answer->messages().size(), 1);
    EXPECT_EQ(
        m_answer->messages().first().text,
        "The report could not be written to " + path +
            "\nNone of the sections could be read:\nMain Road A~B (2 defects) in the report : its video is not in "
            "the project, only its defects are listed");
    EXPECT_TRUE(m_opened.isEmpty());
}

TEST_F(DefectPageTest, TheReportIsSignedByTheReportWriterOfTheSystemSettings)
{
    AddDefects(1, 2, "Main Road");
    AddVideoRow(1);
    ASSERT_FALSE(CacheInspectionFile(1).isEmpty());
    QSystemInfo* system = QSystemInfo::getInstance();
    // The setting is global, so its value is kept and put back once the report is written.
    const QString strKept = system->Reporters;
    system->Reporters = "Li Wei";
    OpenPage();

    const QString path = Report();

    system->Reporters = strKept;
    ReportDocument report;
    ASSERT_TRUE(report.open(path));
    // The lbReportWriter bookmark of the written report carries the setting's value.
    EXPECT_EQ(report.bookmarkText("lbReportWriter"), "Li Wei");
}

TEST_F(DefectPageTest, TheDetailOfADefectWithoutAPictureShowsItsOwnTextAndNoPicture)
{
    QImage picture(64, 36, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString strPicture = m_out.filePath("3_defect.png");
    ASSERT_TRUE(picture.save(strPicture));
    const QString strVideo = ProjectKey(1) + "ABCDE";
    // Two defects of one video: the first has a saved red picture, the second an empty ImagePath.
    Run(QString("insert into DefectInfo(RoadName, PipeNum, DefectName, DefectPosion, HashCode, VedioHashCode, "
                "ProHashCode, TimeIndex, ImagePath, Remark) values('Main Road', 'A~B', 'first', 'p1', '%1D_3', '%1', "
                "'%2', 3, '%3', 'with picture')")
            .arg(strVideo, ProjectKey(1), strPicture));
    Run(QString("insert into DefectInfo(RoadName, PipeNum, DefectName, DefectPosion, HashCode, VedioHashCode, "
                "ProHashCode, TimeIndex, ImagePath, Remark) values('Main Road', 'A~B', 'second', 'p2', '%1D_4', '%1', "
                "'%2', 4, '', 'without picture')")
            .arg(strVideo, ProjectKey(1)));
    Settings()->setSortOrder(CKVT_QX420Setting::PageDefectInfo, 0);
    Page& page = OpenPage();
    page.updatePage();
    ASSERT_EQ(page.GetRowCount(), 2);
    page.on_slot_itemchanged(0, 0);
    QStringList texts;
    QStringList paths;
    QImage shown;
    // The hook runs when the details dialog shows. It notes the text and path of the shown defect,
    // clicks btn_next, notes again and closes the dialog. The grab is taken only while the defect
    // without a picture is shown.
    WhenShown<QDlgDetail> operatorAction([&](QDlgDetail* dialog) {
        const auto note = [&] {
            texts << dialog->GetImageWidget()->GetText();
            paths << dialog->GetImageWidget()->GetImagePath();
            if (paths.last().isEmpty())
                shown = dialog->grab().toImage();
        };
        note();
        // Whichever row comes first, Next steps to the other.
        dialog->findChild<QPushButton*>("btn_next")->click();
        note();
        dialog->reject();
    });

    page.GetButton(Page::ButtonDetails)->click();

    ASSERT_TRUE(operatorAction.shown());
    ASSERT_EQ(texts.size(), 2);
    // The entries are matched by remark rather than by position, because which row comes first is
    // not assumed.
    const int nWithout = texts.at(0).contains("without picture") ? 0 : 1;
    EXPECT_TRUE(texts.at(nWithout).contains("second")) << texts.at(nWithout).toStdString();
    EXPECT_EQ(paths.at(nWithout), QString());
    EXPECT_EQ(paths.at(1 - nWithout), strPicture);
    // For review: the dialog as the user sees it on the defect without one.
    shown.save(QDir(QCoreApplication::applicationDirPath()).filePath("defect-detail-no-picture.png"));
}

TEST_F(DefectPageTest, TheReportDialogStartsInTheLastFolderElseTheDocuments)
{
    AddDefects(1, 2, "Main Road");
    OpenPage();
    m_page->updatePage();
    QStringList startPaths;
    // The chooser records the folder it is offered and returns empty, which cancels the report.
    SetFileNameChooser([&startPaths](const QString&, const QString& dir, bool) {
        startPaths << dir;
        return QString();
    });

    m_page->GetButton(Page::ButtonReport)->click();
    // The first click starts in the documents folder. After the last export path is set to a file
    // in the test folder, the second click starts in that file's folder.
    Settings()->setLastExportPath(m_out.filePath("earlier.docx"));
    m_page->GetButton(Page::ButtonReport)->click();

    ASSERT_EQ(startPaths.size(), 2);
    EXPECT_EQ(QFileInfo(startPaths.at(0)).path(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_EQ(QFileInfo(startPaths.at(1)).path(), m_out.path());
}

} // namespace
