#include "KeepAwake.h"

#include "LogindInhibitor.h"

#include <QDebug>
#include <numeric>

KeepAwake& KeepAwake::Instance()
{
    static KeepAwake instance;
    return instance;
}

KeepAwake::KeepAwake()
    : m_backend(std::make_unique<LogindInhibitor>())
{
}

void KeepAwake::Acquire(const QString& requester)
{
    if (TokenCount() == 0)
        m_backend->Hold(requester);
    ++m_tokens[requester];
}

void KeepAwake::Release(const QString& requester)
{
    auto token = m_tokens.find(requester);
    if (token == m_tokens.end()) {
        qWarning() << "KeepAwake: no token of" << requester << "to give back";
        return;
    }
    if (--token.value() == 0)
        m_tokens.erase(token);
    if (TokenCount() == 0)
        m_backend->Release();
}

int KeepAwake::TokenCount() const
{
    return std::accumulate(m_tokens.cbegin(), m_tokens.cend(), 0);
}

void KeepAwake::SetBackend(std::unique_ptr<KeepAwakeBackend> backend)
{
    if (TokenCount() > 0)
        m_backend->Release();
    m_backend = std::move(backend);
    if (TokenCount() > 0)
        m_backend->Hold(m_tokens.cbegin().key());
}
