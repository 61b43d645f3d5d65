#pragma once

#include "CameraPtz.h"

#include <QElapsedTimer>
#include <QMutex>
#include <functional>

// The pan-tilt head and lens of a camera, simulated in process: it keeps the
// position record, moves pan and tilt at the commanded speed while a move
// runs, zooms while a zoom runs, and refuses everything while the camera's
// stream is not open. No real camera's control protocol is spoken.
class SimulatedPtz : public CameraPtz
{
public:
    // Command codes it moves on; others are accepted and change nothing.
    enum Command { kZoomIn = 11, kZoomOut = 12, kTiltUp = 21, kTiltDown = 22, kPanLeft = 23, kPanRight = 24 };

    // `streamOpen` answers whether the camera is reachable.
    explicit SimulatedPtz(std::function<bool()> streamOpen);

    bool Control(int command, bool stop, int speed) override;
    bool ReadPosition(QByteArray& record) override;
    bool WritePosition(const QByteArray& record) override;

private:
    // Moves the position by the time since the last step; the caller holds
    // m_lock.
    void StepLocked();

    std::function<bool()> m_streamOpen;
    QMutex m_lock;
    QElapsedTimer m_clock;
    qint64 m_lastStepMs = 0;
    quint16 m_firstWord = 1;
    // Tenths of a degree, and of the zoom factor.
    double m_pan = 0;
    double m_tilt = 0;
    double m_zoom = 10;
    // Tenths a second, signed; zero when still.
    double m_panRate = 0;
    double m_tiltRate = 0;
    double m_zoomRate = 0;
};
