#include "DataExportFixture.h"
#include "TestTime.h"
#include "export/CDataExporter.h"
#include "export/QDlgDataExport.h"
#include "export/QDlgExportOutcome.h"
#include "helpers/QFileManager.h"
#include "office/WorkbookReader.h"
#include "pages/FileNameByDialog.h"
#include "pages/QMyTableView.h"
#include "pages/QPageProjectInfo.h"
#include "settings/CKVT_QX420Setting.h"
#include "system/DesktopOpener.h"
#include "widgets/LoadStyleSheet.h"
#include "TestTime.h"
#include "TextContrast.h"
#include "WhenShown.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// Keeps what would be opened instead of opening it.
class RecordingOpener : public DesktopOpener
{
public:
    explicit RecordingOpener(QList<QUrl>* opened)
        : m_opened(opened)
    {
    }
    bool openUrl(const QUrl& url) override
    {
        *m_opened << url;
        return true;
    }

private:
    QList<QUrl>* m_opened;
};

class ProjectDataExport : public DataExportFixture
{
protected:
    ProjectDataExport()
    {
        SetFolderChooser([this](const QString&, const QString&) { return m_strChosen; });
        m_strChosen = ExportFolder();
    }

    ~ProjectDataExport() override
    {
        m_page.reset();
        m_holder.reset();
        SetFolderChooser(nullptr);
    }

    QPageProjectInfo& OpenPage()
    {
        CKVT_QX420Setting::getInstance()->setCurrentProject("N-" + QString(kProjectKey), kProjectKey, "Proj", "Site");
        m_holder = std::make_unique<QWidget>();
        m_page = std::make_unique<QPageProjectInfo>(m_holder.get());
        m_page->SetOpener(std::make_unique<RecordingOpener>(&m_opened));
        return *m_page;
    }

    // Runs the export and waits for its last message.
    void Export()
    {
        const int nBefore = m_answer->messages().size();
        m_page->handleDataExport();
        EXPECT_TRUE(TestTime::waitFor(
            [this, nBefore] {
                for (int i = nBefore; i < m_answer->messages().size(); ++i) {
                    const QString title = m_answer->messages().at(i).title;
                    if (title == "Prompt" || title == "Error")
                        return true;
                }
                return false;
            },
            60000));
        EXPECT_TRUE(TestTime::waitFor([this] { return ExportThreads().isEmpty(); }, 10000));
    }

    // Runs the export and accepts its closing list, which must come; the
    // list's lines, and the question beneath them when asked for.
    QStringList ExportThroughClosingList(QString* question = nullptr)
    {
        QStringList lines;
        WhenShown<QDlgExportOutcome> operatorAction([&](QDlgExportOutcome* dialog) {
            for (int i = 0; i < dialog->GetList()->count(); ++i)
                lines << dialog->GetList()->item(i)->text();
            if (question)
                for (QLabel* label : dialog->findChildren<QLabel*>())
                    *question += label->text();
            dialog->accept();
        });
        m_page->handleDataExport();
        EXPECT_TRUE(TestTime::waitFor([&] { return operatorAction.shown() && ExportThreads().isEmpty(); }, 60000));
        return lines;
    }

    QList<QThread*> ExportThreads() const { return m_page->findChildren<QThread*>(); }
    QString LastMessage() const
    {
        return m_answer->messages().isEmpty() ? QString() : m_answer->messages().last().text;
    }
    QString Workbook() const { return ExportFolder() + "/Proj/2020-05-26_Proj_sheet.xlsx"; }

    void AddTwoVideos()
    {
        AddProject("Proj");
        const QString type = FixturePipeType();
        AddVideo({"one.mp4", "Road A", "W1~W2", type, "layout1.hqv", nullptr});
        AddVideo({"two.mp4", "Road A", "W3~W4", type, "layout1.hqv", nullptr});
    }

    QString m_strChosen;
    QList<QUrl> m_opened;
    std::unique_ptr<QWidget> m_holder;
    std::unique_ptr<QPageProjectInfo> m_page;
};

