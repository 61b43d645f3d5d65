/*
 * Exercises the project database store against real files. It covers the schema written into a new
 * file and existing files opened as they are. It covers the delete triggers that cascade from
 * projects to videos to defects, project recounts, imports of a video with its defects as one
 * unit, and defect keys derived from video keys. It also covers inserted and updated row values,
 * per-project video and picture queries, guarded record counts and column additions, and a closed
 * store. Each test opens the store in its own folder and reads the results back with sqlite3,
 * independently of the store's own readers.
 */
#include "DataBaseFixture.h"
#include "LogCapture.h"
#include "database/QVedioInfo.h"
#include "settings/QSystemInfo.h"

#include <QFileInfo>
#include <QSqlQuery>

namespace {

// The file format as written down, compared with what SQLite keeps of it.
const char* const kProjectDetailText =
    "create table if not exists ProjectDetail(ProjectNumber TEXT NOT NULL,ProjectName TEXT NOT NULL,ProjectSite TEXT "
    "NOT NULL,Principal TEXT,CommencementDate TEXT,ReportNum TEXT,ClientUnits TEXT,ConstructionUnits TEXT,"
    "DesignUnits TEXT,BuildUnits TEXT,SuperviseUnits TEXT,MeasureType TEXT,MoveMethod TEXT,SealMethod TEXT,"
    "DrainageMethod TEXT,DesiltMethod TEXT,VedioNums INT DEFAULT 0,PipeNums INT DEFAULT 0,Mileages REAL DEFAULT 0,"
    "StandardInterpretationNums INT DEFAULT 0,iInterpretationNums INT DEFAULT 0,HashCode TEXT PRIMARY KEY );";
const char* const kVedioCountText =
    "create table if not exists VedioCount(RoadName TEXT NOT NULL,PipeNum TEXT,PipeType TEXT,PipeMeterial TEXT,"
    "VedioFileName TEXT,RecordDate TEXT,ImportDate TEXT,iDefectNums INT,Longitude REAL,Latitude REAL,HashCode TEXT "
    "PRIMARY KEY ,ProHashCode TEXT NOT NULL,PipeSectionLen REAL DEFAULT 0,PipeBranchDepth REAL DEFAULT 0,"
    "PipeSectionDiameter INT DEFAULT 0,CONSTRAINT ProHashCode FOREIGN KEY(ProHashCode) REFERENCES "
    "ProjectDetail(HashCode) on delete cascade on update cascade);";
const char* const kDefectInfoText =
    "create table if not exists DefectInfo(RoadName TEXT NOT NULL,PipeNum TEXT NOT NULL,PipeType TEXT,PipeMeterial "
    "TEXT,PipeDiameter INT,DefectName TEXT,DefectLevel TEXT,DefectType TEXT,DefectPosion TEXT,TestDate TEXT,"
    "InterpretaionDate TEXT,HashCode TEXT PRIMARY KEY ,VedioHashCode TEXT NOT NULL,Remark TEXT,ImagePath TEXT,"
    "ProHashCode TEXT NOT NULL,TimeIndex INT DEFAULT 0,DefectLength REAL DEFAULT 0,CONSTRAINT PipeHashCode FOREIGN "
    "KEY(VedioHashCode) REFERENCES VedioCount(HashCode) on delete cascade on update cascade);";
// Triggers are kept exactly as written, so they are compared verbatim without AsStored.
const char* const kProDeleteText = "CREATE TRIGGER [pro_delete] BEFORE DELETE ON [ProjectDetail] FOR EACH ROW BEGIN "
                                   "Delete From VedioCount Where ProHashCode=old.HashCode; END";
const char* const kVedioDeleteText = "CREATE TRIGGER [vedio_delete] BEFORE DELETE ON [VedioCount] FOR EACH ROW "
                                     "BEGIN Delete From DefectInfo Where VedioHashCode=old.HashCode; END";

// SQLite keeps "CREATE TABLE name(...)" without IF NOT EXISTS and the ";".
QString AsStored(QString text)
{
    // Only the lowercase form is replaced, which is how the three table texts above are written.
    text.replace("create table if not exists ", "CREATE TABLE ");
    if (text.endsWith(';'))
        text.chop(1);
    return text;
}

const QString kProject = "PROJECTKEY";
// Video keys are the 10-character project key plus five characters, matching the left(10) rule of
// the fixture's helpers.
const QString kVideoA = kProject + "VIDA1";
const QString kVideoB = kProject + "VIDB2";

using ProjectDataBase = DataBaseFixture;

TEST_F(ProjectDataBase, ANewFileHoldsTheThreeTablesBothTriggersAndThePerProjectIndexes)
{
    CKVT_QX420DataBase* db = Open();
    EXPECT_EQ(db->GetDatabasePath(), DataBaseFile());
    EXPECT_EQ(db->GetDatabase().connectionName(), "DB-QX420");
    EXPECT_TRUE(db->GetDatabase().isOpen());

    // Automatic indexes from PRIMARY KEY are left out. Ordering by rowid gives creation order:
    // three tables, two triggers, two indexes.
    const QString strSchema = Sqlite3(".mode list\n.separator |\nSELECT type, name, sql FROM sqlite_master "
                                      "WHERE name NOT LIKE 'sqlite_autoindex%' ORDER BY rowid;");
    const QStringList expected = {
        "table|ProjectDetail|" + AsStored(kProjectDetailText),
        "table|VedioCount|" + AsStored(kVedioCountText),
        "table|DefectInfo|" + AsStored(kDefectInfoText),
        QString("trigger|pro_delete|") + kProDeleteText,
        QString("trigger|vedio_delete|") + kVedioDeleteText,
        "index|DefectInfo_ProHashCode|CREATE INDEX DefectInfo_ProHashCode ON DefectInfo(ProHashCode, RoadName)",
        "index|VedioCount_ProHashCode|CREATE INDEX VedioCount_ProHashCode ON VedioCount(ProHashCode)"};
    EXPECT_EQ(strSchema.split('\n'), expected);
    // Foreign keys stay declarative: a defect may come before its video.
    EXPECT_EQ(Sqlite3("PRAGMA foreign_keys;"), "0");
    // Succeeds although no VedioCount row for kVideoA exists.
    EXPECT_TRUE(db->InsertDefectItem("Road", kVideoA, "2020-05-26", Pipe(), Defect(1)));
}

TEST_F(ProjectDataBase, AnExistingFileIsOpenedAsItIs)
{
    Open();
    AddProject(kProject);
    // Releasing and reopening must keep the project row, so an existing file is neither re-created
    // nor emptied.
    CKVT_QX420DataBase::releaseInstance();
    EXPECT_EQ(Open()->GetRecordNums("ProjectDetail", "1=1"), 1);
    CKVT_QX420DataBase::releaseInstance();

    // A file of other tables gets none of the project tables.
    QFile::remove(DataBaseFile());
    // sqlite3 creates the file itself, so the store finds a file that exists but holds none of its
    // tables.
    Sqlite3("CREATE TABLE Other(x);");
    Open();
    // Only Other is listed, so no project table or trigger was added to the existing file.
    EXPECT_EQ(Sqlite3("SELECT group_concat(name) FROM sqlite_master;"), "Other");
}

TEST_F(ProjectDataBase, DeletingAProjectTakesItsVideosAndTheirDefects)
{
    Open();
    const QString kOther = "OTHERPROJE";
    for (const QString& project : {kProject, kOther})
        AddProject(project);
    for (const QString& video : {kVideoA, kVideoB, kOther + "VIDC3"}) {
        AddVideo(video, 1, 1.0);
        AddDefect(video, 1);
        AddDefect(video, 2);
    }
    // The vedio_delete trigger takes kVideoA's two defects with it: 3 videos and 6 defects become
    // 2 and 4.
    Sqlite3("DELETE FROM VedioCount WHERE HashCode = '" + kVideoA + "';");
    EXPECT_EQ(Sqlite3("SELECT count(*) FROM ProjectDetail; SELECT count(*) FROM VedioCount; "
                      "SELECT count(*) FROM DefectInfo;"),
              "2\n2\n4");
    // pro_delete removes kVideoB's row, and vedio_delete then removes its defects. The other
    // project keeps its video and its two defects.
    Sqlite3("DELETE FROM ProjectDetail WHERE HashCode = '" + kProject + "';");
    EXPECT_EQ(Sqlite3("SELECT group_concat(HashCode) FROM VedioCount; SELECT count(*) FROM DefectInfo "
                      "WHERE ProHashCode = 'OTHERPROJE';  SELECT count(*) FROM DefectInfo;"),
              "OTHERPROJEVIDC3\n2\n2");
}

// The interpretations are the defect rows the defect page lists: those of a
// video whose row is missing too, and not a count the video row keeps.
TEST_F(ProjectDataBase, RecountWritesNumbersOfTheProjectsVideosAndListedDefects)
{
    CKVT_QX420DataBase* db = Open();
    const QString kEmpty = "EMPTYPROJE";
    AddProject(kProject);
    AddProject(kEmpty);
    AddVideo(kVideoA, 3, 12.5);
    AddVideo(kVideoB, 7, 30.25);
    for (int nTime = 1; nTime <= 3; ++nTime)
        AddDefect(kVideoA, nTime);
    AddDefect(kVideoB, 4);
    AddDefect(kProject + "GONE5", 5);

    int nVideos = -1, nPipes = -1, nStandard = -1, nInterpretations = -1;
    float fMileages = -1;
    // Mileage is 12.5 + 30.25 = 42.75. Interpretations are the 5 defect rows with the project key,
    // including the one of GONE5, which has no video row. They are not 3 + 7 from iDefectNums.
    ASSERT_TRUE(db->UpdateProjectCountInfo(kProject, nVideos, nPipes, fMileages, nStandard, nInterpretations));
    EXPECT_EQ(std::make_tuple(nVideos, nPipes, fMileages, nStandard, nInterpretations),
              std::make_tuple(2, 2, 42.75f, 0, 5));
    // typeof shows Mileages stored as real and counts as integers, not as text.
    EXPECT_EQ(Sqlite3("SELECT VedioNums, PipeNums, Mileages, StandardInterpretationNums, iInterpretationNums, "
                      "typeof(Mileages), typeof(VedioNums) FROM ProjectDetail WHERE HashCode = '" +
                      kProject + "';"),
              "2|2|42.75|0|5|real|integer");

    // A project without videos or defects gets zeros, written as 0 and 0.0.
    ASSERT_TRUE(db->UpdateProjectCountInfo(kEmpty, nVideos, nPipes, fMileages, nStandard, nInterpretations));
    EXPECT_EQ(std::make_tuple(nVideos, nPipes, fMileages, nStandard, nInterpretations),
              std::make_tuple(0, 0, 0.0f, 0, 0));
    EXPECT_EQ(Sqlite3("SELECT VedioNums, PipeNums, Mileages, iInterpretationNums FROM ProjectDetail "
                      "WHERE HashCode = '" +
                      kEmpty + "';"),
              "0|0|0.0|0");

    // More than six significant digits survive.
    AddVideo(kProject + "VIDD4", 0, 123444.45);
    ASSERT_TRUE(db->UpdateProjectCountInfo(kProject, nVideos, nPipes, fMileages, nStandard, nInterpretations));
    // 42.75 + 123444.45 = 123487.2. Printing with six significant digits would have given 123487.
    EXPECT_EQ(Sqlite3("SELECT Mileages FROM ProjectDetail WHERE HashCode = '" + kProject + "';"), "123487.2");
}

// A file written by another program may hold defect rows whose video row is
// missing: the defect page lists them, so opening the file keeps them, and
// copying the videos' texts into their defects leaves them as they are.
TEST_F(ProjectDataBase, DefectRowsWithoutTheirVideoStayWhenTheFileOpens)
{
    Open();
    AddProject(kProject);
    AddVideo(kVideoA, 1, 0);
    AddDefect(kVideoA, 1);
    AddDefect(kVideoB, 2);
    AddDefect(kVideoB, 3);
    // The video row changes after its defect was written, so only kVideoA's defect can pick up the
    // new road and pipe.
    Sqlite3("UPDATE VedioCount SET RoadName = 'New Road', PipeNum = 'C~D';");
    // Reopening the file must keep kVideoB's two defects, although no row exists for kVideoB.
    CKVT_QX420DataBase::releaseInstance();

    CKVT_QX420DataBase* db = Open();
    ASSERT_TRUE(db->UpdatePipelineInfoInDefectInfo());

    // The project's counts agree with what is listed, and the section of
    // the missing video is known for what is made from the videos.
    EXPECT_EQ(Sqlite3("SELECT VedioNums, iInterpretationNums FROM ProjectDetail;"), "1|3");
    // The missing video is listed once, with the road, pipe and key of its defects.
    EXPECT_EQ(db->GetSectionsWithoutVideo(kProject), QList<QVariantList>({{"Road", "A~B", kVideoB, 2}}));
    EXPECT_TRUE(db->GetSectionsWithoutVideo("OTHERPROJE").isEmpty());
    // The defect with a video row takes the new texts, while the orphan defects keep "Road" and
    // "A~B".
    EXPECT_EQ(Sqlite3("SELECT group_concat(HashCode || ':' || RoadName || ':' || PipeNum, ' ') FROM "
                      "(SELECT * FROM DefectInfo ORDER BY TimeIndex);"),
              kVideoA + "D_1:New Road:C~D " + kVideoB + "D_2:Road:A~B " + kVideoB + "D_3:Road:A~B");
    int nRows = 0, nColumns = 0;
    EXPECT_EQ(db->GetDefectContents(kProject, nRows, nColumns).size(), 3);
    EXPECT_EQ(db->GetDefectKeys(kProject).size(), 3);
    EXPECT_EQ(db->GetRecordNums("DefectInfo", "ProHashCode = '" + kProject + "'"), 3);
}

TEST_F(ProjectDataBase, AnImportedVideoIsStoredWithItsDefectsOrNotAtAll)
{
    CKVT_QX420DataBase* db = Open();
    AddProject(kProject);
    QVedioInfo video;
    video.RoadName = "Road";
    video.PipeNum = "W1~W2";
    video.HashCode = kVideoA;
    video.ProHashCode = kProject;
    video.iDefectNums = 2;

    // Both defects are stored with the video, with time indexes 3 and 4.
    EXPECT_TRUE(db->InsertImportedVideo(video, "2020-05-26", Pipe(), {Defect(3), Defect(4)}));
    EXPECT_EQ(Sqlite3("SELECT count(*) FROM VedioCount;"), "1");
    EXPECT_EQ(Sqlite3("SELECT group_concat(TimeIndex) FROM DefectInfo WHERE VedioHashCode = '" + kVideoA + "';"),
              "3,4");

    // The same key again: the video's row is refused, and no defect of it
    // is stored either.
    video.HashCode = kVideoA;
    // A duplicate video key fails the whole import, so defect 5 is not stored and the count stays
    // 2.
    EXPECT_FALSE(db->InsertImportedVideo(video, "2020-05-26", Pipe(), {Defect(5)}));
    EXPECT_EQ(Sqlite3("SELECT count(*) FROM DefectInfo;"), "2");
}

TEST_F(ProjectDataBase, DefectKeysNestInTheVideoKey)
{
    CKVT_QX420DataBase* db = Open();
    const QString kVideo = "ABCDEFGHIJKLMNO";
    ASSERT_TRUE(db->InsertDefectItem("Road", kVideo, "2020-05-26", Pipe(), Defect(5)));
    // The defect key is the video key plus "D_5", and the project key is the video key's first 10
    // characters.
    EXPECT_EQ(Sqlite3("SELECT HashCode, VedioHashCode, ProHashCode, TimeIndex FROM DefectInfo;"),
              "ABCDEFGHIJKLMNOD_5|ABCDEFGHIJKLMNO|ABCDEFGHIJ|5");

    LogCapture log;
    // The same time index gives the same key, so the primary key refuses the row and the SQLite
    // error is logged.
    EXPECT_FALSE(db->InsertDefectItem("Road", kVideo, "2020-05-26", Pipe(), Defect(5)));
    EXPECT_TRUE(log.contains("UNIQUE constraint failed"));

    // The batch leaves out only the row that collides.
    EXPECT_EQ(db->InsertDefectItems("Road", kVideo, "2020-05-26", Pipe(), {Defect(6), Defect(5), Defect(7)}), 2);
    EXPECT_EQ(Sqlite3("SELECT group_concat(TimeIndex) FROM (SELECT TimeIndex FROM DefectInfo ORDER BY TimeIndex);"),
              "5,6,7");
    // An empty batch stores nothing and returns 0.
    EXPECT_EQ(db->InsertDefectItems("Road", kVideo, "2020-05-26", Pipe(), {}), 0);
}

TEST_F(ProjectDataBase, RowValuesOfAnInsertedDefect)
{
    CKVT_QX420DataBase* db = Open();
    CDefectItem item = Defect(9);
    ASSERT_TRUE(db->InsertDefectItem("Road 1", kVideoA, "20200526", Pipe(), item));
    QSystemInfo* options = QSystemInfo::getInstance();
    // Columns in table order. The pipe number is the start and end wells joined by '~'. Type and
    // material are option texts. DefectLevel 2 is stored as "level 3". The last two values are
    // TimeIndex and DefectLength.
    const QStringList expected = {"Road 1",
                                  "W1~W2",
                                  options->GetOption(QSystemInfo::PipeType, 1),
                                  options->GetOption(QSystemInfo::PipeMaterial, 2),
                                  "300",
                                  item.m_DefectParam.GetDefectNameText(),
                                  "level 3",
                                  item.m_DefectParam.GetDefectPropertyText(),
                                  item.m_DefectParam.GetDefectPositionText(),
                                  "20200526",
                                  "2020-05-27 10:11:12",
                                  kVideoA + "D_9",
                                  kVideoA,
                                  "remark",
                                  "/cache/P/V/Images/5_defect.png",
                                  kProject,
                                  "9",
                                  "1.5"};
    // A separator none of the values contains lets the row split into its 18 columns.
    EXPECT_EQ(Sqlite3(".separator ^\nSELECT * FROM DefectInfo;").split('^'), expected);

    // Not a defect at all: the name is an empty text, not NULL.
    CDefectItem none = Defect(10);
    none.m_DefectParam.DefectName = 99;
    ASSERT_TRUE(db->InsertDefectItem("Road 1", kVideoA, "20200526", Pipe(), none));
    // Even for this item the column holds a text, so readers never meet NULL there.
    EXPECT_EQ(Sqlite3("SELECT typeof(DefectName) FROM DefectInfo WHERE TimeIndex = 10;"), "text");
}

TEST_F(ProjectDataBase, UpdateRewritesOnlyTheInterpretation)
{
    CKVT_QX420DataBase* db = Open();
    ASSERT_TRUE(db->InsertDefectItem("Road", kVideoA, "2020-05-26", Pipe(), Defect(3)));
    CDefectItem item = Defect(3);
    // Level 0 is stored as "level 1". Remark and length change, while ImagePath and TestDate keep
    // their inserted values.
    item.m_DefectParam.DefectLevel = 0;
    item.m_DefectParam.strRemark = "changed";
    item.m_DefectParam.fLength = 2.25f;
    item.m_strDefectImgPath = "/elsewhere.png";
    ASSERT_TRUE(db->UpdateDefectItem(kVideoA, item));
    const QStringList row =
        Sqlite3("SELECT DefectLevel, Remark, DefectLength, ImagePath, TestDate, InterpretaionDate FROM DefectInfo;")
            .split('|');
    ASSERT_EQ(row.size(), 6);
    EXPECT_EQ(row.mid(0, 5),
              QStringList({"level 1", "changed", "2.25", "/cache/P/V/Images/5_defect.png", "2020-05-26"}));
    // The stored interpretation date is a valid timestamp, but not the item's own
    // strInterpretDate.
    EXPECT_NE(row[5], "2020-05-27 10:11:12");
    EXPECT_TRUE(QDateTime::fromString(row[5], "yyyy-MM-dd hh:mm:ss").isValid()) << row[5].toStdString();

    // The delete key is the video key plus "D_3".
    ASSERT_TRUE(db->DeleteDefectItem(kVideoA + "D_3"));
    EXPECT_EQ(Sqlite3("SELECT count(*) FROM DefectInfo;"), "0");
}

TEST_F(ProjectDataBase, VideoQueriesOfAProject)
{
    CKVT_QX420DataBase* db = Open();
    AddVideo(kVideoA, 0, 1);
    AddVideo(kVideoB, 0, 1);
    AddVideo("OTHERPROJEVIDC3", 0, 1);
    // Gives every video the same pipe data, which UpdatePipelineInfoInDefectInfo later copies into
    // the defects.
    Sqlite3("UPDATE VedioCount SET PipeNum = 'A~B', PipeType = 'T', PipeMeterial = 'M', PipeSectionDiameter = 500;");
    // Inserted out of order, so the ascending order of GetDefectKeys comes from the query.
    for (int nTime : {30, 10, 20})
        ASSERT_TRUE(db->InsertDefectItem("Road", kVideoA, "2020-05-26", Pipe(), Defect(nTime)));

    const QList<QVariantList> videos = db->GetVideoKeys(kProject);
    ASSERT_EQ(videos.size(), 2);
    // Each video entry is road, pipe number, pipe type, file name and key. The video of OTHERPROJE
    // is left out.
    EXPECT_EQ(videos[0], QVariantList({"Road", "A~B", "T", kVideoA + ".mp4", kVideoA}));
    EXPECT_EQ(db->GetVedioHashCodeFromDefectInfo(kProject),
              QStringList({kVideoA + ";" + kVideoA + ".mp4", kVideoB + ";" + kVideoB + ".mp4"}));

    ASSERT_TRUE(db->updateVideoInterpretationNum(kVideoA, 3));
    ASSERT_TRUE(db->UpdatePipelineInfoInDefectInfo());
    // updateVideoInterpretationNum writes the given number into iDefectNums.
    EXPECT_EQ(Sqlite3("SELECT iDefectNums FROM VedioCount WHERE HashCode = '" + kVideoA + "';"), "3");
    // The diameter 500 comes from PipeSectionDiameter and replaces the 300 the defects were
    // inserted with.
    EXPECT_EQ(Sqlite3("SELECT DISTINCT PipeNum, PipeType, PipeMeterial, PipeDiameter FROM DefectInfo;"), "A~B|T|M|500");

    Sqlite3("UPDATE DefectInfo SET ImagePath = 'p' || TimeIndex;");
    const QList<QVariantList> pictures = db->GetDefectKeys(kProject);
    ASSERT_EQ(pictures.size(), 3);
    // A picture entry is road, pipe, type, image path, time index and video key. Time 10 comes
    // first and time 30 last.
    EXPECT_EQ(pictures[0], QVariantList({"Road", "A~B", "T", "p10", 10, kVideoA}));
    EXPECT_EQ(pictures[2].value(3), "p30");
    EXPECT_TRUE(db->GetVideoKeys("NOPROJECT0").isEmpty());
}

TEST_F(ProjectDataBase, RecordCountsOfTheThreeTablesOnly)
{
    CKVT_QX420DataBase* db = Open();
    AddProject(kProject);
    AddVideo(kVideoA, 0, 1);
    struct Case
    {
        QString table;
        QString filter;
        int nCount;
    };
    // A broken filter, a second statement, a table outside the three, and a table name carrying
    // SQL each give -1.
    const Case cases[] = {
        {"ProjectDetail", "1=1", 1},
        {"VedioCount", "ProHashCode = '" + kProject + "'", 1},
        {"DefectInfo", "1=1", 0},
        {"VedioCount", "RoadName = 'none'", 0},
        {"VedioCount", "RoadName = = 'x'", -1},
        {"VedioCount", "1=1; DELETE FROM VedioCount", -1},
        {"sqlite_master", "1=1", -1},
        {"VedioCount WHERE 1=1 OR", "1=1", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db->GetRecordNums(c.table, c.filter), c.nCount) << (c.table + " " + c.filter).toStdString();
    // The single row left shows the DELETE in the filter never ran.
    EXPECT_EQ(Sqlite3("SELECT count(*) FROM VedioCount;"), "1");
}

TEST_F(ProjectDataBase, InterpretationSheetRows)
{
    CKVT_QX420DataBase* db = Open();
    CDefectItem item = Defect(4);
    ASSERT_TRUE(db->InsertDefectItem("Road", kVideoA, "20200526", Pipe(), item));
    ASSERT_TRUE(db->InsertDefectItem("Road", kVideoA, "2020-05-26 08:00:00", Pipe(), Defect(8)));
    // A level text in another form. It reads back as "/", while "level 3" reads back as the number
    // 3.
    Sqlite3("UPDATE DefectInfo SET DefectLevel = 'grade 3' WHERE TimeIndex = 8;");

    int nRows = -1, nColumns = -1;
    const QVariantList rows = db->GetDefectContents(kProject, nRows, nColumns);
    EXPECT_EQ(nRows, 2);
    // 11 is the reported column count, although each row holds 16 values.
    EXPECT_EQ(nColumns, 11);
    ASSERT_EQ(rows.size(), 2);
    QSystemInfo* options = QSystemInfo::getInstance();
    // The level comes back as the number 3. A date-only test date gains " 00:00:00". Two empty
    // texts sit between the length and the remark.
    const QVariantList expected = {"Road",
                                   "W1~W2",
                                   options->GetOption(QSystemInfo::PipeType, 1),
                                   options->GetOption(QSystemInfo::PipeMaterial, 2),
                                   300,
                                   item.m_DefectParam.GetDefectNameText(),
                                   3,
                                   item.m_DefectParam.GetDefectPropertyText(),
                                   item.m_DefectParam.GetDefectPositionText(),
                                   1.5,
                                   "",
                                   "",
                                   "remark",
                                   "/cache/P/V/Images/5_defect.png",
                                   "2020-05-26 00:00:00",
                                   "2020-05-27 10:11:12"};
    EXPECT_EQ(rows[0].toList(), expected);
    const QVariantList second = rows[1].toList();
    EXPECT_EQ(second.value(6), "/");
    EXPECT_EQ(second.value(14), "2020-05-26 08:00:00");

    nRows = nColumns = -1;
    EXPECT_TRUE(db->GetDefectContents("NOPROJECT0", nRows, nColumns).isEmpty());
    // For a project without defects the row count is set to 0 rather than left as it was.
    EXPECT_EQ(nRows, 0);
}

TEST_F(ProjectDataBase, ColumnsAreAskedAndAddedByName)
{
    CKVT_QX420DataBase* db = Open();
    // Names must match exactly, so "timeindex" in lower case is not found. Answers come back in
    // the order asked.
    EXPECT_EQ(db->IsColumnExist("DefectInfo", {"TimeIndex", "Missing", "timeindex", "HashCode"}),
              QList<bool>({true, false, false, true}));
    EXPECT_TRUE(db->IsColumnExist("DefectInfo", {}).isEmpty());
    // An unknown table answers false for each name asked.
    EXPECT_EQ(db->IsColumnExist("NoTable", {"HashCode"}), QList<bool>({false}));

    EXPECT_TRUE(db->AddNewColumn("VedioCount", "Extra INT DEFAULT 7"));
    EXPECT_EQ(Sqlite3("SELECT dflt_value FROM pragma_table_info('VedioCount') WHERE name = 'Extra';"), "7");
    // Adding an existing column, a column to a table outside the three, or a definition carrying a
    // second statement is refused. The 15 columns plus Extra make 16.
    EXPECT_FALSE(db->AddNewColumn("VedioCount", "Extra INT DEFAULT 7"));
    EXPECT_FALSE(db->AddNewColumn("sqlite_master", "Other INT"));
    EXPECT_FALSE(db->AddNewColumn("VedioCount", "Other INT; DROP TABLE VedioCount"));
    EXPECT_EQ(Sqlite3("SELECT count(*) FROM pragma_table_info('VedioCount');"), "16");
}

TEST_F(ProjectDataBase, AClosedStoreRunsNothing)
{
    CKVT_QX420DataBase* db = Open();
    {
        LogCapture log;
        db->closeDatabase();
        EXPECT_TRUE(log.contains("m_db isOpen"));
    }
    EXPECT_FALSE(db->GetDatabase().isOpen());
    // While closed, writes return false and counts return -1.
    EXPECT_FALSE(db->InsertDefectItem("Road", kVideoA, "2020-05-26", Pipe(), Defect(1)));
    EXPECT_EQ(db->GetRecordNums("DefectInfo", "1=1"), -1);
    // The connection stays registered and opens again.
    db->setDatabasePath(DataBaseFile());
    EXPECT_EQ(db->GetRecordNums("DefectInfo", "1=1"), 0);
}

TEST(DataBaseOperator, AnswersItsOwnConnectionName)
{
    CDataBaseOperator base;
    // The base operator answers its own name, not the store's "DB-QX420".
    EXPECT_EQ(base.GetConnectionName(), "KVT-QX420");
}

} // namespace
