/*
 * Takes write permission away from a folder and falls back to the Linux immutable flag when a
 * write still succeeds; the destructor undoes both.
 */
#include "ReadOnlyFolder.h"

#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

ReadOnlyFolder::ReadOnlyFolder(const QString& path)
    : m_path(path)
{
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner);
    // A real write decides rather than the permission bits, since a process run as root writes
    // past them.
    if (isWritable())
        setImmutable(true);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    // Cleared first, because an immutable folder refuses the permission change that follows.
    setImmutable(false);
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool ReadOnlyFolder::isWritable() const
{
    QFile probe(m_path + "/probe");
    const bool writable = probe.open(QIODevice::WriteOnly);
    if (writable)
        probe.remove();
    return writable;
}

void ReadOnlyFolder::setImmutable(bool on)
{
    const int folder = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY);
    if (folder < 0)
        return;
    int flags = 0;
    if (::ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ::ioctl(folder, FS_IOC_SETFLAGS, &flags);
    }
    ::close(folder);
}
