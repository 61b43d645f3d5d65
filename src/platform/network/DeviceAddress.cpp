/*
 * Picks the host from the override variable when it holds more than whitespace, and otherwise the
 * device's fixed host.
 */
#include "DeviceAddress.h"

namespace {
const char* const kOverride = "FERROVANE_DEVICE_HOST";
}

QString DeviceAddress::Resolve(const QString& fixedHost)
{
    const QString host = qEnvironmentVariable(kOverride).trimmed();
    return host.isEmpty() ? fixedHost : host;
}

bool DeviceAddress::IsOverridden()
{
    return !qEnvironmentVariable(kOverride).trimmed().isEmpty();
}
