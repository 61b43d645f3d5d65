#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Rebuilds a recording that did not end: a kill or a power cut leaves an AVI
// file without its index and with a header that counts no frame, which
// players show without a duration and play frame after frame, closing the
// gaps of dropped pictures. The packets are copied as they are into a new
// file with each frame's time stamp kept, so the muxer writes the gaps and
// the index again. The rebuilt file is written beside the recording under a
// name of its own, synced, read back and only then put in its place with one
// rename; until then, and whenever something fails, the recording stays as
// it was. A disk without room for the copy is told before anything is
// written.
//
// Runs on the caller's thread and may take seconds for a long recording;
// the caller holds the recording's claim, so that no other program repairs
// it meanwhile.
class RecordingRepair
{
public:
    enum class Outcome {
        Repaired,
        // Not a recording this repair can read (empty, no H.264 video in
        // AVI, no frame): trying again would not change that.
        Refused,
        // No file at the path: the drive it was recorded on may not be
        // there now; a later start may find it.
        Missing,
        // The rebuilt file could not be written or put in place (a full
        // disk): another try may succeed.
        NotWritten,
        // The disk holds too little room for the rebuilt file: nothing was
        // written; another try may succeed once there is room.
        NoRoom,
    };
    struct Result
    {
        QString path;
        Outcome outcome = Outcome::Refused;
        // Pictures kept and the rebuilt video's duration.
        qint64 frames = 0;
        double seconds = 0;
        // Packets left out: cut short by the end of the file, out of order,
        // before the first key frame or oversized.
        qint64 leftOut = 0;
        // Bytes the rebuilt file may take and bytes free on its disk, when
        // there is no room.
        qint64 bytesNeeded = 0;
        qint64 bytesFree = 0;
        // Why it failed; for a repaired recording, why its subtitle track
        // could not be ended with it (empty when it was).
        QString error;
    };
    // Told how many of the recording's bytes were read so far, each time
    // another hundredth of it is.
    using Progress = std::function<void(qint64 bytesRead, qint64 bytesTotal)>;

    // Most bytes of one packet.
    static constexpr int kMaxPacketBytes = 32 * 1024 * 1024;

    static Result Repair(const QString& path, const Progress& progress = Progress());
    // The rebuilt files beside the recording at `path` that are not in its
    // place yet: written now, or left by a repair that was killed.
    static QStringList RebuiltFiles(const QString& path);
};
