#include "FontSetup.h"

#include <QFileInfo>
#include <QtGlobal>

void FontSetup::install()
{
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE"))
        return;
    // No application object exists yet, so the executable's folder comes from
    // the process itself.
    const QString exeDir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QString config = exeDir + QStringLiteral("/kvt-fonts.conf");
    if (QFileInfo::exists(config))
        qputenv("FONTCONFIG_FILE", config.toLocal8Bit());
    else
        qWarning("font configuration missing: %s", qPrintable(config));
}
