#include "CountingKeepAwake.h"
#include "ProcessTemporaryFolder.h"
#include "ProgramProfile.h"
#include "system/FontSetup.h"

#include <QApplication>
#include <clocale>
#include <gtest/gtest.h>

// Every test program gets the fonts and an application object, on the
// offscreen platform unless the caller chose another, with devices on this
// machine only, a temporary folder of its own that goes when every case
// passes, and a program folder in it unless the caller named one. A run in
// which no case ran fails.
int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FERROVANE_DEVICE_HOST", "127.0.0.1");
    ProcessTemporaryFolder temporaryFolder(QString::fromLocal8Bit(argv[0]));
    if (!temporaryFolder.isValid()) {
        qCritical("cannot make a temporary folder: %s", qPrintable(temporaryFolder.errorString()));
        return 1;
    }
    FontSetup::install();
    QApplication app(argc, argv);
    // The application object sets the C library's number format from the
    // environment; the programs write numbers with a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    // Tests of the report program's side select it themselves.
    ProgramProfile::select(ProgramProfile::Acquisition);
    // No test reaches the system bus: windows that keep the machine awake
    // talk to a stand-in for logind.
    const CountingKeepAwake keepAwake;
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    temporaryFolder.Finish(::testing::UnitTest::GetInstance()->Passed());
    // GoogleTest passes a run that matched no case: a filter that names
    // nothing, or a renamed suite, would pass with nothing tested. A listing
    // runs none by design.
    if (result == 0 && !GTEST_FLAG_GET(list_tests) && ::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        qCritical("no test case ran");
        return 1;
    }
    return result;
}
