#include "CutRecordings.h"

#include "model/OperationLog.h"
#include "video/UnfinishedRecordings.h"

#include <QDebug>
#include <QDir>

QVector<RecordingRepair::Result> CutRecordings::RepairAll()
{
    QVector<RecordingRepair::Result> results;
    for (const QString& path : UnfinishedRecordings::List()) {
        const RecordingRepair::Result result = RecordingRepair::Repair(path);
        if (result.outcome == RecordingRepair::Outcome::Repaired) {
            qWarning().noquote() << "The cut-off recording" << path << "is rebuilt:" << result.frames << "frames,"
                                 << result.seconds << "s," << result.leftOut << "packets left out";
            WriteLog(QStringLiteral("RecordingRepaired,%1,frames:%2,seconds:%3,leftOut:%4")
                         .arg(path)
                         .arg(result.frames)
                         .arg(result.seconds, 0, 'f', 2)
                         .arg(result.leftOut));
        } else {
            qWarning().noquote() << "The cut-off recording" << path << "is not repaired:" << result.error;
            WriteLog(QStringLiteral("RecordingNotRepaired,%1,%2").arg(path, result.error));
        }
        if (result.outcome != RecordingRepair::Outcome::NotWritten)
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
            break;
        case RecordingRepair::Outcome::Refused:
            paragraphs << tr("录像%1未正常结束,无法修复:%2。原文件未改动").arg(name, result.error);
            break;
        case RecordingRepair::Outcome::NotWritten:
            paragraphs
                << tr("录像%1未正常结束,修复的文件无法写入:%2。原文件未改动,下次启动时再试").arg(name, result.error);
            break;
        }
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}
