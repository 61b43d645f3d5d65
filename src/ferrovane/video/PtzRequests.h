#pragma once

#include <QElapsedTimer>
#include <QMutex>
#include <optional>

// Position requests for a camera's pan-tilt head, handed from the GUI thread
// to the camera's own thread so that no caller waits for the head: the newest
// target to move to and whether the position is to be read. A head sent to a
// target needs the settle time to get there before it is asked again, so
// nothing falls due meanwhile; once it has settled its position is read.
//
// RequestMove and RequestRead from any thread; TakeDue and Moved on the
// camera's thread.
class PtzRequests
{
public:
    // Whole degrees.
    struct Position
    {
        int pan = 0;
        int tilt = 0;
    };
    struct Due
    {
        std::optional<Position> move;
        bool read = false;
    };

    explicit PtzRequests(int settleMs);

    // A target not yet taken gives way to the newer one.
    void RequestMove(int pan, int tilt);
    void RequestRead();
    // What has fallen due, taken; nothing while the head settles.
    Due TakeDue();
    // The head was sent to a target: it settles, then its position is read.
    void Moved();

private:
    const int m_settleMs;
    QMutex m_lock;
    std::optional<Position> m_move;
    bool m_read = false;
    // Runs while the head settles.
    QElapsedTimer m_settling;
};
