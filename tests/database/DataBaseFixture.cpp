/*
 * Supports the database tests. Each test gets its own program folder through KVT_HOME, runs under
 * the report program profile, and has the store singleton released afterwards. Sqlite3 runs the
 * command-line sqlite3 tool as a separate process on the same file, both to seed rows and to read
 * results back. Because rows are seeded with plain SQL built from SqlText literals, the tests do
 * not rely on the store's own insert methods. Pipe and Defect build fixed in-memory records whose
 * values the tests compare against what was stored.
 */
#include "DataBaseFixture.h"
#include "TestTime.h"

#include "settings/ApplicationDir.h"
#include "settings/CLanguageSettings.h"

#include <QProcess>

DataBaseFixture::DataBaseFixture() = default;

void DataBaseFixture::TearDown()
{
    // The store is a singleton. Releasing it here keeps one test's instance from carrying over
    // into the next test's folder.
    CKVT_QX420DataBase::releaseInstance();
}

QString DataBaseFixture::DataBaseFile() const
{
    // Chinese and other languages use different file names in the application folder.
    return GetApplicationDirPath() +
           (CLanguageSettings::getInstance()->IsChinese() ? "/KVT_QX420_DataBase.prj" : "/KVT_QX420_DataBase_En.prj");
}

QString DataBaseFixture::Sqlite3(const QString& script) const
{
    QProcess sqlite;
    // -batch runs sqlite3 without interactive prompts. The script goes in on standard input.
    sqlite.start("sqlite3", {"-batch", DataBaseFile()});
    sqlite.write(script.toUtf8());
    // Closing the write channel ends input, so sqlite3 can finish. Without it, waitForFinished
    // would time out.
    sqlite.closeWriteChannel();
    // The wait goes through TestTime::scaled. Failures are EXPECTs, so the test goes on with
    // whatever output there was.
    EXPECT_TRUE(sqlite.waitForFinished(TestTime::scaled(30000)));
    EXPECT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();
    // Trimming lets tests compare against a bare value such as "0". Several result rows stay
    // separated by newlines.
    return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
}

void DataBaseFixture::AddProject(const QString& key) const
{
    // The key becomes HashCode, and the other NOT NULL columns get fixed values.
    Sqlite3(QString("INSERT INTO ProjectDetail (ProjectNumber, ProjectName, ProjectSite, HashCode) "
                    "VALUES ('N', 'Name', 'Site', %1);")
                .arg(SqlText(key)));
}

void DataBaseFixture::AddVideo(const QString& key, int nDefects, double dLength) const
{
    // The file name is key + ".mp4", and the project key is the key's first 10 characters. The
    // length is written with 15 significant digits, so a value like 123444.45 keeps its precision.
    Sqlite3(QString("INSERT INTO VedioCount (RoadName, VedioFileName, iDefectNums, PipeSectionLen, HashCode, "
                    "ProHashCode) VALUES ('Road', %1, %2, %3, %4, %5);")
                .arg(SqlText(key + ".mp4"))
                .arg(nDefects)
                .arg(dLength, 0, 'g', 15)
                .arg(SqlText(key))
                .arg(SqlText(key.left(10))));
}

void DataBaseFixture::AddDefect(const QString& videoKey, int nTimeIndex) const
{
    // A defect key is videoKey + "D_" + time index, e.g. "PROJECTKEYVIDA1D_2". The video and
    // project keys are derived from it the same way AddVideo does.
    Sqlite3(QString("INSERT INTO DefectInfo (RoadName, PipeNum, HashCode, VedioHashCode, ProHashCode, TimeIndex) "
                    "VALUES ('Road', 'A~B', %1, %2, %3, %4);")
                .arg(SqlText(videoKey + "D_" + QString::number(nTimeIndex)))
                .arg(SqlText(videoKey))
                .arg(SqlText(videoKey.left(10)))
                .arg(nTimeIndex));
}

PipelineParam DataBaseFixture::Pipe()
{
    PipelineParam pipe;
    pipe.strStartWellID = "W1";
    pipe.strEndWellID = "W2";
    pipe.nPipeSectionType = 1;
    pipe.nPipeSectionMaterial = 2;
    pipe.nPipeSectionDiameter = 300;
    return pipe;
}

CDefectItem DataBaseFixture::Defect(int nTimeIndex)
{
    CDefectItem item;
    item.nTimeIndex = nTimeIndex;
    item.m_DefectParam.DefectName = 1;
    item.m_DefectParam.DefectProperty = 0;
    item.m_DefectParam.DefectLevel = 2;
    item.m_DefectParam.fLength = 1.5f;
    item.m_DefectParam.fDistance = 4.25f;
    item.m_DefectParam.strRemark = "remark";
    item.m_DefectParam.strInterpretDate = "2020-05-27 10:11:12";
    item.m_strDefectImgPath = "/cache/P/V/Images/5_defect.png";
    return item;
}

QString SqlText(const QString& text)
{
    // Quotes are doubled, so O'Brien becomes 'O''Brien'. The QString(text) copy keeps the caller's
    // string unchanged by replace.
    return "'" + QString(text).replace("'", "''") + "'";
}
