/*
 * Copies a project's videos and defect pictures into export folders and writes its interpretation
 * and evaluation sheets, noting in an outcome each item left out. Each section's inspection file
 * is judged once per project: its verdict, empty on success and the failure text otherwise, is
 * kept in m_sectionVerdicts. LeftOutSections and the evaluation sheet both read that verdict, so a
 * section dropped from one part is dropped from all of them. Picture names are made once per
 * project and cached, so the interpretation sheet names the same files the picture copy writes.
 * Now and the stamp fix the time used for file names and sheet dates.
 */
#include "CDataExporter.h"

#include "CModelSheet.h"
#include "FileNameParts.h"
#include "database/CKVT_QX420DataBase.h"
#include "helpers/LocalCodeText.h"
#include "helpers/NumericTextHelpers.h"
#include "helpers/QFileManager.h"
#include "helpers/ReportTextHelpers.h"
#include "inspection/CFileHQV.h"
#include "inspection/InspectionFileReading.h"
#include "inspection/SectionAssessment.h"
#include "pages/DefectDetailTexts.h"
#include "records/DefectParam.h"
#include "records/RegionSoilCategories.h"
#include "settings/CDataExportParam.h"
#include "settings/QSystemInfo.h"
#include "widgets/MyMessageBox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QTime>

namespace {
// Icon and button codes passed to MyMessageBox::ShowMessage.
enum MessageIcon { IconQuestion = 1 };
enum MessageButtons { ButtonOk = 0 };

// Length of the random name used when pipe numbers are left out of media file names.
const int kRandomPrefixLength = 5;
// Positions in an interpretation row: the grade, then the description, score and picture values
// that CompleteInterpretationRow fills.
const int kGradeValue = 6;
const int kDescriptionValue = 10;
const int kScoreValue = 11;
const int kPictureValue = 13;

// The clock Now reads. It stays empty until SetClock sets one, and then Now uses the system time.
CDataExporter::Clock& ClockInUse()
{
    static CDataExporter::Clock clock;
    return clock;
}

CKVT_QX420DataBase* DataBase()
{
    return CKVT_QX420DataBase::getInstance();
}

// A category text without its factor, which the next column shows.
QString CategoryName(const QStringList& texts, int& index)
{
    // An index out of range is reset to 0 in the caller's variable as well, so the first category
    // is both shown and kept.
    if (index < 0 || index >= texts.size())
        index = 0;
    const QString& text = texts.at(index);
    // Cuts at the first '(': "Urban(1.2)" gives "Urban". A text without a bracket is kept whole.
    const int nBracket = text.indexOf(QLatin1Char('('));
    return nBracket < 0 ? text : text.left(nBracket);
}

template <std::size_t Size> QString FieldText(const char (&field)[Size])
{
    QString text;
    // The array's full size is passed, so the field is read up to its declared length.
    CharsToQString(field, int(Size), text);
    return text;
}

QString TwoDecimals(float value)
{
    return FormatDecimal(value, 2);
}

// The five values of a well, as the sheet shows them.
void AppendWell(QVariantList& row, const CWellParam& well)
{
    // Material codes become their option texts from the system settings.
    QSystemInfo* system = QSystemInfo::getInstance();
    row << well.strWellNum << well.GetWellTypeText()
        << system->GetOption(QSystemInfo::InspectionWellMaterial, well.nWellMeterial) << well.strWellDefect
        << system->GetOption(QSystemInfo::ManholeCoversMaterial, well.nWellLidMeterial);
}

// Count, mean, largest, grade, density, index and grade text of one side;
// "/" for each value but the count when the side has no defect.
void AppendSide(QVariantList& row, int nCount, float fMean, float fLargest, int nGrade, float fDensity, float fIndex,
                const QString& gradeText)
{
    row << nCount;
    // With no defect, six slashes take the places of mean, largest, grade, density, index and
    // grade text, so the row keeps its column count.
    if (nCount == 0) {
        for (int i = 0; i < 6; ++i)
            row << QStringLiteral("/");
        return;
    }
    // The grade is written as a Roman numeral and the other numbers with two decimals.
    row << TwoDecimals(fMean) << TwoDecimals(fLargest) << IntToRoman(nGrade) << TwoDecimals(fDensity)
        << TwoDecimals(fIndex) << gradeText;
}
} // namespace

