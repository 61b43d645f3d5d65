#include "LinuxJoystick.h"

#include <QDebug>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Enough for a full burst of state events; a device that keeps writing is
// read again at the next poll.
constexpr int kRecordsPerRead = 64;
constexpr int kReadsPerPoll = 16;
} // namespace

LinuxJoystick::LinuxJoystick(const QString& path, const JoystickAxisMap& map)
    : m_path(path)
    , m_state(map)
{
}

LinuxJoystick::~LinuxJoystick()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool LinuxJoystick::Open()
{
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        return false; // no gamepad plugged in: the normal case, not logged
    m_state.Reset();
    qDebug() << "Gamepad opened:" << m_path;
    return true;
}

void LinuxJoystick::Close(const char* reason)
{
    qDebug() << "Gamepad lost:" << m_path << reason;
    ::close(m_fd);
    m_fd = -1;
}

bool LinuxJoystick::Poll(JOYINFOEX& info)
{
    if (m_fd < 0 && !Open())
        return false;

    char buffer[kRecordsPerRead * JoystickState::kEventSize];
    for (int reads = 0; reads < kReadsPerPoll; ++reads) {
        const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        if (got > 0) {
            // The device hands out whole records only; a partial one can
            // come only from a broken writer and is dropped.
            m_state.Feed(buffer, int(got));
            continue;
        }
        if (got == 0) {
            Close("end of stream");
            return false;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN)
            break;
        Close(std::strerror(errno));
        return false;
    }
    m_state.Fill(info);
    return true;
}
