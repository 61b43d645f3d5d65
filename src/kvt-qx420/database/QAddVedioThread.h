#pragma once

#include "database/QVedioInfo.h"
#include "database/UnfinishedImport.h"

#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

class CFileHQV;

// Imports recorded videos into a project, one after the other, on its own
// thread: each video is copied into a folder of its own in the project's
// cache folder with an inspection file made from the side-car beside it (an
// inspection file, else a video information file, else an empty one); its
// row and its defects go into the project database in one transaction, and
// the stored row is handed out by signal_addOneVideo, for the page to show.
// A video whose copy, inspection file, defect pictures or row cannot be
// written (a cache without room for them) fails whole: its folder goes, no
// row stays and the reason is kept for the end of the run. A folder an
// import killed part way left goes at the start of the next run, or of the
// program.
//
// While it runs the thread alone uses the inspection file object it is
// given; the object's file is closed when a video is done with it.
class QAddVedioThread : public QThread
{
    Q_OBJECT

public:
    explicit QAddVedioThread(QObject* parent = nullptr);
    // Stops between videos and waits for the thread.
    ~QAddVedioThread() override;

    void StartAddVedio(CFileHQV* file, QStringList files, QString proHash);
    // The run stops before its next video.
    void RequestStop();

    // The chosen files the last run did not import, each with the reason as
    // the user reads it, for its end.
    QList<QPair<QString, QString>> GetFailedFiles() const;
    // Each video the last run imported whose inspection file holds defect
    // pictures whose stored bytes are no picture, so that they could not be
    // written into the cache: its path and how many pictures. The video and
    // its defects are stored all the same.
    QList<QPair<QString, int>> GetUnwrittenPictures() const;

    // Removes the folders of the project's cache that an import cut short
    // left half copied; a stored video's folder stays (UnfinishedImport).
    static void RemoveCutShortImports(const QString& strProHash);
    // The same for every project in the cache, as the program starts.
    static void RemoveAllCutShortImports();

    // The side-car of a video with the suffix (".hqv", ".xml"): the name as
    // written first, then in capitals, as copies made on other systems may
    // have it; empty when neither exists.
    static QString FindSideCar(const QString& strVideoPath, const QString& strSuffix);

signals:
    void signal_mysuccess();
    void signal_addOneVideo(const QVedioInfo& info);

protected:
    void run() override;
    // Imports the current video into its folder: the copy and its inspection
    // file, with the object holding the inspection file's records.
    bool doAddVedio();

private:
    // Whether the cache folder has room for the video and the inspection
    // file beside it; the reason goes into the failure when not.
    bool HasRoomFor(const QString& strFolder, const QString& strInspectionSideCar);
    // Makes the video's inspection file from its side-car, or an empty one.
    bool MakeInspectionFile(const QString& strInspectionSideCar, const QString& strInspectionPath);
    bool TakeInspectionFile(const QString& strSideCar, const QString& strInspectionPath);
    bool CreateInspectionFile(const QString& strInspectionPath, bool bWriteRecords);
    // Stores the video's row with its defects and hands the row out; false
    // when nothing could be stored.
    bool FinishVideo();
    QVedioInfo MakeRow() const;
    // Keeps why the current video fails; false, for the caller to return.
    bool Fail(const QString& strReason);
    void NoteFailure();

    CFileHQV* m_pFile = nullptr;
    QString m_strVedioPath;
    QString m_strProHash;
    QString m_strVedioHash;
    QStringList m_lstFiles;
    std::atomic_bool m_bStop {false};
    // Pictures of the current video's inspection file not written.
    int m_nUnwrittenPictures = 0;
    // Why the current video failed.
    QString m_strFailure;
    // The current video's folder while it is in the making.
    UnfinishedImport m_unfinished;
    mutable QMutex m_resultLock;
    QList<QPair<QString, QString>> m_lstFailed;
    QList<QPair<QString, int>> m_lstUnwrittenPictures;
};
