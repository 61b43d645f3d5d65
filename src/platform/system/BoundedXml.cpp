#include "BoundedXml.h"

#include "XmlCharacters.h"

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QTextCodec>

#include <algorithm>
#include <limits>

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

// The text the parser is given: the scanned one, or once a stretch of it
// is left out or put in other characters, a copy made as the scan goes.
// Stretches come in the order of the text and never overlap.
class EditedText
{
public:
    explicit EditedText(const QString& text)
        : m_text(text)
    {
    }

    void replace(int at, int length, const QString& by)
    {
        if (!m_edited)
            m_copy.reserve(m_text.size());
        m_edited = true;
        m_copy.append(m_text.constData() + m_copiedTo, at - m_copiedTo);
        m_copy.append(by);
        m_copiedTo = at + length;
    }

    QString result() const
    {
        if (!m_edited)
            return m_text;
        QString result = m_copy;
        result.append(m_text.constData() + m_copiedTo, m_text.size() - m_copiedTo);
        return result;
    }

private:
    const QString& m_text;
    QString m_copy;
    int m_copiedTo = 0;
    bool m_edited = false;
};

// The value of a digit of a character reference; -1 for no digit.
int digitValue(QChar c, bool hexadecimal)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    const char16_t lower = c.unicode() | 0x20;
    return hexadecimal && lower >= u'a' && lower <= u'f' ? lower - u'a' + 10 : -1;
}

// A name as the parser reads one, a UTF-16 unit at a time: ASCII by the
// characters XML names, the rest by Unicode category. Half of a pair is no
// name character, so the parser takes no name holding a character beyond
// U+FFFF.
bool isNameStart(QChar c)
{
    if (c.unicode() < 0x80)
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
               c == QLatin1Char('_') || c == QLatin1Char(':');
    const QChar::Category category = c.category();
    return (category >= QChar::Letter_Uppercase && category <= QChar::Letter_Other) || category == QChar::Number_Letter;
}

// Beside the characters a name starts with: digits, '-', '.', marks (a
// combining accent among them) and numbers of every kind.
bool isNameCharacter(QChar c)
{
    if (isNameStart(c))
        return true;
    if (c.unicode() < 0x80)
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char('.');
    // Marks and numbers are the first categories of all.
    return c.category() <= QChar::Number_Other;
}

bool isDeclaredEntity(QStringView name)
{
    for (const char* declared : {"lt", "gt", "amp", "apos", "quot"})
        if (name == QLatin1String(declared))
            return true;
    return false;
}

// A code above every character, which a reference's digits stop growing at.
constexpr char32_t kBeyondUnicode = 0x110000;

