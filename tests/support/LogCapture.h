#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects the messages logged while it lives, for tests that check what a
// function reports. Not thread-safe: use it on the thread that logs.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QStringList& messages() const { return m_messages; }
    bool contains(const QString& text) const;

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QStringList m_messages;
    QtMessageHandler m_previous;
    static LogCapture* s_active;
};
