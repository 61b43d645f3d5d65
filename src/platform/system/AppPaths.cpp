/*
 * Answers each folder from KVT_HOME when it is set and non-empty, with its separators turned into
 * "/". Otherwise each folder comes from a Qt standard location or the user's home folder. Only
 * programDir() creates its folder; the others return paths that may not exist yet.
 */
#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

QString AppPaths::homeOverride()
{
    // An unset variable gives an empty string, which every caller below reads as no override.
    return QDir::fromNativeSeparators(qEnvironmentVariable("KVT_HOME"));
}

QString AppPaths::programDir()
{
    const QString home = homeOverride();
    if (!home.isEmpty())
        return home;
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // A failure to create the folder is only logged; the path is returned all the same.
    if (!QDir().mkpath(dataDir))
        qWarning("cannot make the program folder %s", qPrintable(dataDir));
    return dataDir;
}

QString AppPaths::installDir()
{
    return QCoreApplication::applicationDirPath();
}

QString AppPaths::userSettingsDir()
{
    const QString home = homeOverride();
    return home.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) : home;
}

QString AppPaths::userSettingsFile(const QString& organisation, const QString& application)
{
    return userSettingsDir() + QLatin1Char('/') + organisation + QLatin1Char('/') + application +
           QStringLiteral(".conf");
}

QString AppPaths::logDir()
{
    const QString home = homeOverride();
    // Under the override the log folder is "<home>/KVT-QX-LOG/", with the same name as without it.
    return (home.isEmpty() ? QDir::homePath() : home) + "/KVT-QX-LOG/";
}

QString AppPaths::recordRootDir()
{
    const QString home = homeOverride();
    // Under the override recordings go to a "records/" subfolder rather than "KVT-Records/".
    return home.isEmpty() ? QDir::homePath() + "/KVT-Records/" : home + "/records/";
}

QString AppPaths::documentDir()
{
    const QString home = homeOverride();
    return (home.isEmpty() ? QDir::homePath() : home) + "/";
}
