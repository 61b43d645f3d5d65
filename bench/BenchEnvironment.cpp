/*
 * Sets each variable only where the caller left it empty, so a chosen platform or logging rule
 * wins. The acquisition variant sets the loopback device host and the home folder before it
 * selects the profile and installs the fonts and the process footprint.
 */
#include "BenchEnvironment.h"

#include "ProgramProfile.h"
#include "system/FontSetup.h"
#include "system/ProcessFootprint.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

void BenchEnvironment::OffscreenAndQuiet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "*.debug=false");
}

void BenchEnvironment::AcquisitionProgram(const QString& home)
{
    OffscreenAndQuiet();
    qputenv("FERROVANE_DEVICE_HOST", "127.0.0.1");
    qputenv("KVT_HOME", home.toLocal8Bit());
    ProgramProfile::select(ProgramProfile::Acquisition);
    FontSetup::install();
    ProcessFootprint::install();
}
