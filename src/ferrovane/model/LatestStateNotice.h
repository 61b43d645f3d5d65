#pragma once

#include <QObject>
#include <atomic>
#include <functional>

// Tells the GUI thread that a device link holds a newer state, at most once
// until the GUI thread has taken the notice. A link thread raises it for
// every valid reply; a peer that answers faster than the GUI thread draws
// would otherwise queue one notice per reply, without end, and the GUI
// thread reads only the newest state anyway. Raised on any thread; the
// notice runs on the thread of the context object given, the link's own
// (the GUI thread): at once when raised there, otherwise queued.
class LatestStateNotice
{
public:
    void Raise(QObject* context, const std::function<void()>& notice);

private:
    // Cleared by the queued notice before it runs, so that a state stored
    // while the GUI thread reads the last one raises a notice of its own.
    std::atomic<bool> m_queued {false};
};
