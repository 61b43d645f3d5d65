#pragma once

#include "database/QVedioInfo.h"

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

    // The chosen files the last run did not import, for its end.
    QStringList GetFailedFiles() const;
    // Each video the last run imported whose inspection file holds defect
    // pictures that could not be written into the cache: its path and how
    // many pictures. The video and its defects are stored all the same.
    QList<QPair<QString, int>> GetUnwrittenPictures() const;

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
    // Makes the video's inspection file from its side-car, or an empty one.
    bool MakeInspectionFile(const QString& strInspectionPath);
    bool TakeInspectionFile(const QString& strSideCar, const QString& strInspectionPath);
    bool CreateInspectionFile(const QString& strInspectionPath, bool bWriteRecords);
    // Stores the video's row with its defects and hands the row out; false
    // when nothing could be stored.
    bool FinishVideo();
    QVedioInfo MakeRow() const;
    void NoteFailure();

    CFileHQV* m_pFile = nullptr;
    QString m_strVedioPath;
    QString m_strProHash;
    QString m_strVedioHash;
    QStringList m_lstFiles;
    std::atomic_bool m_bStop {false};
    // Pictures of the current video's inspection file not written.
    int m_nUnwrittenPictures = 0;
    mutable QMutex m_resultLock;
    QStringList m_lstFailed;
    QList<QPair<QString, int>> m_lstUnwrittenPictures;
};
