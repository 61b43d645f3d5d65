// Writes a Word report from inspection files, as one of the two programs
// would, for looking at reports without either program's windows:
//
//   kvt-report [--profile acquisition|report] [--language zh|en]
//              [--templates FOLDER] [--program-dir FOLDER] --output REPORT.docx
//              FILE.hqv...
//
// The program folder (settings stores, language) is a temporary one unless
// given; the templates are those beside this tool unless a folder is given.
// Files that cannot be read, or that hold a record that cannot be read, are
// named with the reason and left out; when none is left, nothing is written.
// Exit code 0 when the report was written. The inspection files are left as they were: the
// report reads copies of them.

#include "ProgramProfile.h"
#include "inspection/InspectionFileReading.h"
#include "report/CModelReport.h"
#include "settings/AppSetting.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtDebug>

#include <clocale>
#include <cstdio>
#include <thread>

namespace {

struct ReportRun
{
    QStringList files;
    QString output;
    QString templates;
};

// Copies of the inspection files in a temporary folder. Reading a file for a
// report updates an older file's tables in place and writes its pictures into
// a folder beside it; a tool that only reads must leave its inputs as they
// were, so the report reads the copies.
class InputCopies
{
public:
    // The copy of a file, in a folder of its own so that files of the same
    // name stay apart; empty when it cannot be made.
    QString copyOf(const QString& file)
    {
        const QString folder = m_root.filePath(QString::number(++m_count));
        const QString copy = folder + QLatin1Char('/') + QFileInfo(file).fileName();
        if (!m_root.isValid() || !QDir().mkpath(folder) || !copyWritable(file, copy))
            return QString();
        // A journal left by a write cut short belongs to the file: without
        // it the copy would read half a change.
        const QString journal = file + QStringLiteral("-journal");
        if (QFileInfo::exists(journal) && !copyWritable(journal, copy + QStringLiteral("-journal")))
            return QString();
        return copy;
    }

private:
    static bool copyWritable(const QString& source, const QString& target)
    {
        // A read-only input gives a read-only copy, which the read could
        // not update.
        return QFile::copy(source, target) &&
               QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    }

    QTemporaryDir m_root;
    int m_count = 0;
};

// A report made off the GUI thread reports its failures to its caller
// instead of showing them, which is what a command-line tool wants.
bool writeReport(const ReportRun& run)
{
    bool bWritten = false;
    std::thread worker([&run, &bWritten] {
        InputCopies copies;
        CModelReport model;
        if (!run.templates.isEmpty())
            model.SetTemplateFolder(run.templates);
        for (const QString& file : run.files) {
            const QString absence = InspectionFileReading::Absence(file);
            if (!absence.isEmpty()) {
                std::fprintf(stderr, "cannot read %s: %s\n", qPrintable(file), qPrintable(absence));
                continue;
            }
            const QString copy = copies.copyOf(file);
            if (copy.isEmpty())
                std::fprintf(stderr, "cannot read %s: it cannot be copied\n", qPrintable(file));
            else if (!model.InsertReportItem(copy, QString(), file))
                std::fprintf(stderr, "cannot read %s: %s\n", qPrintable(file), qPrintable(model.InsertFailure()));
        }
        // A report of no file would pass for the report of the files given.
        if (model.m_vecReportItems.isEmpty()) {
            std::fprintf(stderr, "none of the files could be read\n");
            return;
        }
        bWritten = model.GenerateReport(run.output);
        if (model.LastReportError() == CModelReport::ReportError::TemplateUnreadable)
            std::fprintf(stderr, "%s\n", qPrintable(model.TemplateFailure()));
    });
    worker.join();
    return bWritten;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // The program folder must be known before any store is made.
    QString programDir;
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--program-dir") == 0)
            programDir = QString::fromLocal8Bit(argv[i + 1]);
    }
    QTemporaryDir temporaryHome;
    qputenv("KVT_HOME", (programDir.isEmpty() ? temporaryHome.path() : programDir).toLocal8Bit());

    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QCommandLineParser parser;
    parser.setApplicationDescription("Writes a Word report from inspection files.");
    parser.addHelpOption();
    const QCommandLineOption profileOption("profile", "acquisition or report (default).", "profile", "report");
    const QCommandLineOption languageOption("language", "zh (default) or en.", "language", "zh");
    const QCommandLineOption templatesOption("templates", "Folder of the report templates.", "folder");
    const QCommandLineOption programDirOption("program-dir", "Program folder with the settings stores.", "folder");
    const QCommandLineOption outputOption("output", "The report to write (.docx).", "file");
    parser.addOptions({profileOption, languageOption, templatesOption, programDirOption, outputOption});
    parser.addPositionalArgument("files", "Inspection files (.hqv).", "FILE.hqv...");
    parser.process(app);

    const QString profile = parser.value(profileOption);
    const QString language = parser.value(languageOption);
    if ((profile != "report" && profile != "acquisition") || (language != "zh" && language != "en") ||
        parser.value(outputOption).isEmpty() || parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
        return 2;
    }

    const bool bEnglish = language == "en";
    QTranslator translator;
    if (profile == "acquisition") {
        ProgramProfile::select(ProgramProfile::Acquisition);
        if (bEnglish && translator.load(QStringLiteral(":/translations/Ferrovane_en.qm")))
            app.installTranslator(&translator);
    } else {
        ProgramProfile::select(ProgramProfile::Report);
        WriteAppSetting(QStringLiteral("Language"), bEnglish ? QStringLiteral("en_US") : QStringLiteral("zh_CN"));
    }

    // A file named twice is reported once.
    QStringList files = parser.positionalArguments();
    files.removeDuplicates();
    const ReportRun run {files, parser.value(outputOption), parser.value(templatesOption)};
    if (!writeReport(run)) {
        std::fprintf(stderr, "the report was not written: %s\n", qPrintable(run.output));
        return 1;
    }
    return 0;
}
