/*
 * Reads and writes the acquisition program's four settings records as one XML file. Load has
 * XmlSettingsFile parse the file and check its root, then lets each record read itself from the
 * root element. Save builds a new root, adds the project record through the local helper and the
 * pipeline, system and control records through their own writers, then hands the root to
 * XmlSettingsFile::Write. The records appear under the root in that fixed order, and nothing
 * reaches the disk unless Write succeeds.
 */
#include "SettingsFile.h"

#include "records/ControlParam.h"
#include "records/PipelineParam.h"
#include "records/ProjectParam.h"
#include "records/SysConfigParam.h"
#include "records/XmlHelper.h"
#include "XmlSettingsFile.h"
#include "system/AppPaths.h"

#include <QDebug>
#include <QDomDocument>

namespace {
// The same name is checked when reading and given to the written root, so a file this code saves
// passes the root check when it is read again.
const QString kRoot = QStringLiteral("KVT_CONFIG");

// The acquisition program keeps seven project texts in its settings.
void saveProject(QDomDocument& doc, QDomNode& parent, const ProjectParam& project)
{
    QDomElement record = doc.createElement(QStringLiteral("ProjectParam"));
    WriteXmlValue(doc, record, QStringLiteral("strTester"), project.strTester);
    WriteXmlValue(doc, record, QStringLiteral("strTestUnit"), project.strTestUnit);
    WriteXmlValue(doc, record, QStringLiteral("strTestDevice"), project.strTestDevice);
    WriteXmlValue(doc, record, QStringLiteral("strTestSite"), project.strTestSite);
    WriteXmlValue(doc, record, QStringLiteral("strTestDate"), project.strTestDate);
    WriteXmlValue(doc, record, QStringLiteral("strTestTime"), project.strTestTime);
    WriteXmlValue(doc, record, QStringLiteral("strProjectName"), project.strProjectName);
    parent.appendChild(record);
}
} // namespace

QString SettingsFile::DefaultPath()
{
    return AppPaths::programDir() + QStringLiteral("/FERROPOD_CONFIG.INI");
}

bool SettingsFile::Load(const QString& path, ProjectParam& project, PipelineParam& pipeline, SysConfigParam& system,
                        ControlParam& control)
{
    QDomDocument doc(QStringLiteral("mydocument"));
    if (!XmlSettingsFile::Read(path, kRoot, doc))
        return false;
    const QDomElement root = doc.documentElement();
    // A record that is missing keeps its defaults; each reader says so.
    project.LoadFromXml(root);
    pipeline.LoadFromXml(root);
    system.LoadFromXml(root);
    control.LoadFromXml(root);
    return true;
}

bool SettingsFile::Save(const QString& path, const ProjectParam& project, const PipelineParam& pipeline,
                        const SysConfigParam& system, const ControlParam& control)
{
    QDomDocument doc;
    // The root is never appended to doc: Write saves the element itself, not the document.
    QDomElement root = doc.createElement(kRoot);
    saveProject(doc, root, project);
    pipeline.SaveToXml(doc, root);
    system.SaveToXml(doc, root);
    control.SaveToXml(doc, root);
    if (!XmlSettingsFile::Write(path, root))
        return false;
    qDebug() << "SaveINIFile";
    return true;
}
