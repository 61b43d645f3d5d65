#pragma once

#include "RecordingClaim.h"

#include <QFileInfo>
#include <QString>

#include <memory>
#include <vector>

// The recordings whose file is open or was never closed: a small marker file
// per recording in the program folder, written and synced to the disk before
// the recording's first byte and removed once its file is closed whole. A
// marker left at the next start names a recording that a crash, a kill or a
// power cut ended.
//
// Mark runs where a recording's file is opened (the recorder's owner, at its
// start; two small syncs), Clear where it is closed (the recorder's encoder
// thread), List and Clear by the repair at start (its own thread). Each
// marker belongs to one recording, so no two threads touch the same file. A
// recording's marker is claimed by the program that records it or repairs
// it, with a claim that dies with that program (RecordingClaim): another
// instance of the program starting meanwhile leaves a running recording, or
// one being repaired, alone.
class UnfinishedRecordings
{
public:
    // A marked recording and the claim that keeps it for its repair.
    struct Claimed
    {
        QString path;
        std::unique_ptr<RecordingClaim> claim;
    };

    // Most markers List reads; most bytes of a marker.
    static constexpr int kMaxMarkers = 256;
    static constexpr int kMaxMarkerBytes = 4096;

    // The folder of the markers, made when missing.
    static QString Folder();
    // Marks the recording at `path` as open and claims it for as long as the
    // returned lock is held. Null, logged, when the marker cannot be written
    // and synced.
    static std::unique_ptr<RecordingClaim> Mark(const QString& path);
    // The recording at `path` ended whole. False, logged, when its marker
    // stays.
    static bool Clear(const QString& path);
    // The recordings marked and claimed by no running program, oldest
    // marker first, each claimed now for this program until its claim goes:
    // the repair holds it from here to its end. An empty, unreadable or
    // oversized marker is logged and removed.
    static std::vector<Claimed> List();

private:
    static QString MarkerPath(const QString& path);
    static QString ClaimPath(const QString& marker);
    // The recording a marker names; empty when it names none.
    static QString MarkedPath(const QFileInfo& marker);
};
