#pragma once

#include <QtGlobal>

// Time stamps of a recording from the moments its pictures arrived: the
// time since the first picture in units of 1 / frame rate, rounded, so that
// the video keeps the camera's real time whatever the camera's rate and
// whatever pictures were dropped on the way. Pictures held up on the way
// arrive close together: one whose slot is taken gets the next, as long as
// that is at most two slots ahead of its arrival; past that it is left out
// (a camera faster than the recording's rate).
class ArrivalStamps
{
public:
    explicit ArrivalStamps(int fps = 20);

    // Starts a new recording at `fps` pictures a second.
    void Restart(int fps);
    // The stamp of a picture that arrived at `arrivalUs` (microseconds of a
    // monotonic clock); false when the picture is to be left out.
    bool Next(qint64 arrivalUs, qint64& stamp);

    // Now on the monotonic clock the arrivals are read from.
    static qint64 NowUs();

private:
    int m_fps;
    bool m_started = false;
    qint64 m_firstUs = 0;
    qint64 m_lastStamp = 0;
};
