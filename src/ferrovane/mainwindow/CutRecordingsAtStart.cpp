#include "CutRecordingsAtStart.h"

#include "mainwindow/frmMessageBox.h"
#include "system/ThreadExitWatch.h"

#include <QDir>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>

#include <memory>

void CutRecordingsAtStart::Run()
{
    const QVector<RecordingRepair::Result> results = RepairShowingProgress();
    const QString notice = CutRecordings::Notice(results);
    if (notice.isEmpty())
        return;
    // The box deletes itself when it closes: it is made with new and left
    // to itself after exec. Repairs that all succeeded are news, not an error.
    auto* box = new frmMessageBox();
    box->SetMessage(notice, CutRecordings::AllRepaired(results) ? frmMessageBox::kInformation : frmMessageBox::kError);
    box->SetTitle(CutRecordings::NoticeTitle(results));
    box->exec();
}

QVector<RecordingRepair::Result> CutRecordingsAtStart::RepairShowingProgress()
{
    // Made at the first recording told: a start without a cut-off recording
    // shows nothing.
    std::unique_ptr<QProgressDialog> dialog;
    QEventLoop loop;
    QVector<RecordingRepair::Result> results;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        results = CutRecordings::RepairAll([&](const QString& path, int place, int count, int percent) {
            QMetaObject::invokeMethod(
                &loop,
                [&dialog, path, place, count, percent] {
                    if (!dialog) {
                        dialog = std::make_unique<QProgressDialog>();
                        dialog->setCancelButton(nullptr);
                        dialog->setAutoClose(false);
                        dialog->setAutoReset(false);
                        dialog->setMinimumDuration(0);
                        dialog->show();
                    }
                    ShowProgress(*dialog, path, place, count, percent);
                },
                Qt::QueuedConnection);
        });
    }));
    const ThreadExitWatch workerExit(*worker);
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    // A report-only start may end the program moments later.
    workerExit.WaitForExit();
    return results;
}

void CutRecordingsAtStart::ShowProgress(QProgressDialog& dialog, const QString& path, int place, int count, int percent)
{
    dialog.setWindowTitle(tr("修复录像"));
    dialog.setLabelText(tr("正在修复未正常结束的录像(%1/%2):\n%3")
                            .arg(QString::number(place), QString::number(count), QDir::toNativeSeparators(path)));
    dialog.setValue(qBound(0, percent, 100));
}
