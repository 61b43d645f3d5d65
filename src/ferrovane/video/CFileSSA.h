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
// Writing to a track that is not open writes nothing and reports nothing, so
// a recording goes on without its track when the file cannot be opened.
class CFileSSA : public QFile
{
public:
    // Destroying a track closes the file when still open; a pending free text
    // is then not written.
    CFileSSA() = default;

    // Starts a track at `path`, appending to an existing file, and writes the
    // header. False with "Open file failed." when the file cannot be opened.
    bool OpenFile(const QString& path);
    // The title line, shown for the whole video. Always true.
    bool WriteTitles(const QString& text);
    // A state line from second `start` to second `end`. Always true.
    bool WriteStateText(const QString& text, int start, int end);
    // A free-text line from second `start` to second `end`. Always true.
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
    // logged, when the track cannot be read or rewritten.
    static bool EndAt(const QString& path, qint64 lengthMs);
    // The track beside the recording at `videoPath`.
    static QString TrackOf(const QString& videoPath);

    QString m_strFilePath;
    QString m_strLastError;

private:
    // Writes `text` with every LF turned into CR LF.
    void WriteText(const QString& text);
    void WriteEvent(const QString& margins, const QString& text, int start, int end);

    QString m_strVideoText;
    int m_nVideoTextStart = 0;
};
