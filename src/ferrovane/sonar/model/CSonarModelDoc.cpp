#include "CSonarModelDoc.h"

#include "model/XmlSettingsFile.h"
#include "system/AppPaths.h"

#include <QDebug>
#include <QDomDocument>
#include <QtGlobal>

namespace {
CSonarModelDoc* s_instance = nullptr;

const QString kDectionParamRoot = QStringLiteral("KVT_DectionParam");
const QString kConfigRoot = QStringLiteral("KVT_CONFIG");

QString dectionParamPathOr(const QString& path)
{
    return path.isEmpty() ? AppPaths::programDir() + QStringLiteral("/Echosill_DectionParam.INI") : path;
}

QString configPath()
{
    return AppPaths::programDir() + QStringLiteral("/ECHOPOD_CONFIG.INI");
}
} // namespace

CSonarModelDoc::CSonarModelDoc()
{
    if (s_instance)
        qFatal("CSonarModelDoc: a second sonar document");
    s_instance = this;
}

CSonarModelDoc::~CSonarModelDoc()
{
    s_instance = nullptr;
}

CSonarModelDoc* CSonarModelDoc::Instance()
{
    return s_instance;
}

int CSonarModelDoc::OpenDectionParamINIFile(const QString& path)
{
    QDomDocument doc(QStringLiteral("mydocument"));
    if (!XmlSettingsFile::Read(dectionParamPathOr(path), kDectionParamRoot, doc))
        return 0;
    // A record that is missing keeps its values; its reader says so.
    const QDomElement root = doc.documentElement();
    m_ProjectParam.LoadFromXml(root);
    m_PipelineParam.LoadFromXml(root);
    return 1;
}

int CSonarModelDoc::OpenINIFile()
{
    // The detection parameters are read on their own; a missing file there
    // does not keep the sonar settings from loading.
    OpenDectionParamINIFile(QString());
    qDebug() << "app path:" << AppPaths::programDir();

    QDomDocument doc(QStringLiteral("mydocument"));
    if (!XmlSettingsFile::Read(configPath(), kConfigRoot, doc))
        return 0;
    const QDomElement root = doc.documentElement();
    m_SysConfigParam.LoadFromXml(root);
    m_ControlParam.LoadFromXml(root);
    m_ColorMapParam.LoadFromXml(root);
    m_VideoParam.LoadFromXml(root);
    m_strVideoPathName = m_SysConfigParam.strVideoPath;
    return 1;
}

int CSonarModelDoc::SaveDectionParamINIFile(const QString& path)
{
    QDomDocument doc;
    QDomElement root = doc.createElement(kDectionParamRoot);
    m_ProjectParam.SaveToXml(doc, root);
    m_PipelineParam.SaveToXml(doc, root);
    return XmlSettingsFile::Write(dectionParamPathOr(path), root) ? 1 : 0;
}

int CSonarModelDoc::SaveINIFile()
{
    SaveDectionParamINIFile(QString());

    QDomDocument doc;
    QDomElement root = doc.createElement(kConfigRoot);
    m_SysConfigParam.SaveToXml(doc, root);
    m_ControlParam.SaveToXml(doc, root);
    m_ColorMapParam.SaveToXml(doc, root);
    m_VideoParam.SaveToXml(doc, root);
    return XmlSettingsFile::Write(configPath(), root) ? 1 : 0;
}