TEST_F(ProjectDataExport, AFreshExportWritesThreeSheetsVideosAndPictures)
{
    AddTwoVideos();
    OpenPage();

    Export();

    QList<WorksheetModel> sheets;
    ASSERT_TRUE(WorkbookReader::read(Workbook(), &sheets));
    QStringList names;
    for (const WorksheetModel& sheet : sheets)
        names << sheet.name();
    // A sheet name holds 31 characters at most.
    EXPECT_EQ(names, QStringList({"Project Info", "Detected and evaluated informat", "Interpretation information"}));
    EXPECT_EQ(sheets.at(0).value(2, 1).toString(), "Proj");
    const QString type = FixturePipeType();
    EXPECT_TRUE(QFile::exists(ExportFolder() + "/Proj/Road A/" + type + "/video/W3~W4_2.mp4"));
    EXPECT_TRUE(QFile::exists(ExportFolder() + "/Proj/Road A/" + type + "/image/W1~W2_4.png"));
    // Each picture the sheet names is a file the export wrote.
    for (int nRow = 2; nRow <= 5; ++nRow) {
        const QString picture = sheets.at(2).value(nRow, 13).toString();
        EXPECT_TRUE(QFile::exists(ExportFolder() + "/Proj/Road A/" + type + "/image/" + picture)) << nRow;
    }
    EXPECT_EQ(LastMessage(), "Data export has finished , do you sure to open the directory ?");
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_opened.first().toLocalFile(), ExportFolder() + "/Proj");
    EXPECT_EQ(CKVT_QX420Setting::getInstance()->getLastExportPath(),
              QDir::toNativeSeparators(ExportFolder() + "/Proj"));
    // A copy beside the test program, for review.
    const QString review = QDir(QCoreApplication::applicationDirPath()).filePath("data-export-workbook.xlsx");
    QFile::remove(review);
    QFile::copy(Workbook(), review);
}

TEST_F(ProjectDataExport, ASecondExportWithoutTheProjectSheetReplacesSheetsTwoAndThree)
{
    AddTwoVideos();
    OpenPage();
    Export();
    // The second video goes, with its defects; the rows written for it must
    // not stay behind.
    Run("delete from VedioCount where VedioFileName = 'two.mp4'");
    CKVT_QX420Setting::getInstance()->getDataExportParam().bProReport = false;

    Export();

    QList<WorksheetModel> sheets;
    ASSERT_TRUE(WorkbookReader::read(Workbook(), &sheets));
    ASSERT_EQ(sheets.size(), 3);
    EXPECT_EQ(sheets.at(0).name(), "Project Info");
    EXPECT_EQ(sheets.at(1).value(3, 1).toString(), "one.mp4");
    EXPECT_FALSE(sheets.at(1).value(4, 0).isValid());
    // Two defects of the one video: rows 2 and 3 below title and headers.
    EXPECT_TRUE(sheets.at(2).value(3, 0).isValid());
    EXPECT_FALSE(sheets.at(2).value(4, 0).isValid());
}

// A defect without a picture, first (an odd place) in one section and last
// (an even place) in the other: the sheet names no picture for it, and
// names only pictures the export wrote.
TEST_F(ProjectDataExport, ADefectWithoutAPictureHasNoPictureNameOnTheSheet)
{
    AddProject("Proj");
    const QString type = FixturePipeType();
    for (const auto& [name, time] : {std::pair<QString, int>("first-bare.hqv", 3), {"last-bare.hqv", 12}}) {
        ASSERT_TRUE(QFile::copy(m_inspection.Path("layout1.hqv"), m_inspection.Path(name)));
        ASSERT_TRUE(InspectionFixtures::Exec(
            m_inspection.Path(name),
            QString("UPDATE DefectsFound SET imgDataOrg = NULL, imgDataDefect = NULL WHERE nTimeIndex = %1")
                .arg(time)));
    }
    AddVideo({"one.mp4", "Road A", "W1~W2", type, "first-bare.hqv", nullptr});
    AddVideo({"two.mp4", "Road A", "W3~W4", type, "last-bare.hqv", nullptr});
    OpenPage();

    const QStringList lines = ExportThroughClosingList();

    // No picture was copied for them: the closing list says which defects.
    EXPECT_EQ(lines, QStringList({"Road A W1~W2, defect at 00:00:03 : the file does not exist",
                                  "Road A W1~W2, defect at 00:00:12 : the file does not exist"}));

    QList<WorksheetModel> sheets;
    ASSERT_TRUE(WorkbookReader::read(Workbook(), &sheets));
    ASSERT_EQ(sheets.size(), 3);
    // Rows by time: one's defect at 3 s, two's at 3 s, one's at 12 s, two's
    // at 12 s.
    QStringList pictures;
    for (int nRow = 2; nRow <= 5; ++nRow)
        pictures << sheets.at(2).value(nRow, 13).toString();
    EXPECT_EQ(pictures, QStringList({"", "W1~W2_2.png", "W1~W2_3.png", ""}));
    const QString images = "Proj/Road A/" + type + "/image/";
    EXPECT_EQ(ExportedFiles().filter("/image/"), QStringList({images + "W1~W2_2.png", images + "W1~W2_3.png"}));
}

