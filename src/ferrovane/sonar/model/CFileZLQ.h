#pragma once

#include "records/LeftOutCharactersNote.h"
#include "sonar/model/SonarPipelineParam.h"
#include "sonar/model/SonarProjectParam.h"
#include "system/ThreadExitWatch.h"

#include <QMutex>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

class CSonarFrame;
class CSonarVideo;

// The sonar file ".zlq" of one recording: an SQLite file with the project
// row, the pipe-section row and one row per recorded revolution. The store
// runs every statement on a thread of its own, over a connection of its own,
// so an inspection file open beside it keeps its connection.
class CFileZLQ : public QObject
{
public:
    explicit CFileZLQ(QObject* parent = nullptr);
    ~CFileZLQ() override;

    // Opens or creates the file; a file already open stays open when this
    // fails and is closed when it succeeds.
    bool OpenFile(const QString& path);
    bool CloseFile();
    bool CreateTable();
    bool UpdateProjectParam();
    bool UpdatePipelineParam();
    // From the thread that made the store the call waits for the row; from
    // any other thread the frame is copied and the row written in the
    // background, and the result only says the insert was queued.
    bool InsertSonarFrame(int index, const CSonarFrame* frame);
    bool UpdateSonarFrame(int index, const CSonarFrame* frame);
    bool LoadProjectParam();
    bool LoadPipelineParam();
    // False for a file whose frame table stops at a page that cannot be
    // read (cut short, damaged): the frames read before it stay in the
    // video and LastError() says the file is damaged.
    bool LoadSonarVideoData(CSonarVideo* video);
    // Returns once everything queued before the call has run.
    void WaitForQueue();
    // Frame inserts that failed since the last file was opened, queued ones
    // included: a recording whose rows do not reach the file must not seem
    // to go on.
    int FailedInserts() const { return m_nFailedInserts; }

    QString FilePath() const;
    QString LastError() const;

    SonarPipelineParam m_PipelineParam;
    SonarProjectParam m_ProjectParam;

private:
    bool RunOnStore(const std::function<bool()>& operation);
    void SetLastError(const QString& text);
    // After a record text of a row was read or not: one not read because it
    // broke the record bounds is said with this file and the row, and kept
    // as the last error; the row is otherwise treated as its unreadable text
    // says. A record read with characters left out names the file once in
    // the log.
    void NoteRecordRead(bool read, const QString& text, const QString& record);

    bool DoOpenFile(const QString& path);
    bool DoCloseFile();
    bool DoCreateTable();
    bool DoUpdateProjectParam();
    bool DoUpdatePipelineParam();
    bool DoInsertSonarFrame(int index, const CSonarFrame& frame);
    bool DoUpdateSonarFrame(int index, const CSonarFrame& frame);
    bool DoLoadProjectParam();
    bool DoLoadPipelineParam();
    bool DoLoadSonarVideoData(CSonarVideo& video);
    // Makes a frame of the current row of `query`; false when the row cannot
    // be read within the bounds of a frame.
    bool ReadFrameRow(const class QSqlQuery& query, CSonarFrame& frame);

    QThread m_thread;
    ThreadExitWatch m_threadExit {m_thread};
    QObject* m_pWorker = nullptr; // lives on m_thread, runs the statements
    QSqlDatabase m_db;
    QString m_strConnection;
    mutable QMutex m_mutex; // guards the two texts below
    QString m_strFilePath;
    QString m_strLastError;
    std::atomic<int> m_nFailedInserts {0};
    LeftOutCharactersNote m_leftOutCharacters; // on the store's thread
};
