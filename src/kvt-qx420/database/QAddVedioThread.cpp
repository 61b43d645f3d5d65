#include "database/QAddVedioThread.h"

#include "database/CFileBMW.h"
#include "database/CKVT_QX420DataBase.h"
#include "database/UnfinishedImport.h"
#include "helpers/NumericTextHelpers.h"
#include "helpers/QFileManager.h"
#include "inspection/CFileHQV.h"
#include "inspection/InspectionFileReading.h"
#include "settings/QSystemInfo.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStorageInfo>

namespace {
// A video key is its project's key and this many more characters.
constexpr int kVideoKeyExtra = 5;
// OpenFile's flag for a new file with empty tables.
constexpr int kCreateFile = 16;

QString Megabytes(qint64 nBytes)
{
    return QString::number(double(nBytes) / (1024.0 * 1024.0), 'f', 1);
}
} // namespace

QAddVedioThread::QAddVedioThread(QObject* parent)
    : QThread(parent)
{
    QVedioInfo::RegisterMetaType();
}

QAddVedioThread::~QAddVedioThread()
{
    RequestStop();
    wait();
}

void QAddVedioThread::StartAddVedio(CFileHQV* file, QStringList files, QString proHash)
{
    m_pFile = file;
    m_lstFiles = std::move(files);
    m_strProHash = std::move(proHash);
    m_bStop = false;
    {
        QMutexLocker locker(&m_resultLock);
        m_lstFailed.clear();
        m_lstUnwrittenPictures.clear();
    }
    start();
}

void QAddVedioThread::RequestStop()
{
    m_bStop = true;
}

QList<QPair<QString, QString>> QAddVedioThread::GetFailedFiles() const
{
    QMutexLocker locker(&m_resultLock);
    return m_lstFailed;
}

QList<QPair<QString, int>> QAddVedioThread::GetUnwrittenPictures() const
{
    QMutexLocker locker(&m_resultLock);
    return m_lstUnwrittenPictures;
}

void QAddVedioThread::RemoveCutShortImports(const QString& strProHash)
{
    // Without the stored keys a stored video's folder that kept its mark
    // could not be told from a leftover: nothing is removed then.
    QSet<QString> storedKeys;
    if (!CKVT_QX420DataBase::getInstance()->GetStoredVideoKeys(strProHash, storedKeys))
        return;
    UnfinishedImport::RemoveLeftovers(QFileManager::getInstance()->GetCacheSubPath(strProHash), storedKeys);
}

