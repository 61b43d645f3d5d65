#include "BoundedXml.h"

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QTextCodec>

#include <algorithm>

namespace {
bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

bool isXmlSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\n') || c == QLatin1Char('\t') || c == QLatin1Char('\r');
}

// One pass over the characters, counting what the tree would be built of.
// It follows the markup of a well-formed text exactly; past a fault it goes
// on as well as it can, since the parser stops there anyway. No step looks
// back, so the time grows with the length of the text alone.
class BoundsScan
{
public:
    BoundsScan(const QString& text, const BoundedXml::Bounds& bounds)
        : m_text(text.constData())
        , m_size(text.size())
        , m_bounds(bounds)
    {
    }

    // Empty when the text keeps to the bounds, else the first bound broken.
    QString refusal()
    {
        if (m_size > m_bounds.maxSize)
            return QStringLiteral("it is larger than %1 bytes").arg(m_bounds.maxSize);
        if (!holdsOnlyXmlCharacters())
            return m_reason;
        // Text of blanks alone makes no node of the tree.
        bool textHeld = false;
        int at = 0;
        while (at < m_size) {
            const QChar c = m_text[at];
            if (c != QLatin1Char('<')) {
                textHeld = textHeld || !isXmlSpace(c);
                ++at;
                continue;
            }
            if ((textHeld && !countNode(at)) || !scanMarkup(at))
                return m_reason;
            textHeld = false;
        }
        return QString();
    }

private:
    // A control character, a non-character or half a surrogate pair is no
    // XML at all, wherever it stands; the tree builder would take some of
    // them as they are, into values our own files never hold.
    bool holdsOnlyXmlCharacters()
    {
        for (int at = 0; at < m_size; ++at) {
            const char16_t c = m_text[at].unicode();
            if (QChar::isHighSurrogate(c) && at + 1 < m_size && QChar::isLowSurrogate(m_text[at + 1].unicode())) {
                ++at;
                continue;
            }
            const bool control = c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
            if (control || QChar::isSurrogate(c) || c == 0xFFFE || c == 0xFFFF)
                return refuse(at, QStringLiteral("it holds a character XML does not allow, U+%1")
                                      .arg(QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0'))));
        }
        return true;
    }

    bool startsWith(int at, QLatin1String markup) const
    {
        return m_size - at >= markup.size() && QStringView(m_text + at, markup.size()) == markup;
    }

    // Where `markup` begins at or after `from`; the end of the text if
    // nowhere.
    int find(int from, QLatin1String markup) const
    {
        const int found = QStringView(m_text, m_size).indexOf(markup, from);
        return found < 0 ? m_size : found;
    }

    bool scanMarkup(int& at)
    {
        if (startsWith(at, QLatin1String("<!--")))
            return scanNode(at, QLatin1String("<!--"), QLatin1String("-->"));
        if (startsWith(at, QLatin1String("<![CDATA[")))
            return scanNode(at, QLatin1String("<![CDATA["), QLatin1String("]]>"));
        if (startsWith(at, QLatin1String("<?")))
            return scanNode(at, QLatin1String("<?"), QLatin1String("?>"));
        if (startsWith(at, QLatin1String("<!DOCTYPE")))
            return scanDocumentType(at);
        if (startsWith(at, QLatin1String("</"))) {
            --m_depth;
            at = std::min(find(at, QLatin1String(">")) + 1, m_size);
            return true;
        }
        if (startsWith(at, QLatin1String("<!"))) {
            // No markup the parser takes; it stops here.
            ++at;
            return true;
        }
        return scanStartTag(at);
    }

    bool scanNode(int& at, QLatin1String open, QLatin1String close)
    {
        if (!countNode(at))
            return false;
        at = std::min(find(at + open.size(), close) + close.size(), m_size);
        return true;
    }

    // A name and perhaps an external identifier in quotes; declarations
    // would follow in brackets.
    bool scanDocumentType(int& at)
    {
        const QString refused = QStringLiteral("document type declarations are not accepted");
        if (!m_bounds.acceptDocumentType)
            return refuse(at, refused);
        QChar quote;
        for (int i = at; i < m_size; ++i) {
            const QChar c = m_text[i];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                quote = c;
            } else if (c == QLatin1Char('[')) {
                return refuse(at, refused);
            } else if (c == QLatin1Char('>')) {
                at = i + 1;
                return true;
            }
        }
        at = m_size;
        return true;
    }

    // Each attribute has one '=' outside the quotes of the values.
    bool scanStartTag(int& at)
    {
        const int start = at;
        if (!countNode(start))
            return false;
        if (++m_depth > m_bounds.maxDepth)
            return refuse(start, QStringLiteral("elements nest deeper than %1 levels").arg(m_bounds.maxDepth));
        int attributes = 0;
        QChar quote;
        QChar last;
        for (int i = start + 1; i < m_size; ++i) {
            if (i - start >= m_bounds.maxStartTagSize)
                return refuse(start,
                              QStringLiteral("a start tag is longer than %1 characters").arg(m_bounds.maxStartTagSize));
            const QChar c = m_text[i];
            if (!quote.isNull()) {
                if (c == quote) {
                    quote = QChar();
                    last = c;
                }
                continue;
            }
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                quote = c;
            } else if (c == QLatin1Char('=')) {
                if (++attributes > m_bounds.maxAttributes)
                    return refuse(start,
                                  QStringLiteral("an element has more than %1 attributes").arg(m_bounds.maxAttributes));
                if (!countNode(start))
                    return false;
            } else if (c == QLatin1Char('>')) {
                if (last == QLatin1Char('/'))
                    --m_depth;
                at = i + 1;
                return true;
            }
            if (!isXmlSpace(c))
                last = c;
        }
        at = m_size;
        return true;
    }

