/*
 * Tests that OfficePackage reads only zip packages within its bounds, and refuses hostile or
 * damaged ones without keeping any part of them. It also tests that OfficeXml parses and writes
 * parts only under its depth, node and character rules. writeRawZip builds archives directly
 * through minizip, so names and sizes that OfficePackage would never write can be handed to read.
 * Each refusal is checked three ways: read returns false, partNames is empty, and a message
 * reaches the log held by LogCapture. Tests that write a package read their output back, either
 * through OfficePackage or with unzip directly.
 */
#include "LogCapture.h"
#include "office/OfficePackage.h"
#include "office/OfficeXml.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>

#include <gtest/gtest.h>

#include <functional>

#include <unzip.h>
#include <zip.h>

namespace {
// One archive entry exactly as it is stored: the raw name bytes and the uncompressed data.
struct Entry
{
    QByteArray name;
    QByteArray data;
};

// Zips entries as given, names unchecked, the way a hostile file would.
bool writeRawZip(const QString& path, const QList<Entry>& entries)
{
    // APPEND_STATUS_CREATE starts a new archive over whatever file is at path, so one file name
    // can be reused for each case of a test.
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    // ok is chained with &&, so after the first failed call no further entry is opened, yet
    // zipClose still runs and releases the handle; the result is false if any entry or the close
    // failed.
    bool ok = true;
    for (const Entry& entry : entries) {
        // A zeroed info leaves every date field of the entry at zero.
        zip_fileinfo info {};
        ok = ok &&
             zipOpenNewFileInZip64(zip, entry.name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                   Z_BEST_COMPRESSION, 0) == ZIP_OK &&
             zipWriteInFileInZip(zip, entry.data.constData(), unsigned(entry.data.size())) == ZIP_OK &&
             zipCloseFileInZip(zip) == ZIP_OK;
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

class OfficePackageTest : public ::testing::Test
{
protected:
    // The packages lie one folder down, so that a climbing entry would land in
    // a folder of this test's own.
    void SetUp() override { ASSERT_TRUE(QDir(m_root.path()).mkdir(QStringLiteral("packages"))); }
    // Maps a name into the packages subfolder below the temporary root.
    QString path(const QString& name) const { return m_root.filePath(QStringLiteral("packages/") + name); }
    // QTemporaryDir removes itself and everything written under it when the fixture is destroyed.
    QTemporaryDir m_root;
};

TEST_F(OfficePackageTest, RefusesHostileEntries)
{
    // Bounds small enough to reach with tiny data: one entry of 1001 bytes is over 1000, two
    // entries of 600 total 1200 though each is under, and four entries are over 3.
    OfficePackage::Limits limits;
    limits.maxEntries = 3;
    limits.maxTotalBytes = 1000;
    struct Case
    {
        const char* why;
        QList<Entry> entries;
    };
    const QList<Case> cases = {
        {"climbs out", {{"a.xml", "<a/>"}, {"../x", "x"}}},
        {"climbs out inside", {{"word/../../x", "x"}}},
        {"absolute", {{"/etc/x", "x"}}},
        {"backslash", {{"word\\x.xml", "x"}}},
        {"one entry over the size bound", {{"big.xml", QByteArray(1001, 'a')}}},
        {"entries together over the size bound", {{"a.xml", QByteArray(600, 'a')}, {"b.xml", QByteArray(600, 'b')}}},
        {"too many entries", {{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}}},
        {"same name twice", {{"a.xml", "1"}, {"a.xml", "2"}}},
    };
    // Each case rewrites hostile.zip and reads it with a fresh package, so no case sees parts left
    // from another.
    for (const Case& c : cases) {
        const QString file = path("hostile.zip");
        ASSERT_TRUE(writeRawZip(file, c.entries)) << c.why;
        OfficePackage package(limits);
        LogCapture log;
        EXPECT_FALSE(package.read(file)) << c.why;
        EXPECT_TRUE(package.partNames().isEmpty()) << c.why;
        // A refusal must also be logged, not only returned.
        EXPECT_FALSE(log.messages().isEmpty()) << c.why;
    }
    // Had "../x" been extracted relative to the packages folder, it would have landed at the
    // root's x; its absence shows that read created nothing there.
    EXPECT_FALSE(QFile::exists(m_root.filePath("x")));
    // Two entries of 500 bytes total exactly 1000, so the size bound is inclusive; the nested name
    // with a forward slash is accepted.
    ASSERT_TRUE(writeRawZip(path("fine.zip"), {{"a.xml", QByteArray(500, 'a')}, {"b/c.png", QByteArray(500, 'b')}}));
    OfficePackage package(limits);
    EXPECT_TRUE(package.read(path("fine.zip")));
    // partNames keeps the order of the archive.
    EXPECT_EQ(package.partNames(), QStringList({"a.xml", "b/c.png"}));
}

TEST_F(OfficePackageTest, RefusesWhatIsNotAPackage)
{
    QFile text(path("text.docx"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // The file begins with the zip signature letters but is no archive.
    text.write("PK but not really a zip");
    text.close();
    OfficePackage package;
    EXPECT_FALSE(package.read(path("text.docx")));
    // A path that does not exist fails the same way as a file that is no zip.
    EXPECT_FALSE(package.read(path("absent.docx")));
}

TEST_F(OfficePackageTest, WritesPartsInOrderAndStoresPicturesWithoutDeflate)
{
    OfficePackage package;
    const QByteArray picture(4000, 'p');
    package.setPart("[Content_Types].xml", "<Types/>");
    package.setPart("word/media/a.png", picture);
    package.setPart("word/document.xml", QByteArray(4000, 'x'));
    package.setPart("[Content_Types].xml", "<Types a=\"1\"/>");
    // Setting [Content_Types].xml a second time replaces its content but keeps its first position,
    // as the read-back order shows.
    ASSERT_TRUE(package.write(path("out.zip")));
    QFile file(path("out.zip"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    // Stored, the picture's bytes stand in the file as they are; deflated,
    // the run of 'x' does not.
    EXPECT_TRUE(raw.contains(picture));
    // 4000 repeated bytes deflate to far fewer, so the raw run cannot appear in the file.
    EXPECT_FALSE(raw.contains(QByteArray(4000, 'x')));
    OfficePackage back;
    ASSERT_TRUE(back.read(path("out.zip")));
    EXPECT_EQ(back.partNames(), QStringList({"[Content_Types].xml", "word/media/a.png", "word/document.xml"}));
    EXPECT_EQ(back.part("[Content_Types].xml"), QByteArray("<Types a=\"1\"/>"));
    EXPECT_EQ(back.part("word/media/a.png"), picture);
}

TEST_F(OfficePackageTest, XmlWithADocumentTypeIsRefused)
{
    const QList<QByteArray> refused = {
        "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>",
        "<!DOCTYPE a [<!ENTITY x \"xx\"><!ENTITY y \"&x;&x;&x;\">]><a>&y;</a>",
        "<a><b></a>",
    };
    for (const QByteArray& xml : refused) {
        QDomDocument document;
        QString error;
        // Each input fails and fills in the error: an external entity, a nested internal entity,
        // and mismatched tags.
        EXPECT_FALSE(OfficeXml::parse(xml, &document, &error)) << xml.constData();
        EXPECT_FALSE(error.isEmpty());
    }
    QDomDocument document;
    // The error pointer may be left out; plain text with a predefined entity parses.
    ASSERT_TRUE(OfficeXml::parse("<?xml version=\"1.0\"?><w:a xmlns:w=\"u\">x &amp; y</w:a>", &document));
    EXPECT_EQ(document.documentElement().tagName(), "w:a");
    QByteArray written;
    // A null error pointer is accepted, and the output begins with a declaration.
    ASSERT_TRUE(OfficeXml::serialize(document, &written, nullptr));
    EXPECT_TRUE(written.startsWith("<?xml"));
}
// A part read in any encoding is written back in UTF-8, under a declaration
// that says so: the bytes and what they claim to be agree.
TEST_F(OfficePackageTest, PartsAreWrittenInUtf8UnderADeclarationThatSaysSo)
{
    // Two CJK characters, an escaped ampersand and a character outside the BMP (a surrogate pair
    // in QString) must all survive the round trip.
    const QString text = QStringLiteral("\u7ba1\u9053 W20 &amp; \U0001F600");
    // Builds the same element under each declaration, so only the encoding and the declaration
    // differ between cases.
    const auto declared = [&text](const char* declaration) {
        return QString::fromLatin1(declaration) + QStringLiteral("<w:a xmlns:w=\"u\" v=\"1\">%1</w:a>").arg(text);
    };
    // Whatever the input, the written declaration names UTF-8 in double quotes; a standalone value
    // that is present is carried over, no declaration at all gives standalone="yes", and a
    // declaration without standalone gives none.
    const struct
    {
        const char* name;
        QByteArray data;
        const char* declaration;
    } cases[] = {
        {"utf16_with_byte_order_mark",
         QTextCodec::codecForName("UTF-16")->fromUnicode(
             declared("<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?>\n")),
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:a"},
        {"utf16_little_endian_declared",
         QTextCodec::codecForName("UTF-16LE")->fromUnicode(declared("<?xml version=\"1.0\" encoding=\"UTF-16LE\"?>")),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<w:a"},
        {"gb18030_declared",
         QTextCodec::codecForName("GB18030")->fromUnicode(declared("<?xml version='1.0' encoding='GB18030'?>")),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<w:a"},
        {"utf8_undeclared", declared("").toUtf8(),
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:a"},
        {"declared_without_encoding", declared("<?xml version=\"1.0\"?>").toUtf8(),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<w:a"},
        {"utf8_declared_not_standalone", declared("<?xml version='1.0' encoding='utf-8' standalone='no'?>").toUtf8(),
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<w:a"},
    };
    for (const auto& c : cases) {
        QDomDocument document;
        QString error;
        ASSERT_TRUE(OfficeXml::parse(c.data, &document, &error)) << c.name << error.toStdString();
        QByteArray written;
        ASSERT_TRUE(OfficeXml::serialize(document, &written, &error)) << c.name << error.toStdString();
        EXPECT_TRUE(written.startsWith(c.declaration)) << c.name << written.left(80).constData();
        // The text must appear in its UTF-8 bytes, which shows the output is not still in the
        // input's encoding.
        EXPECT_TRUE(written.contains(text.toUtf8())) << c.name;
        QDomDocument reread;
        ASSERT_TRUE(OfficeXml::parse(written, &reread, &error)) << c.name << error.toStdString();
        // Reparsing the written bytes resolves &amp; to a plain ampersand.
        EXPECT_EQ(reread.documentElement().text(), QStringLiteral("\u7ba1\u9053 W20 & \U0001F600")) << c.name;
    }
}

// A tree may hold characters no XML may: such a part is not written, and
// the reason says where it would go wrong.
TEST_F(OfficePackageTest, APartThatWouldNotBeXmlIsNotWritten)
{
    const struct
    {
        const char* name;
        // Each case spoils a parsed tree through the DOM API, which does not check characters
        // itself.
        std::function<void(QDomDocument&, QDomElement&)> spoil;
    } cases[] = {
        {"control_character_in_a_text",
         [](QDomDocument& document, QDomElement& root) {
             root.appendChild(document.createTextNode(QStringLiteral("W") + QChar(1) + QStringLiteral("20")));
         }},
        {"control_character_in_a_value",
         [](QDomDocument&, QDomElement& root) { root.setAttribute(QStringLiteral("v"), QString(QChar(0x1F))); }},
        {"nul_in_a_text", [](QDomDocument& document,
                             QDomElement& root) { root.appendChild(document.createTextNode(QString(QChar(0)))); }},
        {"non_character_in_a_text",
         [](QDomDocument& document, QDomElement& root) {
             // U+FFFE is a noncharacter that XML does not allow.
             root.appendChild(document.createTextNode(QString(QChar(0xFFFE))));
         }},
    };
    for (const auto& c : cases) {
        QDomDocument document;
        ASSERT_TRUE(OfficeXml::parse("<?xml version=\"1.0\"?>\n<w:a xmlns:w=\"u\"/>", &document));
        QDomElement root = document.documentElement();
        c.spoil(document, root);
        // Preset so that the test can show a failed serialize leaves the output buffer untouched.
        QByteArray written("kept");
        QString error;
        EXPECT_FALSE(OfficeXml::serialize(document, &written, &error)) << c.name;
        EXPECT_TRUE(error.startsWith("line 2: ")) << c.name << error.toStdString();
        EXPECT_EQ(written, "kept") << c.name;
    }
}

TEST_F(OfficePackageTest, XmlNestedDeeperThanTheBoundIsRefusedBeforeItIsBuilt)
{
    const auto nested = [](int depth) {
        return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
    };
    QDomDocument document;
    // Exactly kMaxDepth levels are accepted; the bound is inclusive.
    EXPECT_TRUE(OfficeXml::parse(nested(OfficeXml::kMaxDepth), &document));
    // One level over and 200000 levels are refused by the same rule and with the same message.
    for (const int depth : {OfficeXml::kMaxDepth + 1, 200000}) {
        QString error;
        EXPECT_FALSE(OfficeXml::parse(nested(depth), &document, &error)) << depth;
        EXPECT_TRUE(error.contains("deeper than 256 levels")) << error.toStdString();
    }
}

// The library fills the name buffer without its closing zero when the name
// does not fit: such names are refused by their length, never read past it.
TEST_F(OfficePackageTest, EntryNamesTooLongForTheBufferAreRefused)
{
    // Each name is length-4 filler plus ".xml", so its total size is length bytes; 1024 and more
    // are refused, even after a sound first entry.
    for (const int length : {1024, 1025, 5000}) {
        const QString file = path("long.zip");
        ASSERT_TRUE(writeRawZip(file, {{"a.xml", "<a/>"}, {QByteArray(length - 4, 'n') + ".xml", "<b/>"}}));
        OfficePackage package;
        LogCapture log;
        EXPECT_FALSE(package.read(file)) << length;
        // The error names the exact byte length of the offending name.
        EXPECT_EQ(package.errorString(), QStringLiteral("it has an entry name of %1 bytes").arg(length));
        EXPECT_TRUE(log.contains(file)) << length;
        EXPECT_TRUE(package.partNames().isEmpty());
    }
    // 1019 plus 4 gives 1023 bytes, the longest name accepted.
    const QByteArray longest = QByteArray(1019, 'n') + ".xml";
    ASSERT_TRUE(writeRawZip(path("longest.zip"), {{longest, "<b/>"}}));
    OfficePackage package;
    ASSERT_TRUE(package.read(path("longest.zip")));
    EXPECT_EQ(package.partNames(), QStringList(QString::fromLatin1(longest)));
}

// A package whose directory breaks off after its first entry is damaged,
// not a complete package of one part.
TEST_F(OfficePackageTest, DirectoryDamagedAfterTheFirstEntryIsRefused)
{
    const QString file = path("damaged.zip");
    ASSERT_TRUE(writeRawZip(file, {{"a.xml", "<a/>"}, {"b.xml", "<b/>"}, {"c.xml", "<c/>"}}));
    QFile zip(file);
    ASSERT_TRUE(zip.open(QIODevice::ReadWrite));
    QByteArray bytes = zip.readAll();
    // Central directory records begin with this zip signature; the second one found belongs to the
    // second entry.
    const QByteArray directoryRecord("PK\x01\x02", 4);
    const int second = bytes.indexOf(directoryRecord, bytes.indexOf(directoryRecord) + 1);
    ASSERT_GT(second, 0);
    // Changing the third signature byte breaks that record, so the directory stays readable only
    // through entry one.
    bytes[second + 2] = 'X';
    ASSERT_TRUE(zip.seek(0));
    // The bytes are written back in place with the same size, so every offset stays valid.
    ASSERT_EQ(zip.write(bytes), bytes.size());
    zip.close();

    OfficePackage package;
    LogCapture log;
    EXPECT_FALSE(package.read(file));
    // Even though one entry was read, the package keeps no parts and reports where the directory
    // broke.
    EXPECT_EQ(package.errorString(), "its central directory is damaged after 1 entries");
    EXPECT_TRUE(log.contains(file));
    EXPECT_TRUE(package.partNames().isEmpty());
}

// Nodes past the bound are counted while the text is scanned, before a
// document of thirty times the text's size is built. The root, its
// namespace attribute and the paragraphs make `count` nodes.
TEST_F(OfficePackageTest, XmlWithMoreNodesThanTheBoundIsRefusedBeforeItIsBuilt)
{
    const auto paragraphs = [](int count) {
        // count-2 paragraphs plus the root and its xmlns attribute make count nodes; 1000 fits the
        // node bound of 1000, while 1001 exceeds it.
        return "<w:body xmlns:w=\"u\">" + QByteArray("<w:p/>").repeated(count - 2) + "</w:body>";
    };
    const OfficeXml::PartBounds bounds {1024 * 1024, 1000};
    QDomDocument document;
    EXPECT_TRUE(OfficeXml::parse(paragraphs(1000), &document, nullptr, bounds));
    QString error;
    EXPECT_FALSE(OfficeXml::parse(paragraphs(1001), &document, &error, bounds));
    EXPECT_TRUE(error.contains("more than 1000 nodes")) << error.toStdString();
}

TEST_F(OfficePackageTest, GivenEntryTimeStampsEveryEntry)
{
    OfficePackage package;
    package.setPart(QStringLiteral("a.xml"), "<a/>");
    package.setPart(QStringLiteral("media/b.png"), "png");
    package.setEntryTime(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 6)));
    ASSERT_TRUE(package.write(path("stamped.zip")));

    unzFile zip = unzOpen64(QFile::encodeName(path("stamped.zip")).constData());
    ASSERT_NE(zip, nullptr);
    int entries = 0;
    // entries is incremented only after a successful step, so it counts each entry once.
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip), ++entries) {
        unz_file_info64 info;
        ASSERT_EQ(unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0), UNZ_OK);
        EXPECT_EQ(info.tmu_date.tm_year, 2020u);
        // tm_mon counts from zero, so January reads back as 0.
        EXPECT_EQ(info.tmu_date.tm_mon, 0u);
        EXPECT_EQ(info.tmu_date.tm_mday, 2u);
        EXPECT_EQ(info.tmu_date.tm_hour, 3u);
        EXPECT_EQ(info.tmu_date.tm_min, 4u);
        EXPECT_EQ(info.tmu_date.tm_sec, 6u);
    }
    unzClose(zip);
    EXPECT_EQ(entries, 2);
}
} // namespace
