/*
 * Converts the camera's 8-byte position record to and from four little-endian 16-bit words, and
 * four-digit BCD words to and from integers.
 */
#include "PtzPositionRecord.h"

#include <QtEndian>

bool PtzPositionRecord::FromBytes(const QByteArray& bytes)
{
    if (bytes.size() != kSize)
        return false;
    for (int i = 0; i < 4; ++i)
        m_words[i] = qFromLittleEndian<quint16>(bytes.constData() + 2 * i);
    return true;
}

QByteArray PtzPositionRecord::Bytes() const
{
    QByteArray bytes(kSize, '\0');
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<quint16>(m_words[i], bytes.data() + 2 * i);
    return bytes;
}

int PtzPositionRecord::FromBcd(quint16 bcd)
{
    return (bcd >> 12 & 0xF) * 1000 + (bcd >> 8 & 0xF) * 100 + (bcd >> 4 & 0xF) * 10 + (bcd & 0xF);
}

quint16 PtzPositionRecord::ToBcd(int value)
{
    value = qBound(0, value, 9999);
    // Each decimal digit takes one nibble, so 1234 gives 0x1234; out-of-range input is clamped
    // first, so 12345 becomes 0x9999.
    return quint16(value / 1000 << 12 | value / 100 % 10 << 8 | value / 10 % 10 << 4 | value % 10);
}
