#pragma once

// Every statement of the project database, as plain constants: values reach
// SQL only as bound parameters, so a key, a road name or a remark holding an
// apostrophe can neither break nor change a statement. The creation texts and
// the triggers are the file format (the misspelt names included) and stay
// exactly as written.
namespace ProjectDataBaseSql {

constexpr const char kCreateProjectDetail[] =
    "create table if not exists ProjectDetail(ProjectNumber TEXT NOT NULL,ProjectName TEXT NOT NULL,ProjectSite TEXT "
    "NOT NULL,Principal TEXT,CommencementDate TEXT,ReportNum TEXT,ClientUnits TEXT,ConstructionUnits TEXT,DesignUnits "
    "TEXT,BuildUnits TEXT,SuperviseUnits TEXT,MeasureType TEXT,MoveMethod TEXT,SealMethod TEXT,DrainageMethod "
    "TEXT,DesiltMethod TEXT,VedioNums INT DEFAULT 0,PipeNums INT DEFAULT 0,Mileages REAL DEFAULT "
    "0,StandardInterpretationNums INT DEFAULT 0,iInterpretationNums INT DEFAULT 0,HashCode TEXT PRIMARY KEY );";

constexpr const char kCreateVedioCount[] =
    "create table if not exists VedioCount(RoadName TEXT NOT NULL,PipeNum TEXT,PipeType TEXT,PipeMeterial "
    "TEXT,VedioFileName TEXT,RecordDate TEXT,ImportDate TEXT,iDefectNums INT,Longitude REAL,Latitude REAL,HashCode "
    "TEXT PRIMARY KEY ,ProHashCode TEXT NOT NULL,PipeSectionLen REAL DEFAULT 0,PipeBranchDepth REAL DEFAULT "
    "0,PipeSectionDiameter INT DEFAULT 0,CONSTRAINT ProHashCode FOREIGN KEY(ProHashCode) REFERENCES "
    "ProjectDetail(HashCode) on delete cascade on update cascade);";

constexpr const char kCreateDefectInfo[] =
    "create table if not exists DefectInfo(RoadName TEXT NOT NULL,PipeNum TEXT NOT NULL,PipeType TEXT,PipeMeterial "
    "TEXT,PipeDiameter INT,DefectName TEXT,DefectLevel TEXT,DefectType TEXT,DefectPosion TEXT,TestDate "
    "TEXT,InterpretaionDate TEXT,HashCode TEXT PRIMARY KEY ,VedioHashCode TEXT NOT NULL,Remark TEXT,ImagePath "
    "TEXT,ProHashCode TEXT NOT NULL,TimeIndex INT DEFAULT 0,DefectLength REAL DEFAULT 0,CONSTRAINT PipeHashCode "
    "FOREIGN KEY(VedioHashCode) REFERENCES VedioCount(HashCode) on delete cascade on update cascade);";

// The tables' pages are read per project; the indexes let a page's count and
// rows skip the other projects' rows (the defect page's default order rides
// along).
constexpr const char kCreateDefectInfoIndex[] =
    "CREATE INDEX IF NOT EXISTS DefectInfo_ProHashCode ON DefectInfo(ProHashCode, RoadName);";
constexpr const char kCreateVedioCountIndex[] =
    "CREATE INDEX IF NOT EXISTS VedioCount_ProHashCode ON VedioCount(ProHashCode);";

constexpr const char kCreateProDeleteTrigger[] =
    "CREATE TRIGGER [pro_delete] BEFORE DELETE ON [ProjectDetail] FOR EACH ROW BEGIN Delete From VedioCount Where "
    "ProHashCode=old.HashCode; END";

constexpr const char kCreateVedioDeleteTrigger[] =
    "CREATE TRIGGER [vedio_delete] BEFORE DELETE ON [VedioCount] FOR EACH ROW BEGIN Delete From DefectInfo Where "
    "VedioHashCode=old.HashCode; END";

// The table is bound as a value of the table-valued form of the pragma.
constexpr const char kColumnNames[] = "SELECT * FROM pragma_table_info(:TableName)";

constexpr const char kSelectDefectKeys[] = "Select HashCode FROM DefectInfo";
constexpr const char kUpdateTimeIndex[] = "UPDATE DefectInfo SET TimeIndex = :TimeIndex WHERE HashCode = :HashCode;";

// A defect row whose video row is missing keeps its texts: it has no video
// to copy them from, and its road and pipe number must not become NULL.
constexpr const char kUpdatePipelineInfo[] =
    "UPDATE DefectInfo SET  RoadName = (SELECT RoadName FROM VedioCount WHERE VedioCount.HashCode = "
    "DefectInfo.VedioHashCode), PipeNum = (SELECT PipeNum FROM VedioCount WHERE VedioCount.HashCode = "
    "DefectInfo.VedioHashCode) ,PipeType = (SELECT PipeType FROM VedioCount WHERE VedioCount.HashCode = "
    "DefectInfo.VedioHashCode) ,PipeMeterial = (SELECT PipeMeterial FROM VedioCount WHERE VedioCount.HashCode = "
    "DefectInfo.VedioHashCode) ,PipeDiameter = (SELECT PipeSectionDiameter FROM VedioCount WHERE "
    "VedioCount.HashCode = DefectInfo.VedioHashCode) WHERE VedioHashCode IN (SELECT HashCode FROM VedioCount) ;";

// The interpretations are the project's defect rows, as the defect page lists
// them, those whose video row is missing included.
constexpr const char kCountProject[] =
    "SELECT COUNT(*),(SELECT COUNT(*) FROM DefectInfo WHERE ProHashCode = :DefectProHashCode) SUM_DefectNum "
    ",SUM(PipeSectionLen) SUM_SectionLen FROM VedioCount WHERE ProHashCode =  :ProHashCode";
// Projects holding defect rows whose video row is missing.
constexpr const char kSelectProjectsWithDefectsWithoutVideo[] =
    "SELECT DISTINCT ProHashCode FROM DefectInfo WHERE VedioHashCode NOT IN (SELECT HashCode FROM VedioCount) ;";
constexpr const char kUpdateProjectCounts[] =
    "UPDATE ProjectDetail SET VedioNums = :VedioNums ,PipeNums=:PipeNums ,Mileages=:Mileages "
    ",StandardInterpretationNums=:StandardInterpretationNums ,iInterpretationNums=:iInterpretationNums WHERE "
    "HashCode = :HashCode";

constexpr const char kDeleteDefect[] = "DELETE FROM DefectInfo WHERE HashCode == :HashCode ;";
constexpr const char kDeleteVideoDefects[] = "DELETE FROM DefectInfo WHERE VedioHashCode = :VedioHashCode ;";
constexpr const char kUpdateVideoDefectCount[] =
    "UPDATE VedioCount SET iDefectNums = :iDefectNums WHERE HashCode = :HashCode ;";

constexpr const char kSelectVideoKeys[] =
    "SELECT RoadName , PipeNum , PipeType , VedioFileName , HashCode FROM VedioCount WHERE ProHashCode = :ProHashCode";
// The time index names a defect to the user when its picture is left out;
// the video key tells the section it belongs to.
constexpr const char kSelectDefectPictures[] =
    "SELECT RoadName , PipeNum , PipeType , ImagePath , TimeIndex , VedioHashCode FROM DefectInfo "
    "WHERE ProHashCode = :ProHashCode Order By TimeIndex ASC , HashCode ASC ;";
// Per video key of the project's defect rows that no video row has: road,
// pipe number, key and the number of its defects, in the order of their
// first defects.
constexpr const char kSelectSectionsWithoutVideo[] =
    "SELECT MIN(RoadName) , MIN(PipeNum) , VedioHashCode , COUNT(*) FROM DefectInfo WHERE ProHashCode = :ProHashCode "
    "AND VedioHashCode NOT IN (SELECT HashCode FROM VedioCount) GROUP BY VedioHashCode "
    "ORDER BY MIN(TimeIndex) , VedioHashCode ;";
constexpr const char kSelectVideoFileNames[] =
    "SELECT HashCode , VedioFileName FROM VedioCount WHERE ProHashCode = :ProHashCode ;";

constexpr const char kInsertVideo[] =
    "INSERT INTO VedioCount (RoadName, PipeNum, PipeType, PipeMeterial, VedioFileName, RecordDate, ImportDate, "
    "iDefectNums, Longitude, Latitude, HashCode, ProHashCode, PipeSectionLen, PipeBranchDepth, PipeSectionDiameter) "
    "VALUES (:RoadName,:PipeNum,:PipeType,:PipeMeterial,:VedioFileName,:RecordDate,:ImportDate,:iDefectNums,"
    ":Longitude,:Latitude,:HashCode,:ProHashCode,:PipeSectionLen,:PipeBranchDepth,:PipeSectionDiameter)";
constexpr const char kInsertDefect[] =
    "INSERT INTO DefectInfo (RoadName, PipeNum, PipeType, PipeMeterial, PipeDiameter, DefectName, DefectLevel, "
    "DefectType, DefectPosion, TestDate, InterpretaionDate, HashCode, VedioHashCode ,Remark "
    ",ImagePath,ProHashCode,TimeIndex,DefectLength) VALUES "
    "(:RoadName,:PipeNum,:PipeType,:PipeMeterial,:PipeDiameter,:DefectName,:DefectLevel,:DefectType,:DefectPosion,"
    ":TestDate,:InterpretaionDate,:HashCode,:VedioHashCode,:Remark,:ImagePath,:ProHashCode,:TimeIndex,:"
    "DefectLength)";
constexpr const char kUpdateDefect[] =
    "UPDATE DefectInfo SET DefectName=:DefectName ,DefectLevel=:DefectLevel ,DefectType=:DefectType "
    ",DefectPosion=:DefectPosion ,InterpretaionDate=:InterpretaionDate ,Remark =:Remark ,DefectLength=:DefectLength "
    "WHERE HashCode=:HashCode ;";

constexpr const char kSelectDefectContents[] =
    "SELECT * FROM DefectInfo WHERE ProHashCode = :ProHashCode Order By TimeIndex ASC , HashCode ASC ;";

// The pagers' totals: the table is one of these three and the condition is
// the page's own filter, whose texts the page's quoting helper has escaped.
constexpr const char kCountProjectDetail[] = "SELECT COUNT(*) FROM ProjectDetail WHERE ";
constexpr const char kCountVedioCount[] = "SELECT COUNT(*) FROM VedioCount WHERE ";
constexpr const char kCountDefectInfo[] = "SELECT COUNT(*) FROM DefectInfo WHERE ";

// "ALTER table %1 ADD %2": a column is added only to one of the three
// tables, by a definition of a name, a type and an optional numeric default.
constexpr const char kAlterTable[] = "ALTER table ";
constexpr const char kAddColumn[] = " ADD ";
constexpr const char kColumnDefinitionPattern[] =
    "^[A-Za-z_][A-Za-z0-9_]* (TEXT|INT|INTEGER|REAL)( DEFAULT -?[0-9]+(\\.[0-9]+)?)?$";

constexpr const char kProjectDetail[] = "ProjectDetail";
constexpr const char kVedioCount[] = "VedioCount";
constexpr const char kDefectInfo[] = "DefectInfo";

} // namespace ProjectDataBaseSql
