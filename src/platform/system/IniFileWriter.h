#pragma once

#include <QSettings>
#include <QString>

#include <functional>

// Changes an INI settings file (QSettings' own format and keys) so that the
// file on disk is replaced only by a whole one. QSettings writes through a
// buffered QSaveFile whose last flush Qt 5 does not check: on a full disk it
// reports no error and leaves the file empty. Here the change is made on a
// copy beside the file, the copy is read back under another name (so no
// cached parse answers for it) and must hold every value written, and only
// then does it replace the file through AtomicFile.
class IniFileWriter
{
public:
    using Change = std::function<void(QSettings&)>;

    // Applies `change` to the settings file at `path`, keeping every value
    // it already holds. False, logged, when the file could not be replaced
    // whole; it then keeps what it held and `error`, when given, says why.
    static bool write(const QString& path, const Change& change, QString* error = nullptr);
};
