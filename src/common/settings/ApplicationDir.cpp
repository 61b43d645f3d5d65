#include "settings/ApplicationDir.h"

#include "system/AppPaths.h"

#include <QDir>

QString GetApplicationDirPath()
{
    // Callers append "/" and a file name, so a folder given with a trailing
    // separator (KVT_HOME=/data/kvt/) must not end in one.
    return QDir::cleanPath(AppPaths::programDir());
}
