#pragma once

#include <QString>

// Rebuilds a recording that did not end: a kill or a power cut leaves an AVI
// file without its index and with a header that counts no frame, which
// players show without a duration and play frame after frame, closing the
// gaps of dropped pictures. The packets are copied as they are into a new
// file with each frame's time stamp kept, so the muxer writes the gaps and
// the index again. The rebuilt file is written beside the recording, synced,
// read back and only then put in its place with one rename; until then, and
// whenever something fails, the recording stays as it was.
//
// Runs on the caller's thread and may take seconds for a long recording.
class RecordingRepair
{
public:
    enum class Outcome {
        Repaired,
        // Not a recording this repair can read (missing, empty, no H.264
        // video in AVI, no frame): trying again would not change that.
        Refused,
        // The rebuilt file could not be written or put in place (a full
        // disk): another try may succeed.
        NotWritten,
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
        QString error;
    };

    // Most bytes of one packet.
    static constexpr int kMaxPacketBytes = 32 * 1024 * 1024;

    static Result Repair(const QString& path);
    // Where the rebuilt file is written until it checks out.
    static QString RebuiltPath(const QString& path);
};
