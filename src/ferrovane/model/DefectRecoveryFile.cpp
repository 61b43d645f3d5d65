/*
 * Keeps defects that an inspection file refused in a small XML file, adding them to what that file
 * already holds. Keep tries the path beside the recording first and the data-folder path second,
 * and reads each one before writing it so that a file it cannot read is left untouched. Read
 * parses with bounds and fails as a whole on any bad defect. Write builds the document through an
 * atomic file that replaces the old one only on commit.
 */
#include "DefectRecoveryFile.h"

#include "helpers/FileEnding.h"
#include "system/AppPaths.h"
#include "system/AtomicFile.h"
#include "system/BoundedXml.h"

#include <QDebug>
#include <QDomDocument>
#include <QFileInfo>
#include <QXmlStreamWriter>

QString DefectRecoveryFile::PathFor(const QString& strInspectionPath)
{
    // The inspection file's ".hqv" ending gives way to Ending().
    return ReplaceFileEnding(strInspectionPath, QStringLiteral(".hqv"), Ending());
}

QString DefectRecoveryFile::FallbackPathFor(const QString& strInspectionPath)
{
    // Only the file name is kept, so two recordings with the same name in different folders share
    // one fallback file.
    return AppPaths::programDir() + QLatin1Char('/') + QFileInfo(PathFor(strInspectionPath)).fileName();
}

QString DefectRecoveryFile::Keep(const QString& strInspectionPath, const QVector<CDefectItem>& defects)
{
    // Reads before writing: a failed Read skips this path rather than overwrite a file whose
    // defects would be lost. The kept defects come first, then the new ones.
    for (const QString& path : {PathFor(strInspectionPath), FallbackPathFor(strInspectionPath)}) {
        QVector<CDefectItem> kept;
        if (Read(path, kept) && Write(path, strInspectionPath, kept + defects))
            return path;
    }
    return QString();
}

bool DefectRecoveryFile::Read(const QString& strPath, QVector<CDefectItem>& defects)
{
    defects.clear();
    // A missing file counts as success with an empty list, so the first Keep creates the file.
    if (!QFileInfo::exists(strPath))
        return true;
    QDomDocument document;
    QString error;
    if (!BoundedXml::parseFile(strPath, &document, &error, BoundedXml::Bounds())) {
        qWarning() << "The recovery file cannot be read:" << strPath << error;
        return false;
    }
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("UnsavedDefects")) {
        qWarning() << "The file is no recovery file:" << strPath;
        return false;
    }
    const QString defectTag = QStringLiteral("Defect");
    // Only direct children named Defect are read; any other element is ignored.
    for (QDomElement element = root.firstChildElement(defectTag); !element.isNull();
         element = element.nextSiblingElement(defectTag)) {
        CDefectItem defect;
        bool bIndex = false;
        defect.nTimeIndex = element.attribute(QStringLiteral("nTimeIndex")).toInt(&bIndex);
        defect.SetCurTime(element.attribute(QStringLiteral("strCurTime")));
        const QString description = element.firstChildElement(QStringLiteral("strDefectParam")).text();
        const QString markings = element.firstChildElement(QStringLiteral("strVectorGraph")).text();
        // One unreadable defect fails the whole read, so Keep never rewrites the file without it.
        if (!bIndex || !defect.m_DefectParam.fromXMLString(description) || !defect.fromXMLString(markings)) {
            qWarning() << "A defect of the recovery file cannot be read:" << strPath << "line" << element.lineNumber();
            return false;
        }
        // Set after the description, which may carry paths of its own.
        defect.m_strOrgImgPath = element.attribute(QStringLiteral("imgOrg"));
        defect.m_strDefectImgPath = element.attribute(QStringLiteral("imgDefect"));
        defects.append(defect);
    }
    return true;
}

bool DefectRecoveryFile::Write(const QString& strPath, const QString& strInspectionPath,
                               const QVector<CDefectItem>& defects)
{
    // Until commit nothing replaces the existing file, so a failed write leaves it as it was.
    AtomicFile file(strPath);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "The recovery file cannot be made:" << strPath << file.errorString();
        return false;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("UnsavedDefects"));
    // Only the inspection file's name is recorded, not its folder.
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
    // Both a writer error and a failed commit report false.
    if (xml.hasError() || !file.commit()) {
        qWarning() << "The recovery file was not written:" << strPath << file.errorString();
        return false;
    }
    return true;
}
