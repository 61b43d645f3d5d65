#include "RecordingClaim.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The clock ticks from the boot to this process's start: the 22nd field of
// its stat line, counted after the program name, which may hold spaces and
// brackets.
QByteArray ProcessStartTime()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    constexpr int kStartTimeAfterName = 19;
    return fields.value(kStartTimeAfterName);
}

// The open file still has the path's name: a claim let go meanwhile was
// removed, and a lock on a removed file claims nothing.
bool IsNamed(int handle, const QByteArray& name)
{
    struct stat held
    {
    };
    struct stat named
    {
    };
    return ::fstat(handle, &held) == 0 && ::stat(name.constData(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

} // namespace

QByteArray RecordingClaim::HolderText()
{
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' + program.toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() +
           '\n' + ProcessStartTime() + '\n';
}

std::unique_ptr<RecordingClaim> RecordingClaim::Take(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // A second try covers a claim let go and removed between its opening
    // here and the lock.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int handle = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (handle < 0) {
            qWarning() << "Cannot make the claim" << path << std::strerror(errno);
            return nullptr;
        }
        if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(handle);
            if (error != EWOULDBLOCK)
                qWarning() << "Cannot lock the claim" << path << std::strerror(error);
            return nullptr;
        }
        if (!IsNamed(handle, name)) {
            ::close(handle);
            continue;
        }
        // Who holds it is told for people; the lock alone is the claim.
        const QByteArray holder = HolderText();
        if (::ftruncate(handle, 0) != 0 ||
            ::pwrite(handle, holder.constData(), size_t(holder.size()), 0) != holder.size())
            qWarning() << "The claim" << path << "does not name its holder:" << std::strerror(errno);
        return std::unique_ptr<RecordingClaim>(new RecordingClaim(path, handle));
    }
    return nullptr;
}

RecordingClaim::RecordingClaim(const QString& path, int handle)
    : m_path(path)
    , m_handle(handle)
{
}

RecordingClaim::~RecordingClaim()
{
    // Removed while still locked: a program that opened it meanwhile finds
    // its lock on a removed file and looks again.
    if (::unlink(QFile::encodeName(m_path).constData()) != 0)
        qWarning() << "Cannot remove the claim" << m_path << std::strerror(errno);
    ::close(m_handle);
}