// The stamp is taken once, so every file name this exporter makes carries the same one.
CDataExporter::CDataExporter(QWidget* page)
    : m_pPage(page)
    , m_strStamp(DateTimeToString(Now(), 2))
{
}

QDateTime CDataExporter::Now()
{
    // A clock set through SetClock is used; while none is set, the current time is used.
    return ClockInUse() ? ClockInUse()() : QDateTime::currentDateTime();
}

void CDataExporter::SetClock(Clock clock)
{
    // The clock is one static shared by every exporter, including stamps taken by exporters made
    // later.
    ClockInUse() = std::move(clock);
}

QString CDataExporter::MakeProjectDir(const QString& folder, const QString& project)
{
    // A name that SafePathPart empties, or a folder that cannot be created, gives an empty path,
    // which callers read as no folder.
    const QString strProject = SafePathPart(project);
    if (strProject.isEmpty() || !QFileManager::CreateFolder(folder, strProject)) {
        qWarning() << "no project folder" << project << "in" << folder;
        return QString();
    }
    return folder + QLatin1Char('/') + strProject;
}

QString CDataExporter::MakeExportDir(const CDataExportParam* options, QString folder, QString project, QString road,
                                     QString pipeType, bool forVideo)
{
    if (!options)
        return QString();
    // Levels are the project, then road and pipe type when the options ask for them. Any level
    // that SafePathPart empties fails the whole path.
    QStringList levels {SafePathPart(project)};
    if (options->bHasRoad)
        levels << SafePathPart(road);
    if (options->bHasPipeType)
        levels << SafePathPart(pipeType);
    if (levels.contains(QString()))
        return QString();
    const QString strParent = folder + QLatin1Char('/') + levels.join(QLatin1Char('/'));
    const QString strMedia = forVideo ? QObject::tr("video") : QObject::tr("image");
    const QString strPath = strParent + QLatin1Char('/') + strMedia + QLatin1Char('/');
    // The joined path must still lie under the chosen folder before anything is created. For
    // example, project P, road R, no pipe type and a video give folder/P/R/video/, ending in a
    // slash so a file name can be appended.
    if (!IsPathInside(strPath, folder) || !QFileManager::CreateFolder(strParent, strMedia)) {
        qWarning() << "no export folder" << strPath;
        return QString();
    }
    return strPath;
}

void CDataExporter::ExportVideos(const Projects& projects, const CDataExportParam* options, const QString& folder)
{
    if (options && options->bVideo)
        ExportMedia(projects, options, folder, true);
}

void CDataExporter::ExportImages(const Projects& projects, const CDataExportParam* options, const QString& folder)
{
    if (options && options->bImage)
        ExportMedia(projects, options, folder, false);
}

QList<CDataExporter::MediaItem> CDataExporter::ListMedia(const QString& projectHash, bool forVideo)
{
    QFileManager* files = QFileManager::getInstance();
    QList<MediaItem> items;
    if (forVideo) {
        // A video key row gives road, pipe number and pipe type, then file name and key at
        // positions 3 and 4. The source is the cached copy named by the key with the original
        // suffix, and no required folder is set.
        for (const QVariantList& video : DataBase()->GetVideoKeys(projectHash)) {
            const QString strName = video.value(3).toString();
            const QString strKey = video.value(4).toString();
            const QString strSuffix = GetFileSuffix(strName);
            items << MediaItem {video.value(0).toString(),
                                video.value(1).toString(),
                                video.value(2).toString(),
                                files->GetCachePath(projectHash, strKey) + QLatin1Char('/') + strKey + strSuffix,
                                strSuffix,
                                strKey,
                                strName,
                                QString()};
        }
        return items;
    }
    // A defect row gives road, pipe number, pipe type, picture path, time index and video key. A
    // picture must lie inside the project's cache sub-folder and is labelled by road, pipe number
    // and time.
    for (const QVariantList& defect : DataBase()->GetDefectKeys(projectHash)) {
        const QString strRoad = defect.value(0).toString();
        const QString strPipeNumber = defect.value(1).toString();
        items << MediaItem {strRoad,
                            strPipeNumber,
                            defect.value(2).toString(),
                            defect.value(3).toString(),
                            QStringLiteral(".png"),
                            defect.value(5).toString(),
                            DefectLabel(strRoad, strPipeNumber, defect.value(4).toInt()),
                            files->GetCacheSubPath(projectHash)};
    }
    return items;
}

