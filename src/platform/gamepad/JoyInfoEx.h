#pragma once

#include <QtGlobal>
#include <cstring>

// One gamepad sample in the layout the poller and the main window read: the
// extended joystick record of the Windows multimedia interface, declared here
// with its field names. Axes run 0..65535 with the centre at 32767, bit n of
// dwButtons is button n, dwPOV is the hat in hundredths of a degree clockwise
// from up, or kPovCentered.
struct JOYINFOEX
{
    static constexpr quint32 kSize = 52;
    static constexpr quint32 kReturnAll = 255;
    static constexpr quint32 kPovCentered = 65535;

    quint32 dwSize = kSize;
    quint32 dwFlags = kReturnAll;
    quint32 dwXpos = 0;
    quint32 dwYpos = 0;
    quint32 dwZpos = 0;
    quint32 dwRpos = 0;
    quint32 dwUpos = 0;
    quint32 dwVpos = 0;
    quint32 dwButtons = 0;
    quint32 dwButtonNumber = 0;
    quint32 dwPOV = 0;
    quint32 dwReserved1 = 0;
    quint32 dwReserved2 = 0;
};
static_assert(sizeof(JOYINFOEX) == JOYINFOEX::kSize, "the sample is thirteen packed 32-bit words");

// Byte for byte, as the poller compares successive samples.
inline bool operator==(const JOYINFOEX& a, const JOYINFOEX& b)
{
    return std::memcmp(&a, &b, sizeof(JOYINFOEX)) == 0;
}

inline bool operator!=(const JOYINFOEX& a, const JOYINFOEX& b)
{
    return !(a == b);
}
