#include "RecordingRepair.h"

#include "FfmpegErrorText.h"
#include "SyncToDisk.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <cstdio>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

const QString kRebuiltEnding = QStringLiteral(".rebuilding");
// Room for the index and headers the rebuilt file adds: 16 bytes a picture,
// well under a hundredth of its size, and a megabyte besides.
constexpr qint64 kIndexShare = 100;
constexpr qint64 kIndexAllowance = 1024 * 1024;

// Tells the caller how far the reading is, once a hundredth.
class ReadProgress
{
public:
    ReadProgress(const RecordingRepair::Progress& progress, qint64 total)
        : m_progress(progress)
        , m_total(total)
    {
    }
    void Reached(qint64 bytesRead)
    {
        if (!m_progress || bytesRead < m_next)
            return;
        m_progress(qMin(bytesRead, m_total), m_total);
        m_next = bytesRead + qMax<qint64>(1, m_total / 100);
    }

private:
    const RecordingRepair::Progress& m_progress;
    qint64 m_total;
    qint64 m_next = 0;
};

// The file protocol is named: a "scheme:" in a recording's name picks
// nothing.
QByteArray fileUrl(const QString& path)
{
    return QByteArrayLiteral("file:") + QFile::encodeName(path);
}

struct Input
{
    ~Input() { avformat_close_input(&context); }
    AVFormatContext* context = nullptr;
    int stream = -1;

    // Opens `path` as AVI with one H.264 video stream; the reason when not.
    QString Open(const QString& path)
    {
        const int result =
            avformat_open_input(&context, fileUrl(path).constData(), av_find_input_format("avi"), nullptr);
        if (result < 0)
            return QStringLiteral("not an AVI recording (%1)").arg(FfmpegErrorText(result));
        for (unsigned i = 0; i < context->nb_streams; ++i) {
            const AVCodecParameters* codec = context->streams[i]->codecpar;
            if (codec->codec_type == AVMEDIA_TYPE_VIDEO && codec->codec_id == AV_CODEC_ID_H264 && codec->width > 0 &&
                codec->height > 0) {
                stream = int(i);
                return QString();
            }
        }
        return QStringLiteral("no H.264 video in the file");
    }
    AVStream* Stream() const { return context->streams[stream]; }
};

struct Output
{
    ~Output()
    {
        if (context) {
            avio_closep(&context->pb);
            avformat_free_context(context);
        }
    }
    AVFormatContext* context = nullptr;
    AVStream* stream = nullptr;

    QString Open(const QString& path, const AVStream* source)
    {
        int result = avformat_alloc_output_context2(&context, nullptr, "avi", fileUrl(path).constData());
        if (result < 0 || !context)
            return FfmpegErrorText(result);
        stream = avformat_new_stream(context, nullptr);
        if (!stream || avcodec_parameters_copy(stream->codecpar, source->codecpar) < 0)
            return QStringLiteral("cannot describe the video stream");
        stream->codecpar->codec_tag = 0;
        stream->time_base = source->time_base;
        stream->avg_frame_rate = source->avg_frame_rate;
        result = avio_open(&context->pb, fileUrl(path).constData(), AVIO_FLAG_WRITE);
        if (result < 0)
            return FfmpegErrorText(result);
        result = avformat_write_header(context, nullptr);
        return result < 0 ? FfmpegErrorText(result) : QString();
    }
    // The trailer (index and counts) and the last bytes to the file.
    QString Close()
    {
        int result = av_write_trailer(context);
        if (result >= 0) {
            avio_flush(context->pb);
            result = context->pb->error;
        }
        const int closed = avio_closep(&context->pb);
        return result < 0 ? FfmpegErrorText(result) : closed < 0 ? FfmpegErrorText(closed) : QString();
    }
};

struct Copied
{
    qint64 frames = 0;
    qint64 leftOut = 0;
    qint64 lastStamp = -1;
};

