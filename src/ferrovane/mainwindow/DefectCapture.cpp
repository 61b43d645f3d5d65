#include "DefectCapture.h"

#include "defects/DefectsFoundDlg.h"
#include "helpers/FileEnding.h"
#include "helpers/QFileManager.h"
#include "helpers/myHelper.h"
#include "mainwindow/DefectPictureWrite.h"
#include "mainwindow/frmMessageBox.h"
#include "model/CModelDoc.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <memory>

namespace {
constexpr int kTipMs = 800;
// Defect pictures are stretched to this size whatever the camera's.
constexpr QSize kDefectPictureSize(800, 500);
} // namespace

DefectCapture::DefectCapture(QWidget* window)
    : m_pWindow(window)
{
}

void DefectCapture::CatchSnapshot()
{
    CModelDoc* doc = CModelDoc::Instance();
    const SysConfigParam& sys = doc->m_SysConfigParam;
    // The snapshot folder is the operator's to set: it is never made here.
    if (!QFile::exists(sys.strCatchPicPath)) {
        myHelper::ShowTip(tr("当前截图保存路径不存在,请重设"), kTipMs);
        return;
    }
    const QString path = sys.bDEBUG ? QFileManager::getInstance()->GetTempPath() + QStringLiteral("/TEST-Pic1.png")
                                    : doc->GetCatchPicName();
    const bool caught = doc->m_VideoCtrl_HIK.CatchPic(path);
    myHelper::ShowTip(caught ? tr("抓图成功") : tr("抓图失败"), kTipMs);
}

QString DefectCapture::DemonstrationPicturePath()
{
    // Demonstration pictures all go to one file in the cache, not into a
    // record folder that may not exist yet.
    const QString folder = QFileManager::getInstance()->GetTempPath();
    if (!QDir().mkpath(folder))
        qWarning() << "Cannot create the folder of the demonstration picture" << folder;
    return folder + QStringLiteral("/TEST-Pic-bmp.png");
}

QString DefectCapture::PictureNotWrittenText(const QString& picturePath)
{
    return tr("抓图无法写入文件夹%1,缺陷仍可保存")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(picturePath).absolutePath())));
}

QString DefectCapture::RecordingName(const QString& inspectionPath)
{
    return QFileInfo(ReplaceFileEnding(inspectionPath, QStringLiteral(".hqv"), QStringLiteral(".mp4"))).fileName();
}

void DefectCapture::JudgeDefect()
{
    CModelDoc* doc = CModelDoc::Instance();
    const bool demonstration = doc->m_SysConfigParam.bDEBUG;
    if (!demonstration && !doc->m_ControlParam.bRecording) {
        myHelper::ShowTip(tr("请先开始录像!"), kTipMs);
        return;
    }
    // The defect belongs to the recording running now, which a failed write
    // may end while the operator judges.
    const QString recording = doc->m_ControlParam.bRecording ? doc->InspectionFilePath() : QString();
    const QString picturePath = demonstration ? DemonstrationPicturePath() : doc->GetDefectPicName();
    const QImage picture = doc->CatchPicture(picturePath, kDefectPictureSize);
    if (picture.isNull())
        myHelper::ShowTip(tr("抓图失败"), kTipMs);
    // The PNG is written while the operator judges: the dialog shows the
    // picture from memory, and the defect, which takes its picture from the
    // file, is stored only once the file is complete.
    std::unique_ptr<DefectPictureWrite> write;
    if (!picture.isNull())
        write = std::make_unique<DefectPictureWrite>(picture, picturePath);

    DefectsFoundDlg dialog(DefectsFoundDlg::JudgeMode, m_pWindow);
    // The failure comes queued, from a write started once the dialog shows.
    bool toldInDialog = false;
    if (write) {
        QObject::connect(write.get(), &DefectPictureWrite::Failed, &dialog, [&] {
            dialog.ShowPictureWarning(PictureNotWrittenText(picturePath));
            toldInDialog = true;
        });
        write->StartOnceShown(&dialog);
    }
    dialog.m_DefectItem.nTimeIndex = doc->m_CurRobotState.nTimeIndex;
    dialog.m_DefectItem.m_CurTime = QTime::currentTime();
    doc->m_DefectParam.fDistance = doc->m_ControlParam.fDistance;
    qDebug() << "DefectsFoundBtn Distance:" << doc->m_DefectParam.fDistance;
    dialog.m_DefectItem.m_DefectParam = doc->m_DefectParam;
    // Without a new picture the dialog opens on what the path holds.
    const bool loaded = picture.isNull() ? dialog.LoadPic(picturePath) : dialog.LoadPic(picture, picturePath);
    if (!loaded) {
        myHelper::ShowTip(tr("加截判缺图失败"), kTipMs);
        return;
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // A write that failed after the dialog closed is told now.
    if (write && !write->Wait() && !toldInDialog)
        myHelper::ShowTip(PictureNotWrittenText(picturePath), kTipMs);
    if (!accepted)
        return;
    Store(dialog.m_DefectItem, recording);
    doc->m_DefectParam = dialog.m_DefectItem.m_DefectParam;
}

void DefectCapture::Store(const CDefectItem& defect, const QString& recording)
{
    CModelDoc* doc = CModelDoc::Instance();
    const bool ended =
        !recording.isEmpty() && (!doc->m_ControlParam.bRecording || doc->InspectionFilePath() != recording);
    if (!ended) {
        if (!doc->m_DefectStore.Accept(defect))
            myHelper::ShowTip(tr("缺陷未能写入检测文件,停止录像时再试"), kTipMs);
        return;
    }
    // Its recording has ended: the defect goes into that recording's file
    // or its recovery file, never into the list of the next one.
    const DefectStore::Unsaved unsaved = doc->m_DefectStore.AcceptAfterEnd(recording, defect);
    if (unsaved.defects.isEmpty())
        return;
    if (!unsaved.strRecoveryPath.isEmpty()) {
        TellUnsaved(unsaved);
        return;
    }
    auto* notice = new frmMessageBox();
    notice->SetMessage(tr("录像%1已停止,缺陷无法写入它的检测文件,未保存").arg(RecordingName(recording)),
                       frmMessageBox::kError);
    notice->exec();
}

void DefectCapture::TellUnsaved(const DefectStore::Unsaved& unsaved)
{
    QStringList defects;
    for (const CDefectItem& defect : unsaved.defects)
        defects << defect.GetCurTime() + QLatin1Char(' ') +
                       QString::number(double(defect.m_DefectParam.fDistance), 'f', 2) + QLatin1Char('m');
    const QString recording = RecordingName(unsaved.strInspectionPath);
    const QString count = QString::number(unsaved.defects.size());
    const QString list = defects.join(QStringLiteral(", "));
    // One pass over the arguments: a "%1" in a file name stays as it is.
    const QString text =
        unsaved.strRecoveryPath.isEmpty()
            ? tr("录像%1的%2个缺陷未能保存:%3\n恢复文件也无法写入,下次停止录像时再试").arg(recording, count, list)
            : tr("录像%1的%2个缺陷未能保存到检测文件:%3\n已保存到恢复文件%4")
                  .arg(recording, count, list, QDir::toNativeSeparators(unsaved.strRecoveryPath));
    qWarning().noquote() << text;
    auto* notice = new frmMessageBox();
    notice->SetMessage(text, frmMessageBox::kError);
    notice->exec();
}
