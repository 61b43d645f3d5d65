#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Acts once on the first window of class T that shows while it lives, from
// the event loop of whatever modal window the test is waiting in, the way an
// operator would.
template <class T> class WhenShown
{
public:
    explicit WhenShown(std::function<void(T*)> act)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, act] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* window = qobject_cast<T*>(widget);
                if (!window || !window->isVisible())
                    continue;
                m_timer.stop();
                ++m_nShown;
                act(window);
                return;
            }
        });
        m_timer.start(10);
    }

    bool shown() const { return m_nShown > 0; }

private:
    QTimer m_timer;
    int m_nShown = 0;
};
