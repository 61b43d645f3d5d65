#include "ProgramProfile.h"
#include "system/FontSetup.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test program gets the fonts and an application object, on the
// offscreen platform unless the caller chose another.
int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    FontSetup::install();
    QApplication app(argc, argv);
    // Tests of the report program's side select it themselves.
    ProgramProfile::select(ProgramProfile::Acquisition);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