void QAddVedioThread::RemoveAllCutShortImports()
{
    // The project folders; the cache's own folders hold no video folder.
    const QString strRoot = QFileManager::getInstance()->GetCacheRoot();
    for (const QString& strFolder : QDir(strRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        RemoveCutShortImports(strFolder);
}

QString QAddVedioThread::FindSideCar(const QString& strVideoPath, const QString& strSuffix)
{
    const QFileInfo video(strVideoPath);
    const QString strName = video.fileName();
    const int nDot = strName.lastIndexOf(QLatin1Char('.'));
    const QString strBase = video.path() + QLatin1Char('/') + (nDot < 0 ? strName : strName.left(nDot));
    for (const QString& strPath : {strBase + strSuffix, strBase + strSuffix.toUpper()}) {
        if (QFileInfo(strPath).isFile())
            return strPath;
    }
    return QString();
}

void QAddVedioThread::run()
{
    // What an earlier import cut short left half copied goes before this
    // one adds to the project.
    RemoveCutShortImports(m_strProHash);
    for (const QString& strPath : qAsConst(m_lstFiles)) {
        if (m_bStop)
            break;
        m_strVedioPath = strPath;
        m_strVedioHash.clear();
        m_strFailure.clear();
        m_nUnwrittenPictures = 0;
        if (!doAddVedio() || !FinishVideo()) {
            NoteFailure();
        } else if (m_nUnwrittenPictures > 0) {
            QMutexLocker locker(&m_resultLock);
            m_lstUnwrittenPictures.append({m_strVedioPath, m_nUnwrittenPictures});
        }
    }
    emit signal_mysuccess();
}

bool QAddVedioThread::Fail(const QString& strReason)
{
    m_strFailure = strReason;
    return false;
}

void QAddVedioThread::NoteFailure()
{
    qWarning() << "the video could not be imported:" << m_strVedioPath << m_strFailure;
    if (m_pFile)
        m_pFile->CloseFile();
    m_unfinished.Finish();
    // Nothing of a failed video stays in the cache.
    if (!m_strVedioHash.isEmpty())
        QFileManager::getInstance()->DeleteCacheSubFolder(m_strProHash, m_strVedioHash);
    QMutexLocker locker(&m_resultLock);
    m_lstFailed.append({m_strVedioPath, m_strFailure});
}

bool QAddVedioThread::doAddVedio()
{
    if (!m_pFile)
        return Fail(tr("no inspection file to work on"));
    if (!QFileInfo(m_strVedioPath).isFile())
        return Fail(tr("the file does not exist"));
    m_strVedioHash = m_strProHash + GenerateRandomString(kVideoKeyExtra);
    const QString strFolder = QFileManager::getInstance()->GetCacheFolder(m_strProHash, m_strVedioHash);
    // The folder is marked as in the making until the video is stored, so
    // that what a killed import leaves is known for its own.
    if (strFolder.isEmpty() || !m_unfinished.Mark(strFolder))
        return Fail(tr("its folder could not be made in the cache"));
    const QString strInspectionSideCar = FindSideCar(m_strVedioPath, QStringLiteral(".hqv"));
    if (!HasRoomFor(strFolder, strInspectionSideCar))
        return false;
    const QString strCopy = strFolder + QLatin1Char('/') + m_strVedioHash + GetFileSuffix(m_strVedioPath);
    qDebug() << "strCopyAVIPath" << strCopy;
    QString strError;
    if (!QFileManager::CopyFileTo(m_strVedioPath, strCopy, true, &strError))
        return Fail(tr("the video could not be copied into the cache: %1").arg(strError));
    const QFileInfo source(m_strVedioPath);
    m_pFile->setAVIParam(source.fileName(), source.lastModified().toString(QStringLiteral("yyyy-MM-dd")));
    return MakeInspectionFile(strInspectionSideCar,
                              strFolder + QLatin1Char('/') + m_strVedioHash + QStringLiteral(".hqv"));
}

bool QAddVedioThread::HasRoomFor(const QString& strFolder, const QString& strInspectionSideCar)
{
    // The inspection file's pictures are written beside it too; a cache
    // that takes the two files and not all of them fails the video once
    // they are written.
    const qint64 nNeeded = QFileInfo(m_strVedioPath).size() +
                           (strInspectionSideCar.isEmpty() ? 0 : QFileInfo(strInspectionSideCar).size());
    const QStorageInfo storage(strFolder);
    if (!storage.isValid() || storage.bytesAvailable() >= nNeeded)
        return true;
    return Fail(tr("the cache has %1 MB free, the video and its inspection file need %2 MB")
                    .arg(Megabytes(storage.bytesAvailable()), Megabytes(nNeeded)));
}

bool QAddVedioThread::MakeInspectionFile(const QString& strInspectionSideCar, const QString& strInspectionPath)
{
    if (!strInspectionSideCar.isEmpty()) {
        // A side-car that is there but cannot be taken over is no reason to
        // store the video as if it had none.
        QString strError;
        if (!QFileManager::CopyFileTo(strInspectionSideCar, strInspectionPath, true, &strError))
            return Fail(tr("its inspection file could not be copied into the cache: %1").arg(strError));
        return TakeInspectionFile(strInspectionSideCar, strInspectionPath);
    }

    m_pFile->ResetContent();
    const QString strInfoSideCar = FindSideCar(m_strVedioPath, QStringLiteral(".xml"));
    const bool bInfoRead = !strInfoSideCar.isEmpty() && CFileBMW::ReadFile(strInfoSideCar, m_pFile);
    if (!bInfoRead)
        m_pFile->ResetContent();
    return CreateInspectionFile(strInspectionPath, bInfoRead);
}

bool QAddVedioThread::TakeInspectionFile(const QString& strSideCar, const QString& strInspectionPath)
{
    // A record that could not be read left defaults in its place, which
    // would be stored as the section's and its defects' data.
    // The log names the side-car the user gave, not the copy read; the
    // failure is logged with the video's.
    QString strFailure;
    if (!InspectionFileReading::Read(*m_pFile, strInspectionPath, strFailure, InspectionFileReading::Reader(),
                                     strSideCar))
        return Fail(tr("its inspection file cannot be read: %1").arg(strFailure));
    // The pictures and the mark the read writes into the cache are the
    // video's as much as its copy: a cache that did not take them all would
    // keep half the video.
    if (!m_pFile->WriteFailure().isEmpty())
        return Fail(tr("its inspection file could not be written in the cache: %1").arg(m_pFile->WriteFailure()));
    // The file was read whole; a picture whose stored bytes are no picture
    // is told at the end of the run.
    m_nUnwrittenPictures = m_pFile->UnwrittenPictures().size();
    // A material the file names and the list lacks is offered from now on.
    m_pFile->ReconcilePipeMaterial();
    return true;
}

bool QAddVedioThread::CreateInspectionFile(const QString& strInspectionPath, bool bWriteRecords)
{
    const bool bWritten = m_pFile->OpenFile(strInspectionPath, kCreateFile) &&
                          (!bWriteRecords || (m_pFile->UpdateProjectParam() && m_pFile->UpdatePipelineParam()));
    m_pFile->CloseFile();
    if (!bWritten)
        return Fail(tr("its inspection file could not be written in the cache: %1").arg(m_pFile->m_strLastError));
    return true;
}

bool QAddVedioThread::FinishVideo()
{
    const ProjectParam& project = m_pFile->m_ProjectParam;
    const QVedioInfo row = MakeRow();
    if (!CKVT_QX420DataBase::getInstance()->InsertImportedVideo(row, project.strTestDate, m_pFile->m_PipelineParam,
                                                                m_pFile->m_listDefects))
        return Fail(tr("its row could not be stored in the project database"));
    m_unfinished.Finish();
    emit signal_addOneVideo(row);
    return true;
}

QVedioInfo QAddVedioThread::MakeRow() const
{
    const PipelineParam& pipe = m_pFile->m_PipelineParam;
    QSystemInfo* options = QSystemInfo::getInstance();
    QVedioInfo row;
    row.RoadName = m_pFile->m_ProjectParam.strTestSite;
    row.PipeNum = pipe.strStartWellID + QLatin1Char('~') + pipe.strEndWellID;
    row.PipeType = options->GetOption(QSystemInfo::PipeType, pipe.nPipeSectionType);
    row.PipeMeterial = options->GetOption(QSystemInfo::PipeMaterial, pipe.nPipeSectionMaterial);
    row.VedioFileName = m_pFile->GetAVIPath();
    row.RecordDate = m_pFile->GetRecordDate();
    row.ImportDate = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    row.iDefectNums = m_pFile->m_listDefects.size();
    row.Longitude = float(pipe.fWellLongitude);
    row.Latitude = float(pipe.fWellLatitude);
    row.HashCode = m_strVedioHash;
    row.ProHashCode = m_strProHash;
    row.PipeSectionLen = pipe.fPipeSectionLen;
    row.PipeBranchDepth = pipe.fPipeBranchDepth;
    row.PipeSectionDiameter = pipe.nPipeSectionDiameter;
    return row;
}
