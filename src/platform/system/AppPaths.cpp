#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>

QString AppPaths::homeOverride()
{
    return QDir::fromNativeSeparators(qEnvironmentVariable("KVT_HOME"));
}

QString AppPaths::programDir()
{
    const QString home = homeOverride();
    return home.isEmpty() ? installDir() : home;
}

QString AppPaths::installDir()
{
    return QCoreApplication::applicationDirPath();
}

QString AppPaths::logDir()
{
    const QString home = homeOverride();
    return (home.isEmpty() ? QDir::homePath() : home) + "/KVT-QX-LOG/";
}

QString AppPaths::recordRootDir()
{
    const QString home = homeOverride();
    return home.isEmpty() ? QDir::homePath() + "/KVT-Records/" : home + "/records/";
}

QString AppPaths::documentDir()
{
    const QString home = homeOverride();
    return (home.isEmpty() ? QDir::homePath() : home) + "/";
}

QString AppPaths::settingsDir()
{
    return homeOverride();
}
