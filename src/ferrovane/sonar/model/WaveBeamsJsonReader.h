#pragma once

#include "sonar/model/StoredWaveBeam.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Reads the beams JSON of a sonar frame straight from its text: a recorded
// frame holds up to four million samples, and a general JSON document would
// take several times longer to build than the beams themselves.
//
// The text must be well-formed JSON. Every object in a top-level array is a
// beam; other elements, a top level that is no array and members of no
// meaning to a beam are passed over. Numbers become integers as QJsonValue
// makes them: a number that is no whole int counts as 0.
class WaveBeamsJsonReader
{
public:
    WaveBeamsJsonReader(int maxBeams, int maxSamples);

    // False, with `reason` set, for text that is no JSON or that holds more
    // beams or a longer beam than the limits allow.
    bool Read(const QByteArray& json, std::vector<StoredWaveBeam>& beams, QString& reason);

private:
    bool Fail(const QString& reason);
    void SkipWhitespace();
    bool Expect(char c);
    bool ReadValue(int depth);
    bool ReadBeam(StoredWaveBeam& beam);
    bool ReadSamples(StoredWaveBeam& beam);
    bool ReadString(const char*& begin, const char*& end);
    bool ReadNumber(int& value);
    bool ReadLiteral(const char* literal);
    bool AtNumber() const;

    const int m_maxBeams;
    const int m_maxSamples;
    const char* m_pos = nullptr;
    const char* m_end = nullptr;
    QString m_reason;
};
