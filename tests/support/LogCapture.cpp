/*
 * Captures messages through one Qt message handler shared by all captures. Each new capture
 * becomes the active one and remembers the previous capture and handler, and its destruction
 * restores both, so captures must end in reverse order. Messages go only to the active capture and
 * are not passed on to the previous handler.
 */
#include "LogCapture.h"

#include <QMutexLocker>

QMutex LogCapture::s_lock;
LogCapture* LogCapture::s_active = nullptr;

LogCapture::LogCapture()
{
    QMutexLocker locker(&s_lock);
    m_previousActive = s_active;
    s_active = this;
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    QMutexLocker locker(&s_lock);
    s_active = m_previousActive;
    qInstallMessageHandler(m_previous);
}

QStringList LogCapture::messages() const
{
    QMutexLocker locker(&s_lock);
    return m_messages;
}

bool LogCapture::contains(const QString& text) const
{
    for (const QString& message : messages()) {
        if (message.contains(text))
            return true;
    }
    return false;
}

void LogCapture::handler(QtMsgType, const QMessageLogContext&, const QString& message)
{
    QMutexLocker locker(&s_lock);
    if (s_active)
        s_active->m_messages.append(message);
}
