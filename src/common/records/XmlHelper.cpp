/*
 * Reads and writes single record fields, each stored as a child element that holds only text.
 * Every reader finds the field through fieldElement, which returns the first element of that name
 * at any depth. All readers except the text and font readers change their target only when that
 * element's text is not empty. Every writer turns its value into text and passes it to the QString
 * writer, which drops the characters XML 1.0 does not allow before appending the element.
 * FindRecordElement and AppendXmlDeclaration work on whole documents rather than fields.
 */
#include "records/XmlHelper.h"

#include "ProgramProfile.h"
#include "system/XmlCharacters.h"

#include <QDebug>
#include <QDomNodeList>
#include <QLocale>

namespace {

// The field's element, or a null element when the record has none.
QDomElement fieldElement(const QDomElement& record, const QString& tag)
{
    // elementsByTagName searches all descendants in document order, not only the children, so a
    // same-named element nested inside an earlier field is found before a later direct child.
    const QDomNodeList found = record.elementsByTagName(tag);
    return found.isEmpty() ? QDomElement() : found.item(0).toElement();
}

// Calls `assign` with the field's text when the element exists and its text is
// not empty: numbers, bools and colours change only then.
template <class Assign> void readNonEmpty(const QDomElement& record, const QString& tag, Assign assign)
{
    const QDomElement element = fieldElement(record, tag);
    if (element.isNull())
        return;
    const QString text = element.text();
    // An empty element, as written for an empty value, keeps the caller's value instead of storing
    // the 0 that toInt would give.
    if (!text.isEmpty())
        assign(text);
}

} // namespace

void ReadXmlValue(const QDomElement& record, const QString& tag, QString& value)
{
    const QDomElement element = fieldElement(record, tag);
    // text() joins the text of every descendant, and an element without text sets the field to
    // empty, unlike the other readers.
    if (!element.isNull())
        value = element.text();
}

void ReadXmlValue(const QDomElement& record, const QString& tag, bool& value)
{
    // Only the exact text "true" gives true; "True", "1" or any other non-empty text gives false.
    readNonEmpty(record, tag, [&](const QString& text) { value = text == QLatin1String("true"); });
}

void ReadXmlValue(const QDomElement& record, const QString& tag, int& value)
{
    readNonEmpty(record, tag, [&](const QString& text) { value = text.toInt(); });
}

void ReadXmlValue(const QDomElement& record, const QString& tag, short& value)
{
    readNonEmpty(record, tag, [&](const QString& text) { value = static_cast<short>(text.toInt()); });
}

void ReadXmlValue(const QDomElement& record, const QString& tag, char& value)
{
    readNonEmpty(record, tag, [&](const QString& text) { value = static_cast<char>(text.toInt()); });
}

void ReadXmlValue(const QDomElement& record, const QString& tag, unsigned char& value)
{
    readNonEmpty(record, tag, [&](const QString& text) { value = static_cast<unsigned char>(text.toInt()); });
}

void ReadXmlValue(const QDomElement& record, const QString& tag, float& value)
{
    readNonEmpty(record, tag, [&](const QString& text) { value = text.toFloat(); });
}

void ReadXmlValue(const QDomElement& record, const QString& tag, double& value)
{
    readNonEmpty(record, tag, [&](const QString& text) { value = text.toDouble(); });
}

void ReadXmlValue(const QDomElement& record, const QString& tag, QColor& value)
{
    // toUInt gives 0 for text that does not parse, and setRgba(0) makes the colour fully
    // transparent black.
    readNonEmpty(record, tag, [&](const QString& text) { value.setRgba(text.toUInt()); });
}

void ReadXmlValue(const QDomElement& record, const QString& tag, QFont& value)
{
    readNonEmpty(record, tag, [&](const QString& text) { value.fromString(text); });
}

void WriteXmlValue(QDomDocument& doc, QDomNode& parent, const QString& tag, const QString& value)
{
    QDomElement element = doc.createElement(tag);
    // A field typed with a control character would make the whole record
    // no XML, and every reader would refuse it: such characters are dropped.
    element.appendChild(doc.createTextNode(XmlCharacters::allowedOnly(value)));
    parent.appendChild(element);
}

void WriteXmlValue(QDomDocument& doc, QDomNode& parent, const QString& tag, bool value)
{
    WriteXmlValue(doc, parent, tag, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void WriteXmlValue(QDomDocument& doc, QDomNode& parent, const QString& tag, int value)
{
    WriteXmlValue(doc, parent, tag, QString::number(value));
}

void WriteXmlValue(QDomDocument& doc, QDomNode& parent, const QString& tag, float value)
{
    // A float holds about seven significant digits, so six are written: 123.456789f becomes
    // "123.457".
    WriteXmlValue(doc, parent, tag, QString::number(static_cast<double>(value), 'g', 6));
}

void WriteXmlValue(QDomDocument& doc, QDomNode& parent, const QString& tag, double value)
{
    // Format and precision come from the current program profile, so the two programs may write
    // the same double as different texts.
    const ProgramProfile::NumberFormat format = ProgramProfile::current().doubleFormat();
    WriteXmlValue(doc, parent, tag, QString::number(value, format.format, format.precision));
}

void WriteXmlExactValue(QDomDocument& doc, QDomNode& parent, const QString& tag, double value)
{
    // FloatingPointShortest as the precision gives the fewest digits that still parse back to the
    // same double, so 0.1 is written as "0.1".
    WriteXmlValue(doc, parent, tag, QString::number(value, 'g', QLocale::FloatingPointShortest));
}

void WriteXmlValue(QDomDocument& doc, QDomNode& parent, const QString& tag, const QColor& value)
{
    // rgba() puts alpha in the top byte, so any fully opaque colour is written as 4278190080 or
    // more.
    WriteXmlValue(doc, parent, tag, QString::number(value.rgba()));
}

void WriteXmlValue(QDomDocument& doc, QDomNode& parent, const QString& tag, const QFont& value)
{
    WriteXmlValue(doc, parent, tag, value.toString());
}

bool FindRecordElement(const QDomElement& scope, const QString& name, QDomElement& found)
{
    // found is overwritten even on failure, so the caller gets a null element back, not the
    // element it passed in.
    found = fieldElement(scope, name);
    if (found.isNull()) {
        qDebug().noquote() << "no tag" << name;
        return false;
    }
    return true;
}

void AppendXmlDeclaration(QDomDocument& doc, const QString& encoding)
{
    // The declaration has to be appended before the root element so that it comes first in the
    // saved text.
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"%1\" ").arg(encoding)));
}