QString CDataExporter::DefectLabel(const QString& road, const QString& pipeNumber, int timeIndex)
{
    // The time index counts seconds of the recording.
    const QString strTime = QTime(0, 0).addSecs(timeIndex).toString(QStringLiteral("hh:mm:ss"));
    // Road R, pipe 3 and time index 75 give "R 3, defect at 00:01:15".
    return QObject::tr("%1 %2, defect at %3").arg(road, pipeNumber, strTime);
}

QString CDataExporter::MediaFileName(const CDataExportParam& options, const QString& pipeNumber, const QString& suffix,
                                     const QString& stamp, int position)
{
    QString strName;
    // With pipe number P1, the date option on, stamp S, position 2 and suffix .mp4, the name is
    // "P1_S_2.mp4". Without the pipe number, a random name takes its place and the date is left
    // out.
    if (options.bHasPipeNum) {
        strName = SafePathPart(pipeNumber);
        // An empty name here makes callers note the item as NoUsableName.
        if (strName.isEmpty())
            return QString();
        if (options.bHasDate)
            strName += QLatin1Char('_') + stamp;
    } else {
        strName = GenerateRandomString(kRandomPrefixLength);
    }
    // The position keeps names apart within one list when pipe numbers and stamps repeat.
    return strName + QLatin1Char('_') + QString::number(position) + ReplaceRefusedFileNameChars(suffix);
}

QHash<QString, QString> CDataExporter::PictureNames(const CDataExportParam& options, const QString& projectHash,
                                                    const QString& stamp)
{
    QHash<QString, QString> names;
    const QList<MediaItem> pictures = ListMedia(projectHash, false);
    for (int i = 0; i < pictures.size(); ++i) {
        const MediaItem& picture = pictures.at(i);
        // Only a picture the export can copy is named: a defect without a
        // picture has no file of that name.
        if (UnreadableReason(picture))
            continue;
        // The position is the picture's place in the whole defect list, skipped pictures included,
        // so numbers can have gaps.
        const QString strName = MediaFileName(options, picture.pipeNumber, picture.suffix, stamp, i + 1);
        if (!strName.isEmpty())
            names.insert(picture.source, strName);
    }
    return names;
}

const QHash<QString, QString>& CDataExporter::ProjectPictureNames(const CDataExportParam& options,
                                                                  const QString& projectHash)
{
    // Names are made on the first request for a project and reused afterwards; options given on
    // later calls are ignored. The returned reference lasts until another project is inserted.
    auto names = m_pictureNames.find(projectHash);
    if (names == m_pictureNames.end())
        names = m_pictureNames.insert(projectHash, PictureNames(options, projectHash, m_strStamp));
    return names.value();
}

void CDataExporter::CompleteInterpretationRow(QVariantList& values, const QHash<QString, QString>& pictureNames)
{
    // Position 5 holds the defect name that description and score are looked up by.
    const QString strName = values.value(5).toString();
    const int nGrade = values.value(kGradeValue).toInt();
    // Grade 0 gets "/", and grades from 1 pick index grade minus 1. For grade 0 the score is asked
    // at index -1 and comes out 0.
    values[kDescriptionValue] = nGrade == 0 ? QStringLiteral("/") : GetDefectDescription(strName, nGrade - 1);
    values[kScoreValue] = double(GetDefectScoreByName(strName, nGrade - 1));
    // The picture value arrives as the picture's path and leaves as its export file name; a
    // picture that was not named gets an empty text.
    values[kPictureValue] = pictureNames.value(values.value(kPictureValue).toString());
}

