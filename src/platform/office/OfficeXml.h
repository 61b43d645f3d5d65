#pragma once

#include <QByteArray>
#include <QString>

class QDomDocument;

// Reading and writing the XML parts of a package. Parts are read within the
// bounds of BoundedXml; a part that declares a document type is refused
// outright: package parts never need one, and refusing it keeps entity
// expansion and external entities out.
//
// A part's tree takes some five hundred bytes a node at worst (attributes)
// and about six times its text, so each part has a size and a node bound of
// its own, far below what the package may hold: a workbook part at both
// bounds takes about half a gigabyte while it is read, alone. A template
// holds its main part, its relationships and content types and one more
// part at a time, so its parts are held tighter: the shipped templates'
// largest part is 240 KB of some thirty thousand nodes.
class OfficeXml
{
public:
    struct PartBounds
    {
        qint64 maxSize;
        qint64 maxNodes;
    };
    static constexpr int kMaxDepth = 256;
    static constexpr PartBounds kWorkbookPart {qint64(16) * 1024 * 1024, 1000 * 1000};
    static constexpr PartBounds kTemplatePart {qint64(4) * 1024 * 1024, 250 * 1000};

    static bool parse(const QByteArray& data, QDomDocument* document, QString* error = nullptr,
                      const PartBounds& partBounds = kWorkbookPart);
    // The part's bytes, in UTF-8 under a declaration that says so, whatever
    // encoding the part was read in. False, with the reason in `error`
    // ("line 3: ..."), when they would not be well-formed XML: a word
    // processor refuses the whole package for one such part.
    static bool serialize(const QDomDocument& document, QByteArray* data, QString* error);
};
