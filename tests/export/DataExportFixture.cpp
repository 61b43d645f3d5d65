/*
 * Builds the scene for export tests: it fixes the export clock, inserts project rows, adds videos
 * to each project's cache with optional inspection files whose defects go into DefectInfo, and
 * lists what an export produced. AddProject must run before AddVideo for the same key, since it
 * recreates the cache folder that AddVideo writes into. Video keys come from a per-fixture
 * counter, so they are unique within one test but repeat across tests, which is why the cache is
 * wiped for each project. An edit callback can change an inspection file, for example through
 * SetDefects, before its defects reach the database.
 */
#include "DataExportFixture.h"

#include "database/CKVT_QX420DataBase.h"
#include "export/CDataExporter.h"
#include "helpers/NumericTextHelpers.h"
#include "helpers/QFileManager.h"
#include "inspection/CFileHQV.h"
#include "settings/QSystemInfo.h"

#include <QDirIterator>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace {
constexpr int kCreateFile = 16;
}

DataExportFixture::DataExportFixture()
{
    // A fixed clock makes the stamp in exported names predictable, matching kStamp.
    CDataExporter::SetClock([] { return QDateTime(QDate(2020, 5, 26), QTime(14, 30, 5)); });
}

DataExportFixture::~DataExportFixture()
{
    CDataExporter::SetClock(nullptr);
}

void DataExportFixture::AddProject(const QString& name, const QString& key)
{
    QSqlQuery insert(CKVT_QX420DataBase::getInstance()->GetDatabase());
    ASSERT_TRUE(insert.prepare("insert into ProjectDetail(ProjectNumber, ProjectName, ProjectSite, CommencementDate, "
                               "HashCode) values(?, ?, 'Site', '2020-05-01', ?)"));
    // The project number is derived from the key, and the key itself is the HashCode that
    // AddVideo's rows refer to as ProHashCode.
    insert.addBindValue("N-" + key);
    insert.addBindValue(name);
    insert.addBindValue(key);
    ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
    // The cache lives as long as the process: an earlier test's videos of
    // the same key must not be found.
    QFileManager::getInstance()->DeleteCacheFolder(key);
    QFileManager::getInstance()->CreateCacheFolder(key);
}

QString DataExportFixture::AddVideo(const Video& video, const QString& projectKey)
{
    // The counter is incremented before use, so the first video of a fixture gets "V0001": for the
    // default project that is PRJ0000001V0001, four zero-padded digits after the V.
    const QString key = projectKey + QStringLiteral("V%1").arg(++m_nVideos, 4, 10, QLatin1Char('0'));
    const QString folder = QFileManager::getInstance()->GetCacheFolder(projectKey, key);
    // The copy is named by the video's key plus the suffix taken from the original file name; its
    // content is only a line of text naming the file.
    QFile copy(folder + "/" + key + GetFileSuffix(video.fileName));
    EXPECT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write("video " + video.fileName.toUtf8());
    copy.close();

    // An empty inspection name gives a video with no .hqv file and no defects, which is how tests
    // build a section without its inspection file.
    if (!video.inspection.isEmpty()) {
        const QString path = folder + "/" + key + ".hqv";
        EXPECT_TRUE(QFile::copy(m_inspection.Path(video.inspection), path));
        CFileHQV file;
        // Opening and traversing reads the pipeline parameters and defect list; the file's last
        // error is streamed if either step fails.
        EXPECT_TRUE(file.OpenFile(path) && file.TraversalFile()) << file.m_strLastError.toStdString();
        if (video.edit) {
            // After the edit, UpdatePipelineParam writes the change and a second traversal rereads
            // the file, so m_listDefects and m_PipelineParam reflect the edit.
            video.edit(file);
            EXPECT_TRUE(file.UpdatePipelineParam() && file.TraversalFile());
        }
        file.CloseFile();
        // Defects enter the database only after any edit, under the video's road and key.
        CKVT_QX420DataBase::getInstance()->InsertDefectItems(video.road, key, "2020-05-26", file.m_PipelineParam,
                                                             file.m_listDefects);
    }

    QSqlQuery insert(CKVT_QX420DataBase::getInstance()->GetDatabase());
    EXPECT_TRUE(insert.prepare("insert into VedioCount(RoadName, PipeNum, PipeType, VedioFileName, HashCode, "
                               "ProHashCode) values(?, ?, ?, ?, ?, ?)"));
    // The bind order must match the column list of the prepared insert: road, pipe number, pipe
    // type, file name, video key, project key.
    for (const QString& value : {video.road, video.pipeNumber, video.pipeType, video.fileName, key, projectKey})
        insert.addBindValue(value);
    EXPECT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
    return key;
}

QStringList DataExportFixture::ExportedFiles() const
{
    QStringList files;
    QDirIterator it(m_export.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(m_export.path().size() + 1);
    // Sorting removes any dependence on the order in which the directory iterator walks the tree.
    files.sort();
    return files;
}

QString DataExportFixture::FixturePipeType()
{
    CFileHQV file;
    // The default section type of a fresh file's parameters is turned into its display text
    // through the system options.
    file.m_PipelineParam.InitDefault();
    return QSystemInfo::getInstance()->GetOption(QSystemInfo::PipeType, file.m_PipelineParam.nPipeSectionType);
}

void DataExportFixture::SetDefects(CFileHQV& file, const QList<Defect>& defects)
{
    // Deleting from the last index down keeps the remaining indexes valid while items are removed.
    for (int i = file.m_listDefects.size() - 1; i >= 0; --i)
        file.DeleteDefectItem(i);
    // Time indexes start at 101 and rise by one, so each inserted defect gets its own time.
    int nTimeIndex = 100;
    for (const Defect& defect : defects) {
        CDefectItem item;
        item.nTimeIndex = ++nTimeIndex;
        item.m_DefectParam.DefectName = defect.kind;
        item.m_DefectParam.DefectProperty = defect.property;
        item.m_DefectParam.DefectLevel = defect.grade;
        item.m_DefectParam.fDistance = defect.distance;
        EXPECT_TRUE(file.InsertDefectItem(item)) << file.m_strLastError.toStdString();
    }
}
