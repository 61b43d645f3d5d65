/*
 * Points file descriptor 1 at a temporary file while the object lives and reads that file back,
 * flushing stdio's buffer at each switch and each read.
 */
#include "StandardOutputCapture.h"

#include <cstdio>
#include <unistd.h>

StandardOutputCapture::StandardOutputCapture()
{
    if (!m_file.open())
        return;
    std::fflush(stdout);
    m_savedOutput = dup(STDOUT_FILENO);
    dup2(m_file.handle(), STDOUT_FILENO);
}

StandardOutputCapture::~StandardOutputCapture()
{
    // Nothing was redirected if the file could not be opened.
    if (m_savedOutput < 0)
        return;
    std::fflush(stdout);
    dup2(m_savedOutput, STDOUT_FILENO);
    close(m_savedOutput);
}

QByteArray StandardOutputCapture::text()
{
    std::fflush(stdout);
    QFile reader(m_file.fileName());
    return reader.open(QIODevice::ReadOnly) ? reader.readAll() : QByteArray();
}
