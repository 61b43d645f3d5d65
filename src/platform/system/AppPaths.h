#pragma once

#include <QString>

// Every folder the programs read or write is answered here, so that one
// environment variable (KVT_HOME) moves all of them, for tests and for crews
// who keep their data away from the program's folder.
//
// Folders that name a drive root on the crew's Windows machines (records on
// "D:/", the operation log on "C://KVT-QX-LOG//", dialogs starting in "c://")
// map to folders under the user's home. Folders that stand for a drive root
// keep a trailing "/" because callers append names to them as they would to
// a drive root.
class AppPaths
{
public:
    // Writable program folder: settings files, project database, cache. The
    // user's data folder, as the executable's folder is read-only once
    // installed; made when missing.
    static QString programDir();
    // Folder of the running executable: read-only files shipped with the
    // program, such as report templates.
    static QString installDir();
    // Folder of small per-user stores kept through QSettings.
    static QString userSettingsDir();
    // The store of one maker's program under that folder, named as Qt names
    // its own per-user stores, so that a store kept before still reads.
    static QString userSettingsFile(const QString& organisation, const QString& application);
    // Folder of the monthly operation log.
    static QString logDir();
    // Default root folder for recordings and captured pictures.
    static QString recordRootDir();
    // Default folder where file dialogs start.
    static QString documentDir();

private:
    static QString homeOverride();
};
