#pragma once

#include "../inspection/InspectionFixtures.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class CFileHQV;
class QAddVedioThread;
struct QVedioInfo;

// A folder of recorded videos (dummy bytes) with the side-cars other
// programs leave beside them, made for one test.
class VideoSources
{
public:
    using Elements = QList<QPair<QString, QString>>;

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // A video of nBytes bytes; its path.
    QString Video(const QString& name, int nBytes = 256) const;
    // An inspection file of the inspection fixtures beside a video: by
    // default layout 1, site "Site Zero", section W1~W2, defects at seconds
    // 3 and 12.
    bool InspectionSideCar(const QString& name, const QString& fixture = "layout1.hqv") const;
    // nCount videos of nBytes bytes named prefix + 0, 1, ..., each with the
    // inspection side-car above beside it; their paths, none when a side-car
    // could not be made.
    QStringList InspectedVideos(const QString& prefix, int nCount, int nBytes = 256) const;
    // A video information file with the elements below "Headline".
    bool InfoSideCar(const QString& name, const Elements& elements, const QString& root = "VideoInfo",
                     bool bHeadline = true) const;

    // Imports the files with the worker and waits for it; the rows it
    // handed out, in order.
    static QList<QVedioInfo> Import(QAddVedioThread& thread, CFileHQV* file, const QStringList& files,
                                    const QString& proHash);

private:
    QTemporaryDir m_dir;
    InspectionFixtures m_inspection;
};