    bool countNode(int at)
    {
        if (++m_nodes > m_bounds.maxNodes)
            return refuse(at, QStringLiteral("it holds more than %1 nodes").arg(m_bounds.maxNodes));
        return true;
    }

    bool refuse(int at, const QString& reason)
    {
        const qint64 line = 1 + std::count(m_text, m_text + at, QLatin1Char('\n'));
        m_reason = QStringLiteral("line %1: %2").arg(line).arg(reason);
        return false;
    }

    const QChar* m_text;
    const int m_size;
    const BoundedXml::Bounds& m_bounds;
    int m_depth = 0;
    qint64 m_nodes = 0;
    QString m_reason;
};

// The encoding the declaration at the start of the text names, if any.
QByteArray declaredEncoding(const QByteArray& data)
{
    static const QRegularExpression declaration(
        QStringLiteral("^<\\?xml[^>]*\\sencoding\\s*=\\s*[\"']([A-Za-z][A-Za-z0-9._-]*)[\"']"));
    constexpr int kDeclarationBytes = 256;
    return declaration.match(QString::fromLatin1(data.left(kDeclarationBytes))).captured(1).toLatin1();
}

// The characters the parser would read from `data`.
QString decodedText(const QByteArray& data)
{
    QTextCodec* codec = QTextCodec::codecForUtfText(data, nullptr);
    if (!codec)
        codec = QTextCodec::codecForName(declaredEncoding(data));
    if (!codec)
        codec = QTextCodec::codecForName("UTF-8");
    return codec->toUnicode(data);
}
} // namespace

bool BoundedXml::parse(const QByteArray& data, QDomDocument* document, QString* error, const Bounds& bounds)
{
    if (data.size() > bounds.maxSize)
        return fail(error, QStringLiteral("it is larger than %1 bytes").arg(bounds.maxSize));
    return parse(decodedText(data), document, error, bounds);
}

bool BoundedXml::parse(const QString& text, QDomDocument* document, QString* error, const Bounds& bounds)
{
    if (!withinBounds(text, bounds, error))
        return false;
    QDomDocument built;
    QString message;
    int line = 0;
    if (!built.setContent(text, false, &message, &line))
        return fail(error, QStringLiteral("line %1: %2").arg(line).arg(message));
    *document = built;
    return true;
}

bool BoundedXml::parseFile(const QString& path, QDomDocument* document, QString* error, const Bounds& bounds)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("it cannot be opened: %1").arg(file.errorString()));
    // One byte past the bound is enough to tell a file that is too large.
    const QByteArray data = file.read(bounds.maxSize + 1);
    if (file.error() != QFileDevice::NoError)
        return fail(error, QStringLiteral("it cannot be read: %1").arg(file.errorString()));
    return parse(data, document, error, bounds);
}

bool BoundedXml::withinBounds(const QString& text, const Bounds& bounds, QString* error)
{
    const QString refusal = BoundsScan(text, bounds).refusal();
    return refusal.isEmpty() || fail(error, refusal);
}
