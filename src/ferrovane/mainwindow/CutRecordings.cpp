/*
 * Repairs, logs and reports the recordings that UnfinishedRecordings lists. RepairAll runs
 * RecordingRepair::Repair on each in turn and logs the outcome. It trims the subtitle track of a
 * rebuilt recording and clears the mark unless the outcome calls for another try. Notice and
 * NoticeTitle then turn the returned results into the operator's message.
 */
#include "CutRecordings.h"

#include "model/OperationLog.h"
#include "video/CFileSSA.h"
#include "video/UnfinishedRecordings.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <algorithm>

namespace {
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

// Converts bytes to megabytes of 1024 × 1024 bytes, with one decimal: 1572864 gives "1.5".
QString Megabytes(qint64 bytes)
{
    return QString::number(bytes / kBytesPerMegabyte, 'f', 1);
}
} // namespace

QVector<RecordingRepair::Result> CutRecordings::RepairAll(const Progress& progress)
{
    QVector<RecordingRepair::Result> results;
    const std::vector<UnfinishedRecordings::Claimed> claimed = UnfinishedRecordings::List();
    const int count = int(claimed.size());
    for (int place = 1; place <= count; ++place) {
        // The reference and the lambda's captures point into this loop's locals, so `read` is only
        // for this iteration's Repair call.
        const QString& path = claimed[size_t(place - 1)].path;
        RecordingRepair::Progress read;
        if (progress)
            read = [&](qint64 bytesRead, qint64 bytesTotal) {
                // A total of zero divides by 1 instead; 512 of 2048 bytes gives 25.
                progress(path, place, count, int(bytesRead * 100 / qMax<qint64>(1, bytesTotal)));
            };
        RecordingRepair::Result result = RecordingRepair::Repair(path, read);
        if (result.outcome == RecordingRepair::Outcome::Repaired) {
            qWarning().noquote() << "The cut-off recording" << path << "is rebuilt:" << result.frames << "frames,"
                                 << result.seconds << "s," << result.leftOut << "packets left out";
            WriteLog(QStringLiteral("RecordingRepaired,%1,frames:%2,seconds:%3,leftOut:%4")
                         .arg(path)
                         .arg(result.frames)
                         .arg(result.seconds, 0, 'f', 2)
                         .arg(result.leftOut));
            // The killed program never ended its track: the title runs on
            // for hours and the last seconds past the rebuilt video.
            // One that cannot be rewritten stays as it was, and is said.
            const QString track = CFileSSA::TrackOf(path);
            // The track is ended at the rebuilt length in milliseconds, so 12.3456 s becomes
            // 12346. A failure's reason goes into result.error, which Notice reads on a repaired
            // result as the subtitle failure.
            if (QFile::exists(track) && !CFileSSA::EndAt(track, qRound64(result.seconds * 1000), &result.error))
                WriteLog(QStringLiteral("SubtitleWriteFailed,%1,%2").arg(track, result.error));
        } else {
            qWarning().noquote() << "The cut-off recording" << path << "is not repaired:" << result.error;
            WriteLog(QStringLiteral("RecordingNotRepaired,%1,%2").arg(path, result.error));
        }
        // The marker goes before the claim, which goes with the list.
        const bool again = result.outcome == RecordingRepair::Outcome::NotWritten ||
                           result.outcome == RecordingRepair::Outcome::NoRoom ||
                           result.outcome == RecordingRepair::Outcome::Missing;
        // Every outcome other than NotWritten, NoRoom and Missing, including Repaired and Refused,
        // loses its mark.
        if (!again)
            UnfinishedRecordings::Clear(path);
        results << result;
    }
    return results;
}

QString CutRecordings::Notice(const QVector<RecordingRepair::Result>& results)
{
    QStringList paragraphs;
    for (const RecordingRepair::Result& result : results) {
        const QString name = QDir::toNativeSeparators(result.path);
        switch (result.outcome) {
        case RecordingRepair::Outcome::Repaired:
            paragraphs << tr("录像%1未正常结束(程序中断或断电),已重建索引:保留视频%2秒(%3帧)")
                              .arg(name, QString::number(result.seconds, 'f', 1), QString::number(result.frames));
            // A non-empty error on a repaired result is reported as the subtitle track left
            // unchanged, because RepairAll records that failure there.
            if (!result.error.isEmpty())
                paragraphs.last() += tr("。字幕文件%1无法截至录像结尾(%2),保持原样")
                                         .arg(QDir::toNativeSeparators(CFileSSA::TrackOf(result.path)), result.error);
            break;
        case RecordingRepair::Outcome::Refused:
            paragraphs << tr("录像%1未正常结束,无法修复:%2。原文件未改动").arg(name, result.error);
            break;
        case RecordingRepair::Outcome::Missing:
            paragraphs << tr("录像%1未正常结束,找不到文件(所在磁盘未连接?)。文件回来后下次启动时修复").arg(name);
            break;
        case RecordingRepair::Outcome::NotWritten:
            paragraphs
                << tr("录像%1未正常结束,修复的文件无法写入:%2。原文件未改动,下次启动时再试").arg(name, result.error);
            break;
        case RecordingRepair::Outcome::NoRoom:
            paragraphs << tr("录像%1未正常结束,磁盘空间不足,无法修复:需要%2 MB,可用%3 "
                             "MB。原文件未改动,腾出空间后下次启动时再试")
                              .arg(name, Megabytes(result.bytesNeeded), Megabytes(result.bytesFree));
            break;
        }
    }
    // Paragraphs are separated by a blank line; no results give an empty string.
    return paragraphs.join(QStringLiteral("\n\n"));
}

bool CutRecordings::AllRepaired(const QVector<RecordingRepair::Result>& results)
{
    // An empty list counts as all repaired, so NoticeTitle then gives the repaired title.
    return std::all_of(results.cbegin(), results.cend(), [](const RecordingRepair::Result& result) {
        return result.outcome == RecordingRepair::Outcome::Repaired;
    });
}

QString CutRecordings::NoticeTitle(const QVector<RecordingRepair::Result>& results)
{
    if (AllRepaired(results))
        return tr("录像已修复");
    const bool noneRepaired = std::none_of(results.cbegin(), results.cend(), [](const RecordingRepair::Result& result) {
        return result.outcome == RecordingRepair::Outcome::Repaired;
    });
    // Mixed outcomes give the partial title.
    return noneRepaired ? tr("录像未能修复") : tr("部分录像未能修复");
}
