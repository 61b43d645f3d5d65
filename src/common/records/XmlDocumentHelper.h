#pragma once

#include "records/XmlHelper.h"
#include "system/BoundedXml.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// Document-level XML helpers beside the per-field ones of XmlHelper.h.

// The first element named `tag` at any depth below `parent` goes into `out`.
// False, with `out` unchanged, when there is none. Unlike FindRecordElement
// this logs nothing: callers use it to probe for optional sections.
bool ReadXmlElement(const QDomElement& parent, const QString& tag, QDomElement& out);

// Starts a settings document of the report program: the UTF-8 declaration,
// then a root element `name`, appended to `doc` and returned in `root`.
void CreateXmlDocument(QDomDocument& doc, QDomElement& root, const QString& name);

// The text of a record document, indented by one space. A character the
// declared encoding lacks is written as a character reference; of one beyond
// U+FFFF Qt writes the first half of its surrogate pair as it stands and the
// second as a reference, which is no XML: the second half is put back.
QString RecordDocumentText(const QDomDocument& doc);

// A record as a text of its own, as the inspection file keeps it: the
// declaration, then the root element `rootName`, filled by save(doc, root).
template <class Save> QString RecordText(const QString& rootName, Save&& save)
{
    QDomDocument doc;
    AppendXmlDeclaration(doc);
    QDomElement root = doc.createElement(rootName);
    doc.appendChild(root);
    save(doc, root);
    return RecordDocumentText(doc);
}

// The bounds of a record kept as text inside an inspection or sonar file:
// the largest the programs write, a defect's markings, stays far below.
// Writers of earlier versions stored a record's texts as they were typed,
// control characters and all; a record reads with every character XML does
// not allow left out, and the rest of it as written.
const BoundedXml::Bounds& RecordTextBounds();

// Whether reading the record text leaves characters out.
bool RecordTextLeavesOutCharacters(const QString& text);

// The root element of a record text read within RecordTextBounds; a null
// element when the text breaks a bound or is no XML.
QDomElement RecordTextRoot(const QString& text);

// Why a record text that could not be read is refused: the bound it broke,
// where it stops being XML ("line 3: unexpected end of file") or the root it
// has instead of the record's. Empty for an empty text: a record never
// written leaves its fields at their defaults, which is no refusal.
QString RecordTextRefusal(const QString& text);

// Logs that a record (its column and row) of a file was refused for a reason
// and returns that sentence, for the file's error.
QString LogRecordRefusal(const QString& record, const QString& file, const QString& reason);

// Reads a text made by RecordText: hands its root to load(root) and returns
// true when the root is named `rootName`, whatever the root holds. False when
// the text is no XML, breaks the record bounds or has another root; the file
// that holds the record tells why (RecordTextRefusal), once for all its
// records, so a file of many broken rows does not take the log over.
template <class Load> bool ReadRecordText(const QString& text, const QString& rootName, Load&& load)
{
    const QDomElement root = RecordTextRoot(text);
    if (root.tagName() != rootName)
        return false;
    load(root);
    return true;
}
