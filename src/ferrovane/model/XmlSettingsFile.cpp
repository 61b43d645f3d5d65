/*
 * Connects the settings files to SettingsFileReader for reading and to AtomicFile for writing.
 * Read turns each reader result into true or false plus a fixed diagnostic. Write first asks the
 * reader whether the file may be replaced, then writes GBK text into an AtomicFile, which takes
 * the place of the old file only on commit.
 */
#include "XmlSettingsFile.h"

#include "records/XmlHelper.h"
#include "settings/SettingsFileReader.h"
#include "system/AtomicFile.h"

#include <QDebug>
#include <QTextStream>

namespace {
constexpr int kIndent = 3;
}

bool XmlSettingsFile::Read(const QString& path, const QString& rootName, QDomDocument& doc)
{
    switch (SettingsFileReader::Read(path, rootName, doc)) {
    case SettingsFileReader::Result::Read:
        return true;
    case SettingsFileReader::Result::NotOpened:
        qDebug() << "open ini failed";
        return false;
    case SettingsFileReader::Result::Refused:
        qDebug() << "set content failed";
        return false;
    case SettingsFileReader::Result::OtherRoot:
        // Every settings file has reported a wrong root in these words,
        // whichever root it expected.
        qDebug() << "no tag KVT_CONFIG";
        return false;
    }
    // This line is reached only for a result value outside the listed ones.
    return false;
}

bool XmlSettingsFile::Write(const QString& path, const QDomElement& root)
{
    if (!SettingsFileReader::MayReplace(path))
        return false;
    AtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "settings file: cannot write" << path << file.errorString();
        return false;
    }
    QTextStream out(&file);
    out.setCodec("GBK");

    QDomDocument declaration;
    AppendXmlDeclaration(declaration);
    out << declaration.toString(1);
    root.save(out, kIndent);
    // The stream is flushed before the status check and the commit, so the buffered text has
    // reached the file by the time it is committed.
    out.flush();

    if (out.status() != QTextStream::Ok || !file.commit()) {
        qWarning() << "settings file: writing failed" << path << file.errorString();
        return false;
    }
    return true;
}