std::optional<CDataExportOutcome::Reason> CDataExporter::UnreadableReason(const MediaItem& item)
{
    // A missing file is reported before the cache check. Items without a required folder, such as
    // every video, skip that check.
    if (!QFileInfo::exists(item.source))
        return CDataExportOutcome::Missing;
    if (!item.requiredFolder.isEmpty() && !LiesInside(item.source, item.requiredFolder))
        return CDataExportOutcome::OutsideCache;
    return std::nullopt;
}

bool CDataExporter::SkipUnreadable(const MediaItem& item)
{
    const std::optional<CDataExportOutcome::Reason> reason = UnreadableReason(item);
    if (!reason)
        return false;
    // Logged and noted under the item's label, so the user sees road, pipe number or file name
    // rather than the cache path.
    qWarning() << "not exported:" << item.source << CDataExportOutcome::ReasonText(*reason);
    m_outcome.Add(*reason, item.label);
    return true;
}

bool CDataExporter::LiesInside(const QString& file, const QString& folder)
{
    // Both paths are resolved through links. canonicalFilePath is empty for a path that does not
    // exist, and that counts as outside.
    const QString strFile = QFileInfo(file).canonicalFilePath();
    const QString strFolder = QFileInfo(folder).canonicalFilePath();
    return !strFile.isEmpty() && !strFolder.isEmpty() && IsPathInside(strFile, strFolder);
}

void CDataExporter::NoteSectionsWithoutVideo(CDataExportOutcome& outcome, const QString& projectHash,
                                             const QString& part)
{
    // Each row names road, pipe number and defect count, and the item also names the part that
    // left them out.
    for (const QVariantList& section : DataBase()->GetSectionsWithoutVideo(projectHash)) {
        qWarning() << "left out of" << part << "the video row is missing:" << section.value(2).toString();
        outcome.Add(
            CDataExportOutcome::VideoRowMissing,
            QObject::tr("%1 %2 (%3 defects) in %4")
                .arg(section.value(0).toString(), section.value(1).toString(), section.value(3).toString(), part));
    }
}

void CDataExporter::ExportMedia(const Projects& projects, const CDataExportParam* options, const QString& folder,
                                bool forVideo)
{
    bool bIllegalFolder = false;
    for (const QStringList& project : projects) {
        // The missing-video note is added only for the video part; the evaluation sheet adds its
        // own.
        if (forVideo)
            NoteSectionsWithoutVideo(m_outcome, project.value(1), QObject::tr("the videos"));
        const QList<MediaItem> items = ListMedia(project.value(1), forVideo);
        // A section left out of the sheets goes without its video and its
        // pictures too.
        const QSet<QString> leftOut = LeftOutSections(project.value(1));
        // Videos are named item by item below, while pictures take the cached names.
        const QHash<QString, QString> pictureNames =
            forVideo ? QHash<QString, QString>() : ProjectPictureNames(*options, project.value(1));
        for (int i = 0; i < items.size(); ++i) {
            const MediaItem& item = items.at(i);
            // A defect without a picture has nothing to copy.
            if (item.source.isEmpty() || leftOut.contains(item.videoKey) || SkipUnreadable(item))
                continue;
            const QString strFolder =
                MakeExportDir(options, folder, project.value(0), item.road, item.pipeType, forVideo);
            // Videos use position i+1 in the whole list, so skipped videos leave gaps in the
            // numbering.
            const QString strName = forVideo ? MediaFileName(*options, item.pipeNumber, item.suffix, m_strStamp, i + 1)
                                             : pictureNames.value(item.source);
            if (strFolder.isEmpty() || strName.isEmpty()) {
                bIllegalFolder = true;
                m_outcome.Add(CDataExportOutcome::NoUsableName, item.label);
                continue;
            }
            if (!QFileManager::CopyFileTo(item.source, strFolder + strName, true)) {
                qWarning() << "not exported, the copy failed:" << item.source << strFolder + strName;
                m_outcome.Add(CDataExportOutcome::CopyFailed, item.label);
            }
        }
    }
    // At most one warning box per call, however many items lacked a folder or name.
    if (bIllegalFolder)
        ShowIllegalDirectoryWarning();
}

