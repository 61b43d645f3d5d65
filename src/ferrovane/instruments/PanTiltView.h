#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

class QTimer;

// A side view of the pipe robot with its camera lift at the current height,
// turned by the fore-and-aft tilt, with height and tilt as text. Beyond 40
// degrees of tilt a red frame blinks. The all-terrain edition shows its own
// side view instead.
class PanTiltView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeightSteps = 11;
    static constexpr int kAlarmAngle = 40;

    explicit PanTiltView(QWidget* parent = nullptr);

    // Loads the side views from the program's pictures; stops at the first
    // that fails, leaving it and the later ones empty. False on a failure.
    bool LoadImg();
    // The same from picture files named as in the program's pictures, for a
    // set of pictures kept elsewhere.
    bool LoadImg(const QString& folder);
    void SetValue(int height, int angle);
    // The height step 0..10 shown for a lift height in millimetres.
    static int HeightStep(int height);
    bool IsBlinking() const { return m_bBlink; }

public slots:
    void UpdateTime();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool AllTerrain() const;

    QPixmap m_pixHeight[kHeightSteps];
    QPixmap m_pixRobot;
    int m_nHeight = 0;
    int m_nAngle = 0;
    int m_nImgIndex = 0;
    QRect m_rcFrame;
    bool m_bBlink = false;
    QTimer* m_pTimer = nullptr;
    int m_nBlinkCount = 0;
};
