#pragma once

#include "camera/CameraDisplay.h"
#include "records/SubtitleStyle.h"

#include <QImage>
#include <QTime>
#include <QVector>
#include <QWidget>
#include <functional>

class CJoystickCtrl;
class CModelDoc;
class PaintedInfoRow;
class QOutlineLabel;
class Ui_CVideoView;

// One camera's live picture with what the operator needs around it: a
// control bar (swap, full screen, close; battery, link, alarm-sound and
// recording flags), the project rows, the free video text with the title
// block and the alarm text, the view-position indicator, the two full-screen
// joysticks and the robot-state row.
//
// The camera back end finds the panel by its native window and hands it each
// picture; the panel paints the newest one under a child overlay that holds
// everything else. The two panels share one pair of show modes in the
// document's control state (0 large, 1 small, 2 full screen, 3 closed): the
// buttons change the pair, and each panel's widgets follow it only when the
// owner calls UpdateFullScreenBtn.
class CVideoView : public QWidget, public CameraDisplay
{
    Q_OBJECT

public:
    explicit CVideoView(QWidget* parent = nullptr);
    ~CVideoView() override;

    // Only the main panel shows the link and alarm-sound flags, the video
    // text and the alarm text. The show mode is not applied again.
    void SetMainView(bool main);
    // Shows the overlay's widgets for a show mode; nothing when it is the
    // mode applied last.
    void SetShowMode(int mode);
    // Names the full-screen button after the pair of modes and applies this
    // panel's mode from the control state.
    void UpdateFullScreenBtn();
    // Lays the overlay over the whole panel, or empties it when the panel
    // is closed or the other panel is in full screen.
    void UpdateControlView();

    void SetSubtitleStyle(SubtitleStyle style);
    void SetEyeShotPos(float x, float y, float range);
    void SetBattery(int percent);
    void SetRecordState(bool recording);
    void SetRobotConnectState(bool connected);
    void SetWinchConnectState(bool connected);
    void SetAlarmSoundState(bool on);
    // Owned by the panel; the owner configures them and connects their
    // signals.
    CJoystickCtrl* GetJoystickView() const;
    CJoystickCtrl* GetCameraMoveCtrlView() const;
    // Fills the information rows, the video text and the alarm text from
    // the document; may store the running speed it shows.
    void UpdateInfoText();
    // A warning of the recorder shown on the alarm line before the alarm
    // text, whatever the alarm settings; empty removes it.
    void SetRecorderWarning(const QString& warning);
    QString RecorderWarning() const { return m_strRecorderWarning; }

    QSize PictureSize() const override;
    void ShowPicture(const QImage& picture) override;

signals:
    void ShowModeChanged();

public slots:
    void on_FullScreenBtn_clicked();
    void on_CloseBtn_clicked();
    void on_FullScreenBtn_2_clicked();

protected:
    // A double press anywhere on the panel toggles full screen. The press
    // goes no further.
    void mousePressEvent(QMouseEvent* event) override;
    // Recognised from press timing instead.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Runs a transition rule on this panel's and the other panel's mode in
    // the control state and signals the new pair.
    void ChangeShowModes(const std::function<void(int& own, int& other)>& rule);
    void UpdateProjectRows(const CModelDoc& doc);
    // Stores the running speed it shows when it computes it from the speed
    // level.
    void UpdateStateRow(CModelDoc& doc);
    void ShowAlarmLine();
    // Hands a whole text to the information row that paints `label`.
    void ShowInfo(QOutlineLabel* label, const QString& text);

    Ui_CVideoView* ui;
    int m_nIconSize = 18;
    int m_nShowMode = 0;
    bool m_bMainView = true;
    bool m_bClickArmed = false;
    QTime m_timeLastPress;
    int m_nBattery = -1;
    QImage m_imgPicture;
    QString m_strAlarmText;
    QString m_strRecorderWarning;
    QVector<PaintedInfoRow*> m_infoRows;
};
