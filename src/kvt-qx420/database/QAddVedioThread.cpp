#include "database/QAddVedioThread.h"

#include "database/CFileBMW.h"
#include "database/CKVT_QX420DataBase.h"
#include "helpers/NumericTextHelpers.h"
#include "helpers/QFileManager.h"
#include "inspection/CFileHQV.h"
#include "settings/QSystemInfo.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QMutexLocker>

namespace {
// A video key is its project's key and this many more characters.
constexpr int kVideoKeyExtra = 5;
// OpenFile's flag for a new file with empty tables.
constexpr int kCreateFile = 16;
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

QStringList QAddVedioThread::GetFailedFiles() const
{
    QMutexLocker locker(&m_resultLock);
    return m_lstFailed;
}

QList<QPair<QString, int>> QAddVedioThread::GetUnwrittenPictures() const
{
    QMutexLocker locker(&m_resultLock);
    return m_lstUnwrittenPictures;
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
    for (const QString& strPath : qAsConst(m_lstFiles)) {
        if (m_bStop)
            break;
        m_strVedioPath = strPath;
        m_strVedioHash.clear();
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

void QAddVedioThread::NoteFailure()
{
    qWarning() << "the video could not be imported:" << m_strVedioPath;
    if (m_pFile)
        m_pFile->CloseFile();
    // Nothing of a failed video stays in the cache.
    if (!m_strVedioHash.isEmpty())
        QFileManager::getInstance()->DeleteCacheSubFolder(m_strProHash, m_strVedioHash);
    QMutexLocker locker(&m_resultLock);
    m_lstFailed << m_strVedioPath;
}

bool QAddVedioThread::doAddVedio()
{
    if (!m_pFile)
        return false;
    m_strVedioHash = m_strProHash + GenerateRandomString(kVideoKeyExtra);
    const QString strFolder = QFileManager::getInstance()->GetCacheFolder(m_strProHash, m_strVedioHash);
    if (strFolder.isEmpty())
        return false;
    const QString strCopy = strFolder + QLatin1Char('/') + m_strVedioHash + GetFileSuffix(m_strVedioPath);
    qDebug() << "strCopyAVIPath" << strCopy;
    if (!QFileManager::CopyFileTo(m_strVedioPath, strCopy, true))
        return false;
    const QFileInfo source(m_strVedioPath);
    m_pFile->setAVIParam(source.fileName(), source.lastModified().toString(QStringLiteral("yyyy-MM-dd")));
    return MakeInspectionFile(strFolder + QLatin1Char('/') + m_strVedioHash + QStringLiteral(".hqv"));
}

bool QAddVedioThread::MakeInspectionFile(const QString& strInspectionPath)
{
    const QString strInspectionSideCar = FindSideCar(m_strVedioPath, QStringLiteral(".hqv"));
    if (!strInspectionSideCar.isEmpty() && QFileManager::CopyFileTo(strInspectionSideCar, strInspectionPath, true))
        return TakeInspectionFile(strInspectionSideCar, strInspectionPath);

    m_pFile->ResetContent();
    const QString strInfoSideCar = FindSideCar(m_strVedioPath, QStringLiteral(".xml"));
    const bool bInfoRead = !strInfoSideCar.isEmpty() && CFileBMW::ReadFile(strInfoSideCar, m_pFile);
    if (!bInfoRead)
        m_pFile->ResetContent();
    return CreateInspectionFile(strInspectionPath, bInfoRead);
}

bool QAddVedioThread::TakeInspectionFile(const QString& strSideCar, const QString& strInspectionPath)
{
    if (!m_pFile->OpenFile(strInspectionPath) || !m_pFile->TraversalFile()) {
        qWarning() << "the inspection file beside the video cannot be read:" << strSideCar << m_pFile->m_strLastError;
        m_pFile->CloseFile();
        return false;
    }
    // A record that could not be read left defaults in its place, which
    // would be stored as the section's and its defects' data.
    if (!m_pFile->RefusedRecords().isEmpty()) {
        qWarning().noquote() << "the inspection file beside the video is refused:" << strSideCar
                             << m_pFile->RefusedRecords().join(QStringLiteral("; "));
        m_pFile->CloseFile();
        return false;
    }
    // The file was read whole; a picture that could not be written is told
    // at the end of the run.
    m_nUnwrittenPictures = m_pFile->UnwrittenPictures().size();
    m_pFile->CloseFile();
    // A material the file names and the list lacks is offered from now on.
    m_pFile->ReconcilePipeMaterial();
    return true;
}

bool QAddVedioThread::CreateInspectionFile(const QString& strInspectionPath, bool bWriteRecords)
{
    if (!m_pFile->OpenFile(strInspectionPath, kCreateFile))
        return false;
    if (bWriteRecords) {
        m_pFile->UpdateProjectParam();
        m_pFile->UpdatePipelineParam();
    }
    m_pFile->CloseFile();
    return true;
}

bool QAddVedioThread::FinishVideo()
{
    const ProjectParam& project = m_pFile->m_ProjectParam;
    const QVedioInfo row = MakeRow();
    if (!CKVT_QX420DataBase::getInstance()->InsertImportedVideo(row, project.strTestDate, m_pFile->m_PipelineParam,
                                                                m_pFile->m_listDefects))
        return false;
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
