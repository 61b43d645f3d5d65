#pragma once

#include "../inspection/InspectionFixtures.h"
#include "../pages/PageFixture.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class CFileHQV;
class PipelineParam;

// A project of the project database with videos in its cache, made the way
// the import makes them: each video copied under its key, its inspection
// file (from the inspection fixtures) beside it and the file's defects in
// DefectInfo. The export clock reads 2020-05-26 14:30:05 and exports go to a
// folder of their own.
class DataExportFixture : public PageFixture
{
public:
    static constexpr const char* kProjectKey = "PRJ0000001";
    static constexpr const char* kStamp = "2020-05-26 143005";

protected:
    DataExportFixture();
    ~DataExportFixture() override;

    struct Video
    {
        QString fileName;
        QString road;
        QString pipeNumber;
        QString pipeType;
        // Inspection fixture to put beside it; none when empty.
        QString inspection;
        // Changes made to the inspection file before its defects are entered.
        std::function<void(CFileHQV&)> edit;
    };

    void AddProject(const QString& name, const QString& key = kProjectKey);
    // The video's key (the project key and five more characters).
    QString AddVideo(const Video& video, const QString& projectKey = kProjectKey);
    QString ExportFolder() const { return m_export.path(); }
    // Every file below the export folder, relative to it, sorted.
    QStringList ExportedFiles() const;
    // The pipe type text of the inspection fixtures' sections.
    static QString FixturePipeType();

    // Replaces the file's defects by those given (kind, property, grade).
    struct Defect
    {
        int kind;
        int property;
        int grade;
        float distance;
    };
    static void SetDefects(CFileHQV& file, const QList<Defect>& defects);

    QTemporaryDir m_export;
    InspectionFixtures m_inspection;
    int m_nVideos = 0;
};
