#include "SonarPacketScanner.h"

#include "model/WireBytes.h"

namespace {
constexpr char kStartMark = 'G';
constexpr char kEndMark = 'E';
// Fewer bytes than a shortest packet and its successor's start are not
// worth a look.
constexpr int kScanThreshold = 255;
// A length field in this range at the end of the buffer may be a packet
// still arriving.
constexpr int kWaitMinLength = 256;
constexpr int kWaitMaxLength = 1070;
// Two bytes of a packet's own, besides its samples and header.
constexpr int kFramingBytes = 45;

constexpr int kReservedOffset = 6;
constexpr int kBeamIndexOffset = 32;
constexpr int kBeamCountOffset = 36;
constexpr int kSampleCountOffset = 40;
constexpr int kMinBeamCount = 129;
constexpr int kMaxBeamCount = 1023;
} // namespace

int SonarPacketScanner::Append(const QByteArray& bytes)
{
    m_buffer.append(bytes);
    const int excess = qMax(0, m_buffer.size() - kCapacity);
    m_buffer.remove(0, excess);
    return excess;
}

bool SonarPacketScanner::IsAcceptable(const QByteArray& packet)
{
    const int length = packet.size();
    if (length < kMinLength || length > kMaxLength)
        return false;
    if (WireBytes::UInt16(packet, kReservedOffset) != 0 || WireBytes::Int32(packet, 1) != length)
        return false;
    const qint32 beamIndex = WireBytes::Int32(packet, kBeamIndexOffset);
    const qint32 beamCount = WireBytes::Int32(packet, kBeamCountOffset);
    if (beamCount < kMinBeamCount || beamCount > kMaxBeamCount || beamIndex < 0 || beamIndex >= beamCount)
        return false;
    // The samples must lie inside the packet, before its end mark.
    const qint32 sampleCount = WireBytes::Int32(packet, kSampleCountOffset);
    return sampleCount > 0 && sampleCount <= length - kFramingBytes;
}

QList<QByteArray> SonarPacketScanner::TakePackets()
{
    QList<QByteArray> packets;
    const qint64 size = m_buffer.size();
    if (size <= kScanThreshold)
        return packets;

    qint64 p = 0;
    while (p < size - 256) {
        const bool startMark = m_buffer.at(int(p)) == kStartMark;
        const qint64 length = WireBytes::Int32(m_buffer, int(p) + 1);
        if (startMark && length >= kMinLength && length <= kMaxLength && p + length <= size &&
            m_buffer.at(int(p + length - 1)) == kEndMark) {
            const QByteArray candidate = m_buffer.mid(int(p), int(length));
            if (IsAcceptable(candidate)) {
                packets.append(candidate);
                p += length;
            } else {
                ++p;
            }
        } else if (startMark && length >= kWaitMinLength && length <= kWaitMaxLength && p + length > size) {
            break;
        } else {
            ++p;
        }
        // Whether a start mark at the new position waits for more bytes is
        // judged by its own length field, at the next step: the field of the
        // position just left says nothing about it.
    }
    m_buffer.remove(0, int(p));
    return packets;
}
