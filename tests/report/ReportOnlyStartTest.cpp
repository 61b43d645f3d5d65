/*
 * Starts the installed programs as child processes under a throwaway home and checks how they
 * start from the command line: which window comes up first, which language ends up stored, and
 * that an oversized settings file is refused and left unchanged. RunClosingItsWindows is the
 * single launcher. The tests then search standard error for "closing" followed by a window's class
 * name to see which windows were shown.
 */
#include "HostileXml.h"
#include "ParamName.h"
#include "TestTime.h"
#include "settings/SettingsFileReader.h"
#include "system/AppPaths.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One run of a program with a plug-in that closes every window it shows.
struct ProgramRun
{
    bool bFinished = false;
    int nExitCode = -1;
    QString strErrors;
    QString strOutput;
};

ProgramRun RunClosingItsWindows(const QString& strProgram, const QStringList& arguments, const QString& strHome)
{
    // The offscreen platform means no display is needed; the environment also sets a loopback
    // device host, the temporary home and the test plug-in directory, with kvtwindowcloser loaded
    // as a generic plug-in.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("FERROVANE_DEVICE_HOST", "127.0.0.1");
    environment.insert("KVT_HOME", strHome);
    environment.insert("QT_PLUGIN_PATH", KVT_TEST_PLUGIN_DIR);
    environment.insert("QT_QPA_GENERIC_PLUGINS", "kvtwindowcloser");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(AppPaths::installDir() + "/" + strProgram, arguments);
    ProgramRun run;
    // A program still running when the wait ends is killed, so the test cannot hang; bFinished
    // then records the timeout.
    run.bFinished = process.waitForFinished(TestTime::scaled(60000));
    if (!run.bFinished)
        process.kill();
    // A crash or a kill reports -1 instead of a leftover exit code.
    run.nExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.strErrors = QString::fromLocal8Bit(process.readAllStandardError());
    run.strOutput = QString::fromLocal8Bit(process.readAllStandardOutput());
    return run;
}

QString LanguageStore(const QString& strHome)
{
    // The INI store the language is seeded into and read back from, inside the home given to the
    // program through KVT_HOME.
    return strHome + "/Kestrova/KVT_QX420.conf";
}

QString StoredLanguage(const QString& strHome)
{
    const QSettings store(LanguageStore(strHome), QSettings::IniFormat);
    return store.value("Language").toString();
}

struct RoadCase
{
    QStringList arguments;
    bool bReportOnly;
    const char* szLanguage; // stored after the run
};

class ReportProgramRoad : public testing::TestWithParam<RoadCase>
{
};

TEST_P(ReportProgramRoad, TakesTheRoadTheArgumentsName)
{
    QTemporaryDir home;
    // A language stored before: the normal road keeps it and asks nothing.
    QSettings(LanguageStore(home.path()), QSettings::IniFormat).setValue("Language", "de_DE");
    // The QSettings temporary above was destroyed at the end of its statement, which writes de_DE
    // to disk before the program starts.
    const ProgramRun run = RunClosingItsWindows("KVT-QX420", GetParam().arguments, home.path());
    ASSERT_TRUE(run.bFinished);
    EXPECT_EQ(run.nExitCode, 0) << run.strErrors.toStdString();
    // Exactly one of the two windows must have been shown: the report dialog on the report-only
    // road and the main window otherwise. The language dialog never appears, because a language
    // was stored.
    EXPECT_EQ(run.strErrors.contains("closing GenerateReportDlg"), GetParam().bReportOnly)
        << run.strErrors.toStdString();
    EXPECT_EQ(run.strErrors.contains("closing MainWindow"), !GetParam().bReportOnly) << run.strErrors.toStdString();
    EXPECT_FALSE(run.strErrors.contains("closing QDlgSetLanguage"));
    EXPECT_EQ(StoredLanguage(home.path()), GetParam().szLanguage);
    if (GetParam().bReportOnly) {
        // On the report-only road the stored language is also printed to standard output, ended by
        // CRLF.
        EXPECT_TRUE(run.strOutput.contains(QString(GetParam().szLanguage) + "\r\n"));
        EXPECT_TRUE(run.strErrors.contains("GenerateReportDlg::closeEvent!!!"));
    }
}

