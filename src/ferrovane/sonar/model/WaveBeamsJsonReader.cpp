/*
 * Parses the beams text in one forward pass over its bytes, with m_pos and m_end as the cursor
 * that every helper shares. Read walks the top-level array and hands each object element to
 * ReadBeam. Every other value goes to ReadValue, which only checks it and skips it. ReadBeam maps
 * known keys to the beam's optional members and sends the "Data" array to ReadSamples. Strings are
 * checked but never decoded, so keys are compared as raw bytes. Every helper returns false through
 * Fail, which keeps only the first reason, so the reported reason belongs to the point where
 * parsing stopped, and m_pos gives its offset.
 */
#include "sonar/model/WaveBeamsJsonReader.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Nesting beyond this is no beams text; the limit keeps a hostile text from
// exhausting the stack.
constexpr int kMaxDepth = 64;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// What QJsonValue::toInt gives for a number: the number when it is a whole
// int, otherwise 0.
int wholeIntOr0(double value)
{
    // The range check comes first because casting NaN or a double outside the int range to int is
    // undefined behaviour. For example, 3.0 gives 3; 2.5 casts to 2, which differs from 2.5, so it
    // gives 0; 1e10 fails the range check and gives 0.
    if (!std::isfinite(value) || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return 0;
    const int whole = static_cast<int>(value);
    return whole == value ? whole : 0;
}

bool keyIs(const char* begin, const char* end, const char* key)
{
    const size_t length = std::strlen(key);
    return static_cast<size_t>(end - begin) == length && std::memcmp(begin, key, length) == 0;
}

} // namespace

WaveBeamsJsonReader::WaveBeamsJsonReader(int maxBeams, int maxSamples)
    : m_maxBeams(maxBeams)
    , m_maxSamples(maxSamples)
{
}

// Keeps only the first reason: when a nested call fails and its callers fail after it, Read
// reports the inner reason. It always returns false, so callers can write return Fail(...).
bool WaveBeamsJsonReader::Fail(const QString& reason)
{
    if (m_reason.isEmpty())
        m_reason = reason;
    return false;
}

// The cursor and the reason are reset on each call, so one reader can read several texts in turn.
// Beams are gathered in a local vector and moved into `beams` only on success. On failure `beams`
// is left as it was, and `reason` holds the first failure and the byte offset where parsing
// stopped.
bool WaveBeamsJsonReader::Read(const QByteArray& json, std::vector<StoredWaveBeam>& beams, QString& reason)
{
    m_pos = json.constData();
    m_end = m_pos + json.size();
    m_reason.clear();
    std::vector<StoredWaveBeam> read;

    SkipWhitespace();
    bool ok = true;
    // Beams are looked for only in a top-level array; any other top-level value is checked as JSON
    // and yields an empty list.
    if (m_pos < m_end && *m_pos == '[') {
        ++m_pos;
        SkipWhitespace();
        if (m_pos < m_end && *m_pos == ']') {
            ++m_pos;
        } else {
            while (ok) {
                SkipWhitespace();
                if (m_pos < m_end && *m_pos == '{') {
                    // The limit is checked before a beam is added, so exactly m_maxBeams objects
                    // are accepted and the next one fails; with a limit of 0, any object fails.
                    if (static_cast<int>(read.size()) == m_maxBeams) {
                        ok = Fail(QStringLiteral("more than %1 beams").arg(m_maxBeams));
                        break;
                    }
                    read.emplace_back();
                    ok = ReadBeam(read.back());
                } else {
                    // Elements that are not objects are skipped at depth 1, which counts the outer
                    // array.
                    ok = ReadValue(1);
                }
                SkipWhitespace();
                // Stopping on anything but a comma leaves Expect(']') to reject a missing bracket
                // or a stray token. A trailing comma before ']' sends the ']' to ReadValue, which
                // fails with "value expected".
                if (!ok || m_pos >= m_end || *m_pos != ',')
                    break;
                ++m_pos;
            }
            ok = ok && Expect(']');
        }
    } else {
        ok = ReadValue(0);
    }
    // Only whitespace may follow the value; anything else fails, and m_pos then points at it,
    // which sets the reported offset.
    SkipWhitespace();
    if (ok && m_pos != m_end)
        ok = Fail(QStringLiteral("text after the JSON value"));
    if (!ok) {
        // The offset counts bytes from the start of json; for example, the text "[1,]" fails at
        // offset 3, on the ']'.
        reason = QStringLiteral("%1 at offset %2").arg(m_reason).arg(m_pos - json.constData());
        return false;
    }
    beams = std::move(read);
    return true;
}

void WaveBeamsJsonReader::SkipWhitespace()
{
    // Only the four JSON whitespace bytes are skipped; a form feed or any other space stops the
    // skip and is later read as an unexpected token.
    while (m_pos < m_end && (*m_pos == ' ' || *m_pos == '\t' || *m_pos == '\n' || *m_pos == '\r'))
        ++m_pos;
}

