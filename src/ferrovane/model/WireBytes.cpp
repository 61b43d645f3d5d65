/*
 * Little-endian field access and framing shared by the robot and winch replies. Every typed read
 * and write goes through the two templates, which assert that the field lies wholly inside the
 * frame and convert through QtEndian, so the byte order does not depend on the host. A frame is a
 * mark byte, its total length as an int32 at bytes 1-4, the payload, and 'E' as its last byte.
 */
#include "WireBytes.h"

#include <QtEndian>
#include <cstring>

namespace {
constexpr char kEndMark = 'E';
constexpr int kLengthOffset = 1;

template <class T> void put(QByteArray& frame, int offset, T value)
{
    Q_ASSERT(offset >= 0 && offset + int(sizeof(T)) <= frame.size());
    qToLittleEndian(value, frame.data() + offset);
}

template <class T> T get(const QByteArray& frame, int offset)
{
    Q_ASSERT(offset >= 0 && offset + int(sizeof(T)) <= frame.size());
    return qFromLittleEndian<T>(frame.constData() + offset);
}
} // namespace

void WireBytes::PutInt32(QByteArray& frame, int offset, qint32 value)
{
    put(frame, offset, value);
}
void WireBytes::PutUInt16(QByteArray& frame, int offset, quint16 value)
{
    put(frame, offset, value);
}
void WireBytes::PutFloat(QByteArray& frame, int offset, float value)
{
    put(frame, offset, value);
}
void WireBytes::PutDouble(QByteArray& frame, int offset, double value)
{
    put(frame, offset, value);
}

qint32 WireBytes::Int32(const QByteArray& frame, int offset)
{
    return get<qint32>(frame, offset);
}
quint16 WireBytes::UInt16(const QByteArray& frame, int offset)
{
    return get<quint16>(frame, offset);
}
qint16 WireBytes::Int16(const QByteArray& frame, int offset)
{
    return get<qint16>(frame, offset);
}
float WireBytes::Float(const QByteArray& frame, int offset)
{
    return get<float>(frame, offset);
}
double WireBytes::Double(const QByteArray& frame, int offset)
{
    return get<double>(frame, offset);
}
quint8 WireBytes::Byte(const QByteArray& frame, int offset)
{
    return quint8(frame.at(offset));
}

// The length must be at least 6 so the end mark falls past the length field. For example,
// NewFrame('G', 32) gives 'G', then 20 00 00 00, then zeros, and 'E' at byte 31.
QByteArray WireBytes::NewFrame(char startMark, int length)
{
    QByteArray frame(length, '\0');
    frame[0] = startMark;
    PutInt32(frame, kLengthOffset, length);
    frame[length - 1] = kEndMark;
    return frame;
}

bool WireBytes::HasFraming(const QByteArray& frame, char startMark)
{
    const int length = frame.size();
    // At least 6 bytes are needed to keep the mark, the four length bytes and the end mark apart;
    // shorter input is refused before Int32 could read past it.
    return length > kLengthOffset + 4 && frame.at(0) == startMark && Int32(frame, kLengthOffset) == length &&
           frame.at(length - 1) == kEndMark;
}
