#pragma once

#include "KeepAwakeBackend.h"

#include <QHash>
#include <QString>
#include <memory>

// Keeps the machine from sleeping while anyone holds a token. Each requester
// (a recording, the sonar window) takes and gives back its own tokens; they
// nest, and the machine may sleep again once the last token of every
// requester is back. GUI thread only.
class KeepAwake
{
public:
    static KeepAwake& Instance();

    void Acquire(const QString& requester);
    // A requester that holds no token gives nothing back.
    void Release(const QString& requester);
    int TokenCount() const;
    // Tests put a fake in place of logind; the layer starts with logind.
    void SetBackend(std::unique_ptr<KeepAwakeBackend> backend);

private:
    KeepAwake();

    std::unique_ptr<KeepAwakeBackend> m_backend;
    QHash<QString, int> m_tokens;
};
