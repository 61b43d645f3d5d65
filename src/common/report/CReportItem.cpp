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
    // The acquisition program's opener makes a missing file, and a mistyped
    // path must not leave an empty inspection file behind.
    if (!QFileInfo(strPath).isFile() || !m_FileHQV.OpenFile(strPath, 0))
        return false;

    const ProgramProfile::ReportForm form = ProgramProfile::current().reportForm();
    const bool bRead = form.bLoaderRead ? ReadThroughLoaders() : m_FileHQV.TraversalFile();
    if (bRead) {
        m_FileHQV.setAVIParam(form.bLoaderRead ? VideoNameOf(strPath) : strVideoPath, QString());
        m_FileHQV.EvaluatePipeSection();
    } else {
        qDebug() << QObject::tr("Unnormal path:") << strPath;
    }
    if (!m_FileHQV.UnwrittenPictures().isEmpty())
        qWarning() << "the report of" << strPath << "misses" << m_FileHQV.UnwrittenPictures().size()
                   << "defect pictures that could not be written:" << m_FileHQV.UnwrittenPictures();
    m_FileHQV.CloseFile();
    if (bRead && form.bProjectRecords)
        m_FileHQV.ReconcilePipeMaterial();
    return bRead;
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
