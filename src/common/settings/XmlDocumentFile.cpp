#include "settings/XmlDocumentFile.h"

#include <QDebug>
#include <QFile>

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
