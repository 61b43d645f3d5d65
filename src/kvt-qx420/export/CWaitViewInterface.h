#pragma once

#include <QVariant>

// A job that a QWaitViewWorkThread runs once on its own thread while a busy
// view covers the window that started it. The job touches no widget: what
// it has to show goes to the GUI thread by queued signals.
class CWaitViewInterface
{
public:
    virtual ~CWaitViewInterface() = default;

    virtual void DoWork(QVariant argument) = 0;
};
