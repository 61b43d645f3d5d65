#include "CFileSSA.h"

#include "helpers/FileEnding.h"
#include "system/AtomicFile.h"

#include <QDebug>
#include <QRegularExpression>
#include <QTextStream>
#include <QTime>

namespace {
const QString kHeader = QStringLiteral(
    "[Script Info] \n"
    "ScriptType: v4.00\n"
    "Collisions: Normal\n"
    "PlayResX: 1920\n"
    "PlayResY: 1080\n"
    "Timer: 100.0000\n"
    "[V4 Styles] \n"
    "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, TertiaryColour, BackColour, Bold, Italic, "
    "BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, MarginV, AlphaLevel, Encoding \n"
    "Style: Default,微软雅黑,46,&HEFEFEF,&H000000,&H000000,&H0F0F0F,-1,0,1,1,0,1,30,30,2,0,1\n"
    "[Events] \n"
    "Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n");

// The margins place each kind of line: alignment 1 counts the vertical margin
// from the bottom of the 1080-row play area.
const QString kStateMargins = QStringLiteral("0000,0000,0000");
const QString kVideoTextMargins = QStringLiteral("0000,0000,0500");

// A free text still shown when the recording stops runs to this second.
constexpr int kEndOfRecording = 999999;

// Seconds since the start of the recording as a time of day; a recording
// longer than a day wraps past midnight.
QString TrackTime(int seconds)
{
    return QTime(0, 0).addSecs(seconds).toString(QStringLiteral("hh:mm:ss"));
}
// An event line's start and end times, "h:mm:ss.cc".
const QRegularExpression kEventTimes(QStringLiteral("^(Dialogue: [^,]*,)(\\d+):(\\d\\d):(\\d\\d)\\.(\\d\\d),"
                                                    "(\\d+):(\\d\\d):(\\d\\d)\\.(\\d\\d),"));

// Milliseconds of the time whose hours are the capture `first` of `match`.
qint64 MatchedMs(const QRegularExpressionMatch& match, int first)
{
    const qint64 seconds = match.captured(first).toLongLong() * 3600 + match.captured(first + 1).toLongLong() * 60 +
                           match.captured(first + 2).toLongLong();
    return seconds * 1000 + match.captured(first + 3).toLongLong() * 10;
}

QString EventTime(qint64 ms)
{
    const qint64 centiseconds = ms / 10;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(centiseconds / 360000, 2, 10, QLatin1Char('0'))
        .arg(centiseconds / 6000 % 60, 2, 10, QLatin1Char('0'))
        .arg(centiseconds / 100 % 60, 2, 10, QLatin1Char('0'))
        .arg(centiseconds % 100, 2, 10, QLatin1Char('0'));
}
} // namespace

bool CFileSSA::OpenFile(const QString& path)
{
    m_strVideoText.clear();
    m_nVideoTextStart = 0;
    m_bFailureTold = false;
    if (isOpen())
        close();
    setFileName(path);
    // Linux has no text mode: WriteText puts the CR before every LF itself.
    if (!open(QIODevice::WriteOnly | QIODevice::Append)) {
        NoteFailure(errorString());
        m_strLastError = QStringLiteral("Open file failed.");
        return false;
    }
    m_strFilePath = path;
    return WriteText(kHeader);
}

bool CFileSSA::WriteTitles(const QString& text)
{
    return WriteText(QStringLiteral("Dialogue: Marked=0,0:00:00.00,99:00:00.00,Default,,00,0000,0900,,") + text +
                     QLatin1Char('\n'));
}

bool CFileSSA::WriteStateText(const QString& text, int start, int end)
{
    return WriteEvent(kStateMargins, text, start, end);
}

bool CFileSSA::WriteVideoText(const QString& text, int start, int end)
{
    return WriteEvent(kVideoTextMargins, text, start, end);
}

void CFileSSA::SetVideoText(const QString& text, int second)
{
    if (text == m_strVideoText)
        return;
    if (!m_strVideoText.isEmpty())
        WriteVideoText(m_strVideoText, m_nVideoTextStart, second - 1);
    m_strVideoText = text;
    m_nVideoTextStart = second;
}

void CFileSSA::CloseFile()
{
    // A text set before the first recorded second was never on a recorded
    // frame's track.
    if (m_nVideoTextStart > 0 && !m_strVideoText.isEmpty())
        WriteVideoText(m_strVideoText, m_nVideoTextStart, kEndOfRecording);
    close();
    m_strVideoText.clear();
    m_nVideoTextStart = 0;
}

bool CFileSSA::WriteEvent(const QString& margins, const QString& text, int start, int end)
{
    return WriteText(QStringLiteral("Dialogue: Marked=0,%1.00,%2.00,Default,,%3,,%4\n")
                         .arg(TrackTime(start), TrackTime(end), margins, text));
}

bool CFileSSA::WriteText(const QString& text)
{
    if (!isOpen())
        return false;
    QTextStream out(this);
    out.setCodec("UTF-8");
    out << QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    out.flush();
    // Each line goes to the system as it is written: a program killed in
    // the middle of a recording keeps every second of the track before it.
    const bool written = out.status() == QTextStream::Ok && flush();
    if (!written)
        NoteFailure(errorString());
    return written;
}

void CFileSSA::NoteFailure(const QString& error)
{
    m_strLastError = error;
    if (m_bFailureTold)
        return;
    m_bFailureTold = true;
    qWarning() << "The subtitle track" << fileName() << "cannot be written:" << error;
    emit WriteFailed(fileName(), error);
}

QString CFileSSA::TrackOf(const QString& videoPath)
{
    return ReplaceFileEnding(videoPath, QStringLiteral(".mp4"), QStringLiteral(".ssa-log"));
}

bool CFileSSA::EndAt(const QString& path, qint64 lengthMs, QString* error)
{
    QFile track(path);
    if (!track.open(QIODevice::ReadOnly)) {
        qWarning() << "Cannot read the subtitle track" << path << track.errorString();
        if (error)
            *error = track.errorString();
        return false;
    }
    // Every line keeps its CR; only the end times change.
    const QStringList lines = QString::fromUtf8(track.readAll()).split(QLatin1Char('\n'));
    track.close();
    QStringList ended;
    for (const QString& line : lines) {
        const QRegularExpressionMatch times = kEventTimes.match(line);
        if (!times.hasMatch() || MatchedMs(times, 6) <= lengthMs)
            ended.append(line);
        else if (MatchedMs(times, 2) < lengthMs)
            ended.append(line.left(times.capturedEnd(5)) + QLatin1Char(',') + EventTime(lengthMs) +
                         line.mid(times.capturedEnd(9)));
    }
    if (ended == lines)
        return true;
    return AtomicFile::save(path, ended.join(QLatin1Char('\n')).toUtf8(), error);
}
