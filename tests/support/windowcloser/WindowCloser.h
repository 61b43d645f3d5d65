#pragma once

#include <QObject>
#include <QTimer>

// Made by WindowCloserPlugin, loaded into a program under test (QT_QPA_GENERIC_PLUGINS=kvtwindowcloser,
// QT_PLUGIN_PATH naming this plugin's folder), it closes every top-level
// window the program shows, as a user would, and names each on standard
// error ("closing <class>"). A test runs a whole program this way and reads
// the road it took and its exit code.
class WindowCloser : public QObject
{
    Q_OBJECT

public:
    WindowCloser();

private:
    void CloseShownWindows();

    QTimer m_timer;
};
