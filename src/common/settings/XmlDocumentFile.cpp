/*
 * Loads and saves whole XML settings documents: loading goes through SettingsFileReader, and
 * saving first asks it whether the path may be replaced, then writes through AtomicFile.
 */
#include "settings/XmlDocumentFile.h"

#include "settings/SettingsFileReader.h"
#include "system/AtomicFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTextStream>

bool LoadXmlDocument(const QString& path, const QString& rootName, QDomDocument& doc, QDomElement& root)
{
    if (SettingsFileReader::Read(path, rootName, doc) != SettingsFileReader::Result::Read)
        return false;
    root = doc.documentElement();
    return true;
}

bool SaveXmlDocument(const QString& path, QDomDocument& doc, QString* error)
{
    const auto fail = [&path, error](const QString& reason) {
        qWarning() << "cannot write settings file" << path << reason;
        if (error)
            *error = reason;
        return false;
    };
    if (!SettingsFileReader::MayReplace(path))
        return fail(QCoreApplication::translate("XmlDocumentFile", "the file could not be read and is kept as it is"));
    AtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return fail(file.errorString());
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    // EncodingFromTextStream makes the XML declaration name the stream's UTF-8 codec.
    doc.save(stream, 4, QDomNode::EncodingFromTextStream);
    stream.flush();
    if (!file.commit())
        return fail(file.errorString());
    // The document is cleared only after a successful commit, so on failure the caller still holds
    // it.
    doc.clear();
    return true;
}
