#include "settings/XmlDocumentFile.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

bool LoadXmlDocument(const QString& path, QDomDocument& doc, QDomElement& root)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QString error;
    int line = 0;
    if (!doc.setContent(&file, &error, &line)) {
        qWarning() << "unreadable settings file" << path << "line" << line << error;
        return false;
    }
    root = doc.documentElement();
    if (root.isNull()) {
        doc.clear();
        return false;
    }
    return true;
}

bool SaveXmlDocument(const QString& path, QDomDocument& doc)
{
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
