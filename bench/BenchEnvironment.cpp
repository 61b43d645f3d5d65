#include "BenchEnvironment.h"

#include <QByteArray>
#include <QtGlobal>

void BenchEnvironment::OffscreenAndQuiet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "*.debug=false");
}
