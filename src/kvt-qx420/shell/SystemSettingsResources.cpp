#include "shell/SystemSettingsResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE may not sit inside a namespace.
static bool RegisterResources()
{
    Q_INIT_RESOURCE(systemsettings);
    return true;
}

void InitSystemSettingsResources()
{
    static const bool registered = RegisterResources();
    Q_UNUSED(registered);
}
