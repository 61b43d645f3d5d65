#pragma once

#include <QByteArray>
#include <QString>

class QDomDocument;

// Reading XML that comes from outside the program: settings files, records
// kept as text inside an inspection or sonar file, the parts of templates
// and workbooks. The document is built recursively, one stack frame per
// level, takes some hundred bytes a node whatever the node holds, and the
// parser checks each attribute of an element against all before it. So the
// text is first scanned by hand in one linear pass, which is none of these,
// and refused when it breaks a bound: too large, elements nesting too deep,
// too many nodes, an element with too many attributes or a start tag too
// long, a document type with declarations (whose entities the size bound
// would not see), a reference to an entity it does not declare, which the
// parser would keep as a node of its own, or an '&' that begins no
// reference, names read as the parser reads them. Only a text that passes
// is built into a document.
//
// Pure functions on the caller's thread; nothing is shared between calls.
class BoundedXml
{
public:
    struct Bounds
    {
        // The default depth is far above any document the programs write.
        int maxDepth = 256;
        // Bytes of a file or of an XML text, characters of a QString text.
        qint64 maxSize = qint64(64) * 1024 * 1024;
        // Elements, attributes, texts, comments, processing instructions and
        // references alike: each costs the tree about as much, however short
        // its text.
        qint64 maxNodes = 4 * 1000 * 1000;
        // Office parts carry a few dozen attributes on their widest element
        // (the namespaces on a document's root) and records none; these
        // leave room many times over.
        int maxAttributes = 512;
        // Characters from the '<' of a start tag to its '>'.
        int maxStartTagSize = 64 * 1024;
        // Package parts never declare a document type; the programs' own
        // settings documents may name one, without declarations.
        bool acceptDocumentType = true;
        // A character XML does not allow, standing as it is or named by a
        // character reference, is no XML and refuses the text. Records that
        // writers of earlier versions stored with such characters typed into
        // their fields read with these characters left out instead, and the
        // text as it is then is held to the bounds, its references and
        // markup read afresh.
        enum class ForbiddenCharacters { Refuse, LeaveOut };
        ForbiddenCharacters forbiddenCharacters = ForbiddenCharacters::Refuse;
    };

    // Builds `document` from the text. False, with the reason in `error`
    // ("elements nest deeper than 256 levels", "line 3: ..."), when the text
    // breaks a bound or is no well-formed XML; the document is then left
    // as it was. Bytes are decoded as the parser would decode them (a byte
    // order mark, else the encoding the declaration names, else UTF-8), and
    // the scan and the parser see the same characters; bytes that are not
    // of that encoding are refused with their line, not read as U+FFFD nor
    // dropped, in GBK and GB18030 as in UTF-8 and UTF-16.
    static bool parse(const QByteArray& data, QDomDocument* document, QString* error, const Bounds& bounds);
    static bool parse(const QString& text, QDomDocument* document, QString* error, const Bounds& bounds);
    // The file at `path`, read no further than the size bound.
    static bool parseFile(const QString& path, QDomDocument* document, QString* error, const Bounds& bounds);

    // Whether the text keeps to the bounds as far as it is well formed; the
    // reason in `error` when it does not. A text that only fails to parse is
    // within bounds: this tells a refused text from an unreadable one.
    // `charactersLeftOut` tells whether characters the bounds leave out
    // were found.
    static bool withinBounds(const QString& text, const Bounds& bounds, QString* error,
                             bool* charactersLeftOut = nullptr);
};