void CDataExporter::ShowIllegalDirectoryWarning()
{
    // The box is a widget: it is made on the page's thread, not this one.
    QPointer<QWidget> page = m_pPage;
    QObject* context = page ? static_cast<QObject*>(page) : QCoreApplication::instance();
    QMetaObject::invokeMethod(
        context,
        [page] {
            MyMessageBox::ShowMessage(page, QObject::tr("Warn"), QObject::tr("An illegal directory exists ."),
                                      IconQuestion, ButtonOk, false);
        },
        Qt::QueuedConnection);
}

float CDataExporter::GetDefectScoreByName(const QString& defectName, const int& gradeIndex)
{
    const QList<float> scores = DefectParam::GetScoreList(GetDefectNameIndex(defectName));
    // A grade index outside the name's score list, such as -1 for grade 0, gives 0.
    return gradeIndex >= 0 && gradeIndex < scores.size() ? scores.at(gradeIndex) : 0.0f;
}

QString CDataExporter::WorkbookPath(const QString& folder, const QString& project, const QDate& date)
{
    const QString strProject = SafePathPart(project);
    if (strProject.isEmpty())
        return QString();
    // Gives folder/P/, then the date as yyyy-MM-dd, "_P" and the translated sheet suffix. Both
    // sheets of a project go to this one path, dated from Now.
    return folder + QLatin1Char('/') + strProject + QLatin1Char('/') + date.toString(QStringLiteral("yyyy-MM-dd")) +
           QLatin1Char('_') + strProject + QObject::tr("_sheet.xlsx");
}

void CDataExporter::ExportInterpretationInfo(const Projects& projects, const CDataExportParam* options,
                                             const QString& folder)
{
    // The same option gates both this sheet and the evaluation sheet.
    if (!options || !options->bInterpretation)
        return;
    const QString strSheetName = QObject::tr("Interpretation information");
    const QDate date = Now().date();
    for (const QStringList& project : projects) {
        int nRows = 0;
        int nColumns = 0;
        // Sections whose inspection file cannot be read are left out of the query. The database
        // returns nRows and nColumns.
        QVariantList rows =
            DataBase()->GetDefectContents(project.value(1), nRows, nColumns, LeftOutSections(project.value(1)));
        if (rows.isEmpty())
            continue;
        const QHash<QString, QString>& pictureNames = ProjectPictureNames(*options, project.value(1));
        for (QVariant& row : rows) {
            QVariantList values = row.toList();
            CompleteInterpretationRow(values, pictureNames);
            row = values;
        }
        // The database gives the table's columns; each row also carries the
        // length, description, score, remark and picture.
        nColumns += CModelSheet::kInsertedInterpretationColumns;
        // Sheets of a project with no rows are not written at all.
        CModelSheet sheet(3, strSheetName);
        const QString strPath = WorkbookPath(folder, project.value(0), date);
        if (strPath.isEmpty() || !sheet.ExportInterpretationSheet(strPath, rows, nRows, nColumns))
            m_outcome.Add(CDataExportOutcome::SheetNotWritten, strSheetName);
    }
}

