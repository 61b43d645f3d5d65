#pragma once

#include "JoyInfoEx.h"

#include <array>

// Which device axis feeds each field of the sample; -1 feeds none, and the
// field then reads centred. The defaults fit the common pads: two sticks
// on axes 0/1 and 3/4, a trigger on 2 and the hat on 6/7.
struct JoystickAxisMap
{
    int x = 0;
    int y = 1;
    int z = 2;
    int u = 3;
    int r = 4;
    int v = -1;
    int hatX = 6;
    int hatY = 7;
};

// The axes and buttons of one Linux joystick as its event records report
// them, turned into a JOYINFOEX sample. Pure bookkeeping: the device itself is
// LinuxJoystick's.
class JoystickState
{
public:
    // One record of the joystick interface: time (ms, 32 bits), value (signed
    // 16 bits), type, number; native byte order.
    static constexpr int kEventSize = 8;
    static constexpr quint8 kButtonEvent = 0x01;
    static constexpr quint8 kAxisEvent = 0x02;
    // Or-ed into the type of the events that report the state at opening.
    static constexpr quint8 kInitialStateFlag = 0x80;

    explicit JoystickState(const JoystickAxisMap& map = JoystickAxisMap());

    // Back to no buttons and every axis centred, as before a device is opened.
    void Reset();
    // Applies every whole record in data; a trailing partial record is
    // dropped. Returns how many records were applied.
    int Feed(const char* data, int size);
    // Fills the axes, buttons and hat of the sample; size and flags are the
    // caller's.
    void Fill(JOYINFOEX& info) const;

private:
    bool Apply(qint16 value, quint8 type, quint8 number);
    qint16 AxisValue(int axis) const;
    quint32 AxisPosition(int axis) const;
    quint32 PointOfView() const;

    JoystickAxisMap m_map;
    std::array<qint16, 256> m_axes {};
    quint32 m_buttons = 0;
};
