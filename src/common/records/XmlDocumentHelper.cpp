/*
 * Finds record elements, starts new documents, turns a document into text and reads record text
 * within fixed limits, and builds the messages for a text that is refused. Every check and parse
 * goes through RecordTextBounds, so size, node and character rules are the same everywhere.
 */
#include "records/XmlDocumentHelper.h"

#include <QDebug>
#include <QDomNodeList>

bool ReadXmlElement(const QDomElement& parent, const QString& tag, QDomElement& out)
{
    // The search covers every depth in document order; out changes only when a match exists.
    const QDomNodeList found = parent.elementsByTagName(tag);
    if (found.isEmpty())
        return false;
    out = found.item(0).toElement();
    return true;
}

void CreateXmlDocument(QDomDocument& doc, QDomElement& root, const QString& name)
{
    // The declaration goes in before the root so that it leads the written text.
    AppendXmlDeclaration(doc, QStringLiteral("UTF-8"));
    root = doc.createElement(name);
    doc.appendChild(root);
}

QString RecordDocumentText(const QDomDocument& doc)
{
    const QString reference = QStringLiteral("&#x");
    QString text = doc.toString(1);
    // A low surrogate written as a reference, such as &#xDC00; right after a high surrogate
    // character, is put back as the character so the pair is whole again; a match at the very
    // start ends the scan, since nothing stands before it.
    for (int i = text.indexOf(reference); i > 0; i = text.indexOf(reference, i + 1)) {
        const int end = text.indexOf(QLatin1Char(';'), i);
        bool bNumber = false;
        const uint code =
            end < 0 ? 0 : text.midRef(i + reference.size(), end - i - reference.size()).toUInt(&bNumber, 16);
        if (bNumber && QChar::isLowSurrogate(code) && text.at(i - 1).isHighSurrogate())
            text.replace(i, end - i + 1, QChar(ushort(code)));
    }
    return text;
}

const BoundedXml::Bounds& RecordTextBounds()
{
    // Built once on first use and shared by every caller.
    static const BoundedXml::Bounds bounds = [] {
        BoundedXml::Bounds record;
        record.maxSize = 4 * 1024 * 1024;
        record.maxNodes = 200 * 1000;
        record.forbiddenCharacters = BoundedXml::Bounds::ForbiddenCharacters::LeaveOut;
        return record;
    }();
    return bounds;
}

bool RecordTextLeavesOutCharacters(const QString& text)
{
    bool bLeftOut = false;
    // True only when the text passes the bounds and characters had to be left out for it to pass.
    return BoundedXml::withinBounds(text, RecordTextBounds(), nullptr, &bLeftOut) && bLeftOut;
}

QDomElement RecordTextRoot(const QString& text)
{
    QDomDocument doc;
    BoundedXml::parse(text, &doc, nullptr, RecordTextBounds());
    return doc.documentElement();
}

namespace {

// The reader quotes the character it stopped at, which may be one that shows
// as nothing, or worse, in a log or a message box.
QString Printable(const QString& text)
{
    QString printable;
    for (const QChar c : text)
        printable +=
            c.isPrint() ? QString(c) : QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return printable;
}

} // namespace

QString RecordTextRefusal(const QString& text)
{
    if (text.trimmed().isEmpty())
        return QString();
    QDomDocument doc;
    QString reason;
    if (!BoundedXml::parse(text, &doc, &reason, RecordTextBounds()))
        return Printable(reason);
    // When the text parses, the reason given is its root tag.
    return QStringLiteral("its root element is <%1>").arg(doc.documentElement().tagName());
}

QString LogRecordRefusal(const QString& record, const QString& file, const QString& reason)
{
    const QString message = QStringLiteral("%1 of %2 refused: %3").arg(record, file, reason);
    // noquote keeps the message unquoted in the log; the caller gets the same text back.
    qWarning().noquote() << message;
    return message;
}
