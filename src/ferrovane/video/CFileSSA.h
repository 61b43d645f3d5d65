#pragma once

#include <QFile>
#include <QString>

// The subtitle track written beside a recording (".ssa-log", SSA version 4):
// one title line for the whole video, one state line per recorded second and
// the operator's free text for the seconds it was shown. UTF-8 without a
// byte-order mark; every line ends in CR LF, as players expect of the format.
// Each line reaches the system as it is written, so a killed program keeps
// the track of every second before the kill.
//
// A track that cannot be opened, or the first of its lines that does not
// reach the file (a full disk), is signalled once a track, with the file and
// the system's reason, and logged; a write reports whether its line reached
// the file. Writing to a track that is not open writes nothing, so a
// recording goes on without its track.
class CFileSSA : public QFile
{
    Q_OBJECT

public:
    // Destroying a track closes the file when still open; a pending free text
    // is then not written.
    CFileSSA() = default;

    // Starts a track at `path`, appending to an existing file, and writes the
    // header. False with "Open file failed." when the file cannot be opened,
    // or with the system's reason when the header did not reach it (the
    // track stays open and takes the lines that fit later).
    bool OpenFile(const QString& path);
    // The title line, shown for the whole video. False when it did not
    // reach the file.
    bool WriteTitles(const QString& text);
    // A state line from second `start` to second `end`. False when it did
    // not reach the file.
    bool WriteStateText(const QString& text, int start, int end);
    // A free-text line from second `start` to second `end`. False when it
    // did not reach the file.
    bool WriteVideoText(const QString& text, int start, int end);
    // The free text shown from `second` on; the text shown until then is
    // written up to the second before.
    void SetVideoText(const QString& text, int second);
    // Writes the pending free text up to the end of any recording and closes
    // the file.
    void CloseFile();
    // Ends every line of the closed track at `path` by `lengthMs` into its
    // video, the video's length: the seconds are counted from the record
    // button's ticks and the last ones, with the title and free text, would
    // run on past the last frame. Lines that start after it go. False,
    // logged, when the track cannot be read or rewritten; the track then
    // stays as it was and `error`, when given, says why.
    static bool EndAt(const QString& path, qint64 lengthMs, QString* error = nullptr);
    // The track beside the recording at `videoPath`.
    static QString TrackOf(const QString& videoPath);

    QString m_strFilePath;
    QString m_strLastError;

signals:
    // The track at `path` could not be opened or refused a write, for
    // `error`; once a track.
    void WriteFailed(const QString& path, const QString& error);

private:
    // Writes `text` with every LF turned into CR LF; false when it did not
    // reach the file.
    bool WriteText(const QString& text);
    bool WriteEvent(const QString& margins, const QString& text, int start, int end);
    // Keeps the reason of a failure, and logs and signals the first of the
    // track.
    void NoteFailure(const QString& error);

    QString m_strVideoText;
    int m_nVideoTextStart = 0;
    bool m_bFailureTold = false;
};
