/*
 * Drives one recording of the camera through the shared document. Start sets the encoder settings,
 * starts the recorder and opens the inspection and subtitle files; End undoes all of it in one
 * place. End is reached from Stop once the operator confirms, and from WriteFailed when the
 * running recording's video file fails; a path comparison in both keeps a late answer or report
 * from ending a newer recording. Recorder and subtitle reports, connected once in the constructor,
 * set the main view's warning line, whose dropped-frames text a single-shot timer clears. The
 * title-block counter is shared by Start, CountTitleSecond and End.
 */
#include "RecordingSession.h"

#include "helpers/myHelper.h"
#include "mainwindow/DefectCapture.h"
#include "mainwindow/RecordingTailWait.h"
#include "mainwindow/frmMessageBox.h"
#include "model/CModelDoc.h"
#include "model/OperationLog.h"
#include "records/PipeSectionTexts.h"
#include "system/KeepAwake.h"
#include "video/CFileSSA.h"
#include "video/CVideoView.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr int kTipMs = 800;
// The dropped-frames warning stays this long after the last drop.
constexpr int kDropWarningMs = 3000;
// A closing program waits this long at most for the recordings' last frames:
// a full queue takes a few seconds on a busy machine.
constexpr int kRecordingTailMs = 20000;
constexpr int kTitleOnlyAtStart = 2;
// The tick that hides a title block shown only at the start: the count
// before it has passed this.
constexpr int kTitleTicks = 10;
const QString kRecordingRequester = QStringLiteral("recording");
} // namespace

// The session is a child of `window` and is deleted with it; the timer is the session's child in
// turn.
RecordingSession::RecordingSession(QPushButton* recordButton, CVideoView* mainView, QWidget* window)
    : QObject(window)
    , m_pRecordButton(recordButton)
    , m_pMainView(mainView)
    , m_pWindow(window)
    , m_pDropWarningTimer(new QTimer(this))
{
    m_pDropWarningTimer->setSingleShot(true);
    connect(m_pDropWarningTimer, &QTimer::timeout, this, [this] { m_pMainView->SetRecorderWarning(QString()); });
    const VideoCtrl_HIK* camera = &CModelDoc::Instance()->m_VideoCtrl_HIK;
    connect(camera, &VideoCtrl_HIK::FramesDropped, this, &RecordingSession::ShowDroppedFrames);
    connect(camera, &VideoCtrl_HIK::RecordingWriteFailed, this, &RecordingSession::WriteFailed);
    connect(camera, &VideoCtrl_HIK::RecordingFinished, this, &RecordingSession::LogCounts);
    connect(&CModelDoc::Instance()->m_SubtitleFile, &CFileSSA::WriteFailed, this, &RecordingSession::TrackWriteFailed);
    connect(CModelDoc::Instance(), &CModelDoc::SubtitleTrackNotEnded, this, &RecordingSession::TrackEndFailed);
}

bool RecordingSession::IsRecording() const
{
    return CModelDoc::Instance()->m_ControlParam.bRecording;
}

