#include "../export/RawWorkbook.h"
#include "PageFixture.h"
#include "TestTime.h"
#include "database/CKVT_QX420DataBase.h"
#include "pages/FileNameByDialog.h"
#include "pages/QPageDefectInfo.h"
#include "pages/QPageProjectInfo.h"
#include "pages/QPageVedioInfo.h"
#include "settings/CKVT_QX420Setting.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The sheet of each table page, written through the page's Export button as
// a user writes it, and read back apart from the office layer.
class PageSheetExport : public PageFixture
{
protected:
    PageSheetExport()
    {
        AddProjects(1);
        Settings()->setCurrentProject("N01", ProjectKey(1), "Name 1", "Site 1");
        Run(QString("insert into VedioCount(RoadName, PipeNum, PipeType, PipeMeterial, VedioFileName, HashCode, "
                    "ProHashCode) values('Main Road', 'P1~P2', 'Sewer', 'Concrete', 'one.mp4', '%1ABCDE', '%1')")
                .arg(ProjectKey(1)));
        // Three defects of the video: the first with a picture in the
        // project's cache, the second without a picture path, the third
        // naming a picture that was never written (a defect without a
        // picture, as the import stores it); a length stored from single
        // precision, as the import stores it.
        const QString strPictures = CacheFolder(ProjectKey(1)) + "/" + ProjectKey(1) + "ABCDE/Images";
        EXPECT_TRUE(QDir().mkpath(strPictures));
        QFile picture(strPictures + "/3_defect.png");
        EXPECT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.close();
        const QStringList pictures = {picture.fileName(), QString(), strPictures + "/5_defect.png"};
        QSqlQuery insert(CKVT_QX420DataBase::getInstance()->GetDatabase());
        EXPECT_TRUE(insert.prepare(
            "insert into DefectInfo(RoadName, PipeNum, PipeType, PipeMeterial, PipeDiameter, DefectName, "
            "DefectLevel, DefectType, DefectPosion, TestDate, InterpretaionDate, HashCode, VedioHashCode, Remark, "
            "ImagePath, ProHashCode, TimeIndex, DefectLength) values('Main Road', 'P1~P2', 'Sewer', 'Concrete', 600, "
            "'(PL) Rupture', 'level2', 'Structural defects', ?, '20200526', '2020-05-27 10:00:00', ?, ?, ?, ?, ?, ?, "
            "?)"));
        const QString strVideo = ProjectKey(1) + "ABCDE";
        for (int i = 0; i < pictures.size(); ++i) {
            insert.addBindValue(QString("%1m").arg(i + 1));
            insert.addBindValue(strVideo + QString("D_%1").arg(3 + i));
            insert.addBindValue(strVideo);
            insert.addBindValue(QString("remark %1").arg(i + 1));
            insert.addBindValue(pictures.at(i));
            insert.addBindValue(ProjectKey(1));
            insert.addBindValue(3 + i);
            insert.addBindValue(double(0.2f));
            EXPECT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
        }
    }

    ~PageSheetExport() override
    {
        SetFileNameChooser(nullptr);
        m_page.reset();
        m_holder.reset();
    }

    CKVT_QX420Setting* Settings() { return CKVT_QX420Setting::getInstance(); }

    // Opens the page, clicks its Export button and waits for the file the
    // save dialog names.
    RawWorkbook Export(int nPageType, const std::function<QWidget*(QWidget*)>& makePage)
    {
        Settings()->setCurrentPage(nPageType);
        m_holder = std::make_unique<QWidget>();
        m_holder->resize(1200, 800);
        m_page.reset(makePage(m_holder.get()));
        m_page->resize(1200, 800);
        // The video page is disabled while it loads its first row's file.
        EXPECT_TRUE(TestTime::waitFor([this] { return m_page->isEnabled(); }));
        const QString strFile = m_home.filePath(QString("sheet%1.xlsx").arg(nPageType));
        SetFileNameChooser([&strFile](const QString&, const QString&, bool) { return strFile; });
        for (QPushButton* button : m_page->findChildren<QPushButton*>()) {
            if (button->text() == "Export")
                button->click();
        }
        EXPECT_TRUE(TestTime::waitFor([&strFile] { return QFile::exists(strFile); }, 20000));
        EXPECT_TRUE(MessageTexts().isEmpty()) << MessageTexts().join("|").toStdString();
        return RawWorkbook(strFile);
    }

    std::unique_ptr<QWidget> m_holder;
    std::unique_ptr<QWidget> m_page;
};

// The titles of the first row, up to the first empty cell.
QStringList Titles(const QHash<QString, QString>& cells)
{
    QStringList titles;
    for (char column = 'A'; column <= 'Z' && cells.contains(QString(column) + "1"); ++column)
        titles << cells.value(QString(column) + "1");
    return titles;
}

