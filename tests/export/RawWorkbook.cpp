/*
 * Reads every entry of an .xlsx zip archive into memory by entry name when constructed, then
 * parses named XML parts with QDom on demand to answer questions about sheets: their names, cell
 * texts, number formats, merged ranges and frozen panes. Each query reparses its parts from the
 * held bytes, so queries share no parsed state and can be called in any order after construction.
 * When the archive can't be opened, isReadable stays false and no parts are held. Every query then
 * finds no elements and returns an empty result.
 */
#include "RawWorkbook.h"

#include <QFile>

#include <unzip.h>

namespace {
// Matches descendants at any depth, not only direct children. A null or non-element parent yields
// an empty list.
QList<QDomElement> elements(const QDomNode& parent, const QString& name)
{
    QList<QDomElement> found;
    const QDomNodeList nodes = parent.toElement().elementsByTagName(name);
    for (int index = 0; index < nodes.size(); ++index)
        found << nodes.at(index).toElement();
    return found;
}
} // namespace

RawWorkbook::RawWorkbook(const QString& path)
{
    // QFile::encodeName turns the path into the local 8-bit file-system encoding that minizip's
    // char-based open expects.
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    if (!zip)
        return;
    // Set once the archive opens and cleared by any entry that fails. Entries stored before a
    // failing header or open are kept.
    m_readable = true;
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
        char name[512];
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzOpenCurrentFile(zip) != UNZ_OK) {
            m_readable = false;
            break;
        }
        // Sized from the entry header's uncompressed size. A short read marks the workbook
        // unreadable, but the entry is still stored below.
        QByteArray data(int(info.uncompressed_size), Qt::Uninitialized);
        if (unzReadCurrentFile(zip, data.data(), unsigned(data.size())) != data.size())
            m_readable = false;
        unzCloseCurrentFile(zip);
        m_parts.insert(QString::fromUtf8(name), data);
    }
    unzClose(zip);
}

QDomDocument RawWorkbook::parsed(const QString& name) const
{
    QDomDocument document;
    // A missing part gives empty bytes, so setContent fails and the document stays null; callers
    // then see no elements.
    document.setContent(m_parts.value(name));
    return document;
}

QStringList RawWorkbook::sheetNames() const
{
    QStringList names;
    // Names come in the document order of the workbook part's sheet elements.
    for (const QDomElement& sheet : elements(parsed("xl/workbook.xml").documentElement(), "sheet"))
        names << sheet.attribute("name");
    return names;
}

QDomDocument RawWorkbook::sheet(int position) const
{
    // The position is used as the part number: position 2 reads xl/worksheets/sheet2.xml, with no
    // relationship lookup.
    return parsed(QStringLiteral("xl/worksheets/sheet%1.xml").arg(position));
}

QHash<QString, QString> RawWorkbook::cellTexts(int position) const
{
    QStringList shared;
    // Shared strings are indexed by position. text() joins all descendant text, so rich-text runs
    // inside one si come out as one string.
    for (const QDomElement& item : elements(parsed("xl/sharedStrings.xml").documentElement(), "si"))
        shared << item.text();
    QHash<QString, QString> texts;
    for (const QDomElement& cell : elements(sheet(position).documentElement(), "c")) {
        const QString value = cell.firstChildElement("v").text();
        // Cells without a v child, such as styled blanks, get no entry.
        if (cell.firstChildElement("v").isNull())
            continue;
        // t="s" means v is a shared-string index: v "3" gives shared[3]. An index past the list
        // gives an empty string through value(). Any other type keeps v's raw text.
        texts.insert(cell.attribute("r"), cell.attribute("t") == "s" ? shared.value(value.toInt()) : value);
    }
    return texts;
}

QHash<QString, QString> RawWorkbook::cellFormats(int position) const
{
    const QDomElement styles = parsed("xl/styles.xml").documentElement();
    // Only built-in ids 0 and 49 are seeded. Other built-in ids map to an empty code unless the
    // styles part declares them in a numFmt.
    QHash<QString, QString> codes = {{"0", QString()}, {"49", "@"}};
    for (const QDomElement& format : elements(styles, "numFmt"))
        codes.insert(format.attribute("numFmtId"), format.attribute("formatCode"));
    QStringList styleFormats;
    // The cell's s attribute indexes this list by position. Only cellXfs is read, so cellStyleXfs
    // entries are not counted.
    for (const QDomElement& xf : elements(styles.firstChildElement("cellXfs"), "xf"))
        styleFormats << codes.value(xf.attribute("numFmtId"));
    QHash<QString, QString> formats;
    for (const QDomElement& cell : elements(sheet(position).documentElement(), "c"))
        formats.insert(cell.attribute("r"), styleFormats.value(cell.attribute("s").toInt()));
    return formats;
}

QStringList RawWorkbook::merges(int position) const
{
    QStringList ranges;
    for (const QDomElement& merged : elements(sheet(position).documentElement(), "mergeCell"))
        ranges << merged.attribute("ref");
    return ranges;
}

QString RawWorkbook::frozenTopLeft(int position) const
{
    // The first frozen pane wins. Panes in other states, such as plain splits, are skipped.
    for (const QDomElement& pane : elements(sheet(position).documentElement(), "pane")) {
        if (pane.attribute("state") == "frozen")
            return pane.attribute("topLeftCell");
    }
    return QString();
}
