#pragma once

#include <QByteArray>

// The camera's position record: four little-endian 16-bit words, a first
// word the camera wants back as it gave it, then pan, tilt and zoom, each
// in tenths as four BCD digits (0x1234 is 123.4).
class PtzPositionRecord
{
public:
    static constexpr int kSize = 8;
    enum Word { kFirst = 0, kPan = 1, kTilt = 2, kZoom = 3 };

    // A record of zeros.
    PtzPositionRecord() = default;
    // False for a record that is not 8 bytes.
    bool FromBytes(const QByteArray& bytes);
    QByteArray Bytes() const;

    quint16 RawWord(Word word) const { return m_words[word]; }
    void SetRawWord(Word word, quint16 value) { m_words[word] = value; }
    // The value of a BCD word, and a value 0 to 9999 as BCD.
    int Value(Word word) const { return FromBcd(m_words[word]); }
    void SetValue(Word word, int value) { m_words[word] = ToBcd(value); }

    static int FromBcd(quint16 bcd);
    static quint16 ToBcd(int value);

private:
    quint16 m_words[4] = {};
};
