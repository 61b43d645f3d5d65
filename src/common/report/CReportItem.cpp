#include "report/CReportItem.h"

#include "ProgramProfile.h"
#include "helpers/FileEnding.h"

#include <QDebug>
#include <QFileInfo>

CReportItem::CReportItem(QObject* parent)
    : QObject(parent)
{
}

CReportItem::~CReportItem() = default;

QString CReportItem::VideoNameOf(const QString& strPath)
{
    const QString strName = strPath.mid(strPath.lastIndexOf(QLatin1Char('/')) + 1);
    return ReplaceFileEnding(strName, QStringLiteral(".hqv"), QStringLiteral(".mp4"));
}

bool CReportItem::Init(const QString& strPath, const QString& strVideoPath)
{
    m_strFilePath = strPath;
    m_strReadFailure.clear();
    // The acquisition program's opener makes a missing file, and a mistyped
    // path must not leave an empty inspection file behind.
    if (!QFileInfo(strPath).isFile()) {
        m_strReadFailure = QStringLiteral("there is no such file");
        return false;
    }
    if (!m_FileHQV.OpenFile(strPath, 0)) {
        m_strReadFailure = m_FileHQV.m_strLastError;
        return false;
    }
    const bool bRead = ReadFile(strVideoPath);
    if (!bRead)
        qDebug() << QObject::tr("Unnormal path:") << strPath;
    if (!m_FileHQV.UnwrittenPictures().isEmpty())
        qWarning() << "the report of" << strPath << "misses" << m_FileHQV.UnwrittenPictures().size()
                   << "defect pictures that could not be written:" << m_FileHQV.UnwrittenPictures();
    m_FileHQV.CloseFile();
    if (bRead && ProgramProfile::current().reportForm().bProjectRecords)
        m_FileHQV.ReconcilePipeMaterial();
    return bRead;
}

bool CReportItem::ReadFile(const QString& strVideoPath)
{
    const ProgramProfile::ReportForm form = ProgramProfile::current().reportForm();
    if (!(form.bLoaderRead ? ReadThroughLoaders() : m_FileHQV.TraversalFile())) {
        m_strReadFailure = m_FileHQV.m_strLastError;
        return false;
    }
    if (!m_FileHQV.RefusedRecords().isEmpty()) {
        m_strReadFailure = m_FileHQV.RefusedRecords().join(QStringLiteral("; "));
        return false;
    }
    m_FileHQV.setAVIParam(form.bLoaderRead ? VideoNameOf(m_strFilePath) : strVideoPath, QString());
    m_FileHQV.EvaluatePipeSection();
    return true;
}

bool CReportItem::ReadThroughLoaders()
{
    // The loaders read the whole rows, the project name included; the
    // whole-file read that brings the pictures starts from the default
    // project, so the stored name is put back after it.
    m_FileHQV.LoadProjectParam();
    m_FileHQV.LoadPipelineParam();
    m_FileHQV.LoadDefectsFound();
    const QString strProjectName = m_FileHQV.m_ProjectParam.strProjectName;
    if (!m_FileHQV.TraversalFile())
        return false;
    m_FileHQV.m_ProjectParam.strProjectName = strProjectName;
    return true;
}