QString codeName(char32_t code)
{
    if (code >= kBeyondUnicode)
        return QStringLiteral("beyond U+10FFFF");
    return QStringLiteral("U+%1").arg(QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

// One pass over the characters, counting what the tree would be built of.
// It follows the markup of a well-formed text exactly; past a fault it goes
// on as well as it can, since the parser stops there anyway. No step looks
// back, so the time grows with the length of the text alone.
class BoundsScan
{
public:
    // A scan judges the text the parser is given: a character XML does not
    // allow refuses it. A scan that leaves such characters out judges
    // nothing: what stood either side of them stands joined and may read
    // as other references or markup, so the text it leaves is judged.
    enum class Purpose { Judge, LeaveOut };

    BoundsScan(const QString& text, const BoundedXml::Bounds& bounds, Purpose purpose)
        : m_text(text.constData())
        , m_size(text.size())
        , m_bounds(bounds)
        , m_purpose(purpose)
        , m_edited(text)
    {
    }

    // Empty when the text keeps to the bounds, else the first bound broken.
    QString refusal()
    {
        if (m_size > m_bounds.maxSize)
            return QStringLiteral("it is larger than %1 bytes").arg(m_bounds.maxSize);
        // Text of blanks alone makes no node of the tree.
        bool textHeld = false;
        int at = 0;
        while (at < m_size) {
            const QChar c = m_text[at];
            if (c == QLatin1Char('<')) {
                if ((textHeld && !countNode(at)) || !scanMarkup(at))
                    return m_reason;
                textHeld = false;
            } else if (c == QLatin1Char('&')) {
                textHeld = true;
                if (!scanReference(at))
                    return m_reason;
            } else {
                textHeld = textHeld || !isXmlSpace(c);
                ++at;
            }
        }
        if (!checkCharactersUpTo(m_size))
            return m_reason;
        return QString();
    }

    // The characters the parser reads, once the text keeps to the bounds.
    QString text() const { return m_edited.result(); }
    bool charactersLeftOut() const { return m_charactersLeftOut; }

private:
    // A control character, a non-character or half a surrogate pair is no
    // XML at all, wherever it stands; the tree builder would take some of
    // them as they are, into values our own files never hold. The text is
    // checked up to each reference, and to its end.
    bool checkCharactersUpTo(int end)
    {
        for (int at = m_checkedTo; at < end; ++at) {
            const char16_t c = m_text[at].unicode();
            if (QChar::isHighSurrogate(c) && at + 1 < end && QChar::isLowSurrogate(m_text[at + 1].unicode())) {
                ++at;
                continue;
            }
            if (!XmlCharacters::isAllowed(c) && !forbidden(at, 1, c))
                return false;
        }
        m_checkedTo = std::max(m_checkedTo, end);
        return true;
    }

    // The characters from `at` stand for the character `code`, which XML
    // does not allow.
    bool forbidden(int at, int length, char32_t code)
    {
        if (m_purpose == Purpose::Judge)
            return refuse(at, QStringLiteral("it holds a character XML does not allow, %1").arg(codeName(code)));
        m_edited.replace(at, length, QString());
        m_charactersLeftOut = true;
        return true;
    }

    // An entity or character reference in a text or an attribute value,
    // from its '&'. Each is a node: the parser keeps an entity it does not
    // know as one, and a text of references is as long a tree as one of
    // elements. The name is read as the parser reads it, and an '&' that
    // begins neither a character reference nor a reference to an entity
    // XML declares is refused: the parser would stop there, or keep the
    // entity it does not know as a node that reads as nothing.
    bool scanReference(int& at)
    {
        const int start = at;
        if (!checkCharactersUpTo(start) || !countNode(start))
            return false;
        at = start + 1;
        m_checkedTo = at;
        if (at < m_size && m_text[at] == QLatin1Char('#'))
            return scanCharacterReference(start, at);
        if (at < m_size && isNameStart(m_text[at])) {
            ++at;
            while (at < m_size && isNameCharacter(m_text[at]))
                ++at;
        }
        if (at == start + 1 || at == m_size || m_text[at] != QLatin1Char(';'))
            return notWellFormed(start, at);
        if (!isDeclaredEntity(QStringView(m_text + start + 1, at - start - 1)) && m_purpose == Purpose::Judge)
            return refuse(start, QStringLiteral("it refers to an entity it does not declare"));
        m_checkedTo = ++at;
        return true;
    }

    // A scan that leaves characters out goes on after the '&': what it
    // leaves may read as a reference.
    bool notWellFormed(int start, int& at)
    {
        at = start + 1;
        return m_purpose == Purpose::LeaveOut ||
               refuse(start, QStringLiteral("it holds a reference that is not well formed"));
    }

    // "&#65;" or "&#x41;". The parser takes a reference beyond U+FFFF for
    // the character its last four hexadecimal digits name, so such a
    // reference is given to it as the character itself.
    bool scanCharacterReference(int start, int& at)
    {
        ++at;
        const bool hexadecimal = at < m_size && m_text[at] == QLatin1Char('x');
        if (hexadecimal)
            ++at;
        const int digits = at;
        char32_t code = 0;
        for (int digit = 0; at < m_size && (digit = digitValue(m_text[at], hexadecimal)) >= 0; ++at)
            code = std::min<char32_t>(code * (hexadecimal ? 16 : 10) + digit, kBeyondUnicode);
        if (at == digits || at == m_size || m_text[at] != QLatin1Char(';'))
            return notWellFormed(start, at);
        m_checkedTo = ++at;
        if (!XmlCharacters::isAllowed(code))
            return forbidden(start, at - start, code);
        if (QChar::requiresSurrogates(code) && m_purpose == Purpose::Judge)
            m_edited.replace(start, at - start, QString::fromUcs4(&code, 1));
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
        for (int i = start + 1; i < m_size;) {
            if (i - start >= m_bounds.maxStartTagSize)
                return refuse(start,
                              QStringLiteral("a start tag is longer than %1 characters").arg(m_bounds.maxStartTagSize));
            const QChar c = m_text[i];
            if (!quote.isNull() && c == QLatin1Char('&')) {
                // On to the character after the reference.
                if (!scanReference(i))
                    return false;
                continue;
            }
            ++i;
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
                at = i;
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
    const Purpose m_purpose;
    int m_depth = 0;
    qint64 m_nodes = 0;
    QString m_reason;
    // The characters before this one are checked.
    int m_checkedTo = 0;
    EditedText m_edited;
    bool m_charactersLeftOut = false;
};

// What a scan that leaves characters out keeps to: the size alone. Every
// other bound is judged in the text it leaves.
BoundedXml::Bounds sizeBoundOnly(const BoundedXml::Bounds& bounds)
{
    BoundedXml::Bounds sizeOnly;
    sizeOnly.maxSize = bounds.maxSize;
    sizeOnly.maxDepth = std::numeric_limits<int>::max();
    sizeOnly.maxNodes = std::numeric_limits<qint64>::max();
    sizeOnly.maxAttributes = std::numeric_limits<int>::max();
    sizeOnly.maxStartTagSize = std::numeric_limits<int>::max();
    sizeOnly.acceptDocumentType = true;
    return sizeOnly;
}

// The text as the parser is to be given it, or why it is refused.
struct ScannedText
{
    QString refusal;
    QString text;
    bool charactersLeftOut = false;
};

// Whether leaving characters out could change the text: it holds a
// character XML does not allow or a character reference. Most texts hold
// neither, and are then judged in one scan.
bool mayLeaveOut(const QString& text)
{
    const int size = text.size();
    for (int at = 0; at < size; ++at) {
        const QChar c = text.at(at);
        if (c == QLatin1Char('&') && at + 1 < size && text.at(at + 1) == QLatin1Char('#'))
            return true;
        if (c.isHighSurrogate() && at + 1 < size && text.at(at + 1).isLowSurrogate()) {
            ++at;
            continue;
        }
        if (!XmlCharacters::isAllowed(c.unicode()))
            return true;
    }
    return false;
}

// Characters the bounds leave out are left out first; the text as it is
// then is what is judged, since "&#&#1;1;" less its "&#1;" names U+0001.
ScannedText scanned(const QString& text, const BoundedXml::Bounds& bounds)
{
    ScannedText result;
    QString kept = text;
    if (bounds.forbiddenCharacters == BoundedXml::Bounds::ForbiddenCharacters::LeaveOut && mayLeaveOut(text)) {
        const BoundedXml::Bounds sizeOnly = sizeBoundOnly(bounds);
        BoundsScan leaving(text, sizeOnly, BoundsScan::Purpose::LeaveOut);
        result.refusal = leaving.refusal();
        if (!result.refusal.isEmpty())
            return result;
        result.charactersLeftOut = leaving.charactersLeftOut();
        kept = leaving.text();
    }
    BoundsScan judging(kept, bounds, BoundsScan::Purpose::Judge);
    result.refusal = judging.refusal();
    result.text = judging.text();
    return result;
}

// The encoding the declaration at the start of the text names, if any.
QByteArray declaredEncoding(const QByteArray& data)
{
    static const QRegularExpression declaration(
        QStringLiteral("^<\\?xml[^>]*\\sencoding\\s*=\\s*[\"']([A-Za-z][A-Za-z0-9._-]*)[\"']"));
    constexpr int kDeclarationBytes = 256;
    return declaration.match(QString::fromLatin1(data.left(kDeclarationBytes))).captured(1).toLatin1();
}

QTextCodec* codecFor(const QByteArray& data)
{
    QTextCodec* codec = QTextCodec::codecForUtfText(data, nullptr);
    if (!codec)
        codec = QTextCodec::codecForName(declaredEncoding(data));
    if (!codec)
        codec = QTextCodec::codecForName("UTF-8");
    return codec;
}

// Qt's decoders of the Unicode encodings count the sequences they read as
// U+FFFD; those of GBK (GB2312 read as GBK) and GB18030, the encodings of
// the acquisition program's files, put U+FFFD for them without a word, or
// drop a sequence cut short at the end. Every sequence these two do read
// encodes back to the bytes it was read from, U+FFFD in GB18030 too; other
// encodings have characters written more ways than one.
bool encodesBackAsRead(const QTextCodec* codec)
{
    constexpr int kGbk = 113;
    constexpr int kGb18030 = 114;
    return codec->mibEnum() == kGbk || codec->mibEnum() == kGb18030;
}

// The characters the parser would read from `data` into `text`; false, with
// the line in `error`, when the bytes are not of the encoding they are read
// in. A decoder that counts them puts U+FFFD for each such sequence, as the
// parser would read it; decoded again with U+0000 in its place, the first
// character that differs is where the bytes go wrong. Of a text in GBK or
// GB18030, the first byte its encoding differs in is.
bool decodeText(const QByteArray& data, QString* text, QString* error)
{
    QTextCodec* codec = codecFor(data);
    QTextCodec::ConverterState marked(QTextCodec::ConvertInvalidToNull);
    const QString decoded = codec->toUnicode(data.constData(), data.size(), &marked);
    qint64 line = 0;
    if (marked.invalidChars != 0 || marked.remainingChars != 0) {
        const QString replaced = codec->toUnicode(data);
        const auto wrong = std::mismatch(decoded.cbegin(), decoded.cend(), replaced.cbegin(), replaced.cend()).first;
        line = 1 + std::count(decoded.cbegin(), wrong, QLatin1Char('\n'));
    } else if (encodesBackAsRead(codec)) {
        const QByteArray encoded = codec->fromUnicode(decoded);
        if (encoded != data) {
            const auto wrong = std::mismatch(data.cbegin(), data.cend(), encoded.cbegin(), encoded.cend()).first;
            line = 1 + std::count(data.cbegin(), wrong, '\n');
        }
    }
    if (line == 0) {
        *text = decoded;
        return true;
    }
    return fail(
        error,
        QStringLiteral("line %1: it holds bytes that are not %2").arg(line).arg(QString::fromLatin1(codec->name())));
}
} // namespace

bool BoundedXml::parse(const QByteArray& data, QDomDocument* document, QString* error, const Bounds& bounds)
{
    if (data.size() > bounds.maxSize)
        return fail(error, QStringLiteral("it is larger than %1 bytes").arg(bounds.maxSize));
    QString text;
    return decodeText(data, &text, error) && parse(text, document, error, bounds);
}

bool BoundedXml::parse(const QString& text, QDomDocument* document, QString* error, const Bounds& bounds)
{
    const ScannedText scan = scanned(text, bounds);
    if (!scan.refusal.isEmpty())
        return fail(error, scan.refusal);
    QDomDocument built;
    QString message;
    int line = 0;
    if (!built.setContent(scan.text, false, &message, &line))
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

bool BoundedXml::withinBounds(const QString& text, const Bounds& bounds, QString* error, bool* charactersLeftOut)
{
    const ScannedText scan = scanned(text, bounds);
    if (charactersLeftOut)
        *charactersLeftOut = scan.refusal.isEmpty() && scan.charactersLeftOut;
    return scan.refusal.isEmpty() || fail(error, scan.refusal);
}
