#pragma once

#include <QWidget>

#include <memory>

class SonarVideoParam;
class SonarVideoPlayerDlg;

namespace Ui {
class WallContourAnlyseDlg;
}

// The wall-contour panel beside the sonar player: shows, edits and
// recaptures the wall contour in the sonar view, keeps edited contours in
// the sonar file, turns the image by the probe's rotation, and enters the
// defect of the frame on review. It keeps no settings of its own: every
// switch lives in the document's video record, and the player passes the
// changes on to the view.
class WallContourAnlyseDlg : public QWidget
{
    Q_OBJECT

public:
    explicit WallContourAnlyseDlg(QWidget* parent = nullptr);
    ~WallContourAnlyseDlg() override;

    // Binds the panel (neither is owned) and shows the record's settings.
    void SetVideoParam(SonarVideoParam* param, SonarVideoPlayerDlg* player);
    void UpdateControls();
    // Shows the defect kind of the recording's current frame.
    void UpdateDefectInfo();

private slots:
    void on_bShowWallContour_clicked();
    void on_bCapWallContour_clicked();
    void on_bEditWallContourEnabled_clicked();
    void on_bSaveWallContour_clicked();
    void on_bApplyToAllSonarFrame_clicked();
    void on_bAutoSetCenter_clicked();
    void on_bCorrectImageFromCorner_clicked();
    void on_bManualCorrectFromCorner_clicked();
    void on_fCorrectPerAngle_valueChanged(double value);
    void on_nClearWallContourD_valueChanged(int value);
    void on_LeftRotateBtn_clicked();
    void on_RightRotateBtn_clicked();
    void on_PipelineDefectBtn_clicked();

private:
    // Inverts a switch of the record, refreshes the controls and hands the
    // record to the view.
    void Toggle(bool& flag);
    // Turns the current frame by `degrees`.
    void RotateCurFrame(float degrees);
    // Has the operator enter the defect of the recording's current frame
    // and writes that frame's row; false when the frame is gone.
    bool EnterCurFrameDefect();

    std::unique_ptr<Ui::WallContourAnlyseDlg> ui;
    SonarVideoParam* m_pVideoParam = nullptr;
    SonarVideoPlayerDlg* m_pPlayer = nullptr;
};