// In these cases only a lowercase -report as the first argument takes the report-only road. That
// road stores zh_CN unless the second argument is exactly -english; every other road keeps the
// stored de_DE.
INSTANTIATE_TEST_SUITE_P(CommandLines, ReportProgramRoad,
                         testing::Values(RoadCase {{"-report"}, true, "zh_CN"},
                                         RoadCase {{"-report", "-english"}, true, "en_US"},
                                         RoadCase {{"-report", "-English"}, true, "zh_CN"},
                                         RoadCase {{"-report", "-chinese", "-english"}, true, "zh_CN"},
                                         RoadCase {{"-english"}, false, "de_DE"},
                                         RoadCase {{"-english", "-report"}, false, "de_DE"},
                                         RoadCase {{"-Report"}, false, "de_DE"}),
                         [](const testing::TestParamInfo<RoadCase>& info) {
                             // Names each case by its arguments joined with spaces and stripped of
                             // dashes before ParamName; for example, "-report -english" becomes
                             // "report english".
                             return ParamName(info.param.arguments.join(QLatin1Char(' ')).remove(QLatin1Char('-')));
                         });

TEST(AcquisitionReportOnly, EndsWithZeroWhenItsDialogCloses)
{
    QTemporaryDir home;
    const ProgramRun run = RunClosingItsWindows("Ferrovane", {"-report"}, home.path());
    ASSERT_TRUE(run.bFinished);
    EXPECT_EQ(run.nExitCode, 0) << run.strErrors.toStdString();
    EXPECT_TRUE(run.strErrors.contains("closing GenerateReportDlg")) << run.strErrors.toStdString();
    // The string checks catch a start that also showed the main dialog, aborted, or tore down a
    // thread still running, all of which are reported only in standard error.
    EXPECT_FALSE(run.strErrors.contains("closing FerrovaneMainDlg"));
    EXPECT_FALSE(run.strErrors.contains("abort", Qt::CaseInsensitive));
    EXPECT_FALSE(run.strErrors.contains("Destroyed while thread is still running"));
}

struct DeepSettingsCase
{
    const char* program;
    const char* file;
    const char* root;
};

class DeepSettingsStart : public testing::TestWithParam<std::tuple<DeepSettingsCase, HostileXml::Attack>>
{
};

// A settings file past the bounds is refused at start: the program starts
// with its defaults and ends normally, says which file it refused and why,
// and leaves the file as it was.
TEST_P(DeepSettingsStart, StartsWithDefaultsAndKeepsTheFile)
{
    const DeepSettingsCase& c = std::get<0>(GetParam());
    const HostileXml::Attack& attack = std::get<1>(GetParam());
    QTemporaryDir home;
    QSettings(LanguageStore(home.path()), QSettings::IniFormat).setValue("Language", "zh_CN");
    const QString path = home.filePath(c.file);
    // The document is built from the reader's own kMaxNodes bound, so it follows that limit if the
    // limit changes.
    const QByteArray deep = attack.Document(c.root, SettingsFileReader::kMaxNodes).toUtf8();
    {
        // The inner scope closes the file, so every byte is on disk before the program opens it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(deep), deep.size());
    }
    const ProgramRun run = RunClosingItsWindows(c.program, {"-report"}, home.path());
    ASSERT_TRUE(run.bFinished);
    EXPECT_EQ(run.nExitCode, 0) << run.strErrors.toStdString();
    EXPECT_TRUE(run.strErrors.contains(path + " refused")) << run.strErrors.toStdString();
    EXPECT_TRUE(run.strErrors.contains(attack.Reason(SettingsFileReader::kMaxNodes))) << run.strErrors.toStdString();
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Byte-for-byte equality proves the refused file was neither rewritten nor replaced by
    // defaults.
    EXPECT_EQ(kept.readAll(), deep);
}

// Nesting, attributes and references to undeclared entities by the hundred
// thousand: what held both programs at start.
INSTANTIATE_TEST_SUITE_P(
    Programs, DeepSettingsStart,
    testing::Combine(testing::Values(DeepSettingsCase {"Ferrovane", "FERROPOD_CONFIG.INI", "KVT_CONFIG"},
                                     DeepSettingsCase {"Ferrovane", "ECHOPOD_CONFIG.INI", "KVT_CONFIG"},
                                     DeepSettingsCase {"KVT-QX420", "KVT_QX420_Config.xml", "Settings"},
                                     DeepSettingsCase {"KVT-QX420", "KVT_QX420_Settings.xml", "SystemInfoSettings"}),
                     testing::Values(HostileXml::kAttacks[0], HostileXml::kAttacks[1], HostileXml::kAttacks[6])),
    [](const testing::TestParamInfo<std::tuple<DeepSettingsCase, HostileXml::Attack>>& info) {
        // The combination gives 12 cases, four settings files times three attacks, each named by
        // its file without dots, an underscore and the attack's name.
        return ParamName(QString(std::get<0>(info.param).file).remove(QLatin1Char('.'))) + "_" +
               HostileXml::AttackName(std::get<1>(info.param));
    });

} // namespace
