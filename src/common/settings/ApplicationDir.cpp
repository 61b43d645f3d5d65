#include "settings/ApplicationDir.h"

#include "system/AppPaths.h"

#include <QDir>

QString GetApplicationDirPath()
{
    return QDir::fromNativeSeparators(AppPaths::programDir());
}
