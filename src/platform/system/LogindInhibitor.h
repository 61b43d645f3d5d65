#pragma once

#include "KeepAwakeBackend.h"

#include <QDBusUnixFileDescriptor>

// Holds a logind inhibitor lock on sleep and idle for as long as its file
// descriptor stays open. Where logind does not answer on the system bus,
// Hold logs one line and does nothing else.
class LogindInhibitor : public KeepAwakeBackend
{
public:
    bool Hold(const QString& reason) override;
    void Release() override;

private:
    QDBusUnixFileDescriptor m_lock;
};