TEST_F(ProjectDataExport, AFileWhereTheProjectFolderShouldBeIsAFailure)
{
    AddTwoVideos();
    QFile blocker(ExportFolder() + "/Proj");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    OpenPage();

    Export();

    ASSERT_FALSE(m_answer->messages().isEmpty());
    EXPECT_EQ(m_answer->messages().last().title, "Error");
    EXPECT_TRUE(LastMessage().contains("nothing was exported")) << LastMessage().toStdString();
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_EQ(ExportedFiles(), QStringList {"Proj"});
}

TEST_F(ProjectDataExport, TheClosingListGivesEachItemLeftOutWithItsReason)
{
    AddTwoVideos();
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("secret.png");
    QFile secret(outside);
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.close();
    const QString gone = QFileManager::getInstance()->GetCacheSubPath(kProjectKey) + "/gone.png";
    Run("update DefectInfo set ImagePath = '" + outside + "' where TimeIndex = 12");
    Run("update DefectInfo set ImagePath = '" + gone + "' where TimeIndex = 3");
    OpenPage();
    QString question;

    const QStringList lines = ExportThroughClosingList(&question);

    // Each picture by its section and the time of its defect, not by the
    // file in the cache. (The fixture's defects all name section W1~W2.)
    const QString goneLine = "Road A W1~W2, defect at 00:00:03 : the file does not exist";
    const QString outsideLine = "Road A W1~W2, defect at 00:00:12 : outside the project's cache";
    EXPECT_EQ(lines, QStringList({goneLine, goneLine, outsideLine, outsideLine}));
    EXPECT_TRUE(question.endsWith("do you sure to open the directory ?")) << question.toStdString();
    EXPECT_EQ(m_opened.size(), 1);
    EXPECT_TRUE(MessageTexts().isEmpty()) << MessageTexts().join("|").toStdString();
}

// Defects whose video row is missing (a database written by another
// program): the interpretation sheet lists them like the defect page, the
// parts made from the videos cannot hold their section and say so.
struct SectionWithoutVideoCase
{
    const char* name;
    bool bInterpretation;
    bool bVideo;
    QStringList lines;
};

const QString kLeftOut = " : its video is not in the project, only its defects are listed";

class SectionWithoutVideo : public ProjectDataExport, public testing::WithParamInterface<SectionWithoutVideoCase>
{
};

