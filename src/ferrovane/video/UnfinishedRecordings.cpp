/*
 * Keeps one marker file per open recording, named by the SHA-1 hex of the recording's absolute
 * path plus ".recording", with a claim file beside it that adds ".lock". Mark takes the claim
 * first, then writes the marker and syncs it and its folder. Clear removes the marker and syncs
 * the folder. List walks the markers oldest first, skips any that another program still claims,
 * and returns each readable one together with its claim.
 */
#include "UnfinishedRecordings.h"

#include "SyncToDisk.h"
#include "system/AppPaths.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString kMarkerEnding = QStringLiteral(".recording");
const QString kClaimEnding = QStringLiteral(".lock");
} // namespace

QString UnfinishedRecordings::Folder()
{
    const QString folder = AppPaths::programDir() + QStringLiteral("/unfinished-recordings");
    // A failed mkpath is only logged. The path is still returned, so the write or read that
    // follows fails and reports it instead.
    if (!QDir().mkpath(folder))
        qWarning() << "Cannot make the folder of unfinished recordings" << folder;
    return folder;
}

QString UnfinishedRecordings::MarkerPath(const QString& path)
{
    // The absolute path is hashed, so a relative path resolves against the current folder first
    // and each recording gets a fixed-length marker name whatever its own length.
    const QByteArray name =
        QCryptographicHash::hash(QFileInfo(path).absoluteFilePath().toUtf8(), QCryptographicHash::Sha1).toHex();
    return Folder() + QLatin1Char('/') + QString::fromLatin1(name) + kMarkerEnding;
}

QString UnfinishedRecordings::ClaimPath(const QString& marker)
{
    return marker + kClaimEnding;
}

std::unique_ptr<RecordingClaim> UnfinishedRecordings::Mark(const QString& path)
{
    const QString marker = MarkerPath(path);
    // Claimed before it is marked, so that no other program ever sees the
    // marker of a running recording unclaimed. A recording lasts for hours:
    // only its program's end ends the claim, not its age.
    std::unique_ptr<RecordingClaim> claim = RecordingClaim::Take(ClaimPath(marker));
    if (!claim) {
        qWarning() << "The recording" << path << "is not marked as unfinished: it cannot be claimed"
                   << ClaimPath(marker);
        return nullptr;
    }
    const QByteArray text = QFileInfo(path).absoluteFilePath().toUtf8();
    QFile file(marker);
    // A short write counts as a failure, like a failed open.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
    file.close();
    // Both the marker's bytes and its folder entry are synced. Without the folder sync, a power
    // cut could lose the entry of a marker whose bytes are on disk. On any failure the claim is
    // let go as it leaves this scope.
    if (!written || file.error() != QFileDevice::NoError || !SyncToDisk(marker) ||
        !SyncToDisk(QFileInfo(marker).path())) {
        qWarning() << "The recording" << path << "is not marked as unfinished: cannot write" << marker
                   << file.errorString();
        return nullptr;
    }
    return claim;
}

bool UnfinishedRecordings::Clear(const QString& path)
{
    const QString marker = MarkerPath(path);
    // A missing marker counts as cleared, so clearing twice gives true both times.
    if (!QFile::exists(marker))
        return true;
    // The folder sync makes the removal last through a power cut.
    if (!QFile::remove(marker) || !SyncToDisk(QFileInfo(marker).path())) {
        qWarning() << "The marker of the finished recording" << path << "stays:" << marker;
        return false;
    }
    return true;
}

QString UnfinishedRecordings::MarkedPath(const QFileInfo& marker)
{
    QFile file(marker.filePath());
    // The size is checked before the read, and the read is capped too, so a marker that grows in
    // between is still cut at kMaxMarkerBytes.
    if (marker.size() > kMaxMarkerBytes || !file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.read(kMaxMarkerBytes)).trimmed();
}

std::vector<UnfinishedRecordings::Claimed> UnfinishedRecordings::List()
{
    std::vector<Claimed> recordings;
    const QFileInfoList markers =
        QDir(Folder()).entryInfoList({QLatin1Char('*') + kMarkerEnding}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo& marker : markers) {
        if (recordings.size() >= size_t(kMaxMarkers)) {
            qWarning() << "Only the first" << kMaxMarkers << "unfinished recordings are read of" << markers.size();
            break;
        }
        // A recording still running, or being repaired, in another instance
        // of the program.
        std::unique_ptr<RecordingClaim> claim = RecordingClaim::Take(ClaimPath(marker.filePath()));
        if (!claim)
            continue;
        // Repaired meanwhile by the instance that held the claim until now.
        const QFileInfo claimed(marker.filePath());
        // This is checked only once the claim is held, so a marker removed by its former holder is
        // never reported.
        if (!claimed.exists())
            continue;
        const QString path = MarkedPath(claimed);
        if (path.isEmpty()) {
            // A marker cut short by a power cut names nothing to repair.
            qWarning() << "The marker of an unfinished recording is empty, unreadable or over" << kMaxMarkerBytes
                       << "bytes and is removed:" << marker.filePath();
            // A failed removal is not checked. The claim taken above is let go at the continue.
            QFile::remove(marker.filePath());
            continue;
        }
        recordings.push_back({path, std::move(claim)});
    }
    return recordings;
}
