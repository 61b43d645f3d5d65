#include "LogCapture.h"

LogCapture* LogCapture::s_active = nullptr;

LogCapture::LogCapture()
    : m_previous(qInstallMessageHandler(&LogCapture::handler))
{
    s_active = this;
}

LogCapture::~LogCapture()
{
    s_active = nullptr;
    qInstallMessageHandler(m_previous);
}

bool LogCapture::contains(const QString& text) const
{
    for (const QString& message : m_messages) {
        if (message.contains(text))
            return true;
    }
    return false;
}

void LogCapture::handler(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (s_active)
        s_active->m_messages.append(message);
}
