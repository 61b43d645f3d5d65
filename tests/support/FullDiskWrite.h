#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

// A writer that replaces a file, run on a small file system filled up to
// `bytesLeft` (0: the last byte) while the file it replaces is there: what it answered and what
// it left. A writer that keeps the old file answers false, leaves the file's
// bytes as they were and no temporary file beside it.
struct FullDiskWrite
{
    // The folder's path, with the file named `fileName` holding `before`,
    // given to `write`; the file system is full when `write` runs.
    using Writer = std::function<bool(const QString& folder, const QString& path)>;

    static FullDiskWrite Run(const QString& fileName, const QByteArray& before, const Writer& write,
                             qint64 bytesLeft = 0);

    // Empty when the run took place; else why it could not (no right to
    // mount), for the test's skip message.
    std::string skipReason;
    bool answered = false;
    QByteArray after;
    // Every name in the folder after the write but the file and the filler.
    QStringList strays;
};