// Skips whitespace before the character, so callers need not; on a mismatch m_pos stays on the
// offending byte.
bool WaveBeamsJsonReader::Expect(char c)
{
    SkipWhitespace();
    if (m_pos >= m_end || *m_pos != c)
        return Fail(QStringLiteral("'%1' expected").arg(QLatin1Char(c)));
    ++m_pos;
    return true;
}

// Only '-' or a digit can start a number, as in JSON, so a leading '+' or '.' is not taken as a
// number.
bool WaveBeamsJsonReader::AtNumber() const
{
    return m_pos < m_end && (*m_pos == '-' || isDigit(*m_pos));
}

// Checks and skips one value of any kind; a number is parsed into a local that is then dropped.
// depth counts the enclosing containers, and each nested array or object adds one, so the
// recursion stops after kMaxDepth levels.
bool WaveBeamsJsonReader::ReadValue(int depth)
{
    if (depth > kMaxDepth)
        return Fail(QStringLiteral("nested too deeply"));
    SkipWhitespace();
    if (m_pos >= m_end)
        return Fail(QStringLiteral("value expected"));
    const char* begin = nullptr;
    const char* end = nullptr;
    int number = 0;
    switch (*m_pos) {
    case '"':
        return ReadString(begin, end);
    case 't':
        return ReadLiteral("true");
    case 'f':
        return ReadLiteral("false");
    case 'n':
        return ReadLiteral("null");
    case '[':
    case '{': {
        const bool object = *m_pos == '{';
        const char close = object ? '}' : ']';
        ++m_pos;
        SkipWhitespace();
        // An empty container closes at once. Otherwise each member must be followed by ',' or the
        // closing bracket, so a trailing comma puts the closing bracket where a key or value is
        // needed, and that fails.
        if (m_pos < m_end && *m_pos == close) {
            ++m_pos;
            return true;
        }
        while (true) {
            // In an object, each member needs a string key and then ':'; the key's bounds are not
            // used.
            if (object && !(ReadString(begin, end) && Expect(':')))
                return false;
            if (!ReadValue(depth + 1))
                return false;
            SkipWhitespace();
            if (m_pos < m_end && *m_pos == ',') {
                ++m_pos;
                SkipWhitespace();
                continue;
            }
            return Expect(close);
        }
    }
    default:
        if (AtNumber())
            return ReadNumber(number);
        return Fail(QStringLiteral("value expected"));
    }
}

// Fills one beam from an object. A member with an unknown key is skipped as a plain value, and so
// is a known integer key whose value is not a number. A repeated key takes its last numeric value.
bool WaveBeamsJsonReader::ReadBeam(StoredWaveBeam& beam)
{
    if (!Expect('{'))
        return false;
    SkipWhitespace();
    if (m_pos < m_end && *m_pos == '}') {
        ++m_pos;
        return true;
    }
    while (true) {
        const char* key = nullptr;
        const char* keyEnd = nullptr;
        SkipWhitespace();
        if (!ReadString(key, keyEnd) || !Expect(':'))
            return false;
        SkipWhitespace();
        std::optional<int>* member = nullptr;
        if (keyIs(key, keyEnd, "nWaveBeamIndex"))
            member = &beam.nWaveBeamIndex;
        else if (keyIs(key, keyEnd, "nDataLen"))
            member = &beam.nDataLen;
        else if (keyIs(key, keyEnd, "nWaveBeamDip"))
            member = &beam.nWaveBeamDip;
        else if (keyIs(key, keyEnd, "nSampleInterval"))
            member = &beam.nSampleInterval;
        else if (keyIs(key, keyEnd, "m_nMaxIndex"))
            member = &beam.m_nMaxIndex;
        else if (keyIs(key, keyEnd, "m_nMinIndex"))
            member = &beam.m_nMinIndex;

        bool ok = true;
        // Known integer members accept only numbers; a value such as "5" or null is skipped and
        // leaves any earlier value of that member in place.
        if (member && AtNumber()) {
            int value = 0;
            ok = ReadNumber(value);
            *member = value;
        } else if (keyIs(key, keyEnd, "Data") && m_pos < m_end && *m_pos == '[') {
            ok = ReadSamples(beam);
        } else {
            // A "Data" member that is not an array, such as null, marks the beam as having no
            // samples and drops any samples read from an earlier "Data".
            if (keyIs(key, keyEnd, "Data")) {
                beam.hasData = false;
                beam.data.clear();
            }
            // Depth 2 accounts for the outer array and this beam object.
            ok = ReadValue(2);
        }
        if (!ok)
            return false;
        SkipWhitespace();
        if (m_pos < m_end && *m_pos == ',') {
            ++m_pos;
            continue;
        }
        return Expect('}');
    }
}

