#pragma once

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

// Collects the messages logged while it lives, for tests that check what a
// function reports. Any thread may log meanwhile: a window under test starts
// device and camera threads that report their own progress.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // What was logged so far.
    QStringList messages() const;
    bool contains(const QString& text) const;

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QStringList m_messages;
    QtMessageHandler m_previous;
    LogCapture* m_previousActive;
    // Guards the active capture and its messages, so that a thread still
    // logging while the capture goes never reaches a dead one.
    static QMutex s_lock;
    static LogCapture* s_active;
};