// The non-empty packets of the file's video and the time stamp of the last,
// in the stream's units; frames -1 when it cannot be read.
Copied countFrames(const QString& path)
{
    Copied counted;
    Input input;
    if (!input.Open(path).isEmpty())
        return {-1, 0, -1};
    AVPacket* packet = av_packet_alloc();
    while (packet && av_read_frame(input.context, packet) >= 0) {
        if (packet->stream_index == input.stream && packet->size > 0) {
            ++counted.frames;
            counted.lastStamp = packet->dts;
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    return counted;
}

} // namespace

QStringList RecordingRepair::RebuiltFiles(const QString& path)
{
    const QFileInfo info(path);
    const QString beginning = info.fileName() + kRebuiltEnding;
    QStringList rebuilt;
    // Compared as text: a recording's name may hold the wildcards of a
    // name filter.
    for (const QString& name : info.dir().entryList(QDir::Files | QDir::Hidden))
        if (name.startsWith(beginning))
            rebuilt << info.dir().filePath(name);
    return rebuilt;
}

RecordingRepair::Result RecordingRepair::Repair(const QString& path, const Progress& progress)
{
    Result result;
    result.path = path;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.outcome = Outcome::Missing;
        result.error = QStringLiteral("the file is missing");
        return result;
    }
    if (!info.isFile()) {
        result.error = QStringLiteral("not a file");
        return result;
    }
    if (info.size() == 0) {
        result.error = QStringLiteral("the file is empty");
        return result;
    }
    Input input;
    result.error = input.Open(path);
    if (!result.error.isEmpty())
        return result;

    // What a repair that a kill cut off left goes first: its room counts.
    for (const QString& left : RebuiltFiles(path))
        if (!QFile::remove(left))
            qWarning() << "Cannot remove the rebuilt file a repair left:" << left;
    // A disk too full for the copy is told before a byte is written, so
    // that each start does not copy the whole recording again to fail.
    result.bytesNeeded = info.size() + info.size() / kIndexShare + kIndexAllowance;
    result.bytesFree = QStorageInfo(info.absolutePath()).bytesAvailable();
    if (result.bytesFree < result.bytesNeeded) {
        result.outcome = Outcome::NoRoom;
        result.error = QStringLiteral("%1 bytes free, %2 needed").arg(result.bytesFree).arg(result.bytesNeeded);
        return result;
    }

    // A name of its own: another repair of the same recording never writes
    // into this one's file. The muxer writes it by name.
    QTemporaryFile rebuiltFile(path + kRebuiltEnding + QStringLiteral("-XXXXXX"));
    if (!rebuiltFile.open()) {
        result.outcome = Outcome::NotWritten;
        result.error = rebuiltFile.errorString();
        return result;
    }
    rebuiltFile.close();
    rebuiltFile.setPermissions(info.permissions());
    const QString rebuilt = rebuiltFile.fileName();
    const auto notWritten = [&](const QString& error) {
        result.outcome = Outcome::NotWritten;
        result.error = error;
        return result;
    };
    Output output;
    const QString opened = output.Open(rebuilt, input.Stream());
    if (!opened.isEmpty())
        return notWritten(opened);

    Copied copied;
    AVPacket* packet = av_packet_alloc();
    bool keyFrameSeen = false;
    int read = 0;
    ReadProgress told(progress, info.size());
    while (packet && (read = av_read_frame(input.context, packet)) >= 0) {
        told.Reached(avio_tell(input.context->pb));
        // Empty chunks stand for dropped pictures: the time stamps carry
        // their gaps and the muxer writes them again.
        if (packet->stream_index != input.stream || packet->size == 0) {
            av_packet_unref(packet);
            continue;
        }
        keyFrameSeen = keyFrameSeen || (packet->flags & AV_PKT_FLAG_KEY);
        const bool usable = keyFrameSeen && !(packet->flags & AV_PKT_FLAG_CORRUPT) && packet->dts != AV_NOPTS_VALUE &&
                            packet->dts > copied.lastStamp && packet->size <= kMaxPacketBytes;
        if (!usable) {
            ++copied.leftOut;
            av_packet_unref(packet);
            continue;
        }
        copied.lastStamp = packet->dts;
        // No B-frames: each picture is shown when it is decoded.
        packet->pts = packet->dts;
        packet->duration = 1;
        packet->stream_index = output.stream->index;
        packet->pos = -1;
        av_packet_rescale_ts(packet, input.Stream()->time_base, output.stream->time_base);
        const int written = av_write_frame(output.context, packet);
        av_packet_unref(packet);
        if (written < 0) {
            av_packet_free(&packet);
            return notWritten(FfmpegErrorText(written));
        }
        ++copied.frames;
    }
    av_packet_free(&packet);
    // A damaged tail ends the copy; what came before it is kept.
    if (read < 0 && read != AVERROR_EOF)
        qWarning() << "The recording" << path << "is read up to a damaged part:" << FfmpegErrorText(read);
    result.leftOut = copied.leftOut;
    if (copied.frames == 0) {
        result.error = QStringLiteral("no picture could be read");
        return result;
    }
    const QString closed = output.Close();
    if (!closed.isEmpty())
        return notWritten(closed);
    if (!SyncToDisk(rebuilt))
        return notWritten(QStringLiteral("cannot sync the rebuilt file"));

    // The rebuilt file replaces the recording only when it reads back whole.
    const Copied check = countFrames(rebuilt);
    if (check.frames != copied.frames ||
        av_rescale_q(check.lastStamp, output.stream->time_base, input.Stream()->time_base) != copied.lastStamp) {
        result.error =
            QStringLiteral("the rebuilt file reads back %1 of %2 pictures").arg(check.frames).arg(copied.frames);
        return result;
    }
    if (std::rename(QFile::encodeName(rebuilt).constData(), QFile::encodeName(path).constData()) != 0)
        return notWritten(QStringLiteral("cannot put the rebuilt file in place"));
    rebuiltFile.setAutoRemove(false);
    if (!SyncToDisk(info.absolutePath()))
        qWarning() << "The folder of the rebuilt recording" << path << "could not be synced";
    result.outcome = Outcome::Repaired;
    result.error.clear();
    result.frames = copied.frames;
    result.seconds = double(copied.lastStamp + 1) * av_q2d(input.Stream()->time_base);
    return result;
}
