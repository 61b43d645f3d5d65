#pragma once

#include <QString>

// What holds the machine awake while the program needs it: asked to hold
// when the first token is taken and to let go when the last one is given
// back, never twice in a row for the same.
class KeepAwakeBackend
{
public:
    virtual ~KeepAwakeBackend() = default;
    // Keeps the system and the display from sleeping; false when that could
    // not be arranged (the program goes on regardless).
    virtual bool Hold(const QString& reason) = 0;
    virtual void Release() = 0;
};