void CDataExporter::ExportEvaluationInfo(const Projects& projects, const CDataExportParam* options,
                                         const QString& folder)
{
    // Gated by the interpretation option, as the interpretation sheet is.
    if (!options || !options->bInterpretation)
        return;
    const QString strSheetName = QObject::tr("Detected and evaluated information");
    const QDate date = Now().date();
    for (const QStringList& project : projects) {
        const QString strProjectHash = project.value(1);
        NoteSectionsWithoutVideo(m_outcome, strProjectHash, strSheetName);
        QVariantList rows;
        for (const QVariantList& video : DataBase()->GetVideoKeys(strProjectHash)) {
            const QString strKey = video.value(4).toString();
            // A section another part has left out is not read again.
            if (!m_sectionVerdicts.value(strProjectHash).value(strKey).isEmpty())
                continue;
            QString strFailure;
            QVariantList row = BuildEvaluationRows(strProjectHash, strKey, &strFailure);
            // KeepVerdict notes a first failure. A file that was read but has no defects gives an
            // empty row and is skipped as well.
            if (!KeepVerdict(strProjectHash, video, strFailure) || row.isEmpty())
                continue;
            // The first four values are filled here: a running number that counts only kept rows,
            // then the file name, road and pipe number.
            row[0] = QString::number(rows.size() + 1);
            row[1] = video.value(3).toString();
            row[2] = video.value(0).toString();
            row[3] = video.value(1).toString();
            rows << QVariant(row);
        }
        if (rows.isEmpty())
            continue;
        CModelSheet sheet(2, strSheetName);
        const QString strPath = WorkbookPath(folder, project.value(0), date);
        if (strPath.isEmpty() || !sheet.ExportEvaluationSheet(strPath, rows, rows.size(), kEvaluationColumns))
            m_outcome.Add(CDataExportOutcome::SheetNotWritten, strSheetName);
    }
}

QString CDataExporter::InspectionPath(const QString& projectHash, const QString& videoHash)
{
    // The inspection file sits in the video's cache folder, named by the key with .hqv.
    return QFileManager::getInstance()->GetCachePath(projectHash, videoHash) + QLatin1Char('/') + videoHash +
           QStringLiteral(".hqv");
}

QSet<QString> CDataExporter::LeftOutSections(const QString& projectHash)
{
    QSet<QString> keys;
    for (const QVariantList& video : DataBase()->GetVideoKeys(projectHash)) {
        // Each call may read inspection files and record verdicts, so later parts reuse them.
        if (LeavesOutSection(projectHash, video))
            keys.insert(video.value(4).toString());
    }
    return keys;
}

bool CDataExporter::LeavesOutSection(const QString& projectHash, const QVariantList& video)
{
    const QString strKey = video.value(4).toString();
    const auto verdicts = m_sectionVerdicts.constFind(projectHash);
    // A kept verdict answers without reading the file again.
    if (verdicts != m_sectionVerdicts.constEnd() && verdicts->contains(strKey))
        return !verdicts->value(strKey).isEmpty();
    CFileHQV file;
    QString strFailure;
    // Only the failure text is used: an empty text keeps the section, and the verdict is kept for
    // later parts.
    InspectionFileReading::Read(file, InspectionPath(projectHash, strKey), strFailure);
    return !KeepVerdict(projectHash, video, strFailure);
}

bool CDataExporter::KeepVerdict(const QString& projectHash, const QVariantList& video, const QString& failure)
{
    QHash<QString, QString>& verdicts = m_sectionVerdicts[projectHash];
    const QString strKey = video.value(4).toString();
    // A failure is noted only the first time its key is seen, so reading a bad file twice adds no
    // second item.
    if (!failure.isEmpty() && !verdicts.contains(strKey)) {
        const QString strPath = InspectionPath(projectHash, strKey);
        qWarning() << "left out, its inspection file cannot be read:" << strPath << failure;
        m_outcome.AddUnreadableSection(video.value(0).toString(), video.value(1).toString(), video.value(3).toString(),
                                       strPath, failure);
    }
    // The verdict is stored on every call and replaces any earlier one.
    verdicts.insert(strKey, failure);
    return failure.isEmpty();
}

