#pragma once

#include "sonar/model/CFileZLQ.h"
#include "sonar/model/CSonarCtrl.h"
#include "sonar/model/CSonarFrame.h"
#include "sonar/model/CSonarVideo.h"
#include "sonar/model/ColorMapParam.h"
#include "sonar/model/SonarControlParam.h"
#include "sonar/model/SonarDefectParam.h"
#include "sonar/model/SonarEndpoints.h"
#include "sonar/model/SonarPacketSink.h"
#include "sonar/model/SonarPipelineParam.h"
#include "sonar/model/SonarProjectParam.h"
#include "sonar/model/SonarSysConfigParam.h"
#include "sonar/model/SonarVideoParam.h"

#include <QDateTime>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

// The sonar module's document. `main` makes the one instance after the
// acquisition document (whose winch gives the sonar distance); windows reach
// it through Instance().
//
// Two threads meet here. The sonar link thread hands every echo packet to
// SonarStateChanged, which assembles revolutions, replaces the display frame
// and, while recording, appends to the recording and queues the file's
// inserts. Everything else runs on the GUI thread. The display frame, the
// recording and the store's open file are guarded by one lock: GUI code
// that reads or edits m_ShowFrame, m_SonarVideo or a frame GetCurFrame
// returned holds LockFrames() while it does, or takes a copy through
// CopyCurFrame. The settings the assembly needs are published to it whole
// by UpdateScanParam, WinchStateChanged and CreateZLQFile; a change to the
// records takes effect at the next of those calls.
class CSonarModelDoc : public QObject, public SonarPacketSink
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    explicit CSonarModelDoc(const SonarEndpoints& endpoints = SonarEndpoints::Fixed());
    // Stops both links and waits for their threads before any member goes.
    ~CSonarModelDoc() override;
    CSonarModelDoc(const CSonarModelDoc&) = delete;
    CSonarModelDoc& operator=(const CSonarModelDoc&) = delete;

    // The document of the running program; null before main made it.
    static CSonarModelDoc* Instance();

    // The settings files in the program folder: the detection parameters
    // (project and pipe-section records) and the sonar settings (system
    // settings, scan control, colour map, display settings). Each operation
    // gives 1 when its file was read or written and 0 otherwise; a file that
    // cannot be read leaves every record as it was.
    //
    // An empty path reads the default detection parameter file.
    int OpenDectionParamINIFile(const QString& path);
    // Reads both default files; the result is that of the sonar settings.
    int OpenINIFile();
    // An empty path writes the default detection parameter file; any other
    // path writes a template under that name.
    int SaveDectionParamINIFile(const QString& path);
    // Writes both default files; the result is that of the sonar settings.
    int SaveINIFile();

    QString GetVersion() const { return m_strVersion; }
    // The firmware date of the head's last echo packet, "yymmdd"; "000000"
    // before the first.
    QString GetSonarVersion() const;

    // Held by GUI code while it reads or edits the display frame, the
    // recording or a frame GetCurFrame gave.
    QMutexLocker LockFrames() const { return QMutexLocker(&m_frameLock); }
    // The frame on show: the display frame while acquiring, else frame
    // nCurFrameIndex of the recording; null when there is none. Valid only
    // while LockFrames() is held.
    CSonarFrame* GetCurFrame();
    // A deep copy of the frame on show, taken under the lock; false, with
    // `copy` untouched, when there is none.
    bool CopyCurFrame(CSonarFrame& copy);
    int RecordedFrameCount() const;

    // The beam assembly, on the sonar link thread: enters one echo packet
    // (as the link keeps it); true when it completed a revolution while the
    // head scans or records.
    bool SonarStateChanged(const QByteArray& packet) override;

    // Fills the head's request from the scan settings (the radius held to
    // an older head's range) and gives the chosen radius, which the display
    // record and the displayed frame take.
    int UpdateScanParam();
    // Hands the assembly the record values it reads (scan state and radius,
    // scan length offset, record step, sonar distance, sound velocity);
    // for changes made without UpdateScanParam or WinchStateChanged.
    void PublishAssemblySettings();
    // Takes the acquisition document's last winch reply; true when the
    // sonar distance moved by more than 0.01 m.
    bool WinchStateChanged();

    // Record folder <strVideoPath>/<project>/, made when missing; false when
    // it still does not exist.
    bool UpdateSavePath();
    // Names a new recording by date and time, site and wells.
    QString SetVideoPathName();
    QString GetCatchPicName() const;
    // Opens the sonar file of the recording named last and writes its
    // parameter rows; a file that cannot be opened is shown to the operator.
    bool CreateZLQFile();
    // Ends a recording with the link thread kept out: no revolution is
    // recorded from here on, the file is closed after the rows already
    // queued, and the recording in memory is emptied. Scanning goes on.
    void CloseRecording();
    // Frame rows of the current recording that did not reach its file.
    int FailedFrameInserts() const { return m_FileZLQ.FailedInserts(); }

    // The rewrites address the recording's open file while recording, else
    // the reviewed file strFilePath; each gives the store's real result.
    bool UpdateParamToZLQFile();
    bool UpdateCurFrameToZLQFile();
    bool UpdateAllFrameToZLQFile();
    // Reads a stored sonar file into the records and the recording. A file
    // that cannot be opened, or whose frames stop at a damaged page, has
    // its error shown in the message box and gives false; the frames read
    // before the damage stay.
    bool LoadZLQFile(const QString& path);

    // Tests fix the time that names recordings; null restores the clock.
    void SetClock(Clock clock);

    SonarProjectParam m_ProjectParam;
    SonarPipelineParam m_PipelineParam;
    SonarDefectParam m_DefectParam;
    SonarSysConfigParam m_SysConfigParam;
    SonarControlParam m_ControlParam;
    SonarVideoParam m_VideoParam;
    // The frames recorded or loaded; guarded by LockFrames().
    CSonarVideo m_SonarVideo;
    // The last complete revolution, as the views show it; guarded by
    // LockFrames().
    CSonarFrame m_ShowFrame;
    ColorMapParam m_ColorMapParam;
    QString m_strSavePath;
    QString m_strVideoPathName;
    CSonarCtrl m_SonarCtrl;
    // Never started: it only keeps the acquisition winch's last reply.
    CSonarCtrl m_WinchCtrl;
    // Declared last, so it goes first.
    CFileZLQ m_FileZLQ;

private:
    // What the link thread reads of the records, each value whole.
    struct AssemblySettings
    {
        std::atomic<int> nScanState {0};
        std::atomic<int> nScanRadius {0};
        std::atomic<int> nAdjustScanLen {0};
        std::atomic<int> nStepDistanceToRecord {0};
        std::atomic<int> nSonicVelocity {0};
        std::atomic<float> fSonarDistance {0};
    };

    int SonarVersionNumber() const;
    QDateTime CurrentDateTime() const;
    // The file the rewrites address; the recording's while it is open.
    bool IsRecording() const { return m_VideoParam.nScanState == 2; }
    bool OpenFileToRewrite();
    void CloseRewrittenFile();
    // Steps 7 and 8 of the assembly, under the frame lock.
    bool CompleteRevolution(CSonarWaveBeam* firstBeam, float probeCorner, float probeDip);

    QString m_strVersion;
    Clock m_clock;
    AssemblySettings m_assembly;
    mutable QMutex m_frameLock;
    // The head's firmware date bytes, packed year << 16 | month << 8 | day.
    std::atomic<int> m_nSonarDate {0};

    // Link thread only.
    CSonarFrame m_CurFrame;
    int m_nLastWaveBeamIndex = 0;
    bool m_bBeamCapLogged = false;
};
