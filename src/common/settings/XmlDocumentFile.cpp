#include "settings/XmlDocumentFile.h"

#include "settings/SettingsFileReader.h"

#include <QDebug>
#include <QSaveFile>
#include <QTextStream>

bool LoadXmlDocument(const QString& path, const QString& rootName, QDomDocument& doc, QDomElement& root)
{
    if (SettingsFileReader::Read(path, rootName, doc) != SettingsFileReader::Result::Read)
        return false;
    root = doc.documentElement();
    return true;
}

bool SaveXmlDocument(const QString& path, QDomDocument& doc)
{
    if (!SettingsFileReader::MayReplace(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qWarning() << "cannot write settings file" << path << file.errorString();
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    doc.save(stream, 4, QDomNode::EncodingFromTextStream);
    stream.flush();
    if (!file.commit()) {
        qWarning() << "cannot write settings file" << path << file.errorString();
        return false;
    }
    doc.clear();
    return true;
}
