#pragma once

#include <QString>

class QDomDocument;

// Reads the programs' XML settings files within bounds, and keeps a file it
// had to refuse. A settings file lies in the user's folder where anything
// may have written it; one too large, nesting too deep or no XML at all is
// refused with its name and the reason in the log, the program goes on with
// its defaults, and no save of this run writes the defaults over it, so
// the user's settings can still be mended by hand.
//
// Any thread; the refused files are guarded by a lock of their own.
class SettingsFileReader
{
public:
    enum class Result { Read, NotOpened, Refused };

    // Parses the file at `path` into `doc`. A file read whole again may be
    // written once more.
    static Result Read(const QString& path, QDomDocument& doc);

    // Whether a save may replace the file at `path`: false, logged, for a
    // file refused by Read in this run and not changed since.
    static bool MayReplace(const QString& path);
};