TEST_P(SectionWithoutVideo, IsNamedByEachPartThatLeavesItOut)
{
    const SectionWithoutVideoCase& c = GetParam();
    AddTwoVideos();
    Run("drop trigger vedio_delete");
    Run("delete from VedioCount where VedioFileName = 'two.mp4'");
    CKVT_QX420Setting::getInstance()->getDataExportParam().bInterpretation = c.bInterpretation;
    CKVT_QX420Setting::getInstance()->getDataExportParam().bVideo = c.bVideo;
    CKVT_QX420Setting::getInstance()->getDataExportParam().bImage = false;
    OpenPage();

    const QStringList lines = ExportThroughClosingList();

    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(ExportedFiles().filter("/video/").size(), c.bVideo ? 1 : 0);
    QList<WorksheetModel> sheets;
    ASSERT_TRUE(WorkbookReader::read(Workbook(), &sheets));
    ASSERT_EQ(sheets.size(), c.bInterpretation ? 3 : 1);
    if (c.bInterpretation) {
        // One section evaluated; all four defects interpreted.
        EXPECT_EQ(sheets.at(1).value(3, 1).toString(), "one.mp4");
        EXPECT_FALSE(sheets.at(1).value(4, 0).isValid());
        EXPECT_TRUE(sheets.at(2).value(5, 0).isValid());
        EXPECT_FALSE(sheets.at(2).value(6, 0).isValid());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Parts, SectionWithoutVideo,
    testing::Values(
        SectionWithoutVideoCase {
            "Sheets", true, false, {"Road A W1~W2 (2 defects) in Detected and evaluated information" + kLeftOut}},
        SectionWithoutVideoCase {"Videos", false, true, {"Road A W1~W2 (2 defects) in the videos" + kLeftOut}},
        SectionWithoutVideoCase {"SheetsAndVideos",
                                 true,
                                 true,
                                 {"Road A W1~W2 (2 defects) in Detected and evaluated information" + kLeftOut,
                                  "Road A W1~W2 (2 defects) in the videos" + kLeftOut}}),
    [](const testing::TestParamInfo<SectionWithoutVideoCase>& info) { return info.param.name; });

// A section whose inspection file in the cache cannot be read, or holds a
// record that cannot be read, is left out as the report leaves it out: no
// evaluation row scored from what is left of it, no interpretation rows, no
// video, no pictures, and the closing list names it once, by its road, pipe number and
// video, then its file and why.
struct UnreadableSectionCase
{
    const char* name;
    // Spoils the file; empty for a file that is gone.
    QString spoil;
    QString reason;
};

class UnreadableSection : public ProjectDataExport, public testing::WithParamInterface<UnreadableSectionCase>
{
};

TEST_P(UnreadableSection, IsLeftOutOfEveryPartAndNamedOnce)
{
    const UnreadableSectionCase& c = GetParam();
    AddProject("Proj");
    const QString type = FixturePipeType();
    AddVideo({"one.mp4", "Road A", "W1~W2", type, "layout1.hqv", nullptr});
    const QString key = AddVideo({"two.mp4", "Road A", "W3~W4", type, "layout1.hqv", nullptr});
    const QString file = QFileManager::getInstance()->GetCachePath(kProjectKey, key) + "/" + key + ".hqv";
    if (c.spoil.isEmpty()) {
        ASSERT_TRUE(QFile::remove(file));
    } else {
        ASSERT_TRUE(InspectionFixtures::Exec(file, c.spoil));
    }
    OpenPage();

    const QStringList lines = ExportThroughClosingList();

    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.first().startsWith("Road A W3~W4 two.mp4, " + file + " (" + c.reason))
        << lines.first().toStdString();
    EXPECT_TRUE(lines.first().endsWith(") : its inspection file cannot be read")) << lines.first().toStdString();
    QList<WorksheetModel> sheets;
    ASSERT_TRUE(WorkbookReader::read(Workbook(), &sheets));
    ASSERT_EQ(sheets.size(), 3);
    // One section evaluated, its two defects interpreted.
    EXPECT_EQ(sheets.at(1).value(3, 1).toString(), "one.mp4");
    EXPECT_FALSE(sheets.at(1).value(4, 0).isValid()) << sheets.at(1).value(4, 1).toString().toStdString();
    EXPECT_TRUE(sheets.at(2).value(3, 0).isValid());
    EXPECT_FALSE(sheets.at(2).value(4, 0).isValid());
    EXPECT_EQ(ExportedFiles().filter("/video/"), QStringList("Proj/Road A/" + type + "/video/W1~W2_1.mp4"));
    // The pictures of the defects by time: one's at 3 s, two's at 3 s, one's
    // at 12 s, two's at 12 s; two's stay behind with its rows.
    const QString images = "Proj/Road A/" + type + "/image/";
    EXPECT_EQ(ExportedFiles().filter("/image/"), QStringList({images + "W1~W2_1.png", images + "W1~W2_3.png"}));
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableSection,
    testing::Values(UnreadableSectionCase {"DefectRecord",
                                           "UPDATE DefectsFound SET strDefectParam = '<DefectParam><DefectName>1' "
                                           "WHERE nTimeIndex = 3",
                                           "strDefectParam of DefectsFound row 3 refused: line "},
                    UnreadableSectionCase {"TrackRecord", "UPDATE RobotTrackLog SET strRobotState = '<Other/>'",
                                           "strRobotState of RobotTrackLog row "},
                    UnreadableSectionCase {
                        "SectionRecord",
                        "UPDATE PipelineParam SET strParam = substr(strParam, 1, length(strParam) / 2)",
                        "strParam of PipelineParam refused: line "},
                    UnreadableSectionCase {"FileGone", QString(), "there is no such file"}),
    [](const testing::TestParamInfo<UnreadableSectionCase>& info) { return info.param.name; });

