#include "XmlSettingsFile.h"

#include "records/XmlHelper.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace {
constexpr int kIndent = 3;
}

bool XmlSettingsFile::Read(const QString& path, const QString& rootName, QDomDocument& doc)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "open ini failed";
        return false;
    }
    if (!doc.setContent(&file)) {
        qDebug() << "set content failed";
        return false;
    }
    if (doc.documentElement().tagName() != rootName) {
        // Every settings file has reported a wrong root in these words,
        // whichever root it expected.
        qDebug() << "no tag KVT_CONFIG";
        return false;
    }
    return true;
}

bool XmlSettingsFile::Write(const QString& path, const QDomElement& root)
{
    QSaveFile file(path);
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
    out.flush();

    if (out.status() != QTextStream::Ok || !file.commit()) {
        qWarning() << "settings file: writing failed" << path << file.errorString();
        return false;
    }
    return true;
}
