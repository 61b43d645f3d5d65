#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

// The service log of the acquisition program: one file per month
// ("yyyy-MM.log") in the log folder, one UTF-8 line per event stamped
// "yyyy-MM-dd hh:mm:ss,". The file is opened for every line and closed again,
// so each line is on disk at once, and the folder is created when missing.
class OperationLog
{
public:
    using Clock = std::function<QDateTime()>;

    // Appends one line; an empty text appends an empty line without a stamp.
    // False when the folder or the file cannot be opened; the line is lost.
    static bool Write(const QString& text);
    // The month's file, for the time `now`.
    static QString FilePath(const QDateTime& now);
    // Replaces the clock that stamps lines and picks the month; an empty
    // clock restores the system clock.
    static void SetClock(Clock clock);
};

// The operation log's entry point as the program calls it.
inline bool WriteLog(const QString& text)
{
    return OperationLog::Write(text);
}
