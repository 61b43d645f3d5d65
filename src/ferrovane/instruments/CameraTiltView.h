#pragma once

#include <QString>
#include <QWidget>

class QTimer;

// A rear view of the robot turned by its left-to-right tilt, with the tilt
// as text. Beyond the alarm angle a red frame blinks, with a beep on every
// blink while the alarm sound is on.
class CameraTiltView : public QWidget
{
    Q_OBJECT

public:
    explicit CameraTiltView(QWidget* parent = nullptr);

    void SetAngle(float angle);
    float Angle() const { return m_fAngle; }
    bool IsBlinking() const { return m_bBlink; }

    // Written by the owner: the alarm limit in degrees and the picture.
    float m_fAlarmAngle = 40.0f;
    QString m_strImgPath;

public slots:
    void UpdateTime();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_fAngle = 0;
    bool m_bBlink = false;
    QTimer* m_pTimer = nullptr;
    int m_nBlinkCount = 0;
};