TEST(DataExportOutcomeDialog, AListLongerThanTheBoxScrollsDownAndWrapsALongLine)
{
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
        lines << QString("Main Road W1~W2, defect at 00:00:%1 : the file does not exist").arg(i, 2, 10, QChar('0'));
    const QString longLine = "Ring road between the north bridge and the old harbour gate, beside the market square "
                             "W12~W13, defect at 01:02:03 : no valid folder or file name";
    lines[1] = longLine;
    QDlgExportOutcome dialog(lines, "Data export has finished , do you sure to open the directory ?");
    dialog.show();
    QCoreApplication::processEvents();

    QListWidget* list = dialog.GetList();
    EXPECT_EQ(list->count(), 40);
    EXPECT_GT(list->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    // Nothing is read by scrolling sideways: the long line takes two rows
    // within the list's width.
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    const QRect longRect = list->visualItemRect(list->item(1));
    EXPECT_GE(longRect.height(), 2 * list->fontMetrics().height());
    EXPECT_LE(longRect.right(), list->viewport()->width());
    EXPECT_LT(list->visualItemRect(list->item(0)).height(), 2 * list->fontMetrics().height());
    // For review: the closing list as the user sees it.
    dialog.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("data-export-left-out.png"));
}

TEST_F(ProjectDataExport, NoFolderChosenExportsNothing)
{
    AddTwoVideos();
    OpenPage();
    m_strChosen.clear();

    m_page->handleDataExport();

    EXPECT_EQ(MessageTexts(), QStringList {"The export directory is empty"});
    EXPECT_EQ(ExportedFiles(), QStringList());
}

TEST_F(ProjectDataExport, TheExportActionAsksForTheOptionsFirst)
{
    AddTwoVideos();
    QPageProjectInfo& page = OpenPage();
    page.UpdateContextMenu();
    ASSERT_TRUE(page.GetExportDataAction()->isEnabled());
    CKVT_QX420Setting::getInstance()->getDataExportParam().bVideo = true;
    WhenShown<QDlgDataExport> cancel([](QDlgDataExport* dialog) { dialog->reject(); });

    page.GetExportDataAction()->trigger();

    EXPECT_TRUE(cancel.shown());
    EXPECT_TRUE(m_answer->messages().isEmpty());
    EXPECT_EQ(ExportedFiles(), QStringList());
}

struct OutcomeLookCase
{
    const char* name;
    const char* pageStyleSheet; // the page the dialog opens over; null for none
};

class DataExportOutcomeLook : public ::testing::TestWithParam<OutcomeLookCase>
{
};

TEST_P(DataExportOutcomeLook, EveryLineIsDarkOnLightShadedOrNotAndClickedOrNot)
{
    QWidget page;
    if (GetParam().pageStyleSheet) {
        ASSERT_TRUE(LoadStyleSheet(&page, QString::fromLatin1(GetParam().pageStyleSheet)));
    }
    QStringList lines;
    for (int i = 1; i <= 6; ++i)
        lines << QString("Main Road W1~W2, defect at 00:00:%1 : the file does not exist").arg(i, 2, 10, QChar('0'));
    auto* dialog =
        new QDlgExportOutcome(lines, "Data export has finished , do you sure to open the directory ?", &page);
    dialog->show();
    QCoreApplication::processEvents();
    QListWidget* list = dialog->GetList();
    // The user clicks a shaded line: it becomes the current one.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QCoreApplication::processEvents();
    ASSERT_EQ(list->currentRow(), 1);

    const QImage picture = list->viewport()->grab().toImage();
    for (int row = 0; row < list->count(); ++row) {
        const QRect rect = list->visualItemRect(list->item(row)).intersected(picture.rect());
        EXPECT_GE(TextContrast(picture, rect), 120) << "line " << row;
    }
    // For review: the lines as the user reads them.
    dialog->grab().save(QDir(QCoreApplication::applicationDirPath())
                            .filePath(QStringLiteral("data-export-left-out-%1.png").arg(GetParam().name)));
}

INSTANTIATE_TEST_SUITE_P(Pages, DataExportOutcomeLook,
                         ::testing::Values(OutcomeLookCase {"OverTheTablePage", ":/css/Theme/QSS/QWidget.css"},
                                           OutcomeLookCase {"OnItsOwn", nullptr}),
                         [](const ::testing::TestParamInfo<OutcomeLookCase>& info) { return info.param.name; });

} // namespace
