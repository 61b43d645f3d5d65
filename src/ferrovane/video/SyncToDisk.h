#pragma once

#include <QFile>
#include <QString>
#include <fcntl.h>
#include <unistd.h>

// Asks the system to put a file's bytes, or a folder's entries, on the disk
// before it returns: what a power cut must not take back. False when the
// path cannot be opened or synced.
inline bool SyncToDisk(const QString& path)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
}
