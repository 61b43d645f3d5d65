#pragma once

#include <QString>
#include <QtGlobal>

class QDomDocument;

// Reads the programs' XML settings files within bounds, and keeps a file it
// had to refuse. A settings file lies in the user's folder where anything
// may have written it; one too large, nesting too deep, no XML at all or
// with a root of another name is refused with its name and the reason in
// the log, the program goes on with its defaults, and no save of this run
// writes the defaults over it, so the user's settings can still be mended
// by hand.
//
// Any thread; the refused files are guarded by a lock of their own.
class SettingsFileReader
{
public:
    // OtherRoot is a refusal as Refused is, told apart for the programs'
    // own diagnostics.
    enum class Result { Read, NotOpened, Refused, OtherRoot };

    // A settings file holds a few hundred values; this leaves room for
    // lists of persons, equipment and options many times longer than crews
    // keep, in a tree of some hundred megabytes at most.
    static constexpr qint64 kMaxNodes = 250 * 1000;

    // Parses the file at `path` into `doc` when its root is named
    // `rootName`. A file read whole again may be written once more.
    static Result Read(const QString& path, const QString& rootName, QDomDocument& doc);

    // Whether a save may replace the file at `path`: false, logged, for a
    // file refused by Read in this run and not changed since.
    static bool MayReplace(const QString& path);
};
