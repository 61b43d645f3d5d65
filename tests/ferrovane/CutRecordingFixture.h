#pragma once

#include <QByteArray>
#include <QString>

// The cut-off recording of the repair's tests: 3 s at 20 pictures a second,
// pictures 20 to 39 dropped (a second of empty chunks), written as the muxer
// writes when it cannot go back (no index, no counts in the header) and cut
// in the middle of its last chunk, as a kill leaves it. Made by the ffmpeg
// tool; empty when it cannot be made.
namespace CutRecordingFixture {
constexpr int kFrames = 39;
constexpr double kSeconds = 2.95;

QByteArray Bytes();
bool WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);
} // namespace CutRecordingFixture