QVariantList CDataExporter::BuildEvaluationRows(const QString& projectHash, const QString& videoHash, QString* failure)
{
    // A file object of its own: the store's working object may be open on
    // the GUI thread meanwhile.
    CFileHQV file;
    QString strFailure;
    const bool bRead = InspectionFileReading::Read(file, InspectionPath(projectHash, videoHash), strFailure);
    // The failure text is passed back even when the read succeeded, and it is empty then.
    if (failure)
        *failure = strFailure;
    if (!bRead || file.m_listDefects.isEmpty())
        return {};
    // The material the video's row shows is the one the import matched.
    file.ReconcilePipeMaterial();
    // The material is reconciled before the section is evaluated and before its parameters are
    // copied below.
    file.EvaluatePipeSection();

    // A copy, so CategoryName can reset an out-of-range area or soil index without changing the
    // file object.
    PipelineParam pipe = file.m_PipelineParam;
    const ProjectParam& project = file.m_ProjectParam;
    QSystemInfo* system = QSystemInfo::getInstance();
    const auto person = system->GetPerson(project.strTester);
    const auto equipment = system->GetEquipment(project.strTestDevice);
    // Texts of records that are not there stay empty.
    QStringList personTexts {QString(), QString()};
    if (person)
        personTexts = QStringList {FieldText(person->Type), FieldText(person->No)};
    // Without an equipment record, the manufacturer still shows the default name.
    QStringList equipmentTexts {QString(), QString(), QString(), QObject::tr("Kestrova")};
    if (equipment) {
        equipmentTexts = QStringList {FieldText(equipment->No), FieldText(equipment->CardID),
                                      FieldText(equipment->Type), FieldText(equipment->Manufacturers)};
    }
    const QString strRegion = CategoryName(GetRegionTypeList(), pipe.nAreaProperty);
    const QString strSoil = CategoryName(GetSoilTypeList(), pipe.nSoilProperty);

    // Four empty places for number, file name, road and pipe number, which the caller fills.
    QVariantList row {QString(), QString(), QString(), QString()};
    // Position values use six significant digits.
    row << project.strTestDate << pipe.GetTestDirectionText() << pipe.strRemark
        << QString::number(pipe.fWellLatitude, 'g', 6) << QString::number(pipe.fWellLongitude, 'g', 6)
        << QString::number(pipe.fWellElevation, 'g', 6);
    AppendWell(row, pipe.m_StartWell);
    AppendWell(row, pipe.m_EndWell);
    row << TwoDecimals(pipe.fstartBuriedDepth) << TwoDecimals(pipe.fendBuriedDepth)
        << QString::number(pipe.nPipeSectionDiameter) << system->GetOption(QSystemInfo::PipeType, pipe.nPipeSectionType)
        << system->GetOption(QSystemInfo::InterfaceShape, pipe.nAreaShape)
        << system->GetOption(QSystemInfo::InerfaceForm, pipe.nInterafaceFormat)
        << system->GetOption(QSystemInfo::PipeMaterial, pipe.nPipeSectionMaterial) << TwoDecimals(pipe.fPipeSectionLen)
        << TwoDecimals(pipe.fPipeBranchDepth) << pipe.strBuildDate;
    row << personTexts.at(0) << project.strTester << personTexts.at(1) << equipmentTexts.at(0) << equipmentTexts.at(1)
        << equipmentTexts.at(2) << project.strTestDevice << equipmentTexts.at(3);
    row << strRegion << pipe.GetAreaImportance() << strSoil << pipe.GetSoilFactor()
        << SectionAssessment::PipeImportance(pipe.nPipeSectionDiameter);
    QString strStructText;
    const int nStructGrade = file.GetStructGrade(strStructText);
    // The structural side comes first, then the functional side, each as count, mean, largest,
    // grade, density, index and grade text.
    AppendSide(row, file.m_nStructDefectNum, file.m_fS, file.m_fSmax, nStructGrade, file.m_fSM, file.m_fRI,
               strStructText);
    QString strFuncText;
    const int nFuncGrade = file.GetFunctionGrade(strFuncText);
    AppendSide(row, file.m_nFuncDefectNum, file.m_fY, file.m_fYmax, nFuncGrade, file.m_fYM, file.m_fMI, strFuncText);
    return row;
}
