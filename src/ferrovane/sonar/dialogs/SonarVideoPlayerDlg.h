#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class CSonarModelDoc;
class QTimer;
class SonarVideoParam;

namespace Ui {
class SonarVideoPlayerDlg;
}

// The centre panel of the sonar module window: the polar image of the
// current frame under a one-line status header, and a row of tool buttons
// that drive acquisition, scanning and recording, and a frame-by-frame
// player for the recording held in the sonar document. Every value it shows
// or changes lives in the document's video record; the panel keeps only its
// widgets and timers. GUI thread only.
class SonarVideoPlayerDlg : public QWidget
{
    Q_OBJECT

public:
    // Answers the picture capture's save dialog: the default file in, the
    // chosen name out, empty when cancelled.
    using SaveNameChooser = std::function<QString(const QString& defaultFile)>;

    // Needs the sonar document; the acquisition document's winch drives the
    // distance when there is one.
    explicit SonarVideoPlayerDlg(QWidget* parent = nullptr);
    ~SonarVideoPlayerDlg() override;

    bool StartSampleData(bool startScan);
    bool StopSampleData();
    bool StartRecord();
    bool StopRecord();
    // Hands a copy of the video record to the view.
    void UpdateVideoParam(bool repaint);
    // Refreshes the view's record and frame, then the header and buttons.
    void UpdateSonarView(bool copyFrame);
    void UpdateDefectsMarkView();
    // Copies the contour edited in the view into the document's current frame.
    void SaveWallContour();
    void CapAllWallContour();
    void ResumePlay();
    void PausePlay();
    bool OpenVideoFile();
    void UpdateVideoState();
    void UpdateControlsVisible();
    void UpdateShowSwitches();

    // Tests name the picture file in place of the save dialog; an empty
    // chooser brings the dialog back.
    void SetSaveNameChooser(SaveNameChooser chooser);

signals:
    void sCurFrameChanged();
    void sOpenNewFile();

public slots:
    void ColorMapChanged();

private slots:
    void on_OpenBtn_clicked();
    void on_PlayPauseBtn_clicked();
    void on_StopBtn_clicked();
    void on_PreFrameBtn_clicked();
    void on_NextFrameBtn_clicked();
    void on_SlowDownBtn_clicked();
    void on_FastForwardBtn_clicked();
    void on_PreviewBtn_clicked();
    void on_RecordBtn_clicked();
    void on_bShowGridScal_clicked();
    void on_bShowMeasureRing_clicked();
    void on_bShowMeasureRuler_clicked();
    void on_CatchPicBtn_clicked();
    void on_FrameIndexSlider_valueChanged(int value);

    void SonarConnectStateChanged();
    void SonarStateChanged();
    void WinchConnectStateChanged();
    void WinchStateChanged();
    void UpdateTime();
    void AlarmUpdateTime();

private:
    // Sets nScanState and has the next request frame carry the scan flag.
    void SetScanState(int scanState);
    // The refreshes after a change of the scan state.
    void ScanStateChanged();
    // Moves to `index` within the recording and shows that frame.
    void ShowFrame(int index);
    // The speed step 1..9; the factor is the step times 0.2.
    void StepPlaySpeed(int delta);
    int PlayInterval() const;
    // True when the operator answered the question with OK.
    static bool Ask(const QString& question);
    // Tells the operator once per recording that frames did not reach the
    // sonar file.
    void ReportLostFrames();
    QString ChooseSaveName(const QString& defaultFile);

    std::unique_ptr<Ui::SonarVideoPlayerDlg> ui;
    CSonarModelDoc* m_pDoc;
    SonarVideoParam* m_pVideoParam;
    int m_nIconSize = 18;
    QTimer* m_pPlayTimer = nullptr;
    QTimer* m_pAlarmTimer = nullptr;
    QString m_strNormalStyle;
    QString m_strAlarmStyle;
    // The losses of the current recording were shown to the operator.
    bool m_bLostFramesReported = false;
    SaveNameChooser m_chooseSaveName;
};
