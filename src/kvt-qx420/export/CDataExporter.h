#pragma once

#include "CDataExportOutcome.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

class CDataExportParam;

// Copies what the project database and the cache hold about projects into
// an ordinary folder tree under an export folder F:
//
//   F/P/date_P_sheet.xlsx            the workbook (sheets 2 and 3 written here)
//   F/P/[road/][pipe type/]video/    the videos, "pipe number[_stamp]_n.ext"
//   F/P/[road/][pipe type/]image/    the defect pictures, "..._n.png"
//
// Project, road, pipe type and pipe number come from users and imported
// files; each becomes a path part only when it is a usable name (see
// SafePathPart), otherwise its item is left out. Made and used on the export
// thread for one job; it touches no widget, and its warning reaches the
// page's thread by a queued call. What it left out is kept in Outcome().
class CDataExporter
{
public:
    // Each project: its name (also the name of its folder) and its key.
    using Projects = QList<QStringList>;
    using Clock = std::function<QDateTime()>;

    static constexpr int kEvaluationColumns = 57;

    explicit CDataExporter(QWidget* page);

    // The folder F/P made for the project; empty when the project's name is no
    // usable folder name or the folder cannot be made (a file stands there).
    QString MakeProjectDir(const QString& folder, const QString& project);
    // The media folder of an item with a trailing "/", made with its parents;
    // empty when a level has no usable name or cannot be made.
    QString MakeExportDir(const CDataExportParam* options, QString folder, QString project, QString road,
                          QString pipeType, bool forVideo);

    void ExportVideos(const Projects& projects, const CDataExportParam* options, const QString& folder);
    void ExportImages(const Projects& projects, const CDataExportParam* options, const QString& folder);
    // Sheet 3 of each project's workbook: its defects with their standard
    // descriptions and scores, each picture under the name ExportImages
    // gives its file.
    void ExportInterpretationInfo(const Projects& projects, const CDataExportParam* options, const QString& folder);
    // Sheet 2 of each project's workbook: one row per video whose inspection
    // file holds a defect record, numbered without gaps.
    void ExportEvaluationInfo(const Projects& projects, const CDataExportParam* options, const QString& folder);

    // The 57 values of a video's row (the first four left empty for the
    // caller), read from its inspection file in the cache through a file
    // object of its own; none when the file holds no defect record, or
    // cannot be read as the report reads it, which failure then says.
    static QVariantList BuildEvaluationRows(const QString& projectHash, const QString& videoHash,
                                            QString* failure = nullptr);

    // The score of a defect name at a zero-based grade; 0 for an unknown name
    // or grade.
    static float GetDefectScoreByName(const QString& defectName, const int& gradeIndex);

    // The exported file name of each picture of the project, by its stored
    // path: the pipe number (or five random characters without the pipe
    // number option), the stamp with the date option, and the picture's
    // place among the project's defects in time order. Defects without a
    // picture, pictures the export cannot copy (the file is not there, or
    // lies outside the project's cache) and pictures whose pipe number is
    // no usable name get none.
    static QHash<QString, QString> PictureNames(const CDataExportParam& options, const QString& projectHash,
                                                const QString& stamp);
    // Fills in what the sheet adds to a row of DefectContentRow: the
    // standard description and score of the defect at its grade, and the
    // picture under its exported name (pictureNames by stored path).
    static void CompleteInterpretationRow(QVariantList& values, const QHash<QString, QString>& pictureNames);

    // Notes in the outcome each section of the project whose defects are
    // listed but whose video row is missing, as left out of `part` (the
    // report, a sheet, the videos), which is made from the videos.
    static void NoteSectionsWithoutVideo(CDataExportOutcome& outcome, const QString& projectHash, const QString& part);

    // F/P/date_P_sheet.xlsx; empty when the project's name is no usable name.
    static QString WorkbookPath(const QString& folder, const QString& project, const QDate& date);

    // The time the export dates its workbook and stamps its files with; tests
    // set their own clock, an empty one restores the system's.
    static QDateTime Now();
    static void SetClock(Clock clock);

    const CDataExportOutcome& Outcome() const { return m_outcome; }

private:
    // One video or picture as the export sees it.
    struct MediaItem
    {
        QString road;
        QString pipeNumber;
        QString pipeType;
        QString source;
        QString suffix;
        // The key of the video whose section the item belongs to.
        QString videoKey;
        // What the user is told the item is: a video's file name, a
        // defect's section and time.
        QString label;
        // A picture is copied only from inside this folder.
        QString requiredFolder;
    };

    void ExportMedia(const Projects& projects, const CDataExportParam* options, const QString& folder, bool forVideo);
    static QString InspectionPath(const QString& projectHash, const QString& videoHash);
    // The keys of the project's videos whose section the job leaves out:
    // its inspection file cannot be read, or holds a record that was
    // refused, as the report decides. Its evaluation row, its interpretation
    // rows and its video go together.
    QSet<QString> LeftOutSections(const QString& projectHash);
    // Whether the section of a video (a row of GetVideoKeys) is left out;
    // its file is read for that once per job.
    bool LeavesOutSection(const QString& projectHash, const QVariantList& video);
    // Keeps the verdict on a video's inspection file, failure empty for a
    // file that may be used; a section left out is named in the outcome the
    // first time. True when the section stays.
    bool KeepVerdict(const QString& projectHash, const QVariantList& video, const QString& failure);
    static QList<MediaItem> ListMedia(const QString& projectHash, bool forVideo);
    // The file name of a video or picture of the pipe number at position
    // (from 1); empty when the pipe number it needs is no usable name.
    static QString MediaFileName(const CDataExportParam& options, const QString& pipeNumber, const QString& suffix,
                                 const QString& stamp, int position);
    // The names PictureNames gives, made once per project and job so that
    // the sheet and the files agree, random prefixes included.
    const QHash<QString, QString>& ProjectPictureNames(const CDataExportParam& options, const QString& projectHash);
    // Why an item cannot be copied from where it is: its source is missing,
    // or is a picture from outside the project's cache; nothing when it can.
    static std::optional<CDataExportOutcome::Reason> UnreadableReason(const MediaItem& item);
    // Whether an item is left out; the reason goes into the outcome.
    bool SkipUnreadable(const MediaItem& item);
    // A defect as the user finds it: road, pipe number and the time into the
    // video.
    static QString DefectLabel(const QString& road, const QString& pipeNumber, int timeIndex);
    static bool LiesInside(const QString& file, const QString& folder);
    void ShowIllegalDirectoryWarning();

    QPointer<QWidget> m_pPage;
    CDataExportOutcome m_outcome;
    // The stamp of every file of the job, taken once.
    QString m_strStamp;
    QHash<QString, QHash<QString, QString>> m_pictureNames;
    // Per project and video key, why its section is left out; empty for a
    // section that stays.
    QHash<QString, QHash<QString, QString>> m_sectionVerdicts;
};
