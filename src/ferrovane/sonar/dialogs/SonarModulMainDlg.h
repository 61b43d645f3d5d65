#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class SonarModulMainDlg;
}

// The sonar module window: the detection parameter editor and the scan
// controls at the left, the acquisition and playback panel in the middle,
// the wall-contour panel and the image settings at the right. It starts
// sonar acquisition when it is built and keeps the machine awake while
// acquiring; closing it writes the sonar settings files and only hides it,
// so scanning and a recording go on. The main window holds one and shows
// it modally.
class SonarModulMainDlg : public QDialog
{
    Q_OBJECT

public:
    explicit SonarModulMainDlg(QWidget* parent = nullptr);
    // Gives back the window's keep-awake token; acquisition itself ends
    // with the sonar document.
    ~SonarModulMainDlg() override;

    // Takes the sonar document's project and pipe-section records into the
    // detection parameter editor.
    void UpdateDetectionParam();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void SonarStateChanged();
    void CurFrameChanged();
    void OpenNewFile();

    void on_SampleDataBtn_clicked();
    void on_ImageConfigBtn_clicked();
    void on_SysParamConfigBtn_clicked();
    void on_HelpBtn_clicked();
    void on_AboutBtn_clicked();
    void on_CloseBtn_clicked();
    void on_ScanRadiusSlider_valueChanged(int value);
    void on_PulseWidthSlider_valueChanged(int value);
    void on_SignalGainSlider_valueChanged(int value);
    void on_bShowProbeStateInfo_clicked();
    void on_SetStartDistanceBtn_clicked();
    void on_ClearStartDistanceBtn_clicked();
    void on_nSonicVelocity_valueChanged(int arg1);

private:
    void InitScanControls();
    void UpdateScanControls();
    void UpdateButtonsEnabled();
    // True, after a tip, while a recording keeps the start distance.
    bool RefuseWhileRecording();
    bool IsAcquiring() const;
    bool IsRecording() const;

    std::unique_ptr<Ui::SonarModulMainDlg> ui;
    // Set once the scan controls have their ranges: until then their slots
    // must not write into the records.
    bool m_bReady = false;
    bool m_bHoldsKeepAwake = false;
};
