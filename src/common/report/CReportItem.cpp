#include "report/CReportItem.h"

#include "ProgramProfile.h"
#include "helpers/FileEnding.h"
#include "inspection/InspectionFileReading.h"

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

bool CReportItem::Init(const QString& strPath, const QString& strVideoPath, const QString& strNameInLog)
{
    m_strFilePath = strPath;
    const ProgramProfile::ReportForm form = ProgramProfile::current().reportForm();
    InspectionFileReading::Reader read;
    if (form.bLoaderRead)
        read = [this](CFileHQV&) { return ReadThroughLoaders(); };
    const QString strName = strNameInLog.isEmpty() ? strPath : strNameInLog;
    if (!InspectionFileReading::Read(m_FileHQV, strPath, m_strReadFailure, read, strName)) {
        // A path without a file is the caller's to tell.
        if (QFileInfo::exists(strPath))
            qDebug() << QObject::tr("Unnormal path:") << strName << m_strReadFailure;
        return false;
    }
    if (!m_FileHQV.UnwrittenPictures().isEmpty())
        qWarning() << "the report of" << strName << "misses" << m_FileHQV.UnwrittenPictures().size()
                   << "defect pictures that could not be written:" << m_FileHQV.UnwrittenPictures();
    m_FileHQV.setAVIParam(form.bLoaderRead ? VideoNameOf(m_strFilePath) : strVideoPath, QString());
    m_FileHQV.EvaluatePipeSection();
    if (form.bProjectRecords)
        m_FileHQV.ReconcilePipeMaterial();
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