// Called with m_pos on '['. It sets hasData even for an empty array, so "Data": [] differs from a
// missing or null Data.
bool WaveBeamsJsonReader::ReadSamples(StoredWaveBeam& beam)
{
    ++m_pos; // '['
    beam.hasData = true;
    beam.data.clear();
    SkipWhitespace();
    if (m_pos < m_end && *m_pos == ']') {
        ++m_pos;
        return true;
    }
    while (true) {
        // The limit is checked before each sample, so a beam of exactly m_maxSamples samples
        // passes and one more sample fails.
        if (static_cast<int>(beam.data.size()) == m_maxSamples)
            return Fail(QStringLiteral("a beam of more than %1 samples").arg(m_maxSamples));
        SkipWhitespace();
        int value = 0;
        // A sample that is no number reads as 0, as QJsonValue::toInt has it.
        if (!(AtNumber() ? ReadNumber(value) : ReadValue(3)))
            return false;
        // Samples are kept as qint16; the parsed int is narrowed to that type here.
        beam.data.push_back(static_cast<qint16>(value));
        SkipWhitespace();
        if (m_pos < m_end && *m_pos == ',') {
            ++m_pos;
            continue;
        }
        return Expect(']');
    }
}

bool WaveBeamsJsonReader::ReadString(const char*& begin, const char*& end)
{
    if (m_pos >= m_end || *m_pos != '"')
        return Fail(QStringLiteral("text expected"));
    begin = ++m_pos;
    while (m_pos < m_end && *m_pos != '"') {
        const unsigned char c = static_cast<unsigned char>(*m_pos);
        if (c < 0x20)
            return Fail(QStringLiteral("control character in text"));
        if (c == '\\') {
            ++m_pos;
            if (m_pos >= m_end || !std::strchr("\"\\/bfnrtu", *m_pos))
                return Fail(QStringLiteral("bad escape in text"));
            if (*m_pos == 'u') {
                // The loop leaves m_pos on the last hex digit; the increment at the end of the
                // outer loop then steps past it.
                for (int i = 0; i < 4; ++i) {
                    ++m_pos;
                    if (m_pos >= m_end || !std::isxdigit(static_cast<unsigned char>(*m_pos)))
                        return Fail(QStringLiteral("bad escape in text"));
                }
            }
        }
        ++m_pos;
    }
    if (m_pos >= m_end)
        return Fail(QStringLiteral("unterminated text"));
    // end points at the closing quote, which m_pos then steps over.
    end = m_pos++;
    return true;
}

// Called only where AtNumber holds; it checks the JSON number grammar. A leading zero stands
// alone, so "012" reads as 0 and the '1' then fails as unexpected text; a fraction and an exponent
// each need at least one digit.
bool WaveBeamsJsonReader::ReadNumber(int& value)
{
    const char* start = m_pos;
    const bool negative = *m_pos == '-';
    if (negative)
        ++m_pos;
    if (m_pos >= m_end || !isDigit(*m_pos))
        return Fail(QStringLiteral("bad number"));
    // Whole numbers of up to nine digits, nearly every number of a beams
    // text, are taken on the way.
    long long whole = 0;
    // digits counts every integer digit, while whole takes only the first 18 so that it cannot
    // overflow a long long.
    int digits = 0;
    if (*m_pos == '0') {
        ++m_pos;
        digits = 1;
    } else {
        while (m_pos < m_end && isDigit(*m_pos)) {
            if (digits < 18)
                whole = whole * 10 + (*m_pos - '0');
            ++digits;
            ++m_pos;
        }
    }
    bool fraction = false;
    if (m_pos < m_end && *m_pos == '.') {
        fraction = true;
        ++m_pos;
        if (m_pos >= m_end || !isDigit(*m_pos))
            return Fail(QStringLiteral("bad number"));
        while (m_pos < m_end && isDigit(*m_pos))
            ++m_pos;
    }
    if (m_pos < m_end && (*m_pos == 'e' || *m_pos == 'E')) {
        fraction = true;
        ++m_pos;
        if (m_pos < m_end && (*m_pos == '+' || *m_pos == '-'))
            ++m_pos;
        if (m_pos >= m_end || !isDigit(*m_pos))
            return Fail(QStringLiteral("bad number"));
        while (m_pos < m_end && isDigit(*m_pos))
            ++m_pos;
    }
    if (!fraction && digits <= 9) {
        value = static_cast<int>(negative ? -whole : whole);
        return true;
    }
    value = wholeIntOr0(QByteArray::fromRawData(start, static_cast<int>(m_pos - start)).toDouble());
    return true;
}

// Matches the whole literal by its bytes and does not check what follows. In "trueX" the 'X' is
// left for the caller, which then fails on it.
bool WaveBeamsJsonReader::ReadLiteral(const char* literal)
{
    const size_t length = std::strlen(literal);
    if (static_cast<size_t>(m_end - m_pos) < length || std::memcmp(m_pos, literal, length) != 0)
        return Fail(QStringLiteral("value expected"));
    m_pos += length;
    return true;
}