void RecordingSession::Start()
{
    CModelDoc* doc = CModelDoc::Instance();
    ControlParam& control = doc->m_ControlParam;
    const SysConfigParam& sys = doc->m_SysConfigParam;
    const QString videoPath = doc->SetVideoPathName();
    // A missing save folder returns before the recorder, the session state or the buttons change.
    if (!QFile::exists(doc->m_strSavePath)) {
        myHelper::ShowTip(tr("当前视频保存路径不存在,请重设"), kTipMs);
        return;
    }
    VideoCtrl_HIK& camera = doc->m_VideoCtrl_HIK;
    camera.m_nFps = sys.nFps;
    camera.m_nBitRate = sys.nBitRate;
    camera.m_nGopSize = sys.nGopSize;
    // With bDEBUG set the recorder is never started, yet the rest of the start goes on as if it
    // had been.
    if (!sys.bDEBUG && !camera.StartRecord(videoPath)) {
        myHelper::ShowTip(tr("录像失败"), kTipMs);
        return;
    }
    // Titles start visible in every mode but 0; the counter restarts only in those modes, and End
    // resets it as well.
    if (sys.title_nShowMode != 0)
        m_nTitleCount = 0;
    control.bTitlesVisible = sys.title_nShowMode != 0;
    KeepAwake::Instance().Acquire(kRecordingRequester);
    doc->m_CurRobotState.nTimeIndex = 0;
    // A failed inspection file is reported and logged but does not stop the recording.
    if (!doc->CreateHQVFile()) {
        myHelper::ShowTip(tr("创建HQV文件失败"), kTipMs);
        qDebug() << "CreateHQVFile() failed.";
    }
    // bRecording is set only here, so IsRecording stays false after any of the early returns
    // above.
    control.bRecording = true;
    doc->RefreshOverlayState();
    m_pRecordButton->setText(tr("停止录像"));
    m_pMainView->SetRecordState(true);
    m_pMainView->SetRecorderWarning(QString());

    doc->m_SubtitleFile.OpenFile(CFileSSA::TrackOf(videoPath));
    doc->m_SubtitleFile.WriteTitles(SubtitleTitles());
    WriteLog(QStringLiteral("StartRecord,Path:") + videoPath);
}

void RecordingSession::Stop()
{
    const CModelDoc* doc = CModelDoc::Instance();
    // The path of the recording asked about; it is compared after the dialog so that a recording
    // ended and another started meanwhile is not stopped.
    const QString asked = doc->m_strVideoPathName;
    auto* box = new frmMessageBox();
    box->SetMessage(tr("确定要停止录像吗?"), frmMessageBox::kQuestion);
    if (box->exec() != QDialog::Accepted)
        return;
    // A write that failed while the question was open has ended the
    // recording already.
    if (IsRecording() && doc->m_strVideoPathName == asked)
        End();
}

bool RecordingSession::RefusesClose() const
{
    if (!IsRecording())
        return false;
    myHelper::ShowTip(tr("请先停止录像,再退出!"), kTipMs);
    return true;
}

void RecordingSession::WaitForLastFrames()
{
    RecordingTailWait::Run(CModelDoc::Instance()->m_VideoCtrl_HIK, m_pWindow, kRecordingTailMs);
}

void RecordingSession::CountTitleSecond()
{
    CModelDoc* doc = CModelDoc::Instance();
    // In mode 2 the post-increment test passes on the call that finds the count at 11, so the
    // titles go on the twelfth call after a start.
    if (doc->m_SysConfigParam.title_nShowMode == kTitleOnlyAtStart && m_nTitleCount++ > kTitleTicks) {
        m_nTitleCount = 0;
        doc->m_ControlParam.bTitlesVisible = false;
        doc->RefreshOverlayState();
    }
}

void RecordingSession::End()
{
    CModelDoc* doc = CModelDoc::Instance();
    ControlParam& control = doc->m_ControlParam;
    m_nTitleCount = 0;
    control.bTitlesVisible = false;
    // The recorder is stopped before bRecording is cleared and before any file of the recording is
    // closed.
    doc->m_VideoCtrl_HIK.StopRecord();
    control.bRecording = false;
    doc->RefreshOverlayState();
    m_pRecordButton->setText(tr("录像"));
    m_pMainView->SetRecordState(false);
    doc->m_CurRobotState.nTimeIndex = 0;
    doc->m_ModelData.ClearTrack();
    // Finish runs before the inspection file closes and returns the defect groups it could not
    // store; they are told last, once every file and the keep-awake token are released.
    const QVector<DefectStore::Unsaved> unsaved = doc->m_DefectStore.Finish(doc->InspectionFilePath());
    doc->m_FileHQV.CloseFile();
    control.fZeroDistance = 0;
    doc->m_SubtitleFile.CloseFile();
    WriteLog(QStringLiteral("StopRecord"));
    // Releases the token Start acquired under the same requester name.
    KeepAwake::Instance().Release(kRecordingRequester);
    for (const DefectStore::Unsaved& group : unsaved)
        DefectCapture::TellUnsaved(group);
}

