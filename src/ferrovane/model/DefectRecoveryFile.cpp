#include "DefectRecoveryFile.h"

#include "helpers/FileEnding.h"
#include "system/AppPaths.h"
#include "system/AtomicFile.h"

#include <QDebug>
#include <QFileInfo>
#include <QXmlStreamWriter>

QString DefectRecoveryFile::PathFor(const QString& strInspectionPath)
{
    return ReplaceFileEnding(strInspectionPath, QStringLiteral(".hqv"), Ending());
}

QString DefectRecoveryFile::FallbackPathFor(const QString& strInspectionPath)
{
    return AppPaths::programDir() + QLatin1Char('/') + QFileInfo(PathFor(strInspectionPath)).fileName();
}

QString DefectRecoveryFile::Keep(const QString& strInspectionPath, const QVector<CDefectItem>& defects)
{
    for (const QString& path : {PathFor(strInspectionPath), FallbackPathFor(strInspectionPath)}) {
        if (Write(path, strInspectionPath, defects))
            return path;
    }
    return QString();
}

bool DefectRecoveryFile::Write(const QString& strPath, const QString& strInspectionPath,
                               const QVector<CDefectItem>& defects)
{
    AtomicFile file(strPath);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "The recovery file cannot be made:" << strPath << file.errorString();
        return false;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("UnsavedDefects"));
    xml.writeAttribute(QStringLiteral("inspectionFile"), QFileInfo(strInspectionPath).fileName());
    for (const CDefectItem& defect : defects) {
        xml.writeStartElement(QStringLiteral("Defect"));
        xml.writeAttribute(QStringLiteral("nTimeIndex"), QString::number(defect.nTimeIndex));
        xml.writeAttribute(QStringLiteral("strCurTime"), defect.GetCurTime());
        xml.writeAttribute(QStringLiteral("imgOrg"), defect.m_strOrgImgPath);
        xml.writeAttribute(QStringLiteral("imgDefect"), defect.m_strDefectImgPath);
        xml.writeTextElement(QStringLiteral("strDefectParam"), defect.m_DefectParam.toXMLString());
        xml.writeTextElement(QStringLiteral("strVectorGraph"), defect.toXMLString());
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    if (xml.hasError() || !file.commit()) {
        qWarning() << "The recovery file was not written:" << strPath << file.errorString();
        return false;
    }
    return true;
}
