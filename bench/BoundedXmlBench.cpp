#include "HostileXml.h"
#include "office/OfficePackage.h"
#include "office/OfficeXml.h"
#include "office/WordPackage.h"
#include "records/XmlDocumentHelper.h"
#include "settings/SettingsFileReader.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

// How fast each reader refuses each attack at the bounds the programs use
// (well under a second each), and what the worst office part the bounds
// still accept costs in time and memory (well under a gigabyte). Run the
// worst cases alone (--benchmark_filter=Worst...) for their peak to be
// theirs only.
namespace {

struct Reader
{
    const char* name;
    const char* root;
    qint64 nodeBound;
    bool (*read)(const QByteArray& text);
};

bool ReadRecord(const QByteArray& text)
{
    return !RecordTextRoot(QString::fromUtf8(text)).isNull();
}

bool ReadSettingsFile(const QByteArray& text)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return true;
    file.close();
    QDomDocument document;
    return SettingsFileReader::Read(path, QStringLiteral("KVT_CONFIG"), document) == SettingsFileReader::Result::Read;
}

bool ReadTemplatePart(const QByteArray& text)
{
    QDomDocument document;
    return OfficeXml::parse(text, &document, nullptr, OfficeXml::kTemplatePart);
}

bool ReadWorkbookPart(const QByteArray& text)
{
    QDomDocument document;
    return OfficeXml::parse(text, &document, nullptr, OfficeXml::kWorkbookPart);
}

const Reader kReaders[] = {
    {"record", "DefectParam", RecordTextBounds().maxNodes, ReadRecord},
    {"settings_file", "KVT_CONFIG", SettingsFileReader::kMaxNodes, ReadSettingsFile},
    {"template_part", "w:document", OfficeXml::kTemplatePart.maxNodes, ReadTemplatePart},
    {"workbook_part", "worksheet", OfficeXml::kWorkbookPart.maxNodes, ReadWorkbookPart},
};

double PeakResidentMegabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void Refusal(benchmark::State& state, const Reader& reader, const HostileXml::Attack& attack)
{
    const QByteArray text = attack.Document(reader.root, reader.nodeBound).toUtf8();
    for (auto _ : state) {
        if (reader.read(text))
            state.SkipWithError("the attack was accepted");
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

// Elements of 26 attributes whose values fill `bytes`, `nodes` nodes in all.
QByteArray Filler(qint64 nodes, qint64 bytes)
{
    constexpr int kAttributes = 26;
    const qint64 elements = nodes / (kAttributes + 1);
    const qint64 valueLength = qMax<qint64>(0, (bytes / elements - 6 - kAttributes * 5) / kAttributes);
    QByteArray element = "<x";
    for (char name = 'a'; name < 'a' + kAttributes; ++name)
        element += ' ' + QByteArray(1, name) + "=\"" + QByteArray(int(valueLength), 'v') + '"';
    element += "/>";
    return element.repeated(int(elements));
}

QByteArray WithFiller(QByteArray part, const OfficeXml::PartBounds& bounds)
{
    // The shipped parts hold under fifty thousand nodes and a few hundred
    // kilobytes; the filler takes the rest.
    constexpr qint64 kPartNodes = 50 * 1000;
    constexpr qint64 kPartBytes = 512 * 1024;
    part.insert(part.lastIndexOf("</"), Filler(bounds.maxNodes - kPartNodes, bounds.maxSize - kPartBytes));
    return part;
}

void WorstAcceptedWorkbookPart(benchmark::State& state)
{
    const QByteArray part = WithFiller("<worksheet></worksheet>", OfficeXml::kWorkbookPart);
    for (auto _ : state) {
        if (!ReadWorkbookPart(part))
            state.SkipWithError("the part was refused");
    }
    state.counters["part_MB"] = part.size() / 1e6;
    state.counters["peak_MB"] = PeakResidentMegabytes();
}

// A template whose parts held at once (the main document, its
// relationships, the content types) and the one read beside them (the
// styles) are each filled to the bounds.
void WorstAcceptedTemplate(benchmark::State& state)
{
    OfficePackage package;
    if (!package.read(QStringLiteral(KVT_REPORT_TEMPLATE))) {
        state.SkipWithError("no template");
        return;
    }
    for (const char* name :
         {"word/document.xml", "word/_rels/document.xml.rels", "[Content_Types].xml", "word/styles.xml"})
        package.setPart(name, WithFiller(package.part(name), OfficeXml::kTemplatePart));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("worst.dotx"));
    package.write(path);
    package.clear();
    for (auto _ : state) {
        WordPackage word;
        if (!word.open(path))
            state.SkipWithError(qPrintable(word.errorString()));
    }
    state.counters["peak_MB"] = PeakResidentMegabytes();
}

int RegisterAll()
{
    // Every refusal is logged; the log is not what is measured.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    for (const Reader& reader : kReaders)
        for (const HostileXml::Attack& attack : HostileXml::kAttacks)
            benchmark::RegisterBenchmark((std::string("Refusal/") + reader.name + "/" + attack.name).c_str(), Refusal,
                                         reader, attack)
                ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("WorstAcceptedWorkbookPart", WorstAcceptedWorkbookPart)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("WorstAcceptedTemplate", WorstAcceptedTemplate)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    return 0;
}

const int kRegistered = RegisterAll();
} // namespace
