#pragma once

#include <QObject>
#include <QString>

class CVideoView;
class QPushButton;
class QTimer;
class QWidget;

// The main window's recording: starts it (video, inspection and subtitle
// files, the title block, the keep-awake token), ends it once, on the
// operator's word or when its file refuses a write (storing its defects and
// telling those its inspection file did not take), tells a subtitle track
// that refuses a write, shows the recorder's dropped frames on the main
// panel and logs its counts, and holds a closing window until the
// recordings have written their last frames. A window is never closed while
// recording: the operator stops with the record button, which stores the
// recording's defects.
//
// GUI thread; the recorder's reports arrive queued from its own thread.
class RecordingSession : public QObject
{
    Q_OBJECT

public:
    // `recordButton` says whether a press starts or stops; `mainView`
    // carries the recording mark and the recorder's warnings; `window` is
    // the parent of the busy view while the last frames are written.
    RecordingSession(QPushButton* recordButton, CVideoView* mainView, QWidget* window);

    bool IsRecording() const;
    // Starts with the records as they are; tells the operator when the
    // record folder is missing or the recorder does not start.
    void Start();
    // Asks the operator, then ends the recording asked about, unless a
    // failed write ended it while the question was open.
    void Stop();
    // True, telling the operator, while recording: the window stays open.
    bool RefusesClose() const;
    // Waits, bounded, for the recordings stopped before to write their last
    // frames.
    void WaitForLastFrames();
    // One second of the window's clock: a title block shown only at the
    // start of a recording goes after its ten seconds.
    void CountTitleSecond();

private:
    void End();
    // The recorder's reports: dropped frames shown while drops go on; a
    // write that failed (a full disk) shown at once, naming the file, and
    // logged, and the running recording ended with what its file holds (a
    // recording finishing after its stop has ended already); the counts of a
    // recording whose file is whole into the operation log.
    void ShowDroppedFrames(quint64 dropped);
    void WriteFailed(const QString& path, const QString& error);
    // The subtitle track's first write that failed, said as the video's is;
    // the recording goes on.
    void TrackWriteFailed(const QString& path, const QString& error);
    // The track of a recording just finished, not ended at its video's end:
    // said on the main panel as well, the recording being over.
    void TrackEndFailed(const QString& path, const QString& error);
    // A failed write on the main panel while recording, until the next
    // start or drop, and in a message naming the file and the reason.
    void ShowWarning(const QString& message);
    static void TellFailedWrite(const QString& message, const QString& path, const QString& error);
    static void LogCounts(const QString& path, quint64 received, quint64 encoded, quint64 dropped, quint64 skipped);
    static QString SubtitleTitles();

    QPushButton* m_pRecordButton;
    CVideoView* m_pMainView;
    QWidget* m_pWindow;
    QTimer* m_pDropWarningTimer;
    int m_nTitleCount = 0;
};
