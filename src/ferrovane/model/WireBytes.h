#pragma once

#include <QByteArray>
#include <QtGlobal>

// Little-endian reads and writes at fixed offsets of a device frame. Every
// number on the robot's and the winch's wire is little-endian; floats and
// doubles are IEEE 754. Callers keep offsets inside the frame.
class WireBytes
{
public:
    static void PutInt32(QByteArray& frame, int offset, qint32 value);
    static void PutUInt16(QByteArray& frame, int offset, quint16 value);
    static void PutFloat(QByteArray& frame, int offset, float value);
    static void PutDouble(QByteArray& frame, int offset, double value);

    static qint32 Int32(const QByteArray& frame, int offset);
    static quint16 UInt16(const QByteArray& frame, int offset);
    static qint16 Int16(const QByteArray& frame, int offset);
    static float Float(const QByteArray& frame, int offset);
    static double Double(const QByteArray& frame, int offset);
    static quint8 Byte(const QByteArray& frame, int offset);

    // A frame of `length` bytes, all 0 but the start mark, the length at bytes
    // 1-4 and the end mark 'E' in the last byte.
    static QByteArray NewFrame(char startMark, int length);
    // True when the frame carries `startMark`, its own length at bytes 1-4
    // and 'E' as its last byte.
    static bool HasFraming(const QByteArray& frame, char startMark);
};
