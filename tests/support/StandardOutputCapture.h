#pragma once

#include <QByteArray>
#include <QTemporaryFile>

// Collects what the process writes to its standard output while it lives,
// for tests of functions that report there rather than to the log.
class StandardOutputCapture
{
public:
    StandardOutputCapture();
    ~StandardOutputCapture();
    StandardOutputCapture(const StandardOutputCapture&) = delete;
    StandardOutputCapture& operator=(const StandardOutputCapture&) = delete;

    // Everything written so far.
    QByteArray text();

private:
    QTemporaryFile m_file;
    int m_savedOutput = -1;
};
