#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// A claim on one unfinished recording by the program that records or
// repairs it: a small file held open with a kernel lock for as long as the
// claim lives. The kernel lets the lock go when its program ends in any way,
// a crash, a kill or a power cut, so a claim is judged by its lock alone and
// never by a process id, which a program started later, even the same
// program after a restart, may be given again. Claim files written by
// QLockFile, as earlier versions of the program did, are judged the same way.
//
// The file names its holder for whoever reads it, in QLockFile's lines
// (process id, program, host, machine id, boot id) followed by the process's
// start time, so that two holders of one process id are told apart.
//
// Taken, held and let go on any one thread; different claims on any threads.
class RecordingClaim
{
public:
    // The claim on the file at `path`, made when missing; null when a
    // running program holds it, or, logged, when it cannot be made.
    static std::unique_ptr<RecordingClaim> Take(const QString& path);
    // Removes the file and lets the claim go.
    ~RecordingClaim();
    RecordingClaim(const RecordingClaim&) = delete;
    RecordingClaim& operator=(const RecordingClaim&) = delete;

    // What a claim of this process says of its holder.
    static QByteArray HolderText();

private:
    RecordingClaim(const QString& path, int handle);

    QString m_path;
    int m_handle;
};