struct SheetCase
{
    const char* name;
    int nPageType;
    std::function<QWidget*(QWidget*)> makePage;
    int nColumns;
    const char* lastTitle;
    int nRows;
};

class EachPage : public PageSheetExport, public testing::WithParamInterface<SheetCase>
{
};

TEST_P(EachPage, ExportWritesTheWholeSheet)
{
    const SheetCase& c = GetParam();

    const RawWorkbook workbook = Export(c.nPageType, c.makePage);

    ASSERT_TRUE(workbook.isReadable());
    const QHash<QString, QString> cells = workbook.cellTexts(1);
    const QStringList titles = Titles(cells);
    ASSERT_EQ(titles.size(), c.nColumns) << titles.join("|").toStdString();
    EXPECT_EQ(titles.last(), c.lastTitle);
    EXPECT_TRUE(cells.contains(QString("A%1").arg(c.nRows + 1)));
    EXPECT_FALSE(cells.contains(QString("A%1").arg(c.nRows + 2)));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, EachPage,
    testing::Values(SheetCase {"Projects", CKVT_QX420Setting::PageProjectInfo,
                               [](QWidget* parent) { return new QPageProjectInfo(parent); }, 16, "Cleaning method", 1},
                    SheetCase {"Videos", CKVT_QX420Setting::PageVideoInfo,
                               [](QWidget* parent) { return new QPageVedioInfo(parent); }, 9, "Interpretion count", 1},
                    SheetCase {"Defects", CKVT_QX420Setting::PageDefectInfo,
                               [](QWidget* parent) { return new QPageDefectInfo(parent); }, 16, "Interpretation date",
                               3}),
    [](const testing::TestParamInfo<SheetCase>& info) { return info.param.name; });

TEST_F(PageSheetExport, TheDefectSheetHoldsWhatTheDataExportWrites)
{
    const RawWorkbook workbook =
        Export(CKVT_QX420Setting::PageDefectInfo, [](QWidget* parent) { return new QPageDefectInfo(parent); });

    const QHash<QString, QString> cells = workbook.cellTexts(1);
    // The page's default order puts the latest test first; all share it, so
    // the rows are found by their remarks.
    QHash<QString, int> rowOf;
    for (int nRow = 2; nRow <= 4; ++nRow)
        rowOf.insert(cells.value(QString("M%1").arg(nRow)), nRow);
    ASSERT_EQ(rowOf.size(), 3);
    const auto cell = [&cells, &rowOf](char column, const char* remark) {
        return cells.value(QString(column) + QString::number(rowOf.value(remark)));
    };
    EXPECT_EQ(cell('G', "remark 1"), "2");
    // The length as the page shows it, not as single precision widened.
    EXPECT_EQ(cell('J', "remark 1"), "0.2");
    EXPECT_TRUE(cell('K', "remark 1").startsWith("level2:")) << cell('K', "remark 1").toStdString();
    EXPECT_EQ(cell('L', "remark 1"), "2");
    // The picture under the name a data export gives its file; none for a
    // defect without a picture, whether it names no file or one that is
    // not there.
    EXPECT_EQ(cell('N', "remark 1"), "P1~P2_1.png");
    EXPECT_EQ(cell('N', "remark 2"), "");
    EXPECT_EQ(cell('N', "remark 3"), "");
    EXPECT_EQ(cell('O', "remark 1"), "2020-05-26 00:00:00");
}

TEST_F(PageSheetExport, TheSaveDialogStartsInTheLastFolderElseTheDocuments)
{
    Settings()->setCurrentPage(CKVT_QX420Setting::PageVideoInfo);
    m_holder = std::make_unique<QWidget>();
    auto* page = new QPageVedioInfo(m_holder.get());
    m_page.reset(page);
    EXPECT_TRUE(TestTime::waitFor([page] { return page->isEnabled(); }));
    QStringList startPaths;
    SetFileNameChooser([&startPaths](const QString&, const QString& dir, bool) {
        startPaths << dir;
        return QString();
    });
    const QString strLast = m_home.filePath("last");
    ASSERT_TRUE(QDir().mkpath(strLast));

    page->GetButton(QPageVedioInfo::ButtonExport)->click();
    Settings()->setLastExportPath(strLast + "/earlier.xlsx");
    page->GetButton(QPageVedioInfo::ButtonExport)->click();

    ASSERT_EQ(startPaths.size(), 2);
    EXPECT_EQ(QFileInfo(startPaths.at(0)).path(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_EQ(QFileInfo(startPaths.at(1)).path(), strLast);
}

} // namespace
