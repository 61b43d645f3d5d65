#pragma once

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QFont>
#include <QString>

// Per-field XML helpers shared by every parameter record.
//
// A record is one element with one child element per field; the child's only
// content is the value's text. Readers look the field up at any depth below
// the record element and take the first match in document order. A missing
// element leaves the field as it was; so does an empty text, except for text
// fields, which take the empty text. A number that does not parse stores 0.

void ReadXmlValue(const QDomElement& record, const QString& tag, QString& value);
void ReadXmlValue(const QDomElement& record, const QString& tag, bool& value);
void ReadXmlValue(const QDomElement& record, const QString& tag, int& value);
void ReadXmlValue(const QDomElement& record, const QString& tag, short& value);
void ReadXmlValue(const QDomElement& record, const QString& tag, char& value);
void ReadXmlValue(const QDomElement& record, const QString& tag, unsigned char& value);
void ReadXmlValue(const QDomElement& record, const QString& tag, float& value);
void ReadXmlValue(const QDomElement& record, const QString& tag, double& value);
// Colour: the decimal of the unsigned ARGB value, alpha in the highest byte.
void ReadXmlValue(const QDomElement& record, const QString& tag, QColor& value);
// Font: QFont::toString() form; an empty text keeps the font.
void ReadXmlValue(const QDomElement& record, const QString& tag, QFont& value);

// Characters XML 1.0 cannot carry are left out of the text.
void WriteXmlValue(QDomDocument& doc, QDomNode& parent, const QString& tag, const QString& value);
void WriteXmlValue(QDomDocument& doc, QDomNode& parent, const QString& tag, bool value);
void WriteXmlValue(QDomDocument& doc, QDomNode& parent, const QString& tag, int value);
// Floats are widened to double and written with six significant digits.
void WriteXmlValue(QDomDocument& doc, QDomNode& parent, const QString& tag, float value);
// Doubles in the program's double format: ten fixed decimals in the report
// program, six significant digits in the acquisition program.
void WriteXmlValue(QDomDocument& doc, QDomNode& parent, const QString& tag, double value);
// A double with the shortest text that reads back as the same value, in both
// programs: six digits would move a well by about a hundred metres.
void WriteXmlExactValue(QDomDocument& doc, QDomNode& parent, const QString& tag, double value);
void WriteXmlValue(QDomDocument& doc, QDomNode& parent, const QString& tag, const QColor& value);
void WriteXmlValue(QDomDocument& doc, QDomNode& parent, const QString& tag, const QFont& value);
// A literal would otherwise silently pick the bool overload.
void WriteXmlValue(QDomDocument& doc, QDomNode& parent, const QString& tag, const char* value) = delete;

// The first element named `name` at any depth below `scope`. When there is
// none, logs "no tag <name>" and returns false.
bool FindRecordElement(const QDomElement& scope, const QString& name, QDomElement& found);

// The declaration every document of these records starts with.
void AppendXmlDeclaration(QDomDocument& doc, const QString& encoding = QStringLiteral("GB2312"));

// A double field that has to read back exactly, for the visitors below:
//   visit("fWellLatitude", Exactly(self.fWellLatitude));
// Reading is the same as for any double; writing uses WriteXmlExactValue.
template <class Double> struct ExactDouble
{
    Double& value;
};
template <class Double> ExactDouble<Double> Exactly(Double& value)
{
    return {value};
}

// Visitors for records that list their stored fields once, in file order:
//   template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit)
//   { visit("nSpeedMax", self.nSpeedMax); ... }
// so that loading and saving can never disagree on names or order.
class XmlFieldReader
{
public:
    explicit XmlFieldReader(const QDomElement& record)
        : m_record(record)
    {
    }
    template <class T> void operator()(const QString& tag, T& value) const { ReadXmlValue(m_record, tag, value); }
    void operator()(const QString& tag, ExactDouble<double> field) const { ReadXmlValue(m_record, tag, field.value); }

private:
    const QDomElement& m_record;
};

class XmlFieldWriter
{
public:
    XmlFieldWriter(QDomDocument& doc, QDomNode& parent)
        : m_doc(doc)
        , m_parent(parent)
    {
    }
    template <class T> void operator()(const QString& tag, const T& value) const
    {
        WriteXmlValue(m_doc, m_parent, tag, value);
    }
    // One-byte and 16-bit integers go through the integer writer.
    void operator()(const QString& tag, char value) const { WriteXmlValue(m_doc, m_parent, tag, int(value)); }
    void operator()(const QString& tag, unsigned char value) const { WriteXmlValue(m_doc, m_parent, tag, int(value)); }
    void operator()(const QString& tag, short value) const { WriteXmlValue(m_doc, m_parent, tag, int(value)); }
    void operator()(const QString& tag, ExactDouble<const double> field) const
    {
        WriteXmlExactValue(m_doc, m_parent, tag, field.value);
    }

private:
    QDomDocument& m_doc;
    QDomNode& m_parent;
};
