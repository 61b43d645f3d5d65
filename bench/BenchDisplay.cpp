/*
 * Gives the benchmark an X server of its own. Start finds Xvfb and forks it with a pipe whose
 * write end the child names in -displayfd. It then blocks reading the display number up to a
 * newline and points DISPLAY and QT_QPA_PLATFORM at it. The child's pid is kept until the
 * destructor sends SIGTERM and reaps it. A platform the caller already set, a missing Xvfb, a
 * failed pipe, or a server that writes nothing leaves the environment unchanged and says so.
 */
#include "BenchDisplay.h"

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace {
void sayOffscreen(const char* why)
{
    std::printf("%s: the window is measured offscreen, its video panel smaller than on a screen\n", why);
}
} // namespace

BenchDisplay::BenchDisplay() = default;

BenchDisplay::~BenchDisplay()
{
    if (m_server <= 0)
        return;
    kill(m_server, SIGTERM);
    waitpid(m_server, nullptr, 0);
}

void BenchDisplay::Start()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::printf("window on the platform chosen: %s\n", qgetenv("QT_QPA_PLATFORM").constData());
        return;
    }
    const QByteArray server = QFile::encodeName(QStandardPaths::findExecutable(QStringLiteral("Xvfb")));
    int ready[2];
    if (server.isEmpty() || pipe(ready) != 0) {
        sayOffscreen("Xvfb is not installed");
        return;
    }
    m_server = fork();
    if (m_server == 0) {
        close(ready[0]);
        // The server writes the display number it took once it listens.
        const QByteArray fd = QByteArray::number(ready[1]);
        execl(server.constData(), "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1920x1080x24", "-nolisten",
              "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    QByteArray number;
    char byte = 0;
    // A failed fork leaves m_server at -1 and skips the read. A failed exec closes the write end
    // at _exit, so read returns 0 and the number stays empty.
    while (m_server > 0 && read(ready[0], &byte, 1) == 1 && byte != '\n')
        number.append(byte);
    close(ready[0]);
    if (number.isEmpty()) {
        sayOffscreen("Xvfb did not start");
        return;
    }
    qputenv("DISPLAY", ":" + number);
    qputenv("QT_QPA_PLATFORM", "xcb");
    std::printf("window under Xvfb on display :%s (xcb), screen 1920x1080\n", number.constData());
}
