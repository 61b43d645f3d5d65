// Zips unpacked Office Open XML parts into a package through the office
// layer's writer, with a fixed time stamp, so the same parts always give the
// same file. The build packs the report templates with it.
//
//   kvt-package OUTPUT FOLDER PARTS_LIST
//
// PARTS_LIST names one part a line, in the order the package holds them;
// each is read from FOLDER under its own name.
#include "office/OfficePackage.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QtDebug>

namespace {
bool readLines(const QString& path, QStringList* lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "Parts list" << path << "cannot be read:" << file.errorString();
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (!line.isEmpty())
            lines->append(line);
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4) {
        qWarning("usage: kvt-package OUTPUT FOLDER PARTS_LIST");
        return 2;
    }
    QStringList names;
    if (!readLines(arguments.at(3), &names))
        return 1;
    OfficePackage package;
    for (const QString& name : names) {
        QFile part(arguments.at(2) + QLatin1Char('/') + name);
        if (!OfficePackage::isSafeEntryName(name) || !part.open(QIODevice::ReadOnly)) {
            qWarning() << "Part" << name << "cannot be read from" << arguments.at(2);
            return 1;
        }
        package.setPart(name, part.readAll());
    }
    package.setEntryTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
    return package.write(arguments.at(1)) ? 0 : 1;
}
