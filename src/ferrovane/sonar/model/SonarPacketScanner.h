#pragma once

#include <QByteArray>
#include <QList>

// Finds the sonar head's echo packets in its byte stream. The stream carries
// no checksum, so a packet is taken only when its marks, its length and its
// counts all agree; anything else is skipped one byte at a time. Whatever may
// still become a packet stays for the next bytes. No byte outside a candidate
// packet is ever read, whatever its fields claim, and no more than a few
// packets' worth is ever held.
class SonarPacketScanner
{
public:
    static constexpr int kMinLength = 257;
    static constexpr int kMaxLength = 1069;
    static constexpr int kHeaderLength = 44;

    // The most bytes held between scans: a few packets. A peer that keeps
    // the buffer fuller than this (endless partial packets) loses its
    // oldest bytes.
    static constexpr int kCapacity = 4 * kMaxLength;

    // Appends the bytes and drops the oldest held bytes beyond kCapacity;
    // returns how many were dropped.
    int Append(const QByteArray& bytes);
    // The packets accepted so far, in stream order, whole and unconverted.
    QList<QByteArray> TakePackets();
    int PendingBytes() const { return m_buffer.size(); }
    void Clear() { m_buffer.clear(); }

    // The checks a complete candidate of `packet.size()` bytes must pass.
    static bool IsAcceptable(const QByteArray& packet);

private:
    QByteArray m_buffer;
};
