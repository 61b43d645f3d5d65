#include "helpers/NumericTextHelpers.h"

#include <QRandomGenerator>
#include <QTime>

#include <cmath>

namespace {

const double kTolerance = 0.00001;

struct RomanPair
{
    int nValue;
    const char* szSymbol;
};

const RomanPair kRomanTable[] = {
    {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
    {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"},
};

} // namespace

// Starts between 0 and 9 so that two program starts in the same second of the
// minute still seed differently.
QAtomicInt g_nRandomCounter(QTime::currentTime().msec() % 10);

bool IsDoubleEqual(const double& a, const double& b)
{
    return std::fabs(a - b) < kTolerance;
}

bool IsDoubleGreater(const double& a, const double& b)
{
    return !IsDoubleEqual(a, b) && a > b;
}

bool IsDoubleGreaterEqual(const double& a, const double& b)
{
    return IsDoubleEqual(a, b) || a > b;
}

bool IsDoubleLess(const double& a, const double& b)
{
    return !IsDoubleEqual(a, b) && a < b;
}

bool IsDoubleLessEqual(const double& a, const double& b)
{
    return IsDoubleEqual(a, b) || a < b;
}

QString FormatDecimal(double dValue, int nDecimals)
{
    const qint64 nFactor = static_cast<qint64>(std::pow(10, nDecimals));
    const double dScaled = dValue * nFactor;
    qint64 nWhole = static_cast<qint64>(dScaled);
    if (IsDoubleGreaterEqual(dScaled - nWhole, 0.5))
        ++nWhole;
    return QString::number(static_cast<double>(nWhole) / nFactor, 'f', nDecimals);
}

QString IntToRoman(int n)
{
    QString strRoman;
    for (const RomanPair& pair : kRomanTable) {
        while (n >= pair.nValue) {
            strRoman += QLatin1String(pair.szSymbol);
            n -= pair.nValue;
        }
    }
    return strRoman;
}

int RomanToInt(QString text)
{
    text = text.toUpper();
    // Read greedily with the writing table; a text IntToRoman would write
    // differently ("IIII", "VX", letters left over) is no numeral.
    int nValue = 0;
    int nPos = 0;
    for (const RomanPair& pair : kRomanTable) {
        const QLatin1String symbol(pair.szSymbol);
        while (text.midRef(nPos).startsWith(symbol)) {
            nValue += pair.nValue;
            nPos += symbol.size();
        }
    }
    if (nPos != text.size() || IntToRoman(nValue) != text)
        return 0;
    return nValue;
}

QString GetFileSuffix(const QString& strFileName)
{
    const int nDot = strFileName.lastIndexOf('.');
    return nDot < 0 ? QString() : strFileName.mid(nDot);
}

QString GenerateRandomString(int nLength)
{
    // Take the counter and advance it in one step, so that threads calling in
    // the same millisecond never share a seed.
    const int nCounter = g_nRandomCounter.fetchAndAddOrdered(1);
    const QTime now = QTime::currentTime();
    QRandomGenerator generator(static_cast<quint32>(now.second() * 1000 + now.msec() + nCounter));

    QString strRandom;
    for (int i = 0; i < nLength; ++i) {
        const quint32 r = generator.generate();
        const quint32 v = r % 65536;
        if (r % 2 == 1)
            strRandom += QChar('A' + static_cast<int>(v % 26));
        else
            strRandom += QChar('0' + static_cast<int>(v % 10));
    }
    return strRandom;
}
