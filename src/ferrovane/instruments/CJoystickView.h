#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class CJoystickView;
}
class QPushButton;

// A pad of five push buttons for driving with the mouse: forward, back, turn
// left, turn right and stop. It keeps one code (0 stop, 1 forward, 2 back,
// 3 left, 4 right, as the drive joystick), shows the current code's button
// in red and signals every change; the listener reads the code.
class CJoystickView : public QWidget
{
    Q_OBJECT

public:
    explicit CJoystickView(QWidget* parent = nullptr);
    ~CJoystickView() override;

    int GetRunningState() const { return m_nRunningState; }
    // Nothing when the code is the current one.
    void SetRunningState(int code);

signals:
    void RunningStateChanged();

private slots:
    void on_GoBtn_clicked();
    void on_BackBtn_clicked();
    void on_LeftBtn_clicked();
    void on_RightBtn_clicked();
    void on_StartStopBtn_clicked();

private:
    void ApplyRunningState(int code);
    void UpdateButtonStyles();
    // The buttons in code order, stop first.
    QPushButton* ButtonOf(int code) const;

    int m_nRunningState = 0;
    int m_nIconSize = 20;
    QString m_strNormalStyle;
    QString m_strActiveStyle;
    Ui::CJoystickView* ui;
};
