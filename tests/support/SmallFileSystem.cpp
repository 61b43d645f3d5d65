/*
 * Mounts a tmpfs of a given size on a temporary folder, reports its free space, and fills it to a
 * chosen remainder with one filler file that later calls replace or remove.
 */
#include "SmallFileSystem.h"

#include <QFile>

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>

namespace {
const char* const kFiller = "/filler";
} // namespace

SmallFileSystem::SmallFileSystem(int megabytes)
{
    const QByteArray target = QFile::encodeName(m_dir.path());
    const QByteArray options = "size=" + QByteArray::number(megabytes) + "m";
    // Mounting needs mount rights; on failure errno's text is kept so a skipping test can say why.
    if (::mount("tmpfs", target.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0)
        m_bMounted = true;
    else
        m_strError = QString::fromLocal8Bit(std::strerror(errno));
}

SmallFileSystem::~SmallFileSystem()
{
    // Lazily: a file the program under test still holds open must not keep
    // the mount, and the folder under it goes with the temporary folder.
    if (m_bMounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

qint64 SmallFileSystem::bytesFree() const
{
    struct statvfs stats;
    if (::statvfs(QFile::encodeName(m_dir.path()).constData(), &stats) != 0)
        return 0;
    // f_bavail counts the blocks free to unprivileged users; multiplying by the fragment size
    // gives bytes.
    return qint64(stats.f_bavail) * qint64(stats.f_frsize);
}

bool SmallFileSystem::fillLeaving(qint64 bytesLeft)
{
    // The old filler goes first so its space counts as free again. For example, with 4 MiB free
    // and 1 MiB to be left, 3 MiB is written.
    emptyFiller();
    const qint64 take = bytesFree() - bytesLeft;
    if (take < 0)
        return false;
    QFile filler(m_dir.path() + kFiller);
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(4096, 'x');
    for (qint64 written = 0; written < take;) {
        // The last block is shortened so exactly take bytes are written.
        const qint64 size = qMin<qint64>(block.size(), take - written);
        if (filler.write(block.constData(), size) != size)
            return false;
        written += size;
    }
    return filler.flush();
}

void SmallFileSystem::emptyFiller()
{
    QFile::remove(m_dir.path() + kFiller);
}