void RecordingSession::ShowDroppedFrames(quint64 dropped)
{
    if (!IsRecording())
        return;
    m_pMainView->SetRecorderWarning(tr("录像丢帧: %1").arg(dropped));
    // Each drop restarts the 3-second timer, so the warning goes 3 s after the last drop, not the
    // first.
    m_pDropWarningTimer->start(kDropWarningMs);
}

void RecordingSession::WriteFailed(const QString& path, const QString& error)
{
    WriteLog(QStringLiteral("RecordWriteFailed,") + error);
    // The running recording ends with what its file holds; one that was
    // still writing its last frames after its stop has ended already.
    const QString message = tr("录像文件写入失败(磁盘已满?),录像已停止");
    // A failure reported for a recording already stopped no longer matches the current path and
    // ends nothing; the message box is shown in either case.
    if (IsRecording() && path == CModelDoc::Instance()->m_strVideoPathName) {
        End();
        ShowWarning(message);
    }
    TellFailedWrite(message, path, error);
}

void RecordingSession::TrackWriteFailed(const QString& path, const QString& error)
{
    WriteLog(QStringLiteral("SubtitleWriteFailed,") + error);
    // The video goes on without the rest of its track.
    const QString message = tr("字幕文件写入失败(磁盘已满?)");
    // The panel shows the failure only while recording; the message box is shown always.
    if (IsRecording())
        ShowWarning(message);
    TellFailedWrite(message, path, error);
}

void RecordingSession::TrackEndFailed(const QString& path, const QString& error)
{
    // Logged under the same tag as a track write that failed during the recording.
    WriteLog(QStringLiteral("SubtitleWriteFailed,") + error);
    const QString message = tr("字幕文件写入失败(磁盘已满?),字幕未截至录像结尾,保持原样");
    ShowWarning(message);
    TellFailedWrite(message, path, error);
}

void RecordingSession::ShowWarning(const QString& message)
{
    // Stopping the drop timer keeps a pending timeout from blanking the failure text; it stays
    // until Start clears it or a later drop replaces it.
    m_pDropWarningTimer->stop();
    m_pMainView->SetRecorderWarning(message);
}

void RecordingSession::TellFailedWrite(const QString& message, const QString& path, const QString& error)
{
    auto* box = new frmMessageBox();
    box->SetMessage(message + QLatin1Char('\n') + QDir::toNativeSeparators(path) + QLatin1Char('\n') + error,
                    frmMessageBox::kError);
    // open does not block, so a second failure while a box is up opens another box.
    box->open();
}

void RecordingSession::LogCounts(const QString& /*path*/, quint64 received, quint64 encoded, quint64 dropped,
                                 quint64 skipped)
{
    WriteLog(QStringLiteral("RecordFrames,received:%1,encoded:%2,dropped:%3,skipped:%4")
                 .arg(received)
                 .arg(encoded)
                 .arg(dropped)
                 .arg(skipped));
}

QString RecordingSession::SubtitleTitles()
{
    // Operator texts go in as typed: a "%2" in a site name stays "%2".
    const CModelDoc* doc = CModelDoc::Instance();
    const PipelineParam& pipe = doc->m_PipelineParam;
    const QString lineBreak = QStringLiteral("\\N");
    // Lines are joined with the SSA hard line break, backslash and N as two characters; a diameter
    // of 300 gives DN300mm on the second line.
    return doc->m_ProjectParam.strTestSite + lineBreak + QStringLiteral("DN") +
           QString::number(pipe.nPipeSectionDiameter) + QStringLiteral("mm") + lineBreak + pipe.strStartWellID +
           QLatin1Char('-') + pipe.strEndWellID + lineBreak + PipeSectionTexts::DirectionText(pipe.nTestDirction) +
           QLatin1Char(' ') + PipeSectionTexts::MaterialText(pipe);
}
